// The arc properties page of the main-window form: the choice between an open arc and a
// sector, the radius, the two angles and the border and background switches. It holds
// no logic: the window's slots are bound by name and the arc fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Builds the arc page from top to bottom in one vertical layout and gives it its words in a
// separate pass. creaPaginaArchi makes the widgets and stores them in the window's members;
// traduciPaginaArchi then writes titles, labels and tooltips through those members, so it has to
// come second and can run again for another language. The helpers serve one pass each:
// pulsanteTipoArco the building, testoArco the translation.
constexpr int kSpaziaturaPaginaArco = 2;
constexpr int kMarginiPaginaArco = 2;
constexpr int kSpaziaturaRigaArco = 6;
constexpr int kMarginiTipoArco = 11;
constexpr int kPuntiTitoloArco = 16;
constexpr int kPuntiEtichettaArco = 11;
constexpr int kAltezzaTitoloArco = 30;
constexpr int kAltezzaEtichettaArco = 20;
constexpr int kRipetizioneAltroArco = 97;
constexpr int kLatoIconaTipoArco = 32;
constexpr int kAltezzaMassimaTipoArco = 90;
constexpr int kAltezzaMassimaDatiArco = 180;
constexpr int kAltezzaMinimaBordoArco = 30;
constexpr int kLarghezzaSpaziatoreArco = 20;
constexpr int kAltezzaSpaziatoreArco = 446;

// Both buttons must get the same parent, because Qt applies auto-exclusion among siblings:
// checking one unchecks the other, and a click cannot switch off the one that is on. One call
// passes true for spuntato, so the pair starts with a single choice.
QToolButton* pulsanteTipoArco(QWidget* parent, const char* nome, const char* icona, bool spuntato)
{
    auto* b = widgetNominato<QToolButton>(parent, nome);
    b->setIcon(QIcon(QString::fromLatin1(icona)));
    b->setIconSize(QSize(kLatoIconaTipoArco, kLatoIconaTipoArco));
    b->setCursor(QCursor(Qt::PointingHandCursor));
    b->setCheckable(true);
    b->setChecked(spuntato);
    b->setAutoExclusive(true);
    return b;
}

QString testoArco(const char* testo)
{
    // The context has to be the same "MainWindow" that the QT_TRANSLATE_NOOP marks carry; under
    // another one the lookup finds nothing and the Italian source text comes back.
    return QCoreApplication::translate("MainWindow", testo);
}

} // namespace

namespace Ui {

// Runs once per window object. The order in which items join verticale is their order on screen,
// so moving a block here moves it on the page.
void MainWindow::creaPaginaArchi(QWidget* pagina)
{
    auto* verticale = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_archi", kSpaziaturaPaginaArco,
                                              kMarginiPaginaArco);
    // Given a null parent because it is nested: addLayout below hands it to verticale, which owns
    // it from then on.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_archi_titolo", kSpaziaturaRigaArco, 0);
    titoloarchi = widgetNominato<QLabel>(pagina, "titoloarchi");
    titoloarchi->setFont(fontPunti(kPuntiTitoloArco));
    titoloarchi->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloArco));
    testa->addWidget(titoloarchi);
    tiposelezione_poligoni_3 = widgetNominato<QLabel>(pagina, "tiposelezione_poligoni_3");
    tiposelezione_poligoni_3->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloArco));
    testa->addWidget(tiposelezione_poligoni_3);
    toolButton_altroarco = pulsanteAltriParametri(pagina, "toolButton_altroarco");
    toolButton_altroarco->setArrowType(Qt::NoArrow);
    toolButton_altroarco->setAutoRepeatInterval(kRipetizioneAltroArco);
    testa->addWidget(toolButton_altroarco);
    verticale->addLayout(testa);

    groupBox_8 = widgetNominato<QGroupBox>(pagina, "groupBox_8");
    groupBox_8->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaTipoArco));
    auto* tipo = layoutNominato<QHBoxLayout>(groupBox_8, "horizontalLayout_groupBox_8", kSpaziaturaRigaArco,
                                         kMarginiTipoArco);
    toolButton_arcoaperto = pulsanteTipoArco(groupBox_8, "toolButton_arcoaperto", ":/icone/arcoaperto.png", true);
    tipo->addWidget(toolButton_arcoaperto);
    toolButton_arcoconsettore =
        pulsanteTipoArco(groupBox_8, "toolButton_arcoconsettore", ":/icone/arcosettore.png", false);
    tipo->addWidget(toolButton_arcoconsettore);
    verticale->addWidget(groupBox_8);

    groupBox_9 = widgetNominato<QGroupBox>(pagina, "groupBox_9");
    groupBox_9->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaDatiArco));
    auto* dati = layoutNominato<QVBoxLayout>(groupBox_9, "verticalLayout_groupBox_9", kSpaziaturaRigaArco,
                                         kMarginiPaginaArco);
    // Each row ties a label and a line edit to the members that will hold them, so one loop builds
    // the three pairs. The second row, for example, leaves label_13 and angoloIniziale set, the
    // label standing above its field. A new field needs a row here and a text in
    // traduciPaginaArchi.
    const struct {
        QLabel* MainWindow::*etichetta;
        QLineEdit* MainWindow::*campo;
        const char* nomeEtichetta;
        const char* nomeCampo;
    } righe[] = {
        {&MainWindow::label_12, &MainWindow::raggioArco, "label_12", "raggioArco"},
        {&MainWindow::label_13, &MainWindow::angoloIniziale, "label_13", "angoloIniziale"},
        {&MainWindow::label_14, &MainWindow::angoloFinale, "label_14", "angoloFinale"},
    };
    for (const auto& riga : righe) {
        QLabel* etichetta = widgetNominato<QLabel>(groupBox_9, riga.nomeEtichetta);
        etichetta->setFont(fontPunti(kPuntiEtichettaArco));
        etichetta->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaArco));
        // The dot binds more tightly than ->*, so riga.etichetta is read first and picks the
        // member; the local etichetta is the value stored in it.
        this->*riga.etichetta = etichetta;
        dati->addWidget(etichetta);
        this->*riga.campo = widgetNominato<QLineEdit>(groupBox_9, riga.nomeCampo);
        dati->addWidget(this->*riga.campo);
    }
    verticale->addWidget(groupBox_9);

    checkBox_bordovisibileArco = widgetNominato<QCheckBox>(pagina, "checkBox_bordovisibileArco");
    checkBox_bordovisibileArco->setMinimumSize(QSize(0, kAltezzaMinimaBordoArco));
    verticale->addWidget(checkBox_bordovisibileArco);
    checkBox_sfondoopacoarco = widgetNominato<QCheckBox>(pagina, "checkBox_sfondoopacoarco");
    verticale->addWidget(checkBox_sfondoopacoarco);
    // Expanding vertically, the spacer takes the spare height and keeps the controls at the top;
    // its own height is a preferred one and can shrink. The layout owns it.
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatoreArco, kAltezzaSpaziatoreArco, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

void MainWindow::traduciPaginaArchi()
{
    // groupBox_9 stands for the whole page: while it is null there is nothing to translate. This
    // relies on the member starting as null and on no call arriving while creaPaginaArchi is still
    // running, since the check boxes are made after the group box.
    if (!groupBox_9)
        return;
    titoloarchi->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Archi")));
    tiposelezione_poligoni_3->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altroarco->setToolTip(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altroarco->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_8->setTitle(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Tipo")));
    toolButton_arcoaperto->setToolTip(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Arco aperto")));
    toolButton_arcoconsettore->setToolTip(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Settore di cerchio")));
    groupBox_9->setTitle(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Dati")));
    label_12->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Raggio")));
    label_13->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Angolo iniziale")));
    label_14->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Angolo finale")));
    checkBox_bordovisibileArco->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Bordo visibile")));
    checkBox_sfondoopacoarco->setText(testoArco(QT_TRANSLATE_NOOP("MainWindow", "Sfondo opaco")));
}

} // namespace Ui
