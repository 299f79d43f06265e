// The stairs page's handlers: each field follows the panel's field pattern and acts on the
// selected stairs, or on the default stair that new stairs copy when none is selected,
// through one undoable command, which refills the page with what the stairs hold then
// (a new count of treads changes the riser height, say).
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "scene/scene.h"

#include <QLineEdit>

namespace {

// The largest length a stair field takes, and the largest tread depth.
constexpr qreal kMisuraMassimaScala = 1e10;
constexpr qreal kPedataMassima = 10000;
// A flight has at least one tread; the visible ones may be none.
constexpr int kPedateMinime = 1;
constexpr int kPedateMassime = 1000;
constexpr int kPedateVisibiliMassime = 10000;
// A landing's winder: none, on the left, on the right.
constexpr int kVentagliScala = 3;

void campoMisuraScala(MainWindow& win, QLineEdit* campo, qreal minimo, qreal massimo, bool (Scene::*aggiorna)(qreal))
{
    qreal valore = 0;
    if (campopannello::leggi(win.FormatLunghezza(), campo, minimo, massimo, valore))
        (win.getScene()->*aggiorna)(valore);
}

void campoConteggioScala(MainWindow& win, QLineEdit* campo, int minimo, int massimo, bool (Scene::*aggiorna)(int))
{
    int valore = 0;
    if (campopannello::leggiIntero(win.FormatCoefficienti(), campo, minimo, massimo, valore))
        (win.getScene()->*aggiorna)(valore);
}

// A row of the stair's material combos is an index of the window's material table; a
// cleared combo reports -1 and changes nothing.
void materialeSuScale(MainWindow& win, int indice, bool (Scene::*aggiorna)(CTipoMateriale*))
{
    if (indice < 0 || indice >= win.materiale.size())
        return;
    (win.getScene()->*aggiorna)(win.materiale.at(indice));
    win.usaRenderOneFrame();
}

void ventaglioSuScale(MainWindow& win, int indice, bool (Scene::*aggiorna)(int))
{
    if (indice >= 0 && indice < kVentagliScala)
        (win.getScene()->*aggiorna)(indice);
}

} // namespace

void MainWindow::on_lineEdit_quotainiziale_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_quotainiziale, campopannello::kMinimo, campopannello::kMassimo,
                     &Scene::UpdateQuotaIniziale);
}

void MainWindow::on_lineEdit_pedata_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_pedata, 0, kPedataMassima, &Scene::UpdatePedata);
}

void MainWindow::on_lineEdit_numeropedate_editingFinished()
{
    campoConteggioScala(*this, ui->lineEdit_numeropedate, kPedateMinime, kPedateMassime, &Scene::UpdateNumeroPedate);
}

void MainWindow::on_lineEdit_pedatevisibili_editingFinished()
{
    campoConteggioScala(*this, ui->lineEdit_pedatevisibili, 0, kPedateVisibiliMassime, &Scene::UpdatePedateVisibili);
}

void MainWindow::on_lineEdit_dislivello_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_dislivello, 0, kMisuraMassimaScala, &Scene::UpdateDislivello);
}

void MainWindow::on_lineEdit_alzata_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_alzata, 0, kMisuraMassimaScala, &Scene::UpdateAlzata);
}

void MainWindow::on_lineEdit_spessoresoletta_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_spessoresoletta, 0, kMisuraMassimaScala, &Scene::UpdateSpessoreSoletta);
}

void MainWindow::on_lineEdit_largezza_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_largezza, 0, kMisuraMassimaScala, &Scene::UpdateLargezzaScala);
}

void MainWindow::on_lineEdit_pianerottoloiniziale_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_pianerottoloiniziale, 0, kMisuraMassimaScala,
                     &Scene::UpdatePianerottoloIniziale);
}

void MainWindow::on_lineEdit_pianerottolofine_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_pianerottolofine, 0, kMisuraMassimaScala, &Scene::UpdatePianerottoloFinale);
}

void MainWindow::on_lineEdit_spessorepedata_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_spessorepedata, 0, kMisuraMassimaScala, &Scene::UpdateSpessorePedata);
}

void MainWindow::on_lineEdit_aggettopedata_editingFinished()
{
    campoMisuraScala(*this, ui->lineEdit_aggettopedata, 0, kMisuraMassimaScala, &Scene::UpdateAggettoPedata);
}

void MainWindow::on_comboBox_ventaglioiniziale_currentIndexChanged(int indice)
{
    ventaglioSuScale(*this, indice, &Scene::UpdateVentaglioIniziale);
}

void MainWindow::on_comboBox_ventagliofinale_currentIndexChanged(int indice)
{
    ventaglioSuScale(*this, indice, &Scene::UpdateVentaglioFinale);
}

void MainWindow::on_checkBox_mostrafreccia_clicked(bool mostra)
{
    m_scene->UpdateMostraFreccia(mostra);
}

void MainWindow::on_checkBox_mostrastruttura_clicked(bool mostra)
{
    m_scene->UpdateMostraStruttura(mostra);
}

void MainWindow::on_comboBox_materialepedate_currentIndexChanged(int indice)
{
    materialeSuScale(*this, indice, &Scene::UpdateMeterialPedata);
}

void MainWindow::on_comboBox_materialealzate_currentIndexChanged(int indice)
{
    materialeSuScale(*this, indice, &Scene::UpdateMeterialeAlzata);
}

void MainWindow::on_comboBox_materialefianchi_currentIndexChanged(int indice)
{
    materialeSuScale(*this, indice, &Scene::UpdateMeterialeFianchi);
}

void MainWindow::on_comboBox_materialeinferiore_currentIndexChanged(int indice)
{
    materialeSuScale(*this, indice, &Scene::UpdateMeterialeInferiore);
}
