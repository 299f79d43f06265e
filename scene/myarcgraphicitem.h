// The circular sector of the plan: a circle of given centre and radius cut to the
// sector between a start and an end angle. It paints, fills and picks like a circle
// restricted to the sector (the ellipse item's own start and span angles). No tool draws
// it: sectors come from documents, floor files, library objects, imported drawings and
// the clipboard. Three grips (centre, start, end) and two labels.
#ifndef MYARCGRAPHICITEM_H
#define MYARCGRAPHICITEM_H

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "core/globaliunit.h"
#include "elements/arcosettore.h"
#include "elements/ctipoellisserec.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class LabelGraphics;

class MyArcGraphicItem : public CTipoEllisseRec
{
    Q_OBJECT

public:
    // Grip 0 at the centre (fixed), 1 at the start point, 2 at the end point.
    enum GripSettore {
        kGripCentroSettore = arcoSettore::kGripCentro,
        kGripInizio = arcoSettore::kGripInizio,
        kGripFine = arcoSettore::kGripFine,
        kNumeroGripSettore = arcoSettore::kNumeroGrip
    };
    // The measures label and the radius label.
    enum EtichettaSettore {
        kEtichettaMisureSettore = arcoSettore::kEtichettaMisure,
        kEtichettaRaggio = arcoSettore::kEtichettaRaggio
    };

    MyArcGraphicItem(const QRectF& rect, QGraphicsItem* parent);
    explicit MyArcGraphicItem(QGraphicsItem* parent);
    // A copy of `sorgente`'s sector, style and placement, with its grips.
    MyArcGraphicItem(MyArcGraphicItem* sorgente, QGraphicsItem* parent);
    ~MyArcGraphicItem() override;

    int type() const override { return tipoItem(TYPE_SECTOR); }

    // ---- element operations ---------------------------------------------------------
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void stretch(QLineF linea, qreal arretra, qreal avanza) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void espandiRiduci(QPointF valori) override;
    void addHandles() override;
    void addLabels() override;
    void updateHandles() override;
    void handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip) override;
    void updateLabels() override;
    int totalHandles() override { return kNumeroGripSettore; }

    // ---- geometry ------------------------------------------------------------------------
    qreal angoloIniziale() const { return m_angoloIniziale; }
    qreal angoloFinale() const { return m_angoloFinale; }
    // Sets both angles and the item's start and span angles that draw the sector.
    void setAngoli(qreal inizio, qreal fine);
    // Sets the radius: both radii and the square around the centre.
    void setRaggio(qreal raggio);
    QPointF puntoIniziale() const;
    QPointF puntoFinale() const;
    // Area and perimeter of the sector in scene coordinates (the labels refresh them).
    void calcolaMisureSettore();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    QPolygonF contorno(int parti) const override;
    CTipoEllisseRec* elementoPredefinito() const override;

private:
    // Text, transform and place of a label by its kind.
    void impostaEtichetta(LabelGraphics* etichetta);

    qreal m_angoloIniziale = 0;
    qreal m_angoloFinale = 0;
    // Set from a press until its release: only then does a move drag the sector.
    bool m_premuto = false;
};

#endif // MYARCGRAPHICITEM_H
