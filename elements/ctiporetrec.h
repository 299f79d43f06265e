// The rectangle of the plan: the element the rectangle tool draws. It can stand for a
// box or a pyramid in the 3D view, carries an area fill and a cadastral surface category
// (DOCFA "Tipologia"), and is the base of the point-cloud element.
#ifndef CTIPORETREC_H
#define CTIPORETREC_H

// The base brings the shape item, the element, the style and solid fields and Qt's
// geometry types.
#include "elements/elementoforma.h"
#include "core/globaliunit.h"
#include "elements/gripriquadro.h"

class CTipoRetRec : public ElementoForma<QGraphicsRectItem>, public CampiSolido, public GripRiquadro
{
    Q_OBJECT

public:
    // Cadastral categories: 0 none, 1 to kUltimaTipologia the rows of the panel's combo.
    static constexpr int kNessunaTipologia = 0;
    static constexpr int kUltimaTipologia = 8;
    // The three labels: perimeter and area, the top side, the left side.
    enum Etichetta { kEtichettaMisure = 0, kEtichettaBase, kEtichettaAltezza };

    // The usual constructor: new rectangles, the floor factory, the window's default.
    CTipoRetRec(QGraphicsItem* parent, MainWindow* win);
    // The rectangle tool and numeric insertion: no window (the caller sets it).
    CTipoRetRec(const QRectF& rect, QGraphicsItem* parent);
    CTipoRetRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent);
    // A copy of `altro` made through its record.
    CTipoRetRec(CTipoRetRec* altro, QGraphicsItem* parent);
    ~CTipoRetRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_RECT); }
    void setColorItem(QColor colore) override;
    // The grips and labels are in ctiporetrec_grip.cpp: a grip dragged to a scene point
    // reshapes the rectangle.
    ELEMENTO_FORMA_OPERAZIONI
    // 3D hooks (ctiporetrec_3d.cpp): a box or a pyramid; a flat rectangle has none. The
    // elevation is the pyramid's base, the box's top, on the floor's or the group's
    // elevation. aggiornaPos() recentres the rectangle on its item origin, keeping its
    // place in the scene.
    ELEMENTO_FORMA_SOLIDO

    // ---- snapping (ctiporetrec_aggancio.cpp) and geometry (ctiporetrec_geometria.cpp) ----
    ELEMENTO_FORMA_AGGANCIO
    // Area and perimeter in scene units, into area() and perimetro().
    void areaPerimetro();
    // The corners top-left, top-right, bottom-right, bottom-left in the scene; not closed.
    QPolygonF getRectPolygonScene() const;
    QRectF getBox() override;
    // Four segments for the sides (six for a pyramid) beside the rectangle, which stays.
    // Growth moves each side outwards by the amount (inwards when negative).
    ELEMENTO_FORMA_MODIFICHE
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    // The side surface of the solid: none when flat, the box's four walls, the four
    // faces of the pyramid the 3D view builds (apex above the centre).
    qreal superficieLaterale();

    // ---- graphics item -----------------------------------------------------------------
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- styles ------------------------------------------------------------------------
    // Pen width from thickness entry `index` (entry 2 for an index outside the table);
    // dashes keep their drawn length.
    void setPenSpessore(int index);
    // Dash pattern of line-type entry `index`; an index outside the table changes nothing.
    void setTipoLineaInex(int index);
    // Fill `index` of the window's table of `kind`; no fill when there is none, while
    // the index is kept.
    void setIndexFill(int index, typefill kind);

    // The rectangle page of the properties panel.
    static void fillUserFields(MainWindow* win);
    // The rectangle the panel shows: the last selected rectangle, else the window's
    // default; `conteggio` receives the number of selected rectangles.
    static CTipoRetRec* sorgentePannello(MainWindow* win, int& conteggio);
    // The fill colour of cadastral category `tipologia`; black for no known category.
    static QColor coloreTipologia(int tipologia);

    // ---- fields ----------------------------------------------------------------------------
    double area() const { return m_area; }
    double perimetro() const { return m_perimetro; }
    QPointF center() const { return m_center; }
    void setCenter(QPointF centro) { m_center = centro; }
    bool collegaDimensioni() const { return m_collegaDimensioni; }
    void setCollegaDimensioni(bool collega) { m_collegaDimensioni = collega; }
    int getTipologia() const { return m_tipologia; }
    void setTipologia(int tipologia) { m_tipologia = tipologia; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool ridisegnoAlRilascio(MainWindow* win) override;

    double m_area = 0;
    double m_perimetro = 0;

private:
    // Takes the fill the record names with index `indice` and kind `tipo`.
    void leggiFill(int indice, int tipo);
    // The four corners of rect(): top-left, top-right, bottom-right, bottom-left.
    QPolygonF angoli() const;
    // The position of grip `indice` on rect(), in item coordinates.
    QPointF posizioneGrip(int indice) const;
    // rect() with grip `indice` moved to `p`: the centre moves the whole rectangle, the
    // others move their side or corner, normalised.
    QRectF rettangoloConGrip(int indice, QPointF p) const;
    // Text, transform and place of a label by its index.
    void impostaEtichetta(LabelGraphics* etichetta);

    QPointF m_center;
    bool m_collegaDimensioni = false;
    int m_tipologia = kNessunaTipologia;
};

#endif // CTIPORETREC_H
