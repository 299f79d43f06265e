/*
 * Installs unpacked entries in two stages: into a staging folder inside the program folder, then
 * from there to their places, with the executable switched last. m_spostati and m_cartelleCreate
 * remember the steps taken so that riportaIndietro can undo them in reverse. The journal keeps the
 * same steps on disk for riprendiInterrotte, which installa calls first to clear up after a
 * stopped run. annulla takes back a finished install and depends on the staging folder and flags
 * that installa leaves behind.
 */
#include "installazione.h"

#include "operazionifile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace updater {

namespace {

// riprendiInterrotte finds staging folders by this prefix alone, so after a change it would no
// longer recognise those left under the old one.
const QString kPrefissoTransito = QStringLiteral(".aggiornamento-");
// Inside a staging folder: the entries, and the journal of what went from there into the
// program folder, written before each step so that a run stopped half-way can be undone.
const QString kVociTransito = QStringLiteral("/voci");
const QString kGiornale = QStringLiteral("/giornale");

// The run permission an entry's stored mode gives; a ".bin" entry stored without one
// is an executable all the same, for everyone as the installed program was.
QFileDevice::Permissions permessiEsecuzione(const Entrata& voce)
{
    // Mode 0750 gives run permission to owner and group. A ".bin" entry with 0644 has no execute
    // bit at all and falls to the last case, which gives it to everyone.
    QFileDevice::Permissions permessi;
    if (voce.modo & 0100)
        permessi |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (voce.modo & 0010)
        permessi |= QFileDevice::ExeGroup;
    if (voce.modo & 0001)
        permessi |= QFileDevice::ExeOther;
    if (!permessi)
        permessi = QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return permessi;
}

} // namespace

// Both paths are cleaned because installa compares them as plain strings with cleaned destinations
// to recognise the executable.
Installazione::Installazione(OperazioniFile& operazioni, const QString& programma, const QString& eseguibile,
                             const QString& backup)
    : m_operazioni(operazioni)
    , m_programma(QDir::cleanPath(programma))
    , m_eseguibile(QDir::cleanPath(eseguibile))
    , m_backup(backup)
{
}

Installazione::~Installazione() = default;

void Installazione::riprendiInterrotte(OperazioniFile& operazioni, const QString& programma, const QString& eseguibile)
{
    const QString radice = QDir::cleanPath(programma);
    const QString nomeEseguibile = QDir(radice).relativeFilePath(QDir::cleanPath(eseguibile));
    // A link of a staging folder's name is not ours to follow.
    const QStringList rimasti = QDir(radice).entryList({kPrefissoTransito + QLatin1Char('*')},
                                                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& rimasto : rimasti) {
        const QString cartella = radice + QLatin1Char('/') + rimasto;
        const QString voci = cartella + kVociTransito;
        // The new program still waits there: the switch never came, so what the stopped
        // run moved in goes, and the old program finds its folder as it was. Without it
        // the install was whole and only its staging folder is left.
        if (QFileInfo(voci + QLatin1Char('/') + nomeEseguibile).isFile()) {
            // If the run stopped before its first step there is no journal; the list stays empty
            // and only the staging folder is removed.
            QFile giornale(cartella + kGiornale);
            QList<QByteArray> righe;
            if (giornale.open(QIODevice::ReadOnly))
                righe = giornale.readAll().split('\n');
            // Read from the end, so files go before the folders that were made for them. Deleting
            // is enough to undo a move, since verificaElenco lets no entry but the executable take
            // the place of an existing file.
            for (auto it = righe.crbegin(); it != righe.crend(); ++it) {
                const QString relativo = QString::fromUtf8(it->mid(2));
                // The journal's last newline leaves an empty piece, which is skipped here. A path
                // that would be refused as an entry name is ignored too.
                if (it->size() < 3 || !motivoNomeRifiutato(relativo).isEmpty())
                    continue;
                const QString installato = radice + QLatin1Char('/') + relativo;
                const QFileInfo info(installato);
                // A file counts as moved in only once it has left the staging folder.
                if (it->startsWith("f ") && info.isFile() && !info.isSymLink()
                    && !QFileInfo::exists(voci + QLatin1Char('/') + relativo))
                    operazioni.rimuovi(installato);
                else if (it->startsWith("d ") && info.isDir() && !info.isSymLink())
                    operazioni.rimuoviCartella(installato);   // only when empty
            }
        }
        QDir(cartella).removeRecursively();
    }
}

// Appends one line such as "d lib/x" or "f lib/x/a.dll", relative to the program folder. It must
// succeed before the step it describes; when it returns false the caller gives that step up. The
// flush hands the line to the system before the step begins.
bool Installazione::annota(char tipo, const QString& installato)
{
    QFile giornale(m_transito->path() + kGiornale);
    const QByteArray riga = QByteArray(1, tipo) + ' ' + QDir(m_programma).relativeFilePath(installato).toUtf8() + '\n';
    return giornale.open(QIODevice::WriteOnly | QIODevice::Append) && giornale.write(riga) == riga.size() && giornale.flush();
}

bool Installazione::creaCartelle(const QString& cartella)
{
    QStringList mancanti;
    // Climbs from the wanted folder to the first one present and puts each missing one in front,
    // so parents are created first: with only the program folder there, "a/b" gives "a", then
    // "a/b". Folders that already existed are not recorded, so undoing leaves them alone.
    for (QString c = cartella; c.length() > m_programma.length() && !QFileInfo(c).isDir(); c = QFileInfo(c).path())
        mancanti.prepend(c);
    for (const QString& c : mancanti) {
        if (!annota('d', c) || !m_operazioni.creaCartella(c))
            return false;
        m_cartelleCreate.append(c);
    }
    return true;
}

// Files leave first, since a folder can be removed only when empty. A file that cannot go back to
// staging is deleted instead. Both lists end empty, so a second call does nothing.
void Installazione::riportaIndietro()
{
    for (auto it = m_spostati.crbegin(); it != m_spostati.crend(); ++it) {
        if (!m_operazioni.rinomina(it->a, it->da) && !m_operazioni.rimuovi(it->a))
            qWarning() << "cannot take back" << it->a;
    }
    m_spostati.clear();
    for (auto it = m_cartelleCreate.crbegin(); it != m_cartelleCreate.crend(); ++it)
        m_operazioni.rimuoviCartella(*it);
    m_cartelleCreate.clear();
}

bool Installazione::installa(const QString& sorgente, QList<Entrata> elenco, QString* errore)
{
    auto rifiuta = [this, errore](const QString& motivo) {
        // Must come before the reset: files are moved back into the staging folder, which the
        // reset then deletes.
        riportaIndietro();
        m_transito.reset();
        if (errore)
            *errore = motivo;
        return false;
    };
    // Sorting by bytes gives the same order whatever the archive's own, and puts "lib/" before
    // "lib/a". The list is a copy, so the caller's order stays as it was.
    std::sort(elenco.begin(), elenco.end(), [](const Entrata& a, const Entrata& b) {
        return a.nome.toUtf8() < b.nome.toUtf8();
    });
    // Has to precede the check: files left by a stopped run would otherwise count as existing ones
    // and be refused.
    riprendiInterrotte(m_operazioni, m_programma, m_eseguibile);
    const QString nomeEseguibile = QDir(m_programma).relativeFilePath(m_eseguibile);
    // The download made these checks too, but their view of the disk may be out of date by now.
    QString controllo = verificaElenco(elenco, m_programma, m_eseguibile);
    if (controllo.isEmpty())
        controllo = motivoSenzaProgramma(elenco, nomeEseguibile);
    if (!controllo.isEmpty())
        return rifiuta(controllo);

    m_transito = std::make_unique<QTemporaryDir>(m_programma + QLatin1Char('/') + kPrefissoTransito + QStringLiteral("XXXXXX"));
    if (!m_transito->isValid())
        return rifiuta(QStringLiteral("%1: %2").arg(m_transito->path(), m_transito->errorString()));
    const QString transito = QDir::cleanPath(m_transito->path()) + kVociTransito;

    for (const Entrata& voce : elenco) {
        // The source is found under its stored name and staged under its installed one, so on
        // Windows "app.bin" is staged as "app.exe".
        const QString da = QDir::cleanPath(sorgente + QLatin1Char('/') + voce.nome);
        const QString inTransito = QDir::cleanPath(transito + QLatin1Char('/') + nomeInstallato(voce.nome));
        const QString cartella = voce.cartella ? inTransito : QFileInfo(inTransito).path();
        if (!QDir().mkpath(cartella))
            return rifiuta(QStringLiteral("%1: cannot create the folder").arg(cartella));
        if (voce.cartella)
            continue;
        QString motivo;
        if (!m_operazioni.rinomina(da, inTransito, &motivo))
            return rifiuta(QStringLiteral("%1: %2").arg(inTransito, motivo));
        // Run permission is set while the file is still in staging, so it never stands in its
        // final place without it. The permissions it already has are kept.
        if (entrataEseguibile(voce) && !QFile::setPermissions(inTransito, QFile::permissions(inTransito) | permessiEsecuzione(voce)))
            return rifiuta(QStringLiteral("%1: cannot set the run permission").arg(inTransito));
    }
    m_programmaInTransito = QDir::cleanPath(transito + QLatin1Char('/') + nomeEseguibile);
    // Last test before files start to enter their final places. The link test is separate because
    // isFile follows links.
    const QFileInfo nuovo(m_programmaInTransito);
    if (!nuovo.isFile() || nuovo.isSymLink() || !nuovo.isExecutable())
        return rifiuta(QCoreApplication::translate("updater", "il nuovo programma %1 non è un file eseguibile")
                           .arg(nomeEseguibile));

    for (const Entrata& voce : elenco) {
        const QString relativo = nomeInstallato(voce.nome);
        const QString a = QDir::cleanPath(m_programma + QLatin1Char('/') + relativo);
        // The executable stays in staging through this loop. Its presence there is how
        // riprendiInterrotte recognises an install that did not finish.
        if (a == m_eseguibile)
            continue;
        const QString da = QDir::cleanPath(transito + QLatin1Char('/') + relativo);
        qDebug() << da << "->" << a;
        const QString cartella = voce.cartella ? a : QFileInfo(a).path();
        if (!creaCartelle(cartella))
            return rifiuta(QStringLiteral("%1: cannot create the folder").arg(cartella));
        if (voce.cartella)
            continue;
        QString motivo;
        // The journal line comes before the move. A stop between the two leaves a line whose file
        // is still in staging, and the recovery then leaves the destination alone; the other order
        // could leave a moved file unrecorded.
        if (!annota('f', a))
            return rifiuta(QStringLiteral("%1: cannot write the journal").arg(m_transito->path() + kGiornale));
        if (!m_operazioni.rinomina(da, a, &motivo))
            return rifiuta(QStringLiteral("%1: %2").arg(a, motivo));
        // Recorded only after the move has succeeded, so riportaIndietro handles nothing that
        // never left staging.
        m_spostati.append({da, a});
        qDebug() << "rinomina Successo!!!";
    }

    // Last, and in one step: the old program is in place until the new one is.
    qDebug() << m_programmaInTransito << "->" << m_eseguibile;
    QString motivo;
    // A link whose target is gone still occupies the name, though exists() is false for it. The
    // answer is kept because annulla must choose between replacing and moving in the same way.
    m_conVecchio = QFileInfo::exists(m_eseguibile) || QFileInfo(m_eseguibile).isSymLink();
    if (!(m_conVecchio ? m_operazioni.sostituisci(m_programmaInTransito, m_eseguibile, &motivo)
                  : m_operazioni.rinomina(m_programmaInTransito, m_eseguibile, &motivo)))
        return rifiuta(QStringLiteral("%1: %2").arg(m_eseguibile, motivo));
    m_sostituito = true;
    qDebug() << "rinomina Successo!!!";
    // The staging folder is kept on success: without an old program, annulla moves the new one
    // back into it.
    return true;
}

// Goes in the opposite order to the install: the executable first, then the other files. If the
// switch back fails, the new program keeps its files and m_sostituito stays true, so the call can
// be repeated. Where an old program was replaced, the backup must still be at m_backup.
bool Installazione::annulla()
{
    if (m_sostituito) {
        // The backup replaces the new executable in one step, as the switch did.
        const bool tornato = m_conVecchio ? m_operazioni.sostituisci(m_backup, m_eseguibile)
                                                         : m_operazioni.rinomina(m_eseguibile, m_programmaInTransito);
        if (!tornato) {
            qDebug() << "Errore nel rinominare (static)";
            return false;
        }
        qDebug() << "Rinominato con successo (static)";
        m_sostituito = false;
    }
    riportaIndietro();
    m_transito.reset();
    return true;
}

}
