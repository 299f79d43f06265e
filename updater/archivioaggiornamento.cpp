/*
 * Turns the central directory of a zip file into a list of entries and judges that list against
 * the program folder. leggiElenco checks offsets and lengths while it walks the bytes and fills
 * the Entrata records; verificaElenco then tests their names, kinds, destinations and sizes, and
 * motivoSenzaProgramma looks for the program among them. Both compare names after nomeInstallato,
 * so they judge what will stand on disk. The judging functions return an empty string to accept
 * and a translated reason to refuse, and no state is kept between calls.
 */
#include "archivioaggiornamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

namespace updater {

namespace {

#ifdef Q_OS_WIN
const QString kSuffissoEseguibile = QStringLiteral(".exe");
#else
const QString kSuffissoEseguibile;
#endif

constexpr quint32 kFirmaFineDirectory = 0x06054b50;
constexpr quint32 kFirmaVoceDirectory = 0x02014b50;
constexpr int kLunghezzaFineDirectory = 22;
constexpr int kLunghezzaVoceDirectory = 46;
constexpr int kMassimoCommento = 0xFFFF;
constexpr quint32 kValoreZip64 = 0xFFFFFFFF;
constexpr int kSistemaUnix = 3;
constexpr quint32 kMascheraTipo = 0170000;
constexpr quint32 kTipoCollegamento = 0120000;
constexpr quint32 kTipoCartella = 0040000;
constexpr quint32 kAttributoCartellaDos = 0x10;
constexpr quint16 kBitCifrato = 0x0001;
constexpr quint32 kBitEsecuzione = 0111;

QString tr(const char* testo)
{
    // The context lupdate gives a call at namespace level: the namespace.
    return QCoreApplication::translate("updater", testo);
}

// Neither reader checks bounds: the caller must know that the bytes from pos on lie inside the
// data. Any offset will do, aligned or not, and the host's byte order does not matter.
quint16 leggi16(const QByteArray& dati, qint64 pos)
{
    return qFromLittleEndian<quint16>(dati.constData() + pos);
}

quint32 leggi32(const QByteArray& dati, qint64 pos)
{
    return qFromLittleEndian<quint32>(dati.constData() + pos);
}

} // namespace

// Two stored names can end as one: on Windows "app.bin" and "app.exe" both give "app.exe".
// Comparisons between entries must therefore use this result and not the stored name.
QString nomeInstallato(const QString& nome)
{
    QString installato = nome;
    return installato.replace(QStringLiteral(".bin"), kSuffissoEseguibile);
}

bool entrataEseguibile(const Entrata& voce)
{
    // The test needs the name as stored, since nomeInstallato takes the ".bin" mark away. Folders
    // are left out because their execute bits mean search permission.
    return !voce.cartella && ((voce.modo & kBitEsecuzione) || voce.nome.contains(QLatin1String(".bin")));
}

QString motivoSenzaProgramma(const QList<Entrata>& elenco, const QString& eseguibile)
{
    const QString atteso = QDir::cleanPath(eseguibile);
    for (const Entrata& voce : elenco) {
        // cleanPath drops a closing slash, so a folder stored as "app/" still matches the program
        // "app" and gets its own message instead of counting as missing.
        if (QDir::cleanPath(nomeInstallato(voce.nome)) != atteso)
            continue;
        if (voce.cartella)
            return tr("la voce \"%1\" del programma è una cartella").arg(voce.nome);
        // A program stored without its run permission would replace one that starts
        // with one that cannot.
        if (!entrataEseguibile(voce))
            return tr("la voce \"%1\" del programma non è eseguibile").arg(voce.nome);
        return QString();
    }
    return tr("manca il programma \"%1\"").arg(atteso);
}

QString motivoNomeRifiutato(const QString& nome)
{
    if (nome.isEmpty())
        return tr("voce senza nome");
    // Windows takes a backslash as a separator, so a name like "..\x" would pass the split on "/"
    // below as one harmless-looking part.
    if (nome.contains(QLatin1Char('\\')))
        return tr("barra rovesciata nel nome");
    if (nome.startsWith(QLatin1Char('/')))
        return tr("percorso assoluto");
    // On Windows a colon can introduce a drive or an alternate stream of a file. It is refused on
    // every platform, so an archive is judged alike everywhere.
    if (nome.contains(QLatin1Char(':')))
        return tr("nome di unità o due punti nel nome");
    for (const QChar c : nome) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return tr("carattere di controllo nel nome");
    }
    QStringList parti = nome.split(QLatin1Char('/'));
    // "lib/" splits into "lib" and an empty part, which goes. Only one is dropped, so "lib//"
    // still has an empty part and is refused below, as "a//b" is.
    if (parti.last().isEmpty())
        parti.removeLast();   // a folder's closing slash
    for (const QString& parte : parti) {
        if (parte.isEmpty())
            return tr("parte vuota nel nome");
        if (parte == QLatin1String(".") || parte == QLatin1String(".."))
            return tr("\".\" o \"..\" nel nome");
    }
    return QString();
}

// The list is handed over only at the very end, so a refused archive leaves the caller's list
// untouched. Both output pointers may be null.
bool leggiElenco(const QString& percorso, QList<Entrata>* elenco, QString* errore)
{
    auto rifiuta = [errore](const QString& motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return rifiuta(file.errorString());
    if (file.size() > kMassimoArchivio)
        return rifiuta(tr("archivio troppo grande"));
    const QByteArray dati = file.readAll();
    if (dati.size() != file.size())
        return rifiuta(file.errorString());

    // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
    qint64 fine = -1;
    // The search runs backwards from the last possible place. With 100000 bytes it goes from 99978
    // down to 34443; with fewer than 22 bytes the start is negative, the loop never runs and the
    // file is refused.
    const qint64 primo = qMax<qint64>(0, dati.size() - kLunghezzaFineDirectory - kMassimoCommento);
    for (qint64 pos = dati.size() - kLunghezzaFineDirectory; pos >= primo; --pos) {
        if (leggi32(dati, pos) == kFirmaFineDirectory) {
            fine = pos;
            break;
        }
    }
    if (fine < 0)
        return rifiuta(tr("archivio zip incompleto o danneggiato"));
    const quint16 voci = leggi16(dati, fine + 10);
    const quint32 dimensioneDirectory = leggi32(dati, fine + 12);
    const quint32 inizioDirectory = leggi32(dati, fine + 16);
    if (dimensioneDirectory == kValoreZip64 || inizioDirectory == kValoreZip64)
        return rifiuta(tr("archivio zip64 non supportato"));
    // Both values are 32 bits wide and their sum can exceed that, so it is formed in 64 bits; a
    // wrapped sum could pass the test.
    if (qint64(inizioDirectory) + dimensioneDirectory > fine)
        return rifiuta(tr("archivio zip incompleto o danneggiato"));

    QList<Entrata> letti;
    qint64 pos = inizioDirectory;
    for (int i = 0; i < voci; ++i) {
        // The fixed part of the record must end before the end record. This is tested first, so
        // the signature and the fields below are read only from bytes that exist.
        if (pos + kLunghezzaVoceDirectory > fine || leggi32(dati, pos) != kFirmaVoceDirectory)
            return rifiuta(tr("archivio zip incompleto o danneggiato"));
        const int sistema = leggi16(dati, pos + 4) >> 8;
        const quint16 bandiere = leggi16(dati, pos + 8);
        const quint32 compressa = leggi32(dati, pos + 20);
        const quint32 scompattata = leggi32(dati, pos + 24);
        const int lunghezzaNome = leggi16(dati, pos + 28);
        const int lunghezzaExtra = leggi16(dati, pos + 30);
        const int lunghezzaCommento = leggi16(dati, pos + 32);
        const quint32 attributi = leggi32(dati, pos + 38);
        const quint32 inizioLocale = leggi32(dati, pos + 42);
        const qint64 prossima = pos + kLunghezzaVoceDirectory + lunghezzaNome + lunghezzaExtra + lunghezzaCommento;
        // The three variable lengths come from the file, so the whole record is bounded here
        // before the name is taken from it by its length.
        if (prossima > fine)
            return rifiuta(tr("archivio zip incompleto o danneggiato"));
        if (compressa == kValoreZip64 || scompattata == kValoreZip64 || inizioLocale == kValoreZip64)
            return rifiuta(tr("archivio zip64 non supportato"));
        if (qint64(inizioLocale) + compressa > inizioDirectory)
            return rifiuta(tr("archivio zip incompleto o danneggiato"));
        Entrata voce;
        voce.nome = QString::fromUtf8(dati.constData() + pos + kLunghezzaVoceDirectory, lunghezzaNome);
        if (bandiere & kBitCifrato)
            return rifiuta(tr("voce cifrata: %1").arg(voce.nome));
        // The upper half of the attributes holds a Unix mode only when a Unix system wrote the
        // entry. For example 0x81ED0000 gives 0100755: an ordinary file, with 0755 kept as its
        // permissions. For other systems the mode stays 0.
        const quint32 modo = sistema == kSistemaUnix ? attributi >> 16 : 0;
        voce.collegamento = (modo & kMascheraTipo) == kTipoCollegamento;
        voce.cartella = voce.nome.endsWith(QLatin1Char('/')) || (modo & kMascheraTipo) == kTipoCartella
                        || (sistema != kSistemaUnix && (attributi & kAttributoCartellaDos));
        voce.dimensione = scompattata;
        voce.modo = modo & 07777;
        letti.append(voce);
        pos = prossima;
    }
    if (elenco)
        *elenco = letti;
    return true;
}

// Entries are taken in order and the first reason ends the check. It looks at the disk as well as
// the list, so the answer holds for the folder as it is at the time of the call.
QString verificaElenco(const QList<Entrata>& elenco, const QString& programma, const QString& sostituibile)
{
    const QString radice = QDir::cleanPath(QFileInfo(programma).absoluteFilePath());
    const QString radiceReale = QFileInfo(radice).canonicalFilePath();
    const QString eseguibile = QDir::cleanPath(sostituibile);
    QSet<QString> visti;
    qint64 totale = 0;
    for (const Entrata& voce : elenco) {
        const QString motivo = motivoNomeRifiutato(voce.nome);
        if (!motivo.isEmpty())
            return tr("voce non ammessa \"%1\": %2").arg(voce.nome, motivo);
        if (voce.collegamento)
            return tr("voce non ammessa \"%1\": collegamento simbolico").arg(voce.nome);
        const QString destinazione = QDir::cleanPath(radice + QLatin1Char('/') + nomeInstallato(voce.nome));
        // The slash matters: without it "/opt/cad2/x" would count as inside "/opt/cad".
        if (!destinazione.startsWith(radice + QLatin1Char('/')))
            return tr("voce non ammessa \"%1\": fuori dalla cartella del programma").arg(voce.nome);
        if (visti.contains(destinazione))
            return tr("voce ripetuta \"%1\"").arg(voce.nome);
        visti.insert(destinazione);
        // A folder already in place that leads elsewhere (a link) would carry the entry out.
        QFileInfo genitore(QFileInfo(destinazione).absolutePath());
        // A path that does not exist has no canonical form, so the walk climbs to the nearest
        // parent that does. For "/opt/cad/a/b/c" with only "/opt/cad/a" present, it stops at "a".
        while (!genitore.exists() && genitore.absoluteFilePath().length() > radice.length())
            genitore = QFileInfo(genitore.absolutePath());
        const QString genitoreReale = genitore.canonicalFilePath();
        if (!radiceReale.isEmpty() && genitoreReale != radiceReale
            && !genitoreReale.startsWith(radiceReale + QLatin1Char('/')))
            return tr("voce non ammessa \"%1\": fuori dalla cartella del programma").arg(voce.nome);
        // exists() follows links and is false for one whose target is gone, hence the separate
        // link test below. A folder entry may meet a folder already there.
        const QFileInfo esistente(destinazione);
        if (voce.cartella) {
            if (esistente.exists() && !esistente.isDir())
                return tr("la voce \"%1\" sostituirebbe il file esistente %2").arg(voce.nome, destinazione);
        } else if ((esistente.exists() || esistente.isSymLink()) && destinazione != eseguibile) {
            return tr("la voce \"%1\" sostituirebbe il file esistente %2").arg(voce.nome, destinazione);
        }
        // The entry is tested before it is added. The limit is shown in units of 2^20 bytes, so 4
        // GiB reads as 4096 MB.
        if (voce.dimensione < 0 || totale + voce.dimensione > kMassimoScompattato)
            return tr("l'archivio scompattato supera %1 MB").arg(kMassimoScompattato >> 20);
        totale += voce.dimensione;
    }
    return QString();
}

}
