// The mesh properties page of the main-window form: a tool box whose first item holds
// the mesh's height, its edge and lattice switches, its material with the bevel and the
// texture mapping, and whose second item holds what tracing a new mesh uses (columns,
// rows, slope in degrees or percent). It holds no logic: the window's slots are bound by
// name and the mesh fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaPaginaMesh = 1;
constexpr int kMarginiPaginaMesh = 2;
constexpr int kSpaziaturaRigaMesh = 6;
constexpr int kMarginiTracciamentoMesh = 11;
constexpr int kPuntiTitoloMesh = 16;
constexpr int kPuntiEtichetteMesh = 10;
constexpr int kPuntiCampiMesh = 12;
constexpr int kAltezzaTitoloMesh = 30;
constexpr int kAltezzaEtichettaMesh = 20;
constexpr int kRipetizioneAltroMesh = 97;
// The tool box asks more than it allows: the minimum governs.
constexpr int kAltezzaComboMaterialeMesh = 40;
constexpr int kAltezzaSmussaMesh = 30;
constexpr int kLarghezzaSpaziatoreMesh = 20;
constexpr int kAltezzaSpaziatoreMesh = 40;
// The mapping directions, in the order the mesh numbers them: Z, X, Y.
constexpr int kVociMappaturaMesh = 3;

// Looks the text up under the context MainWindow, which must be the one given to QT_TRANSLATE_NOOP
// at the call, since the macro only marks the literal for extraction and hands it back unchanged.
// When no installed translator knows the text, the Italian literal itself comes back, so a missing
// translation still gives a caption.
QString testoMesh(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// Builds the widget through widgetNominato, then sets a font on it, so T has to be a widget type.
// The font set here takes precedence over the one the widget would inherit from its parent.
template <typename T>
T* widgetMesh(QWidget* parent, const char* nome, int punti)
{
    T* w = widgetNominato<T>(parent, nome);
    w->setFont(fontPunti(punti));
    return w;
}

} // namespace

namespace Ui {

// Works from the outside in: the page's column, the title row, the tool box with its two items,
// then the filler and the bottom frame. The page handed over must not have a layout yet.
// traduciPaginaMesh has to run afterwards, because labels, check boxes and combo entries are
// created without text.
void MainWindow::creaPaginaMesh(QWidget* pagina)
{
    verticalLayout_page_mesh =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_mesh", kSpaziaturaPaginaMesh, kMarginiPaginaMesh);

    // A null parent leaves the row detached. Its widgets are therefore given the page as parent,
    // and addLayout further down makes the page's column own the row; without that call the row
    // would be neither placed nor freed with the page.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_mesh_titolo", kSpaziaturaRigaMesh);
    label_Mesh = widgetMesh<QLabel>(pagina, "label_Mesh", kPuntiTitoloMesh);
    label_Mesh->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloMesh));
    testa->addWidget(label_Mesh);
    tiposelezionemesh = widgetNominato<QLabel>(pagina, "tiposelezionemesh");
    tiposelezionemesh->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaMesh));
    testa->addWidget(tiposelezionemesh);
    toolButton_altromesh = pulsanteAltriParametri(pagina, "toolButton_altromesh");
    // Sets the pause between repeats in milliseconds; Qt uses it only while the button's
    // auto-repeat is on.
    toolButton_altromesh->setAutoRepeatInterval(kRipetizioneAltroMesh);
    testa->addWidget(toolButton_altromesh);
    verticalLayout_page_mesh->addLayout(testa);

    toolBox_dati = widgetNominato<QToolBox>(pagina, "toolBox_dati");

    // The item page starts without a parent and belongs to nobody until addItem below hands it to
    // the tool box, which reparents it.
    page_datimesh = widgetNominato<QWidget>(nullptr, "page_datimesh");
    auto* dati = layoutNominato<QVBoxLayout>(page_datimesh, "verticalLayout_page_datimesh", kSpaziaturaRigaMesh,
                                             kMarginiPaginaMesh);
    label_quotamesh = widgetMesh<QLabel>(page_datimesh, "label_quotamesh", kPuntiEtichetteMesh);
    label_quotamesh->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaMesh));
    dati->addWidget(label_quotamesh);
    lineEdit_quotamesh = widgetMesh<QLineEdit>(page_datimesh, "lineEdit_quotamesh", kPuntiCampiMesh);
    dati->addWidget(lineEdit_quotamesh);
    checkBox_meshbordivisibili = widgetMesh<QCheckBox>(page_datimesh, "checkBox_meshbordivisibili", kPuntiEtichetteMesh);
    dati->addWidget(checkBox_meshbordivisibili);
    checkBox_reticolovisibile = widgetMesh<QCheckBox>(page_datimesh, "checkBox_reticolovisibile", kPuntiEtichetteMesh);
    dati->addWidget(checkBox_reticolovisibile);

    // The material group and the data item take the height their contents need, which
    // the fonts decide, rather than a fixed floor: a floor below it clips the mapping
    // combo out of reach, and the tool box scrolls an item it cannot hold.
    groupBox_20 = widgetNominato<QGroupBox>(page_datimesh, "groupBox_20");
    auto* materiale = layoutNominato<QVBoxLayout>(groupBox_20, "verticalLayout_groupBox_20", kSpaziaturaRigaMesh,
                                                  kMarginiPaginaMesh);
    // The window fills it from the material table, as every material combo.
    comboBox_materialemesh = widgetNominato<MaterialiComboBox>(groupBox_20, "comboBox_materialemesh");
    comboBox_materialemesh->setMinimumSize(QSize(0, kAltezzaComboMaterialeMesh));
    materiale->addWidget(comboBox_materialemesh);
    checkBox_meshsmussa = widgetMesh<QCheckBox>(groupBox_20, "checkBox_meshsmussa", kPuntiEtichetteMesh);
    checkBox_meshsmussa->setMinimumSize(QSize(0, kAltezzaSmussaMesh));
    // A locale set explicitly is no longer inherited from the parent. It does not choose the
    // caption's language, which comes from the translators.
    checkBox_meshsmussa->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    materiale->addWidget(checkBox_meshsmussa);
    label_34 = widgetMesh<QLabel>(groupBox_20, "label_34", kPuntiEtichetteMesh);
    label_34->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaMesh));
    materiale->addWidget(label_34);
    comboBox_mappaturamesh = widgetNominato<QComboBox>(groupBox_20, "comboBox_mappaturamesh");
    // The entries are added blank so that their indices exist: traduciPaginaMesh fills them with
    // setItemText, which cannot create one. Adding the first entry to an empty combo also makes it
    // current, so the combo starts on index 0, along Z.
    for (int i = 0; i < kVociMappaturaMesh; ++i)
        comboBox_mappaturamesh->addItem(QString());
    materiale->addWidget(comboBox_mappaturamesh);
    dati->addWidget(groupBox_20);
    frame_2 = widgetNominato<QFrame>(page_datimesh, "frame_2");
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Raised);
    dati->addWidget(frame_2);
    // From here the tool box owns the page. The caption given now is written again by
    // traduciPaginaMesh, which finds the item through the page pointer.
    toolBox_dati->addItem(page_datimesh, testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Dati")));

    page_tracciamentomesh = widgetNominato<QWidget>(nullptr, "page_tracciamentomesh");
    auto* tracciamento = layoutNominato<QVBoxLayout>(page_tracciamentomesh, "verticalLayout_page_tracciamentomesh",
                                                     kSpaziaturaRigaMesh, kMarginiTracciamentoMesh);
    // The name does not tell the use: this label captions the column count, and
    // label_quotasolaio_3 the row count. Go by the texts set in traduciPaginaMesh.
    label_spessoresolaio_2 = widgetMesh<QLabel>(page_tracciamentomesh, "label_spessoresolaio_2", kPuntiEtichetteMesh);
    tracciamento->addWidget(label_spessoresolaio_2);
    lineEdit_numerocolonnemesh =
        widgetMesh<QLineEdit>(page_tracciamentomesh, "lineEdit_numerocolonnemesh", kPuntiCampiMesh);
    tracciamento->addWidget(lineEdit_numerocolonnemesh);
    label_quotasolaio_3 = widgetMesh<QLabel>(page_tracciamentomesh, "label_quotasolaio_3", kPuntiEtichetteMesh);
    tracciamento->addWidget(label_quotasolaio_3);
    lineEdit_numerorighemesh = widgetMesh<QLineEdit>(page_tracciamentomesh, "lineEdit_numerorighemesh", kPuntiCampiMesh);
    tracciamento->addWidget(lineEdit_numerorighemesh);
    // The slope row is two columns side by side: on the left the caption over the field, on the
    // right degrees over percent. Both are detached layouts that the row takes over through
    // addLayout, before the row itself goes into the tracing page's column.
    auto* rigaPendenza = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_pendenzamesh", kSpaziaturaRigaMesh);
    auto* colonnaCampo = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_pendenzamesh", kSpaziaturaRigaMesh);
    label_pendenza = widgetMesh<QLabel>(page_tracciamentomesh, "label_pendenza", kPuntiEtichetteMesh);
    colonnaCampo->addWidget(label_pendenza);
    lineEdit_meshpendenza = widgetMesh<QLineEdit>(page_tracciamentomesh, "lineEdit_meshpendenza", kPuntiCampiMesh);
    colonnaCampo->addWidget(lineEdit_meshpendenza);
    rigaPendenza->addLayout(colonnaCampo);
    // Siblings of one parent: the two units exclude each other, and not the slab's.
    auto* colonnaUnita = layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_unitapendenzamesh", kSpaziaturaRigaMesh);
    radioButtongradimesh = widgetMesh<QRadioButton>(page_tracciamentomesh, "radioButtongradimesh", kPuntiEtichetteMesh);
    colonnaUnita->addWidget(radioButtongradimesh);
    radioButton_percentualemesh =
        widgetMesh<QRadioButton>(page_tracciamentomesh, "radioButton_percentualemesh", kPuntiEtichetteMesh);
    colonnaUnita->addWidget(radioButton_percentualemesh);
    rigaPendenza->addLayout(colonnaUnita);
    tracciamento->addLayout(rigaPendenza);
    toolBox_dati->addItem(page_tracciamentomesh, testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Tracciamento")));
    verticalLayout_page_mesh->addWidget(toolBox_dati);

    // The spacer takes up spare height, so the frame after it sits at the bottom of the page.
    // addItem passes ownership of the spacer to the layout.
    verticalLayout_page_mesh->addItem(new QSpacerItem(kLarghezzaSpaziatoreMesh, kAltezzaSpaziatoreMesh,
                                                      QSizePolicy::Minimum, QSizePolicy::Expanding));
    frame_3 = widgetNominato<QFrame>(pagina, "frame_3");
    frame_3->setFrameShape(QFrame::StyledPanel);
    frame_3->setFrameShadow(QFrame::Raised);
    verticalLayout_page_mesh->addWidget(frame_3);
}

// Rewrites captions in place and leaves field contents, check states and current entries alone, so
// it can run again when the language changes. It uses the widgets without testing each one, so it
// must not be called from within creaPaginaMesh.
void MainWindow::traduciPaginaMesh()
{
    // toolBox_dati stands for the whole page: it has to be null until creaPaginaMesh runs, and
    // until then there is nothing to translate.
    if (!toolBox_dati)
        return;
    label_Mesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Mesh")));
    tiposelezionemesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altromesh->setToolTip(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altromesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", ">")));
    label_quotamesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Quota")));
    checkBox_meshbordivisibili->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Bordi visibili")));
    checkBox_reticolovisibile->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Reticolo visibile")));
    groupBox_20->setTitle(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Materiale")));
    checkBox_meshsmussa->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Smussa bordi")));
    label_34->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Tipo di mappatura")));
    // Index and caption must keep this pairing, because the order of the entries is the mesh's
    // numbering: 1 means along X, not along Y.
    comboBox_mappaturamesh->setItemText(0, testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Lungo Z")));
    comboBox_mappaturamesh->setItemText(1, testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Lungo X")));
    comboBox_mappaturamesh->setItemText(2, testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Lungo Y")));
    // indexOf looks the item up by its page, so reordering the items needs no change here.
    toolBox_dati->setItemText(toolBox_dati->indexOf(page_datimesh), testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Dati")));
    label_spessoresolaio_2->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Numero colonne")));
    label_quotasolaio_3->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Numero righe")));
    label_pendenza->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Pendenza")));
    // The degree sign is not ASCII. QCoreApplication::translate reads the source text as UTF-8, so
    // the file has to stay in that encoding or the caption comes out garbled.
    radioButtongradimesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "°")));
    radioButton_percentualemesh->setText(testoMesh(QT_TRANSLATE_NOOP("MainWindow", "%")));
    toolBox_dati->setItemText(toolBox_dati->indexOf(page_tracciamentomesh),
                              testoMesh(QT_TRANSLATE_NOOP("MainWindow", "Tracciamento")));
}

} // namespace Ui
