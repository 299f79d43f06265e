// The light's symbol on the plan and what the mouse does with it: its painting, the
// window's selection rules, Alt+click to switch the selected lights and the double click
// that opens the light page.
#include "elements/ctipolucerec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace {

// The symbol, in screen pixels: a disc, the strokes of the kind, a ring.
const QRectF kDiscoLuce(-6, -6, 12, 12);
const QRectF kAnelloLuce(-13, -13, 26, 26);
constexpr qreal kPennaSimboloLuce = 2;
constexpr qreal kPennaAnelloLuce = 1;
// The ring is faint while the light is not selected.
constexpr int kAlfaAnelloLuce = 80;
// A directional light shows three parallel rays, a spot its cone.
const QLineF kRaggiDirezionale[] = {QLineF(5, 5, 10, 5), QLineF(5, -5, 10, -5), QLineF(7, 0, 10, 0)};
const QLineF kConoSpot[] = {QLineF(0, 0, 10, 10), QLineF(0, 0, 10, -10)};

} // namespace

void CTipoLuceRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A print sheet shows the drawing, not the lights.
    const MainWindow* win = myDocument();
    if (win && win->insidePicture())
        return;

    painter->save();
    const QTransform inversa = painter->worldTransform().inverted();
    const qreal scala = std::hypot(inversa.m11(), inversa.m12());
    painter->scale(scala, scala);
    painter->setPen(QPen(Qt::red, kPennaSimboloLuce, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_accesa ? Qt::yellow : Qt::gray);
    painter->drawEllipse(kDiscoLuce);
    if (m_lightType == kDirectionLight) {
        for (const QLineF& raggio : kRaggiDirezionale)
            painter->drawLine(raggio);
    } else if (m_lightType == kSpotLight) {
        for (const QLineF& lato : kConoSpot)
            painter->drawLine(lato);
    }
    QColor rosso(Qt::red);
    if (!isSelected())
        rosso.setAlpha(kAlfaAnelloLuce);
    painter->setPen(QPen(rosso, isSelected() ? kPennaSimboloLuce : kPennaAnelloLuce));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(kAnelloLuce);
    painter->restore();
    QGraphicsRectItem::paint(painter, option, widget);
}

bool CTipoLuceRec::selezioneRifiutata() const
{
    const auto* scena = dynamic_cast<const Scene*>(scene());
    if (scena && scena->sceneMode == kZoomWindow)
        return true;
    const MainWindow* win = myDocument();
    if (win && !win->currentStateId(const_cast<CTipoLuceRec*>(this)))
        return true;
    // A light inside an object goes with the object.
    return parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
}

QVariant CTipoLuceRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    if (change == ItemSelectedChange) {
        if (win)
            win->aggiornaSubito3D = false;
        const bool selezionata = value.toBool();
        // Only a selection is refused: a deselection always leaves the window's list.
        if (selezionata && selezioneRifiutata())
            return QGraphicsRectItem::itemChange(change, QVariant(false));
        if (win) {
            CTipiElementi* elemento = this;
            if (selezionata) {
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kLuce : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
        }
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        QWindow* host = win ? win->mainOgre3D() : nullptr;
        if (host && host->isVisible() && m_ogreApp && getLightOgre3d())
            m_ogreApp->updateAllLights();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoLuceRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->modifiers() != Qt::AltModifier) {
        // A light the selection refuses (the palette picks another kind) is not the
        // user's to drag: taken, it would move with no step to undo. The press goes to
        // what lies below, as for a grip of a refused element.
        if (!isSelected() && selezioneRifiutata()) {
            event->ignore();
            return;
        }
        RectHandle::mousePressEvent(event);
        return;
    }
    // The switch is the whole of an Alt+click: no selection change, no drag.
    event->accept();
    if (auto* scena = dynamic_cast<Scene*>(scene())) {
        scena->pressioneSenzaSpostamento();
        scena->UpdateLightOnOff(!m_accesa, this);
    }
}

void CTipoLuceRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (!win || !win->ui) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    {
        // The light tool's button opens the page; meanwhile a light is selectable
        // whatever kind the palette filters.
        const QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
        win->ui->toolButton_Luci->click();
        QGraphicsRectItem::mousePressEvent(event);
    }
    // The button filled the page before the press selected this light: the page shows
    // the light that was double-clicked, not the default one.
    fillUserFields(win);
    win->controlloLarghezzaPannello();
    win->aggiustaMenu(win->m_statoSelezione);
}
