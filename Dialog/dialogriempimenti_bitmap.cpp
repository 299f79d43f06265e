// The fill editor's bitmap-pattern page: a one-bit pattern repeated as a texture, whose
// scale the page's zoom changes.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/ctipofill.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtMath>

namespace {

// Each zoom step doubles or halves the pattern's area.
const qreal kPassoZoom = M_SQRT2;

} // namespace

QString DialogRiempimenti::filtroImmagini()
{
    QString formati;
    for (const QByteArray& formato : QImageReader::supportedImageFormats())
        formati += QStringLiteral("*.") + QString::fromLatin1(formato) + QLatin1Char(' ');
    return QStringLiteral("All files (*.*);;Images (") + formati + QLatin1Char(')');
}

void DialogRiempimenti::on_comboBitMap_currentIndexChanged(int index)
{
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
    const QString percorso =
        Prompter::current()->openFileName(tr("Apri immagine"), QDir::currentPath(), filtroImmagini());
    if (percorso.isEmpty())
        return;
    const QImage immagine(percorso);
    if (immagine.isNull()) {
        Prompter::current()->information(this, tr("Image Viewer"),
                                         tr("Cannot load %1.").arg(QDir::toNativeSeparators(percorso)));
        return;
    }
    QBrush brush;
    brush.setTexture(QBitmap::fromImage(immagine));
    bitMapAttuale->setNomeFill(percorso);
    bitMapAttuale->setFillBrush(brush);
    ui->nomebitmap->setText(QFileInfo(percorso).fileName());
    utility::addPreferredUrl(win->urls, percorso);
    update();
    ui->widgetbitmap->update();
}

void DialogRiempimenti::on_piubitmap_clicked()
{
    auto* nuovo = new CTipoFillBitmap(win);
    nuovo->setNomeFill(ui->nomebitmap->text());
    nuovo->setFillBrush(bitMapAttuale->fillBrush());
    win->bitmapFill.append(nuovo);
    ui->comboBitMap->addItem(ui->nomebitmap->text());
    currentIndex = ui->comboBitMap->count() - 1;
    ui->comboBitMap->setItemData(currentIndex, nuovo->fillBrush(), Qt::DecorationRole);
    ui->comboBitMap->setCurrentIndex(currentIndex);
    update();
}

void DialogRiempimenti::on_modificabitmap_clicked()
{
    if (currentIndex < 0 || currentIndex >= win->bitmapFill.size() || !win->bitmapFill.at(currentIndex))
        return;
    CTipoFillBitmap* voce = win->bitmapFill.at(currentIndex);
    voce->setNomeFill(ui->nomebitmap->text());
    voce->setFillBrush(bitMapAttuale->fillBrush());
    ui->comboBitMap->setItemData(currentIndex, voce->fillBrush(), Qt::DecorationRole);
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
    ui->comboBitMap->removeItem(currentIndex);
    // The list tells its new choice only when the current row's number changes: the
    // entry that takes the removed one's place is loaded here in any case.
    currentIndex = ui->comboBitMap->currentIndex();
    on_comboBitMap_currentIndexChanged(currentIndex);
    ui->widgetbitmap->update();
    update();
}
