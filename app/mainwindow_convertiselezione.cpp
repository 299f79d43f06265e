// Conversions of the selected elements into other kinds: polygons, a triangle mesh,
// texts of labels and measures, polylines through points; and the grips kept at their
// screen size.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialognumerovertici.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "pointcloud/dialogcloudpoligoni.h"
#include "scene/scene.h"

#include <QAction>
#include <QColor>
#include <QDebug>
#include <QGraphicsItem>

namespace {

// "Estrai poligoni" on an object of points: the pen, the colour, the smallest step
// between points and the gap that starts a new polyline (cm).
constexpr int kPennaPolilineePunti = 1;
constexpr qreal kPassoMinimoPolilinee = 2;
constexpr qreal kSaltoPolilinee = 30.0;

// The vertex count of curves made polygons, asked of the user; OK keeps it as the
// default of the next conversion, Cancel ends the command.
bool chiediNumeroVertici(MainWindow& win)
{
    // Only the answer is returned: after an OK the caller reads the count from
    // gPOE.maxSegSpezzata.
    DialogNumeroVertici dialogo(&win);
    return dialogo.exec() == QDialog::Accepted;
}

// Returns the selected items that pass both the type check and the cast, in a list of its own, so
// callers can loop over it while the scene's selection changes. Without a scene the list is empty,
// which callers treat like a selection holding none of that kind. The scene's items are only
// pointed to, not owned.
template <typename T>
QList<T*> selezionatiDiTipo(Scene* scena, int tipo)
{
    QList<T*> trovati;
    const QList<QGraphicsItem*> selezionati = scena ? scena->selectedItems() : QList<QGraphicsItem*>{};
    for (QGraphicsItem* item : selezionati) {
        if (auto* elemento = eDiTipo(item, tipo) ? dynamic_cast<T*>(item) : nullptr)
            trovati.append(elemento);
    }
    return trovati;
}

} // namespace

void MainWindow::on_actionTrasforma_in_poligono_triggered()
{
    // The scene is tested first, so without one the dialog does not appear.
    if (!m_scene || !chiediNumeroVertici(*this))
        return;
    // Each conversion deletes its source: the list is taken first.
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    // Every selected item is passed on, whatever its kind: no filter is applied here, and
    // itemToSol deals with each one.
    for (QGraphicsItem* item : selezionati)
        utility::itemToSol(item, gPOE.maxSegSpezzata, currentLayer(), true);
}

void MainWindow::on_actionConverti_mesh_in_trymesh_triggered()
{
    // The checks narrow step by step, each with its own message: something selected, exactly one
    // item, and that item a mesh. The emptiness test also has to precede first(), which needs a
    // non-empty list.
    const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>{};
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati"));
        return;
    }
    if (selezionati.size() > 1) {
        utility::alertMessage(tr("Attenzione! devi selezionare un solo elemento"));
        return;
    }
    auto* mesh = eDiTipo(selezionati.first(), TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(selezionati.first()) : nullptr;
    if (!mesh) {
        utility::alertMessage(tr("Attenzione! L'elemento selezionato non è una mesh!"));
        return;
    }
    // When the conversion reports false, the handles, both views and the modified flag stay as
    // they were.
    if (!mesh->convertiMeshinTriMesh())
        return;
    // The handles are added after the conversion so that they belong to the new triangles. The
    // plan and the 3D view are refreshed last.
    mesh->addHandles();
    mesh->update();
    mesh->update3D();
    // The conversion is not on the undo stack.
    setWindowModified(true);
}

void MainWindow::on_actionConverti_Attributi_aperture_in_testi_triggered()
{
    const QList<CTipoAperturaRec*> aperture = selezionatiDiTipo<CTipoAperturaRec>(m_scene, TYPE_OPENING);
    // Also true when the selection holds only elements of other kinds.
    if (aperture.isEmpty()) {
        utility::alertMessage(tr("Non ci sono aperture selezionate"));
        return;
    }
    for (CTipoAperturaRec* apertura : aperture)
        apertura->convertAttributiInTesti();
    // The texts are not on the undo stack.
    setWindowModified(true);
}

void MainWindow::on_actionConverti_geometria_in_testo_triggered()
{
    bool convertito = false;
    const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>{};
    for (QGraphicsItem* item : selezionati) {
        // Elements of any kind are accepted, so the cast alone decides. With three items selected,
        // one of them not a CTipiElementi, two get their texts and the third is skipped silently.
        // The message below appears only when no item passes the cast.
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
            elemento->inserisciTestoMisure();
            convertito = true;
        }
    }
    if (convertito)
        setWindowModified(true);
    else
        utility::alertMessage(tr("Nessun elemento selezionato"));
}

void MainWindow::on_actionConverti_quote_in_testo_triggered()
{
    const QList<CTipoQuoteRec*> quote = selezionatiDiTipo<CTipoQuoteRec>(m_scene, TYPE_DIMENSION);
    if (quote.isEmpty()) {
        utility::alertMessage(tr("Non ci sono quote selezionate"));
        return;
    }
    for (CTipoQuoteRec* quota : quote) {
        // Its labels become texts, its lines segments; the dimension stays.
        quota->convertiInTesto();
        quota->separaInSegmenti(currentLayer());
    }
    setWindowModified(true);
}

// Despite its name, this works on points: a cloud opens the polygon dialog, an object of points is
// turned into polylines. It reads the window's own selection list, not the scene's, and requires
// exactly one entry.
void MainWindow::on_actionApplica_infisso_oggetto_triggered()
{
    if (m_list_currentSelection.size() != 1) {
        utility::alertMessage(tr("Seleziona una nuvola di punti o un oggetto di punti"));
        return;
    }
    QGraphicsItem* item = m_list_currentSelection.first()->graphicsItem();
    if (eDiTipo(item, TYPE_CLOUD)) {
        // Nothing is marked as modified here after the dialog: this branch leaves all further
        // handling to it.
        DialogCloudPoligoni::esegui(this);
        return;
    }
    if (auto* oggetto = eDiTipo(item, TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(item) : nullptr) {
        const QList<CTipoSolSpezRec*> polilinee =
            oggetto->creaPolilineePunti(kPennaPolilineePunti, QColor(Qt::black), kPassoMinimoPolilinee, kSaltoPolilinee);
        // The list serves only to tell whether polylines were made. An empty one ends the command
        // without a message and without marking the window.
        if (!polilinee.isEmpty())
            setWindowModified(true);
        return;
    }
    utility::alertMessage(tr("Seleziona una nuvola di punti oggetto di punti"));
}

// Sets the flag on the handles present in the scene at this moment, so that zooming the view does
// not resize them. Handles added later are not reached by this pass. Running it again is harmless,
// since the flag is simply set once more.
void MainWindow::ingoreTransormationHdl()
{
    qCDebug(logApp) << " Start ingoreTransormationHdl";
    if (m_scene) {
        const QList<QGraphicsItem*> items = m_scene->items();
        for (QGraphicsItem* item : items) {
            if (eDiTipo(item, TYPE_HANDLE))
                item->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
        }
    }
    qCDebug(logApp) << " Fine ingoreTransormationHdl";
}

// Connects the menu actions only: ingoreTransormationHdl has no action here and must be called
// directly.
void MainWindow::collegaConvertiSelezione()
{
    connect(ui->actionTrasforma_in_poligono, &QAction::triggered, this,
            &MainWindow::on_actionTrasforma_in_poligono_triggered);
    connect(ui->actionConverti_mesh_in_trymesh, &QAction::triggered, this,
            &MainWindow::on_actionConverti_mesh_in_trymesh_triggered);
    connect(ui->actionConverti_Attributi_aperture_in_testi, &QAction::triggered, this,
            &MainWindow::on_actionConverti_Attributi_aperture_in_testi_triggered);
    connect(ui->actionConverti_geometria_in_testo, &QAction::triggered, this,
            &MainWindow::on_actionConverti_geometria_in_testo_triggered);
    connect(ui->actionConverti_quote_in_testo, &QAction::triggered, this,
            &MainWindow::on_actionConverti_quote_in_testo_triggered);
    connect(ui->actionApplica_infisso_oggetto, &QAction::triggered, this,
            &MainWindow::on_actionApplica_infisso_oggetto_triggered);
}
