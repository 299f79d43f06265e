/*
 * Ties the renderer's settings block to a file: reading and writing each hand fileImpostazioni a
 * lambda that works on the open QDataStream.
 */
#include "render/filerenderpersonalizzato.h"

#include "app/fileimpostazioni.h"
#include "core/categorielog.h"
#include "render/preferenzeospray.h"

#include <QDataStream>
#include <QDir>
#include <QtDebug>

QString percorsoRenderPersonalizzato()
{
    return fileImpostazioni::percorsoUtente(kFileRenderPersonalizzato);
}

bool leggiFileRenderPersonalizzato(PreferencesOSPray* prefs, ImageOptionOSPray* options, const QString& percorso)
{
    // The block reader assigns the records only when the whole block was read.
    const auto lettore = [prefs, options](QDataStream& in) {
        leggiPreferenzeOspray(in, prefs, options);
        // Reading past the end changes the stream's status, so a short block is reported as a
        // failure.
        return in.status() == QDataStream::Ok;
    };
    return fileImpostazioni::leggi(percorso, lettore, false) == fileImpostazioni::Esito::Letto;
}

bool scriviFileRenderPersonalizzato(const PreferencesOSPray* prefs, const ImageOptionOSPray* options,
                                    QString* errore, const QString& percorso)
{
    // Kept locally because the warning needs the reason even when the caller passes no `errore`.
    QString motivo;
    const bool scritto = fileImpostazioni::scrivi(
        percorso, [prefs, options](QDataStream& out) { salvaPreferenzeOspray(out, prefs, options); }, false,
        &motivo);
    if (!scritto)
        qCWarning(logRender).noquote()
            << QStringLiteral("Renderer settings %1 not written: %2").arg(QDir::toNativeSeparators(percorso), motivo);
    // Assigned on success too, so text left from an earlier call does not survive.
    if (errore)
        *errore = motivo;
    return scritto;
}
