// The user's own renderer settings, "ospray.tvmcfg" in the per-user data folder: the
// renderer block alone, with no header and no stream version of its own.
#ifndef FILERENDERPERSONALIZZATO_H
#define FILERENDERPERSONALIZZATO_H

#include "core/globaliunit.h"

#include <QString>

inline const QString kFileRenderPersonalizzato = QStringLiteral("ospray.tvmcfg");

// Where the file lives for this user.
QString percorsoRenderPersonalizzato();

// Fills the two records from the file. False when the file is missing or its block is
// damaged or short (a damaged file is set aside): the records then stay as they were.
bool leggiFileRenderPersonalizzato(PreferencesOSPray* prefs, ImageOptionOSPray* options,
                                   const QString& percorso = percorsoRenderPersonalizzato());

// Writes the two records, making the folder when missing; the old file is replaced only
// by a complete one. False with the reason in `errore` when it could not be written.
bool scriviFileRenderPersonalizzato(const PreferencesOSPray* prefs, const ImageOptionOSPray* options,
                                    QString* errore = nullptr,
                                    const QString& percorso = percorsoRenderPersonalizzato());

#endif // FILERENDERPERSONALIZZATO_H
