// The plan's selection window on the floors' indexes. Qt's own window asks the scene for
// the items in it, and the scene walks every element of every floor shown at each move
// of the pointer; here the floors' elements come from their indexes, each held to the
// window by its outline (limitiFinestra), and every other item as Qt finds it. What is
// selected, with which operation, containment rule and order, is what Qt's window selects.
//
// Built only against the Qt whose private view state this was checked on (see the scene's
// CMakeLists); elsewhere `disponibile()` is false and Qt traces the window itself.
#ifndef BANDASELEZIONE_H
#define BANDASELEZIONE_H

#include <QList>
#include <Qt>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QMouseEvent;
class QPainterPath;
class QTransform;

namespace bandaSelezione {

bool disponibile();

// What scene.items(area, modo, Qt::DescendingOrder, dispositivo) gives with every element
// held to `area` by limitiFinestra, the floors' elements found through their indexes.
QList<QGraphicsItem*> itemsNellArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionMode modo,
                                    const QTransform& dispositivo);

// Selects what itemsNellArea finds, as QGraphicsScene::setSelectionArea does: the area
// kept as the scene's selection area, one selectionChanged at the end.
void selezionaArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionOperation operazione,
                   Qt::ItemSelectionMode modo, const QTransform& dispositivo);

// A move of the pointer over `vista`: while the view traces its selection window the
// window is moved and selects here, and `base` (the view's own move) skips Qt's.
void muovi(QGraphicsView& vista, const QMouseEvent* evento, const std::function<void()>& base);

// While one lives, the views leave the window to Qt: what Qt's own window does can be
// set beside this one's.
class FinestraDiQt
{
public:
    FinestraDiQt();
    ~FinestraDiQt();
    FinestraDiQt(const FinestraDiQt&) = delete;
    FinestraDiQt& operator=(const FinestraDiQt&) = delete;
};

} // namespace bandaSelezione

#endif // BANDASELEZIONE_H
