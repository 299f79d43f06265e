/*
 * Fills the form with starting values and hands its contents back through getters that read the
 * widgets at each call, so no choice is stored apart and the dialog must still exist when they are
 * called. The one check is on the scale: accept() tests it through scala(), so a caller that goes
 * on only after an accepted dialog gets a positive, finite scale.
 */
#include "exchange/dialogs/dialogimportpdfoptions.h"

#include "core/categorielog.h"
#include "core/utilitytavem.h"

#include "ui_dialogimportpdfoptions.h"

#include <cmath>

DialogImportPdfOptions::DialogImportPdfOptions(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportPdfOptions)
{
    ui->setupUi(this);
    ui->lineEdit_scale->setText(QStringLiteral("100"));
    ui->spinBox_numPag->setValue(1);
}

DialogImportPdfOptions::~DialogImportPdfOptions()
{
    // The form object is no QObject child of the dialog, so it needs its own delete; the widgets
    // themselves go with the dialog.
    delete ui;
}

int DialogImportPdfOptions::numeroPagina() const
{
    qCDebug(logScambio) << "valore" << ui->spinBox_numPag->value() << ui->spinBox_numPag->text();
    return ui->spinBox_numPag->value();
}

double DialogImportPdfOptions::scala() const
{
    // The C reading takes "nan" and "inf" as numbers: neither is a scale.
    bool ok = false;
    const double valore = ui->lineEdit_scale->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(valore) ? valore : 0;
}

// A scale that is no positive number would import a page of nothing: the dialog stays
// open on its field.
void DialogImportPdfOptions::accept()
{
    // Covers zero, negative numbers and unreadable text in one test, since scala() gives 0 for the
    // last: "-5" and "abc" both stop here.
    if (!(scala() > 0)) {
        utility::alertMessage(tr("La scala deve essere un numero positivo"));
        ui->lineEdit_scale->setFocus();
        ui->lineEdit_scale->selectAll();
        return;
    }
    QDialog::accept();
}

double DialogImportPdfOptions::rotazione() const
{
    return ui->comboBox_rotation->currentText().toDouble();
}

bool DialogImportPdfOptions::vectorGeom() const { return ui->checkBox_Vector_Geom->isChecked(); }
bool DialogImportPdfOptions::solidFill() const { return ui->checkBox_Solid_Fill->isChecked(); }
bool DialogImportPdfOptions::trueTypeText() const { return ui->checkBox_TrueType_Text->isChecked(); }
bool DialogImportPdfOptions::rasterImage() const { return ui->checkBox_Raster_Image->isChecked(); }
bool DialogImportPdfOptions::shadingObject() const { return ui->checkBox_Shading_Object->isChecked(); }
bool DialogImportPdfOptions::widgets() const { return ui->checkBox_Widgets->isChecked(); }
bool DialogImportPdfOptions::joinSegArc() const { return ui->checkBox_Join_Seg_Arc->isChecked(); }
bool DialogImportPdfOptions::convertSolidFillHatches() const
{
    return ui->checkBox_Convert_SolidFill_Hatches->isChecked();
}
bool DialogImportPdfOptions::lineWeight() const { return ui->checkBox_LineWeight->isChecked(); }
bool DialogImportPdfOptions::ottimizzazione2D() const { return ui->checkBox__2D_Optimization->isChecked(); }
bool DialogImportPdfOptions::useRgbColor() const { return ui->checkBox_Use_RGB_Color->isChecked(); }
bool DialogImportPdfOptions::clipping() const { return ui->checkBox_Clipping->isChecked(); }
bool DialogImportPdfOptions::clipPageBorder() const { return ui->checkBox_Clip_Page_Border->isChecked(); }
bool DialogImportPdfOptions::clipImage() const { return ui->checkBox_Clip_Image->isChecked(); }
