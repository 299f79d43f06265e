/*
 * Shows and stores the window's vertex count through one spin box, whose range limits what is
 * written back.
 */
#include "Dialog/dialognumerovertici.h"

#include "app/mainwindow.h"
#include "ui_dialognumerovertici.h"

DialogNumeroVertici::DialogNumeroVertici(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogNumeroVertici)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    // A stored count outside that range is clamped here, so a plain OK then changes it.
    if (m_win)
        ui->spinBox_numerovertici->setValue(m_win->gPOE.maxSegSpezzata);
}

DialogNumeroVertici::~DialogNumeroVertici()
{
    delete ui;
}

int DialogNumeroVertici::numeroVertici() const
{
    return ui->spinBox_numerovertici->value();
}

void DialogNumeroVertici::on_buttonBox_accepted()
{
    if (m_win)
        m_win->gPOE.maxSegSpezzata = numeroVertici();
}
