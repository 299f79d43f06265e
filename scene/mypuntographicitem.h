// A point: a survey or reference point placed on a floor, a symbol of constant screen
// size with a colour, a line thickness, an opacity, a code (the marker's text), an
// elevation and an optional elevation label. New points are copies of the main
// window's default point.
#ifndef MYPUNTOGRAPHICITEM_H
#define MYPUNTOGRAPHICITEM_H

#include "scene/mymarkergraphicitem.h"

class MyPuntoGraphicItem : public MyMarkerGraphicItem
{
    Q_OBJECT

public:
    // Side of the symbol in screen pixels at scale 1.
    static constexpr qreal kLato = 10;
    // Thickness entry taken for an index outside the table.
    static constexpr int kSpessoreRiserva = 2;

    MyPuntoGraphicItem(int index, int kind, QPointF pos, QGraphicsItem* parent);
    // Used before deserialize by the readers.
    explicit MyPuntoGraphicItem(QGraphicsItem* parent);
    // A copy of `model` (the scene's point tool passes the default point).
    MyPuntoGraphicItem(MyPuntoGraphicItem* model, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return tipoItem(TYPE_PUNTO); }
    // The symbol keeps its screen size: the scene calls this before the zoom changes.
    void preparaCambioLimiti() override { prepareGeometryChange(); }

    void eliminaOggettiFigli() override;
    void trasla(qreal dx, qreal dy) override;
    void stretch(QLineF linea, qreal val1, qreal val2) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override;
    qreal minZ() override { return m_quota; }
    qreal maxZ() override { return m_quota; }
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    void setColorItem(QColor colore) override;
    QColor getColorItem() override { return pen().color(); }
    void updateLabels() override {}
    void copiaProprieta() override;
    void incollaProprieta() override;
    void traslaZ(qreal dz, bool alzaVertici) override;

    // Takes the width of entry `index` of the thickness table.
    void setPenSpessore(int index);
    int spessore() const { return m_spessore; }
    qreal scala() const { return m_scala; }
    void setScala(qreal scala);
    bool mostraAltezza() const { return m_mostraAltezza; }
    void setMostraAltezza(bool mostra);

    // The point page of the properties panel.
    static void fillUserFields(MainWindow* win);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Screen pixels per scene unit of the first view (1 without one).
    qreal scalaVista() const;
    // Half the widest cosmetic pen the painting uses, in screen pixels.
    qreal marginePenna() const;
    // The elevation label drawn beside the symbol when the view shows `cmPerPixel` scene
    // units a pixel: its font, its text and the start of its baseline, in pixels from the
    // point. False when it would be too small to read or there is no window to ask.
    bool etichettaAltezza(qreal cmPerPixel, QFont& font, QString& testo, QPointF& base) const;

    int m_spessore = 1;
    qreal m_scala = 1.0;
    bool m_mostraAltezza = false;
};

#endif // MYPUNTOGRAPHICITEM_H
