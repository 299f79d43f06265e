// A marker: the small symbol an element draws at one of its points (the ticks and
// arrows of a dimension, the end terminators of a segment, the markers of the overlay
// floor). Under a dimension or a segment it takes the parent's pen and turns along the
// parent. A marker is never selected; it keeps an elevation, offers its centre to the
// snapping and is the base of the point item.
#ifndef MYMARKERGRAPHICITEM_H
#define MYMARKERGRAPHICITEM_H

#include <QGraphicsRectItem>
#include <QPen>
#include <QPointF>
#include <QString>

#include "core/ctipielementi.h"
#include "core/formarettangolo.h"
#include "core/globaliunit.h"

class MyMarkerGraphicItem : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // Side of the rectangle of a marker built without its parent's marker size.
    static constexpr qreal kLatoIniziale = 20;
    // The record carries the rectangle above this series, the opacity from the next.
    static constexpr int kSerieSenzaRettangolo = 104;
    static constexpr int kSerieOpacita = 112;

    MyMarkerGraphicItem(int index, int kind, QPointF pos, QGraphicsItem* parent);
    // Used before deserialize by the readers.
    explicit MyMarkerGraphicItem(QGraphicsItem* parent);
    ~MyMarkerGraphicItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_forma.di(*this); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return tipoItem(TYPE_MARKER); }

    void serialize(QDataStream& out) override;
    // A damaged record or an unknown marker kind leaves the marker as it was and marks
    // the stream ReadCorruptData.
    void deserialize(QDataStream& in) override;
    void setDeleted(bool d) override;
    bool findSnap(TipoSelezione& tipoSel, QPointF pstart, QPointF& pCheck, qreal eps) override;
    qreal quotaElemento() override { return m_quota; }
    void setQuotaELemento(qreal quota) override { m_quota = quota; }

    static bool tipoValido(int kind) { return kind >= asterisco && kind <= posizione; }
    int tipoMarker() const { return m_tipoMarker; }
    // An unknown kind is refused with a warning.
    void setTipoMarker(int kind);
    int index() const { return indexParent; }
    void setIndex(int indice) { indexParent = indice; }
    QString testo() const { return m_testo; }
    void setTesto(const QString& testo);
    // The deleted mark as setDeleted last wrote it; a floor does not list a point carrying it.
    bool cancellato() const { return m_cancellato; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The asterisk's diagonals reach this share of the half sizes (sine of 45 degrees,
    // to three places as the symbols were always drawn); a selected symbol is veiled at
    // this opacity.
    static constexpr qreal kSeno45 = 0.707;
    static constexpr qreal kOpacitaSelezione = 0.7;

    // The series the record being read was written with.
    int serieLettura() const;
    // Follows a position change while the marker drives the linked selection.
    void posizioneCambiata();

    bool m_muoviAssieme = true;
    bool mhover = false;
    qreal m_quota = 0;
    QPointF m_puntoInizio;
    QPointF m_posPrecedente;
    QPointF m_posCorrente;
    int indexParent = 0;
    int m_tipoMarker = asterisco;
    bool m_cancellato = false;
    QString m_testo;

private:
    // How the parent shapes the drawing: its pen, where along it the marker sits
    // (0 first point, 1 last point, 2 elsewhere), the sizes of squares and arrows,
    // whether the cross is drawn and the angle to turn by.
    struct Aspetto {
        QPen penna;
        bool conPenna = true;
        int posizione = 2;
        qreal f = 1;
        qreal e = 1;
        bool croce = true;
        bool ruota = false;
        qreal angolo = 0;
    };
    Aspetto aspetto() const;
    // The extent of what paint() draws, around the item origin.
    QRectF areaDisegno(const Aspetto& a) const;

    mutable FormaRettangoloInCache m_forma;
};

#endif // MYMARKERGRAPHICITEM_H
