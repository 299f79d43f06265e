// The rectangle page's handlers: each field follows the panel's field pattern and acts on
// the selected rectangles, or on the default rectangle that new rectangles copy when none
// is selected, through one undoable command.
#include "app/mainwindow.h"
#include "app/suselezionatiomodello.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <iterator>

namespace {

// The sub-pages of the rectangle page's stack.
constexpr int kPaginaSolidoRettangolo = 0;
// The flat rectangle shows this sub-page, while both solids share the one at 0. The two numbers
// have to match the order of the pages in stackedWidget_Rettangolo.
constexpr int kPaginaDocfaRettangolo = 1;
// The kind combo's entries from the second on and the solids they stand for; the first,
// and anything before it, is the flat rectangle.
constexpr tipoSolido kSolidiRettangolo[] = {prisma, piramide};

// Adds the window's length format and the common upper bound, so a caller picks just the lower
// one. On false the callers drop valore and leave the scene untouched.
bool leggiCampoRettangolo(MainWindow& win, QLineEdit* campo, qreal minimo, qreal& valore)
{
    return campopannello::leggi(win.FormatLunghezza(), campo, minimo, campopannello::kMassimo, valore);
}

} // namespace

// The other side may follow (linked sides): the page shows what the rectangles have now.
void MainWindow::on_lineEditBase_editingFinished()
{
    qreal base = 0;
    // The && fixes the order: a refused text never reaches the scene, and the page is refilled
    // only when UpdateBaseRect returns true.
    if (leggiCampoRettangolo(*this, ui->lineEditBase, campopannello::kMisuraMinima, base)
        && m_scene->UpdateBaseRect(base))
        CTipoRetRec::fillUserFields(this);
}

// This is the side in the plan, sent to UpdateAltezzaRect. The field ending in R has its own
// handler, which sends the height of the solid to UpdateAltezzaRect3D.
void MainWindow::on_lineEditAltezza_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoRettangolo(*this, ui->lineEditAltezza, campopannello::kMisuraMinima, altezza)
        && m_scene->UpdateAltezzaRect(altezza))
        CTipoRetRec::fillUserFields(this);
}

void MainWindow::on_lineEditQuotaR_editingFinished()
{
    qreal quota = 0;
    // The lower bound is kMinimo here, not the kMisuraMinima that the two sides use. The page is
    // not refilled afterwards.
    if (leggiCampoRettangolo(*this, ui->lineEditQuotaR, campopannello::kMinimo, quota))
        m_scene->UpdateQuotaRect3D(quota);
}

void MainWindow::on_lineEditAltezzaR_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoRettangolo(*this, ui->lineEditAltezzaR, campopannello::kMinimo, altezza))
        m_scene->UpdateAltezzaRect3D(altezza);
}

void MainWindow::on_checkBoxCollegati_2_clicked(bool collegati)
{
    m_scene->UpdateCollegamentoDimensioni(collegati);
}

void MainWindow::on_comboBoxRettangolo_currentIndexChanged(int indice)
{
    // A combo left without a current row reports -1 and is handled like row 0: the scene is told
    // dueDim.
    if (indice <= 0) {
        ui->stackedWidget_Rettangolo->setCurrentIndex(kPaginaDocfaRettangolo);
        m_scene->UpdateTipoSolidoRettangolo(dueDim);
        return;
    }
    ui->stackedWidget_Rettangolo->setCurrentIndex(kPaginaSolidoRettangolo);
    // Row 1 gives kSolidiRettangolo[0], prisma, and row 2 gives [1], piramide. A row 3 would
    // switch the sub-page but send no solid, since the table has two entries. A new solid needs
    // its entry at the same place in the combo and in the table.
    if (indice <= int(std::size(kSolidiRettangolo)))
        m_scene->UpdateTipoSolidoRettangolo(kSolidiRettangolo[indice - 1]);
}

void MainWindow::on_comboBoxMaterialeR_currentIndexChanged(int indice)
{
    // A row is an index into materiale, so the combo must list the materials in the table's order.
    // The test stops -1 and rows past the table's end.
    if (indice < 0 || indice >= materiale.size())
        return;
    m_scene->UpdateMeterialRect(materiale.at(indice));
}

void MainWindow::on_checkBox_bordovisibileRettangolo_clicked(bool visibile)
{
    m_scene->UpdateBordiVisibiliRettangoli(visibile);
}

// The two below are set directly, without an undo entry.
void MainWindow::on_checkBox_sfondoopacorett_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoRetRec>(m_scene, m_defaultRect, [opaco](CTipoRetRec* r) { r->setSfondoOpaco(opaco); });
}

void MainWindow::on_comboBox_tipologia_rettangoli_currentIndexChanged(int tipologia)
{
    suSelezionatiOModello<CTipoRetRec>(m_scene, m_defaultRect, [tipologia](CTipoRetRec* r) {
        r->setTipologia(tipologia);
        // Asks Qt to repaint the item, so that the new value shows without waiting for another
        // change.
        r->update();
    });
}

void MainWindow::on_checkBox_visualizzapoligoni_2_clicked(bool visibili)
{
    // A flag of the window, not a property of a rectangle: the selection plays no part and nothing
    // goes on the undo stack. The whole scene is repainted.
    visibiliPolDocfa = visibili;
    m_scene->update();
}

void MainWindow::collegaPaginaRettangolo()
{
    // editingFinished comes on Enter or on loss of focus, not at each keystroke, so a half-typed
    // number is not applied.
    connect(ui->lineEditBase, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditBase_editingFinished);
    connect(ui->lineEditAltezza, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditAltezza_editingFinished);
    connect(ui->lineEditQuotaR, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditQuotaR_editingFinished);
    connect(ui->lineEditAltezzaR, &QLineEdit::editingFinished, this, &MainWindow::on_lineEditAltezzaR_editingFinished);
    // clicked is not emitted by setChecked(), so code can tick the box without editing rectangles.
    connect(ui->checkBoxCollegati_2, &QAbstractButton::clicked, this, &MainWindow::on_checkBoxCollegati_2_clicked);
    // Unlike clicked, currentIndexChanged also fires when code changes the row. Code that fills
    // this combo has to block its signals if the rectangles are to stay as they are.
    connect(ui->comboBoxRettangolo, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBoxRettangolo_currentIndexChanged);
    connect(ui->comboBoxMaterialeR, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBoxMaterialeR_currentIndexChanged);
    connect(ui->checkBox_bordovisibileRettangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_bordovisibileRettangolo_clicked);
    connect(ui->checkBox_sfondoopacorett, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_sfondoopacorett_clicked);
    connect(ui->checkBox_visualizzapoligoni_2, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_visualizzapoligoni_2_clicked);
    connect(ui->comboBox_tipologia_rettangoli, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_tipologia_rettangoli_currentIndexChanged);
}
