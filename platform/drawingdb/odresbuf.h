// Result buffers: a chain of (group code, value) pairs, the form of extended data and
// of xrecord contents. OdDxfCode says which kind of value a group code carries.
#ifndef ODRESBUF_H
#define ODRESBUF_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbclass.h"
#include "platform/drawingdb/oddbhandle.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/odstring.h"

#include <cstdint>
#include <vector>

class OdDbDatabase;
class OdDbObjectId;

namespace OdDxfCode {
enum Type {
    Unknown = 0, Name, String, Bool, Integer8, Integer16, Integer32, Double, Angle, Point,
    BinaryChunk, LayerName, Handle, ObjectId, SoftPointerId, HardPointerId, SoftOwnershipId,
    HardOwnershipId, Integer64
};
// The kind of value of a group code, as DXF files write it.
Type _getType(int code);
}

class OdResBuf;
using OdResBufPtr = OdSmartPtr<OdResBuf>;

class OdResBuf : public OdRxObject
{
    ODDB_RX_CLASS(OdResBuf)
public:
    static OdResBufPtr newRb(int restype = 0);

    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    int restype() const { return m_restype; }
    void setRestype(int restype) { m_restype = restype; }
    OdResBufPtr next() const { return m_next; }
    // Links `next` after this buffer and gives back what followed before.
    OdResBufPtr setNext(OdResBuf* next);
    // The last buffer of the chain that starts here.
    OdResBuf* last();
    // A copy of this buffer alone, without what follows it.
    OdResBufPtr copyOne() const;

    OdString getString() const { return m_string; }
    void setString(const OdString& value) { m_string = value; }
    bool getBool() const { return m_integer != 0; }
    int8_t getInt8() const { return int8_t(m_integer); }
    int16_t getInt16() const { return int16_t(m_integer); }
    int32_t getInt32() const { return int32_t(m_integer); }
    int64_t getInt64() const { return m_integer; }
    void setInt(int64_t value) { m_integer = value; }
    double getDouble() const { return m_double; }
    void setDouble(double value) { m_double = value; }
    OdGePoint3d getPoint3d() const { return m_point; }
    OdGePoint2d getPoint2d() const { return {m_point.x, m_point.y}; }
    void setPoint3d(const OdGePoint3d& value) { m_point = value; }
    OdDbHandle getHandle() const { return m_handle; }
    void setHandle(const OdDbHandle& value) { m_handle = value; }
    // The object of the handle in `database`; null when it has none.
    OdDbObjectId getObjectId(OdDbDatabase* database) const;
    const std::vector<uint8_t>& getBinaryChunk() const { return m_binary; }
    void setBinaryChunk(std::vector<uint8_t> value) { m_binary = std::move(value); }

private:
    long m_refs = 0;
    int m_restype = 0;
    OdResBufPtr m_next;
    OdString m_string;
    int64_t m_integer = 0;
    double m_double = 0.0;
    OdGePoint3d m_point;
    OdDbHandle m_handle;
    std::vector<uint8_t> m_binary;
};

#endif // ODRESBUF_H
