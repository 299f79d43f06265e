// The raster image properties page of the main-window form: the image's size and
// resolution with their link switch, the rotation field and dial, the transparent-colour
// tool (colour, tolerance, apply), resampling, brightness and contrast, and a read-only
// information text. It holds no logic: the window's slots are bound by name and the image
// fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/colorbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDial>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Builds the image properties page as one column of groups, buttons and an information text.
// creaPaginaImmagini creates the widgets from top to bottom, using rigaCampoImmagine for the four
// label-and-field rows and the two small tolerance helpers for the caption under the slider.
// Widgets end up in members of the form, while most layouts are reached through local variables,
// since Qt's parent tree keeps them alive. traduciPaginaImmagini then writes the texts into those
// members and may be repeated, but does nothing before the page exists. Values such as the image
// size are not touched by either method.
constexpr int kSpaziaturaPaginaImm = 2;
constexpr int kMarginiPaginaImm = 2;
constexpr int kSpaziaturaRigaImm = 6;
constexpr int kSpaziaturaGruppoImm = 0;
constexpr int kMarginiTrasparenza = 11;
// Milliseconds between two repeats while the button is held; it counts only when auto-repeat is
// on.
constexpr int kRipetizioneAltroImm = 97;
constexpr int kPuntiTitoloImm = 16;
constexpr int kPuntiCampiImm = 12;
constexpr int kPuntiRotazione = 12;
// The image's own dial: a full turn, its notches about ten pixels apart.
constexpr int kGiroDial = 360;
constexpr qreal kTacchePasso = 10.0;
// Caps the dial's height, so on a tall page the extra space goes to the information text and not
// to an ever larger dial.
constexpr int kAltezzaMassimaDial = 100;
// The stretch works against the other items of the same group, which have 0: spare height in the
// angle group goes to the dial until it reaches its 100 pixels.
constexpr int kStiramentoDial = 50;
// The colour tolerance: the labels under it read 0% and 50% whatever its range.
constexpr int kTolleranzaMinima = 1;
// The slider's value is not the percentage on the labels. With a range of 1 to 125 the middle
// value is 63, which stands halfway between the labels 0% and 50%. Changing the range changes the
// values the slider reports, but not the captions.
constexpr int kTolleranzaMassima = 125;
// Must lie within the range above, or the slider clamps it. At 30 the handle starts (30 - 1) /
// (125 - 1), about 23 percent, of the way along.
constexpr int kTolleranzaIniziale = 30;
constexpr int kTolleranzaTacche = 10;
constexpr int kPuntiEtichetteTolleranza = 9;
constexpr int kAltezzaPulsanteColore = 32;
// Far wider than a screen, so the width is in practice unlimited and the layout decides it.
constexpr int kLarghezzaMassimaPulsanteColore = 333333;
constexpr int kLarghezzaSpaziatoreImm = 40;
constexpr int kAltezzaSpaziatoreImm = 20;
constexpr int kAltezzaMinimaLinea = 10;

// Looks the text up under the context that QT_TRANSLATE_NOOP records at the call, so the two must
// stay equal. The percent signs in "0%" and "50%" come through as they are, because no plural
// count is passed.
QString testoImmagini(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// The family is a request: where it is not installed Qt picks a substitute, so the width of these
// captions can differ between machines. Size and weight are applied in both cases.
QFont fontEtichettaTolleranza()
{
    QFont font(QStringLiteral("Abadi MT Condensed Extra Bold"));
    font.setPointSize(kPuntiEtichetteTolleranza);
    font.setBold(true);
    return font;
}

// Returns a new item at each call because a layout takes ownership of a spacer and deletes it; one
// item must not be added twice. It grows sideways, from a preferred width of 40, and asks for no
// more than 20 in height.
QSpacerItem* spaziatoreTolleranza()
{
    return new QSpacerItem(kLarghezzaSpaziatoreImm, kAltezzaSpaziatoreImm, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

// A row of the size and resolution groups: the axis label beside its field.
QHBoxLayout* rigaCampoImmagine(QWidget* gruppo, const char* nomeRiga, QLabel*& etichetta, const char* nomeEtichetta,
                       QLineEdit*& campo, const char* nomeCampo)
{
    // The row has no parent yet. The caller has to pass it to addLayout, which takes ownership.
    auto* riga = layoutNominato<QHBoxLayout>(nullptr, nomeRiga, kSpaziaturaRigaImm);
    // etichetta and campo are references to the form's pointers, so these assignments fill the
    // members themselves. The first call in creaPaginaImmagini, for example, leaves label_30 and
    // lineEditBaseImmagine set.
    etichetta = widgetNominato<QLabel>(gruppo, nomeEtichetta);
    etichetta->setFont(fontPunti(kPuntiCampiImm));
    riga->addWidget(etichetta);
    campo = widgetNominato<QLineEdit>(gruppo, nomeCampo);
    campo->setFont(fontPunti(kPuntiCampiImm));
    riga->addWidget(campo);
    return riga;
}

} // namespace

namespace Ui {

// Needs a page without a layout, and is meant to run once per form, as a second run would replace
// the members with new widgets. The order of the additions to verticale is the order on screen.
void MainWindow::creaPaginaImmagini(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_Immagini", kSpaziaturaPaginaImm, kMarginiPaginaImm);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_immagini_titolo", kSpaziaturaRigaImm);
    labelImmagini = widgetNominato<QLabel>(pagina, "labelImmagini");
    labelImmagini->setFont(fontPunti(kPuntiTitoloImm));
    testa->addWidget(labelImmagini);
    tiposelezione_immagine = widgetNominato<QLabel>(pagina, "tiposelezione_immagine");
    testa->addWidget(tiposelezione_immagine);
    toolButton_altroimmagini = pulsanteAltriParametri(pagina, "toolButton_altroimmagini");
    // With no arrow, Qt draws the button's icon or, if it has none, the text ">" that
    // traduciPaginaImmagini sets.
    toolButton_altroimmagini->setArrowType(Qt::NoArrow);
    toolButton_altroimmagini->setAutoRepeatInterval(kRipetizioneAltroImm);
    testa->addWidget(toolButton_altroimmagini);
    verticale->addLayout(testa);

    groupBox_21 = widgetNominato<QGroupBox>(pagina, "groupBox_21");
    auto* dimensioni =
        layoutNominato<QVBoxLayout>(groupBox_21, "verticalLayout_groupBox_21", kSpaziaturaGruppoImm, kMarginiPaginaImm);
    // The helper fills the two members while it builds the row, so label_30 and the field can be
    // used once this call returns.
    dimensioni->addLayout(rigaCampoImmagine(groupBox_21, "horizontalLayout_baseimmagine", label_30, "label_30",
                                    lineEditBaseImmagine, "lineEditBaseImmagine"));
    dimensioni->addLayout(rigaCampoImmagine(groupBox_21, "horizontalLayout_altezzaimmagine", label_31, "label_31",
                                    lineEditAltezzaImmagine, "lineEditAltezzaImmagine"));
    verticale->addWidget(groupBox_21);

    groupBox_Risolutione = widgetNominato<QGroupBox>(pagina, "groupBox_Risolutione");
    auto* risoluzione = layoutNominato<QVBoxLayout>(groupBox_Risolutione, "verticalLayout_groupBox_Risolutione",
                                                    kSpaziaturaGruppoImm, kMarginiPaginaImm);
    risoluzione->addLayout(rigaCampoImmagine(groupBox_Risolutione, "horizontalLayout_dpix", label_33, "label_33",
                                     lineEditDPIXImmagine, "lineEditDPIXImmagine"));
    risoluzione->addLayout(rigaCampoImmagine(groupBox_Risolutione, "horizontalLayout_dpiy", label_35, "label_35",
                                     lineEditDPIYImmagine, "lineEditDPIYImmagine"));
    verticale->addWidget(groupBox_Risolutione);

    // Sits directly on the page, between the size and resolution groups and the angle group. It
    // carries no link by itself: nothing here ties the fields together.
    checkBoxCollegatiDimensioni = widgetNominato<QCheckBox>(pagina, "checkBoxCollegatiDimensioni");
    checkBoxCollegatiDimensioni->setFont(fontPunti(kPuntiCampiImm));
    verticale->addWidget(checkBoxCollegatiDimensioni);

    groupBox_22 = widgetNominato<QGroupBox>(pagina, "groupBox_22");
    auto* angolo =
        layoutNominato<QVBoxLayout>(groupBox_22, "verticalLayout_groupBox_22", kSpaziaturaGruppoImm, kMarginiPaginaImm);
    lineEdit_rotazione = widgetNominato<QLineEdit>(groupBox_22, "lineEdit_rotazione");
    lineEdit_rotazione->setFont(fontPunti(kPuntiRotazione));
    angolo->addWidget(lineEdit_rotazione);
    dial = widgetNominato<QDial>(groupBox_22, "dial");
    // A policy replaces the dial's whole previous one, so both directions are given again along
    // with the stretch factors.
    QSizePolicy politicaDial(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politicaDial.setHorizontalStretch(0);
    politicaDial.setVerticalStretch(kStiramentoDial);
    dial->setSizePolicy(politicaDial);
    // QWIDGETSIZE_MAX is Qt's value for no limit, so only the height is capped.
    dial->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaDial));
    // The minimum stays at Qt's default of 0, which makes one unit one degree: 90 is a quarter of
    // a turn.
    dial->setMaximum(kGiroDial);
    dial->setOrientation(Qt::Vertical);
    dial->setInvertedAppearance(false);
    dial->setInvertedControls(false);
    // Wrapping joins the ends of the scale, so the dial can be turned past the full circle. The
    // values 0 and 360 then share one position, and code reading the dial can meet either of them
    // for an unrotated image.
    dial->setWrapping(true);
    // A target in pixels, not in degrees: Qt chooses the actual step between notches from it and
    // from the dial's size.
    dial->setNotchTarget(kTacchePasso);
    dial->setNotchesVisible(true);
    angolo->addWidget(dial);
    verticale->addWidget(groupBox_22);

    groupBox_trasparenza = widgetNominato<QGroupBox>(pagina, "groupBox_trasparenza");
    groupBox_trasparenza->setCheckable(false);
    auto* trasparenza = layoutNominato<QVBoxLayout>(groupBox_trasparenza, "verticalLayout_groupBox_trasparenza",
                                                    kSpaziaturaRigaImm, kMarginiTrasparenza);
    auto* rigaColore = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_coloretrasparenza", kSpaziaturaRigaImm);
    pushButton_coloretrasparenza = widgetNominato<ColorButton>(groupBox_trasparenza, "pushButton_coloretrasparenza");
    // Minimum and maximum height are the same 32 pixels, which fixes the height while the width
    // follows the group.
    pushButton_coloretrasparenza->setMinimumSize(QSize(0, kAltezzaPulsanteColore));
    pushButton_coloretrasparenza->setMaximumSize(QSize(kLarghezzaMassimaPulsanteColore, kAltezzaPulsanteColore));
    // Keeps Enter from pressing the colour button when the form is shown in a dialog.
    pushButton_coloretrasparenza->setAutoDefault(false);
    pushButton_coloretrasparenza->setFlat(true);
    rigaColore->addWidget(pushButton_coloretrasparenza);
    trasparenza->addLayout(rigaColore);
    // Slider and captions get a layout of their own with no spacing, so the captions stay close
    // under the slider while the rest of the group keeps gaps of 6.
    auto* tolleranza = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_tolleranza", kSpaziaturaGruppoImm);
    horizontalSlider_tolleranza = widgetNominato<QSlider>(groupBox_trasparenza, "horizontalSlider_tolleranza");
    // The range is set before the value because setValue clamps to the range in force at that
    // moment. An initial value above Qt's default maximum of 99 would be cut if it came first.
    horizontalSlider_tolleranza->setMinimum(kTolleranzaMinima);
    horizontalSlider_tolleranza->setMaximum(kTolleranzaMassima);
    horizontalSlider_tolleranza->setValue(kTolleranzaIniziale);
    horizontalSlider_tolleranza->setOrientation(Qt::Horizontal);
    horizontalSlider_tolleranza->setTickPosition(QSlider::TicksBothSides);
    horizontalSlider_tolleranza->setTickInterval(kTolleranzaTacche);
    tolleranza->addWidget(horizontalSlider_tolleranza);
    auto* rigaEtichette = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_tolleranza", kSpaziaturaRigaImm);
    label_79 = widgetNominato<QLabel>(groupBox_trasparenza, "label_79");
    label_79->setFont(fontEtichettaTolleranza());
    rigaEtichette->addWidget(label_79);
    // Two equal expanding spacers, here and after the middle label, push the outer captions to the
    // ends of the row and keep "Tolleranza" between them.
    rigaEtichette->addItem(spaziatoreTolleranza());
    label_82 = widgetNominato<QLabel>(groupBox_trasparenza, "label_82");
    label_82->setFont(fontEtichettaTolleranza());
    rigaEtichette->addWidget(label_82);
    rigaEtichette->addItem(spaziatoreTolleranza());
    label_81 = widgetNominato<QLabel>(groupBox_trasparenza, "label_81");
    label_81->setFont(fontEtichettaTolleranza());
    rigaEtichette->addWidget(label_81);
    tolleranza->addLayout(rigaEtichette);
    trasparenza->addLayout(tolleranza);
    pushButton_creatrasparenza = widgetNominato<QPushButton>(groupBox_trasparenza, "pushButton_creatrasparenza");
    trasparenza->addWidget(pushButton_creatrasparenza);
    verticale->addWidget(groupBox_trasparenza);

    pushButton_ricampiona = widgetNominato<QPushButton>(pagina, "pushButton_ricampiona");
    verticale->addWidget(pushButton_ricampiona);
    pushButton_luminositacontrasto = widgetNominato<QPushButton>(pagina, "pushButton_luminositacontrasto");
    verticale->addWidget(pushButton_luminositacontrasto);

    line_9 = widgetNominato<QFrame>(pagina, "line_9");
    // The line itself is thin; the 10 pixels give it some room between the buttons and the text
    // below.
    line_9->setMinimumSize(QSize(0, kAltezzaMinimaLinea));
    line_9->setFrameShape(QFrame::HLine);
    line_9->setFrameShadow(QFrame::Sunken);
    verticale->addWidget(line_9);

    // The last item takes the height left over: the page has no closing spacer.
    textEditInfo = widgetNominato<QTextEdit>(pagina, "textEditInfo");
    // Without a frame the text looks like part of the page and not like a field to fill in.
    textEditInfo->setFrameShape(QFrame::NoFrame);
    textEditInfo->setFrameShadow(QFrame::Plain);
    textEditInfo->setLineWidth(0);
    // Changes made by the program leave no undo history behind.
    textEditInfo->setUndoRedoEnabled(false);
    // The flags allow selecting, and so copying, with mouse or keyboard, but not editing. Leaving
    // out the editable flag is what makes the text read-only, so there is no separate setReadOnly
    // call; code can still replace the content.
    textEditInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verticale->addWidget(textEditInfo);
}

// The size group is tested on behalf of the whole page, since creaPaginaImmagini runs straight
// through and sets all the members used here. It relies on that pointer being null beforehand.
void MainWindow::traduciPaginaImmagini()
{
    if (!groupBox_21)
        return;
    labelImmagini->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Immagini")));
    tiposelezione_immagine->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altroimmagini->setToolTip(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altroimmagini->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_21->setTitle(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Dimensioni")));
    // The resolution labels use the same source texts "x" and "y" in the same context, so each
    // pair shares one translation and cannot be worded differently.
    label_30->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "x")));
    label_31->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "y")));
    groupBox_Risolutione->setTitle(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Risoluzione dpi")));
    label_33->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "x")));
    label_35->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "y")));
    checkBoxCollegatiDimensioni->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Collegati")));
    groupBox_22->setTitle(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Angolo")));
    groupBox_trasparenza->setTitle(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Trasparenza")));
    pushButton_coloretrasparenza->setToolTip(
        testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "COlore della trasparenza")));
    // Placeholder caption; a later run of this method writes it again over any text the button has
    // been given since.
    pushButton_coloretrasparenza->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "--")));
    label_79->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "0%")));
    label_82->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Tolleranza")));
    // The tooltip hangs on the "50%" label alone, not on the slider or on the word beside it.
    label_81->setToolTip(
        testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Tolleranza del colore rispetto a quello scelto")));
    label_81->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "50%")));
    pushButton_creatrasparenza->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Crea trasparenza")));
    pushButton_ricampiona->setText(testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Ricampiona")));
    pushButton_luminositacontrasto->setToolTip(testoImmagini(
        QT_TRANSLATE_NOOP("MainWindow", "Modifica luminosità e contrasto dell'immagine selezionata")));
    // The accented letter needs this source file to stay in UTF-8, the encoding Qt assumes for
    // such literals; another encoding would garble the text and miss the catalogue entry.
    pushButton_luminositacontrasto->setText(
        testoImmagini(QT_TRANSLATE_NOOP("MainWindow", "Luminosità - Contrasto")));
}

} // namespace Ui
