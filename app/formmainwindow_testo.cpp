// The text properties page of the main-window form: the character (font button, size and
// family), the angle, five style switches, the alignment, slant, weight and stretch, and
// the two buttons that enlarge or reduce the text. It holds no logic: the window's slots
// are bound by name and the text fills the page.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// Builds the page in two passes: the first creates the widgets without wording, the second writes
// the translated wording into them and can be repeated when the language changes. The form's
// members link the two passes, since the second reaches through them what the first one made,
// while the layouts are only locals. Small helpers create a named widget and, where it goes
// straight into a column, append it there, so the order of the calls is the order on screen. The
// combo boxes get blank entries first and are then renamed by position.
constexpr int kSpaziaturaPaginaTesto = 2;
constexpr int kMarginiPaginaTesto = 2;
constexpr int kSpaziaturaGruppoTesto = 6;
constexpr int kSpaziaturaAngolo = 0;
constexpr int kPuntiTitoloTesto = 16;
constexpr int kAltezzaTestaTesto = 20;
// The character group: its minimum governs over its smaller maximum.
const QSize kMinimoBottoneFont(70, 30);
constexpr int kAltezzaMinimaDimensione = 20;
constexpr int kLarghezzaMassimaPiuMeno = 50;
constexpr int kLarghezzaSpaziatoreTesto = 20;
constexpr int kAltezzaSpaziatoreTesto = 40;
// Normale, Italico, Obliquo.
constexpr int kVociInclinazione = 3;
// Thin .. Black, and UltraCondensed .. UltraExpanded.
constexpr int kVociPeso = 9;
// Each count drives both the loop that adds blank entries and the loop that names them. The
// static_asserts in traduciPaginaTesto tie it to its text array, so a new entry means changing the
// constant and the array together.
constexpr int kVociStiramento = 9;

// On return the line is only a child of `parent`; unlike aggiungiTesto, this helper leaves it to
// the caller to place it in a layout.
QFrame* lineaOrizzontaleTesto(QWidget* parent, const char* nome)
{
    auto* linea = widgetNominato<QFrame>(parent, nome);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}

// Creates a T and appends it at the bottom of `layout`. Pass as `parent` the widget that `layout`
// is installed on, because a Qt layout manages direct children of that widget and reparents
// others.
template <typename T>
T* aggiungiTesto(QWidget* parent, QVBoxLayout* layout, const char* nome)
{
    auto* w = widgetNominato<T>(parent, nome);
    layout->addWidget(w);
    return w;
}

// Makes room for `voci` entries whose wording comes later. The blanks are needed because
// setItemText changes an existing row and does nothing for an index that is not there.
QComboBox* comboVuotoTesto(QWidget* parent, const char* nome, int voci)
{
    auto* combo = widgetNominato<QComboBox>(parent, nome);
    // Adding the first entry to an empty combo box makes it current, so the box starts on index 0
    // unless something selects another entry.
    for (int i = 0; i < voci; ++i)
        combo->addItem(QString());
    return combo;
}

} // namespace

namespace Ui {

// Fills `pagina` from top to bottom: the heading row, the group boxes and the three bare combo
// boxes. It sets groupBox_5 along the way, which traduciPaginaTesto tests to know that the page
// exists.
void MainWindow::creaPaginaTesto(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_testo", kSpaziaturaPaginaTesto, kMarginiPaginaTesto);

    // The row has no parent widget yet: addLayout below makes it part of the page's column. Its
    // labels are therefore created as children of the page itself.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_testi_titolo", kSpaziaturaGruppoTesto);
    titolotesti = widgetNominato<QLabel>(pagina, "titolotesti");
    // Only the height is capped; QWIDGETSIZE_MAX is Qt's own default maximum and leaves the width
    // free.
    titolotesti->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaTesto));
    titolotesti->setFont(fontPunti(kPuntiTitoloTesto));
    testa->addWidget(titolotesti);
    tiposelezione = widgetNominato<QLabel>(pagina, "tiposelezione");
    tiposelezione->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaTesto));
    testa->addWidget(tiposelezione);
    verticale->addLayout(testa);

    groupBox_5 = widgetNominato<QGroupBox>(pagina, "groupBox_5");
    auto* colonnaCarattere =
        layoutNominato<QVBoxLayout>(groupBox_5, "verticalLayout_groupBox_5", kSpaziaturaGruppoTesto, kMarginiPaginaTesto);
    line = lineaOrizzontaleTesto(groupBox_5, "line");
    colonnaCarattere->addWidget(line);
    auto* rigaFont = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_testi_font", kSpaziaturaGruppoTesto);
    font = widgetNominato<QPushButton>(groupBox_5, "font");
    font->setMinimumSize(kMinimoBottoneFont);
    rigaFont->addWidget(font);
    lineEdit_textsize = widgetNominato<QLineEdit>(groupBox_5, "lineEdit_textsize");
    // A zero width sets no minimum of its own, so the row decides how wide the field gets beside
    // the font button.
    lineEdit_textsize->setMinimumSize(QSize(0, kAltezzaMinimaDimensione));
    rigaFont->addWidget(lineEdit_textsize);
    colonnaCarattere->addLayout(rigaFont);
    fontComboBox = aggiungiTesto<QFontComboBox>(groupBox_5, colonnaCarattere, "fontComboBox");
    line_5 = lineaOrizzontaleTesto(groupBox_5, "line_5");
    colonnaCarattere->addWidget(line_5);
    verticale->addWidget(groupBox_5);

    groupBox_6 = widgetNominato<QGroupBox>(pagina, "groupBox_6");
    auto* colonnaAngolo = layoutNominato<QVBoxLayout>(groupBox_6, "verticalLayout_groupBox_6", kSpaziaturaAngolo,
                                               kMarginiPaginaTesto);
    angoloTesto = aggiungiTesto<QLineEdit>(groupBox_6, colonnaAngolo, "angoloTesto");
    verticale->addWidget(groupBox_6);

    groupBox_4 = widgetNominato<QGroupBox>(pagina, "groupBox_4");
    // Child widgets inherit the locale of their parent unless they set one, so this also reaches
    // the check boxes created below.
    groupBox_4->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    auto* stili =
        layoutNominato<QVBoxLayout>(groupBox_4, "verticalLayout_groupBox_4", kSpaziaturaGruppoTesto, kMarginiPaginaTesto);
    checkBoxgrassetto = aggiungiTesto<QCheckBox>(groupBox_4, stili, "checkBoxgrassetto");
    checkBoxitalico = aggiungiTesto<QCheckBox>(groupBox_4, stili, "checkBoxitalico");
    checkBoxsottolineato = aggiungiTesto<QCheckBox>(groupBox_4, stili, "checkBoxsottolineato");
    checkBoxbarrato = aggiungiTesto<QCheckBox>(groupBox_4, stili, "checkBoxbarrato");
    checkBoxsfondo = aggiungiTesto<QCheckBox>(groupBox_4, stili, "checkBoxsfondo");
    verticale->addWidget(groupBox_4);

    // The bottom margin stays the style's.
    Allineamento = widgetNominato<QGroupBox>(pagina, "Allineamento");
    auto* allinea = layoutNominato<QVBoxLayout>(Allineamento, "verticalLayout_Allineamento", kSpaziaturaGruppoTesto);
    // The margins are read before they are overwritten, because setContentsMargins replaces all
    // four sides at once. Left, top and right become 2 and the bottom gets back the value just
    // read.
    const QMargins stile = allinea->contentsMargins();
    allinea->setContentsMargins(kMarginiPaginaTesto, kMarginiPaginaTesto, kMarginiPaginaTesto, stile.bottom());
    radioButtonSinistra = aggiungiTesto<QRadioButton>(Allineamento, allinea, "radioButtonSinistra");
    // Radio buttons with the same parent exclude one another, so checking this one gives the group
    // a defined start, and a click on either of the other two clears it.
    radioButtonSinistra->setChecked(true);
    radioButtonCentrato = aggiungiTesto<QRadioButton>(Allineamento, allinea, "radioButtonCentrato");
    radioButtonDestra = aggiungiTesto<QRadioButton>(Allineamento, allinea, "radioButtonDestra");
    verticale->addWidget(Allineamento);

    // These three boxes sit directly on the page without a group title, so the current entry is
    // the only text shown for them.
    inclinazionecomboBox = comboVuotoTesto(pagina, "inclinazionecomboBox", kVociInclinazione);
    verticale->addWidget(inclinazionecomboBox);
    comboBoxWeight = comboVuotoTesto(pagina, "comboBoxWeight", kVociPeso);
    verticale->addWidget(comboBoxWeight);
    stretchcomboBox = comboVuotoTesto(pagina, "stretchcomboBox", kVociStiramento);
    verticale->addWidget(stretchcomboBox);

    groupBox_45 = widgetNominato<QGroupBox>(pagina, "groupBox_45");
    auto* dimensioni = layoutNominato<QVBoxLayout>(groupBox_45, "verticalLayout_groupBox_45", kSpaziaturaGruppoTesto,
                                                   kMarginiPaginaTesto);
    // With zero spacing the two buttons have no gap from the layout between them, and each can
    // grow to at most 50 pixels wide.
    auto* piuMeno = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_testi_dimensioni", kSpaziaturaAngolo);
    pushButton_aumentatesto = widgetNominato<QPushButton>(groupBox_45, "pushButton_aumentatesto");
    pushButton_aumentatesto->setMaximumSize(QSize(kLarghezzaMassimaPiuMeno, QWIDGETSIZE_MAX));
    piuMeno->addWidget(pushButton_aumentatesto);
    pushButton_diminuiscitesto = widgetNominato<QPushButton>(groupBox_45, "pushButton_diminuiscitesto");
    pushButton_diminuiscitesto->setMaximumSize(QSize(kLarghezzaMassimaPiuMeno, QWIDGETSIZE_MAX));
    piuMeno->addWidget(pushButton_diminuiscitesto);
    dimensioni->addLayout(piuMeno);
    verticale->addWidget(groupBox_45);

    // The expanding spacer absorbs the spare height, which keeps the controls packed at the top
    // when the page is taller than they need. The column takes ownership of it.
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatoreTesto, kAltezzaSpaziatoreTesto, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

// Writes the wording into the widgets that creaPaginaTesto made. A null groupBox_5 means the page
// has not been built, and then nothing is touched; past that test the other members are used
// unchecked, so the page must have been built completely.
void MainWindow::traduciPaginaTesto()
{
    if (!groupBox_5)
        return;
    titolotesti->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Testi")));
    tiposelezione->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    groupBox_5->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Carattere")));
    font->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Font")));
    groupBox_6->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Angolo")));
    groupBox_4->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Stili")));
    checkBoxgrassetto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Grassetto")));
    checkBoxitalico->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Italico")));
    checkBoxsottolineato->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sottolineato")));
    checkBoxbarrato->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Barrato")));
    checkBoxsfondo->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sfondo")));
    Allineamento->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Allineamento")));
    radioButtonSinistra->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Sinistra")));
    radioButtonCentrato->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Centrato")));
    radioButtonDestra->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Destra")));
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so the array
    // keeps source strings and the lookup happens on each call.
    static const char* const kInclinazioni[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Normale"),
        QT_TRANSLATE_NOOP("MainWindow", "Italico"),
        QT_TRANSLATE_NOOP("MainWindow", "Obliquo"),
    };
    // Position links a text to its entry: index 3 is "Normale" and index 6 is "Grassetto".
    // Reordering the array would rename entries without moving the selection.
    static const char* const kPesi[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Sottile"),        QT_TRANSLATE_NOOP("MainWindow", "Extra Light"),
        QT_TRANSLATE_NOOP("MainWindow", "Light"),          QT_TRANSLATE_NOOP("MainWindow", "Normale"),
        QT_TRANSLATE_NOOP("MainWindow", "Medio"),          QT_TRANSLATE_NOOP("MainWindow", "Semi-grassetto"),
        QT_TRANSLATE_NOOP("MainWindow", "Grassetto"),      QT_TRANSLATE_NOOP("MainWindow", "Grassetto-extra"),
        QT_TRANSLATE_NOOP("MainWindow", "Nero"),
    };
    // Here "Normale" is at index 4, the middle of the nine, with four condensed widths before it
    // and four expanded ones after it.
    static const char* const kStiramenti[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Ultra condensato"), QT_TRANSLATE_NOOP("MainWindow", "Extra condensato"),
        QT_TRANSLATE_NOOP("MainWindow", "Condensato"),       QT_TRANSLATE_NOOP("MainWindow", "Semi condensato"),
        QT_TRANSLATE_NOOP("MainWindow", "Normale"),          QT_TRANSLATE_NOOP("MainWindow", "Semi espanso"),
        QT_TRANSLATE_NOOP("MainWindow", "Espanso"),          QT_TRANSLATE_NOOP("MainWindow", "Extra espanso"),
        QT_TRANSLATE_NOOP("MainWindow", "Ultra espanso"),
    };
    // The arrays take their size from their initialisers, so a forgotten or extra text stops the
    // build here instead of letting the loops below read past the end or skip an entry.
    static_assert(std::size(kInclinazioni) == kVociInclinazione, "one text per slant");
    static_assert(std::size(kPesi) == kVociPeso, "one text per weight");
    static_assert(std::size(kStiramenti) == kVociStiramento, "one text per stretch");
    // Renaming entries in place keeps the current index, so the user's choice survives a change of
    // language; clearing and refilling the box would lose it.
    for (int i = 0; i < kVociInclinazione; ++i)
        inclinazionecomboBox->setItemText(i, traduci(kInclinazioni[i]));
    for (int i = 0; i < kVociPeso; ++i)
        comboBoxWeight->setItemText(i, traduci(kPesi[i]));
    for (int i = 0; i < kVociStiramento; ++i)
        stretchcomboBox->setItemText(i, traduci(kStiramenti[i]));
    groupBox_45->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Modifica dimensioni")));
    pushButton_aumentatesto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "+")));
    pushButton_diminuiscitesto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "-")));
}

} // namespace Ui
