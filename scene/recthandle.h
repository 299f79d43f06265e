// A grip: the small square an element shows as its child while it is selected, one per
// vertex or control point. Dragging a grip reports each new position to the element,
// which reshapes itself; the grip keeps the bookkeeping of the drag (selection, snapping
// reference, the items moved together) and is drawn at one screen size at every zoom.
#ifndef RECTHANDLE_H
#define RECTHANDLE_H

#include <QGraphicsRectItem>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QTransform>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/latimuro.h"

class Scene;
class CTipoMurRec;

class RectHandle : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // Side of the grip in screen pixels.
    static constexpr qreal kLato = 8;
    // Grip numbers are drawn for this many vertices; further ones only while selected.
    static constexpr int kNumeriVisibili = 20;

    // The grip of vertex `ip` at `pos` (parent coordinates), owned by the parent element.
    RectHandle(int ip, QPointF pos, QGraphicsItem* parent);
    // The base of the light element: `pos` is a scene point.
    RectHandle(QGraphicsItem* parent, QPointF pos);
    ~RectHandle() override;

    // The square and the vertex number written beside it: all that paint() may draw.
    QRectF boundingRect() const override;
    // The square alone: only the square takes the mouse.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return tipoItem(TYPE_HANDLE); }
    // The square and the number keep their screen size: the scene calls this before the
    // zoom changes.
    void preparaCambioLimiti() override { prepareGeometryChange(); }

    // No grip of `scena` takes a selection until the next press: the scene zooms to a
    // window, or the grips selected since the press have reached the cap.
    static bool selezioneChiusa(const Scene* scena, const MainWindow* win);

    // Elevation of the parent at this grip.
    virtual qreal getZParent();
    virtual void setZParent(qreal z);

    bool findSnap(TipoSelezione& tipoSel, QPointF pstart, QPointF& pCheck, qreal eps) override;
    bool findFromSnap(QPointF da, QPointF a, QPointF& risultato) override;

    int index() const { return indexParent; }
    // The number drawn beside the square changes with it, and so may its width.
    void setIndex(int indice)
    {
        prepareGeometryChange();
        indexParent = indice;
    }
    int getIndexParent() const { return indexParent; }
    // True for the grip the user pressed, from its press until its release.
    bool canMove() const { return m_canMove; }
    void setCanMove(bool muove) { m_canMove = muove; }
    // A grip its element has let go while an undo record still refers to it: hidden, out
    // of reach and marked deleted, found by no index lookup (rilasciaFiglio).
    void mettiDaParte();
    bool daParte() const { return m_daParte; }

    // Reference point for relative coordinates while this grip is selected (scene).
    QPointF getParentPoint();
    // Scene position of the sibling grip with that index; (0, 0) when there is none.
    QPointF handlePos(int indice);

    // The side being edited (scene): the dragged point and its fixed neighbour.
    QPointF pend;
    QPointF pstart;
    // Handed to the parent with every new position (the fixed end of segments and walls).
    QPointF snapStart;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void impostaAspetto();
    // From screen pixels around the grip's centre to the grip's coordinates, at the zoom
    // the view last announced; null while the grip is in no viewed scene.
    bool daSchermo(QTransform& t) const;
    QRectF quadrato() const;
    Scene* scena() const;
    bool padreDiTipo(int n) const;
    bool selezioneAmmessa() const;
    void selezioneCambiata(bool selezionato);
    void posizioneCambiata();
    void muoviAltriSelezionati(QPointF delta);
    void premiPerTipo(QGraphicsSceneMouseEvent* event);
    void rilasciaPerTipo(QGraphicsSceneMouseEvent* event);
    void rilascioPoligono();
    void rilascioQuota(QGraphicsSceneMouseEvent* event);
    void chiusuraComune(QGraphicsSceneMouseEvent* event);
    // The parent's 3D body shown as selected, where the 3D view is open.
    void mostraSelezionato3D();
    void aggiornaElementiSelezionati();
    // Segment and wall grips (recthandle_linee.cpp): the fixed and the dragged end at press,
    // the wall's sides kept across the drag, and the wall rebuilt as an undoable
    // replacement once the drag is over.
    void premiSegmento();
    void premiMuro();
    void ripristinaLatiMuro();
    void rilascioMuro();
    // Frees the wall copy of the press when the release does not use it.
    void scartaCopiaMuro();
    // Opening grips (recthandle_aperture.cpp): they answer while the palette takes
    // openings; the press flips or notes the opening's place, the release rebuilds it.
    bool aperturePermesse() const;
    // Polygon and mesh vertices (recthandle_vertici.cpp).
    void premiVertice(QGraphicsSceneMouseEvent* event);
    QPointF puntoRiferimentoVertice() const;
    qreal quotaVertice() const;
    void impostaQuotaVertice(qreal z);
    void premiApertura();
    void rilascioApertura();

    int indexParent = 0;
    bool mhover = false;
    bool m_canMove = false;
    bool m_daParte = false;
    bool m_oldDefAxe = false;
    QPointF puntoInizio;
    QPointF pointAdjLast;
    QPointF pointAdjCurrent;
    QList<QGraphicsItem*> listaSelezionata;
    // Flags of the items moved together, taken at press and given back at release.
    QHash<QGraphicsItem*, GraphicsItemFlags> m_flagsPrima;
    bool m_oldorth = false;
    // The press saved the orthogonal-snap switch into m_oldorth.
    bool m_ortogonaleSalvato = false;
    bool m_invertiAperture = false;
    // An opening's distance from its wall's end 1 at the press.
    qreal m_dist_opening = 0;
    // A text's width and frame at the press.
    qreal m_larghezzaTestoPrima = -1;
    QRectF m_riquadroTestoPrima;
    // The wall as it was at press, hidden and deleted: it becomes the live wall after the
    // drag, while the dragged one goes into the undo history.
    CTipoMurRec* m_murCopy = nullptr;
    bool oldvfront = true;
    bool oldvback = true;
    bool oldvleft = true;
    bool oldvright = true;
    // The wall's four sides at press, scene coordinates.
    QLineF oldfront;
    QLineF oldback;
    QLineF oldleft;
    QLineF oldright;
    // The same in the wall's coordinates, with the wall's place then: a wall still where it
    // was gets them back to the bit, where the way through the scene lands a rounding away.
    LatiMuro latiAllaPressione;
    QTransform scenaMuroAllaPressione;
};

#endif // RECTHANDLE_H
