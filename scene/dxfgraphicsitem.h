// An imported DWG/DXF drawing kept in the plan as one item. It is itself a floor-like
// container: its children are the drawing's layers (CTipoLucRec) holding the imported
// elements, so the whole drawing is selected, moved, scaled, mirrored, written and read
// as one item until the user separates it into ordinary elements.
#ifndef DXFGRAPHICSITEM_H
#define DXFGRAPHICSITEM_H

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "core/ctipolucrec.h"

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class MainWindow;

class DXFGraphicsItem : public CTipoLucRec
{
    Q_OBJECT

public:
    // The record's leading marker, written and skipped on reading.
    static constexpr qint32 kMarcatoreRecord = 123;
    // Series above which the record carries the item's opacity.
    static constexpr int kSerieOpacita = 111;

    explicit DXFGraphicsItem(QGraphicsItem* parent = nullptr);
    ~DXFGraphicsItem() override;

    int type() const override { return tipoItem(TYPE_DXFGRAPHICITEM); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- element operations ---------------------------------------------------------
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    QRectF getBox() override;
    void removeFrom3D() override;
    void update3D() override;

    // ---- the drawing's own state ----------------------------------------------------
    bool visibility3D() const { return m_visibilita3D; }
    void setVisibility3D(bool visibile) { m_visibilita3D = visibile; }
    qreal rotazione() const { return m_rotazione; }
    qreal scalaX() const { return m_scalaX; }
    qreal scalaY() const { return m_scalaY; }
    QRectF rettangoloCorrente() const { return m_rettangoloCorrente; }
    QRectF rettangoloRiferimento() const { return m_rettangoloRiferimento; }
    void setRettangoloRiferimento(const QRectF& r) { m_rettangoloRiferimento = r; }
    QTransform trasformazioneBase() const { return m_trasformazioneBase; }
    QPointF posizioneBase() const { return m_posizioneBase; }
    QString testo() const { return m_testo; }
    void setTesto(const QString& testo) { m_testo = testo; }
    bool mobileConMouse() const { return m_mobileConMouse; }
    // The drawing's turn and stretch without its move: what its elements take on when they
    // leave it, taken apart or copied out of it.
    QTransform trasformazioneElementiUscenti() const
    {
        const QTransform t = transform();
        return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    }
    void setMobileConMouse(bool mobile) { m_mobileConMouse = mobile; }

    // The imported-drawing page of the properties panel.
    static void fillUserFields(MainWindow* win);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // With the drawings' kind chosen in the palette, the mouse on any element of the
    // drawing picks and drags the drawing itself: the element would take the press and
    // refuse the selection, leaving nothing selected.
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    // Rebuilds the transform from the base transform and position: origin, pivot,
    // rotation and scale, optionally mirroring and moving the item onto the result.
    void ricostruisciTrasformazione(QPointF origine, QPointF pivot, qreal angolo, qreal sx, qreal sy, bool specchia,
                                    bool sposta);
    // Reads one child of the record; false (stream marked corrupt) for a kind a
    // drawing cannot hold.
    bool leggiFiglio(qint32 tipo, QDataStream& in, QList<QGraphicsItem*>& letti);

    qreal m_riservati[4] = {0, 0, 0, 0};
    bool m_flagRiservato = true;
    QString m_testo;
    qreal m_rotazione = 0;
    qreal m_scalaX = 1;
    qreal m_scalaY = 1;
    QTransform m_trasformazioneBase;
    QPointF m_posizioneBase;
    QRectF m_rettangoloCorrente;
    QRectF m_rettangoloRiferimento;
    bool m_mobileConMouse = true;
    bool m_visibilita3D = false;
};

#endif // DXFGRAPHICSITEM_H
