/*
 * Helpers that undo commands call after an element appears, disappears or changes. They climb the
 * parent chain from object to frame to opening to wall, stop quietly where a link is absent, and
 * have the wall or the 3D view rebuilt. The type lookups return null for other items, so callers
 * can test the result directly.
 */
#include "commands/servizicomandi.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "styles/materialicombobox.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSignalBlocker>

namespace serviziComandi {

namespace {

// From this many elements a command repaints the whole scene.
constexpr qsizetype kElementiRidisegnoIntero = 1000;

// The object must not be null; both callers check it first.
CTipoInfissoRec* telaioDi(const CTipoObjRec* oggetto)
{
    QGraphicsItem* padre = oggetto->parentItem();
    return eDiTipo(padre, TYPE_INFISSO) ? dynamic_cast<CTipoInfissoRec*>(padre) : nullptr;
}

CTipoMurRec* muroDelTelaio(const CTipoInfissoRec* telaio)
{
    const CTipoAperturaRec* apertura = comeApertura(telaio->parentItem());
    return apertura ? apertura->parentWall() : nullptr;
}

void impostaMateriale(MainWindow* win, const char* nome, CTipoMateriale* materiale)
{
    auto* box = win->findChild<QComboBox*>(QLatin1String(nome));
    if (!box)
        return;
    // Showing the material must not push a material change.
    const QSignalBlocker blocco(box);
    // The blocker holds back the box's signals until this function returns.
    box->setCurrentIndex(MaterialiComboBox::materialeIndex(materiale, win));
}

}

void ridisegna(QGraphicsScene* scena, qsizetype elementi)
{
    // 999 elements leave the scene alone, 1000 repaint it.
    if (scena && elementi >= kElementiRidisegnoIntero)
        scena->update();
}

MainWindow* finestraDellaScena(const QGraphicsScene* scena)
{
    // A scene whose parent is absent or of another class also gives null.
    return scena ? qobject_cast<MainWindow*>(scena->parent()) : nullptr;
}

CTipoAperturaRec* comeApertura(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr;
}

const CTipiElementi* muroOspite(const QGraphicsItem* item)
{
    if (!eDiTipo(item, TYPE_OPENING) || !eDiTipo(item->parentItem(), TYPE_WALL))
        return nullptr;
    return dynamic_cast<const CTipiElementi*>(item->parentItem());
}

CTipoObjRec* comeOggetto(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(item) : nullptr;
}

void rifaiMuroDellApertura(CTipoAperturaRec* apertura)
{
    CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
    if (!muro)
        return;
    // Positions come first, since the cuts in plan and in 3D depend on where the openings stand.
    muro->recalculateOpeningPos();
    muro->updateOpening();
    // A wall that is itself deleted has no 3D form to cut.
    if (!muro->deleted())
        muro->update3D();
    // Done for a deleted wall as well.
    muro->creaPolSolai();
}

void oggettoTorna(CTipoObjRec* oggetto)
{
    CTipoInfissoRec* telaio = oggetto ? telaioDi(oggetto) : nullptr;
    if (!telaio)
        return;
    // The frame must hold the object before the wall is rebuilt, or the rebuild would leave it
    // out.
    telaio->setIdOggetto(oggetto);
    if (CTipoMurRec* muro = muroDelTelaio(telaio))
        muro->update3D();
}

void oggettoVa(CTipoObjRec* oggetto)
{
    if (!oggetto)
        return;
    // The comparison matters when a replacement is already in the frame: clearing without it would
    // drop the new object.
    if (CTipoInfissoRec* telaio = telaioDi(oggetto); telaio && telaio->idOggetto() == oggetto)
        telaio->setIdOggetto(nullptr);
    // Marking it deleted takes its entity away only while the 3D view follows every edit;
    // otherwise it would stay there with no element to answer for it.
    if (Ogre::Entity* entita = oggetto->get3DOgreModel()) {
        // Without a 3D view the removal is skipped, but the object's pointer is still cleared
        // below.
        if (m_ogreApp)
            m_ogreApp->removeEntity(entita);
    }
    oggetto->set3DOgreModel(nullptr);
}

void mostraAperturaNelPannello(CTipoAperturaRec* apertura, MainWindow* win)
{
    if (!apertura || !win)
        return;
    apertura->setSelected(true);
    impostaMateriale(win, "comboBox_Apertura_mat_esterno", apertura->getMatEsterno());
    impostaMateriale(win, "comboBox_Apertura_mat_interno", apertura->getMatInterno());
}

void ricostruisciModello3D(MainWindow* win)
{
    // The 3D view belongs to one main window, so a command from another window must not rebuild
    // it.
    if (!win || !m_ogreApp || m_ogreApp->getMainWindow() != win)
        return;
    // Cleared first, so that the new model is not added on top of the old one.
    m_ogreApp->clear3DModel();
    m_ogreApp->create3DModel();
}

}
