/*
 * Collects the sizes, spacings, slope and materials of a timber structure and hands them to
 * GeneratoreStruttura, which computes the elements. Edited numbers go to m_p field by field, while
 * flags and materials are taken from the widgets on acceptance. The count is checked first, then
 * the structure is generated and recorded inside one undo macro, and the settings are saved last.
 * Materials live in m_p as pointers into the main window's table but are stored as table indices,
 * which the combo rows share.
 */
#include "generators/dialogfloorandroof.h"
#include "ui_dialogfloorandroof.h"

#include "generators/combomaterialigeneratore.h"
#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "generators/impostazionigeneratore.h"
#include "styles/materialicombobox.h"

#include <QDataStream>
#include <QGraphicsItem>

#include <cmath>

namespace {
// The formatter's own range: the fields have none of their own.
constexpr double kLimiteCampo = 1E99;

// Accepts numbers within the same bound on either side of zero, so negative sizes and angles read
// from a record pass this test.
bool numeroValido(double v)
{
    return impostazioniGeneratore::entro(v, -kLimiteCampo, kLimiteCampo);
}
}

// The order matters: the stored values must be in m_p before the fields are written and before
// riempiMateriali looks up the rows of the stored materials.
DialogFloorAndRoof::DialogFloorAndRoof(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogFloorAndRoof)
{
    ui->setupUi(this);
    leggiImpostazioni();
    mostraValori();
    ui->checkBox_raggruppaoggetto->setChecked(m_raggruppa);
    ui->checkBox_ruota90->setChecked(m_p.ruota90);
    ui->checkBox_smussaspigoli->setChecked(m_p.smussaSpigoli);
    riempiMateriali();
}

DialogFloorAndRoof::~DialogFloorAndRoof()
{
    delete ui;
}

void DialogFloorAndRoof::leggiImpostazioni()
{
    impostazioniGeneratore::leggi(QStringLiteral(FLOORANDROOF_SAVE), [this](QDataStream& in) { return leggiDati(in); });
}

// Reads the fields in the exact order in which salvaImpostazioni writes them; the two must be
// changed together. The three materials arrive as table indices and are turned into pointers only
// after all numbers have been checked.
bool DialogFloorAndRoof::leggiDati(QDataStream& in)
{
    qint32 formato = 0;
    // Begins as a copy of the current values, so a material whose index is not usable keeps the
    // current pointer.
    ParametriStruttura p = m_p;
    bool raggruppa = m_raggruppa;
    qint32 indiceSuperiori = 0;
    qint32 indiceTravi = 0;
    qint32 indiceTravicelli = 0;
    in >> formato >> p.larghezza >> p.lunghezza >> p.angolo >> p.baseTravicelli >> p.altezzaTravicelli
        >> p.interasseTravicelli >> p.baseTravi >> p.altezzaTravi >> p.interasseTravi >> p.baseSuperiori
        >> p.altezzaSuperiori >> p.interasseSuperiori >> p.ruota90 >> p.smussaSpigoli >> raggruppa >> indiceSuperiori
        >> indiceTravi >> indiceTravicelli;
    if (in.status() != QDataStream::Ok)
        return false;
    for (double v : {p.larghezza, p.lunghezza, p.angolo, p.baseTravicelli, p.altezzaTravicelli, p.interasseTravicelli,
                     p.baseTravi, p.altezzaTravi, p.interasseTravi, p.baseSuperiori, p.altezzaSuperiori,
                     p.interasseSuperiori})
        if (!numeroValido(v))
            return false;
    // A material index the table does not hold leaves that material as it was.
    const int quanti = mainWin ? int(mainWin->materiale.size()) : 0;
    // With a table of 5 entries, indices 0 to 4 are taken and 5 or -1 leave the member alone.
    // Index 0 is a real choice: it sets the member to null, meaning no material. Without a main
    // window the upper bound is -1 and no index fits.
    auto materiale = [&](qint32 indice, CTipoMateriale*& membro) {
        if (impostazioniGeneratore::entro(indice, 0, quanti - 1))
            membro = materialeDellaTabella(indice);
    };
    materiale(indiceSuperiori, p.materialeSuperiori);
    materiale(indiceTravi, p.materialeTravi);
    materiale(indiceTravicelli, p.materialeTravicelli);
    // From here nothing can fail, so the members change together or not at all.
    m_p = p;
    m_raggruppa = raggruppa;
    return true;
}

// Stores the current combo rows as the material indices, which works because a row number equals
// the table index. It is called after acceptance, when m_p already holds the same choices.
void DialogFloorAndRoof::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(FLOORANDROOF_SAVE), [this](QDataStream& out) {
        out << impostazioniGeneratore::kFormato << m_p.larghezza << m_p.lunghezza << m_p.angolo << m_p.baseTravicelli
            << m_p.altezzaTravicelli << m_p.interasseTravicelli << m_p.baseTravi << m_p.altezzaTravi
            << m_p.interasseTravi << m_p.baseSuperiori << m_p.altezzaSuperiori << m_p.interasseSuperiori
            << m_p.ruota90 << m_p.smussaSpigoli << m_raggruppa << qint32(ui->comboBox_materialeauperiori->currentIndex())
            << qint32(ui->comboBox_materialetravi->currentIndex())
            << qint32(ui->comboBox_materialetravicelli->currentIndex());
    });
}

void DialogFloorAndRoof::mostraValori()
{
    if (!mainWin)
        return;
    const MyFormatter& l = mainWin->FormatLunghezza();
    // Pairs each length field with its parameter so that one loop formats them all. The angle
    // stays outside because it needs the angle formatter.
    const std::pair<QLineEdit*, double> lunghezze[] = {
        {ui->lineEdit_larghezza, m_p.larghezza},
        {ui->lineEdit_lunghezza, m_p.lunghezza},
        {ui->lineEdit_interasssetravi, m_p.interasseTravi},
        {ui->lineEdit_basetravi, m_p.baseTravi},
        {ui->lineEdit_altezzatravi, m_p.altezzaTravi},
        {ui->lineEdit_interassetravicelli, m_p.interasseTravicelli},
        {ui->lineEdit_basetravicelli, m_p.baseTravicelli},
        {ui->lineEdit_altezzatravicelli, m_p.altezzaTravicelli},
        {ui->lineEdit_interassesuperiori, m_p.interasseSuperiori},
        {ui->lineEdit_basesuperiori, m_p.baseSuperiori},
        {ui->lineEdit_altezzasuperiori, m_p.altezzaSuperiori},
    };
    for (const auto& [campo, valore] : lunghezze)
        campo->setText(l.formatReal(valore));
    ui->lineEdit_angolo->setText(mainWin->FormatAngle().formatReal(m_p.angolo));
}

// Fills the three combos and then selects the row of each current material. The selection has to
// follow the filling, since riempi clears the combos. The swatches of all three are scaled to the
// size of the first.
void DialogFloorAndRoof::riempiMateriali()
{
    if (!mainWin)
        return;
    comboMaterialiGeneratore::riempi(
        mainWin, {ui->comboBox_materialeauperiori, ui->comboBox_materialetravi, ui->comboBox_materialetravicelli},
        ui->comboBox_materialeauperiori->size());
    ui->comboBox_materialeauperiori->setCurrentIndex(MaterialiComboBox::materialeIndex(m_p.materialeSuperiori, mainWin));
    ui->comboBox_materialetravi->setCurrentIndex(MaterialiComboBox::materialeIndex(m_p.materialeTravi, mainWin));
    ui->comboBox_materialetravicelli->setCurrentIndex(
        MaterialiComboBox::materialeIndex(m_p.materialeTravicelli, mainWin));
}

// Gives null for index 0 as well as for an index outside the table; leggiDati tests the range
// first so that it can tell these two cases apart.
CTipoMateriale* DialogFloorAndRoof::materialeDellaTabella(int indice) const
{
    // Index 0 is "Nessuno".
    if (!mainWin || indice <= 0 || indice >= mainWin->materiale.size())
        return nullptr;
    return mainWin->materiale.at(indice);
}

// Shared by the length slots. No range applies: whatever number the formatter can parse is taken,
// while refused text leaves the parameter unchanged and marks the field, which then stops
// acceptance.
void DialogFloorAndRoof::lunghezza(QLineEdit* campo, double& parametro)
{
    if (mainWin)
        leggiRealeSenzaLimiti(mainWin->FormatLunghezza(), campo, parametro);
}

// This slot and the similar ones below are connected by setupUi through their names, on_ plus
// widget plus signal, so the widget names in the form and the slot names must stay equal,
// including their unusual spellings.
void DialogFloorAndRoof::on_lineEdit_larghezza_editingFinished()
{
    lunghezza(ui->lineEdit_larghezza, m_p.larghezza);
}

void DialogFloorAndRoof::on_lineEdit_lunghezza_editingFinished()
{
    lunghezza(ui->lineEdit_lunghezza, m_p.lunghezza);
}

void DialogFloorAndRoof::on_lineEdit_interasssetravi_editingFinished()
{
    lunghezza(ui->lineEdit_interasssetravi, m_p.interasseTravi);
}

void DialogFloorAndRoof::on_lineEdit_basetravi_editingFinished()
{
    lunghezza(ui->lineEdit_basetravi, m_p.baseTravi);
}

void DialogFloorAndRoof::on_lineEdit_altezzatravi_editingFinished()
{
    lunghezza(ui->lineEdit_altezzatravi, m_p.altezzaTravi);
}

void DialogFloorAndRoof::on_lineEdit_interassesuperiori_editingFinished()
{
    lunghezza(ui->lineEdit_interassesuperiori, m_p.interasseSuperiori);
}

void DialogFloorAndRoof::on_lineEdit_basesuperiori_editingFinished()
{
    lunghezza(ui->lineEdit_basesuperiori, m_p.baseSuperiori);
}

void DialogFloorAndRoof::on_lineEdit_altezzasuperiori_editingFinished()
{
    lunghezza(ui->lineEdit_altezzasuperiori, m_p.altezzaSuperiori);
}

// Does not go through lunghezza because an angle is parsed with its own formatter.
void DialogFloorAndRoof::on_lineEdit_angolo_editingFinished()
{
    if (mainWin)
        leggiRealeSenzaLimiti(mainWin->FormatAngle(), ui->lineEdit_angolo, m_p.angolo);
}

void DialogFloorAndRoof::on_lineEdit_interassetravicelli_editingFinished()
{
    lunghezza(ui->lineEdit_interassetravicelli, m_p.interasseTravicelli);
}

void DialogFloorAndRoof::on_lineEdit_basetravicelli_editingFinished()
{
    lunghezza(ui->lineEdit_basetravicelli, m_p.baseTravicelli);
}

void DialogFloorAndRoof::on_lineEdit_altezzatravicelli_editingFinished()
{
    lunghezza(ui->lineEdit_altezzatravicelli, m_p.altezzaTravicelli);
}

// Completes m_p from the widgets, checks it, generates, records and saves. Each refusal leaves
// before the macro exists, so a refused run adds no undo step and stores no settings.
void DialogFloorAndRoof::on_buttonBox_accepted()
{
    // Also guarantees a main window for the rest of the method.
    if (!datiAccettabili(QObject::tr("Errore in inserimento dati. Operazione non eseguita")))
        return;
    m_raggruppa = ui->checkBox_raggruppaoggetto->isChecked();
    m_p.ruota90 = ui->checkBox_ruota90->isChecked();
    m_p.smussaSpigoli = ui->checkBox_smussaspigoli->isChecked();
    // The row is turned into a pointer to the table's material, or null for "Nessuno"; the
    // generator sees only the pointers.
    m_p.materialeTravi = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialetravi);
    m_p.materialeTravicelli = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialetravicelli);
    m_p.materialeSuperiori = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialeauperiori);
    // Has to follow the lines above, because the count is computed from the complete m_p, before
    // any element is created.
    if (!conteggioAmmesso(GeneratoreStruttura::contaElementi(m_p)))
        return;
    {
        // The inner block limits the life of the macro: generation and recording fall inside it,
        // and it has ended before the settings are saved.
        MacroAnnullabile macro(mainWin->undoStack, QObject::tr("Floor and Roof"));
        // Both generating methods append to the list, so it must be empty at the start of a run.
        listaElementiCreati.clear();
        if (m_p.ruota90)
            generaStrutturaRuotata();
        else
            generaStruttura();
        if (m_raggruppa) {
            // The faces settle on their first vertex before the group measures them.
            for (QGraphicsItem* item : std::as_const(listaElementiCreati))
                if (item->type() == tipoItem(TYPE_POLYGON)) {
                    // The type was tested just above, so the static cast holds; elements of other
                    // types are left as they were generated.
                    auto* faccia = static_cast<CTipoSolSpezRec*>(item);
                    faccia->aggiornaPos();
                    faccia->createSelectionPolygon();
                }
        }
        // Must come last in the block, as it records what the list holds at that moment, either as
        // one group or element by element.
        registraCreati(m_raggruppa);
    }
    salvaImpostazioni();
}

// The generator object is local and works from m_p as completed on acceptance; only the list of
// elements it returns is kept. generaStrutturaRuotata differs just in the layout it asks for.
void DialogFloorAndRoof::generaStruttura()
{
    GeneratoreStruttura generatore(mainWin, m_p);
    listaElementiCreati += generatore.generaStruttura();
}

void DialogFloorAndRoof::generaStrutturaRuotata()
{
    GeneratoreStruttura generatore(mainWin, m_p);
    listaElementiCreati += generatore.generaStrutturaRuotata();
}
