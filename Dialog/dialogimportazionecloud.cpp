/*
 * Edits the least distance held in the main window's gPOE and reports the other import choices
 * straight from the widgets. The distance goes through registraDistanza(), called both when the
 * field finishes editing and on OK, while the unit, centring and colour choices are not stored by
 * this code. fattoreUM() turns the unit choice into centimetres, so a coordinate is multiplied by
 * it.
 */
#include "Dialog/dialogimportazionecloud.h"
#include "ui_dialogimportazionecloud.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"

#include <QtDebug>

#include <cmath>

namespace {
constexpr qreal kCloudCmPerMm = 0.1;
constexpr qreal kCloudCmPerM = 100;
constexpr qreal kCloudCmPerPollice = 2.54;
constexpr qreal kCloudCmPerPiede = 30.48;
}

DialogImportazioneCloud::DialogImportazioneCloud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImportazioneCloud)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    ui->checkBox_offset->setChecked(true);
    if (!win) {
        qCWarning(logDialoghi) << "DialogImportazioneCloud: the parent is not the main window; the distance is not edited";
        return;
    }
    ui->lineEdit->setText(win->FormatLunghezza().formatReal(win->gPOE.distanzaMinimaCLoud));
    ui->label_unitadimisura->setText(win->FormatLunghezza().unitaDiMisuraStr());
}

DialogImportazioneCloud::~DialogImportazioneCloud()
{
    delete ui;
}

void DialogImportazioneCloud::setUM(int index)
{
    ui->comboBox_UM->setCurrentIndex(index);
}

int DialogImportazioneCloud::indiceUM() const
{
    return ui->comboBox_UM->currentIndex();
}

bool DialogImportazioneCloud::centra() const
{
    return ui->checkBox_offset->isChecked();
}

bool DialogImportazioneCloud::colore8bit() const
{
    return ui->checkBox_8bit_color->isChecked();
}

qreal DialogImportazioneCloud::fattoreUM() const
{
    // Without a window the user factor is 1, so the user's unit then counts as centimetres.
    return fattoreUM(indiceUM(), win ? win->FormatLunghezza().fattoreConversione() : 1);
}

qreal DialogImportazioneCloud::fattoreUM(int index, qreal fattoreUtente)
{
    // A coordinate of 2 in metres gives 2 * 100 = 200 cm; an index of -1, no choice, falls to the
    // default factor 1.
    switch (index) {
    case kMillimetri:
        return kCloudCmPerMm;
    case kCentimetri:
        return 1;
    case kMetri:
        return kCloudCmPerM;
    case kPollici:
        return kCloudCmPerPollice;
    case kPiedi:
        return kCloudCmPerPiede;
    case kUtente: {
        // A factor of 0 (or not a number) names no unit: the coordinates are taken as they are.
        const qreal fattore = 1 / fattoreUtente;
        // The user factor counts units in a centimetre, hence the inverse: 0.01 gives 100.
        // Dividing by 0 gives an infinity that isfinite() refuses, and a negative factor fails the
        // second test.
        return std::isfinite(fattore) && fattore > 0 ? fattore : 1;
    }
    default:
        return 1;
    }
}

bool DialogImportazioneCloud::registraDistanza()
{
    if (!win)
        return false;
    // The reading goes into a local first, so a text that does not read leaves the stored distance
    // unchanged.
    qreal distanza = 0;
    if (!win->FormatLunghezza().lineEditToReal(ui->lineEdit, distanza))
        return false;
    win->gPOE.distanzaMinimaCLoud = distanza;
    return true;
}

void DialogImportazioneCloud::on_lineEdit_editingFinished()
{
    registraDistanza();
}

void DialogImportazioneCloud::on_buttonBox_accepted()
{
    // The dialog is accepted whatever the field says: the import goes on with the
    // distance stored before.
    if (win && !registraDistanza())
        utility::alertMessage(tr("Errore nrl dato"));
}
