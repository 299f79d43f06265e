#include "exchange/dialogs/dialogimportpdfoptions.h"

#include "core/categorielog.h"

#include "ui_dialogimportpdfoptions.h"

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
    delete ui;
}

int DialogImportPdfOptions::numeroPagina() const
{
    qCDebug(logScambio) << "valore" << ui->spinBox_numPag->value() << ui->spinBox_numPag->text();
    return ui->spinBox_numPag->value();
}

double DialogImportPdfOptions::scala() const
{
    return ui->lineEdit_scale->text().toDouble();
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
