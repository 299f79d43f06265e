// The 3D object properties page of the main-window form: the object's three sizes with
// the proportion lock, its elevation and its visibility in the 3D view, and the list of
// the materials inside it with the button that swaps the chosen one. It holds no logic:
// the window's slots are bound by name and the object fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaPaginaOggetto = 2;
constexpr int kMarginiPaginaOggetto = 2;
constexpr int kSpaziaturaRigaOggetto = 6;
constexpr int kMarginiMaterialiOggetto = 11;
constexpr int kPuntiTitoloOggetto = 16;
constexpr int kPuntiCampiOggetto = 12;
constexpr int kPuntiProporzione = 11;
// Milliseconds between two repeated clicks while the button is held down; Qt uses the value when
// the button's auto-repeat is on.
constexpr int kRipetizioneAltroOggetto = 97;
// The one-letter labels keep their width whatever the panel's: the fields take the rest.
constexpr int kLarghezzaLetteraOggetto = 20;
constexpr int kAltezzaProporzione = 30;
constexpr int kAltezzaVisibile3D = 40;
// Keeps several rows of the material list in view when the panel is short, since the list shares
// the group with the button below it.
constexpr int kAltezzaMinimaMateriali = 200;
constexpr int kLarghezzaSpaziatoreOggetto = 20;
constexpr int kAltezzaSpaziatoreOggetto = 40;

// Looks a source text up in the "MainWindow" context at the moment of the call. Callers wrap their
// literals in QT_TRANSLATE_NOOP with the same context, so that lupdate collects them; if the two
// contexts differed, the lookup would fall back to the Italian source text.
QString testoOggetto(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// A size row: the one-letter label beside its field.
QHBoxLayout* rigaMisuraOggetto(QWidget* gruppo, const char* nomeRiga, QLabel*& etichetta, const char* nomeEtichetta,
                               QLineEdit*& campo, const char* nomeCampo)
{
    // The row starts without a parent, so the caller must hand it to a layout with addLayout,
    // which then owns it. The label and the field come back through the reference parameters: the
    // first call in creaPaginaOggetto passes label_36 and lineEditbase, and both form members are
    // set when it returns.
    auto* riga = layoutNominato<QHBoxLayout>(nullptr, nomeRiga, kSpaziaturaRigaOggetto);
    etichetta = widgetNominato<QLabel>(gruppo, nomeEtichetta);
    etichetta->setFont(fontPunti(kPuntiCampiOggetto));
    // Equal minimum and maximum widths of 20 pixels pin the column, so the fields of all the rows
    // start at the same x. Heights from 0 to QWIDGETSIZE_MAX leave the vertical size to the row.
    etichetta->setMinimumSize(QSize(kLarghezzaLetteraOggetto, 0));
    etichetta->setMaximumSize(QSize(kLarghezzaLetteraOggetto, QWIDGETSIZE_MAX));
    riga->addWidget(etichetta);
    campo = widgetNominato<QLineEdit>(gruppo, nomeCampo);
    campo->setFont(fontPunti(kPuntiCampiOggetto));
    riga->addWidget(campo);
    return riga;
}

} // namespace

namespace Ui {

// Builds the page from top to bottom: title row, geometry group, materials group, stretch. The
// order of the add calls is the order on screen, and the order in which the widgets are created
// gives the default Tab order. Labels, titles and tooltips stay empty here, and
// traduciPaginaOggetto writes them, so it has to run afterwards and again at a change of language.
void MainWindow::creaPaginaOggetto(QWidget* pagina)
{
    verticalLayout_page_oggetto = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_oggetto",
                                                              kSpaziaturaPaginaOggetto, kMarginiPaginaOggetto);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_oggetto_titolo", kSpaziaturaRigaOggetto);
    labeloggetto = widgetNominato<QLabel>(pagina, "labeloggetto");
    labeloggetto->setFont(fontPunti(kPuntiTitoloOggetto));
    testa->addWidget(labeloggetto);
    tiposelezione_oggetto = widgetNominato<QLabel>(pagina, "tiposelezione_oggetto");
    testa->addWidget(tiposelezione_oggetto);
    toolButton_altrooggetto = pulsanteAltriParametri(pagina, "toolButton_altrooggetto");
    // A tool button with an arrow type draws the arrow in place of its icon; NoArrow leaves room
    // for the ">" that traduciPaginaOggetto sets as text.
    toolButton_altrooggetto->setArrowType(Qt::NoArrow);
    toolButton_altrooggetto->setAutoRepeatInterval(kRipetizioneAltroOggetto);
    testa->addWidget(toolButton_altrooggetto);
    verticalLayout_page_oggetto->addLayout(testa);

    groupBox_24 = widgetNominato<QGroupBox>(pagina, "groupBox_24");
    auto* geometria = layoutNominato<QVBoxLayout>(groupBox_24, "verticalLayout_groupBox_24", 0, 0);
    // The helper fills label_36 and lineEditbase before addLayout receives the finished row, so
    // both members are usable from here on.
    geometria->addLayout(rigaMisuraOggetto(groupBox_24, "horizontalLayout_baseoggetto", label_36, "label_36",
                                           lineEditbase, "lineEditbase"));
    geometria->addLayout(rigaMisuraOggetto(groupBox_24, "horizontalLayout_lunghezzaoggetto", label_37, "label_37",
                                           lineEditalunghezza, "lineEditalunghezza"));
    geometria->addLayout(rigaMisuraOggetto(groupBox_24, "horizontalLayout_altezzaoggetto", label_38, "label_38",
                                           lineEditaltezza, "lineEditaltezza"));
    // Placed between the three sizes and the elevation, so that the lock reads as belonging to the
    // sizes above it and not to the elevation below.
    CheckBoxCollegatiOggetto = widgetNominato<QCheckBox>(groupBox_24, "CheckBoxCollegatiOggetto");
    CheckBoxCollegatiOggetto->setMinimumSize(QSize(0, kAltezzaProporzione));
    CheckBoxCollegatiOggetto->setFont(fontPunti(kPuntiProporzione));
    geometria->addWidget(CheckBoxCollegatiOggetto);
    geometria->addLayout(rigaMisuraOggetto(groupBox_24, "horizontalLayout_quotaoggetto", label_45, "label_45",
                                           lineEditquota, "lineEditquota"));
    checkBox_visible_3D = widgetNominato<QCheckBox>(groupBox_24, "checkBox_visible_3D");
    checkBox_visible_3D->setMinimumSize(QSize(0, kAltezzaVisibile3D));
    geometria->addWidget(checkBox_visible_3D);
    verticalLayout_page_oggetto->addWidget(groupBox_24);

    groupBox_materiali = widgetNominato<QGroupBox>(pagina, "groupBox_materiali");
    groupBox_materiali->setMinimumSize(QSize(0, kAltezzaMinimaMateriali));
    auto* materiali = layoutNominato<QVBoxLayout>(groupBox_materiali, "verticalLayout_groupBox_materiali",
                                                  kSpaziaturaRigaOggetto, kMarginiMaterialiOggetto);
    listWidget_materialioggetto = widgetNominato<QListWidget>(groupBox_materiali, "listWidget_materialioggetto");
    // A placeholder until the object's materials replace it.
    new QListWidgetItem(listWidget_materialioggetto);
    // The placeholder needs no variable: building an item with the list as its parent appends it
    // there, and the list deletes it when it is cleared or destroyed.
    materiali->addWidget(listWidget_materialioggetto);
    pushButton_modificamateriale = widgetNominato<QPushButton>(groupBox_materiali, "pushButton_modificamateriale");
    materiali->addWidget(pushButton_modificamateriale);
    verticalLayout_page_oggetto->addWidget(groupBox_materiali);

    // The expanding spacer absorbs the height left over, which keeps the two groups packed at the
    // top. The layout takes ownership of it.
    verticalLayout_page_oggetto->addItem(new QSpacerItem(kLarghezzaSpaziatoreOggetto, kAltezzaSpaziatoreOggetto,
                                                         QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void MainWindow::traduciPaginaOggetto()
{
    // The pointer doubles as the sign that the page has been built. While it is null, none of the
    // members used below can be read, so the call does nothing.
    if (!groupBox_24)
        return;
    labeloggetto->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Oggetti")));
    tiposelezione_oggetto->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrooggetto->setToolTip(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrooggetto->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_24->setTitle(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Geometria")));
    // The label column is 20 pixels wide, room for one letter, so the full word goes in the
    // field's tooltip.
    label_36->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "b")));
    lineEditbase->setToolTip(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "base")));
    label_37->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "l")));
    lineEditalunghezza->setToolTip(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "lunghezza")));
    label_38->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "h")));
    lineEditaltezza->setToolTip(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "altezza")));
    CheckBoxCollegatiOggetto->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Proporzione")));
    label_45->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "z")));
    lineEditquota->setToolTip(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "quota")));
    checkBox_visible_3D->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Visibile in 3D")));
    groupBox_materiali->setTitle(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Materiali")));
    // Only the placeholder is named: the object's materials keep their own names.
    if (QListWidgetItem* segnaposto = listWidget_materialioggetto->count() == 1 ? listWidget_materialioggetto->item(0)
                                                                                : nullptr;
        segnaposto && !segnaposto->data(Qt::UserRole).isValid()) {
        // Reached with exactly one row that holds no UserRole data. An empty list, a list of
        // three, or a single row carrying such data skips this block. Sorting is switched off
        // during the change because a sorted list reorders itself when an item's text changes.
        const bool ordinata = listWidget_materialioggetto->isSortingEnabled();
        listWidget_materialioggetto->setSortingEnabled(false);
        segnaposto->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "New Item")));
        // Puts back the state read above instead of assuming one, so a list that was unsorted
        // stays so.
        listWidget_materialioggetto->setSortingEnabled(ordinata);
    }
    pushButton_modificamateriale->setText(testoOggetto(QT_TRANSLATE_NOOP("MainWindow", "Modifica materiale")));
}

} // namespace Ui
