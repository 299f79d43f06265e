// The measuring tool: every press starts a new measure from the snapped press point, and
// the label beside the pointer shows the distance to the snapped current point (with Alt
// also the deltas and the direction).
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "scene/graphicsview.h"
#include "view3d/cameraitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QtMath>

#include <algorithm>

namespace {

// The label sits above the pointer by this many times its own height.
constexpr qreal kAltezzeSopraPuntatore = 1.2;
constexpr int kPuntiCarattereMisura = 12;

// Direction from `o` to `p` in degrees, 0 to 360, counter-clockwise on screen (scene y
// grows downward).
qreal angoloMisura(QPointF o, QPointF p)
{
    qreal angolo = 0;
    if (p.y() != o.y())
        angolo = qRadiansToDegrees(std::atan((o.y() - p.y()) / (p.x() - o.x())));
    if (p.x() < o.x())
        angolo += 180;
    if (angolo < 0)
        angolo += 360;
    return angolo;
}

QString testoMisura(MainWindow* win, qreal distanza, qreal dx, qreal dy, qreal angolo, bool esteso)
{
    const MyFormatter& lunghezza = win->FormatLunghezza();
    if (!esteso)
        return QCoreApplication::translate("Scene", "Dist.=%1").arg(lunghezza.formatReal(distanza));
    return QCoreApplication::translate("Scene", "Dist.=%1\nΔX   =%2\nΔY   =%3\nAng.=%4°")
        .arg(lunghezza.formatReal(distanza), lunghezza.formatReal(dx), lunghezza.formatReal(dy),
             win->FormatAngle().formatReal(angolo));
}

} // namespace

void Scene::createLabelMeasure()
{
    MainWindow* win = m_mainWin;
    if (m_label_Measure || !win)
        return;
    // The scene owns the label: the floors are not objects that could.
    m_label_Measure = new TextWithBackground(QStringLiteral("0.0"));
    addItem(m_label_Measure);
    m_label_Measure->setFont(QFont(QStringLiteral("Curerier New"), kPuntiCarattereMisura));
    m_label_Measure->setDefaultTextColor(Qt::black);
    if (auto* vista = qobject_cast<GraphicsView*>(views().isEmpty() ? nullptr : views().constFirst());
        vista && vista->scala() > 0)
        m_label_Measure->setScale(1 / vista->scala());
    // Above the floor the camera stands on; without a camera above every floor.
    qreal sopra = 0;
    if (cameraItem* camera = win->camera(); camera && camera->parentItem()) {
        sopra = camera->parentItem()->zValue();
    } else {
        for (CTipoLucRec* piano : std::as_const(win->mainHdl))
            sopra = std::max(sopra, piano->zValue());
    }
    m_label_Measure->setZValue(sopra + 1);
}

void Scene::premiMisura(bool esteso)
{
    if (m_label_Measure && m_mainWin)
        m_label_Measure->setPlainText(testoMisura(m_mainWin, 0, 0, 0, 0, esteso));
    // setMode would hide the label: the two values only tell a new measure from the last.
    sceneMode = sceneMode == kMisure_1 ? kMisure_2 : kMisure_1;
}

void Scene::muoviMisura(QPointF puntatore, bool esteso)
{
    MainWindow* win = m_mainWin;
    if (!m_label_Measure || !win || !win->modoDisegno)
        return;
    const QPointF o = morigPoint;
    const QPointF p = mcurrentPos;
    const QRectF prima = m_label_Measure->mapRectToScene(m_label_Measure->boundingRect());
    m_label_Measure->setPlainText(
        testoMisura(win, QLineF(o, p).length(), p.x() - o.x(), o.y() - p.y(), angoloMisura(o, p), esteso));
    m_label_Measure->setPos(puntatore.x() - prima.width() / 2, puntatore.y() - kAltezzeSopraPuntatore * prima.height());
}
