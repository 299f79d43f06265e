// Python's HTTP server on a free port of 127.0.0.1 serving a folder, or a listener that
// accepts and never answers: the network tests' far side, run by aiutiupdater.py.
#ifndef SERVERPYTHON_H
#define SERVERPYTHON_H

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tavemtest {

inline QString python3()
{
    // Debian's own, which has the modules the helper uses.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

class ServerPython
{
public:
    ServerPython() = default;
    ServerPython(const ServerPython&) = delete;
    ServerPython& operator=(const ServerPython&) = delete;
    ~ServerPython()
    {
        m_processo.kill();
        m_processo.waitForFinished();
    }

    // Serves `cartella`; false when the server did not come up.
    bool servi(const QString& cartella) { return avvia({QStringLiteral("serve"), cartella}); }
    bool muto() { return avvia({QStringLiteral("silent")}); }

    QString indirizzo(const QString& nome) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(porta).arg(nome);
    }
    int porta = 0;

private:
    bool avvia(const QStringList& argomenti)
    {
        m_processo.start(python3(), QStringList{QStringLiteral(AIUTI_UPDATER)} + argomenti);
        if (!m_processo.waitForStarted() || !m_processo.waitForReadyRead(15000))
            return false;
        porta = m_processo.readLine().trimmed().toInt();
        return porta > 0;
    }

    QProcess m_processo;
};

}

#endif // SERVERPYTHON_H
