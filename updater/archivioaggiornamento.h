// What an upgrade archive may hold, read from its central directory before a single
// byte of it is unpacked: relative names that stay inside the program folder, plain
// files and folders only, sizes within bounds.
#ifndef ARCHIVIOAGGIORNAMENTO_H
#define ARCHIVIOAGGIORNAMENTO_H

#include <QList>
#include <QString>

namespace updater {

// The largest archive downloaded, and the most its entries may unpack to.
constexpr qint64 kMassimoArchivio = qint64(1) << 30;
constexpr qint64 kMassimoScompattato = qint64(4) << 30;

struct Entrata
{
    QString nome;            // as stored, "/" between folders, a folder ends with "/"
    bool cartella = false;
    bool collegamento = false;
    qint64 dimensione = 0;   // unpacked bytes
    quint32 modo = 0;        // the Unix permission bits stored with it, 0 when none
};

// An entry stored as ".bin" is installed under the platform's executable suffix.
QString nomeInstallato(const QString& nome);

// Whether the installed file gets run permission: its stored mode has an execute bit,
// or its name carries ".bin", the mark of an executable for every platform.
bool entrataEseguibile(const Entrata& voce);

// Why the archive gives no program that can start once installed, or an empty string:
// exactly the entry installed as `eseguibile` (relative to the program folder) must
// be a file that gets run permission.
QString motivoSenzaProgramma(const QList<Entrata>& elenco, const QString& eseguibile);

// Why `nome` may not be unpacked into the program folder, or an empty string when it may:
// only relative names made of plain parts, no "..", no drive, no backslash.
QString motivoNomeRifiutato(const QString& nome);

// Reads the entries of the zip file `percorso` from its central directory. False, with
// the reason in `errore`, when the file is not a complete archive this program accepts.
bool leggiElenco(const QString& percorso, QList<Entrata>* elenco, QString* errore);

// Checks every entry against the rules above and the program folder `programma`: the
// destination inside it, no existing file replaced except `sostituibile` (the main
// executable, which the install backs up first), sizes bounded. The first fault found.
QString verificaElenco(const QList<Entrata>& elenco, const QString& programma, const QString& sostituibile);

}

#endif // ARCHIVIOAGGIORNAMENTO_H
