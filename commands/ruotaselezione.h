// The undo entry of a rotation of a list of elements about a centre (positive angles
// turn counter-clockwise on screen). Walls bring their frames and 3D form along. Undo
// turns back by the opposite angle and then puts each item's transform and place back
// as they were: the turn back alone lands a rounding away from them.
#ifndef RUOTASELEZIONE_H
#define RUOTASELEZIONE_H

#include <QHash>
#include <QList>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

#include <OgreVector.h>

class CTipiElementi;

class RuotaSelezione : public QUndoCommand
{
public:
    RuotaSelezione(QList<CTipiElementi*> itemList, QPointF centerPoint, Ogre::Vector3 centerCloudPoint, qreal ang,
                   QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // Whether the turn adds to each element's own orientation.
    void setCombina(bool combina) { mCombina = combina; }

private:
    struct Posa {
        QTransform trasformazione;
        QPointF posizione;
    };

    void ruota(qreal angolo);

    ElencoElementi listItems;
    QPointF centerPoint;
    Ogre::Vector3 centerCloudPoint;
    qreal ang;
    bool mCombina = true;
    // Each element's item as it stood before the first turn.
    QHash<const CTipiElementi*, Posa> m_prima;
    bool m_primaRegistrata = false;
};

#endif // RUOTASELEZIONE_H
