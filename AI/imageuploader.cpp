#include "AI/imageuploader.h"

#include <QNetworkAccessManager>

ImageUploader::ImageUploader(QObject* parent)
    : QObject(parent)
    , m_rete(new QNetworkAccessManager(this))
{
}
