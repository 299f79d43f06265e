// The left dock's column: the mode pair (selection or drawing), the eighteen element-kind
// buttons, the floor switcher, then the sub-tool and function stacks. Buttons sit at
// fixed places in their group boxes; auto-exclusion works among the buttons of one box,
// so the mode pair and the kinds each keep exactly one button checked.
#include "app/formmainwindow.h"

#include "app/vocepulsante.h"
#include "core/globaliunit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaColonna = 1;
constexpr QSize kMinimaCoppiaModi(80, 40);
// The box has no layout to work out its height, so the minimum must cover the last row: it starts
// at 284, which leaves 34 pixels for its buttons. Adding a row means raising this too.
constexpr int kAltezzaMinimaTipi = 318;
// Covers the lower floor button, which starts at 30 and is 18 high, so it ends at 48.
constexpr int kAltezzaMinimaPiani = 50;
constexpr int kLatoIconaGrande = 38;

// The two columns and nine rows of the kind buttons.
constexpr int kColonna1 = 5;
// The columns are 35 pixels apart, the same step as between the rows.
constexpr int kColonna2 = 40;
// Top edges in steps of 35, except the last, which is 34 below the one before.
constexpr int kRighe[] = {5, 40, 75, 110, 145, 180, 215, 250, 284};

// Shared by the mode pair and by the kinds down to the lights; the DWG and cloud entries spell out
// their own flags, with kLatoFisso in place of kManina.
constexpr unsigned kTipo = VocePulsante::kSelezionabile | VocePulsante::kManina;

// Turns a column x and a row number into the button's rectangle: casella(kColonna2, 4) starts at x
// 40, y 145. The row indexes kRighe without a check, so it must lie between 0 and 8.
QRect casella(int colonna, int riga)
{
    return QRect(colonna, kRighe[riga], kLato, kLato);
}

// Drawing carries kSelezionato, so the form opens in drawing mode. Keep that flag on one entry of
// the pair. The texts are source literals marked for lupdate; traduciPalette has them translated
// later.
const VocePulsante kCoppiaModi[] = {
    {PULSANTE(toolButton_Freccia), ":/icone/freccia.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Modo Selezione"),
     "", kTipo, QRect(5, 6, kLato, kLato)},
    {PULSANTE(toolButton_Disegna), ":/icone/penna.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Modo Disegno"), "",
     kTipo | VocePulsante::kSelezionato, QRect(40, 6, kLato, kLato)},
};

// One entry for each kind, two to a row, with the segment button checked at the start. An entry
// ties a form member to its picture, tooltip, text, flags and place, so a new kind needs a member
// in the form and a free cell in the grid.
const VocePulsante kTipi[] = {
    {PULSANTE(toolButton_Testo), ":/icone/textpointer.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Testi"), nullptr,
     kTipo, casella(kColonna1, 0)},
    {PULSANTE(toolButton_Linea), ":/icone/line.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Segmenti"), "",
     kTipo | VocePulsante::kSelezionato, casella(kColonna2, 0)},
    {PULSANTE(toolButton_Poligoni), ":/icone/polygon.png", kLatoIconaGrande,
     QT_TRANSLATE_NOOP("MainWindow", "Poligoni, curve, solai e tetti"), nullptr, kTipo, casella(kColonna1, 1)},
    {PULSANTE(toolButton_Cerchi), ":/icone/cerchio.png", kLatoIconaGrande,
     QT_TRANSLATE_NOOP("MainWindow", "Cerchi, ellissi, cilindri, e coni "), nullptr, kTipo, casella(kColonna2, 1)},
    {PULSANTE(toolButton_Archi), ":/icone/arc.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Archi o Settori"), nullptr,
     kTipo, casella(kColonna1, 2)},
    {PULSANTE(toolButton_Dimension), ":/icone/dimension.png", kLatoIconaGrande, QT_TRANSLATE_NOOP("MainWindow", "Quote"),
     nullptr, kTipo, casella(kColonna2, 2)},
    {PULSANTE(toolButton_Rettangolo), ":/icone/Rettangolo.png", kLatoIconaGrande,
     QT_TRANSLATE_NOOP("MainWindow", "Rettangoli,  parallelepipedi e piramidi"), nullptr, kTipo, casella(kColonna1, 3)},
    {PULSANTE(toolButton_Marker), ":/icone/asterisk.png", kLatoIconaGrande,
     QT_TRANSLATE_NOOP("MainWindow", "Introduzione marker e punti di attacco"), nullptr, kTipo, casella(kColonna2, 3)},
    {PULSANTE(toolButton_Muri), ":/icone/Muro3D.png", kLatoIconaGrande, QT_TRANSLATE_NOOP("MainWindow", "Muri"), nullptr,
     kTipo, casella(kColonna1, 4)},
    {PULSANTE(toolButton_Scale), ":/icone/Scala.png", kLatoIconaGrande, QT_TRANSLATE_NOOP("MainWindow", "Scale"), nullptr,
     kTipo, casella(kColonna2, 4)},
    {PULSANTE(toolButton_Aperture), ":/icone/FinestreProspetto.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "porte e finestre"), nullptr, kTipo, casella(kColonna1, 5)},
    {PULSANTE(toolButton_Mesh), ":/icone/MeshN.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Mesh"), nullptr, kTipo,
     casella(kColonna2, 5)},
    // The picture is given for both states; the checked look comes from the button.
    {PULSANTE(toolButton_Oggetti), nullptr, kLato, QT_TRANSLATE_NOOP("MainWindow", "Oggetti"), nullptr, kTipo,
     casella(kColonna1, 6)},
    {PULSANTE(toolButton_3D), ":/icone/camera.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Camera 3D"), nullptr, kTipo,
     casella(kColonna2, 6)},
    {PULSANTE(toolButton_Immagini), ":/icone/Immagine.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Immagini"), nullptr,
     kTipo, casella(kColonna1, 7)},
    {PULSANTE(toolButton_Luci), ":/icone/Luce.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Luci"), nullptr, kTipo,
     casella(kColonna2, 7)},
    {PULSANTE(toolButton_dxf), ":/icone/DWG.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Gestione importazioni DWG, DXF e PDF"), QT_TRANSLATE_NOOP("MainWindow", "DWG"),
     VocePulsante::kSelezionabile | VocePulsante::kLatoFisso, casella(kColonna1, 8)},
    {PULSANTE(toolButton_cloud), ":/icone/cloud.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Nuvola di punti"),
     QT_TRANSLATE_NOOP("MainWindow", "Cloud"), VocePulsante::kSelezionabile | VocePulsante::kLatoFisso,
     casella(kColonna2, 8)},
};

// Neighbours in the top row overlap by one pixel so that their borders merge: the first ends at 27
// and the second starts at 26, the second ends at 50 and the third starts at 49. The row ends at
// 71, as does the wide button below (5 plus 66).
const VocePulsante kPiani[] = {
    {PULSANTE(toolButton_piano_down), ":/icone/downpiano.png", 0, QT_TRANSLATE_NOOP("MainWindow", "Piano inferiore"),
     nullptr, VocePulsante::kManina, QRect(5, 0, 22, 26)},
    {PULSANTE(toolButton_pnAtt), nullptr, 0, QT_TRANSLATE_NOOP("MainWindow", "Piano corrente"), nullptr,
     VocePulsante::kManina, QRect(26, 0, 24, 26)},
    {PULSANTE(toolButton_piano_up), ":/icone/uppiano.png", 0, QT_TRANSLATE_NOOP("MainWindow", "Piano superiore"),
     nullptr, VocePulsante::kManina, QRect(49, 0, 22, 26)},
    {PULSANTE(toolButton_piani), nullptr, 0, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Piano 1"), 0,
     QRect(5, 30, 66, 18)},
};

// Texts set once, in no language: the buttons that show a short word, and the floor
// number the main window rewrites.
struct TestoFisso {
    // A pointer to member, so the constant table can exist before any form does; the form is
    // supplied when the entry is applied.
    QToolButton* Ui::MainWindow::*membro;
    const char* testo;
};
// The table entries of these buttons have a null text, so the words here do not compete with a
// translated one.
const TestoFisso kTestiFissi[] = {
    {&Ui::MainWindow::toolButton_Muri, "Muri"},   {&Ui::MainWindow::toolButton_Scale, "Scale"},
    {&Ui::MainWindow::toolButton_Aperture, "Apert"}, {&Ui::MainWindow::toolButton_Mesh, "Mesh"},
    {&Ui::MainWindow::toolButton_pnAtt, "1"},
};

// With a layout installed, the children would be moved away from the rectangles in the tables.
// Without one the box does not learn its size from them, which is why the caller sets a minimum on
// each box.
QGroupBox* gruppoSenzaLayout(QWidget* genitore, const char* nome)
{
    auto* gruppo = new QGroupBox(genitore);
    gruppo->setObjectName(QString::fromLatin1(nome));
    return gruppo;
}

} // namespace

namespace Ui {

// Fills the left dock from top to bottom. dockWidgetContents must exist already, because it
// receives the column layout and is the parent of the three boxes. The main-window argument is not
// used.
void MainWindow::creaPaletteTipi(QMainWindow*)
{
    auto* colonna = new QVBoxLayout(dockWidgetContents);
    colonna->setSpacing(kSpaziaturaColonna);
    colonna->setContentsMargins(0, 0, 0, 0);

    groupBox = gruppoSenzaLayout(dockWidgetContents, "groupBox");
    groupBox->setMinimumSize(kMinimaCoppiaModi);
    for (const VocePulsante& v : kCoppiaModi)
        v.crea(*this, groupBox);
    // Set after the creation loop, so these values override whatever the table entry applied.
    // Without auto-raise the frame is drawn all the time, not just under the pointer.
    toolButton_Freccia->setAutoRaise(false);
    toolButton_Freccia->setAutoFillBackground(false);
    colonna->addWidget(groupBox);

    groupBox_3 = gruppoSenzaLayout(dockWidgetContents, "groupBox_3");
    groupBox_3->setMinimumHeight(kAltezzaMinimaTipi);
    for (const VocePulsante& v : kTipi)
        v.crea(*this, groupBox_3);
    // The entry for this button has a null picture, so its icon is assembled here, once the loop
    // has created the button.
    QIcon oggetto;
    oggetto.addFile(QStringLiteral(":/icone/Oggetto.png"), QSize(), QIcon::Normal, QIcon::Off);
    oggetto.addFile(QStringLiteral(":/icone/Oggetto.png"), QSize(), QIcon::Normal, QIcon::On);
    toolButton_Oggetti->setIcon(oggetto);
    QSizePolicy fissa(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A new size policy starts with height-for-width off; the button's own setting is copied
    // before its policy is replaced.
    fissa.setHeightForWidth(toolButton_Poligoni->sizePolicy().hasHeightForWidth());
    toolButton_Poligoni->setSizePolicy(fissa);
    toolButton_Poligoni->setMinimumHeight(kLato);
    toolButton_Cerchi->setMinimumWidth(kLato);
    toolButton_Rettangolo->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    colonna->addWidget(groupBox_3);

    groupBox_2 = gruppoSenzaLayout(dockWidgetContents, "groupBox_2");
    groupBox_2->setMinimumHeight(kAltezzaMinimaPiani);
    groupBox_2->setFlat(true);
    for (const VocePulsante& v : kPiani)
        v.crea(*this, groupBox_2);
    toolButton_piani->setToolButtonStyle(Qt::ToolButtonTextOnly);
    colonna->addWidget(groupBox_2);

    // Has to follow all three creation loops: the table reaches into both the kinds and the floor
    // buttons, and toolButton_pnAtt comes from the last loop.
    for (const TestoFisso& t : kTestiFissi)
        (this->*t.membro)->setText(QString::fromLatin1(t.testo));

    // The builder of each stack runs before the stack is added to the column, since addWidget
    // needs the pointer. The two stacks are added in the order in which they appear.
    creaPagineSottostrumenti();
    colonna->addWidget(stackedWidget_Palette_1);
    creaPagineFunzioni();
    colonna->addWidget(stackedWidget_Funzioni);
    colonna->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Call it after creaPaletteTipi, as it uses the boxes and buttons without testing them. It goes
// through the same three tables that created the buttons, so an entry added there is covered here
// too. The fixed texts are not applied again, and the floor number is left to the main window.
void MainWindow::traduciPalette()
{
    groupBox->setTitle(QString());
    groupBox_3->setTitle(QString());
    groupBox_2->setTitle(QString());
    traduciVoci(*this, kCoppiaModi);
    traduciVoci(*this, kTipi);
    traduciVoci(*this, kPiani);
    traduciSottostrumenti();
    traduciFunzioni();
}

} // namespace Ui
