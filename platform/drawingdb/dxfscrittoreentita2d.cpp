// The entities of a plan: the common properties of every entity, lines, circles, arcs,
// ellipses, points, polylines, texts, hatches, solids and images.
#include "core/globaliunit.h"
#include "platform/drawingdb/dxfscrittoreinterno.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oderror.h"

#include <cmath>

namespace {

// Group 1 and 3 values of a multi-line text hold at most this many bytes each.
const size_t kPezzoTesto = 250;
// The distance between the baselines of two lines of text, in text heights.
const double kInterlineaTesto = 5.0 / 3.0;

} // namespace

// Entry point for one entity. The 2D writer is tried first and the 3D writer takes what it
// declines, so each must return true only when it has dealt with the entity, whether by writing it
// or by counting it as left out. m_ownerCorrente has to be set before the call, since the entity
// headers take their owner from it.
void ScrittoreDxf::scriviEntita(const OdDbEntity* entity, bool paperSpace)
{
    // Kept as state because inizioEntita reads it for every record begun from here on, including
    // the vertices of a polyline and the pieces of an exploded ellipse.
    m_paperSpaceCorrente = paperSpace;
    if (scriviEntita2d(entity) || scriviEntita3d(entity))
        return;
    // An entity that neither writer recognises stops the export with an error that describes it,
    // so it cannot vanish from the drawing unnoticed.
    throw OdError(eNotImplementedYet, OdString(("A " + descrizione(entity) + " cannot be written to a DXF file").c_str()));
}

// Short form for entities that stand directly in the current block or layout: the handle comes
// from the entity itself and the owner from m_ownerCorrente. Vertices and the texts made from a
// multi-line text need another owner or handle and call the long form.
void ScrittoreDxf::inizioEntita(const char* type, const OdDbEntity* entity, const char* subclass)
{
    inizioEntita(type, entity, uint64_t(entity->getDbHandle()), m_ownerCorrente, subclass);
}

// Writes the record's type and the properties shared by all entities, leaving the output ready for
// the groups of the entity's own class. Properties at their default are left out, because a DXF
// reader assumes the default when the group is absent. Handles, owners and subclass markers are
// written from release 2000 on and skipped for release 12. A null subclass writes no class marker
// after the common part.
void ScrittoreDxf::inizioEntita(const char* type, const OdDbEntity* entity, uint64_t handle, uint64_t owner,
                                const char* subclass)
{
    m_out.dxfString(0, type);
    if (!m_r12) {
        // A handle of 0 means that the record has no database object behind it, or one without a
        // handle yet, so a new one is drawn for it.
        m_out.handle64(5, handle ? handle : nuovoHandle());
        if (!entity->extensionDictionary().isNull()) {
            m_out.dxfString(102, "{ACAD_XDICTIONARY");
            m_out.handle64(360, handleDi(entity->extensionDictionary()));
            m_out.dxfString(102, "}");
            // The groups above only refer to the dictionary by handle. It is remembered here
            // because the object itself is not written as part of the entity.
            m_dizionariEstensione.push_back(entity->extensionDictionary());
        }
        m_out.handle64(330, owner);
        m_out.subClass("AcDbEntity");
    }
    if (m_paperSpaceCorrente)
        m_out.dxfInt(67, 1);
    m_out.dxfString(8, nomeRecord(m_layers, entity->layerId(), m_layerZero, L"layer", entity));
    const std::string& linetype = nomeRecord(m_linetypes, entity->linetypeId(), m_byLayer, L"line type", entity);
    // By layer is what a missing group 6 means, so it is not written. The second test is for
    // release 12, where m_byLayer may be spelled differently from the mixed-case "ByLayer" that a
    // record can carry.
    if (linetype != m_byLayer && !(m_r12 && linetype == "ByLayer"))
        m_out.dxfString(6, linetype);

    const OdCmColor color = entity->color();
    // By layer falls to the default case and writes nothing, again because a missing group 62
    // means just that. By block and foreground have fixed index values, 0 and 7.
    switch (color.colorMethod()) {
    case OdCmEntityColor::kByColor:
        // A true colour is written twice from release 2000 on: as its index colour in group 62 and
        // in full in group 420, packed as red, green, blue. For example 255, 128, 0 gives 16711680
        // + 32768 + 0 = 16744448. Release 12 gets the index alone, so the exact shade is lost
        // there.
        m_out.dxfInt(62, OdCmEntityColor::lookUpACI(color.red(), color.green(), color.blue()));
        if (!m_r12)
            m_out.dxfInt(420, int((color.red() << 16) | (color.green() << 8) | color.blue()));
        break;
    case OdCmEntityColor::kByACI:
    case OdCmEntityColor::kByDgnIndex: {
        const int index = color.colorIndex();
        // Indexes outside 0 to 255 write no group at all, which a reader takes as by layer.
        if (index >= 0 && index <= 255)
            m_out.dxfInt(62, index);
        break;
    }
    case OdCmEntityColor::kByBlock: m_out.dxfInt(62, 0); break;
    case OdCmEntityColor::kForeground: m_out.dxfInt(62, 7); break;
    default: break;
    }
    if (!m_r12 && entity->lineWeight() != OdDb::kLnWtByLayer)
        m_out.dxfInt(370, int(entity->lineWeight()));
    if (entity->linetypeScale() != 1.0)
        m_out.dxfReal(48, entity->linetypeScale());
    if (entity->visibility() == OdDb::kInvisible)
        m_out.dxfInt(60, 1);
    if (!m_r12 && subclass)
        m_out.subClass(subclass);
}

// Closes the vertex list of a polyline. Every POLYLINE written with group 66 set to 1 needs this
// record after its last vertex, or the reader would go on looking for vertices. It belongs to the
// polyline, hence the polyline's handle as owner and its layer, and it takes a new handle of its
// own.
void ScrittoreDxf::scriviSeqend(const OdDbEntity* owner)
{
    m_out.dxfString(0, "SEQEND");
    if (!m_r12) {
        m_out.handle64(5, nuovoHandle());
        m_out.handle64(330, uint64_t(owner->getDbHandle()));
        m_out.subClass("AcDbEntity");
    }
    m_out.dxfString(8, nomeRecord(m_layers, owner->layerId(), m_layerZero, L"layer", owner));
}

// Tries the plan entities one class after the other and returns true once the entity is dealt
// with. Each false is returned before any group has been written, so scriviEntita3d can start the
// record from scratch. The raw pointers taken from the casts stay good only as long as the caller
// holds the entity.
bool ScrittoreDxf::scriviEntita2d(const OdDbEntity* entity)
{
    if (const OdDbLine* line = OdDbLine::cast(entity).get()) {
        inizioEntita("LINE", entity, "AcDbLine");
        if (line->thickness() != 0.0)
            m_out.dxfReal(39, line->thickness());
        // DXF keeps the ends of a line in world coordinates, so they are written as they are.
        // Circles, arcs, texts and solids are stored in the plane of their normal instead, and
        // their points go through nelPiano first.
        m_out.punto(10, line->startPoint().x, line->startPoint().y, line->startPoint().z);
        m_out.punto(11, line->endPoint().x, line->endPoint().y, line->endPoint().z);
        normale(line->normal());
        return true;
    }
    if (const OdDbPoint* point = OdDbPoint::cast(entity).get()) {
        inizioEntita("POINT", entity, "AcDbPoint");
        m_out.punto(10, point->position().x, point->position().y, point->position().z);
        if (point->thickness() != 0.0)
            m_out.dxfReal(39, point->thickness());
        normale(point->normal());
        return true;
    }
    if (const OdDbArc* arc = OdDbArc::cast(entity).get()) {
        inizioEntita("ARC", entity, "AcDbCircle");
        if (arc->thickness() != 0.0)
            m_out.dxfReal(39, arc->thickness());
        const OdGePoint3d c = nelPiano(arc->normal(), arc->center());
        m_out.punto(10, c.x, c.y, c.z);
        m_out.dxfReal(40, arc->radius());
        normale(arc->normal());
        // An arc is a circle with an angular range: centre, radius and normal belong to the
        // AcDbCircle part, and the angles must follow the AcDbArc marker. Release 12 has the same
        // groups without the marker.
        if (!m_r12)
            m_out.subClass("AcDbArc");
        // The database holds angles in radians while DXF wants degrees here. The ellipse further
        // down is the exception, as its groups 41 and 42 are parameters in radians and are written
        // unconverted.
        m_out.dxfReal(50, arc->startAngle() * kGradiPerRadiante);
        m_out.dxfReal(51, arc->endAngle() * kGradiPerRadiante);
        return true;
    }
    if (const OdDbCircle* circle = OdDbCircle::cast(entity).get()) {
        inizioEntita("CIRCLE", entity, "AcDbCircle");
        if (circle->thickness() != 0.0)
            m_out.dxfReal(39, circle->thickness());
        const OdGePoint3d c = nelPiano(circle->normal(), circle->center());
        m_out.punto(10, c.x, c.y, c.z);
        m_out.dxfReal(40, circle->radius());
        normale(circle->normal());
        return true;
    }
    if (const OdDbEllipse* ellipse = OdDbEllipse::cast(entity).get()) {
        if (m_r12) {
            // Release 12 has no ellipse: the polyline along it stands in.
            OdRxObjectPtrArray parts;
            if (ellipse->explode(parts) != eOk)
                throw OdError(eInvalidInput, OdString(("The " + descrizione(entity) + " cannot be written").c_str()));
            for (const OdRxObjectPtr& part : parts)
                if (OdDbEntityPtr piece = OdDbEntity::cast(part.get()))
                    scriviEntita(piece.get(), m_paperSpaceCorrente);
            return true;
        }
        inizioEntita("ELLIPSE", entity, "AcDbEllipse");
        m_out.punto(10, ellipse->center().x, ellipse->center().y, ellipse->center().z);
        m_out.punto(11, ellipse->majorAxis().x, ellipse->majorAxis().y, ellipse->majorAxis().z);
        m_out.punto(210, ellipse->normal().x, ellipse->normal().y, ellipse->normal().z);
        m_out.dxfReal(40, ellipse->radiusRatio());
        m_out.dxfReal(41, ellipse->startAngle());
        m_out.dxfReal(42, ellipse->endAngle());
        return true;
    }
    if (const OdDbPolyline* pline = OdDbPolyline::cast(entity).get()) {
        const unsigned n = pline->numVerts();
        if (!m_r12) {
            inizioEntita("LWPOLYLINE", entity, "AcDbPolyline");
            // The vertex count comes before the vertices because the reader relies on it. The
            // vertices are 2D points in the polyline's plane, whose height is given once in group
            // 38.
            m_out.dxfInt(90, int(n));
            m_out.dxfInt(70, pline->isClosed() ? 1 : 0);
            m_out.dxfReal(43, pline->getConstantWidth());
            if (pline->elevation() != 0.0)
                m_out.dxfReal(38, pline->elevation());
            if (pline->thickness() != 0.0)
                m_out.dxfReal(39, pline->thickness());
            for (unsigned i = 0; i < n; ++i) {
                OdGePoint2d p;
                pline->getPointAt(i, p);
                double start = 0.0, end = 0.0;
                pline->getWidthsAt(i, start, end);
                m_out.punto2d(10, p.x, p.y);
                // Widths and bulge belong to the last group 10 written, so they must stay between
                // this vertex and the next. The bulge is the tangent of a quarter of the arc's
                // angle: 0 is a straight segment and 1 a half circle.
                if (start != 0.0 || end != 0.0) {
                    m_out.dxfReal(40, start);
                    m_out.dxfReal(41, end);
                }
                if (pline->getBulgeAt(i) != 0.0)
                    m_out.dxfReal(42, pline->getBulgeAt(i));
            }
            normale(pline->normal());
            return true;
        }
        // Release 12: the polyline with vertex entities.
        inizioEntita("POLYLINE", entity, nullptr);
        // Announces that vertex records follow, which is why scriviSeqend has to be called after
        // the loop, even when there are no vertices. The point in the next group carries just the
        // elevation; its x and y are always 0.
        m_out.dxfInt(66, 1);
        m_out.punto(10, 0.0, 0.0, pline->elevation());
        if (pline->thickness() != 0.0)
            m_out.dxfReal(39, pline->thickness());
        m_out.dxfInt(70, pline->isClosed() ? 1 : 0);
        if (pline->getConstantWidth() != 0.0) {
            m_out.dxfReal(40, pline->getConstantWidth());
            m_out.dxfReal(41, pline->getConstantWidth());
        }
        normale(pline->normal());
        const std::string& layer = nomeRecord(m_layers, entity->layerId(), m_layerZero, L"layer", entity);
        for (unsigned i = 0; i < n; ++i) {
            OdGePoint2d p;
            pline->getPointAt(i, p);
            double start = 0.0, end = 0.0;
            pline->getWidthsAt(i, start, end);
            // The vertices of this kind of polyline are not entities of their own, so there is
            // nothing to pass to inizioEntita. The record is written by hand with the polyline's
            // layer.
            m_out.dxfString(0, "VERTEX");
            m_out.dxfString(8, layer);
            m_out.punto(10, p.x, p.y, pline->elevation());
            if (start != 0.0 || end != 0.0) {
                m_out.dxfReal(40, start);
                m_out.dxfReal(41, end);
            }
            if (pline->getBulgeAt(i) != 0.0)
                m_out.dxfReal(42, pline->getBulgeAt(i));
            m_out.dxfInt(70, 0);
        }
        scriviSeqend(entity);
        return true;
    }
    if (const OdDb2dPolyline* pline = OdDb2dPolyline::cast(entity).get()) {
        inizioEntita("POLYLINE", entity, "AcDb2dPolyline");
        m_out.dxfInt(66, 1);
        m_out.punto(10, 0.0, 0.0, pline->elevation());
        if (pline->thickness() != 0.0)
            m_out.dxfReal(39, pline->thickness());
        // Bit 2 marks a curve-fitted polyline and bit 4 a spline-fitted one, combined with bit 1
        // for closed. A closed cubic spline polyline therefore gives 1 | 4 = 5 in group 70, and 6
        // in group 75 to tell cubic from quadratic.
        const int curve = pline->polyType() == OdDb::k2dFitCurvePoly ? 2 : pline->polyType() != OdDb::k2dSimplePoly ? 4 : 0;
        m_out.dxfInt(70, (pline->isClosed() ? 1 : 0) | curve);
        if (pline->polyType() == OdDb::k2dQuadSplinePoly || pline->polyType() == OdDb::k2dCubicSplinePoly)
            m_out.dxfInt(75, pline->polyType() == OdDb::k2dQuadSplinePoly ? 5 : 6);
        normale(pline->normal());
        for (OdDbObjectIteratorPtr it = pline->vertexIterator(); !it->done(); it->step()) {
            // This smart pointer must live until the end of the pass, because vertex is a raw
            // pointer to the same object.
            OdDbEntityPtr e = it->entity();
            const OdDb2dVertex* vertex = OdDb2dVertex::cast(e.get()).get();
            if (!vertex)
                continue;
            // Here the vertices are database objects, so they keep their own handle and name the
            // polyline as owner, not the block that contains it. The second marker, AcDb2dVertex,
            // comes after the general AcDbVertex.
            inizioEntita("VERTEX", vertex, uint64_t(vertex->getDbHandle()), uint64_t(entity->getDbHandle()),
                         "AcDbVertex");
            if (!m_r12)
                m_out.subClass("AcDb2dVertex");
            const OdGePoint3d p = vertex->position();
            // The height is taken from the polyline and not from the vertex, so all vertices lie
            // in one plane.
            m_out.punto(10, p.x, p.y, pline->elevation());
            if (vertex->startWidth() != 0.0 || vertex->endWidth() != 0.0) {
                m_out.dxfReal(40, vertex->startWidth());
                m_out.dxfReal(41, vertex->endWidth());
            }
            if (vertex->bulge() != 0.0)
                m_out.dxfReal(42, vertex->bulge());
            // Turns the vertex type, used as an index, into the DXF flag: 0 plain, 16 control
            // point of the spline frame, 8 point added by spline fitting, 1 point added by curve
            // fitting. The clamp below keeps an unexpected type inside the table.
            const int flags[] = {0, 16, 8, 1};
            m_out.dxfInt(70, flags[std::max(0, std::min(3, int(vertex->vertexType())))]);
        }
        scriviSeqend(entity);
        return true;
    }
    if (const OdDbMText* mtext = OdDbMText::cast(entity).get()) {
        if (m_r12) {
            scriviTestoR12(mtext);
            return true;
        }
        inizioEntita("MTEXT", entity, "AcDbMText");
        m_out.punto(10, mtext->location().x, mtext->location().y, mtext->location().z);
        m_out.dxfReal(40, mtext->textHeight());
        m_out.dxfReal(41, mtext->width());
        m_out.dxfInt(71, int(mtext->attachment()));
        m_out.dxfInt(72, 1);
        // The text is encoded before it is cut, since the limit counts the bytes that reach the
        // file and not the characters of the string.
        const std::string contents = FlussoDxf::codifica(mtext->contents(), true);
        size_t at = 0;
        // Full pieces go to group 3 and the remainder to group 1, which must come last. With 600
        // bytes this writes 250 and 250 in group 3 and 100 in group 1. With exactly 250 the loop
        // does not run and everything goes to group 1; an empty text still writes one empty group
        // 1.
        for (; contents.size() - at > kPezzoTesto; at += kPezzoTesto)
            m_out.dxfString(3, contents.substr(at, kPezzoTesto));
        m_out.dxfString(1, contents.substr(at));
        m_out.dxfString(7, nomeRecord(m_styles, mtext->textStyle(), m_standard, L"text style", entity));
        normale(mtext->normal());
        const OdGeVector3d d = mtext->direction();
        // The direction vector gives the text its rotation, so no angle is written beside it.
        m_out.punto(11, d.x, d.y, d.z);
        m_out.dxfReal(44, mtext->lineSpacingFactor());
        return true;
    }
    if (const OdDbText* text = OdDbText::cast(entity).get()) {
        // Attributes and their definitions also pass the cast to text, but need records of their
        // own. They are turned away here, before the TEXT record is begun.
        if (OdDbAttribute::cast(entity) || OdDbAttributeDefinition::cast(entity))
            return false;
        inizioEntita("TEXT", entity, "AcDbText");
        if (text->thickness() != 0.0)
            m_out.dxfReal(39, text->thickness());
        const OdGePoint3d p = nelPiano(text->normal(), text->position());
        m_out.punto(10, p.x, p.y, p.z);
        m_out.dxfReal(40, text->height());
        m_out.testo(1, text->textString());
        if (text->rotation() != 0.0)
            m_out.dxfReal(50, text->rotation() * kGradiPerRadiante);
        if (text->widthFactor() != 1.0)
            m_out.dxfReal(41, text->widthFactor());
        if (text->oblique() != 0.0)
            m_out.dxfReal(51, text->oblique() * kGradiPerRadiante);
        m_out.dxfString(7, nomeRecord(m_styles, text->textStyle(), m_standard, L"text style", entity));
        // The two mirror bits add up: mirrored in both directions gives 2 | 4 = 6. An unmirrored
        // text writes no group 71.
        const int mirror = (text->isMirroredInX() ? 2 : 0) | (text->isMirroredInY() ? 4 : 0);
        if (mirror)
            m_out.dxfInt(71, mirror);
        if (text->horizontalMode() != OdDb::kTextLeft)
            m_out.dxfInt(72, int(text->horizontalMode()));
        // The second point counts only when the text is not left-aligned on the baseline. In every
        // other alignment the reader places the text by it, so it must go with groups 72 and 73.
        if (text->horizontalMode() != OdDb::kTextLeft || text->verticalMode() != OdDb::kTextBase) {
            const OdGePoint3d a = nelPiano(text->normal(), text->alignmentPoint());
            m_out.punto(11, a.x, a.y, a.z);
        }
        normale(text->normal());
        // The marker is repeated on purpose: the vertical alignment in group 73 belongs to a
        // second AcDbText section of the TEXT record.
        if (!m_r12)
            m_out.subClass("AcDbText");
        if (text->verticalMode() != OdDb::kTextBase)
            m_out.dxfInt(73, int(text->verticalMode()));
        return true;
    }
    if (const OdDbHatch* hatch = OdDbHatch::cast(entity).get()) {
        if (m_r12) {
            // Release 12 has no hatch. The entity is counted as left out and reported as dealt
            // with; returning false would end in the error of scriviEntita and stop the whole
            // export.
            ++m_tralasciate;
            return true;
        }
        inizioEntita("HATCH", entity, "AcDbHatch");
        // Gives only the height of the hatch plane. The boundaries below are 2D points within that
        // plane.
        m_out.punto(10, 0.0, 0.0, hatch->elevation());
        m_out.punto(210, hatch->normal().x, hatch->normal().y, hatch->normal().z);
        m_out.testo(2, hatch->patternName());
        m_out.dxfInt(70, hatch->isSolidFill() ? 1 : 0);
        m_out.dxfInt(71, hatch->associative() ? 1 : 0);
        m_out.dxfInt(91, hatch->numLoops());
        for (int l = 0; l < hatch->numLoops(); ++l) {
            const int32_t type = hatch->loopTypeAt(l);
            m_out.dxfInt(92, type);
            // The loop type has just been written with its polyline bit, and the reader uses that
            // bit to choose between the two layouts below. The bit and the layout must therefore
            // always agree.
            if (type & OdDbHatch::kPolyline) {
                OdGePoint2dArray vertices;
                OdGeDoubleArray bulges;
                hatch->getLoopAt(l, vertices, bulges);
                // A loop with straight sides alone is flagged as having no bulges and leaves them
                // out. As soon as one is not zero, every vertex must carry a group 42, so vertices
                // beyond the end of the bulge array get 0.
                bool curve = false;
                for (int i = 0; i < bulges.length(); ++i)
                    curve = curve || bulges[i] != 0.0;
                m_out.dxfInt(72, curve ? 1 : 0);
                m_out.dxfInt(73, 1);
                m_out.dxfInt(93, vertices.length());
                for (int i = 0; i < vertices.length(); ++i) {
                    m_out.punto2d(10, vertices[i].x, vertices[i].y);
                    if (curve)
                        m_out.dxfReal(42, i < bulges.length() ? bulges[i] : 0.0);
                }
            } else {
                EdgeArray edges;
                hatch->getLoopAt(l, edges);
                m_out.dxfInt(93, edges.length());
                for (int i = 0; i < edges.length(); ++i) {
                    const OdGeCurve2d* edge = edges[i];
                    // Group 72 names the kind of edge, 1 line, 2 circular arc, 3 elliptical arc,
                    // and decides which groups the reader expects next. The type test also makes
                    // the static casts valid, so a new kind needs both its own test and its own
                    // number.
                    if (edge->type() == OdGeCurve2d::kLineSeg2d) {
                        const auto* seg = static_cast<const OdGeLineSeg2d*>(edge);
                        m_out.dxfInt(72, 1);
                        m_out.punto2d(10, seg->startPoint().x, seg->startPoint().y);
                        m_out.punto2d(11, seg->endPoint().x, seg->endPoint().y);
                    } else if (edge->type() == OdGeCurve2d::kCircArc2d) {
                        const auto* arc = static_cast<const OdGeCircArc2d*>(edge);
                        m_out.dxfInt(72, 2);
                        m_out.punto2d(10, arc->center().x, arc->center().y);
                        m_out.dxfReal(40, arc->radius());
                        m_out.dxfReal(50, arc->startAng() * kGradiPerRadiante);
                        m_out.dxfReal(51, arc->endAng() * kGradiPerRadiante);
                        // The flag says counterclockwise, the reverse of what isClockWise answers.
                        m_out.dxfInt(73, arc->isClockWise() ? 0 : 1);
                    } else if (edge->type() == OdGeCurve2d::kEllipArc2d) {
                        const auto* arc = static_cast<const OdGeEllipArc2d*>(edge);
                        m_out.dxfInt(72, 3);
                        m_out.punto2d(10, arc->center().x, arc->center().y);
                        m_out.punto2d(11, arc->majorAxis().x, arc->majorAxis().y);
                        m_out.dxfReal(40, arc->minorMajorRatio());
                        m_out.dxfReal(50, arc->startAng() * kGradiPerRadiante);
                        m_out.dxfReal(51, arc->endAng() * kGradiPerRadiante);
                        m_out.dxfInt(73, arc->isClockWise() ? 0 : 1);
                    } else {
                        throw OdError(eNotImplementedYet,
                                      OdString(("The spline boundary of " + descrizione(entity) +
                                                " cannot be written to a DXF file")
                                                   .c_str()));
                    }
                }
            }
            m_out.dxfInt(97, 0);
        }
        m_out.dxfInt(75, int(hatch->hatchStyle()));
        m_out.dxfInt(76, int(hatch->patternType()));
        // The pattern's angle, scale and lines are written for pattern fills alone, in agreement
        // with the solid flag in group 70 above. The number of lines comes before the lines, and
        // the number of dashes before each line's dashes.
        if (!hatch->isSolidFill()) {
            m_out.dxfReal(52, hatch->patternAngle() * kGradiPerRadiante);
            m_out.dxfReal(41, hatch->patternScale());
            m_out.dxfInt(77, hatch->patternDouble() ? 1 : 0);
            const OdHatchPattern& pattern = hatch->getPattern();
            m_out.dxfInt(78, pattern.length());
            for (int i = 0; i < pattern.length(); ++i) {
                const OdHatchPatternLine& line = pattern[i];
                m_out.dxfReal(53, line.m_dLineAngle * kGradiPerRadiante);
                m_out.punto2d(43, line.m_basePoint.x, line.m_basePoint.y);
                m_out.punto2d(45, line.m_patternOffset.x, line.m_patternOffset.y);
                m_out.dxfInt(79, line.m_dashes.length());
                for (int d = 0; d < line.m_dashes.length(); ++d)
                    m_out.dxfReal(49, line.m_dashes[d]);
            }
        }
        m_out.dxfInt(98, 1);
        m_out.punto2d(10, hatch->originPoint().x, hatch->originPoint().y);
        return true;
    }
    const bool solid = OdDbSolid::cast(entity);
    if (solid || OdDbTrace::cast(entity)) {
        // Solids and traces share their corners, thickness and normal through a common base class,
        // so one branch serves both. DXF does likewise: the two records differ in name but both
        // use the AcDbTrace marker.
        const OdDbQuattroAngoli* corners = solid ? static_cast<const OdDbQuattroAngoli*>(OdDbSolid::cast(entity).get())
                                                 : static_cast<const OdDbQuattroAngoli*>(OdDbTrace::cast(entity).get());
        inizioEntita(solid ? "SOLID" : "TRACE", entity, "AcDbTrace");
        for (uint16_t i = 0; i < 4; ++i) {
            OdGePoint3d p;
            corners->getPointAt(i, p);
            p = nelPiano(corners->normal(), p);
            // The corner number is added to the group code, so corners 0 to 3 become groups 10 to
            // 13.
            m_out.punto(10 + i, p.x, p.y, p.z);
        }
        if (corners->thickness() != 0.0)
            m_out.dxfReal(39, corners->thickness());
        normale(corners->normal());
        return true;
    }
    if (const OdDbRasterImage* image = OdDbRasterImage::cast(entity).get()) {
        // A wipeout also passes the cast to raster image and is left to the 3D writer.
        if (OdDbWipeout::cast(entity))
            return false;
        if (m_r12) {
            ++m_tralasciate;
            return true;
        }
        OdDbRasterImageDefPtr definition = OdDbRasterImageDef::cast(image->imageDefId().openObject().get());
        if (!definition)
            throw OdError(eInvalidInput, OdString(("The " + descrizione(entity) +
                                                   " has no image definition: the drawing cannot be written")
                                                      .c_str()));
        OdGeVector2d size = image->imageSize();
        // The image's own size in pixels is preferred, with the definition's as the fallback. If
        // neither is positive the export stops, because the vectors below are divided by this
        // size.
        if (size.x <= 0.0 || size.y <= 0.0)
            size = definition->size();
        if (size.x <= 0.0 || size.y <= 0.0)
            throw OdError(eInvalidInput, OdString(("The " + descrizione(entity) +
                                                   " has no size in pixels: the drawing cannot be written")
                                                      .c_str()));
        const uint64_t handle = uint64_t(entity->getDbHandle());
        // The reactor's handle is fixed now because the image must point to it in group 360. The
        // pair of reactor and image is stored under the definition, which can then be linked to
        // every image that uses it.
        const uint64_t reactor = nuovoHandle();
        m_reattori[image->imageDefId().stub()].push_back({reactor, handle});
        inizioEntita("IMAGE", entity, "AcDbRasterImage");
        OdGePoint3d origin;
        OdGeVector3d u, v;
        image->getOrientation(origin, u, v);
        m_out.dxfInt(90, 0);
        m_out.punto(10, origin.x, origin.y, origin.z);
        // The database gives the full sides of the image, DXF wants the step of a single pixel. A
        // side of 10 units across 2000 pixels becomes 0.005.
        m_out.punto(11, u.x / size.x, u.y / size.x, u.z / size.x);
        m_out.punto(12, v.x / size.y, v.y / size.y, v.z / size.y);
        m_out.punto2d(13, size.x, size.y);
        m_out.handle64(340, handleDi(image->imageDefId()));
        m_out.dxfInt(70, 3);
        m_out.dxfInt(280, 0);
        m_out.dxfInt(281, 50);
        m_out.dxfInt(282, 50);
        m_out.dxfInt(283, 0);
        m_out.handle64(360, reactor);
        m_out.dxfInt(71, 1);
        m_out.dxfInt(91, 2);
        // The clipping rectangle covers the whole image. Pixel centres lie on whole numbers, so
        // the edges are half a pixel out: 2000 by 1000 pixels run from -0.5, -0.5 to 1999.5,
        // 999.5.
        m_out.punto2d(14, -0.5, -0.5);
        m_out.punto2d(14, size.x - 0.5, size.y - 0.5);
        return true;
    }
    return false;
}

// Splits the plain text at its line breaks and writes a TEXT record for each line, all with the
// attachment, style and rotation of the original. Inline formatting is lost, as the plain text is
// used and not the contents with their codes.
void ScrittoreDxf::scriviTestoR12(const OdDbMText* mtext)
{
    // Release 12 has single-line texts only: one per line, stacked as the multi-line
    // text stacks them from its attachment point.
    const std::wstring plain = mtext->text().str();
    std::vector<std::wstring> lines;
    size_t start = 0;
    // The rest after the last break is always added, so there is at least one line, even for an
    // empty text, and lines.size() - 1 below cannot wrap around. A break at the very end gives an
    // empty last line.
    for (;;) {
        const size_t end = plain.find(L'\n', start);
        lines.push_back(plain.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    const int row = (int(mtext->attachment()) - 1) / 3;    // 0 top, 1 middle, 2 bottom
    const int column = (int(mtext->attachment()) - 1) % 3; // 0 left, 1 centre, 2 right
    const double step = kInterlineaTesto * mtext->textHeight() * mtext->lineSpacingFactor();
    // Height of the first line above the attachment point. With text height 3 and spacing factor 1
    // the step is 5, so three lines lie at 0, -5, -10 for top, 5, 0, -5 for middle and 10, 5, 0
    // for bottom attachment.
    const double first = row == 0 ? 0.0 : row == 1 ? step * double(lines.size() - 1) / 2.0 : step * double(lines.size() - 1);
    const OdGeVector3d x = mtext->direction().normal();
    // Points up the page within the text's plane, at right angles to the writing direction. It has
    // length 1, so the offsets below are true distances.
    const OdGeVector3d y = mtext->normal().crossProduct(x).normal();
    const double rotation = mtext->rotation();
    const OdDb::TextVertMode vertical = row == 0 ? OdDb::kTextTop : row == 1 ? OdDb::kTextVertMid : OdDb::kTextBottom;
    const std::string& style = nomeRecord(m_styles, mtext->textStyle(), m_standard, L"text style", mtext);
    for (size_t i = 0; i < lines.size(); ++i) {
        const double offset = first - step * double(i);
        const OdGePoint3d world = mtext->location() + y * offset;
        const OdGePoint3d p = nelPiano(mtext->normal(), world);
        // Several records come from one entity, so none may take over its handle: 0 is passed in
        // its place. Layer, colour and the other common properties still come from the multi-line
        // text.
        inizioEntita("TEXT", mtext, 0, m_ownerCorrente, nullptr);
        m_out.punto(10, p.x, p.y, p.z);
        m_out.dxfReal(40, mtext->textHeight());
        m_out.testo(1, OdString(lines[i]));
        if (rotation != 0.0)
            m_out.dxfReal(50, rotation * kGradiPerRadiante);
        m_out.dxfString(7, style);
        if (column != 0)
            m_out.dxfInt(72, column);
        // Written for every line, because the vertical mode here is top, middle or bottom and
        // never baseline, so the reader places the text by this point and not by group 10.
        m_out.punto(11, p.x, p.y, p.z);
        normale(mtext->normal());
        m_out.dxfInt(73, int(vertical));
    }
}
