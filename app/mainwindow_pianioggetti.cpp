// The commands that move single floors and library objects in and out of files, and the
// one that keeps the working environment for the next start. A floor or an object read
// from a file makes no undo entry: the window is marked modified so that it is saved.
#include "app/mainwindow.h"
#include "app/sceltafile.h"

#include "app/anteprimaoggetto.h"
#include "app/etichettastato.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/ridisegnosospeso.h"
#include "core/utilitytavem.h"
#include "document/cserialize.h"
#include "elements/ctipoobjrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/dockwidget3dwin.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QtDebug>

#include <memory>
#include <utility>

namespace {

// Pages shown while a library object just read is placed.
constexpr int kPaginaFunzioniOggetti = 1;
constexpr int kPaginaPaletteOggetti = 1;

QString cartellaDelFile(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

// Whether a selected item goes into a library object: an element of a kind a group
// holds, neither a camera nor part of one.
bool daPortareNellOggetto(QGraphicsItem* item)
{
    if (!item || item->type() == tipoItem(TYPE_CAMERA))
        return false;
    if (item->parentItem() && item->parentItem()->type() == tipoItem(TYPE_CAMERA))
        return false;
    return CTipoObjRec::tipoContenibile(item->type());
}

// A library object built for the time of a save from the selected elements. Each
// element goes back to the parent it came from when the object is dissolved, so that
// nothing of the drawing changes.
class OggettoProvvisorio
{
public:
    OggettoProvvisorio(MainWindow* win, const QList<QGraphicsItem*>& items)
    {
        CTipoLucRec* piano = win->currentLayer();
        if (!piano)
            return;
        QList<QGraphicsItem*> daRaggruppare;
        for (QGraphicsItem* item : items) {
            if (!daPortareNellOggetto(item))
                continue;
            m_provenienze.append(Provenienza{item, item->parentItem()});
            daRaggruppare.append(item);
        }
        if (daRaggruppare.isEmpty())
            return;
        // Built as every object is, centred on its contents: its transforms turn and scale
        // it about that centre once it is read back. The elements keep their grips and
        // labels, since they go back to the drawing.
        m_oggetto = win->createObjFromList(daRaggruppare, piano, false);
    }

    ~OggettoProvvisorio()
    {
        if (!m_oggetto)
            return;
        for (const Provenienza& p : std::as_const(m_provenienze)) {
            // What the builder left out stayed where it was.
            if (p.item->parentItem() == m_oggetto) {
                const QPointF inScena = p.item->scenePos();
                m_oggetto->removeFromGroup(p.item);
                if (p.item->parentItem() != p.padre) {
                    p.item->setParentItem(p.padre);
                    p.item->setPos(p.padre ? p.padre->mapFromScene(inScena) : inScena);
                }
            }
            // Its 3D form, taken away while it stood in the object, comes back.
            if (auto* elemento = dynamic_cast<CTipiElementi*>(p.item); elemento && !elemento->deleted())
                elemento->setDeleted(false);
        }
        // Its grips and labels go with it.
        CSerialize::scartaItem(m_oggetto);
    }

    OggettoProvvisorio(const OggettoProvvisorio&) = delete;
    OggettoProvvisorio& operator=(const OggettoProvvisorio&) = delete;

    CTipoObjRec* oggetto() const { return m_oggetto; }

private:
    struct Provenienza {
        QGraphicsItem* item;
        QGraphicsItem* padre;
    };
    QList<Provenienza> m_provenienze;
    CTipoObjRec* m_oggetto = nullptr;
};

}

// ---- floors ---------------------------------------------------------------------------------

void MainWindow::on_actionApri_piano_triggered()
{
    const QString file = sceltaFile::apri(this, this, tr("Apri File"), utility::cartellaDocumenti(),
                                          tr("File Piano Tavem.Cad tvml (*.tvml)"));
    if (file.isEmpty())
        return;
    CTipoLucRec* piano = nullptr;
    {
        const RidisegnoSospeso sospeso(m_view);
        piano = CSerialize::loadLayer(file, m_scene);
    }
    // The reader has said why; the document is as it was.
    if (!piano)
        return;
    pnAtt = int(mainHdl.size()) - 1;
    const QString nome = piano->getNomeLuc();
    if (ui && ui->toolButton_pnAtt) {
        ui->toolButton_pnAtt->setText(QString::number(pnAtt + 1));
        ui->toolButton_pnAtt->setToolTip(nome);
    }
    if (currentLayerLabel)
        EtichettaStato::scrivi(currentLayerLabel, nome);
    aggiornaPiani(true);
    utility::addPreferredUrl(urls, cartellaDelFile(file));
    setWindowModified(true);
}

void MainWindow::on_actionSalva_piano_attivo_triggered()
{
    const QFileInfo documento(windowFilePath());
    const QString proposto =
        documento.path() + QLatin1Char('/') + documento.baseName() + QStringLiteral(".tvml");
    const QString file =
        Prompter::current()->saveFileName(tr("Salva il piano"), proposto, tr("File piano TavemCad (*.tvml)"));
    if (file.isEmpty())
        return;
    // The writer tells the user when it fails.
    CSerialize::saveLayer(file, pnAtt, this);
}

// ---- library objects --------------------------------------------------------------------------

void MainWindow::on_actionApri_oggetto_triggered()
{
    QString cartella = m_listdefaultPath.value(pathObjOpen);
    if (cartella.isEmpty()) {
        const QString librerie = QCoreApplication::applicationDirPath() + tr("/Librerie");
        cartella = QFileInfo(librerie).isDir() ? librerie : utility::cartellaDocumenti();
    }
    const QString file = sceltaFile::apri(this, this, tr("Apri File"), cartella, tr("Oggetto di libreria (*.tvmo)"));
    if (file.isEmpty())
        return;
    m_listdefaultPath[pathObjOpen] = cartellaDelFile(file);
    QGraphicsItem* oggetto = nullptr;
    {
        const RidisegnoSospeso sospeso(m_view);
        oggetto = CSerialize::loadLibraryObject(file, m_scene);
    }
    // The reader has said why; nothing is placed.
    if (!oggetto)
        return;

    if (auto* elemento = dynamic_cast<CTipiElementi*>(oggetto))
        elemento->setSelectableMovable();
    oggetto->setAcceptedMouseButtons(Qt::AllButtons);
    m_list_currentSelection.clear();
    // At the centre of what the view shows.
    if (m_view) {
        const QPointF centro = m_view->mapToScene(m_view->viewport()->rect().center());
        oggetto->setPos(oggetto->parentItem() ? oggetto->parentItem()->mapFromScene(centro) : centro);
    }
    if (m_scene) {
        m_scene->clearSelection();
        m_scene->sceneMode = kSelectObject;
    }
    if (ui) {
        if (ui->stackedWidget_Funzioni)
            ui->stackedWidget_Funzioni->setCurrentIndex(kPaginaFunzioniOggetti);
        if (ui->stackedWidget_Palette_1)
            ui->stackedWidget_Palette_1->setCurrentIndex(kPaginaPaletteOggetti);
        if (ui->stackedWidget)
            ui->stackedWidget->setCurrentIndex(kOggettoPanel);
    }
    currentPanel = kOggettoPanel;
    modoDisegno = false;
    utility::addPreferredUrl(urls, cartellaDelFile(file));
    if (ui && ui->toolButton_Oggetti)
        ui->toolButton_Oggetti->setChecked(true);
    // Selected once the objects' kind is the one picked: a group takes a selection only then.
    oggetto->setSelected(true);
    setWindowModified(true);
    update();
}

void MainWindow::on_actionSalva_oggetto_triggered()
{
    const QList<CTipiElementi*> selezionati = m_scene ? m_scene->listSelectedItem(true) : QList<CTipiElementi*>();
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati"));
        return;
    }
    std::unique_ptr<OggettoProvvisorio> provvisorio;
    CTipoObjRec* oggetto = nullptr;
    QGraphicsItem* primo = selezionati.first()->graphicsItem();
    if (selezionati.size() == 1 && primo && primo->type() == tipoItem(TYPE_OGGETTI)) {
        oggetto = dynamic_cast<CTipoObjRec*>(selezionati.first());
    } else {
        QList<QGraphicsItem*> items;
        for (CTipiElementi* elemento : selezionati) {
            if (QGraphicsItem* item = elemento->graphicsItem())
                items.append(item);
        }
        m_scene->clearSelection();
        provvisorio = std::make_unique<OggettoProvvisorio>(this, items);
        oggetto = provvisorio->oggetto();
    }
    if (!oggetto) {
        utility::alertMessage(tr("Errore nel salvare l'oggetto di libreria"));
        return;
    }
    const anteprimaOggetto::Anteprima anteprima = anteprimaOggetto::prepara(this, anteprimaOggetto::chiedi(this));
    QString cartella = m_listdefaultPath.value(pathObjSave);
    if (cartella.isEmpty())
        cartella = utility::cartellaDocumenti();
    const QString file =
        Prompter::current()->saveFileName(tr("Salva oggetto"), cartella, tr("File oggetto libreria(*.tvmo)"));
    if (file.isEmpty())
        return;
    m_listdefaultPath[pathObjSave] = cartellaDelFile(file);
    // The writer tells the user when it fails.
    CSerialize::saveLibraryObject(file, oggetto, this, anteprima.conImmagine ? &anteprima.immagine : nullptr,
                                  anteprima.sfondo);
}

// ---- working environment ----------------------------------------------------------------------

void MainWindow::on_actionSalva_ambiente_operativo_triggered()
{
    const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
    // Written aside and put in place whole: a failed write keeps the previous defaults.
    if (!fileImpostazioni::scrivi(percorso, [this](QDataStream& out) { serializeDefault(out); })) {
        utility::alertMessage(tr("Impossibile salvare l'ambiente operativo in %1").arg(percorso));
        return;
    }
    // The plan's camera keeps its own settings file, read when the next drawing starts.
    const QString percorsoCamera = fileImpostazioni::percorsoUtente(QStringLiteral(CAMERA_SAVE));
    cameraItem* camera = this->camera();
    if (!camera)
        return;
    if (!fileImpostazioni::scrivi(percorsoCamera, [camera](QDataStream& out) { camera->serialize(out); }))
        utility::alertMessage(tr("Impossibile salvare l'ambiente operativo in %1").arg(percorsoCamera));
}

void MainWindow::collegaPianiOggetti()
{
    connect(ui->actionApri_piano, &QAction::triggered, this, &MainWindow::on_actionApri_piano_triggered);
    connect(ui->actionSalva_piano_attivo, &QAction::triggered, this,
            &MainWindow::on_actionSalva_piano_attivo_triggered);
    connect(ui->actionApri_oggetto, &QAction::triggered, this, &MainWindow::on_actionApri_oggetto_triggered);
    connect(ui->actionSalva_oggetto, &QAction::triggered, this, &MainWindow::on_actionSalva_oggetto_triggered);
    connect(ui->actionSalva_ambiente_operativo, &QAction::triggered, this,
            &MainWindow::on_actionSalva_ambiente_operativo_triggered);
}
