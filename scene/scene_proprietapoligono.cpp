// The polygon page's setters and the appliers of one polygon, slab or roof. The setters
// turn an edit into one undoable command on the selection; the appliers are the one place
// where the value enters a polygon and its vertex heights, grips, labels and slab entity
// follow. The default polygon is no part of the plan: it has no entity to refresh.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandipoligono.h"
#include "core/ctipomateriale.h"
#include "elements/campipannello.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <QGraphicsItem>

#include <string>

namespace {

// Entries of the kind on the polygon page.
constexpr int kVoceDueDim = 0;
constexpr int kVoceSolaio = 1;

CTipoSolSpezRec* poligonoDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
}

bool parteDelSolaio(int parte)
{
    return parte >= 0 && parte < CTipoSolSpezRec::kNumParti;
}

bool ePoligonoPredefinito(CTipoSolSpezRec* poligono)
{
    const MainWindow* win = poligono->myDocument();
    return (win && poligono == win->defaultPolygon()) || poligono->objectName() == QLatin1String(kNomeModello);
}

bool fotogrammaPoligono(const Scene& scena)
{
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
    return true;
}

// The page's controls that only a roof has (its slope and slope unit). They are switched
// the way the page's refill switches them, so that the next polygon selected finds them
// in the state its own kind asks for.
void mostraControlliTetto(MainWindow* win, bool mostra)
{
    if (auto* tetto = win ? campiPannello::campo<QWidget>(win, "page_Tetto") : nullptr)
        tetto->setEnabled(mostra);
}

// The slab entity again from the element; the default polygon and plain polygons have none.
void ricostruisciSolaio(CTipoSolSpezRec* poligono)
{
    if (!ePoligonoPredefinito(poligono))
        poligono->update3D();
}

// The sub-meshes of the entity that carry part `parte`: the builder makes one per shown
// part in part order (two, front and back, when shadows are cast) and none for a hidden
// part. Empty when the entity is not laid out that way (a shown part without faces): the
// caller rebuilds then rather than paint another part.
QList<unsigned short> sottoMeshDellaParte(const CTipoSolSpezRec& poligono, const Ogre::Entity& entita, int parte)
{
    int mostrate = 0;
    int prima = 0;
    for (int p = 0; p < CTipoSolSpezRec::kNumParti; ++p) {
        if (!poligono.parteVisibile(p))
            continue;
        if (p < parte)
            ++prima;
        ++mostrate;
    }
    const int totale = int(entita.getMesh()->getNumSubMeshes());
    if (mostrate == 0 || totale % mostrate != 0 || int(entita.getNumSubEntities()) != totale)
        return {};
    const int perParte = totale / mostrate;
    QList<unsigned short> indici;
    for (int k = 0; k < perParte; ++k)
        indici.append(static_cast<unsigned short>(prima * perParte + k));
    return indici;
}

} // namespace

// ---- setters ---------------------------------------------------------------------------------------

bool Scene::updateTipo2D3DPoligono(int index)
{
    return spingiSuSelezione<Change2D3DPoligono>(this, index);
}

bool Scene::UpdateComplanareita(bool valore)
{
    return spingiSuSelezione<ChangeComplanareitaCommand>(this, valore);
}

bool Scene::UpdateMeterialeSolaio(int index, CTipoMateriale* valore)
{
    MainWindow* win = cambioproprieta::finestra(this);
    if (!win)
        return false;
    return cambioproprieta::spingi(
        this, new ChangeMaterialSolaioCommand(cambioproprieta::selezione(this), index, valore, win));
}

bool Scene::UpdatePendenzaSolaio(qreal valore)
{
    return spingiSuSelezione<ChangePendenzaSolaioCommand>(this, valore);
}

bool Scene::UpdateQuotaSolaio(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaSolaioCommand>(this, valore);
}

bool Scene::UpdateScorriVerticiSolaio(int verso)
{
    return spingiSuSelezione<ChangeScorriSolaioCommand>(this, verso);
}

bool Scene::UpdateSmussa(bool valore)
{
    return spingiSuSelezione<ChangeSmussaCommand>(this, valore);
}

bool Scene::UpdateSpessoreSolaio(qreal valore)
{
    return spingiSuSelezione<ChangeSpessoreSolaioCommand>(this, valore);
}

bool Scene::UpdateTipoPendenza(tipoPendenza valore)
{
    return spingiSuSelezione<ChangeTipoPendenzaCommand>(this, valore);
}

bool Scene::UpdateVediParteSolaio(int index, bool valore)
{
    MainWindow* win = cambioproprieta::finestra(this);
    if (!win)
        return false;
    return cambioproprieta::spingi(
        this, new ChangeVediParteSolaioCommand(cambioproprieta::selezione(this), index, valore, win));
}

// ---- appliers --------------------------------------------------------------------------------------

bool Scene::change2D3DPoligoniItem(QGraphicsItem* item, int index)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    const bool predefinito = ePoligonoPredefinito(p);
    if (index == kVoceDueDim) {
        if (p->tipo3D() != dueDim && !predefinito)
            p->removeFrom3D();
        p->setTipo3D(dueDim);
        mostraControlliTetto(m_mainWin, false);
    } else {
        const bool tettoScelto = index != kVoceSolaio;
        p->setTipo3D(tettoScelto ? tetto : solaio);
        if (p->complanare())
            p->calcolaAltezzeVertici();
        mostraControlliTetto(m_mainWin, tettoScelto);
        if (m_ogreApp && !predefinito) {
            m_ogreApp->updateSlab(p);
            // The new entity shows the plan's selection.
            if (Ogre::Entity* entita = p->get3DOgreModel())
                m_ogreApp->setSelectionEntity3D(entita, p->isSelected());
        }
    }
    p->update();
    const tipoSolido tipo = p->tipo3D();
    p->setToolTip(tipo == solaio ? tr("Solaio") : tipo == tetto ? tr("Tetto") : tr("Poligono"));
    return fotogrammaPoligono(*this);
}

bool Scene::changeComplanareitaItem(QGraphicsItem* item, bool valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    p->setComplanare(valore);
    return true;
}

bool Scene::changeOrdineVerticiSolaioItem(QGraphicsItem* item, int verso)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    // Both shifts carry each vertex height with its vertex and refresh grips and labels.
    if (verso < 1)
        p->scorriVerticiAvanti();
    else
        p->scorriVerticiIndietro();
    if (p->complanare())
        p->calcolaAltezzeVertici();
    return true;
}

bool Scene::changePendenzaSolaioItem(QGraphicsItem* item, qreal valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    p->setPendenzaSol(valore);
    if (p->complanare())
        p->calcolaAltezzeVertici();
    ricostruisciSolaio(p);
    return fotogrammaPoligono(*this);
}

bool Scene::changeQuotaSolaioItem(QGraphicsItem* item, qreal valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    p->setQuota(valore);
    ricostruisciSolaio(p);
    return fotogrammaPoligono(*this);
}

bool Scene::changeSpessoreSolaioItem(QGraphicsItem* item, qreal valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    p->setSpessoreSolaio(valore);
    ricostruisciSolaio(p);
    return fotogrammaPoligono(*this);
}

bool Scene::changeTipoPendenzaItem(QGraphicsItem* item, tipoPendenza valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p)
        return false;
    p->setTipoPendenza(valore);
    return true;
}

bool Scene::changeVediParteSolaioItem(QGraphicsItem* item, int index, bool valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p || !parteDelSolaio(index))
        return false;
    p->setParteVisibile(index, valore);
    return true;
}

bool Scene::changeSmussaItem(QGraphicsItem* item, bool valore)
{
    CTipiElementi* elemento = nullptr;
    if (CTipoSolSpezRec* p = poligonoDaApplicare(item)) {
        p->setSmussa(valore);
        elemento = p;
    } else if (auto* cerchio = eDiTipo(item, TYPE_CIRCLE) ? dynamic_cast<CTipoEllisseRec*>(item) : nullptr) {
        cerchio->setSmussa(valore);
        elemento = cerchio;
    } else {
        return false;
    }
    elemento->update3D();
    return fotogrammaPoligono(*this);
}

bool Scene::changeMaterialeSolaioItem(QGraphicsItem* item, int index, CTipoMateriale* valore)
{
    CTipoSolSpezRec* p = poligonoDaApplicare(item);
    if (!p || !parteDelSolaio(index))
        return false;
    p->setSolaioMat(index, valore);

    // A slab inside a library object is rebuilt with the object, not alone.
    const QGraphicsItem* padre = p->parentItem();
    Ogre::Entity* entita = p->get3DOgreModel();
    if (!m_ogreApp || !padre || eDiTipo(padre, TYPE_OGGETTI) || !entita)
        return true;
    // A texture is laid out by the builder; no material or no name takes the builder's own.
    const bool conTexture = valore && valore->textureDiffuse && valore->textureAttiva;
    if (!valore || conTexture || valore->nomeMateriale.isEmpty()) {
        p->update3D();
        return true;
    }
    if (!p->parteVisibile(index))
        return true; // a hidden part has nothing in 3D
    const QList<unsigned short> indici =
        p->getNumeroVertici() > 2 ? sottoMeshDellaParte(*p, *entita, index) : QList<unsigned short>();
    if (indici.isEmpty()) {
        p->update3D();
        return true;
    }
    const std::string nome = valore->nomeMateriale.toUtf8().toStdString();
    if (!Ogre::MaterialManager::getSingleton().resourceExists(nome,
                                                              Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
        m_ogreApp->addMaterial3D(valore);
    for (unsigned short i : indici) {
        entita->getMesh()->getSubMesh(i)->setMaterialName(nome);
        entita->getSubEntity(i)->setMaterialName(nome);
    }
    return true;
}
