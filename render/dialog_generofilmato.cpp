/*
 * Builds the wait box from its form and frees the form with it.
 */
#include "render/dialog_generofilmato.h"

#include "ui_dialog_generofilmato.h"

Dialog_generofilmato::Dialog_generofilmato(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_generofilmato)
{
    ui->setupUi(this);
}

Dialog_generofilmato::~Dialog_generofilmato()
{
    delete ui;
}
