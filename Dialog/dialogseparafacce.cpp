/*
 * Shows six switches of the main window's gPOX as check boxes, copying them in when the dialog is
 * built and back when it is accepted. Both copies run over the table kCaselle, so a switch added
 * there is loaded and stored without further code.
 */
#include "Dialog/dialogseparafacce.h"

#include "app/mainwindow.h"
#include "ui_dialogseparafacce.h"

#include <QCheckBox>

namespace {

// Each box and the switch it stands for; the boxes are shown in another order than the
// switches are stored.
struct CasellaSwitch {
    // Pointers to members name a box and a switch without needing a form or a window, so one
    // constant table serves every dialog object.
    QCheckBox* Ui::DialogSeparaFacce::*casella;
    bool tipoPOX::*interruttore;
};

const CasellaSwitch kCaselle[] = {
    {&Ui::DialogSeparaFacce::checkBox_Facce_Fianchi_Solai, &tipoPOX::SFancheSol},
    {&Ui::DialogSeparaFacce::checkBox_Facce_Spezzate, &tipoPOX::SFancheFacceSpez},
    {&Ui::DialogSeparaFacce::checkBox__Bordi_Spezzate, &tipoPOX::SFancheBordiSpez},
    {&Ui::DialogSeparaFacce::checkBox_Facce_Sup_Inf_Muri, &tipoPOX::SFancheInfSupMuri},
    {&Ui::DialogSeparaFacce::checkBox_Segmenti, &tipoPOX::SFancheSeg},
    {&Ui::DialogSeparaFacce::checkBox_Oggetti, &tipoPOX::SFancheObj},
};

} // namespace

DialogSeparaFacce::DialogSeparaFacce(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSeparaFacce)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!m_win)
        return;
    for (const CasellaSwitch& c : kCaselle)
        ((*ui).*c.casella)->setChecked(m_win->gPOX.*c.interruttore);
}

DialogSeparaFacce::~DialogSeparaFacce()
{
    delete ui;
}

void DialogSeparaFacce::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    // The switches are written only on acceptance; cancelling leaves gPOX as it was.
    for (const CasellaSwitch& c : kCaselle)
        m_win->gPOX.*c.interruttore = ((*ui).*c.casella)->isChecked();
}
