/*
 * Shows the images of the user's texture folder as thumbnails and reports which one was chosen.
 * The folder on disk is the source: imports and drops save into it through salvaNellaLibreria, and
 * aggiorna rebuilds the list from it. A list entry is tied to its file by its text alone. The
 * caller reads imagePath once the dialog has closed: it holds the folder until a choice is made,
 * then the full path of the chosen file, or nothing when on_pushButton_clicked closed the dialog.
 */
#include "Dialog/dialogtexture.h"
#include "ui_dialogtexture.h"

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/formatiimmagine.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPixmap>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QUrl>
#include <QtDebug>

namespace {

// Thumbnail widths: the opening's list, then every refresh.
const int kLarghezzaMiniaturaApertura = 300;
const int kLarghezzaMiniaturaAggiorna = 400;
// A drop of more files than this keeps only the first ones.
const int kMassimoFileTrascinati = 32;
// The name under which dropped picture data (not a file) is kept, replacing the last.
const QString kNomeDatiTrascinati = QStringLiteral("mimedata.jpg");

// Picture data that came without a file: Qt hands it as an image or a pixmap.
QImage immagineDaDati(const QMimeData& dati)
{
    // A value that yields neither a pixmap nor an image ends as a null QImage, which
    // salvaNellaLibreria answers with an error message.
    const QVariant valore = dati.imageData();
    if (valore.typeId() == QMetaType::QPixmap)
        return valore.value<QPixmap>().toImage();
    return valore.value<QImage>();
}

} // namespace

DialogTexture::DialogTexture(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTexture)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setResizeMode(QListView::Adjust);

    imagesPath = cartellaLibreria();
    // Patterns such as *.png, one for each format Qt can read here. They must be ready before
    // riempi, which lists the folder through them.
    for (const QByteArray& formato : QImageReader::supportedImageFormats())
        m_filters << QStringLiteral("*.%1").arg(QString::fromLatin1(formato));

    if (utility::directoryExists(imagesPath))
        riempi(kLarghezzaMiniaturaApertura, tr("Attenzione!"));
    else
        QDir().mkpath(imagesPath); // an import or a drop says so if it is still missing
    ui->listWidget->setCurrentRow(0);
}

DialogTexture::~DialogTexture()
{
    delete ui;
}

QString DialogTexture::imagePath() const
{
    return imagesPath;
}

QString DialogTexture::cartellaLibreria()
{
    return fileImpostazioni::cartellaUtente() + QLatin1Char('/') + QStringLiteral(TEXTURE_FOLDER);
}

QStringList DialogTexture::fileLibreria() const
{
    // QDir::Time puts the most recently changed file first, so after an import row 0 is normally
    // the texture just added. The names come back without the folder.
    return QDir(cartellaLibreria()).entryList(m_filters, QDir::NoFilter, QDir::Time);
}

void DialogTexture::riempi(int larghezza, const QString& titoloErrore)
{
    const QString cartella = cartellaLibreria();
    for (const QString& nome : fileLibreria()) {
        const QString percorso = cartella + QLatin1Char('/') + nome;
        const QPixmap pixmap(percorso);
        // An unreadable file is reported and skipped, so the list may be shorter than the folder
        // and a row number is no index into fileLibreria.
        if (pixmap.isNull()) {
            Prompter::current()->information(this, titoloErrore,
                                             tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
            continue;
        }
        // Only the width is given and the height follows: at opening, 600 by 200 becomes 300 by
        // 100.
        ui->listWidget->addItem(
            new QListWidgetItem(QIcon(pixmap.scaledToWidth(larghezza, Qt::FastTransformation)), nome));
    }
}

void DialogTexture::aggiorna()
{
    // Clearing and refilling would otherwise run on_listWidget_currentRowChanged for rows that
    // come and go.
    const QSignalBlocker blocco(ui->listWidget);
    ui->listWidget->clear();
    riempi(kLarghezzaMiniaturaAggiorna, tr("Image Viewer"));
    ui->listWidget->setCurrentRow(0);
}

bool DialogTexture::salvaNellaLibreria(const QImage& immagine, const QString& nome)
{
    // Only the bare name goes into the library, so a name can never lead outside it.
    const QString nomeFile = QFileInfo(nome).fileName();
    // The suffix decides the encoding: Legno.PNG is written as png. Qt can read more formats than
    // it can write, so an image that loaded well may still be refused here.
    const QByteArray formato = QFileInfo(nomeFile).suffix().toLower().toLatin1();
    if (formato.isEmpty() || !QImageWriter::supportedImageFormats().contains(formato)) {
        Prompter::current()->information(
            this, tr("Attenzione!"),
            tr("Non posso scrivere immagini nel formato di %1: la texture non è stata aggiunta.").arg(nomeFile));
        return false;
    }
    const QString percorso = cartellaLibreria() + QLatin1Char('/') + nomeFile;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // save leaves an existing texture of that name intact. A successful one overwrites it without
    // asking.
    QSaveFile file(percorso);
    const bool scritto = !immagine.isNull() && file.open(QIODevice::WriteOnly)
                         && immagine.save(&file, formato.constData()) && file.commit();
    if (!scritto) {
        Prompter::current()->information(
            this, tr("Attenzione!"), tr("Non posso salvare la texture: %1").arg(QDir::toNativeSeparators(percorso)));
        return false;
    }
    return true;
}

void DialogTexture::on_listWidget_currentRowChanged(int currentRow)
{
    if (currentRow >= 0 && ui->listWidget->currentItem())
        ui->nomeTexture->setText(ui->listWidget->currentItem()->text());
}

void DialogTexture::on_buttonBox_clicked(QAbstractButton* button)
{
    // Cancel is left to the box's rejected signal: choosing here would first accept.
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::RejectRole)
        return;
    const QListWidgetItem* corrente = ui->listWidget->currentItem();
    if (ui->listWidget->currentRow() < 0 || !corrente)
        return;
    // From here imagesPath names a file and no longer the folder, so code that needs the folder
    // has to ask cartellaLibreria.
    imagesPath = cartellaLibreria() + QLatin1Char('/') + corrente->text();
    accept();
}

void DialogTexture::on_importaButton_clicked()
{
    const QString filtro =
        QStringLiteral("All files (*.*);;Images (") + formatiImmagine::modelliLeggibili() + QLatin1Char(')');
    const QString cartella = cartellaProgramma::percorso() + tr("/Texture");
    qDebug() << "formati immagine:" << QImageReader::supportedImageFormats() << "cartella:" << cartella;
    const QString percorso = Prompter::current()->openFileName(tr("Apri immaginee"), cartella, filtro);
    if (percorso.isEmpty())
        return;
    // The image is decoded here and encoded again by salvaNellaLibreria, so the library gets a
    // re-encoded copy and not the original bytes.
    const QImage immagine(percorso);
    if (immagine.isNull()) {
        Prompter::current()->information(this, tr("Attenzione!"),
                                         tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    if (!salvaNellaLibreria(immagine, percorso))
        return;
    // Passes on the file the user picked, not its copy in the library, and only after the save has
    // succeeded.
    if (win)
        utility::addPreferredUrl(win->urls, percorso);
    aggiorna();
}

void DialogTexture::on_cancellaButton_clicked()
{
    if (ui->listWidget->count() == 0 || !ui->listWidget->currentItem())
        return;
    if (!Prompter::current()->question(
            tr("Sei sicuto di voler eliminare la texture: %1?").arg(ui->listWidget->currentItem()->text()), QString()))
        return;
    const QString cartella = cartellaLibreria() + QLatin1Char('/');
    const QList<QListWidgetItem*> scelti = ui->listWidget->selectedItems();
    // Deleting a QListWidgetItem also takes it out of the widget, so the loop runs over a list
    // taken beforehand. An entry whose file could not be removed stays, which keeps the list in
    // step with the folder.
    for (QListWidgetItem* voce : scelti) {
        const QString percorso = cartella + voce->text();
        qDebug() << "elimino la texture" << percorso;
        if (QFile::remove(percorso))
            delete voce;
        else
            Prompter::current()->information(this, tr("Attenzione!"),
                                             tr("Non posso cancellare la texture: %1").arg(voce->text()));
    }
}

void DialogTexture::on_pushButton_clicked()
{
    // Accepting with an empty path lets the caller tell this case from a chosen file.
    imagesPath.clear();
    accept();
}

void DialogTexture::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasImage() || event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        update();
        return;
    }
    QDialog::dragEnterEvent(event);
}

void DialogTexture::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt sends moves only after dragEnterEvent has accepted the drag, so the data needs no second
    // test.
    event->acceptProposedAction();
}

void DialogTexture::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void DialogTexture::dropEvent(QDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    // Picture data wins over addresses when a drop carries both.
    if (dati->hasImage()) {
        salvaNellaLibreria(immagineDaDati(*dati), kNomeDatiTrascinati);
        return;
    }
    if (!dati->hasUrls()) {
        QDialog::dropEvent(event);
        return;
    }
    // With 40 files dropped, the first 32 are handled and the rest are ignored without a message.
    const QList<QUrl> indirizzi = dati->urls().mid(0, kMassimoFileTrascinati);
    for (const QUrl& indirizzo : indirizzi) {
        // Empty for an address that is not a local file; the image is then null and the message
        // shows the address itself.
        const QString percorso = indirizzo.toLocalFile();
        const QImage immagine(percorso);
        if (immagine.isNull()) {
            // The drop stops here; what it saved before stays and is listed.
            qDebug() << "file not found" << indirizzo;
            Prompter::current()->information(
                this, tr("Attenzione!"),
                tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso.isEmpty() ? indirizzo.toString() : percorso)));
            aggiorna();
            return;
        }
        // salvaNellaLibreria has already told the user; what remains is to list the files saved
        // before this one.
        if (!salvaNellaLibreria(immagine, percorso)) {
            aggiorna();
            return;
        }
    }
    // Reached only when every file handled has been saved.
    event->acceptProposedAction();
    aggiorna();
}
