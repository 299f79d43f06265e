// What a wall tells the snapping engine: its ends, opening corners, face corners, axis
// midpoint and the bands along its axis and faces under the pointer; tracking from the
// wall a trace started on; where a line meets its faces; the lines a user sees of it.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "core/ccolorlinef.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/aggancioelementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementicomuni.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <cmath>

namespace {

// A wall thinner than this (half thickness, cm) is picked along its axis by a fixed band.
constexpr qreal kMezzoSpessoreMinimo = 0.1;
// Width (cm) of the axis band of such a wall.
constexpr qreal kFasciaAsseSottile = 30;
// The axis band is this fraction of the half thickness wide, each face band twice as much.
constexpr qreal kFrazioneFasciaAsse = 0.25;
constexpr qreal kFrazioneFasciaFaccia = 0.5;
// A wall being drawn this thin attaches to no axis.
constexpr qreal kMezzoSpessoreAggancio = kZeroExt3;
// Width of the jamb and opening axis lines handed to the crossings.
constexpr float kLarghezzaLineaSottile = 1;

// Moves `punto` onto `vertice` when within eps.
bool aggancia(const QPointF& vertice, QPointF& punto, qreal eps)
{
    // A point out of reach is left as it was, so callers can try one vertex after another on the
    // same variable.
    if (!vicino(vertice, punto, eps))
        return false;
    punto = vertice;
    return true;
}

// The band of width `larghezza` along `linea`, without caps (wall coordinates).
QPainterPath fascia(const QLineF& linea, qreal larghezza)
{
    // The stroke is centred on the line, so it reaches half of `larghezza` to each side. Flat caps
    // stop it at the line's ends: a pointer past the end of a wall is not in the band.
    QPainterPath percorso;
    percorso.moveTo(linea.p1());
    percorso.lineTo(linea.p2());
    QPainterPathStroker tratto;
    tratto.setWidth(larghezza);
    tratto.setCapStyle(Qt::FlatCap);
    return tratto.createStroke(percorso);
}

// While an opening is being placed, the axis and face bands must not capture the pointer.
bool modoCollocaApertura(Mode modo)
{
    return modo == kDrawOpening || modo == kSetClickMouseOpening_1 || modo == kSetClickMouseOpening_2;
}

QLineFEx lineaDi(const QLineF& linea, CTipiElementi* proprietario, QRgb colore, float larghezza)
{
    QLineFEx l(linea, proprietario);
    l.setColore(colore);
    l.setLarghezza(larghezza);
    return l;
}

} // namespace

// Candidates are tried by priority: axis ends, opening corners, face corners, axis midpoint,
// bands, then the foot of the perpendicular from `pstart`. The first group that hits decides, and
// each group depends on its own option. `punto` is in scene coordinates; it and `tipo` change only
// when the result is true.
bool CTipoMurRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    auto* s = dynamic_cast<Scene*>(scene());
    if (!s || !win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QLineF asse = getAxeScene();

    if (opzioni.aggancioVertici) {
        if (aggancia(asse.p1(), punto, eps)) {
            tipo = kEstremo1;
            return true;
        }
        if (aggancia(asse.p2(), punto, eps)) {
            tipo = kEstremo2;
            return true;
        }
        // The corners of the openings, each compared with the point as the last one left it.
        bool suApertura = false;
        // The polygons are in wall coordinates, hence the mapping of each corner before it is
        // compared with the scene point.
        const QList<QPolygonF> poligoni = contornoInCache().poligoni;
        for (const QPolygonF& poligono : poligoni) {
            for (const QPointF& vertice : poligono) {
                if (aggancia(mapToScene(vertice), punto, eps)) {
                    tipo = kEstremo1;
                    suApertura = true;
                }
            }
        }
        // The loop doesn't stop at the first hit, so when several corners lie within eps the last
        // one matched gives the position.
        if (suApertura)
            return true;
        const QLineF front = getFrontScene();
        const QLineF back = getBackScene();
        const std::pair<QPointF, TipoSelezione> spigoli[] = {
            {front.p2(), kEstremo1}, {front.p1(), kEstremo2}, {back.p1(), kEstremo1}, {back.p2(), kEstremo1}};
        bool suSpigolo = false;
        for (const auto& [spigolo, tipoSpigolo] : spigoli) {
            if (aggancia(spigolo, punto, eps)) {
                tipo = tipoSpigolo;
                suSpigolo = true;
            }
        }
        if (suSpigolo)
            return true;
    }

    if (opzioni.aggancioBaricentro && aggancia(asse.center(), punto, eps)) {
        tipo = kBaricentro;
        return true;
    }

    // This exit also skips the perpendicular test at the end, which therefore needs the axis
    // option as well as its own.
    if (!opzioni.aggancioAsse || modoCollocaApertura(s->sceneMode))
        return false;
    // The hit test runs in wall coordinates, where the bands are built; the snapped point is then
    // computed on the scene copy of the same line. Each entry below carries both forms, which must
    // describe the same line.
    const QPointF locale = mapFromScene(punto);
    const qreal mezzo = spessP(0);
    // With a half thickness of 10 the axis band is 2.5 wide, 1.25 to each side, and each face band
    // is 5 wide, 2.5 to each side. Below the minimum these fractions would leave almost nothing to
    // hit, so the axis gets the fixed band, 15 to each side.
    const qreal fasciaAsse = mezzo < kMezzoSpessoreMinimo ? kFasciaAsseSottile : mezzo * kFrazioneFasciaAsse;
    const qreal fasciaFaccia = mezzo * kFrazioneFasciaFaccia;
    const struct {
        QLineF locale;
        QLineF scena;
        TipoSelezione tipo;
        qreal larghezza;
    } bande[] = {{line(), asse, kAsse, fasciaAsse},
                 {m_front, getFrontScene(), kFrontEdge, fasciaFaccia},
                 {m_back, getBackScene(), kBackEdge, fasciaFaccia}};
    // Order matters: the axis comes first, so it wins wherever its band overlaps that of a face,
    // as on a very thin wall.
    for (const auto& banda : bande) {
        if (!fascia(banda.locale, banda.larghezza).contains(locale))
            continue;
        punto = utility::IntersectPerp(banda.scena, punto);
        s->setSelectedLine(banda.scena);
        tipo = banda.tipo;
        return true;
    }

    // Without a distinct start point there is no trace to make perpendicular; the test also
    // applies only while something is being drawn.
    const bool daPartenza = !qFuzzyCompare(pstart.x(), punto.x()) || !qFuzzyCompare(pstart.y(), punto.y());
    const bool traccia = s->getSegToDraw() || s->getMurToDraw() || s->getPolyToDraw();
    if (daPartenza && traccia && opzioni.aggancioOrtogonale) {
        // For an axis from (0,0) to (100,0) and a start at (40,50) the foot is (40,0). A pointer
        // at (41,10) is 1 away from that perpendicular, so with eps 3 it jumps to (40,0).
        const QPointF piede = utility::orthogonalProjection(asse, pstart);
        if (utility::distancePointToLine(punto, QLineF(pstart, piede)) < eps) {
            punto = piede;
            tipo = kOrthogonal;
            return true;
        }
    }
    return false;
}

bool CTipoMurRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    auto* s = dynamic_cast<Scene*>(scene());
    if (!s || !win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QLineF asse = getAxeScene();
    // Measured before `punto` can be moved below, so the parallel test judges the direction the
    // user actually traced.
    const qreal x = asse.angleTo(QLineF(pstart, punto));
    bool trovato = false;

    if (opzioni.tracciamentoOrtogonale
        && utility::distancePointToLine(punto, utility::orthogonalSegment(asse, pstart)) < eps) {
        tipo = kOrthogonal;
        const QLineF orientato = DestraLineaDbl(punto, asse) ? asse : QLineF(asse.p2(), asse.p1());
        punto = utility::findOrthogonalPoint(orientato, punto, pstart);
        // Where the perpendicular meets the element under its end.
        aggancioElementi::agganciaElementoSotto(s, this, pstart, punto, tipo);
        // No return yet: the parallel test may still replace this result.
        trovato = true;
    }

    // The angle runs counterclockwise from 0 up to a full turn, so a trace along the axis may read
    // just above 0 or just under the full turn; both count as the same direction. A trace against
    // it reads half a turn and takes the axis unreversed. At any other angle `verso` stays null
    // and nothing is tracked.
    if (opzioni.tracciamentoParallelo && utility::distancePointToLine(punto, asse) < eps) {
        QLineF verso;
        if (std::abs(x) < kTolleranzaAngolo || std::abs(x - kGiro) < kTolleranzaAngolo)
            verso = QLineF(asse.p2(), asse.p1());
        else if (std::abs(x - kMezzoGiro) < kTolleranzaAngolo)
            verso = asse;
        if (!verso.isNull()) {
            punto = utility::findParallePoint(verso, punto, pstart);
            tipo = kAsseTrac;
            return true;
        }
    }
    if (trovato)
        return true;

    // No relation: the wall being drawn may still start on this wall's axis.
    if (CTipoMurRec* nuovo = s->getMurToDraw()) {
        // Cleared first, so an attachment set by an earlier call does not survive when the
        // conditions below fail.
        nuovo->setAgganciaAsse(0, false);
        const QLineF asseNuovo(nuovo->getRightScene().center(), nuovo->getLeftScene().center());
        QPointF incontro;
        // The intersection treats both axes as endless, so the meeting point must also lie within
        // this wall's axis. The attachment is recorded on the new wall only; the pointer stays put
        // and the result is still false.
        if (nuovo->isConcordant(this) && nuovo->spessP(0) > kMezzoSpessoreAggancio
            && asseNuovo.intersects(asse, &incontro) != QLineF::NoIntersection && PtInternoSegDbl(incontro, asse)) {
            nuovo->setAgganciaAsse(0, true);
            nuovo->setPtAggancia(0, incontro);
        }
    }
    return false;
}

// Trace and faces count as endless lines, so a meeting point may lie beyond a face's end. If both
// are parallel to the trace, the result is false and `risultato` is untouched.
bool CTipoMurRec::findFromSnap(QPointF p1, QPointF p2, QPointF& risultato)
{
    const QLineF traccia(p1, p2);
    QPointF suFront, suBack;
    const bool front = traccia.intersects(getFrontScene(), &suFront) != QLineF::NoIntersection;
    const bool back = traccia.intersects(getBackScene(), &suBack) != QLineF::NoIntersection;
    // The face nearer to `p2` wins, the front one on a tie. With the front at y=10, the back at
    // y=-10 and a trace from (0,50) to (0,20), the distances are 10 and 30, so the front is taken.
    if (front && back)
        risultato = QLineF(p2, suBack).length() < QLineF(p2, suFront).length() ? suBack : suFront;
    else if (front)
        risultato = suFront;
    else if (back)
        risultato = suBack;
    return front || back;
}

QList<QLineFEx> CTipoMurRec::convertToLines()
{
    return listaPunti();
}

QList<QLineFEx> CTipoMurRec::listaPunti()
{
    QList<QLineFEx> linee;
    const ContornoMuro& contorno = contornoInCache();
    const QRgb colore = getColorItem().rgba();
    const float larghezza = float(pen().widthF());
    const auto inScena = [this](const QLineF& l) { return QLineF(mapToScene(l.p1()), mapToScene(l.p2())); };

    // Hidden sides contribute no lines. Face pieces come from the contour in wall coordinates and
    // need mapping, while the two end lines are already in scene coordinates.
    if (getVis_Front()) {
        for (const QLineF& l : contorno.front)
            linee.append(lineaDi(inScena(l), this, colore, larghezza));
    }
    if (getVis_Back()) {
        for (const QLineF& l : contorno.back)
            linee.append(lineaDi(inScena(l), this, colore, larghezza));
    }
    if (getVis_Right())
        linee.append(lineaDi(getRightScene(), this, colore, larghezza));
    if (getVis_Left())
        linee.append(lineaDi(getLeftScene(), this, colore, larghezza));

    const QList<CColorLineF>& record = contorno.linee;
    for (int i = 0; i < record.size(); ++i) {
        // Repeated records are skipped here but stay in the list, because the pairing below finds
        // partners by position.
        if (!ContornoMuro::recordRipetuto(record, i))
            linee.append(lineaDi(inScena(QLineF(record.at(i).m_p1, record.at(i).m_p2)), this, colore, larghezza));
    }
    // Across each opening: from each start-side record to its end-side partner.
    for (int g = 0; g + ContornoMuro::kRecordPerApertura <= record.size(); g += ContornoMuro::kRecordPerApertura) {
        for (int j = 0; j < ContornoMuro::kRecordPerLato; ++j) {
            const CColorLineF& inizio = record.at(g + j);
            // Only the start-side record's visibility is checked, and its colour is used for the
            // whole crossing line.
            if (!inizio.m_visible)
                continue;
            const QPointF fine = record.at(g + j + ContornoMuro::kRecordPerLato).m_p1;
            linee.append(lineaDi(inScena(QLineF(inizio.m_p1, fine)), this, inizio.m_color.rgba(),
                                 kLarghezzaLineaSottile));
        }
    }
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        // Niches and invisible openings add no axis line.
        const int tipoPF = apertura->getTipoPF();
        if (tipoPF == kPFNicchiaRetta || tipoPF == kPFNicchiaObliq || tipoPF == kPFInvisibile)
            continue;
        // This line is in the opening's own coordinates, so the opening maps it, not the wall; the
        // wall is still passed as its owner.
        const QLineF asse = apertura->getLineaOrtogonale();
        linee.append(lineaDi(QLineF(apertura->mapToScene(asse.p1()), apertura->mapToScene(asse.p2())), this,
                             apertura->pen().color().rgba(), kLarghezzaLineaSottile));
    }
    return linee;
}
