// "Immagine ..." and "PDF ...": a picture or a page of a PDF chosen by the user and placed
// on the active floor at its real size for a reference scale, as one undoable addition.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/sceltafile.h"

#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatiimmagine.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "editing/utilitaediting.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "exchange/pdf/paginapdfimmagine.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QTransform>
#include <QUndoStack>
#include <QtNumeric>

namespace {

constexpr qreal kCentimetriPerMetroImmagine = 100;

// "(*.png *.jpg ... );;All files (*.*)": the PDF alone, or every format the reader knows.
QString filtroImmagini(bool soloPdf)
{
    const QString modelli = soloPdf ? QStringLiteral("*.pdf ") : formatiImmagine::modelliLeggibili();
    return QStringLiteral("(") + modelli + QStringLiteral(");;") + MainWindow::tr("All files (*.*)");
}

// A PDF is known by its suffix in any case: "PIANTA.PDF" chosen through "All files" is
// still a PDF, which the picture reader could not read.
bool filePdf(const QString& percorso)
{
    return QFileInfo(percorso).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

} // namespace

void MainWindow::on_actionImmagine_triggered()
{
    apriImmaginePDF(false);
}

void MainWindow::on_actionPDF_triggered()
{
    apriImmaginePDF(true);
}

void MainWindow::apriImmaginePDF(bool openpdf)
{
    QString cartella = listdefaultPath(pathImageOpen);
    if (cartella.isEmpty())
        cartella = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    const QString percorso = sceltaFile::apriSecondoPreferenza(this, tr("Apri immagine"), tr("Apri File"), cartella,
                                                               filtroImmagini(openpdf));
    if (percorso.isEmpty())
        return;
    setListdefaultPath(pathImageOpen, getDirectoryFromFilePath(percorso));

    // The page is placed by the same steps as a PDF dropped on the plan; they tell the
    // user themselves when it cannot be.
    if (filePdf(percorso)) {
        const QPointF origine = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
        if (inserisciPaginaPdf(this, percorso, origine, false))
            utility::addPreferredUrl(urls, percorso);
        return;
    }

    // Read before the options are asked: a file that is no picture asks for nothing.
    const QImage immagine(percorso);
    if (immagine.isNull()) {
        qCWarning(logApp) << "Not a readable picture:" << percorso;
        Prompter::current()->information(this, tr("Image Viewer"),
                                         tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    // A picture that states no resolution opens the dialog on its fallback.
    const qreal dpi = immagine.dotsPerMeterX() / kCentimetriPerMetroImmagine * CTipoPixmapRec::kCentimetriPerPollice;
    DialogImportImage dialogo(this, dpi, gPOF.scalaNaturale);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    if (posaImmagine(immagine, dialogo.getRes() / CTipoPixmapRec::kCentimetriPerPollice, dialogo.getScalaRef()))
        utility::addPreferredUrl(urls, percorso);
}

CTipoPixmapRec* MainWindow::posaImmagine(const QImage& immagine, qreal puntiPerCm, qreal scala)
{
    CTipoLucRec* piano = currentLayer();
    if (!piano || !m_scene || !undoStack || immagine.isNull() || !(scala > 0) || !qIsFinite(scala)) {
        qCWarning(logApp) << "Picture not placed: no floor, no picture or no usable scale" << scala;
        return nullptr;
    }
    if (!(puntiPerCm > 0) || !qIsFinite(puntiPerCm))
        puntiPerCm = CTipoPixmapRec::kDpiRiserva / CTipoPixmapRec::kCentimetriPerPollice;

    // The printed width over the pixels, at the reference scale: scene centimetres a pixel.
    const qreal larghezzaStampaCm = immagine.width() / puntiPerCm;
    const qreal k = scala * larghezzaStampaCm / immagine.width();
    auto* elemento = nuovaImmagine::creaInScala(QPixmap::fromImage(immagine), piano, this, k,
                                                nuovaImmagine::Campionamento::Levigato);
    elemento->selectItem();
    const QPointF origine = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    elemento->setPosNoSignal(piano->mapFromScene(origine));
    undoStack->push(new AddCommand(elemento, m_scene, piano, false));
    return elemento;
}

void MainWindow::collegaApriImmagine()
{
    connect(ui->actionImmagine, &QAction::triggered, this, &MainWindow::on_actionImmagine_triggered);
    connect(ui->actionPDF, &QAction::triggered, this, &MainWindow::on_actionPDF_triggered);
}
