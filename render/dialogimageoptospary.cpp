/*
 * Copies the viewer's tone-mapping record into the form's fields and, on Ok, back from them.
 * Opening the dialog and restoring the defaults both fill the fields through aggiornaDialogo,
 * while accetta parses the text and stores it only when every field could be read. The record
 * stays with the viewer, so the dialog keeps no values of its own.
 */
#include "render/dialogimageoptospary.h"

#include "ui_dialogimageoptospary.h"

#include "core/globaliunit.h"
#include "render/campinumericiospray.h"
#include "render/osprayviewermain.h"

#include <QPushButton>

// A parent of another class makes the cast null: the fields then keep the form's contents and Ok
// does not close the dialog.
DialogImageOptOspary::DialogImageOptOspary(QWidget* viewer)
    : QDialog(viewer)
    , ui(new Ui::DialogImageOptOspary)
    , m_viewer(qobject_cast<OSPRayViewerMain*>(viewer))
{
    ui->setupUi(this);
    aggiornaDialogo();
}

DialogImageOptOspary::~DialogImageOptOspary()
{
    delete ui;
}

void DialogImageOptOspary::aggiornaDialogo()
{
    if (!m_viewer || !m_viewer->m_imageOpt)
        return;
    const ImageOptionOSPray& o = *m_viewer->m_imageOpt;
    ui->lineEdit_exposure->setText(campiNumericiOspray::testo(o.exposure));
    ui->lineEdit_contrast->setText(campiNumericiOspray::testo(o.contrast));
    ui->lineEdit_shoulder->setText(campiNumericiOspray::testo(o.shoulder));
    ui->lineEdit_midIn->setText(campiNumericiOspray::testo(o.midIn));
    ui->lineEdit_midOut->setText(campiNumericiOspray::testo(o.midOut));
    ui->lineEdit_hdrMax->setText(campiNumericiOspray::testo(o.hdrMax));
    ui->checkBox_acesColor->setChecked(o.acesColor);
}

bool DialogImageOptOspary::accetta()
{
    if (!m_viewer || !m_viewer->m_imageOpt)
        return false;
    using campiNumericiOspray::leggiReale;
    // Read into a copy: a refused field leaves the whole record as it was.
    ImageOptionOSPray o = *m_viewer->m_imageOpt;
    // The chain stops at the first refused field, so the ones after it are not read and bring up
    // no message of their own.
    if (!leggiReale(ui->lineEdit_contrast, ui->label_2->text(), o.contrast)
        || !leggiReale(ui->lineEdit_exposure, ui->label_1->text(), o.exposure)
        || !leggiReale(ui->lineEdit_hdrMax, ui->label_6->text(), o.hdrMax)
        || !leggiReale(ui->lineEdit_midIn, ui->label_4->text(), o.midIn)
        || !leggiReale(ui->lineEdit_midOut, ui->label_5->text(), o.midOut)
        || !leggiReale(ui->lineEdit_shoulder, ui->label_3->text(), o.shoulder))
        return false;
    o.acesColor = ui->checkBox_acesColor->isChecked();
    *m_viewer->m_imageOpt = o;
    return true;
}

void DialogImageOptOspary::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        // Ok closes only when every field reads as a number.
        if (accetta())
            accept();
        break;
    case QDialogButtonBox::RestoreDefaults:
        // The viewer resets its record first and the fields are then filled from it; the dialog
        // stays open.
        if (m_viewer)
            m_viewer->resetImageOptions();
        aggiornaDialogo();
        break;
    default:
        // Cancel: the box's rejected signal closes the dialog.
        break;
    }
}
