// The page grid of the drawing-size dialog of the print layouts: it shows the pages and
// the drawing anchored at the bottom-left corner, and a press or drag tells the dialog
// where the pointer is, so that the drawing grows to cover it in whole pages.
#ifndef DIMENSIONIDISEGNOFRAME_H
#define DIMENSIONIDISEGNOFRAME_H

#include <QFrame>
#include <QPointer>
#include <QRectF>

#include "core/globaliunit.h"

class DimensioniDisegnoFrame : public QFrame
{
    Q_OBJECT

public:
    // The owner is the parent of `parent`, the dialog that holds the frame's box: it
    // serves setRettangoloDisegno(QPointF) with the pointer in frame units.
    explicit DimensioniDisegnoFrame(QWidget* parent);

    // Frame pixels per unit of the two rectangles.
    qreal scala() const { return m_scala; }
    // The drawing and one page (at a tenth of its size), both written by the owner.
    QRectF rettangoloDisegno() const { return m_disegno; }
    void setRettangoloDisegno(const QRectF& disegno) { m_disegno = disegno; update(); }
    QRectF rettangoloPagina() const { return m_pagina; }
    void setRettangoloPagina(const QRectF& pagina) { m_pagina = pagina; update(); }

    // The point in frame units under pixel `pixel`, measured up from the bottom-left corner.
    QPointF puntoInUnita(const QPointF& pixel) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void segnala(const QPointF& pixel);

    qreal m_scala = 2.0;
    QPointer<QObject> m_proprietario;
    QRectF m_disegno = QRectF(0, 0, 100, 100);
    QRectF m_pagina = QRectF(0, 0, 20, 30);
    // Between a press and the next release: only then does a move report.
    bool m_premuto = false;
};

#endif // DIMENSIONIDISEGNOFRAME_H
