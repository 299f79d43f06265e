#include "print/dialogdocfa.h"

#include "core/utilitytavem.h"
#include "ui_dialogdocfa.h"

#include <cmath>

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

void DialogDocfa::accept()
{
    const float scala = getScale();
    if (!(scala > 0) || !std::isfinite(scala)) {
        utility::alertMessage(tr("La scala deve essere un numero positivo"));
        ui->comboBox_Scala->setFocus();
        return;
    }
    QDialog::accept();
}
