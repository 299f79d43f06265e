// The image commands of the main window: saving the selected image element to a file,
// the brightness and contrast of the selected image, cutting an image by its shapes and
// the active floor exported as an image file.
#include "app/mainwindow.h"

#include "Dialog/dialogsceltaritaglio.h"
#include "app/formmainwindow.h"
#include "app/immaginesulpiano.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/limiteimmagini.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "editing/utilitaediting.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogcontrasto.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "scene/scene.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QUndoStack>

namespace {

// The resolution the floor export offers first, in dots per inch.
constexpr double kRisoluzioneEsportazione = 150;

} // namespace

void MainWindow::on_actionImmagine_selezionata_triggered()
{
    const QList<CTipiElementi*> selezionati =
        m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    auto* immagine = selezionati.size() == 1 ? dynamic_cast<CTipoPixmapRec*>(selezionati.first()) : nullptr;
    if (!immagine) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    QString filtro = tr("All files (*.*);");
    const auto formati = QImageWriter::supportedImageFormats();
    for (const QByteArray& formato : formati) {
        const QString f = QString::fromLatin1(formato);
        filtro += QStringLiteral(";%1 (*.%1);").arg(f);
    }
    qCDebug(logApp) << formati << filtro;
    const QString nome = Prompter::current()->saveFileName(QStringLiteral("Esporta come"), imagesPath, filtro);
    if (nome.isEmpty()) {
        utility::alertMessage(tr("File vuoto"));
        return;
    }
    const QByteArray suffisso = QFileInfo(nome).suffix().toLatin1();
    if (!immagine->pixmap().toImage().save(nome, suffisso.constData()))
        utility::alertMessage(tr("Immagine non salvata: impossibile scrivere %1").arg(nome));
}

void MainWindow::on_actionLuminosit_Contrasto_triggered()
{
    const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Devi selezionare un'immagine"));
    } else if (selezionati.size() > 1) {
        utility::alertMessage(tr("Devi selezionare una sola immagine"));
    } else if (selezionati.first()->type() != tipoItem(TYPE_IMMAGINI)) {
        utility::alertMessage(tr("L'elemento selezionato non è un'immagine"));
    } else {
        // Filled before it shows: a dialog already on screen when exec() starts is not
        // made modal, and the plan would stay open to the mouse behind it.
        DialogContrasto dialogo(this);
        dialogo.initDialog();
        dialogo.exec();
    }
}

void MainWindow::on_actionRitaglia_immagine_triggered()
{
    if (!m_scene)
        return;
    DialogSceltaRitaglio dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const int prima = undoStack ? undoStack->index() : -1;
    m_scene->creaMascheraPixMap(m_scene->selectedItems(), dialogo.ritaglioInterno(), dialogo.conservaOriginale());
    // A cut that made nothing (the scene said why) leaves the document as it was.
    if (undoStack && undoStack->index() != prima)
        setWindowModified(true);
}

void MainWindow::on_actionPianoEsportaImmagine_triggered()
{
    CTipoLucRec* piano = currentLayer();
    const QList<QGraphicsItem*> elementi = piano ? piano->childItems() : QList<QGraphicsItem*>();
    // The size the dialog announces is that of what will be drawn.
    const QRectF estensione = utility::estensioneDaCatturare(elementi, this);
    // An empty floor would only end in a failed export after every question.
    if (estensione.isNull()) {
        utility::alertMessage(tr("Immagine non esportata: il piano attivo non ha elementi da disegnare."));
        return;
    }
    DialogImportImage dialogo(this, kRisoluzioneEsportazione, gPOF.scalaNaturale, estensione.width(),
                              estensione.height());
    dialogo.setWindowTitle(tr("Esporta immagine"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    QString cartella = listdefaultPath(pathImageSave);
    if (cartella.isEmpty())
        cartella = imagesPath;
    const QString nome = immagineSulPiano::chiediFile(this, cartella);
    if (nome.isEmpty())
        return;
    setListdefaultPath(pathImageSave, getDirectoryFromFilePath(nome));

    double gibibyte = 0;
    const QImage immagine =
        utility::immagineDaEsportare(this, elementi, dialogo.getRes(), dialogo.getScalaRef(), &gibibyte);
    if (immagine.isNull()) {
        utility::alertMessage(gibibyte > 0 ? limiteImmagini::messaggioTroppoGrande(gibibyte)
                                           : tr("Immagine non esportata!"));
        return;
    }
    qCDebug(logApp) << "Floor exported as" << QFileInfo(nome).suffix();
    // The file that was there stays whole when the format or the disk refuses the image.
    if (!utility::writeImageToFile(immagine, nome))
        utility::alertMessage(tr("Non posso scrivere l'immagine nel file %1.").arg(QDir::toNativeSeparators(nome)));
}

void MainWindow::collegaImmagini()
{
    connect(ui->actionImmagine_selezionata, &QAction::triggered, this,
            &MainWindow::on_actionImmagine_selezionata_triggered);
    connect(ui->actionLuminosit_Contrasto, &QAction::triggered, this,
            &MainWindow::on_actionLuminosit_Contrasto_triggered);
    connect(ui->actionRitaglia_immagine, &QAction::triggered, this, &MainWindow::on_actionRitaglia_immagine_triggered);
    connect(ui->actionPianoEsportaImmagine, &QAction::triggered, this,
            &MainWindow::on_actionPianoEsportaImmagine_triggered);
}
