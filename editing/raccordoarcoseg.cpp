// The fillet between a segment and an arc: a circle of the given radius tangent to the
// segment's line and to the arc's circle, its centre chosen among the four that the two
// sides of the line and the outer and inner tangency give.
#include "editing/raccordi.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "editing/geometriaraccordi.h"
#include "editing/raccordiinterni.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QUndoStack>

#include <optional>

using namespace geometriaRaccordi;

namespace {

void avvisaRaccordoImpossibile()
{
    utility::alertMessage(
        raccordi::testo(QT_TRANSLATE_NOOP("MainWindow", "Raccordo impossibile: il 'cerchio' dell'Arco NON interseca la 'retta' del Segmento")));
}

// Of the crossings of `retta` with the circle (centro, raggio), the one nearer `x` (the
// second on a tie); none when they miss.
std::optional<QPointF> candidato(const QLineF& retta, QPointF centro, qreal raggio, QPointF x)
{
    QPointF i1, i2;
    if (!FindLineCircleIntersections(centro.x(), centro.y(), raggio, retta.p1(), retta.p2(), i1, i2))
        return std::nullopt;
    return distanza(i1, x) < distanza(i2, x) ? i1 : i2;
}

// A new arc of the fillet under the replaced arc's parent, with its pen, selectable and
// recorded.
void posaArco(CTipoArcoRec* modello, MainWindow* win, QPointF centro, qreal raggio, qreal inizio, qreal ampiezza)
{
    CTipoArcoRec* arco = raccordi::nuovoArco(modello->parentItem(), win, centro, raggio, inizio, ampiezza);
    arco->setPen(modello->pen());
    arco->setSelectableMovable();
    win->undoStack->push(new AddCommand(arco, win->getScene(), modello->parentItem(), false));
    arco->addHandles();
    arco->addLabels();
}

} // namespace

void SubGeneraRaccordoArcoSeg(CTipoSegRec* seg, CTipoArcoRec* arc, qreal radius)
{
    MainWindow* win = arc->myDocument();
    if (!win || !win->undoStack)
        return;
    const QLineF s = seg->getLineaScene();
    const QPointF a = arc->mapToScene(arc->center());
    const qreal r = arc->radius();
    const QPolygonF percorso = arc->mapToScene(arc->path().toFillPolygon());
    if (percorso.size() < 2) {
        avvisaRaccordoImpossibile();
        return;
    }
    const QPointF ai = percorso.first();
    const QPointF af = percorso.at(percorso.size() - 2);
    const QPointF am = percorso.at(percorso.size() / 2);

    QPointF i1, i2;
    if (!FindLineCircleIntersections(a.x(), a.y(), r, s.p1(), s.p2(), i1, i2)) {
        avvisaRaccordoImpossibile();
        return;
    }
    const QPointF ms = s.center();
    const QPointF x = distanza(i1, am) < distanza(i2, am) ? i1 : i2;

    QLineF pa, pb;
    BordiParalleliDbl(s, 2 * radius, pa, pb);
    std::optional<QPointF> k;
    qreal migliore = 1e20;
    for (const QLineF& lato : {pa, pb}) {
        for (const qreal raggioGuida : {r + radius, r - radius}) {
            const std::optional<QPointF> c = candidato(lato, a, raggioGuida, x);
            if (!c)
                continue;
            const qreal somma = distanza(*c, am) + distanza(*c, ms);
            if (somma < migliore) {
                migliore = somma;
                k = c;
            }
        }
    }
    if (!k) {
        avvisaRaccordoImpossibile();
        return;
    }
    QPointF t1, t2;
    if (!FindLineCircleIntersections(a.x(), a.y(), r, a, *k, t1, t2))
        return;
    const QPointF t = distanza(t1, *k) < distanza(t2, *k) ? t1 : t2;
    QPointF ts;
    if (!piede(*k, s, ts))
        return;

    const MacroAnnullabile macro(win->undoStack, raccordi::testo(QT_TRANSLATE_NOOP("MainWindow", "Raccordo segmento-arco")));
    seg->setPScene(distanza(x, s.p1()) < distanza(x, s.p2()) ? 0 : 1, ts);

    const qreal inizioArco = raccordi::angolo(a, *k);
    const QPointF tenuto = distanza(x, ai) < distanza(x, af) ? af : ai;
    posaArco(arc, win, a, r, inizioArco, normalizzaAmpiezza(raccordi::angolo(a, tenuto) - inizioArco));

    const qreal inizioRaccordo = raccordi::angolo(*k, ts);
    posaArco(arc, win, *k, radius, inizioRaccordo, normalizzaAmpiezza(raccordi::angolo(*k, t) - inizioRaccordo));

    win->undoStack->push(new DeleteCommand(arc));
}
