/*
 * Collects the choices of an import and shows facts about the drawing read. The caller sizes the
 * layout list with allocateListLayout, fills it through insertPaperSpace and picks an entry with
 * setPaperSpaceIndex; getCurrentLayout then returns the layout behind the current combo entry.
 * Each combo entry carries its list position as item data, which ties the combo to m_layouts even
 * while some positions are unfilled.
 */
#include "exchange/dialogs/dialogdxfdwgoptions.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "platform/drawingdb/oddb.h"
#include "platform/drawingdb/oddblayout.h"
#include "ui_dialogdxfdwgoptions.h"

namespace {

// The unit combo lists millimetres to fractional feet, the order of the formatter's
// units without kilometres (shown as metres) and without the user's unit (no entry).
int indiceUnitaIniziale(MyFormatter::UnitOfMeasure unita)
{
    // With k the value of kchilometri, both k - 1 and k give k - 2, so kilometres share the entry
    // of the unit before them, and k + 1 gives k - 1, the next entry. A value of 0 gives -1, which
    // selects nothing.
    const int valore = int(unita);
    return valore < int(MyFormatter::kchilometri) ? valore - 1 : valore - 2;
}

// The name of a file's unit: those the combo offers as the combo says them.
QString nomeUnitaFile(int codice, const QComboBox* combo)
{
    // Items 0 to 4 are read by place, so the combo must keep millimetres, centimetres, metres,
    // inches and feet in that order. An unknown code gives an empty name, on which setUnitaFile
    // hides the label.
    switch (codice) {
    case OdDb::kUnitsMillimeters: return combo->itemText(0);
    case OdDb::kUnitsCentimeters: return combo->itemText(1);
    case OdDb::kUnitsMeters: return combo->itemText(2);
    case OdDb::kUnitsInches: return combo->itemText(3);
    case OdDb::kUnitsFeet: return combo->itemText(4);
    case OdDb::kUnitsMiles: return DialogDxfDwgOptions::tr("Miglia");
    case OdDb::kUnitsKilometers: return DialogDxfDwgOptions::tr("Chilometri (km)");
    case OdDb::kUnitsMicroinches: return DialogDxfDwgOptions::tr("Micropollici");
    case OdDb::kUnitsMils: return DialogDxfDwgOptions::tr("Millesimi di pollice");
    case OdDb::kUnitsYards: return DialogDxfDwgOptions::tr("Iarde");
    case OdDb::kUnitsAngstroms: return DialogDxfDwgOptions::tr("Angstrom");
    case OdDb::kUnitsNanometers: return DialogDxfDwgOptions::tr("Nanometri");
    case OdDb::kUnitsMicrons: return DialogDxfDwgOptions::tr("Micron");
    case OdDb::kUnitsDecimeters: return DialogDxfDwgOptions::tr("Decimetri (dm)");
    case OdDb::kUnitsDekameters: return DialogDxfDwgOptions::tr("Decametri");
    case OdDb::kUnitsHectometers: return DialogDxfDwgOptions::tr("Ettometri");
    case OdDb::kUnitsGigameters: return DialogDxfDwgOptions::tr("Gigametri");
    case OdDb::kUnitsAstronomical: return DialogDxfDwgOptions::tr("Unità astronomiche");
    case OdDb::kUnitsLightYears: return DialogDxfDwgOptions::tr("Anni luce");
    case OdDb::kUnitsParsecs: return DialogDxfDwgOptions::tr("Parsec");
    default: return QString();
    }
}

} // namespace

// The list starts with one empty entry, so position 0 can be filled before allocateListLayout is
// called.
DialogDxfDwgOptions::DialogDxfDwgOptions(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDxfDwgOptions)
    , m_layouts(1)
{
    ui->setupUi(this);
    // Shown once the file names a unit.
    ui->label_unitaFile->hide();
    // Stays -1, no unit selected, when the parent is not a main window.
    int indice = -1;
    if (auto* win = qobject_cast<MainWindow*>(parent))
        indice = indiceUnitaIniziale(win->FormatLunghezza().unitaDiMisura());
    ui->comboBox_UM->setCurrentIndex(indice);
}

DialogDxfDwgOptions::~DialogDxfDwgOptions()
{
    delete ui;
}

void DialogDxfDwgOptions::setPath(const QString& path)
{
    ui->pathName->setText(path);
}

void DialogDxfDwgOptions::setType(const QString& type)
{
    ui->type->setText(type);
}

void DialogDxfDwgOptions::setVersion(const QString& version)
{
    ui->version->setText(version);
}

void DialogDxfDwgOptions::setLibraryInfo(const QString& info)
{
    ui->libraryInfo->setText(info);
}

void DialogDxfDwgOptions::setUnitaFile(int codice)
{
    const QString nome = nomeUnitaFile(codice, ui->comboBox_UM);
    ui->label_unitaFile->setText(tr("nel file: %1").arg(nome));
    ui->label_unitaFile->setVisible(!nome.isEmpty());
}

QListView* DialogDxfDwgOptions::listLayer() const
{
    return ui->listLayer;
}

void DialogDxfDwgOptions::setTotLayer(int count)
{
    ui->label_num_layer->setText(tr("Layer totali:%1").arg(count));
}

void DialogDxfDwgOptions::allocateListLayout(int count)
{
    m_layouts.resize(qMax(0, count));
    // The combo names no position the list no longer has.
    for (int i = ui->comboBox_Layout->count() - 1; i >= 0; --i) {
        // Shrinking from 5 to 3 removes the entries holding 3 and 4; going backwards, a removal
        // shifts only entries already checked.
        if (ui->comboBox_Layout->itemData(i).toInt() >= m_layouts.size())
            ui->comboBox_Layout->removeItem(i);
    }
}

void DialogDxfDwgOptions::insertPaperSpace(int index, const QString& name, const OdSmartPtr<OdDbLayout>& layout)
{
    if (index < 0 || index >= m_layouts.size())
        return;
    m_layouts[index] = layout;
    // Entries may come in any order: the combo takes each at its place among those
    // already there, so the finished combo runs in list order.
    // A layout put again at a position filled before takes that entry's place.
    int posizione = 0;
    const int presenti = ui->comboBox_Layout->count();
    // With positions 0 and 3 present, index 2 stops at row 1 and is inserted between them; index 3
    // stops at its own row, where only the text changes.
    while (posizione < presenti && ui->comboBox_Layout->itemData(posizione).toInt() < index)
        ++posizione;
    if (posizione < presenti && ui->comboBox_Layout->itemData(posizione).toInt() == index)
        ui->comboBox_Layout->setItemText(posizione, name);
    else
        ui->comboBox_Layout->insertItem(posizione, name, index);
}

void DialogDxfDwgOptions::setPaperSpaceIndex(int index)
{
    // The index is a combo row, not a list position; the two agree once every position is filled.
    // In an empty combo -1 stays -1.
    ui->comboBox_Layout->setCurrentIndex(index < 0 ? ui->comboBox_Layout->count() - 1 : index);
}

OdSmartPtr<OdDbLayout> DialogDxfDwgOptions::getCurrentLayout() const
{
    const int corrente = ui->comboBox_Layout->currentIndex();
    if (corrente < 0)
        return OdSmartPtr<OdDbLayout>();
    // With only positions 0 and 3 filled, row 1 reads list entry 3.
    const int posizione = ui->comboBox_Layout->itemData(corrente).toInt();
    return m_layouts.value(posizione);
}

int DialogDxfDwgOptions::getIndexUM() const
{
    return ui->comboBox_UM->currentIndex();
}

bool DialogDxfDwgOptions::getDentroFoglio() const
{
    return ui->portadentro->isChecked();
}

bool DialogDxfDwgOptions::getImmagini() const
{
    return ui->checkBox_immagini->isChecked();
}

bool DialogDxfDwgOptions::getRiempimenti() const
{
    return ui->checkBox_riempimenti->isChecked();
}
