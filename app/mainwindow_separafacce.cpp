// "Separa in facce": the selected solids become flat slab polygons, one per face, on the
// current floor, as one undo entry that takes the faces away and brings the solids back.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogseparafacce.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "view3d/cspliface.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QColor>
#include <QDebug>
#include <QUndoStack>

namespace {

// A face needs three corners to enclose anything.
constexpr int kVerticiMinimiFaccia = 3;

// Which further kinds the splitter processes, asked of the user; OK keeps the choice for
// the next time, Cancel ends the command.
bool chiediOpzioniSeparaFacce(MainWindow& win)
{
    DialogSeparaFacce dialogo(&win);
    return dialogo.exec() == QDialog::Accepted;
}

// One face as a closed slab polygon of no thickness under `piano`, only its top shown.
CTipoSolSpezRec* poligonoFaccia(const tipoParteSpli& faccia, CTipoLucRec* piano, MainWindow* win)
{
    auto* poligono = new CTipoSolSpezRec(piano, win);
    poligono->setChiuso(true);
    poligono->setParteVisibile(CTipoSolSpezRec::kParteSopra, true);
    poligono->setParteVisibile(CTipoSolSpezRec::kParteFianchi, false);
    poligono->setParteVisibile(CTipoSolSpezRec::kParteSotto, false);
    poligono->setSmussa(false);
    poligono->setTipo3D(solaio);
    poligono->setQuota(faccia.quota);
    poligono->setPendenzaSol(0);
    poligono->setComplanare(false);
    poligono->setSpessoreSolaio(0);
    poligono->setIndexFill(0, undefined);
    poligono->setColoreArea(QColor(Qt::black));
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        poligono->setSolaioMat(parte, faccia.materiale);
    QPolygonF contorno;
    for (const QPointF& p : faccia.punti)
        contorno << piano->mapFromScene(p);
    poligono->setPolygon(contorno);
    poligono->setAltezzeVertici(faccia.quote);
    poligono->aggiornaPos();
    poligono->createSelectionPolygon();
    poligono->addHandles();
    poligono->setSelectableMovable();
    if (m_ogreApp)
        m_ogreApp->addSlab(poligono);
    return poligono;
}

} // namespace

void MainWindow::on_actionSepara_in_facce_triggered()
{
    CTipoLucRec* piano = currentLayer();
    if (!m_scene || !piano || !undoStack || !chiediOpzioniSeparaFacce(*this))
        return;
    QList<CTipiElementi*> sorgenti;
    for (CTipiElementi* elemento : std::as_const(m_list_currentSelection)) {
        if (elemento && !elemento->deleted())
            sorgenti.append(elemento);
    }
    if (sorgenti.isEmpty())
        return;
    CSpliFace splitter(kSpliPoligoni, false);
    const QList<tipoParteSpli> facce = splitter.splitItems(sorgenti, false);
    const MacroAnnullabile macro(undoStack, tr("Separa in facce"));
    // The faces are recorded with the deletion, so that one undo leaves the drawing as it
    // was: the solids back, no face left behind.
    for (const tipoParteSpli& faccia : facce) {
        qCDebug(logApp) << "Gruppo:" << faccia.gruppo;
        if (faccia.punti.size() < kVerticiMinimiFaccia)
            continue;
        CTipoSolSpezRec* poligono = poligonoFaccia(faccia, piano, this);
        undoStack->push(new AddCommand(poligono, m_scene, piano, false));
    }
    m_scene->deleteSelectedElements();
}

void MainWindow::collegaSeparaFacce()
{
    connect(ui->actionSepara_in_facce, &QAction::triggered, this, &MainWindow::on_actionSepara_in_facce_triggered);
}
