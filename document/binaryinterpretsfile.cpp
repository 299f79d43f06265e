// The driver of the old-format reader: the order of the file's sections and what the
// open document becomes from each. The whole read goes through the document staging:
// a damaged file stops with a message naming the section, and the open document, its
// tables, floors, lights, sheets and undo stack come back as they were.
#include "document/binaryinterpretsfile.h"

#include "document/costantivecchioformato.h"
#include "Dialog/dialogspessori.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "document/statodocumento.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipoobjrec.h"
#include "exchange/dialogs/dialogaperturadocumento.h"
#include "scene/graphicsview.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>
#include <QIODevice>

#include <cmath>
#include <memory>

namespace {

// Stacking level k sits at Z 10 k.
constexpr double kPassoLivello = 10;
// Marker kind of the stored points.
constexpr int kMarkerPunto = 6;
// Every this many records the wait box says where the read is.
constexpr int kOgniRecord = 100;
// The work area after an old document, whatever the file held.
constexpr double kOrigineAreaLavoro = -50000;
// Together with the origin this gives a square centred on zero: it runs from -50000 to -50000 +
// 100000 = 50000 on both axes.
constexpr double kLatoAreaLavoro = 100000;
// Opacity of a tracing layer shown in 3D.
constexpr double kOpacitaLucido3D = 0.049;
// The colour-table block after the fills: 98 entries take 582 bytes, not 588.
constexpr int kColoriBloccoCorto = 98;
constexpr int kByteBloccoCorto = 582;

// Smallest sizes of the records counted in the header, for bounding their counts.
constexpr qint64 kBytePunto = 16 + 2 * 2 + 2;
// Adds up to 49 bytes: 44 of fixed fields, one for the length byte of an empty name and four for
// the data length. It must follow what skipTextures() consumes, field by field.
constexpr qint64 kByteTextureMin = 3 * 8 + 2 + 2 * 8 + 2 + 1 + 4;
// 73 bytes with an empty string, matching the read and the skip in the tail loop of leggiCoda().
constexpr qint64 kByteCodaRecordMin = 1 + 9 * 4 + 4 + 4 * 8;
// 288 bytes: the header leggiPiano() reads, in the same order, with both strings empty and the
// eight counts (8 * 4) at the end. A floor without elements is exactly this long, so a larger
// figure here would turn good files away.
constexpr qint64 kBytePianoMin = 1 + 4 + 8 + 4 * 8 + 1 + 1 + 1 + 1 + 3 * 2 + 4 * 8 + 4 + 1 + 2 + 1 + 2 * 4 + 7 * 8
                                 + 8 * 8 + 2 + 4 + 1 + 4 * 2 + 1 + 4 + 1 + 2 * 2 + 4 + 4 + 8 * 4;
// 53 bytes: two 16-bit numbers, an empty string, four doubles, a zero block length, then 8 + 4
// closing bytes.
constexpr qint64 kByteScartatoMin = 2 + 2 + 1 + 4 * 8 + 4 + 8 + 4;

// What the window holds outside the staging that an old document changes: put back
// when the read fails.
class AltroStatoFinestra
{
public:
    // Takes the copies at construction, so the object has to exist before leggiTutto() changes its
    // first value. A field of the window that a reader starts to change outside the staging needs
    // a member here and a line in ripristina().
    explicit AltroStatoFinestra(MainWindow* win)
        : m_win(win)
        , m_luceAmbiente(win->luceAmbiente)
        , m_sfondo3D(win->gPOG.coloreSfondo3D)
        , m_soloPianoAttivo(win->gPOG.visSoloPnAtt)
        , m_areaLavoro(win->gPOG.areaLavoro)
        , m_scalaNaturale(win->gPOF.scalaNaturale)
        , m_scalavidNaturale(win->scalavidNaturale)
        , m_luciDiBase(win->m_needLuceDiBase)
        , m_modificato(win->isWindowModified())
    {
        if (win->m_view)
            m_vista = win->m_view->transform();
    }

    // Writes the copies back and refreshes nothing; readDocument() calls the window's update
    // methods afterwards.
    void ripristina()
    {
        m_win->luceAmbiente = m_luceAmbiente;
        m_win->gPOG.coloreSfondo3D = m_sfondo3D;
        m_win->gPOG.visSoloPnAtt = m_soloPianoAttivo;
        m_win->gPOG.areaLavoro = m_areaLavoro;
        m_win->gPOF.scalaNaturale = m_scalaNaturale;
        m_win->scalavidNaturale = m_scalavidNaturale;
        m_win->m_needLuceDiBase = m_luciDiBase;
        // The materials step clears the mark; unsaved work must still ask to be saved.
        m_win->setWindowModified(m_modificato);
        if (m_win->m_view)
            m_win->m_view->setTransform(m_vista);
    }

private:
    MainWindow* m_win;
    tipoLuceAmbiente m_luceAmbiente;
    QRgb m_sfondo3D;
    bool m_soloPianoAttivo;
    QRectF m_areaLavoro;
    qreal m_scalaNaturale;
    qreal m_scalavidNaturale;
    bool m_luciDiBase;
    bool m_modificato;
    // Stays the identity when the window had no view at construction.
    QTransform m_vista;
};

// The floor at `indice` of the window's list, null outside it.
CTipoLucRec* pianoAllIndice(MainWindow* win, int indice)
{
    // Callers pass indices worked out from numbers in the file, so negative and too large values
    // are expected here and give null.
    return indice >= 0 && indice < win->mainHdl.size() ? win->mainHdl.at(indice) : nullptr;
}

} // namespace

BinaryInterpretsFile::BinaryInterpretsFile(MainWindow* win, QIODevice* device)
    : m_win(win)
    , m_device(device)
{
    // Level k is kept at index k - 1: index 0 holds 10, index 1 holds 20, and so on.
    for (int k = 0; k < kLivelli; ++k)
        m_livelli[k] = kPassoLivello * (k + 1);
    if (m_device) {
        m_dimensione = m_device->size();
        // Reading starts at the first byte even if the caller has already looked into the device.
        m_device->seek(0);
    }
}

BinaryInterpretsFile::~BinaryInterpretsFile()
{
    // The wait box lives as long as the reader: a successful read leaves it open, a failed one
    // only hides it. Deleting null does nothing when no read was started.
    delete m_progress;
}

double BinaryInterpretsFile::stackingLevel(int k) const
{
    // Levels count from 1 and are clamped, so 0 or a negative k gives level 1 (Z 10) and a k
    // beyond the last gives the topmost level.
    return m_livelli[qBound(1, k, kLivelli) - 1];
}

// Updates the box if there is one and emits the signal in either case. Events run inside this
// call, repaints among them, so it may only be called when the items already in the scene can be
// drawn, even though the read is half done.
void BinaryInterpretsFile::setProgressText(const QString& testo)
{
    if (m_progress)
        m_progress->setLabel(testo);
    Q_EMIT progressText(testo);
    // The window repaints; what the user types waits, so nothing changes under the reader.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Works as a transaction: both snapshots are taken, leggiTutto() changes the window directly, and
// the result is either confirmed or rolled back. Only ErroreVecchioFormato starts the rollback, so
// a reader that meets damaged data has to report it by throwing that type. On false the reason is
// in m_errore and the user has already been told.
bool BinaryInterpretsFile::readDocument(bool noFloorsIn3D, bool favouriteColoursFromMaterials)
{
    m_errore.clear();
    if (!m_win || !m_device || !m_device->isReadable()) {
        m_errore = tr("Il documento non può essere letto.");
        utility::alertMessage(m_errore);
        return false;
    }
    m_noFloorsIn3D = noFloorsIn3D;
    m_favouriteColours = favouriteColoursFromMaterials;

    if (!m_progress) {
        m_progress = new DialogAperturaDocumento(m_win);
        m_progress->open();
        m_progress->show();
        m_progress->raise();
    }

    // Both snapshots must come before leggiTutto(), whose first statements empty the floor and
    // sheet lists.
    StatoDocumento stato(m_win);
    AltroStatoFinestra altro(m_win);
    try {
        leggiTutto();
    } catch (const ErroreVecchioFormato& errore) {
        // Logged before anything is put back, while m_section and the device position still point
        // at the place of the failure.
        qCWarning(logDocumento).noquote() << QStringLiteral("Old document not read: %1 (section %2, byte %3)")
                                                 .arg(errore.messaggio(), m_section)
                                                 .arg(m_device->pos());
        stato.ripristina();
        altro.ripristina();
        // Menus filled from the file's tables would point at entries now gone.
        if (m_menuAggiornati) {
            // Runs after both restores, so that the work area, the floors and the menus are
            // rebuilt from the old values.
            m_win->impostaAreaLavoro();
            m_win->aggiornaPiani(true);
            m_win->aggiornaMenuPiani();
            m_win->aggiornaMenuMateriali();
            m_win->aggiornaMenuTipiLinea();
        }
        m_errore = errore.messaggio();
        m_progress->hide();
        utility::alertMessage(m_errore);
        return false;
    }
    // Reached only when leggiTutto() came back without throwing; until this call the old document
    // can still be restored.
    stato.confermaDocumento();
    qCDebug(logDocumento) << "Fine lettura";
    return true;
}

// The sections have no index to jump by: each step starts at the byte where the previous one
// stopped. Steps that read cannot be reordered or dropped, and unwanted data must still be
// consumed. Only chiusura() works on what has been gathered instead of the file.
void BinaryInterpretsFile::leggiTutto()
{
    // Preparation: the floors, the sheets and the lights are the file's from here on;
    // the staging keeps the old ones until the read has succeeded.
    m_win->m_needLuceDiBase = false;
    m_win->mainHdl.clear();
    m_win->layoutList.clear();
    m_win->pnAtt = 0;
    m_luci.clear();

    leggiIntestazione();

    setSection(tr("Parametri"));
    // Kept until leggiCoda(), where it gives the length of the colour table that comes after the
    // floors.
    colourCount = readParameters();
    setSection(tr("Impostazioni"));
    skipSettingsBlock();
    setSection(tr("Impaginazione"));
    readSheetPlacements();

    leggiPiani();
    leggiCoda();
    chiusura();
}

// Keeps the counts of floor records and materials, the drawing scale and the active floor; the
// remaining fields are read only to move forward. The counts are used much later, by leggiPiani()
// and leggiCoda(), so one field misread here shifts everything behind it.
void BinaryInterpretsFile::leggiIntestazione()
{
    setSection(tr("Intestazione"));
    readDouble();
    readInt16();
    m_tracingCount = readInt16();
    readInt16();
    skipBytes(3 * 8 + 4);
    const qint16 punti = readInt16();
    checkCount(punti, kBytePunto);
    for (int i = 0; i < punti; ++i) {
        const QPointF posizione = readPoint();
        skipBytes(2 * 2 + 2);
        // The check comes after the whole record has been consumed, so dropping a point leaves the
        // device at the start of the next one. The index i still advances, and the points that are
        // kept retain their number in the file.
        if (!std::isfinite(posizione.x()) || !std::isfinite(posizione.y())) {
            qCWarning(logDocumento) << "Old document: point" << i << "dropped, its position is not a number";
            continue;
        }
        auto* punto = new MyPuntoGraphicItem(i, kMarkerPunto, posizione, m_win->overlayLayer);
        punto->setMyDocument(m_win);
        punto->setFlag(QGraphicsItem::ItemIsMovable, true);
    }

    readInt16();
    readInt16();
    m_materialCount = readInt16();
    skipBytes(2 * 2 + 4 * 4 + 6 * 8);
    // Strings vary in length, so they have to be read one by one and cannot be part of the fixed
    // skip.
    for (int i = 0; i < 4; ++i)
        readPrefixedString();
    m_scalaDisegno = readDouble();
    qCDebug(logDocumento) << "scala disegno" << m_scalaDisegno;
    // The scale is a divisor below, hence the test for zero, negative and non-finite values. With
    // pixelCm() at 40 and a scale of 100 the view is scaled by 0.4. An ignored scale leaves
    // scalaNaturale as it was, and chiusura() then works with that value.
    if (std::isfinite(m_scalaDisegno) && m_scalaDisegno > 0) {
        m_win->gPOF.scalaNaturale = m_scalaDisegno;
        if (m_win->m_view) {
            const qreal scala = m_win->pixelCm() / m_scalaDisegno;
            // scale() multiplies the current transform, so the old zoom has to be cleared first.
            m_win->m_view->resetTransform();
            m_win->m_view->scale(scala, scala);
        }
    } else {
        qCWarning(logDocumento) << "Old document: drawing scale" << m_scalaDisegno << "ignored";
    }

    skipBytes(4 * 2 + 4 * 4 + 6 * 8);
    for (int i = 0; i < 4; ++i)
        readPrefixedString();
    const qint32 lista = readInt32();
    // The number stored is the last index, not the count: 0 means one value (4 bytes), 2 means
    // three (12 bytes), and a negative number means that no values follow.
    if (lista >= 0) {
        // n + 1 values, counted in 64 bits so the largest n cannot wrap.
        const qint64 valori = qint64(lista) + 1;
        checkCount(valori, 4);
        skipBytes(valori * 4);
    }
    // Still in the file's own numbering, which starts at kPrimoPiano; leggiPiani() turns it into
    // an index once the floors are known.
    m_pianoAttivo = readInt16();
    skipBytes(4 * 8);
    qCDebug(logDocumento) << "Paino attivo:" << m_pianoAttivo;
    setProgressText(tr("Piano:%1").arg(m_pianoAttivo));
}

// Real floors go into mainHdl as they are read, while the elements of a tracing layer are first
// hung on a temporary floor. The unique_ptr frees that floor also when a record throws.
void BinaryInterpretsFile::leggiPiani()
{
    // Tracing layers gather here until they are grouped onto their master floor.
    std::unique_ptr<CTipoLucRec> provvisorio(new CTipoLucRec(nullptr));
    provvisorio->setMyDocument(m_win);
    setSection(tr("Piani"));
    // m_tracingCount covers floors and tracing layers together; the first flag of each record
    // tells which one it is.
    checkCount(m_tracingCount, kBytePianoMin);
    for (int numero = 0; numero < m_tracingCount; ++numero)
        leggiPiano(numero, provvisorio.get());
    // Elements still hanging here, because no later layer named a floor that exists, are destroyed
    // with their temporary parent.
    provvisorio.reset();
    qCDebug(logDocumento) << "Fine Lettura Lucidi";
    setProgressText(tr("Fine lettura lucidi"));
    // The active floor of the file, none when it names no floor that was read.
    const int attivo = m_pianoAttivo - vecchioformato::kPrimoPiano;
    // The index is checked against the floors really read. With two floors, kPrimoPiano + 1 gives
    // index 1, while kPrimoPiano + 5 falls back to 0.
    m_win->pnAtt = pianoAllIndice(m_win, attivo) ? attivo : 0;
}

// Floors and tracing layers share one record layout, so each field is read in both cases and only
// its use differs. Elements are created on `piano`, which is a new floor or the shared temporary
// one.
void BinaryInterpretsFile::leggiPiano(int numero, CTipoLucRec* provvisorio)
{
    setSection(tr("Piano %1").arg(numero + 1));
    const bool lucido = readCharFlag();
    const qint32 master = readInt32();
    CTipoLucRec* piano = provvisorio;
    if (!lucido) {
        qCDebug(logDocumento) << "Piano:" << numero + 1 << "master:" << qint64(master) - vecchioformato::kPrimoPiano;
        setProgressText(tr("Piano:%1").arg(numero + 1));
        piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(m_win);
        // Taken into the list at once: a failure further on finds it there and frees it.
        m_win->mainHdl.append(piano);
        if (Scene* scena = m_win->getScene())
            scena->addItem(piano);
    } else if (numero % kOgniRecord == 0) {
        qCDebug(logDocumento) << "Lucidi:" << numero << "su" << m_tracingCount << "master:"
                              << qint64(master) - vecchioformato::kPrimoPiano;
        setProgressText(tr("Lucidi:%1 di %2").arg(numero + 1).arg(m_tracingCount));
    }

    const double quota = readDouble();
    skipBytes(4 * 8);
    const bool visibile = readCharFlag();
    const bool nelModello3D = readCharFlag();
    const QString nome = readPrefixedString();
    readPrefixedString();
    skipBytes(3 * 2 + 4 * 8 + 4);
    const bool sfondoVisibile = readCharFlag();
    skipBytes(2);
    const bool visibile3D = readCharFlag();
    skipBytes(2 * 4 + 7 * 8 + 8 * 8);
    skipBytes(2 + 4 + 1 + 4 * 2 + 1 + 4 + 1 + 2 * 2 + 4 + 4);
    // The counts are not in the order of the data: 0 walls, 1 openings, 2 segments, 3 texts, 4
    // solids, 5 stairs, 6 shapes, 7 discarded records. The segments come first in the file, then
    // the walls and the openings, and from there the order is that of the index.
    qint32 conti[8];
    for (qint32& conto : conti)
        conto = readInt32();

    // A tracing layer skips this block because its `piano` is the temporary floor shared by all
    // the layers. Its height and 3D flag are handed to raggruppaLucido() at the end instead.
    if (!lucido) {
        piano->setQuotaLuc(quota);
        piano->setLcVis(visibile);
        piano->setNomeLuc(nome);
        piano->setObjectName(nome);
        piano->setSfondoVis(sfondoVisibile);
        // Shown in the 3D model only when the file says so twice and the user did not
        // ask for floors to be left out.
        piano->setLcVis3D(visibile3D && nelModello3D && !m_noFloorsIn3D);
        piano->setQuotaSezioneCloud(0);
        piano->setIxSfondo(-1);
        piano->setLucAttenuato(master != vecchioformato::kPrimoPiano);
    }

    // Both lists are members and outlive the floor; without the clearing, the walls and openings
    // of the previous floor would be built again on this one.
    m_wallRecords.clear();
    m_openingRecords.clear();

    setSection(tr("Segmenti di %1").arg(nome));
    checkCount(conti[2], vecchioformato::kByteSegmento);
    for (qint32 i = 0; i < conti[2]; ++i) {
        if (i % kOgniRecord == 0) {
            qCDebug(logDocumento) << "Lettura segmenti" << i << "/" << conti[2];
            setProgressText(tr("Lettura segmenti:%1 di %2: %3").arg(i).arg(conti[2]).arg(nome));
        }
        readSegmentRecord(piano);
    }
    setSection(tr("Muri di %1").arg(nome));
    checkCount(conti[0], vecchioformato::kByteMuro);
    // The reserve follows checkCount() so that a damaged count is caught before it turns into a
    // huge allocation.
    m_wallRecords.reserve(conti[0]);
    for (qint32 i = 0; i < conti[0]; ++i)
        readWallRecord();
    setSection(tr("Aperture di %1").arg(nome));
    checkCount(conti[1], vecchioformato::kByteApertura);
    m_openingRecords.reserve(conti[1]);
    for (qint32 i = 0; i < conti[1]; ++i)
        readOpeningRecord();
    // Walls and openings are only collected while reading. Items are made once both lists are
    // complete, walls first and openings second.
    if (!m_wallRecords.isEmpty())
        buildWalls(piano);
    if (!m_openingRecords.isEmpty())
        placeOpenings(piano);

    setSection(tr("Testi di %1").arg(nome));
    checkCount(conti[3], vecchioformato::kByteTestoMin);
    for (qint32 i = 0; i < conti[3]; ++i)
        readTextRecord(piano);
    setSection(tr("Solai di %1").arg(nome));
    checkCount(conti[4], vecchioformato::kByteSolidoMin);
    for (qint32 i = 0; i < conti[4]; ++i) {
        if (i % kOgniRecord == 0) {
            qCDebug(logDocumento) << "Lettura solai" << i << "/" << conti[4];
            setProgressText(tr("Solai:%1 di %2: %3").arg(i).arg(conti[4]).arg(nome));
        }
        readSolidRecord(piano);
    }
    setSection(tr("Scale di %1").arg(nome));
    checkCount(conti[5], vecchioformato::kByteScala);
    for (qint32 i = 0; i < conti[5]; ++i)
        readStairRecord(piano);
    setSection(tr("Forme di %1").arg(nome));
    checkCount(conti[6], vecchioformato::kByteFormaMin);
    for (qint32 i = 0; i < conti[6]; ++i)
        readShapeRecord(piano);
    setSection(tr("Record scartati di %1").arg(nome));
    checkCount(conti[7], kByteScartatoMin);
    for (qint32 i = 0; i < conti[7]; ++i) {
        readInt16();
        readInt16();
        readPrefixedString();
        skipBytes(4 * 8);
        // The block's length stands right before it, so the inner read moves past the four length
        // bytes and the skip past the block itself. Nothing of these records is kept, but the next
        // floor starts after them.
        skipBytes(readInt32());
        skipBytes(8 + 4);
    }

    // Grouping waits until the last record of the layer, when its elements are all on the
    // temporary floor.
    if (lucido)
        raggruppaLucido(provvisorio, master - vecchioformato::kPrimoPiano, quota, visibile3D);
}

// Gathers the elements of the temporary floor into one object on the master floor. Only floors
// already read are in mainHdl, so a layer can join a floor that precedes it in the file, not one
// that follows.
void BinaryInterpretsFile::raggruppaLucido(CTipoLucRec* provvisorio, qint64 indiceMaster, double quota,
                                           bool visibile3D)
{
    CTipoLucRec* master = indiceMaster >= 0 && indiceMaster < m_win->mainHdl.size()
                              ? m_win->mainHdl.at(int(indiceMaster))
                              : nullptr;
    // The elements stay on the temporary floor, so the next layer with a valid master takes them
    // into its own group. A negative index goes the same way without a warning.
    if (!master) {
        if (indiceMaster >= 0)
            qCWarning(logDocumento) << "Old document: tracing layer on floor" << indiceMaster
                                    << "which the file does not hold; its elements wait for the next one";
        return;
    }
    const QList<QGraphicsItem*> elementi = provvisorio->childItems();
    if (elementi.isEmpty())
        return;
    CTipoObjRec* gruppo = m_win->createObjFromList(elementi, master, false);
    if (!gruppo)
        return;
    gruppo->setMyDocument(m_win);
    gruppo->setQuotaELemento(quota);
    // Layers not shown in 3D keep the group's own opacity.
    if (visibile3D)
        gruppo->setOpacity(kOpacitaLucido3D);
    gruppo->setFlag(QGraphicsItem::ItemIsSelectable, true);
    gruppo->setFlag(QGraphicsItem::ItemIsMovable, true);
    gruppo->setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
    gruppo->setZValue(stackingLevel(9));
    gruppo->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// Passes over one table of `count` textures. A length L above zero is followed by L + 50 bytes, so
// 1000 means a skip of 1050; with zero or less the record ends at the length.
void BinaryInterpretsFile::skipTextures(qint16 count)
{
    checkCount(count, kByteTextureMin);
    for (int i = 0; i < count; ++i) {
        skipBytes(3 * 8 + 2 + 2 * 8 + 2);
        readPrefixedString();
        const qint32 lunghezza = readInt32();
        // L + 50 in 64 bits: the largest L cannot wrap.
        if (lunghezza > 0)
            skipBytes(qint64(lunghezza) + 50);
    }
}

// Reads what follows the floors: fills, colour table, textures, materials, closing records and
// more texture tables. The file repeats the texture table, and each of the six skipTextures()
// calls consumes one copy; removing one would make the next step read texture data as its own.
void BinaryInterpretsFile::leggiCoda()
{
    QVector<FillEntry> riempimenti;
    setSection(tr("Riempimenti"));
    qCDebug(logDocumento) << "Lettura Riempimenti";
    setProgressText(tr("Lettura Riempimenti"));
    // The fills precede the materials in the file and are held in a local list, because
    // readMaterials() needs them.
    readFills(riempimenti);
    // A count of 98 skips 582 bytes; other counts skip the count times kByteColore, multiplied in
    // 64 bits.
    skipBytes(colourCount == kColoriBloccoCorto ? kByteBloccoCorto : qint64(colourCount) * vecchioformato::kByteColore);

    setSection(tr("Texture"));
    qCDebug(logDocumento) << "Lettura Texture";
    setProgressText(tr("Lettura Texture"));
    skipTextures(m_materialCount);

    setSection(tr("Materiali"));
    qCDebug(logDocumento) << "Lettura Materiali";
    setProgressText(tr("Lettura Materiali"));
    readMaterials(m_materialCount, riempimenti);

    setSection(tr("Texture"));
    setProgressText(tr("Lettura Riempimenti"));
    skipTextures(m_materialCount);

    setSection(tr("Record finali"));
    checkCount(tailRecordCount, kByteCodaRecordMin);
    for (int i = 0; i < tailRecordCount; ++i) {
        readPrefixedString();
        skipBytes(9 * 4 + 4 + 4 * 8);
    }

    setSection(tr("Impaginazione"));
    qCDebug(logDocumento) << "Creazione impaginazione";
    setProgressText(tr("Crea Impaginazione"));
    skipTextures(m_materialCount);
    // The placements were read before the floors, but the sheet is created only now, with floors
    // and materials in place.
    createSheet();

    setSection(tr("Viste"));
    qCDebug(logDocumento) << "Aggiorno viste";
    setProgressText(tr("Aggiorna viste"));
    // From here to the end of the method the section names only tell the user how far the read is;
    // the data passed over is still texture tables.
    skipTextures(m_materialCount);

    setSection(tr("Piani"));
    qCDebug(logDocumento) << "Aggiorno piani";
    setProgressText(tr("Aggiorna piani"));
    skipTextures(m_materialCount);

    setSection(tr("Luci"));
    qCDebug(logDocumento) << "Aggiorno luci";
    setProgressText(tr("Aggiorna Luci"));
    skipTextures(m_materialCount);
}

// Brings the window into line with what was read and takes nothing from the device. It still runs
// inside the try block of readDocument(), before the staging is confirmed.
void BinaryInterpretsFile::chiusura()
{
    if (m_win->m_view)
        m_win->m_view->updateScala();
    // The same ratio the header step gave the view, worked out again because scalaNaturale may be
    // the earlier one if the file's scale was ignored.
    if (m_win->gPOF.scalaNaturale > 0)
        m_win->scalavidNaturale = m_win->pixelCm() / m_win->gPOF.scalaNaturale;
    m_win->aggiornaMenuTipiLinea();

    m_win->aggiornaPiani(true);
    m_win->aggiornaMenuPiani();

    m_win->gPOG.areaLavoro = QRectF(kOrigineAreaLavoro, kOrigineAreaLavoro, kLatoAreaLavoro, kLatoAreaLavoro);
    m_win->impostaAreaLavoro();
    if (Scene* scena = m_win->getScene())
        scena->invalidate(scena->sceneRect(), QGraphicsScene::AllLayers);
    if (cameraItem* camera = m_win->camera()) {
        camera->updateHandle();
        camera->UpdateNearFar();
        // The 3D view takes the file's camera; left alone it would write its own back.
        if (m_ogreApp && m_ogreApp->getMainWindow() == m_win) {
            // Done only when the 3D view belongs to this window; one that shows another window
            // keeps its camera and background.
            m_ogreApp->setCameraUpdate(camera);
            m_ogreApp->setColorBackground3D(QColor::fromRgba(m_win->gPOG.coloreSfondo3D));
        }
    }
    // m_luci was emptied at the start of the read, so only lights gathered during this read are
    // turned to their horizontal angle.
    for (CTipoLuceRec* luce : std::as_const(m_luci)) {
        luce->setRotation(luce->angoloOrizzontale());
        luce->update();
    }

    m_win->leggiStratigrafieDefault();
    m_win->m_needCreateModel = true;
    if (m_favouriteColours)
        m_win->menuColori();
    DialogSpessori::recalculateIndex(m_win);
}
