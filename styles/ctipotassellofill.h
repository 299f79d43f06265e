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

    // Takes the other record's brushes, image, drawing (the same one, not a copy),
    // offsets, coefficients and angle; the name stays.
    void copiaValori(const CTipoTasselloFill& altro);
    // Makes `disegno` the tile's drawing, kept (and freed) by `custode`, by this record
    // when none is given. Records copy the reference from one to another, so a drawing
    // that several records will share is kept by the main window.
    void adottaDisegno(CTipoObjRec* disegno, QObject* custode = nullptr);

    // The object whose drawing is the tile; outside every scene.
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
