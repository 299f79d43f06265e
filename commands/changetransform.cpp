#include "commands/changetransform.h"

#include "core/ctipielementi.h"

#include <QGraphicsItem>

ChangeTransform::ChangeTransform(CTipiElementi* item, const QString& testo)
    : listItems(QList<CTipiElementi*>{item})
{
    setText(testo);
}

void ChangeTransform::redo()
{
    applica(m_NewTransform, m_NewZeta);
}

void ChangeTransform::undo()
{
    applica(m_NewTransform.inverted(), -m_NewZeta);
}

void ChangeTransform::applica(const QTransform& trasformazione, qreal zeta)
{
    listItems.perOgni([&](CTipiElementi* elemento) {
        QGraphicsItem* item = elemento->graphicsItem();
        if (!item)
            return;
        // The composed transform is carried into the element's own geometry and position;
        // the item keeps the transform it had.
        const QTransform prima = item->transform();
        item->setTransform(trasformazione, true);
        elemento->aggiornaPos();
        item->setTransform(prima);
        // The rise moves the element itself: its base, not its vertices.
        if (zeta != 0)
            elemento->traslaZ(zeta, false);
    });
}
