/*
 * Moves the units of measure between the window's formatters and a data stream. daFinestra gathers
 * units, decimals, names and the user unit's length, and scrivi writes them behind a format
 * number; leggi reads them in the same order and refuses unknown units, and applica sets up the
 * four formatters from the record.
 */
#include "app/parametriunitamisura.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>
#include <QtDebug>

namespace {
// Accepts the values from KUMutente to kpiediFraz, both included; a unit added outside that range
// would make leggi refuse the record.
bool unitaValida(qint32 unita)
{
    return unita >= MyFormatter::KUMutente && unita <= MyFormatter::kpiediFraz;
}
}

ParametriUnitaMisura ParametriUnitaMisura::daFinestra(MainWindow* win)
{
    ParametriUnitaMisura p;
    // Coordinates and volumes are not recorded: applica gives them the units and decimals of
    // lengths and areas.
    p.unitaLunghezza = win->FormatLunghezza().unitaDiMisura();
    p.decimaliLunghezza = win->FormatLunghezza().numeroDecimali();
    p.unitaArea = win->FormatArea().unitaDiMisura();
    p.decimaliArea = win->FormatArea().numeroDecimali();
    p.lunghezzaUM = win->lughezzaUM;
    p.nomeLineare = win->nomeUMlineare;
    p.nomeAree = win->nomeUMaree;
    p.nomeVolume = win->nomeUMvolume;
    return p;
}

void ParametriUnitaMisura::scrivi(QDataStream& out) const
{
    out << kFormato << unitaLunghezza << decimaliLunghezza << unitaArea << decimaliArea << lunghezzaUM << nomeLineare
        << nomeAree << nomeVolume;
}

// The units are checked here because applica casts them to the enum without a test of its own. On
// false the fields may already be overwritten, so the record must not be applied.
bool ParametriUnitaMisura::leggi(QDataStream& in)
{
    qint32 formato = 0; // every format so far has the same fields
    in >> formato >> unitaLunghezza >> decimaliLunghezza >> unitaArea >> decimaliArea >> lunghezzaUM;
    if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, nomeLineare)
        || !letturaFlusso::leggiStringa(in, nomeAree) || !letturaFlusso::leggiStringa(in, nomeVolume))
        return false;
    if (!unitaValida(unitaLunghezza) || !unitaValida(unitaArea)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged unit record: unknown units %1 and %2")
                                            .arg(unitaLunghezza)
                                            .arg(unitaArea));
        return false;
    }
    return true;
}

void ParametriUnitaMisura::applica(MainWindow* win) const
{
    const auto lunghezze = MyFormatter::UnitOfMeasure(unitaLunghezza);
    const auto aree = MyFormatter::UnitOfMeasure(unitaArea);
    win->FormatLunghezza().setUnitaDiMisura(lunghezze);
    win->FormatCoordinate().setUnitaDiMisura(lunghezze);
    win->FormatLunghezza().setNumeroDecimali(decimaliLunghezza);
    win->FormatCoordinate().setNumeroDecimali(decimaliLunghezza);
    win->FormatArea().setUnitaDiMisuraArea(aree);
    win->FormatVolume().setUnitaDiMisuraVolume(aree);
    win->FormatArea().setNumeroDecimali(decimaliArea);
    win->FormatVolume().setNumeroDecimali(decimaliArea);
    win->lughezzaUM = lunghezzaUM;
    // The user's unit has no factor of its own: lengths, areas and volumes take it from
    // the unit's length, whatever area unit is chosen.
    if (lunghezze == MyFormatter::KUMutente && lunghezzaUM > 0) {
        // With a user unit of 50 cm the factor is 1 / 50 = 0.02 for lengths, 0.0004 for areas and
        // 0.000008 for volumes. The test above keeps a zero length out of this division.
        const qreal fattore = 1 / lunghezzaUM;
        win->FormatLunghezza().setFattoreConversione(fattore);
        win->FormatCoordinate().setFattoreConversione(fattore);
        win->FormatArea().setFattoreConversione(fattore * fattore);
        win->FormatVolume().setFattoreConversione(fattore * fattore * fattore);
    }
    win->nomeUMlineare = nomeLineare;
    win->nomeUMaree = nomeAree;
    win->nomeUMvolume = nomeVolume;
    qCDebug(logApp) << "Unità di misura" << nomeLineare << nomeAree << lunghezzaUM;
}
