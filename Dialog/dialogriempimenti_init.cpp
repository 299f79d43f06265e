// The fill editor's pages filled from the main window's tables, with new working
// copies. The lists are refilled with their signals blocked, so no page handler runs
// while they fill; the dials are not blocked, and run their page's handler.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "elements/ctipoobjrec.h"
#include "styles/combobrushdelegate.h"
#include "styles/combodiagonaledelegate.h"
#include "styles/combohatchdelegate.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

#include <QPolygonF>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QtMath>

namespace {

// The lists of diagonal and hatch fills.
constexpr int kAltezzaRiga = 25;
// The hatch preview starts at 1:100.
constexpr qreal kScalaHatchIniziale = 100.0;

// Fills a list with the names of a table, each entry carrying its record's brush.
template <typename T>
void riempiListaBrush(QComboBox* lista, const QVector<T*>& tabella)
{
    lista->clear();
    for (T* fill : tabella) {
        // A null record still gets an item, with an empty name, so that row numbers in the list
        // equal positions in the table. The page handlers depend on that.
        lista->addItem(fill ? fill->nomeFill() : QString());
        if (fill)
            lista->setItemData(lista->count() - 1, fill->fillBrush(), Qt::DecorationRole);
    }
}

// Fills a list with the names of a table, each entry carrying its record.
template <typename T>
void riempiListaRecord(QComboBox* lista, const QVector<T*>& tabella)
{
    lista->clear();
    lista->setMaximumHeight(kAltezzaRiga);
    // Null records are kept as rows here as well. The pointer is stored as void*, so code that
    // reads it must cast it back to the same T.
    for (T* fill : tabella)
        lista->addItem(fill ? fill->nomeFill() : QString(), QVariant::fromValue(static_cast<void*>(fill)));
}

// The rotation of a brush's transform, in degrees.
qreal angoloBrush(const QBrush& brush)
{
    // The first row of the matrix is the direction of the turned x axis: at 45 degrees m11 and m12
    // are equal and atan2 gives 45. A brush without a transform gives 0.
    const QTransform t = brush.transform();
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// The cell belongs to the caller until setItem hands it to the table, which then deletes it.
QTableWidgetItem* nuovaCella(const QString& testo)
{
    return new QTableWidgetItem(testo);
}

} // namespace

// Depends on numeroDecimaliTratteggio, which initDialog must have set before a page is filled.
QString DialogRiempimenti::formaLunghezza(qreal valore) const
{
    return win->FormatLunghezza().formatReal(valore, 1, numeroDecimaliTratteggio);
}

void DialogRiempimenti::initDialog()
{
    // Set first because the page methods below format lengths with it. If lengths normally show 2
    // decimals, these fields show 4.
    numeroDecimaliTratteggio = win->FormatLunghezza().numeroDecimali() + 2;
    initBitmap();
    initImmagini();
    initDiagonali();
    initHatch();
    initTasselli();
    initGradienti();
}

void DialogRiempimenti::initBitmap()
{
    // Held to the end of the method: clearing the list and adding its first item both change the
    // current index, which would otherwise run the page's handler on a half-filled list.
    const QSignalBlocker blocco(ui->comboBitMap);
    riempiListaBrush(ui->comboBitMap, win->bitmapFill);
    ui->comboBitMap->setItemDelegate(new comboBrushDelegate(ui->comboBitMap));
    // Deleting a null pointer is harmless, so the same line serves a first run and a later refill.
    delete bitMapAttuale;
    bitMapAttuale = new CTipoFillBitmap(win);
    currentIndex = 0;
    if (!win->bitmapFill.isEmpty() && win->bitmapFill.first()) {
        bitMapAttuale->setNomeFill(win->bitmapFill.first()->nomeFill());
        bitMapAttuale->setFillBrush(win->bitmapFill.first()->fillBrush());
        ui->nomebitmap->setText(bitMapAttuale->nomeFill());
    }
    // Done for an empty table too, so the preview receives the new working copy in place of the
    // one just deleted.
    ui->widgetbitmap->setBrush(bitMapAttuale);
    ui->widgetbitmap->update();
}

void DialogRiempimenti::initImmagini()
{
    const QSignalBlocker blocco(ui->comboImmagini);
    riempiListaBrush(ui->comboImmagini, win->bitmapImage);
    ui->comboImmagini->setItemDelegate(new comboBrushDelegate(ui->comboImmagini));
    delete imageAttuale;
    imageAttuale = new CTipoFillImage(win);
    // Stays 0 even when the table is empty. The handler for removal compares it with the table's
    // size, so 0 of 0 entries is refused.
    currentIndexImage = 0;
    // Comes before the early return, so the preview gets the new working copy even without a first
    // record.
    ui->widgetImmagini->setBrush(imageAttuale);
    if (win->bitmapImage.isEmpty() || !win->bitmapImage.first())
        return;
    const CTipoFillImage* primo = win->bitmapImage.first();
    imageAttuale->setNomeFill(primo->nomeFill());
    imageAttuale->setFillBrush(primo->fillBrush());
    ui->nomeImmagini->setText(primo->nomeFill());
    const QBrush brush = primo->fillBrush();
    rotazioneattuale = angoloBrush(brush);
    ui->angoloimmagine->setText(win->FormatAngle().formatReal(rotazioneattuale));
    // The blocker covers the list, not the dial. If the dial moves, its handler turns
    // imageAttuale, which therefore has to hold its brush by now.
    ui->dialAngoloImmagine->setValue(int(rotazioneattuale));
    // A rectangle's polygon has five points, the first repeated at the end, and rotating or
    // scaling keeps them, so index 2 exists even for an empty texture.
    const QPolygonF angoli = brush.transform().map(QPolygonF(QRectF(brush.textureImage().rect())));
    ui->largezzaimmagine->setText(formaLunghezza(QLineF(angoli.at(0), angoli.at(1)).length()));
    ui->altezzaimmagine->setText(formaLunghezza(QLineF(angoli.at(2), angoli.at(1)).length()));
    ui->widgetImmagini->update();
}

void DialogRiempimenti::initDiagonali()
{
    // An empty table leaves the list and the working copy as they were.
    if (win->diagonaleFill.isEmpty())
        return;
    {
        const QSignalBlocker blocco(ui->comboDiagonale);
        riempiListaRecord(ui->comboDiagonale, win->diagonaleFill);
        ui->comboDiagonale->setDialogRiempimenti(this);
        // Limits the stored choice to rows that exist: with 5 entries, 7 becomes 4 and -1 becomes
        // 0. The early return above guarantees at least one entry, without which the upper limit
        // would be -1.
        currentIndexDiagonale = qBound(0, win->digonaleFillCorrente, int(win->diagonaleFill.size()) - 1);
        // The list is blocked here, so its handler does not load the entry; the lines below fill
        // the page instead.
        ui->comboDiagonale->setCurrentIndex(currentIndexDiagonale);
        ui->comboDiagonale->setItemDelegate(new comboDiagonaleDelegate(ui->comboDiagonale));
    }
    delete diagonaleAttuale;
    diagonaleAttuale = new CTipoDiagonaleFill(win);
    const CTipoDiagonaleFill* corrente = win->diagonaleFill.at(currentIndexDiagonale);
    if (!corrente)
        return;
    diagonaleAttuale->setNomeFill(corrente->nomeFill());
    // The same families as the entry: edits before another choice act on the entry.
    diagonaleAttuale->diag = corrente->diag;
    ui->nomeDiagonale->setText(corrente->nomeFill());
    ui->widgetdiagonale->setTratteggio(diagonaleAttuale);
    ui->widgetdiagonale->update();
    riempiTabellaDiagonali();
}

void DialogRiempimenti::initHatch()
{
    // With an empty table hatchAttuale is not created here, which is why the hatch page's handlers
    // test it and some create it themselves.
    if (win->hatchFill.isEmpty())
        return;
    {
        const QSignalBlocker blocco(ui->comboHatch);
        riempiListaRecord(ui->comboHatch, win->hatchFill);
        ui->comboHatch->setDialogRiempimenti(this);
        // Same limits as for the diagonals: a stored choice beyond the end falls back to the last
        // row.
        currentIndexHatch = qBound(0, win->hatchFillCorrente, int(win->hatchFill.size()) - 1);
        ui->comboHatch->setCurrentIndex(currentIndexHatch);
        ui->comboHatch->setItemDelegate(new comboHatchDelegate(ui->comboHatch));
    }
    delete hatchAttuale;
    hatchAttuale = new CTipoHatchRecFill(win);
    const CTipoHatchRecFill* corrente = win->hatchFill.at(currentIndexHatch);
    if (!corrente)
        return;
    hatchAttuale->setNomeFill(corrente->nomeFill());
    // Takes the values without the name, which is set just above.
    copiaHatch(corrente, hatchAttuale);
    ui->nomeHatch->setText(corrente->nomeFill());
    ui->lineEdit_angolo->setText(win->FormatAngle().formatReal(corrente->angle));
    ui->lineEdit_scala->setText(win->FormatCoefficienti().formatReal(corrente->scale));
    ui->lineEdit_punto_origX->setText(
        win->FormatCoordinate().formatReal(corrente->originPointX, 1, numeroDecimaliTratteggio));
    ui->lineEdit_punto_origY->setText(
        win->FormatCoordinate().formatReal(corrente->originPointY, 1, numeroDecimaliTratteggio));
    ui->label_numline->setText(QStringLiteral("%1").arg(corrente->numTotLine));
    // Counted from the lines copied, not from numTotLine, which copiaHatch passes on even when it
    // is negative.
    const int righe = int(hatchAttuale->arrDash.size());
    ui->tableWidget_scalabile->setRowCount(righe);
    ui->widgetHatch->setTratteggio(hatchAttuale);
    // setScalaHatch is given the ratio between the wanted scale and the present one. With
    // pixelCm() at 40 the wanted value is 0.4; from a present 0.8 the factor is 0.5. The test
    // keeps zero out of the division and out of the new scale.
    const qreal scalaVoluta = win->pixelCm() / kScalaHatchIniziale;
    if (ui->widgetHatch->scalaHatch() > 0 && scalaVoluta > 0)
        ui->widgetHatch->setScalaHatch(scalaVoluta / ui->widgetHatch->scalaHatch());
    // The same number zoomHatch would show at this scale: 40 / 0.4 = 100.
    ui->label_scala->setText(QStringLiteral("100"));
    // true asks for the extra decimals here; the list handler and the file import pass false and
    // show the usual ones.
    for (int riga = 0; riga < righe; ++riga)
        mostraRigaHatch(riga, true);
    ui->widgetHatch->update();
}

// Shows one line of the working copy, not of the table entry. hatchAttuale must be non-null, riga
// must lie inside arrDash, and the table's row count must already be set.
void DialogRiempimenti::mostraRigaHatch(int riga, bool decimaliTratteggio)
{
    const CTipoHatchRecFill::tipoDiagScalFill& linea = hatchAttuale->arrDash.at(riga);
    QTableWidget* tabella = ui->tableWidget_scalabile;
    // Stands in the cells of dash pairs that the line does not use, to tell them apart from a
    // length of zero.
    const QString vuoto = QStringLiteral("*");
    auto lunghezza = [this, decimaliTratteggio](qreal valore) {
        return decimaliTratteggio ? formaLunghezza(valore) : win->FormatLunghezza().formatReal(valore);
    };
    // The order of this list is the order of the columns. The first dash pair is shown whatever
    // nDash is; with nDash 2, columns 7 and 8 hold lengths while 9 and 10 hold the asterisk.
    const QStringList testi = {
        win->FormatAngle().formatReal(linea.angle),
        lunghezza(linea.baseX),
        lunghezza(linea.baseY),
        lunghezza(linea.offsetX),
        lunghezza(linea.offsetY),
        lunghezza(linea.dash[0]),
        lunghezza(linea.dash[1]),
        linea.nDash > 1 ? lunghezza(linea.dash[2]) : vuoto,
        linea.nDash > 1 ? lunghezza(linea.dash[3]) : vuoto,
        linea.nDash > 2 ? lunghezza(linea.dash[4]) : vuoto,
        linea.nDash > 2 ? lunghezza(linea.dash[5]) : vuoto,
    };
    // setItem gives the new cell to the table, which deletes the one it replaces, so rows can be
    // shown again without clearing them.
    for (int colonna = 0; colonna < testi.size(); ++colonna)
        tabella->setItem(riga, colonna, nuovaCella(testi.at(colonna)));
}

void DialogRiempimenti::initTasselli()
{
    {
        // The blocker ends with this block, so it covers filling the list and not the fields set
        // later.
        const QSignalBlocker blocco(ui->comboBoxTassello);
        riempiListaBrush(ui->comboBoxTassello, win->tasselloFill);
        ui->comboBoxTassello->setItemDelegate(new comboBrushDelegate(ui->comboBoxTassello));
    }
    // The list has been refilled by now, but without a first record the previous working copy and
    // fields stay.
    if (win->tasselloFill.isEmpty() || !win->tasselloFill.first())
        return;
    scartaTasselloAttuale();
    tasselloAttuale = new CTipoTasselloFill(win);
    currentIndexTassello = 0;
    const CTipoTasselloFill* primo = win->tasselloFill.first();
    tasselloAttuale->setNomeFill(primo->nomeFill());
    // Must precede mostraValoriTassello, which reads its values from tasselloAttuale and not from
    // the table.
    tasselloAttuale->copiaValori(*primo);
    mostraValoriTassello();
    ui->nomeTassello->setText(primo->nomeFill());
}

// Writes the working copy to the page's fields; tasselloAttuale must be non-null. Lengths get the
// extra decimals, coefficients the usual ones.
void DialogRiempimenti::mostraValoriTassello()
{
    const CTipoTasselloFill* t = tasselloAttuale;
    ui->angolotassello->setText(win->FormatAngle().formatReal(t->angolo));
    // int() drops the fraction, so 45.9 asks the dial for 45 while the field was given the full
    // angle.
    ui->dialAngolotassello->setValue(int(t->angolo));
    ui->offsetinizialex->setText(formaLunghezza(t->offsetIniX));
    ui->offsetinizialey->setText(formaLunghezza(t->offsetIniY));
    ui->offsettassellox->setText(formaLunghezza(t->offsetTasselloX));
    ui->offsettasselloy->setText(formaLunghezza(t->offsetTasselloY));
    ui->coeffdefx->setText(win->FormatCoefficienti().formatReal(t->coeffDefX));
    ui->coeffdefy->setText(win->FormatCoefficienti().formatReal(t->coeffDefY));
    ui->coeffscala->setText(win->FormatCoefficienti().formatReal(t->coeffScala));
    mostraDimensioniTassello();
    // Hands over the working copy itself, so this is also the step that links the preview to a
    // newly created one.
    ui->widgettassello->setBrush(tasselloAttuale);
    ui->widgettassello->update();
}

void DialogRiempimenti::initGradienti()
{
    {
        // Blocked while filling, so on_comboGradienti_currentIndexChanged does not load a record
        // into the old working copy that is deleted just below.
        const QSignalBlocker blocco(ui->comboGradienti);
        riempiListaBrush(ui->comboGradienti, win->gradienteFill);
        ui->comboGradienti->setItemDelegate(new comboBrushDelegate(ui->comboGradienti));
    }
    delete gradienteAttuale;
    gradienteAttuale = new CTipoGradienteFill(win);
    currentIndexGradiente = 0;
    // Precedes the early return, so an empty table still leaves the preview with the new working
    // copy.
    ui->widgetgradiente->setBrush(gradienteAttuale);
    if (win->gradienteFill.isEmpty() || !win->gradienteFill.first())
        return;
    // Loads the first entry without calling aggiornaGradiente, so the page starts from the brush
    // stored in the record; choosing an entry in the list rebuilds it. The test above covers the
    // non-null entry that caricaGradiente expects.
    caricaGradiente(win->gradienteFill.first());
}
