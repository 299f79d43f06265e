// The fill editor's gradient page: two colours at two positions, linear or radial,
// turned by the page's angle.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "styles/ctipogradientefill.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QtMath>

namespace {

// A colour stop beyond either end is dropped by the gradient itself.
constexpr qreal kPosizioneMinima = 0.0;
// Both limits go to lineEditToReal, which leggiPosizioneGradiente uses to read a typed position.
constexpr qreal kPosizioneMassima = 1.0;
// kPrimo and kSecondo index both the stop list and the colour list, so a position and its colour
// share one index.
constexpr int kPrimo = 0;
constexpr int kSecondo = 1;

// QTransform().rotate(a) puts cos a in m11 and sin a in m12, so atan2(m12, m11) gives the angle
// back: 30 degrees stores 0.866 and 0.5 and reads as 30. A positive scale multiplies both terms
// alike and does not disturb the result. The range is -180 to 180, so 270 comes back as -90.
qreal angoloGradiente(const QBrush& brush)
{
    const QTransform t = brush.transform();
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// Copies the page's values into a record of the table.
void copiaGradiente(const CTipoGradienteFill* da, CTipoGradienteFill* a, const QString& nome)
{
    // The name is passed apart from the record because the user may have typed a new one in the
    // field, while the working copy still has the name it was loaded with.
    a->setNomeFill(nome);
    a->setFillBrush(da->fillBrush());
    a->tipoGradiente = da->tipoGradiente;
    a->stop = da->stop;
    a->color = da->color;
}

} // namespace

// Builds the working copy's brush anew from its type, positions, colours and rotazioneattuale.
// Code that changes one of these must store it first and call this afterwards, or the preview
// keeps the old brush.
void DialogRiempimenti::aggiornaGradiente()
{
    CTipoGradienteFill* g = gradienteAttuale;
    if (!g)
        return;
    // value() returns 0 or a default colour when a list is too short, where at() would assert. If
    // both positions are equal, say 0.5 and 0.5, the second setColorAt replaces the first and one
    // colour is left.
    const qreal stop0 = g->stop.value(kPrimo), stop1 = g->stop.value(kSecondo);
    const QColor colore0 = g->color.value(kPrimo), colore1 = g->color.value(kSecondo);
    QBrush brush;
    // A type that is neither linear nor radial also takes the radial branch.
    if (g->tipoGradiente == QGradient::LinearGradient) {
        // The default gradient line runs from (0,0) to (1,1). The mode taken from modo decides how
        // far that reaches: the shape's whole diagonal in ObjectMode, a single unit in
        // LogicalMode.
        QLinearGradient lineare;
        lineare.setColorAt(stop0, colore0);
        lineare.setColorAt(stop1, colore1);
        lineare.setCoordinateMode(QGradient::CoordinateMode(g->modo));
        brush = QBrush(lineare);
    } else {
        // Sized on the preview as it is now, whatever it later fills.
        const QRectF anteprima = ui->widgetgradiente->rect();
        // A preview of 200 by 100 gives the centre (100, 50) and the radius 100: half the width,
        // whatever the height.
        QRadialGradient radiale(anteprima.center() - anteprima.topLeft(), anteprima.width() / 2.0);
        radiale.setColorAt(stop0, colore0);
        radiale.setColorAt(stop1, colore1);
        radiale.setCoordinateMode(QGradient::LogicalMode);
        brush = QBrush(radiale);
    }
    // Must follow the branches: assigning a new QBrush replaces the transform too.
    brush.setTransform(QTransform().rotate(rotazioneattuale));
    g->setFillBrush(brush);
    update();
    ui->widgetgradiente->update();
}

// Copies a table entry into the working copy and shows it on the page. Both voce and
// gradienteAttuale must be non-null, as neither is tested here. The entry itself is not changed;
// edits reach it through on_modificagradiente_clicked.
void DialogRiempimenti::caricaGradiente(const CTipoGradienteFill* voce)
{
    CTipoGradienteFill* g = gradienteAttuale;
    ui->nomegradiente->setText(voce->nomeFill());
    g->setNomeFill(voce->nomeFill());
    g->setFillBrush(voce->fillBrush());
    g->tipoGradiente = voce->tipoGradiente;
    // Makes both lists exactly two long, which the at() calls below and the indexed writes in the
    // colour and position handlers rely on. Further stops in the entry are not taken over.
    g->stop = {voce->stop.value(kPrimo), voce->stop.value(kSecondo)};
    g->color = {voce->color.value(kPrimo), voce->color.value(kSecondo)};
    ui->widgetgradiente->setBrush(g);
    rotazioneattuale = angoloGradiente(voce->fillBrush());
    ui->angologradiente->setText(win->FormatAngle().formatReal(rotazioneattuale));
    // Comes after the brush and rotazioneattuale are set, because a dial that moves runs its
    // handler, which rewrites both. int() cuts towards zero, so 30.7 asks for 30.
    ui->dialangologradiente->setValue(int(rotazioneattuale));
    ui->coloreiniziale->setColor(g->color.at(kPrimo));
    ui->colorefinale->setColor(g->color.at(kSecondo));
    ui->posizioneiniziale->setText(win->FormatCoefficienti().formatReal(g->stop.at(kPrimo)));
    ui->posizionefinale->setText(win->FormatCoefficienti().formatReal(g->stop.at(kSecondo)));
    // Blocked until the method returns, so setting the buttons does not run the toggled handlers,
    // which would store a type and rebuild the brush in the middle of loading.
    const QSignalBlocker bloccoLineare(ui->radioLineare);
    const QSignalBlocker bloccoRadiale(ui->radioRadiale);
    // A kind that is neither leaves both unchecked: the buttons exclude each other
    // only while one of them is checked.
    ui->radioLineare->setAutoExclusive(false);
    ui->radioRadiale->setAutoExclusive(false);
    ui->radioLineare->setChecked(g->tipoGradiente == QGradient::LinearGradient);
    ui->radioRadiale->setChecked(g->tipoGradiente == QGradient::RadialGradient);
    ui->radioLineare->setAutoExclusive(true);
    ui->radioRadiale->setAutoExclusive(true);
    ui->widgetgradiente->update();
}

void DialogRiempimenti::on_comboGradienti_currentIndexChanged(int index)
{
    // The index is -1 when the list has no current entry. List and table share their order, so the
    // row number serves for both.
    if (index < 0 || index >= win->gradienteFill.size() || !win->gradienteFill.at(index))
        return;
    currentIndexGradiente = index;
    caricaGradiente(win->gradienteFill.at(index));
    // Replaces the brush just copied from the entry with one built from the loaded colours,
    // positions and angle.
    aggiornaGradiente();
}

void DialogRiempimenti::on_dialangologradiente_valueChanged(int value)
{
    // Written before the test, so the field follows the dial even without a working copy.
    ui->angologradiente->setText(win->FormatAngle().formatReal(value));
    if (!gradienteAttuale)
        return;
    QBrush brush = gradienteAttuale->fillBrush();
    const QTransform t = brush.transform();
    // Rotation leaves the length of a matrix row unchanged, so the row lengths are the scale
    // factors. Turned by 90 degrees and scaled by 2 and 3, the rows are (0, 2) and (-3, 0), with
    // lengths 2 and 3.
    const qreal sx = qSqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal sy = qSqrt(t.m21() * t.m21() + t.m22() * t.m22());
    // Rotate first, then scale: QTransform::scale multiplies the rows, which is what the lengths
    // above measure. In the other order, unequal factors would mix into both rows.
    brush.setTransform(QTransform().rotate(value).scale(sx, sy));
    gradienteAttuale->setFillBrush(brush);
    // Kept for the next aggiornaGradiente, which takes the angle from here and not from the dial.
    rotazioneattuale = value;
    update();
    ui->widgetgradiente->update();
}

// Shared by the two colour buttons; quale must be kPrimo or kSecondo. If scegliColore returns
// false, the colour, button and brush stay as they are.
void DialogRiempimenti::scegliColoreGradiente(int quale)
{
    if (!gradienteAttuale)
        return;
    QColor scelto;
    if (!scegliColore(gradienteAttuale->color.value(quale), scelto))
        return;
    // Writing by index needs an existing entry, unlike the value() read above.
    gradienteAttuale->color[quale] = scelto;
    (quale == kPrimo ? ui->coloreiniziale : ui->colorefinale)->setColor(scelto);
    aggiornaGradiente();
}

void DialogRiempimenti::on_coloreiniziale_clicked()
{
    scegliColoreGradiente(kPrimo);
}

void DialogRiempimenti::on_colorefinale_clicked()
{
    scegliColoreGradiente(kSecondo);
}

void DialogRiempimenti::leggiPosizioneGradiente(int quale)
{
    QLineEdit* campo = quale == kPrimo ? ui->posizioneiniziale : ui->posizionefinale;
    qreal valore = 0;
    // When the text is refused, the stored position and the brush stay unchanged.
    if (!win->FormatCoefficienti().lineEditToReal(campo, kPosizioneMinima, kPosizioneMassima, valore))
        return;
    if (!gradienteAttuale)
        return;
    gradienteAttuale->stop[quale] = valore;
    aggiornaGradiente();
}

void DialogRiempimenti::on_posizioneiniziale_editingFinished()
{
    leggiPosizioneGradiente(kPrimo);
}

void DialogRiempimenti::on_posizionefinale_editingFinished()
{
    leggiPosizioneGradiente(kSecondo);
}

void DialogRiempimenti::on_radioLineare_toggled(bool checked)
{
    // Switching from one button to the other emits toggled twice, once with false and once with
    // true. Acting on true alone gives one rebuild for each choice.
    if (!checked || !gradienteAttuale)
        return;
    gradienteAttuale->tipoGradiente = QGradient::LinearGradient;
    aggiornaGradiente();
}

void DialogRiempimenti::on_radioRadiale_toggled(bool checked)
{
    if (!checked || !gradienteAttuale)
        return;
    gradienteAttuale->tipoGradiente = QGradient::RadialGradient;
    aggiornaGradiente();
}

void DialogRiempimenti::on_aggiungigradiente_clicked()
{
    auto* nuovo = new CTipoGradienteFill(win);
    copiaGradiente(gradienteAttuale, nuovo, ui->nomegradiente->text());
    // The table grows before the list: adding the first item to an empty list selects it and runs
    // the index handler, which must already find the record at that row.
    win->gradienteFill.append(nuovo);
    ui->comboGradienti->addItem(ui->nomegradiente->text());
    currentIndexGradiente = ui->comboGradienti->count() - 1;
    ui->comboGradienti->setItemData(currentIndexGradiente, nuovo->fillBrush(), Qt::DecorationRole);
    // A change of row runs the index handler, which loads the new record back into the working
    // copy.
    ui->comboGradienti->setCurrentIndex(currentIndexGradiente);
    update();
}

void DialogRiempimenti::on_modificagradiente_clicked()
{
    if (currentIndexGradiente < 0 || currentIndexGradiente >= win->gradienteFill.size()
        || !win->gradienteFill.at(currentIndexGradiente))
        return;
    CTipoGradienteFill* voce = win->gradienteFill.at(currentIndexGradiente);
    copiaGradiente(gradienteAttuale, voce, ui->nomegradiente->text());
    // The list item holds its own copy of the brush, so it must be refreshed after the record
    // changes.
    ui->comboGradienti->setItemData(currentIndexGradiente, voce->fillBrush(), Qt::DecorationRole);
    update();
}

void DialogRiempimenti::on_eliminagradiente_clicked()
{
    if (currentIndexGradiente < 0 || currentIndexGradiente >= win->gradienteFill.size())
        return;
    // Elements that hold the record keep painting with it.
    win->gradienteFill.removeAt(currentIndexGradiente);
    // The table was shortened first, so if this call emits a change of index, the handler looks up
    // rows that match again.
    ui->comboGradienti->removeItem(currentIndexGradiente);
    currentIndexGradiente = ui->comboGradienti->currentIndex();
    // Called by hand because the row number may stay the same while another record moves into it.
    // After the last entry is gone the index is -1: the handler returns at once, and the edit and
    // delete buttons do nothing.
    on_comboGradienti_currentIndexChanged(currentIndexGradiente);
    update();
}
