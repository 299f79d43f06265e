// One element of a floor into the drawing: the entity that stands for each kind, with
// the element's colour, line weight, line type and the floor's layer.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "exchange/dxfexport/rettangolodocfa.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"

#include <QGraphicsItem>
#include <QTransform>

#include <cmath>

namespace {

// Ellipses go out as closed polylines of this many vertices.
constexpr int kPartiEllisse = 40;
// Outlines of ellipses, rectangles and dimensions are drawn with the thinnest usual pen.
constexpr int kPesoContorno = 13;
// DOCFA category polygons: the thinnest pen.
constexpr int kPesoDocfa = 5;
// Relative tolerance within which a transform counts as unrotated and evenly scaled.
constexpr double kTolleranzaForma = 1e-12;

// The palette index of each DOCFA category 1 to 8.
int coloreCategoriaDocfa(int tipologia)
{
    // Category 2 gives palette index 8. A category outside the range gives -1, which
    // writeDocfaPolygon takes as no colour to set.
    static const int colori[] = {1, 8, 2, 3, 4, 5, 6, 7};
    return tipologia >= 1 && tipologia <= 8 ? colori[tipologia - 1] : -1;
}

bool quasiUguali(double a, double b)
{
    // The floor of 1 turns the test into an absolute one near zero, where a purely relative
    // tolerance would accept nothing but equality. At 1000 the allowed difference grows to 1e-9.
    return std::abs(a - b) <= kTolleranzaForma * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace

bool DbFiller::formaConservata(const QGraphicsItem* item)
{
    // The item's own transform (its placement in its parent, rotation and scale
    // included): a circle or arc stays one only without rotation, shear or uneven scale.
    const QTransform t = item->parentItem() ? item->itemTransform(item->parentItem()) : item->sceneTransform();
    // A half turn still passes, since m11 and m22 are both -1; a mirror along one axis does not,
    // as their signs differ.
    return quasiUguali(t.m12(), 0) && quasiUguali(t.m21(), 0) && quasiUguali(t.m11(), t.m22());
}

// Shared last step for polylines and circles: colour, weight, line type and layer from the
// element. It overwrites the line weight, so a caller that wants a fixed one sets it afterwards.
void DbFiller::applicaStile(OdDbEntity* entity, MainWindow* win, const QColor& penna, int spessore, int tipoLinea)
{
    entity->setColor(dbfiller::coloreDisegno(penna));
    setLineWeightMm(entity, dbfiller::spessoreMm(win, spessore));
    // The line type is looked up in the entity's own database, so callers append the entity to the
    // block before styling it.
    entity->setLinetype(tipoLineaDi(win, entity->database(), tipoLinea));
    entity->setLayer(m_currentLayerId, false);
}

void DbFiller::applicaSpessoreDocfa(OdDbEntity* entity, MainWindow* win, int spessore, bool docfa, float docfaScale)
{
    if (!docfa)
        return;
    // This is the geometric thickness of the entity, separate from its line weight. A 0.25 mm pen
    // at scale 200 gives 200 * 0.25 / 1000 = 0.05; other entity kinds are left as they are.
    const double t = docfaScale * dbfiller::spessoreMm(win, spessore) / 1000;
    if (auto* polilinea = dynamic_cast<OdDbPolyline*>(entity))
        polilinea->setThickness(t);
    else if (auto* linea = dynamic_cast<OdDbLine*>(entity))
        linea->setThickness(t);
    else if (auto* cerchio = dynamic_cast<OdDbCircle*>(entity))
        cerchio->setThickness(t);
}

// Appends the outline to the block without colour, weight or layer and returns it, so the caller
// must style it. The points arrive in scene coordinates and lose any height, since the vertices
// are 2D.
OdDbPolylinePtr DbFiller::writePolyline(MainWindow* win, OdDbBlockTableRecordPtr block, const QPolygonF& scena,
                                        bool chiusa)
{
    const double k = dbfiller::fattoreDisegno(win);
    OdDbPolylinePtr polilinea = OdDbPolyline::createObject();
    for (int i = 0; i < scena.size(); ++i) {
        const OdGePoint3d p = puntoDisegno(k, scena.at(i));
        polilinea->addVertexAt(unsigned(i), OdGePoint2d(p.x, p.y), 0, -1, -1);
    }
    polilinea->setClosed(chiusa);
    block->appendOdDbEntity(polilinea);
    return polilinea;
}

// A fill goes out only if it is of bitmap type with index 0; any other, or none, leaves the bare
// outline. writeArc asks the same question to choose between a true arc and a polyline.
bool DbFiller::haRiempimento(MainWindow* win, CTipiElementi* elemento)
{
    const CTipoFill* riempimento = elemento->fill();
    return riempimento && riempimento->tipo() == bitmap && riempimento->indiceFill(win) == 0;
}

// Solid hatch over the given scene outline, written after the outline itself. The vertices go
// through the same puntoDisegno as the polyline's, which keeps the fill on its border.
void DbFiller::writeAreaFill(MainWindow* win, OdDbBlockTableRecordPtr block, CTipiElementi* elemento,
                             const QColor& coloreArea, int tipoLinea, const QPolygonF& scena)
{
    if (!haRiempimento(win, elemento) || scena.isEmpty())
        return;
    const double k = dbfiller::fattoreDisegno(win);
    OdGePoint2dArray vertici;
    for (const QPointF& q : scena) {
        const OdGePoint3d p = puntoDisegno(k, q);
        vertici.append(OdGePoint2d(p.x, p.y));
    }
    const OdDbObjectId tipo = tipoLineaDi(win, block->database(), tipoLinea);
    // On R12 writeSolidHatch counts the omission and returns null, so there is nothing to mark as
    // associative.
    if (OdDbHatchPtr tratteggio = writeSolidHatch(block->database(), block, vertici, dbfiller::coloreDisegno(coloreArea), tipo))
        tratteggio->setAssociative(true);
}

// The hatch is built here because writeSolidHatch passes no bulges: with only two vertices its
// loop would collapse into a line. Centre and radius arrive already in drawing units.
void DbFiller::writeCircleFill(MainWindow* win, OdDbBlockTableRecordPtr block, CTipiElementi* elemento,
                               const QColor& coloreArea, int tipoLinea, const OdGePoint3d& centro, double raggio)
{
    if (!haRiempimento(win, elemento))
        return;
    // The circle's own boundary: two half-circle bulges make the loop exact.
    OdGePoint2dArray vertici;
    vertici.append(OdGePoint2d(centro.x - raggio, centro.y));
    vertici.append(OdGePoint2d(centro.x + raggio, centro.y));
    OdGeDoubleArray bulge;
    // A bulge is the tangent of a quarter of the arc's angle, so a half circle has tan 45° = 1.
    // For centre (10, 5) and radius 2 the arcs run counter-clockwise from (8, 5) to (12, 5) and
    // back.
    bulge.append(1.0);
    bulge.append(1.0);
    const OdDbObjectId tipo = tipoLineaDi(win, block->database(), tipoLinea);
    if (versioneR12()) {
        ++m_riempimentiOmessi;
        return;
    }
    OdDbHatchPtr tratteggio = OdDbHatch::createObject();
    tratteggio->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
    tratteggio->setHatchStyle(OdDbHatch::kNormal);
    tratteggio->setColor(dbfiller::coloreDisegno(coloreArea));
    tratteggio->setLayer(m_currentLayerId, false);
    tratteggio->setLinetype(tipo);
    tratteggio->setAssociative(true);
    block->appendOdDbEntity(tratteggio);
    tratteggio->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, vertici, bulge);
}

// Replaces the element's own style: pen, line type and fill play no part, and the callers stop
// after it.
void DbFiller::writeDocfaPolygon(OdDbBlockTableRecordPtr block, MainWindow* win, const QPolygonF& scena,
                                 int tipologia)
{
    OdDbPolylinePtr polilinea = writePolyline(win, block, scena, true);
    const int indice = coloreCategoriaDocfa(tipologia);
    if (indice > 0)
        polilinea->setColorIndex(int16_t(indice));
    polilinea->setLineWeight(OdDb::LineWeight(kPesoDocfa));
    // Outside a DOCFA export there is no polygon layer: the floor's layer holds it.
    polilinea->setLayer(m_docfaPolygonLayerId.isNull() ? m_currentLayerId : m_docfaPolygonLayerId, false);
}

// Picks the writer for the element's kind and calls itself for the children of containers. An item
// that is not an element, is null or is marked deleted writes nothing, and its children are not
// visited either. Layer and offsets must be set beforehand, since the writers read them from
// members.
void DbFiller::fillItem(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block, QGraphicsItem* item,
                        QString fileName, QString ext, bool docfa, float docfaScale)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento || elemento->deleted())
        return;
    const double k = dbfiller::fattoreDisegno(win);

    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI: {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        const QLineF linea(segmento->mapToScene(segmento->line().p1()), segmento->mapToScene(segmento->line().p2()));
        const QColor penna = segmento->pen().color();
        const double mm = dbfiller::spessoreMm(win, segmento->spessore());
        OdDbLinePtr riga = writeLine(puntoDisegno(k, linea.p1(), segmento->z1()),
                                     puntoDisegno(k, linea.p2(), segmento->z2()), m_currentLayerId,
                                     dbfiller::coloreDisegno(penna), tipoLineaDi(win, pDb, segmento->tipoLineaIndex()),
                                     mm, block);
        applicaSpessoreDocfa(riga, win, segmento->spessore(), docfa, docfaScale);
        for (QGraphicsItem* figlio : segmento->childItems()) {
            if (!eDiTipo(figlio, TYPE_MARKER))
                continue;
            auto* marker = static_cast<MyMarkerGraphicItem*>(figlio);
            const QPointF p = marker->scenePos();
            // On a line drawn from left to right the angle is 0: marker 0 is turned to 180 and its
            // arrow points left, the other one points right.
            const double angolo = linea.angle() + (marker->index() == 0 ? 180 : 0);
            // The y goes in with the scene's downward sign because writeMarker flips it itself.
            writeMarker(win, pDb, block, marker, p.x() + m_offsetX, p.y() - m_offsetY, angolo, penna, mm);
        }
        break;
    }
    case TYPE_CIRCLE: {
        auto* ellisse = static_cast<CTipoEllisseRec*>(item);
        const QRectF r = ellisse->rect();
        const QColor penna = ellisse->pen().color();
        if (quasiUguali(r.width(), r.height()) && formaConservata(item)) {
            const QPolygonF angoli = ellisse->mapToScene(r);
            const OdGePoint3d centro = puntoDisegno(k, ellisse->mapToScene(r.center()));
            // The top side is measured after mapping, so the item's scale is included. A mapped
            // width of 100 with k 0.01 gives a radius of 0.5.
            const double raggio = 0.5 * QLineF(angoli.at(0), angoli.at(1)).length() * k;
            OdDbCirclePtr cerchio = OdDbCircle::createObject();
            cerchio->setCenter(centro);
            cerchio->setRadius(raggio);
            block->appendOdDbEntity(cerchio);
            applicaStile(cerchio, win, penna, ellisse->spessore(), ellisse->tipoLineaIndex());
            applicaSpessoreDocfa(cerchio, win, ellisse->spessore(), docfa, docfaScale);
            writeCircleFill(win, block, ellisse, ellisse->coloreArea(), ellisse->tipoLineaIndex(), centro, raggio);
        } else {
            const QPolygonF contorno = ellisse->mapToScene(utility::curveToPolygon(item, kPartiEllisse, false));
            OdDbPolylinePtr polilinea = writePolyline(win, block, contorno, true);
            applicaStile(polilinea, win, penna, ellisse->spessore(), ellisse->tipoLineaIndex());
            // Set after applicaStile, which would otherwise put the pen's own weight back.
            polilinea->setLineWeight(OdDb::LineWeight(kPesoContorno));
            applicaSpessoreDocfa(polilinea, win, ellisse->spessore(), docfa, docfaScale);
            writeAreaFill(win, block, ellisse, ellisse->coloreArea(), ellisse->tipoLineaIndex(), contorno);
        }
        break;
    }
    case TYPE_POLYGON: {
        auto* poligono = static_cast<CTipoSolSpezRec*>(item);
        const QPolygonF scena = poligono->getScenePolygon();
        if (poligono->tipologia() > 0) {
            writeDocfaPolygon(block, win, scena, poligono->tipologia());
            break;
        }
        OdDbPolylinePtr polilinea = writePolyline(win, block, scena, poligono->chiuso());
        applicaStile(polilinea, win, poligono->pen().color(), poligono->spessore(), poligono->tipoLineaIndex());
        applicaSpessoreDocfa(polilinea, win, poligono->spessore(), docfa, docfaScale);
        writeAreaFill(win, block, poligono, poligono->coloreArea(), poligono->tipoLineaIndex(), scena);
        break;
    }
    case TYPE_RECT: {
        auto* rettangolo = static_cast<CTipoRetRec*>(item);
        const QPolygonF scena = rettangolo->mapToScene(rettangolo->rect());
        if (rettangolo->getTipologia() > 0) {
            writeDocfaPolygon(block, win, scena, rettangolo->getTipologia());
            break;
        }
        OdDbPolylinePtr polilinea = writePolyline(win, block, scena, true);
        applicaStile(polilinea, win, rettangolo->pen().color(), rettangolo->spessore(), rettangolo->tipoLineaIndex());
        // The DOCFA sheet frame keeps black whatever its pen.
        if (rettangolo->objectName() == nomeRettangoloDocfa())
            polilinea->setColorIndex(dbfiller::kIndiceNero);
        else
            applicaSpessoreDocfa(polilinea, win, rettangolo->spessore(), docfa, docfaScale);
        polilinea->setLineWeight(OdDb::LineWeight(kPesoContorno));
        writeAreaFill(win, block, rettangolo, rettangolo->coloreArea(), rettangolo->tipoLineaIndex(), scena);
        break;
    }
    case TYPE_ARC:
        writeArc(win, block, dynamic_cast<CTipoArcoRec*>(item));
        break;
    case TYPE_TEXT: {
        auto* testo = static_cast<CTipoTxtRec*>(item);
        // transform() does not contain the angle set with setRotation; writeText adds that from
        // the item.
        writeText(win, pDb, block, testo, testo->transform(), docfa);
        break;
    }
    case TYPE_IMMAGINI:
        writeImage(win, block, dynamic_cast<CTipoPixmapRec*>(item), fileName, ext);
        break;
    case TYPE_PUNTO: {
        auto* punto = static_cast<MyPuntoGraphicItem*>(item);
        const QPointF p = punto->scenePos();
        // Unlike the markers' y, this one already points upwards: writePoint only scales it.
        writePoint(win, pDb, block, punto, p.x() + m_offsetX, m_offsetY - p.y(), punto->quotaElemento());
        break;
    }
    case TYPE_DXFGRAPHICITEM:
    case TYPE_OGGETTI:
        // The children are written without DOCFA thickness, and their texts carry inline font
        // codes instead of the shared text style.
        for (QGraphicsItem* figlio : item->childItems())
            fillItem(win, pDb, block, figlio, fileName, ext, false, 0);
        break;
    case TYPE_PIANI:
        for (QGraphicsItem* figlio : item->childItems()) {
            // With a null ancestor the test covers the whole parent chain, so a child of a hidden
            // floor is left out too.
            if (figlio->isVisibleTo(nullptr))
                fillItem(win, pDb, block, figlio, fileName, ext, false, 0);
        }
        break;
    case TYPE_WALL:
        writeWallLines(win, pDb, block, static_cast<CTipoMurRec*>(item));
        break;
    case TYPE_STAIRS:
    case TYPE_MESH:
        writePlanLines(win, pDb, block, elemento);
        break;
    case TYPE_DIMENSION:
        writeDimension(win, pDb, block, static_cast<CTipoQuoteRec*>(item), docfa);
        break;
    // Markers and labels end here when met on their own: the segment or dimension that owns them
    // writes them.
    default:
        break;
    }
}

// Writes the dimension as an open polyline, then its markers and labels from the child items. In
// the loop k is a marker's index, not the drawing factor.
void DbFiller::writeDimension(MainWindow* win, OdDbDatabase* pDb, OdDbBlockTableRecordPtr block,
                              CTipoQuoteRec* quota, bool docfa)
{
    const QPolygonF scena = quota->getScenePolygon();
    const QColor penna = quota->pen().color();
    OdDbPolylinePtr polilinea = writePolyline(win, block, scena, false);
    applicaStile(polilinea, win, penna, quota->spessore(), quota->tipoLineaIndex());
    polilinea->setLineWeight(OdDb::LineWeight(kPesoContorno));

    const int n = int(scena.size());
    const double mm = dbfiller::spessoreMm(win, quota->spessore());
    for (QGraphicsItem* figlio : quota->childItems()) {
        if (eDiTipo(figlio, TYPE_MARKER)) {
            auto* marker = static_cast<MyMarkerGraphicItem*>(figlio);
            const int k = marker->index();
            const int m = marker->tipoMarker();
            const QPointF p = marker->scenePos();
            const double x = p.x() + m_offsetX;
            const double y = p.y() - m_offsetY;
            double a = quota->angolo();
            // Arrows get one per neighbouring point. With 3 points marker 0 takes only the turned
            // arrow below, marker 1 both, marker 2 only this one.
            if (k > 0)
                writeMarker(win, pDb, block, marker, x, y, a, penna, mm);
            a += 180;
            const bool estremo = k == 0 || k == n - 1;
            if (m == freccie || m == frecciepiene) {
                if (k < n - 1)
                    writeMarker(win, pDb, block, marker, x, y, a, penna, mm);
            } else if (estremo) {
                writeMarker(win, pDb, block, marker, x, y, a, penna, mm);
            }
            // A cross is added over arrows, dashes and inner squares or circles. Squares and
            // circles at the ends go without, and a cross marker has already drawn its own.
            if (!(m == croce || ((m == quadrato || m == cerchio) && estremo)))
                writeCrossMarker(win, pDb, block, marker, x, y, a, penna, mm);
        } else if (eDiTipo(figlio, TYPE_LABEL)) {
            QTransform rotazione;
            // writeText negates the angle it finds, so -30 here turns a label with no rotation of
            // its own 30 degrees counter-clockwise in the drawing.
            rotazione.rotate(-quota->angolo());
            writeText(win, pDb, block, dynamic_cast<QGraphicsTextItem*>(figlio), rotazione,
                      docfa);
        }
    }
}
