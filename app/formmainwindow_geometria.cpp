// The inspector's style tabs of the main-window form: line colour, favourite colours, line
// type and thickness; area colour and fill; the material with its texture preview. The
// controls are placed by geometry in the strip, without layouts; the window's slots are
// bound by name and the window fills the combos from its style tables.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "styles/texturebutton.h"
#include "styles/tipolineacombo.h"

#include <QCoreApplication>
#include <QRect>
#include <QTabWidget>
#include <QWidget>

namespace {

// Builds a tab widget with three pages, for lines, areas and material, and puts every control at a
// fixed rectangle. creaGeometria makes each page without a parent, fills it through posato and
// hands it to the tab widget, which then owns it; tab titles stay empty at that point.
// traduciGeometria later supplies titles, button texts and tooltips, finding each tab through its
// page pointer. The thickness combo is shared with the window: the form provides numbered entries
// and the window writes the real names over them.
const QRect kRiquadroGeometria(250, 0, 331, 61);
constexpr int kPuntiGeometria = 10;

// Rectangles are relative to the tab page, not to the strip. The row of the line tab ends at 250 +
// 76 = 326, inside the 331 pixels of the tab widget; a wider control here has to take its space
// from a neighbour. The height of 28 leaves 33 of the 61 pixels for the tab bar and frame.
const QRect kRiquadroSceltaColore(0, 0, 32, 28);
const QRect kRiquadroColori(39, 0, 129, 28);
const QRect kRiquadroTipiLinea(170, 0, 79, 28);
const QRect kRiquadroSpessori(250, 0, 76, 28);
const QRect kRiquadroSceltaColoreAree(0, 0, 32, 28);
const QRect kRiquadroColoriAree(40, 0, 129, 28);
const QRect kRiquadroFillAree(190, 0, 131, 28);
const QRect kRiquadroMateriali(10, 0, 111, 28);
const QRect kRiquadroMostraMateriale(120, 0, 191, 28);

// The thickness combo starts with the indices of the built-in table; the window replaces
// the texts with the table's names.
constexpr int kVociSpessori = 10;

QString testoGeometria(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// Creates a named widget on the page and gives it its rectangle, which holds because the tab pages
// have no layout that would move it. The caller chooses the class, and the result has that exact
// type, so it fits the form's member without a cast.
template <typename T>
T* posato(QWidget* pagina, const char* nome, const QRect& riquadro)
{
    T* w = widgetNominato<T>(pagina, nome);
    w->setGeometry(riquadro);
    return w;
}

} // namespace

namespace Ui {

void MainWindow::creaGeometria(QWidget* striscia)
{
    tabWidgetGeometria = posato<QTabWidget>(striscia, "tabWidgetGeometria", kRiquadroGeometria);
    // Qt passes a font down to child widgets, so the pages added later use this size too, unless a
    // control sets its own.
    tabWidgetGeometria->setFont(fontPunti(kPuntiGeometria));
    tabWidgetGeometria->setAutoFillBackground(false);
    tabWidgetGeometria->setTabPosition(QTabWidget::North);
    tabWidgetGeometria->setTabShape(QTabWidget::Rounded);
    // Tab titles are not shortened with dots, so a long translation makes its tab wider.
    tabWidgetGeometria->setElideMode(Qt::ElideNone);
    tabWidgetGeometria->setDocumentMode(false);
    tabWidgetGeometria->setTabBarAutoHide(false);

    linee = widgetNominato<QWidget>(nullptr, "linee");
    sceltaColore = posato<ColorButton>(linee, "sceltaColore", kRiquadroSceltaColore);
    sceltaColore->setFlat(true);
    colori = posato<ColorComboBox>(linee, "colori", kRiquadroColori);
    tipilinea = posato<TipoLineaCombo>(linee, "tipilinea", kRiquadroTipiLinea);
    // The combo paints its own background from the palette before its content, independently of
    // the tab widget, where this is switched off.
    tipilinea->setAutoFillBackground(true);
    spessori = posato<SpessoreLineaCombo>(linee, "spessori", kRiquadroSpessori);
    spessori->setAutoFillBackground(true);
    // The entries are added empty to give the combo its ten rows; traduciGeometria writes the
    // texts 0 to 9 into them.
    for (int i = 0; i < kVociSpessori; ++i)
        spessori->addItem(QString());
    tabWidgetGeometria->addTab(linee, QString());

    aree = widgetNominato<QWidget>(nullptr, "aree");
    sceltaColoreAree = posato<ColorButton>(aree, "sceltaColoreAree", kRiquadroSceltaColoreAree);
    sceltaColoreAree->setFlat(true);
    coloriAree = posato<ColorComboBox>(aree, "coloriAree", kRiquadroColoriAree);
    fillAree = posato<FillButton>(aree, "fillAree", kRiquadroFillAree);
    fillAree->setFlat(true);
    tabWidgetGeometria->addTab(aree, QString());

    Materiale = widgetNominato<QWidget>(nullptr, "Materiale");
    materiali = posato<MaterialiComboBox>(Materiale, "materiali", kRiquadroMateriali);
    mostraMateriale = posato<TextureButton>(Materiale, "mostraMateriale", kRiquadroMostraMateriale);
    mostraMateriale->setFlat(true);
    tabWidgetGeometria->addTab(Materiale, QString());
}

// Returns at once while the tabs do not exist. The thickness loop writes 0 to 9 over the first ten
// entries whatever they hold, so names set by the window have to be written again after each call.
// It stops at count(): a combo refilled with seven entries gets 0 to 6, and one with twelve keeps
// its last two texts.
void MainWindow::traduciGeometria()
{
    if (!tabWidgetGeometria)
        return;
    tabWidgetGeometria->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Attributi elementi")));
    sceltaColore->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Colore delle linee")));
    sceltaColore->setText(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "T")));
    colori->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Colori preferiti")));
    tipilinea->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Tipo di linea")));
    spessori->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Spessore delle linee")));
    // Only the form's own entries get their index back; the window's refill names them.
    for (int i = 0; i < kVociSpessori && i < spessori->count(); ++i)
        spessori->setItemText(i, QString::number(i));
    // Looking the tab up by its page keeps the title on the right tab if the order in
    // creaGeometria changes. A page no longer in the tab widget gives -1, which setTabText
    // ignores.
    tabWidgetGeometria->setTabText(tabWidgetGeometria->indexOf(linee),
                                   testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Linee")));
    sceltaColoreAree->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Colore delle aree")));
    sceltaColoreAree->setText(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "T")));
    coloriAree->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Colori preferiti")));
    fillAree->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Scelta del riempimento")));
    fillAree->setText(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Riempimenti")));
    tabWidgetGeometria->setTabText(tabWidgetGeometria->indexOf(aree),
                                   testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Aree")));
    materiali->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Menù dei materiali")));
    mostraMateriale->setToolTip(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Tabella dei materiali")));
    // Starting text of the preview button; running the translation again puts it back in place of
    // whatever text the button shows then.
    mostraMateriale->setText(testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Nessuna texture")));
    tabWidgetGeometria->setTabText(tabWidgetGeometria->indexOf(Materiale),
                                   testoGeometria(QT_TRANSLATE_NOOP("MainWindow", "Materiale")));
}

} // namespace Ui
