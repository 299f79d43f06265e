// The opening page of the properties panel, filled from the selected openings or from the
// default opening. The page's widgets are found by name: the page may not be built.
#include "elements/ctipoaperturarec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "elements/ctipomurrec.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"
#include "styles/texturebutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <memory>
#include <vector>

namespace {
// Quantity kinds an opening measures: none, number, length, perimeter, one surface and
// volume.
constexpr quint32 kVociComputazioneApertura =
    campiPannello::vociComputazioneFinoA(kUnaSuperficie) | (1u << kVolume);
// The scroll area is short while the jambs are automatic.
constexpr int kAltezzaScorrimentoSemplice = 120;
constexpr int kAltezzaScorrimentoMinima = 160;
constexpr int kAltezzaScorrimentoMassima = 270;
// The placement kind of each entry of the placement combo.
constexpr int kTipoPerVoce[] = {kPFconMouse,       kPFdistanzaFissa,     kPFlargEdistFisse,   kPFlarghezzaFissa,
                                kPFcentrataSuMuro, kPFcentrataLargFissa, kPFcentrataDistFissa};

// Gives null when the page has no such widget, so callers test the result before using it.
template <typename T>
T* campoApertura(MainWindow* win, const char* nome)
{
    return campiPannello::campo<T>(win, nome);
}

// Blocks the signals of every widget it is handed until the fill ends.
class BloccoSegnali
{
public:
    // A null widget is passed over, so names missing from the page can be handed in without a
    // test.
    void aggiungi(QObject* o)
    {
        if (o)
            m_blocchi.push_back(std::make_unique<QSignalBlocker>(o));
    }

private:
    // Owns the blockers: when the vector is destroyed, each widget's signals return to the state
    // they had before.
    std::vector<std::unique_ptr<QSignalBlocker>> m_blocchi;
};

// Writes a line edit by name and does nothing if it is not there, which keeps the fill below free
// of null tests.
void testoCampo(MainWindow* win, const char* nome, const QString& valore)
{
    if (auto* e = campoApertura<QLineEdit>(win, nome))
        e->setText(valore);
}

// The value -1 leaves the combo with no current entry; it is used where no single choice applies.
void indiceCampo(MainWindow* win, const char* nome, int valore)
{
    if (auto* c = campoApertura<QComboBox>(win, nome))
        c->setCurrentIndex(valore);
}
}

// Fills the page in one of three ways: blank fields for several selected openings, the values of
// the one selected, or those of the default opening when none is. The last two share the code from
// the threshold field onwards.
void CTipoAperturaRec::fillUserFields(MainWindow* win)
{
    if (!win || !win->defaultOpening()) {
        qCWarning(logElementi) << "CTipoAperturaRec::fillUserFields: no window or no default opening";
        return;
    }
    // Fields written below have to be listed here. One left out would send its change signals
    // during the fill, as if the user had edited it.
    static const char* const kNomi[] = {
        "tiposelezione_aperture", "comboBox_porta_fin", "lineEdit_altezza_apertura", "lineEdit_soglia_apertura",
        "comboBox_2", "lineEdit_larghezza_apertura", "lineEdit_distanza_estremo_1", "comboBox_tipo_aperture",
        "checkBox_Mazzette_semplificate", "groupBox_mazzette", "lineEdit_spessDav", "lineEdit_dimMazL",
        "lineEdit_dimMazR", "lineEdit_ampMazL", "lineEdit_ampMazR", "groupBox_Apertura_Freccia", "groupBox_51",
        "comboBox_geometria_aperture", "lineEdit_Apertura_Freccia", "checkBox_Apertura_visibile",
        "comboBox_Apertura_mat_esterno", "comboBox_Apertura_mat_interno", "pushButton_staccainfisso",
        "comboBox_computazione", "materiali", "lineEdit_codice", "lineEdit_classeifc", "comboBox_categoria",
        "comboBox_insieme", "checkBox_obj_invisibile_stampa",
    };
    // Lives until the method returns, so the early return for several openings also releases the
    // signals.
    BloccoSegnali blocco;
    for (const char* nome : kNomi)
        blocco.aggiungi(campoApertura<QObject>(win, nome));

    campiPannello::vociComputazione(win, kVociComputazioneApertura, QObject::tr("Contenuto"));

    CTipoAperturaRec* apertura = nullptr;
    int quante = 0;
    if (Scene* scena = win->getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            // The type test is what makes the static_cast below valid; other selected elements are
            // not counted.
            if (item->type() != tipoItem(TYPE_OPENING))
                continue;
            if (!apertura)
                apertura = static_cast<CTipoAperturaRec*>(item);
            // Whether there are none, one or several is all that matters, so the count stops at
            // two and a large selection is not walked to its end.
            if (++quante == 2)
                break;
        }
    }
    // Detaching needs a selected opening; the default opening does not count.
    if (auto* stacca = campoApertura<QPushButton>(win, "pushButton_staccainfisso"))
        stacca->setEnabled(quante > 0);
    auto* etichetta = campoApertura<QLabel>(win, "tiposelezione_aperture");
    for (const char* gruppo : {"groupBox_51", "groupBox_Apertura_Freccia"}) {
        if (auto* g = campoApertura<QGroupBox>(win, gruppo))
            g->setEnabled(true);
    }
    // Several openings may differ in shape: the rise stays open to all of them.
    adattaFreccia(win, kPFcentroRibassato);

    if (quante >= 2) {
        // The openings differ: nothing one of them holds stands for all.
        if (etichetta)
            etichetta->setText(win->stSelezione);
        for (const char* nome : {"lineEdit_altezza_apertura", "lineEdit_soglia_apertura", "lineEdit_distanza_estremo_1",
                                 "lineEdit_larghezza_apertura"})
            testoCampo(win, nome, QString());
        for (const char* nome : {"comboBox_Apertura_mat_esterno", "comboBox_porta_fin", "comboBox_tipo_aperture",
                                 "comboBox_geometria_aperture", "comboBox_2"})
            indiceCampo(win, nome, -1);
        return;
    }

    MyFormatter& lunghezze = win->FormatLunghezza();
    if (apertura) {
        if (etichetta)
            etichetta->setText(win->stSingolo);
        testoCampo(win, "lineEdit_altezza_apertura", lunghezze.formatReal(apertura->m_altezza));
    } else {
        // From here on apertura points to the default opening, so the shared code below reads its
        // values without knowing the difference.
        apertura = win->defaultOpening();
        if (etichetta)
            etichetta->setText(kSelezioneDefault);
        // The default shows, and takes, the height remembered for its kind.
        apertura->m_altezza = apertura->m_portaSI ? apertura->m_altezzaPorta : apertura->m_altezzaFinestra;
        testoCampo(win, "lineEdit_altezza_apertura", lunghezze.formatReal(apertura->m_altezza));
        CTipoMateriale* vetro = apertura->getMatEsterno();
        indiceCampo(win, "materiali", MaterialiComboBox::materialeIndex(vetro, win));
        if (auto* anteprima = campoApertura<TextureButton>(win, "mostraMateriale")) {
            anteprima->setTexture(vetro ? vetro->textureDiffuse : nullptr);
            anteprima->update();
        }
        // The placement mode is a setting of the window, not a property of an opening, so it is
        // shown together with the default.
        indiceCampo(win, "comboBox_2", vocePosizionamento(win->gPOX.tipoTracciamentoPorFin));
    }
    testoCampo(win, "lineEdit_soglia_apertura", lunghezze.formatReal(apertura->getDavSoglia()));

    qreal distanza = apertura->m_dist_extr_1;
    if (const CTipoMurRec* muro = apertura->parentWall()) {
        // The first opening of the wall is shown without the wall's initial offset: a stored
        // distance of 35 with an offset of 15 reads 20. Later openings show the stored distance
        // unchanged. The default opening skips this when it has no wall.
        const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
        if (!aperture.isEmpty() && aperture.first() == apertura)
            distanza -= muro->offsetApertura1();
    }
    testoCampo(win, "lineEdit_distanza_estremo_1", lunghezze.formatReal(distanza));
    testoCampo(win, "lineEdit_larghezza_apertura", lunghezze.formatReal(apertura->m_larghezza));
    testoCampo(win, "lineEdit_spessDav", lunghezze.formatReal(apertura->m_spessDavPF));
    testoCampo(win, "lineEdit_dimMazL", lunghezze.formatReal(apertura->m_dimMazzPF[0]));
    testoCampo(win, "lineEdit_dimMazR", lunghezze.formatReal(apertura->m_dimMazzPF[1]));
    testoCampo(win, "lineEdit_ampMazL", lunghezze.formatReal(apertura->m_ampMazzPF[0]));
    testoCampo(win, "lineEdit_ampMazR", lunghezze.formatReal(apertura->m_ampMazzPF[1]));
    testoCampo(win, "lineEdit_Apertura_Freccia", lunghezze.formatReal(apertura->m_valPF));
    // Entry 0 of the combo is the door, entry 1 the window.
    indiceCampo(win, "comboBox_porta_fin", apertura->m_portaSI ? 0 : 1);

    if (auto* semplificate = campoApertura<QCheckBox>(win, "checkBox_Mazzette_semplificate"))
        semplificate->setChecked(apertura->m_dimAutoPF);
    // The checkbox's signals are blocked, so the jamb fields have to be shown or hidden by an
    // explicit call.
    adattaMazzette(win, apertura->m_dimAutoPF);
    // Opening types count from 1 and combo entries from 0, so type 1 selects entry 0. The shape
    // below already counts from 0 and is used as it is.
    indiceCampo(win, "comboBox_tipo_aperture", apertura->m_tipoPF - 1);
    indiceCampo(win, "comboBox_geometria_aperture", apertura->m_formaPF);
    // Replaces the setting made near the top for several openings: with one opening known, the
    // rise is enabled according to its real shape.
    adattaFreccia(win, apertura->m_formaPF);
    indiceCampo(win, "comboBox_Apertura_mat_esterno", MaterialiComboBox::materialeIndex(apertura->getMatEsterno(), win));
    indiceCampo(win, "comboBox_Apertura_mat_interno", MaterialiComboBox::materialeIndex(apertura->getMatInterno(), win));
    // Visibility is a number, and any value other than 0 shows as checked.
    if (auto* visibile = campoApertura<QCheckBox>(win, "checkBox_Apertura_visibile"))
        visibile->setChecked(apertura->m_tipoVisibilita != 0);
    campiPannello::altriParametri(win, *apertura);
}

// Finds the combo entry of a placement kind by its position in kTipoPerVoce: kPFconMouse gives 0
// and kPFcentrataSuMuro gives 4. An unknown kind gives -1, which leaves the combo without a
// choice.
int CTipoAperturaRec::vocePosizionamento(int tipo)
{
    for (int voce = 0; voce < int(std::size(kTipoPerVoce)); ++voce) {
        if (kTipoPerVoce[voce] == tipo)
            return voce;
    }
    return -1;
}

// The inverse of vocePosizionamento over the same table, so the order of the table must match the
// entries of the combo. The -1 of an empty combo comes back as -1.
int CTipoAperturaRec::tipoPosizionamento(int voce)
{
    return voce >= 0 && voce < int(std::size(kTipoPerVoce)) ? kTipoPerVoce[voce] : -1;
}

// With simplified jambs the detailed fields are hidden and the scroll area is shortened to match.
// The two widgets are handled separately, so one may be missing.
void CTipoAperturaRec::adattaMazzette(MainWindow* win, bool semplificate)
{
    if (!win)
        return;
    if (auto* mazzette = campoApertura<QGroupBox>(win, "groupBox_mazzette"))
        mazzette->setVisible(!semplificate);
    auto* scorrimento = campoApertura<QScrollArea>(win, "scrollArea");
    if (!scorrimento)
        return;
    if (semplificate) {
        // A fixed height sets both minimum and maximum to 120. That is why the other branch has to
        // set both again: changing one alone would not restore the range of 160 to 270.
        scorrimento->setFixedHeight(kAltezzaScorrimentoSemplice);
    } else {
        scorrimento->setMinimumHeight(kAltezzaScorrimentoMinima);
        scorrimento->setMaximumHeight(kAltezzaScorrimentoMassima);
    }
}

void CTipoAperturaRec::adattaFreccia(MainWindow* win, int forma)
{
    if (!win)
        return;
    // The rise has a meaning for the two lowered shapes alone. For any other shape the label and
    // the field are greyed out together, and the value in the field is kept.
    const bool conFreccia = forma == kPFcentroRibassato || forma == kPFarcoRibassato;
    for (const char* nome : {"label_76", "lineEdit_Apertura_Freccia"}) {
        if (auto* w = campoApertura<QWidget>(win, nome))
            w->setEnabled(conFreccia);
    }
}
