#include "exchange/dialogs/dialogimportpdf.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "ui_dialogimportpdf.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

namespace {

// Whole numbers, as the coefficients are shown elsewhere.
QString testoValorePdf(QWidget* parent, double valore)
{
    if (auto* win = qobject_cast<MainWindow*>(parent))
        return win->FormatCoefficienti().formatReal(valore, 1, 0);
    return QString::number(valore, 'f', 0);
}

// The number a combo's edit line holds; 0 when it holds none.
double numeroCombo(const QComboBox* combo)
{
    bool ok = false;
    const double valore = combo->currentText().trimmed().toDouble(&ok);
    return ok && std::isfinite(valore) ? valore : 0;
}

} // namespace

DialogImportPdf::DialogImportPdf(QWidget* parent, double resolution, double scale, int page)
    : QDialog(parent)
    , ui(new Ui::DialogImportPdf)
{
    ui->setupUi(this);
    // Only the shown text changes: the list keeps its selected entry.
    ui->comboBox_scala_rif->lineEdit()->setText(testoValorePdf(parent, scale));
    ui->comboBox_risoluzione->lineEdit()->setText(testoValorePdf(parent, resolution));
    ui->spinBox->setValue(page);
}

DialogImportPdf::~DialogImportPdf()
{
    delete ui;
}

int DialogImportPdf::getNumPag() const
{
    return ui->spinBox->value();
}

OdUInt16 DialogImportPdf::getRes() const
{
    // A value past 16 bits is held at the largest rather than wrapped round to a small
    // one: the rendering then says it is too big instead of coming out coarse.
    const double dpi = std::trunc(numeroCombo(ui->comboBox_risoluzione));
    if (dpi <= 0)
        return 0;
    return OdUInt16(qMin<double>(dpi, std::numeric_limits<OdUInt16>::max()));
}

double DialogImportPdf::getScalaRef() const
{
    return numeroCombo(ui->comboBox_scala_rif);
}

bool DialogImportPdf::getBackground() const
{
    return ui->checkBox_background->isChecked();
}
