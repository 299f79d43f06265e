/*
 * Builds drawing database objects from DXF records, each a type name with its code and value pairs
 * and its child records. costruisciEntitaDxf either completes geometry handed to it or builds the
 * entity from the pairs, then gives it layer, linetype, colour and extended data. DxfContesto is
 * shared by these steps: it holds the database, the text decoder and the name maps, which
 * raccogliNomi fills from the tables and which must be filled before names are resolved. Handles
 * may point at objects read later, so dopoAggiunta only notes them, while collegaRinvii and
 * collegaOggettoDxf resolve them once the objects are in the database.
 */
#include "platform/drawingdb/dxfentita.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfgeometria.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbbody.h"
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
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/oddbxrecord.h"

#include <cctype>
#include <cmath>
#include <functional>

namespace {

bool eTipo(std::string_view a, const char* b)
{
    return a == std::string_view(b);
}

double gradi(double degrees)
{
    return degrees * M_PI / 180.0;
}

// The extrusion direction as a unit vector. A record without 210, 220 and 230 gets (0, 0, 1), and
// a vector of practically no length falls back to the Z axis, since it could not be normalised.
OdGeVector3d estrusione(const DxfRecord& record)
{
    const OdGeVector3d n(record.real(210, 0.0), record.real(220, 0.0), record.real(230, 1.0));
    return n.length() > 1e-12 ? n.normal() : OdGeVector3d::kZAxis;
}

// True only for a normal of (0, 0, -1) within 1e-9. A plane merely tilted downwards does not count
// and keeps its own normal in the callers.
bool versoIlBasso(const OdGeVector3d& n)
{
    return n.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9));
}

// Takes a point from the entity's own plane to world coordinates. By the DXF axis rule a normal of
// (0, 0, -1) mirrors x, so (5, 2, 0) becomes (-5, 2, 0); with the Z axis as normal the two systems
// agree and the point is returned as it came.
OdGePoint3d nelMondo(const OdGeVector3d& normal, OdGePoint3d point)
{
    if (!normal.isEqualTo(OdGeVector3d::kZAxis))
        point.transformBy(OdGeMatrix3d::planeToWorld(normal));
    return point;
}

// Extended data and xrecord contents: the pairs from `from` on, as a chain.
OdResBufPtr catena(DxfContesto& ctx, const std::vector<DxfCoppia>& pairs, size_t from)
{
    // first holds the head that is returned; last is a bare pointer to the tail, so a buffer is
    // appended without walking the chain. With `from` at or past the end the loop does not run and
    // the chain is null.
    OdResBufPtr first;
    OdResBuf* last = nullptr;
    for (size_t i = from; i < pairs.size(); ++i) {
        const DxfCoppia& pair = pairs[i];
        OdResBufPtr buffer = OdResBuf::newRb(pair.code);
        double real = 0.0;
        long integer = 0;
        switch (OdDxfCode::_getType(pair.code)) {
        // 1010, 1020 and 1030 become one buffer under code 1010. The index moves past each
        // coordinate taken, otherwise y and z would come round again as loose values. z is looked
        // for only after a y, so a point with x and y alone keeps z at 0.
        case OdDxfCode::Point: {
            dxfNumero(pair.value, real);
            OdGePoint3d p(real, 0.0, 0.0);
            // The y and z that follow belong to this point.
            if (i + 1 < pairs.size() && pairs[i + 1].code == pair.code + 10 && dxfNumero(pairs[i + 1].value, real)) {
                p.y = real;
                ++i;
                if (i + 1 < pairs.size() && pairs[i + 1].code == pair.code + 20 && dxfNumero(pairs[i + 1].value, real)) {
                    p.z = real;
                    ++i;
                }
            }
            buffer->setPoint3d(p);
            break;
        }
        case OdDxfCode::Double:
        case OdDxfCode::Angle:
            // A value that is not a number still leaves its buffer in the chain, with the code and
            // no value set, so the order of the later ones does not shift.
            if (dxfNumero(pair.value, real))
                buffer->setDouble(real);
            break;
        case OdDxfCode::Bool:
        case OdDxfCode::Integer8:
        case OdDxfCode::Integer16:
        case OdDxfCode::Integer32:
        case OdDxfCode::Integer64:
            if (dxfIntero(pair.value, integer))
                buffer->setInt(integer);
            break;
        case OdDxfCode::Handle:
        case OdDxfCode::ObjectId:
        case OdDxfCode::SoftPointerId:
        case OdDxfCode::HardPointerId:
        case OdDxfCode::SoftOwnershipId:
        case OdDxfCode::HardOwnershipId: {
            // The one-pair record is there to reach handle(), the hex reading that DxfRecord
            // offers. The buffer gets the value twice, as a handle and as decoded text.
            const DxfRecord one{{}, {pair}, {}, 0};
            buffer->setHandle(OdDbHandle(one.handle(pair.code)));
            buffer->setString(ctx.testi.decode(pair.value));
            break;
        }
        case OdDxfCode::BinaryChunk: {
            std::vector<uint8_t> bytes;
            const std::string_view hex = pair.value;
            // Two hex digits make a byte: "0AFF" gives 0x0A and 0xFF. A last odd digit is dropped
            // and a pair that is not hex is skipped. Writing k + 1 < size rather than k < size - 1
            // keeps an empty value from wrapping round to a huge unsigned limit.
            for (size_t k = 0; k + 1 < hex.size(); k += 2) {
                uint64_t value = 0;
                if (OdDbHandle::fromHex(hex.data() + k, 2, value))
                    bytes.push_back(uint8_t(value));
            }
            buffer->setBinaryChunk(std::move(bytes));
            break;
        }
        default:
            buffer->setString(ctx.testi.decode(pair.value));
            break;
        }
        if (last)
            last->setNext(buffer.get());
        else
            first = buffer;
        last = buffer.get();
    }
    return first;
}

// Sets what entities of whatever kind share. It also runs for polyline vertices, face records and
// attributes, each with its own child record, so these can differ from their parent.
void proprietaComuni(DxfContesto& ctx, OdDbEntity* entity, const DxfRecord& record)
{
    // An entity without an 8 goes on layer "0". Without a 6, the empty name becomes BYLAYER in
    // linetypePerNome.
    entity->setLayer(ctx.layerPerNome(record.value(8, "0")));
    entity->setLinetype(ctx.linetypePerNome(record.value(6)));
    OdCmColor color;
    const long index = record.integer(62, 256);
    // The index defaults to 256, by layer. A negative one loses its sign, so -3 gives 3, and a
    // positive one is capped at 257, so 300 gives 257.
    color.setColorIndex(int16_t(index < 0 ? -index : std::min<long>(index, 257)));
    // Set after the index, because a true colour is meant to replace it. The 24 bits split into
    // bytes from the top: 16744448 is 0xFF8000, so red 255, green 128, blue 0.
    if (record.has(420)) {
        const long rgb = record.integer(420);
        color.setRGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
    }
    entity->setColor(color);
    entity->setLineWeight(dxfLineweight(record.integer(370, OdDb::kLnWtByLayer)));
    entity->setVisibility(record.integer(60) == 1 ? OdDb::kInvisible : OdDb::kVisible);
    // A scale of zero or less would give a pattern that cannot be drawn, so 1 takes its place.
    const double scale = record.real(48, 1.0);
    entity->setLinetypeScale(scale > 0.0 ? scale : 1.0);
    // Extended data close the record, so the first 1001 starts a chain that runs to the last pair.
    // One chain holds the data of all applications, each opened by its own 1001, which is why the
    // loop stops at the first.
    for (size_t i = 0; i < record.pairs.size(); ++i)
        if (record.pairs[i].code == 1001) {
            entity->setXData(catena(ctx, record.pairs, i).get());
            break;
        }
}

// Corner order of solids and traces stays; their plane goes to world coordinates, and
// one seen from below is seen from above with its thickness turned.
template <class Corners>
void angoliNelMondo(Corners* entity, const OdGeVector3d& normal)
{
    for (uint16_t i = 0; i < 4; ++i) {
        OdGePoint3d p;
        entity->getPointAt(i, p);
        entity->setPointAt(i, nelMondo(normal, p));
    }
    // The corners have already been carried to world coordinates, so the entity can face up. The
    // thickness changes sign to keep extruding the same way: 3 along -Z is -3 along +Z.
    if (versoIlBasso(normal)) {
        entity->setNormal(OdGeVector3d::kZAxis);
        entity->setThickness(-entity->thickness());
    } else {
        entity->setNormal(normal);
    }
}

// Fills the fields that TEXT, ATTDEF and ATTRIB share. The vertical alignment is the one that
// moves: it stands under 73 in a TEXT and under 74 in the other two, so the caller passes the
// code.
void testoSingolo(DxfContesto& ctx, OdDbText* text, const DxfRecord& record, int verticalCode)
{
    const OdGeVector3d normal = estrusione(record);
    text->setTextString(ctx.testi.decode(record.value(1)));
    text->setHeight(record.real(40));
    text->setWidthFactor(record.real(41, 1.0));
    text->setOblique(gradi(record.real(51)));
    text->setTextStyle(ctx.stilePerNome(record.value(7, "Standard")));
    // Bit 2 is text written backwards, bit 4 text upside down; a value of 6 sets both.
    const long flags = record.integer(71);
    text->setMirrored((flags & 2) != 0, (flags & 4) != 0);
    // The numbers come from the file and are clamped before the cast, so the result is one of the
    // enum's values: horizontal 0 to 5, vertical 0 to 3.
    text->setHorizontalMode(OdDb::TextHorzMode(std::max(0L, std::min(5L, record.integer(72)))));
    text->setVerticalMode(OdDb::TextVertMode(std::max(0L, std::min(3L, record.integer(verticalCode)))));
    text->setThickness(record.real(39));
    const OdGePoint3d position = record.point(10);
    // Left-aligned text usually has no 11; its alignment point is then the insertion point.
    const OdGePoint3d alignment = record.has(11) ? record.point(11) : position;
    // Has to come before the branch below: transformBy works on the text as it stands, so the
    // angle must be in place when the whole text is turned over.
    text->setRotation(gradi(record.real(50)));
    if (versoIlBasso(normal)) {
        // Built in its plane and turned over: seen from above, as the plan shows it.
        text->setPosition(position);
        text->setAlignmentPoint(alignment);
        text->transformBy(OdGeMatrix3d::planeToWorld(normal));
    } else {
        // For the other normals the text keeps its plane: only the two points go to world
        // coordinates, and the rotation stays an angle within that plane.
        text->setNormal(normal);
        text->setPosition(nelMondo(normal, position));
        text->setAlignmentPoint(nelMondo(normal, alignment));
    }
}

OdDbEntityPtr testoMultiplo(DxfContesto& ctx, const DxfRecord& record)
{
    OdSmartPtr<OdDbMText> mtext = OdDbMText::createObject();
    std::string contents;
    // A long text is cut into pieces: those under 3 come first, in order, and the last is under 1,
    // so 3 "AB", 3 "CD" and 1 "E" give "ABCDE". The raw bytes are joined before decoding, because
    // a cut may fall inside a multibyte character or an escape, which neither half would decode
    // to.
    for (const DxfCoppia& pair : record.pairs)
        if (pair.code == 3)
            contents.append(pair.value);
    contents.append(record.value(1));
    mtext->setContents(ctx.testi.decode(contents));
    mtext->setNormal(estrusione(record));
    mtext->setLocation(record.point(10));
    mtext->setTextHeight(record.real(40));
    mtext->setWidth(record.real(41));
    // The nine anchor positions count from 1. An absent 71 gives 1, top left, and a 0 is raised to
    // 1.
    mtext->setAttachment(OdDbMText::AttachmentPoint(std::max(1L, std::min(9L, record.integer(71, 1)))));
    mtext->setLineSpacingFactor(record.real(44, 1.0));
    mtext->setTextStyle(ctx.stilePerNome(record.value(7, "Standard")));
    // A direction vector, where there is one, wins over the angle in 50.
    if (record.has(11))
        mtext->setDirection(OdGeVector3d(record.real(11), record.real(21), record.real(31)));
    else
        mtext->setRotation(record.real(50)); // radians in this entity
    // Location and direction are in world coordinates: seen from below is seen from above.
    if (versoIlBasso(mtext->normal()))
        mtext->setNormal(OdGeVector3d::kZAxis);
    return OdDbEntityPtr(mtext.get());
}

// Returns a new vertex that nobody owns yet; the caller has to take it into a smart pointer at
// once. Its position is still as the record has it, in the polyline's plane.
OdDb2dVertex* nuovoVertice2d(const DxfRecord& vertex)
{
    auto* v = new OdDb2dVertex();
    v->setPosition(vertex.point(10));
    v->setBulge(vertex.real(42));
    v->setWidths(vertex.real(40), vertex.real(41));
    const long flags = vertex.integer(70);
    // The bits are tested from the strongest down: a vertex with 16 and 1 together is a spline
    // control vertex, not a curve fit one.
    v->setVertexType((flags & 16) ? OdDb::k2dSplineCtlVertex
                     : (flags & 8) ? OdDb::k2dSplineFitVertex
                     : (flags & 1) ? OdDb::k2dCurveFitVertex
                                   : OdDb::k2dVertex);
    return v;
}

// POLYLINE stands for four different entities, told apart by the bits of 70: 64 a polyface mesh,
// 16 a polygon mesh, 8 a 3D polyline, and with none of these a 2D one. Each branch turns the child
// records into vertices in file order, which is the order the mesh sizes and face indices count
// in.
OdDbEntityPtr polilinea(DxfContesto& ctx, const DxfRecord& record)
{
    const long flags = record.integer(70);
    const long smooth = record.integer(75);
    // Position and common properties for the vertex types of the first three branches. The 2D
    // vertex, with its bulge and widths, goes through nuovoVertice2d.
    auto vertexOf = [&](const DxfRecord& child, auto* vertex) {
        vertex->setPosition(child.point(10));
        proprietaComuni(ctx, vertex, child);
    };
    if (flags & 64) {
        OdSmartPtr<OdDbPolyFaceMesh> mesh = OdDbPolyFaceMesh::createObject();
        for (const DxfRecord& child : record.children) {
            const long vflags = child.integer(70);
            // Among a polyface's children, 128 with 64 (192) is a corner position, and 128 without
            // 64 is a face that refers to corners by number. A child without the 128 bit is passed
            // over.
            if ((vflags & 128) && (vflags & 64)) {
                OdSmartPtr<OdDbPolyFaceMeshVertex> vertex = OdDbPolyFaceMeshVertex::createObject();
                vertexOf(child, vertex.get());
                mesh->appendVertex(vertex.get());
            } else if (vflags & 128) {
                OdSmartPtr<OdDbFaceRecord> face = OdDbFaceRecord::createObject();
                proprietaComuni(ctx, face.get(), child);
                // 71 to 74 hold the face's corner numbers. A negative number marks an edge that is
                // not shown, so the sign must survive the clamp; the limits are symmetric because
                // -32768 has no positive counterpart in 16 bits.
                for (int k = 0; k < 4; ++k)
                    face->setVertexAt(k, int16_t(std::max(-32767L, std::min(32767L, child.integer(71 + k)))));
                mesh->appendFaceRecord(face.get());
            }
        }
        return OdDbEntityPtr(mesh.get());
    }
    if (flags & 16) {
        OdSmartPtr<OdDbPolygonMesh> mesh = OdDbPolygonMesh::createObject();
        // The sizes are clamped to 0 to 32767 before they narrow to 16 bits, where 40000 would
        // otherwise turn negative. The vertices come from the children, whatever the sizes say.
        mesh->setMSize(int16_t(std::max(0L, std::min(32767L, record.integer(71)))));
        mesh->setNSize(int16_t(std::max(0L, std::min(32767L, record.integer(72)))));
        // On a mesh, bit 1 closes the M direction and bit 32 the N direction, independently of
        // each other.
        if (flags & 1)
            mesh->makeMClosed();
        if (flags & 32)
            mesh->makeNClosed();
        // 5, 6 and 8 are the smooth surface kinds the enum knows (quadratic, cubic, Bezier). With
        // another number the mesh keeps the type it was created with.
        if (smooth == 5 || smooth == 6 || smooth == 8)
            mesh->setPolyMeshType(OdDb::PolyMeshType(smooth));
        for (const DxfRecord& child : record.children) {
            OdSmartPtr<OdDbPolygonMeshVertex> vertex = OdDbPolygonMeshVertex::createObject();
            vertexOf(child, vertex.get());
            mesh->appendVertex(vertex.get());
        }
        return OdDbEntityPtr(mesh.get());
    }
    if (flags & 8) {
        OdSmartPtr<OdDb3dPolyline> polyline = OdDb3dPolyline::createObject();
        // Bit 4 says the polyline is spline-fitted and 75 says how: 5 is quadratic, and whatever
        // else stands there is taken as cubic.
        if (flags & 4)
            polyline->setPolyType(smooth == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly);
        if (flags & 1)
            polyline->makeClosed();
        for (const DxfRecord& child : record.children) {
            OdSmartPtr<OdDb3dPolylineVertex> vertex = OdDb3dPolylineVertex::createObject();
            vertexOf(child, vertex.get());
            const long vflags = child.integer(70);
            vertex->setVertexType((vflags & 16) ? OdDb::k3dControlVertex
                                  : (vflags & 8) ? OdDb::k3dFitVertex
                                                 : OdDb::k3dSimpleVertex);
            polyline->appendVertex(vertex.get());
        }
        return OdDbEntityPtr(polyline.get());
    }
    // The vertices stay in the polyline's own plane, described by the normal and the elevation, so
    // unlike solids and texts they do not go through nelMondo.
    OdSmartPtr<OdDb2dPolyline> polyline = OdDb2dPolyline::createObject();
    polyline->setNormal(estrusione(record));
    polyline->setElevation(record.real(30));
    polyline->setThickness(record.real(39));
    // Spline fit is asked before curve fit, so a polyline with both bits set counts as a spline.
    if (flags & 4)
        polyline->setPolyType(smooth == 5 ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly);
    else if (flags & 2)
        polyline->setPolyType(OdDb::k2dFitCurvePoly);
    if (flags & 1)
        polyline->makeClosed();
    for (const DxfRecord& child : record.children) {
        OdSmartPtr<OdDb2dVertex> vertex(nuovoVertice2d(child));
        proprietaComuni(ctx, vertex.get(), child);
        OdGePoint3d p = vertex->position();
        // The elevation replaces the vertex's own z, which keeps the polyline flat: with elevation
        // 3 a vertex read as (1, 2, 0) is stored as (1, 2, 3).
        vertex->setPosition(OdGePoint3d(p.x, p.y, polyline->elevation()));
        polyline->appendVertex(vertex.get());
    }
    return OdDbEntityPtr(polyline.get());
}

// Sorts the repeated codes of a spline into four lists in one pass. A 10 opens a control point and
// an 11 a fit point, and the y and z that follow go into the latest one opened. The sequence 10=1,
// 20=2, 30=0, 10=4, 20=5 gives (1, 2, 0) and (4, 5, 0).
OdDbEntityPtr spline(const DxfRecord& record)
{
    OdSmartPtr<OdDbSpline> spline = OdDbSpline::createObject();
    OdGePoint3dArray controls;
    OdGePoint3dArray fits;
    OdGeDoubleArray knots;
    OdGeDoubleArray weights;
    for (size_t i = 0; i < record.pairs.size(); ++i) {
        const DxfCoppia& pair = record.pairs[i];
        double value = 0.0;
        // Names, handles and other texts in the record are not numbers and are passed over before
        // their codes are looked at.
        if (!dxfNumero(pair.value, value))
            continue;
        if (pair.code == 40)
            knots.append(value);
        else if (pair.code == 41)
            weights.append(value);
        else if (pair.code == 10)
            controls.append(OdGePoint3d(value, 0.0, 0.0));
        else if (pair.code == 20 && !controls.isEmpty())
            controls.back().y = value;
        else if (pair.code == 30 && !controls.isEmpty())
            controls.back().z = value;
        else if (pair.code == 11)
            fits.append(OdGePoint3d(value, 0.0, 0.0));
        else if (pair.code == 21 && !fits.isEmpty())
            fits.back().y = value;
        else if (pair.code == 31 && !fits.isEmpty())
            fits.back().z = value;
    }
    const long flags = record.integer(70);
    // The degree is held between 1 and 25, and is 3 when the record has none. The flags go in as
    // rational (4), closed (1) and periodic (2), in the order of the parameters rather than of the
    // bits.
    spline->setNurbsData(int(std::max(1L, std::min(25L, record.integer(71, 3)))), (flags & 4) != 0, (flags & 1) != 0,
                         (flags & 2) != 0, controls, knots, weights);
    spline->setFitPoints(fits);
    return OdDbEntityPtr(spline.get());
}

// Picks the dimension class from the record, gives it its definition points, then fills in what
// the kinds share. The same code means different things by kind: 10 is on the dimension line for
// the linear ones, the far end of the chord for a diameter and the centre for a radius.
OdDbEntityPtr quota(DxfContesto& ctx, const DxfRecord& record)
{
    // The kind is in the low three bits and the rest are flags: 160 is 128 + 32 + 0, a rotated
    // dimension, and 33 is 32 + 1, an aligned one.
    const long kind = record.integer(70) & 7;
    OdDbDimensionPtr dimension;
    // Asked by type name before the kind is looked at, since the name alone settles it.
    if (eTipo(record.type, "ARC_DIMENSION")) {
        OdSmartPtr<OdDbArcDimension> arc = OdDbArcDimension::createObject();
        arc->setPoints(record.point(15), record.point(13), record.point(14), record.point(10));
        dimension = arc;
    } else if (kind == 1) {
        OdSmartPtr<OdDbAlignedDimension> aligned = OdDbAlignedDimension::createObject();
        aligned->setXLine1Point(record.point(13));
        aligned->setXLine2Point(record.point(14));
        aligned->setDimLinePoint(record.point(10));
        aligned->setOblique(gradi(record.real(52)));
        dimension = aligned;
    } else if (kind == 0) {
        OdSmartPtr<OdDbRotatedDimension> rotated = OdDbRotatedDimension::createObject();
        rotated->setXLine1Point(record.point(13));
        rotated->setXLine2Point(record.point(14));
        rotated->setDimLinePoint(record.point(10));
        rotated->setRotation(gradi(record.real(50)));
        rotated->setOblique(gradi(record.real(52)));
        dimension = rotated;
    } else if (kind == 2) {
        OdSmartPtr<OdDb2LineAngularDimension> angular = OdDb2LineAngularDimension::createObject();
        angular->setPoints(record.point(13), record.point(14), record.point(15), record.point(10), record.point(16));
        dimension = angular;
    } else if (kind == 3) {
        OdSmartPtr<OdDbDiametricDimension> diametric = OdDbDiametricDimension::createObject();
        diametric->setChordPoint(record.point(15));
        diametric->setFarChordPoint(record.point(10));
        diametric->setLeaderLength(record.real(40));
        dimension = diametric;
    } else if (kind == 4) {
        OdSmartPtr<OdDbRadialDimension> radial = OdDbRadialDimension::createObject();
        radial->setCenter(record.point(10));
        radial->setChordPoint(record.point(15));
        radial->setLeaderLength(record.real(40));
        dimension = radial;
    } else if (kind == 5) {
        OdSmartPtr<OdDb3PointAngularDimension> angular = OdDb3PointAngularDimension::createObject();
        angular->setPoints(record.point(15), record.point(13), record.point(14), record.point(10));
        dimension = angular;
    } else {
        // Kinds 6 and 7 both end here. Bit 64, which tells an X ordinate from a Y one, is read
        // from the whole 70 because the mask on `kind` has removed it.
        OdSmartPtr<OdDbOrdinateDimension> ordinate = OdDbOrdinateDimension::createObject();
        ordinate->setPoints(record.point(10), record.point(13), record.point(14), (record.integer(70) & 64) != 0);
        dimension = ordinate;
    }
    // The block holding the dimension's drawn picture. It is looked up and not made: a name that
    // is not in the table gives a null id.
    dimension->setDimBlockId(ctx.bloccoPerNome(dxfNomeBlocco(ctx.testi.decode(record.value(2)))));
    dimension->setTextPosition(record.point(11));
    dimension->setDimensionText(ctx.testi.decode(record.value(1)));
    // -1 marks a record without a 42; a real measurement is not negative, so the two can be told
    // apart.
    dimension->setRecordedMeasurement(record.real(42, -1.0));
    dimension->setTextRotation(gradi(record.real(53)));
    dimension->setNormal(estrusione(record));
    return OdDbEntityPtr(dimension.get());
}

// Reads a hatch in separate passes, because the same codes return with other meanings: the
// boundary loops first, then the pattern lines, then the seed points. Single values such as
// elevation, style, angle and scale are asked of the record by code.
OdDbEntityPtr tratteggio(DxfContesto& ctx, const DxfRecord& record)
{
    OdSmartPtr<OdDbHatch> hatch = OdDbHatch::createObject();
    hatch->setNormal(estrusione(record));
    hatch->setElevation(record.real(30));
    hatch->setPattern(OdDbHatch::HatchPatternType(std::max(0L, std::min(2L, record.integer(76, 1)))),
                      ctx.testi.decode(record.value(2)));
    hatch->setSolidFill(record.integer(70) == 1);
    hatch->setAssociative(record.integer(71) == 1);
    if (record.integer(450) == 1) {
        hatch->setHatchObjectType(OdDbHatch::kGradientObject);
        hatch->setGradientName(ctx.testi.decode(record.value(470)));
    }

    // Boundaries: one pass over the pairs, a loop at each 92, in a polyline loop its
    // vertices, in another its edges at each 72. Counts in the file only say where a
    // spline edge's fit points start; nothing is sized by them.
    const auto& p = record.pairs;
    size_t i = 0;
    // The 10, 20 and 30 before the 91 are the elevation point, which would otherwise be taken for
    // a boundary vertex. Without a 91 the index reaches the end and the hatch gets no loops.
    while (i < p.size() && p[i].code != 91)
        ++i;
    auto numero = [&](size_t k) {
        double v = 0.0;
        dxfNumero(p[k].value, v);
        return v;
    };
    // 75, 76 and 52 belong to the hatch itself and come after the boundaries, so whichever is met
    // first ends them.
    while (i < p.size() && p[i].code != 75 && p[i].code != 76 && p[i].code != 52) {
        if (p[i].code != 92) {
            ++i;
            continue;
        }
        long loopType = 0;
        dxfIntero(p[i].value, loopType);
        ++i;
        if (loopType & OdDbHatch::kPolyline) {
            OdGePoint2dArray vertices;
            OdGeDoubleArray bulges;
            for (; i < p.size() && p[i].code != 92 && p[i].code != 97 && p[i].code != 75; ++i) {
                if (p[i].code == 10) {
                    vertices.append(OdGePoint2d(numero(i), 0.0));
                    // Each vertex brings a bulge of 0 with it and a 42 only overwrites the last
                    // one, so the two arrays keep the same length. Two vertices with a 42 of 1
                    // after the first give the bulges 1 and 0.
                    bulges.append(0.0);
                } else if (p[i].code == 20 && !vertices.isEmpty()) {
                    vertices.back().y = numero(i);
                } else if (p[i].code == 42 && !bulges.isEmpty()) {
                    bulges.back() = numero(i);
                }
            }
            hatch->appendLoop(int32_t(loopType), vertices, bulges);
        } else {
            EdgeArray edges;
            // Each 72 opens an edge. The edge count before the first one is stepped over, and a 97
            // met here closes the loop.
            while (i < p.size() && p[i].code != 92 && p[i].code != 75 && !(p[i].code == 97)) {
                if (p[i].code != 72) {
                    ++i;
                    continue;
                }
                long edgeType = 0;
                dxfIntero(p[i].value, edgeType);
                ++i;
                // The edge's own pairs, up to the next edge or the end of the loop.
                DxfRecord edge;
                bool fitCountSeen = false;
                for (; i < p.size() && p[i].code != 72 && p[i].code != 92 && p[i].code != 75; ++i) {
                    // 97 has two meanings. In a spline edge (type 4) the first one counts the fit
                    // points and stays among the edge's pairs; a second one, or one in an edge of
                    // another type, counts the loop's source objects and ends the edge.
                    if (p[i].code == 97) {
                        if (edgeType != 4 || fitCountSeen)
                            break;
                        fitCountSeen = true;
                    }
                    edge.pairs.push_back(p[i]);
                }
                // The start point for a line, the centre for a circular or elliptical arc. A
                // spline edge reads its 10 and 20 pairs again one by one, since they repeat.
                const OdGePoint2d a(edge.real(10), edge.real(20));
                if (edgeType == 1) {
                    edges.append(new OdGeLineSeg2d(a, OdGePoint2d(edge.real(11), edge.real(21))));
                } else if (edgeType == 2) {
                    // The file says whether the arc runs counterclockwise, and it does when 73 is
                    // absent. The constructor takes the opposite, a clockwise flag, hence the
                    // negation; the elliptical arc below does the same.
                    const bool ccw = edge.integer(73, 1) != 0;
                    edges.append(new OdGeCircArc2d(a, edge.real(40), gradi(edge.real(50)), gradi(edge.real(51)), !ccw));
                } else if (edgeType == 3) {
                    const bool ccw = edge.integer(73, 1) != 0;
                    // Here 11 and 21 are the end of the major axis as seen from the centre, and 40
                    // is the ratio of the minor axis to it, where for a circular arc 40 is the
                    // radius.
                    edges.append(new OdGeEllipArc2d(a, OdGeVector2d(edge.real(11), edge.real(21)), edge.real(40),
                                                    gradi(edge.real(50)), gradi(edge.real(51)), !ccw));
                } else if (edgeType == 4) {
                    OdArray<OdGePoint2d> controls;
                    OdGeDoubleArray knots;
                    for (size_t k = 0; k < edge.pairs.size(); ++k) {
                        double v = 0.0;
                        dxfNumero(edge.pairs[k].value, v);
                        if (edge.pairs[k].code == 10)
                            controls.append(OdGePoint2d(v, 0.0));
                        else if (edge.pairs[k].code == 20 && !controls.isEmpty())
                            controls.back().y = v;
                        else if (edge.pairs[k].code == 40)
                            knots.append(v);
                    }
                    // The degree is under 94 in a hatch edge, and 3 stands in when it is absent.
                    edges.append(new OdGeNurbCurve2d(int(edge.integer(94, 3)), controls, knots));
                }
            }
            hatch->appendLoop(int32_t(loopType), edges);
        }
        // Source boundary objects of the loop.
        if (i < p.size() && p[i].code == 97)
            for (++i; i < p.size() && p[i].code == 330; ++i) {
            }
    }
    // The style is held between 0 and 2 before the cast; no 75 gives style 0.
    hatch->setHatchStyle(OdDbHatch::HatchStyle(std::max(0L, std::min(2L, record.integer(75)))));
    hatch->setPatternAngle(gradi(record.real(52)));
    hatch->setPatternScale(record.real(41, 1.0));
    hatch->setPatternDouble(record.integer(77) == 1);
    // Pattern lines: one at each 53 after the 78.
    OdHatchPattern pattern;
    // The values of the pattern lines count only after the 78, because the boundary edges above
    // use some of the same codes for other things.
    bool inPattern = false;
    for (const DxfCoppia& pair : p) {
        if (pair.code == 78) {
            inPattern = true;
            continue;
        }
        if (!inPattern)
            continue;
        // 47, 98 and codes from 450 up, gradient and extended data among them, come after the
        // pattern lines, so the first of them ends the pass.
        if (pair.code == 47 || pair.code == 98 || pair.code >= 450)
            break;
        double v = 0.0;
        dxfNumero(pair.value, v);
        // A 53 opens a pattern line and the codes up to the next 53 describe it: 43 and 44 the
        // base point, 45 and 46 the offset to the next parallel line, each 49 one dash. Values met
        // before any 53 have no line to go to and are dropped.
        if (pair.code == 53) {
            pattern.append(OdHatchPatternLine());
            pattern.back().m_dLineAngle = gradi(v);
        } else if (pattern.isEmpty()) {
            continue;
        } else if (pair.code == 43) {
            pattern.back().m_basePoint.x = v;
        } else if (pair.code == 44) {
            pattern.back().m_basePoint.y = v;
        } else if (pair.code == 45) {
            pattern.back().m_patternOffset.x = v;
        } else if (pair.code == 46) {
            pattern.back().m_patternOffset.y = v;
        } else if (pair.code == 49) {
            pattern.back().m_dashes.append(v);
        }
    }
    hatch->setPatternDefinitions(pattern);
    // The seed points are the origin the pattern starts from.
    for (size_t k = 0; k + 1 < p.size(); ++k)
        if (p[k].code == 98) {
            // The copy starts after the 98, so that 10 and 20 find the first seed point. Asked of
            // the whole record, they would find the elevation point, which has the same codes and
            // comes earlier.
            DxfRecord seeds{{}, std::vector<DxfCoppia>(p.begin() + long(k) + 1, p.end()), {}, 0};
            hatch->setOriginPoint(OdGePoint2d(seeds.real(10), seeds.real(20)));
            break;
        }
    return OdDbEntityPtr(hatch.get());
}

// Serves both IMAGE and WIPEOUT, which carry the same placement codes. The link to the image file
// is not made here: dopoAggiunta notes the definition's handle and collegaRinvii sets it.
OdDbEntityPtr immagine(DxfContesto& ctx, const DxfRecord& record, bool wipeout)
{
    OdSmartPtr<OdDbRasterImage> image = wipeout ? OdDbRasterImagePtr(OdDbWipeout::createObject())
                                                : OdDbRasterImage::createObject();
    // 13 and 23 give the size in pixels, while 11 and 12 are the vectors of a single pixel. Their
    // product is the full side: 200 pixels of 0.5 units make a side 100 units long.
    const OdGeVector2d size(record.real(13), record.real(23));
    const OdGeVector3d u(record.real(11), record.real(21), record.real(31));
    const OdGeVector3d v(record.real(12), record.real(22), record.real(32));
    image->setOrientation(record.point(10), u * size.x, v * size.y);
    image->setImageSize(size);
    Q_UNUSED(ctx)
    return OdDbEntityPtr(image.get());
}

// Keeps an entity as just its list of vertices. The code that carries x depends on the kind: 10
// for LEADER and MESH, 11 for MLINE, whose 10 is only the start point.
template <class Lista>
OdDbEntityPtr listaPunti(const DxfRecord& record, int xCode)
{
    OdSmartPtr<Lista> entity = Lista::createObject();
    for (size_t i = 0; i < record.pairs.size(); ++i)
        if (record.pairs[i].code == xCode) {
            // The slice holds at most three pairs, x with the y and z after it, so point() reads
            // this vertex and not the first of the record. The min stops the slice at the end when
            // the last vertex has fewer pairs.
            DxfRecord rest{{}, std::vector<DxfCoppia>(record.pairs.begin() + long(i), record.pairs.begin() + long(std::min(i + 3, record.pairs.size()))), {}, 0};
            entity->appendVertex(rest.point(xCode));
        }
    return OdDbEntityPtr(entity.get());
}

// For kinds kept only as a position and one text. The text is under a different code in each, so
// the caller names it: 3 for OLE2FRAME, 2 for SHAPE, 1 for TOLERANCE and ARCALIGNEDTEXT.
template <class Posto>
OdDbEntityPtr posto(DxfContesto& ctx, const DxfRecord& record, int nameCode)
{
    OdSmartPtr<Posto> entity = Posto::createObject();
    entity->setPosition(record.point(10));
    entity->setName(ctx.testi.decode(record.value(nameCode)));
    return OdDbEntityPtr(entity.get());
}

// The solid modeler's data are kept as lines of text, one for each 1 or 3 in file order, without
// interpreting them.
template <class Modellatore>
OdDbEntityPtr modellatore(DxfContesto& ctx, const DxfRecord& record)
{
    OdSmartPtr<Modellatore> entity = Modellatore::createObject();
    std::vector<OdString> lines;
    for (const DxfCoppia& pair : record.pairs)
        if (pair.code == 1 || pair.code == 3)
            lines.push_back(ctx.testi.decode(pair.value));
    entity->setModelerData(std::move(lines));
    return OdDbEntityPtr(entity.get());
}

// Completes an INSERT whose block reference has been made already: block, normal, position and
// attributes. When the geometry is not a block reference there is no entity.
OdDbEntityPtr riferimentoBlocco(DxfContesto& ctx, const DxfRecord& record, OdDbEntityPtr geometry)
{
    OdDbBlockReferencePtr reference = OdDbBlockReference::cast(geometry.get());
    if (!reference)
        return OdDbEntityPtr();
    // A name left in the context replaces the one under 2, for one INSERT only: it is cleared
    // right after use, or the next INSERT would get the same block.
    const std::string name = ctx.nomeBloccoInserito.empty() ? std::string(record.value(2)) : ctx.nomeBloccoInserito;
    ctx.nomeBloccoInserito.clear();
    reference->setBlockTableRecord(ctx.bloccoPerNome(dxfNomeBlocco(ctx.testi.decode(name))));
    const OdGeVector3d normal = estrusione(record);
    reference->setNormal(normal);
    // The insertion point is given in the plane of the normal, so it is read back and carried to
    // world coordinates.
    reference->setPosition(nelMondo(normal, reference->position()));
    for (const DxfRecord& child : record.children) {
        // The children may include the closing SEQEND; only ATTRIB records become attributes of
        // the reference.
        if (!eTipo(child.type, "ATTRIB"))
            continue;
        OdSmartPtr<OdDbAttribute> attribute = OdDbAttribute::createObject();
        proprietaComuni(ctx, attribute.get(), child);
        testoSingolo(ctx, attribute.get(), child, 74);
        attribute->setTag(ctx.testi.decode(child.value(2)));
        const long flags = child.integer(70);
        attribute->setInvisible((flags & 1) != 0);
        attribute->setConstant((flags & 2) != 0);
        reference->appendAttribute(attribute.get());
    }
    return OdDbEntityPtr(reference.get());
}

// Two ways to an entity. With geometry at hand, only the pairs that the geometry does not carry
// yet are added: normal, thickness, elevation, edge visibility. Without it, the type name picks a
// builder, and a name nobody knows ends as a proxy.
OdDbEntityPtr entitaPropria(DxfContesto& ctx, const DxfRecord& record, OdDbEntityPtr geometry)
{
    const std::string_view t = record.type;
    if (eTipo(t, "INSERT"))
        return riferimentoBlocco(ctx, record, geometry);
    if (geometry) {
        const OdGeVector3d normal = estrusione(record);
        if (OdDbCircle* circle = OdDbCircle::cast(geometry.get()).get()) {
            // The thickness is set before the transform, so that it is part of what is turned; the
            // matrix takes the centre from the entity's plane to the world. The arc below follows
            // the same order.
            circle->setThickness(record.real(39));
            if (!normal.isEqualTo(OdGeVector3d::kZAxis))
                circle->transformBy(OdGeMatrix3d::planeToWorld(normal));
        } else if (OdDbArc* arc = OdDbArc::cast(geometry.get()).get()) {
            arc->setThickness(record.real(39));
            if (!normal.isEqualTo(OdGeVector3d::kZAxis))
                arc->transformBy(OdGeMatrix3d::planeToWorld(normal));
        } else if (OdDbSolid* solid = OdDbSolid::cast(geometry.get()).get()) {
            angoliNelMondo(solid, normal);
        } else if (OdDbTrace* trace = OdDbTrace::cast(geometry.get()).get()) {
            angoliNelMondo(trace, normal);
        } else if (OdDbPolyline* polyline = OdDbPolyline::cast(geometry.get()).get()) {
            // A lightweight polyline keeps its vertices in its own plane, so normal and elevation
            // are set and no point is transformed.
            polyline->setNormal(normal);
            polyline->setElevation(record.real(38));
            polyline->setThickness(record.real(39));
            polyline->setConstantWidth(record.real(43));
        } else if (OdDbLine* line = OdDbLine::cast(geometry.get()).get()) {
            // Lines and points are written in world coordinates even when they have an extrusion,
            // so the normal is stored for the thickness and the coordinates stay as they are.
            line->setThickness(record.real(39));
            line->setNormal(normal);
        } else if (OdDbPoint* point = OdDbPoint::cast(geometry.get()).get()) {
            point->setThickness(record.real(39));
            point->setNormal(normal);
        } else if (OdDbEllipse* ellipse = OdDbEllipse::cast(geometry.get()).get()) {
            // The centre and the major axis are in world coordinates too. Only the normal changes,
            // but set() takes all the values together, so the others are passed back as they were.
            ellipse->set(ellipse->center(), normal, ellipse->majorAxis(), ellipse->radiusRatio(),
                         ellipse->startAngle(), ellipse->endAngle());
        } else if (OdDbFace* face = OdDbFace::cast(geometry.get()).get()) {
            const long flags = record.integer(70);
            // A bit set means a hidden edge: 70 = 5 has bits 0 and 2, so the first and third edges
            // are hidden and the second and fourth stay visible.
            for (uint16_t i = 0; i < 4; ++i)
                face->setEdgeVisibleAt(i, (flags & (1 << i)) == 0);
        }
        return geometry;
    }
    if (eTipo(t, "TEXT")) {
        OdSmartPtr<OdDbText> text = OdDbText::createObject();
        testoSingolo(ctx, text.get(), record, 73);
        return OdDbEntityPtr(text.get());
    }
    if (eTipo(t, "ATTDEF")) {
        OdSmartPtr<OdDbAttributeDefinition> definition = OdDbAttributeDefinition::createObject();
        testoSingolo(ctx, definition.get(), record, 74);
        definition->setTag(ctx.testi.decode(record.value(2)));
        definition->setPrompt(ctx.testi.decode(record.value(3)));
        const long flags = record.integer(70);
        definition->setInvisible((flags & 1) != 0);
        definition->setConstant((flags & 2) != 0);
        return OdDbEntityPtr(definition.get());
    }
    if (eTipo(t, "MTEXT"))
        return testoMultiplo(ctx, record);
    if (eTipo(t, "POLYLINE"))
        return polilinea(ctx, record);
    if (eTipo(t, "SPLINE"))
        return spline(record);
    if (eTipo(t, "DIMENSION") || eTipo(t, "ARC_DIMENSION"))
        return quota(ctx, record);
    if (eTipo(t, "HATCH"))
        return tratteggio(ctx, record);
    if (eTipo(t, "IMAGE") || eTipo(t, "WIPEOUT"))
        return immagine(ctx, record, eTipo(t, "WIPEOUT"));
    if (eTipo(t, "VIEWPORT")) {
        OdSmartPtr<OdDbViewport> viewport = OdDbViewport::createObject();
        viewport->setCenterPoint(record.point(10));
        viewport->setSize(record.real(40), record.real(41));
        viewport->setNumber(int16_t(record.integer(69)));
        return OdDbEntityPtr(viewport.get());
    }
    if (eTipo(t, "LEADER"))
        return listaPunti<OdDbLeader>(record, 10);
    if (eTipo(t, "MLINE"))
        return listaPunti<OdDbMline>(record, 11);
    if (eTipo(t, "MESH"))
        return listaPunti<OdDbSubDMesh>(record, 10);
    if (eTipo(t, "3DSOLID"))
        return modellatore<OdDb3dSolid>(ctx, record);
    if (eTipo(t, "REGION"))
        return modellatore<OdDbRegion>(ctx, record);
    if (eTipo(t, "BODY"))
        return modellatore<OdDbBody>(ctx, record);
    if (eTipo(t, "OLE2FRAME"))
        return posto<OdDbOle2Frame>(ctx, record, 3);
    if (eTipo(t, "SHAPE"))
        return posto<OdDbShape>(ctx, record, 2);
    if (eTipo(t, "TOLERANCE"))
        return posto<OdDbFcf>(ctx, record, 1);
    if (eTipo(t, "ARCALIGNEDTEXT"))
        return posto<OdDbArcAlignedText>(ctx, record, 1);
    if (eTipo(t, "ACAD_TABLE")) {
        OdSmartPtr<OdDbTable> table = OdDbTable::createObject();
        table->setBlockTableRecord(ctx.bloccoPerNome(dxfNomeBlocco(ctx.testi.decode(record.value(2)))));
        table->setPosition(record.point(10));
        return OdDbEntityPtr(table.get());
    }
    if (geometriaDaDxflib(t))
        return OdDbEntityPtr(); // dxflib could not read it: nothing to keep
    // Any other kind stands as a proxy that remembers its name.
    OdSmartPtr<OdDbProxyEntity> proxy = OdDbProxyEntity::createObject();
    const OdString name = ctx.testi.decode(t);
    proxy->setOriginal(name, name, OdString());
    return OdDbEntityPtr(proxy.get());
}

} // namespace

// Accepts the widths the enum has, in hundredths of a millimetre, and -1, -2 and -3 for by layer,
// by block and default. The match is exact, with no rounding: 25 passes, while 27 becomes by
// layer.
OdDb::LineWeight dxfLineweight(long value)
{
    static const int kValide[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120,
                                  140, 158, 200, 211, -1, -2, -3};
    for (int valid : kValide)
        if (value == valid)
            return OdDb::LineWeight(value);
    return OdDb::kLnWtByLayer;
}

// Translates the older DXF spelling of the two spaces into the names the database gives them,
// whatever the case; other names pass unchanged. Apply it before bloccoPerNome, which does not
// know the older spelling.
OdString dxfNomeBlocco(const OdString& name)
{
    if (name.iCompare(OdString(L"$MODEL_SPACE")) == 0)
        return OdString(OdDbBlockTableRecord::modelSpaceStr());
    if (name.iCompare(OdString(L"$PAPER_SPACE")) == 0)
        return OdString(OdDbBlockTableRecord::paperSpaceStr());
    return name;
}

// The id of a symbol table by its DXF name. A table the database lacks is made with the handle
// given, while one that exists is returned as it is and the handle is ignored. A name not in the
// list gives a null id.
OdDbObjectId DxfContesto::tabella(std::string_view name, uint64_t handle)
{
    // One kind of table: its name in the file, the database getter for its id and the function
    // that makes an empty one.
    struct Tabella
    {
        const char* name;
        OdDbObjectId (OdDbDatabase::*get)() const;
        OdSmartPtr<OdDbSymbolTable> (*make)();
    };
    // The order of the rows is the order of setTableIds' arguments, as the ids are passed by
    // position below. A new row also needs the array, the loop and that call to grow with it.
    static const Tabella kTabelle[] = {
        {"BLOCK_RECORD", &OdDbDatabase::getBlockTableId, [] { return OdDbSymbolTablePtr(OdDbBlockTable::createObject()); }},
        {"LAYER", &OdDbDatabase::getLayerTableId, [] { return OdDbSymbolTablePtr(OdDbLayerTable::createObject()); }},
        {"LTYPE", &OdDbDatabase::getLinetypeTableId, [] { return OdDbSymbolTablePtr(OdDbLinetypeTable::createObject()); }},
        {"STYLE", &OdDbDatabase::getTextStyleTableId, [] { return OdDbSymbolTablePtr(OdDbTextStyleTable::createObject()); }},
        {"DIMSTYLE", &OdDbDatabase::getDimStyleTableId, [] { return OdDbSymbolTablePtr(OdDbDimStyleTable::createObject()); }},
        {"APPID", &OdDbDatabase::getRegAppTableId, [] { return OdDbSymbolTablePtr(OdDbRegAppTable::createObject()); }},
        {"VPORT", &OdDbDatabase::getViewportTableId, [] { return OdDbSymbolTablePtr(OdDbViewportTable::createObject()); }},
        {"VIEW", &OdDbDatabase::getViewTableId, [] { return OdDbSymbolTablePtr(OdDbViewTable::createObject()); }},
        {"UCS", &OdDbDatabase::getUCSTableId, [] { return OdDbSymbolTablePtr(OdDbUCSTable::createObject()); }},
    };
    OdDbObjectId ids[9];
    int found = -1;
    for (int i = 0; i < 9; ++i) {
        // The ids are collected for all nine rows even after the name is found, because
        // setTableIds wants every one.
        ids[i] = (db->*kTabelle[i].get)();
        if (name == std::string_view(kTabelle[i].name))
            found = i;
    }
    if (found < 0)
        return OdDbObjectId();
    if (ids[found].isNull()) {
        OdDbSymbolTablePtr table = kTabelle[found].make();
        ids[found] = db->addOdDbObject(table.get(), OdDbObjectId(), OdDbHandle(handle));
        // The eight tables not concerned get back the ids just read, so only the new one changes.
        db->setTableIds(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
    }
    return ids[found];
}

// Fills the name maps from the tables as they are now. It has to run after the table records are
// in and before names are resolved, and again if records are added by another way than
// recordPerNome.
void DxfContesto::raccogliNomi()
{
    const std::pair<Nomi*, OdDbObjectId> tables[] = {
        {&m_layers, db->getLayerTableId()},
        {&m_linetypes, db->getLinetypeTableId()},
        {&m_styles, db->getTextStyleTableId()},
        {&m_blocks, db->getBlockTableId()},
    };
    for (const auto& entry : tables) {
        // The raw map goes too: it may hold null ids for names that have a record by now.
        entry.first->raw.clear();
        entry.first->canonical.clear();
        OdDbSymbolTablePtr table = OdDbSymbolTable::cast(entry.second.openObject().get());
        if (!table)
            continue;
        for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
            // The same trimming and upper case as chiave, or lookups would miss. Two records whose
            // names differ only in case share a key, and the one met later stays.
            const QString name = QString::fromStdWString(it->getRecord()->getName().c_str()).trimmed().toUpper();
            entry.first->canonical[name.toStdString()] = it->getRecordId();
        }
    }
}

// DXF names do not distinguish case, so " Muri" and "MURI" give the same key. The decoding comes
// first, because upper case on raw bytes would go wrong for accented letters.
std::string DxfContesto::chiave(std::string_view name) const
{
    return QString::fromStdWString(testi.decode(name).c_str()).trimmed().toUpper().toStdString();
}

// Resolves a name in three steps: the exact bytes, then the normalised key, then a new record if
// `make` can supply one. With an empty `make` an unknown name gives a null id and the table is
// left alone.
OdDbObjectId DxfContesto::recordPerNome(Nomi& names, const OdDbObjectId& tableId, std::string_view name,
                                        const std::function<OdSmartPtr<OdDbSymbolTableRecord>()>& make)
{
    // Most entities name the same few records: their exact bytes are looked up first.
    const std::string raw(name);
    const auto cached = names.raw.find(raw);
    if (cached != names.raw.end())
        return cached->second;
    const std::string key = chiave(name);
    auto found = names.canonical.find(key);
    OdDbObjectId id;
    if (found != names.canonical.end()) {
        id = found->second;
    } else if (make) {
        // A record the file uses without defining it: made with the defaults.
        OdDbSymbolTablePtr table = tableId.safeOpenObject();
        OdSmartPtr<OdDbSymbolTableRecord> record = make();
        // The new record keeps the case the file wrote, only trimmed; upper case is for the key.
        record->setName(OdString(QString::fromStdWString(testi.decode(name).c_str()).trimmed().toStdWString()));
        // The table is asked once more before adding, since it may have the record although the
        // map does not; a second one of the same name would be a duplicate.
        id = table->getAt(record->getName());
        if (id.isNull())
            id = table->add(record.get());
        names.canonical[key] = id;
    }
    // Null results are remembered as well, so a name that failed once goes on failing until
    // raccogliNomi clears the map.
    names.raw[raw] = id;
    return id;
}

// An empty name means layer "0". A layer that entities name but no table defines is made with
// colour 7 and the Continuous linetype.
OdDbObjectId DxfContesto::layerPerNome(std::string_view name)
{
    return recordPerNome(m_layers, db->getLayerTableId(), name.empty() ? std::string_view("0") : name, [this] {
        OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::createObject();
        layer->setColorIndex(7);
        layer->setLinetypeObjectId(db->getLinetypeContinuousId());
        return OdSmartPtr<OdDbSymbolTableRecord>(layer.get());
    });
}

// What an empty name means depends on who asks: an entity follows its layer, so BYLAYER, but a
// layer has no layer to follow and gets CONTINUOUS.
OdDbObjectId DxfContesto::linetypePerNome(std::string_view name, bool forLayer)
{
    return recordPerNome(m_linetypes, db->getLinetypeTableId(),
                         name.empty() ? std::string_view(forLayer ? "CONTINUOUS" : "BYLAYER") : name, [] {
                             return OdSmartPtr<OdDbSymbolTableRecord>(OdDbLinetypeTableRecord::createObject().get());
                         });
}

// Passes no maker, so a style that is not in the table is not invented: STANDARD takes its place,
// or a null id when that is absent too.
OdDbObjectId DxfContesto::stilePerNome(std::string_view name)
{
    const OdDbObjectId id = recordPerNome(m_styles, db->getTextStyleTableId(), name, nullptr);
    if (!id.isNull())
        return id;
    const auto standard = m_styles.canonical.find("STANDARD");
    return standard == m_styles.canonical.end() ? OdDbObjectId() : standard->second;
}

// Takes a name that is already decoded and only looks it up. Unlike layers, a block that is not
// defined gives a null id, since an empty block would draw nothing.
OdDbObjectId DxfContesto::bloccoPerNome(const OdString& name) const
{
    const auto found = m_blocks.canonical.find(QString::fromStdWString(name.c_str()).trimmed().toUpper().toStdString());
    return found == m_blocks.canonical.end() ? OdDbObjectId() : found->second;
}

// Call it after the entity is in the database: what it notes is the entity's objectId, which
// exists only from then on. The objects the handles name come later in the file, so nothing is
// opened here.
void DxfContesto::dopoAggiunta(OdDbObject* entity, const DxfRecord& record)
{
    // The extension dictionary stands between "{ACAD_XDICTIONARY" and "}".
    bool inside = false;
    for (const DxfCoppia& pair : record.pairs) {
        if (pair.code == 102) {
            // Each 102 decides anew: "{ACAD_XDICTIONARY" switches on, while "}" and the opening of
            // another group such as "{ACAD_REACTORS" switch off. A 360 outside the group is not an
            // extension dictionary.
            inside = pair.value.find("ACAD_XDICTIONARY") != std::string_view::npos;
            continue;
        }
        if (inside && pair.code == 360) {
            const DxfRecord one{{}, {pair}, {}, 0};
            dizionariEstensione.push_back({entity->objectId(), one.handle(360)});
        }
    }
    if (record.has(340) && OdDbRasterImage::cast(entity))
        definizioniImmagine.push_back({entity->objectId(), record.handle(340)});
}

// Joins the noted handles to their objects; it needs the objects to be in the database already.
// Each target is opened and its type checked, so a handle that leads nowhere or to another kind of
// object leaves the entity without the link.
void DxfContesto::collegaRinvii()
{
    for (const RinvioHandle& r : dizionariEstensione) {
        const OdDbObjectId dictionary = db->getOdDbObjectId(OdDbHandle(r.handle));
        OdDbObjectPtr object = r.from.openObject();
        if (object && OdDbDictionary::cast(dictionary.openObject().get()))
            object->setExtensionDictionary(dictionary);
    }
    for (const RinvioHandle& r : definizioniImmagine) {
        const OdDbObjectId definition = db->getOdDbObjectId(OdDbHandle(r.handle));
        OdDbRasterImagePtr image = OdDbRasterImage::cast(r.from.openObject().get());
        if (image && OdDbRasterImageDef::cast(definition.openObject().get()))
            image->setImageDefId(definition);
    }
    // A dash that draws a shape or text needs the style it comes from, and that must be a text
    // style record. Otherwise the dash keeps the style it had.
    for (const RinvioStile& r : rinviiStileTratto) {
        const OdDbObjectId style = db->getOdDbObjectId(OdDbHandle(r.handle));
        if (OdDbTextStyleTableRecord::cast(style.openObject().get()))
            r.linetype->setShapeStyleAt(r.dash, style);
    }
}

// The way in for entities. A null result means there is nothing to add, and the common properties
// are set only when there is an entity.
OdDbEntityPtr costruisciEntitaDxf(DxfContesto& ctx, const DxfRecord& record, OdDbEntityPtr geometry)
{
    // These belong to a polyline or an INSERT and are read as its children, so on their own they
    // make no entity.
    if (eTipo(record.type, "SEQEND") || eTipo(record.type, "VERTEX") || eTipo(record.type, "ATTRIB"))
        return OdDbEntityPtr();
    OdDbEntityPtr entity = entitaPropria(ctx, record, geometry);
    if (entity)
        proprietaComuni(ctx, entity.get(), record);
    return entity;
}

// First of two steps for objects: dictionaries, layouts and sort tables are made empty here and
// filled by collegaOggettoDxf, because their contents are handles of objects that may not exist
// yet. Xrecords and image definitions hold plain values and are complete at once.
OdDbObjectPtr costruisciOggettoDxf(DxfContesto& ctx, const DxfRecord& record)
{
    const std::string_view t = record.type;
    if (eTipo(t, "DICTIONARY") || eTipo(t, "ACDBDICTIONARYWDFLT"))
        return OdDbObjectPtr(OdDbDictionary::createObject().get());
    if (eTipo(t, "LAYOUT"))
        return OdDbObjectPtr(OdDbLayout::createObject().get());
    if (eTipo(t, "XRECORD")) {
        OdSmartPtr<OdDbXrecord> xrecord = OdDbXrecord::createObject();
        // The data follow the subclass marker and its cloning flag.
        for (size_t i = 0; i < record.pairs.size(); ++i)
            if (record.pairs[i].code == 100 && record.pairs[i].value.find("AcDbXrecord") != std::string_view::npos) {
                size_t from = i + 1;
                // Only a 280 directly after the marker is the cloning flag; a 280 further on is
                // data and stays in the chain.
                if (from < record.pairs.size() && record.pairs[from].code == 280)
                    ++from;
                xrecord->setFromRbChain(catena(ctx, record.pairs, from).get());
                break;
            }
        return OdDbObjectPtr(xrecord.get());
    }
    if (eTipo(t, "SORTENTSTABLE"))
        return OdDbObjectPtr(OdDbSortentsTable::createObject().get());
    if (eTipo(t, "IMAGEDEF")) {
        OdSmartPtr<OdDbRasterImageDef> definition = OdDbRasterImageDef::createObject();
        definition->setSourceFileName(ctx.testi.decode(record.value(1)));
        definition->setSize(OdGeVector2d(record.real(10), record.real(20)));
        return OdDbObjectPtr(definition.get());
    }
    // An unknown kind becomes a proxy that keeps its type name, so the result is not null for any
    // record.
    OdSmartPtr<OdDbProxyObject> proxy = OdDbProxyObject::createObject();
    const OdString name = ctx.testi.decode(t);
    proxy->setOriginal(name, name, OdString());
    return OdDbObjectPtr(proxy.get());
}

// Second step: run it when the objects are in the database, with the id of the one made from this
// record. A null or dead id ends it quietly, and the kinds without a branch below get only their
// owner.
void collegaOggettoDxf(DxfContesto& ctx, const DxfRecord& record, const OdDbObjectId& id)
{
    OdDbObjectPtr object = id.openObject();
    if (!object)
        return;
    auto idDi = [&](uint64_t handle) { return ctx.db->getOdDbObjectId(OdDbHandle(handle)); };
    // Wraps the pair in a record of its own, so handle() reads this pair and not the first of the
    // same code in the whole record.
    auto handleDi = [](const DxfCoppia& pair) {
        const DxfRecord one{{}, {pair}, {}, 0};
        return one.handle(pair.code);
    };
    // The owner is the first 330; the subclass data follow the last marker.
    object->setOwnerId(idDi(record.handle(330)));
    if (OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::cast(object.get())) {
        OdString name;
        // An entry is a 3 with the name followed by a 350 or 360 with the handle. The name is
        // emptied after use, so a handle without a name of its own, such as the 360 of an
        // extension dictionary ahead of the first 3, makes no entry.
        for (const DxfCoppia& pair : record.pairs) {
            if (pair.code == 3) {
                name = ctx.testi.decode(pair.value);
            } else if ((pair.code == 350 || pair.code == 360) && !name.isEmpty()) {
                const OdDbObjectId entry = idDi(handleDi(pair));
                // An entry of an object that is not there is left out.
                if (entry.openObject())
                    dictionary->setAtId(name, entry);
                name = OdString();
            }
        }
        return;
    }
    // Tells whether the pairs being read belong to the wanted subclass. Each 100 sets it again, so
    // it also goes off when another marker follows.
    bool subclass = false;
    if (OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(object.get())) {
        // Name, tab and block follow the layout's own marker (plot settings come first).
        for (const DxfCoppia& pair : record.pairs) {
            long tab = 0;
            if (pair.code == 100)
                subclass = pair.value.find("AcDbLayout") != std::string_view::npos;
            else if (subclass && pair.code == 330)
                layout->setBlockTableRecordId(idDi(handleDi(pair)));
            else if (subclass && pair.code == 1)
                layout->setLayoutName(ctx.testi.decode(pair.value));
            else if (subclass && pair.code == 71 && dxfIntero(pair.value, tab))
                layout->setTabOrder(int(tab));
        }
        return;
    }
    if (OdSmartPtr<OdDbSortentsTable> sort = OdDbSortentsTable::cast(object.get())) {
        // The entity of a 331 waits here for the 5 with its sort handle: 331 = 2A then 5 = 1F
        // gives entity 2A the place of 1F in the drawing order.
        OdDbObjectId entity;
        for (const DxfCoppia& pair : record.pairs) {
            if (pair.code == 100) {
                subclass = pair.value.find("AcDbSortentsTable") != std::string_view::npos;
            } else if (subclass && pair.code == 330) {
                sort->setBlockId(idDi(handleDi(pair)));
            } else if (subclass && pair.code == 331) {
                // A 331 whose handle is not in the database gives a null id, and the 5 after it is
                // then skipped.
                entity = idDi(handleDi(pair));
            } else if (subclass && pair.code == 5 && !entity.isNull()) {
                // The object's own handle is also under 5, but it stands before the marker and
                // before any 331, so both tests keep it out.
                sort->setSortHandle(entity, OdDbHandle(handleDi(pair)));
                // Emptied after use, so that a further 5 without its own 331 does not change the
                // same entity again.
                entity = OdDbObjectId();
            }
        }
    }
}
