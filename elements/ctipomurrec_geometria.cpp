// The wall's five lines in scene coordinates, their rebuild from the axis, the position
// normalisation and the wall's extent and elevation queries.
#include "elements/ctipomurrec.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"

#include <QVector>
#include <QtMath>

#include <algorithm>

namespace {
// Elevations beyond these bounds are treated as unset when the extremes are taken.
constexpr qreal kQuotaMassima = 1e99;
// Margin of the box of a wall that is not being traced.
constexpr qreal kMargineBox = 3;

// The unit normal to the front side: to the right of the axis direction on screen (y down).
QPointF normaleFront(const QLineF& asse)
{
    // Qt measures the angle counter-clockwise while scene y grows downward, so the axis runs along
    // (cos, -sin) and this vector is a quarter turn from it. An axis from (0, 0) to (10, 0) has
    // angle 0 and gives (0, 1), below it on screen.
    const qreal angolo = qDegreesToRadians(asse.angle());
    return QPointF(qSin(angolo), qCos(angolo));
}

QRectF quadratoAttorno(QPointF centro, qreal mezzoLato)
{
    return QRectF(centro.x() - mezzoLato, centro.y() - mezzoLato, 2 * mezzoLato, 2 * mezzoLato);
}

// The point of the unbounded line `faccia` on the perpendicular to `asse` at distance d
// (negative or past the end: the axis is unbounded); (0, 0) when they do not meet.
QPointF puntoSuFaccia(const QLineF& asse, const QLineF& faccia, qreal d)
{
    // A zero-length axis has no direction to step along, so it gets the same (0, 0) as a failed
    // meeting.
    if (asse.isNull())
        return QPointF(0, 0);
    const QLineF direzione = asse.unitVector();
    const QPointF passo = direzione.p2() - direzione.p1();
    // For the axis (0, 0)-(10, 0), a face on y = 5 and d = -2, the foot is (-2, 0), the
    // perpendicular runs to (-2, 1) and the result is (-2, 5).
    const QPointF piede = asse.p1() + d * passo;
    const QLineF perpendicolare(piede, piede + QPointF(-passo.y(), passo.x()));
    QPointF punto;
    // Crossings outside either segment are accepted too; only parallel lines are refused. The
    // one-unit length of the perpendicular therefore doesn't matter.
    if (perpendicolare.intersects(faccia, &punto) == QLineF::NoIntersection)
        return QPointF(0, 0);
    return punto;
}
}

// ---- scene queries -------------------------------------------------------------------------

QLineF CTipoMurRec::getAxeScene() const
{
    return QLineF(mapToScene(line().p1()), mapToScene(line().p2()));
}

QPointF CTipoMurRec::getP1Scene() const
{
    return mapToScene(line().p1());
}

QPointF CTipoMurRec::getP2Scene() const
{
    return mapToScene(line().p2());
}

QPointF CTipoMurRec::getSceneExt(short estremo) const
{
    return estremo == 0 ? getP1Scene() : getP2Scene();
}

QLineF CTipoMurRec::getFrontScene() const
{
    return QLineF(mapToScene(m_front.p1()), mapToScene(m_front.p2()));
}

QLineF CTipoMurRec::getBackScene() const
{
    return QLineF(mapToScene(m_back.p1()), mapToScene(m_back.p2()));
}

// As updateSelectionPolygon lays the sides out, the left side closes the wall at the second end of
// the axis and the right side at the first.
QLineF CTipoMurRec::getLeftScene() const
{
    return QLineF(mapToScene(m_left.p1()), mapToScene(m_left.p2()));
}

QLineF CTipoMurRec::getRightScene() const
{
    return QLineF(mapToScene(m_right.p1()), mapToScene(m_right.p2()));
}

// Here estremo picks an end of the front line, not of the axis. The front runs against the axis,
// so 0 gives the corner at the axis's second end.
QPointF CTipoMurRec::getFrontSceneExt(short estremo) const
{
    return mapToScene(estremo == 0 ? m_front.p1() : m_front.p2());
}

// The back runs the same way as the axis, so 0 is the corner at the axis start, unlike the front.
QPointF CTipoMurRec::getBackSceneExt(short estremo) const
{
    return mapToScene(estremo == 0 ? m_back.p1() : m_back.p2());
}

// d is measured from the start of the axis and the result is in the wall's own coordinates, not
// the scene's.
QPointF CTipoMurRec::getPuntoFront(qreal d) const
{
    return puntoSuFaccia(line(), m_front, d);
}

QPointF CTipoMurRec::getPuntoBack(qreal d) const
{
    return puntoSuFaccia(line(), m_back, d);
}

// ---- elevations ----------------------------------------------------------------------------

qreal CTipoMurRec::getQuotaEstremo(short estremo)
{
    QGraphicsItem* padre = parentItem();
    if (padre && padre->type() == tipoItem(TYPE_PIANI)) {
        if (auto* piano = dynamic_cast<CTipoLucRec*>(padre))
            return piano->getQuotaLuc() + quotaP(estremo);
    }
    // Reached with no parent as well: the cast of a null pointer gives null and the wall's own
    // elevation is returned alone.
    if (auto* elemento = dynamic_cast<CTipiElementi*>(padre))
        return elemento->calcolaQuota() + quotaP(estremo);
    return quotaP(estremo);
}

qreal CTipoMurRec::calcolaQuota()
{
    return getQuotaEstremo(0);
}

qreal CTipoMurRec::getAbsoluteQuota(short estremo)
{
    QGraphicsItem* padre = parentItem();
    if (!padre || padre->type() == tipoItem(TYPE_PIANI))
        return quotaP(estremo);
    // The floor's own elevation is added by the 3D construction.
    return CTipoObjRec::calcolaQuotaGruppo(padre) + quotaP(estremo);
}

qreal CTipoMurRec::minZ()
{
    const qreal q1 = std::min(m_quotaP[0], kQuotaMassima);
    return std::min(q1, m_quotaP[1]);
}

qreal CTipoMurRec::maxZ()
{
    // The top of each end is its base plus its height: bases 0 and 0.5 with heights 3 and 2.8 give
    // tops 3 and 3.3, hence 3.3.
    const qreal cima1 = std::max(m_quotaP[0] + m_altezP[0], -kQuotaMassima);
    return std::max(cima1, m_quotaP[1] + m_altezP[1]);
}

// ---- extent --------------------------------------------------------------------------------

QRectF CTipoMurRec::boxElemento()
{
    const QPolygonF contorno = getContorno();
    if (contorno.isEmpty())
        return QRectF(0, 0, 0, 0);
    const QRectF box = contorno.boundingRect();
    // While tracing, the box also covers the snap distance around each end. Index 0 goes with the
    // right side because that one stands at the axis start.
    if (isTracing()) {
        return box.united(quadratoAttorno(m_right.center(), distMaxAggancio[0]))
            .united(quadratoAttorno(m_left.center(), distMaxAggancio[1]));
    }
    return box.adjusted(-kMargineBox, -kMargineBox, kMargineBox, kMargineBox);
}

QRectF CTipoMurRec::getBox()
{
    // The outline is mapped first and boxed afterwards, so a rotated wall gets the box of its real
    // corners, without the margin of boxElemento.
    return mapToScene(getContorno()).boundingRect().normalized();
}

// ---- setters from scene points -----------------------------------------------------------------

void CTipoMurRec::setAxeP1Scene(QPointF p)
{
    setLine(QLineF(line().p1(), mapFromScene(p)));
    invalidaContorno();
}

void CTipoMurRec::setAxeP2Scene(QPointF p)
{
    setLine(QLineF(mapFromScene(p), line().p2()));
    invalidaContorno();
}

void CTipoMurRec::setP1P2Scene(QPointF a, QPointF b)
{
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
    invalidaContorno();
}

void CTipoMurRec::setLati(const LatiMuro& lati)
{
    // The sides are taken as they come, without mapping, so they must already be in the wall's own
    // coordinates.
    preparaCambioContorno();
    m_front = lati.front;
    m_right = lati.right;
    m_back = lati.back;
    m_left = lati.left;
}

void CTipoMurRec::setFrontP1Scene(QPointF p)
{
    // Moves one end of one line only. The adjoining side has its own copy of the corner, so a
    // caller must set both to keep the outline closed, as refreshPartWall does.
    preparaCambioContorno();
    m_front.setP1(mapFromScene(p));
}

void CTipoMurRec::setFrontP2Scene(QPointF p)
{
    preparaCambioContorno();
    m_front.setP2(mapFromScene(p));
}

void CTipoMurRec::setBackP1Scene(QPointF p)
{
    preparaCambioContorno();
    m_back.setP1(mapFromScene(p));
}

void CTipoMurRec::setBackP2Scene(QPointF p)
{
    preparaCambioContorno();
    m_back.setP2(mapFromScene(p));
}

void CTipoMurRec::setLeftP1Scene(QPointF p)
{
    preparaCambioContorno();
    m_left.setP1(mapFromScene(p));
}

void CTipoMurRec::setLeftP2Scene(QPointF p)
{
    preparaCambioContorno();
    m_left.setP2(mapFromScene(p));
}

void CTipoMurRec::setRightP1Scene(QPointF p)
{
    preparaCambioContorno();
    m_right.setP1(mapFromScene(p));
}

void CTipoMurRec::setRightP2Scene(QPointF p)
{
    preparaCambioContorno();
    m_right.setP2(mapFromScene(p));
}

void CTipoMurRec::setFrontScene(short estremo, QPointF p)
{
    estremo == 0 ? setFrontP1Scene(p) : setFrontP2Scene(p);
}

void CTipoMurRec::setBackScene(short estremo, QPointF p)
{
    estremo == 0 ? setBackP1Scene(p) : setBackP2Scene(p);
}

void CTipoMurRec::setLeftScene(short estremo, QPointF p)
{
    estremo == 0 ? setLeftP1Scene(p) : setLeftP2Scene(p);
}

void CTipoMurRec::setRightScene(short estremo, QPointF p)
{
    estremo == 0 ? setRightP1Scene(p) : setRightP2Scene(p);
}

// ---- rebuild and normalisation -------------------------------------------------------------------

void CTipoMurRec::updateSelectionPolygon(short modo)
{
    const QLineF asse = line();
    const QPointF n = m_spessP[0] * normaleFront(asse);
    QPointF p;
    QPointF q;
    // With an axis on y = 0 running right and m_spessP[0] = 5, mode 1 puts the front at y = 5 and
    // the back at -5, mode 0 puts them at 10 and 0, and other modes at 0 and -10.
    if (modo == 1) {
        p = n;
        q = -n;
    } else if (modo == 0) {
        p = 2 * n;
    } else {
        q = -2 * n;
    }
    const QPointF a = asse.p1();
    const QPointF b = asse.p2();
    preparaCambioContorno();
    // The four lines form a ring, each starting where the previous one ends. The setters by end
    // and refreshPartWall rely on these directions.
    m_right = QLineF(a + p, a + q);
    m_back = QLineF(a + q, b + q);
    m_left = QLineF(b + q, b + p);
    m_front = QLineF(b + p, a + p);
    recalculateOpeningPos();
}

void CTipoMurRec::refreshPartWall(short estremo)
{
    const bool inizio = estremo == 0;
    // The corners of the end to keep are read before the rebuild overwrites them. For the start
    // these are the front's second point, the back's first point and the whole right side; the
    // opposite end keeps what the rebuild gives it.
    const QPointF faccia = inizio ? getFrontSceneExt(1) : getFrontSceneExt(0);
    const QPointF retro = inizio ? getBackSceneExt(0) : getBackSceneExt(1);
    const QLineF fine = inizio ? getRightScene() : getLeftScene();
    refreshSelectionPolygon(-1);
    if (inizio) {
        setFrontP2Scene(faccia);
        setBackP1Scene(retro);
        setRightP1Scene(fine.p1());
        setRightP2Scene(fine.p2());
    } else {
        setFrontP1Scene(faccia);
        setBackP2Scene(retro);
        setLeftP1Scene(fine.p1());
        setLeftP2Scene(fine.p2());
    }
    invalidaContorno();
}

void CTipoMurRec::aggiornaPos()
{
    preparaCambioContorno();
    // From here the item's origin moves to the axis start while the drawing stays put. In an
    // unrotated wall at (0, 0) on a parent at the scene origin, the line (100, 50)-(400, 50)
    // becomes (0, 0)-(300, 0) with position (100, 50).
    const QLineF asse = getAxeScene();
    // Already standing at the start of its axis (every undo and redo of a step asks): the
    // sides mapped out to the scene and back would only come back a rounding away.
    if (pos() == asse.p1()) {
        invalidaContorno();
        setFlag(ItemSendsGeometryChanges, true);
        return;
    }
    setFlag(ItemSendsGeometryChanges, false);
    // The sides must be read in scene coordinates before the position changes, since the mapping
    // depends on it.
    const QLineF front = getFrontScene();
    const QLineF back = getBackScene();
    const QLineF left = getLeftScene();
    const QLineF right = getRightScene();
    // The children (openings, section polygons, labels) hang on the item position: keep
    // them where they are in the scene as well.
    const auto figli = childItems();
    QVector<QPointF> posizioniFigli;
    posizioniFigli.reserve(figli.size());
    for (const QGraphicsItem* figlio : figli)
        posizioniFigli.append(figlio->scenePos());
    setPosNoSignal(asse.p1());
    for (int i = 0; i < figli.size(); ++i) {
        // Mapped after the move, so the old scene place becomes a position relative to the new
        // origin.
        const QPointF locale = mapFromScene(posizioniFigli.at(i));
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figli.at(i)))
            elemento->setPosNoSignal(locale);
        else
            figli.at(i)->setPos(locale);
    }
    // Uses the position already set above; run earlier, it would just return the old local lines.
    auto inLocale = [this](const QLineF& l) { return QLineF(mapFromScene(l.p1()), mapFromScene(l.p2())); };
    setLine(inLocale(asse));
    m_front = inLocale(front);
    m_back = inLocale(back);
    m_left = inLocale(left);
    m_right = inLocale(right);
    invalidaContorno();
    setFlag(ItemSendsGeometryChanges, true);
}
