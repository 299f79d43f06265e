// A second client of the local image server, with its own network access and no calls
// of its own yet.
#ifndef IMAGEUPLOADER_H
#define IMAGEUPLOADER_H

#include <QObject>

class QNetworkAccessManager;

class ImageUploader : public QObject
{
public:
    explicit ImageUploader(QObject* parent = nullptr);

private:
    QNetworkAccessManager* m_rete = nullptr;
};

#endif // IMAGEUPLOADER_H
