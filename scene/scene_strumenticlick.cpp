// The editing tools that take their point from one click on the plan: rotation, mirror
// and scaling about the clicked point, the roto-translation by four clicks, and the hole
// tool. Each ends by giving back the tool that was in use before it.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/attaccaforo.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "editing/sub1_unit.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/rototraslazionequattropunti.h"

#include <OgreVector.h>

#include <QAbstractButton>
#include <QDebug>
#include <QUndoStack>

namespace {

// The vertices of a circle or an ellipse made into a hole.
constexpr int kLatiForoCurvo = 40;

// The plan's y goes into the vector's z and the vector's y stays 0: a click at (120, 50) becomes
// (120, 0, 50).
Ogre::Vector3 centroNuvola(QPointF p)
{
    return Ogre::Vector3(float(p.x()), 0.0F, float(p.y()));
}

// Gives null for a null item as well as for another kind, so callers can pass a parentItem()
// result without checking it first.
CTipoSolSpezRec* poligonoDi(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
}

} // namespace

// Leaves the current tool for the one held in previousMode. The cursor follows the arrow button,
// and a button that is not found counts as not checked, which gives the pen.
void MainWindow::resetSceneMode()
{
    if (!m_scene)
        return;
    m_scene->setMode(m_scene->previousMode);
    const auto* freccia = findChild<QAbstractButton*>(QStringLiteral("toolButton_Freccia"));
    if (freccia && freccia->isChecked())
        m_scene->setSelectionCursor();
    else
        m_scene->setPenCursor();
}

// True means the press was used up here, false that the current mode is not one of these tools.
// Cases that break share the ending below the switch; cases that return either wait for more
// clicks or look after their own ending.
bool Scene::premiStrumentoClick()
{
    MainWindow* win = m_mainWin;
    if (!win)
        return false;
    const QPointF p = morigPoint;
    // With no selection state the whole current floor is transformed, otherwise the elements in
    // m_list_currentSelection. The amounts were left in the window's m_tmp fields before the
    // click.
    const bool tuttoIlPiano = win->m_statoSelezione == kNessuna;
    switch (sceneMode) {
    case kSetClickMouseRotation:
        if (tuttoIlPiano)
            ruotaPianoCm(win->currentLayer(), p, centroNuvola(p), win->m_tmpdoubleVal1);
        else
            ruotaSelezioneCm(win->m_list_currentSelection, p, centroNuvola(p), win->m_tmpdoubleVal1);
        break;
    case kSetClickMouseReversal:
        if (tuttoIlPiano)
            invertiPianoCm(win->currentLayer(), p, centroNuvola(p), win->m_tmpboolVal1, win->m_tmpboolVal2);
        else
            invertiSelezioneCm(win->m_list_currentSelection, p, centroNuvola(p), win->m_tmpboolVal1,
                               win->m_tmpboolVal2);
        break;
    case kSetClickMouseDeformation:
        if (tuttoIlPiano)
            deformaPianoCm(win->currentLayer(), p, centroNuvola(p), win->m_tmpdoubleVal1, win->m_tmpdoubleVal2,
                           win->m_tmpdoubleVal3);
        else
            deformaSelezioneCm(win->m_list_currentSelection, p, centroNuvola(p), win->m_tmpdoubleVal1,
                               win->m_tmpdoubleVal2, win->m_tmpdoubleVal3);
        break;
    // The first three clicks each store a point and step sceneMode on by direct assignment.
    // previousMode is left as it was, so the reset after the fourth click still finds the tool to
    // go back to.
    case kSetClickMouseRototrasla_1:
        win->m_tmpointVal1 = p;
        sceneMode = kSetClickMouseRototrasla_2;
        impostaCursore(m_rototrasla_2);
        return true;
    case kSetClickMouseRototrasla_2:
        win->m_tmpointVal2 = p;
        sceneMode = kSetClickMouseRototrasla_3;
        impostaCursore(m_rototrasla_3);
        return true;
    case kSetClickMouseRototrasla_3:
        win->m_tmpointVal3 = p;
        sceneMode = kSetClickMouseRototrasla_4;
        impostaCursore(m_rototrasla_4);
        return true;
    case kSetClickMouseRototrasla_4:
        rototraslaQuattroPunti(p);
        break;
    // Not sent through the shared ending: a click that misses must leave the hole tool armed, so
    // the method decides on each path whether to reset.
    case kMakeHole:
        return foraConStrumento(p);
    case kSetStretch:
        premiStiramento();
        return true;
    case kSetTrim:
        premiTrim();
        return true;
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        premiSecchiello();
        return true;
    default:
        return false;
    }
    // Reached after rotation, mirror, scaling and the fourth roto-translation click, even when
    // that last one was refused for coinciding points.
    win->resetSceneMode();
    segToDraw = nullptr;
    return true;
}

// Joins the three stored clicks with the fourth and applies the result to the first target that
// holds: the whole drawing if asked for, then the listed elements, then the current floor.
void Scene::rototraslaQuattroPunti(QPointF quarto)
{
    MainWindow* win = m_mainWin;
    const Rototraslazione r = rototraslazioneDaQuattroPunti(win->m_tmpointVal1, win->m_tmpointVal2,
                                                            win->m_tmpointVal3, quarto, win->m_tmpboolVal1);
    if (!r.valida) {
        // Two clicks on one point give no direction to turn by (and an infinite scale).
        utility::alertMessage(tr("I due punti di ciascun allineamento devono essere distinti: "
                                 "rototraslazione annullata"));
        // The request for the whole drawing lasts for one attempt. Left set after a refusal, it
        // would make the next roto-translation move every floor.
        win->rotoTraslaInteroDisegno = false;
        return;
    }
    if (win->rotoTraslaInteroDisegno) {
        win->rototraslaDisegno(r.centro, r.spostamento, r.angolo, r.scala);
        win->rotoTraslaInteroDisegno = false;
    } else if (!win->listaPerRototrala4Punti.isEmpty()) {
        rototraslaSelezioneCm(win->listaPerRototrala4Punti, r.centro, r.spostamento, r.angolo, r.scala);
    } else {
        rototraslaPianoCm(win->currentLayer(), r.centro, r.spostamento, r.angolo, r.scala);
    }
}

// Returns true on every path, because the click belongs to this tool even when nothing is pierced.
// All the checks on the target come before the first command is pushed, so a refusal leaves the
// undo stack untouched.
bool Scene::foraConStrumento(QPointF punto)
{
    MainWindow* win = m_mainWin;
    // The scene's own lookup: the hole goes to the slab whose shape holds the click.
    const auto sotto = items(punto, Qt::ContainsItemShape, Qt::DescendingOrder);
    // Descending order puts the topmost item first and only that one is considered: a slab covered
    // by some other element is not reached through it.
    QGraphicsItem* primo = sotto.isEmpty() ? nullptr : sotto.constFirst();
    if (!primo)
        return true;
    // Pictures are pierced by their own routine and need no slab. The mode is reset before the
    // pictures button is clicked, so that the click acts on the restored tool.
    if (primo->type() == tipoItem(TYPE_IMMAGINI)) {
        foraImmagine(primo);
        win->resetSceneMode();
        if (auto* immagini = win->findChild<QAbstractButton*>(QStringLiteral("toolButton_Immagini")))
            immagini->animateClick();
        return true;
    }
    CTipoSolSpezRec* bersaglio = poligonoDi(primo);
    // A click close to a vertex may land on the handle drawn over it; the handle's parent is then
    // the polygon that was meant.
    if (!bersaglio && primo->type() == tipoItem(TYPE_HANDLE))
        bersaglio = poligonoDi(primo->parentItem());
    if (!bersaglio) {
        utility::alertMessage(tr("Devi cliccare sull'elemento che vuoi forare!"));
        return true;
    }
    if (bersaglio->isHole()) {
        utility::alertMessage(tr("Non può essere un foro"));
        win->resetSceneMode();
        return true;
    }
    // One match cancels the whole operation, unlike the unsuitable shapes further down, which are
    // only skipped. Both sides are compared as QGraphicsItem pointers, since the list holds
    // another base class.
    for (CTipiElementi* e : std::as_const(m_foro_currentSelection)) {
        if (dynamic_cast<QGraphicsItem*>(e) == bersaglio) {
            utility::alertMessage(tr("Non può essere se stesso"));
            win->resetSceneMode();
            return true;
        }
    }

    // Shapes deleted since the tool was armed pierce nothing; a hole cannot be one again.
    QList<QGraphicsItem*> forme;
    for (CTipiElementi* e : std::as_const(m_foro_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        // The null test must stay first: a null entry also gives a null item, and e is then never
        // dereferenced.
        if (!item || e->deleted() || item->scene() != this)
            continue;
        if (CTipoSolSpezRec* p = poligonoDi(item); p && p->isHole()) {
            utility::alertMessage(tr("Non è possibile forare un foro!)"));
            continue;
        }
        forme.append(item);
    }
    if (forme.isEmpty()) {
        win->resetSceneMode();
        return true;
    }

    // The conversions and the holes are one entry: undone, no hole stays attached.
    {
        const MacroAnnullabile macro(win->undoStack, tr("Fori"));
        for (QGraphicsItem* item : std::as_const(forme)) {
            // A polygon becomes the hole as it is; any other shape is first converted, with curves
            // cut into kLatiForoCurvo sides. A failed conversion skips that shape and the rest go
            // on.
            CTipoSolSpezRec* foro = poligonoDi(item);
            if (!foro)
                foro = utility::itemToSol(item, kLatiForoCurvo, win->currentLayer(), true);
            if (!foro) {
                qCWarning(logScena) << "Scene::foraConStrumento: a shape of kind" << item->type() << "makes no hole";
                continue;
            }
            win->undoStack->push(new AttaccaForoCommand(bersaglio, foro));
        }
    }

    win->resetSceneMode();
    // Emptied before the slab is selected, not after, so that nothing the new selection puts in
    // the list is lost.
    win->m_list_currentSelection.clear();
    bersaglio->setSelectableMovable();
    bersaglio->selectItem();
    return true;
}
