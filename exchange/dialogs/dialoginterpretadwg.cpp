/*
 * Builds the form's widgets on construction and frees the form object on destruction.
 */
#include "exchange/dialogs/dialoginterpretadwg.h"

#include "ui_dialoginterpretadwg.h"

DialogInterpretaDWG::DialogInterpretaDWG(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInterpretaDWG)
{
    ui->setupUi(this);
}

DialogInterpretaDWG::~DialogInterpretaDWG()
{
    delete ui;
}
