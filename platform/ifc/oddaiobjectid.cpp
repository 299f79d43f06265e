/*
 * Follows an id's plain pointer to its instance, for its number or a smart pointer.
 */
#include "platform/ifc/oddaiobjectid.h"

#include "platform/ifc/oddaiapplicationinstance.h"

std::uint64_t OdDAIObjectId::getHandle() const
{
    return m_instance ? m_instance->handle() : 0;
}

OdDAI::ApplicationInstancePtr OdDAIObjectId::openObject() const
{
    return OdDAI::ApplicationInstancePtr(m_instance);
}
