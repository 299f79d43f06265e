/*
 * Adapts the application's settings-file helper to generator records: reading and writing each
 * resolve a path by name and run the caller's callback on a stream, reducing the outcome to true
 * or false. The two range tests serve the reader's check of each value.
 */
#include "generators/impostazionigeneratore.h"

#include "app/fileimpostazioni.h"
#include "core/categorielog.h"

#include <QDataStream>
#include <QtDebug>

#include <cmath>

namespace impostazioniGeneratore {

bool leggi(const QString& nome, const std::function<bool(QDataStream&)>& lettore)
{
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(nome);
    // fileImpostazioni logs and sets aside a record the reader refuses.
    return fileImpostazioni::leggi(percorso, lettore) == fileImpostazioni::Esito::Letto;
}

bool scrivi(const QString& nome, const std::function<void(QDataStream&)>& scrittore)
{
    const QString percorso = fileImpostazioni::percorsoUtente(nome);
    if (fileImpostazioni::scrivi(percorso, scrittore))
        return true;
    qCWarning(logApp).noquote() << QStringLiteral("Generator settings file %1 could not be written").arg(percorso);
    return false;
}

bool entro(double valore, double min, double max)
{
    // Both bounds count as inside; an infinite value passes only when a bound is infinite too.
    return !std::isnan(valore) && valore >= min && valore <= max;
}

bool entro(qint32 valore, qint32 min, qint32 max)
{
    return valore >= min && valore <= max;
}

}
