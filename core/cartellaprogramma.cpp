/*
 * The folder is worked out at each call from one static override, so imposta() changes later
 * answers, not paths already returned.
 */
#include "core/cartellaprogramma.h"

#include <QCoreApplication>

namespace cartellaProgramma {

namespace {
QString& sostituita()
{
    static QString cartella;
    return cartella;
}
}

QString percorso()
{
    return sostituita().isEmpty() ? QCoreApplication::applicationDirPath() : sostituita();
}

QString file(const QString& nome)
{
    return percorso() + QLatin1Char('/') + nome;
}

void imposta(const QString& cartella)
{
    sostituita() = cartella;
}

}
