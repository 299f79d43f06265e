// The stretch tool's axis: pressed and dragged on the plan, kept on the horizontal or
// the vertical through the press, measured at the release. The parametric stretch it
// leads to is not in this version: a long enough axis says so and changes nothing.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/nondisponibile.h"
#include "core/utilitytavem.h"
#include "scene/graphicsview.h"

#include <QGraphicsLineItem>
#include <QPen>

namespace {

// Shorter axes (centimetres) stretch nothing.
constexpr qreal kAsseStiramentoMinimo = 20;

} // namespace

void Scene::premiStiramento()
{
    // The stretch does not snap: the axis starts at the raw press.
    setOrigPoint(mcurrentPos);
    if (!lineToDraw) {
        lineToDraw = new QGraphicsLineItem;
        lineToDraw->setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        addItem(lineToDraw);
    }
    // An axis left over from a drag that ended elsewhere starts again from this press.
    lineToDraw->setLine(QLineF());
    lineToDraw->setPos(morigPoint);
    setStretchCursor();
}

void Scene::muoviStiramento()
{
    if (!lineToDraw)
        return;
    mcurrentPos = utility::VincolaPunto(morigPoint, 0, mcurrentPos);
    setStretchCursor();
    lineToDraw->setLine(QLineF(QPointF(0, 0), mcurrentPos - morigPoint));
    checkScroll(mcurrentPos);
}

void Scene::rilasciaStiramento()
{
    MainWindow* win = m_mainWin;
    if (!lineToDraw)
        return;
    if (lineToDraw->line().length() < kAsseStiramentoMinimo)
        utility::alertMessage(tr("Asse stiramento troppo breve!"));
    else
        nonDisponibile::comando(strumentoNonDisponibile(kSetStretch));

    removeItem(lineToDraw);
    delete lineToDraw;
    lineToDraw = nullptr;
    win->resetSceneMode();
    aggiornaCampi(mcurrentPos);
    mpreviousPoint = morigPoint;
    morigPoint = mcurrentPos;
    if (GraphicsView* vista = win->m_view)
        vista->setToolTip(QString());
}
