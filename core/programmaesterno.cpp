#include "core/programmaesterno.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {

// How often a running program's caller is asked whether to stop it.
constexpr int kIntervalloFermataMs = 100;

programmaEsterno::Esecutore& esecutoreInstallato()
{
    static programmaEsterno::Esecutore esecutore;
    return esecutore;
}

programmaEsterno::Esito eseguiDavvero(const QString& programma, const QStringList& argomenti,
                                      const programmaEsterno::Fermata& fermata)
{
    programmaEsterno::Esito esito;
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (percorso.isEmpty()) {
        esito.errore = QStringLiteral("%1 not found on PATH").arg(programma);
        return esito;
    }
    QProcess processo;
    processo.start(percorso, argomenti);
    if (!processo.waitForStarted()) {
        esito.errore = processo.errorString();
        return esito;
    }
    esito.avviato = true;
    QEventLoop attesa;
    QObject::connect(&processo, &QProcess::finished, &attesa, &QEventLoop::quit);
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, &attesa, [&] {
        if (fermata && fermata() && processo.state() != QProcess::NotRunning) {
            esito.fermato = true;
            processo.kill();
        }
    });
    controllo.start(kIntervalloFermataMs);
    if (processo.state() != QProcess::NotRunning)
        attesa.exec();
    controllo.stop();
    processo.waitForFinished();
    esito.uscita = processo.readAllStandardOutput();
    esito.erroreStandard = processo.readAllStandardError();
    esito.codiceUscita = processo.exitCode();
    if (esito.fermato)
        esito.errore = QStringLiteral("stopped by the user");
    else if (processo.exitStatus() != QProcess::NormalExit)
        esito.errore = processo.errorString();
    else if (processo.exitCode() != 0)
        esito.errore = QStringLiteral("exit code %1").arg(processo.exitCode());
    else
        esito.finitoBene = true;
    return esito;
}

} // namespace

programmaEsterno::Esito programmaEsterno::esegui(const QString& programma, const QStringList& argomenti,
                                                 const Fermata& fermata)
{
    if (const Esecutore& esecutore = esecutoreInstallato())
        return esecutore(programma, argomenti, fermata);
    return eseguiDavvero(programma, argomenti, fermata);
}

QString programmaEsterno::ultimeRighe(const QByteArray& testo, int righe)
{
    QStringList tutte = QString::fromLocal8Bit(testo).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& riga : tutte)
        riga = riga.trimmed();
    tutte.removeAll(QString());
    return tutte.mid(qMax(0, int(tutte.size()) - righe)).join(QLatin1Char('\n'));
}

void programmaEsterno::imposta(Esecutore esecutore)
{
    esecutoreInstallato() = std::move(esecutore);
}

void programmaEsterno::ripristina()
{
    esecutoreInstallato() = {};
}
