/*
 * Builds the window's form once, binds its handlers, and answers for the current layer, the handle
 * drag and the 3D frame request. costruisciForm() creates ui and then runs collegaGestori(), which
 * calls the connect function of each group; those functions read ui, so nothing can be bound
 * before the form exists. A drag goes through two flags: setMovingHandle(true) arms it,
 * avviaTrascinamento() starts it and setMovingHandle(false) ends it.
 */
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "app/comandoparametri3d.h"
#include "app/comandisole.h"
#include "app/comandorooftiles.h"
#include "app/importavecchiaversione.h"
#include "app/comandosuperpipe.h"
#include "app/paginacerchio.h"
#include "app/paginaluce.h"
#include "app/paginamesh.h"
#include "app/paginamuro.h"
#include "app/paginapoligono.h"
#include "app/paginascala.h"
#include "app/paginatesto.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include "styles/fillbutton.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QWindow>

// The constructor and destructor live in mainwindow_costruzione.cpp.

void MainWindow::costruisciForm()
{
    // A second call would create the widgets again and connect the handlers twice, so that one
    // click would run them twice.
    if (ui)
        return;
    ui = new Ui::MainWindow;
    // setupUi() fills in the members of ui, from which the connect functions below take their
    // actions and widgets; it has to come before them.
    ui->setupUi(this);
    collegaGestori();
    collegaComandiNonDisponibili();
    vecchiaVersione::collega(this);
    comandoRoofTiles::collega(this);
    comandoParametri3D::collega(this);
    comandiSole::collega(this);
    comandoSuperPipe::collega(this);
    collegaInspector();
    m_paginaLuce = new PaginaLuce(*this);
    m_paginaMuro = new PaginaMuro(*this);
    m_paginaPoligono = new PaginaPoligono(*this);
    // Pages whose handlers the window never calls itself: the window owns them.
    new PaginaCerchio(*this);
    new PaginaScala(*this);
    new PaginaTesto(*this);
    new PaginaMesh(*this);
    menuTerminatori();
    menuMarker();
    widgetSelezione.fillAree = ui->fillAree;
}

// Null when pnAtt lies outside mainHdl: with three entries, 0 to 2 give the stored record while -1
// and 3 give null. Callers have to test the result.
CTipoLucRec* MainWindow::currentLayer() const
{
    return pnAtt >= 0 && pnAtt < mainHdl.size() ? mainHdl.at(pnAtt) : nullptr;
}

// True only arms the drag: m_movingHandle stays false until avviaTrascinamento(). True during a
// drag under way arms nothing, and false also drops an arming that never became a drag.
void MainWindow::setMovingHandle(bool inMoto)
{
    m_trascinamentoArmato = inMoto && !m_movingHandle;
    if (inMoto || !m_movingHandle)
        return;
    // The scene's index and the area to repaint learn of the bounds before they change.
    if (m_scene)
        m_scene->preparaCambioMovimento();
    m_movingHandle = false;
}

void MainWindow::avviaTrascinamento()
{
    // std::exchange reads the arming and clears it in one step: the first call after
    // setMovingHandle(true) starts the drag, further ones return here.
    if (!std::exchange(m_trascinamentoArmato, false))
        return;
    if (m_scene)
        m_scene->preparaCambioMovimento();
    m_movingHandle = true;
}

bool MainWindow::usaRenderOneFrame()
{
    // Callers' branches that would render one more frame never run: the frame is
    // requested from the 3D host instead.
    if (gPOG.elaborazioneInterattiva3D)
        chiediFotogramma3D();
    return false;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // QMainWindow's own handler would open the menu that shows and hides docks and tool bars; not
    // calling it is what suppresses that menu.
    Q_UNUSED(event);
}

void MainWindow::collegaGestori()
{
    // A new group needs its call in this list, since its connect function is what ties its
    // handlers to the form.
    collegaAggiornamento();
    collegaAllineamento();
    collegaAnteprimaCoordinate();
    collegaApplicaOggetto();
    collegaAppunti();
    collegaApriImmagine();
    collegaCamera();
    collegaComandiComputo();
    collegaComandiMenu();
    collegaComandiNuvole();
    collegaComandiPiani();
    collegaComandiStrumenti();
    collegaComandiTest();
    collegaCompattazione();
    collegaConversioni();
    collegaConvertiPdf();
    collegaConvertiSelezione();
    collegaCopiaVr();
    collegaDeformaImmagine();
    collegaDocumenti();
    collegaDuplica();
    collegaEditorRiempimenti();
    collegaEsportaDisegno();
    collegaEsportaIfc();
    collegaEventi();
    collegaFinestra3d();
    collegaGeneraSuSelezione();
    collegaGeneratoriModella();
    collegaGeneratoriScala();
    collegaGuidaOnline();
    collegaImmagineDaSelezione();
    collegaImmagini();
    collegaImportaDisegno();
    collegaImportaXyz();
    collegaIncollaProprieta();
    collegaInfissi();
    collegaInformazioni();
    collegaIspettore();
    collegaLanciatori();
    collegaMateriali();
    collegaModelli3d();
    collegaMuriFalda();
    collegaOffset();
    collegaOrdine();
    collegaOrigini();
    collegaPaginaAltro();
    collegaPaginaApertura();
    collegaPaginaArco();
    collegaPaginaDwgDxf();
    collegaPaginaImmagine();
    collegaPaginaOggetto();
    collegaPaginaPunto();
    collegaPaginaQuota();
    collegaPaginaRettangolo();
    collegaPaginaSegmento();
    collegaPaginaStile();
    collegaPalette();
    collegaPaletteComandi();
    collegaPaletteOpzioni();
    collegaPalettePiani();
    collegaPaletteSnap();
    collegaPannelloNuvole();
    collegaPannelloNuvoleGruppi();
    collegaParametriPianteSecchiello();
    collegaPianiOggetti();
    collegaPreferenze();
    collegaPuntoDigitato();
    collegaRaccordi();
    collegaRaggruppa();
    collegaRotazioneImmagine();
    collegaRotazioneOggetto();
    collegaSceltaColori();
    collegaSeguiPercorso();
    collegaSelezione();
    collegaSelezioneEstesa();
    collegaSeparaFacce();
    collegaSezioneVr();
    collegaStampa();
    collegaStrumentiModifica();
    collegaStrutture2d3d();
    collegaTipiLinea();
    collegaTipoComputazione();
    collegaTrasforma();
    collegaVerificaSelezione();
    collegaVisibilita3d();
    collegaVista3d();
    collegaVistaVettoriale();
    collegaViste();
    collegaVisualizzazione();
    collegaZoom();
}
