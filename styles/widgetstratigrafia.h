// The build-up editor's preview: the layers of a wall or slab build-up as a stack of
// horizontal bands, each as thick as its layer, in the layer's colour and fill, at a
// zoom the editor sets.
#ifndef WIDGETSTRATIGRAFIA_H
#define WIDGETSTRATIGRAFIA_H

#include "core/globaliunit.h"

#include <QList>
#include <QWidget>

class CtipoStrato;
class QPainter;
class QPolygonF;

class WidgetStratigrafia : public QWidget
{
    Q_OBJECT

public:
    // Zoom steps of the editor: one in and one out bring the scale back.
    static constexpr qreal kZoomAvanti = 1.4142135623730951;
    static constexpr qreal kZoomIndietro = 0.7071067811865476;

    explicit WidgetStratigrafia(QWidget* parent = nullptr);

    // The layers of the build-up shown, in build-up order; not owned, null shows an
    // empty white preview. The owner repaints after a change.
    void setStrati(QList<CtipoStrato*>* strati) { mstrati = strati; }
    QList<CtipoStrato*>* strati() const { return mstrati; }
    // Pixels per centimetre of the build-up.
    void setScala(qreal scala) { mscala = scala; }
    qreal scala() const { return mscala; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The fill of one layer over its colour, within the band `banda`.
    static void dipingiRiempimento(QPainter& painter, const CtipoStrato& strato, const QPolygonF& banda);

    QList<CtipoStrato*>* mstrati = nullptr;
    qreal mscala = 1.0;
};

#endif // WIDGETSTRATIGRAFIA_H
