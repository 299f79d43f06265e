/*
 * Copies the line edit's text into the public member at OK, so callers need no access to the form.
 */
#include "Dialog/dialognomegruppocloud.h"
#include "ui_dialognomegruppocloud.h"

DialogNomeGruppoCLoud::DialogNomeGruppoCLoud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogNomeGruppoCLoud)
{
    ui->setupUi(this);
}

DialogNomeGruppoCLoud::~DialogNomeGruppoCLoud()
{
    delete ui;
}

void DialogNomeGruppoCLoud::on_buttonBox_accepted()
{
    nomeGruppo = ui->lineEdit_nomegruppo->text();
}
