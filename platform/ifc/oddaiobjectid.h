// The id of an instance appended to an IFC model: what attributes refer to and what
// the writer numbers #1, #2… Ids stay valid while the model that gave them lives.
#ifndef ODDAIOBJECTID_H
#define ODDAIOBJECTID_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odarray.h"
#include "platform/drawingdb/odsmartptr.h"

#include <cstdint>

namespace OdDAI {
class ApplicationInstance;
using ApplicationInstancePtr = OdSmartPtr<ApplicationInstance>;
}

class OdDAIObjectId
{
public:
    OdDAIObjectId() = default;
    explicit OdDAIObjectId(OdDAI::ApplicationInstance* instance) : m_instance(instance) {}

    bool isNull() const { return !m_instance; }
    bool isValid() const { return m_instance != nullptr; }
    // The instance's number in its model (#n of the file); 0 for a null id.
    std::uint64_t getHandle() const;
    // The instance; null for a null id.
    OdDAI::ApplicationInstancePtr openObject() const;
    OdDAI::ApplicationInstance* instance() const { return m_instance; }

    bool operator==(const OdDAIObjectId& other) const { return m_instance == other.m_instance; }
    bool operator!=(const OdDAIObjectId& other) const { return m_instance != other.m_instance; }
    bool operator<(const OdDAIObjectId& other) const { return m_instance < other.m_instance; }

private:
    OdDAI::ApplicationInstance* m_instance = nullptr;
};

using OdDAIObjectIds = OdArray<OdDAIObjectId>;

#endif // ODDAIOBJECTID_H
