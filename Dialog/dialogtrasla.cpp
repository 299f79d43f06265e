/*
 * Fills the fields from the shifts the main window holds in gPOX and, on acceptance, parses them
 * back through the same length formatter. The selection state at construction decides whether z
 * takes part, and m_conZ carries that choice to acceptance. Every field in use must read before
 * gPOX changes, so a rejected one leaves the remembered shifts as they were.
 */
#include "Dialog/dialogtrasla.h"

#include "app/mainwindow.h"
#include "ui_dialogtrasla.h"

namespace {
constexpr qreal kLimiteCampoTrasla = 1e99;
}

DialogTrasla::DialogTrasla(QWidget* parent, bool conZ)
    : QDialog(parent)
    , ui(new Ui::DialogTrasla)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    Q_UNUSED(conZ);
    ui->setupUi(this);
    // The z row is offered only for a selection: a floor moves in the plan alone.
    m_conZ = m_win && m_win->m_statoSelezione != kNessuna;
    ui->label_trasla_z->setVisible(m_conZ);
    ui->lineEdit_trasla_z->setVisible(m_conZ);
    ui->checkBox_trasla_z->setVisible(m_conZ);
    if (!m_win)
        return;
    const tipoPOX& pox = m_win->gPOX;
    const MyFormatter& formato = m_win->FormatLunghezza();
    ui->checkBox_trasla_z->setChecked(m_conZ && pox.trasVert);
    ui->lineEdit_trasla_x->setText(formato.formatReal(pox.traslazioneX));
    ui->lineEdit_trasla_y->setText(formato.formatReal(-pox.traslazioneY));
    ui->lineEdit_trasla_z->setText(formato.formatReal(pox.traslazioneZ));
    ui->lineEdit_trasla_x->setFocus();
}

DialogTrasla::~DialogTrasla()
{
    delete ui;
}

void DialogTrasla::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    const MyFormatter& formato = m_win->FormatLunghezza();
    if (!formato.lineEditToReal(ui->lineEdit_trasla_x, -kLimiteCampoTrasla, kLimiteCampoTrasla, m_x))
        return;
    qreal y = 0;
    if (!formato.lineEditToReal(ui->lineEdit_trasla_y, -kLimiteCampoTrasla, kLimiteCampoTrasla, y))
        return;
    // A y typed as 3 is kept as -3; the constructor negates it again, so the user finds 3.
    m_y = -y;
    if (m_conZ && !formato.lineEditToReal(ui->lineEdit_trasla_z, -kLimiteCampoTrasla, kLimiteCampoTrasla, m_z))
        return;
    m_trasVert = m_conZ && ui->checkBox_trasla_z->isChecked();
    tipoPOX& pox = m_win->gPOX;
    pox.traslazioneX = m_x;
    pox.traslazioneY = m_y;
    pox.trasVert = m_trasVert;
    // Without a selection the z remembered earlier survives, while trasVert has just been set to
    // false.
    if (m_conZ)
        pox.traslazioneZ = m_z;
    done(QDialog::Accepted);
}
