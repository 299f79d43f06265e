#include "exchange/dxfimport/dbdumper.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/indicesospeso.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ridisegnosospeso.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QPolygonF>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int kPercentualeCompleta = 100;

} // namespace

DbDumper::DbDumper(Scene* scene, CTipoLucRec* layerCorrente, DialogReadWriteDxfDwg* progressDialog,
                   QCoreApplication* app, const QString& nomeFile, double coefUM, const OdString& namePaper,
                   bool portaDentro, bool importaImmagini, bool importaRiempimenti)
    : m_scene(scene)
    , m_app(app)
    , m_layerCorrente(layerCorrente)
    , m_nomeFile(nomeFile)
    , m_namePaper(namePaper)
    , m_portaDentro(portaDentro)
    , m_progressDialog(progressDialog)
{
    g_coefUM = coefUM;
    g_importaImmagini = importaImmagini;
    g_importaRiempimenti = importaRiempimenti;
    // Attribute values left by an earlier drawing would show up in this one's blocks.
    g_valoriAttributi.removeAll();
    g_tagAttributi.removeAll();
    g_testiAttributi.removeAll();
    g_visibilitaAttributi.removeAll();
    g_entitaNonScomposte = 0;
    g_entitaTipoSconosciuto.clear();
}

DbDumper::~DbDumper()
{
    // No event processing here: it would repaint the whole imported drawing before the
    // import returns; the view paints it once control is back in the event loop.
    qCDebug(logScambio) << "Destroy Dumper";
}

MainWindow* DbDumper::mainWindow() const
{
    return m_scene ? m_scene->mainWin() : nullptr;
}

void DbDumper::mostraAvanzamento(const QString& testo)
{
    if (m_progressDialog)
        m_progressDialog->setNameFile(testo);
    elaboraEventi();
}

void DbDumper::elaboraEventi()
{
    if (m_scene)
        m_scene->update();
    QCoreApplication::processEvents();
    if (m_scene)
        m_scene->update();
}

void DbDumper::dump(OdDbDatabase* pDb, int indent)
{
    MainWindow* win = mainWindow();
    bool importato = false;
    // Every element made and then moved back by the final stage would otherwise leave the
    // scene's index and come back, one by one; the index is built once at the end, after
    // the zoom onto the drawing, which tells every element of the scene once more.
    const IndiceSospeso senzaIndice(m_scene);
    const MemoriaLayerImportazione memoriaLayer;
    {
        const RidisegnoSospeso sospeso(win);
        m_scene->update();
        m_matrix.setToIdentity();
        const qreal zMassimoPrima = m_scene->zValueMassimo();
        try {
            visitHeader(pDb, indent);
            visitLayers(pDb, indent);
            visitLinetypes(pDb, indent);
            visitTextStyles(pDb, indent);
            visitDimStyles(pDb, indent);
            visitMLeaderStyles(pDb, indent);
            visitRegApps(pDb, indent);
            visitViewports(pDb, indent);
            visitViews(pDb, indent);
            visitMLineStyles(pDb, indent);
            visitUcsTable(pDb, indent);
            visitBlocks(pDb, indent);
            visitObject(pDb->getNamedObjectsDictionaryId(), OdString(L"Named Objects Dictionary"), indent);
            ricostruisciElementi(m_dxfItem);
        } catch (...) {
            // Half a drawing is worse than none: the document goes back to how it was.
            rimuoviDxfItem();
            m_scene->setzValueMassimo(zMassimoPrima);
            throw;
        }
        // No block of that name: nothing to import, as for a layout without elements.
        if (!m_dxfItem)
            utility::alertMessage(QCoreApplication::translate("DbDumper", "Layout importato privo di elementi"));
        else
            importato = fasefinale();
    }
    if (!importato || !win)
        return;

    m_scene->clearSelection();
    m_dxfItem->setSelectableMovable();
    win->selezionaTutto = true;
    m_dxfItem->setSelected(true);
    win->selezionaTutto = false;
    // The window's selection list is what the page's commands act on, the 3D switch too.
    win->verificaSelezione(false);
    win->on_actionZoom_su_selezione_triggered();
    // A plain click: an animated one repaints the whole window there and then, before the
    // import has even finished.
    win->ui->toolButton_Freccia->click();
    win->ui->toolButton_dxf->setChecked(true);
    DXFGraphicsItem::fillUserFields(win);
    win->ui->stackedWidget->setCurrentIndex(kDWGDXFPanel);
}

bool DbDumper::fasefinale()
{
    if (m_progressDialog)
        m_progressDialog->progressBar()->setValue(0);
    mostraAvanzamento(QCoreApplication::translate("DbDumper", "Calcoli finali"));

    // Elements on hidden layers count: the user may show them later.
    QRectF limiti;
    const QList<QGraphicsItem*> layer = m_dxfItem->childItems();
    for (int i = 0; i < layer.size(); ++i) {
        mostraAvanzamento(QCoreApplication::translate("DbDumper", "Aggiustamenti finali:%1/%2")
                              .arg(i + 1)
                              .arg(layer.size()));
        for (QGraphicsItem* elemento : layer.at(i)->childItems()) {
            if (!eDiTipo(elemento, TYPE_PIANI))
                limiti = limiti.united(elemento->mapRectToScene(elemento->boundingRect()));
        }
    }
    m_dxfItem->setSelectableMovable();
    if (limiti.isEmpty()) {
        utility::alertMessage(QCoreApplication::translate("DbDumper", "Layout importato privo di elementi"));
        rimuoviDxfItem();
        return false;
    }

    if (m_progressDialog)
        m_progressDialog->progressBar()->setValue(kPercentualeCompleta);
    mostraAvanzamento(QCoreApplication::translate("DbDumper", "Calcolo la posizione"));
    const auto inGenitore = [this](QPointF scena) {
        QGraphicsItem* genitore = m_dxfItem->parentItem();
        return genitore ? genitore->mapFromScene(scena) : scena;
    };
    // The item's origin goes to the content's centre; the content stays where it is.
    m_dxfItem->setPosNoSignal(inGenitore(limiti.center()));
    m_dxfItem->setRect(m_dxfItem->mapRectFromScene(limiti));
    const QPointF spostamento = m_dxfItem->pos();
    for (QGraphicsItem* contenitore : layer) {
        if (!eDiTipo(contenitore, TYPE_PIANI))
            continue;
        elaboraEventi();
        for (QGraphicsItem* elemento : contenitore->childItems())
            senzaNotifiche(elemento, [&] { elemento->moveBy(-spostamento.x(), -spostamento.y()); });
    }
    m_dxfItem->setZValue(m_scene->zValueMinimo());
    MainWindow* win = mainWindow();
    if (m_portaDentro && win)
        m_dxfItem->setPosNoSignal(inGenitore(win->gPOG.areaLavoro.center()));
    mostraAvanzamento(QCoreApplication::translate("DbDumper", "Importazione terminata"));

    // The work area grows to hold the drawing, never shrinks.
    const QRectF ingombro = m_dxfItem->mapToScene(m_dxfItem->rect()).boundingRect();
    if (win) {
        QRectF& area = win->gPOG.areaLavoro;
        area.setTop(qMin(area.top(), ingombro.top()));
        area.setBottom(qMax(area.bottom(), ingombro.bottom()));
        area.setLeft(qMin(area.left(), ingombro.left()));
        area.setRight(qMax(area.right(), ingombro.right()));
        win->impostaAreaLavoro();
    }
    return true;
}

void DbDumper::rimuoviDxfItem()
{
    if (!m_dxfItem)
        return;
    if (m_dxfItem->scene())
        m_dxfItem->scene()->removeItem(m_dxfItem);
    delete m_dxfItem;
    m_dxfItem = nullptr;
    m_layerHash.clear();
    m_layerEntita = nullptr;
    m_layerZero = nullptr;
}
