// The entities whose geometry dxflib reads for us: lines, arcs, circles, points,
// ellipses, rays, infinite lines, 3D faces, 2D solids, traces, lightweight polylines
// and block references. Each record handed over gets its index as handle, so the
// entity made from it is found again whatever dxflib skips.
#ifndef DXFGEOMETRIA_H
#define DXFGEOMETRIA_H

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfgruppi.h"
#include "platform/drawingdb/oddbentity.h"

#include <string>
#include <vector>

// True for the record types dxflib reads.
bool geometriaDaDxflib(std::string_view type);

class DxfGeometria
{
public:
    // Queues a record; gives its index.
    size_t aggiungi(const DxfRecord* record);
    // Runs dxflib over the queued records; entity(i) then gives what it made of record i
    // (null for a record it could not read), with the geometry only, in the plane of the
    // record (arcs, circles, solids, traces, polylines and references in their own
    // coordinates; lines, points, ellipses, rays and faces in world coordinates).
    void leggi();
    OdDbEntityPtr entity(size_t index) const;
    // The name of the block a block reference names, as read.
    std::string nomeBlocco(size_t index) const;

private:
    std::vector<const DxfRecord*> m_records;
    std::vector<OdDbEntityPtr> m_entities;
    std::vector<std::string> m_blockNames;
    friend class DxfGeometriaAdapter;
};

#endif // DXFGEOMETRIA_H
