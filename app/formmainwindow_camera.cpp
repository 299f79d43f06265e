// The camera page of the main-window form: whether the camera shows in the plan, its
// geometry and projection in a tool box, the background colours of the 3D and
// hidden-line views, the standard and saved views, and the ambient light. It holds no
// logic: the window's slots are bound by name and the camera fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"
#include "app/vistepredefinite.h"

#include "core/globaliunit.h"
#include "styles/colorbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Sizes and spacings are in pixels, and the constants with Punti in their name are font sizes in
// points. A few are shared between roles: the value 6 spaces rows, some columns and the projection
// pages alike, and the margin of 2 is also the gap between the two background colour columns, so
// changing one moves several places.
constexpr int kSpaziaturaRigaCamera = 6;
constexpr int kMarginiCamera = 2;
constexpr int kMarginiPaginaProiezione = 11;
constexpr int kPuntiTitoloCamera = 16;
constexpr int kPuntiEtichettaCamera = 11;
constexpr int kPuntiCampoCamera = 12;
constexpr int kAltezzaMassimaTitoloCamera = 30;
constexpr int kAltezzaMinimaLinea6 = 10;
constexpr int kAltezzaMinimaVediCamera = 30;
constexpr int kAltezzaMinimaVediLinee = 26;
constexpr int kLarghezzaRientroLinee = 10;
constexpr int kAltezzaRientroLinee = 20;
constexpr int kAltezzaMassimaCampoProiezione = 20;
constexpr int kLarghezzaSpaziatoreFondoCamera = 20;
constexpr int kAltezzaSpaziatoreFondoCamera = 40;

// Must stay identical to the "MainWindow" literal written in each QT_TRANSLATE_NOOP below. Qt
// looks a text up by context and source together, so a mismatch would leave the page showing its
// Italian source texts.
const char kContestoCamera[] = "MainWindow";

// The text arrives as a pointer at run time, which the translation extractor cannot read from this
// call. That is why callers wrap their literals in QT_TRANSLATE_NOOP. When no translation is
// loaded, Qt returns the source text itself, so the Italian strings double as the default
// language.
QString traduciCamera(const char* testo)
{
    return QCoreApplication::translate(kContestoCamera, testo);
}

// Passing the container to the constructor installs the layout on it and gives it ownership. The
// container must not have a layout already: Qt refuses a second one with a warning, and the
// widgets added to it would not be arranged. The one margin value applies to all four sides.
QVBoxLayout* colonnaCamera(QWidget* contenitore, int spaziatura, int margini)
{
    auto* l = new QVBoxLayout(contenitore);
    l->setSpacing(spaziatura);
    l->setContentsMargins(margini, margini, margini, margini);
    return l;
}

// A row of the geometry groups: a label beside its field, both 12 points.
void rigaCoordinata(QGroupBox* gruppo, QVBoxLayout* colonna, QLabel*& etichetta, const char* nomeEtichetta,
                    QLineEdit*& campo, const char* nomeCampo)
{
    // The row starts without a parent; addLayout at the end hands it to the column, which then
    // owns it. The label and field are references to the window's member pointers, so this call
    // fills the members that traduciPaginaCamera reads later. The label gets no text here.
    auto* riga = new QHBoxLayout();
    riga->setSpacing(kSpaziaturaRigaCamera);
    etichetta = widgetNominato<QLabel>(gruppo, nomeEtichetta);
    etichetta->setFont(fontPunti(kPuntiCampoCamera));
    campo = widgetNominato<QLineEdit>(gruppo, nomeCampo);
    campo->setFont(fontPunti(kPuntiCampoCamera));
    riga->addWidget(etichetta);
    riga->addWidget(campo);
    colonna->addLayout(riga);
}

// A label above its field: the clip distances and the projection pages.
void etichettaSopraCampo(QWidget* parent, QVBoxLayout* colonna, QLabel*& etichetta, const char* nomeEtichetta,
                         int puntiEtichetta, QLineEdit*& campo, const char* nomeCampo, int altezzaMassima)
{
    etichetta = widgetNominato<QLabel>(parent, nomeEtichetta);
    etichetta->setFont(fontPunti(puntiEtichetta));
    campo = widgetNominato<QLineEdit>(parent, nomeCampo);
    campo->setFont(fontPunti(kPuntiCampoCamera));
    // Zero means no height limit. The test is needed because a maximum height of 0 passed on to Qt
    // would squash the label and field to nothing. With 20, as on the projection pages, both are
    // capped at 20 pixels; the clip distances pass 0 and keep their natural height.
    if (altezzaMassima > 0) {
        etichetta->setMaximumHeight(altezzaMassima);
        campo->setMaximumHeight(altezzaMassima);
    }
    colonna->addWidget(etichetta);
    colonna->addWidget(campo);
}

// Colour buttons must not react to Enter typed in a neighbouring field, as an auto-default button
// in a dialog would, so both default flags are switched off. Flat drawing removes the raised
// frame.
ColorButton* pulsanteColore(QWidget* parent, const char* nome)
{
    auto* b = widgetNominato<ColorButton>(parent, nome);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFlat(true);
    return b;
}

} // namespace

namespace Ui {

// Builds the widgets from top to bottom, since the order of the addWidget calls is the order on
// screen. Everything textual is left empty and supplied by traduciPaginaCamera, which therefore
// has to run afterwards. Call it once per page widget, because it installs a layout on it.
void MainWindow::creaPaginaCamera(QWidget* pagina)
{
    verticalLayout_page_Camera = colonnaCamera(pagina, 0, kMarginiCamera);
    // The column helper gives its layouts no object name, so this one, kept as a member, is named
    // by hand. The inner layouts are plain locals: they are owned by their containers and not
    // reached again after this method.
    verticalLayout_page_Camera->setObjectName(QStringLiteral("verticalLayout_page_Camera"));

    labeloggetto_2 = widgetNominato<QLabel>(pagina, "labeloggetto_2");
    labeloggetto_2->setFont(fontPunti(kPuntiTitoloCamera));
    labeloggetto_2->setMaximumHeight(kAltezzaMassimaTitoloCamera);
    verticalLayout_page_Camera->addWidget(labeloggetto_2);

    // The page column has no spacing of its own, so the minimum height of 10 is what keeps the
    // sunken rule clear of the title above and the group below.
    line_6 = widgetNominato<QFrame>(pagina, "line_6");
    line_6->setFrameShape(QFrame::HLine);
    line_6->setFrameShadow(QFrame::Sunken);
    line_6->setMinimumHeight(kAltezzaMinimaLinea6);
    verticalLayout_page_Camera->addWidget(line_6);

    groupBox_49 = widgetNominato<QGroupBox>(pagina, "groupBox_49");
    auto* colonnaPianta = colonnaCamera(groupBox_49, kSpaziaturaRigaCamera, kMarginiCamera);
    checkBox_camera_visibile = widgetNominato<QCheckBox>(groupBox_49, "checkBox_camera_visibile");
    checkBox_camera_visibile->setMinimumHeight(kAltezzaMinimaVediCamera);
    checkBox_camera_visibile->setFont(fontPunti(kPuntiEtichettaCamera));
    checkBox_camera_visibile->setChecked(true);
    colonnaPianta->addWidget(checkBox_camera_visibile);
    // The fixed spacer 10 pixels wide indents the second checkbox, showing it as a detail of the
    // first. The link is only visual: both start checked and neither enables or disables the other
    // here.
    auto* rigaLinee = new QHBoxLayout();
    rigaLinee->setSpacing(kSpaziaturaRigaCamera);
    rigaLinee->addItem(new QSpacerItem(kLarghezzaRientroLinee, kAltezzaRientroLinee, QSizePolicy::Fixed,
                                       QSizePolicy::Minimum));
    checkBox_lineeCamera = widgetNominato<QCheckBox>(groupBox_49, "checkBox_lineeCamera");
    checkBox_lineeCamera->setMinimumHeight(kAltezzaMinimaVediLinee);
    checkBox_lineeCamera->setChecked(true);
    rigaLinee->addWidget(checkBox_lineeCamera);
    colonnaPianta->addLayout(rigaLinee);
    verticalLayout_page_Camera->addWidget(groupBox_49);

    toolBox_Tipoproiezione = widgetNominato<QToolBox>(pagina, "toolBox_Tipoproiezione");
    // Children of the tool box inherit this 11-point font unless they set their own, as the labels
    // and fields of its pages do. The group titles inside the pages take it.
    toolBox_Tipoproiezione->setFont(fontPunti(kPuntiEtichettaCamera));

    // The three pages are created without a parent; addItem moves each one into the tool box,
    // which then owns it. A page created but not added would stay an orphan and leak.
    page_14 = widgetNominato<QWidget>(nullptr, "page_14");
    auto* colonnaGeometria = colonnaCamera(page_14, 0, kMarginiCamera);
    groupBox_26 = widgetNominato<QGroupBox>(page_14, "groupBox_26");
    auto* colonnaOcchio = colonnaCamera(groupBox_26, 0, kMarginiCamera);
    // The label numbers do not follow the axes: 57 is X, 58 is Y and 56 is Z, and in the next
    // group 60, 61 and 59. The screen order comes from these calls, and traduciPaginaCamera
    // repeats the same pairing when it writes the letters.
    rigaCoordinata(groupBox_26, colonnaOcchio, label_57, "label_57", lineEdit_XCamera, "lineEdit_XCamera");
    rigaCoordinata(groupBox_26, colonnaOcchio, label_58, "label_58", lineEdit_YCamera, "lineEdit_YCamera");
    rigaCoordinata(groupBox_26, colonnaOcchio, label_56, "label_56", lineEdit_ZCamera, "lineEdit_ZCamera");
    colonnaGeometria->addWidget(groupBox_26);
    groupBox_27 = widgetNominato<QGroupBox>(page_14, "groupBox_27");
    auto* colonnaOsservato = colonnaCamera(groupBox_27, 0, kMarginiCamera);
    rigaCoordinata(groupBox_27, colonnaOsservato, label_60, "label_60", lineEdit_XOsservato, "lineEdit_XOsservato");
    rigaCoordinata(groupBox_27, colonnaOsservato, label_61, "label_61", lineEdit_YOsservato, "lineEdit_YOsservato");
    rigaCoordinata(groupBox_27, colonnaOsservato, label_59, "label_59", lineEdit_ZOsservato, "lineEdit_ZOsservato");
    colonnaGeometria->addWidget(groupBox_27);
    groupBox_28 = widgetNominato<QGroupBox>(page_14, "groupBox_28");
    auto* colonnaTaglio = colonnaCamera(groupBox_28, 0, kMarginiCamera);
    etichettaSopraCampo(groupBox_28, colonnaTaglio, label_66, "label_66", kPuntiEtichettaCamera,
                        lineEdit_DistanzaMinima, "lineEdit_DistanzaMinima", 0);
    etichettaSopraCampo(groupBox_28, colonnaTaglio, label_67, "label_67", kPuntiEtichettaCamera,
                        lineEdit_DistanzaMassima, "lineEdit_DistanzaMassima", 0);
    colonnaGeometria->addWidget(groupBox_28);
    // Items get their index in the order they are added: geometry 0, perspective 1, axonometry 2.
    // The titles are set later by these indexes, so adding or moving a page means changing those
    // calls too. The first item added also becomes the open one.
    toolBox_Tipoproiezione->addItem(page_14, QString());

    pageProspettiva = widgetNominato<QWidget>(nullptr, "pageProspettiva");
    // Each projection page holds a single field directly, with no group box around it, so it takes
    // wider margins of 11 and a spacing of 6 in place of the 2 and 0 used for the geometry page.
    auto* colonnaProspettiva = colonnaCamera(pageProspettiva, kSpaziaturaRigaCamera, kMarginiPaginaProiezione);
    etichettaSopraCampo(pageProspettiva, colonnaProspettiva, label_70, "label_70", kPuntiCampoCamera,
                        lineEdit_AngoloCampo, "lineEdit_AngoloCampo", kAltezzaMassimaCampoProiezione);
    toolBox_Tipoproiezione->addItem(pageProspettiva, QString());

    pageAssonometria = widgetNominato<QWidget>(nullptr, "pageAssonometria");
    auto* colonnaAssonometria = colonnaCamera(pageAssonometria, kSpaziaturaRigaCamera, kMarginiPaginaProiezione);
    etichettaSopraCampo(pageAssonometria, colonnaAssonometria, label_71, "label_71", kPuntiCampoCamera,
                        lineEdit_AmpiezzaCampo, "lineEdit_AmpiezzaCampo", kAltezzaMassimaCampoProiezione);
    toolBox_Tipoproiezione->addItem(pageAssonometria, QString());
    verticalLayout_page_Camera->addWidget(toolBox_Tipoproiezione);

    groupBox_29 = widgetNominato<QGroupBox>(pagina, "groupBox_29");
    // This layout is installed on the group, while the two columns are created loose and become
    // its children through addLayout below. The left column is for the raster view's background
    // and the right one for the vector view's, each with its label above its button.
    auto* rigaSfondi = new QHBoxLayout(groupBox_29);
    rigaSfondi->setSpacing(kMarginiCamera);
    rigaSfondi->setContentsMargins(kMarginiCamera, kMarginiCamera, kMarginiCamera, kMarginiCamera);
    auto* colonnaRaster = new QVBoxLayout();
    colonnaRaster->setSpacing(0);
    label_73 = widgetNominato<QLabel>(groupBox_29, "label_73");
    pushButton_ColoreSfondo = pulsanteColore(groupBox_29, "pushButton_ColoreSfondo");
    colonnaRaster->addWidget(label_73);
    colonnaRaster->addWidget(pushButton_ColoreSfondo);
    auto* colonnaVettoriale = new QVBoxLayout();
    colonnaVettoriale->setSpacing(0);
    label_74 = widgetNominato<QLabel>(groupBox_29, "label_74");
    pushButton_ColoreSfondo_2 = pulsanteColore(groupBox_29, "pushButton_ColoreSfondo_2");
    colonnaVettoriale->addWidget(label_74);
    colonnaVettoriale->addWidget(pushButton_ColoreSfondo_2);
    rigaSfondi->addLayout(colonnaRaster);
    rigaSfondi->addLayout(colonnaVettoriale);
    verticalLayout_page_Camera->addWidget(groupBox_29);

    groupBox_30 = widgetNominato<QGroupBox>(pagina, "groupBox_30");
    auto* colonnaViste = colonnaCamera(groupBox_30, 0, kMarginiCamera);
    comboBox_gestioneviste = widgetNominato<QComboBox>(groupBox_30, "comboBox_gestioneviste");
    comboBox_gestioneviste->setFont(fontPunti(kPuntiEtichettaCamera));
    // Fixes the widget's own locale to Italian whatever the system uses. It does not choose the
    // language of the entries, which come from the translation lookup.
    comboBox_gestioneviste->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // Reserves one blank row per standard view, so that the names can be written by index on each
    // translation. These rows have to stay first in the list, in the order of
    // vistePredefinite::kNomi.
    for (int i = 0; i < vistePredefinite::kNumero; ++i)
        comboBox_gestioneviste->addItem(QString());
    colonnaViste->addWidget(comboBox_gestioneviste);
    label_nomeVista = widgetNominato<QLabel>(groupBox_30, "label_nomeVista");
    label_nomeVista->setFont(fontPunti(kPuntiEtichettaCamera));
    colonnaViste->addWidget(label_nomeVista);
    lineEdit_NomeVista = widgetNominato<QLineEdit>(groupBox_30, "lineEdit_NomeVista");
    lineEdit_NomeVista->setFont(fontPunti(kPuntiCampoCamera));
    lineEdit_NomeVista->setEnabled(true);
    colonnaViste->addWidget(lineEdit_NomeVista);
    auto* rigaPulsanti = new QHBoxLayout();
    rigaPulsanti->setSpacing(0);
    // With slots bound by name, the object name is part of the connection, and it is spelled
    // exactly like the member. Renaming it without renaming the matching slot would still compile,
    // but the button would stop answering.
    toolButton_AggiungiVitsa = widgetNominato<QToolButton>(groupBox_30, "toolButton_AggiungiVitsa");
    toolButton_CancellaVista = widgetNominato<QToolButton>(groupBox_30, "toolButton_CancellaVista");
    // Deleting and modifying start disabled, while adding a view and typing its name are possible
    // from the beginning.
    toolButton_CancellaVista->setEnabled(false);
    rigaPulsanti->addWidget(toolButton_AggiungiVitsa);
    rigaPulsanti->addWidget(toolButton_CancellaVista);
    colonnaViste->addLayout(rigaPulsanti);
    toolButton_ModificaVista = widgetNominato<QToolButton>(groupBox_30, "toolButton_ModificaVista");
    toolButton_ModificaVista->setEnabled(false);
    colonnaViste->addWidget(toolButton_ModificaVista);
    verticalLayout_page_Camera->addWidget(groupBox_30);

    groupLuceAmbiente = widgetNominato<QGroupBox>(pagina, "groupLuceAmbiente");
    // Three nested layouts: the outer row carries the group's margins, the inner row sits inside
    // it, and its column stacks the colour button over the slider, 6 pixels apart.
    auto* rigaAmbiente = new QHBoxLayout(groupLuceAmbiente);
    rigaAmbiente->setSpacing(0);
    rigaAmbiente->setContentsMargins(kMarginiCamera, kMarginiCamera, kMarginiCamera, kMarginiCamera);
    auto* rigaInterna = new QHBoxLayout();
    rigaInterna->setSpacing(kSpaziaturaRigaCamera);
    auto* colonnaAmbiente = new QVBoxLayout();
    colonnaAmbiente->setSpacing(kSpaziaturaRigaCamera);
    pushButton_ColoreLuceAmbiente = pulsanteColore(groupLuceAmbiente, "pushButton_ColoreLuceAmbiente");
    horizontalSlider_IntensitaLuceAmbiene = widgetNominato<QSlider>(groupLuceAmbiente, "horizontalSlider_IntensitaLuceAmbiene");
    // A QSlider is vertical unless told otherwise. No range is set here, so Qt's default of 0 to
    // 99 holds until something changes it.
    horizontalSlider_IntensitaLuceAmbiene->setOrientation(Qt::Horizontal);
    colonnaAmbiente->addWidget(pushButton_ColoreLuceAmbiente);
    colonnaAmbiente->addWidget(horizontalSlider_IntensitaLuceAmbiene);
    rigaInterna->addLayout(colonnaAmbiente);
    rigaAmbiente->addLayout(rigaInterna);
    verticalLayout_page_Camera->addWidget(groupLuceAmbiente);

    // The only stretchable spacer of the page. It takes up spare height below the groups, so it
    // has to remain the last item; a group added after it would be pushed towards the bottom edge.
    verticalLayout_page_Camera->addItem(new QSpacerItem(kLarghezzaSpaziatoreFondoCamera, kAltezzaSpaziatoreFondoCamera,
                                                        QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Can be run again whenever the language changes, since it only writes texts into existing
// widgets. Besides captions it also empties the angle and width fields, so values shown there
// before the call have to be written again after it.
void MainWindow::traduciPaginaCamera()
{
    // The title label stands for the whole page: it is null until creaPaginaCamera has run, and
    // then the call does nothing. The other pointers are used unchecked, so this relies on the
    // page being built completely or not at all.
    if (!labeloggetto_2)
        return;
    labeloggetto_2->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Camera")));
    groupBox_49->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Visione in pianta")));
    checkBox_camera_visibile->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Vedi la camera")));
    checkBox_lineeCamera->setText(
        traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Vedi punto di vista e punto osservato")));
    groupBox_26->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Punto di vista")));
    groupBox_27->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Punto osservato")));
    // Looked up once and shared by the viewpoint and observed-point groups, so the same axis reads
    // the same in both. The tooltips pair X with base, Y with lunghezza and Z with altezza.
    const QString x = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "X"));
    const QString y = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Y"));
    const QString z = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Z"));
    const QString base = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "base"));
    const QString lunghezza = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "lunghezza"));
    const QString altezza = traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "altezza"));
    label_57->setText(x);
    label_58->setText(y);
    label_56->setText(z);
    label_60->setText(x);
    label_61->setText(y);
    label_59->setText(z);
    lineEdit_XCamera->setToolTip(base);
    lineEdit_YCamera->setToolTip(lunghezza);
    lineEdit_ZCamera->setToolTip(altezza);
    lineEdit_XOsservato->setToolTip(base);
    lineEdit_YOsservato->setToolTip(lunghezza);
    lineEdit_ZOsservato->setToolTip(altezza);
    groupBox_28->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Distanza di taglio")));
    label_66->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Distanza minima")));
    label_67->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Distanza massima")));
    lineEdit_DistanzaMinima->setToolTip(base);
    lineEdit_DistanzaMassima->setToolTip(lunghezza);
    // The numbers are positions in the tool box, not page identities; they match the order of the
    // addItem calls in creaPaginaCamera.
    toolBox_Tipoproiezione->setItemText(0, traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Geometria")));
    toolBox_Tipoproiezione->setItemText(1, traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Prospettiva")));
    toolBox_Tipoproiezione->setItemText(2, traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Assonometria")));
    label_70->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Angolo di campo")));
    lineEdit_AngoloCampo->setToolTip(base);
    lineEdit_AngoloCampo->clear();
    label_71->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Ampiezza di campo")));
    lineEdit_AmpiezzaCampo->setToolTip(base);
    lineEdit_AmpiezzaCampo->clear();
    groupBox_29->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Colore di sfondo")));
    label_73->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Raster")));
    label_74->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Vettoriale")));
    // Colour buttons carry no caption; their label or group title says what the colour is for.
    pushButton_ColoreSfondo->setText(QString());
    pushButton_ColoreSfondo_2->setText(QString());
    groupBox_30->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Gestione viste")));
    // Two limits work together. Stopping at kNumero leaves any entry after the standard views with
    // its own name, and checking count() avoids rows that no longer exist. Only the text of each
    // row changes, so the current selection is kept.
    for (int i = 0; i < vistePredefinite::kNumero && i < comboBox_gestioneviste->count(); ++i)
        comboBox_gestioneviste->setItemText(i, traduciCamera(vistePredefinite::kNomi[i]));
    label_nomeVista->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Nome vista")));
    lineEdit_NomeVista->setToolTip(base);
    toolButton_AggiungiVitsa->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "+")));
    toolButton_CancellaVista->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "-")));
    toolButton_ModificaVista->setText(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Modifica")));
    groupLuceAmbiente->setTitle(traduciCamera(QT_TRANSLATE_NOOP("MainWindow", "Luce Ambiente")));
    pushButton_ColoreLuceAmbiente->setText(QString());
}

} // namespace Ui
