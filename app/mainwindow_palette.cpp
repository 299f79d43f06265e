// The kind buttons of the drawing-tool palette and the mode pair above them. A kind
// button sets the scene's tool, shows the sub-tool, function and properties pages of its
// kind and fills the properties page; the mode pair switches between drawing and
// selecting.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtGlobal>

namespace {

// A stack that this kind leaves on the page it shows.
constexpr int kPaginaInvariata = -1;

// What a kind button does. The second tool, where there is one, is taken while the
// window's two-click entry is on. Imported drawings fill no page.
struct StrumentoTipo {
    // The mode set when two-click entry is off, and also when it is on but the kind has no second
    // mode.
    Mode modo;
    // kNoMode here means that the kind has no two-click variant.
    Mode modoDueClick;
    int paginaPalette;
    // An index into stackedWidget that also serves as the key: riempiPannelloCorrente() compares
    // it with currentPanel to find the entry again. Two entries with the same page would both
    // refill through whichever comes first in that function's list.
    int paginaPannello;
    int paginaFunzioni;
    // May be null, in which case the page is shown as it stands and nothing is written into it.
    void (*riempi)(MainWindow*);
};

// Sub-tool pages (stackedWidget_Palette_1) and function pages (stackedWidget_Funzioni).
enum PaginaPalette {
    // The values are passed straight to setCurrentIndex(), so they must follow the order of the
    // pages in the stack. Reordering pages in the form without changing these numbers shows the
    // wrong sub-tools.
    kPaletteTesti = 0, kPaletteVuota = 1, kPaletteSegmenti = 2, kPaletteCerchi = 3, kPaletteRettangoli = 4,
    kPaletteArchi = 5, kPaletteQuote = 6, kPalettePoligoni = 7, kPaletteScale = 8, kPaletteMesh = 9,
};
// Raw page indices too, tied in the same way to the page order of stackedWidget_Funzioni.
enum PaginaFunzioni { kFunzioniLinee = 0, kFunzioniNuvole = 1, kFunzioniVuota = 2, kFunzioniOggetti = 3 };

const StrumentoTipo kStrumentoTesto{kDrawText, kNoMode, kPaletteTesti, kTestoPanel, kFunzioniVuota, &CTipoTxtRec::fillUserFields};
// With two-click entry on, this entry yields kSetClickMouseSeg_1; with it off, kDrawLine.
const StrumentoTipo kStrumentoLinea{kDrawLine, kSetClickMouseSeg_1, kPaletteSegmenti, kSegmentiPanel, kFunzioniLinee,
                           &CTipoSegRec::fillUserFields};
const StrumentoTipo kStrumentoPoligoni{kDrawPolygon, kNoMode, kPalettePoligoni, kPoligonoPanel, kFunzioniLinee,
                                       &CTipoSolSpezRec::fillUserFields};
const StrumentoTipo kStrumentoCerchi{kDrawCircle, kSetClickMouseCircle_1, kPaletteCerchi, kCerchioPanel, kFunzioniLinee,
                            &CTipoEllisseRec::fillUserFields};
const StrumentoTipo kStrumentoArchi{kDrawArc, kSetClickMouseArc_1, kPaletteArchi, kArcoPanel, kFunzioniLinee,
                           &CTipoArcoRec::fillUserFields};
const StrumentoTipo kStrumentoQuote{kDrawDimension, kNoMode, kPaletteQuote, kQuotePanel, kFunzioniLinee,
                           &CTipoQuoteRec::fillUserFields};
const StrumentoTipo kStrumentoRettangoli{kDrawRect, kSetClickMouseRect_1, kPaletteRettangoli, kRettangoloPanel, kFunzioniLinee,
                                &CTipoRetRec::fillUserFields};
const StrumentoTipo kStrumentoPunti{kDrawPunto, kNoMode, kPaletteVuota, kMarkerPanel, kFunzioniLinee,
                                    &MyPuntoGraphicItem::fillUserFields};
// Walls borrow the segments' sub-tool page but have a properties page of their own, so a change to
// that palette page shows up under both kinds.
const StrumentoTipo kStrumentoMuri{kDrawWall, kSetClickMouseMur_1, kPaletteSegmenti, kMuroPanel, kFunzioniLinee,
                                   &CTipoMurRec::fillUserFields};
const StrumentoTipo kStrumentoScale{kDrawStair, kSetClickMouseStair_1, kPaletteScale, kScalaPanel, kFunzioniLinee,
                                    &CTipoScalaRec::fillUserFields};
const StrumentoTipo kStrumentoAperture{kDrawOpening, kSetClickMouseOpening_1, kPaletteVuota, kAperturaPanel, kFunzioniLinee,
                                       &CTipoAperturaRec::fillUserFields};
const StrumentoTipo kStrumentoMesh{kDrawMesh, kNoMode, kPaletteMesh, kMeshPanel, kFunzioniLinee, &CTipoMeshRec::fillUserFields};
const StrumentoTipo kStrumentoOggetti{kSelectObject, kNoMode, kPaletteVuota, kOggettoPanel, kFunzioniOggetti,
                                      &CTipoObjRec::fillUserFields};
// The sub-tool stack keeps the page of the previous kind: coming from the line tool, it stays on
// page 2.
const StrumentoTipo kStrumentoImmagini{kSelectImage, kNoMode, kPaginaInvariata, kImmaginePanel, kFunzioniVuota,
                                       &CTipoPixmapRec::fillUserFields};
const StrumentoTipo kStrumentoLuci{kDrawLight, kNoMode, kPaletteVuota, kLucePanel, kFunzioniVuota,
                                   &CTipoLuceRec::fillUserFields};
const StrumentoTipo kStrumentoNuvole{kSelectCloud, kNoMode, kPaletteVuota, kCloudPanel, kFunzioniNuvole,
                                     &CTipoCloudRec::fillUserFields};

// Turns the three stacks to the pages of the kind. It fills nothing in; riempiPannello() does that
// afterwards.
void mostraPagine(MainWindow& win, const StrumentoTipo& s)
{
    if (s.paginaPalette != kPaginaInvariata)
        win.ui->stackedWidget_Palette_1->setCurrentIndex(s.paginaPalette);
    win.ui->stackedWidget_Funzioni->setCurrentIndex(s.paginaFunzioni);
    win.ui->stackedWidget->setCurrentIndex(s.paginaPannello);
    // Must stay in step with the page shown by stackedWidget, because refreshPanel() picks the
    // filler from this value and not from the widget.
    win.currentPanel = s.paginaPannello;
}

void riempiPannello(MainWindow& win, const StrumentoTipo& s)
{
    if (s.riempi)
        s.riempi(&win);
}

// The tool with its tool-change handling, remembered as the one to return to.
void impostaStrumento(MainWindow& win, const StrumentoTipo& s)
{
    // The two-click mode needs both the option and a second mode. With m_insert2Click on, the line
    // entry gives kSetClickMouseSeg_1, while the polygon entry, whose second mode is kNoMode,
    // still gives kDrawPolygon.
    const Mode modo = win.m_insert2Click && s.modoDueClick != kNoMode ? s.modoDueClick : s.modo;
    if (Scene* scena = win.getScene()) {
        // The mode already resolved is stored, not the entry. Handlers that later go back to
        // previousMode therefore restore the variant chosen at this click, even if m_insert2Click
        // has changed in the meantime.
        scena->previousMode = modo;
        scena->setMode(modo);
    }
}

// The common path of the kind buttons: the tool first, then the pages, and the filler last, when
// currentPanel already names the page being filled.
void scegliTipo(MainWindow& win, const StrumentoTipo& s)
{
    impostaStrumento(win, s);
    mostraPagine(win, s);
    riempiPannello(win, s);
}

// The circle and arc pages share their three-point option: when it is chosen, its own
// click runs once more after the tool is set, so that it has the last word on the tool.
void scegliTipoCurvo(MainWindow& win, const StrumentoTipo& s, QToolButton* trePunti)
{
    impostaStrumento(win, s);
    // animateClick() presses the button now and delivers its clicked signal from the event loop a
    // moment later. The three-point handler thus runs after this function has returned, with the
    // pages already shown and filled.
    if (trePunti->isChecked())
        trePunti->animateClick();
    mostraPagine(win, s);
    riempiPannello(win, s);
}

// The page of the active tool filled again, when the page has a filler.
void riempiPannelloCorrente(MainWindow& win)
{
    // A new kind must be added to this list as well as to the constants above; otherwise its
    // button works but refreshPanel() leaves its page with old values. The camera and imported
    // drawing pages have no entry, so a refresh finds no filler for them.
    const StrumentoTipo* const tutti[] = {
        &kStrumentoTesto,   &kStrumentoLinea,    &kStrumentoPoligoni, &kStrumentoCerchi, &kStrumentoArchi,
        &kStrumentoQuote,   &kStrumentoRettangoli, &kStrumentoPunti,  &kStrumentoMuri,   &kStrumentoScale,
        &kStrumentoAperture, &kStrumentoMesh,    &kStrumentoOggetti,  &kStrumentoLuci,   &kStrumentoNuvole,
        &kStrumentoImmagini,
    };
    for (const StrumentoTipo* s : tutti) {
        // The search goes by page and not by scene mode, so it still finds the entry when a
        // sub-tool has changed the mode.
        if (s->paginaPannello == win.currentPanel) {
            riempiPannello(win, *s);
            return;
        }
    }
}

} // namespace

// Writes the values of the current page again without touching the tool or the pages, so it can be
// called when just the data has changed.
void MainWindow::refreshPanel()
{
    riempiPannelloCorrente(*this);
}

void MainWindow::on_toolButton_Testo_clicked()
{
    scegliTipo(*this, kStrumentoTesto);
}

// toggled follows changes of the checked state made from code too, and on a click it arrives
// before clicked, so visibility is settled before the kind's pages are chosen. While selecting,
// the sub-tool stack is visible for texts and hidden again when the text button is released; while
// drawing, it stays visible for the other kinds.
void MainWindow::on_toolButton_Testo_toggled(bool checked)
{
    if (checked)
        ui->stackedWidget_Palette_1->setVisible(true);
    else if (!modoDisegno)
        ui->stackedWidget_Palette_1->setVisible(false);
}

void MainWindow::on_toolButton_Linea_clicked()
{
    scegliTipo(*this, kStrumentoLinea);
}

void MainWindow::on_toolButton_Poligoni_clicked()
{
    // A polygon left half drawn by the previous tool goes: the new tool starts afresh.
    if (m_scene && m_scene->polyToDraw) {
        delete m_scene->polyToDraw;
        // Cleared at once because the test above relies on it: a stale pointer would be deleted a
        // second time at the next press.
        m_scene->polyToDraw = nullptr;
    }
    scegliTipo(*this, kStrumentoPoligoni);
}

void MainWindow::on_toolButton_Cerchi_clicked()
{
    // The button passed must belong to the same kind as the entry, since its click sets the final
    // tool: the circle button here, the arc button in the next handler.
    scegliTipoCurvo(*this, kStrumentoCerchi, ui->toolButton_cerchi3punti);
}

void MainWindow::on_toolButton_Archi_clicked()
{
    scegliTipoCurvo(*this, kStrumentoArchi, ui->toolButton_archi3punti);
}

void MainWindow::on_toolButton_Dimension_clicked()
{
    scegliTipo(*this, kStrumentoQuote);
    modoOperativoPoligoni = modoPoligono;
}

void MainWindow::on_toolButton_Rettangolo_clicked()
{
    scegliTipo(*this, kStrumentoRettangoli);
}

void MainWindow::on_toolButton_Marker_clicked()
{
    scegliTipo(*this, kStrumentoPunti);
}

void MainWindow::on_toolButton_Muri_clicked()
{
    scegliTipo(*this, kStrumentoMuri);
}

void MainWindow::on_toolButton_Scale_clicked()
{
    scegliTipo(*this, kStrumentoScale);
}

void MainWindow::on_toolButton_Aperture_clicked()
{
    scegliTipo(*this, kStrumentoAperture);
    // Comes after the tool is set, so that the default cursor replaces whatever cursor the mode
    // change may have left.
    if (m_scene)
        m_scene->setDefaultCursor();
}

void MainWindow::on_toolButton_Mesh_clicked()
{
    scegliTipo(*this, kStrumentoMesh);
}

void MainWindow::on_toolButton_Oggetti_clicked()
{
    scegliTipo(*this, kStrumentoOggetti);
    // In drawing mode the press goes on to open an object; in selection mode it stops at showing
    // the page.
    if (modoDisegno)
        on_actionApri_oggetto_triggered();
}

void MainWindow::on_toolButton_3D_clicked()
{
    // The camera page is shown over whatever tool is active: the tool stays.
    if (m_scene)
        m_scene->setMode(m_scene->previousMode);
    ui->stackedWidget_Palette_1->setCurrentIndex(kPaletteVuota);
    ui->stackedWidget_Funzioni->setCurrentIndex(kFunzioniVuota);
    ui->stackedWidget->setCurrentIndex(kCameraoPanel);
    currentPanel = kCameraoPanel;
    // Called directly because the camera page has no StrumentoTipo entry; refreshPanel() would not
    // fill it.
    cameraItem::fillUserFields(this);
}

void MainWindow::on_toolButton_Immagini_clicked()
{
    scegliTipo(*this, kStrumentoImmagini);
}

void MainWindow::on_toolButton_Luci_clicked()
{
    scegliTipo(*this, kStrumentoLuci);
}

void MainWindow::on_toolButton_dxf_clicked()
{
    // Imported drawings are picked like objects, without the tool change's side effects.
    if (m_scene) {
        // Both fields are written by hand, so setMode() does not run here. Setting previousMode as
        // well makes a later press of the draw or arrow button return to picking objects instead
        // of the tool used before.
        m_scene->previousMode = kSelectObject;
        m_scene->sceneMode = kSelectObject;
    }
    ui->stackedWidget_Palette_1->setCurrentIndex(kPaletteVuota);
    ui->stackedWidget_Funzioni->setCurrentIndex(kFunzioniVuota);
    ui->stackedWidget->setCurrentIndex(kDWGDXFPanel);
    currentPanel = kDWGDXFPanel;
}

void MainWindow::on_toolButton_cloud_clicked()
{
    scegliTipo(*this, kStrumentoNuvole);
    // In drawing mode the cloud tool brings a new cloud in.
    if (modoDisegno)
        Ogre3DWin::readFileXYZClouds(this);
}

void MainWindow::on_toolButton_Disegna_clicked()
{
    // A command may have left the window's updates off.
    setUpdatesEnabled(true);
    if (m_scene)
        m_scene->setMode(m_scene->previousMode);
    // Clicking a checkable button that is already down could release it, and the handler may also
    // be called from code; both end with the button down. setChecked() does not emit clicked, so
    // this handler is not entered again.
    ui->toolButton_Disegna->setChecked(true);
    modoDisegno = true;
    if (m_scene) {
        m_scene->setModoDisegno(true);
        m_scene->clearSelection();
    }
    ui->stackedWidget_Funzioni->setVisible(false);
    ui->stackedWidget_Palette_1->setVisible(true);
    // Set after clearSelection(), whose change signal may run other handlers, so that kNessuna is
    // the value that remains.
    m_statoSelezione = kNessuna;
    // Runs last, once the selection is empty, so the page is not refilled while the old items are
    // still selected.
    refreshPanel();
}

void MainWindow::on_toolButton_Freccia_clicked()
{
    if (m_scene) {
        // What was half drawn goes: selecting cannot finish it.
        m_scene->annullaElementiInSospeso();
        // The tool's own mode is set again, not a separate selection mode; what marks selecting is
        // modoDisegno and the scene's flag, both switched off below.
        m_scene->setMode(m_scene->previousMode);
    }
    modoDisegno = false;
    if (m_scene)
        m_scene->setModoDisegno(false);
    const bool testi = ui->toolButton_Testo->isChecked();
    // Kinds other than text get the line functions here, whatever function page their own entry
    // names; pressing the kind button again brings that page back.
    ui->stackedWidget_Funzioni->setCurrentIndex(testi ? kFunzioniVuota : kFunzioniLinee);
    ui->stackedWidget_Funzioni->setVisible(true);
    // The same rule as in on_toolButton_Testo_toggled(): while selecting, texts alone keep their
    // sub-tools in view.
    ui->stackedWidget_Palette_1->setVisible(testi);
}

// Needs the form's widgets to exist and must run once: a second call would add a second set of
// connections, and a single click would then run its handler twice.
void MainWindow::collegaPalette()
{
    // clicked is not emitted by setChecked(), so checking a kind button from code does not change
    // the tool. The text button also has toggled connected, which does react to such changes.
    connect(ui->toolButton_Testo, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Testo_clicked);
    connect(ui->toolButton_Testo, &QAbstractButton::toggled, this, &MainWindow::on_toolButton_Testo_toggled);
    connect(ui->toolButton_Linea, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Linea_clicked);
    connect(ui->toolButton_Poligoni, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Poligoni_clicked);
    connect(ui->toolButton_Cerchi, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Cerchi_clicked);
    connect(ui->toolButton_Archi, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Archi_clicked);
    connect(ui->toolButton_Dimension, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Dimension_clicked);
    connect(ui->toolButton_Rettangolo, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Rettangolo_clicked);
    connect(ui->toolButton_Marker, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Marker_clicked);
    connect(ui->toolButton_Muri, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Muri_clicked);
    connect(ui->toolButton_Scale, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Scale_clicked);
    connect(ui->toolButton_Aperture, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Aperture_clicked);
    connect(ui->toolButton_Mesh, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Mesh_clicked);
    connect(ui->toolButton_Oggetti, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Oggetti_clicked);
    connect(ui->toolButton_3D, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_3D_clicked);
    connect(ui->toolButton_Immagini, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Immagini_clicked);
    connect(ui->toolButton_Luci, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Luci_clicked);
    connect(ui->toolButton_dxf, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_dxf_clicked);
    connect(ui->toolButton_cloud, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_cloud_clicked);
    connect(ui->toolButton_Disegna, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Disegna_clicked);
    connect(ui->toolButton_Freccia, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Freccia_clicked);
}
