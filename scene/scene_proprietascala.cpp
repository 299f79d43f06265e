// The stair page's setters and the appliers of one stair. The setters turn an edit into
// one undoable command on the selection; the appliers are the one place where the value
// enters a stair and its plan rectangle, riser arithmetic, labels and grips follow. Only
// the material appliers rebuild the 3D stair at once: for the rest the commands mark the
// 3D model for its next refresh.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandiscala.h"
#include "elements/ctiposcalarec.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsItem>

namespace {

// An item that is not a stair gives null, and the appliers then return false with nothing written.
CTipoScalaRec* scalaDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_STAIRS) ? dynamic_cast<CTipoScalaRec*>(item) : nullptr;
}

// The result is true with or without a window, so that an applier can end by returning this call.
// It belongs after the last write, so that the frame is asked for once the stair is complete.
bool fotogrammaScala(const Scene& scena)
{
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
    return true;
}

// The plan rectangle is as long as the run and as wide as the stair; its corner stays.
void adattaRettangolo(CTipoScalaRec* scala)
{
    // This is a copy, so nothing moves until setRect. QRectF's setWidth and setHeight shift only
    // the right and bottom edges, which is what keeps the top left corner in place.
    QRectF r = scala->rect();
    // The run is both landings plus all the treads: landings of 100 and 120 with 10 treads of 30
    // give 100 + 120 + 300 = 520. A caller must have stored its new value before this sum is made.
    r.setWidth(scala->pianerottoloIniziale + scala->pianerottolo + scala->numPedate * scala->pedata);
    r.setHeight(scala->largScal);
    scala->setRect(r);
    // Labels and grips are refreshed after setRect so that they find the new rectangle.
    scala->updateLabels();
    scala->updateHandles();
    scala->update();
}

} // namespace

bool Scene::UpdateAggettoPedata(qreal valore)
{
    return spingiSuSelezione<ChangeAggettoPedataCommand>(this, valore);
}

// The riser and the total rise depend on each other: an edit of the riser makes the rise follow,
// and an edit through UpdateDislivello makes the riser follow.
bool Scene::UpdateAlzata(qreal valore)
{
    return spingiSuSelezione<ChangeAlzataCommand>(this, valore);
}

bool Scene::UpdateDislivello(qreal valore)
{
    return spingiSuSelezione<ChangeDislivelloCommand>(this, valore);
}

bool Scene::UpdateLargezzaScala(qreal valore)
{
    return spingiSuSelezione<ChangeLarghezzaScalaCommand>(this, valore);
}

bool Scene::UpdateMeterialeAlzata(CTipoMateriale* valore)
{
    return spingiSuSelezione<ChangeMaterialAlzataCommand>(this, valore);
}

bool Scene::UpdateMeterialeFianchi(CTipoMateriale* valore)
{
    return spingiSuSelezione<ChangeMaterialFianchiCommand>(this, valore);
}

bool Scene::UpdateMeterialeInferiore(CTipoMateriale* valore)
{
    return spingiSuSelezione<ChangeMaterialInferioreCommand>(this, valore);
}

bool Scene::UpdateMeterialPedata(CTipoMateriale* valore)
{
    return spingiSuSelezione<ChangeMaterialPedataCommand>(this, valore);
}

bool Scene::UpdateMostraFreccia(bool valore)
{
    return spingiSuSelezione<ChangeMostraFrecciaCommand>(this, valore);
}

bool Scene::UpdateMostraStruttura(bool valore)
{
    return spingiSuSelezione<ChangeMostraStrutturaCommand>(this, valore);
}

bool Scene::UpdateNumeroPedate(int valore)
{
    return spingiSuSelezione<ChangeNumeroPedateCommand>(this, valore);
}

bool Scene::UpdatePedata(qreal valore)
{
    return spingiSuSelezione<ChangePedataCommand>(this, valore);
}

// The number of treads shown is a value of its own, apart from the number of treads the stair has,
// which UpdateNumeroPedate sets.
bool Scene::UpdatePedateVisibili(int valore)
{
    return spingiSuSelezione<ChangePedateVisCommand>(this, valore);
}

bool Scene::UpdatePianerottoloFinale(qreal valore)
{
    return spingiSuSelezione<ChangePianerottoloFinaleCommand>(this, valore);
}

bool Scene::UpdatePianerottoloIniziale(qreal valore)
{
    return spingiSuSelezione<ChangePianerottoloInizialeCommand>(this, valore);
}

bool Scene::UpdateQuotaIniziale(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaInizialeCommand>(this, valore);
}

bool Scene::UpdateSpessorePedata(qreal valore)
{
    return spingiSuSelezione<ChangeSpessorePedataCommand>(this, valore);
}

bool Scene::UpdateSpessoreSoletta(qreal valore)
{
    return spingiSuSelezione<ChangeSpessoreSolettaCommand>(this, valore);
}

bool Scene::UpdateVentaglioFinale(int valore)
{
    return spingiSuSelezione<ChangeVentaglioFinaleCommand>(this, valore);
}

bool Scene::UpdateVentaglioIniziale(int valore)
{
    return spingiSuSelezione<ChangeVentaglioInizialeCommand>(this, valore);
}

// The depth of a tread enters the length of the run, so the rectangle is fitted again. The riser
// arithmetic is left alone.
bool Scene::changPedataItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->pedata = valore;
    adattaRettangolo(scala);
    return fotogrammaScala(*this);
}

// `numPedate` is not touched, so the rectangle keeps its length and a repaint of the plan is
// enough.
bool Scene::changPedateVisibiliItem(QGraphicsItem* item, int valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->pedateVis = valore;
    scala->update();
    return fotogrammaScala(*this);
}

// The overhang is no part of the rectangle's sum, so the plan needs no refit and no repaint; the
// value waits in the stair for the next 3D refresh.
bool Scene::changeAggettoPedataItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->aggettoPedata = valore;
    return fotogrammaScala(*this);
}

bool Scene::changeAlzataItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->alzata = valore;
    // The entered riser is the fixed value here and the total rise is worked out from it. Calling
    // calcolaAlzata instead would recompute the very field just written.
    scala->calcolaDislivello();
    return fotogrammaScala(*this);
}

bool Scene::changeDislivelloItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->dislivello = valore;
    // The mirror of changeAlzataItem: the entered rise is kept and the riser is worked out from
    // it, so the field must be written before this call.
    scala->calcolaAlzata();
    return fotogrammaScala(*this);
}

// The width of the stair is the height of the plan rectangle, so this edit moves the bottom edge
// and leaves the length of the run as it was.
bool Scene::changeLargezzaScalaItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->largScal = valore;
    adattaRettangolo(scala);
    return fotogrammaScala(*this);
}

// The arrow concerns the drawing in plan, so a repaint is all that follows.
bool Scene::changeMostraFrecciaItem(QGraphicsItem* item, bool valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->frecciaVisibile = valore;
    scala->update();
    return fotogrammaScala(*this);
}

bool Scene::changeMostraStrutturaItem(QGraphicsItem* item, bool valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->mostraStruttura = valore;
    return fotogrammaScala(*this);
}

// The number of treads counts twice: it sets the length in plan and takes part in the riser
// arithmetic. Going from 10 to 12 treads of 30 makes the rectangle 60 longer, then the riser is
// worked out again. The new count must be stored before both calls.
bool Scene::changeNumeroPedateItem(QGraphicsItem* item, int valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->numPedate = valore;
    adattaRettangolo(scala);
    scala->calcolaAlzata();
    return fotogrammaScala(*this);
}

// The final landing is the field called plain `pianerottolo`; the one at the start has its own
// field, `pianerottoloIniziale`. Both are added to the run, so the rectangle is fitted again here.
bool Scene::changePianerottoloFinaleItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->pianerottolo = valore;
    adattaRettangolo(scala);
    return fotogrammaScala(*this);
}

// The corner of the rectangle stays, so a longer first landing moves the far edge: from 100 to 150
// the right side shifts by 50. The riser is worked out again after the fit.
bool Scene::changePianerottoloInizialeItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->pianerottoloIniziale = valore;
    adattaRettangolo(scala);
    scala->calcolaAlzata();
    return fotogrammaScala(*this);
}

// The starting elevation enters neither the rectangle nor the riser arithmetic, so storing it is
// enough and the plan stays as it is.
bool Scene::changeQuotaInizialeItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->scalaQuota = valore;
    return fotogrammaScala(*this);
}

// Like the overhang, this thickness has no part in the plan rectangle, so no refit or repaint
// follows.
bool Scene::changeSpessorePedataItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->spessorePedata = valore;
    return fotogrammaScala(*this);
}

bool Scene::changeSpessoreSolettaItem(QGraphicsItem* item, qreal valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->soletta = valore;
    return fotogrammaScala(*this);
}

// The final winder is the field called plain `ventaglio`. It is no term of the run's sum, so the
// rectangle keeps its size, but the riser is worked out again.
bool Scene::changeVentaglioFinaleItem(QGraphicsItem* item, int valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->ventaglio = valore;
    scala->calcolaAlzata();
    // The repaint is asked for here because adattaRettangolo, which does it for the length and
    // width edits, is not called.
    scala->update();
    return fotogrammaScala(*this);
}

// Same steps as for the final winder, on the field of the starting one: riser first, then the
// repaint.
bool Scene::changeVentaglioInizialeItem(QGraphicsItem* item, int valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->ventaglioIniziale = valore;
    scala->calcolaAlzata();
    scala->update();
    return fotogrammaScala(*this);
}

namespace {

// A stair inside a library object is rebuilt with the object, not alone; the default
// stair has no 3D form.
void ricostruisciScala(CTipoScalaRec* scala)
{
    const QGraphicsItem* padre = scala->parentItem();
    if (m_ogreApp && scala->scene() && !(padre && eDiTipo(padre, TYPE_OGGETTI)))
        m_ogreApp->updateStair(scala);
}

} // namespace

// Treads, risers, sides and underside each have their own material pointer, so this edit leaves
// the other three alone. The pointer is stored as it comes, null included.
bool Scene::changeMaterialePedateItem(QGraphicsItem* item, CTipoMateriale* valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->scalMat = valore;
    ricostruisciScala(scala);
    return true;
}

bool Scene::changeMaterialeAlzateItem(QGraphicsItem* item, CTipoMateriale* valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    // The material must be in the stair before the next call, which is given the stair alone and
    // not the material.
    scala->scalAlzateMat = valore;
    ricostruisciScala(scala);
    return true;
}

bool Scene::changeMaterialeFianchiItem(QGraphicsItem* item, CTipoMateriale* valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->scalFianchiMat = valore;
    ricostruisciScala(scala);
    return true;
}

// Plan, rectangle and riser arithmetic do not depend on a material, so none of them is refreshed
// here.
bool Scene::changeMaterialeInferioreItem(QGraphicsItem* item, CTipoMateriale* valore)
{
    CTipoScalaRec* scala = scalaDaApplicare(item);
    if (!scala)
        return false;
    scala->scalInfMat = valore;
    ricostruisciScala(scala);
    return true;
}
