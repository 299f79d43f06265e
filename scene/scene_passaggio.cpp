// Hover over the plan. Qt's own dispatch asks, at every move of the pointer with no
// button held, for the items under it by walking every element of every floor shown; on a
// large drawing that walk is most of a move. The same enter, move and leave events go here
// to the same items, found through the scene's index.
#include "scene/scene.h"
#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/itemsnelpunto.h"
#include "scene/itemssottoilmouse.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include <utility>

namespace {

QGraphicsItem* comeItem(const QPointer<QObject>& oggetto)
{
    return oggetto ? dynamic_cast<QGraphicsItem*>(oggetto.data()) : nullptr;
}

// The hover items from the outermost ancestor down to `item` that can be followed
// (QObjects: an item deleted while hovered must read null, not dangle).
QList<QPointer<QObject>> catena(QGraphicsItem* item)
{
    QList<QPointer<QObject>> anelli;
    for (QGraphicsItem* su = item; su; su = su->parentItem()) {
        if (!su->acceptHoverEvents())
            continue;
        if (auto* oggetto = dynamic_cast<QObject*>(su))
            anelli.prepend(oggetto);
        if (su->isPanel())
            break;
    }
    return anelli;
}

void copiaDa(QGraphicsSceneHoverEvent& h, const QGraphicsSceneHoverEvent& modello, QGraphicsItem* item)
{
    h.setWidget(modello.widget());
    h.setScenePos(modello.scenePos());
    h.setScreenPos(modello.screenPos());
    h.setLastScenePos(modello.lastScenePos());
    h.setLastScreenPos(modello.lastScreenPos());
    h.setModifiers(modello.modifiers());
    h.setTimestamp(modello.timestamp());
    h.setPos(item->mapFromScene(modello.scenePos()));
    h.setLastPos(item->mapFromScene(modello.lastScenePos()));
    h.setAccepted(false);
}

} // namespace

bool Scene::passaggioMouse(QGraphicsSceneMouseEvent* event)
{
    QGraphicsSceneHoverEvent modello(QEvent::GraphicsSceneHoverMove);
    modello.setWidget(event->widget());
    modello.setScenePos(event->scenePos());
    modello.setScreenPos(event->screenPos());
    modello.setLastScenePos(event->lastScenePos());
    modello.setLastScreenPos(event->lastScreenPos());
    modello.setModifiers(event->modifiers());
    modello.setTimestamp(event->timestamp());

    QGraphicsItem* sopra = nullptr;
    QGraphicsItem* conCursore = nullptr;
    const QList<QGraphicsItem*> sotto = itemsNelPunto(*this, event->scenePos());
    for (QGraphicsItem* item : sotto) {
        if (!conCursore && item->isEnabled() && item->hasCursor())
            conCursore = item;
        if (!sopra && item->acceptHoverEvents())
            sopra = item;
    }
    const QList<QPointer<QObject>> nuovi = sopra ? catena(sopra) : QList<QPointer<QObject>>();

    // Leaves first, innermost first, for what the pointer is no longer over.
    for (auto it = m_sorvolati.crbegin(); it != m_sorvolati.crend(); ++it) {
        QGraphicsItem* item = comeItem(*it);
        if (!item || nuovi.contains(*it) || item->scene() != this)
            continue;
        QGraphicsSceneHoverEvent uscita(QEvent::GraphicsSceneHoverLeave);
        copiaDa(uscita, modello, item);
        sendEvent(item, &uscita);
    }
    const QList<QPointer<QObject>> prima = std::exchange(m_sorvolati, nuovi);
    for (const QPointer<QObject>& anello : nuovi) {
        QGraphicsItem* item = comeItem(anello);
        if (!item || prima.contains(anello))
            continue;
        QGraphicsSceneHoverEvent entrata(QEvent::GraphicsSceneHoverEnter);
        copiaDa(entrata, modello, item);
        sendEvent(item, &entrata);
    }
    // An item's own cursor shows over it, as the view would set it.
    if (conCursore)
        impostaCursore(conCursore->cursor());
    if (!sopra || nuovi.isEmpty() || comeItem(nuovi.constLast()) != sopra)
        return false;
    QGraphicsSceneHoverEvent movimento(QEvent::GraphicsSceneHoverMove);
    copiaDa(movimento, modello, sopra);
    sendEvent(sopra, &movimento);
    return true;
}

void Scene::finePassaggio()
{
    const QList<QPointer<QObject>> sorvolati = std::exchange(m_sorvolati, {});
    for (auto it = sorvolati.crbegin(); it != sorvolati.crend(); ++it) {
        QGraphicsItem* item = comeItem(*it);
        if (!item || item->scene() != this)
            continue;
        QGraphicsSceneHoverEvent uscita(QEvent::GraphicsSceneHoverLeave);
        sendEvent(item, &uscita);
    }
}

void Scene::pressioneAQt(QGraphicsSceneMouseEvent* event)
{
    // Qt hovers what is under the pointer before a press that nothing holds; the plan's
    // hover does, as at a move.
    if (!mouseGrabberItem() && (!m_mainWin || !m_mainWin->modoDisegno))
        passaggioMouse(event);
    preparaItemsSottoIlMouse(*this, *event);
    const passaggioPiani::SenzaPassaggioDiQt senzaPassaggio(this);
    QGraphicsScene::mousePressEvent(event);
}

bool Scene::event(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneLeave)
        finePassaggio();
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        && passaggioPiani::attivazioneDaiPrimiLivelli(*this, event))
        return true;
    if (event->type() != QEvent::GraphicsSceneMouseRelease)
        return QGraphicsScene::event(event);
    auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
    const bool presa = mouseGrabberItem() != nullptr;
    bool esito = false;
    {
        const passaggioPiani::SenzaPassaggioDiQt senzaPassaggio(this);
        esito = QGraphicsScene::event(event);
    }
    const bool accettato = event->isAccepted();
    // Qt hovers after a release that an item took, with every button up; the scene's hover
    // follows the pointer only outside the drawing tools, as at a move.
    if (presa && mouse->buttons() == Qt::NoButton && !mouseGrabberItem() && (!m_mainWin || !m_mainWin->modoDisegno))
        passaggioMouse(mouse);
    event->setAccepted(accettato);
    if (auto* vista = GraphicsView::dellEvento(mouse))
        vista->rilascioConsegnato(accettato, mouse->buttons());
    return esito;
}
