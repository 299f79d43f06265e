/*
 * Builds image elements in two stages: crea sets the document and interaction state, then
 * creaInScala starts from that element and fixes its scale before adding grips and labels.
 */
#include "elements/nuovaimmagine.h"

#include "elements/ctipopixmaprec.h"

#include <QPixmap>
#include <QTransform>

namespace nuovaImmagine {

CTipoPixmapRec* crea(const QPixmap& immagine, QGraphicsItem* piano, MainWindow* win)
{
    auto* elemento = new CTipoPixmapRec(immagine, piano);
    elemento->setMyDocument(win);
    elemento->setSelectableMovable();
    elemento->setEnabled(true);
    return elemento;
}

CTipoPixmapRec* creaInScala(const QPixmap& immagine, QGraphicsItem* piano, MainWindow* win, qreal scala,
                            Campionamento campionamento)
{
    CTipoPixmapRec* elemento = crea(immagine, piano, win);
    // Rapido makes no call here, so the element keeps the mode it was constructed with.
    if (campionamento == Campionamento::Levigato)
        elemento->setTransformationMode(Qt::SmoothTransformation);
    // With scala 0.5, a picture 400 pixels wide spans 200 units of its parent.
    elemento->setTransform(QTransform::fromScale(scala, scala));
    elemento->setInitScalaX(scala);
    elemento->setInitScalaY(scala);
    elemento->addHandles();
    // The labels measure the scaled picture.
    elemento->addLabels();
    return elemento;
}

} // namespace nuovaImmagine
