// The undo entry of a rotation of a list of elements about a centre (positive angles
// turn counter-clockwise on screen). Walls bring their frames and 3D form along. Undo
// turns back by the opposite angle and then gives each element the exact shape and
// place it had before the first turn: the turn back alone lands a rounding away.
#ifndef RUOTASELEZIONE_H
#define RUOTASELEZIONE_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

#include "commands/elencoelementi.h"
#include "commands/posaesatta.h"

#include <OgreVector.h>

#include <unordered_map>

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
    void ruota(qreal angolo);

    ElencoElementi listItems;
    QPointF centerPoint;
    Ogre::Vector3 centerCloudPoint;
    qreal ang;
    bool mCombina = true;
    // Each element's item as it stood before the first turn.
    std::unordered_map<const CTipiElementi*, PosaEsatta> m_prima;
    bool m_primaRegistrata = false;
};

#endif // RUOTASELEZIONE_H
