// The image page of the properties panel, filled from the one selected image. Images have
// no default element that new images copy, so with none or several selected the page
// shows no values, only which case it is.
#include "elements/ctipopixmaprec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// The quantity kinds of the further-parameters page an image counts as: all but a
// volume, the side surfaces and the total surface.
constexpr int kVociComputazioneImm = 13;
constexpr int kVoceContenutoImm = 12;
constexpr bool kComputazioneImmagine[kVociComputazioneImm] = {
    true, true, true, true, true, true, true, true, true, false, true, false, false,
};

void abilitaComandiImmagine(Ui::MainWindow* ui, bool abilitati)
{
    ui->pushButton_ricampiona->setEnabled(abilitati);
    ui->pushButton_creatrasparenza->setEnabled(abilitati);
    ui->pushButton_luminositacontrasto->setEnabled(abilitati);
}

// The values of one image no longer stand on the page.
void svuotaCampiImmagine(Ui::MainWindow* ui)
{
    for (QLineEdit* campo : {ui->lineEditBaseImmagine, ui->lineEditAltezzaImmagine, ui->lineEditDPIXImmagine,
                             ui->lineEditDPIYImmagine}) {
        const QSignalBlocker blocco(campo);
        campo->clear();
    }
    const QSignalBlocker blocco(ui->textEditInfo);
    ui->textEditInfo->clear();
}

} // namespace

void CTipoPixmapRec::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->ui->groupBox_21)
        return;
    Ui::MainWindow* ui = win->ui;

    if (auto* computazione = campiPannello::campo<QComboBox>(win, "comboBox_computazione");
        computazione && computazione->count() >= kVociComputazioneImm) {
        for (int i = 0; i < kVociComputazioneImm; ++i)
            utility::SetComboBoxItemEnabled(computazione, i, kComputazioneImmagine[i]);
        computazione->setItemText(kVoceContenutoImm, QObject::tr("Contenuto"));
    }
    abilitaComandiImmagine(ui, false);

    const DatiPannello dati = datiPannello(win);
    if (!dati.immagine) {
        ui->tiposelezione_immagine->setText(dati.immaginiSelezionate == 0 ? kSelezioneDefault : win->stSelezione);
        svuotaCampiImmagine(ui);
        if (dati.immaginiSelezionate > 1) {
            // One value typed then turns every selected element to it.
            campiPannello::scrivi(win, "lineEditAngoloRotazione", win->FormatAngle().formatReal(0));
            campiPannello::cursore(win, "dial_Rotazione", kDialMultiplo);
        }
        return;
    }

    ui->tiposelezione_immagine->setText(dati.tipoSelezione);
    abilitaComandiImmagine(ui, true);
    campiPannello::scrivi(win, "lineEdit_rotazione", dati.rotazione);
    campiPannello::cursore(win, "dial", int(dati.dial));
    campiPannello::scrivi(win, "lineEditAngoloRotazione", dati.angoloRotazione);
    campiPannello::cursore(win, "dial_Rotazione", dati.dialRotazione);
    campiPannello::scrivi(win, "xassolute", dati.x);
    campiPannello::scrivi(win, "yassolute", dati.y);
    campiPannello::scrivi(win, "zassolute", dati.z);
    campiPannello::scrivi(win, "lineEditDPIXImmagine", dati.dpiX);
    campiPannello::scrivi(win, "lineEditDPIYImmagine", dati.dpiY);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", dati.trasparenza);
    campiPannello::scrivi(win, "lineEditBaseImmagine", dati.base);
    campiPannello::scrivi(win, "lineEditAltezzaImmagine", dati.altezza);
    campiPannello::spunta(win, "checkBoxCollegatiDimensioni", dati.collegati);
    const QSignalBlocker blocco(ui->textEditInfo);
    ui->textEditInfo->setPlainText(dati.info);
}
