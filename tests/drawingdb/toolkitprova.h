// What the drawing database tests share: the toolkit started for the test's life, the
// host services that read files, and reading a fixture or bytes written by the test.
#ifndef TOOLKITPROVA_H
#define TOOLKITPROVA_H

#include "core/globaliunit.h"
#include "platform/drawingdb/exhostappservices.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odstaticrxobject.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ToolkitProva
{
public:
    ToolkitProva() { odInitialize(&m_system); }
    ~ToolkitProva() { odUninitialize(); }
    ToolkitProva(const ToolkitProva&) = delete;
    ToolkitProva& operator=(const ToolkitProva&) = delete;

    OdDbHostAppServices& servizi() { return m_host; }

    static QString fixture(const char* name)
    {
        return QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/") + QString::fromLatin1(name);
    }
    static QByteArray bytesFixture(const char* name)
    {
        QFile file(fixture(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    OdDbDatabasePtr leggi(const QString& path) { return m_host.readFile(OdString(path.toStdWString())); }
    OdDbDatabasePtr leggiFixture(const char* name) { return leggi(fixture(name)); }
    // Writes `bytes` as `name` in a folder of the test and reads it.
    OdDbDatabasePtr leggiBytes(const QByteArray& bytes, const QString& name = QStringLiteral("prova.dxf"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        return leggi(path);
    }

private:
    ExSystemServices m_system;
    OdStaticRxObject<ExHostAppServices> m_host;
    QTemporaryDir m_dir;
};

inline QString qs(const OdString& text)
{
    return QString::fromStdWString(text.c_str());
}

#endif // TOOLKITPROVA_H
