// The rectangle of the plan: the element the rectangle tool draws. It can stand for a
// box or a pyramid in the 3D view, carries an area fill and a cadastral surface category
// (DOCFA "Tipologia"), and is the base of the point-cloud element.
#ifndef CTIPORETREC_H
#define CTIPORETREC_H

#include <QColor>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "core/ctipielementi.h"
#include "elements/elementoforma.h"
#include "core/globaliunit.h"
#include "elements/campistile.h"
#include "elements/gripriquadro.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class MainWindow;
class CTipoFill;
class CTipoMateriale;
class LabelGraphics;
class QLineFEx;

class CTipoRetRec : public ElementoForma<QGraphicsRectItem>, public CampiSolido, public GripRiquadro
{
    Q_OBJECT

public:
    // Documents of this series and below carry no opacity in the rectangle's record.
    static constexpr int kSerieSenzaOpacita = 111;
    static constexpr double kAltezzaDefault = 100;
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
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void setColorItem(QColor colore) override;
    tipoSolido tipo3D() override;
    // 3D hooks (ctiporetrec_3d.cpp): a box or a pyramid; a flat rectangle has none.
    Ogre::Entity* add3D() override;
    void update3D() override;
    qreal quotaElemento() override { return m_quota; }
    void setQuotaELemento(qreal quota) override { m_quota = quota; }
    void copiaProprieta() override;
    void incollaProprieta() override;
    void updatePositionChanged() override;
    // The pyramid's base, the box's top, on the floor's or the group's elevation.
    qreal calcolaQuota() override;
    qreal minZ() override;
    qreal maxZ() override;
    void modificaMateriali(int index) override;

    // ---- grips and labels (ctiporetrec_grip.cpp) --------------------------------------------
    void creaGrip() override;
    void updateHandles() override;
    // Reshapes the rectangle while grip `grip` is dragged to the scene point `a`.
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override;
    void updateCustomItem(int indice, QPointF punto) override;
    int totalHandles() override { return kNumeroGrip; }
    void eliminaOggettiFigli() override;
    void addLabels() override;
    void updateLabels() override;

    // ---- snapping (ctiporetrec_aggancio.cpp) -------------------------------------------------
    bool intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    bool findFromSnap(QPointF a, QPointF b, QPointF& risultato) override;

    // ---- geometry (ctiporetrec_geometria.cpp) -------------------------------------------------
    // Recentres the rectangle on its item origin, keeping its place in the scene.
    void aggiornaPos() override;
    // Area and perimeter in scene units, into area() and perimetro().
    void areaPerimetro();
    // The corners top-left, top-right, bottom-right, bottom-left in the scene; not closed.
    QPolygonF getRectPolygonScene() const;
    QPointF getCenter() override;
    QRectF getBox() override;
    QRectF boxElemento() override { return rect(); }
    QList<QLineFEx> convertToLines() override;
    // Four segments for the sides (six for a pyramid) beside the rectangle, which stays.
    void separaInSegmenti(CTipoLucRec* piano) override;
    void stretch(QLineF linea, qreal val1, qreal val2) override;
    // Each side moves outwards by the amount (inwards when negative).
    void espandiRiduci(QPointF valori) override;
    void elaboraParallelo(qreal d, bool ruotaTraslazParallela) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void scalaDimensioni(qreal coefZ) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void inserisciTestoMisure() override;
    // The side surface of the solid: none when flat, the box's four walls, the four
    // faces of the pyramid the 3D view builds (apex above the centre).
    qreal superficieLaterale();

    // ---- graphics item -----------------------------------------------------------------
    QRectF boundingRect() const override;
    // The bounds grow for a press on the pick band outside the border.
    void preparaCambioLimiti() override { prepareGeometryChange(); }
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
