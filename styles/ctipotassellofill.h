// A tile fill: the drawing of an object element repeated over the area, with its
// offsets, gaps, deformation, scale and rotation.
#ifndef CTIPOTASSELLOFILL_H
#define CTIPOTASSELLOFILL_H

#include <QBrush>
#include <QImage>

#include "core/globaliunit.h"
#include "styles/ctipofill.h"

class CTipoObjRec;

class CTipoTasselloFill : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoTasselloFill(QObject* parent);
    ~CTipoTasselloFill() override;

    int tipo() const override { return tassello; }
    // The record embeds the drawing's own group record. The drawing is read on the current
    // floor of the main window that is the fill's parent (with no window: on no floor, in
    // the current series). A damaged record leaves the drawing and the values as they were.
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    // The object whose drawing is the tile; outside the scene, owned by the fill.
    CTipoObjRec* oggetto = nullptr;
    qreal offsetIniX = 0;       // initial offset of the pattern, cm
    qreal offsetIniY = 0;
    qreal offsetTasselloX = 0;  // gap between repetitions, cm
    qreal offsetTasselloY = 0;
    qreal coeffDefX = 1;        // deformation
    qreal coeffDefY = 1;
    qreal coeffScala = 1;
    qreal angolo = 0;           // degrees
    QImage image;               // the rendered tile
    QBrush brush;               // the tile's own brush; its transform is the tile's

protected:
    bool stessoContenuto(const CTipoFill& other) const override;
};

#endif // CTIPOTASSELLOFILL_H
