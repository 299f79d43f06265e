/*
 * Fills and clears the run-time class pointers that desc() and isA() of the database classes read.
 * One constant table pairs a class name with the accessor of its own pointer and that of its
 * parent, and both registration and clearing walk it. Registration goes from top to bottom because
 * a class is created with the parent pointer that an earlier row has just stored. Once the classes
 * exist, the proxy extension is attached to the two proxy classes. Before registration and after
 * clearing, desc() of these classes gives null, and OdDbDatabase::createObject refuses to make a
 * database.
 */
#include "platform/drawingdb/oddbclasses.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbdimension.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbmesh.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbotherentities.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbspline.h"
#include "platform/drawingdb/oddbstili.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "platform/drawingdb/pdfimport.h"


namespace {

// One row of the registration table. It holds functions rather than class pointers, because the
// pointers are still null when the table is built and get their value during registration.
struct ClasseDb
{
    const wchar_t* name;
    // Calling this gives a reference to the static pointer inside descSlot of the class, so one
    // member serves both to store the new class and later to set it back to null.
    OdRxClass*& (*slot)();
    OdRxClass*& (*parent)(); // null: the root class
};

// The name text and the accessor come from the same argument, so they cannot drift apart:
// CLASSE_DB(OdDbArc, OdDbCurve) gives the text OdDbArc, &OdDbArc::descSlot and
// &OdDbCurve::descSlot. Renaming a C++ class therefore also changes the name it is registered
// under.
#define CLASSE_DB(Classe, Padre) {L## #Classe, &Classe::descSlot, &Padre::descSlot}
#define CLASSE_RADICE(Classe) {L## #Classe, &Classe::descSlot, nullptr}

// Parents before children: each class is registered under the one before it.
const ClasseDb kClassiDb[] = {
    CLASSE_RADICE(OdDbDatabase),
    CLASSE_RADICE(OdResBuf),
    CLASSE_RADICE(OdDbProxyExt),
    CLASSE_RADICE(OdDbObject),
    CLASSE_DB(OdDbSymbolTable, OdDbObject),
    CLASSE_DB(OdDbLayerTable, OdDbSymbolTable),
    CLASSE_DB(OdDbLinetypeTable, OdDbSymbolTable),
    CLASSE_DB(OdDbTextStyleTable, OdDbSymbolTable),
    CLASSE_DB(OdDbBlockTable, OdDbSymbolTable),
    CLASSE_DB(OdDbDimStyleTable, OdDbSymbolTable),
    CLASSE_DB(OdDbRegAppTable, OdDbSymbolTable),
    CLASSE_DB(OdDbViewportTable, OdDbSymbolTable),
    CLASSE_DB(OdDbViewTable, OdDbSymbolTable),
    CLASSE_DB(OdDbUCSTable, OdDbSymbolTable),
    CLASSE_DB(OdDbSymbolTableRecord, OdDbObject),
    CLASSE_DB(OdDbLayerTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbLinetypeTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbTextStyleTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbBlockTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbDimStyleTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbRegAppTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbUCSTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbAbstractViewTableRecord, OdDbSymbolTableRecord),
    CLASSE_DB(OdDbViewportTableRecord, OdDbAbstractViewTableRecord),
    CLASSE_DB(OdDbViewTableRecord, OdDbAbstractViewTableRecord),
    CLASSE_DB(OdDbDictionary, OdDbObject),
    CLASSE_DB(OdDbSortentsTable, OdDbObject),
    CLASSE_DB(OdDbLayout, OdDbObject),
    CLASSE_DB(OdDbXrecord, OdDbObject),
    CLASSE_DB(OdDbRasterImageDef, OdDbObject),
    CLASSE_DB(OdDbProxyObject, OdDbObject),
    CLASSE_DB(OdDbMlineStyle, OdDbObject),
    CLASSE_DB(OdDbMLeaderStyle, OdDbObject),
    CLASSE_DB(OdDbDimAssoc, OdDbObject),
    CLASSE_DB(OdDbEntity, OdDbObject),
    CLASSE_DB(OdDbCurve, OdDbEntity),
    CLASSE_DB(OdDbLine, OdDbCurve),
    CLASSE_DB(OdDbRay, OdDbCurve),
    CLASSE_DB(OdDbXline, OdDbCurve),
    CLASSE_DB(OdDbCircle, OdDbCurve),
    CLASSE_DB(OdDbArc, OdDbCurve),
    CLASSE_DB(OdDbEllipse, OdDbCurve),
    CLASSE_DB(OdDbPolyline, OdDbCurve),
    CLASSE_DB(OdDb2dPolyline, OdDbCurve),
    CLASSE_DB(OdDb3dPolyline, OdDbCurve),
    CLASSE_DB(OdDbSpline, OdDbCurve),
    CLASSE_DB(OdDbVertex, OdDbEntity),
    CLASSE_DB(OdDb2dVertex, OdDbVertex),
    CLASSE_DB(OdDb3dPolylineVertex, OdDbVertex),
    CLASSE_DB(OdDbPolygonMeshVertex, OdDbVertex),
    CLASSE_DB(OdDbPolyFaceMeshVertex, OdDbVertex),
    CLASSE_DB(OdDbFaceRecord, OdDbVertex),
    CLASSE_DB(OdDbPolygonMesh, OdDbEntity),
    CLASSE_DB(OdDbPolyFaceMesh, OdDbEntity),
    CLASSE_DB(OdDbPoint, OdDbEntity),
    CLASSE_DB(OdDbText, OdDbEntity),
    CLASSE_DB(OdDbAttribute, OdDbText),
    CLASSE_DB(OdDbAttributeDefinition, OdDbText),
    CLASSE_DB(OdDbMText, OdDbEntity),
    CLASSE_DB(OdDbBlockReference, OdDbEntity),
    CLASSE_DB(OdDbMInsertBlock, OdDbBlockReference),
    CLASSE_DB(OdDbTable, OdDbBlockReference),
    CLASSE_DB(OdDbDimension, OdDbEntity),
    CLASSE_DB(OdDbAlignedDimension, OdDbDimension),
    CLASSE_DB(OdDbRotatedDimension, OdDbDimension),
    CLASSE_DB(OdDbRadialDimension, OdDbDimension),
    CLASSE_DB(OdDbDiametricDimension, OdDbDimension),
    CLASSE_DB(OdDb2LineAngularDimension, OdDbDimension),
    CLASSE_DB(OdDb3PointAngularDimension, OdDbDimension),
    CLASSE_DB(OdDbArcDimension, OdDbDimension),
    CLASSE_DB(OdDbOrdinateDimension, OdDbDimension),
    CLASSE_DB(OdDbHatch, OdDbEntity),
    CLASSE_DB(OdDbFace, OdDbEntity),
    CLASSE_DB(OdDbSolid, OdDbEntity),
    CLASSE_DB(OdDbTrace, OdDbEntity),
    CLASSE_DB(OdDbRasterImage, OdDbEntity),
    CLASSE_DB(OdDbWipeout, OdDbRasterImage),
    CLASSE_DB(OdDbModelerEntity, OdDbEntity),
    CLASSE_DB(OdDb3dSolid, OdDbModelerEntity),
    CLASSE_DB(OdDbRegion, OdDbModelerEntity),
    CLASSE_DB(OdDbBody, OdDbModelerEntity),
    CLASSE_DB(OdDbProxyEntity, OdDbEntity),
    CLASSE_DB(OdDbViewport, OdDbEntity),
    CLASSE_DB(OdDbPointListEntity, OdDbEntity),
    CLASSE_DB(OdDbLeader, OdDbPointListEntity),
    CLASSE_DB(OdDbMline, OdDbPointListEntity),
    CLASSE_DB(OdDbSubDMesh, OdDbPointListEntity),
    CLASSE_DB(OdDbPlacedEntity, OdDbEntity),
    CLASSE_DB(OdDbOle2Frame, OdDbPlacedEntity),
    CLASSE_DB(OdDbShape, OdDbPlacedEntity),
    CLASSE_DB(OdDbFcf, OdDbPlacedEntity),
    CLASSE_DB(OdDbArcAlignedText, OdDbPlacedEntity),
    // The modules of the dynamic linker and what they hand out.
    CLASSE_RADICE(OdRxModule),
    CLASSE_DB(OdPdfImportModule, OdRxModule),
    CLASSE_RADICE(OdPdfImport),
    CLASSE_RADICE(OdRxDictionary),
    CLASSE_RADICE(OdRxVariantValue),
};

#undef CLASSE_DB
#undef CLASSE_RADICE

// The description of proxies, one for the whole process: it counts no references.
OdDbProxyExt& estensioneProxy()
{
    // Built on the first call, which comes from odDbRegisterClasses. Its addRef and release do
    // nothing, so a holder of the pointer handed to addX cannot bring about the deletion of this
    // static object.
    static OdDbProxyExt extension;
    return extension;
}

} // namespace

void odDbRegisterClasses()
{
    for (const ClasseDb& classe : kClassiDb) {
        // The parent accessor is called here, at the moment of use, and gives what an earlier turn
        // of the loop stored. For OdDbArc the chain is OdDbObject, OdDbEntity, OdDbCurve, then
        // OdDbArc. A row placed above its parent's would read null and be registered like a root
        // class.
        OdRxClass* parent = classe.parent ? classe.parent() : nullptr;
        classe.slot() = newOdRxClass(OdString(classe.name), parent);
    }
    // Has to follow the loop, since desc() is null before it. The nearest parent that the two
    // proxy classes share in the table is OdDbObject, which is no proxy, so the extension is
    // attached to both of them.
    OdDbProxyEntity::desc()->addX(OdDbProxyExt::desc(), &estensioneProxy());
    OdDbProxyObject::desc()->addX(OdDbProxyExt::desc(), &estensioneProxy());
}

// The registry itself is destroyed right after: the classes go with it, those the
// exchange registered under ours included. Only the cached pointers are cleared here.
void odDbUnregisterClasses()
{
    // After this desc() and isA() give null instead of an address in a registry that is about to
    // go. The walk covers the same rows as registration, so a row added to the table needs no
    // further change here.
    for (const ClasseDb& classe : kClassiDb)
        classe.slot() = nullptr;
}
