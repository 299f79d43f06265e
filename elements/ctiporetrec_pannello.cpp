// The rectangle page of the properties panel, filled from the selected rectangles or, with
// none selected, from the default rectangle that new rectangles copy.
#include "elements/ctiporetrec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "styles/colorbutton.h"
#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QRectF>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

// The entries of the kind combo and the sub-pages of the page's stack.
enum VoceTipoRettangolo { kVoceRettangolo = 0, kVoceParallelepipedo = 1, kVocePiramide = 2 };
constexpr int kPaginaSolidoPannello = 0;
constexpr int kPaginaDocfaPannello = 1;

// Length of a side between two corners already mapped to the scene.
qreal distanzaPianta(const QPointF& a, const QPointF& b)
{
    return calcStatic::Distanza(a.x(), a.y(), b.x(), b.y());
}

} // namespace

// sorgentePannello() gives the rectangle to show and sets the count that steers the rest: above 1
// the measures are blanked, 1 shows the selected rectangle, 0 shows the default one.
void CTipoRetRec::fillUserFields(MainWindow* win)
{
    int conteggio = 0;
    CTipoRetRec* r = sorgentePannello(win, conteggio);
    if (!r || !win->ui || !win->ui->groupBox_13)
        return;
    // Every measure but the content.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kVolume), tr("Contenuto"));
    Ui::MainWindow* ui = win->ui;
    // Filling the page is no edit: no handler may run meanwhile.
    const QSignalBlocker bloccoTipo(ui->comboBoxRettangolo);
    // Each blocker lasts until the method ends, the early return for several rectangles included.
    // A combo or check box newly filled here needs one of its own.
    const QSignalBlocker bloccoMateriale(ui->comboBoxMaterialeR);
    const QSignalBlocker bloccoCollegati(ui->checkBoxCollegati_2);
    const QSignalBlocker bloccoBordo(ui->checkBox_bordovisibileRettangolo);
    const QSignalBlocker bloccoSfondo(ui->checkBox_sfondoopacorett);
    const QSignalBlocker bloccoPoligoni(ui->checkBox_visualizzapoligoni_2);
    const QSignalBlocker bloccoTipologia(ui->comboBox_tipologia_rettangoli);
    ui->checkBox_visualizzapoligoni_2->setChecked(win->visibiliPolDocfa);
    // Several rectangles have no single measure to show, so the fields are emptied. The kind, the
    // material and the style controls keep what they had.
    if (conteggio > 1) {
        ui->tiposelezione_poligoni_5->setText(win->stSelezione);
        ui->lineEditBase->clear();
        ui->lineEditAltezza->clear();
        ui->lineEditQuotaR->clear();
        ui->lineEditAltezzaR->clear();
        ui->checkBoxCollegati_2->setChecked(false);
        return;
    }
    const tipoSolido solido = r->tipo3D();
    // Any solid other than a box is listed as a pyramid, the same split that add3D() and
    // update3D() make.
    const int voce = solido == dueDim ? kVoceRettangolo : solido == prisma ? kVoceParallelepipedo : kVocePiramide;
    ui->comboBoxRettangolo->setCurrentIndex(voce);
    ui->stackedWidget_Rettangolo->setCurrentIndex(solido == dueDim ? kPaginaDocfaPannello : kPaginaSolidoPannello);
    ui->tiposelezione_poligoni_5->setText(conteggio == 1 ? win->stSingolo : kSelezioneDefault);
    // The material combo follows the default rectangle only; with one rectangle selected it is not
    // touched here.
    if (conteggio == 0)
        ui->comboBoxMaterialeR->setCurrentIndex(indicistile::indiceMateriale(win, r->materiale()));
    // The default rectangle is no drawing: its corners are its own.
    const QRectF lati = r->rect();
    // Three neighbouring corners are enough for both sides. Distances between mapped corners
    // include the scale and ignore the rotation: a 5 by 3 rectangle turned by 90 degrees still
    // shows 5 and 3, where its scene bounding box would swap them.
    const QPointF p0 = r->mapToScene(lati.topLeft());
    const QPointF p1 = r->mapToScene(lati.topRight());
    const QPointF p2 = r->mapToScene(lati.bottomRight());
    ui->lineEditBase->setText(win->FormatLunghezza().formatReal(distanzaPianta(p0, p1)));
    ui->lineEditAltezza->setText(win->FormatLunghezza().formatReal(distanzaPianta(p1, p2)));
    ui->checkBoxCollegati_2->setChecked(r->collegaDimensioni());
    ui->lineEditQuotaR->setText(win->FormatLunghezza().formatReal(r->quota()));
    ui->lineEditAltezzaR->setText(win->FormatLunghezza().formatReal(r->altezza()));
    ui->checkBox_bordovisibileRettangolo->setChecked(r->bordiVisibili);
    ui->checkBox_sfondoopacorett->setChecked(r->sfondoOpaco());
    // The stored value is used directly as the combo index, so the order of the entries must match
    // the values of getTipologia().
    ui->comboBox_tipologia_rettangoli->setCurrentIndex(r->getTipologia());
    elementoForma::stileNelPannello(win, *r, *r, r->pen().color());
}
