/*
 * Shows a two-way choice and keeps no copy of it: the answer is read from the live radio button.
 */
#include "Dialog/dialogscegliseparadwg.h"

#include "ui_dialogscegliseparadwg.h"

DialogScegliSeparaDWG::DialogScegliSeparaDWG(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogScegliSeparaDWG)
{
    ui->setupUi(this);
}

DialogScegliSeparaDWG::~DialogScegliSeparaDWG()
{
    delete ui;
}

bool DialogScegliSeparaDWG::okSeparazioneInPiani() const
{
    return ui->radioButton_pianidiversi->isChecked();
}
