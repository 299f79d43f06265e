// The database's enumerations: open modes, lineweights, visibility, file types and
// versions, units and the kinds of polylines and vertices.
#ifndef ODDB_H
#define ODDB_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

using OdChar = wchar_t;
using OdPassword = OdString;

namespace Oda {
enum FileShareMode { kShareDenyReadWrite = 0x10, kShareDenyWrite = 0x20, kShareDenyRead = 0x30, kShareDenyNo = 0x40 };
}

namespace OdDb {

enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };

// Hundredths of a millimetre, or one of the three inherited values.
enum LineWeight {
    kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18,
    kLnWt020 = 20, kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50,
    kLnWt053 = 53, kLnWt060 = 60, kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100,
    kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200, kLnWt211 = 211,
    kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3
};

enum Visibility { kVisible = 0, kInvisible = 1 };

// The kind of file a database was read from.
enum SaveType { kDwg = 0, kDxf = 1, kDxb = 2 };

// File versions, by the $ACADVER value that names them.
enum DwgVersion {
    kDHL_Unknown = 0,
    vAC09 = 16,    // AC1009, release 11 and 12
    vAC12 = 17,    // AC1012
    vAC13 = 19,    // AC1013
    vAC14 = 21,    // AC1014
    vAC15 = 23,    // AC1015, 2000
    vAC18 = 25,    // AC1018, 2004
    vAC21 = 27,    // AC1021, 2007
    vAC24 = 29,    // AC1024, 2010
    vAC27 = 31,    // AC1027, 2013
    vAC32 = 33,    // AC1032, 2018
    kDHL_CURRENT = vAC32
};
// The $ACADVER text of a version ("AC1015"); "Unknown" for a version without one.
OdString DwgVersionToStr(DwgVersion version);
// The version a $ACADVER text names; kDHL_Unknown for any other text.
DwgVersion DwgVersionFromStr(const OdString& acadver);

enum MeasurementValue { kEnglish = 0, kMetric = 1 };
// The drawing units a file's $INSUNITS names.
enum UnitsValue {
    kUnitsUndefined = 0,
    kUnitsInches = 1,
    kUnitsFeet = 2,
    kUnitsMiles = 3,
    kUnitsMillimeters = 4,
    kUnitsCentimeters = 5,
    kUnitsMeters = 6,
    kUnitsKilometers = 7,
    kUnitsMicroinches = 8,
    kUnitsMils = 9,
    kUnitsYards = 10,
    kUnitsAngstroms = 11,
    kUnitsNanometers = 12,
    kUnitsMicrons = 13,
    kUnitsDecimeters = 14,
    kUnitsDekameters = 15,
    kUnitsHectometers = 16,
    kUnitsGigameters = 17,
    kUnitsAstronomical = 18,
    kUnitsLightYears = 19,
    kUnitsParsecs = 20,
    kUnitsMax = kUnitsParsecs
};

enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex = 1, k2dSplineFitVertex = 2, k2dCurveFitVertex = 3 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
enum PolyMeshType { kSimpleMesh = 0, kQuadSurfaceMesh = 5, kCubicSurfaceMesh = 6, kBezierSurfaceMesh = 8 };

enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

} // namespace OdDb

namespace OdRx {
// Dictionary iteration: in the order of insertion, or sorted by name.
enum DictIterType { kDictCollated = 0, kDictSorted = 1 };
}

#endif // ODDB_H
