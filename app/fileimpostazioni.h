// Where the settings files live and how they are read and written: the user's folder
// first, the program's folder as fall-back, language tables under the language folder.
// A file that opens but cannot be read is set aside under another name, so that the
// next start does not trip on it again and the user can still recover it.
#ifndef FILEIMPOSTAZIONI_H
#define FILEIMPOSTAZIONI_H

#include <QString>

#include <functional>

#include "core/globaliunit.h"

class QDataStream;

namespace fileImpostazioni {

// What became of a settings file a reader looked for.
enum class Esito { Assente, Letto, Danneggiato };

// Suffix of a damaged settings file set aside.
inline const QString kSuffissoDanneggiato = QStringLiteral(".damaged");

// The per-user settings folder.
QString cartellaUtente();
// `nome` in the user's folder.
QString percorsoUtente(const QString& nome);
// `nome` in the user's folder when it is there, else in the program's folder.
QString percorsoUtenteOProgramma(const QString& nome);
// A language table: the user's language folder, the user's folder, then the program's
// language folder (`lingua` ends with "/").
QString percorsoLingua(const QString& lingua, const QString& nome);

// Opens `percorso` read-only and hands `lettore` a stream on it (version 19 unless
// `conVersione` is false). Assente when the file cannot be opened. When the reader
// answers false or leaves the stream failed the file is set aside and the answer is
// Danneggiato; the reader must then have changed nothing.
Esito leggi(const QString& percorso, const std::function<bool(QDataStream&)>& lettore, bool conVersione = true);

// Renames a damaged file with kSuffissoDanneggiato (and a number when such a file is
// already there); the new path, or an empty string when the rename failed.
QString accantona(const QString& percorso);

// Writes `percorso` through a save file: the folder is made when missing, `scrittore`
// writes on a stream (version 19 unless `conVersione` is false), and the old file is
// replaced only when everything was written. False, with the old file untouched, on
// failure; `errore` then gets the reason.
bool scrivi(const QString& percorso, const std::function<void(QDataStream&)>& scrittore, bool conVersione = true,
            QString* errore = nullptr);

}

#endif // FILEIMPOSTAZIONI_H
