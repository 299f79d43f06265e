// The undo entry of a scale or mirror of a list of elements about a fixed point: redo
// scales by the factors, undo by their reciprocals (a mirror, -1, is its own inverse).
// Factors that cannot be taken back (0, not finite) make a command that changes nothing.
#ifndef DEFORMASELEZIONE_H
#define DEFORMASELEZIONE_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

#include <OgreVector.h>

class CTipiElementi;

class DeformaSelezione : public QUndoCommand
{
public:
    DeformaSelezione(QList<CTipiElementi*> itemList, QPointF defPoint, Ogre::Vector3 centerCloudPoint, qreal coefX,
                     qreal coefY, qreal coefZ, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    // True when the factors can be applied and taken back.
    bool applicabile() const;

private:
    void applica(qreal fx, qreal fy, qreal fz);

    ElencoElementi listItems;
    qreal coefX;
    qreal coefY;
    qreal coefZ;
    QPointF defPoint;
    Ogre::Vector3 centerCloudPoint;
};

#endif // DEFORMASELEZIONE_H
