// Geometric operations of a polygon solid that tools, commands and the 3D builders call:
// collinear and repeated vertices, the cut by a line, walls along the edges, contours and
// holes, roof heights from the slope, a vertex move with a lock, snap points on the edges
// and a scene transform of every vertex.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Two points give the hinge of a slope and a third the side on which it rises; with fewer there is
// no plane.
constexpr int kPuntiMinimiPiano = 3;
// Two points closer than this on both axes are one.
constexpr qreal kPuntiUguali = 1e-11;
// The last vertex of a piece this close to its first closes it.
constexpr qreal kChiusuraPezzo = 1e-6;
// Equal inverse slopes within this tolerance put three vertices in line.
constexpr qreal kPendenzeUguali = 1e-4;
// A side this flat counts as horizontal.
constexpr qreal kLatoPiatto = 1e-12;
constexpr qreal kConfrontoAltezze = 1e12;

bool altezzeUguali(qreal a, qreal b)
{
    // The tolerance is relative to the smaller height: around 300, values up to 3e-10 apart are
    // equal. A height of 0 therefore equals nothing but 0.
    return std::abs(a - b) * kConfrontoAltezze <= std::min(std::abs(a), std::abs(b)) || a == b;
}

bool stessoPunto(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= kPuntiUguali && std::abs(a.y() - b.y()) <= kPuntiUguali;
}

// One point of the walk around the outline during a cut.
struct PuntoTaglio {
    // In the item coordinates of the polygon being cut.
    QPointF punto;
    qreal altezza = 0;
    // True for a point where the cut line meets a side, false for a vertex of the outline. The
    // pieces are split at these points.
    bool incrocio = false;
};

// The height at `x` along the side a → b, measured along its longer extent.
qreal altezzaSulLato(QPointF a, QPointF b, qreal ha, qreal hb, QPointF x)
{
    if (ha == hb)
        return ha;
    // Ordered like the cut line, the heights following their ends.
    if (OrdinaEstremiCm(a, b))
        std::swap(ha, hb);
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    // Dividing by the longer extent avoids a tiny divisor on nearly vertical or horizontal sides.
    // From (0, 0) at height 100 to (4, 2) at 300, the point (1, 0.5) gives t = 1/4 and a height of
    // 150. A side of no length gives the first height.
    const qreal t = std::abs(dx) > std::abs(dy) ? (x.x() - a.x()) / dx : (std::abs(dy) > 0 ? (x.y() - a.y()) / dy : 0);
    return ha + (hb - ha) * t;
}

} // namespace

// ---- collinear and repeated vertices ---------------------------------------------------------

bool CTipoSolSpezRec::eliminaPuntiAllineati()
{
    QPolygonF punti = polygon();
    while (mz.size() < punti.size())
        mz.append(0);
    if (punti.size() >= kPuntiMinimiPiano) {
        // Looks at three vertices in a row and removes the middle one when it adds nothing. The
        // first and last vertices are never the middle one, so they stay.
        qsizetype a = 2;
        while (a < punti.size()) {
            const QPointF d1 = punti.at(a - 1) - punti.at(a - 2);
            const QPointF d2 = punti.at(a) - punti.at(a - 1);
            bool togli = d2.x() == 0 && d2.y() == 0;
            togli = togli || (std::abs(d1.y()) <= kLatoPiatto && std::abs(d2.y()) <= kLatoPiatto);
            // Compares x over y, so vertical sides give 0 and need no case of their own;
            // horizontal ones were handled above. Sides (2, 4) and (3, 6) both give 0.5, so the
            // vertex between them goes.
            if (!togli && d1.y() != 0 && d2.y() != 0) {
                const qreal differenza = d1.x() / d1.y() - d2.x() / d2.y();
                togli = std::isfinite(differenza) && std::abs(differenza) < kPendenzeUguali;
            }
            if (togli) {
                punti.remove(a - 1);
                mz.removeAt(a - 1);
            } else {
                // Moves on only when nothing was removed: after a removal the same index names a
                // new triple, which needs its own test.
                ++a;
            }
        }
    }
    setPolygon(punti);
    createSelectionPolygon();
    return false;
}

// Cleans `pezzo`, not this polygon, of points that repeat the one before. The result is false for
// a null or empty piece and when a single point is left, which tells the cut to throw the piece
// away.
bool CTipoSolSpezRec::eliminaPuntiDoppi(CTipoSolSpezRec* pezzo)
{
    if (!pezzo)
        return false;
    const QPolygonF punti = pezzo->polygon();
    if (punti.isEmpty())
        return false;
    QList<qreal> altezze = pezzo->mz;
    while (altezze.size() < punti.size())
        altezze.append(0);
    QPolygonF tenuti{punti.first()};
    QList<qreal> quote{altezze.first()};
    for (qsizetype i = 1; i < punti.size(); ++i) {
        // The height has to match as well: two vertices in one place at different heights form a
        // vertical step and both stay. The comparison is with the last point kept, not the last
        // one read.
        if (stessoPunto(punti.at(i), tenuti.last()) && altezzeUguali(altezze.at(i), quote.last()))
            continue;
        tenuti.append(punti.at(i));
        quote.append(altezze.at(i));
    }
    // The outline closes by itself, so an end point that repeats the start would add a side of
    // almost no length. The tolerance here is wider than between neighbours.
    if (tenuti.size() > 1 && std::abs(tenuti.last().x() - tenuti.first().x()) <= kChiusuraPezzo
        && std::abs(tenuti.last().y() - tenuti.first().y()) <= kChiusuraPezzo
        && altezzeUguali(quote.last(), quote.first())) {
        tenuti.removeLast();
        quote.removeLast();
    }
    if (tenuti.size() != punti.size()) {
        pezzo->setPolygon(tenuti);
        pezzo->mz = quote;
    }
    return tenuti.size() > 1;
}

// ---- cut by a line ----------------------------------------------------------------------------

bool CTipoSolSpezRec::tagliaConLinea(QGraphicsItem* primo, QGraphicsItem* secondo, QLineF taglio)
{
    // The cut walks the outline and inserts the crossings as extra points, splits the walk at
    // them, and makes one new polygon per piece, given in turn to `primo` and `secondo`. An empty
    // polygon returns false.
    const QPolygonF punti = polygon();
    const qsizetype n = punti.size();
    if (n == 0)
        return false;
    QPointF a = mapFromScene(taglio.p1());
    QPointF b = mapFromScene(taglio.p2());
    OrdinaEstremiCm(a, b);
    const QLineF linea(a, b);
    QList<qreal> altezze = mz;
    while (altezze.size() < n)
        altezze.append(0);

    QList<PuntoTaglio> giro{{punti.first(), altezze.first(), false}};
    bool incroci = false;
    // Adds the crossing of one side with the cut, if it lies on both segments. A crossing equal to
    // the last point walked is left out, so a cut through a vertex does not enter it twice.
    auto provaLato = [&](qsizetype i, qsizetype j) {
        const QLineF lato(punti.at(i), punti.at(j));
        QPointF x;
        if (IntersezioneRettaDbl(linea, lato, x) && PtInternoSegDbl(x, linea) && PtInternoSegDbl(x, lato)
            && PuntiDiversiDbl(x, giro.last().punto)) {
            giro.append({x, altezzaSulLato(lato.p1(), lato.p2(), altezze.at(i), altezze.at(j), x), true});
            incroci = true;
        }
    };
    for (qsizetype j = 1; j < n; ++j) {
        provaLato(j - 1, j);
        if (!stessoPunto(punti.at(j), giro.last().punto) || altezze.at(j) != giro.last().altezza)
            giro.append({punti.at(j), altezze.at(j), false});
    }
    // An open outline has no side from the last vertex to the first, so nothing is tested there.
    if (m_chiuso && n > 1)
        provaLato(n - 1, 0);

    MainWindow* win = myDocument();
    const bool registra = win && win->undoStack && !win->sospendiUndoRedo();
    // The line misses the polygon, so it stays whole. Between two groups it passes to one of them,
    // chosen by the side of the line on which the centre of its bounding box lies.
    if (!incroci) {
        const int gruppo = tipoItem(TYPE_OGGETTI);
        if (primo && secondo && primo->type() == gruppo && secondo->type() == gruppo) {
            const QPointF centro = mapToScene(boundingRect().center());
            setParentItem(DestraLineaDbl(centro, taglio) ? primo : secondo);
        }
        aggiornaPos();
        return true;
    }
    if (m_chiuso) {
        const auto primoIncrocio =
            std::find_if(giro.begin(), giro.end(), [](const PuntoTaglio& p) { return p.incrocio; });
        // Starting at a crossing keeps the piece around vertex 0 in one part. The walk v0 X1 v1 v2
        // X2 v3 becomes X1 v1 v2 X2 v3 v0 X1, which splits into X1 v1 v2 X2 and X2 v3 v0 X1.
        std::rotate(giro.begin(), primoIncrocio, giro.end());
        giro.append(giro.first());
    }

    QList<QList<PuntoTaglio>> pezzi{{giro.first()}};
    for (qsizetype i = 1; i < giro.size(); ++i) {
        pezzi.last().append(giro.at(i));
        // A crossing ends one piece and starts the next, so both hold it. At the last point no new
        // piece is opened, as it would have a single point.
        if (giro.at(i).incrocio && i + 1 < giro.size())
            pezzi.append({giro.at(i)});
    }

    const bool destra = DestraLineaDbl(punti.first(), linea);
    // The first piece of an open outline contains vertex 0 and lies on its side. A closed walk was
    // turned to start past the first crossing, so its first piece lies on the opposite side.
    bool sottoPrimo = m_chiuso ? !destra : destra;
    Scene* scena = dynamic_cast<Scene*>(scene());
    const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
    for (const QList<PuntoTaglio>& pezzo : pezzi) {
        QGraphicsItem* padre = sottoPrimo ? primo : secondo;
        // Switched before any piece can be dropped below, so that the pieces after a dropped one
        // still go to the right parent.
        sottoPrimo = !sottoPrimo;
        auto* nuovo = new CTipoSolSpezRec(this, padre);
        if (scena)
            nuovo->setZValue(scena->zValueMassimo());
        // The piece's points are this polygon's item coordinates: it keeps this placement.
        if (padre != parentItem())
            nuovo->setPosNoSignal(padre ? padre->mapFromScene(scenePos()) : scenePos());
        QPolygonF contorno;
        QList<qreal> quote;
        for (const PuntoTaglio& p : pezzo) {
            contorno.append(p.punto);
            quote.append(p.altezza);
        }
        nuovo->setPolygon(contorno);
        nuovo->mz = quote;
        // The contour ends copied from this polygon are indices into the old outline and mean
        // nothing in the piece.
        nuovo->m_listCountour.clear();
        if (!eliminaPuntiDoppi(nuovo)) {
            delete nuovo;
            continue;
        }
        // Each piece keeps only the holes that lie inside it.
        const QPolygonF areaPezzo = nuovo->mapToScene(nuovo->polygon());
        bool conFori = false;
        const auto figli = nuovo->childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* foro = figlio->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
            if (!foro)
                continue;
            const QPolygonF forma = foro->getScenePolygon();
            // The centre of its bounding box decides for a hole, so one that the line crosses goes
            // whole to one piece and is not cut.
            if (!forma.isEmpty() && areaPezzo.containsPoint(forma.boundingRect().center(), Qt::OddEvenFill)) {
                conFori = true;
                continue;
            }
            delete foro;
        }
        nuovo->setIsSimple(!conFori);
        nuovo->aggiornaPos();
        nuovo->setSelectableMovable();
        nuovo->createSelectionPolygon();
        // Inside a group the piece gets no grips or labels of its own.
        if (!inGruppo) {
            nuovo->addHandles();
            nuovo->addLabels();
        }
        if (registra)
            win->undoStack->push(new AddCommand(nuovo, scene(), padre, false));
        if (win) {
            QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
            nuovo->selectItem();
        }
    }
    // Pushed after the additions. Undo runs backwards, so the original polygon comes back before
    // the pieces are taken away.
    if (registra)
        win->undoStack->push(new DeleteCommand(this));
    aggiornaPos();
    return true;
}

// ---- walls along the edges ---------------------------------------------------------------------

void CTipoSolSpezRec::SubGeneraMuriSuSolaio()
{
    MainWindow* win = myDocument();
    if (!win) {
        qCWarning(logElementi) << "CTipoSolSpezRec::SubGeneraMuriSuSolaio: a polygon of no window makes no walls";
        return;
    }
    // Each contour is walked on its own: a wall from the end of one contour to the start of
    // the next would stand on no edge, and would join the two rings together.
    QList<QPolygonF> contorni{polygon()};
    QList<QList<qreal>> quoteContorni{mz};
    if (!m_isSimple && !m_listCountour.isEmpty()) {
        contorni = getContorni(false);
        // Outlines and heights are split in the same contour order, because the loop below pairs
        // them by position.
        quoteContorni = getQuoteContorni();
    }
    const bool solido = m_tipo3D != dueDim;
    auto muro = [&](QPointF da, QPointF a, qreal q1, qreal q2, bool primo, bool ultimo) {
        // Read again for each wall, so that it is the axis of the wall before this one; the line
        // is empty when there is none.
        QLineF asse = win->muroPrecedente ? win->muroPrecedente->getAxeScene() : QLineF();
        win->NuovoSpezzone(da, a, asse, false, q1, q2, primo, ultimo);
    };
    for (qsizetype c = 0; c < contorni.size(); ++c) {
        QPolygonF punti = parentItem() ? mapToParent(contorni.at(c)) : mapToScene(contorni.at(c));
        // value() gives an empty list for a contour without heights, and the missing ones are then
        // filled with 0.
        const QList<qreal> altezze = quoteContorni.value(c);
        QVector<qreal> quote(altezze.begin(), altezze.end());
        while (quote.size() < punti.size())
            quote.append(0);
        pulisciPoligono(punti, quote);
        // Counted after the cleaning, which takes points and heights together and may change how
        // many there are.
        const qsizetype n = punti.size();
        auto quotaVertice = [&](qsizetype i) { return solido ? quote.value(i) + m_quota : 0; };
        // The first and last marks are for the ends of an open run; a closed ring has no ends, so
        // its walls carry neither.
        for (qsizetype i = 1; i < n; ++i)
            muro(punti.at(i - 1), punti.at(i), quotaVertice(i - 1), quotaVertice(i), !m_chiuso && i == 1,
                 !m_chiuso && i == n - 1);
        // With two points the closing wall would run back over the first one.
        if (m_chiuso && n > 2)
            muro(punti.at(n - 1), punti.at(0), quotaVertice(n - 1), quotaVertice(0), false, false);
    }
}

// ---- contours and holes ---------------------------------------------------------------------------

void CTipoSolSpezRec::addContour(const QPolygonF& punti)
{
    m_isSimple = false;
    QPolygonF contorno = polygon();
    contorno += punti;
    // Stores the index just past the new contour. Starting from an empty polygon, contours of 4
    // and then 3 points give the ends 4 and 7, the form that togliDaiContorni expects.
    m_listCountour.append(int(contorno.size()));
    setPolygon(contorno);
    createSelectionPolygon();
}

void CTipoSolSpezRec::addHole(CTipoSolSpezRec* foro)
{
    if (!foro || foro == this)
        return;
    // Saved before the change of parent: setParentItem keeps the local position, so the hole would
    // otherwise jump by the offset between the two parents.
    const QPointF scena = foro->scenePos();
    foro->setParentItem(this);
    foro->setPosNoSignal(mapFromScene(scena));
    m_isHole = false;
    foro->setIsHole(true);
}

// ---- roof heights --------------------------------------------------------------------------------

void CTipoSolSpezRec::altezzeDaPiano(const QLineF& cerniera, QPointF verso)
{
    const qreal pendenza = std::tan(qDegreesToRadians(m_pendenzaSol));
    // A hinge of no length leaves the heights at 0: there is no plane to measure against.
    const bool nulla = cerniera.length() <= kPuntiUguali || !std::isfinite(pendenza);
    const bool latoSalita = DestraLineaDbl(verso, cerniera);
    auto altezze = [&](const QPolygonF& vertici, QList<qreal>& quote) {
        // Heights are written by index, so the list must first be as long as the outline.
        while (quote.size() < vertici.size())
            quote.append(0);
        for (qsizetype i = 0; i < vertici.size(); ++i) {
            if (nulla) {
                quote[i] = 0;
                continue;
            }
            const qreal altezza = pendenza * DistanzaPtRettaDbl(vertici.at(i), cerniera);
            quote[i] = DestraLineaDbl(vertici.at(i), cerniera) == latoSalita ? altezza : -altezza;
        }
    };
    altezze(polygon(), mz);
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* foro = figlio->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
        // The hole's vertices are mapped into this polygon's coordinates, where the hinge is, so
        // that they lie on the same plane; the results go into the hole's own list.
        if (foro)
            altezze(foro->mapToParent(foro->polygon()), foro->mz);
    }
}

void CTipoSolSpezRec::calcolaAltezzeVertici()
{
    const QPolygonF punti = polygon();
    if (punti.size() < kPuntiMinimiPiano) {
        // No plane: every vertex stays at the base.
        for (qreal& h : mz)
            h = 0;
        return;
    }
    // The first side is the hinge and stays at height 0; the roof rises towards the third vertex.
    // Changing which vertex comes first therefore changes the heights.
    altezzeDaPiano(QLineF(punti.at(0), punti.at(1)), punti.at(2));
}

// Takes hinge and rising side from another polygon, but the slope from this one. Without a
// reference, or with fewer than three vertices here, the heights stay as they were; a reference
// with fewer than three sets them to 0.
void CTipoSolSpezRec::calcolaAltezzeVertici(QGraphicsPolygonItem* riferimento)
{
    if (!riferimento || polygon().size() < kPuntiMinimiPiano)
        return;
    const QPolygonF r = riferimento->polygon();
    if (r.size() < kPuntiMinimiPiano) {
        for (qreal& h : mz)
            h = 0;
        return;
    }
    // The reference plane in this polygon's coordinates.
    const QTransform verso = riferimento->sceneTransform() * sceneTransform().inverted();
    altezzeDaPiano(QLineF(verso.map(r.at(0)), verso.map(r.at(1))), verso.map(r.at(2)));
}

// ---- vertex move, snap points, transform ------------------------------------------------------------

void CTipoSolSpezRec::spostaVertice(int indice, QPointF punto, Qt::KeyboardModifiers modificatori)
{
    QPolygonF punti = polygon();
    if (indice < 0 || indice >= punti.size())
        return;
    // Shift locks the side to horizontal or vertical, whichever is nearer. From a previous vertex
    // at (10, 10), the point (50, 20) becomes (50, 10). Vertex 0 has no vertex before it and moves
    // freely.
    if (indice > 0 && (modificatori & Qt::ShiftModifier)) {
        const QPointF precedente = punti.at(indice - 1);
        if (std::abs(punto.x() - precedente.x()) > std::abs(punto.y() - precedente.y()))
            punto.setY(precedente.y());
        else
            punto.setX(precedente.x());
    }
    punti[indice] = punto;
    setPolygon(punti);
    createSelectionPolygon();
}

void CTipoSolSpezRec::suddividiInPorzioni(bool soloPuntiAggancio)
{
    MainWindow* win = myDocument();
    if (!soloPuntiAggancio || !win)
        return;
    auto* scena = dynamic_cast<Scene*>(scene());
    CTipoLucRec* piano = layer();
    if (!scena || !piano) {
        qCWarning(logElementi) << "CTipoSolSpezRec::suddividiInPorzioni: snap points need a polygon on a floor";
        return;
    }
    // n portions need n - 1 points between them, so a value of 1 or less adds none.
    const int n = win->gPOF.numPorzioni;
    if (n <= 1)
        return;
    const QPolygonF punti = getScenePolygon();
    const qsizetype lati = m_chiuso ? punti.size() : punti.size() - 1;
    for (qsizetype i = 0; i < lati; ++i) {
        QLineF lato(punti.at(i), punti.at((i + 1) % punti.size()));
        OrdinaSegmentoCm(lato);
        for (int k = 1; k < n; ++k) {
            // With n = 4 a side from 0 to 100 gets points at 25, 50 and 75; the ends are vertices
            // already and get none.
            const QPointF p = lato.p1() + k * (lato.p2() - lato.p1()) / n;
            // On the polygon's floor, so that the document keeps them; the scene records
            // the one add entry each needs.
            QGraphicsItem* punto = scena->markerAdd(piano);
            if (punto)
                punto->setPos(piano->mapFromScene(p));
        }
    }
}

// `t` works in scene coordinates, so each vertex goes to the scene, is transformed and comes back.
// The item's own position and rotation stay as they are, and anything else that depends on the
// outline is left to the caller.
void CTipoSolSpezRec::trasformaVertici(const QTransform& t)
{
    QPolygonF punti = polygon();
    for (QPointF& p : punti)
        p = mapFromScene(t.map(mapToScene(p)));
    setPolygon(punti);
}
