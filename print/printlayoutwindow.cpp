/*
 * Shows one print sheet at a time with the floors placed on it. The sheets live in the main
 * window's layoutList, with layoutCorrente as the index of the one shown; the scene just borrows
 * the pictures, which belong to the placements. To show another sheet, the pictures leave the
 * scene, the sheet item is resized or remade, aggiornaTavola records the floors again and puts
 * them back, and disegnaPagine draws the page lines. The sheet's bottom-left corner is the scene
 * origin, and m_pixelCm converts centimetres of paper to scene units.
 */
#include "print/printlayoutwindow.h"

#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "print/dialogstostampando.h"
#include "print/formprintlayoutwindow.h"
#include "print/graphicsviewprintpreview.h"
#include "print/grigliapagine.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "scene/scene.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPicture>
#include <QPrinter>
#include <QScreen>
#include <QtDebug>

namespace {

// The screen resolution assumed when neither the window nor the system knows one.
constexpr qreal kDpiRiserva = 96.0;
// While a sheet is rebuilt, layer build-ups and tile fills are recorded at every scale.
constexpr qreal kScalaStratigrafiaSempre = 1e99;
// A sheet that is a whole number of pages gets no extra line.
constexpr qreal kTolleranzaPagine = 0.001;

// Scene units per centimetre of paper: from the window's own resolution if positive, else the
// primary screen's physical one, else the reserve. At 96 dots per inch this is 96 / 2.54, about
// 37.8.
qreal pixelPerCm(const MainWindow* win)
{
    qreal dpi = win->dotsPerInch;
    if (dpi <= 0) {
        const QScreen* schermo = QGuiApplication::primaryScreen();
        dpi = schermo && schermo->physicalDotsPerInch() > 0 ? schermo->physicalDotsPerInch() : kDpiRiserva;
    }
    return dpi / kCmPerPollice;
}

// The printable page of the page set-up's printer, in cm.
QRectF paginaStampabileCm(const MainWindow* win)
{
    // The page set-up's printer takes precedence over the window's; with neither, an A4 page
    // stands in.
    QPrinter* stampante = win->printSetup ? win->printSetup->printer() : win->printer;
    if (!stampante)
        return QRectF(0, 0, 21.0, 29.7);
    const QRectF mm = stampante->pageRect(QPrinter::Millimeter);
    return QRectF(0, 0, mm.width() / grigliaPagine::kMillimetriPerCm, mm.height() / grigliaPagine::kMillimetriPerCm);
}

}

// Ratio of a device's resolution to that of a recording: 600 dots per inch against 96 gives 6.25.
// The device must not be null.
qreal scalaStampaPer(const QPaintDevice* dispositivo)
{
    const QPicture registrazione;
    return qreal(dispositivo->logicalDpiX()) / qreal(registrazione.logicalDpiX());
}

// Leaves the window with a current sheet: an empty document gets an untitled one, and a first
// placement without a floor gets the active floor. m_pixelCm must be set before the first sheet or
// recording, since both scale by it.
PrintLayoutWindow::PrintLayoutWindow(MainWindow* parent)
    : QMainWindow(parent)
    , ui(new Ui_PrintLayoutWindow)
    , m_mainWin(parent)
{
    ui->setupUi(this);
    m_mostraPagine = true;
    m_scene = new ScenePrintPreview(this);
    ui->graphicsView->setScene(m_scene);
    m_scene->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    m_pixelCm = pixelPerCm(m_mainWin);

    const QRectF pagina = paginaStampabileCm(m_mainWin);
    TipoLayout provvisorio;
    provvisorio.foglio = pagina;
    // The sheet item has to exist before the later calls that resize it or hang page lines on it;
    // this size is provisional.
    nuovoFoglio(&provvisorio, false);
    qCDebug(logApp) << "item foglio rect " << m_foglio->rect();
    ui->checkBox_mostrapagine->setChecked(m_mostraPagine);

    if (m_mainWin->layoutList.isEmpty()) {
        auto* tavola = new TipoLayout(m_mainWin);
        tavola->foglio = pagina;
        tavola->nome = tr("Senza titolo");
        // A placement without a floor, recognised and replaced below. Its parent is this window,
        // which tells it from placements owned by the main window.
        auto* vuoto = new TipoLayoutPiano(this);
        vuoto->scala = m_mainWin->gPOF.scalaNaturale;
        tavola->layoutPiano.append(vuoto);
        m_mainWin->layoutList.append(tavola);
        m_mainWin->layoutCorrente = 0;
    }
    if (m_mainWin->layoutCorrente < 0 || m_mainWin->layoutCorrente >= m_mainWin->layoutList.size())
        m_mainWin->layoutCorrente = 0;

    TipoLayout* tavola = tavolaCorrente();
    CTipoLucRec* attivo = m_mainWin->currentLayer();
    if (tavola && !tavola->layoutPiano.isEmpty() && !tavola->layoutPiano.first()->piano && attivo) {
        const qreal naturale = m_mainWin->gPOF.scalaNaturale;
        const qreal a = m_pixelCm / naturale;
        auto* picture = new PictureGraphicsItem(nullptr);
        picture->setPicture(registraPiano(attivo, naturale));
        // The picture's bottom-left corner on the sheet's.
        const QRectF area = picture->sceneBoundingRect();
        // The area was measured at scale 1 and position 0, so it is multiplied by a. With left
        // -200, bottom 50 and a at 0.378 the position is 75.6, -18.9, which brings that corner to
        // the scene origin.
        picture->setPos(-area.left() * a, -area.bottom() * a);
        picture->setScale(a);
        picture->setMyDocument(m_mainWin);
        picture->setScalaRiferimento(naturale);
        picture->setIndexPiano(m_mainWin->indexLayer(attivo));
        m_scene->addItem(picture);
        mostraX(picture->x());
        mostraY(picture->y());
        mostraScala(naturale);
        auto* piazzamento = new TipoLayoutPiano(m_mainWin);
        piazzamento->piano = attivo;
        piazzamento->indexPiano = picture->indexPiano();
        piazzamento->mypicture = picture;
        piazzamento->scala = naturale;
        picture->setParent(piazzamento);
        TipoLayoutPiano* segnaposto = tavola->layoutPiano.first();
        tavola->layoutPiano[0] = piazzamento;
        // Just this window's own placeholder is deleted; one with another parent is left to that
        // parent.
        if (segnaposto->parent() == this)
            segnaposto->deleteLater();
        picture->setLayoutPiano(piazzamento);
        picture->setFlag(QGraphicsItem::ItemIsSelectable);
        picture->setFlag(QGraphicsItem::ItemIsMovable);
        picture->setSelected(true);
        m_pictureCorrente = picture;
    }

    ricostruisciFoglio();
    m_trasformazioneIniziale = ui->graphicsView->transform();
    disegnaPagine();
    riempiComboPiani();
    riempiComboTavole();
    showMaximized();
}

PrintLayoutWindow::~PrintLayoutWindow()
{
    // Pictures belong to their placements, not to the scene.
    if (m_scene) {
        // A scene deletes the items it still holds, so the pictures have to leave before it goes.
        for (PictureGraphicsItem* p : m_scene->pictures())
            m_scene->removeItem(p);
    }
    delete ui;
}

GraphicsViewPrintPreview* PrintLayoutWindow::getView() const
{
    return ui->graphicsView;
}

TipoLayout* PrintLayoutWindow::tavolaCorrente() const
{
    const int i = m_mainWin->layoutCorrente;
    return i >= 0 && i < m_mainWin->layoutList.size() ? m_mainWin->layoutList.at(i) : nullptr;
}

// Records the floor with the print scale set just for that time. For 1:100 at 37.8 units per
// centimetre it is 100 / 37.8, about 2.65, the inverse of the scale that aggiornaPiano gives the
// picture.
QPicture PrintLayoutWindow::registraPiano(CTipoLucRec* piano, qreal scala)
{
    // The recording moves the floor out of the drawing's scene and back. Items not yet
    // in the scene's index are taken out of it one list search each, which costs the
    // square of the floor's size: a query brings the index up to date first.
    if (Scene* disegno = m_mainWin->getScene())
        disegno->items(QRectF(0, 0, 1, 1));
    // Element painters read the print scale while they are recorded.
    m_mainWin->setScalaStampa(scala / m_pixelCm);
    const QPicture registrazione = utility::pictureFromObject(piano, m_mainWin->getScene(), 1.0, 1.0);
    m_mainWin->setScalaStampa(1);
    return registrazione;
}

// Adds a new sheet item and takes it as m_foglio without removing an earlier one, which the caller
// must have cleared. A null sheet gives an empty rectangle.
void PrintLayoutWindow::nuovoFoglio(const TipoLayout* tavola, bool conPenna)
{
    const QRectF carta = tavola ? tavola->foglio : QRectF();
    const qreal w = carta.width() * m_pixelCm;
    const qreal h = carta.height() * m_pixelCm;
    m_foglio = new QGraphicsRectItem(0, 0, w, h);
    // Raised by its height, the sheet has its bottom-left corner at the scene origin, and y runs
    // negative up the paper.
    m_foglio->setPos(0, -h);
    m_foglio->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_foglio->setPen(conPenna ? QPen(Qt::white, 0) : QPen(Qt::NoPen));
    m_foglio->setZValue(kZFoglio);
    m_scene->addItem(m_foglio);
    // Leaves one sheet's width or height free on each side: x runs from -w to 2w, y from -2h to h.
    m_scene->setSceneRect(-w, -2 * h, 3 * w, 3 * h);
}

// Resizes the existing sheet item to the current sheet. The page lines are not touched, so
// disegnaPagine has to follow.
void PrintLayoutWindow::ricostruisciFoglio()
{
    const TipoLayout* tavola = tavolaCorrente();
    const QRectF carta = tavola ? tavola->foglio : QRectF();
    const qreal w = carta.width() * m_pixelCm;
    const qreal h = carta.height() * m_pixelCm;
    m_foglio->setRect(0, 0, w, h);
    m_foglio->setPos(0, -h);
    m_scene->setSceneRect(-w, -2 * h, 3 * w, 3 * h);
}

void PrintLayoutWindow::adattaVistaAlFoglio()
{
    ui->graphicsView->fitInView(m_foglio->mapRectToScene(m_foglio->rect()), Qt::KeepAspectRatio);
}

void PrintLayoutWindow::riempiComboTavole()
{
    // Clearing and refilling move the current index; unblocked, such a move would run the slot
    // that switches sheets.
    const QSignalBlocker blocco(ui->comboBox_Tavole);
    ui->comboBox_Tavole->clear();
    int corrente = -1;
    for (int i = 0; i < m_mainWin->layoutList.size(); ++i) {
        const TipoLayout* tavola = m_mainWin->layoutList.at(i);
        if (!tavola || tavola->deleted)
            continue;
        if (i == m_mainWin->layoutCorrente)
            corrente = ui->comboBox_Tavole->count();
        // The entry carries its index in layoutList, which differs once a deleted sheet is
        // skipped: with sheet 1 deleted, sheet 2 is entry 1 with data 2.
        ui->comboBox_Tavole->addItem(tavola->nome, i);
    }
    if (corrente >= 0)
        ui->comboBox_Tavole->setCurrentIndex(corrente);
}

void PrintLayoutWindow::riempiComboPiani()
{
    const QSignalBlocker blocco(ui->comboBox_pianiimpaginati);
    ui->comboBox_pianiimpaginati->clear();
    const TipoLayout* tavola = tavolaCorrente();
    if (!tavola)
        return;
    // A placement without a floor still gets an entry, a blank one, so that entry i stays
    // placement i; setPictureCorrente relies on it.
    for (const TipoLayoutPiano* piazzamento : tavola->layoutPiano)
        ui->comboBox_pianiimpaginati->addItem(piazzamento && piazzamento->piano ? piazzamento->piano->getNomeLuc()
                                                                                 : QString());
}

// Records the floors of one sheet again and puts them into the scene in place of the pictures
// there. Placements without a picture are passed over. The sheet item must already have its size,
// as the view is fitted to it first.
void PrintLayoutWindow::aggiornaTavola(int indice)
{
    qCDebug(logApp) << "Aggiorna tavola Start";
    if (indice < 0 || indice >= m_mainWin->layoutList.size() || !m_mainWin->layoutList.at(indice))
        return;
    TipoLayout* tavola = m_mainWin->layoutList.at(indice);
    const qreal sogliaStratigrafia = m_mainWin->m_scalaVediStratigrafia;
    // Restored at the end; a return added in between would leave the drawing with this threshold.
    m_mainWin->m_scalaVediStratigrafia = kScalaStratigrafiaSempre;
    adattaVistaAlFoglio();

    DialogStoStampando avanzamento(this);
    avanzamento.setMaximum(int(tavola->layoutPiano.size()));
    avanzamento.open();

    for (TipoLayoutPiano* piazzamento : std::as_const(tavola->layoutPiano)) {
        if (!piazzamento || !piazzamento->mypicture)
            continue;
        // Only one earlier recording is kept: the one raster printing puts back.
        piazzamento->myOldPic = piazzamento->mypicture->picture();
    }
    for (PictureGraphicsItem* p : m_scene->pictures())
        m_scene->removeItem(p);

    int passo = 0;
    for (TipoLayoutPiano* piazzamento : std::as_const(tavola->layoutPiano)) {
        ++passo;
        if (!piazzamento || !piazzamento->mypicture)
            continue;
        avanzamento.setLabel(piazzamento->piano ? piazzamento->piano->getNomeLuc() : QString());
        avanzamento.setValue(passo);
        const int n = piazzamento->piano ? m_mainWin->indexLayer(piazzamento->piano) : -1;
        aggiornaPiano(piazzamento, piazzamento->mypicture->scalaRiferimento(), n);
        piazzamento->mypicture->setVisible(true);
    }
    riempiComboPiani();
    avanzamento.close();
    m_mainWin->m_scalaVediStratigrafia = sogliaStratigrafia;
    qCDebug(logApp) << "Aggiorna tavola Fine";
}

// Redraws one placement at 1:scala and leaves its position alone, so the floor's origin keeps its
// point on the sheet. A missing picture or a scale of zero or less changes nothing, which also
// keeps the division valid.
void PrintLayoutWindow::aggiornaPiano(TipoLayoutPiano* piazzamento, qreal scala, int indicePiano)
{
    PictureGraphicsItem* picture = piazzamento ? piazzamento->mypicture : nullptr;
    if (!picture || scala <= 0)
        return;
    const qreal a = m_pixelCm / scala;
    picture->setIndexPiano(indicePiano);
    picture->setPicture(piazzamento->piano ? registraPiano(piazzamento->piano, scala) : QPicture());
    picture->setMyDocument(m_mainWin);
    picture->setScale(a);
    picture->setScalaRiferimento(scala);
    // A floor that was not found keeps the index the placement had, while the picture takes -1.
    piazzamento->indexPiano = indicePiano < 0 ? piazzamento->indexPiano : indicePiano;
    if (picture->scene() != m_scene)
        m_scene->addItem(picture);
    picture->update();
}

// Replaces the lines that mark printer pages on the current sheet. Without a printer or a usable
// page size the sheet stays without lines.
void PrintLayoutWindow::disegnaPagine()
{
    // childItems() returns a copy, so deleting while looping is allowed. Each child of the sheet
    // item is taken for a page line; attach nothing else to it.
    for (QGraphicsItem* figlio : m_foglio->childItems()) {
        m_scene->removeItem(figlio);
        delete figlio;
    }
    QPrinter* stampante = m_mainWin->printer;
    if (!stampante)
        return;
    const QRectF pagina = stampante->pageLayout().paintRect(QPageLayout::Millimeter);
    const qreal pw = pagina.width() / grigliaPagine::kMillimetriPerCm;
    const qreal ph = pagina.height() / grigliaPagine::kMillimetriPerCm;
    const TipoLayout* tavola = tavolaCorrente();
    if (!tavola || pw <= 0 || ph <= 0)
        return;
    const qreal W = tavola->foglio.width();
    const qreal H = tavola->foglio.height();
    const qreal k = m_pixelCm;
    const QRectF r = m_foglio->rect();
    const QPen penna(Qt::gray, 0);
    // Counts the lines, the first on the sheet's bottom edge: height 59.4 with pages of 29.7 gives
    // 2 - 0.001 + 1, cut to 2; height 60 gives 3.
    const int righe = int(H / ph - kTolleranzaPagine + 1);
    for (int i = 0; i < righe; ++i) {
        const qreal y = r.bottom() - i * ph * k;
        auto* linea = new QGraphicsLineItem(r.left(), y, r.right(), y, m_foglio);
        linea->setPen(penna);
        linea->setVisible(m_mostraPagine);
    }
    const int colonne = int(W / pw - kTolleranzaPagine + 1);
    for (int i = 0; i < colonne; ++i) {
        const qreal x = i * pw * k;
        auto* linea = new QGraphicsLineItem(x, r.top(), x, r.bottom(), m_foglio);
        linea->setPen(penna);
        linea->setVisible(m_mostraPagine);
    }
}

// Shows the chosen sheet in a scene emptied of everything else. An index of -1, as when a combo is
// emptied, is ignored.
void PrintLayoutWindow::on_comboBox_Tavole_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    m_mainWin->layoutCorrente = ui->comboBox_Tavole->itemData(index).toInt();
    // Pictures belong to their placements: they leave the scene, the rest goes.
    for (PictureGraphicsItem* p : m_scene->pictures())
        m_scene->removeItem(p);
    // Deletes the sheet item and its page lines, so the pointer is reset and a new sheet made
    // before anything uses it.
    m_scene->clear();
    m_foglio = nullptr;
    nuovoFoglio(tavolaCorrente(), true);
    aggiornaTavola(m_mainWin->layoutCorrente);
    disegnaPagine();
    adattaVistaAlFoglio();
}

// Appends a copy of a sheet with its own placements and recordings, then shows it. The copy
// becomes current while still empty and gets the source's paper size at the end, followed by a
// rebuild of sheet, lines and pictures.
void PrintLayoutWindow::duplicaTavola(const QString& nome, int indiceSorgente)
{
    if (indiceSorgente < 0 || indiceSorgente >= m_mainWin->layoutList.size())
        return;
    TipoLayout* sorgente = m_mainWin->layoutList.at(indiceSorgente);
    const QRectF carta = sorgente->foglio;
    auto* copia = new TipoLayout(m_mainWin);
    copia->foglio = paginaStampabileCm(m_mainWin);
    copia->nome = nome;
    m_mainWin->layoutList.append(copia);

    riempiComboTavole();
    ui->comboBox_Tavole->setCurrentIndex(ui->comboBox_Tavole->count() - 1);
    // setCurrentIndex runs the switch only when the entry changes.
    if (m_mainWin->layoutCorrente != m_mainWin->layoutList.size() - 1)
        on_comboBox_Tavole_currentIndexChanged(ui->comboBox_Tavole->count() - 1);

    for (const TipoLayoutPiano* origine : std::as_const(sorgente->layoutPiano)) {
        if (!origine || !origine->mypicture)
            continue;
        const PictureGraphicsItem* modello = origine->mypicture;
        auto* picture = new PictureGraphicsItem(nullptr);
        picture->setMyDocument(m_mainWin);
        picture->setScale(modello->scale());
        picture->setScalaRiferimento(modello->scalaRiferimento());
        picture->setPicture(origine->piano ? registraPiano(origine->piano, modello->scalaRiferimento())
                                           : QPicture());
        auto* piazzamento = new TipoLayoutPiano(m_mainWin);
        piazzamento->piano = origine->piano;
        piazzamento->indexPiano = origine->indexPiano;
        piazzamento->mypicture = picture;
        piazzamento->offset = origine->offset;
        piazzamento->path = origine->path;
        piazzamento->scala = origine->scala;
        picture->setParent(piazzamento);
        picture->setLayoutPiano(piazzamento);
        picture->setIndexPiano(piazzamento->indexPiano);
        picture->setFlag(QGraphicsItem::ItemIsSelectable);
        picture->setFlag(QGraphicsItem::ItemIsMovable);
        picture->setPos(modello->pos());
        // The picture is in no scene yet; the aggiornaTavola call at the end adds it.
        copia->layoutPiano.append(piazzamento);
    }
    m_mainWin->setScalaStampa(1);
    copia->foglio = carta;
    ricostruisciFoglio();
    disegnaPagine();
    if (m_mainWin->getScene())
        m_mainWin->getScene()->clearSelection();
    aggiornaTavola(m_mainWin->layoutCorrente);
}

// Works on a sheet of the list whether shown or not; a picture outside the scene keeps the setting
// for its next drawing.
void PrintLayoutWindow::attivaAssi(int indice, bool attiva)
{
    if (indice < 0 || indice >= m_mainWin->layoutList.size() || !m_mainWin->layoutList.at(indice))
        return;
    for (TipoLayoutPiano* piazzamento : std::as_const(m_mainWin->layoutList.at(indice)->layoutPiano)) {
        if (piazzamento && piazzamento->mypicture) {
            piazzamento->mypicture->setMostraAssi(attiva);
            piazzamento->mypicture->update();
        }
    }
}

void PrintLayoutWindow::deselezionaTutto()
{
    m_scene->clearSelection();
}

// Call before the old document's placements are deleted, so that neither the scene nor
// m_pictureCorrente is left with a deleted picture.
void PrintLayoutWindow::lasciaDocumento()
{
    // The pictures belong to their placements, which go with the old document.
    for (PictureGraphicsItem* p : m_scene->pictures())
        m_scene->removeItem(p);
    m_pictureCorrente = nullptr;
    {
        const QSignalBlocker bloccoTavole(ui->comboBox_Tavole);
        const QSignalBlocker bloccoPiani(ui->comboBox_pianiimpaginati);
        ui->comboBox_Tavole->clear();
        ui->comboBox_pianiimpaginati->clear();
    }
}

// Brings the window in line with the present document. The sheet combo is filled with its signals
// blocked, so the rebuild is called here step by step, the sheet's size before the pictures.
void PrintLayoutWindow::documentoCambiato()
{
    lasciaDocumento();
    if (m_mainWin->layoutCorrente < 0 || m_mainWin->layoutCorrente >= m_mainWin->layoutList.size())
        m_mainWin->layoutCorrente = 0;
    // A deleted current sheet gives way to the first one that is not.
    const TipoLayout* corrente = tavolaCorrente();
    if (corrente && corrente->deleted) {
        for (int i = 0; i < m_mainWin->layoutList.size(); ++i) {
            if (m_mainWin->layoutList.at(i) && !m_mainWin->layoutList.at(i)->deleted) {
                m_mainWin->layoutCorrente = i;
                break;
            }
        }
    }
    riempiComboTavole();
    // Without a sheet, the floor combo, sheet item and page lines are emptied and nothing is
    // recorded.
    if (!tavolaCorrente()) {
        riempiComboPiani();
        ricostruisciFoglio();
        disegnaPagine();
        return;
    }
    m_mainWin->aggiornaMenuPiani();
    ricostruisciFoglio();
    aggiornaTavola(m_mainWin->layoutCorrente);
    disegnaPagine();
}

// Remembers the picture and selects its entry in the floor combo; a picture that is not on the
// current sheet leaves the combo as it was.
void PrintLayoutWindow::setPictureCorrente(PictureGraphicsItem* picture)
{
    m_pictureCorrente = picture;
    const TipoLayout* tavola = tavolaCorrente();
    if (!tavola)
        return;
    for (int i = 0; i < tavola->layoutPiano.size(); ++i) {
        const TipoLayoutPiano* piazzamento = tavola->layoutPiano.at(i);
        if (piazzamento && piazzamento->mypicture == picture) {
            ui->comboBox_pianiimpaginati->setCurrentIndex(i);
            return;
        }
    }
}

void PrintLayoutWindow::mostraX(qreal x)
{
    ui->lineEdit_x->setText(m_mainWin->FormatLunghezza().formatReal(x / m_pixelCm));
}

// Scene y points down and the sheet's bottom edge is 0, so the sign turns: -378 at 37.8 units per
// centimetre becomes 10.
void PrintLayoutWindow::mostraY(qreal y)
{
    ui->lineEdit_y->setText(m_mainWin->FormatLunghezza().formatReal(-y / m_pixelCm));
}

void PrintLayoutWindow::mostraScala(qreal scala)
{
    ui->lineEdit_scala->setText(m_mainWin->FormatCoefficienti().formatReal(scala));
}

void PrintLayoutWindow::on_actionTavola_triggered()
{
    adattaVistaAlFoglio();
}

void PrintLayoutWindow::on_checkBox_mostrapagine_clicked(bool checked)
{
    // Remembered so that lines drawn later by disegnaPagine start with the same visibility.
    m_mostraPagine = checked;
    for (QGraphicsItem* figlio : m_foglio->childItems()) {
        figlio->setVisible(checked);
        figlio->update();
    }
}

// Closing hides the window and refuses the event, so the object and its scene live on for the next
// showing.
void PrintLayoutWindow::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}

// Does nothing while there is no print window, so callers need not check for one.
void aggiornaFinestraStampa(MainWindow* win)
{
    if (win && win->printWin)
        win->printWin->documentoCambiato();
}

// The counterpart for the moment before the old document goes; also harmless without a print
// window.
void lasciaFinestraStampa(MainWindow* win)
{
    if (win && win->printWin)
        win->printWin->lasciaDocumento();
}
