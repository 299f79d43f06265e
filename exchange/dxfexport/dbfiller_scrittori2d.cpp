// The 2D writers: lines, line weights, markers, plan lines of walls, stairs and meshes,
// survey points and texts. Each puts its entities on the current layer.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "editing/utilitaediting.h"
#include "elements/altezzatesto.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbtext.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/qlinefex.h"

#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A plan text that was never edited has no document: it keeps its text, font, colour
// and margin itself, and the text item's own accessors would read an empty document.
// These read whichever holds them.
const CTipoTxtRec* testoDiPianta(const QGraphicsTextItem* item) { return dynamic_cast<const CTipoTxtRec*>(item); }

QFont carattereDi(const QGraphicsTextItem* item)
{
    const CTipoTxtRec* piano = testoDiPianta(item);
    return piano ? piano->font() : item->font();
}

// The standard line weights in hundredths of a millimetre; above the last one, 211.
constexpr std::array<int, 23> kPesiLinea = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40, 50,
                                            53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200};
constexpr int kPesoMassimo = 211;

// Marker sizes under a segment and under a dimension (the others take 1 and 1).
constexpr double kFattoreSegmento = 2.828854314002829;
constexpr double kEstensioneSegmento = 0.5;
constexpr double kEstensioneQuota = 0.2;
constexpr double kSeno45 = 0.707;
constexpr double kMezzaAltezzaFreccia = 0.3;
constexpr int kPartiCerchioMarker = 16;

// Survey points: the symbol's size against its rectangle, the diagonal of the asterisk,
// the gap between symbol and height label (cm) and the label's height against the
// dimension font (points to centimetres, shrunk as the labels are drawn).
constexpr double kScalaSimboloPunto = 1.1;
constexpr double kDiagonaleAsterisco = 0.71;
constexpr double kDistanzaEtichettaPunto = 20;
// Works out at about 2.47 cm per point: a 10-point dimension font gives a label 24.7 cm high
// before the drawing factor.
constexpr double kAltezzaEtichettaPunto = 2.54 * 0.7 * 100 / 72;

// Text heights: a capital height against the line it stands in, and the least height a
// text must have.
constexpr double kAltezzaTesto = 0.65;
// Compared in scene centimetres, before the drawing factor, so the limit is the same in every
// unit.
constexpr double kAltezzaTestoMinima = 0.01;

} // namespace

// Adds the offsets, turns the downward scene y into an upward one and scales; the height takes
// only the factor. With offsets 100 and 500 and k 0.01, scene point (300, 200) becomes (4, 3).
// writeArc undoes this by hand for its centre, so both must change together.
OdGePoint3d DbFiller::puntoDisegno(double k, const QPointF& scena, double z) const
{
    return OdGePoint3d((scena.x() + m_offsetX) * k, (m_offsetY - scena.y()) * k, z * k);
}

// Ids are valid only within the database they come from, so a change of database empties this id
// and the whole line type cache. A lookup that finds nothing is repeated at the next call.
OdDbObjectId DbFiller::continuousId(OdDbDatabase* pDb)
{
    if (pDb != m_dbTipiLinea) {
        m_dbTipiLinea = pDb;
        m_continuo = OdDbObjectId();
        m_tipiLinea.clear();
    }
    if (m_continuo.isNull()) {
        OdDbLinetypeTablePtr tipi = pDb->getLinetypeTableId().safeOpenObject();
        m_continuo = tipi->getAt(OdString(L"CONTINUOUS"));
    }
    return m_continuo;
}

OdDbObjectId DbFiller::tipoLineaDi(MainWindow* win, OdDbDatabase* pDb, int index)
{
    // Called for its side effect: it drops ids cached for another database before the search
    // below.
    continuousId(pDb);
    const auto trovato = m_tipiLinea.constFind(index);
    if (trovato != m_tipiLinea.constEnd())
        return *trovato;
    const OdDbObjectId id = linetypeIdForIndex(win, pDb->getLinetypeTableId().safeOpenObject(), index);
    m_tipiLinea.insert(index, id);
    return id;
}

// The line comes back already in the block and styled, so a caller only adds what is special to
// it, as fillItem does with the DOCFA thickness.
OdDbLinePtr DbFiller::writeLine(const OdGePoint3d& start, const OdGePoint3d& end, const OdDbObjectId& layerId,
                                const OdCmColor& color, const OdDbObjectId& linetypeId, double thicknessMm,
                                OdDbBlockTableRecordPtr block)
{
    OdDbLinePtr linea = OdDbLine::createObject();
    block->appendOdDbEntity(linea);
    linea->setStartPoint(start);
    linea->setEndPoint(end);
    linea->setColor(color);
    linea->setLinetype(linetypeId);
    setLineWeightMm(linea, thicknessMm);
    linea->setLayer(layerId, false);
    // The pointer came by value, so this gives up only the local reference; callers go on using
    // theirs for the next line.
    block.release();
    return linea;
}

// Rounds up to the next standard weight: 0.22 mm becomes 21.999 and takes 25, 2.1 mm is past the
// 200 entry and takes 211, and 0 or less takes 0.
void DbFiller::setLineWeightMm(OdDbEntity* entity, double mm)
{
    // The small subtraction absorbs rounding noise: 0.35 mm may come out a hair above 35 and would
    // otherwise jump to 40.
    const double v = mm * 100 - 0.001;
    int peso = kPesoMassimo;
    if (v <= 0)
        peso = 0;
    else {
        // The first match is the right one only while kPesiLinea stays in ascending order.
        const auto trovato = std::find_if(kPesiLinea.begin(), kPesiLinea.end(), [v](int p) { return p >= v; });
        if (trovato != kPesiLinea.end())
            peso = *trovato;
    }
    entity->setLineWeight(OdDb::LineWeight(peso), true);
}

OdDbHatchPtr DbFiller::writeSolidHatch(OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                                       const OdGePoint2dArray& loop, const OdCmColor& color,
                                       const OdDbObjectId& linetypeId)
{
    // R12 has no hatch: the fill is left out and counted for the end message.
    if (versioneR12()) {
        // Square, round and filled-arrow markers also end here on R12, so they are missing from
        // the drawing and counted as fills. The null result must be tested before use.
        ++m_riempimentiOmessi;
        return OdDbHatchPtr();
    }
    Q_UNUSED(pDb);
    OdDbHatchPtr tratteggio = OdDbHatch::createObject();
    tratteggio->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
    tratteggio->setHatchStyle(OdDbHatch::kNormal);
    tratteggio->setColor(color);
    tratteggio->setLayer(m_currentLayerId, false);
    tratteggio->setLinetype(linetypeId);
    block->appendOdDbEntity(tratteggio);
    tratteggio->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, loop, OdGeDoubleArray());
    return tratteggio;
}

// Draws one marker at (x, y), scene centimetres with the offsets in and y still pointing down;
// angle is in degrees, counter-clockwise as seen in the drawing. The shapes are laid out around
// the origin, and punto or punto2d moves, flips and scales them.
void DbFiller::writeMarker(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                           MyMarkerGraphicItem* marker, double x, double y, double angle, const QColor& color,
                           double thicknessMm)
{
    if (!marker)
        return;
    const double k = dbfiller::fattoreDisegno(win);
    const double a = qDegreesToRadians(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const QRectF r = marker->rect();
    const double w = r.width();
    const double h = r.height();
    // f stretches the arrows and e the squares and circles; crosses and dashes use neither, so
    // they look the same under any parent.
    double f = 1;
    double e = 1;
    if (const QGraphicsItem* genitore = marker->parentItem()) {
        if (eDiTipo(genitore, TYPE_SEGMENTI)) {
            f = kFattoreSegmento;
            e = kEstensioneSegmento;
        } else if (eDiTipo(genitore, TYPE_DIMENSION)) {
            e = kEstensioneQuota;
        }
    }
    // Arrow length. Under a segment f cancels 0.5 * 0.707, so a marker 10 wide has an arrow 10
    // long; elsewhere it is 3.535.
    const double L = 0.5 * kSeno45 * w * f;
    const double H = 0.5 * kMezzaAltezzaFreccia * h * f;
    const OdCmColor colore = dbfiller::coloreDisegno(color);
    const OdDbObjectId continuo = continuousId(pDb);
    const auto punto = [k, x, y](double dx, double dy) { return OdGePoint3d(k * (x + dx), -k * (y + dy), 0); };
    const auto punto2d = [k, x, y](double dx, double dy) { return OdGePoint2d(k * (x + dx), -k * (y + dy)); };
    const auto linea = [&](double dx1, double dy1, double dx2, double dy2, double mm) {
        writeLine(punto(dx1, dy1), punto(dx2, dy2), m_currentLayerId, colore, continuo, mm, block);
    };

    switch (marker->tipoMarker()) {
    case quadrato: {
        // Half a side is e * w: a marker 10 wide gives a square of side 10 under a segment and 4
        // under a dimension.
        const double t = e * w * c;
        const double o = e * w * s;
        OdGePoint2dArray angoli;
        angoli.append(punto2d(-t - o, o - t));
        angoli.append(punto2d(t - o, -o - t));
        angoli.append(punto2d(t + o, -o + t));
        angoli.append(punto2d(-t + o, o + t));
        writeSolidHatch(pDb, block, angoli, colore, continuo);
        break;
    }
    case cerchio: {
        OdGePoint2dArray contorno;
        for (int i = 0; i < kPartiCerchioMarker; ++i) {
            const double b = 2 * M_PI * (kPartiCerchioMarker - 1 - i) / kPartiCerchioMarker;
            contorno.append(punto2d(-e * w * std::cos(b), e * w * std::sin(b)));
        }
        writeSolidHatch(pDb, block, contorno, colore, continuo);
        break;
    }
    case croce:
        writeCrossMarker(win, pDb, block, marker, x, y, angle, color, thicknessMm);
        break;
    case freccie:
        // The tip is at the marker's position and both strokes run back from it. At angle 0 they
        // end at (-L, -H) and (-L, H), so the arrow points right.
        linea(0, 0, -c * L - s * H, s * L - c * H, thicknessMm);
        linea(0, 0, -c * L + s * H, s * L + c * H, thicknessMm);
        break;
    case frecciepiene: {
        OdGePoint2dArray punta;
        punta.append(punto2d(0, 0));
        punta.append(punto2d(-c * L - s * H, s * L - c * H));
        punta.append(punto2d(-c * L + s * H, s * L + c * H));
        writeSolidHatch(pDb, block, punta, colore, continuo);
        break;
    }
    case trattino: {
        const double u = 0.5 * kSeno45 * w * c;
        const double v = 0.5 * kSeno45 * w * s;
        // A stroke at 45 degrees to the angle and twice the pen's weight. With w 10 at angle 0 it
        // runs from (-3.535, -3.535) to (3.535, 3.535), about 10 long.
        linea(-u - v, v - u, u + v, -v + u, 2 * thicknessMm);
        break;
    }
    default:
        break;
    }
}

// Two strokes of length w crossing at the centre, one along the angle and one across it. Besides
// the cross shape itself, writeDimension lays it over other markers, so it takes the same
// arguments as writeMarker.
void DbFiller::writeCrossMarker(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                                MyMarkerGraphicItem* marker, double x, double y, double angle, const QColor& color,
                                double thicknessMm)
{
    if (!marker)
        return;
    const double k = dbfiller::fattoreDisegno(win);
    const double a = qDegreesToRadians(angle);
    const double w = marker->rect().width();
    const double t = 0.5 * w * std::cos(a);
    const double o = 0.5 * w * std::sin(a);
    const OdCmColor colore = dbfiller::coloreDisegno(color);
    const OdDbObjectId continuo = continuousId(pDb);
    const auto punto = [k, x, y](double dx, double dy) { return OdGePoint3d(k * (x + dx), -k * (y + dy), 0); };
    writeLine(punto(-t, o), punto(t, -o), m_currentLayerId, colore, continuo, thicknessMm, block);
    writeLine(punto(-o, -t), punto(o, t), m_currentLayerId, colore, continuo, thicknessMm, block);
}

void DbFiller::writeLinesOf(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                            const QList<QLineFEx>& linee, double thicknessMm)
{
    const double k = dbfiller::fattoreDisegno(win);
    const OdDbObjectId continuo = continuousId(pDb);
    for (const QLineFEx& linea : linee) {
        // Each line brings its own colour, while the weight is common to the whole list; the
        // points are taken as scene coordinates and not mapped.
        const QColor colore = QColor::fromRgb(linea.colore());
        writeLine(puntoDisegno(k, linea.p1()), puntoDisegno(k, linea.p2()), m_currentLayerId,
                  dbfiller::coloreDisegno(colore), continuo, thicknessMm, block);
    }
}

void DbFiller::writePlanLines(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                              CTipiElementi* element)
{
    if (!element)
        return;
    writeLinesOf(win, pDb, block, element->convertToLines(), dbfiller::spessoreMm(win, dbfiller::kSpessoreRiserva));
}

void DbFiller::writeWallLines(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, CTipoMurRec* wall)
{
    if (!wall)
        return;
    // Walls differ from the other plan elements in keeping their own pen thickness.
    writeLinesOf(win, pDb, block, wall->listaPunti(), dbfiller::spessoreMm(win, wall->spessore()));
}

// Draws the symbol at the point's height and, if asked, a label with that height beside it. x and
// y arrive with the offsets in and y already upwards, so only the factor is applied, unlike in
// writeMarker.
void DbFiller::writePoint(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                          MyPuntoGraphicItem* point, double x, double y, double height)
{
    if (!point)
        return;
    const double k = dbfiller::fattoreDisegno(win);
    const double X0 = k * x;
    const double Y0 = k * y;
    const double Z0 = k * height;
    // Half the symbol's size: a rectangle 10 wide at scale 1 with k 0.01 gives 0.11.
    const double r = kScalaSimboloPunto * k * point->rect().width() * point->scala();
    const QColor penna = point->pen().color();
    const OdCmColor colore = dbfiller::coloreDisegno(penna);
    // For the circle and the point entity, which keep black as a true colour; the symbols made of
    // lines take palette index 7 for it.
    OdCmColor coloreVero;
    coloreVero.setRGB(uint8_t(penna.red()), uint8_t(penna.green()), uint8_t(penna.blue()));
    const double mm = dbfiller::spessoreMm(win, point->spessore());
    const OdDbObjectId continuo = continuousId(pDb);
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        writeLine(OdGePoint3d(x1, y1, Z0), OdGePoint3d(x2, y2, Z0), m_currentLayerId, colore, continuo, mm, block);
    };

    switch (point->tipoMarker()) {
    case asterisco: {
        const double E = kDiagonaleAsterisco * r;
        linea(X0 - r, Y0, X0 + r, Y0);
        linea(X0 - E, Y0 - E, X0 + E, Y0 + E);
        linea(X0, Y0 - r, X0, Y0 + r);
        linea(X0 + E, Y0 - E, X0 - E, Y0 + E);
        break;
    }
    case triangolo:
        linea(X0, Y0 + r, X0 + r, Y0 - r);
        linea(X0 + r, Y0 - r, X0 - r, Y0 - r);
        linea(X0 - r, Y0 - r, X0, Y0 + r);
        break;
    case quadrato:
        linea(X0 - r, Y0 - r, X0 - r, Y0 + r);
        linea(X0 - r, Y0 + r, X0 + r, Y0 + r);
        linea(X0 + r, Y0 + r, X0 + r, Y0 - r);
        linea(X0 + r, Y0 - r, X0 - r, Y0 - r);
        break;
    case cerchio: {
        OdDbCirclePtr cerchioPunto = OdDbCircle::createObject();
        cerchioPunto->setCenter(OdGePoint3d(X0, Y0, Z0));
        cerchioPunto->setRadius(r);
        cerchioPunto->setLinetype(continuo);
        cerchioPunto->setColor(coloreVero);
        setLineWeightMm(cerchioPunto, mm);
        cerchioPunto->setLayer(m_currentLayerId, false);
        block->appendOdDbEntity(cerchioPunto);
        break;
    }
    case croce:
        linea(X0 - r, Y0, X0 + r, Y0);
        linea(X0, Y0 - r, X0, Y0 + r);
        break;
    case puntino: {
        OdDbPointPtr puntoDb = OdDbPoint::createObject();
        block->appendOdDbEntity(puntoDb);
        puntoDb->setPosition(OdGePoint3d(X0, Y0, Z0));
        puntoDb->setColor(coloreVero);
        puntoDb->setLinetype(continuo);
        setLineWeightMm(puntoDb, mm);
        puntoDb->setLayer(m_currentLayerId, false);
        break;
    }
    default:
        break;
    }

    if (!point->mostraAltezza())
        return;
    // Stays 0 without a default dimension, and pointSizeF gives -1 for a font sized in pixels.
    // writeLabel sets no height in either case and the text keeps its default one.
    qreal punti = 0;
    if (CTipoQuoteRec* quota = win->m_defaultDimension)
        punti = quota->font().pointSizeF();
    const OdGePoint3d posizione(X0 + r + kDistanzaEtichettaPunto * k, Y0, Z0);
    writeLabel(block, win->FormatCoordinate().formatReal(height), posizione, 0,
               kAltezzaEtichettaPunto * punti * k, OdDbMText::kBottomLeft,
               dbfiller::coloreDisegno(point->getColorItem()), OdDbObjectId());
}

// Writes contents as one multi-line text, or line by line on R12. Attachment is top-left or
// bottom-left, and rotation is in radians. lineSpacing is used by the R12 branch only.
void DbFiller::writeLabel(OdDbBlockTableRecordPtr block, const QString& contents, const OdGePoint3d& location,
                          double rotation, double height, int attachment, const OdCmColor& color,
                          const OdDbObjectId& textStyleId, double lineSpacing)
{
    // R12 knows single-line texts only: one TEXT per line, stacked downwards from the
    // top-left corner as the multi-line text would lay them out.
    if (versioneR12()) {
        const QStringList righe = contents.split(QLatin1Char('\n'));
        // Without a given spacing the pitch is derived from the letter height: 0.13 gives 0.13 /
        // 0.65 = 0.2. With neither it is 0.
        const double passo = lineSpacing > 0 ? lineSpacing : height > 0 ? height / kAltezzaTesto : 0;
        const bool inAlto = attachment == OdDbMText::kTopLeft;
        for (int i = 0; i < righe.size(); ++i) {
            // Bottom-left attachment: the last line sits on the location.
            const int riga = inAlto ? i : i - int(righe.size()) + 1;
            // Three lines attached at the bottom get riga -2, -1 and 0, so the first stands two
            // pitches above the location; attached at the top they get 0, 1 and 2.
            const double d = riga * passo;
            // The step runs across the baseline: straight down at rotation 0, to the right at 90
            // degrees.
            const OdGePoint3d p(location.x + d * std::sin(rotation), location.y - d * std::cos(rotation), location.z);
            OdDbTextPtr testo = OdDbText::createObject();
            testo->setTextString(dbfiller::testoDisegno(righe.at(i)));
            testo->setPosition(p);
            testo->setAlignmentPoint(p);
            testo->setHorizontalMode(OdDb::kTextLeft);
            testo->setVerticalMode(inAlto ? OdDb::kTextTop : OdDb::kTextBottom);
            testo->setRotation(rotation);
            if (height > 0)
                testo->setHeight(height);
            if (!textStyleId.isNull())
                testo->setTextStyle(textStyleId);
            testo->setLayer(m_currentLayerId, false);
            testo->setColor(color);
            block->appendOdDbEntity(testo);
        }
        return;
    }
    OdDbMTextPtr testo = OdDbMText::createObject();
    block->appendOdDbEntity(testo);
    testo->setAttachment(OdDbMText::AttachmentPoint(attachment));
    testo->setContents(dbfiller::testoDisegno(contents));
    if (!textStyleId.isNull())
        testo->setTextStyle(textStyleId);
    testo->setRotation(rotation);
    testo->setLayer(m_currentLayerId, false);
    testo->setColor(color);
    testo->setLocation(location);
    if (height > 0)
        testo->setTextHeight(height);
}

// Gathers lines, rotation, font, corner and height of a text item and hands them to writeLabel. A
// null item or an empty text writes nothing. transform gives the turn not held in the item's own
// rotation().
void DbFiller::writeText(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, QGraphicsTextItem* item,
                         const QTransform& transform, bool useTextStyle)
{
    Q_UNUSED(pDb);
    if (!item)
        return;
    const CTipoTxtRec* piano = testoDiPianta(item);
    const bool leggero = piano && piano->leggero();
    if ((leggero ? piano->toPlainText() : item->toPlainText()).isEmpty())
        return;
    const double k = dbfiller::fattoreDisegno(win);
    // A light text never wraps: its lines are its own.
    const QString righe =
        leggero ? piano->toPlainText() : splitByLines(item->document()).join(QLatin1Char('\n'));
    const double theta = qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
    // Scene angles grow clockwise and drawing angles counter-clockwise, hence the minus: an item
    // turned by 30 with an untouched transform gets -30 degrees, in radians.
    const double rotazione = -qDegreesToRadians(item->rotation() + theta);

    QString contenuto = righe;
    // Inline font codes carry the family and style; R12's single-line texts can't.
    if (!useTextStyle && !versioneR12()) {
        // Only a weight above 500 counts as bold, and any style but normal as italic. The braces
        // keep the codes to this text.
        const QFont font = carattereDi(item);
        contenuto = QStringLiteral("{\\f") + font.family() + (font.weight() > 500 ? QStringLiteral("|b1") : QStringLiteral("|b0"))
            + (font.style() != QFont::StyleNormal ? QStringLiteral("|i1") : QStringLiteral("|i0")) + QLatin1Char(';')
            + (font.underline() ? QStringLiteral("\\L") : QString()) + righe + QLatin1Char('}');
    }

    // The top of the first line's capitals: where other programs put the corner of a
    // top-left multi-line text, and the top of R12's texts.
    const qreal margine = leggero ? piano->margineDocumento() : item->document()->documentMargin();
    const QFont carattere = carattereDi(item);
    // With margin 4, ascent 15 and capitals 11 high the corner is at (4, 8) in the item, and
    // mapToScene then carries its scale and rotation.
    const QPointF cimaMaiuscole(margine, margine + QFontMetricsF(carattere).ascent() - altezzaTesto::maiuscole(carattere));
    const OdGePoint3d posizione = puntoDisegno(k, item->mapToScene(cimaMaiuscole));

    // Every reader takes a drawing's text height as the height of its capitals.
    const qreal h = altezzaMaiuscoleInScena(item);
    double altezza = 0;
    if (h > kAltezzaTestoMinima)
        altezza = k * h;
    else
        qCDebug(logScambio) << "testo errato" << item->toPlainText();

    writeLabel(block, contenuto, posizione, rotazione, altezza, OdDbMText::kTopLeft,
               dbfiller::coloreDisegno(piano ? piano->defaultTextColor() : item->defaultTextColor()),
               useTextStyle ? m_textStyleId : OdDbObjectId(), k * textHeightInScene(item));
}

// Line height without leading. Mapping both ends and measuring the distance takes in the scale of
// the item and its ancestors and is not affected by rotation: 20 units at scale 0.5 give 10.
qreal DbFiller::textHeightInScene(QGraphicsTextItem* item)
{
    if (!item)
        return 0;
    const QFontMetricsF metriche(carattereDi(item));
    const QTransform t = item->sceneTransform();
    return QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, metriche.ascent() + metriche.descent()))).length();
}

// Same measure as textHeightInScene but over the capitals alone; writeText uses this one for the
// height and the other for the pitch.
qreal DbFiller::altezzaMaiuscoleInScena(QGraphicsTextItem* item)
{
    if (!item)
        return 0;
    const QTransform t = item->sceneTransform();
    return QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, altezzaTesto::maiuscole(carattereDi(item))))).length();
}
