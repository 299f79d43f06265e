// The undo entry of a mirror of segments made on the segments themselves rather than on
// copies of them. Each segment's place (position, line, transform) is kept before the
// first mirror; from then on every undo and redo exchanges the kept place with the
// present one, so both land on the very same coordinates as before, which mirroring
// back would not always do.
#ifndef RIFLESSOSEGMENTI_H
#define RIFLESSOSEGMENTI_H

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QTransform>
#include <QUndoCommand>

class CTipoSegRec;
class QGraphicsScene;

class RiflessoSegmenti : public QUndoCommand
{
public:
    // Mirrors about `centro` by `coefX` and `coefY` (each 1 or -1).
    RiflessoSegmenti(const QList<CTipoSegRec*>& segmenti, QPointF centro, qreal coefX, qreal coefY,
                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    struct Posto {
        QPointer<CTipoSegRec> segmento;
        QPointF pos;
        QLineF linea;
        QTransform trasformazione;
    };

    QGraphicsScene* scena() const;
    void specchia();
    void scambia();

    QList<Posto> m_posti;
    QPointF m_centro;
    qreal m_coefX;
    qreal m_coefY;
    bool m_specchiati = false;
};

#endif // RIFLESSOSEGMENTI_H
