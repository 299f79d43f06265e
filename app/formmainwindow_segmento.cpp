// The segment properties page of the main-window form: the head row, the 2D/3D choice,
// the length and angle seen from the end chosen beside them, and the terminators of both
// ends with their size. It holds no logic: the window's slots are bound by name, the
// window fills the terminator pickers and the segment fills the page.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaPaginaSeg = 1;
constexpr int kMarginiPaginaSeg = 2;
constexpr int kSpaziaturaTestaSeg = 6;
constexpr int kSpaziaturaRigaLunghezza = 0;
constexpr int kPuntiTitoloSeg = 16;
constexpr int kPuntiEtichetteSeg = 11;
constexpr int kRipetizioneAltroSeg = 97;
constexpr int kAltezzaMinimaLunghezzaSeg = 60;
constexpr int kLarghezzaMinimaEstremoSeg = 100;
constexpr int kVociMassimeTerminatore = 10;
constexpr int kLarghezzaSpaziatoreSeg = 20;
constexpr int kAltezzaSpaziatoreSeg = 40;
// "2D", "3D".
constexpr int kVociDimensioniSeg = 2;
// "Estremo 1", "Estremo 2", "Entrambi".
constexpr int kVociEstremoSeg = 3;

QLabel* etichettaSeg(QWidget* parent, const char* nome)
{
    auto* etichetta = widgetNominato<QLabel>(parent, nome);
    etichetta->setFont(fontPunti(kPuntiEtichetteSeg));
    return etichetta;
}

} // namespace

namespace Ui {

void MainWindow::creaPaginaSegmenti(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_segmenti", kSpaziaturaPaginaSeg, kMarginiPaginaSeg);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_segmenti_titolo", kSpaziaturaTestaSeg);
    titolosegmenti = widgetNominato<QLabel>(pagina, "titolosegmenti");
    titolosegmenti->setFont(fontPunti(kPuntiTitoloSeg));
    testa->addWidget(titolosegmenti);
    tiposelezione_seg = widgetNominato<QLabel>(pagina, "tiposelezione_seg");
    testa->addWidget(tiposelezione_seg);
    toolButton_altrosegmento = pulsanteAltriParametri(pagina, "toolButton_altrosegmento");
    toolButton_altrosegmento->setAutoRepeatInterval(kRipetizioneAltroSeg);
    testa->addWidget(toolButton_altrosegmento);
    verticale->addLayout(testa);

    comboBox_5 = widgetNominato<QComboBox>(pagina, "comboBox_5");
    for (int i = 0; i < kVociDimensioniSeg; ++i)
        comboBox_5->addItem(QString());
    verticale->addWidget(comboBox_5);

    // Length and angle, seen from the end chosen on the left.
    groupBox_36 = widgetNominato<QGroupBox>(pagina, "groupBox_36");
    groupBox_36->setMinimumSize(QSize(0, kAltezzaMinimaLunghezzaSeg));
    auto* lunghezza = layoutNominato<QVBoxLayout>(groupBox_36, "verticalLayout_groupBox_36", kSpaziaturaPaginaSeg,
                                                  kMarginiPaginaSeg);
    auto* riga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_segmenti_lunghezza", kSpaziaturaRigaLunghezza);
    comboBox_modificaestremo = widgetNominato<QComboBox>(groupBox_36, "comboBox_modificaestremo");
    for (int i = 0; i < kVociEstremoSeg; ++i)
        comboBox_modificaestremo->addItem(QString());
    comboBox_modificaestremo->setMinimumSize(QSize(kLarghezzaMinimaEstremoSeg, 0));
    riga->addWidget(comboBox_modificaestremo);
    auto* campi = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_segmenti_lunghezza", kSpaziaturaPaginaSeg);
    lineEdit_lunghezzasegmento = widgetNominato<QLineEdit>(groupBox_36, "lineEdit_lunghezzasegmento");
    campi->addWidget(lineEdit_lunghezzasegmento);
    lineEdit_angolosegmento = widgetNominato<QLineEdit>(groupBox_36, "lineEdit_angolosegmento");
    campi->addWidget(lineEdit_angolosegmento);
    riga->addLayout(campi);
    lunghezza->addLayout(riga);
    verticale->addWidget(groupBox_36);

    // The terminators; the group takes the rest of the page's height.
    groupBox_25 = widgetNominato<QGroupBox>(pagina, "groupBox_25");
    auto* terminatori =
        layoutNominato<QVBoxLayout>(groupBox_25, "verticalLayout_groupBox_25", kSpaziaturaPaginaSeg, kMarginiPaginaSeg);
    label_5 = etichettaSeg(groupBox_25, "label_5");
    terminatori->addWidget(label_5);
    comboBox_terminatore1 = widgetNominato<Terminatore1ComboBox>(groupBox_25, "comboBox_terminatore1");
    comboBox_terminatore1->setMaxVisibleItems(kVociMassimeTerminatore);
    comboBox_terminatore1->setFrame(true);
    terminatori->addWidget(comboBox_terminatore1);
    label_6 = etichettaSeg(groupBox_25, "label_6");
    terminatori->addWidget(label_6);
    comboBox_terminatore2 = widgetNominato<Terminatore2ComboBox>(groupBox_25, "comboBox_terminatore2");
    terminatori->addWidget(comboBox_terminatore2);
    label_4 = etichettaSeg(groupBox_25, "label_4");
    terminatori->addWidget(label_4);
    lineEditDimensioneTerminatore = widgetNominato<QLineEdit>(groupBox_25, "lineEditDimensioneTerminatore");
    lineEditDimensioneTerminatore->setText(QString());
    terminatori->addWidget(lineEditDimensioneTerminatore);
    terminatori->addItem(new QSpacerItem(kLarghezzaSpaziatoreSeg, kAltezzaSpaziatoreSeg, QSizePolicy::Minimum,
                                         QSizePolicy::Expanding));
    verticale->addWidget(groupBox_25);
}

void MainWindow::traduciPaginaSegmenti()
{
    if (!groupBox_36)
        return;
    titolosegmenti->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Segmenti")));
    tiposelezione_seg->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrosegmento->setToolTip(traduci(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrosegmento->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", ">")));
    comboBox_5->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "2D")));
    comboBox_5->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "3D")));
    groupBox_36->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Lunghezza e angolo")));
    comboBox_modificaestremo->setItemText(0, traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 1")));
    comboBox_modificaestremo->setItemText(1, traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 2")));
    comboBox_modificaestremo->setItemText(2, traduci(QT_TRANSLATE_NOOP("MainWindow", "Entrambi")));
    groupBox_25->setTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "Terminatore")));
    label_5->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 1")));
    label_6->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Estremo 2")));
    label_4->setText(traduci(QT_TRANSLATE_NOOP("MainWindow", "Dimensione")));
}

} // namespace Ui
