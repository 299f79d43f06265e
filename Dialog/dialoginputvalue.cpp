#include "Dialog/dialoginputvalue.h"

#include "app/mainwindow.h"
#include "ui_dialoginputvalue.h"

namespace {
constexpr qreal kLimiteValore = 1e99;
}

DialogInputValue::DialogInputValue(QWidget* parent, QString title, qreal value)
    : QDialog(parent)
    , ui(new Ui::DialogInputValue)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_value(value)
{
    ui->setupUi(this);
    ui->label_title->setText(title);
    if (m_win)
        ui->lineEdit_value->setText(m_win->FormatLunghezza().formatReal(value));
    ui->lineEdit_value->selectAll();
    ui->lineEdit_value->setFocus();
}

DialogInputValue::~DialogInputValue()
{
    delete ui;
}

void DialogInputValue::on_buttonBox_accepted()
{
    // Without the window there is no unit to read the entry in.
    if (!m_win) {
        reject();
        return;
    }
    qreal valore = 0;
    // A refused entry is told by the formatter, which gives the field the focus back.
    if (!m_win->FormatLunghezza().lineEditToReal(ui->lineEdit_value, -kLimiteValore, kLimiteValore, valore))
        return;
    m_value = valore;
    done(QDialog::Accepted);
}
