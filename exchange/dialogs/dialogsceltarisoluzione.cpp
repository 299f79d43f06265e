#include "exchange/dialogs/dialogsceltarisoluzione.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "ui_dialogsceltarisoluzione.h"

namespace {

constexpr qreal kRisoluzioneIniziale = 300;
constexpr qreal kRisoluzioneMinima = 10;
constexpr qreal kRisoluzioneMassima = 4000;

} // namespace

DialogSceltaRisoluzione::DialogSceltaRisoluzione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaRisoluzione)
    , m_win(qobject_cast<MainWindow*>(parent))
    , m_risoluzione(kRisoluzioneIniziale)
{
    ui->setupUi(this);
    ui->_risoluzione->setText(QString::number(kRisoluzioneIniziale));
}

DialogSceltaRisoluzione::~DialogSceltaRisoluzione()
{
    delete ui;
}

// The field takes arithmetic in plain numbers; a refused text keeps the focus.
bool DialogSceltaRisoluzione::leggiRisoluzione()
{
    if (!m_win)
        return false;
    qreal valore = 0;
    if (!m_win->FormatCoefficienti().lineEditToReal(ui->_risoluzione, kRisoluzioneMinima, kRisoluzioneMassima, valore))
        return false;
    m_risoluzione = valore;
    return true;
}

void DialogSceltaRisoluzione::on__risoluzione_editingFinished()
{
    m_valido = leggiRisoluzione();
}

// The choice only fills the field: the value is taken at OK, like a typed one.
void DialogSceltaRisoluzione::on_comboBox_risoluzione_activated(int index)
{
    ui->_risoluzione->setText(ui->comboBox_risoluzione->itemText(index));
}

// Runs after the box's own accept(): a failure turns the outcome into a rejection, so
// that the caller makes nothing.
void DialogSceltaRisoluzione::on_buttonBox_accepted()
{
    if (m_valido && leggiRisoluzione())
        return;
    utility::alertMessage(tr("Errore in intoduzione dati. Operazione annullata"));
    done(QDialog::Rejected);
}
