#include "print/dialogdocfa.h"

#include "ui_dialogdocfa.h"

DialogDocfa::DialogDocfa(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDocfa)
{
    ui->setupUi(this);
}

DialogDocfa::~DialogDocfa()
{
    delete ui;
}

float DialogDocfa::getScale() const
{
    return ui->comboBox_Scala->currentText().toFloat();
}

int DialogDocfa::getSheet() const
{
    return ui->comboBox_Foglio->currentIndex();
}
