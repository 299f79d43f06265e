// The further-parameters page's handlers: code, IFC class, take-off kind, category, set
// and print visibility of the selected elements of the kind whose page the user came
// from, or of that kind's default element when nothing is selected. They are plain
// assignments without an undo entry, so each change marks the document modified itself;
// and the refills of the category and set combos from the document's lists.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <QToolButton>
#include <functional>

namespace {

// What the page changes; the kinds differ in which of them has a default element.
enum class CampoAltro { Codice, ClasseIfc, Computazione, Categoria, Insieme, NonStampato };

// The element kind a properties page serves and the default element that stands for it
// while nothing is selected (none for objects).
struct GenereAltro {
    int pannello;
    int tipo;
    CTipiElementi* (*modello)(MainWindow&);
};

const GenereAltro kGeneriAltro[] = {
    {kSegmentiPanel, TYPE_SEGMENTI, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultSegment; }},
    {kPoligonoPanel, TYPE_POLYGON, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultPolygon; }},
    {kMeshPanel, TYPE_MESH, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultMesh; }},
    {kCerchioPanel, TYPE_CIRCLE, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultCircle; }},
    {kArcoPanel, TYPE_ARC, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultArcPat; }},
    {kRettangoloPanel, TYPE_RECT, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultRect; }},
    {kScalaPanel, TYPE_STAIRS, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultStair; }},
    {kImmaginePanel, TYPE_IMMAGINI, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultPixMap; }},
    {kOggettoPanel, TYPE_OGGETTI, [](MainWindow&) -> CTipiElementi* { return nullptr; }},
    {kMuroPanel, TYPE_WALL, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultWall; }},
    {kAperturaPanel, TYPE_OPENING, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultOpening; }},
    {kLucePanel, TYPE_LIGHT, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultLight; }},
    {kMarkerPanel, TYPE_PUNTO, [](MainWindow& w) -> CTipiElementi* { return w.m_defaultPunto; }},
};

const GenereAltro* genereDelPannello(int pannello, CampoAltro campo)
{
    // Lights are printed as they are: the print flag has no light row.
    if (campo == CampoAltro::NonStampato && pannello == kLucePanel)
        return nullptr;
    for (const GenereAltro& g : kGeneriAltro) {
        if (g.pannello == pannello)
            return &g;
    }
    return nullptr;
}

// The default opening takes a category, a set and the print flag, but no code, IFC class
// or take-off kind.
bool modelloAmmesso(int pannello, CampoAltro campo)
{
    return pannello != kAperturaPanel || campo == CampoAltro::Categoria || campo == CampoAltro::Insieme
           || campo == CampoAltro::NonStampato;
}

// `imposta` gives one element the new value and answers whether it changed anything. It
// reaches the selected elements of the kind of the page the user came from (the page on
// show does not matter), or that kind's default element with nothing selected. A change
// marks the document modified, since no undo entry does; true when something changed.
bool applicaAlGenere(MainWindow& w, CampoAltro campo, const std::function<bool(CTipiElementi*)>& imposta)
{
    const GenereAltro* g = genereDelPannello(w.currentPanel, campo);
    if (!g)
        return false;
    bool cambiato = false;
    if (w.m_statoSelezione != kNessuna) {
        const int tipo = tipoItem(g->tipo);
        for (CTipiElementi* e : std::as_const(w.m_list_currentSelection)) {
            if (e && e->type() == tipo)
                cambiato |= imposta(e);
        }
    } else if (modelloAmmesso(g->pannello, campo)) {
        if (CTipiElementi* modello = g->modello(w))
            cambiato = imposta(modello);
    }
    if (cambiato)
        w.setWindowModified(true);
    return cambiato;
}

// A value of the element base given through its getter and setter.
template <typename Leggi, typename Scrivi, typename Valore>
std::function<bool(CTipiElementi*)> valoreBase(Leggi leggi, Scrivi scrivi, Valore valore)
{
    return [=](CTipiElementi* e) {
        if ((e->*leggi)() == valore)
            return false;
        (e->*scrivi)(valore);
        return true;
    };
}

// The text of a line edit the user changed; false when it was left untouched, so that
// passing through the field writes nothing.
bool testoModificato(QLineEdit* campo, QString& testo)
{
    if (!campo || !campo->isModified())
        return false;
    campo->setModified(false);
    testo = campo->text();
    return true;
}

void riempiElenco(QComboBox* combo, const QVector<QString>& voci)
{
    if (!combo)
        return;
    const QSignalBlocker blocco(combo);
    combo->clear();
    for (const QString& voce : voci)
        combo->addItem(voce);
}

} // namespace

void MainWindow::on_toolButton_indietro_clicked()
{
    // No element page was chosen yet: there is no page to go back to.
    if (currentPanel < 0 || currentPanel >= ui->stackedWidget->count())
        return;
    ui->stackedWidget->setCurrentIndex(currentPanel);
}

void MainWindow::on_lineEdit_codice_editingFinished()
{
    QString codice;
    if (!testoModificato(ui->lineEdit_codice, codice))
        return;
    applicaAlGenere(*this, CampoAltro::Codice, [&codice](CTipiElementi* e) {
        // A point keeps its code as its marker's text.
        if (auto* punto = dynamic_cast<MyPuntoGraphicItem*>(e)) {
            if (punto->testo() == codice)
                return false;
            punto->setTesto(codice);
            return true;
        }
        if (e->codice() == codice)
            return false;
        e->setCodice(codice);
        return true;
    });
}

void MainWindow::on_lineEdit_classeifc_editingFinished()
{
    QString classe;
    if (testoModificato(ui->lineEdit_classeifc, classe))
        updateClasseIFC(classe);
}

void MainWindow::on_comboBox_3_currentIndexChanged(int index)
{
    // An emptied combo reports -1: there is no class to give.
    if (index < 0 || index >= classiIfc.size())
        return;
    const QString classe = classiIfc.at(index);
    ui->lineEdit_classeifc->setText(classe);
    updateClasseIFC(classe);
}

void MainWindow::updateClasseIFC(QString st)
{
    applicaAlGenere(*this, CampoAltro::ClasseIfc, valoreBase(&CTipiElementi::classeIFC, &CTipiElementi::setClasseIFC, st));
}

void MainWindow::on_comboBox_computazione_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    applicaAlGenere(*this, CampoAltro::Computazione,
                    valoreBase(&CTipiElementi::tipoDiComputazione, &CTipiElementi::setTipoDiComputazione,
                               campiPannello::tipoComputazione(index)));
}

void MainWindow::on_comboBox_categoria_currentIndexChanged(int index)
{
    // A combo being emptied reports -1, which is no category.
    if (index < 0)
        return;
    applicaAlGenere(*this, CampoAltro::Categoria,
                    valoreBase(&CTipiElementi::categoria, &CTipiElementi::setCategoria, short(index)));
}

void MainWindow::on_comboBox_insieme_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The stair page with nothing selected hands the default stair the IFC class field
    // too.
    if (currentPanel == kScalaPanel && m_statoSelezione == kNessuna && m_defaultStair
        && m_defaultStair->classeIFC() != ui->lineEdit_classeifc->text()) {
        m_defaultStair->setClasseIFC(ui->lineEdit_classeifc->text());
        setWindowModified(true);
    }
    applicaAlGenere(*this, CampoAltro::Insieme,
                    valoreBase(&CTipiElementi::insieme, &CTipiElementi::setInsieme, short(index)));
}

void MainWindow::on_checkBox_obj_invisibile_stampa_clicked(bool checked)
{
    applicaAlGenere(*this, CampoAltro::NonStampato, [checked](CTipiElementi* e) {
        if (e->invisibileInStamoa() == checked)
            return false;
        // An object hands the flag on to the elements it groups.
        if (auto* oggetto = dynamic_cast<CTipoObjRec*>(e))
            oggetto->setInvisibileInStampa(checked);
        else
            e->setInvisibileInStampa(checked);
        return true;
    });
}

void MainWindow::aggiornaMenuCategoria()
{
    riempiElenco(ui ? ui->comboBox_categoria : nullptr, listaCategorie);
}

void MainWindow::aggiornaMenuInsieme()
{
    riempiElenco(ui ? ui->comboBox_insieme : nullptr, listaInsieme);
}

void MainWindow::collegaPaginaAltro()
{
    connect(ui->toolButton_indietro, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_indietro_clicked);
    connect(ui->lineEdit_codice, &QLineEdit::editingFinished, this, &MainWindow::on_lineEdit_codice_editingFinished);
    connect(ui->lineEdit_classeifc, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_classeifc_editingFinished);
    connect(ui->comboBox_3, &QComboBox::currentIndexChanged, this, &MainWindow::on_comboBox_3_currentIndexChanged);
    connect(ui->comboBox_computazione, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_computazione_currentIndexChanged);
    connect(ui->comboBox_categoria, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_categoria_currentIndexChanged);
    connect(ui->comboBox_insieme, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_insieme_currentIndexChanged);
    connect(ui->checkBox_obj_invisibile_stampa, &QAbstractButton::clicked, this,
            &MainWindow::on_checkBox_obj_invisibile_stampa_clicked);
}
