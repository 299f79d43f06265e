// The stairs properties page of the main-window form: the head row and a tool box whose
// first page holds the plan geometry of the flight (elevation, treads, rise, width, the
// landings with their winders, the arrow) and whose second what the 3D model shows (tread
// thickness and nosing, the structure, the four materials). It holds no logic: the
// window's slots are bound by name and the stair fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaPaginaScala = 2;
constexpr int kMarginiPaginaScala = 2;
constexpr int kSpaziaturaTestaScala = 6;
constexpr int kMargineBassoGeometria = 12;
constexpr int kRipetizioneAltroScala = 97;
constexpr int kAltezzaMinimaToolBoxScala = 500;
constexpr int kPuntiTitoloScala = 16;
constexpr int kPuntiEtichettaScala = 10;
constexpr int kPuntiCampoScala = 12;
constexpr int kPuntiSceltaScala = 11;
constexpr int kAltezzaEtichettaMateriale = 20;
constexpr int kAltezzaMaterialeScala = 40;
// The winder combos' entries: none, on the left, on the right.
constexpr int kVociVentaglio = 3;
constexpr int kLarghezzaSpaziatoreScala = 20;
constexpr int kAltezzaSpaziatoreScala = 40;

QString testoScala(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

QSpacerItem* spaziatoreScala()
{
    return new QSpacerItem(kLarghezzaSpaziatoreScala, kAltezzaSpaziatoreScala, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

// A small label standing above its field.
QLabel* etichettaScala(QWidget* pagina, QVBoxLayout* colonna, const char* nome)
{
    auto* etichetta = widgetNominato<QLabel>(pagina, nome);
    etichetta->setFont(fontPunti(kPuntiEtichettaScala));
    colonna->addWidget(etichetta);
    return etichetta;
}

QLineEdit* campoScala(QWidget* pagina, QVBoxLayout* colonna, const char* nome)
{
    auto* campo = widgetNominato<QLineEdit>(pagina, nome);
    campo->setFont(fontPunti(kPuntiCampoScala));
    colonna->addWidget(campo);
    return campo;
}

QComboBox* ventaglioScala(QWidget* pagina, QVBoxLayout* colonna, const char* nome)
{
    auto* combo = widgetNominato<QComboBox>(pagina, nome);
    combo->setFont(fontPunti(kPuntiSceltaScala));
    for (int i = 0; i < kVociVentaglio; ++i)
        combo->addItem(QString());
    colonna->addWidget(combo);
    return combo;
}

QCheckBox* casellaScala(QWidget* pagina, QVBoxLayout* colonna, const char* nome)
{
    auto* casella = widgetNominato<QCheckBox>(pagina, nome);
    casella->setFont(fontPunti(kPuntiSceltaScala));
    colonna->addWidget(casella);
    return casella;
}

MaterialiComboBox* materialeScala(QWidget* pagina, QVBoxLayout* colonna, QLabel*& etichetta,
                                  const char* nomeEtichetta, const char* nome)
{
    etichetta = etichettaScala(pagina, colonna, nomeEtichetta);
    etichetta->setMinimumSize(QSize(0, kAltezzaEtichettaMateriale));
    auto* combo = widgetNominato<MaterialiComboBox>(pagina, nome);
    combo->setMinimumSize(QSize(0, kAltezzaMaterialeScala));
    colonna->addWidget(combo);
    return combo;
}

} // namespace

namespace Ui {

void MainWindow::creaPaginaScale(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_scale", kSpaziaturaPaginaScala, kMarginiPaginaScala);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_scale_titolo", kSpaziaturaTestaScala);
    titoloarchi_3 = widgetNominato<QLabel>(pagina, "titoloarchi_3");
    titoloarchi_3->setFont(fontPunti(kPuntiTitoloScala));
    testa->addWidget(titoloarchi_3);
    tiposelezione_scale = widgetNominato<QLabel>(pagina, "tiposelezione_scale");
    testa->addWidget(tiposelezione_scale);
    toolButton_altroscala = pulsanteAltriParametri(pagina, "toolButton_altroscala");
    toolButton_altroscala->setArrowType(Qt::NoArrow);
    toolButton_altroscala->setAutoRepeatInterval(kRipetizioneAltroScala);
    testa->addWidget(toolButton_altroscala);
    verticale->addLayout(testa);

    toolBox = widgetNominato<QToolBox>(pagina, "toolBox");
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Expanding);
    politica.setHorizontalStretch(0);
    politica.setVerticalStretch(0);
    politica.setHeightForWidth(toolBox->sizePolicy().hasHeightForWidth());
    toolBox->setSizePolicy(politica);
    toolBox->setMinimumSize(QSize(0, kAltezzaMinimaToolBoxScala));
    toolBox->setAutoFillBackground(false);

    toolBoxPage1 = widgetNominato<QWidget>(nullptr, "toolBoxPage1");
    auto* geometria = layoutNominato<QVBoxLayout>(toolBoxPage1, "verticalLayout_toolBoxPage1", 0);
    geometria->setContentsMargins(kMarginiPaginaScala, kMarginiPaginaScala, kMarginiPaginaScala,
                                  kMargineBassoGeometria);
    label_42 = etichettaScala(toolBoxPage1, geometria, "label_42");
    lineEdit_quotainiziale = campoScala(toolBoxPage1, geometria, "lineEdit_quotainiziale");
    label_41 = etichettaScala(toolBoxPage1, geometria, "label_41");
    lineEdit_pedata = campoScala(toolBoxPage1, geometria, "lineEdit_pedata");
    label_47 = etichettaScala(toolBoxPage1, geometria, "label_47");
    lineEdit_numeropedate = campoScala(toolBoxPage1, geometria, "lineEdit_numeropedate");
    label_44 = etichettaScala(toolBoxPage1, geometria, "label_44");
    lineEdit_pedatevisibili = campoScala(toolBoxPage1, geometria, "lineEdit_pedatevisibili");
    label_46 = etichettaScala(toolBoxPage1, geometria, "label_46");
    lineEdit_dislivello = campoScala(toolBoxPage1, geometria, "lineEdit_dislivello");
    label_39 = etichettaScala(toolBoxPage1, geometria, "label_39");
    lineEdit_alzata = campoScala(toolBoxPage1, geometria, "lineEdit_alzata");
    label_spessoresoletta = etichettaScala(toolBoxPage1, geometria, "label_spessoresoletta");
    lineEdit_spessoresoletta = campoScala(toolBoxPage1, geometria, "lineEdit_spessoresoletta");
    label_43 = etichettaScala(toolBoxPage1, geometria, "label_43");
    lineEdit_largezza = campoScala(toolBoxPage1, geometria, "lineEdit_largezza");
    label_48 = etichettaScala(toolBoxPage1, geometria, "label_48");
    lineEdit_pianerottoloiniziale = campoScala(toolBoxPage1, geometria, "lineEdit_pianerottoloiniziale");
    comboBox_ventaglioiniziale = ventaglioScala(toolBoxPage1, geometria, "comboBox_ventaglioiniziale");
    label_40 = etichettaScala(toolBoxPage1, geometria, "label_40");
    lineEdit_pianerottolofine = campoScala(toolBoxPage1, geometria, "lineEdit_pianerottolofine");
    comboBox_ventagliofinale = ventaglioScala(toolBoxPage1, geometria, "comboBox_ventagliofinale");
    checkBox_mostrafreccia = casellaScala(toolBoxPage1, geometria, "checkBox_mostrafreccia");
    toolBox->addItem(toolBoxPage1, QStringLiteral("Geometria"));

    toolBoxPage2 = widgetNominato<QWidget>(nullptr, "toolBoxPage2");
    auto* viste = layoutNominato<QVBoxLayout>(toolBoxPage2, "verticalLayout_toolBoxPage2", 0, kMarginiPaginaScala);
    label_49 = etichettaScala(toolBoxPage2, viste, "label_49");
    lineEdit_spessorepedata = campoScala(toolBoxPage2, viste, "lineEdit_spessorepedata");
    label_50 = etichettaScala(toolBoxPage2, viste, "label_50");
    lineEdit_aggettopedata = campoScala(toolBoxPage2, viste, "lineEdit_aggettopedata");
    checkBox_mostrastruttura = casellaScala(toolBoxPage2, viste, "checkBox_mostrastruttura");
    label_29 = widgetNominato<QLabel>(toolBoxPage2, "label_29");
    viste->addWidget(label_29);
    comboBox_materialepedate = materialeScala(toolBoxPage2, viste, label_51, "label_51", "comboBox_materialepedate");
    comboBox_materialealzate = materialeScala(toolBoxPage2, viste, label_52, "label_52", "comboBox_materialealzate");
    comboBox_materialefianchi = materialeScala(toolBoxPage2, viste, label_53, "label_53", "comboBox_materialefianchi");
    comboBox_materialeinferiore =
        materialeScala(toolBoxPage2, viste, label_54, "label_54", "comboBox_materialeinferiore");
    comboBox_materialeinferiore->setFrame(true);
    viste->addItem(spaziatoreScala());
    toolBox->addItem(toolBoxPage2, QStringLiteral("Viste 3D"));
    verticale->addWidget(toolBox);

    verticale->addItem(spaziatoreScala());
}

void MainWindow::traduciPaginaScale()
{
    if (!toolBox)
        return;
    titoloarchi_3->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Scale")));
    tiposelezione_scale->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altroscala->setToolTip(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altroscala->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", ">")));
    label_42->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Quota iniziale")));
    label_41->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Pedata")));
    label_47->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Numero pedate")));
    label_44->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Pedate visibili")));
    label_46->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Dislivello")));
    label_39->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Alzata")));
    label_spessoresoletta->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Spessore soletta")));
    label_43->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Larghezza")));
    label_48->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Pianerottolo iniz.")));
    label_40->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Pianerottolo fine")));
    const char* const ventagli[kVociVentaglio] = {
        QT_TRANSLATE_NOOP("MainWindow", "Senza ventaglio"),
        QT_TRANSLATE_NOOP("MainWindow", "Ventaglio a sinistra"),
        QT_TRANSLATE_NOOP("MainWindow", "Ventaglio a destra"),
    };
    for (int i = 0; i < kVociVentaglio; ++i) {
        comboBox_ventaglioiniziale->setItemText(i, testoScala(ventagli[i]));
        comboBox_ventagliofinale->setItemText(i, testoScala(ventagli[i]));
    }
    checkBox_mostrafreccia->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Mostra freccia")));
    toolBox->setItemText(toolBox->indexOf(toolBoxPage1), testoScala(QT_TRANSLATE_NOOP("MainWindow", "Geometria")));
    label_49->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Spessore pedate")));
    label_50->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Aggetto pedate")));
    checkBox_mostrastruttura->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Mostra struttura")));
    label_29->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Materiali")));
    label_51->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Pedate")));
    label_52->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Alzate")));
    label_53->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Fianchi")));
    label_54->setText(testoScala(QT_TRANSLATE_NOOP("MainWindow", "Faccia inferiore")));
    toolBox->setItemText(toolBox->indexOf(toolBoxPage2), testoScala(QT_TRANSLATE_NOOP("MainWindow", "Viste 3D")));
}

} // namespace Ui
