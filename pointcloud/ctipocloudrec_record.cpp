// The cloud's record inside documents and the group files it names beside them.
#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/letturaflusso.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>

namespace {

// The document being written and the first group file that failed, for the whole save.
QString g_documentoInScrittura;
QString g_erroreScrittura;
// One counter for the run: the clouds of one save get successive numbers.
int g_contatoreSalvataggio = 1;
// Where the last search for a missing group file ended.
QString g_cartellaRicerca;

// Gives the free-standing code here a static tr() whose texts are looked up under the context
// CTipoCloudRec.
struct TestiCloud {
    Q_DECLARE_TR_FUNCTIONS(CTipoCloudRec)
};

// A record may name no more groups than this: each name takes at least its length word.
constexpr qint32 kMassimoGruppi = 1 << 20;

} // namespace

// Sets the path that group files are named after for as long as the object lives. The previous
// path is kept so that nested saves give it back, and the error text starts out empty.
CTipoCloudRec::DocumentoInScrittura::DocumentoInScrittura(const QString& path)
    : m_precedente(g_documentoInScrittura)
{
    g_documentoInScrittura = path;
    g_erroreScrittura.clear();
}

CTipoCloudRec::DocumentoInScrittura::~DocumentoInScrittura()
{
    // Only the path is restored. The error stays, so errore() can still be read once the save is
    // over.
    g_documentoInScrittura = m_precedente;
}

QString CTipoCloudRec::DocumentoInScrittura::errore()
{
    return g_erroreScrittura;
}

int CTipoCloudRec::contatoreSalvataggio()
{
    return g_contatoreSalvataggio;
}

void CTipoCloudRec::azzeraContatoreSalvataggio()
{
    g_contatoreSalvataggio = 1;
}

// Builds the path of a group file beside the document. Only the last suffix is dropped: for
// casa.v2.dat, group 1 and number 3 the file is casa.v2_1_3.cldc in the same folder.
QString CTipoCloudRec::nomeFileGruppo(const QString& documento, int gruppo, int numero)
{
    const QFileInfo info(documento);
    return QDir::toNativeSeparators(info.absolutePath()) + QDir::separator() + info.completeBaseName()
           + QStringLiteral("_%1_%2.cldc").arg(gruppo).arg(numero);
}

// Accepts a bare file name only: separators of either style and the colon of a drive prefix are
// refused on every platform. "casa_1_1.cldc" passes, "../casa_1_1.cldc" does not.
bool CTipoCloudRec::nomeGruppoValido(const QString& nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return false;
    return !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) && !nome.contains(QLatin1Char(':'));
}

// Writes each group to its own file and collects the names for the record. It stops at the first
// failure: files written so far stay on disk, nomi is then incomplete and must not be used, and
// the counter does not advance.
bool CTipoCloudRec::scriviGruppi(QStringList& nomi, QString& errore)
{
    MainWindow* win = myDocument();
    QString documento = g_documentoInScrittura;
    if (documento.isEmpty() && win)
        documento = win->m_documentFileName;
    if (documento.isEmpty() && !m_gruppi.isEmpty()) {
        errore = TestiCloud::tr("la nuvola di punti non ha una cartella in cui scrivere i suoi file");
        return false;
    }
    for (int i = 0; i < m_gruppi.size(); ++i) {
        const QString file = nomeFileGruppo(documento, i + 1, g_contatoreSalvataggio);
        QString motivo;
        if (!m_gruppi.at(i)->saveCloudFile(file, &motivo)) {
            errore = TestiCloud::tr("il file di punti %1 non è stato scritto: %2").arg(file, motivo);
            return false;
        }
        // Only the bare name goes into the record, so a document can be moved together with its
        // group files and still find them.
        nomi.append(QFileInfo(file).fileName());
    }
    // Advances once per cloud, even for one without groups, and returns to 1 after the last: three
    // clouds take 1, 2 and 3, and the next save starts at 1 again and reuses the same file names.
    g_contatoreSalvataggio = g_contatoreSalvataggio == getTotCloudItem(win) ? 1 : g_contatoreSalvataggio + 1;
    return true;
}

void CTipoCloudRec::serialize(QDataStream& out)
{
    QStringList nomi;
    QString errore;
    // The group files come first, before anything is put in the stream, so a failure leaves no
    // half-written record.
    if (!scriviGruppi(nomi, errore)) {
        // The document must not name files that were not written: the save fails and
        // the file that was there stays.
        qCWarning(logNuvole).noquote() << errore;
        // The first failure is the one reported; those of later clouds in the same save do not
        // replace it.
        if (g_erroreScrittura.isEmpty())
            g_erroreScrittura = errore;
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    // The order and width of these fields are the format: deserialize reads them back one for one,
    // so a change here needs the same change there. The casts pin the size of each number whatever
    // the member's type.
    out << rect() << pos() << z() << center() << codice() << double(zValue());
    out << m_zSez << m_spessoreSez << m_rotazioneX << m_rotazioneY << m_rotazioneZ;
    out << m_centro[0] << m_centro[1] << m_centro[2];
    out << qint32(m_numeroDiPunti) << m_flagRiservato << qint32(nomi.size());
    for (const QString& nome : nomi)
        out << nome;
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    // The reference height travels in the base class's list of reals and is read back as its first
    // entry, so it has to stay at the front. The lists are cleared first to drop values left from
    // an earlier save.
    listaReal << m_quotaRiferimento;
    CTipiElementi::serialize(out);
}

// Loads one group, asking the user for another file when the named one is missing. Returns null if
// the user declines, cancels the file dialog or the file does not load; otherwise the caller takes
// over the new group.
OViSEPointcloud* CTipoCloudRec::leggiGruppo(const QString& cartella, const QString& nome)
{
    MainWindow* win = myDocument();
    QString percorso = cartella + QDir::separator() + nome;
    // A name with a folder part counts as missing: the record cannot lead the reader
    // out of the document's folder.
    if (!nomeGruppoValido(nome) || !utility::fileExists(percorso)) {
        const QString testo = TestiCloud::tr("Il file ") + nome + TestiCloud::tr(" non è stata trovato");
        if (!Prompter::current()->questionYesDefault(testo, TestiCloud::tr("Procedo con la ricerca altrove?")))
            return nullptr;
        if (g_cartellaRicerca.isEmpty())
            g_cartellaRicerca = QDir::homePath();
        percorso = Prompter::current()->openFileName(TestiCloud::tr("Cloud points"), g_cartellaRicerca,
                                                     QStringLiteral("(*.cldc);;") + TestiCloud::tr("All files (*.*)"));
        if (percorso.isEmpty())
            return nullptr;
        // The chosen path becomes the starting point of the next search, for other clouds as well,
        // so several files moved to one folder need looking up only once.
        g_cartellaRicerca = percorso;
    }
    auto* gruppo = new OViSEPointcloud(win);
    gruppo->setItemCloud(this);
    if (!gruppo->loadCloudFile(percorso, win)) {
        delete gruppo;
        return nullptr;
    }
    return gruppo;
}

// Reads into local variables until the header and all names have proved readable, so a record
// damaged up to that point leaves the cloud's members as they were.
void CTipoCloudRec::deserialize(QDataStream& in)
{
    MainWindow* win = myDocument();
    QRectF rettangolo;
    QPointF posizione, centroRet;
    double zRet = 0, zValore = 0;
    QString codiceLetto;
    in >> rettangolo >> posizione >> zRet >> centroRet;
    if (!letturaFlusso::leggiStringa(in, codiceLetto)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged point cloud record"));
        return;
    }
    double zSez = 0, spessore = 0, rx = 0, ry = 0, rz = 0;
    float c[3] = {0, 0, 0};
    qint32 punti = 0, gruppi = 0;
    bool riservato = true;
    in >> zValore >> zSez >> spessore >> rx >> ry >> rz >> c[0] >> c[1] >> c[2] >> punti >> riservato >> gruppi;
    // The count is checked before the loop relies on it: a negative or huge one marks a damaged
    // record even when the stream itself reports no error.
    if (in.status() != QDataStream::Ok || gruppi < 0 || gruppi > kMassimoGruppi) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged point cloud record"));
        return;
    }
    // Every name is read before any file is looked at: the record stays in step
    // whatever becomes of the groups.
    QStringList nomi;
    for (qint32 i = 0; i < gruppi; ++i) {
        QString nome;
        if (!letturaFlusso::leggiStringa(in, nome)) {
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged point cloud record"));
            return;
        }
        nomi.append(nome);
    }
    setRect(rettangolo);
    // The position is set before the groups are added. Done afterwards, itemChange could take it
    // for a move and shift the loaded points by the whole offset.
    setPos(posizione);
    setCodice(codiceLetto);
    setCenter(centroRet);
    m_zSez = zSez;
    m_spessoreSez = spessore;
    m_rotazioneX = rx;
    m_rotazioneY = ry;
    m_rotazioneZ = rz;
    m_numeroDiPunti = punti;
    m_flagRiservato = riservato;

    const QString documento = win ? win->pathDocumentOpening : QString();
    const QString cartella = QFileInfo(documento).absolutePath();
    for (const QString& nome : nomi) {
        // A group that could not be loaded is left out and the rest still go in, so the cloud may
        // end up with fewer groups than the record names.
        if (OViSEPointcloud* gruppo = leggiGruppo(cartella, nome))
            aggiungiGruppo(gruppo);
    }
    setSelectableMovable();
    // Qt reports position changes to itemChange only with this flag; without it the points would
    // stay behind when the rectangle is dragged.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // A record without this entry keeps the reference height the cloud already has.
    if (!listaReal.isEmpty())
        m_quotaRiferimento = listaReal.first();
    const QPointF centroScena = mapToScene(rect().center());
    setCentro(float(centroScena.x()), 0, float(centroScena.y()));
    m_boundingVolume = calcolaBoundingBox();
    aggiornaPos();
}
