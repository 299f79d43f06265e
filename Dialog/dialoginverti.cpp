/*
 * Seeds the mirror dialog from the choices stored in the window and stores them back when the
 * button is pressed with at least one axis ticked. The getters read the widgets live instead of
 * keeping copies, so a caller must query them while the dialog still exists.
 */
#include "Dialog/dialoginverti.h"

#include "Dialog/sceltariferimento.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialoginverti.h"

DialogInverti::DialogInverti(QWidget* parent, bool isLocal, bool noSelection)
    : QDialog(parent)
    , ui(new Ui::DialogInverti)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_locale(isLocal)
{
    ui->setupUi(this);
    // Without a main window the reference starts from the origin, and the axis boxes keep the
    // state the form gives them.
    sceltariferimento::prepara(ui->buttonGroup_riferimento, ui->radioButton_origine, ui->radioButton_clickmouse, ui->radioButton_baricentro,
                               m_win ? int(m_win->gPOX.refInv) : int(kOrigine), isLocal, noSelection);
    if (m_win) {
        ui->checkBox_inverti_X->setChecked(m_win->gPOX.invAsseX);
        ui->checkBox_inverti_Y->setChecked(m_win->gPOX.invAsseY);
    }
}

DialogInverti::~DialogInverti()
{
    delete ui;
}

bool DialogInverti::asseX() const
{
    return ui->checkBox_inverti_X->isChecked();
}

bool DialogInverti::asseY() const
{
    return ui->checkBox_inverti_Y->isChecked();
}

int DialogInverti::tipoInv() const
{
    return ui->buttonGroup_riferimento->checkedId();
}

void DialogInverti::disableClickMouse()
{
    // A disabled radio button stays checked, so tipoInv() would go on reporting the click unless
    // the choice moves to the origin first.
    if (ui->radioButton_clickmouse->isChecked())
        ui->radioButton_origine->setChecked(true);
    ui->radioButton_clickmouse->setEnabled(false);
}

void DialogInverti::on_pushButton_Inverti_clicked()
{
    if (!asseX() && !asseY()) {
        utility::alertMessage(tr("Nessuna inversione scelta!"));
        return;
    }
    if (m_win) {
        tipoPOX& pox = m_win->gPOX;
        pox.invAsseX = asseX();
        pox.invAsseY = asseY();
        if (ui->radioButton_clickmouse->isChecked())
            pox.refInv = kClickMouse;
        else if (ui->radioButton_baricentro->isChecked())
            pox.refInv = kBaricentro;
        else
            pox.refInv = kOrigine;
    }
    done(QDialog::Accepted);
}
