// Raster images cut by the shapes drawn on them.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {

// The outline of a shape child in its own coordinates; empty for other children. An
// ellipse keeps both its radii.
QPainterPath sagomaFiglio(QGraphicsItem* figlio)
{
    QPainterPath sagoma;
    // A hidden child yields an empty path, which creaMascheraPixMap skips, so hiding a shape takes
    // it out of the cut.
    if (!figlio->isVisible())
        return sagoma;
    if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(figlio)) {
        sagoma.addPolygon(poligono->polygon());
        sagoma.closeSubpath();
    } else if (auto* ellisse = dynamic_cast<CTipoEllisseRec*>(figlio)) {
        sagoma.addEllipse(ellisse->rect());
    } else if (auto* rettangolo = dynamic_cast<CTipoRetRec*>(figlio)) {
        sagoma.addPolygon(QPolygonF(rettangolo->rect()));
        sagoma.closeSubpath();
    }
    return sagoma;
}

} // namespace

// With ritagliaInterno the shapes become transparent holes and the image keeps its size; without
// it only what lies inside them stays, cropped to their common bounds. The old image's pixmap is
// never altered: the result is a new item, and conservaOriginale decides whether the old one is
// deleted.
void Scene::creaMascheraPixMap(QList<QGraphicsItem*> lista, bool ritagliaInterno, bool conservaOriginale)
{
    if (lista.size() != 1 || lista.first()->type() != tipoItem(TYPE_IMMAGINI))
        return;
    auto* vecchia = dynamic_cast<CTipoPixmapRec*>(lista.first());
    MainWindow* win = m_mainWin;
    if (!vecchia || !win || !win->undoStack)
        return;

    // The stencil, in the image's pixels.
    QList<QPainterPath> sagome;
    QRectF limiti;
    const auto figli = vecchia->childItems();
    for (QGraphicsItem* figlio : figli) {
        const QPainterPath sagoma = sagomaFiglio(figlio);
        if (sagoma.isEmpty())
            continue;
        // Item coordinates start at the pixmap's offset, pixels at zero: with an offset of (-50,
        // -40), the item point (-40, -35) becomes pixel (10, 5).
        const QPainterPath inImmagine = vecchia->mapFromItem(figlio, sagoma).translated(-vecchia->offset());
        sagome.append(inImmagine);
        limiti |= inImmagine.boundingRect();
    }
    if (sagome.isEmpty()) {
        utility::alertMessage(tr("Poligono assente, L'immagine non ha un poligono associato"));
        return;
    }

    const QPixmap originale = vecchia->pixmap();
    const QRectF bordo = vecchia->boundingRect();
    // Scene units per pixel, measured along the top edge: 200 pixels spanning 100 units give 0.5.
    // The max keeps an empty pixmap from dividing by zero.
    const qreal scala = QLineF(vecchia->mapToScene(bordo.topLeft()), vecchia->mapToScene(bordo.topRight())).length()
        / std::max(1, originale.width());

    QImage stampo(originale.size(), QImage::Format_RGB32);
    const QColor sfondo = ritagliaInterno ? Qt::black : Qt::white;
    const QColor forma = ritagliaInterno ? Qt::white : Qt::black;
    stampo.fill(sfondo);
    {
        // The inner block ends the painter before stampo is read. Antialiasing stays off, as is
        // QPainter's default, so each pixel is exactly black or white; a blended grey would not
        // match the mask colour.
        QPainter pittore(&stampo);
        pittore.setBrush(forma);
        pittore.setPen(QPen(forma, 0, Qt::SolidLine));
        for (const QPainterPath& sagoma : sagome)
            pittore.drawPath(sagoma);
    }
    QPixmap nuovaPixmap = originale;
    // White stencil pixels become transparent, black ones stay. The mask must have the pixmap's
    // size, so the crop comes afterwards.
    nuovaPixmap.setMask(QPixmap::fromImage(stampo).createMaskFromColor(Qt::white, Qt::MaskInColor));
    QPointF angolo = vecchia->offset();
    if (!ritagliaInterno) {
        const QRect taglio(int(limiti.x()), int(limiti.y()), int(limiti.width()), int(limiti.height()));
        nuovaPixmap = nuovaPixmap.copy(taglio);
        // Moving the corner along with the crop keeps the remaining pixels where they were: offset
        // (-50, -40) and a crop at (10, 5) give (-40, -35).
        angolo += taglio.topLeft();
    }

    // On the old image's floor, whichever floor is current.
    CTipoLucRec* piano = vecchia->layer() ? vecchia->layer() : win->currentLayer();
    auto* nuova = nuovaImmagine::crea(nuovaPixmap, piano, win);
    const QTransform& t = vecchia->transform();
    QTransform trasformazione;
    // The angle is where the old x axis points: m11 = 0 and m12 = 1 give 90 degrees.
    trasformazione.rotate(qRadiansToDegrees(std::atan2(t.m12(), t.m11())));
    trasformazione.scale(scala, scala);
    nuova->setTransform(trasformazione);
    nuova->setPos(piano->mapFromScene(vecchia->mapToScene(angolo)));

    {
        const MacroAnnullabile macro(win->undoStack, tr("Ritaglia"));
        win->undoStack->push(new AddCommand(nuova, this, piano, true));
        nuova->setZValue(mzValueMassimo);
        if (!conservaOriginale)
            win->undoStack->push(new DeleteCommand(vecchia));
    }

    nuova->addHandles();
    nuova->addLabels();
    // selezionaTutto gets its previous value back on return, whatever it was.
    QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
    nuova->setSelectableMovable();
    nuova->setSelected(true);
}
