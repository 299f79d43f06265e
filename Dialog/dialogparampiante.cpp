/*
 * Edits the plan view settings held by the main window: the low-wall height, what is shown for
 * doors and windows, and how wall build-ups are displayed. The constructor fills the form from
 * those settings, and the scale list only writes a denominator into the scale field, which stays
 * free to edit. Ok reads the two numeric fields into local values first, stores the settings only
 * if both are good, and then has the scene's openings rebuild their labels under the new settings.
 */
#include "Dialog/dialogparampiante.h"
#include "ui_dialogparampiante.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

#include <QtDebug>

#include <iterator>

namespace {
// The denominators of the scale list's entries, in its order: metric, then imperial.
constexpr int kDenominatoriScala[] = {
    10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000,
    12, 24, 48, 64, 96, 128, 192, 120, 240, 360, 480, 600, 1200, 2400, 4800, 9600, 31680, 63360,
};
// What an entry outside the list writes.
constexpr int kDenominatoreRiserva = 100;
// A height may be negative, unlike the scale below.
constexpr qreal kAltezzaMinima = -1e99;
constexpr qreal kAltezzaMassima = 1e99;
// A scale is a ratio: zero or less means nothing.
constexpr qreal kScalaMinima = 0.001;
constexpr qreal kScalaMassima = 1e99;
}

DialogParamPiante::DialogParamPiante(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParamPiante)
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!win) {
        qCWarning(logDialoghi) << "DialogParamPiante: the parent is not the main window; the dialog edits nothing";
        return;
    }
    // The fields show formatted text, and Ok reads them with the same formatters: lengths for the
    // height, coefficients for the scale.
    ui->lineEdit->setText(win->FormatLunghezza().formatReal(win->gPOE.hMaxMurBassi));
    ui->checkBox_bdPorteVis->setChecked(win->gPOF.bdPorteVis);
    ui->checkBox_bdFinVis->setChecked(win->gPOF.bdFinVis);
    ui->checkBox_larghezzaaltezzaporte->setChecked(win->gPOF.hlPorVis);
    ui->checkBox_larghezzaazltezzafinestre->setChecked(win->gPOF.hlFinVis);
    ui->checkBox_davanzalearea->setChecked(win->gPOE.dsPorFinVis);
    // Build-ups here only when the wall page offers them.
    const bool stratigrafie = win->ui && win->ui->groupBox_stratigrafiamuro && win->ui->page_muro
        && win->ui->groupBox_stratigrafiamuro->isVisibleTo(win->ui->page_muro);
    // isVisibleTo asks whether the box would show if its page did, so the answer holds even while
    // another page is in front. Hiding the group does not skip its fields: they are still filled
    // below and read back on Ok.
    ui->groupBox_stratigrafie->setVisible(stratigrafie);
    ui->checkBox_vedi->setChecked(win->m_vediStratigrafia);
    ui->checkBox_stampastratigrafia->setChecked(win->m_stampaStratigrafia);
    ui->lineEdit_scalastratigrafia->setText(win->FormatCoefficienti().formatReal(win->m_scalaVediStratigrafia));
}

DialogParamPiante::~DialogParamPiante()
{
    delete ui;
}

// Turns a position in the scale list into its denominator: 0 gives 10, 10 gives 10000, and 11, the
// first imperial entry, gives 12. A position of -1 or past the end gives 100. The table and the
// form's list must keep the same order.
int DialogParamPiante::denominatoreScala(int voce)
{
    if (voce < 0 || voce >= int(std::size(kDenominatoriScala)))
        return kDenominatoreRiserva;
    return kDenominatoriScala[voce];
}

void DialogParamPiante::on_comboScalaminima_activated(int index)
{
    // Only the text changes; the scale is checked and stored on Ok, like one typed by hand.
    ui->lineEdit_scalastratigrafia->setText(QString::number(denominatoreScala(index)));
}

void DialogParamPiante::on_buttonBox_accepted()
{
    if (!win)
        return;
    // Both fields are checked before anything is stored: a bad scale must not leave a
    // new height behind.
    qreal altezza = 0;
    // A rejected field returns without closing the dialog, so the user can mend it.
    if (!win->FormatLunghezza().lineEditToReal(ui->lineEdit, kAltezzaMinima, kAltezzaMassima, altezza))
        return;
    qreal scala = 0;
    if (!win->FormatCoefficienti().lineEditToReal(ui->lineEdit_scalastratigrafia, kScalaMinima, kScalaMassima,
                                                  scala))
        return;
    // Both numbers are valid from here on, and nothing below can refuse, so the settings are
    // stored as a whole.
    win->gPOE.hMaxMurBassi = altezza;
    win->m_scalaVediStratigrafia = scala;
    win->gPOF.bdPorteVis = ui->checkBox_bdPorteVis->isChecked();
    win->gPOF.bdFinVis = ui->checkBox_bdFinVis->isChecked();
    win->gPOF.hlFinVis = ui->checkBox_larghezzaazltezzafinestre->isChecked();
    win->gPOF.hlPorVis = ui->checkBox_larghezzaaltezzaporte->isChecked();
    win->gPOE.dsPorFinVis = ui->checkBox_davanzalearea->isChecked();
    win->m_vediStratigrafia = ui->checkBox_vedi->isChecked();
    win->m_stampaStratigrafia = ui->checkBox_stampastratigrafia->isChecked();
    // Comes after the settings are stored, so that the labels are rebuilt with the new values in
    // place.
    ricostruisciEtichetteAperture();
    done(QDialog::Accepted);
}

void DialogParamPiante::ricostruisciEtichetteAperture()
{
    // With no scene there are no labels to rebuild, and the settings stay stored.
    Scene* scena = win->getScene();
    if (!scena)
        return;
    // The openings first: rebuilding may free labels that the scene's list still holds.
    QList<CTipoAperturaRec*> aperture;
    const QList<QGraphicsItem*> items = scena->items();
    for (QGraphicsItem* item : items) {
        // The type number filters out most items cheaply; the cast then confirms the class before
        // the pointer is kept.
        if (item->type() != tipoItem(TYPE_OPENING))
            continue;
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(item))
            aperture.append(apertura);
    }
    // addLabels may change the scene's items, but this loop walks its own list of openings and is
    // not disturbed by that.
    for (CTipoAperturaRec* apertura : std::as_const(aperture))
        apertura->addLabels();
}
