#include "exchange/dialogs/dialogimport3dmodel.h"

#include "core/formatter.h"

#include "ui_dialogimport3dmodel.h"

DialogImport3DModel::DialogImport3DModel(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImport3DModel)
{
    ui->setupUi(this);
}

DialogImport3DModel::~DialogImport3DModel()
{
    delete ui;
}

double DialogImport3DModel::getFatConv() const
{
    // The list follows the formatter's units from millimetres on; the formatter gives
    // model units per centimetre and leaves its factor at 1 for fractional feet.
    MyFormatter formato;
    formato.setFattoreConversione(1.0);
    formato.setUnitaDiMisura(MyFormatter::UnitOfMeasure(ui->comboBox_UM->currentIndex() + 1));
    return 1.0 / formato.fattoreConversione();
}

int DialogImport3DModel::getAsseVerticale() const
{
    return ui->comboBox_asse_verticale->currentIndex();
}

bool DialogImport3DModel::getOttimizza() const
{
    return ui->checkBox_ottimizza->isChecked();
}

bool DialogImport3DModel::getSmussaBordi() const
{
    return ui->checkBox_smussaBordi->isChecked();
}
