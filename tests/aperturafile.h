// Catches what the program would open with the desktop's default program (a finished
// video, a saved picture): the file URLs are kept instead of launched.
#ifndef APERTURAFILE_H
#define APERTURAFILE_H

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace tavemtest {

class AperturaFile : public QObject
{
    Q_OBJECT
public:
    AperturaFile() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    ~AperturaFile() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> aperti;
public Q_SLOTS:
    void apri(const QUrl& url) { aperti << url; }
};

} // namespace tavemtest

#endif // APERTURAFILE_H
