// The dragged stair: a copy of the default stair's flight that the drag fits into the
// dragged rectangle, or whose width and direction the drag gives, recorded at the
// release. A stair whose treads do not fit is refused without a trace.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctiposcalarec.h"

#include <QUndoStack>

#include <utility>

namespace {

// A flight whose treads come out shallower than this is no stair.
constexpr double kPedataMinima = 1;
// The width side of the flight is drawn square to the drag.
constexpr qreal kQuartoDiGiro = 90;

void copiaCampiScala(const CTipoScalaRec& modello, CTipoScalaRec& scala)
{
    scala.dislivello = modello.dislivello;
    scala.scalaQuota = modello.scalaQuota;
    scala.numPedate = modello.numPedate;
    scala.pedata = modello.pedata;
    scala.pedateVis = modello.pedateVis;
    scala.pianerottolo = modello.pianerottolo;
    scala.pianerottoloIniziale = modello.pianerottoloIniziale;
    scala.ventaglio = modello.ventaglio;
    scala.ventaglioIniziale = modello.ventaglioIniziale;
    scala.soletta = modello.soletta;
    scala.frecciaVisibile = modello.frecciaVisibile;
    scala.scalMat = modello.scalMat;
    scala.scalAlzateMat = modello.scalAlzateMat;
    scala.scalFianchiMat = modello.scalFianchiMat;
    scala.scalInfMat = modello.scalInfMat;
    scala.spessorePedata = modello.spessorePedata;
    scala.aggettoPedata = modello.aggettoPedata;
    scala.mostraStruttura = modello.mostraStruttura;
    scala.scLarghFissa = modello.scLarghFissa;
    scala.largScal = modello.largScal;
    scala.alzata = modello.alzata;
}

} // namespace

void Scene::premiScala()
{
    MainWindow* win = m_mainWin;
    TipoSelezione tipo = kNulla;
    mcurrentPos = aggiustaPunto(morigPoint, mclickedPoint, tipo, nullptr);
    setOrigPoint(mcurrentPos);
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    CTipoLucRec* piano = win->currentLayer();
    const CTipoScalaRec* modello = win->m_defaultStair;
    if (!modello || !piano) {
        qCWarning(logScena) << "Scene: a stair needs the default stair and a current floor";
        return;
    }
    auto* scala = new CTipoScalaRec(0, 0, 0, 0, piano);
    scala->setPos(piano->mapFromScene(mcurrentPos));
    scala->setMyDocument(win);
    scala->setPen(modello->pen());
    scala->setOpacity(modello->opacity());
    scala->addLabels();
    copiaCampiScala(*modello, *scala);
    copiaIdentificazione(modello, scala);
    if (m_tipoScale == kScaleDiagonale)
        scala->calcPedata();
    scala->setIsTracing(true);
    scala->setZValue(prossimoZValue());
    if (m_tipoScale == kScaleLarghezzavariabile || m_tipoScale == kScaleLarghezzafissa) {
        // The flight's length comes from its treads; the drag gives its direction.
        const qreal l = scala->pianerottolo + scala->pianerottoloIniziale + scala->numPedate * scala->pedata;
        scala->setRect(QRectF(-l, -scala->largScal, l, scala->largScal));
        scala->addLabels();
    }
    stairToDraw = scala;
    m_faseInserimento = true;
}

void Scene::muoviScala()
{
    CTipoScalaRec* scala = stairToDraw;
    if (!scala)
        return;
    const QPointF p1 = scala->mapFromScene(morigPoint);
    const QPointF p2 = scala->mapFromScene(mcurrentPos);
    const qreal a = QLineF(mcurrentPos, morigPoint).angle();
    QTransform rotazione;
    rotazione.rotate(-a - kQuartoDiGiro);
    if (m_tipoScale == kScaleDiagonale) {
        scala->setRect(utility::orientedRectF(p1, p2));
        scala->updateLabels();
        scala->calcPedata();
    } else if (m_tipoScale == kScaleLarghezzavariabile) {
        scala->largScal = QLineF(morigPoint, mcurrentPos).length();
        QRectF r = scala->rect();
        r.setTop(-scala->largScal);
        r.setHeight(scala->largScal);
        scala->setRect(r);
        scala->setTransform(rotazione);
        scala->updateLabels();
        scala->update();
    } else if (m_tipoScale == kScaleLarghezzafissa) {
        scala->setTransform(rotazione);
    }
    scala->updateLabels();
}

bool Scene::rilasciaScala(bool& fermato)
{
    MainWindow* win = m_mainWin;
    fermato = false;
    // Taken out at once: a refused stair must not stay pending and block the next press.
    CTipoScalaRec* scala = std::exchange(stairToDraw, nullptr);
    if (!scala)
        return false;
    m_faseInserimento = false;
    if (m_tipoScale == kScaleDiagonale)
        scala->calcPedata();
    if (scala->pedata < kPedataMinima || !win->undoStack) {
        removeItem(scala);
        delete scala;
        fermato = true;
        return true;
    }
    scala->setSelectableMovable();
    scala->addHandles();
    scala->addLabels();
    scala->setIsTracing(false);
    win->undoStack->push(new AddCommand(scala, this, scala->parentItem()));
    if (win->gPOG.selUltimoElem)
        scala->selectItem();
    CTipoScalaRec::fillUserFields(win);
    avanzaPunti();
    return true;
}
