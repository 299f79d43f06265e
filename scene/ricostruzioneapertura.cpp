#include "scene/ricostruzioneapertura.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/applicaoggetto.h"

#include <QTransform>
#include <QUndoStack>

namespace {

// The parametric frame of the old opening rebuilt on `nuova`, at the new width and the
// old frame's place across the wall.
void riportaInfissoParametrico(CTipoInfissoRec* vecchio, CTipoAperturaRec* nuova, CTipoMurRec* muro,
                               MainWindow* win)
{
    auto* telaio = new CTipoInfissoRec(vecchio, win, nuova);
    telaio->setRect(vecchio->rect());
    nuova->setInfisso(telaio);
    creaInfisso(nuova, true);
    CTipoObjRec* oggettoVecchio = vecchio->idOggetto();
    if (CTipoObjRec* oggetto = telaio->idOggetto()) {
        oggetto->setSelectableMovable();
        if (oggettoVecchio)
            oggetto->setPosNoSignal(QPointF(oggetto->pos().x(), oggettoVecchio->pos().y()));
        oggetto->setBoundingRect(oggetto->calculateBoundingBox());
    }
    muro->update3D();
    if (oggettoVecchio)
        oggettoVecchio->removeFrom3D();
}

// The library object applied to `vecchia` fitted again to `nuova`.
void riportaInfissoApplicato(CTipoAperturaRec* vecchia, CTipoAperturaRec* nuova, CTipoMurRec* muro,
                             MainWindow* win)
{
    if (!nuova->infisso()) {
        auto* telaio = new CTipoInfissoRec(nuova, win);
        telaio->SetTipo(kApplicaInfisso);
        telaio->setTransform(QTransform().rotate(-muro->line().angle()));
        nuova->setInfisso(telaio);
    }
    ApplicaOggetto::AggiornaApplicaInfisso(vecchia, nuova);
    muro->update3D();
}

} // namespace

CTipoAperturaRec* ricostruisciApertura(CTipoAperturaRec* vecchia, qreal distanza, qreal larghezza, bool inverti,
                                       QUndoStack* pila)
{
    CTipoMurRec* muro = vecchia ? vecchia->parentWall() : nullptr;
    if (!muro || !muro->validateOpening(distanza, larghezza, vecchia, false))
        return nullptr;
    MainWindow* win = vecchia->myDocument();
    QGraphicsScene* scena = vecchia->scene();
    if (pila)
        pila->push(new DeleteCommand(vecchia));
    vecchia->updateHandles();

    // The frame is carried over below, fitted to the new opening: the wall must not copy
    // it as it is.
    CTipoInfissoRec* telaio = vecchia->infisso();
    vecchia->setInfisso(nullptr);
    CTipoAperturaRec* nuova = muro->addOpeningNew(distanza, larghezza, vecchia);
    vecchia->setInfisso(telaio);
    if (!nuova)
        return nullptr;
    // The flip goes to the new opening alone: the old one comes back as it was on undo.
    if (inverti)
        nuova->setBiPF(!vecchia->getBiPF());
    nuova->setSelectableMovable();
    nuova->addHandles();
    if (pila)
        pila->push(new AddCommand(nuova, scena, muro, false));

    if (telaio && telaio->tipo() == kParametrico)
        riportaInfissoParametrico(telaio, nuova, muro, win);
    else if (telaio && telaio->tipo() == kApplicaInfisso)
        riportaInfissoApplicato(vecchia, nuova, muro, win);
    // The labels keep the look the user gave the old ones.
    nuova->upodateAllLabels(vecchia->getFont());
    muro->updateOpening();
    nuova->setSelected(true);
    return nuova;
}
