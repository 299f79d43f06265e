// The polygon, slab and roof properties page of the main-window form: the kind combo, the
// closed/open choice, corner rounding, edges, opaque background, the cadastral category,
// a tool box with the slab data and the roof data, and the vertex count. It holds no
// logic: the window's slots are bound by name and the polygon fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>


namespace {

constexpr int kSpaziaturaPaginaPoligono = 1;
constexpr int kMarginiPoligono = 2;
constexpr int kSpaziaturaRigaPoligono = 6;
constexpr int kSpaziaturaScorri = 8;
// Larger than the other three margins of the layer group, which use kMarginiPoligono.
constexpr int kMargineBassoStratigrafia = 10;
constexpr int kMarginiTetto = 11;
constexpr int kAltezzaSelezionePoligono = 20;
constexpr int kRipetizioneAltroPoligono = 97;
constexpr int kAltezzaMinimaBordi = 30;
constexpr int kAltezzaEtichettaSolaio = 20;
constexpr int kAltezzaMaterialeSolaio = 40;
constexpr int kAltezzaMinimaComboStratigrafia = 24;
constexpr int kVociVisibiliStratigrafia = 23;
// Once the combo holds this many entries, Qt ignores further insertions.
constexpr int kVociMassimeStratigrafia = 1000;
// Used for both the maximum width and the maximum height of the label; traduciPaginaPoligono may
// raise the width.
constexpr int kLatoEtichettaVertici = 100;
constexpr int kLatoMinimoNumeroVertici = 20;
constexpr int kMassimoArrotondamento = 100;
constexpr int kPuntiEtichettaPoligono = 10;
constexpr int kPuntiScorri = 11;
constexpr int kPuntiCampoPoligono = 12;
const QSize kIconaChiuso(32, 32);
// An icon size is an upper limit: a picture is scaled down to fit in it, but not enlarged.
const QSize kIconaAperto(32, 27);
const QSize kSpaziatoreScorri(40, 20);
const QSize kSpaziatoreVerticale(20, 40);

// Polygon, slab, roof.
constexpr int kVociTipoPoligono = 3;

// The cadastral room categories, "Assente" first.
constexpr int kVociTipologia = 9;

// Returns a new item at each call, because the layout that receives it owns and deletes it; one
// spacer cannot be shared between two pages.
QSpacerItem* spaziatoreVerticale()
{
    return new QSpacerItem(kSpaziatoreVerticale.width(), kSpaziatoreVerticale.height(), QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

// Makes one half of the closed/open choice. Of the buttons built for one group, a single one
// should be passed scelto as true: here the closed button gets true and the open one false, so a
// new page starts as closed.
QToolButton* pulsanteChiusura(QWidget* parent, const char* nome, const char* icona, QSize lato, bool scelto)
{
    auto* pulsante = widgetNominato<QToolButton>(parent, nome);
    pulsante->setIcon(QIcon(QString::fromLatin1(icona)));
    pulsante->setIconSize(lato);
    pulsante->setCheckable(true);
    // Must come after setCheckable, because Qt ignores setChecked on a button that is not
    // checkable.
    pulsante->setChecked(scelto);
    // Exclusion works among buttons with the same parent widget, so both halves must be given the
    // same group box. After that, clicking one releases the other, and clicking the checked one
    // leaves it checked.
    pulsante->setAutoExclusive(true);
    pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return pulsante;
}

// Sets the font and returns the same pointer with its own type, so a widget can be created, styled
// and stored in its member in one expression. Returning a plain QWidget pointer would force a cast
// at each assignment.
template <typename T>
T* conFont(T* w, int punti)
{
    w->setFont(fontPunti(punti));
    return w;
}

} // namespace

namespace Ui {

// Builds the page in display order and leaves most texts empty for traduciPaginaPoligono, which
// must run after it. The contents of the tool box come from creaPaginaSolaio and creaPaginaTetto.
// Nothing is hidden or connected here, so the slab and roof data are present whichever kind the
// combo shows.
void MainWindow::creaPaginaPoligono(QWidget* pagina)
{
    auto* verticale = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_poligono", kSpaziaturaPaginaPoligono,
                                                  kMarginiPoligono);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_poligono_titolo", kSpaziaturaRigaPoligono);
    comboBox_Poligono = widgetNominato<QComboBox>(pagina, "comboBox_Poligono");
    // Empty entries reserve the indexes 0 to 2, since setItemText later changes existing entries
    // and does not add any. The first insertion also makes index 0, the plain polygon, the current
    // one.
    for (int i = 0; i < kVociTipoPoligono; ++i)
        comboBox_Poligono->addItem(QString());
    testa->addWidget(comboBox_Poligono);
    tiposelezione_poligoni = widgetNominato<QLabel>(pagina, "tiposelezione_poligoni");
    tiposelezione_poligoni->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaSelezionePoligono));
    testa->addWidget(tiposelezione_poligoni);
    toolButton_altrospoligono = pulsanteAltriParametri(pagina, "toolButton_altrospoligono");
    toolButton_altrospoligono->setAutoRepeatInterval(kRipetizioneAltroPoligono);
    testa->addWidget(toolButton_altrospoligono);
    verticale->addLayout(testa);

    tipochiusura = widgetNominato<QGroupBox>(pagina, "tipochiusura");
    auto* chiusura = layoutNominato<QVBoxLayout>(tipochiusura, "verticalLayout_tipochiusura", kSpaziaturaRigaPoligono,
                                                 kMarginiPoligono);
    // A row created without a parent belongs to nobody until addLayout passes it to the layout of
    // the group. The buttons take the group box itself as parent, which their mutual exclusion
    // depends on.
    auto* rigaChiusura = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_tipochiusura", kSpaziaturaRigaPoligono);
    toolButtonPoligonoChiuso =
        pulsanteChiusura(tipochiusura, "toolButtonPoligonoChiuso", ":/icone/polygon.png", kIconaChiuso, true);
    rigaChiusura->addWidget(toolButtonPoligonoChiuso);
    toolButtonPoligonoAperto =
        pulsanteChiusura(tipochiusura, "toolButtonPoligonoAperto", ":/icone/polygonclosed.png", kIconaAperto, false);
    rigaChiusura->addWidget(toolButtonPoligonoAperto);
    chiusura->addLayout(rigaChiusura);
    verticale->addWidget(tipochiusura);

    arrotondamenti = widgetNominato<QGroupBox>(pagina, "arrotondamenti");
    auto* arrotonda = layoutNominato<QVBoxLayout>(arrotondamenti, "verticalLayout_arrotondamenti", 0, kMarginiPoligono);
    arrotondaCheckBox = conFont(widgetNominato<QCheckBox>(arrotondamenti, "arrotondaCheckBox"), kPuntiEtichettaPoligono);
    arrotonda->addWidget(arrotondaCheckBox);
    arrotondaSlider = widgetNominato<QSlider>(arrotondamenti, "arrotondaSlider");
    arrotondaSlider->setOrientation(Qt::Horizontal);
    // A new slider stops at 99, so the range is needed for 100 to be reachable. It comes before
    // the value because Qt clamps a value to the current range: with this one, 130 would become
    // 100.
    arrotondaSlider->setRange(0, kMassimoArrotondamento);
    arrotondaSlider->setValue(0);
    arrotondaSlider->setTickPosition(QSlider::TicksAbove);
    arrotonda->addWidget(arrotondaSlider);
    verticale->addWidget(arrotondamenti);

    // This box and the next sit directly on the page, between the framed groups, so their parent
    // is the page and they go into its vertical layout.
    checkBoxbordivisibili = conFont(widgetNominato<QCheckBox>(pagina, "checkBoxbordivisibili"), kPuntiEtichettaPoligono);
    checkBoxbordivisibili->setMinimumSize(QSize(0, kAltezzaMinimaBordi));
    verticale->addWidget(checkBoxbordivisibili);
    checkBox_sfondoopacopol = widgetNominato<QCheckBox>(pagina, "checkBox_sfondoopacopol");
    verticale->addWidget(checkBox_sfondoopacopol);

    groupBox_docfa = widgetNominato<QGroupBox>(pagina, "groupBox_docfa");
    groupBox_docfa->setMinimumSize(QSize(0, 0));
    auto* docfa = layoutNominato<QVBoxLayout>(groupBox_docfa, "verticalLayout_groupBox_docfa",
                                              kSpaziaturaPaginaPoligono, kMarginiPoligono);
    checkBox_visualizzapoligoni = widgetNominato<QCheckBox>(groupBox_docfa, "checkBox_visualizzapoligoni");
    docfa->addWidget(checkBox_visualizzapoligoni);
    auto* rigaTipologia = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_tipologia", kSpaziaturaRigaPoligono);
    label_75 = widgetNominato<QLabel>(groupBox_docfa, "label_75");
    rigaTipologia->addWidget(label_75);
    comboBox_tipologia = widgetNominato<QComboBox>(groupBox_docfa, "comboBox_tipologia");
    // The count is shared with the list of names in traduciPaginaPoligono, so the entries made
    // here and the texts written there stay equal in number.
    for (int i = 0; i < kVociTipologia; ++i)
        comboBox_tipologia->addItem(QString());
    rigaTipologia->addWidget(comboBox_tipologia);
    docfa->addLayout(rigaTipologia);
    verticale->addWidget(groupBox_docfa);

    toolBox_Poligono3D = widgetNominato<QToolBox>(pagina, "toolBox_Poligono3D");
    toolBox_Poligono3D->setMinimumSize(QSize(0, 0));
    // The page is built while the arguments are evaluated, so page_Solaio is set by the time the
    // tool box receives it. addItem takes over the parentless page and becomes responsible for
    // deleting it. It also wants a title at once; traduciPaginaPoligono renews that title at a
    // change of language. Being the first one added, the slab page is the one that opens.
    toolBox_Poligono3D->addItem(creaPaginaSolaio(), traduci(QT_TRANSLATE_NOOP("MainWindow", "Solaio")));
    toolBox_Poligono3D->addItem(creaPaginaTetto(), traduci(QT_TRANSLATE_NOOP("MainWindow", "Tetto")));
    verticale->addWidget(toolBox_Poligono3D);

    frame_4 = widgetNominato<QFrame>(pagina, "frame_4");
    frame_4->setFrameShape(QFrame::StyledPanel);
    frame_4->setFrameShadow(QFrame::Raised);
    frame_4->setLineWidth(0);
    frame_4->setMinimumSize(QSize(0, 0));
    auto* cornice = layoutNominato<QVBoxLayout>(frame_4, "verticalLayout_frame_4", kSpaziaturaPaginaPoligono,
                                                kMarginiPoligono);
    // A sunken horizontal line that separates the vertex count from the tool box above.
    line_4 = widgetNominato<QFrame>(frame_4, "line_4");
    line_4->setFrameShape(QFrame::HLine);
    line_4->setFrameShadow(QFrame::Sunken);
    cornice->addWidget(line_4);
    auto* rigaVertici = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_numeroVertici", kSpaziaturaRigaPoligono);
    label_78 = widgetNominato<QLabel>(frame_4, "label_78");
    // A provisional limit: the label has no text yet, so the width it really needs is worked out
    // when the text is set.
    label_78->setMaximumSize(QSize(kLatoEtichettaVertici, kLatoEtichettaVertici));
    rigaVertici->addWidget(label_78);
    numeroVertici = widgetNominato<QLabel>(frame_4, "numeroVertici");
    numeroVertici->setMinimumSize(QSize(kLatoMinimoNumeroVertici, kLatoMinimoNumeroVertici));
    rigaVertici->addWidget(numeroVertici);
    cornice->addLayout(rigaVertici);
    pushButton_rigeneraMisure = widgetNominato<QPushButton>(frame_4, "pushButton_rigeneraMisure");
    cornice->addWidget(pushButton_rigeneraMisure);
    verticale->addWidget(frame_4);

    // Takes up the spare height, so the groups stay together at the top instead of spreading over
    // the panel.
    verticale->addItem(spaziatoreVerticale());
}

// Builds the slab page and returns the pointer it also stores in page_Solaio. The page has no
// parent, so the caller must give it to an owner, as creaPaginaPoligono does with the tool box.
// From top to bottom it holds the scroll row, thickness and elevation, the three material parts,
// the bevel switch and the layer combo.
QWidget* MainWindow::creaPaginaSolaio()
{
    page_Solaio = widgetNominato<QWidget>(nullptr, "page_Solaio");
    auto* pagina = layoutNominato<QVBoxLayout>(page_Solaio, "verticalLayout_page_Solaio", kSpaziaturaRigaPoligono,
                                               kMarginiPoligono);
    groupBox_Solaio = widgetNominato<QGroupBox>(page_Solaio, "groupBox_Solaio");
    auto* solaio = layoutNominato<QVBoxLayout>(groupBox_Solaio, "verticalLayout_groupBox_Solaio", 0, kMarginiPoligono);

    auto* scorri = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_scorri", kSpaziaturaScorri);
    label_32 = conFont(widgetNominato<QLabel>(groupBox_Solaio, "label_32"), kPuntiScorri);
    label_32->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaSolaio));
    scorri->addWidget(label_32);
    toolButtonscorrimeno = widgetNominato<QToolButton>(groupBox_Solaio, "toolButtonscorrimeno");
    scorri->addWidget(toolButtonscorrimeno);
    toolButtonscorripiu = widgetNominato<QToolButton>(groupBox_Solaio, "toolButtonscorripiu");
    scorri->addWidget(toolButtonscorripiu);
    // An expanding width on the right pushes the label and the two buttons to the left edge of the
    // row.
    scorri->addItem(new QSpacerItem(kSpaziatoreScorri.width(), kSpaziatoreScorri.height(), QSizePolicy::Expanding,
                                    QSizePolicy::Minimum));
    solaio->addLayout(scorri);

    // Each row names the two form members to fill and the object names to give them. The row order
    // is the order on screen: thickness, then elevation. Adding a field means adding a row here,
    // the members in the form and a label text in traduciPaginaPoligono.
    const struct {
        QLabel* MainWindow::*etichetta;
        QLineEdit* MainWindow::*campo;
        const char* nomeEtichetta;
        const char* nomeCampo;
    } campi[] = {
        {&MainWindow::label_spessoresolaio, &MainWindow::lineEdit_spessoresolaio, "label_spessoresolaio",
         "lineEdit_spessoresolaio"},
        {&MainWindow::label_quotasolaio, &MainWindow::lineEdit_quotasolaio, "label_quotasolaio",
         "lineEdit_quotasolaio"},
    };
    // The first pass creates the thickness label and adds it, then the thickness field; the second
    // does the same for the elevation. The result is label, field, label, field in one column.
    for (const auto& riga : campi) {
        QLabel* etichetta = conFont(widgetNominato<QLabel>(groupBox_Solaio, riga.nomeEtichetta), kPuntiEtichettaPoligono);
        etichetta->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaSolaio));
        // The dot binds tighter than the member-pointer operator, so this reads riga.etichetta
        // first and then assigns the form member it designates.
        this->*riga.etichetta = etichetta;
        solaio->addWidget(etichetta);
        this->*riga.campo = conFont(widgetNominato<QLineEdit>(groupBox_Solaio, riga.nomeCampo), kPuntiCampoPoligono);
        solaio->addWidget(this->*riga.campo);
    }

    // A heading for the three parts that follow, not the label of a single field.
    label_materialisolaio = widgetNominato<QLabel>(groupBox_Solaio, "label_materialisolaio");
    label_materialisolaio->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaSolaio));
    solaio->addWidget(label_materialisolaio);
    // Top, sides, bottom: each part's switch above its material.
    const struct {
        // As in the table above, members and object names travel together. The names are written
        // out and not derived from a pattern: the bottom part's combo is comboBox_solaiosotto,
        // while the other two have "materiale" in theirs.
        QCheckBox* MainWindow::*casella;
        MaterialiComboBox* MainWindow::*materiale;
        const char* nomeCasella;
        const char* nomeMateriale;
    } parti[] = {
        {&MainWindow::checkBox_solaiosopra, &MainWindow::comboBox_materialesolaiosopra, "checkBox_solaiosopra",
         "comboBox_materialesolaiosopra"},
        {&MainWindow::checkBox_solaiofianchi, &MainWindow::comboBox_materialesolaiofianchi, "checkBox_solaiofianchi",
         "comboBox_materialesolaiofianchi"},
        {&MainWindow::checkBox_solaiosotto, &MainWindow::comboBox_solaiosotto, "checkBox_solaiosotto",
         "comboBox_solaiosotto"},
    };
    // Adds six widgets in pairs: the top switch and its combo, then the sides, then the bottom.
    // The switches are not connected to the combos here, so a combo's enabled state does not
    // follow its switch by itself.
    for (const auto& parte : parti) {
        // The member is assigned first and read back on the next line, so the layout receives the
        // very widget that the rest of the window will use.
        this->*parte.casella = conFont(widgetNominato<QCheckBox>(groupBox_Solaio, parte.nomeCasella), kPuntiEtichettaPoligono);
        solaio->addWidget(this->*parte.casella);
        MaterialiComboBox* materiale = widgetNominato<MaterialiComboBox>(groupBox_Solaio, parte.nomeMateriale);
        // A minimum of 40 pixels makes this combo taller than a plain text one; the width of 0
        // leaves the horizontal size to the layout.
        materiale->setMinimumSize(QSize(0, kAltezzaMaterialeSolaio));
        this->*parte.materiale = materiale;
        solaio->addWidget(materiale);
    }
    checkBox_solaiosmussa = conFont(widgetNominato<QCheckBox>(groupBox_Solaio, "checkBox_solaiosmussa"), kPuntiEtichettaPoligono);
    solaio->addWidget(checkBox_solaiosmussa);
    pagina->addWidget(groupBox_Solaio);

    groupBox_stratigrafiasolai = widgetNominato<QGroupBox>(page_Solaio, "groupBox_stratigrafiasolai");
    groupBox_stratigrafiasolai->setAutoFillBackground(false);
    auto* stratigrafia = layoutNominato<QVBoxLayout>(groupBox_stratigrafiasolai,
                                                     "verticalLayout_groupBox_stratigrafiasolai", kSpaziaturaRigaPoligono);
    // Set by hand because the bottom margin is 10 while the other three are 2, and the helper call
    // above passes no margins.
    stratigrafia->setContentsMargins(kMarginiPoligono, kMarginiPoligono, kMarginiPoligono, kMargineBassoStratigrafia);
    comboBox_stratigrafiasolai = widgetNominato<QComboBox>(groupBox_stratigrafiasolai, "comboBox_stratigrafiasolai");
    // A combo box is fixed in height by default; Preferred lets the layout make it taller than its
    // size hint when there is room.
    comboBox_stratigrafiasolai->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    comboBox_stratigrafiasolai->setMinimumSize(QSize(0, kAltezzaMinimaComboStratigrafia));
    // The popup shows up to 23 entries and scrolls beyond that. The combo is left empty here.
    comboBox_stratigrafiasolai->setMaxVisibleItems(kVociVisibiliStratigrafia);
    comboBox_stratigrafiasolai->setMaxCount(kVociMassimeStratigrafia);
    stratigrafia->addWidget(comboBox_stratigrafiasolai);
    pagina->addWidget(groupBox_stratigrafiasolai);
    return page_Solaio;
}

// Builds the roof page on the same terms as the slab page: no parent, the pointer kept in
// page_Tetto and returned, ownership left to the tool box that receives it.
QWidget* MainWindow::creaPaginaTetto()
{
    page_Tetto = widgetNominato<QWidget>(nullptr, "page_Tetto");
    auto* pagina =
        layoutNominato<QVBoxLayout>(page_Tetto, "verticalLayout_page_Tetto", kSpaziaturaRigaPoligono, kMarginiTetto);
    groupBox_18 = widgetNominato<QGroupBox>(page_Tetto, "groupBox_18");
    auto* tetto =
        layoutNominato<QVBoxLayout>(groupBox_18, "verticalLayout_groupBox_18", kSpaziaturaRigaPoligono, kMarginiPoligono);
    // Two columns side by side: on the left the slope label above its field, on the right the two
    // units one above the other. The three layouts start without a parent and are joined from the
    // inside out, the columns to the row and the row to the group.
    auto* riga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_pendenza", kSpaziaturaRigaPoligono);
    auto* valore = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_pendenza", kSpaziaturaRigaPoligono);
    label_55 = conFont(widgetNominato<QLabel>(groupBox_18, "label_55"), kPuntiEtichettaPoligono);
    valore->addWidget(label_55);
    lineEdit_solaiopendenza = conFont(widgetNominato<QLineEdit>(groupBox_18, "lineEdit_solaiopendenza"), kPuntiCampoPoligono);
    valore->addWidget(lineEdit_solaiopendenza);
    riga->addLayout(valore);
    // Neither unit is checked until a polygon fills the page; the two exclude each other.
    auto* unita = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_unitapendenza", kSpaziaturaRigaPoligono);
    // Radio buttons exclude each other by parent widget, not by layout. Both have groupBox_18 as
    // parent, so any other radio button placed in that group would join the same choice. Once one
    // is checked, a click can move the choice but not clear it.
    radioButtongradi = conFont(widgetNominato<QRadioButton>(groupBox_18, "radioButtongradi"), kPuntiEtichettaPoligono);
    unita->addWidget(radioButtongradi);
    radioButton_percentuale =
        conFont(widgetNominato<QRadioButton>(groupBox_18, "radioButton_percentuale"), kPuntiEtichettaPoligono);
    unita->addWidget(radioButton_percentuale);
    riga->addLayout(unita);
    tetto->addLayout(riga);
    checkBox_complaneritavertici =
        conFont(widgetNominato<QCheckBox>(groupBox_18, "checkBox_complaneritavertici"), kPuntiEtichettaPoligono);
    tetto->addWidget(checkBox_complaneritavertici);
    pagina->addWidget(groupBox_18);
    // The page needs a stretch of its own: the tool box gives the open page all its height, and
    // without this the group would be stretched to fill it.
    pagina->addItem(spaziatoreVerticale());
    return page_Tetto;
}

// Writes the page's texts in the current language. It can run any number of times, because each
// call replaces texts and adds neither widgets nor entries.
void MainWindow::traduciPaginaPoligono()
{
    // A null tool box means the page has not been built, and the members below cannot be used. The
    // vertex widgets are created after the tool box, so the test relies on creaPaginaPoligono
    // having run to its end.
    if (!toolBox_Poligono3D)
        return;
    // The position in the array is the index in the combo: 0 polygon, 1 slab, 2 roof. The array is
    // sized by the constant that created the entries, so a surplus text does not compile, but a
    // missing one would leave a null pointer for the loop to pass on.
    const char* const tipi[kVociTipoPoligono] = {
        QT_TRANSLATE_NOOP("MainWindow", "Poligono"),
        QT_TRANSLATE_NOOP("MainWindow", "Solaio"),
        QT_TRANSLATE_NOOP("MainWindow", "Tetto"),
    };
    // Changing the texts in place keeps the current index, so a change of language does not alter
    // the chosen kind. Clearing and refilling the combo would reset it.
    for (int i = 0; i < kVociTipoPoligono; ++i)
        comboBox_Poligono->setItemText(i, traduci(tipi[i]));
    tiposelezione_poligoni->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrospoligono->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrospoligono->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", ">")));
    tipochiusura->setTitle(QString());
    toolButtonPoligonoChiuso->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Chiuso")));
    toolButtonPoligonoChiuso->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Poligono chiuso")));
    toolButtonPoligonoAperto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Aperto")));
    toolButtonPoligonoAperto->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Poligono aperto")));
    arrotondamenti->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Arrotondamento")));
    arrotondaCheckBox->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Arrotonda")));
    checkBoxbordivisibili->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Bordi visibili")));
    checkBox_sfondoopacopol->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sfondo opaco")));
    groupBox_docfa->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "DOCFA")));
    checkBox_visualizzapoligoni->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Visualizza poligoni")));
    label_75->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Tipologia")));
    // The order here decides which category an index stands for: 0 is "Assente", 3 is the B entry
    // and 8 the G entry. Reordering the list would change the meaning of an index held elsewhere.
    // The literals are also the lookup keys of the translations, so even a trailing space has to
    // match the one in the translation files.
    const char* const tipologie[kVociTipologia] = {
        QT_TRANSLATE_NOOP("MainWindow", "Assente"),
        QT_TRANSLATE_NOOP("MainWindow", "A1-Vani principali"),
        QT_TRANSLATE_NOOP("MainWindow", "A2-Vani accessori diretti"),
        QT_TRANSLATE_NOOP("MainWindow", "B -Vani acessori Indiretti comunicanti"),
        QT_TRANSLATE_NOOP("MainWindow", "C-Vani Acessori Indiretti NON comunicanti"),
        QT_TRANSLATE_NOOP("MainWindow", "D-Balconi, terrazzi o simili comunicanti"),
        QT_TRANSLATE_NOOP("MainWindow", "E-Balconi, terrazzi o simili NON comunicanti"),
        QT_TRANSLATE_NOOP("MainWindow", "F-Aree scoperte o assimilabili"),
        QT_TRANSLATE_NOOP("MainWindow", "G-Superfici non rilevanti ai fini catastali "),
    };
    for (int i = 0; i < kVociTipologia; ++i)
        comboBox_tipologia->setItemText(i, traduci(tipologie[i]));
    // The index is looked up from the page instead of written as 0 or 1, so the titles stay on the
    // right pages if the order of the addItem calls changes.
    toolBox_Poligono3D->setItemText(toolBox_Poligono3D->indexOf(page_Solaio),
                                    traduci(QT_TRANSLATE_NOOP("MainWindow", "Solaio")));
    toolBox_Poligono3D->setItemText(toolBox_Poligono3D->indexOf(page_Tetto),
                                    traduci(QT_TRANSLATE_NOOP("MainWindow", "Tetto")));
    groupBox_Solaio->setTitle(QString());
    label_32->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Scorri")));
    // These two buttons have no icon, so the sign set here is all they show.
    toolButtonscorrimeno->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "-")));
    toolButtonscorripiu->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "+")));
    label_spessoresolaio->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Spessore")));
    label_quotasolaio->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Quota")));
    label_materialisolaio->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Materiali")));
    checkBox_solaiosopra->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sopra")));
    checkBox_solaiofianchi->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Fianchi")));
    checkBox_solaiosotto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sotto")));
    checkBox_solaiosmussa->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Smussa")));
    groupBox_stratigrafiasolai->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sratigrafia")));
    groupBox_18->setTitle(QString());
    label_55->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Pendenza")));
    radioButtongradi->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "°")));
    radioButton_percentuale->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "%")));
    checkBox_complaneritavertici->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Complanarità")));
    // Must precede the width limit below, because the size hint is computed from the current text.
    // A hint of 130 raises the limit to 130, while one of 80 leaves it at 100. The comparison
    // starts from the constant and not from the last limit, so returning to a shorter language
    // narrows the label again.
    label_78->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Numero vertici:")));
    // The form's 100 pixels cut the text off in wider fonts and longer translations.
    label_78->setMaximumWidth(qMax(kLatoEtichettaVertici, label_78->sizeHint().width()));
    // A starting value that each run of this method writes; the polygon's real count has to be set
    // after it.
    numeroVertici->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "0")));
    pushButton_rigeneraMisure->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Rigenera misure")));
}

} // namespace Ui
