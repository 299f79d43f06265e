/*
 * Turns the checked schema button into a number by testing three buttons in turn; the first choice
 * needs no test because 0 is the fallback.
 */
#include "exchange/dialogs/dialogexportifc.h"

#include "ui_dialogexportifc.h"

DialogExportIFC::DialogExportIFC(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogExportIFC)
{
    ui->setupUi(this);
}

DialogExportIFC::~DialogExportIFC()
{
    delete ui;
}

int DialogExportIFC::versione() const
{
    if (ui->radioButton_version2->isChecked())
        return 1;
    if (ui->radioButton_version3->isChecked())
        return 2;
    if (ui->radioButton_version4->isChecked())
        return 3;
    return 0;
}
