// The dimension page of the properties panel, filled from what datiPannello works out:
// the selected dimensions or, with none selected, the default dimension that the
// dimension tool copies. Every field is filled with its signals blocked.
#include "elements/ctipoquoterec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "elements/campipannello.h"
#include "styles/colorbutton.h"
#include "styles/markercombobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

void CTipoQuoteRec::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->ui->carattere)
        return;
    const DatiPannello dati = datiPannello(win);
    if (!dati.sorgente)
        return;
    Ui::MainWindow* ui = win->ui;

    // The picker's row that keeps the marker kind; none for a kind it does not offer.
    {
        const QSignalBlocker blocco(ui->markercomboBox);
        ui->markercomboBox->setCurrentIndex(ui->markercomboBox->findData(int(dati.sorgente->getMarker()), Qt::UserRole));
    }
    ui->tiposelezionequote->setText(dati.tipoSelezione);
    ui->lineEditDimensioneMarket->setText(dati.dimensioneMarker);
    ui->lineEditDistanzaTesto->setText(dati.distanzaTesto);
    ui->nomecarattere_quote->setText(dati.famigliaCarattere);
    ui->sizecarattere_2->setText(dati.dimensioneCarattere);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", dati.trasparenza);
    campiPannello::cursore(win, "dial_Rotazione", dati.dialRotazione);
    campiPannello::scrivi(win, "lineEditAngoloRotazione", dati.angoloRotazione);
    if (dati.selezionate > 1) {
        // Several dimensions: no rounding mode is theirs in common. Unchecking one of an
        // exclusive group needs the group's exclusivity off for the moment.
        for (QRadioButton* modo : {ui->radioButtonNessuno, ui->radioButton5, ui->radioButton10}) {
            modo->setAutoExclusive(false);
            modo->setChecked(false);
            modo->setAutoExclusive(true);
        }
        return;
    }

    QRadioButton* modo = dati.arrotondamento == kArrNessuno ? ui->radioButtonNessuno
                         : dati.arrotondamento == kArr5     ? ui->radioButton5
                                                            : ui->radioButton10;
    modo->setChecked(true);
    ui->checkBoxFondo->setChecked(dati.sfondoOpaco);
    if (auto* linea = campiPannello::campo<ColorButton>(win, "sceltaColore"))
        linea->setColor(dati.colorePenna);
    if (auto* area = campiPannello::campo<ColorButton>(win, "sceltaColoreAree"))
        area->setColor(dati.coloreArea);
    campiPannello::indice(win, "spessori", dati.spessore);
    if (dati.coordinate) {
        campiPannello::scrivi(win, "xassolute", dati.x);
        campiPannello::scrivi(win, "yassolute", dati.y);
        campiPannello::scrivi(win, "zassolute", dati.z);
    }
}
