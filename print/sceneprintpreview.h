// The scene of the print preview: the sheet with its page lines and the pictures of
// the placed floors. A click on empty paper keeps the last picture selected, a dragged
// picture snaps to the origins of the others, and the window's fields follow the
// picture let go.
#ifndef SCENEPRINTPREVIEW_H
#define SCENEPRINTPREVIEW_H

#include <QGraphicsScene>

class PictureGraphicsItem;
class PrintLayoutWindow;

class ScenePrintPreview : public QGraphicsScene
{
    Q_OBJECT

public:
    // Scene units within which a dragged picture's origin snaps to another's.
    static constexpr qreal kDistanzaAggancio = 8.0;
    // Step of the stacking order given by "Porta sopra" and "Porta sotto".
    static constexpr qreal kPassoZ = 0.1;

    explicit ScenePrintPreview(PrintLayoutWindow* finestra);

    void portaSopra();
    void portaSotto();
    void allineaPicture(PictureGraphicsItem* trascinata);
    // Clears every alignment frame.
    void nascondiAllineamenti();
    // The pictures in the scene, topmost first.
    QList<PictureGraphicsItem*> pictures() const;
    // The only selected item when it is a picture, else null.
    PictureGraphicsItem* pictureSelezionataSola() const;

    qreal zMin() const { return m_zMin; }
    qreal zMax() const { return m_zMax; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void segnalaAllaFinestra(PictureGraphicsItem* picture);

    PrintLayoutWindow* m_finestra;
    qreal m_zMin = 0;
    qreal m_zMax = 0;
    bool m_mousePremuto = false;
};

#endif // SCENEPRINTPREVIEW_H
