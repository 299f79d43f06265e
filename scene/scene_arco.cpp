// The dragged arc: the press places the centre and records the arc at once, the drag
// shows the radius, the first release fixes radius and start angle, then kDrawArc2 follows
// the end angle until its release completes the arc. A release within one screen pixel
// of the centre refuses the arc and takes its entry back.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/indicistile.h"
#include "elements/ctipoarcorec.h"
#include "elements/elementocurvo.h"
#include "styles/ctipofill.h"

#include <QPainterPath>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {

constexpr qreal kGiroCompleto = 360;

// The angle of `p` about the origin in degrees, counter-clockwise on the screen, 0 to 360.
qreal angoloSulloSchermo(QPointF p)
{
    const qreal a = qRadiansToDegrees(std::atan2(-p.y(), p.x()));
    return a < 0 ? a + kGiroCompleto : a;
}

QRectF quadratoDelCerchio(qreal raggio)
{
    return QRectF(-raggio, -raggio, 2 * raggio, 2 * raggio);
}

} // namespace

void Scene::premiArco()
{
    setOrigPoint(mcurrentPos);
    // A pending arc of its own counts too: a second one would lose the first.
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw || arcPathToDraw)
        return;
    creaArco(mcurrentPos);
}

CTipoArcoRec* Scene::creaArco(QPointF centro)
{
    MainWindow* win = m_mainWin;
    CTipoLucRec* piano = win->currentLayer();
    const CTipoArcoRec* modello = win->m_defaultArcPat;
    if (!modello || !piano || !win->undoStack) {
        qCWarning(logScena) << "Scene: an arc needs the default arc, a current floor and the undo stack";
        return nullptr;
    }
    auto* arco = new CTipoArcoRec(piano, win);
    arco->setPos(piano->mapFromScene(centro));
    arco->setOpacity(modello->opacity());
    arco->setMyDocument(win);
    arco->setPen(modello->pen());
    arco->setPenSpessore(modello->spessore());
    arco->setTipoArco(mtipoArco);
    arco->setRadius(0);
    // The arc sits on its centre: its own origin.
    arco->setCenter(QPointF(0, 0));
    if (win->myfillAttuale)
        arco->setIndexFill(win->m_fillAttualeIndex, indicistile::tipoFillDaValore(win->myfillAttuale->tipo()));
    else
        arco->setIndexFill(0, undefined);
    arco->setColoreArea(win->coloreAttualeAree);
    arco->setIsTracing(true);
    arco->addLabels();
    arco->setZValue(prossimoZValue());
    copiaIdentificazione(modello, arco);
    arcPathToDraw = arco;
    m_faseInserimento = true;
    win->undoStack->push(new AddCommand(arco, this, piano));
    return arco;
}

void Scene::muoviArco()
{
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco)
        return;
    const QPointF p = arco->mapFromScene(mcurrentPos);
    const qreal a = angoloSulloSchermo(p);
    const qreal raggio = std::hypot(p.x(), p.y());
    arco->setAngoloIniziale(a);
    arco->setAngoloFinale(a + kGiroCompleto);
    arco->setRadius(raggio);
    // The radius being dragged and the whole circle it makes.
    QPainterPath percorso;
    percorso.moveTo(0, 0);
    percorso.lineTo(p);
    percorso.arcMoveTo(quadratoDelCerchio(raggio), 0);
    percorso.arcTo(quadratoDelCerchio(raggio), 0, kGiroCompleto);
    arco->setPath(percorso);
    checkScroll(mcurrentPos);
    arco->updateLabels();
}

void Scene::scartaArco()
{
    // Recorded since its press: the entry leaves the stack before the arc is freed.
    QGraphicsItem* arco = std::exchange(arcPathToDraw, nullptr);
    m_faseInserimento = false;
    liberaInSospeso(arco);
}

bool Scene::rilasciaArco()
{
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco)
        return false;
    return fissaRaggioArco(arco->mapFromScene(mcurrentPos));
}

bool Scene::fissaRaggioArco(QPointF p)
{
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco)
        return false;
    if (troppoCorto(QLineF(QPointF(), p))) {
        scartaArco();
        avanzaPunti();
        return true;
    }
    const qreal a = angoloSulloSchermo(p);
    // A release with no move before it still gives the radius.
    arco->setRadius(std::hypot(p.x(), p.y()));
    arco->setAngoloIniziale(a);
    arco->setAngoloFinale(a);
    previousMode = kDrawArc;
    setMode(kDrawArc2);
    avanzaPunti();
    return true;
}

void Scene::muoviArco2()
{
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco)
        return;
    const qreal fine = angoloSulloSchermo(arco->mapFromScene(mcurrentPos));
    arco->setAngoloFinale(fine);
    const qreal inizio = arco->angoloIniziale();
    const QRectF quadrato = quadratoDelCerchio(arco->radius());
    // Shown closed whatever its kind, so that the span reads at a glance.
    QPainterPath percorso;
    percorso.arcMoveTo(quadrato, inizio);
    const QPointF partenza = percorso.currentPosition();
    percorso.arcTo(quadrato, inizio, elementoCurvo::ampiezza(inizio, fine));
    percorso.lineTo(0, 0);
    percorso.lineTo(partenza);
    arco->setPath(percorso);
    arco->updateLabels();
}

bool Scene::rilasciaArco2(QPointF rilascio)
{
    MainWindow* win = m_mainWin;
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco)
        return false;
    if (troppoCorto(QLineF(QPointF(), arco->mapFromScene(rilascio)))) {
        // The tool stays: presses do nothing until another tool or Escape.
        scartaArco();
        avanzaPunti();
        return true;
    }
    arcPathToDraw = nullptr;
    m_faseInserimento = false;
    arco->setAngoloFinale(angoloSulloSchermo(arco->mapFromScene(mcurrentPos)));
    arco->setCenter(QPointF(0, 0));
    arco->ricostruisciPercorso();
    copiaIdentificazione(win->m_defaultArcPat, arco);
    arco->setSelectableMovable();
    arco->addHandles();
    arco->addLabels();
    if (win->gPOG.selUltimoElem)
        arco->selectItem();
    CTipoArcoRec::fillUserFields(win);
    arco->setIsTracing(false);
    arcToDraw = nullptr;
    setMode(win->m_insert2Click ? kSetClickMouseArc_1 : kDrawArc);
    avanzaPunti();
    return true;
}
