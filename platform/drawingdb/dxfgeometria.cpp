/*
 * Rebuilds short DXF texts from queued records, has dxflib parse them and collects the entities it
 * reports. aggiungi() queues the records, leggi() parses them on one or more threads, and entity()
 * and nomeBlocco() then look results up by queue index. That index travels through dxflib as the
 * entity's handle, and the adapter picks the slot to fill by it. Both result vectors get their
 * full size before a thread starts and keep it while threads run, so different slots are written
 * without a lock. Records are held by pointer and must stay alive until leggi() returns.
 */
#include "platform/drawingdb/dxfgeometria.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cmath>
#include <QThread>

#include <istream>
#include <streambuf>
#include <string>
#include <thread>

namespace {

// A name added here needs its add... override in DxfGeometriaAdapter: without one the record would
// be queued and come back as a null entity. The match is exact, so "line" does not count as
// "LINE".
const char* const kTipiDxflib[] = {"LINE", "ARC", "CIRCLE", "POINT", "ELLIPSE", "XLINE", "RAY",
                                   "3DFACE", "SOLID", "TRACE", "LWPOLYLINE", "INSERT"};

double radianti(double degrees)
{
    return degrees * M_PI / 180.0;
}

// A template, so that solids and traces share it although their entity classes differ. The corners
// keep dxflib's order, 0 to 3.
template <class Corners>
void angoliQuattro(const DL_TraceData& data, Corners* entity)
{
    for (uint16_t i = 0; i < 4; ++i)
        entity->setPointAt(i, OdGePoint3d(data.x[i], data.y[i], data.z[i]));
}

} // namespace

class DxfGeometriaAdapter : public DL_CreationAdapter
{
public:
    explicit DxfGeometriaAdapter(DxfGeometria& owner) : m_owner(owner) {}

    void addLine(const DL_LineData& d) override
    {
        OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
        line->setStartPoint({d.x1, d.y1, d.z1});
        line->setEndPoint({d.x2, d.y2, d.z2});
        metti(line.get());
    }
    void addArc(const DL_ArcData& d) override
    {
        OdSmartPtr<OdDbArc> arc = OdDbArc::createObject();
        arc->setCenter({d.cx, d.cy, d.cz});
        arc->setRadius(d.radius);
        // dxflib hands arc angles over in degrees: 90 becomes about 1.5708 here. The ellipse
        // parameters in addEllipse() are radians in the format already and pass unchanged.
        arc->setStartAngle(radianti(d.angle1));
        arc->setEndAngle(radianti(d.angle2));
        metti(arc.get());
    }
    void addCircle(const DL_CircleData& d) override
    {
        OdSmartPtr<OdDbCircle> circle = OdDbCircle::createObject();
        circle->setCenter({d.cx, d.cy, d.cz});
        circle->setRadius(d.radius);
        metti(circle.get());
    }
    void addPoint(const DL_PointData& d) override
    {
        OdSmartPtr<OdDbPoint> point = OdDbPoint::createObject();
        point->setPosition({d.x, d.y, d.z});
        metti(point.get());
    }
    void addEllipse(const DL_EllipseData& d) override
    {
        OdSmartPtr<OdDbEllipse> ellipse = OdDbEllipse::createObject();
        // The normal is fixed to Z because an extrusion in the record (codes 210 to 230) does not
        // get past codiceGeometrico().
        ellipse->set({d.cx, d.cy, d.cz}, OdGeVector3d::kZAxis, {d.mx, d.my, d.mz}, d.ratio, d.angle1, d.angle2);
        metti(ellipse.get());
    }
    void addXLine(const DL_XLineData& d) override
    {
        OdSmartPtr<OdDbXline> xline = OdDbXline::createObject();
        xline->setBasePoint({d.bx, d.by, d.bz});
        xline->setUnitDir(OdGeVector3d(d.dx, d.dy, d.dz).normal());
        metti(xline.get());
    }
    void addRay(const DL_RayData& d) override
    {
        OdSmartPtr<OdDbRay> ray = OdDbRay::createObject();
        ray->setBasePoint({d.bx, d.by, d.bz});
        ray->setUnitDir(OdGeVector3d(d.dx, d.dy, d.dz).normal());
        metti(ray.get());
    }
    void add3dFace(const DL_3dFaceData& d) override
    {
        OdSmartPtr<OdDbFace> face = OdDbFace::createObject();
        for (uint16_t i = 0; i < 4; ++i)
            face->setVertexAt(i, OdGePoint3d(d.x[i], d.y[i], d.z[i]));
        metti(face.get());
    }
    void addSolid(const DL_SolidData& d) override
    {
        OdSmartPtr<OdDbSolid> solid = OdDbSolid::createObject();
        angoliQuattro(d, solid.get());
        solid->setThickness(d.thickness);
        metti(solid.get());
    }
    void addTrace(const DL_TraceData& d) override
    {
        OdSmartPtr<OdDbTrace> trace = OdDbTrace::createObject();
        angoliQuattro(d, trace.get());
        trace->setThickness(d.thickness);
        metti(trace.get());
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        m_polyline = OdDbPolyline::createObject();
        // Bit 1 alone says closed: flags 129 give a closed polyline, 128 an open one.
        m_polyline->setClosed((d.flags & 1) != 0);
        m_polyline->setElevation(d.elevation);
        // Stored while still empty: the slot and m_polyline point to the same object, so the
        // vertices that addVertex() adds afterwards show up in the stored entity.
        metti(m_polyline.get());
    }
    void addVertex(const DL_VertexData& d) override
    {
        // Inserting at numVerts() appends, which keeps the file's vertex order. A vertex that
        // arrives with no polyline open is ignored.
        if (m_polyline)
            m_polyline->addVertexAt(m_polyline->numVerts(), OdGePoint2d(d.x, d.y), d.bulge);
    }
    void addInsert(const DL_InsertData& d) override
    {
        OdSmartPtr<OdDbBlockReference> reference;
        if (d.cols > 1 || d.rows > 1) {
            OdSmartPtr<OdDbMInsertBlock> grid = OdDbMInsertBlock::createObject();
            // Clamped before the narrowing cast: 40000 columns would otherwise wrap to -25536 in
            // 16 bits.
            grid->setGrid(int16_t(std::min(d.cols, 32767)), int16_t(std::min(d.rows, 32767)), d.colSp, d.rowSp);
            reference = grid;
        } else {
            reference = OdDbBlockReference::createObject();
        }
        reference->setPosition({d.ipx, d.ipy, d.ipz});
        reference->setScaleFactors(OdGeScale3d(d.sx, d.sy, d.sz));
        reference->setRotation(radianti(d.angle));
        const size_t index = metti(reference.get());
        // The size_t(-1) that metti() returns for a missing slot fails this test too, so no name
        // is written for a reference that was not stored.
        if (index < m_owner.m_blockNames.size())
            m_owner.m_blockNames[index] = d.name;
    }
    // Lets go of the finished polyline, so that a stray vertex after it cannot be added to it.
    void endEntity() override { m_polyline = nullptr; }

private:
    // Puts the entity in the slot its handle names and returns that index. A negative handle or
    // one past the queue stores nothing and gives size_t(-1).
    size_t metti(OdDbEntity* entity)
    {
        const long index = long(getAttributes().getHandle());
        if (index < 0 || size_t(index) >= m_owner.m_entities.size())
            return size_t(-1);
        m_owner.m_entities[size_t(index)] = OdDbEntityPtr(entity);
        return size_t(index);
    }

    DxfGeometria& m_owner;
    OdSmartPtr<OdDbPolyline> m_polyline;
};

bool geometriaDaDxflib(std::string_view type)
{
    for (const char* known : kTipiDxflib)
        if (type == std::string_view(known))
            return true;
    return false;
}

size_t DxfGeometria::aggiungi(const DxfRecord* record)
{
    // The pointer is kept, not the record. An index queued after leggi() has no slot until leggi()
    // runs again, and entity() gives null for it.
    m_records.push_back(record);
    return m_records.size() - 1;
}

namespace {

// Codes dxflib reads geometry from: the block name, points, lengths, angles, flags and
// counts; layers, colours, markers and the rest are read by hand.
bool codiceGeometrico(int code)
{
    return code == 2 || (code >= 10 && code <= 79) || code == 90;
}

// One ENTITIES section of records first..last-1: their geometry pairs, with our index
// as handle and the vertex count of lightweight polylines set to the vertices there
// (dxflib allocates by it).
std::string testoPerDxflib(const std::vector<const DxfRecord*>& records, size_t first, size_t last)
{
    std::string text;
    text.reserve((last - first) * 120 + 64);
    text += "0\nSECTION\n2\nENTITIES\n";
    char number[32];
    for (size_t i = first; i < last; ++i) {
        const DxfRecord& record = *records[i];
        text += "0\n";
        text.append(record.type);
        // The handle is written in hexadecimal, as the format has it: record 31 becomes "1F", and
        // metti() gets 31 back. The record's own code 5 is not copied, so it cannot replace the
        // index.
        std::snprintf(number, sizeof number, "\n5\n%zX\n", i);
        text += number;
        const bool lwpolyline = record.type == "LWPOLYLINE";
        if (lwpolyline) {
            size_t vertices = 0;
            for (const DxfCoppia& pair : record.pairs)
                vertices += pair.code == 10 ? 1 : 0;
            // Counted from the code 10 pairs and written ahead of them: a record that claims a
            // million vertices but holds four gets 90 = 4. The record's own 90 is skipped below.
            std::snprintf(number, sizeof number, "90\n%zu\n", vertices);
            text += number;
        }
        for (const DxfCoppia& pair : record.pairs) {
            if (!codiceGeometrico(pair.code) || (lwpolyline && pair.code == 90))
                continue;
            std::snprintf(number, sizeof number, "%d\n", pair.code);
            text += number;
            text.append(pair.value);
            text += '\n';
        }
    }
    text += "0\nENDSEC\n0\nEOF\n";
    return text;
}

// dxflib reads a stream: this one reads the text built for it in place, where a string
// stream would first copy it (megabytes for a large drawing, touched only to be freed).
class TestoInLettura : public std::streambuf
{
public:
    // The whole text becomes the read area, and the inherited underflow() reports the end after
    // its last byte. The string must outlive this buffer and keep its storage.
    explicit TestoInLettura(std::string& testo)
    {
        char* inizio = testo.data();
        setg(inizio, inizio, inizio + testo.size());
    }
};

// Large drawings are handed to dxflib in parts, read side by side: each part has its
// own reader and fills only its own slots. Parts small enough that a drawing of a
// hundred thousand entities keeps every core busy, large enough that a thread pays.
const size_t kRecordPerParte = 4000;

} // namespace

void DxfGeometria::leggi()
{
    m_entities.assign(m_records.size(), OdDbEntityPtr());
    m_blockNames.assign(m_records.size(), std::string());
    if (m_records.empty())
        return;
    // With 10000 records and 8 cores this gives 3 parts of up to 3334 records, starting at 0, 3334
    // and 6668. The inner max keeps one part when the core count is unknown.
    const size_t parts = std::min<size_t>((m_records.size() + kRecordPerParte - 1) / kRecordPerParte,
                                          size_t(std::max(1, QThread::idealThreadCount())));
    const size_t perPart = (m_records.size() + parts - 1) / parts;
    auto leggiParte = [this, perPart](size_t part) {
        const size_t first = part * perPart;
        const size_t last = std::min(m_records.size(), first + perPart);
        if (first >= last)
            return;
        // What dxflib cannot read stays without geometry and is left out by the reader.
        try {
            std::string testo = testoPerDxflib(m_records, first, last);
            TestoInLettura lettura(testo);
            std::istream stream(&lettura);
            DxfGeometriaAdapter adapter(*this);
            DL_Dxf dxf;
            dxf.in(stream, &adapter);
        } catch (...) {
            // The exception has to stop here, since one that leaves a thread's function ends the
            // program. Entities stored before it keep their slots.
            qCWarning(logPiattaforma, "DXF: dxflib gave up on records %zu to %zu", first, last);
        }
    };
    std::vector<std::thread> threads;
    for (size_t part = 1; part < parts; ++part)
        threads.emplace_back(leggiParte, part);
    // The calling thread takes the first part itself, so up to 4000 records start no extra thread.
    // The joins must come before the return, because the threads use this object and the local
    // lambda's data.
    leggiParte(0);
    for (std::thread& thread : threads)
        thread.join();
}

OdDbEntityPtr DxfGeometria::entity(size_t index) const
{
    return index < m_entities.size() ? m_entities[index] : OdDbEntityPtr();
}

std::string DxfGeometria::nomeBlocco(size_t index) const
{
    return index < m_blockNames.size() ? m_blockNames[index] : std::string();
}
