// The opening properties page of the main-window form: the title row, door or window,
// height and sill, the insertion mode with its width and distance, the plan type and the
// jambs in a scroll area, the head shape of the 3D opening, the frame buttons, the glass
// and frame materials and the button that detaches a frame. It holds no logic: the
// window's slots are bound by name and the opening fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// Sizes are in pixels and the kPunti values in font points. A value used in several places, such
// as kSpaziaturaRiga or kPuntiCampoApertura, changes all of them at once.
constexpr int kSpaziaturaRiga = 6;
constexpr int kMarginiPagina = 2;

constexpr int kPuntiTitolo = 14;
constexpr int kPuntiPortaFinestra = 11;
constexpr int kPuntiCampoApertura = 9;
constexpr int kPuntiMazzetta = 10;
constexpr int kAltezzaCombo = 25;
constexpr int kLatoFiguraMisura = 40;
// Larger than the 25 pixels that kAltezzaCombo allows some of these combos in height, so raising
// the icon size alone does not make those closed combos any taller.
const QSize kIconaCombo(30, 30);

constexpr int kAltezzaMassimaLarghezzaDistanza = 40;
constexpr int kAltezzaMinimaScorrimento = 60;
// With kAltezzaMinimaScorrimento this keeps the scroll area between 60 and 200 pixels. Inside, the
// check box (25), the jamb group (130) and the four gaps of 6 already ask for 179, which leaves 21
// for the plan type label, its combo and the invert row; what does not fit is reached by
// scrolling.
constexpr int kAltezzaMassimaScorrimento = 200;
constexpr int kAltezzaMinimaSemplificate = 25;
const QSize kMassimoInverti(120, 30);
const QSize kIconaInverti(100, 20);

constexpr int kAltezzaMinimaMazzette = 130;
constexpr int kSpaziaturaMazzetta = 2;
constexpr int kSpaziaturaUltimaMazzetta = 6;
constexpr int kLatoFiguraMazzetta = 30;

constexpr int kAltezzaMinimaFreccia = 35;
constexpr int kMargineOrizzontaleFreccia = 2;
constexpr int kMargineVerticaleFreccia = 1;
constexpr int kSpaziaturaGeometria = 1;
constexpr int kAltezzaMinimaGeometria = 30;
constexpr int kStiramentoGeometria = 2;

constexpr int kSpaziaturaInfissi = 3;
constexpr int kAltezzaMinimaApplica = 60;
const QSize kMinimoPulsanteInfisso(60, 60);
const QSize kIconaPulsanteInfisso(60, 50);

constexpr int kAltezzaMinimaMateriali = 70;
constexpr int kAltezzaMinimaMateriale = 25;
constexpr int kAltezzaMateriale = 25;
const QSize kMinimoMaterialeVetro(85, 25);

constexpr int kLarghezzaSpaziatoreRiga = 40;
constexpr int kAltezzaSpaziatoreRiga = 20;
constexpr int kLarghezzaSpaziatoreStaccaSinistra = 61;
constexpr int kLarghezzaSpaziatoreStaccaDestra = 58;
constexpr int kLarghezzaSpaziatoreFondo = 20;
constexpr int kAltezzaSpaziatoreFondo = 40;

// Keeps a row's text and picture together, so reordering a table moves both. The text is the
// untranslated lookup key and the picture a resource path.
struct VoceIcona {
    const char* testo;
    const char* icona;
};

// The row number is the combo's index: "Manuale" is 0 and "Centrato + distanza" is 6. Inserting a
// row in the middle shifts the index of those after it, and code that reads the index has to
// follow.
const VoceIcona kVociInserimento[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Manuale"), ":/icone/Manuale.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Distanza Fissa"), ":/icone/DistanzaFissa.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Distanza e larghezza"), ":/icone/LarghezzaDistanzaFissa.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Larghezza"), ":/icone/LarghezzaFissa.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centrato"), ":/icone/CentratoMuro.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centrato + larghezza"), ":/icone/CentratoLF.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centrato + distanza"), ":/icone/CentratoDF.png"},
};

// The plan types in the order of the opening's jamb kinds, less one.
const VoceIcona kVociTipoPianta[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Senza mazzette"), ":/icone/MazzetteSenza.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Mazzette rette"), ":/icone/MazzetteOrogonali.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Mazzette Oblique"), ":/icone/MazzetteOblique.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nicchia retta"), ":/icone/MazzetteNicchiaRetta.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Nicchia obliqua"), ":/icone/MazzetteNicchiaObliqua.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Invisibile"), ":/icone/MazzetteInvisibili.png"},
};

// The head shapes in the order of the opening's shape index.
const VoceIcona kVociGeometria[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Rettangolare"), ":/icone/Rettangolare.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arco semicircolare"), ":/icone/ArcoSemicircolare.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Centro ribassato"), ":/icone/CentroRibassato.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arco Ribassato"), ":/icone/ArcoRibassato.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Circolare"), ":/icone/Circolare.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Ovale"), ":/icone/Ovale.png"},
};

// Adds the rows with their picture and an empty text. The words come from traduciVoci with the
// same table, so a combo built here needs that call before its list can be read.
template <std::size_t N>
QComboBox* comboIcone(QWidget* parent, const char* nome, const VoceIcona (&voci)[N])
{
    auto* c = widgetNominato<QComboBox>(parent, nome);
    // One item for each table row, in table order; this is what lets traduciVoci address row i
    // without searching for it.
    for (const VoceIcona& voce : voci)
        c->addItem(QIcon(QString::fromLatin1(voce.icona)), QString());
    c->setIconSize(kIconaCombo);
    return c;
}

// Gives row i the text of voci[i] and touches neither icons nor the current choice. Unlike the
// adding of rows it can be repeated, so it serves the first filling and later language changes
// alike. The combo must come from comboIcone with this same table.
template <std::size_t N>
void traduciVoci(QComboBox* c, const VoceIcona (&voci)[N])
{
    for (int i = 0; i < int(N); ++i)
        c->setItemText(i, QCoreApplication::translate("MainWindow", voci[i].testo));
}

// The layout has no parent yet and belongs to nobody until the caller passes it to addLayout,
// which takes it over. A row that is made but not added would leak and would place nothing.
QHBoxLayout* riga(const char* nome, int spaziatura = kSpaziaturaRiga)
{
    auto* l = new QHBoxLayout();
    l->setObjectName(QString::fromLatin1(nome));
    l->setSpacing(spaziatura);
    return l;
}

// Zero spacing puts a label directly on top of its field. As with riga, the caller must hand the
// result to addLayout.
QVBoxLayout* colonna(const char* nome)
{
    auto* l = new QVBoxLayout();
    l->setObjectName(QString::fromLatin1(nome));
    l->setSpacing(0);
    return l;
}

// The field's own font is set, so it keeps this point size whatever its group box uses; the jamb
// fields take 10 points inside a group set to 9.
QLineEdit* campo(QWidget* parent, const char* nome, int punti)
{
    auto* le = widgetNominato<QLineEdit>(parent, nome);
    le->setFont(fontPunti(punti));
    return le;
}

// A height or sill picture beside its field.
QLabel* figuraMisura(QWidget* parent, const char* nome, const char* risorsa)
{
    auto* l = widgetNominato<QLabel>(parent, nome);
    // A fixed size sets minimum and maximum together, so the layout cannot stretch the picture,
    // and the field beside it gets the remaining width.
    l->setFixedSize(kLatoFiguraMisura, kLatoFiguraMisura);
    l->setPixmap(QPixmap(QString::fromLatin1(risorsa)));
    // The pixmap is stretched to fill the 40 by 40 square whatever its own size, so a picture that
    // is not square gets distorted.
    l->setScaledContents(true);
    return l;
}

// A group box holding one field under its title.
QGroupBox* gruppoCampo(QWidget* parent, const char* nome, const char* nomeLayout)
{
    auto* g = widgetNominato<QGroupBox>(parent, nome);
    g->setMaximumHeight(kAltezzaMassimaLarghezzaDistanza);
    g->setFont(fontPunti(kPuntiCampoApertura));
    // The result is dropped on purpose: the layout is installed on g, and the caller gets it back
    // through layout(). Without this line that call would return null and adding the field would
    // crash. Zero spacing and margins leave the field as much as possible of the 40 pixels allowed
    // to the group.
    layoutNominato<QVBoxLayout>(g, nomeLayout, 0, 0);
    return g;
}

// The 60 by 60 minimum is taller than the 60 by 50 icon, which leaves 10 pixels of height around
// it. The button may grow, but the icon is not drawn larger than its icon size.
QToolButton* pulsanteInfisso(QWidget* parent, const char* nome, const char* icona)
{
    auto* b = widgetNominato<QToolButton>(parent, nome);
    b->setMinimumSize(kMinimoPulsanteInfisso);
    b->setIcon(QIcon(QString::fromLatin1(icona)));
    b->setIconSize(kIconaPulsanteInfisso);
    return b;
}

// Grows sideways only. The width is just the preferred one: under the Expanding policy the spacer
// can shrink below it or take more. A pair of them, one on each side of a widget, keeps that
// widget near the middle of its row.
QSpacerItem* spaziatoreOrizzontale(int larghezza = kLarghezzaSpaziatoreRiga)
{
    return new QSpacerItem(larghezza, kAltezzaSpaziatoreRiga, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Grows downwards only, and is used as the last item of a column to hold the widgets above it at
// the top.
QSpacerItem* spaziatoreVerticale()
{
    return new QSpacerItem(kLarghezzaSpaziatoreFondo, kAltezzaSpaziatoreFondo, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

} // namespace

namespace Ui {

// Adds the sections to colonnaPagina from top to bottom and gives the jambs and the materials to
// helper methods. The helpers store what they build in form fields, and this method then places
// it. The captions are set by traduciPaginaApertura, which has to run afterwards.
void MainWindow::creaPaginaApertura(QWidget* pagina)
{
    auto* colonnaPagina = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_aperture", 0, kMarginiPagina);

    auto* titolo = riga("horizontalLayout_aperture_titolo");
    label_aperture = widgetNominato<QLabel>(pagina, "label_aperture");
    label_aperture->setFont(fontPunti(kPuntiTitolo));
    tiposelezione_aperture = widgetNominato<QLabel>(pagina, "tiposelezione_aperture");
    toolButton_altroaperture = pulsanteAltriParametri(pagina, "toolButton_altroaperture");
    titolo->addWidget(label_aperture);
    titolo->addWidget(tiposelezione_aperture);
    titolo->addWidget(toolButton_altroaperture);
    colonnaPagina->addLayout(titolo);

    comboBox_porta_fin = widgetNominato<QComboBox>(pagina, "comboBox_porta_fin");
    // These two rows have no table behind them: door is index 0 and window index 1, and
    // traduciPaginaApertura names them by those same numbers. Swapping the icons here means
    // swapping the texts there.
    comboBox_porta_fin->addItem(QIcon(QStringLiteral(":/icone/Porte.png")), QString());
    comboBox_porta_fin->addItem(QIcon(QStringLiteral(":/icone/FinestreProspetto.png")), QString());
    comboBox_porta_fin->setMaximumHeight(kAltezzaCombo);
    comboBox_porta_fin->setFont(fontPunti(kPuntiPortaFinestra));
    colonnaPagina->addWidget(comboBox_porta_fin);

    auto* rigaAltezza = riga("horizontalLayout_altezza_apertura");
    label_15 = figuraMisura(pagina, "label_15", ":/icone/FinestraFinestreH.png");
    // The label and its field form a column of their own, which is then placed to the right of the
    // picture. The sill row below is put together in the same way.
    auto* colonnaAltezza = colonna("verticalLayout_altezza_apertura");
    label_altezza_apertura = widgetNominato<QLabel>(pagina, "label_altezza_apertura");
    lineEdit_altezza_apertura = campo(pagina, "lineEdit_altezza_apertura", kPuntiCampoApertura);
    colonnaAltezza->addWidget(label_altezza_apertura);
    colonnaAltezza->addWidget(lineEdit_altezza_apertura);
    rigaAltezza->addWidget(label_15);
    rigaAltezza->addLayout(colonnaAltezza);
    colonnaPagina->addLayout(rigaAltezza);

    auto* rigaSoglia = riga("horizontalLayout_soglia_apertura");
    label_16 = figuraMisura(pagina, "label_16", ":/icone/FinestraFinestreD.png");
    auto* colonnaSoglia = colonna("verticalLayout_soglia_apertura");
    label_soglia_apertura = widgetNominato<QLabel>(pagina, "label_soglia_apertura");
    lineEdit_soglia_apertura = campo(pagina, "lineEdit_soglia_apertura", kPuntiCampoApertura);
    colonnaSoglia->addWidget(label_soglia_apertura);
    colonnaSoglia->addWidget(lineEdit_soglia_apertura);
    rigaSoglia->addWidget(label_16);
    rigaSoglia->addLayout(colonnaSoglia);
    colonnaPagina->addLayout(rigaSoglia);

    auto* rigaInserimento = riga("horizontalLayout_inserimento_apertura");
    label_17 = widgetNominato<QLabel>(pagina, "label_17");
    // Built from kVociInserimento, and traduciPaginaApertura has to use that same table for the
    // texts.
    comboBox_2 = comboIcone(pagina, "comboBox_2", kVociInserimento);
    comboBox_2->setMaximumHeight(kAltezzaCombo);
    rigaInserimento->addWidget(label_17);
    rigaInserimento->addWidget(comboBox_2);
    colonnaPagina->addLayout(rigaInserimento);

    auto* rigaLarghezza = riga("horizontalLayout_larghezza_distanza");
    groupBox_larghezza = gruppoCampo(pagina, "groupBox_larghezza", "verticalLayout_groupBox_larghezza");
    lineEdit_larghezza_apertura = campo(groupBox_larghezza, "lineEdit_larghezza_apertura", kPuntiCampoApertura);
    // Reaches the layout that gruppoCampo installed. Making the group the field's parent does not
    // place the field; it is this call that gives it a position and a size.
    groupBox_larghezza->layout()->addWidget(lineEdit_larghezza_apertura);
    groupBox_distanza = gruppoCampo(pagina, "groupBox_distanza", "verticalLayout_groupBox_distanza");
    lineEdit_distanza_estremo_1 = campo(groupBox_distanza, "lineEdit_distanza_estremo_1", kPuntiCampoApertura);
    groupBox_distanza->layout()->addWidget(lineEdit_distanza_estremo_1);
    rigaLarghezza->addWidget(groupBox_larghezza);
    rigaLarghezza->addWidget(groupBox_distanza);
    colonnaPagina->addLayout(rigaLarghezza);

    // Has to come before the next line, because it is this call that sets scrollArea. It does not
    // add the area to the page, so both lines are needed.
    creaScorrimentoApertura(pagina);
    colonnaPagina->addWidget(scrollArea);

    groupBox_Apertura_Freccia = widgetNominato<QGroupBox>(pagina, "groupBox_Apertura_Freccia");
    groupBox_Apertura_Freccia->setMinimumHeight(kAltezzaMinimaFreccia);
    // The outer group only wraps groupBox_51, which carries the visible title. Hiding or disabling
    // the outer one acts on the shape combo and the rise field together, as Qt passes both states
    // on to child widgets.
    auto* colonnaFreccia = layoutNominato<QVBoxLayout>(groupBox_Apertura_Freccia,
                                                       "verticalLayout_groupBox_Apertura_Freccia", kSpaziaturaRiga);
    colonnaFreccia->setContentsMargins(kMargineOrizzontaleFreccia, kMargineVerticaleFreccia, kMargineOrizzontaleFreccia,
                                       kMargineVerticaleFreccia);
    groupBox_51 = widgetNominato<QGroupBox>(groupBox_Apertura_Freccia, "groupBox_51");
    groupBox_51->setFont(fontPunti(kPuntiCampoApertura));
    auto* colonnaGeometria = layoutNominato<QVBoxLayout>(groupBox_51, "verticalLayout_groupBox_51",
                                                         kSpaziaturaGeometria, 0);
    comboBox_geometria_aperture = comboIcone(groupBox_51, "comboBox_geometria_aperture", kVociGeometria);
    // setSizePolicy replaces the whole policy, stretch included, so the stretch is put into this
    // local object before it is handed over.
    QSizePolicy politicaGeometria(QSizePolicy::Preferred, QSizePolicy::Fixed);
    politicaGeometria.setVerticalStretch(kStiramentoGeometria);
    comboBox_geometria_aperture->setSizePolicy(politicaGeometria);
    comboBox_geometria_aperture->setMinimumHeight(kAltezzaMinimaGeometria);
    comboBox_geometria_aperture->setAutoFillBackground(true);
    // The preferred width follows the longest row. The rows are still blank at this point, so the
    // combo gets its real width when traduciVoci sets the texts, and may change again with the
    // language.
    comboBox_geometria_aperture->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    colonnaGeometria->addWidget(comboBox_geometria_aperture);
    auto* rigaFreccia = riga("horizontalLayout_freccia_apertura");
    label_76 = widgetNominato<QLabel>(groupBox_51, "label_76");
    lineEdit_Apertura_Freccia = widgetNominato<QLineEdit>(groupBox_51, "lineEdit_Apertura_Freccia");
    rigaFreccia->addWidget(label_76);
    rigaFreccia->addWidget(lineEdit_Apertura_Freccia);
    colonnaGeometria->addLayout(rigaFreccia);
    colonnaFreccia->addWidget(groupBox_51);
    colonnaPagina->addWidget(groupBox_Apertura_Freccia);

    auto* rigaInfissi = riga("horizontalLayout_infissi_apertura", kSpaziaturaInfissi);
    // This spacer and its twin at the end of the row share the free width, which keeps the two
    // frame buttons together in the middle.
    rigaInfissi->addItem(spaziatoreOrizzontale());
    groupBox_44 = widgetNominato<QGroupBox>(pagina, "groupBox_44");
    // Installed for its effect on the group; the button is added through groupBox_44->layout() two
    // lines on, so the two steps cannot trade places.
    layoutNominato<QVBoxLayout>(groupBox_44, "verticalLayout_groupBox_44", 0, 0);
    toolButton_parametrico = pulsanteInfisso(groupBox_44, "toolButton_parametrico", ":/icone/infissoparametrico2.png");
    groupBox_44->layout()->addWidget(toolButton_parametrico);
    rigaInfissi->addWidget(groupBox_44);
    groupBox_43 = widgetNominato<QGroupBox>(pagina, "groupBox_43");
    groupBox_43->setMinimumHeight(kAltezzaMinimaApplica);
    layoutNominato<QVBoxLayout>(groupBox_43, "verticalLayout_groupBox_43", 0, 0);
    toolButton_applicaInfisso = pulsanteInfisso(groupBox_43, "toolButton_applicaInfisso", ":/icone/ApplicaInfisso.png");
    groupBox_43->layout()->addWidget(toolButton_applicaInfisso);
    rigaInfissi->addWidget(groupBox_43);
    rigaInfissi->addItem(spaziatoreOrizzontale());
    colonnaPagina->addLayout(rigaInfissi);

    // Sets groupBox_11, which the next line places. As with the scroll area, the helper builds and
    // the page decides the position.
    creaMaterialiApertura(pagina);
    colonnaPagina->addWidget(groupBox_11);

    groupBox_50 = widgetNominato<QGroupBox>(pagina, "groupBox_50");
    auto* rigaStacca = layoutNominato<QHBoxLayout>(groupBox_50, "horizontalLayout_groupBox_50", kSpaziaturaRiga);
    // The spacers to the left and right of the button are both expanding, so their 61 and 58
    // pixels are starting widths and the button stays near the middle as the page widens.
    rigaStacca->addItem(spaziatoreOrizzontale(kLarghezzaSpaziatoreStaccaSinistra));
    pushButton_staccainfisso = widgetNominato<QPushButton>(groupBox_50, "pushButton_staccainfisso");
    rigaStacca->addWidget(pushButton_staccainfisso);
    rigaStacca->addItem(spaziatoreOrizzontale(kLarghezzaSpaziatoreStaccaDestra));
    colonnaPagina->addWidget(groupBox_50);
    colonnaPagina->addItem(spaziatoreVerticale());
}

// Builds the container, fills a separate content widget and joins the two at the end. Everything
// inside takes scrollAreaWidgetContents as parent and not scrollArea, because it is the content
// widget that moves when the user scrolls.
void MainWindow::creaScorrimentoApertura(QWidget* pagina)
{
    scrollArea = widgetNominato<QScrollArea>(pagina, "scrollArea");
    scrollArea->setMinimumHeight(kAltezzaMinimaScorrimento);
    scrollArea->setMaximumHeight(kAltezzaMassimaScorrimento);
    scrollArea->setFrameShape(QFrame::Box);
    // The preferred size does not follow the content, so showing or hiding rows inside does not
    // change what the area asks of the page layout.
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // Lets the area widen the content to the visible width. Without it the content would keep its
    // own size and the fields would not follow the page's width.
    scrollArea->setWidgetResizable(true);
    // Has no parent at first; setWidget at the end of this method makes the scroll area its owner.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* contenuto = layoutNominato<QVBoxLayout>(scrollAreaWidgetContents, "verticalLayout_scrollAreaWidgetContents",
                                                  kSpaziaturaRiga, 0);
    label_62 = widgetNominato<QLabel>(scrollAreaWidgetContents, "label_62");
    label_62->setFont(fontPunti(kPuntiCampoApertura));
    contenuto->addWidget(label_62);
    comboBox_tipo_aperture = comboIcone(scrollAreaWidgetContents, "comboBox_tipo_aperture", kVociTipoPianta);
    comboBox_tipo_aperture->setMaximumHeight(kAltezzaCombo);
    contenuto->addWidget(comboBox_tipo_aperture);
    checkBox_Mazzette_semplificate = widgetNominato<QCheckBox>(scrollAreaWidgetContents,
                                                                "checkBox_Mazzette_semplificate");
    checkBox_Mazzette_semplificate->setMinimumHeight(kAltezzaMinimaSemplificate);
    // A newly built page starts with the simplified jambs ticked.
    checkBox_Mazzette_semplificate->setChecked(true);
    contenuto->addWidget(checkBox_Mazzette_semplificate);
    // Takes no argument because it uses scrollAreaWidgetContents as parent, so that field must be
    // set by now. It leaves groupBox_mazzette for the next line to place between the check box and
    // the invert row.
    creaMazzetteApertura();
    contenuto->addWidget(groupBox_mazzette);
    auto* rigaInverti = riga("horizontalLayout_inverti_apertura");
    label_77 = widgetNominato<QLabel>(scrollAreaWidgetContents, "label_77");
    pushButton_invertiEsternoInterno = widgetNominato<QPushButton>(scrollAreaWidgetContents,
                                                                   "pushButton_invertiEsternoInterno");
    pushButton_invertiEsternoInterno->setMaximumSize(kMassimoInverti);
    pushButton_invertiEsternoInterno->setIcon(QIcon(QStringLiteral(":/icone/MazzetteInvertiEst_Int.png")));
    // The 100 by 20 icon in a button of at most 120 by 30 leaves up to 10 pixels at each side and
    // 5 above and below.
    pushButton_invertiEsternoInterno->setIconSize(kIconaInverti);
    rigaInverti->addWidget(label_77);
    rigaInverti->addWidget(pushButton_invertiEsternoInterno);
    contenuto->addLayout(rigaInverti);
    contenuto->addItem(spaziatoreVerticale());
    // Comes last, when the content already has its layout and widgets: a layout given to the
    // content after this call would not make it appear.
    scrollArea->setWidget(scrollAreaWidgetContents);
}

// Builds one row for each entry of a table, a picture and a field, and stores both in form fields
// through pointers to members. It expects creaScorrimentoApertura to have created the content
// widget.
void MainWindow::creaMazzetteApertura()
{
    groupBox_mazzette = widgetNominato<QGroupBox>(scrollAreaWidgetContents, "groupBox_mazzette");
    groupBox_mazzette->setMinimumHeight(kAltezzaMinimaMazzette);
    groupBox_mazzette->setFont(fontPunti(kPuntiCampoApertura));
    auto* colonnaMazzette = layoutNominato<QVBoxLayout>(groupBox_mazzette, "verticalLayout_groupBox_mazzette", 0,
                                                        kMarginiPagina);
    struct Mazzetta {
        QLabel* MainWindow::*figura;
        const char* nomeFigura;
        const char* risorsa;
        // Shares its name with the campo function, but is reached only as m.campo, so the plain
        // call in the loop below still means the function.
        QLineEdit* MainWindow::*campo;
        const char* nomeCampo;
    };
    // Thickness, the straight jambs left and right, the oblique ones left and right.
    const Mazzetta righe[] = {
        {&MainWindow::label_64, "label_64", ":/icone/MazzetteSpessore.png", &MainWindow::lineEdit_spessDav,
         "lineEdit_spessDav"},
        {&MainWindow::label_65, "label_65", ":/icone/MazzetteOrtogonaliSX.png", &MainWindow::lineEdit_dimMazL,
         "lineEdit_dimMazL"},
        {&MainWindow::label_68, "label_68", ":/icone/MazzetteOrtogonaliDX.png", &MainWindow::lineEdit_dimMazR,
         "lineEdit_dimMazR"},
        {&MainWindow::label_69, "label_69", ":/icone/MazzetteObliqueSX.png", &MainWindow::lineEdit_ampMazL,
         "lineEdit_ampMazL"},
        {&MainWindow::label_72xx, "label_72xx", ":/icone/MazzetteObliqueDX .png", &MainWindow::lineEdit_ampMazR,
         "lineEdit_ampMazR"},
    };
    // Counts by index because the number goes into the layout's name and the last row is treated
    // differently.
    for (std::size_t i = 0; i < std::size(righe); ++i) {
        const Mazzetta& m = righe[i];
        // With five rows this is true for i = 4 only, which gets a spacing of 6 where the others
        // have 2. It follows the table's size, so an added row becomes the last one by itself.
        const bool ultima = i + 1 == std::size(righe);
        auto* r = new QHBoxLayout();
        // Numbered from 1: i = 0 gives horizontalLayout_mazzetta_1 and i = 4 gives
        // horizontalLayout_mazzetta_5.
        r->setObjectName(QStringLiteral("horizontalLayout_mazzetta_%1").arg(i + 1));
        r->setSpacing(ultima ? kSpaziaturaUltimaMazzetta : kSpaziaturaMazzetta);
        QLabel* figura = widgetNominato<QLabel>(groupBox_mazzette, m.nomeFigura);
        figura->setFixedSize(kLatoFiguraMazzetta, kLatoFiguraMazzetta);
        figura->setPixmap(QPixmap(QString::fromLatin1(m.risorsa)));
        figura->setScaledContents(true);
        // Without this the label would be on the page but label_64 and the others would stay
        // unset, and the line after the loop uses label_68.
        this->*m.figura = figura;
        QLineEdit* misura = campo(groupBox_mazzette, m.nomeCampo, kPuntiMazzetta);
        this->*m.campo = misura;
        r->addWidget(figura);
        r->addWidget(misura);
        colonnaMazzette->addLayout(r);
    }
    // The right straight jamb's picture may shrink to nothing in width.
    label_68->setMinimumSize(QSize(0, kLatoFiguraMazzetta));
}

// Sets groupBox_11 with two groups side by side, glass on the left and frame on the right. Placing
// it on the page is left to creaPaginaApertura.
void MainWindow::creaMaterialiApertura(QWidget* pagina)
{
    groupBox_11 = widgetNominato<QGroupBox>(pagina, "groupBox_11");
    groupBox_11->setMinimumHeight(kAltezzaMinimaMateriali);
    groupBox_11->setFont(fontPunti(kPuntiCampoApertura));
    auto* rigaMateriali = layoutNominato<QHBoxLayout>(groupBox_11, "horizontalLayout_groupBox_11", kSpaziaturaRiga,
                                                      kMarginiPagina);

    groupBox_41 = widgetNominato<QGroupBox>(groupBox_11, "groupBox_41");
    groupBox_41->setMinimumHeight(kAltezzaMinimaMateriale);
    auto* rigaVetro = layoutNominato<QHBoxLayout>(groupBox_41, "horizontalLayout_groupBox_41", kSpaziaturaRiga, 0);
    checkBox_Apertura_visibile = widgetNominato<QCheckBox>(groupBox_41, "checkBox_Apertura_visibile");
    checkBox_Apertura_visibile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    checkBox_Apertura_visibile->setFixedHeight(kAltezzaMateriale);
    // Despite the ending esterno, this combo picks the glass or panel material: it sits in the
    // group titled "Vetro" and its tooltip says the same. The one ending in interno is for the
    // frame.
    comboBox_Apertura_mat_esterno = widgetNominato<MaterialiComboBox>(groupBox_41, "comboBox_Apertura_mat_esterno");
    comboBox_Apertura_mat_esterno->setMinimumSize(kMinimoMaterialeVetro);
    // Together with the 85 by 25 minimum this fixes the height at 25 and leaves the width free
    // from 85 upwards.
    comboBox_Apertura_mat_esterno->setMaximumHeight(kAltezzaMateriale);
    rigaVetro->addWidget(checkBox_Apertura_visibile);
    rigaVetro->addWidget(comboBox_Apertura_mat_esterno);
    rigaMateriali->addWidget(groupBox_41);

    groupBox_42 = widgetNominato<QGroupBox>(groupBox_11, "groupBox_42");
    groupBox_42->setMinimumHeight(kAltezzaMinimaMateriale);
    auto* colonnaTelaio = layoutNominato<QVBoxLayout>(groupBox_42, "verticalLayout_groupBox_42", 0, 0);
    // The frame material; unlike the glass combo it gets no minimum width, so it is the one to
    // give way when the page is narrow.
    comboBox_Apertura_mat_interno = widgetNominato<MaterialiComboBox>(groupBox_42, "comboBox_Apertura_mat_interno");
    comboBox_Apertura_mat_interno->setFixedHeight(kAltezzaMateriale);
    colonnaTelaio->addWidget(comboBox_Apertura_mat_interno);
    rigaMateriali->addWidget(groupBox_42);
}

// Sets every caption of the page, on the first filling and again at a language change. It creates
// nothing, and relies on the combos still having the rows they were built with.
void MainWindow::traduciPaginaApertura()
{
    // label_aperture is the first widget that creaPaginaApertura stores, so null means the page
    // has not been built. Being set does not prove that building has finished, so this must not be
    // called halfway through it.
    if (!label_aperture)
        return;
    label_aperture->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Aperture:")));
    tiposelezione_aperture->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "(Selezione)")));
    toolButton_altroaperture->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altroaperture->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", ">")));
    // Index 0 is the row with the door icon and index 1 the one with the window icon, as they were
    // added in creaPaginaApertura.
    comboBox_porta_fin->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Porta")));
    comboBox_porta_fin->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "Finestra")));
    label_altezza_apertura->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Altezza:")));
    label_soglia_apertura->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Soglia-davanzale:")));
    lineEdit_soglia_apertura->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "9")));
    label_17->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Inserimento")));
    traduciVoci(comboBox_2, kVociInserimento);
    groupBox_larghezza->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Larghezza")));
    lineEdit_larghezza_apertura->setText(QString());
    groupBox_distanza->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Distanza")));
    label_62->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Tipo(in pianta):")));
    // Row by row with the table used to build the combo: index 3, for example, has the straight
    // niche icon and now gets "Nicchia retta".
    traduciVoci(comboBox_tipo_aperture, kVociTipoPianta);
    checkBox_Mazzette_semplificate->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Semplificate")));
    groupBox_mazzette->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Mazzette:")));
    label_77->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Inverti est/int")));
    pushButton_invertiEsternoInterno->setToolTip(
        traduci(QT_TRANSLATE_NOOP("MainWindow", "Inverte l'esterno e l'interno delle aperture selezionate")));
    // Left blank since the inner groupBox_51 carries the title.
    groupBox_Apertura_Freccia->setTitle(QString());
    groupBox_51->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Geometria (modello 3D)")));
    traduciVoci(comboBox_geometria_aperture, kVociGeometria);
    label_76->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Freccia:")));
    groupBox_44->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Parametrico")));
    toolButton_parametrico->setToolTip(
        traduci(QT_TRANSLATE_NOOP("MainWindow", "Introduce un infisso in modo parametrico")));
    groupBox_43->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Applica infisso")));
    toolButton_applicaInfisso->setToolTip(
        traduci(QT_TRANSLATE_NOOP("MainWindow", "Applica infissi. Adatta un oggetto all'apertura")));
    groupBox_11->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Materiali")));
    groupBox_41->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Vetro")));
    checkBox_Apertura_visibile->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Visibilità del vetro")));
    // The two trailing spaces are part of the lookup key. Trimming them here alone would make an
    // existing translation stop matching.
    checkBox_Apertura_visibile->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Visibile  ")));
    comboBox_Apertura_mat_esterno->setToolTip(
        traduci(QT_TRANSLATE_NOOP("MainWindow", "Materiale del vetro o di un pannello")));
    groupBox_42->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Infisso")));
    // The markup belongs to the lookup key too, and a translation has to carry its own tags; Qt
    // shows such a tooltip as rich text.
    comboBox_Apertura_mat_interno->setToolTip(traduci(QT_TRANSLATE_NOOP(
        "MainWindow", "<html><head/><body><p>Materiale del telaio dell'infisso</p></body></html>")));
    groupBox_50->setTitle(QString());
    pushButton_staccainfisso->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Stacca infisso")));
    for (QLabel* figura : {label_15, label_16, label_64, label_65, label_68, label_69, label_72xx})
        figura->setText(QString());
    // This button and the two below show their icon alone; their tooltips say what they do.
    pushButton_invertiEsternoInterno->setText(QString());
    toolButton_parametrico->setText(QString());
    toolButton_applicaInfisso->setText(QString());
}

} // namespace Ui
