/*
 * Ends the dialog with a Scelta as its result, one value for each button, so the caller gets the
 * picture from the result and the background from isTrasparent() while the dialog still exists.
 */
#include "render/dialogobjpreview.h"

#include "ui_dialogobjpreview.h"

#include <QCheckBox>

DialogObjPreview::DialogObjPreview(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogObjPreview)
{
    ui->setupUi(this);
}

DialogObjPreview::~DialogObjPreview()
{
    delete ui;
}

bool DialogObjPreview::isTrasparent() const
{
    return ui->checkBox_isBackgroundTransparent->isChecked();
}

// A rejected dialog (Escape, the close button) ends with 0 too: the plan.
void DialogObjPreview::on_pushButton_pianta_clicked()
{
    done(kPianta);
}

void DialogObjPreview::on_pushButton_3d_clicked()
{
    done(kVista3D);
}

void DialogObjPreview::on_pushButton_vr_clicked()
{
    done(kVistaVettoriale);
}
