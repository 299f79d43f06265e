// The undo entry of the translation of a point cloud: a plan transform composed onto the
// element's geometry and a rise. Both are set after construction (setTransform, setZ)
// and read at each redo and undo; undo applies the inverse transform and lowers the
// element by the rise. Elements that are not graphics items are passed over.
#ifndef CHANGETRANSFORM_H
#define CHANGETRANSFORM_H

#include <QString>
#include <QTransform>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

class CTipiElementi;

class ChangeTransform : public QUndoCommand
{
public:
    ChangeTransform(CTipiElementi* item, const QString& testo);

    void setTransform(const QTransform& trasformazione) { m_NewTransform = trasformazione; }
    void setZ(qreal zeta) { m_NewZeta = zeta; }

    void undo() override;
    void redo() override;

private:
    void applica(const QTransform& trasformazione, qreal zeta);

    ElencoElementi listItems;
    QTransform m_NewTransform;
    qreal m_NewZeta = 0;
};

#endif // CHANGETRANSFORM_H
