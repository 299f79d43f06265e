// The stairs page's handlers: each field follows the panel's field pattern and acts on the
// selected stairs, or on the default stair that new stairs copy when none is selected,
// through one undoable command, which refills the page with what the stairs hold then
// (a new count of treads changes the riser height, say).
#include "app/paginascala.h"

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

PaginaScala::PaginaScala(MainWindow& finestra)
    : GestoreForm(finestra)
{
    collegaPerNome();
}

void PaginaScala::on_lineEdit_quotainiziale_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_quotainiziale, campopannello::kMinimo, campopannello::kMassimo,
                     &Scene::UpdateQuotaIniziale);
}

void PaginaScala::on_lineEdit_pedata_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_pedata, 0, kPedataMassima, &Scene::UpdatePedata);
}

void PaginaScala::on_lineEdit_numeropedate_editingFinished()
{
    campoConteggioScala(w, ui->lineEdit_numeropedate, kPedateMinime, kPedateMassime, &Scene::UpdateNumeroPedate);
}

void PaginaScala::on_lineEdit_pedatevisibili_editingFinished()
{
    campoConteggioScala(w, ui->lineEdit_pedatevisibili, 0, kPedateVisibiliMassime, &Scene::UpdatePedateVisibili);
}

void PaginaScala::on_lineEdit_dislivello_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_dislivello, 0, kMisuraMassimaScala, &Scene::UpdateDislivello);
}

void PaginaScala::on_lineEdit_alzata_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_alzata, 0, kMisuraMassimaScala, &Scene::UpdateAlzata);
}

void PaginaScala::on_lineEdit_spessoresoletta_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_spessoresoletta, 0, kMisuraMassimaScala, &Scene::UpdateSpessoreSoletta);
}

void PaginaScala::on_lineEdit_largezza_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_largezza, 0, kMisuraMassimaScala, &Scene::UpdateLargezzaScala);
}

void PaginaScala::on_lineEdit_pianerottoloiniziale_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_pianerottoloiniziale, 0, kMisuraMassimaScala,
                     &Scene::UpdatePianerottoloIniziale);
}

void PaginaScala::on_lineEdit_pianerottolofine_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_pianerottolofine, 0, kMisuraMassimaScala, &Scene::UpdatePianerottoloFinale);
}

void PaginaScala::on_lineEdit_spessorepedata_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_spessorepedata, 0, kMisuraMassimaScala, &Scene::UpdateSpessorePedata);
}

void PaginaScala::on_lineEdit_aggettopedata_editingFinished()
{
    campoMisuraScala(w, ui->lineEdit_aggettopedata, 0, kMisuraMassimaScala, &Scene::UpdateAggettoPedata);
}

void PaginaScala::on_comboBox_ventaglioiniziale_currentIndexChanged(int indice)
{
    ventaglioSuScale(w, indice, &Scene::UpdateVentaglioIniziale);
}

void PaginaScala::on_comboBox_ventagliofinale_currentIndexChanged(int indice)
{
    ventaglioSuScale(w, indice, &Scene::UpdateVentaglioFinale);
}

void PaginaScala::on_checkBox_mostrafreccia_clicked(bool mostra)
{
    scena()->UpdateMostraFreccia(mostra);
}

void PaginaScala::on_checkBox_mostrastruttura_clicked(bool mostra)
{
    scena()->UpdateMostraStruttura(mostra);
}

void PaginaScala::on_comboBox_materialepedate_currentIndexChanged(int indice)
{
    materialeSuScale(w, indice, &Scene::UpdateMeterialPedata);
}

void PaginaScala::on_comboBox_materialealzate_currentIndexChanged(int indice)
{
    materialeSuScale(w, indice, &Scene::UpdateMeterialeAlzata);
}

void PaginaScala::on_comboBox_materialefianchi_currentIndexChanged(int indice)
{
    materialeSuScale(w, indice, &Scene::UpdateMeterialeFianchi);
}

void PaginaScala::on_comboBox_materialeinferiore_currentIndexChanged(int indice)
{
    materialeSuScale(w, indice, &Scene::UpdateMeterialeInferiore);
}
