/*
 * Swaps the sides of each wall still in the list, then asks for one redraw after the whole batch.
 * For each wall the outline is read in scene coordinates, the axis is turned round, the lines are
 * written back crosswise, and the openings are placed again before labels, frames and 3D are
 * refreshed.
 */
#include "commands/invertimuri.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QObject>

InvertiMuri::InvertiMuri(const QList<CTipiElementi*>& muri, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_muri(muri)
{
    setText(QObject::tr("Inverti muri"));
}

void InvertiMuri::redo()
{
    inverti();
}

void InvertiMuri::undo()
{
    inverti();
}

void InvertiMuri::inverti()
{
    MainWindow* win = nullptr;
    m_muri.perOgni([&win](CTipiElementi* elemento) {
        if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento)) {
            invertiLati(muro);
            win = muro->myDocument();
        }
    });
    if (win)
        win->usaRenderOneFrame();
}

void InvertiMuri::invertiLati(CTipoMurRec* muro)
{
    // All lines are taken before the first change, since moving the wall shifts its coordinates.
    const QLineF sinistra = muro->getLeftScene();
    const QLineF destra = muro->getRightScene();
    const QLineF fronte = muro->getFrontScene();
    const QLineF retro = muro->getBackScene();
    const QLineF asse = muro->getAxeScene();

    muro->preparaCambioContorno();
    muro->setPosNoSignal(muro->parentItem() ? muro->parentItem()->mapFromScene(asse.p2()) : asse.p2());
    // Mapped after the move, because the local coordinates depend on the wall's new position at
    // the old far end.
    const QLineF locale = utility::mapFromSceneLine(asse, muro);
    muro->setLine(QLineF(locale.p2(), locale.p1()));
    // Each line keeps its own point order.
    muro->setRightP1Scene(sinistra.p1());
    muro->setRightP2Scene(sinistra.p2());
    muro->setLeftP1Scene(destra.p1());
    muro->setLeftP2Scene(destra.p2());
    muro->setFrontP1Scene(retro.p1());
    muro->setFrontP2Scene(retro.p2());
    muro->setBackP1Scene(fronte.p1());
    muro->setBackP2Scene(fronte.p2());
    muro->updateHandles();
    muro->updateLabels();

    const qreal lunghezza = muro->line().length();
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    // The distance now counts from the other end: on a wall of 400, an opening of 80 at 50 goes to
    // 400 - (50 + 80) = 270, and a second swap gives 50 again.
    for (CTipoAperturaRec* apertura : aperture)
        apertura->setDist_abs_extr_1(lunghezza - (apertura->dist_abs_extr_1() + apertura->larghezza()));
    muro->updateOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->updateLabels();
    muro->updateInfissi();
    muro->update3D();
}
