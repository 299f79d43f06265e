/*
 * Offers the file type, version and image or model options of an export and hands back the raw
 * choices. The constructor fixes which option page shows, while a change of type refills the
 * version list, so a version index has meaning only together with the type.
 */
#include "exchange/dialogs/dialogexportdxfdwg.h"

#include "ui_dialogexportdxfdwg.h"

namespace {

// Must match the place of Dwf in the type combo, since the slot compares it with the row.
constexpr int kTipoDwf = 3;
constexpr int kPaginaFormatoImmagini = 0;
constexpr int kPaginaConversioneModello = 1;

} // namespace

DialogExportDxfDwg::DialogExportDxfDwg(QWidget* parent, bool modello3D)
    : QDialog(parent)
    , ui(new Ui::DialogExportDxfDwg)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(modello3D ? kPaginaConversioneModello : kPaginaFormatoImmagini);
}

DialogExportDxfDwg::~DialogExportDxfDwg()
{
    delete ui;
}

int DialogExportDxfDwg::getTipo() const
{
    return ui->comboBox_Tipo->currentIndex();
}

int DialogExportDxfDwg::getVersione() const
{
    return ui->comboBox_Versione->currentIndex();
}

QString DialogExportDxfDwg::getTipoImg() const
{
    return ui->comboBox_tipo_img->currentText();
}

bool DialogExportDxfDwg::getSplitFace() const
{
    return ui->radioButton_splitFace->isChecked();
}

void DialogExportDxfDwg::on_comboBox_Tipo_currentIndexChanged(int index)
{
    // addItems appends, so without clearing first the versions of the previous type would stay in
    // the list.
    ui->comboBox_Versione->clear();
    if (index == kTipoDwf) {
        ui->comboBox_Versione->addItems({tr("v6.0"), tr("Xps")});
        ui->groupBox_img_format->hide();
        return;
    }
    ui->comboBox_Versione->addItems({tr("ACAD12"), tr("ACAD13"), tr("ACAD14"), tr("ACAD2000"), tr("ACAD2004"),
                                     tr("ACAD2007"), tr("ACAD2010"), tr("ACAD2014"), tr("ACAD2018")});
    ui->groupBox_img_format->show();
}
