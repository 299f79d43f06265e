// The dimension properties page of the main-window form: the label font with its family
// and size, the rounding of the measures, the marker size, the distance of the text from
// the line, the marker kind and the opaque text background. It holds no logic: the
// window's slots are bound by name, the window fills the marker picker and the dimension
// fills the page.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/markercombobox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// creaPaginaQuote lays out the page from top to bottom and stores each control in a member of the
// form; traduciPaginaQuote then writes the captions through those members. Most controls go
// through aggiungiQuote, so the order of the calls is the order on screen. The title row is the
// exception, being a horizontal layout nested in the vertical one. Translation needs the widgets
// to exist and does nothing while carattere is null.
constexpr int kSpaziaturaPaginaQuote = 2;
constexpr int kMarginiPaginaQuote = 2;
constexpr int kSpaziaturaTestaQuote = 6;
constexpr int kSpaziaturaArrotondamento = 4;
constexpr int kMarginiArrotondamento = 4;
constexpr int kPuntiTitoloQuote = 16;
constexpr int kPuntiCarattereQuote = 10;
constexpr int kAltezzaMassimaMarker = 30;
const QSize kIconaMarker(16, 16);
constexpr int kLarghezzaSpaziatoreQuote = 20;
constexpr int kAltezzaSpaziatoreQuote = 40;

// T cannot be deduced from the arguments, so each call names it and gets back a pointer of that
// exact type. The layout passed must be the one installed on parent, as with carattere and
// colonnaCarattere or pagina and verticale; otherwise the widget would be placed by a layout that
// manages another widget.
template <typename T>
T* aggiungiQuote(QWidget* parent, QVBoxLayout* layout, const char* nome)
{
    auto* w = widgetNominato<T>(parent, nome);
    layout->addWidget(w);
    return w;
}

} // namespace

namespace Ui {

void MainWindow::creaPaginaQuote(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_quote", kSpaziaturaPaginaQuote, kMarginiPaginaQuote);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_quote_titolo", kSpaziaturaTestaQuote);
    label = widgetNominato<QLabel>(pagina, "label");
    label->setFont(fontPunti(kPuntiTitoloQuote));
    testa->addWidget(label);
    tiposelezionequote = widgetNominato<QLabel>(pagina, "tiposelezionequote");
    testa->addWidget(tiposelezionequote);
    verticale->addLayout(testa);

    carattere = widgetNominato<QGroupBox>(pagina, "carattere");
    auto* colonnaCarattere = layoutNominato<QVBoxLayout>(carattere, "verticalLayout_carattere", kSpaziaturaPaginaQuote,
                                             kMarginiPaginaQuote);
    // A plain QFrame serves as the separator: the HLine shape turns it into a horizontal rule.
    line_2 = aggiungiQuote<QFrame>(carattere, colonnaCarattere, "line_2");
    line_2->setFrameShape(QFrame::HLine);
    line_2->setFrameShadow(QFrame::Sunken);
    fontquote = aggiungiQuote<QPushButton>(carattere, colonnaCarattere, "fontquote");
    nomecarattere_quote = aggiungiQuote<QLabel>(carattere, colonnaCarattere, "nomecarattere_quote");
    // The size is fixed at 10 points for both labels, so they stay readable whatever font they
    // describe.
    nomecarattere_quote->setFont(fontPunti(kPuntiCarattereQuote));
    sizecarattere_2 = aggiungiQuote<QLabel>(carattere, colonnaCarattere, "sizecarattere_2");
    sizecarattere_2->setFont(fontPunti(kPuntiCarattereQuote));
    verticale->addWidget(carattere);

    // One parent makes the three buttons exclusive.
    arrotondamento = widgetNominato<QGroupBox>(pagina, "arrotondamento");
    auto* arrotonda = layoutNominato<QVBoxLayout>(arrotondamento, "verticalLayout_arrotondamento",
                                                  kSpaziaturaArrotondamento, kMarginiArrotondamento);
    radioButtonNessuno = aggiungiQuote<QRadioButton>(arrotondamento, arrotonda, "radioButtonNessuno");
    // The group starts with one choice made. The two buttons added next are unchecked, so this one
    // stays on until another is picked, and a click on the checked button does not clear it.
    radioButtonNessuno->setChecked(true);
    radioButton5 = aggiungiQuote<QRadioButton>(arrotondamento, arrotonda, "radioButton5");
    radioButton10 = aggiungiQuote<QRadioButton>(arrotondamento, arrotonda, "radioButton10");
    verticale->addWidget(arrotondamento);

    // Each caption is added just before its field, because only the order in the column links the
    // two.
    label_2 = aggiungiQuote<QLabel>(pagina, verticale, "label_2");
    lineEditDimensioneMarket = aggiungiQuote<QLineEdit>(pagina, verticale, "lineEditDimensioneMarket");
    label_distanzatesto = aggiungiQuote<QLabel>(pagina, verticale, "label_distanzatesto");
    lineEditDistanzaTesto = aggiungiQuote<QLineEdit>(pagina, verticale, "lineEditDistanzaTesto");

    // The window fills it with the marker kinds.
    markercomboBox = aggiungiQuote<MarkerComboBox>(pagina, verticale, "markercomboBox");
    // A newly built policy replaces the widget's own one completely, so the height-for-width flag
    // is read from the old policy and carried over before the new one is set.
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Expanding);
    politica.setHorizontalStretch(0);
    politica.setVerticalStretch(0);
    politica.setHeightForWidth(markercomboBox->sizePolicy().hasHeightForWidth());
    markercomboBox->setSizePolicy(politica);
    // The vertical policy is Expanding, yet this cap stops the combo at 30; height beyond that is
    // left to the spacer at the bottom.
    markercomboBox->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaMarker));
    markercomboBox->setIconSize(kIconaMarker);
    markercomboBox->setFrame(false);
    markercomboBox->setModelColumn(0);

    checkBoxFondo = aggiungiQuote<QCheckBox>(pagina, verticale, "checkBoxFondo");
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatoreQuote, kAltezzaSpaziatoreQuote, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

void MainWindow::traduciPaginaQuote()
{
    // The test on carattere covers the other widgets too, since one call of creaPaginaQuote
    // creates them all.
    if (!carattere)
        return;
    label->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Quote")));
    tiposelezionequote->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    carattere->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Carattere")));
    fontquote->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Font")));
    // Each call puts these two fixed texts back in the labels, over whatever they were showing, so
    // the page has to be filled after translation and not before. The line edits and the marker
    // picker are not touched here and keep their content.
    nomecarattere_quote->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "nomecarattere")));
    sizecarattere_2->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "size")));
    arrotondamento->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Arrotondamento")));
    radioButtonNessuno->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Nessuno")));
    radioButton5->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "5")));
    radioButton10->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "10")));
    label_2->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Dimensione marker")));
    label_distanzatesto->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Distanza testo")));
    checkBoxFondo->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Fondo opaco")));
}

} // namespace Ui
