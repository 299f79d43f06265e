// Small services of the main window that the rest of the program calls: the window
// layout restored, the top bar's view switches, the whole plan repainted, the keyboard
// given back to the plan, a removed material cleared from every element, and the
// point-cloud edits of elevation and rotation.
#include "app/mainwindow.h"

#include "app/geometriafinestra.h"
#include "commands/comandinuvole.h"
#include "pointcloud/ctipocloudrec.h"

#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "view3d/dockwidget3dwin.h"

#include <QAction>
#include <QDockWidget>
#include <QtDebug>

#include <utility>

namespace {

// Every material slot of `item` that holds `mat` becomes "no material".
void togliMateriale(QGraphicsItem* item, CTipoMateriale* mat)
{
    auto senza = [mat](CTipoMateriale* m) { return m == mat ? nullptr : m; };
    if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(item)) {
        for (int i = 0; i < CTipoSolSpezRec::kNumParti; ++i)
            poligono->setSolaioMat(i, senza(poligono->solaioMat(i)));
    } else if (auto* scala = dynamic_cast<CTipoScalaRec*>(item)) {
        scala->setScalMat(senza(scala->getScalMat()));
        scala->setScalAlzateMat(senza(scala->getScalAlzateMat()));
        scala->setScalFianchiMat(senza(scala->scalFianchiMat));
        scala->setScalInfMat(senza(scala->getScalInfMat()));
    } else if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(item)) {
        apertura->setMateriale(CTipoAperturaRec::kMaterialeTelaio, senza(apertura->getMatInterno()));
        apertura->setMateriale(CTipoAperturaRec::kMaterialeVetro, senza(apertura->getMatEsterno()));
    } else if (auto* cerchio = dynamic_cast<CTipoEllisseRec*>(item)) {
        cerchio->setMateriale(senza(cerchio->materiale()));
    } else if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
        mesh->setMateriale(senza(mesh->materiale()));
    } else if (auto* muro = dynamic_cast<CTipoMurRec*>(item)) {
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            muro->setMuroMat(i, senza(muro->muroMat(i)));
    } else if (auto* rettangolo = dynamic_cast<CTipoRetRec*>(item)) {
        rettangolo->setMateriale(senza(rettangolo->materiale()));
    }
}

} // namespace

void MainWindow::setupWindows(bool daLoad)
{
    if (!m_needSetupWindows)
        return;
    // The first document read brings its layout; later ones leave the window as it is.
    if (daLoad)
        m_needSetupWindows = false;
    hidePointViewOgre();
    setStackedWidget(kSegmentiPanel);
    // The view keeps a tenth of the work area's size around it on every side.
    impostaAreaLavoro();
    qCDebug(logApp) << "Area di lavoro" << gPOG.areaLavoro;
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    initInspector();
    initTopBar();
    qCDebug(logApp) << "Setupwindow!!";
    restoreState(statoFinestre);
    geometriaFinestra::ripristina(this, statoGeometria);
    if (!ui)
        return;
    restoreDockWidget(ui->dockWidget);
    restoreDockWidget(ui->dockWidget_Window3D);
    ui->dockWidget->show();
}

void MainWindow::initTopBar()
{
    if (!ui)
        return;
    const std::pair<QAction*, bool> spunte[] = {
        {ui->actionDeformazione_assiale, gPOE.deformazAssialeSegMur},
        {ui->actionmostraAssi, gPOG.origVisibile},
        {ui->actionSetOrigineLocale, gPOX.origineLocale},
        {ui->actionSolo_piano_attivo, gPOG.visSoloPnAtt},
        {ui->actionMouse_con_assi, gPOG.assiMsVisibili},
        {ui->actionAsse_muri, gPOG.visibilitaAsseMuro},
        {ui->actionOffset_Coordinate, gPOG.offsetAttivo && !gPOF.elaboraParallelo},
        {ui->actionOffset_Parallelo, gPOG.offsetAttivo && gPOF.elaboraParallelo},
    };
    // A tick set by code triggers nothing: the parameters are already what it shows.
    for (const auto& [azione, spuntata] : spunte) {
        if (azione)
            azione->setChecked(spuntata);
    }
}

void MainWindow::invalidateScene()
{
    if (m_scene)
        m_scene->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void MainWindow::setFocusKeyboard()
{
    if (m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

void MainWindow::testMaterialAllEntities(CTipoMateriale* mat)
{
    if (!mat)
        return;
    if (m_scene) {
        const QList<QGraphicsItem*> elementi = m_scene->items();
        for (QGraphicsItem* item : elementi)
            togliMateriale(item, mat);
    }
    QGraphicsItem* const sagome[] = {m_defaultPolygon, m_defaultStair, m_defaultOpening, m_defaultCircle,
                                     m_defaultMesh,    m_defaultWall,  m_defaultRect};
    for (QGraphicsItem* sagoma : sagome) {
        if (sagoma)
            togliMateriale(sagoma, mat);
    }
}

namespace {

// The clouds a panel edit applies to: the selected ones that are not deleted, or the
// drawing's only cloud when none is selected.
QList<CTipoCloudRec*> nuvoleDaModificare(Scene* scena)
{
    QList<CTipoCloudRec*> tutte, selezionate;
    if (!scena)
        return {};
    for (QGraphicsItem* item : scena->items()) {
        auto* cloud = item->type() == tipoItem(TYPE_CLOUD) ? dynamic_cast<CTipoCloudRec*>(item) : nullptr;
        if (!cloud || cloud->deleted())
            continue;
        tutte.append(cloud);
        if (cloud->isSelected())
            selezionate.append(cloud);
    }
    if (selezionate.isEmpty() && tutte.size() == 1)
        return tutte;
    return selezionate;
}

} // namespace

bool MainWindow::updateQuotaCloud(qreal quota)
{
    const QList<CTipoCloudRec*> nuvole = nuvoleDaModificare(m_scene);
    if (nuvole.isEmpty() || !undoStack)
        return false;
    for (CTipoCloudRec* cloud : nuvole)
        cloud->needRecalculate();
    undoStack->push(new QuotaCloudCommand(nuvole, quota, this));
    return true;
}

bool MainWindow::updateRotazioneCloud(qreal angolo, int tipoRotazione)
{
    const QList<CTipoCloudRec*> nuvole = nuvoleDaModificare(m_scene);
    if (nuvole.size() != 1 || !undoStack)
        return false;
    float x, y, z;
    nuvole.first()->centro(x, y, z);
    undoStack->push(new RuotaCloudCommand(Ogre::Vector3(x, y, z), nuvole, angolo, tipoRotazione, this));
    return true;
}
