// Printing a sheet: the print dialog (or the direct-print summary), then the sheet cut
// into printer pages, each rendered as vectors or through a 600 dpi image of that page
// alone, so that memory stays one page whatever the sheet's size.
#include "print/printlayoutwindow.h"

#include "app/tipolayout.h"
#include "core/categorielog.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "print/dialogfastprint.h"
#include "print/dialogstostampando.h"
#include "print/grigliapagine.h"
#include "print/picturegraphicsitem.h"
#include "print/sceltastampa.h"
#include "print/sceneprintpreview.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QtDebug>

namespace {

// Printers print at 300 dpi, raster pages are rendered at 600.
constexpr int kRisoluzioneStampante = 300;
// An 8 × 11 inch printable area makes a 4800 × 6600 image, about 127 MB at four bytes a pixel;
// doubling this value would quadruple that.
constexpr qreal kDpiRaster = 600.0;
constexpr qreal kMetriPerPollice = 0.0254;
// Pens of a raster print are widened by the image's resolution over 254 dpi.
constexpr qreal kCoeffSpessoriRaster = 600.0 / 254.0;
// Depth (device pixels) of the white bands that keep the neighbouring pages off the paper.
constexpr qreal kBordoBianco = 200;

// Puts the window back in its normal state however the print ends.
class RipristinoStampa
{
public:
    // Must be built before the print code hides the page lines: their state is read here and
    // handed back by the destructor.
    explicit RipristinoStampa(PrintLayoutWindow* finestra)
        : m_finestra(finestra)
        , m_mostraPagine(finestra->mostraPagine())
    {
    }
    // Runs on every exit from the enclosing scope, a failed start included. The axes come back on
    // whatever their earlier state, while the page lines take the saved one.
    ~RipristinoStampa()
    {
        MainWindow* win = m_finestra->mainWindow();
        win->setScalaStampa(1);
        win->mscalaRetinoStampa = 1;
        win->coeffSpessoriStampa = 1;
        m_finestra->setUpdatesEnabled(true);
        m_finestra->attivaAssi(win->layoutCorrente, true);
        m_finestra->on_checkBox_mostrapagine_clicked(m_mostraPagine);
        m_finestra->scene()->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    }
    // A copy would run the restoration twice.
    RipristinoStampa(const RipristinoStampa&) = delete;
    RipristinoStampa& operator=(const RipristinoStampa&) = delete;

private:
    PrintLayoutWindow* m_finestra;
    bool m_mostraPagine;
};

// White bands around the target, so that what the render draws past a page's edge
// never reaches the paper.
void copriBordi(QPainter& pittore, const QRectF& target)
{
    // With a 2400 × 3300 target the side bands are 200 wide and 3700 high, from y = -200 to 3500,
    // and so take in the corners; the top and bottom bands need only the target's width. All four
    // lie outside the target and leave the page's content alone.
    const qreal tw = target.width();
    const qreal th = target.height();
    const qreal b = kBordoBianco;
    pittore.fillRect(QRectF(tw, -b, b, th + 2 * b), Qt::white);
    pittore.fillRect(QRectF(-b, -b, b, th + 2 * b), Qt::white);
    pittore.fillRect(QRectF(0, -b, tw, b), Qt::white);
    pittore.fillRect(QRectF(0, th, tw, b), Qt::white);
}

// The part of the scene that page (column, row) of the grid prints.
QRectF sorgentePagina(const QRectF& foglio, const QPoint& pagina, const QSizeF& paginaPollici, qreal pollice)
{
    // Each page takes one printable area's worth of scene. With pollice at 100 and an area of 8 ×
    // 11 inches, a page is 800 × 1100 scene units and page (1, 0) starts 800 to the right of the
    // sheet's left edge.
    const QSizeF lato = paginaPollici * pollice;
    return QRectF(QPointF(foglio.left() + pagina.x() * lato.width(), foglio.top() + pagina.y() * lato.height()), lato);
}

}

// QPrintDialog works on the printer itself, so choices such as the printer or the page range stay
// in stampante; DialogFastPrint gets only texts that describe it.
bool PrintLayoutWindow::dialogoStampa(QPrinter* stampante)
{
    bool confermato = false;
    if (m_mainWin->m_fastPrint) {
        const QPageLayout impaginazione = stampante->pageLayout();
        DialogFastPrint dialogo(this, stampante->printerName(), QPageSize::key(impaginazione.pageSize().id()),
                                impaginazione.orientation() == QPageLayout::Landscape ? tr("Orizzontale")
                                                                                       : tr("Verticale"));
        confermato = sceltaStampa::esegui(&dialogo);
    } else {
        QPrintDialog dialogo(stampante, this);
        confermato = sceltaStampa::esegui(&dialogo);
    }
    // The paper and orientation are the ones chosen before, whatever the dialog showed.
    if (confermato)
        stampante->setPageLayout(m_mainWin->m_myPageLayout);
    return confermato;
}

// Called after the dialog, which may have switched printers. The resolution is read back because
// QPrinter may settle on a nearby value, and both ways of printing size their targets with the
// value returned here. paginaPollici is the area inside the margins, not the whole paper.
void PrintLayoutWindow::preparaStampante(QPrinter* stampante, QSizeF& paginaPollici, qreal& risoluzione)
{
    stampante->setResolution(kRisoluzioneStampante);
    stampante->setPageLayout(m_mainWin->m_myPageLayout);
    risoluzione = stampante->resolution();
    paginaPollici = stampante->pageLayout().paintRect(QPageLayout::Inch).size();
}

void PrintLayoutWindow::on_actionStampa_triggered()
{
    QPrinter* stampante = m_mainWin->printer;
    if (!stampante)
        return;
    // Put back on every way out, a cancelled dialog included.
    const QScopedValueRollback<bool> stampando(m_mainWin->m_stoStampando, true);
    // Taken before the dialog opens, since dialogoStampa and preparaStampante set this layout on
    // the printer again.
    m_mainWin->m_myPageLayout = stampante->pageLayout();
    const QString nomeStampante = stampante->printerName();
    // The comparison is exact: Alt alone chooses vectors, Alt with Shift does not unless
    // m_vectorialPrinting is set.
    if (tastiera::modificatori() == Qt::AltModifier || m_mainWin->m_vectorialPrinting) {
        printVettoriale();
        // The order matters: going back to NativeFormat from a file format makes QPrinter pick the
        // default printer, so the remembered name is set last.
        stampante->setOutputFormat(QPrinter::NativeFormat);
        stampante->setOutputFileName(QString());
        stampante->setPrinterName(nomeStampante);
    } else {
        printRaster();
    }
}

// Renders the scene straight onto the printer. The restoring object is declared before the
// progress dialog and the painter, so it is destroyed after them, and the window recovers also
// when the painter cannot start.
void PrintLayoutWindow::printVettoriale()
{
    QPrinter* stampante = m_mainWin->printer;
    utility::alertMessage(tr("Stampa in modo vettoriale"));
    if (!stampante->isValid())
        qCWarning(logApp) << "stampante non valida";
    if (!dialogoStampa(stampante))
        return;
    const int corrente = m_mainWin->layoutCorrente;
    const RipristinoStampa ripristino(this);
    attivaAssi(corrente, false);
    QSizeF pagina;
    qreal risoluzione = 0;
    preparaStampante(stampante, pagina, risoluzione);
    m_scene->nascondiAllineamenti();
    aggiornaTavola(corrente);

    DialogStoStampando avanzamento(this);
    avanzamento.setLabel(tr("Stampo......"));
    // open() returns at once, so the printing below runs while the dialog is showing.
    avanzamento.open();
    m_mainWin->setScalaStampa(scalaStampaPer(stampante));

    QPainter pittore;
    if (!pittore.begin(stampante)) {
        qCWarning(logApp) << "failed to open printing";
        utility::alertMessage(tr("Non è possibile avviare la stampa."));
        return;
    }
    deselezionaTutto();
    m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    on_checkBox_mostrapagine_clicked(false);

    // Scene units per inch: dividing the sheet's size by it gives inches, the unit of the
    // printable area.
    const qreal pollice = m_pixelCm * kCmPerPollice;
    const QRectF foglio = m_foglio->mapRectToScene(m_foglio->rect());
    // The page range is read after the dialog, which may have set it.
    const QList<QPoint> pagine = grigliaPagine::pagine(
        grigliaPagine::dimensioni(foglio.size() / pollice, pagina), stampante->fromPage(), stampante->toPage());
    // Printable inches times dots per inch: 8 × 11 at 300 gives 2400 × 3300. The source rectangle
    // has the same proportions, so KeepAspectRatio leaves no gap.
    const QRectF target(0, 0, pagina.width() * risoluzione, pagina.height() * risoluzione);
    bool primaPagina = true;
    for (const QPoint& p : pagine) {
        // begin() has already opened the first page; calling newPage() for it would put out a
        // blank one.
        if (!primaPagina && !stampante->newPage()) {
            qCWarning(logApp) << "failed in flushing page?";
            utility::alertMessage(tr("La stampa si è interrotta: una pagina non è stata avviata."));
            // Leaves only the loop, so the painter is still ended and the progress dialog closed.
            break;
        }
        primaPagina = false;
        m_scene->render(&pittore, target, sorgentePagina(foglio, p, pagina, pollice), Qt::KeepAspectRatio);
        // Comes after the render, since the bands have to cover what it drew.
        copriBordi(pittore, target);
    }
    if (!pittore.end()) {
        qCWarning(logApp) << "Painter End error";
        utility::alertMessage(tr("La stampa non è stata completata."));
    }
    avanzamento.close();
    QCoreApplication::processEvents();
}

// Draws the pages one by one into a single reused image and sends each to the printer. When the
// image or the printer painter cannot be had, the page loop is skipped but the pictures are still
// given back below.
void PrintLayoutWindow::printRaster()
{
    QPrinter* stampante = m_mainWin->printer;
    if (!stampante->isValid())
        qCWarning(logApp) << "stampante non valida";
    const QString nomeStampante = stampante->printerName();
    if (!dialogoStampa(stampante)) {
        raise();
        return;
    }
    const int corrente = m_mainWin->layoutCorrente;
    TipoLayout* tavola = tavolaCorrente();
    {
        // The inner block closes before the printer's name is set back and the window raised, so
        // the window is in its normal state by then.
        const RipristinoStampa ripristino(this);
        m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
        // Set before aggiornaTavola, so that the pictures recorded for this print take the wider
        // pens.
        m_mainWin->coeffSpessoriStampa = kCoeffSpessoriRaster;
        // Keeps the temporary state off the screen until the restoring object enables updates
        // again.
        setUpdatesEnabled(false);
        aggiornaTavola(corrente);

        DialogStoStampando avanzamento(this);
        avanzamento.setLabel(tr("Stampo......"));
        avanzamento.open();
        on_checkBox_mostrapagine_clicked(false);
        attivaAssi(corrente, false);
        deselezionaTutto();

        QSizeF pagina;
        qreal risoluzione = 0;
        preparaStampante(stampante, pagina, risoluzione);
        const qreal pollice = m_pixelCm * kCmPerPollice;
        const QRectF foglio = m_foglio->mapRectToScene(m_foglio->rect());
        const QList<QPoint> pagine = grigliaPagine::pagine(
            grigliaPagine::dimensioni(foglio.size() / pollice, pagina), stampante->fromPage(), stampante->toPage());

        // One page's image at a time, at exactly 600 dpi.
        QImage immagine(int(pagina.width() * kDpiRaster), int(pagina.height() * kDpiRaster), QImage::Format_RGB32);
        // QImage keeps its density in whole dots per metre: 600 / 0.0254 = 23622.05, rounded to
        // 23622.
        const int puntiPerMetro = qRound(kDpiRaster / kMetriPerPollice);
        immagine.setDotsPerMeterX(puntiPerMetro);
        immagine.setDotsPerMeterY(puntiPerMetro);
        QPainter pittore;
        // QImage signals a failed allocation by being null, not by an exception.
        if (immagine.isNull()) {
            utility::alertMessage(tr("Memoria insufficiente per la stampa raster della pagina."));
        } else if (!pittore.begin(stampante)) {
            qCWarning(logApp) << "failed to open printing";
            utility::alertMessage(tr("Non è possibile avviare la stampa."));
        } else {
            m_mainWin->setScalaStampa(scalaStampaPer(&immagine));
            const QRectF targetImmagine(0, 0, pagina.width() * kDpiRaster, pagina.height() * kDpiRaster);
            // Derived from the image's whole pixels, not from the page. A width of 7.771 inches is
            // 4662.6 pixels, cut to 4662 and drawn 2331 dots wide at 300 dpi; the image is not
            // stretched over the lost fraction.
            const QRectF target(0, 0, immagine.width() * risoluzione / kDpiRaster,
                                immagine.height() * risoluzione / kDpiRaster);
            bool primaPagina = true;
            for (const QPoint& p : pagine) {
                if (!primaPagina && !stampante->newPage()) {
                    qCWarning(logApp) << "failed in flushing page?";
                    utility::alertMessage(tr("La stampa si è interrotta: una pagina non è stata avviata."));
                    break;
                }
                primaPagina = false;
                // The image is reused, so the previous page would otherwise show through.
                immagine.fill(Qt::white);
                QPainter pittoreImmagine(&immagine);
                pittoreImmagine.setRenderHint(QPainter::Antialiasing);
                m_scene->render(&pittoreImmagine, targetImmagine, sorgentePagina(foglio, p, pagina, pollice),
                                Qt::KeepAspectRatio);
                // The drawing has to be finished before the image is read for the printer.
                pittoreImmagine.end();
                pittore.drawImage(target, immagine);
                copriBordi(pittore, target);
            }
            if (!pittore.end()) {
                qCWarning(logApp) << "Painter End error";
                utility::alertMessage(tr("La stampa non è stata completata."));
            }
        }
        // The pictures recorded with the widened pens give way to the ones from before.
        m_mainWin->coeffSpessoriStampa = 1;
        if (tavola) {
            for (TipoLayoutPiano* piazzamento : std::as_const(tavola->layoutPiano)) {
                PictureGraphicsItem* picture = piazzamento ? piazzamento->mypicture : nullptr;
                // Without a saved recording there is nothing to give back, and the picture keeps
                // the one it has.
                if (!picture || piazzamento->myOldPic.isNull())
                    continue;
                picture->setPicture(piazzamento->myOldPic);
                // Emptied once used, or the null test above would let the same recording through
                // after a later print.
                piazzamento->myOldPic = QPicture();
                // Qt warns when an item is added to the scene it is already in.
                if (picture->scene() != m_scene)
                    m_scene->addItem(picture);
            }
        }
        avanzamento.close();
    }
    // The dialog may have switched printers; the one from before applies again.
    stampante->setPrinterName(nomeStampante);
    raise();
}
