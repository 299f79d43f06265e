// The fill editor's image page: a raster image repeated as a texture, sized and turned
// by its brush's transform, which is all the record keeps of size and angle.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "Dialog/trasformazionebrush.h"
#include "Dialog/vociriempimento.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/ctipofill.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPolygonF>
#include <QSignalBlocker>
#include <QtMath>

namespace {

// Each zoom step doubles or halves the image's area.
const qreal kPassoZoomImmagine = M_SQRT2;

using trasformazioneBrush::Trasformazione;
using trasformazioneBrush::componi;
using trasformazioneBrush::scomponi;

// The pattern's size: the texture's corners through the brush's transform.
QSizeF dimensioniPattern(const QBrush& brush)
{
    // A rectangle's polygon lists its corners in turn, so points 0 to 1 span the width and 1 to 2
    // the height. Measuring between mapped corners makes the result independent of rotation: 100
    // by 50 pixels scaled by 2 and turned by 30 degrees gives 200 by 100.
    const QPolygonF angoli = brush.transform().map(QPolygonF(QRectF(brush.textureImage().rect())));
    if (angoli.size() < 3)
        return {};
    return {QLineF(angoli.at(0), angoli.at(1)).length(), QLineF(angoli.at(2), angoli.at(1)).length()};
}

} // namespace

// Size of the untransformed texture: pixels divided by dpcm, times scalaNaturale. With dpcm 40,
// 400 pixels give 10 times scalaNaturale. If dpcm is not positive, the empty result is QSizeF's
// invalid size of -1 by -1, which the callers' test for naturale <= 0 also catches.
QSizeF DialogRiempimenti::dimensioniNaturali(const QBrush& brush) const
{
    if (dpcm <= 0)
        return {};
    const QSize pixel = brush.textureImage().size();
    return {pixel.width() / dpcm * win->gPOF.scalaNaturale, pixel.height() / dpcm * win->gPOF.scalaNaturale};
}

// Reads the size back from the working copy's brush, so call it after setFillBrush.
void DialogRiempimenti::mostraDimensioniImmagine()
{
    const QSizeF dimensioni = dimensioniPattern(imageAttuale->fillBrush());
    ui->largezzaimmagine->setText(win->FormatLunghezza().formatReal(dimensioni.width()));
    ui->altezzaimmagine->setText(win->FormatLunghezza().formatReal(dimensioni.height()));
}

void DialogRiempimenti::on_importaImmagini_clicked()
{
    QImage immagine;
    const QString percorso = chiediImmagine(immagine);
    // Nothing on the page has changed yet, so an empty path leaves the former image in place.
    if (percorso.isEmpty())
        return;
    // A new brush has the identity transform, so the scale and angle of the previous image are not
    // carried over.
    QBrush brush;
    brush.setTexture(QPixmap::fromImage(immagine));
    // The working copy is named by the full path, while the field shows the file name alone.
    // Adding or modifying an entry takes the name from the field.
    imageAttuale->setNomeFill(percorso);
    imageAttuale->setFillBrush(brush);
    ui->widgetImmagini->setBrush(imageAttuale);
    ui->nomeImmagini->setText(QFileInfo(percorso).fileName());
    const QSizeF naturali = dimensioniNaturali(brush);
    ui->largezzaimmagine->setText(win->FormatLunghezza().formatReal(naturali.width()));
    ui->altezzaimmagine->setText(win->FormatLunghezza().formatReal(naturali.height()));
    utility::addPreferredUrl(win->urls, percorso);
    update();
    ui->widgetImmagini->update();
}

void DialogRiempimenti::on_comboImmagini_currentIndexChanged(int index)
{
    // Without a usable record the page just repaints: the working copy and currentIndexImage keep
    // their values.
    if (index < 0 || index >= win->bitmapImage.size() || !win->bitmapImage.at(index)) {
        update();
        return;
    }
    currentIndexImage = index;
    const CTipoFillImage* voce = win->bitmapImage.at(index);
    // The name and brush are copied so that edits on the page leave the table's record alone until
    // the modify button is pressed.
    imageAttuale->setNomeFill(voce->nomeFill());
    imageAttuale->setFillBrush(voce->fillBrush());
    rotazioneattuale = scomponi(voce->fillBrush().transform()).angolo;
    ui->nomeImmagini->setText(voce->nomeFill());
    ui->widgetImmagini->setBrush(imageAttuale);
    // Written before the dial is set. If the dial moves, its handler rewrites this field, so an
    // angle of 30.7 may then read 30.
    ui->angoloimmagine->setText(win->FormatAngle().formatReal(rotazioneattuale));
    // Not blocked: a dial that moves turns the brush to its own whole degrees.
    ui->dialAngoloImmagine->setValue(int(rotazioneattuale));
    mostraDimensioniImmagine();
    update();
    ui->widgetImmagini->update();
}

// The angle is absolute: a brush at 10 degrees given 30 ends at 30, not 40. The transform is taken
// apart and put together again with its own sx and sy, so the image keeps its size.
void DialogRiempimenti::ruotaImmagine(qreal angolo)
{
    QBrush brush = imageAttuale->fillBrush();
    const Trasformazione t = scomponi(brush.transform());
    brush.setTransform(componi(angolo, t.sx, t.sy));
    // fillBrush() was copied into a local brush, so the new transform takes effect only when the
    // brush is set back.
    imageAttuale->setFillBrush(brush);
    update();
    ui->widgetImmagini->update();
}

void DialogRiempimenti::on_angoloimmagine_editingFinished()
{
    qreal angolo = 0;
    // Infinity and NaN are refused because they would spread through the matrix that componi
    // builds.
    if (!win->FormatAngle().stringToReal(ui->angoloimmagine->text(), angolo, false) || !qIsFinite(angolo))
        return;
    ruotaImmagine(angolo);
    // The dial holds whole numbers. With its signal blocked, a typed 30.7 stays in the brush and
    // in the field while the dial is set to 30; unblocked, its handler would turn the image again
    // to 30.
    const QSignalBlocker blocco(ui->dialAngoloImmagine);
    ui->dialAngoloImmagine->setValue(int(angolo));
}

void DialogRiempimenti::on_dialAngoloImmagine_valueChanged(int value)
{
    // A value from the dial is a whole degree and replaces whatever the field held.
    ui->angoloimmagine->setText(win->FormatAngle().formatReal(value));
    ruotaImmagine(value);
}

void DialogRiempimenti::on_largezzaimmagine_editingFinished()
{
    qreal larghezza = 0;
    // The typed width is compared with the untransformed texture, not with the present size, so
    // entering the same width twice gives the same result.
    const qreal naturale = dimensioniNaturali(imageAttuale->fillBrush()).width();
    // Without an image there is no size to scale from.
    if (!win->FormatLunghezza().stringToReal(ui->largezzaimmagine->text(), larghezza, false)
        || !qIsFinite(larghezza) || naturale <= 0)
        return;
    QBrush brush = imageAttuale->fillBrush();
    const Trasformazione t = scomponi(brush.transform());
    // With a natural width of 10, typing 25 gives a horizontal factor of 2.5. The vertical factor
    // is put back as it was, so the height does not follow and the proportions can change.
    brush.setTransform(componi(rotazioneattuale, larghezza / naturale, t.sy));
    imageAttuale->setFillBrush(brush);
    update();
    ui->widgetImmagini->update();
}

void DialogRiempimenti::on_altezzaimmagine_editingFinished()
{
    qreal altezza = 0;
    // As with the width, a natural height of zero or less stops the edit before it can be used as
    // a divisor.
    const qreal naturale = dimensioniNaturali(imageAttuale->fillBrush()).height();
    if (!win->FormatLunghezza().stringToReal(ui->altezzaimmagine->text(), altezza, false) || !qIsFinite(altezza)
        || naturale <= 0)
        return;
    QBrush brush = imageAttuale->fillBrush();
    const Trasformazione t = scomponi(brush.transform());
    // The counterpart for the height: a natural 8 and a typed 4 give a vertical factor of 0.5,
    // while the horizontal one stays.
    brush.setTransform(componi(rotazioneattuale, t.sx, altezza / naturale));
    imageAttuale->setFillBrush(brush);
    update();
    ui->widgetImmagini->update();
}

void DialogRiempimenti::zoomImmagine(qreal fattore)
{
    QBrush brush = imageAttuale->fillBrush();
    QTransform trasformazione = brush.transform();
    // Multiplies the scale already present, so steps add up. The factor is equal on both axes,
    // which keeps angle and proportions: 100 by 50 becomes about 141.4 by 70.7, twice the area.
    trasformazione.scale(fattore, fattore);
    brush.setTransform(trasformazione);
    imageAttuale->setFillBrush(brush);
    // Must come after setFillBrush, because it measures the working copy's brush and not the local
    // one.
    mostraDimensioniImmagine();
    update();
    ui->widgetImmagini->update();
}

void DialogRiempimenti::on_zoompiuImmagini_clicked()
{
    zoomImmagine(kPassoZoomImmagine);
}

void DialogRiempimenti::on_zoommenoImmagini_clicked()
{
    // The reciprocal step brings the image back to its former size, apart from rounding.
    zoomImmagine(1.0 / kPassoZoomImmagine);
}

void DialogRiempimenti::on_piubitImmagini_clicked()
{
    currentIndexImage = vociRiempimento::aggiungi(win->bitmapImage, ui->comboImmagini, ui->nomeImmagini->text(),
                                                  imageAttuale->fillBrush(), win);
    // Selects the row that aggiungi returned; if the row changes, the index handler loads the new
    // entry into the working copy.
    ui->comboImmagini->setCurrentIndex(currentIndexImage);
    update();
}

void DialogRiempimenti::on_modificaImmagini_clicked()
{
    // The dialog repaints only if modifica reports success.
    if (vociRiempimento::modifica(win->bitmapImage, ui->comboImmagini, currentIndexImage, ui->nomeImmagini->text(),
                                  imageAttuale->fillBrush()))
        update();
}

void DialogRiempimenti::on_menoImmagini_clicked()
{
    // Covers an index left over from a list that has since become empty or shorter.
    if (currentIndexImage < 0 || currentIndexImage >= win->bitmapImage.size())
        return;
    // Elements that hold the record keep painting with it.
    win->bitmapImage.removeAt(currentIndexImage);
    // Follows the removal from the table, so that a change of index emitted here finds rows that
    // match. Once the last entry is gone the current index is -1 and the page keeps showing its
    // working copy.
    ui->comboImmagini->removeItem(currentIndexImage);
    // The list tells its new choice only when the current row's number changes.
    if (ui->comboImmagini->currentIndex() >= 0)
        on_comboImmagini_currentIndexChanged(ui->comboImmagini->currentIndex());
    ui->widgetImmagini->update();
    update();
}
