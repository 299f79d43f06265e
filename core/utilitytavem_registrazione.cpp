// The vector recording of a floor, as the print layouts place it on a sheet.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QPainter>
#include <QPicture>

#include <memory>

namespace {
// Below this opacity an item would leave no visible trace: it is not recorded.
constexpr qreal kOpacitaMinimaRegistrata = 0.05;
// Margin around the recorded area, in drawing units.
constexpr qreal kMargineRegistrazione = 5;

// What the recording changes on an item it takes from the drawing, to give it back.
struct PostoNelDisegno {
    QGraphicsItem* item = nullptr;
    QGraphicsItem* genitore = nullptr;
    QPointF posizione;
    QTransform trasformazione;
    qreal z = 0;
    qreal opacita = 1;
    bool visibile = true;
    // Floor flags, kept only when the item is a floor.
    CTipoLucRec* piano = nullptr;
    bool attenuato = false;
    bool lcVis = true;

    explicit PostoNelDisegno(QGraphicsItem* i)
        : item(i)
        , genitore(i->parentItem())
        , posizione(i->pos())
        , trasformazione(i->transform())
        , z(i->zValue())
        , opacita(i->opacity())
        , visibile(i->isVisible())
        , piano(dynamic_cast<CTipoLucRec*>(i))
    {
        if (piano) {
            attenuato = piano->getLucAttenuato();
            lcVis = piano->getLcVis();
        }
    }

    // Shown in full, not dimmed, for the recording.
    void mostraPerRegistrare() const
    {
        item->setOpacity(1);
        item->setVisible(true);
        if (piano) {
            piano->setLucAttenuato(false);
            piano->setLcVis(true);
        }
    }

    // Back in the drawing at its place and in its stacking.
    void rimettiNelDisegno(Scene* scena) const
    {
        if (item->scene())
            item->scene()->removeItem(item);
        item->setTransform(trasformazione);
        item->setPos(posizione);
        if (genitore)
            item->setParentItem(genitore);
        else
            scena->addItem(item);
        item->setZValue(z);
    }

    // With its own flags, opacity and visibility again.
    void ridaiAspetto() const
    {
        if (piano) {
            piano->setLucAttenuato(attenuato);
            piano->setLcVis(lcVis);
        }
        item->setOpacity(opacita);
        item->setVisible(visibile);
    }
};

// The floor shown under `piano` as its background, null when none is shown or the
// index names no other floor of the document.
CTipoLucRec* pianoDiSfondo(const CTipoLucRec* piano, const MainWindow* win)
{
    if (!piano || !win || !piano->getSfondoVis())
        return nullptr;
    const int indice = piano->getIxSfondo();
    if (indice < 0 || indice >= win->mainHdl.size())
        return nullptr;
    CTipoLucRec* sfondo = win->mainHdl.at(indice);
    return sfondo != piano ? sfondo : nullptr;
}

bool nonDaStampare(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && elemento->isGraphicsElement() && elemento->invisibileInStamoa();
}

bool contaPerArea(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return !elemento || elemento->isGraphicsElement();
}

// Hides what must not print and gives back the items it hid. Hiding goes first and
// the area is measured afterwards, so that the children of a hidden element do not
// widen it either.
QList<QGraphicsItem*> nascondiNonStampati(QGraphicsScene& temporanea)
{
    QList<QGraphicsItem*> nascosti;
    for (QGraphicsItem* item : temporanea.items()) {
        if (!item->isVisible())
            continue;
        if (item->opacity() < kOpacitaMinimaRegistrata || nonDaStampare(item)) {
            item->hide();
            nascosti.append(item);
        }
    }
    return nascosti;
}

QRectF areaRegistrata(QGraphicsScene& temporanea)
{
    QRectF area;
    for (QGraphicsItem* item : temporanea.items()) {
        if (item->isVisible() && contaPerArea(item))
            area |= item->sceneBoundingRect();
    }
    return area.adjusted(-kMargineRegistrazione, -kMargineRegistrazione, kMargineRegistrazione,
                         kMargineRegistrazione);
}
}

QPicture utility::pictureFromObject(QGraphicsItem* obj, Scene* scena, const qreal scalaX, const qreal scalaY)
{
    QPicture registrazione;
    MainWindow* win = scena ? scena->mainWin() : nullptr;
    if (!obj || !win)
        return registrazione;

    const PostoNelDisegno oggetto(obj);
    std::unique_ptr<PostoNelDisegno> sfondo;
    if (CTipoLucRec* pianoSfondo = pianoDiSfondo(oggetto.piano, win))
        sfondo = std::make_unique<PostoNelDisegno>(pianoSfondo);

    const bool offScreen = win->renderOffScreen();
    win->setInsidePicture(true);
    win->setRenderOffScreen(true);
    oggetto.mostraPerRegistrare();
    if (sfondo) {
        sfondo->mostraPerRegistrare();
        sfondo->item->setZValue(obj->zValue() - 1);
    }

    // Items a scene has not yet polished are looked up one by one in its waiting list as
    // they leave it, which costs the square of the floor's size: both scenes polish
    // theirs before the floor leaves them.
    QCoreApplication::sendPostedEvents(scena, QEvent::MetaCall);
    QList<QGraphicsItem*> nascosti;
    {
        Scene temporanea(win);
        temporanea.setType(kImage);
        // Queried once and left in the order its items came: a tree would be built for nothing.
        temporanea.setItemIndexMethod(QGraphicsScene::NoIndex);
        if (sfondo) {
            sfondo->item->setSelected(false);
            temporanea.addItem(sfondo->item);
        }
        obj->setSelected(false);
        temporanea.addItem(obj);

        nascosti = nascondiNonStampati(temporanea);
        const QRectF area = areaRegistrata(temporanea);

        const QTransform scala = QTransform::fromScale(scalaX, scalaY);
        obj->setTransform(scala);
        if (sfondo)
            sfondo->item->setTransform(scala);
        temporanea.setBackgroundBrush(Qt::transparent);
        QPainter pittore(&registrazione);
        temporanea.render(&pittore, area, area, Qt::KeepAspectRatio);
        pittore.end();

        QCoreApplication::sendPostedEvents(&temporanea, QEvent::MetaCall);
        // Both floors leave before the scene is cleared: clearing deletes what it holds.
        if (sfondo)
            sfondo->rimettiNelDisegno(scena);
        oggetto.rimettiNelDisegno(scena);
        temporanea.clear();
    }
    for (QGraphicsItem* item : std::as_const(nascosti))
        item->show();
    if (sfondo)
        sfondo->ridaiAspetto();
    oggetto.ridaiAspetto();

    win->setRenderOffScreen(offScreen);
    win->setScalaStampa(1.0);
    win->setInsidePicture(false);
    return registrazione;
}
