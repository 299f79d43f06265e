#include "exchange/dialogs/dialogimportimage.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialogimportimage.h"

#include <QLineEdit>

#include <cmath>

namespace {

constexpr double kRisoluzioneMinimaFile = 1;
constexpr double kRisoluzioneMassimaFile = 99999;
constexpr double kRisoluzioneSostitutiva = 72;
// Below this the area is taken as absent: the pixel group stays hidden.
constexpr double kLarghezzaAssente = 1E-12;
constexpr double kLimiteValori = 1E99;
// A reference scale must be positive: 0 makes the picture vanish, a negative one mirrors
// it. The floor is the smallest print scale the image size dialog takes.
constexpr double kScalaMinima = 0.01;
constexpr double kBytePerPixel = 4;
constexpr double kByteMegabyte = 1048576;
// Beyond this a pixel count no longer rounds exactly: the label says nothing.
constexpr double kPixelMassimiMostrati = 9007199254740992.0;

// The combos' texts are plain decimal numbers (a comma reads as a point); anything else
// is 0.
double numeroDaTesto(const QString& testo)
{
    QString numero = testo.trimmed();
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    return ok ? valore : 0;
}

} // namespace

DialogImportImage::DialogImportImage(QWidget* parent, double risoluzione, double scalaRif, double larghezza,
                                     double altezza)
    : QDialog(parent)
    , ui(new Ui::DialogImportImage)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_larghezza(larghezza)
    , m_altezza(altezza)
{
    ui->setupUi(this);
    // A file that states no resolution (or a silly one) is read at the screen's usual 72.
    if (!(risoluzione >= kRisoluzioneMinimaFile && risoluzione <= kRisoluzioneMassimaFile))
        risoluzione = kRisoluzioneSostitutiva;
    m_risoluzione = risoluzione;
    m_scalaRif = scalaRif;
    if (m_win) {
        const MyFormatter& formato = m_win->FormatCoefficienti();
        ui->comboBox_scala_rif->lineEdit()->setText(formato.formatReal(scalaRif, 1, 0));
        ui->comboBox_risoluzione->lineEdit()->setText(formato.formatReal(risoluzione, 1, 0));
    }
    if (std::abs(larghezza) <= kLarghezzaAssente)
        ui->groupBox->hide();
}

DialogImportImage::~DialogImportImage()
{
    delete ui;
}

void DialogImportImage::on_comboBox_risoluzione_currentTextChanged(const QString& text)
{
    aggiornaDimensioni(numeroDaTesto(text), numeroDaTesto(ui->comboBox_scala_rif->currentText()));
}

void DialogImportImage::on_comboBox_scala_rif_currentTextChanged(const QString& text)
{
    aggiornaDimensioni(numeroDaTesto(ui->comboBox_risoluzione->currentText()), numeroDaTesto(text));
}

// The size and memory of the image the area makes, 4 bytes a pixel. While the texts give
// no positive resolution and scale the label is empty rather than infinite or negative.
void DialogImportImage::aggiornaDimensioni(double risoluzione, double scala)
{
    if (!m_win || std::abs(m_larghezza) <= kLarghezzaAssente)
        return;
    double larghezza = m_larghezza;
    double altezza = m_altezza;
    utility::calculateDimImage(risoluzione, scala, altezza, larghezza);
    const double megabyte = larghezza * kBytePerPixel * altezza / kByteMegabyte;
    const bool misurabile = risoluzione > 0 && scala > 0 && std::abs(larghezza) < kPixelMassimiMostrati
                            && std::abs(altezza) < kPixelMassimiMostrati && std::isfinite(megabyte);
    if (!misurabile) {
        ui->label_width->clear();
        return;
    }
    ui->label_width->setText(tr("%1 x %2 (%3 MB)")
                                 .arg(std::llround(larghezza))
                                 .arg(std::llround(altezza))
                                 .arg(m_win->FormatCoefficienti().formatReal(megabyte, 1, 4)));
}

// Closes only on values that make sense; a refused one keeps the dialog open with the
// focus on its field.
void DialogImportImage::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    const MyFormatter& formato = m_win->FormatCoefficienti();
    double scala = 0;
    if (!formato.lineEditToReal(ui->comboBox_scala_rif->lineEdit(), kScalaMinima, kLimiteValori, scala))
        return;
    double risoluzione = 0;
    if (!formato.lineEditToReal(ui->comboBox_risoluzione->lineEdit(), kRisoluzioneMinimaFile, kLimiteValori,
                                risoluzione))
        return;
    m_scalaRif = scala;
    m_risoluzione = risoluzione;
    done(QDialog::Accepted);
}
