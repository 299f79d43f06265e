/*
 * Scales the guarded elements about a fixed point, forwards with the stored factors and back with
 * their reciprocals, both through one function.
 */
#include "commands/deformaselezione.h"

#include "commands/indicesospeso.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"

#include <QObject>

DeformaSelezione::DeformaSelezione(QList<CTipiElementi*> itemList, QPointF defPoint, Ogre::Vector3 centerCloudPoint,
                                   qreal coefX, qreal coefY, qreal coefZ, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(itemList)
    , coefX(coefX)
    , coefY(coefY)
    , coefZ(coefZ)
    , defPoint(defPoint)
    , centerCloudPoint(centerCloudPoint)
{
    setText(QObject::tr("Deforma"));
    if (!applicabile())
        qCWarning(logComandi) << "DeformaSelezione: factors" << coefX << coefY << coefZ
                              << "cannot be undone; the elements are left as they are";
}

bool DeformaSelezione::applicabile() const
{
    return fattoreScalaValido(coefX) && fattoreScalaValido(coefY) && fattoreScalaValido(coefZ);
}

void DeformaSelezione::redo()
{
    applica(coefX, coefY, coefZ);
}

void DeformaSelezione::undo()
{
    // Factors 2, 0.5 and -1 become 0.5, 2 and -1. A stored 0 gives an infinite quotient here, but
    // applica tests the stored factors and returns before using it.
    applica(1 / coefX, 1 / coefY, 1 / coefZ);
}

void DeformaSelezione::applica(qreal fx, qreal fy, qreal fz)
{
    if (!applicabile())
        return;
    // Named so that it lives until the function returns and spans the whole loop; a temporary
    // would be destroyed before it.
    const IndiceSospeso indice(listItems.scena(), listItems.size());
    listItems.perOgni([&](CTipiElementi* elemento) { elemento->deforma(defPoint, centerCloudPoint, fx, fy, fz); });
}
