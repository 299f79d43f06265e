#include "Dialog/dialogsceltaritaglio.h"

#include "ui_dialogsceltaritaglio.h"

DialogSceltaRitaglio::DialogSceltaRitaglio(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaRitaglio)
{
    ui->setupUi(this);
}

DialogSceltaRitaglio::~DialogSceltaRitaglio()
{
    delete ui;
}

// Connected by name after the box's own accept(): the answers are set before exec() returns.
void DialogSceltaRitaglio::on_buttonBox_accepted()
{
    m_ritaglioInterno = ui->areeInterne->isChecked();
    m_conservaOriginale = ui->checkBox_conserva->isChecked();
}
