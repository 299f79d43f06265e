/*
 * Lets the user edit the three factors and the reference kept in the main window's gPOX. The
 * constructor fills the fields from there, and on_pushButton_ruota_clicked() writes them back just
 * before it closes the dialog with Accepted. The coef_X(), coef_Y() and coef_Z() getters hand out
 * members set by that same slot, so callers should read them after acceptance. Without a main
 * window as parent the fields stay unfilled and the button does nothing.
 */
#include "Dialog/dialogdeforma.h"

#include "Dialog/sceltariferimento.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialogdeforma.h"

namespace {
constexpr qreal kLimiteFattore = 1e99;
}

DialogDeforma::DialogDeforma(QWidget* parent, bool isLocal, bool noSelection)
    : QDialog(parent)
    , ui(new Ui::DialogDeforma)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_locale(isLocal)
{
    ui->setupUi(this);
    sceltariferimento::prepara(ui->buttonGroup_deformazione, ui->radioButton_origine, ui->radioButton_click_mouse, ui->radioButton_baricentro,
                               m_win ? int(m_win->gPOX.refDef) : int(kOrigine), isLocal, noSelection);
    if (m_win) {
        const MyFormatter& formato = m_win->FormatCoefficienti();
        ui->lineEdit_asse_X->setText(formato.formatReal(m_win->gPOX.defX));
        ui->lineEdit_asse_Y->setText(formato.formatReal(m_win->gPOX.defY));
        ui->lineEdit_asse_Z->setText(formato.formatReal(m_win->gPOX.defZ));
    }
    ui->lineEdit_asse_X->setFocus();
}

DialogDeforma::~DialogDeforma()
{
    delete ui;
}

int DialogDeforma::tipoDef() const
{
    return ui->buttonGroup_deformazione->checkedId();
}

void DialogDeforma::disableClickMouse()
{
    // The choice moves to the origin before the button is disabled, otherwise tipoDef() would go
    // on returning the click reference.
    if (ui->radioButton_click_mouse->isChecked())
        ui->radioButton_origine->setChecked(true);
    ui->radioButton_click_mouse->setEnabled(false);
}

void DialogDeforma::on_pushButton_ruota_clicked()
{
    if (!m_win)
        return;
    const MyFormatter& formato = m_win->FormatCoefficienti();
    // The || chain stops at the first field that does not read, and the dialog stays open.
    if (!formato.lineEditToReal(ui->lineEdit_asse_X, -kLimiteFattore, kLimiteFattore, m_x)
        || !formato.lineEditToReal(ui->lineEdit_asse_Y, -kLimiteFattore, kLimiteFattore, m_y)
        || !formato.lineEditToReal(ui->lineEdit_asse_Z, -kLimiteFattore, kLimiteFattore, m_z))
        return;
    if (m_x == 1 && m_y == 1 && m_z == 1) {
        utility::alertMessage(tr("Nessuna Deformazione scelta!"));
        return;
    }
    if (m_x == 0 || m_y == 0 || m_z == 0) {
        utility::alertMessage(tr("Un coefficiente nullo non è ammesso: la deformazione non si potrebbe annullare."));
        return;
    }
    // gPOX is written only past the checks, so a refused entry leaves the stored factors as they
    // were.
    tipoPOX& pox = m_win->gPOX;
    pox.defX = m_x;
    pox.defY = m_y;
    pox.defZ = m_z;
    if (ui->radioButton_click_mouse->isChecked())
        pox.refDef = kClickMouse;
    else if (ui->radioButton_baricentro->isChecked())
        pox.refDef = kBaricentro;
    else
        pox.refDef = kOrigine;
    done(QDialog::Accepted);
}
