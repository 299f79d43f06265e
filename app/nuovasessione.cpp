/*
 * Sends each program start through a stored launcher function when one is installed, otherwise
 * through QProcess.
 */
#include "app/nuovasessione.h"

#include "core/globaliunit.h"

#include <QProcess>

#include <utility>

namespace {
// A function-local static, so the launcher exists from first use; while empty, it selects the real
// start.
nuovaSessione::Lanciatore& lanciatoreInstallato()
{
    static nuovaSessione::Lanciatore lanciatore;
    return lanciatore;
}
}

bool nuovaSessione::lancia(const QString& programma, const QStringList& argomenti)
{
    if (lanciatoreInstallato())
        return lanciatoreInstallato()(programma, argomenti);
    return QProcess::startDetached(programma, argomenti);
}

void nuovaSessione::imposta(Lanciatore lanciatore)
{
    lanciatoreInstallato() = std::move(lanciatore);
}

void nuovaSessione::ripristina()
{
    lanciatoreInstallato() = {};
}
