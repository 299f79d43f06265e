// The old state of one item that a command recorded, so that undo can give the item its
// own value back. The record never owns what its pointers point to; destroying it
// releases only its own members.
#ifndef ELABORATEDITEMS_H
#define ELABORATEDITEMS_H

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QObject>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector3D>
#include <QVector>

#include <memory>
#include <optional>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"
#include "elements/avviogestogruppo.h"

class CTipoFill;
class CTipoMurRec;
class CTipoMateriale;
class TipoTryMesh;

class ElaboratedItems : public QObject
{
    Q_OBJECT

public:
    explicit ElaboratedItems(QObject* parent = nullptr);
    ~ElaboratedItems() override;

    QPointF pos;
    QLineF line;
    // A whole wall, made only by the commands that restore a wall as a whole (most
    // records never need one, and a wall is large); in no scene and no document.
    std::unique_ptr<CTipoMurRec> wall;
    // A group's starts of its gestures, which its record stores beside its place.
    std::optional<AvvioGestoGruppo> avvioGruppo;
    // A group's place in its parent, to the bit, beside the place in the scene that an undo
    // maps back: the mapping lands a rounding away.
    std::optional<QPointF> posNelPadre;
    qreal dist = {};
    // The recorded item; `myItem.get()` is null once it has been freed.
    ItemGuardato myItem;
    int intValue = {};
    int intValue2 = {};
    int intValue3 = {};
    int intValue4 = {};
    CTipoFill* fill = nullptr;
    CTipoMateriale* mat = nullptr;
    int m_indexMat1 = {};
    int m_indexMat2 = {};
    int m_indexMat3 = {};
    int m_indexMat4 = {};
    int m_indexMat5 = {};
    QPen pen;
    QColor m_color;
    QColor m_color2;
    QFont m_font;
    QBrush brush;
    bool boolValue = {};
    bool boolValue2 = {};
    bool boolValue3 = {};
    bool boolValue4 = {};
    bool boolValue5 = {};
    bool boolValue6 = {};
    bool boolValue7 = {};
    qreal realValue = {};
    qreal realValue2 = {};
    qreal realValue3 = {};
    qreal realValue4 = {};
    qreal realValue5 = {};
    qreal realValue6 = {};
    qreal realValue7 = {};
    MarkerType mark = {};
    QTransform transf;
    QPixmap pmap;
    QString testo;
    QVector<TipoTryMesh*> tMesh;
    QVector3D v3D1;
    QVector3D v3D2;
    QRectF rec;
};

#endif // ELABORATEDITEMS_H
