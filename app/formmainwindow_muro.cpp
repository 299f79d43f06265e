// The wall properties page of the main-window form: the title row, tracing reference,
// border and wall thickness, length and angle, the high-wall switch, the layer build-up
// and a tool box with the two ends and the face materials. It holds no logic: the
// window's slots are bound by name and the wall fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "core/globaliunit.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

constexpr int kSpaziaturaRiga = 6;
constexpr int kMarginiPagina = 2;
constexpr int kSpaziaturaGruppo = 1;
// Left and right margins of the end pages stay the style's.
constexpr int kMargineStile = -1;
constexpr int kMarginiEstremo = 4;

constexpr int kLarghezzaMinimaPaginaMuro = 161;
constexpr int kAltezzaMinimaGruppo = 541;
constexpr int kAltezzaMinimaLunghezza = 60;
constexpr int kAltezzaMinimaStratigrafiaMuro = 40;
// With the maximum on the next line this keeps the tool box between 300 and 330 pixels high,
// whichever of its items is open.
constexpr int kAltezzaMinimaEstremi = 300;
constexpr int kAltezzaMassimaEstremi = 330;

constexpr int kPuntiTitolo = 16;
constexpr int kPuntiEtichettaMuro = 11;
constexpr int kPuntiEtichettaPiccola = 10;
constexpr int kPuntiCampoMuro = 12;
constexpr int kAltezzaMassimaTitolo = 30;
constexpr int kAltezzaMassimaSelezione = 20;
constexpr int kAltezzaRiga = 22;
constexpr int kAltezzaCampo = 20;
constexpr int kLarghezzaMinimaTracciamento = 120;
constexpr int kLarghezzaMinimaSpessore = 70;
constexpr int kVociVisibiliSpessore = 5;
constexpr int kLarghezzaMinimaEstremo = 100;

// The face rows of the materials page.
constexpr int kLatoFigura = 30;
constexpr int kLarghezzaVisibilita = 30;
constexpr int kAltezzaRigaFaccia = 40;
constexpr int kLarghezzaSegnaposto = 20;
const QSize kIconaMaterialeEsterno(16, 20);

constexpr int kLarghezzaSpaziatoreRiga = 40;
constexpr int kAltezzaSpaziatoreRiga = 20;

// Items of the thickness combo: the thin pen, then the numbered ones, which are their
// own names.
const char* const kSpessoriNumerati[] = {
    QT_TRANSLATE_NOOP("MainWindow", "1"), QT_TRANSLATE_NOOP("MainWindow", "2"), QT_TRANSLATE_NOOP("MainWindow", "3"),
    QT_TRANSLATE_NOOP("MainWindow", "4"), QT_TRANSLATE_NOOP("MainWindow", "5"), QT_TRANSLATE_NOOP("MainWindow", "6"),
    QT_TRANSLATE_NOOP("MainWindow", "7"), QT_TRANSLATE_NOOP("MainWindow", "8"), QT_TRANSLATE_NOOP("MainWindow", "9"),
};
// One thin pen plus nine numbered ones gives 10. creaPaginaMuro adds this many blank entries and
// traduciPaginaMuro fills the same range, so a number added to the array reaches both loops
// without another edit.
constexpr int kVociSpessore = 1 + int(std::size(kSpessoriNumerati));
// End 1, end 2, both.
constexpr int kNumEstremiDaModificare = 3;
constexpr int kVociInternoStratigrafia = 2;
// The page's filler below the tool box.
constexpr int kLarghezzaSpaziatoreFondo = 20;
constexpr int kAltezzaSpaziatoreFondo = 40;

// The name under which macOS offers its interface font. On a system without such a family Qt picks
// a substitute, so text widths can differ and the layouts must not count on exact ones.
const char kFamigliaSistema[] = ".AppleSystemUIFont";

// Starts from the application's default font and replaces only family and size, so weight and
// style remain the default ones. The size is in points and has to be greater than zero; the
// callers here pass 10, 11 or 12.
QFont carattereSistema(int punti)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(kFamigliaSistema)});
    f.setPointSize(punti);
    return f;
}

// Returns a row attached to nothing. The caller has to pass it to addLayout, which both places it
// and takes ownership. Widgets put in the row before that need a parent of their own, as the row
// has none to give. Margins are left alone, and a nested Qt layout has none by default.
QHBoxLayout* riga(const char* nome, int spaziatura = kSpaziaturaRiga)
{
    auto* l = new QHBoxLayout();
    l->setObjectName(QString::fromLatin1(nome));
    l->setSpacing(spaziatura);
    return l;
}

// Passing the container to the constructor installs the column as that widget's layout, so the
// container must not have one already: Qt refuses a second layout with a warning. The same margin
// goes on all four sides; the end pages need different ones left and right and so set up their
// columns directly.
QVBoxLayout* colonna(QWidget* contenitore, const char* nome, int spaziatura, int margini)
{
    auto* l = new QVBoxLayout(contenitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->setSpacing(spaziatura);
    l->setContentsMargins(margini, margini, margini, margini);
    return l;
}

// Makes a new spacer per call, because the layout that receives it also deletes it. Horizontally
// it grows over the spare width and can shrink to nothing; vertically it keeps the row at least 20
// pixels high. Put last in a row, it holds the widgets before it to the left.
QSpacerItem* spaziatoreOrizzontale()
{
    return new QSpacerItem(kLarghezzaSpaziatoreRiga, kAltezzaSpaziatoreRiga, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The widget's policy is replaced whole, not adjusted: whatever was set on it earlier and is not
// carried over here is lost, so call this before any further change to the policy.
void politica(QWidget* w, QSizePolicy::Policy orizzontale, QSizePolicy::Policy verticale)
{
    QSizePolicy p(orizzontale, verticale);
    p.setHorizontalStretch(0);
    p.setVerticalStretch(0);
    // Read from the widget's current policy before setSizePolicy overwrites it. A fresh
    // QSizePolicy has the flag off, and a widget whose height depends on its width would lose that
    // relation.
    p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(p);
}

// The width is left free and only the height has a floor, so the field stretches with its row. The
// font comes from the caller: fields on the main page use fontPunti, those on the end pages
// carattereSistema, both asked for 12 points.
QLineEdit* campo(QWidget* parent, const char* nome, const QFont& font)
{
    auto* le = widgetNominato<QLineEdit>(parent, nome);
    le->setMinimumSize(QSize(0, kAltezzaCampo));
    le->setFont(font);
    return le;
}

// A label of an end page: small system font, one line high.
QLabel* etichettaEstremo(QWidget* parent, const char* nome)
{
    auto* l = widgetNominato<QLabel>(parent, nome);
    l->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaSelezione));
    l->setFont(carattereSistema(kPuntiEtichettaPiccola));
    return l;
}

// The picture at the head of a face row.
QLabel* figuraFaccia(QWidget* parent, const char* nome, const char* risorsa)
{
    auto* l = widgetNominato<QLabel>(parent, nome);
    // Equal minimum and maximum pin the label at 30 by 30 whatever the size of the picture. Scaled
    // contents then stretch the picture to fill the square without keeping its proportions, so one
    // that is not square comes out distorted.
    l->setMinimumSize(QSize(kLatoFigura, kLatoFigura));
    l->setMaximumSize(QSize(kLatoFigura, kLatoFigura));
    l->setFont(carattereSistema(kPuntiEtichettaPiccola));
    // A resource that fails to load gives a null pixmap and stops nothing here: the label shows no
    // picture but still takes its square.
    l->setPixmap(QPixmap(QString::fromLatin1(risorsa)));
    l->setScaledContents(true);
    return l;
}

QCheckBox* visibilitaFaccia(QWidget* parent, const char* nome)
{
    auto* c = widgetNominato<QCheckBox>(parent, nome);
    c->setMinimumSize(QSize(kLarghezzaVisibilita, kAltezzaRigaFaccia));
    return c;
}

MaterialiComboBox* materialeFaccia(QWidget* parent, const char* nome)
{
    auto* c = widgetNominato<MaterialiComboBox>(parent, nome);
    // The combo takes the width its row has left, while its height stays at the size hint, raised
    // to 40 by the minimum below. Its entries are not added here.
    politica(c, QSizePolicy::Expanding, QSizePolicy::Fixed);
    c->setMinimumSize(QSize(0, kAltezzaRigaFaccia));
    return c;
}

} // namespace

namespace Ui {

// Nests a group box in the page, stacks the rows in it and ends with the tool box, whose three
// items come from the helpers called near the end. A row is created detached, filled with widgets
// parented to the box around it, then added to the column. Captions are left blank and come from
// traduciPaginaMuro, which has to run once this has returned.
void MainWindow::creaPaginaMuro(QWidget* pagina)
{
    verticalLayout_page_muro = colonna(pagina, "verticalLayout_page_muro", 0, kMarginiPagina);

    groupBox_31 = widgetNominato<QGroupBox>(pagina, "groupBox_31");
    politica(groupBox_31, QSizePolicy::Expanding, QSizePolicy::Preferred);
    groupBox_31->setMinimumSize(QSize(kLarghezzaMinimaPaginaMuro, kAltezzaMinimaGruppo));
    verticalLayout_groupBox_31 = colonna(groupBox_31, "verticalLayout_groupBox_31", kSpaziaturaGruppo, kMarginiPagina);

    // Title row.
    horizontalLayout_muro_titolo = riga("horizontalLayout_muro_titolo");
    label_Muri = widgetNominato<QLabel>(groupBox_31, "label_Muri");
    label_Muri->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaTitolo));
    label_Muri->setFont(fontPunti(kPuntiTitolo));
    horizontalLayout_muro_titolo->addWidget(label_Muri);
    tiposelezione_muri = widgetNominato<QLabel>(groupBox_31, "tiposelezione_muri");
    tiposelezione_muri->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaSelezione));
    horizontalLayout_muro_titolo->addWidget(tiposelezione_muri);
    toolButton_altromuro = pulsanteAltriParametri(groupBox_31, "toolButton_altromuro");
    horizontalLayout_muro_titolo->addWidget(toolButton_altromuro);
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_titolo);

    // Tracing reference: which side of the wall the traced line is.
    horizontalLayout_muro_tracciamento = riga("horizontalLayout_muro_tracciamento");
    label_spessoresolaio_9 = widgetNominato<QLabel>(groupBox_31, "label_spessoresolaio_9");
    label_spessoresolaio_9->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaRiga));
    label_spessoresolaio_9->setFont(fontPunti(kPuntiEtichettaMuro));
    horizontalLayout_muro_tracciamento->addWidget(label_spessoresolaio_9);
    comboBox_tipoTracciamentoMuro = widgetNominato<QComboBox>(groupBox_31, "comboBox_tipoTracciamentoMuro");
    // The order of the entries is shared with traduciPaginaMuro, which names index 0 right, 1
    // centred and 2 left. Moving an icon here without moving its caption there would pair the
    // wrong picture and text.
    comboBox_tipoTracciamentoMuro->addItem(QIcon(QStringLiteral(":/icone/Superiore.png")), QString());
    comboBox_tipoTracciamentoMuro->addItem(QIcon(QStringLiteral(":/icone/AsseMuro.png")), QString());
    comboBox_tipoTracciamentoMuro->addItem(QIcon(QStringLiteral(":/icone/Inferiore.png")), QString());
    comboBox_tipoTracciamentoMuro->setMinimumSize(QSize(kLarghezzaMinimaTracciamento, 0));
    comboBox_tipoTracciamentoMuro->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaRiga));
    horizontalLayout_muro_tracciamento->addWidget(comboBox_tipoTracciamentoMuro);
    horizontalLayout_muro_tracciamento->addItem(spaziatoreOrizzontale());
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_tracciamento);

    // Border (pen) thickness.
    horizontalLayout_muro_bordi = riga("horizontalLayout_muro_bordi");
    label_spessoresolaio_8 = widgetNominato<QLabel>(groupBox_31, "label_spessoresolaio_8");
    politica(label_spessoresolaio_8, QSizePolicy::Preferred, QSizePolicy::Preferred);
    label_spessoresolaio_8->setMinimumSize(QSize(0, kAltezzaRiga));
    label_spessoresolaio_8->setFont(fontPunti(kPuntiEtichettaMuro));
    horizontalLayout_muro_bordi->addWidget(label_spessoresolaio_8);
    comboBox_spessoreMuro = widgetNominato<SpessoreLineaCombo>(groupBox_31, "comboBox_spessoreMuro");
    for (int i = 0; i < kVociSpessore; ++i)
        comboBox_spessoreMuro->addItem(QString());
    politica(comboBox_spessoreMuro, QSizePolicy::Fixed, QSizePolicy::Fixed);
    comboBox_spessoreMuro->setMinimumSize(QSize(kLarghezzaMinimaSpessore, kAltezzaRiga));
    // The list shows at most five of the ten entries at a time where the style honours this limit;
    // the others are reached by scrolling.
    comboBox_spessoreMuro->setMaxVisibleItems(kVociVisibiliSpessore);
    // With a Fixed policy the combo keeps to its size hint, and AdjustToContents makes the
    // standard hint follow the entries. The width can thus adapt to the captions that
    // traduciPaginaMuro writes later, with 70 as the least.
    comboBox_spessoreMuro->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    horizontalLayout_muro_bordi->addWidget(comboBox_spessoreMuro);
    horizontalLayout_muro_bordi->addItem(spaziatoreOrizzontale());
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_bordi);

    // Wall thickness.
    horizontalLayout_muro_spessore = riga("horizontalLayout_muro_spessore");
    label_spessoresolaio_3 = widgetNominato<QLabel>(groupBox_31, "label_spessoresolaio_3");
    label_spessoresolaio_3->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaSelezione));
    label_spessoresolaio_3->setFont(fontPunti(kPuntiEtichettaPiccola));
    horizontalLayout_muro_spessore->addWidget(label_spessoresolaio_3);
    lineEdit_spessoreMuro = campo(groupBox_31, "lineEdit_spessoreMuro", fontPunti(kPuntiCampoMuro));
    horizontalLayout_muro_spessore->addWidget(lineEdit_spessoreMuro);
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_spessore);

    // Length and angle, seen from the end chosen on the left.
    groupBox_37 = widgetNominato<QGroupBox>(groupBox_31, "groupBox_37");
    groupBox_37->setMinimumSize(QSize(0, kAltezzaMinimaLunghezza));
    verticalLayout_groupBox_37 = colonna(groupBox_37, "verticalLayout_groupBox_37", kSpaziaturaRiga, kMarginiPagina);
    horizontalLayout_muro_lunghezza = riga("horizontalLayout_muro_lunghezza", 0);
    comboBox_estremodamodificare = widgetNominato<QComboBox>(groupBox_37, "comboBox_estremodamodificare");
    // Entries 0, 1 and 2 become end 1, end 2 and both in traduciPaginaMuro; code that reads the
    // current index depends on that order.
    for (int i = 0; i < kNumEstremiDaModificare; ++i)
        comboBox_estremodamodificare->addItem(QString());
    comboBox_estremodamodificare->setMinimumSize(QSize(kLarghezzaMinimaEstremo, 0));
    horizontalLayout_muro_lunghezza->addWidget(comboBox_estremodamodificare);
    // This column sits inside a row, so it is created without a container and taken over by
    // addLayout below. Length goes above angle.
    verticalLayout_muro_lunghezza = new QVBoxLayout();
    verticalLayout_muro_lunghezza->setObjectName(QStringLiteral("verticalLayout_muro_lunghezza"));
    verticalLayout_muro_lunghezza->setSpacing(kSpaziaturaGruppo);
    lineEdit_lunghezzamuro = campo(groupBox_37, "lineEdit_lunghezzamuro", fontPunti(kPuntiCampoMuro));
    verticalLayout_muro_lunghezza->addWidget(lineEdit_lunghezzamuro);
    lineEdit_angolomuro = campo(groupBox_37, "lineEdit_angolomuro", fontPunti(kPuntiCampoMuro));
    verticalLayout_muro_lunghezza->addWidget(lineEdit_angolomuro);
    horizontalLayout_muro_lunghezza->addLayout(verticalLayout_muro_lunghezza);
    verticalLayout_groupBox_37->addLayout(horizontalLayout_muro_lunghezza);
    verticalLayout_groupBox_31->addWidget(groupBox_37);

    horizontalLayout_muro_vuoto = riga("horizontalLayout_muro_vuoto");
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_vuoto);

    horizontalLayout_muro_alto = riga("horizontalLayout_muro_alto");
    checkBox_muro_alto = widgetNominato<QCheckBox>(groupBox_31, "checkBox_muro_alto");
    horizontalLayout_muro_alto->addWidget(checkBox_muro_alto);
    verticalLayout_groupBox_31->addLayout(horizontalLayout_muro_alto);

    // Layer build-up: filled at run time from the window's table.
    groupBox_stratigrafiamuro = widgetNominato<QGroupBox>(groupBox_31, "groupBox_stratigrafiamuro");
    groupBox_stratigrafiamuro->setMinimumSize(QSize(0, kAltezzaMinimaStratigrafiaMuro));
    verticalLayout_groupBox_stratigrafiamuro = colonna(groupBox_stratigrafiamuro,
                                                       "verticalLayout_groupBox_stratigrafiamuro", kSpaziaturaRiga,
                                                       kMarginiPagina);
    comboBox_stratigrafiamuro = widgetNominato<QComboBox>(groupBox_stratigrafiamuro, "comboBox_stratigrafiamuro");
    verticalLayout_groupBox_stratigrafiamuro->addWidget(comboBox_stratigrafiamuro);
    // Unlike the build-up combo above, this one has a fixed choice, so its two entries are created
    // here and need only their captions: 0 puts the inside on the right, 1 on the left.
    comboBox_internostratigrafia = widgetNominato<QComboBox>(groupBox_stratigrafiamuro, "comboBox_internostratigrafia");
    for (int i = 0; i < kVociInternoStratigrafia; ++i)
        comboBox_internostratigrafia->addItem(QString());
    verticalLayout_groupBox_stratigrafiamuro->addWidget(comboBox_internostratigrafia);
    verticalLayout_groupBox_31->addWidget(groupBox_stratigrafiamuro);

    toolBox_estremi_muro = widgetNominato<QToolBox>(groupBox_31, "toolBox_estremi_muro");
    politica(toolBox_estremi_muro, QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBox_estremi_muro->setMinimumSize(QSize(kLarghezzaMinimaPaginaMuro, kAltezzaMinimaEstremi));
    toolBox_estremi_muro->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaEstremi));
    // Widgets in the tool box that have no font of their own inherit this one; the labels and
    // fields of the end pages set theirs, at 10 and 12 points.
    toolBox_estremi_muro->setFont(carattereSistema(kPuntiEtichettaMuro));
    // The three calls need toolBox_estremi_muro to exist, since each ends by adding its page to
    // it. Their order is the order of the items: end 1 at index 0, end 2 at 1, materials at 2. Qt
    // makes the first item added current, so end 1 is open at the start.
    creaEstremoMuro1();
    creaEstremoMuro2();
    creaMaterialiMuro();
    verticalLayout_groupBox_31->addWidget(toolBox_estremi_muro);

    // Absorbs the height that the tool box cannot take beyond its maximum of 330, so the rows
    // above stay together instead of spreading out.
    verticalLayout_groupBox_31->addItem(
        new QSpacerItem(kLarghezzaSpaziatoreFondo, kAltezzaSpaziatoreFondo, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_page_muro->addWidget(groupBox_31);

    frame_10 = widgetNominato<QFrame>(pagina, "frame_10");
    frame_10->setMinimumSize(QSize(kLarghezzaMinimaPaginaMuro, 0));
    frame_10->setFrameShape(QFrame::StyledPanel);
    frame_10->setFrameShadow(QFrame::Raised);
    verticalLayout_page_muro->addWidget(frame_10);
}

// Builds the item for end 1 and hangs it in the tool box. creaEstremoMuro2 is its twin, so a field
// added to one page normally belongs on the other and in traduciPaginaMuro as well. Only this end
// has the box that copies its edits across.
void MainWindow::creaEstremoMuro1()
{
    // The page has no parent until addItem on the last line reparents it into the tool box. The
    // widgets made below are its children and are deleted with it.
    page_estremo_1 = new QWidget();
    page_estremo_1->setObjectName(QStringLiteral("page_estremo_1"));
    verticalLayout_page_estremo_1 = new QVBoxLayout(page_estremo_1);
    verticalLayout_page_estremo_1->setObjectName(QStringLiteral("verticalLayout_page_estremo_1"));
    verticalLayout_page_estremo_1->setSpacing(0);
    // A margin of -1 makes a layout installed on a widget ask the style for the value, while top
    // and bottom are fixed at 4. In a nested layout the same -1 would give 0.
    verticalLayout_page_estremo_1->setContentsMargins(kMargineStile, kMarginiEstremo, kMargineStile, kMarginiEstremo);
    const QFont font = carattereSistema(kPuntiCampoMuro);
    label_altezza_1 = etichettaEstremo(page_estremo_1, "label_altezza_1");
    lineEdit_altezzaMuro_1 = campo(page_estremo_1, "lineEdit_altezzaMuro_1", font);
    label_quota_1 = etichettaEstremo(page_estremo_1, "label_quota_1");
    lineEdit_quotaMuro_1 = campo(page_estremo_1, "lineEdit_quotaMuro_1", font);
    label_dist_agg_1 = etichettaEstremo(page_estremo_1, "label_dist_agg_1");
    lineEdit_distMaxAggancio_1 = campo(page_estremo_1, "lineEdit_distMaxAggancio_1", font);
    label_dist_max_int_1 = etichettaEstremo(page_estremo_1, "label_dist_max_int_1");
    lineEdit_distMaxIntersezione_1 = campo(page_estremo_1, "lineEdit_distMaxIntersezione_1", font);
    pushButton_Forza_Fusione_1 = widgetNominato<QPushButton>(page_estremo_1, "pushButton_Forza_Fusione_1");
    // The list runs from top to bottom, each caption right above its field. The casts are needed
    // because a braced list must have one element type and these members point to different widget
    // classes. The pointers are copied when the list is built, so all nine widgets must exist by
    // then.
    for (QWidget* w : {static_cast<QWidget*>(label_altezza_1), static_cast<QWidget*>(lineEdit_altezzaMuro_1),
                       static_cast<QWidget*>(label_quota_1), static_cast<QWidget*>(lineEdit_quotaMuro_1),
                       static_cast<QWidget*>(label_dist_agg_1), static_cast<QWidget*>(lineEdit_distMaxAggancio_1),
                       static_cast<QWidget*>(label_dist_max_int_1),
                       static_cast<QWidget*>(lineEdit_distMaxIntersezione_1),
                       static_cast<QWidget*>(pushButton_Forza_Fusione_1)})
        verticalLayout_page_estremo_1->addWidget(w);
    horizontalLayout_estremo_1_visibile = riga("horizontalLayout_estremo_1_visibile");
    checkBox_vis_ext1 = widgetNominato<QCheckBox>(page_estremo_1, "checkBox_vis_ext1");
    checkBox_vis_ext1->setChecked(true);
    horizontalLayout_estremo_1_visibile->addWidget(checkBox_vis_ext1);
    // Edits of end 1 are copied to end 2 while this is ticked.
    checkBox_copiasu2 = widgetNominato<QCheckBox>(page_estremo_1, "checkBox_copiasu2");
    checkBox_copiasu2->setChecked(true);
    horizontalLayout_estremo_1_visibile->addWidget(checkBox_copiasu2);
    verticalLayout_page_estremo_1->addLayout(horizontalLayout_estremo_1_visibile);
    toolBox_estremi_muro->addItem(page_estremo_1, QString());
}

// Built like end 1 with one difference in structure: there is no copy box, so the visibility box
// goes straight into the column as its tenth widget instead of sharing a row.
void MainWindow::creaEstremoMuro2()
{
    page_estremo_2 = new QWidget();
    page_estremo_2->setObjectName(QStringLiteral("page_estremo_2"));
    verticalLayout_page_estremo_2 = new QVBoxLayout(page_estremo_2);
    verticalLayout_page_estremo_2->setObjectName(QStringLiteral("verticalLayout_page_estremo_2"));
    verticalLayout_page_estremo_2->setSpacing(0);
    verticalLayout_page_estremo_2->setContentsMargins(kMargineStile, kMarginiEstremo, kMargineStile, kMarginiEstremo);
    const QFont font = carattereSistema(kPuntiCampoMuro);
    label_altezza_2 = etichettaEstremo(page_estremo_2, "label_altezza_2");
    lineEdit_altezzaMuro_2 = campo(page_estremo_2, "lineEdit_altezzaMuro_2", font);
    label_quota_2 = etichettaEstremo(page_estremo_2, "label_quota_2");
    lineEdit_quotaMuro_2 = campo(page_estremo_2, "lineEdit_quotaMuro_2", font);
    label_dist_agg_2 = etichettaEstremo(page_estremo_2, "label_dist_agg_2");
    lineEdit_distMaxAggancio_2 = campo(page_estremo_2, "lineEdit_distMaxAggancio_2", font);
    label_dist_max_int_2 = etichettaEstremo(page_estremo_2, "label_dist_max_int_2");
    lineEdit_distMaxIntersezione_2 = campo(page_estremo_2, "lineEdit_distMaxIntersezione_2", font);
    pushButton_Forza_Fusione_2 = widgetNominato<QPushButton>(page_estremo_2, "pushButton_Forza_Fusione_2");
    checkBox_vis_ext2 = widgetNominato<QCheckBox>(page_estremo_2, "checkBox_vis_ext2");
    for (QWidget* w : {static_cast<QWidget*>(label_altezza_2), static_cast<QWidget*>(lineEdit_altezzaMuro_2),
                       static_cast<QWidget*>(label_quota_2), static_cast<QWidget*>(lineEdit_quotaMuro_2),
                       static_cast<QWidget*>(label_dist_agg_2), static_cast<QWidget*>(lineEdit_distMaxAggancio_2),
                       static_cast<QWidget*>(label_dist_max_int_2),
                       static_cast<QWidget*>(lineEdit_distMaxIntersezione_2),
                       static_cast<QWidget*>(pushButton_Forza_Fusione_2), static_cast<QWidget*>(checkBox_vis_ext2)})
        verticalLayout_page_estremo_2->addWidget(w);
    toolBox_estremi_muro->addItem(page_estremo_2, QString());
}

// Builds the third item: the button captioned Inverti, then one row per face in the order outer,
// top, inner, bottom, ends. A row is picture, visibility box and material combo, except for the
// last. The numbers in the label names do not follow the rows (13, 12, 11, 14, 15), so match a
// label by its picture.
void MainWindow::creaMaterialiMuro()
{
    page_materiali = new QWidget();
    page_materiali->setObjectName(QStringLiteral("page_materiali"));
    verticalLayout_page_materiali = colonna(page_materiali, "verticalLayout_page_materiali", 0, kMarginiPagina);
    pushButton_invertimuro = widgetNominato<QPushButton>(page_materiali, "pushButton_invertimuro");
    pushButton_invertimuro->setIcon(QIcon(QStringLiteral(":/icone/Invertimuro.png")));
    verticalLayout_page_materiali->addWidget(pushButton_invertimuro);

    horizontalLayout_faccia_esterna = riga("horizontalLayout_faccia_esterna");
    label_spessoresolaio_13 = figuraFaccia(page_materiali, "label_spessoresolaio_13", ":/icone/MuroFacciaSX.png");
    // AlignLeading and AlignLeft are the same flag in Qt. While the picture is scaled to fill its
    // square the alignment has no visible effect.
    label_spessoresolaio_13->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    checkBox_vis_esterno = visibilitaFaccia(page_materiali, "checkBox_vis_esterno");
    comboBox_materialeMuroEsterno = materialeFaccia(page_materiali, "comboBox_materialeMuroEsterno");
    comboBox_materialeMuroEsterno->setIconSize(kIconaMaterialeEsterno);
    horizontalLayout_faccia_esterna->addWidget(label_spessoresolaio_13);
    horizontalLayout_faccia_esterna->addWidget(checkBox_vis_esterno);
    horizontalLayout_faccia_esterna->addWidget(comboBox_materialeMuroEsterno);
    verticalLayout_page_materiali->addLayout(horizontalLayout_faccia_esterna);

    horizontalLayout_faccia_sopra = riga("horizontalLayout_faccia_sopra");
    label_spessoresolaio_12 = figuraFaccia(page_materiali, "label_spessoresolaio_12", ":/icone/MuroFacciaSuperiore.png");
    checkBox_vis_sopra = visibilitaFaccia(page_materiali, "checkBox_vis_sopra");
    comboBox_materialeMuroSopra = materialeFaccia(page_materiali, "comboBox_materialeMuroSopra");
    horizontalLayout_faccia_sopra->addWidget(label_spessoresolaio_12);
    horizontalLayout_faccia_sopra->addWidget(checkBox_vis_sopra);
    horizontalLayout_faccia_sopra->addWidget(comboBox_materialeMuroSopra);
    verticalLayout_page_materiali->addLayout(horizontalLayout_faccia_sopra);

    horizontalLayout_faccia_interna = riga("horizontalLayout_faccia_interna");
    label_spessoresolaio_11 = figuraFaccia(page_materiali, "label_spessoresolaio_11", ":/icone/MuroFacciaDX.png");
    checkBox_vis_interno = visibilitaFaccia(page_materiali, "checkBox_vis_interno");
    comboBox_materialeMuroInterno = materialeFaccia(page_materiali, "comboBox_materialeMuroInterno");
    horizontalLayout_faccia_interna->addWidget(label_spessoresolaio_11);
    horizontalLayout_faccia_interna->addWidget(checkBox_vis_interno);
    horizontalLayout_faccia_interna->addWidget(comboBox_materialeMuroInterno);
    verticalLayout_page_materiali->addLayout(horizontalLayout_faccia_interna);

    horizontalLayout_faccia_sotto = riga("horizontalLayout_faccia_sotto");
    label_spessoresolaio_14 = figuraFaccia(page_materiali, "label_spessoresolaio_14", ":/icone/MuroFacciaInferiore.png");
    checkBox_vis_sotto = visibilitaFaccia(page_materiali, "checkBox_vis_sotto");
    comboBox_materialeMuroSotto = materialeFaccia(page_materiali, "comboBox_materialeMuroSotto");
    horizontalLayout_faccia_sotto->addWidget(label_spessoresolaio_14);
    horizontalLayout_faccia_sotto->addWidget(checkBox_vis_sotto);
    horizontalLayout_faccia_sotto->addWidget(comboBox_materialeMuroSotto);
    verticalLayout_page_materiali->addLayout(horizontalLayout_faccia_sotto);

    // The ends have no visibility of their own here: a spacer keeps the combo in line.
    horizontalLayout_faccia_estremi = riga("horizontalLayout_faccia_estremi");
    label_spessoresolaio_15 = figuraFaccia(page_materiali, "label_spessoresolaio_15", ":/icone/MuroTeste.png");
    politica(label_spessoresolaio_15, QSizePolicy::Preferred, QSizePolicy::Fixed);
    comboBox_materialeMuroEstremi = materialeFaccia(page_materiali, "comboBox_materialeMuroEstremi");
    horizontalLayout_faccia_estremi->addWidget(label_spessoresolaio_15);
    // The width is fixed, so the combo takes the rest of the row; the height of 40 equals that of
    // a visibility box, so this row is no lower than the other four.
    horizontalLayout_faccia_estremi->addItem(
        new QSpacerItem(kLarghezzaSegnaposto, kAltezzaRigaFaccia, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_faccia_estremi->addWidget(comboBox_materialeMuroEstremi);
    verticalLayout_page_materiali->addLayout(horizontalLayout_faccia_estremi);

    toolBox_estremi_muro->addItem(page_materiali, QString());
}

// Sets captions, titles and tool tips only; measures, check states, current entries and the
// run-time list of build-ups are left as they are. It can therefore run again after a language
// change without disturbing what the wall has filled in.
void MainWindow::traduciPaginaMuro()
{
    // page_materiali is made by the last of the three helpers, so once it is set the rows above
    // and both end pages exist as well. Testing toolBox_estremi_muro instead would let a call
    // through before its pages are there. The test relies on the pointer being null until then.
    if (!page_materiali)
        return;
    label_Muri->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Muri")));
    tiposelezione_muri->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "(Selezione)")));
    toolButton_altromuro->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altromuro->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", ">")));
    label_spessoresolaio_9->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Tracc.:")));
    comboBox_tipoTracciamentoMuro->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Destra")));
    comboBox_tipoTracciamentoMuro->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "Centrato")));
    comboBox_tipoTracciamentoMuro->setItemText(2, traduci(QT_TRANSLATE_NOOP("MainWindow", "Sinistra")));
    label_spessoresolaio_8->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Spessore bordi:")));
    comboBox_spessoreMuro->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Sottile")));
    // The array starts at the first numbered pen while the combo has the thin one at 0, hence the
    // shift: entry 1 takes element 0, the text 1, and entry 9 takes element 8, the text 9. The
    // array holds marked literals, not translations, so the lookup is made afresh on each call.
    for (int i = 1; i < kVociSpessore; ++i)
        comboBox_spessoreMuro->setItemText(i, traduci(kSpessoriNumerati[i - 1]));
    label_spessoresolaio_3->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Spessore:")));
    groupBox_37->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Lunghezza e angolo")));
    comboBox_estremodamodificare->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 1")));
    comboBox_estremodamodificare->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 2")));
    comboBox_estremodamodificare->setItemText(2, traduci(QT_TRANSLATE_NOOP("MainWindow", "Entrambi")));
    checkBox_muro_alto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Alto")));
    groupBox_stratigrafiamuro->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Stratigrafia")));
    comboBox_internostratigrafia->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Interno a destra")));
    comboBox_internostratigrafia->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "Interno a sinistra")));

    // These captions appear on both end pages, so they are looked up once and shared. The literal
    // is also the key in the translation tables: changing it, even by a space, makes an existing
    // translation miss and shows the Italian text until the tables are updated.
    const QString altezza = traduci(QT_TRANSLATE_NOOP("MainWindow", "Altezza:"));
    const QString quota = traduci(QT_TRANSLATE_NOOP("MainWindow", "Quota sul piano:"));
    const QString aggancio = traduci(QT_TRANSLATE_NOOP("MainWindow", "Dist . Max aggancio:"));
    const QString intersezione = traduci(QT_TRANSLATE_NOOP("MainWindow", "Dist. Max intersezione:"));
    const QString fusione = traduci(QT_TRANSLATE_NOOP("MainWindow", "Forza Fusione"));
    const QString visibile = traduci(QT_TRANSLATE_NOOP("MainWindow", "Visibile"));
    label_altezza_1->setText(altezza);
    label_quota_1->setText(quota);
    label_dist_agg_1->setText(aggancio);
    label_dist_max_int_1->setText(intersezione);
    pushButton_Forza_Fusione_1->setText(fusione);
    checkBox_vis_ext1->setText(visibile);
    checkBox_copiasu2->setToolTip(traduci(QT_TRANSLATE_NOOP(
        "MainWindow", "Se selezionato copia sull'estremo 2 i valori modificati neòl'estremo 1")));
    checkBox_copiasu2->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Copia su estr. 2")));
    // The item is found by its page and not by a fixed index, so the caption stays right if the
    // order of the helpers changes.
    toolBox_estremi_muro->setItemText(toolBox_estremi_muro->indexOf(page_estremo_1),
                                      traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 1")));
    label_altezza_2->setText(altezza);
    label_quota_2->setText(quota);
    label_dist_agg_2->setText(aggancio);
    label_dist_max_int_2->setText(intersezione);
    pushButton_Forza_Fusione_2->setText(fusione);
    checkBox_vis_ext2->setText(visibile);
    toolBox_estremi_muro->setItemText(toolBox_estremi_muro->indexOf(page_estremo_2),
                                      traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 2")));

    pushButton_invertimuro->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Inverti")));
    // A QLabel shows either text or a picture, so these labels must stay without text: a caption
    // set here would replace the pixmap given by figuraFaccia.
    for (QLabel* figura : {label_spessoresolaio_13, label_spessoresolaio_12, label_spessoresolaio_11,
                           label_spessoresolaio_14, label_spessoresolaio_15})
        figura->setText(QString());
    // The face boxes have no caption, so the picture at the head of the row is what tells them
    // apart.
    for (QCheckBox* faccia : {checkBox_vis_esterno, checkBox_vis_sopra, checkBox_vis_interno, checkBox_vis_sotto})
        faccia->setText(QString());
    toolBox_estremi_muro->setItemText(toolBox_estremi_muro->indexOf(page_materiali),
                                      traduci(QT_TRANSLATE_NOOP("MainWindow", "Materiali")));
}

} // namespace Ui
