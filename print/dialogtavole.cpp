#include "print/dialogtavole.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/utilitytavem.h"
#include "print/grigliapagine.h"
#include "print/printlayoutwindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
}

DialogTavole::DialogTavole(QWidget* parent, int entry)
    : QDialog(parent)
    , m_finestra(qobject_cast<PrintLayoutWindow*>(parent))
{
    setObjectName(QStringLiteral("DialogTavole"));
    resize(348, 182);
    setWindowTitle(tr("Gestione tavole"));
    auto* verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    comboBoxTavole = new QComboBox(this);
    comboBoxTavole->setObjectName(QStringLiteral("comboBoxTavole"));
    verticale->addWidget(comboBoxTavole);
    lineEditNomeTavola = new QLineEdit(this);
    lineEditNomeTavola->setObjectName(QStringLiteral("lineEditNomeTavola"));
    verticale->addWidget(lineEditNomeTavola);
    auto* riga = new QHBoxLayout;
    riga->setObjectName(QStringLiteral("horizontalLayout_2"));
    pushButtonCancellaTavola = new QPushButton(tr("Cancella"), this);
    pushButtonCancellaTavola->setObjectName(QStringLiteral("pushButtonCancellaTavola"));
    pushButtonModificaTavola = new QPushButton(tr("Modifica"), this);
    pushButtonModificaTavola->setObjectName(QStringLiteral("pushButtonModificaTavola"));
    pushButtonNuovaTavola = new QPushButton(tr("Nuova tavola"), this);
    pushButtonNuovaTavola->setObjectName(QStringLiteral("pushButtonNuovaTavola"));
    riga->addWidget(pushButtonCancellaTavola);
    riga->addWidget(pushButtonModificaTavola);
    riga->addWidget(pushButtonNuovaTavola);
    verticale->addLayout(riga);
    auto* fondo = new QHBoxLayout;
    fondo->setObjectName(QStringLiteral("horizontalLayout"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    pushButton_duplicaTavola = new QPushButton(tr("Duplica tavola"), this);
    pushButton_duplicaTavola->setObjectName(QStringLiteral("pushButton_duplicaTavola"));
    fondo->addWidget(buttonBox);
    fondo->addWidget(pushButton_duplicaTavola);
    verticale->addLayout(fondo);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_win = parent ? qobject_cast<MainWindow*>(parent->parent()) : nullptr;
    if (m_win) {
        for (int i = 0; i < m_win->layoutList.size(); ++i) {
            const TipoLayout* tavola = m_win->layoutList.at(i);
            if (tavola && !tavola->deleted)
                comboBoxTavole->addItem(tavola->nome, i);
        }
    }
    QMetaObject::connectSlotsByName(this);
    comboBoxTavole->setCurrentIndex(entry);
    const int k = indiceTavola();
    if (m_win && k >= 0 && k < m_win->layoutList.size())
        lineEditNomeTavola->setText(m_win->layoutList.at(k)->nome);
}

int DialogTavole::indiceTavola() const
{
    const int voce = comboBoxTavole->currentIndex();
    return voce >= 0 ? comboBoxTavole->itemData(voce).toInt() : -1;
}

void DialogTavole::on_comboBoxTavole_currentIndexChanged(int index)
{
    lineEditNomeTavola->setText(comboBoxTavole->itemText(index));
}

void DialogTavole::on_pushButtonModificaTavola_clicked()
{
    const int voce = comboBoxTavole->currentIndex();
    if (voce >= 0)
        comboBoxTavole->setItemText(voce, lineEditNomeTavola->text());
}

void DialogTavole::on_pushButtonNuovaTavola_clicked()
{
    comboBoxTavole->addItem(lineEditNomeTavola->text(), -1);
    comboBoxTavole->setCurrentIndex(comboBoxTavole->count() - 1);
}

void DialogTavole::on_pushButtonCancellaTavola_clicked()
{
    if (comboBoxTavole->count() <= 1)
        return;
    comboBoxTavole->removeItem(comboBoxTavole->currentIndex());
    comboBoxTavole->setCurrentIndex(0);
    lineEditNomeTavola->setText(comboBoxTavole->itemText(0));
}

void DialogTavole::on_pushButton_duplicaTavola_clicked()
{
    const QString nome = lineEditNomeTavola->text();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Non è stato inserito il nome della nuova tavola"));
        return;
    }
    const int k = indiceTavola();
    // A sheet made in this dialog is not in the document yet: there is nothing to copy.
    if (k < 0) {
        utility::alertMessage(tr("La tavola scelta non esiste ancora: conferma con OK prima di duplicarla."));
        return;
    }
    if (m_finestra)
        m_finestra->duplicaTavola(nome, k);
    tavolaDuplicata = true;
    accept();
}

void DialogTavole::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    for (TipoLayout* tavola : std::as_const(m_win->layoutList)) {
        if (tavola)
            tavola->deleted = true;
    }
    for (int voce = 0; voce < comboBoxTavole->count(); ++voce) {
        const int k = comboBoxTavole->itemData(voce).toInt();
        const QString nome = comboBoxTavole->itemText(voce);
        if (k >= 0 && k < m_win->layoutList.size() && m_win->layoutList.at(k)) {
            m_win->layoutList.at(k)->deleted = false;
            m_win->layoutList.at(k)->nome = nome;
            continue;
        }
        auto* nuova = new TipoLayout(m_win);
        QPrinter* stampante = m_win->printSetup ? m_win->printSetup->printer() : m_win->printer;
        const QRectF mm = stampante ? stampante->pageRect(QPrinter::Millimeter) : QRectF();
        nuova->foglio = QRectF(0, 0, mm.width() / grigliaPagine::kMillimetriPerCm, mm.height() / grigliaPagine::kMillimetriPerCm);
        nuova->nome = nome;
        m_win->layoutList.append(nuova);
    }
}
