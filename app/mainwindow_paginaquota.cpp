// The dimension page's handlers. With items selected each edit goes through the scene's
// dimension entries, one undo step; with nothing selected the default dimension, the
// template of new ones, takes the value directly. The window fills the marker picker.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/markerofferti.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"
#include "styles/combomarkerdelegate.h"
#include "styles/markercombobox.h"
#include "styles/righedelegati.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariant>

#include <iterator>
#include <optional>

namespace {

// The smallest marker the page takes.
constexpr qreal kMarkerQuotaMinimo = 0.001;

// The font the page starts from: the selected dimension's when it is the only item
// selected, the default dimension's otherwise.
QFont fontQuotaDiPartenza(MainWindow& win)
{
    if (Scene* scena = win.getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        if (selezionati.size() == 1 && selezionati.first()->type() == tipoItem(TYPE_DIMENSION)) {
            if (auto* quota = dynamic_cast<CTipoQuoteRec*>(selezionati.first()))
                return quota->font();
        }
    }
    return win.m_defaultDimension ? win.m_defaultDimension->font() : QFont();
}

// The scene's entry when something is selected, else the default dimension directly.
template <typename Entrata, typename Predefinita>
void suSelezioneOQuotaPredefinita(MainWindow& win, Entrata entrata, Predefinita predefinita)
{
    Scene* scena = win.getScene();
    if (!scena)
        return;
    if (!scena->selectedItems().isEmpty())
        entrata(*scena);
    else if (win.m_defaultDimension)
        predefinita(*win.m_defaultDimension);
}

} // namespace

void MainWindow::menuMarker()
{
    if (!ui || !ui->markercomboBox)
        return;
    MarkerComboBox* picker = ui->markercomboBox;
    const QSignalBlocker blocco(picker);
    picker->clear();
    for (std::size_t i = 0; i < std::size(kMarkerOfferti); ++i) {
        picker->addItem(QString());
        picker->setItemData(int(i), int(kMarkerOfferti[i]), Qt::UserRole);
    }
    // The rows carry no text: the delegate draws each row's marker.
    righeDelegati::sostituisciDelegato<comboMarkerDelegate>(picker, {picker});
}

void MainWindow::on_fontquote_clicked()
{
    // A cancelled chooser leaves the dimensions and the default one as they were.
    const std::optional<QFont> scelto =
        Prompter::current()->chooseFont(fontQuotaDiPartenza(*this), this, tr("Opzioni font"));
    if (!scelto || !m_scene)
        return;
    m_scene->UpdateFontDimensionText(*scelto);
    m_scene->UpdateFontOpeningsText(*scelto);
    ui->nomecarattere_quote->setText(scelto->family());
    ui->sizecarattere_2->setText(FormatCoefficienti().formatInt(scelto->pointSize()));
}

void MainWindow::on_radioButtonNessuno_clicked()
{
    if (m_scene)
        m_scene->UpdateArrotondamentoDomension(kArrNessuno);
}

void MainWindow::on_radioButton5_clicked()
{
    if (m_scene)
        m_scene->UpdateArrotondamentoDomension(kArr5);
}

void MainWindow::on_radioButton10_clicked()
{
    if (m_scene)
        m_scene->UpdateArrotondamentoDomension(kArr10);
}

void MainWindow::on_lineEditDimensioneMarket_editingFinished()
{
    qreal dimensione = 0;
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEditDimensioneMarket, kMarkerQuotaMinimo,
                              campopannello::kMassimo, dimensione))
        return;
    suSelezioneOQuotaPredefinita(
        *this, [dimensione](Scene& scena) { scena.UpdateSizeDimensionMarker(dimensione); },
        [dimensione](CTipoQuoteRec& modello) { modello.setTrattini(dimensione); });
}

void MainWindow::on_lineEditDistanzaTesto_editingFinished()
{
    qreal distanza = 0;
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEditDistanzaTesto, campopannello::kMinimo,
                              campopannello::kMassimo, distanza))
        return;
    suSelezioneOQuotaPredefinita(
        *this, [distanza](Scene& scena) { scena.UpdateDistanzaTestoDimension(distanza); },
        [distanza](CTipoQuoteRec& modello) { modello.setDistanzaTesto(distanza); });
}

void MainWindow::on_markercomboBox_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    bool letto = false;
    const int tipo = ui->markercomboBox->itemData(indice, Qt::UserRole).toInt(&letto);
    if (!letto || tipo < asterisco || tipo > posizione)
        return;
    const auto marker = MarkerType(tipo);
    suSelezioneOQuotaPredefinita(
        *this, [marker](Scene& scena) { scena.UpdateMarkerDimension(marker); },
        [marker](CTipoQuoteRec& modello) { modello.setMarker(marker); });
}

void MainWindow::on_checkBoxFondo_clicked(bool opaco)
{
    // The default opening shares the flag: its measure labels are drawn the same way.
    suSelezioneOQuotaPredefinita(
        *this, [opaco](Scene& scena) { scena.UpdateFondoTestoDimension(opaco); },
        [this, opaco](CTipoQuoteRec& modello) {
            modello.setSfondoOpaco(opaco);
            if (m_defaultOpening)
                m_defaultOpening->setSfondoOpaco(opaco);
        });
}

void MainWindow::collegaPaginaQuota()
{
    connect(ui->fontquote, &QAbstractButton::clicked, this, &MainWindow::on_fontquote_clicked);
    connect(ui->radioButtonNessuno, &QAbstractButton::clicked, this, &MainWindow::on_radioButtonNessuno_clicked);
    connect(ui->radioButton5, &QAbstractButton::clicked, this, &MainWindow::on_radioButton5_clicked);
    connect(ui->radioButton10, &QAbstractButton::clicked, this, &MainWindow::on_radioButton10_clicked);
    connect(ui->lineEditDimensioneMarket, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditDimensioneMarket_editingFinished);
    connect(ui->lineEditDistanzaTesto, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditDistanzaTesto_editingFinished);
    connect(ui->markercomboBox, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_markercomboBox_currentIndexChanged);
    connect(ui->checkBoxFondo, &QAbstractButton::clicked, this, &MainWindow::on_checkBoxFondo_clicked);
}
