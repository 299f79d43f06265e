/*
 * Lets the user edit the main window's table of line thicknesses in a grid, where row n stands for
 * table index n. initTable has to run after construction, since the constructor leaves the grid
 * unfilled. A width is checked when its cell is left, and a failed one is remembered so that later
 * moves lead back to it; accetta then checks the whole grid before it replaces the window's table.
 * Replacing the table leaves the drawn elements as they are: recalculateIndex, run on request,
 * matches their pens to the table again.
 */
#include "Dialog/dialogspessori.h"
#include "core/categorielog.h"
#include "ui_dialogspessori.h"

#include "Dialog/cellarifiutata.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/ordineindice.h"
#include "core/scritturasicura.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"

#include <QAbstractGraphicsShapeItem>
#include <QDataStream>
#include <QDir>
#include <QGraphicsLineItem>
#include <QPen>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace {
// The grid's column order. Filling, adding and checking rows go by these numbers, and
// kNumeroColonne also sets how far a row's highlight reaches, so a new column means going through
// initTable, accetta and on_aggiungi_clicked together.
constexpr int kColonnaNome = 0;
constexpr int kColonnaPixel = 1;
constexpr int kColonnaMillimetri = 2;
constexpr int kNumeroColonne = 3;
// Ranges of a thickness's widths.
constexpr int kPixelMinimo = 0;
// validaCella and accetta share these bounds, so a width is judged the same way when its cell is
// left and when the grid is accepted.
constexpr int kPixelMassimo = 50;
constexpr qreal kMillimetriMinimi = 0.0;
constexpr qreal kMillimetriMassimi = 100.0;
// Rows are deleted only from a grid longer than this.
constexpr int kRigheMinime = 10;
// A pen width fits a thickness within this many pixels.
constexpr qreal kTolleranzaPenna = 0.01;
// The thickness an element takes when its pen fits no entry.
constexpr int kIndiceSpessoreRiserva = 1;

// The kinds whose thickness index follows their pen, with the line logged when no
// entry of the table fits.
struct VoceRicalcolo {
    int tipo;
    const char* messaggio;
};
// Has to stay in step with impostaSpessore: a kind listed here without a branch there ends up in
// the closing warning of recalculateIndex, and a branch there without an entry here is never
// reached, because unlisted kinds are skipped before their pen is looked at.
constexpr VoceRicalcolo kVociRicalcolo[] = {
    {tipoItem(TYPE_SEGMENTI), "Wrong index Segment"}, {tipoItem(TYPE_POLYGON), "Wrong index SolSpez"},
    {tipoItem(TYPE_RECT), "Wrong index Ret"},         {tipoItem(TYPE_ARC), "Wrong index Arc"},
    {tipoItem(TYPE_WALL), "Wrong Mur Segment"},       {tipoItem(TYPE_DIMENSION), "Wrong index Quote"},
    {tipoItem(TYPE_CIRCLE), "Wrong index Ellipse"},   {tipoItem(TYPE_PUNTO), "Wrong index Punto"},
};

// The pointer returned leads into the constant array, so it stays valid and must not be freed.
// Null means that the kind takes no part in the recalculation.
const VoceRicalcolo* voceRicalcolo(int tipo)
{
    for (const VoceRicalcolo& voce : kVociRicalcolo) {
        if (voce.tipo == tipo)
            return &voce;
    }
    return nullptr;
}

// Segments and walls draw with their line item's pen, the other kinds with their
// shape item's pen.
bool penElemento(const QGraphicsItem* item, QPen& pen)
{
    if (const auto* linea = dynamic_cast<const QGraphicsLineItem*>(item)) {
        pen = linea->pen();
        return true;
    }
    if (const auto* forma = dynamic_cast<const QAbstractGraphicsShapeItem*>(item)) {
        pen = forma->pen();
        return true;
    }
    return false;
}

// Gives the element its thickness index through its own setter, which also sets the
// pen width from the table again. False for an item of a listed kind that is not of its
// element class.
template <class Elemento>
bool impostaSu(QGraphicsItem* item, int indice)
{
    // type() is only a number the item reports; the cast confirms the class before its setter is
    // called.
    auto* elemento = dynamic_cast<Elemento*>(item);
    if (!elemento)
        return false;
    elemento->setPenSpessore(indice);
    return true;
}

// Picks the element class from the reported kind, since the setter is reached through the concrete
// class and not through QGraphicsItem. The caller must have checked the index against the table,
// as no range test happens here. False covers both an unhandled kind and a failed cast.
bool impostaSpessore(QGraphicsItem* item, int indice)
{
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_SEGMENTI))
        return impostaSu<CTipoSegRec>(item, indice);
    // A dimension is a polygon with markers: the polygon's setter serves it.
    if (tipo == tipoItem(TYPE_POLYGON) || tipo == tipoItem(TYPE_DIMENSION))
        return impostaSu<CTipoSolSpezRec>(item, indice);
    if (tipo == tipoItem(TYPE_RECT))
        return impostaSu<CTipoRetRec>(item, indice);
    if (tipo == tipoItem(TYPE_ARC))
        return impostaSu<CTipoArcoRec>(item, indice);
    if (tipo == tipoItem(TYPE_WALL))
        return impostaSu<CTipoMurRec>(item, indice);
    if (tipo == tipoItem(TYPE_CIRCLE))
        return impostaSu<CTipoEllisseRec>(item, indice);
    if (tipo == tipoItem(TYPE_PUNTO))
        return impostaSu<MyPuntoGraphicItem>(item, indice);
    return false;
}

// The cell has no owner until setItem hands it to the table, so the result should go straight
// there.
QTableWidgetItem* nuovaCella(const QString& testo)
{
    return new QTableWidgetItem(testo);
}
}

DialogSpessori::DialogSpessori(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSpessori)
    , win(qobject_cast<MainWindow*>(parent))
{
    // No slot is connected by hand: setupUi links the on_ slots by name, so renaming a slot, or
    // the widget it is named after, cuts the link without a build error.
    ui->setupUi(this);
    if (!win)
        qCWarning(logDialoghi) << "DialogSpessori: the parent is not the main window; the dialog edits nothing";
}

DialogSpessori::~DialogSpessori()
{
    delete ui;
}

void DialogSpessori::initTable()
{
    QTableWidget* tabella = ui->tableWidget;
    // Refilling must not validate the cells being replaced.
    const QSignalBlocker blocco(tabella);
    const QVector<CSpessoreLinee*> spessori = win ? win->m_listSpessorePenne : QVector<CSpessoreLinee*>();
    tabella->setRowCount(int(spessori.size()));
    if (win) {
        const MyFormatter& formato = win->FormatCoefficienti();
        const CSpessoreLinee vuoto;
        for (int riga = 0; riga < spessori.size(); ++riga) {
            // A null entry still gets a row, filled from a default record, so that row numbers
            // keep matching table indices.
            const CSpessoreLinee* spessore = spessori.at(riga) ? spessori.at(riga) : &vuoto;
            tabella->setItem(riga, kColonnaNome, nuovaCella(spessore->nome()));
            tabella->setItem(riga, kColonnaPixel, nuovaCella(formato.formatInt(spessore->spessorePixel())));
            tabella->setItem(riga, kColonnaMillimetri, nuovaCella(formato.formatReal(spessore->HPGL2Spess())));
        }
    }
    // The flag starts as false in the class; without this reset a press on a cell would lead back
    // to a failure that never happened. The old position is cleared too, since the rows it
    // referred to have been replaced.
    minputOK = true;
    merrorRow = -1;
    merrorColumn = -1;
    tabella->clearSelection();
    if (tabella->rowCount() > 0)
        tabella->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, kNumeroColonne - 1), true);
}

// Runs the formatter's parse only for its verdict and drops the value. Any column other than the
// millimetre one takes the pixel test, so callers have to leave out the name column, and win must
// not be null.
bool DialogSpessori::validaCella(QTableWidgetItem* item, int column)
{
    const MyFormatter& formato = win->FormatCoefficienti();
    if (column == kColonnaMillimetri) {
        qreal millimetri = 0;
        return formato.lineEditToReal(item, kMillimetriMinimi, kMillimetriMassimi, millimetri);
    }
    int pixel = 0;
    return formato.lineEditToInt(item, kPixelMinimo, kPixelMassimo, pixel);
}

void DialogSpessori::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                       int previousColumn)
{
    Q_UNUSED(currentRow);
    Q_UNUSED(currentColumn);
    // The cell being left is the one to check. When there was none, Qt gives -1 for its row and
    // column, item() returns null and nothing is checked.
    QTableWidgetItem* item = ui->tableWidget->item(previousRow, previousColumn);
    if (!item || !win)
        return;
    // The name is free text; leaving it keeps the state of the last checked cell.
    if (previousColumn == kColonnaPixel || previousColumn == kColonnaMillimetri) {
        minputOK = validaCella(item, previousColumn);
        // The latest failure is the one to lead back to: an older one may be fixed by now.
        if (!minputOK) {
            merrorRow = previousRow;
            merrorColumn = previousColumn;
        }
    }
    // Reached from the name column as well: with a failure pending in row 2, leaving a name cell
    // in row 5 leads back to row 2.
    if (!minputOK)
        tornaACellaErrata();
}

void DialogSpessori::on_tableWidget_itemPressed(QTableWidgetItem* item)
{
    Q_UNUSED(item);
    // Pressing the cell that is already current gives no currentCellChanged, so a pending failure
    // is tested here too.
    if (!minputOK)
        tornaACellaErrata();
}

void DialogSpessori::tornaACellaErrata()
{
    cellaRifiutata::torna(ui->tableWidget, merrorRow, merrorColumn);
}

bool DialogSpessori::accetta()
{
    if (!win)
        return false;
    QTableWidget* tabella = ui->tableWidget;
    if (tabella->rowCount() == 0) {
        // Elements hold indices into the table: an empty one leaves them without a width.
        utility::alertMessage(tr("La tabella degli spessori deve avere almeno uno spessore."));
        return false;
    }
    // Every cell is checked again, so a value fixed without leaving its cell counts.
    const MyFormatter& formato = win->FormatCoefficienti();
    // New records are gathered here first, so a bad cell further down leaves both the previously
    // accepted copy and the window's table untouched.
    QVector<CSpessoreLinee*> letta;
    minputOK = true;
    // Stops at the first failure, taking rows from the top and pixels before millimetres. With bad
    // millimetres in row 1 and bad pixels in row 4, the user is led to row 1.
    for (int riga = 0; riga < tabella->rowCount() && minputOK; ++riga) {
        QTableWidgetItem* nome = tabella->item(riga, kColonnaNome);
        QTableWidgetItem* cellaPixel = tabella->item(riga, kColonnaPixel);
        QTableWidgetItem* cellaMillimetri = tabella->item(riga, kColonnaMillimetri);
        int pixel = 0;
        qreal millimetri = 0;
        // A missing cell counts as a failed one, and the test comes first so that the formatter is
        // not given a null pointer.
        if (!cellaPixel || !formato.lineEditToInt(cellaPixel, kPixelMinimo, kPixelMassimo, pixel)) {
            minputOK = false;
            merrorRow = riga;
            merrorColumn = kColonnaPixel;
        } else if (!cellaMillimetri
                   || !formato.lineEditToReal(cellaMillimetri, kMillimetriMinimi, kMillimetriMassimi, millimetri)) {
            minputOK = false;
            merrorRow = riga;
            merrorColumn = kColonnaMillimetri;
        } else {
            auto* spessore = new CSpessoreLinee(this);
            // The name alone may be missing; it then becomes an empty string.
            spessore->setNome(nome ? nome->text() : QString());
            spessore->setSpesorePixel(pixel);
            spessore->setHPGL2Spess(millimetri);
            letta.append(spessore);
        }
    }
    if (!minputOK) {
        qDeleteAll(letta);
        tornaACellaErrata();
        return false;
    }
    // From here on the grid is known to be valid. The previous local records can go, because the
    // window was given copies of its own and not these pointers.
    qDeleteAll(spessorePenneLocale);
    spessorePenneLocale = letta;
    // The old records stay with the window: pickers may still point at them.
    win->m_listSpessorePenne.clear();
    for (const CSpessoreLinee* locale : std::as_const(spessorePenneLocale)) {
        // A second set of records, created with the window as parent, keeps the window's table
        // independent of the next accetta, which deletes the local set.
        auto* spessore = new CSpessoreLinee(win);
        spessore->setNome(locale->nome());
        spessore->setSpesorePixel(locale->spessorePixel());
        spessore->setHPGL2Spess(locale->HPGL2Spess());
        win->m_listSpessorePenne.append(spessore);
    }
    return true;
}

void DialogSpessori::on_buttonBox_accepted()
{
    // An invalid grid keeps the dialog open with the user's edits.
    if (accetta())
        accept();
}

void DialogSpessori::on_aggiungi_clicked()
{
    QTableWidget* tabella = ui->tableWidget;
    // The new row goes to the end, so the indices already in use keep their meaning. With 10 rows
    // nuova is 10, the texts come from row 9 and the row is inserted as number 10.
    const int nuova = tabella->rowCount();
    // The first row of an empty grid starts from a hairline of no width.
    QString testi[kNumeroColonne];
    if (win) {
        testi[kColonnaPixel] = win->FormatCoefficienti().formatInt(0);
        testi[kColonnaMillimetri] = win->FormatCoefficienti().formatReal(0.0);
    }
    // On an empty grid the condition on nuova skips the copy and the starting texts stay. A cell
    // missing in the last row keeps its starting text too.
    for (int colonna = 0; colonna < kNumeroColonne && nuova > 0; ++colonna) {
        if (const QTableWidgetItem* sopra = tabella->item(nuova - 1, colonna))
            testi[colonna] = sopra->text();
    }
    const QSignalBlocker blocco(tabella);
    tabella->insertRow(nuova);
    for (int colonna = 0; colonna < kNumeroColonne; ++colonna)
        tabella->setItem(nuova, colonna, nuovaCella(testi[colonna]));
    tabella->clearSelection();
    tabella->setRangeSelected(QTableWidgetSelectionRange(nuova, 0, nuova, kNumeroColonne - 1), true);
}

void DialogSpessori::on_cancella_clicked()
{
    QTableWidget* tabella = ui->tableWidget;
    if (tabella->rowCount() <= kRigheMinime)
        return;
    // Ranges may overlap: each row goes once, from the last up.
    QSet<int> insieme;
    const QList<QTableWidgetSelectionRange> intervalli = tabella->selectedRanges();
    for (const QTableWidgetSelectionRange& intervallo : intervalli) {
        for (int riga = intervallo.topRow(); riga <= intervallo.bottomRow(); ++riga)
            insieme.insert(riga);
    }
    QList<int> righe(insieme.cbegin(), insieme.cend());
    // Removing a row shifts only the rows after it, so descending order keeps the numbers still to
    // be removed right.
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    // Removing rows can move the current cell; with the signal blocked,
    // on_tableWidget_currentCellChanged does not validate while the remembered position is being
    // adjusted.
    const QSignalBlocker blocco(tabella);
    for (const int riga : std::as_const(righe)) {
        tabella->removeRow(riga);
        // Keep the remembered failure on its own cell, or forget it with its row.
        if (riga == merrorRow) {
            merrorRow = -1;
            merrorColumn = -1;
            minputOK = true;
        } else if (riga < merrorRow) {
            // Example: rows 7 and 2 go while the failure is in row 5. Removing 7 leaves it alone,
            // removing 2 moves it to row 4.
            --merrorRow;
        }
    }
}

void DialogSpessori::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(logDialoghi) << "QDialogButtonBox::RestoreDefaults";
        if (win)
            win->initSpessoriLinee();
        // initTable reads the window's table, so it has to follow the window's own reset. Edits
        // not yet accepted are lost with the refill.
        initTable();
        break;
    case QDialogButtonBox::Save:
        qCDebug(logDialoghi) << "QDialogButtonBox::Save";
        // The file is written from the accepted copy, so accetta must succeed first. Save has Qt's
        // accept role, so on_buttonBox_accepted runs as well and checks the grid again before
        // closing the dialog.
        if (accetta())
            salvaParametriDefault();
        break;
    default:
        qCDebug(logDialoghi) << button;
        break;
    }
}

// Needs a successful accetta beforehand: until then spessorePenneLocale is empty, and an empty
// table would be written.
bool DialogSpessori::salvaParametriDefault()
{
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString percorso = cartella + QLatin1Char('/') + QStringLiteral(SPESSORI_SAVE);
    qCDebug(logDialoghi) << percorso;
    QString motivo;
    // Each condition guards the next: without a folder name nothing is created, and without the
    // folder nothing is written. mkpath also succeeds when the folder already exists. If one of
    // the first two fails, motivo stays empty and the log line carries no reason.
    const bool scritto = !cartella.isEmpty() && QDir().mkpath(cartella)
                         && scritturaSicura::scrivi(
                             percorso,
                             [this](QIODevice& file) {
                                 QDataStream out(&file);
                                 // The stream version decides how Qt encodes values, so it is set
                                 // before the first write, and a reader has to set the same one.
                                 out.setVersion(_DataStream_);
                                 CSpessoreLinee::scriviTabella(out, spessorePenneLocale);
                                 return out.status() == QDataStream::Ok;
                             },
                             &motivo);
    if (!scritto) {
        qCWarning(logDialoghi).noquote() << QStringLiteral("Thickness file %1 not written: %2").arg(percorso, motivo);
        utility::alertMessage(tr("Impossibile salvare gli spessori in %1").arg(QDir::toNativeSeparators(percorso)));
    }
    return scritto;
}

void DialogSpessori::on_pushButton_recalulate_index_clicked()
{
    if (Prompter::current()->question(
            tr("Ricalcolo indici tabella"),
            tr("Procedo al ricalcolo degli indici degli spessori in base alla tabella? Operazione non è annullabile.")))
        recalculateIndex(win);
}

void DialogSpessori::recalculateIndex(MainWindow* win)
{
    if (!win || !win->getScene()) {
        qCWarning(logDialoghi) << "recalculateIndex: no main window or no scene";
        return;
    }
    // Scale of the window against the reference: equal values give 1, twice the reference gives 2.
    const qreal k = win->pixelCm() / CSpessoreLinee::kPixelCmRiferimento;
    const int numeroSpessori = int(win->m_listSpessorePenne.size());
    // Each kind is noted once, so a thousand items of one kind give a single warning at the end.
    QList<int> tipiIrraggiungibili;
    // Each item is set on its own: any order does.
    const QList<QGraphicsItem*> items = win->getScene()->items(kOrdineDellIndice);
    for (QGraphicsItem* item : items) {
        const VoceRicalcolo* voce = voceRicalcolo(item->type());
        if (!voce)
            continue;
        QPen pen;
        if (!penElemento(item, pen)) {
            if (!tipiIrraggiungibili.contains(voce->tipo))
                tipiIrraggiungibili.append(voce->tipo);
            continue;
        }
        int indice = utility::indexFromPen(pen, &win->m_listSpessorePenne, k, kTolleranzaPenna);
        // Covers a negative result and one past the end. With a table of 5 entries, -1 and 5 both
        // become 1, while 4 is kept.
        if (indice < 0 || indice >= numeroSpessori) {
            qCDebug(logDialoghi) << voce->messaggio;
            indice = kIndiceSpessoreRiserva;
        }
        // Without that entry either, the element keeps its index rather than point nowhere.
        if (indice >= numeroSpessori || !win->m_listSpessorePenne.at(indice)) {
            // With a table of one entry the fallback 1 is itself out of range, so the element is
            // skipped; a null record at the index has the same effect.
            qCWarning(logDialoghi) << "recalculateIndex: the thickness table has no entry" << indice
                                   << "for an element of kind" << voce->tipo;
            continue;
        }
        if (!impostaSpessore(item, indice) && !tipiIrraggiungibili.contains(voce->tipo))
            tipiIrraggiungibili.append(voce->tipo);
    }
    std::sort(tipiIrraggiungibili.begin(), tipiIrraggiungibili.end());
    for (const int tipo : std::as_const(tipiIrraggiungibili))
        qCWarning(logDialoghi) << "recalculateIndex: items of kind" << tipo << "are not elements of that kind; left as they are";
}
