// The fill editor's tile page: the working tile's parameters, angle and zoom, and the
// tile table's entries. Entries share their drawing with the working tile.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "Dialog/trasformazionebrush.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipotassellofill.h"

#include <QSignalBlocker>
#include <QtMath>

// The caller passes valore as a reference into the working tile, so disegnaTassello, called after
// the assignment, already draws with the new number. Text that doesn't parse, or gives an infinity
// or NaN, leaves the tile untouched and stays in the field.
void DialogRiempimenti::leggiCampoTassello(QLineEdit* campo, MyFormatter& formato, qreal& valore)
{
    qreal letto = 0;
    if (!tasselloAttuale || !formato.stringToReal(campo->text(), letto, false) || !qIsFinite(letto))
        return;
    const qreal prima = valore;
    valore = letto;
    // disegnaTassello returns false in two cases. With an empty or absent drawing there is nothing
    // to draw, and the new value is kept in the record. With a drawing, false means that the image
    // could not be made, so the old value must come back or record and brush would disagree.
    if (!disegnaTassello(*tasselloAttuale) && tasselloAttuale->oggetto
        && !tasselloAttuale->oggetto->childItems().isEmpty()) {
        // Refused: the field shows the value the tile keeps.
        valore = prima;
        campo->setText(formato.formatReal(prima));
        return;
    }
    ui->widgettassello->setBrush(tasselloAttuale);
    ui->widgettassello->update();
    update();
}

// The null check must come before the call, because the third argument is already a reference into
// the working tile. The other field slots follow the same pattern and differ only in formatter and
// field.
void DialogRiempimenti::on_offsetinizialex_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->offsetinizialex, win->FormatLunghezza(), tasselloAttuale->offsetIniX);
}

void DialogRiempimenti::on_offsetinizialey_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->offsetinizialey, win->FormatLunghezza(), tasselloAttuale->offsetIniY);
}

void DialogRiempimenti::on_offsettassellox_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->offsettassellox, win->FormatLunghezza(), tasselloAttuale->offsetTasselloX);
}

void DialogRiempimenti::on_offsettasselloy_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->offsettasselloy, win->FormatLunghezza(), tasselloAttuale->offsetTasselloY);
}

void DialogRiempimenti::on_coeffdefx_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->coeffdefx, win->FormatCoefficienti(), tasselloAttuale->coeffDefX);
}

void DialogRiempimenti::on_coeffdefy_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->coeffdefy, win->FormatCoefficienti(), tasselloAttuale->coeffDefY);
}

void DialogRiempimenti::on_coeffscala_editingFinished()
{
    if (tasselloAttuale)
        leggiCampoTassello(ui->coeffscala, win->FormatCoefficienti(), tasselloAttuale->coeffScala);
}

// Turns only the brush, without redrawing the image: the old transform is split, its two scale
// factors are kept and the angle is replaced, so repeated turns do not add up. The tile is used
// unchecked, so callers must make sure that it exists.
void DialogRiempimenti::ruotaTassello(qreal angolo)
{
    QBrush brush = tasselloAttuale->fillBrush();
    const trasformazioneBrush::Trasformazione t = trasformazioneBrush::scomponi(brush.transform());
    brush.setTransform(trasformazioneBrush::componi(angolo, t.sx, t.sy));
    tasselloAttuale->setFillBrush(brush);
    tasselloAttuale->angolo = angolo;
    ui->widgettassello->update();
    update();
}

void DialogRiempimenti::on_angolotassello_editingFinished()
{
    qreal angolo = 0;
    if (!tasselloAttuale || !win->FormatAngle().stringToReal(ui->angolotassello->text(), angolo, false)
        || !qIsFinite(angolo))
        return;
    ruotaTassello(angolo);
    // Without the blocker, setValue would run the dial's slot, which works in whole degrees. A
    // typed 30.5 puts the dial on 30, and the slot would then write 30 back into both field and
    // tile.
    const QSignalBlocker blocco(ui->dialAngolotassello);
    ui->dialAngolotassello->setValue(int(angolo));
}

void DialogRiempimenti::on_dialAngolotassello_valueChanged(int value)
{
    if (!tasselloAttuale)
        return;
    // Setting the text from code does not emit editingFinished, so the field's slot does not
    // answer the dial.
    ui->angolotassello->setText(win->FormatAngle().formatReal(value));
    ruotaTassello(value);
}

// The size shown is the drawing's bounding box times the common scale and the axis coefficient,
// offsets left out. A box 50 wide with coeffScala 2 and coeffDefX 1.5 shows 150. With no tile or
// no drawing the box is null and both sizes show 0.
void DialogRiempimenti::mostraDimensioniTassello()
{
    const CTipoTasselloFill* t = tasselloAttuale;
    const QRectF ingombro = t && t->oggetto ? t->oggetto->boundingRect() : QRectF();
    const qreal scala = t ? t->coeffScala : 1;
    ui->dimensionetassellox->setText(formaLunghezza(ingombro.width() * scala * (t ? t->coeffDefX : 1)));
    ui->dimensionetasselloy->setText(formaLunghezza(ingombro.height() * scala * (t ? t->coeffDefY : 1)));
}

void DialogRiempimenti::zoomTassello(qreal fattore)
{
    if (!tasselloAttuale)
        return;
    const qreal prima = tasselloAttuale->coeffScala;
    tasselloAttuale->coeffScala *= fattore;
    // As for the typed fields, only a drawing that fails to give an image undoes the change. A
    // tile without drawing keeps the new scale.
    if (!disegnaTassello(*tasselloAttuale) && tasselloAttuale->oggetto
        && !tasselloAttuale->oggetto->childItems().isEmpty()) {
        tasselloAttuale->coeffScala = prima;
        return;
    }
    ui->coeffscala->setText(win->FormatCoefficienti().formatReal(tasselloAttuale->coeffScala));
    mostraDimensioniTassello();
    ui->widgettassello->setBrush(tasselloAttuale);
    ui->widgettassello->update();
    update();
}

// Two clicks double the scale (1, about 1.414, 2), and one click on the opposite button takes one
// of them back.
void DialogRiempimenti::on_zoompiutassello_clicked()
{
    zoomTassello(M_SQRT2);
}

void DialogRiempimenti::on_zoommenotassello_clicked()
{
    zoomTassello(M_SQRT1_2);
}

// The row number is also the index into win->tasselloFill, so both lists must keep the same order.
// The entry's values are copied into the working tile: later edits reach the entry only through
// on_modificaTassello_clicked. An emptied list sends -1, which stops at the range check.
void DialogRiempimenti::on_comboBoxTassello_currentIndexChanged(int index)
{
    if (index < 0 || index >= win->tasselloFill.size() || !win->tasselloFill.at(index))
        return;
    currentIndexTassello = index;
    const CTipoTasselloFill* voce = win->tasselloFill.at(index);
    if (!tasselloAttuale)
        tasselloAttuale = new CTipoTasselloFill(win);
    tasselloAttuale->setNomeFill(voce->nomeFill());
    tasselloAttuale->copiaValori(*voce);
    disegnaTassello(*tasselloAttuale);
    // The dial, not blocked, turns the brush to its own whole degrees when it moves.
    mostraValoriTassello();
    ui->nomeTassello->setText(voce->nomeFill());
    update();
}

void DialogRiempimenti::on_aggiungiTassello_clicked()
{
    if (!tasselloAttuale)
        return;
    auto* nuovo = new CTipoTasselloFill(win);
    nuovo->setNomeFill(ui->nomeTassello->text());
    nuovo->copiaValori(*tasselloAttuale);
    // The record goes in before its row: when the list was empty, adding the row can make it
    // current at once, and the slot then looks up entry 0.
    win->tasselloFill.append(nuovo);
    ui->comboBoxTassello->addItem(nuovo->nomeFill());
    const int riga = ui->comboBoxTassello->count() - 1;
    ui->comboBoxTassello->setItemData(riga, nuovo->fillBrush(), Qt::DecorationRole);
    currentIndexTassello = riga;
    ui->comboBoxTassello->setCurrentIndex(riga);
    update();
}

void DialogRiempimenti::on_modificaTassello_clicked()
{
    if (!tasselloAttuale || currentIndexTassello < 0 || currentIndexTassello >= win->tasselloFill.size())
        return;
    CTipoTasselloFill* voce = win->tasselloFill.at(currentIndexTassello);
    if (!voce)
        return;
    // The same record: every element filled with it paints the new tile from now on.
    voce->setNomeFill(ui->nomeTassello->text());
    voce->copiaValori(*tasselloAttuale);
    ui->comboBoxTassello->setItemText(currentIndexTassello, voce->nomeFill());
    ui->comboBoxTassello->setItemData(currentIndexTassello, voce->fillBrush(), Qt::DecorationRole);
    update();
}

void DialogRiempimenti::on_cancellaTassello_clicked()
{
    // Removing the last entry leaves the stored index at 0 with an empty table, and this check
    // then stops a further removal.
    if (currentIndexTassello < 0 || currentIndexTassello >= win->tasselloFill.size())
        return;
    // Out of the table, not freed: elements may still be filled with it.
    win->tasselloFill.removeAt(currentIndexTassello);
    // The row goes after the record, because this call can run the selection slot, which must find
    // the shortened table already in step with the rows.
    ui->comboBoxTassello->removeItem(currentIndexTassello);
    // The list tells its new choice only when the current row's number changes: the
    // entry that takes the removed one's place is loaded here in any case. An empty
    // list leaves the working tile as it was.
    const int scelta = ui->comboBoxTassello->currentIndex();
    if (scelta >= 0)
        on_comboBoxTassello_currentIndexChanged(scelta);
    ui->widgettassello->update();
    update();
}
