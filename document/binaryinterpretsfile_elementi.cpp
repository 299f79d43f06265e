// The element records of an old-format floor. Each reader takes the whole record first
// and only then builds its element, so a record cut short by the end of the file throws
// before anything is made; a record whose values cannot make a sound element (a point
// that is no number, an index beyond its list) is consumed and dropped with a warning.
// The elements get their grips here and their measure labels at their first need
// (CTipiElementi::etichette): labels are never stored, so a read without them shows
// and writes the same.
#include "document/binaryinterpretsfile.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/risoluzioneschermo.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"

#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <cmath>

namespace {

// Stacking levels of the kinds (level k lies at 10 k).
constexpr int kLivelloSegmenti = 8;
// Higher levels lie over lower ones among siblings: texts at 70 stay readable over stairs at 60,
// shapes at 30 and solids at 20, with only the segments at 80 above them.
constexpr int kLivelloTesti = 7;
constexpr int kLivelloScale = 6;
constexpr int kLivelloForme = 3;
constexpr int kLivelloSolidi = 2;

// Bytes a polygon-solid triangle entry takes: three indexes, 16 bytes and six floats.
constexpr qint64 kByteTriangolo = 52;
// Smallest sizes handed to checkCount before a list is reserved: a point takes 16 bytes, a contour
// entry 4.
constexpr qint64 kByteVertice = 16;
constexpr qint64 kByteIntero = 4;
// Screen resolution taken when the window reports none (a headless run).
constexpr qreal kPixelCmRiserva = 40;
// Dots per inch taken when the screen reports zero or less, so the font sizes below never come out
// as nothing.
constexpr qreal kDpiRiserva = 96;
// A text turned by no more than this many degrees counts as unturned and skips the rotation steps.
constexpr qreal kAngoloNullo = 1e-12;
// Slope codes above this mean a slope that is not coplanar.
constexpr double kPendenzaComplanare = 900;

// Rejects infinities as well as NaN, either of which would spoil the bounding boxes and lengths
// worked out from a point.
bool puntoFinito(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// One bad value fails the whole list, so a reader can test its doubles in a single call.
bool tuttiFiniti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// An empty polygon passes, so a caller that needs a first point or a bounding box must test for
// emptiness itself.
bool poligonoFinito(const QPolygonF& punti)
{
    for (const QPointF& p : punti) {
        if (!puntoFinito(p))
            return false;
    }
    return true;
}

// Bits 4 to 7 of an attribute word: the line type; bits 0 to 3: the pen thickness.
int tipoLineaDaAttributo(qint16 parola)
{
    // The word is taken as plain bits, so its sign does not matter: 0x0035 gives line type 3 here
    // and thickness 5 in the function below. Both results are table indexes from 0 to 15.
    return (quint16(parola) >> 4) & 0xF;
}

int spessoreDaAttributo(qint16 parola)
{
    return quint16(parola) & 0xF;
}

// Only logs. The caller returns right after it, with the record's bytes already consumed, so the
// next record is read from its proper start.
void avvisaScartato(const char* tipo, const char* perche)
{
    qCWarning(logDocumento) << "Old document:" << tipo << "record dropped:" << perche;
}

} // namespace

// ---- font table ----------------------------------------------------------------------------

QString BinaryInterpretsFile::fontName(qint16 numero)
{
    // The numbers are signed 16-bit identifiers, which is why some are negative. An unknown number
    // is no error: it is logged and falls back to Arial, so a text gets a family name in each
    // case.
    switch (numero) {
    case 4032:
        return QStringLiteral("Times New Roman");
    case 11008:
        return QStringLiteral("Palatino");
    case 11904:
        return QStringLiteral("Georgia");
    case 14304:
        return QStringLiteral("Helvetica");
    case 18400:
    case -2001:
        return QStringLiteral("Arial");
    case 22912:
        return QStringLiteral("Tahoma");
    case 25408:
        return QStringLiteral("Arial Narrow");
    case 29440:
        return QStringLiteral("Univers LT Std");
    case -4060:
        return QStringLiteral("Futura");
    case -2005:
        return QStringLiteral("Baskerville");
    case -3:
        return QStringLiteral("Geneva");
    default:
        qCDebug(logDocumento) << "Font non riconosciuto ID:" << numero;
        return QStringLiteral("Arial");
    }
}

// ---- segments --------------------------------------------------------------------------------

void BinaryInterpretsFile::readSegmentRecord(CTipoLucRec* piano)
{
    // The reads follow the stored layout field by field. Nothing marks where a field begins, so
    // one read dropped, added or moved shifts the fields after it and the records that follow.
    const qint16 categoria = readInt16();
    const qint16 insieme = readInt16();
    const QPointF p1 = readPoint();
    const QPointF p2 = readPoint();
    skipBytes(4 * 2);
    const double valoreEstremo = readDouble();
    readDouble(); // a thickness the attribute word below gives again as a table index
    const qint16 attributo = readInt16();
    const qint16 colore = readInt16();
    const QString codice = readString31();
    // 25 bytes in one step, written as a sum so that each skipped field keeps its own size.
    skipBytes(1 + 2 + 4 + 1 + 1 + 5 * 2 + 1 + 1 + 4);
    if (!puntoFinito(p1) || !puntoFinito(p2)) {
        avvisaScartato("segment", "a coordinate is not a number");
        return;
    }

    auto* segmento = new CTipoSegRec(piano, m_win);
    segmento->setZValue(stackingLevel(kLivelloSegmenti));
    segmento->setCatIns(0, categoria);
    segmento->setCatIns(1, insieme);
    // The segment sits at its first end and its line is local to that point: ends (100, -50) and
    // (130, -10) give position (100, -50) and a line from (0, 0) to (30, 40).
    segmento->setPosNoSignal(p1);
    segmento->setLine(QLineF(QPointF(0, 0), p2 - p1));
    segmento->setValoreEstremo1(valoreEstremo);
    segmento->setTipoLineaInex(tipoLineaDaAttributo(attributo));
    segmento->setPenSpessore(spessoreDaAttributo(attributo));
    // Slot 0 holds the colour's index as stored, not a colour. Texts, solids and shapes use the
    // same slot for it.
    segmento->setData(0, int(colore));
    segmento->setAref(codice);
    if (segmento->scene())
        segmento->addHandles();
}

// ---- wall and opening pieces ---------------------------------------------------------------

void BinaryInterpretsFile::readWallRecord()
{
    // No element is made here. The piece is kept in m_wallRecords, since a wall is joined from
    // several pieces by buildWalls, which needs them collected first.
    WallRecord r;
    r.category = readInt16();
    r.setCode = readInt16();
    r.fillIndex = readInt16();
    // The two ends are read in separate statements because C++ does not fix the order in which a
    // call's arguments are evaluated: two readPoint calls inside one QLineF could swap the ends.
    const QPointF a1 = readPoint();
    const QPointF a2 = readPoint();
    r.axis = QLineF(a1, a2);
    // Stored order of the four lines, two points each. The array of pointers lets the reading loop
    // and the check further down go over the same four.
    QLineF* linee[] = {&r.front, &r.back, &r.leftEnd, &r.rightEnd};
    for (QLineF* linea : linee) {
        const QPointF p = readPoint();
        *linea = QLineF(p, readPoint());
    }
    skipBytes(4 * 4 * 2);
    r.leftVisible = readByteFlag();
    r.rightVisible = readByteFlag();
    r.thickness1 = readDouble();
    r.thickness2 = readDouble();
    r.height1 = readDouble();
    r.height2 = readDouble();
    r.elevation1 = readDouble();
    r.elevation2 = readDouble();
    r.snapDistance = readDouble();
    r.colourIndex = readInt16();
    r.code = readString31();
    r.wallFlag1 = readByteFlag();
    r.materialIndex1 = readInt16();
    r.materialIndex2 = readInt16();
    // The file stores the fourth index before the third. Putting these two lines in numeric order
    // would exchange the two materials.
    r.materialIndex4 = readInt16();
    r.materialIndex3 = readInt16();
    skipBytes(4 * 8 + 2 + 2 + 4 + 2 + 4 * 2);
    r.wallValue1 = readInt16();
    r.wallFlag2 = readByteFlag();
    r.wallFlag3 = readByteFlag();
    skipBytes(4);
    r.used = false;

    // Tested only now, after the last field, because returning earlier would leave the device in
    // the middle of the record.
    for (const QLineF* linea : linee) {
        if (!puntoFinito(linea->p1()) || !puntoFinito(linea->p2())) {
            avvisaScartato("wall", "a coordinate is not a number");
            return;
        }
    }
    // The axis is tested apart from the four lines above. Zero lengths and zero thicknesses pass,
    // so the code that joins the pieces has to cope with them.
    if (!puntoFinito(a1) || !puntoFinito(a2) ||
        !tuttiFiniti({r.thickness1, r.thickness2, r.height1, r.height2, r.elevation1, r.elevation2, r.snapDistance})) {
        avvisaScartato("wall", "a value is not a number");
        return;
    }
    m_wallRecords.append(r);
}

void BinaryInterpretsFile::readOpeningRecord()
{
    // Works like the wall reader: the values are only collected, in m_openingRecords, because an
    // opening can be placed only once its wall exists. That is why placeOpenings comes after
    // buildWalls.
    OpeningRecord o;
    o.category = readInt16();
    o.setCode = readInt16();
    o.value4 = readInt16();
    const QPointF a1 = readPoint();
    o.axis = QLineF(a1, readPoint());
    // For each line the first end goes into a local before the second is read, which fixes their
    // order.
    for (QLineF& linea : o.lines) {
        const QPointF p = readPoint();
        linea = QLineF(p, readPoint());
    }
    // 64 bytes, the room of eight stored pairs of 4-byte values.
    skipBytes(8 * 4 * 2);
    o.sillHeight = readDouble();
    o.height = readDouble();
    o.sillThickness = readDouble();
    o.jambWidth1 = readDouble();
    o.jambWidth2 = readDouble();
    o.placementKind = readInt16();
    o.side = readInt16();
    o.colourIndex = readInt16();
    o.code = readString31();
    o.openingFlag1 = readByteFlag();
    o.isDoor = readByteFlag();
    skipBytes(1);
    o.materialIndex = readInt16();
    skipBytes(2 + 4 + 2 + 4 * 2);
    o.shapeKind = readByte();
    skipBytes(1);
    o.arrowValue = readDouble();
    o.jambDepth1 = readDouble();
    o.jambDepth2 = readDouble();
    o.autoDimension = readByteFlag();
    o.notPrinted = readByteFlag();
    o.openingFlag2 = readByteFlag();
    skipBytes(1 + 4 * 4);
    // Starts out unclaimed, like the wall pieces.
    o.used = false;

    if (!puntoFinito(o.axis.p1()) || !puntoFinito(o.axis.p2()) ||
        !tuttiFiniti({o.sillHeight, o.height, o.sillThickness, o.jambWidth1, o.jambWidth2, o.arrowValue,
                      o.jambDepth1, o.jambDepth2})) {
        avvisaScartato("opening", "a value is not a number");
        return;
    }
    m_openingRecords.append(o);
}

// ---- texts -----------------------------------------------------------------------------------

void BinaryInterpretsFile::readTextRecord(CTipoLucRec* piano)
{
    // Reads the record, then builds the text in one of two ways: fitted to a stored box, or
    // anchored on its baseline at point a. Both end in the same steps of placing, scaling and
    // turning.
    const qint16 categoria = readInt16();
    const qint16 insieme = readInt16();
    skipBytes(4);
    const qint16 numeroFont = readInt16();
    const qint16 dimensione = readInt16();
    const double angolo = readDouble();
    skipBytes(4 * 2);
    const QPointF a = readPoint();
    const QPointF b = readPoint();
    // A negative colour index becomes 0, the first entry.
    const qint16 colore = qMax<qint16>(readInt16(), 0);
    skipBytes(2);
    const bool sfondo = readByteFlag();
    const bool testoInRiquadro = readByteFlag();
    skipBytes(3 + 2 + 1 + 8);
    const qint16 allineamento = readInt16();
    const double altezzaRiquadro = readDouble();
    skipBytes(8 + 2 + 4 + 2);
    // A signed 16-bit length. With zero or less no character bytes are read and the text falls
    // back to the placeholder below.
    const qint16 lunghezza = readInt16();
    QByteArray byte;
    if (lunghezza > 0) {
        // Checked before reserving, so a length that runs past the end of the file throws before
        // the loop starts.
        checkCount(lunghezza, 1);
        byte.reserve(lunghezza);
        for (int i = 0; i < lunghezza; ++i)
            byte.append(char(readByte()));
        // The text ends at the first zero byte, but the full stored length has been consumed by
        // then, which keeps the position right for the skip that follows.
        const qsizetype nul = byte.indexOf('\0');
        if (nul >= 0)
            byte.truncate(nul);
    }
    skipBytes(4);
    if (!puntoFinito(a) || !puntoFinito(b) || !tuttiFiniti({angolo, altezzaRiquadro})) {
        avvisaScartato("text", "a value is not a number");
        return;
    }
    // Latin-1 maps each byte to one character, so this conversion cannot fail.
    QString testo = QString::fromLatin1(byte);
    // The placeholder keeps the text visible and also guarantees a first character, which
    // testo.at(0) needs further down.
    if (testo.isEmpty())
        testo = QStringLiteral("????");

    const qreal pixelCm = m_win && m_win->pixelCm() > 0 ? m_win->pixelCm() : kPixelCmRiserva;
    const qreal dpiSchermo = risoluzioneSchermo::dpi() > 0 ? risoluzioneSchermo::dpi() : kDpiRiserva;
    // A text scale of zero or less would divide by nothing: such texts keep their size.
    const qreal scalaTesti = textScale > 0 ? textScale : 100;
    // Inverse of the text scale: a scale of 50 gives k = 2. Sizes set on the item are multiplied
    // by k because the transform at the end multiplies them by 50/100, so the two cancel out.
    const qreal k = 100 / scalaTesti;
    // Scene units per item unit: at 40 pixels per centimetre one item unit covers 2.5 scene units.
    // Scene lengths are divided by it to get item lengths.
    const qreal scalaItem = 100 / pixelCm;

    auto* elemento = new CTipoTxtRec(piano, m_win);
    // Position notices stay off while the item is half built, so its itemChange does not react to
    // the trial positions set below. They are turned on again before the grips are made.
    elemento->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    elemento->setZValue(stackingLevel(kLivelloTesti));
    elemento->setCatIns(0, categoria);
    elemento->setCatIns(1, insieme);
    elemento->setBackground(sfondo);
    elemento->setTextInteractionFlags(Qt::NoTextInteraction);
    elemento->setScale(scalaItem);
    QFont carattere(fontName(numeroFont));

    // riferimento is the point the text turns around, collocazione the point where the item's
    // origin goes. Both begin at a and are then set by the branch taken.
    QPointF riferimento = a;
    QPointF collocazione = a;
    if (testoInRiquadro) {
        // Size 12 at 96 dpi gives 16. The floor of 1 is there because QFont takes only sizes above
        // zero.
        carattere.setPointSizeF(qMax<qreal>(dimensione * dpiSchermo / 72, 1));
        elemento->setMargineDocumento(0);
        elemento->setPlainText(testo);
        elemento->setFont(carattere);
        elemento->setDimFix(true);
        // The box width is the distance from a to b, turned into item units: 100 scene units at
        // 2.5 per unit make 40.
        const qreal w = QLineF(a, b).length() / scalaItem;
        Qt::Alignment verso = Qt::AlignLeft;
        // 1 means centred and -1 right. Any other stored value leaves the text to the left.
        if (allineamento == 1)
            verso = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (allineamento == -1)
            verso = Qt::AlignRight;
        // Alignment is a property of each text block, so the cursor selects the whole document
        // before merging the format. It comes after setPlainText, which replaces the blocks.
        QTextCursor cursore(elemento->document());
        cursore.select(QTextCursor::Document);
        QTextBlockFormat formato;
        formato.setAlignment(verso);
        cursore.mergeBlockFormat(formato);
        elemento->setTextWidth(w * k);
        const QRectF riquadro(a.x(), a.y() - altezzaRiquadro, w, altezzaRiquadro);
        riferimento = riquadro.center();
        // The item is placed by its top left corner, which lies altezzaRiquadro above a, since
        // scene y grows downward.
        collocazione = riquadro.topLeft();
        // The height is a scene length, so it is divided by scalaItem as well as multiplied by k;
        // w is already in item units.
        elemento->setRectDraw(QRectF(0, 0, w * k, altezzaRiquadro * k / scalaItem));
    } else {
        // The size as it will appear, used for measuring. Size 12 with a text scale of 50 (k = 2)
        // at 96 dpi gives 8; after the measuring the font is set to u * k = 16, which the final
        // transform brings back to 8.
        const qreal u = qMax<qreal>(dimensione / k * dpiSchermo / 72, 1);
        carattere.setPointSizeF(u);
        elemento->setPlainText(testo);
        elemento->setFont(carattere);
        elemento->setDimFix(false);
        // A trial position: mapRectToScene below works with the item's position and scale, so both
        // must be set before the text is measured.
        elemento->setPos(a);
        // The old format anchored a text on its baseline at the first glyph.
        const QFontMetricsF metriche(carattere);
        QRectF stretto = elemento->mapRectToScene(metriche.tightBoundingRect(testo));
        stretto.translate(-metriche.horizontalAdvance(testo.at(0)), -metriche.ascent());
        collocazione = stretto.topLeft();
        carattere.setPointSizeF(u * k);
        elemento->setFont(carattere);
    }
    // The placing point is turned around riferimento first. QTransform applies the last call
    // first: move the reference to the origin, turn, move back. With reference (10, 10) and 90
    // degrees, (20, 10) goes to (10, 20).
    const bool ruotato = std::abs(angolo) > kAngoloNullo;
    if (ruotato)
        collocazione = QTransform().translate(riferimento.x(), riferimento.y()).rotate(angolo).translate(-riferimento.x(), -riferimento.y()).map(collocazione);
    elemento->setPos(collocazione);
    elemento->setData(0, int(colore));
    // Set after the measuring, which must not see the text scale a second time.
    elemento->setTransform(QTransform::fromScale(scalaTesti / 100, scalaTesti / 100));
    // ruota is given the item's own scene position, so setPos has to come first.
    if (ruotato)
        elemento->ruota(elemento->scenePos(), angolo, true, true);
    elemento->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (elemento->scene())
        elemento->addHandles();
}

// ---- polygon solids and meshes ----------------------------------------------------------------

void BinaryInterpretsFile::readSolidRecord(CTipoLucRec* piano)
{
    // One record layout serves three results: a slab, a grid mesh or a triangle mesh. The kind is
    // known only from a byte in the middle, so everything is read into locals and the choice is
    // made at the end.
    const qint16 categoria = readInt16();
    const qint16 insieme = readInt16();
    const qint16 riempimento = readInt16();
    const qint16 n = readInt16();
    skipBytes(3 * 4 + 4 * 2);
    const double quota = readDouble();
    const double spessore = readDouble();
    const QString codice = readString31();
    skipBytes(1);
    const qint16 colore = readInt16();
    skipBytes(2);
    const qint16 ruolo2 = readInt16();
    const qint16 ruolo3 = readInt16();
    bool f[4];
    for (bool& flag : f)
        flag = readByteFlag();
    skipBytes(8 + 2 + 4 * 8 + 1 + 2 * 2 + 4 + 1 + 4 * 2);
    const double pendenza = readDouble();
    skipBytes(8 + 2);
    // The kind is a digit stored as a character: '1' and '2' make a slab, '3' and '4' a grid mesh,
    // '5' and '6' a triangle mesh.
    const char tipo = char(readByte());
    skipBytes(1);
    const qint16 colonne = readInt16();
    const qint16 righe = readInt16();
    skipBytes(4);
    const qint32 triangoli = readInt32();
    // The first vertex, present even when n is zero. It becomes the element's position and the
    // other vertices are kept relative to it.
    const QPointF origine = readPoint();
    QPolygonF vertici;
    if (n > 0) {
        // Only n - 1 points remain, the first having been read as the origin: n = 4 reads three
        // more and yields four vertices, the first at (0, 0).
        checkCount(n - 1, kByteVertice);
        vertici.reserve(n);
        vertici.append(QPointF(0, 0));
        for (int i = 1; i < n; ++i)
            vertici.append(readPoint() - origine);
    }
    QList<qreal> quote;
    if (n > 0) {
        // One 8-byte elevation for each vertex, in the same order, so quote and vertici have equal
        // length.
        checkCount(n, 8);
        quote.reserve(n);
        for (int i = 0; i < n; ++i)
            quote.append(readDouble());
    }
    const bool maglia = tipo == '3' || tipo == '4';
    const bool magliaTriangoli = tipo == '5' || tipo == '6';
    QVector<std::array<qint32, 3>> indici;
    bool indiciValidi = true;
    if (magliaTriangoli && triangoli > 0) {
        // The count has 32 bits, so it is checked against the bytes left before anything is
        // reserved for it.
        checkCount(triangoli, kByteTriangolo);
        indici.reserve(triangoli);
        for (qint32 t = 0; t < triangoli; ++t) {
            std::array<qint32, 3> tri;
            for (qint32& v : tri) {
                v = readInt32();
                // A bad index is only noted and the loop goes on, because the remaining triangles
                // must still be consumed. Valid indexes run from 0 to n - 1, the stored origin
                // being vertex 0.
                if (v < 0 || v >= n)
                    indiciValidi = false;
            }
            skipBytes(4 * 4 + 6 * 4);
            indici.append(tri);
        }
    }
    skipBytes(4);

    if (!puntoFinito(origine) || !poligonoFinito(vertici) || !tuttiFiniti({quota, spessore, pendenza})) {
        avvisaScartato("polygon solid", "a value is not a number");
        return;
    }
    for (qreal q : std::as_const(quote)) {
        if (!std::isfinite(q)) {
            avvisaScartato("polygon solid", "a vertex elevation is not a number");
            return;
        }
    }

    if (tipo == '1' || tipo == '2') {
        auto* solido = new CTipoSolSpezRec(piano, m_win);
        solido->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        solido->setZValue(stackingLevel(kLivelloSolidi));
        solido->setData(0, int(colore));
        solido->setData(1, int(riempimento));
        solido->setData(2, int(ruolo2));
        solido->setData(3, int(ruolo3));
        solido->setPosNoSignal(origine);
        solido->setCatIns(0, categoria);
        solido->setCatIns(1, insieme);
        solido->setQuota(quota);
        solido->setSpessoreSolaio(spessore);
        solido->setAref(codice);
        // The flags are not stored in the order of the parts: the first says closed, then come
        // parts 0, 2 and 1.
        solido->setChiuso(f[0]);
        solido->setParteVisibile(0, f[1]);
        solido->setParteVisibile(2, f[2]);
        solido->setParteVisibile(1, f[3]);
        const bool smussato = tipo == '2';
        solido->setSmussa(smussato);
        // The unit is not in this record: it comes from slabSlopeKind, where 1 means degrees and
        // other values percent. The parameters must therefore be read before the floors.
        solido->setTipoPendenza(slabSlopeKind != 1 ? kPenPercent : kPenGradi);
        // One number carries both slope and coplanarity: 12 is a coplanar slope of 12, 912 a slope
        // of 12 that is not coplanar. Exactly 900 still counts as coplanar.
        const bool complanare = pendenza <= kPendenzaComplanare;
        solido->setPendenzaSol(complanare ? pendenza : pendenza - kPendenzaComplanare);
        solido->setComplanare(complanare);
        solido->setAltezzeVertici(quote);
        solido->setPolygon(vertici);
        if (smussato)
            solido->createSmothedPath();
        if (solido->scene())
            solido->addHandles();
        solido->createSelectionPolygon();
        // Slabs take 1 here, while the flat polygons made from shape records take 0.
        solido->setTipo3D(1);
        solido->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    // A record of another kind has been consumed by now and simply makes no element.
    if (!maglia && !magliaTriangoli)
        return;
    // A grid of 5 columns and 4 rows needs 20 vertices. Having more is accepted and the extra ones
    // go unused; having fewer would leave the last rows short.
    if (maglia && (colonne < 0 || righe < 0 || qint64(colonne) * righe > n)) {
        avvisaScartato("grid mesh", "its rows and columns hold more vertices than it has");
        return;
    }
    if (magliaTriangoli && !indiciValidi) {
        avvisaScartato("triangle mesh", "a triangle names a vertex it does not have");
        return;
    }

    auto* mesh = new CTipoMeshRec(piano, m_win, maglia ? CTipoMeshRec::kGridMesh : CTipoMeshRec::kTriMesh);
    mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    mesh->setZValue(stackingLevel(kLivelloSolidi));
    mesh->setBordiVisibili(false);
    mesh->setData(0, int(colore));
    mesh->setData(1, int(riempimento));
    mesh->setPosNoSignal(origine);
    mesh->setCatIns(0, categoria);
    mesh->setCatIns(1, insieme);
    mesh->setMeshQuota(quota);
    mesh->setAref(codice);
    if (maglia) {
        // Parts are the gaps between vertices, one fewer than the vertices themselves: 5 columns
        // make 4 parts.
        mesh->setNumPartiX(colonne - 1);
        mesh->setNumPartiY(righe - 1);
        for (int r = 0; r < righe; ++r) {
            auto* riga = new RigaGridQObject;
            // Vertices are stored row by row, so row r starts at r * colonne: with 5 columns row 2
            // takes vertices 10 to 14. The elevations are cut at the same places so that they stay
            // paired with their points.
            riga->poly = vertici.mid(qsizetype(r) * colonne, colonne);
            riga->zgrid = quote.mid(qsizetype(r) * colonne, colonne);
            mesh->m_rigaGrid.append(riga);
        }
    } else {
        mesh->vertici = QList<QPointF>(vertici.begin(), vertici.end());
        mesh->ztry = quote;
        // The indexes go in unchanged, as positions in mesh->vertici, having been checked above.
        // Each entry has three indexes, so TipoTryMesh::kVertici must not exceed 3.
        for (const auto& tri : std::as_const(indici)) {
            auto* triangolo = new TipoTryMesh;
            for (int v = 0; v < TipoTryMesh::kVertici; ++v)
                triangolo->pointIndices[v] = tri[v];
            mesh->triMesh.append(triangolo);
        }
    }
    // Local coordinates, like the vertices: the rectangle is relative to origine, not to the
    // scene.
    mesh->setIncludingRect(vertici.boundingRect());
    mesh->createClipRegion();
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// ---- stairs -----------------------------------------------------------------------------------

void BinaryInterpretsFile::readStairRecord(CTipoLucRec* piano)
{
    const qint16 categoria = readInt16();
    const qint16 insieme = readInt16();
    // This index is stored ahead of the others, although it goes into the last data slot.
    const qint16 ruolo4 = readInt16();
    // The two ends of the start line. Its length gives the stair's width and its direction the
    // stair's rotation.
    const QPointF p1 = readPoint();
    const QPointF p2 = readPoint();
    skipBytes(4 * 2);
    const qint16 pedate = readInt16();
    const double pedata = readDouble();
    const qint16 pedateVisibili = readInt16();
    const double quotaIniziale = readDouble();
    const double dislivello = readDouble();
    const double pianerottoloFinale = readDouble();
    const qint16 ventaglioFinale = readInt16();
    const QString codice = readString31();
    skipBytes(1);
    const qint16 ruolo0 = readInt16();
    const double soletta = readDouble();
    const bool freccia = readByteFlag();
    skipBytes(1);
    const qint16 ruolo1 = readInt16();
    const qint16 ruolo2 = readInt16();
    const qint16 ruolo3 = readInt16();
    skipBytes(2 * 8);
    const double spessorePedata = readDouble();
    const double aggettoPedata = readDouble();
    const bool struttura = readByteFlag();
    skipBytes(1 + 2 + 4 + 1 + 4 * 2);
    readByteFlag(); // a flag the current stair has no place for
    skipBytes(2);
    readDouble();   // a stored width; the width comes from the start line
    skipBytes(4);

    if (!puntoFinito(p1) || !puntoFinito(p2) ||
        !tuttiFiniti({pedata, quotaIniziale, dislivello, pianerottoloFinale, soletta, spessorePedata, aggettoPedata})) {
        avvisaScartato("stair", "a value is not a number");
        return;
    }

    auto* scala = new CTipoScalaRec(piano, m_win);
    scala->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    scala->setZValue(stackingLevel(kLivelloScale));
    scala->setCatIns(0, categoria);
    scala->setCatIns(1, insieme);
    scala->setData(0, int(ruolo0));
    scala->setData(1, int(ruolo1));
    scala->setData(2, int(ruolo2));
    scala->setData(3, int(ruolo3));
    scala->setData(4, int(ruolo4));
    scala->numPedate = pedate;
    scala->pedata = pedata;
    scala->pedateVis = pedateVisibili;
    scala->scalaQuota = quotaIniziale;
    // The whole height climbed. At the end it is divided over one riser more than there are
    // treads: 340 with 16 treads gives 20 for each.
    scala->dislivello = dislivello;
    scala->pianerottolo = pianerottoloFinale;
    scala->ventaglio = ventaglioFinale;
    scala->setAref(codice);
    scala->soletta = soletta;
    scala->frecciaVisibile = freccia;
    scala->spessorePedata = spessorePedata;
    scala->aggettoPedata = aggettoPedata;
    scala->mostraStruttura = struttura;

    const QLineF inizio(p1, p2);
    const double larghezza = inizio.length();
    scala->largScal = larghezza;
    // The initial landing is not in the record, so the value the new stair already has is used.
    // With none there, 10 treads of 30 and a final landing of 100 make a run of 400.
    const double corsa = scala->pianerottoloIniziale + pianerottoloFinale + pedate * pedata;
    // The rectangle extends to negative x and y, so the local origin is its lower right corner and
    // falls on p1. A run of 400 and a width of 120 give (-400, -120, 400, 120).
    scala->setRect(QRectF(-corsa, -larghezza, corsa, larghezza));
    scala->setPosNoSignal(p1);
    // Lays the rectangle's right edge along the start line. QLineF::angle counts counter-clockwise
    // and the rotation clockwise: for a line pointing right the angle is 0, the turn 90, and local
    // (0, -120) lands 120 to the right of p1, on p2.
    scala->setTransform(QTransform().rotate(90 - inizio.angle()));
    if (scala->scene())
        scala->addHandles();
    // With -1 treads there is no riser to divide the height over: the riser stays as it was.
    if (pedate + 1 != 0)
        scala->alzata = dislivello / (pedate + 1);
    scala->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

// ---- shapes -----------------------------------------------------------------------------------

void BinaryInterpretsFile::readShapeRecord(CTipoLucRec* piano)
{
    // One layout for ellipses (1), arcs (3) and polygons (the other values). Fields that a form
    // does not use are still stored, so they are read in each case.
    const qint16 categoria = readInt16();
    const qint16 insieme = readInt16();
    const qint16 riempimento = readInt16();
    const qint16 numeroPunti = readInt16();
    skipBytes(2 * 4);
    const qint16 forma = readInt16();
    const qint16 attributo = readInt16();
    const qint16 colore = readInt16();
    skipBytes(4 * 2);
    const QString codice = readString31();
    skipBytes(1);
    const QPointF centro = readPoint();
    skipBytes(8);
    const double raggio = readDouble();
    const double inizioRad = readDouble();
    const double ampiezzaRad = readDouble();
    const bool chiuso = readByteFlag();
    skipBytes(1 + 2 * 8);
    readInt16(); // a value the current polygon has no place for
    skipBytes(8 + 2 + 4 * 8 + 2 + 2 + 4 + 2 + 3 * 2 + 2);
    QPolygonF punti;
    if (numeroPunti > 0) {
        checkCount(numeroPunti, kByteVertice);
        punti.reserve(numeroPunti);
        for (int i = 0; i < numeroPunti; ++i)
            punti.append(readPoint());
    }
    QVector<qint32> contorni;
    // The second count and the contour entries follow only when this value is above zero. Reading
    // them regardless would take bytes of the next record.
    const qint32 conContorni = readInt32();
    if (conContorni > 0) {
        const qint32 m = readInt32();
        if (m > 0) {
            checkCount(m, kByteIntero);
            contorni.reserve(m);
            for (qint32 i = 0; i < m; ++i)
                contorni.append(readInt32());
        }
    }

    // Centre, radius and angles are tested only for arcs, the one form that uses them. Unusable
    // values there do not cost a polygon or an ellipse its record.
    if (!poligonoFinito(punti) || ((forma == 3) && (!puntoFinito(centro) || !tuttiFiniti({raggio, inizioRad, ampiezzaRad})))) {
        avvisaScartato("shape", "a value is not a number");
        return;
    }
    for (qint32 fine : std::as_const(contorni)) {
        // A contour that ends past the points names points the record does not have.
        if (qAbs(qint64(fine)) > punti.size()) {
            avvisaScartato("shape", "a contour ends past its points");
            return;
        }
    }
    const int tipoLinea = tipoLineaDaAttributo(attributo);
    const int spessore = spessoreDaAttributo(attributo);

    if (forma == 1) {
        if (punti.isEmpty()) {
            avvisaScartato("ellipse", "it has no points");
            return;
        }
        // Only the extent of the points matters: the ellipse fills their bounding box. A 40 by 20
        // box at (100, 50) gives position (120, 60), radii 20 and 10, and a local rectangle
        // starting at (-20, -10).
        const QRectF box = punti.boundingRect();
        auto* ellisse = new CTipoEllisseRec(piano, m_win);
        ellisse->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        ellisse->setZValue(stackingLevel(kLivelloForme));
        ellisse->setData(0, int(colore));
        ellisse->setData(1, int(riempimento));
        ellisse->setPosNoSignal(box.center());
        ellisse->setRect(box.translated(-box.center()));
        ellisse->setCenter(QPointF(0, 0));
        ellisse->setRadius1(box.width() / 2);
        ellisse->setRadius2(box.height() / 2);
        ellisse->setCatIns(0, categoria);
        ellisse->setCatIns(1, insieme);
        ellisse->setTipoLineaInex(tipoLinea);
        ellisse->setPenSpessore(spessore);
        if (ellisse->scene())
            ellisse->addHandles();
        ellisse->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }
    if (forma == 3) {
        double inizio = inizioRad * kGradiPerRadiante;
        double ampiezza = ampiezzaRad * kGradiPerRadiante;
        // A backward sweep is rewritten as a forward one over the same arc: start 90 with sweep
        // -30 becomes start 60 with sweep 30. The end angle is thus never below the start.
        if (ampiezza < 0) {
            inizio += ampiezza;
            ampiezza = -ampiezza;
        }
        auto* elementoArco = new CTipoArcoRec(piano, m_win);
        elementoArco->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        elementoArco->setZValue(stackingLevel(kLivelloForme));
        elementoArco->setData(0, int(colore));
        elementoArco->setData(1, int(riempimento));
        elementoArco->setTipoLineaInex(tipoLinea);
        elementoArco->setPenSpessore(spessore);
        elementoArco->setCatIns(0, categoria);
        elementoArco->setCatIns(1, insieme);
        elementoArco->setAref(codice);
        elementoArco->setTipoArco(arco);
        elementoArco->setIndexFill(0, undefined);
        // Red until the colour pass gives the arc its colour from the table.
        QPen penna = elementoArco->pen();
        penna.setColor(Qt::red);
        elementoArco->setPen(penna);
        elementoArco->setPosNoSignal(centro);
        elementoArco->setCenter(QPointF(0, 0));
        elementoArco->setRadius(raggio);
        elementoArco->setAngoloIniziale(inizio);
        // The end angle is not wrapped: start 350 with sweep 30 ends at 380, which keeps the sweep
        // as the plain difference of the two.
        elementoArco->setAngoloFinale(inizio + ampiezza);
        // Comes after the centre, radius and angles, from which the path is built, and before the
        // grips.
        elementoArco->ricostruisciPercorso();
        if (elementoArco->scene())
            elementoArco->addHandles();
        elementoArco->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        return;
    }

    // Makes one polygon from scene points and the fill index for slot 1. The first point becomes
    // its position and the rest are relative to it, so scena must not be empty. Geometry notices
    // are left off; finePoligono turns them on.
    auto nuovoPoligono = [&](const QPolygonF& scena, int ruoloRiempimento) {
        auto* poligono = new CTipoSolSpezRec(piano, m_win);
        poligono->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        poligono->setZValue(stackingLevel(kLivelloForme));
        poligono->setData(0, int(colore));
        poligono->setData(1, ruoloRiempimento);
        poligono->setTipoLineaInex(tipoLinea);
        poligono->setPenSpessore(spessore);
        poligono->setCatIns(0, categoria);
        poligono->setCatIns(1, insieme);
        poligono->setIsHole(false);
        poligono->setIsSimple(true);
        poligono->setTipo3D(0);
        poligono->setAref(codice);
        poligono->setChiuso(chiuso);
        poligono->setPosNoSignal(scena.first());
        poligono->setPolygon(scena.translated(-scena.first()));
        // A shape is flat: one height of 0 for each vertex.
        poligono->setAltezzeVertici(QList<qreal>(scena.size(), 0));
        poligono->createSelectionPolygon();
        return poligono;
    };
    // Last step for a polygon that is kept. It runs after contours and holes are in, so that the
    // grips are made for the final outline.
    auto finePoligono = [](CTipoSolSpezRec* poligono) {
        if (poligono->scene())
            poligono->addHandles();
        poligono->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    };

    // Form 2 ignores its contour list and takes the points as a single polygon.
    if (forma != 2 && !contorni.isEmpty()) {
        CTipoSolSpezRec* primo = nullptr;
        QVector<CTipoSolSpezRec*> fori;
        qsizetype inizio = 0;
        // Each entry is the end of a contour in the point list, and a minus sign marks a hole.
        // Entries 4, -7, 12 give an outline of points 0 to 3, a hole of 4 to 6 and a further
        // contour of 7 to 11. Points after the last end go unused.
        for (qint32 voce : std::as_const(contorni)) {
            // Widened to 64 bits first, because the lowest 32-bit value has no positive
            // counterpart in 32 bits.
            const qsizetype fine = qAbs(qint64(voce));
            // An entry that does not move forward holds no points. Skipping it keeps pezzo from
            // being empty, which nuovoPoligono relies on.
            if (fine <= inizio)
                continue;
            const QPolygonF pezzo = punti.mid(inizio, fine - inizio);
            inizio = fine;
            if (voce < 0) {
                // A hole may come before the outline it belongs to, so holes are gathered and
                // attached after the loop. They carry fill index 0 instead of the record's own.
                fori.append(nuovoPoligono(pezzo, 0));
            } else if (!primo) {
                primo = nuovoPoligono(pezzo, riempimento);
            } else {
                // The outline keeps where each contour ends, its own included.
                if (primo->m_listCountour.isEmpty())
                    primo->m_listCountour.append(int(primo->polygon().size()));
                // The piece is in scene coordinates, while the outline keeps its points relative
                // to its own first point.
                primo->addContour(primo->mapFromScene(pezzo));
                // Reads the polygon's size after the contour went in, so the list of heights
                // matches the new number of vertices.
                primo->setAltezzeVertici(QList<qreal>(primo->polygon().size(), 0));
            }
        }
        // Also reached when the entries were all skipped as empty.
        if (!primo) {
            // Holes of nothing: the record stored no outline to cut them from.
            qDeleteAll(fori);
            avvisaScartato("shape", "its contours are all holes");
            return;
        }
        for (CTipoSolSpezRec* foro : std::as_const(fori)) {
            primo->addHole(foro);
            finePoligono(foro);
        }
        finePoligono(primo);
        return;
    }
    // With neither contours nor points there is nothing to draw, and nuovoPoligono could not take
    // a first point.
    if (punti.isEmpty())
        return;
    finePoligono(nuovoPoligono(punti, riempimento));
}
