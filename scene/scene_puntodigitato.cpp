// A point typed in the inspector reaches the drawing tool as the pointer's would: the
// same press, move and release, at the exact point and with snapping off meanwhile, so
// a typed point and a clicked one draw the same element.
#include "scene/scene.h"

#include "app/mainwindow.h"

#include <QGraphicsSceneMouseEvent>
#include <QScopedValueRollback>

namespace {

// The tools whose element runs from the press to the release: the typed point is where
// the button comes up, the press is at the current point.
bool tracciaDaPressione(Mode m, bool trePunti)
{
    switch (m) {
    case kDrawLine:
    case kDrawWall:
    case kDrawRect:
        return true;
    case kDrawCircle:
    case kDrawArc:
        return !trePunti;
    default:
        return false;
    }
}

} // namespace

void Scene::eventoDigitato(QEvent::Type tipo, QPointF punto, Qt::MouseButtons tenuti)
{
    QGraphicsSceneMouseEvent evento(tipo);
    evento.setScenePos(punto);
    evento.setLastScenePos(punto);
    evento.setButtonDownScenePos(Qt::LeftButton, punto);
    evento.setButton(tipo == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    evento.setButtons(tenuti);
    evento.setModifiers(Qt::NoModifier);
    if (tipo == QEvent::GraphicsSceneMousePress)
        mousePressEvent(&evento);
    else if (tipo == QEvent::GraphicsSceneMouseMove)
        mouseMoveEvent(&evento);
    else
        mouseReleaseEvent(&evento);
}

void Scene::clicDigitato(QPointF punto)
{
    eventoDigitato(QEvent::GraphicsSceneMouseMove, punto, Qt::NoButton);
    eventoDigitato(QEvent::GraphicsSceneMousePress, punto, Qt::LeftButton);
    eventoDigitato(QEvent::GraphicsSceneMouseRelease, punto, Qt::NoButton);
}

void Scene::puntoDigitato(QPointF da, QPointF a)
{
    MainWindow* win = m_mainWin;
    if (!win || !win->modoDisegno)
        return;
    const QScopedValueRollback<bool> numerico(win->gPOG.modificaNumerica, true);
    // A tool that waits for its first point takes the current one first: the typed point
    // always ends what starts there.
    const bool attendePrimo = dueClickAttendePrimo(sceneMode)
                              || ((strumentoPoligono(sceneMode) || strumentoTrePunti()) && !polyToDraw);
    if (attendePrimo)
        clicDigitato(da);
    if (tracciaDaPressione(sceneMode, strumentoTrePunti())) {
        eventoDigitato(QEvent::GraphicsSceneMousePress, da, Qt::LeftButton);
        eventoDigitato(QEvent::GraphicsSceneMouseMove, a, Qt::LeftButton);
        eventoDigitato(QEvent::GraphicsSceneMouseRelease, a, Qt::NoButton);
    } else {
        clicDigitato(a);
    }
}
