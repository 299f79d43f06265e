// The stretch tool's axis: pressed and dragged on the plan, kept on the horizontal or
// the vertical through the press, measured at the release, where the parametric stretch
// asks its amounts and stretches the current floor (every floor when the whole drawing
// was asked for) or the one selected object.
#include "scene/scene.h"

#include "Dialog/dialogstiramentoparametrico.h"
#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "editing/sub1_unit.h"
#include "elements/ctipoobjrec.h"
#include "scene/graphicsview.h"

#include <QGraphicsLineItem>
#include <QPen>
#include <QUndoStack>

#include <utility>

namespace {

// Shorter axes (centimetres) stretch nothing.
constexpr qreal kAsseStiramentoMinimo = 20;
constexpr short kStiraOggetto = 1;
constexpr short kStiraPiano = 0;

bool asseVerticale(const QLineF& asse)
{
    return qFuzzyCompare(asse.x1(), asse.x2());
}

// The one object selected, or the message that says why there is none.
void stiraOggettoSelezionato(MainWindow* win, const QLineF& asse, const DialogStiramentoParametrico& dialogo)
{
    const QList<CTipiElementi*> selezionati = win->getScene()->listSelectedItem(false, false);
    if (selezionati.size() != 1) {
        utility::alertMessage(Scene::tr("Non è selezionato un singolo oggetto"));
        return;
    }
    auto* oggetto = dynamic_cast<CTipoObjRec*>(selezionati.constFirst());
    if (!oggetto) {
        utility::alertMessage(Scene::tr("Non è selezionato un oggetto"));
        return;
    }
    stretchOggetto(win->currentLayer(), oggetto, asse, dialogo.valStretchsxup(), dialogo.valStretchdxdown());
}

void stiraPiani(MainWindow* win, const QLineF& asse, const DialogStiramentoParametrico& dialogo, bool tutti)
{
    const qreal val1 = dialogo.valStretchsxup();
    const qreal val2 = dialogo.valStretchdxdown();
    QList<CTipoLucRec*> piani;
    if (tutti) {
        for (CTipoLucRec* piano : std::as_const(win->mainHdl))
            if (piano && !piano->deleted())
                piani.append(piano);
    } else if (CTipoLucRec* corrente = win->currentLayer()) {
        piani.append(corrente);
    }
    if (piani.isEmpty())
        return;
    {
        // The floors of the whole drawing come back with one undo.
        const MacroAnnullabile macro(tutti ? win->undoStack : nullptr, Scene::tr("Stira disegno"));
        for (CTipoLucRec* piano : std::as_const(piani))
            eseguistretch(asse, piano, val1, val2, dialogo.stretchMurPorFin(), dialogo.stretchOggetti(),
                          dialogo.stretchPuntiAggancio(), dialogo.stretchLuci());
    }
    if (GraphicsView* vista = win->m_view)
        vista->setToolTip(QString());
}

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
    const bool tuttiIPiani = std::exchange(m_stiraTuttiIPiani, false);
    if (!lineToDraw)
        return;
    if (lineToDraw->line().length() < kAsseStiramentoMinimo) {
        utility::alertMessage(tr("Asse stiramento troppo breve!"));
    } else {
        const QLineF asse(lineToDraw->mapToScene(lineToDraw->line().p1()),
                          lineToDraw->mapToScene(lineToDraw->line().p2()));
        const bool suOggetto = win->m_statoSelezione == kOggetto;
        DialogStiramentoParametrico dialogo(win, asseVerticale(asse), suOggetto ? kStiraOggetto : kStiraPiano);
        if (dialogo.exec() == QDialog::Accepted) {
            if (suOggetto)
                stiraOggettoSelezionato(win, asse, dialogo);
            else
                stiraPiani(win, asse, dialogo, tuttiIPiani);
        }
    }

    // The dialog may have let events run: the axis is still this tool's.
    if (lineToDraw) {
        removeItem(lineToDraw);
        delete lineToDraw;
        lineToDraw = nullptr;
    }
    win->resetSceneMode();
    aggiornaCampi(mcurrentPos);
    mpreviousPoint = morigPoint;
    morigPoint = mcurrentPos;
    if (GraphicsView* vista = win->m_view)
        vista->setToolTip(QString());
}
