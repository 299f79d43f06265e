// The fill editor's hatch page: a pattern of lines that scales with the drawing, its
// overall angle, scale and origin, and patterns read from ".pat" files.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "app/sceltafile.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/letturapat.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// Each zoom step of the preview doubles or halves it.
constexpr qreal kZoomHatch = 2.0;

} // namespace

// The pattern as the page copies it: angle, scale, origin and lines, not the lines'
// colour or weight.
void DialogRiempimenti::copiaHatch(const CTipoHatchRecFill* da, CTipoHatchRecFill* a)
{
    // Used in both directions, from a table entry to the working copy and back. The name is not
    // copied, so callers set it themselves.
    a->angle = da->angle;
    a->scale = da->scale;
    a->originPointX = da->originPointX;
    a->originPointY = da->originPointY;
    a->numTotLine = da->numTotLine;
    // resize keeps the target's existing lines, so the values not copied here survive in the rows
    // that remain. A negative count gives no lines; a count of 5 with 3 stored lines gives 5, the
    // last two with default values.
    a->arrDash.resize(qMax(0, da->numTotLine));
    for (int i = 0; i < a->arrDash.size(); ++i) {
        // A record read from a file may hold fewer lines than it counts.
        const CTipoHatchRecFill::tipoDiagScalFill origine =
            i < da->arrDash.size() ? da->arrDash.at(i) : CTipoHatchRecFill::tipoDiagScalFill();
        CTipoHatchRecFill::tipoDiagScalFill& linea = a->arrDash[i];
        linea.nDash = origine.nDash;
        linea.angle = origine.angle;
        linea.baseX = origine.baseX;
        linea.baseY = origine.baseY;
        linea.offsetX = origine.offsetX;
        linea.offsetY = origine.offsetY;
        // Copies the full dash array whatever nDash says, so no old lengths stay behind in the
        // target.
        for (int d = 0; d < CTipoHatchRecFill::kNumDash; ++d)
            linea.dash[d] = origine.dash[d];
    }
}

void DialogRiempimenti::on_comboHatch_currentIndexChanged(int index)
{
    if (index < 0 || index >= win->hatchFill.size())
        return;
    // Stored before the null test, so the page's index follows the list even on a row without a
    // record.
    currentIndexHatch = index;
    const CTipoHatchRecFill* voce = win->hatchFill.at(index);
    if (!hatchAttuale || !voce)
        return;
    // The working copy takes the values, and edits on the page then change that copy; the entry
    // changes in on_modificaHatch_clicked.
    hatchAttuale->setNomeFill(voce->nomeFill());
    copiaHatch(voce, hatchAttuale);
    ui->nomeHatch->setText(voce->nomeFill());
    ui->lineEdit_angolo->setText(win->FormatAngle().formatReal(voce->angle));
    ui->lineEdit_scala->setText(win->FormatCoefficienti().formatReal(voce->scale));
    ui->lineEdit_punto_origX->setText(win->FormatCoordinate().formatReal(voce->originPointX));
    ui->lineEdit_punto_origY->setText(win->FormatCoordinate().formatReal(voce->originPointY));
    ui->label_numline->setText(QString::number(hatchAttuale->numTotLine));
    // The row count must be set before the cells are written, because QTableWidget does not store
    // an item outside its rows. It comes from arrDash, which mostraRigaHatch indexes.
    ui->tableWidget_scalabile->setRowCount(int(hatchAttuale->arrDash.size()));
    ui->widgetHatch->setTratteggio(hatchAttuale);
    for (int riga = 0; riga < hatchAttuale->arrDash.size(); ++riga)
        mostraRigaHatch(riga, false);
    update();
    ui->widgetHatch->update();
}

// valore refers to a member of the working copy, so writing it changes the hatch that the preview
// draws. The number is parsed into letto first, which keeps a failed reading away from that
// member.
void DialogRiempimenti::leggiCampoHatch(QLineEdit* campo, MyFormatter& formato, qreal& valore)
{
    qreal letto = 0;
    // Text that is no number is left as typed and changes nothing.
    if (!hatchAttuale || !formato.stringToReal(campo->text(), letto, false))
        return;
    valore = letto;
    ui->widgetHatch->update();
}

void DialogRiempimenti::on_lineEdit_angolo_editingFinished()
{
    // This test cannot be left to leggiCampoHatch alone: the call itself takes a reference to a
    // member of hatchAttuale, which needs a non-null pointer.
    if (hatchAttuale)
        leggiCampoHatch(ui->lineEdit_angolo, win->FormatAngle(), hatchAttuale->angle);
}

void DialogRiempimenti::on_lineEdit_scala_editingFinished()
{
    if (hatchAttuale)
        leggiCampoHatch(ui->lineEdit_scala, win->FormatCoefficienti(), hatchAttuale->scale);
}

void DialogRiempimenti::on_lineEdit_punto_origX_editingFinished()
{
    // The same order of test and call as for the angle, as the origin's coordinate is passed by
    // reference too.
    if (hatchAttuale)
        leggiCampoHatch(ui->lineEdit_punto_origX, win->FormatLunghezza(), hatchAttuale->originPointX);
}

void DialogRiempimenti::on_lineEdit_punto_origY_editingFinished()
{
    if (hatchAttuale)
        leggiCampoHatch(ui->lineEdit_punto_origY, win->FormatLunghezza(), hatchAttuale->originPointY);
}

// fattore is relative to the present zoom, not a scale of its own. The label shows the denominator
// of the scale: with pixelCm() at 40 and scalaHatch() at 0.8 it reads 50, meaning 1:50. At zero or
// below, the division is skipped and the label keeps its text.
void DialogRiempimenti::zoomHatch(qreal fattore)
{
    ui->widgetHatch->setScalaHatch(fattore);
    if (ui->widgetHatch->scalaHatch() > 0)
        ui->label_scala->setText(QString::number(win->pixelCm() / ui->widgetHatch->scalaHatch()));
    ui->widgetHatch->update();
}

void DialogRiempimenti::on_pushButton_hatch_piu_clicked()
{
    zoomHatch(kZoomHatch);
}

void DialogRiempimenti::on_pushButton_hatch_meno_clicked()
{
    // The reciprocal of the zoom-in step, so one step in and one step out cancel.
    zoomHatch(1.0 / kZoomHatch);
}

void DialogRiempimenti::on_pushButton_openPat_clicked()
{
    // The list of locations can be empty, and first() on an empty list asserts, so an empty start
    // folder is passed in that case.
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString percorso = sceltaFile::apri(win, this, tr("Apri File .pat"),
                                              documenti.isEmpty() ? QString() : documenti.first(), tr("Pat (*.pat)"));
    if (percorso.isEmpty())
        return;
    QFile file(percorso);
    // The Text flag turns \r\n line ends into \n while reading. If the file cannot be opened, the
    // method ends before the page has changed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // The whole file is read into a separate value first, so the working copy is touched only once
    // a pattern has been found.
    const letturaPat::Pattern pattern = letturaPat::leggi(QString::fromUtf8(file.readAll()));
    if (!pattern.trovato) {
        // The page stays as it was: a file with no pattern is not an empty pattern.
        Prompter::current()->alert(
            tr("Nel file %1 non c'è nessun pattern di tratteggio.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    // There is no working copy yet if the table of hatches was empty when initHatch ran, since it
    // returns before making one.
    if (!hatchAttuale)
        hatchAttuale = new CTipoHatchRecFill(win);
    ui->tableWidget_scalabile->clearContents();
    // The name goes into the field alone, which is where the add and modify buttons read it. The
    // pattern joins the table when one of them is pressed.
    ui->nomeHatch->setText(pattern.nome);
    // Replaces the lines as a whole. Angle, scale and origin of the working copy stay as they
    // were, as do their fields.
    hatchAttuale->arrDash = pattern.linee;
    // Must match the size of arrDash, because the loop below uses it as the bound for indexing
    // that list.
    hatchAttuale->numTotLine = int(pattern.linee.size());
    ui->tableWidget_scalabile->setRowCount(hatchAttuale->numTotLine);
    for (int riga = 0; riga < hatchAttuale->numTotLine; ++riga)
        mostraRigaHatch(riga, false);
    ui->label_numline->setText(QString::number(hatchAttuale->numTotLine));
    ui->widgetHatch->setTratteggio(hatchAttuale);
    update();
    ui->widgetHatch->update();
}

void DialogRiempimenti::on_addHatch_clicked()
{
    if (!hatchAttuale)
        hatchAttuale = new CTipoHatchRecFill(win);
    auto* nuovo = new CTipoHatchRecFill(win);
    nuovo->setNomeFill(ui->nomeHatch->text());
    copiaHatch(hatchAttuale, nuovo);
    // Appended before the list item is added: the first item of an empty list becomes current at
    // once, and the index handler then looks for its record in the table.
    win->hatchFill.append(nuovo);
    ui->comboHatch->addItem(nuovo->nomeFill(), QVariant::fromValue(static_cast<void*>(nuovo)));
    // Needed here too, because initHatch returns before its own call when the table is empty.
    ui->comboHatch->setDialogRiempimenti(this);
    currentIndexHatch = ui->comboHatch->count() - 1;
    // When the row changes, the index handler runs and reloads the working copy from the new
    // record.
    ui->comboHatch->setCurrentIndex(currentIndexHatch);
    update();
}

void DialogRiempimenti::on_modificaHatch_clicked()
{
    if (currentIndexHatch < 0 || currentIndexHatch >= win->hatchFill.size() || !hatchAttuale)
        return;
    CTipoHatchRecFill* voce = win->hatchFill.at(currentIndexHatch);
    if (!voce)
        return;
    voce->setNomeFill(ui->nomeHatch->text());
    // Writes into the existing record instead of replacing it, so pointers to it stay valid.
    copiaHatch(hatchAttuale, voce);
    update();
    ui->comboHatch->update();
}

void DialogRiempimenti::on_removeHatch_clicked()
{
    if (currentIndexHatch < 0 || currentIndexHatch >= win->hatchFill.size())
        return;
    // Elements that hold the fill keep painting with it.
    const int tolto = currentIndexHatch;
    // Table and list both lose row tolto. With four rows and row 1 removed, the former row 2
    // becomes row 1 in both.
    win->hatchFill.removeAt(tolto);
    {
        // The list would choose the new last entry by itself: the page chooses.
        const QSignalBlocker blocco(ui->comboHatch);
        // With signals blocked, the index handler does not run between the removal and the choice
        // of the next row.
        ui->comboHatch->removeItem(tolto);
        ui->comboHatch->setCurrentIndex(tolto < ui->comboHatch->count() ? tolto : -1);
    }
    // Loads the record that moved up into the freed row, since the blocked list did not report it.
    // If the last row was removed, nothing is loaded: the page keeps showing the hatch, and
    // currentIndexHatch now lies past the table's end, so modify and remove do nothing.
    if (tolto < ui->comboHatch->count())
        on_comboHatch_currentIndexChanged(tolto);
    ui->widgetHatch->update();
    update();
}
