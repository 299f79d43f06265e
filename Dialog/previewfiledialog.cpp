/*
 * Adds a preview column to Qt's widget-based file dialog by rearranging its grid layout, then
 * refills that column each time the current file changes. The extension picks the route: the
 * program's own files give their stored image, a PDF its rendered first page, and the rest is
 * tried as a picture. Every route ends in the same label, with a scaled picture, a message or
 * nothing. The constructor must select the non-native dialog before it asks for the layout, and
 * the splitter widths are set both there and at the first show.
 */
#include "Dialog/previewfiledialog.h"

#include "document/intestazionefile.h"
#include "platform/drawingdb/odpdf2imageconverter.h"

#include <QDataStream>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

constexpr int kLarghezzaDialogo = 1100;
constexpr int kLarghezzaMinima = 700;
constexpr int kLatoAnteprima = 400;
constexpr int kLarghezzaElenco = 500;
// The dialog's grid: the file panel stands at row 1, column 1; the preview goes beside it.
constexpr int kRigaPannello = 1;
constexpr int kColonnaPannello = 1;
constexpr int kColonnaAnteprima = 3;

// Only the end of the name decides; the content is first looked at when the preview is read.
bool eDocumento(const QString& path)
{
    for (const char* suffisso : {".tvmc", ".tvml", ".tvmo", ".qzxa", ".kbsd"}) {
        if (path.endsWith(QLatin1String(suffisso)))
            return true;
    }
    return false;
}

} // namespace

PreviewFileDialog::PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter, int panelWidth)
    : QFileDialog(parent, caption, directory, filter)
    , m_caption(caption)
    , m_directory(directory)
    , m_filter(filter)
    , m_larghezzaPannello(panelWidth)
{
    // The platform's own dialog has no Qt layout to extend, so the grid lookup below depends on
    // this option.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setObjectName(QStringLiteral("PreviewFileDialog"));
    // Fixing the width sets minimum and maximum to 1100; lowering the minimum afterwards lets the
    // user narrow the dialog to 700. In the opposite order the width would stay locked.
    setFixedWidth(kLarghezzaDialogo);
    setMinimumWidth(kLarghezzaMinima);

    auto* colonna = new QVBoxLayout;
    labelPreview = new QLabel(tr("Preview"), this);
    labelPreview->setAlignment(Qt::AlignCenter);
    labelPreview->setObjectName(QStringLiteral("labelPreview"));
    labelPreview->setMinimumSize(kLatoAnteprima, kLatoAnteprima);
    colonna->addWidget(labelPreview);
    m_sistema = new QPushButton(tr("Apertura file di sistema"), this);
    colonna->addWidget(m_sistema);
    colonna->addStretch();
    connect(m_sistema, &QPushButton::pressed, this, &PreviewFileDialog::systemPressed);

    if (auto* griglia = qobject_cast<QGridLayout*>(layout())) {
        // The rows below the file panel (name and type) keep their cells; the preview
        // takes a column of its own beside the panel.
        struct Cella {
            QLayoutItem* item;
            int riga, colonna, righe, colonne;
        };
        QList<Cella> sotto;
        // Walked from the end because takeAt() shifts the later indexes down; prepending restores
        // the original order for the items put back.
        for (int i = griglia->count() - 1; i >= 0; --i) {
            int riga = 0, col = 0, righe = 0, colonne = 0;
            griglia->getItemPosition(i, &riga, &col, &righe, &colonne);
            if (riga > 2)
                sotto.prepend({griglia->takeAt(i), riga, col, righe, colonne});
        }
        // takeAt() gave up ownership of these items, so each one has to return to the grid or it
        // would leak.
        for (const Cella& c : std::as_const(sotto))
            griglia->addItem(c.item, c.riga, c.colonna, c.righe, c.colonne);
        griglia->addLayout(colonna, kRigaPannello, kColonnaAnteprima, 1, 1);
    } else {
        // The column was never given to a parent layout, so it is freed here. The label and the
        // button are children of the dialog and outlive it, which keeps labelPreview valid.
        delete colonna;
        qWarning() << "PreviewFileDialog: the file dialog has no grid; the preview is not shown";
    }
    dimensionaPannello();
    connect(this, &QFileDialog::currentChanged, this, &PreviewFileDialog::OnCurrentChanged);
}

// Null when the layout is not a grid or the cell holds no splitter; every caller checks for it.
// itemAtPosition() also finds a widget that merely spans the cell.
QSplitter* PreviewFileDialog::divisore() const
{
    auto* griglia = qobject_cast<QGridLayout*>(layout());
    QLayoutItem* cella = griglia ? griglia->itemAtPosition(kRigaPannello, kColonnaPannello) : nullptr;
    return cella ? qobject_cast<QSplitter*>(cella->widget()) : nullptr;
}

void PreviewFileDialog::dimensionaPannello()
{
    // QSplitter shares its real width in proportion to these numbers: with the default 150 the
    // side bar gets 150 parts against 500 for the list.
    if (QSplitter* pannello = divisore())
        pannello->setSizes({m_larghezzaPannello, kLarghezzaElenco});
}

void PreviewFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    // Before the first show the splitter has no width to share: the sizes are set again
    // once it has.
    if (!m_mostrato) {
        // Set once, so hiding and showing the dialog again keeps the widths the user has dragged.
        m_mostrato = true;
        dimensionaPannello();
    }
}

int PreviewFileDialog::getSizePanel() const
{
    // The first pane is the one panelWidth sets in the constructor, so the result can be passed
    // back as that argument; 0 when there is no splitter.
    const QSplitter* pannello = divisore();
    return pannello && !pannello->sizes().isEmpty() ? pannello->sizes().first() : 0;
}

// A null image becomes a null pixmap, and then `seNulla` takes the place of the previous picture.
void PreviewFileDialog::mostra(const QImage& immagine, const QString& seNulla)
{
    const QPixmap figura = QPixmap::fromImage(immagine);
    if (figura.isNull()) {
        labelPreview->setText(seNulla);
        return;
    }
    // Fitted inside the label without distortion: a 1600 by 800 image in a 400 by 400 label
    // becomes 400 by 200.
    labelPreview->setPixmap(
        figura.scaled(labelPreview->width(), labelPreview->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PreviewFileDialog::OnCurrentChanged(const QString& path)
{
    if (eDocumento(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            labelPreview->setText(tr("Preview assente"));
            return;
        }
        // Read through the document head's own guarded reader: a damaged file cannot
        // make it allocate what its bytes do not hold.
        QDataStream in(&file);
        QImage immagine;
        switch (IntestazioneFile::leggiAnteprima(in, immagine)) {
        case IntestazioneFile::kSenzaAnteprima:
            labelPreview->setText(tr("Preview assente"));
            return;
        case IntestazioneFile::kAnteprimaIlleggibile:
            labelPreview->setText(tr("Invalid Image"));
            return;
        case IntestazioneFile::kAnteprimaLetta:
            break;
        }
        if (immagine.isNull()) {
            labelPreview->setText(tr("Invalid Image"));
            return;
        }
        mostra(immagine, tr("Invalid Pixmap"));
        return;
    }
    if (path.endsWith(QLatin1String(".pdf")) || path.endsWith(QLatin1String(".PDF"))) {
        // The first page, rendered straight into an image; a PDF that cannot be read
        // leaves the column empty.
        OdPdf2ImageConverter convertitore;
        QImage pagina;
        // The page is activated only once loading has succeeded; if either step fails, `pagina`
        // stays null and the label is cleared.
        if (convertitore.loadPdf(path.toStdString(), std::string()) == eOk && convertitore.setActivePage(1) == eOk)
            pagina = convertitore.convertPdf(OdPdf2ImageConversionParams());
        if (pagina.isNull())
            labelPreview->clear();
        else
            mostra(pagina, QString());
        return;
    }
    // The pixmap is also null for a folder or an empty path, so these show the message too.
    const QPixmap figura(path);
    if (figura.isNull()) {
        labelPreview->setText(QStringLiteral("not an image"));
        return;
    }
    labelPreview->setPixmap(
        figura.scaled(labelPreview->width(), labelPreview->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PreviewFileDialog::systemPressed()
{
    if (QSplitter* pannello = divisore())
        pannello->setFocus();
    // A separate dialog with default options, hence the platform's own where there is one. It
    // starts from the directory given to the constructor, not from the folder browsed since.
    QFileDialog sistema(nullptr, tr("Apri File"), m_directory, m_filter);
    // Cancelling leaves the choice empty, and the empty path still goes through the steps below.
    const QString scelta = sistema.exec() == QDialog::Accepted ? sistema.selectedFiles().value(0) : QString();
    // Called directly, so the preview does not depend on selectFile() emitting currentChanged.
    OnCurrentChanged(scelta);
    setWindowFilePath(scelta);
    selectFile(scelta);
    m_sistema->update();
    qDebug() << "SystemPressed";
}
