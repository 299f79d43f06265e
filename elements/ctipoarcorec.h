// The circular arc of the plan: an open arc, or a closed sector when the two radii close
// it through the centre. Drawn by the three-point arc tool, made by the fillets, read
// from documents. Its path is the stored drawing; the centre, radius and angles describe
// it and every change of geometry rebuilds the path from them. It has no 3D form.
#ifndef CTIPOARCOREC_H
#define CTIPOARCOREC_H

#include <QColor>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "core/iscrizionelimitimobili.h"
#include "core/ctipielementi.h"
#include "elements/arcosettore.h"
#include "elements/elementoforma.h"
#include "core/globaliunit.h"
#include "elements/campistile.h"

class CTipoArcoRec : public ElementoForma<QGraphicsPathItem>
{
    Q_OBJECT

public:
    static constexpr int kSpessoreDefault = 1;
    // Grip 0 at the centre (fixed), 1 at the start point, 2 at the end point.
    enum Grip {
        kGripCentro = arcoSettore::kGripCentro,
        kGripInizio = arcoSettore::kGripInizio,
        kGripFine = arcoSettore::kGripFine,
        kNumeroGrip = arcoSettore::kNumeroGrip
    };
    // The measures label and the radius label.
    enum Etichetta { kEtichettaMisure = arcoSettore::kEtichettaMisure, kEtichettaRaggio = arcoSettore::kEtichettaRaggio };

    // What the arc page of the properties panel shows for the current selection.
    struct DatiPannello : elementoForma::DatiPannelloForma {
        CTipoArcoRec* mostrato = nullptr; // the last selected arc, else the default
        int selezionati = 0;
        // Emptied, and both kind buttons unchecked, for a multiple selection.
        QString raggio;
        QString angoloIniziale;
        QString angoloFinale;
        bool arcoAperto = false;
        bool settore = false;
    };

    CTipoArcoRec(QGraphicsItem* parent, MainWindow* win);
    // A copy of `altro`'s geometry and style, with its grips.
    CTipoArcoRec(CTipoArcoRec* altro, QGraphicsItem* parent);
    ~CTipoArcoRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_ARC); }
    ELEMENTO_FORMA_OPERAZIONI

    // ---- editing (ctipoarcorec_geometria.cpp) --------------------------------------------
    void trasla(qreal dx, qreal dy) override;
    // Parallel copies need the temporary object group: it says so and changes nothing.
    // A stretch moves the arc when the cut passes beside it; a cut across it swaps it for
    // an open polygon stretched in its place, recorded as one addition and one deletion.
    // Growth makes the radius grow by the x amount. The segments go under `piano`, the
    // arc stays as it is.
    ELEMENTO_FORMA_MODIFICHE

    // ---- snapping (ctipoarcorec_aggancio.cpp) --------------------------------------------
    // Intersections: the centre, the circle and the tangents from `pstart` for a circular
    // arc, the centroid and the sides of the outline otherwise. Tracking from the centre
    // of a circular arc: along the line to the start or across it. The trace from
    // `pstart` to a `pend` on the circle meets it. The centre: the stored one when
    // circular, otherwise the scene centroid of the outline.
    ELEMENTO_FORMA_AGGANCIO
    // The scene box of the two ends.
    QRectF getBox() override;
    // The transform neither turns nor stretches the arc unevenly.
    bool isCircolare() const;

    // ---- graphics item -----------------------------------------------------------------
    // The bounds of the drawn arc (with the centre of a sector), wider while a grip moves.
    QRectF limitiArco() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- geometry ------------------------------------------------------------------------
    // Rebuilds the path from the centre, radius, angles and kind.
    void ricostruisciPercorso();
    // The outline as a polygon of `parti` points, the centre first for a sector.
    QPolygonF contorno(int parti) const;
    QPointF puntoIniziale() const;
    QPointF puntoFinale() const;
    // Area and perimeter of the outline in scene coordinates (the open arc closed by
    // its chord); the labels refresh them.
    void calcolaAreaPerimetro();

    // The arc page of the properties panel.
    static void fillUserFields(MainWindow* win);
    static DatiPannello datiPannello(MainWindow* win);

    // ---- fields ----------------------------------------------------------------------------
    qreal angoloIniziale() const { return m_angoloIniziale; }
    void setAngoloIniziale(qreal angolo) { m_angoloIniziale = angolo; }
    qreal angoloFinale() const { return m_angoloFinale; }
    void setAngoloFinale(qreal angolo) { m_angoloFinale = angolo; }
    qreal radius() const { return m_radius; }
    void setRadius(qreal r) { m_radius = r; }
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    QPointF center() const { return m_center; }
    // A sector's bounds reach its centre.
    void setCenter(QPointF centro)
    {
        prepareGeometryChange();
        m_center = centro;
    }
    ArcType TipoArco() const { return m_tipoArco; }
    void setTipoArco(ArcType tipo)
    {
        prepareGeometryChange();
        m_tipoArco = tipo;
    }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    QRectF limitiDisegno() const override { return limitiArco(); }
    QPainterPath percorsoDisegno() const override { return path(); }

private:
    // The path `painter` is to draw: an arc of a radius of many thousands of pixels there,
    // stroked with a plain pen and nothing to fill, as the pieces of its curves that reach
    // the painted area.
    QPainterPath percorsoDaDipingere(const QPainter* painter) const;
    // Its bounds widen while a grip or an element is dragged: a drag tells it.
    IscrizioneLimitiMobili m_limitiMobili{this};
    // Makes this arc a copy of `sorgente` through its record, in the current format.
    bool copiaDaRecord(CTipoArcoRec* sorgente);
    // Text, transform and place of a label by its kind.
    void impostaEtichetta(LabelGraphics* etichetta);
    // The radius as the scene shows it.
    qreal raggioScena() const;
    // Snapping onto the outline of an arc that is not circular in the scene.
    bool agganciaContorno(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps);
    // The stretch across the arc.
    void sostituisciConPoligono(QLineF taglio, qreal a, qreal b);

    qreal m_angoloIniziale = 0;
    qreal m_angoloFinale = 0;
    qreal m_radius = 0;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    QPointF m_center;
    ArcType m_tipoArco = arco;
};

#endif // CTIPOARCOREC_H
