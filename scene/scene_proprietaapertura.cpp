// The opening page's setters and the appliers of one opening. The setters turn an edit
// into one undoable command on the selection; the appliers are the one place where the
// value enters an opening and its drawing, labels, 3D form and frame follow.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandiapertura.h"
#include "core/categorielog.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsItem>

namespace {

// Valid material indexes are 0 and 1.
constexpr int kSlotMaterialiApertura = 2;
constexpr short kTipoAperturaMin = 1;
constexpr short kTipoAperturaMax = 6;

// Common gate of the appliers: gives null when the item is not of the opening type or the cast
// fails, and the applier then returns false without changing anything.
CTipoAperturaRec* aperturaDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr;
}

// A parametric frame is rebuilt to the changed opening; frames of other kinds (glass
// only, a library object the user applied) are theirs to keep as they are.
void rifaiInfisso(const Scene& scena, CTipoAperturaRec* apertura)
{
    CTipoInfissoRec* infisso = apertura->infisso();
    MainWindow* win = scena.mainWin();
    if (!win || !infisso || infisso->tipo() != kParametrico)
        return;
    win->aggiornaInfisso(apertura, infisso);
}

// Called at the end of an applier, once the value and the 3D form are updated, so that the
// requested frame can show them. Without a main window it does nothing.
void fotogramma(const Scene& scena)
{
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
}

} // namespace

bool Scene::UpdateAltezzaApertura(qreal valore)
{
    return spingiSuSelezione<ChangeAltezzaAperturaCommand>(this, valore);
}

bool Scene::UpdateSoglDavApertura(qreal valore)
{
    return spingiSuSelezione<ChangeSoglDavAperturaCommand>(this, valore);
}

bool Scene::UpdateSpessoreDavanzaleApertura(qreal valore)
{
    return spingiSuSelezione<ChangeSpessoreDavanzaleAperturaCommand>(this, valore);
}

bool Scene::UpdateFrecciaApertura(qreal valore)
{
    return spingiSuSelezione<ChangeFrecciaAperturaCommand>(this, valore);
}

// The command takes the main window as an argument, so without one nothing is pushed and the
// result is false. The part number travels with the value, and the applier hands both to the
// opening.
bool Scene::UpdateAmpMazRLApertura(qreal valore, short part)
{
    MainWindow* win = mainWin();
    if (!win)
        return false;
    return cambioproprieta::spingi(this, new ChangeAmpMazRLAperturaCommand(selectedItems(), valore, part, win));
}

bool Scene::UpdateDimMazRLApertura(qreal valore, short part)
{
    MainWindow* win = mainWin();
    if (!win)
        return false;
    return cambioproprieta::spingi(this, new ChangeDimMazRLAperturaCommand(selectedItems(), valore, part, win));
}

// The value is not checked here; changeTipoAperturaItem refuses one outside the known kinds when
// it is applied.
bool Scene::UpdateTipoApertura(short valore)
{
    return spingiSuSelezione<ChangeTipoAperturaCommand>(this, valore);
}

bool Scene::UpdateGeometriaApertura(short valore)
{
    return spingiSuSelezione<ChangeGeometriaAperturaCommand>(this, valore);
}

bool Scene::UpdateIsPortaApertura(bool valore)
{
    return spingiSuSelezione<ChangeIsPortaAperturaCommand>(this, valore);
}

bool Scene::UpdateAperturaSemplificata(bool valore)
{
    return spingiSuSelezione<ChangeAperturaSemplificataCommand>(this, valore);
}

bool Scene::UpdateIsVisibleApertura(bool valore)
{
    return spingiSuSelezione<ChangeIsVisibileAperturaCommand>(this, valore);
}

// Index and material go into the command as given. The range of the index is tested only in
// changeMaterialeAperturaItem.
bool Scene::UpdateMeterialeApertura(int index, CTipoMateriale* valore)
{
    MainWindow* win = mainWin();
    if (!win)
        return false;
    return cambioproprieta::spingi(this, new ChangeMaterialAperturaCommand(selectedItems(), index, valore, win));
}

// The default opening holds separate heights for door and window, so getPortaSI picks the one to
// write. A placed opening has its single height set, then its labels and 3D form follow.
bool Scene::changeAltezzaAperturaItem(QGraphicsItem* item, qreal valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    if (apertura->isDefaultOpening()) {
        // Only the height of the default's current kind: the other kind keeps its own.
        if (apertura->getPortaSI())
            apertura->setAltezzaPorta(valore);
        else
            apertura->setAltezzaFinestra(valore);
    } else {
        // The height goes in first because the labels and the wall are then refreshed from the
        // opening's new state.
        apertura->setAltezza(valore);
        apertura->updateLabels();
        apertura->update3D(); // rebuilds its wall; skips the default opening itself
    }
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

// The default opening takes the value too, but its labels and 3D form are left alone. The frame
// step runs for both kinds and acts only on a parametric frame.
bool Scene::changeSoglDavAperturaItem(QGraphicsItem* item, qreal valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setDavSoglia(valore);
    if (!apertura->isDefaultOpening()) {
        apertura->updateLabels();
        apertura->update3D();
    }
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

bool Scene::changeSpessoreDavanzaleAperturaItem(QGraphicsItem* item, qreal valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setSpessDavPF(valore);
    // Schedules a repaint of the plan symbol; update3D on the next line handles the 3D side
    // separately.
    apertura->update();
    apertura->update3D();
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

bool Scene::changeFrecciaAperturaItem(QGraphicsItem* item, qreal valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setValPF(valore);
    apertura->update3D();
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

// Sets the value for one part of the opening, chosen by the part number, then refreshes the plan
// and the 3D form. The frame is not rebuilt here.
bool Scene::changeAmpMazRLAperturaItem(QGraphicsItem* item, qreal valore, short part)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setAmpMazzPF(part, valore);
    apertura->update();
    apertura->update3D();
    fotogramma(*this);
    return true;
}

bool Scene::changeDimMazRLAperturaItem(QGraphicsItem* item, qreal valore, short part)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setDimMazzPF(part, valore);
    apertura->update();
    apertura->update3D();
    fotogramma(*this);
    return true;
}

bool Scene::changeTipoAperturaItem(QGraphicsItem* item, short valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    // The drawing and the 3D form know placement kinds 1 to 6 only.
    if (valore < kTipoAperturaMin || valore > kTipoAperturaMax) {
        // Refused before anything is written: 0 or 7, for example, leaves the opening as it was
        // and only logs a warning, while 1 and 6 are accepted.
        qCWarning(logScena) << "changeTipoAperturaItem: no placement kind" << valore;
        return false;
    }
    apertura->setTipoPF(valore);
    apertura->update3D();
    apertura->update();
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

// Unlike the other appliers that touch the frame, this one asks the main window for a new frame
// through creaNuovoInfisso instead of updating the present one.
bool Scene::changeGeometriaAperturaItem(QGraphicsItem* item, short valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setFormaPF(valore);
    apertura->update3D();
    // A new shape needs a new frame object, built from the frame's own parameters.
    CTipoInfissoRec* infisso = apertura->infisso();
    // Only a parametric frame that already has an object id is replaced; glass-only frames,
    // library objects and frames without an id stay as they are.
    if (infisso && infisso->tipo() == kParametrico && infisso->idOggetto()) {
        if (MainWindow* win = mainWin())
            win->creaNuovoInfisso(apertura, infisso);
    }
    fotogramma(*this);
    return true;
}

// On the default opening this flag also decides which height changeAltezzaAperturaItem writes
// next: the door height after true, the window height after false.
bool Scene::changeIsPortaAperturaItem(QGraphicsItem* item, bool valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setPortaSI(valore);
    apertura->update3D();
    // The frame follows the switch only on a placed opening; the default one just records the new
    // kind.
    if (!apertura->isDefaultOpening())
        rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

bool Scene::changeAperturaSemplificataItem(QGraphicsItem* item, bool valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    apertura->setDimAutoPF(valore);
    apertura->update3D();
    apertura->update();
    rifaiInfisso(*this, apertura);
    fotogramma(*this);
    return true;
}

bool Scene::changeIsVisibileAperturaItem(QGraphicsItem* item, bool valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    if (!apertura)
        return false;
    // The opening stores visibility as a number, so true becomes 1 and false 0.
    apertura->setTipoVisibilita(valore ? 1 : 0);
    apertura->update3D();
    fotogramma(*this);
    return true;
}

// Stores the material in one of the opening's slots. The result is true once it is stored, even
// when the conditions below skip the 3D rebuild.
bool Scene::changeMaterialeAperturaItem(QGraphicsItem* item, int index, CTipoMateriale* valore)
{
    CTipoAperturaRec* apertura = aperturaDaApplicare(item);
    // An index of -1 or 2 is turned away here, before it reaches the opening's slots.
    if (!apertura || index < 0 || index >= kSlotMaterialiApertura)
        return false;
    apertura->setMateriale(index, valore);
    // An opening inside a library object is rebuilt with the object, not alone.
    const QGraphicsItem* padre = apertura->parentItem();
    // The rebuild needs the 3D view and a parent that is not a library object. An opening with no
    // parent, or the default one, keeps the material without a rebuild.
    if (m_ogreApp && padre && !eDiTipo(padre, TYPE_OGGETTI) && !apertura->isDefaultOpening())
        apertura->update3D();
    return true;
}
