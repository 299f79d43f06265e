/*
 * Keeps the instances of a model in append order and finds them by number. m_instances holds the
 * counted references; the dense table and the map hold plain pointers to the same instances. An
 * instance that createEntityInstance makes enters neither until it is appended, and both ways of
 * appending end in appendWithHandle, which keeps order, index and next number in step.
 */
#include "platform/ifc/oddaimodel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace OdDAI {

Model::Model(const OdIfc::IfcSchemaDef* schema)
    : m_schema(schema)
{
}

Model::~Model()
{
    // Instances still held elsewhere outlive the model: they must not reach back to it.
    for (const ApplicationInstancePtr& instance : m_instances)
        instance->detachFromModel();
}

void Model::release()
{
    if (--m_refs <= 0)
        delete this;
}

ApplicationInstancePtr Model::createEntityInstance(const char* entityName)
{
    if (!entityName || !m_schema)
        return ApplicationInstancePtr();
    const OdIfc::IfcEntityDef* entity = m_schema->findEntity(entityName);
    if (!entity || entity->abstract)
        return ApplicationInstancePtr();
    return ApplicationInstance::create(this, entity, std::string(), nullptr, 0);
}

OdDAIObjectId Model::appendEntityInstance(const ApplicationInstancePtr& instance)
{
    if (instance.isNull() || instance->owningModel() != this)
        return OdDAIObjectId();
    if (instance->isAppended())
        return instance->id();
    while (byHandle(m_nextHandle))
        ++m_nextHandle;
    appendWithHandle(instance, m_nextHandle);
    return instance->id();
}

bool Model::appendWithHandle(const ApplicationInstancePtr& instance, std::uint64_t handle)
{
    // Zero is refused because it is the handle of a null id.
    if (instance.isNull() || instance->isAppended() || handle == 0 || byHandle(handle))
        return false;
    // The table may only grow in proportion to the instances, so one huge number cannot claim huge
    // memory. In an empty model the limit is 4096: number 4000 goes to the table, 5000 to the map.
    if (handle < 4 * (m_instances.size() + 1024)) {
        if (handle >= m_byHandleDense.size())
            m_byHandleDense.resize(std::max<std::size_t>(std::size_t(handle) + 1, m_byHandleDense.size() * 2), nullptr);
        m_byHandleDense[std::size_t(handle)] = instance.get();
    } else {
        m_byHandle.emplace(handle, instance.get());
    }
    if (m_instances.size() == m_instances.capacity())
        m_instances.reserve(m_instances.size() * 2 + 1024);
    instance->setHandle(handle);
    instance->markAppended();
    m_instances.push_back(instance);
    // The maximum matters when numbers arrive out of order: after 10 and then 3, the next is still
    // 11.
    m_nextHandle = std::max(m_nextHandle, handle + 1);
    return true;
}

ApplicationInstance* Model::byHandle(std::uint64_t handle) const
{
    // An empty slot does not settle it: 5000 may have gone to the map before the table grew past
    // it.
    if (handle < m_byHandleDense.size() && m_byHandleDense[std::size_t(handle)])
        return m_byHandleDense[std::size_t(handle)];
    if (m_byHandle.empty())
        return nullptr;
    auto found = m_byHandle.find(handle);
    return found == m_byHandle.end() ? nullptr : found->second;
}

OdDAIObjectId Model::getEntityInstance(std::uint64_t handle) const
{
    return OdDAIObjectId(byHandle(handle));
}

OdDAIObjectIds Model::getEntityExtent(const char* entityName) const
{
    OdDAIObjectIds ids;
    if (!entityName)
        return ids;
    // A name the schema lacks selects untyped instances instead, by comparing their names with the
    // upper-cased one.
    const OdIfc::IfcEntityDef* entity = m_schema ? m_schema->findEntity(entityName) : nullptr;
    std::string upper(entityName);
    // toupper is undefined for negative values, hence the cast.
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const ApplicationInstancePtr& instance : m_instances) {
        if (entity ? instance->isKindOf(entity) : (instance->isUntyped() && instance->typeName() == upper))
            ids.push_back(instance->id());
    }
    return ids;
}

} // namespace OdDAI
