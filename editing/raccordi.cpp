/*
 * Rounds the corner between two segments with an arc or with a polyline that follows a parabola.
 * Each operation first measures how the two axes cross, then works out the geometry, and only then
 * opens an undo macro and adds the new element. The circular versions also move segment ends to
 * the tangent points. The construction functions only read the segments, so their failure adds no
 * element, and they return false without a message. Ends are numbered 0 and 1 throughout, so 1
 * minus an index gives the opposite end or the other segment.
 */
#include "editing/raccordi.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaelementi.h"
#include "core/xgeometriaunit.h"
#include "editing/geometriaraccordi.h"
#include "editing/raccordiinterni.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

#include <QCoreApplication>
#include <QPolygonF>
#include <QUndoStack>

#include <cmath>

using namespace geometriaRaccordi;

namespace raccordi {

QString testo(const char* sorgente)
{
    return QCoreApplication::translate("MainWindow", sorgente);
}

qreal angolo(QPointF a, QPointF b)
{
    return QLineF(a, b).angle();
}

// Fills the distances from the crossing to all four ends, whether it falls within each segment,
// and which end is nearer; a tie counts as end 1. When both segments contain the crossing, they
// are either refused or have their near ends pulled to it, with `registra` choosing between the
// recording setter and the one without undo.
bool prepara(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2], short estremoVicino[2],
             QLineF& bis, bool ammettiIntersezione, bool registra)
{
    const QLineF l0 = seg[0]->getLineaScene();
    const QLineF l1 = seg[1]->getLineaScene();
    if (!incrocio(l0, l1, ptX)) {
        utility::alertMessage(testo("L'intersezione tra i due segmenti è indeterminata"));
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        const QLineF l = i == 0 ? l0 : l1;
        ptXInterno[i] = dentro(ptX, l);
        dist[i][0] = distanza(ptX, l.p1());
        dist[i][1] = distanza(ptX, l.p2());
        estremoVicino[i] = dist[i][0] < dist[i][1] ? 0 : 1;
    }
    // The bisector uses the far ends, because they show on which side of the crossing each segment
    // extends; a near end may lie on the crossing itself and give no direction.
    const QPointF a = seg[0]->getPScene(short(1 - estremoVicino[0]));
    const QPointF b = seg[1]->getPScene(short(1 - estremoVicino[1]));
    bis = bisettrice(ptX, a, b);
    if (ptXInterno[0] && ptXInterno[1]) {
        if (!ammettiIntersezione) {
            utility::alertMessage(testo("Gli Elementi non devono intersecarsi"));
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (registra)
                seg[i]->setPScene(estremoVicino[i], ptX);
            else
                seg[i]->setPSceneNoUndo(estremoVicino[i], ptX);
        }
    }
    return true;
}

// Finds the arc that starts at an existing end, so no radius is needed. The centre is where the
// bisector meets the perpendicular raised at that end, and its foot on the other axis is the
// second tangent point. With axes crossing at (0,0) and segments (2,0)-(10,0) and (0,5)-(0,10),
// the fixed end is (2,0), the centre (2,2), the foot (0,2) and the radius 2.
bool costruisciAutomatico(CTipoSegRec* linee[2], QPointF x, const double dist[2][2], const bool interno[2],
                          const short vicino[2], const QLineF& bis, Automatico& risultato)
{
    Q_UNUSED(x);
    // With the crossing outside both segments, the closest of the four ends is fixed, and the
    // other segment is the one to be adjusted.
    if (!interno[0] && !interno[1]) {
        qreal migliore = 1e20;
        for (int i = 0; i < 2; ++i) {
            for (short k = 0; k < 2; ++k) {
                if (dist[i][k] < migliore) {
                    migliore = dist[i][k];
                    risultato.fisso = i;
                    risultato.estremo = k;
                }
            }
        }
    } else {
        // A segment that contains the crossing has to be cut, so the other one supplies the fixed
        // end.
        risultato.fisso = interno[0] ? 1 : 0;
        risultato.estremo = vicino[risultato.fisso];
    }
    const QLineF f = linee[risultato.fisso]->getLineaScene();
    const QPointF e = linee[risultato.fisso]->getPScene(risultato.estremo);
    const QLineF perpendicolare(e, e + QPointF(-f.dy(), f.dx()));
    if (!incrocio(bis, perpendicolare, risultato.z))
        return false;
    return piede(risultato.z, linee[1 - risultato.fisso]->getLineaScene(), risultato.k);
}

// The centre lies on the bisector at distance `raggio` from the first axis, which leaves two
// candidates on opposite sides of the crossing. The point p, found from the perpendicular at the
// far end, marks the side where the segments extend, and the candidate nearer to it wins. For axes
// along x and y with far ends (10,0) and (0,10) and radius 3, p is (10,10), so (3,3) is chosen
// over (-3,-3).
bool costruisciConRaggio(CTipoSegRec* linee[2], const short vicino[2], const QLineF& bis, qreal raggio,
                         ConRaggio& risultato)
{
    const QLineF l0 = linee[0]->getLineaScene();
    const QPointF lontano = linee[0]->getPScene(short(1 - vicino[0]));
    QPointF p;
    if (!incrocio(bis, QLineF(lontano, lontano + QPointF(-l0.dy(), l0.dx())), p))
        return false;
    QPointF a1, a2, b1, b2;
    RettaParallelaDbl(l0.p1(), l0.p2(), raggio, a1, a2);
    RettaParallelaDbl(l0.p2(), l0.p1(), raggio, b1, b2);
    QPointF h0, h1;
    if (!incrocio(bis, QLineF(a1, a2), h0) || !incrocio(bis, QLineF(b1, b2), h1))
        return false;
    risultato.z = distanza(p, h0) < distanza(p, h1) ? h0 : h1;
    // Being on the bisector, the centre is equally far from both axes, so the two feet are the
    // tangent points.
    return piede(risultato.z, l0, risultato.t[0]) && piede(risultato.z, linee[1]->getLineaScene(), risultato.t[1]);
}

CTipoArcoRec* nuovoArco(QGraphicsItem* padre, MainWindow* win, QPointF centro, qreal raggio, qreal inizio,
                        qreal ampiezza)
{
    auto* arco = new CTipoArcoRec(padre, win);
    arco->setMyDocument(win);
    // The arc is stored with a positive sweep: start 180 with sweep -90 becomes start 90 with
    // sweep 90, which covers the same curve.
    if (ampiezza < 0) {
        inizio += ampiezza;
        ampiezza = -ampiezza;
    }
    inizio = normalizzaIntervallo(inizio, 0, kGiro);
    // The centre arrives in scene coordinates but the arc is stored in those of its parent. The
    // radius is passed on unchanged.
    const QPointF locale = padre ? padre->mapFromScene(centro) : centro;
    MemorizzaArcoCm(locale, raggio, inizio, ampiezza, arco);
    // The final angle is wrapped as well: a start of 300 with a sweep of 90 ends at 30.
    arco->setAngoloFinale(normalizzaIntervallo(inizio + ampiezza, 0, kGiro));
    return arco;
}

} // namespace raccordi

using namespace raccordi;

namespace {

// A fillet arc of the segment version: selectable, recorded, with the first segment's
// pen and flags, grips and labels.
CTipoArcoRec* arcoDelRaccordo(CTipoSegRec* primo, MainWindow* win, QPointF centro, qreal raggio, qreal inizio,
                              qreal ampiezza)
{
    CTipoArcoRec* arco = nuovoArco(primo->parentItem(), win, centro, raggio, inizio, ampiezza);
    arco->setPen(primo->pen());
    arco->setSelectableMovable();
    win->undoStack->push(new AddCommand(arco, primo->getScene(), primo->parentItem(), true));
    arco->setPen(primo->pen());
    arco->setFlags(primo->flags());
    arco->addHandles();
    arco->addLabels();
    return arco;
}

// Null when the segment has no window or its window has no undo stack, so callers need a single
// test before they change anything.
MainWindow* finestraConPila(CTipoSegRec* seg)
{
    MainWindow* win = seg->myDocument();
    return win && win->undoStack ? win : nullptr;
}

} // namespace

bool PreparaRaccordoCircolare(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2],
                              short estremoVicino[2], QLineF& bis, bool ammettiIntersezione)
{
    return prepara(ptX, seg, dist, ptXInterno, estremoVicino, bis, ammettiIntersezione, true);
}

bool SubGeneraRaccordoCircolare(CTipoSegRec* gSDEseg[2])
{
    MainWindow* win = finestraConPila(gSDEseg[0]);
    if (!win)
        return false;
    Preparazione p;
    if (!raccordi::prepara(gSDEseg, false, true, p))
        return false;
    Automatico c;
    if (!costruisciAutomatico(gSDEseg, p.x, p.dist, p.interno, p.vicino, p.bis, c))
        return false;
    const MacroAnnullabile macro(win->undoStack, QStringLiteral("Raccordo circolare"));
    const QPointF e = gSDEseg[c.fisso]->getPScene(c.estremo);
    const qreal inizio = angolo(c.z, c.k);
    // The difference of two angles can exceed half a turn, for example 350 - 10 = 340; normalising
    // gives -20, the short arc between the tangent points.
    const qreal ampiezza = normalizzaAmpiezza(angolo(c.z, e) - inizio);
    arcoDelRaccordo(gSDEseg[0], win, c.z, distanza(c.z, e), inizio, ampiezza);
    const int mobile = 1 - c.fisso;
    // Only the segment that did not supply the fixed end moves; its near end is lengthened or cut
    // back to the foot.
    gSDEseg[mobile]->setPScene(p.vicino[mobile], c.k);
    return true;
}

bool SubGeneraRaccordoCircolareRaggio(CTipoSegRec* gSDEseg[2], qreal raggioRaccordoCircCm)
{
    MainWindow* win = finestraConPila(gSDEseg[0]);
    if (!win)
        return false;
    Preparazione p;
    if (!raccordi::prepara(gSDEseg, true, true, p))
        return false;
    ConRaggio c;
    if (!costruisciConRaggio(gSDEseg, p.vicino, p.bis, raggioRaccordoCircCm, c))
        return false;
    const MacroAnnullabile macro(win->undoStack, testo("Raccordo circolare"));
    const qreal inizio = angolo(c.z, c.t[0]);
    const qreal ampiezza = normalizzaAmpiezza(angolo(c.z, c.t[1]) - inizio);
    arcoDelRaccordo(gSDEseg[0], win, c.z, raggioRaccordoCircCm, inizio, ampiezza);
    // Here both near ends move, since a given radius generally puts neither tangent point on an
    // existing end.
    for (int i = 0; i < 2; ++i)
        gSDEseg[i]->setPScene(p.vicino[i], c.t[i]);
    return true;
}

bool SubGeneraRaccordoParabolico(CTipoSegRec* gSDEseg[2], int maxSegSpezzata)
{
    MainWindow* win = finestraConPila(gSDEseg[0]);
    if (!win)
        return false;
    Preparazione p;
    if (!raccordi::prepara(gSDEseg, false, true, p))
        return false;
    // Flags that differ mean the crossing falls inside just one of the two segments.
    if (p.interno[0] != p.interno[1]) {
        utility::alertMessage(testo("L'intersezione degli assi deve essere esterna a entrambi gli Elementi"));
        return false;
    }
    // Fewer than two vertices make no polyline, and an empty entry would undo nothing.
    if (maxSegSpezzata < 2)
        return false;
    const MacroAnnullabile macro(win->undoStack, testo("Raccordo parabolico"));
    const QPointF g0 = gSDEseg[0]->getPScene(p.vicino[0]);
    const QPointF g1 = gSDEseg[1]->getPScene(p.vicino[1]);
    const QPointF d0 = g0 - p.x;
    const QPointF d1 = g1 - p.x;
    // Held as a real number so that j / m below is not an integer division.
    const qreal m = maxSegSpezzata - 1;
    // Line j joins a point walking from g0 towards x with one walking from x to g1 a
    // step ahead; consecutive lines meet on the curve they envelop.
    auto linea = [&](int j) { return QLineF(p.x + (1 - j / m) * d0, p.x + ((j + 1) / m) * d1); };
    QPolygonF vertici;
    vertici << g0;
    // With 5 vertices m is 4, and the four crossings follow g0. The last line, for j = 4, runs
    // along the second axis and meets the one before it at g1, so the curve ends there without g1
    // being added separately.
    for (int j = 0; j < maxSegSpezzata - 1; ++j) {
        QPointF v;
        if (incrocio(linea(j), linea(j + 1), v))
            vertici << v;
    }
    QGraphicsItem* padre = gSDEseg[0]->parentItem();
    CTipoSolSpezRec* spezzata =
        MemorizzaSpezzataRec(padre ? padre->mapFromScene(vertici) : vertici);
    spezzata->setMyDocument(win);
    spezzata->setParentItem(padre);
    // One zero per vertex actually produced; a pair of lines that do not cross adds none, so the
    // size comes from the polygon and not from `maxSegSpezzata`.
    spezzata->mz = QList<qreal>(vertici.size(), 0.0);
    spezzata->createSelectionPolygon();
    win->undoStack->push(new AddCommand(spezzata, gSDEseg[0]->getScene(), padre, true));
    spezzata->setPen(gSDEseg[0]->pen());
    spezzata->setFlags(gSDEseg[0]->flags());
    spezzata->addHandles();
    spezzata->addLabels();
    spezzata->setChiuso(false);
    return true;
}
