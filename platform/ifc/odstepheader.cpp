/*
 * Tells header entities apart by their headerType(), which makes each static downcast valid.
 */
#include "platform/ifc/odstepheader.h"

namespace OdDAI {

FileDescription* FileDescription::cast(HeaderEntity* entity)
{
    // Null gives null, so a result of getEntityByType() can be passed straight in.
    return entity && entity->headerType() == kFileDescription ? static_cast<FileDescription*>(entity) : nullptr;
}

FileName* FileName::cast(HeaderEntity* entity)
{
    return entity && entity->headerType() == kFileName ? static_cast<FileName*>(entity) : nullptr;
}

FileSchema* FileSchema::cast(HeaderEntity* entity)
{
    return entity && entity->headerType() == kFileSchema ? static_cast<FileSchema*>(entity) : nullptr;
}

HeaderEntity* HeaderSection::getEntityByType(int kind)
{
    // The pointers lead to the section's own members: callers must not delete them or use them
    // after the section is gone.
    switch (kind) {
    case kFileDescription: return &m_description;
    case kFileName: return &m_name;
    case kFileSchema: return &m_schema;
    default: return nullptr;
    }
}

} // namespace OdDAI
