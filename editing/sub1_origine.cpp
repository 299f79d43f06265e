// Placing the origin in use at a clicked point (see sub1_unit.h).
#include "editing/sub1_unit.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

void subFissaOrigine(MainWindow* mainWin, const QPointF pt)
{
    if (!mainWin)
        return;
    if (mainWin->gPOX.origineLocale) {
        mainWin->gPOF.origLocX = pt.x();
        mainWin->gPOF.origLocY = pt.y();
        if (Scene* scena = mainWin->getScene())
            scena->invalidate();
        return;
    }
    const bool si = Prompter::current()->question(
        QCoreApplication::translate("sub1_unit", "Riposizionamento origine \"Globale\"?"),
        QCoreApplication::translate(
            "sub1_unit",
            "Di solito è sufficiente riposizionare l'origine \"locale\".\nOperazione non è annullabile."));
    if (!si)
        return;
    {
        // The drawing moves as it is, locked elements too, with nothing recorded and no
        // 3D update element by element.
        const bool sospesoPrima = mainWin->sospendiUndoRedo();
        mainWin->setSospendiUndoRedo(true);
        QScopedValueRollback<bool> interattivo(mainWin->gPOG.elaborazioneInterattiva3D, false);
        traslaPianoCm(mainWin->overlayLayer, -pt.x(), -pt.y());
        if (cameraItem* camera = mainWin->camera())
            camera->trasla(-pt.x(), -pt.y());
        for (CTipoLucRec* piano : std::as_const(mainWin->mainHdl))
            traslaPianoCm(piano, -pt.x(), -pt.y());
        mainWin->setSospendiUndoRedo(sospesoPrima);
    }
    mainWin->aggiornaModello3D();
}
