// The fill editor's bitmap-pattern page: a one-bit pattern repeated as a texture, whose
// scale the page's zoom changes.
#include "Dialog/dialogriempimenti.h"
#include "app/sceltafile.h"
#include "ui_dialogriempimenti.h"

#include "Dialog/vociriempimento.h"
#include "core/formatiimmagine.h"
#include "app/mainwindow.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/ctipofill.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtMath>

namespace {

// Each zoom step doubles or halves the pattern's area.
const qreal kPassoZoom = M_SQRT2;

} // namespace

QString DialogRiempimenti::filtroImmagini()
{
    return QStringLiteral("All files (*.*);;Images (") + formatiImmagine::modelliLeggibili() + QLatin1Char(')');
}

QString DialogRiempimenti::chiediImmagine(QImage& immagine)
{
    const QString percorso = sceltaFile::apri(win, this, tr("Apri immagine"), QDir::currentPath(), filtroImmagini());
    if (percorso.isEmpty())
        return {};
    // A file that cannot be decoded gives a null image; the empty path returned then looks to the
    // caller just like a cancel, and the message has already been shown.
    immagine = QImage(percorso);
    if (immagine.isNull()) {
        Prompter::current()->information(this, tr("Image Viewer"),
                                         tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
        return {};
    }
    return percorso;
}

void DialogRiempimenti::on_comboBitMap_currentIndexChanged(int index)
{
    // The list reports -1 when it becomes empty; returning here leaves currentIndex and the
    // working pattern as they were.
    if (index < 0 || index >= win->bitmapFill.size() || !win->bitmapFill.at(index))
        return;
    currentIndex = index;
    const CTipoFillBitmap* voce = win->bitmapFill.at(index);
    bitMapAttuale->setNomeFill(voce->nomeFill());
    bitMapAttuale->setFillBrush(voce->fillBrush());
    ui->nomebitmap->setText(voce->nomeFill());
    ui->widgetbitmap->setBrush(bitMapAttuale);
    update();
    ui->widgetbitmap->update();
}

void DialogRiempimenti::scalaBitmap(qreal fattore)
{
    QBrush brush = bitMapAttuale->fillBrush();
    QTransform trasformazione = brush.transform();
    // scale() applies the factor ahead of the existing transform, so a rotation or shift already
    // there is kept. Two zoom-in steps give about 1.414 x 1.414 = 2 times the width and four times
    // the area.
    trasformazione.scale(fattore, fattore);
    brush.setTransform(trasformazione);
    bitMapAttuale->setFillBrush(brush);
    update();
    ui->widgetbitmap->update();
}

void DialogRiempimenti::on_zoompiu_clicked()
{
    scalaBitmap(kPassoZoom);
}

void DialogRiempimenti::on_zoommeno_clicked()
{
    scalaBitmap(1.0 / kPassoZoom);
}

void DialogRiempimenti::on_importabitmap_clicked()
{
    QImage immagine;
    const QString percorso = chiediImmagine(immagine);
    if (percorso.isEmpty())
        return;
    QBrush brush;
    // fromImage reduces the picture to one bit per pixel, and the fresh brush has an identity
    // transform, so an imported pattern starts at scale 1 whatever the zoom was before.
    brush.setTexture(QBitmap::fromImage(immagine));
    // The working copy is named with the full path while the field shows the file name; adding and
    // modifying an entry use the field's text.
    bitMapAttuale->setNomeFill(percorso);
    bitMapAttuale->setFillBrush(brush);
    ui->nomebitmap->setText(QFileInfo(percorso).fileName());
    utility::addPreferredUrl(win->urls, percorso);
    update();
    ui->widgetbitmap->update();
}

void DialogRiempimenti::on_piubitmap_clicked()
{
    currentIndex = vociRiempimento::aggiungi(win->bitmapFill, ui->comboBitMap, ui->nomebitmap->text(),
                                             bitMapAttuale->fillBrush(), win);
    ui->comboBitMap->setCurrentIndex(currentIndex);
    update();
}

void DialogRiempimenti::on_modificabitmap_clicked()
{
    if (vociRiempimento::modifica(win->bitmapFill, ui->comboBitMap, currentIndex, ui->nomebitmap->text(),
                                  bitMapAttuale->fillBrush()))
        update();
}

void DialogRiempimenti::on_menobitmap_clicked()
{
    if (currentIndex < 0 || currentIndex >= win->bitmapFill.size()) {
        update();
        return;
    }
    // Elements that hold the record keep painting with it.
    win->bitmapFill.removeAt(currentIndex);
    // The record leaves the table first, because removeItem can run the choice handler, which
    // looks entries up by their new positions.
    ui->comboBitMap->removeItem(currentIndex);
    // The list tells its new choice only when the current row's number changes: the
    // entry that takes the removed one's place is loaded here in any case.
    currentIndex = ui->comboBitMap->currentIndex();
    // With entries 0, 1 and 2, removing 1 loads the former 2, now at 1. Removing the only entry
    // gives -1: nothing is loaded, and the range test above stops a further removal.
    on_comboBitMap_currentIndexChanged(currentIndex);
    ui->widgetbitmap->update();
    update();
}
