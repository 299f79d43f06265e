// The wall page of the properties panel, filled from the selected walls or the default
// wall; and the section polygons dropped when a wall loses its build-up.
#include "elements/ctipomurrec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/campipannello.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "styles/texturebutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The dial's zero points up, the plan's angles start to the right.
constexpr int kQuartoDiGiroQuadrante = 90;
// A widget of another region of the form, found by name: it may not be built yet.
template <typename T>
T* widget(MainWindow* win, const char* nome)
{
    // The lookup goes by the name string, so renaming a widget in the form compiles and then
    // leaves its field unfilled; callers test the result for null before use.
    return campiPannello::campo<T>(win, nome);
}

// Sets a combo's index without running its handlers.
void impostaIndice(QComboBox* combo, int indice)
{
    // Null is accepted because some callers pass the result of a lookup by name, which finds
    // nothing while that region is not built.
    if (!combo)
        return;
    const QSignalBlocker blocco(combo);
    combo->setCurrentIndex(indice);
}

void impostaSpunta(QCheckBox* casella, bool spuntata)
{
    if (casella)
        casella->setChecked(spuntata);
}

// The index of the wall's build-up in the window's table, plus one; 0 for none.
int indiceStratigrafia(MainWindow* win, CTipoStratigrafia* s)
{
    // A build-up at position 2 of the table gives 3. One that is no longer in the table gets -1
    // from indexOf and shows as 0, just like a wall without any.
    if (!s)
        return 0;
    const int i = win->stratigrafia.indexOf(s);
    return i < 0 ? 0 : i + 1;
}

} // namespace

// Hides and detaches each polygon at once but leaves the deletion to the event loop, so a pointer
// still held further up the call stack stays valid until control returns there. The list is
// emptied in the same call, so the wall keeps no pointer to a polygon that is due to be deleted.
void CTipoMurRec::eliminaPolSolai()
{
    for (CTipoSolSpezRec* poligono : std::as_const(m_polSolai)) {
        if (!poligono)
            continue;
        poligono->setVisible(false);
        // Both branches end with the polygon outside the wall's children: removeItem also detaches
        // an item from its parent, and without a scene the parent has to be cleared by hand.
        if (QGraphicsScene* scena = poligono->scene())
            scena->removeItem(poligono);
        else
            poligono->setParentItem(nullptr);
        poligono->deleteLater();
    }
    m_polSolai.clear();
}

void CTipoMurRec::fillUserFields(MainWindow* win)
{
    // The default wall is required even when a wall is selected, because it is what the page falls
    // back on below when the selection holds none.
    if (!win || !win->ui || !win->ui->page_materiali || !win->defaultWall()) {
        qCWarning(logElementi, "CTipoMurRec::fillUserFields: the wall page is not built");
        return;
    }
    Ui::MainWindow* ui = win->ui;

    // A wall may be measured every way; the last entry is its build-up.
    campiPannello::vociComputazione(win, campiPannello::kTutteLeVociComputazione, QObject::tr("Stratigrafia"));

    // Two walls are enough to know it is a multiple selection.
    CTipoMurRec* muro = nullptr;
    // Only three outcomes matter: 0 shows the default wall, 1 the selected wall, 2 a multiple
    // selection. The loop stops at 2, so this is not the real number of selected walls.
    int quanti = 0;
    if (Scene* scena = win->getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            // The type test must stay ahead of the static_cast, which does no check of its own;
            // the selection may hold items of other classes.
            if (item->type() != tipoItem(TYPE_WALL))
                continue;
            muro = static_cast<CTipoMurRec*>(item);
            if (++quanti == 2)
                break;
        }
    }

    // The measures that are blanked for a multiple selection. A new measure field on the page
    // belongs here too, or it would go on showing the value of the wall displayed before.
    QLineEdit* const campiMisura[] = {
        ui->lineEdit_spessoreMuro,          ui->lineEdit_altezzaMuro_1,     ui->lineEdit_altezzaMuro_2,
        ui->lineEdit_quotaMuro_1,           ui->lineEdit_quotaMuro_2,       ui->lineEdit_distMaxAggancio_1,
        ui->lineEdit_distMaxAggancio_2,     ui->lineEdit_distMaxIntersezione_1,
        ui->lineEdit_distMaxIntersezione_2, ui->lineEdit_lunghezzamuro,     ui->lineEdit_angolomuro,
    };
    const bool singolo = quanti == 1;
    // Set before the early return below, so that these three are switched off for a multiple
    // selection as well as for the default wall.
    ui->comboBox_estremodamodificare->setEnabled(singolo);
    ui->lineEdit_lunghezzamuro->setEnabled(singolo);
    ui->lineEdit_angolomuro->setEnabled(singolo);
    if (quanti >= 2) {
        // The walls differ: nothing one of them holds stands for all.
        ui->tiposelezione_muri->setText(win->stSelezione);
        for (QLineEdit* campo : campiMisura)
            campo->clear();
        // Leaving here means the check boxes, the combos and the colours keep what they last
        // showed; only the measures are blanked.
        return;
    }

    if (singolo) {
        ui->tiposelezione_muri->setText(win->stSingolo);
    } else {
        // No wall was found, so muro is still null here. The default wall was checked at the top,
        // and from this point on muro is valid in both cases.
        muro = win->defaultWall();
        ui->tiposelezione_muri->setText(QObject::tr("default"));
        // The inspector's material is the default wall's top face.
        CTipoMateriale* sopra = muro->muroMat(kMatSopra);
        impostaIndice(widget<QComboBox>(win, "materiali"), MaterialiComboBox::materialeIndex(sopra, win));
        if (auto* texture = widget<TextureButton>(win, "mostraMateriale")) {
            texture->setTexture(sopra ? sopra->textureDiffuse : nullptr);
            texture->update();
        }
    }

    MyFormatter& lunghezze = win->FormatLunghezza();
    impostaIndice(ui->comboBox_spessoreMuro, muro->spessore());
    // The field shows the full thickness, twice what spessP(0) holds: 15 is shown as 30.
    ui->lineEdit_spessoreMuro->setText(lunghezze.formatReal(2 * muro->spessP(0)));
    ui->lineEdit_altezzaMuro_1->setText(lunghezze.formatReal(muro->altezP(0)));
    ui->lineEdit_altezzaMuro_2->setText(lunghezze.formatReal(muro->altezP(1)));
    ui->lineEdit_quotaMuro_1->setText(lunghezze.formatReal(muro->quotaP(0)));
    ui->lineEdit_quotaMuro_2->setText(lunghezze.formatReal(muro->quotaP(1)));
    ui->lineEdit_distMaxAggancio_1->setText(lunghezze.formatReal(muro->getDistMaxAggancio(0)));
    ui->lineEdit_distMaxAggancio_2->setText(lunghezze.formatReal(muro->getDistMaxAggancio(1)));
    ui->lineEdit_distMaxIntersezione_1->setText(lunghezze.formatReal(muro->distMaxInters(0)));
    ui->lineEdit_distMaxIntersezione_2->setText(lunghezze.formatReal(muro->distMaxInters(1)));

    ui->lineEdit_lunghezzamuro->setText(lunghezze.formatReal(muro->getAxeScene().length()));
    // A transform left on the item (a rotation, say) goes into the lines before the
    // angle is read from them.
    if (singolo && !muro->transform().isIdentity())
        muro->assorbiTrasformazione();
    // The axis is fetched again rather than reused from the length above, because absorbing the
    // transform may just have rewritten the wall's lines.
    const QLineF asse = muro->getAxeScene();
    const qreal alfa = normalizzaIntervallo(asse.angle(), 0, kGiro);
    if (auto* rotazione = widget<QLineEdit>(win, "lineEditAngoloRotazione"))
        rotazione->setText(win->FormatAngle().formatReal(alfa));
    if (auto* quadrante = widget<QDial>(win, "dial_Rotazione")) {
        int valore = int(-alfa - kQuartoDiGiroQuadrante);
        if (valore < 0)
            valore += int(kGiro);
        // Without the blocker setValue would emit valueChanged, and showing the angle would look
        // like the user turning the dial.
        const QSignalBlocker blocco(quadrante);
        quadrante->setValue(valore);
    }
    // Seen from end 1 the wall points the other way.
    const qreal dallEstremo = ui->comboBox_estremodamodificare->currentIndex() == 0 ? alfa + kMezzoGiro : alfa;
    // Adding half a turn can pass the full turn, so the angle is brought back into range: 270 with
    // the first entry chosen becomes 450 and is shown as 90.
    ui->lineEdit_angolomuro->setText(win->FormatAngle().formatReal(normalizzaIntervallo(dallEstremo, 0, kGiro)));

    impostaSpunta(ui->checkBox_vis_ext1, muro->getVis_Right());
    impostaSpunta(ui->checkBox_vis_ext2, muro->getVis_Left());
    impostaSpunta(ui->checkBox_vis_sopra, muro->getVis_up());
    impostaSpunta(ui->checkBox_vis_sotto, muro->getVis_down());
    impostaSpunta(ui->checkBox_vis_esterno, muro->getVis_Back());
    impostaSpunta(ui->checkBox_vis_interno, muro->getVis_Front());
    impostaSpunta(ui->checkBox_muro_alto, muro->getAlto());

    // The loop pairs combos and faces by position, so this order has to follow the indexes of
    // muroMat: outer, top, inner, bottom, ends. Swapping two entries would show one face's
    // material under another's name.
    MaterialiComboBox* const materiali[kNumMateriali] = {
        ui->comboBox_materialeMuroEsterno, ui->comboBox_materialeMuroSopra, ui->comboBox_materialeMuroInterno,
        ui->comboBox_materialeMuroSotto, ui->comboBox_materialeMuroEstremi,
    };
    for (int i = 0; i < kNumMateriali; ++i)
        impostaIndice(materiali[i], MaterialiComboBox::materialeIndex(muro->muroMat(i), win));
    impostaIndice(ui->comboBox_stratigrafiamuro, indiceStratigrafia(win, muro->stratigrafia()));
    // The combo has two entries, so every start value other than 0 selects the second.
    impostaIndice(ui->comboBox_internostratigrafia, muro->inizioStratigrafia() == 0 ? 0 : 1);
    campiPannello::altriParametri(win, *muro);

    // For the default wall the three position fields are left as they are.
    if (singolo) {
        MyFormatter& coordinate = win->FormatCoordinate();
        if (auto* x = widget<QLineEdit>(win, "xassolute"))
            x->setText(coordinate.formatReal(muro->pos().x()));
        // Scene y grows downwards while the field counts upwards, hence the sign: a wall at y -200
        // shows 200.
        if (auto* y = widget<QLineEdit>(win, "yassolute"))
            y->setText(coordinate.formatReal(-muro->pos().y()));
        if (auto* z = widget<QLineEdit>(win, "zassolute"))
            z->setText(coordinate.formatReal(muro->quotaP(0)));
    }
    if (auto* colore = widget<ColorButton>(win, "sceltaColore"))
        colore->setColor(muro->pen().color());
    if (auto* coloreAree = widget<ColorButton>(win, "sceltaColoreAree"))
        coloreAree->setColor(muro->coloreArea());
    win->checkFavoriteColor(muro->pen().color());
    win->checkFavoriteAreaColor(muro->coloreArea());
    // The same index as in comboBox_spessoreMuro, shown a second time in another region of the
    // form; the two have to be set together to agree.
    impostaIndice(widget<QComboBox>(win, "spessori"), muro->spessore());
    if (auto* riempimento = widget<FillButton>(win, "fillAree")) {
        riempimento->setFill(muro->fill());
        riempimento->update();
    }
    if (auto* trasparenza = widget<QSlider>(win, "horizontalSliderTrasparenza")) {
        const QSignalBlocker blocco(trasparenza);
        // Opacity runs from 0 to 1 and the slider takes whole steps. The product can fall just
        // below a whole number, so it is rounded; cutting it off would show one step too few.
        trasparenza->setValue(qRound(muro->opacity() * kPercento));
    }
}
