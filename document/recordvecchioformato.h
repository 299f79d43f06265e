// Plain records of the old document format that live only while it is read: the wall
// and opening pieces of one floor, which become walls once the floor's pieces are all
// known, the floors placed on the old print sheet, and the fill patterns the elements
// refer to by number.
#ifndef RECORDVECCHIOFORMATO_H
#define RECORDVECCHIOFORMATO_H

#include <QLineF>
#include <QString>
#include <QtGlobal>

// One floor placed on the old document's print sheet.
struct SheetPlacement
{
    double scale = 0;
    double x = 0;
    double y = 0;
    qint16 floorIndex = 0; // the file's floor number minus 20
};

// One piece of wall as stored; pieces in line are joined into one wall.
struct WallRecord
{
    qint16 category = 0;
    qint16 setCode = 0;
    qint16 fillIndex = 0;
    QLineF axis;
    double thickness2 = 0;
    double thickness1 = 0;
    double height2 = 0;
    double height1 = 0;
    double elevation2 = 0;
    double elevation1 = 0;
    QLineF front;
    QLineF back;
    QLineF leftEnd;
    QLineF rightEnd;
    bool leftVisible = false;
    bool rightVisible = false;
    double snapDistance = 0;
    qint16 colourIndex = 0;
    QString code;
    bool wallFlag1 = false;
    bool wallFlag2 = false;
    bool wallFlag3 = false;
    qint16 materialIndex1 = 0;
    qint16 materialIndex2 = 0;
    qint16 materialIndex3 = 0;
    qint16 materialIndex4 = 0;
    qint16 wallValue1 = 0;
    bool used = false; // consumed by a chain
};

// One opening as stored, placed into the walls that contain its start.
struct OpeningRecord
{
    static constexpr int kLinee = 8;

    qint16 category = 0;
    qint16 setCode = 0;
    qint16 value4 = 0;
    QLineF axis;
    QLineF lines[kLinee];
    double sillHeight = 0;
    double height = 0;
    double sillThickness = 0;
    double jambWidth1 = 0;
    double jambWidth2 = 0;
    qint16 placementKind = 0;
    qint16 side = 0;
    qint16 colourIndex = 0;
    qint16 materialIndex = 0;
    QString code;
    bool openingFlag1 = false;
    bool isDoor = false;
    quint8 shapeKind = 0;
    double arrowValue = 0;
    double jambDepth1 = 0;
    double jambDepth2 = 0;
    bool autoDimension = false;
    bool notPrinted = false;
    bool openingFlag2 = false;
    bool used = false; // consumed by a chain
};

// One fill pattern of a known kind: what an element's negative fill number selects.
struct FillEntry
{
    qint32 fillType = 0; // the kind codes of CTipoFill: 3 diagonal lines, 4 tile, 5 hatch
    qint32 patternNumber = 0;
    qint32 tileIndex = -1;
    qint32 hatchIndex = -1;
    qint32 diagonalIndex = -1;
};

#endif // RECORDVECCHIOFORMATO_H
