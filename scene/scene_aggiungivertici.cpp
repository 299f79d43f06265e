// Adding vertices to polygons and dimensions from the user's side: after each selected
// grip (the add-vertex command), or where the user clicks on a side with Alt and Control
// held. Both go through the undo stack; the insertion itself is in scene_vertici.cpp.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addvertexcommand.h"
#include "commands/addvertexelementcommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposolspezrec.h"

#include <QDebug>
#include <QGraphicsView>
#include <QUndoStack>

#include <limits>

namespace {

// How near, in screen pixels, a click must fall to a side to add a vertex there.
constexpr int kPixelLato = 8;

bool conVertici(const QGraphicsItem* item)
{
    return item && (item->type() == tipoItem(TYPE_POLYGON) || item->type() == tipoItem(TYPE_DIMENSION));
}

qreal distanzaDalLato(QPointF p, QLineF lato)
{
    const QPointF d = lato.p2() - lato.p1();
    const qreal l2 = QPointF::dotProduct(d, d);
    const qreal t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - lato.p1(), d) / l2, 0.0, 1.0) : 0.0;
    return QLineF(p, lato.p1() + t * d).length();
}

// The side of `elemento` nearest to `punto` (scene) within `tolleranza`: the index of the
// vertex it starts from, or -1. The closing side of a polygon takes no vertex this way
// (the insertion always lands between two listed vertices), nor does the closing side of
// a hole.
int latoVicino(const CTipoSolSpezRec* elemento, QPointF punto, qreal tolleranza)
{
    const QPolygonF vertici = elemento->mapToScene(elemento->polygon());
    int migliore = -1;
    qreal distanzaMigliore = std::numeric_limits<qreal>::max();
    // A polygon with holes lists its contours one after another: no side joins two.
    const QList<int>& contorni = elemento->m_listCountour;
    for (int i = 0; i + 1 < vertici.size(); ++i) {
        if (contorni.contains(i + 1))
            continue;
        const qreal d = distanzaDalLato(punto, QLineF(vertici.at(i), vertici.at(i + 1)));
        if (d <= tolleranza && d < distanzaMigliore) {
            distanzaMigliore = d;
            migliore = i;
        }
    }
    return migliore;
}

} // namespace

void Scene::addVertexSelectedElements()
{
    MainWindow* win = m_mainWin;
    if (!win || !win->undoStack)
        return;
    QList<QGraphicsItem*> grip;
    const auto selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() == tipoItem(TYPE_HANDLE) && conVertici(item->parentItem()))
            grip.append(item);
    }
    // No grip to add at is no edit: no empty entry in the history.
    if (grip.isEmpty())
        return;
    const MacroAnnullabile macro(win->undoStack, tr("Aggiungi vertici"));
    for (QGraphicsItem* item : std::as_const(grip))
        win->undoStack->push(new AddVertexCommand(item, this));
}

void Scene::addVertexElement(QGraphicsItem* item, int index, QPointF point)
{
    MainWindow* win = m_mainWin;
    if (!conVertici(item) || !win || !win->undoStack)
        return;
    win->undoStack->push(new AddVertexElementCommand(item, index, point, this));
}

bool Scene::aggiungiVerticeCliccato(QPointF punto)
{
    QGraphicsView* vista = views().isEmpty() ? nullptr : views().constFirst();
    const qreal tolleranza = utility::pixelToSceneTolerance(vista, kPixelLato);
    const QRectF intorno(punto - QPointF(tolleranza, tolleranza), QSizeF(2 * tolleranza, 2 * tolleranza));
    const auto sotto = items(intorno, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* item : sotto) {
        if (!conVertici(item) || !item->isVisible())
            continue;
        const int lato = latoVicino(static_cast<CTipoSolSpezRec*>(item), punto, tolleranza);
        if (lato < 0)
            continue;
        addVertexElement(item, lato, punto);
        return true;
    }
    return false;
}
