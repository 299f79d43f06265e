/*
 * Collects two amounts and a few options for a parametric stretch and hands them out through
 * getters that read the widgets directly, without stored copies. The orientation given at
 * construction picks both the page shown and the pair of fields behind primoCampo and
 * secondoCampo, so reading and checking need no case of their own. Accepting checks that pair, and
 * the caller reads the values afterwards.
 */
#include "Dialog/dialogstiramentoparametrico.h"

#include "app/mainwindow.h"
#include "ui_dialogstiramentoparametrico.h"

#include <QSignalBlocker>

namespace {
constexpr qreal kLimiteStiramento = 1e99;
constexpr short kStiraOggetto = 1;
constexpr short kStiraPiano = 2;
} // namespace

DialogStiramentoParametrico::DialogStiramentoParametrico(MainWindow* parent, bool isoriz, short stira)
    : QDialog(parent)
    , ui(new Ui::DialogStiramentoParametrico)
    , m_win(parent)
    , m_isoriz(isoriz)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(isoriz ? ui->page : ui->page_2);
    if (m_win) {
        const QString zero = m_win->FormatLunghezza().formatReal(0);
        for (QLineEdit* campo : {ui->lineEdit_stiramento_sinistra, ui->lineEdit_stiramento_destra,
                                 ui->lineEdit_stiramento_alto, ui->lineEdit_stiramento_basso})
            campo->setText(zero);
    }
    // Replaces the zero just written on the left and right; the fields for above and below keep
    // it.
    ui->lineEdit_stiramento_sinistra->setText(QStringLiteral("300"));
    ui->lineEdit_stiramento_destra->setText(QStringLiteral("300"));
    // Hiding a box does not change its state, so its getter still reports it. A stira other than 1
    // or 2 keeps the form's own title and hides nothing.
    if (stira == kStiraOggetto) {
        setWindowTitle(tr("Parametri Stiramento Oggetto"));
        ui->checkBox_oggetti->hide();
        ui->checkBox_punti_aggancio->hide();
        ui->checkBox_luci->hide();
    } else if (stira == kStiraPiano) {
        setWindowTitle(tr("Parametri Stiramento Piano"));
    }
    primoCampo()->setFocus();
}

DialogStiramentoParametrico::~DialogStiramentoParametrico()
{
    delete ui;
}

QLineEdit* DialogStiramentoParametrico::primoCampo() const
{
    return m_isoriz ? ui->lineEdit_stiramento_sinistra : ui->lineEdit_stiramento_alto;
}

QLineEdit* DialogStiramentoParametrico::secondoCampo() const
{
    return m_isoriz ? ui->lineEdit_stiramento_destra : ui->lineEdit_stiramento_basso;
}

qreal DialogStiramentoParametrico::leggi(QLineEdit* campo) const
{
    // Without a main window there is no formatter, and 0 is returned. The range is symmetric about
    // zero, so negative amounts lie within it.
    qreal valore = 0;
    if (m_win)
        m_win->FormatLunghezza().lineEditToReal(campo, -kLimiteStiramento, kLimiteStiramento, valore);
    return valore;
}

qreal DialogStiramentoParametrico::valStretchsxup() const
{
    return leggi(primoCampo());
}

qreal DialogStiramentoParametrico::valStretchdxdown() const
{
    return leggi(secondoCampo());
}

bool DialogStiramentoParametrico::stretchMurPorFin() const
{
    return ui->checkBox_muri_porfin->isChecked();
}

bool DialogStiramentoParametrico::stretchOggetti() const
{
    return ui->checkBox_oggetti->isChecked();
}

bool DialogStiramentoParametrico::stretchPuntiAggancio() const
{
    return ui->checkBox_punti_aggancio->isChecked();
}

bool DialogStiramentoParametrico::stretchLuci() const
{
    return ui->checkBox_luci->isChecked();
}

void DialogStiramentoParametrico::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    // Returning without accept keeps the dialog open. Only the two fields in use are tested, so
    // bad text on the hidden page cannot block it.
    for (QLineEdit* campo : {primoCampo(), secondoCampo()}) {
        qreal valore = 0;
        if (!m_win->FormatLunghezza().lineEditToReal(campo, -kLimiteStiramento, kLimiteStiramento, valore))
            return;
    }
    accept();
}

void DialogStiramentoParametrico::copiaSimmetrico(QLineEdit* campo, const QString& testo)
{
    // Example: typing 120 on the left writes 120 on the right, whose own signal is blocked. Text
    // that is already equal is not set again, as setText would move the cursor.
    if (!ui->checkBox_simmetrico->isChecked() || campo->text() == testo)
        return;
    // The copy must not echo back into the field being typed in.
    const QSignalBlocker blocco(campo);
    campo->setText(testo);
}

void DialogStiramentoParametrico::on_lineEdit_stiramento_alto_textChanged(const QString& testo)
{
    copiaSimmetrico(ui->lineEdit_stiramento_basso, testo);
}

void DialogStiramentoParametrico::on_lineEdit_stiramento_basso_textChanged(const QString& testo)
{
    copiaSimmetrico(ui->lineEdit_stiramento_alto, testo);
}

void DialogStiramentoParametrico::on_lineEdit_stiramento_destra_textChanged(const QString& testo)
{
    copiaSimmetrico(ui->lineEdit_stiramento_sinistra, testo);
}

void DialogStiramentoParametrico::on_lineEdit_stiramento_sinistra_textChanged(const QString& testo)
{
    copiaSimmetrico(ui->lineEdit_stiramento_destra, testo);
}
