/*
 * Places a PDF page on the current floor in two stages: a dialog collects the options, then the
 * page is rendered, sized from its resolution and reference scale, and pushed on the undo stack.
 * The second stage can be called alone with options already known. Conditions are checked before
 * rendering, and the element is created only once there is an image, so a refusal leaves the plan
 * and the undo stack untouched.
 */
#include "exchange/pdf/paginapdfimmagine.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "exchange/dialogs/dialogimportpdf.h"
#include "exchange/pdf/convertpdftoraster.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTransform>
#include <QUndoStack>

namespace {

// What both users open the options on.
constexpr double kDpiProposti = 150;
constexpr double kScalaProposta = 100;
constexpr int kPaginaProposta = 1;
constexpr qreal kCentimetriPerMetroPdf = 100;

struct TestiPaginaPdf {
    Q_DECLARE_TR_FUNCTIONS(PaginaPdfImmagine)
};

void avvisaPaginaNonPosata(const QString& percorso, int pagina, const QString& motivo)
{
    qCWarning(logScambio) << "PDF page" << pagina << "of" << percorso << "not placed:" << motivo;
    // The number is filled in first, then path and reason in one call, so a "%3" inside the path
    // is not taken for a placeholder.
    utility::alertMessage(TestiPaginaPdf::tr("Non posso importare la pagina %1 del PDF %2: %3.")
                              .arg(pagina)
                              .arg(QDir::toNativeSeparators(percorso), motivo));
}

} // namespace

std::optional<OpzioniPaginaPdf> chiediOpzioniPaginaPdf(MainWindow* win)
{
    DialogImportPdf dialogo(win, kDpiProposti, kScalaProposta, kPaginaProposta);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    OpzioniPaginaPdf opzioni;
    opzioni.pagina = dialogo.getNumPag();
    opzioni.dpi = dialogo.getRes();
    opzioni.scalaRiferimento = dialogo.getScalaRef();
    opzioni.sfondoOpaco = dialogo.getBackground();
    return opzioni;
}

CTipoPixmapRec* posaPaginaPdf(MainWindow* win, const QString& percorso, const OpzioniPaginaPdf& opzioni,
                              QPointF puntoScena, bool deseleziona)
{
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano) {
        qCWarning(logScambio) << "No current floor for the PDF page";
        return nullptr;
    }
    // A scale of zero or less would give a picture of no size, or a mirrored one.
    if (!(opzioni.scalaRiferimento > 0)) {
        // The negated comparison above brings NaN here too, which a plain "<= 0" would let
        // through.
        avvisaPaginaNonPosata(percorso, opzioni.pagina, TestiPaginaPdf::tr("la scala di riferimento deve essere maggiore di 0"));
        return nullptr;
    }
    // The page number is kept in 16 bits by the renderer: one beyond them is past the end.
    const OdUInt16 pagina = opzioni.pagina > 0 && opzioni.pagina <= 0xFFFF ? OdUInt16(opzioni.pagina) : 0xFFFF;
    // Pages such as 0, -3 or 70000 have become 0xFFFF, which the renderer turns into page 1 unless
    // the PDF really has that many pages.
    QString motivo;
    QImage immagine = convertPdfToRaster(percorso, pagina, opzioni.dpi, &motivo);
    if (immagine.isNull()) {
        avvisaPaginaNonPosata(percorso, opzioni.pagina, motivo);
        return nullptr;
    }
    if (!opzioni.sfondoOpaco)
        utility::setTransparentColor(immagine, QColor(Qt::white));

    // Printed size from the rendering's dots per metre; the reference scale makes it real.
    const qreal larghezzaStampaCm = immagine.width() / (immagine.dotsPerMeterX() / kCentimetriPerMetroPdf);
    // Scene units per pixel, in real centimetres. At 150 dpi there are 59.06 dots per centimetre,
    // so 1240 pixels print 21 cm wide; at 1:100 that is about 2100 cm, or 1.69 per pixel.
    const qreal scala = opzioni.scalaRiferimento * larghezzaStampaCm / immagine.width();
    auto* elemento = nuovaImmagine::creaInScala(QPixmap::fromImage(immagine), piano, win, scala,
                                                nuovaImmagine::Campionamento::Levigato);
    elemento->selectItem();
    // The point comes in scene coordinates, while the element's position is in those of the floor.
    elemento->setPos(piano->mapFromScene(puntoScena));
    // QUndoStack runs the command's redo during push, so selection and position are set before it.
    win->undoStack->push(new AddCommand(elemento, win->getScene(), piano, deseleziona));
    return elemento;
}

CTipoPixmapRec* inserisciPaginaPdf(MainWindow* win, const QString& percorso, QPointF puntoScena, bool deseleziona)
{
    const std::optional<OpzioniPaginaPdf> opzioni = chiediOpzioniPaginaPdf(win);
    if (!opzioni)
        return nullptr;
    return posaPaginaPdf(win, percorso, *opzioni, puntoScena, deseleziona);
}
