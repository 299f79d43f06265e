// An IFC model: the instances of one file under one schema. The model creates
// instances of its schema's entities and numbers them as they are appended; the
// writer writes them in that order, and the reader appends them under the numbers
// the file gives.
#ifndef ODDAIMODEL_H
#define ODDAIMODEL_H

#include "core/globaliunit.h"
#include "platform/ifc/ifcschema.h"
#include "platform/ifc/oddaiapplicationinstance.h"
#include "platform/ifc/oddaiobjectid.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace OdDAI {

// How a model is opened; the program creates instances in kReadWrite.
enum SdaiAccessMode { kNoAccess = 0, kReadOnly = 1, kReadWrite = 2 };

class Model : public OdRxObject
{
public:
    explicit Model(const OdIfc::IfcSchemaDef* schema);
    ~Model() override;

    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    const OdIfc::IfcSchemaDef* schema() const { return m_schema; }

    // A new instance of the entity (name in any case), not yet in the model; null when
    // the schema has no such entity or it is abstract.
    ApplicationInstancePtr createEntityInstance(const char* entityName);
    // Adds the instance and gives its id; an instance already added gives its id
    // again. A null instance or one made by another model gives a null id.
    OdDAIObjectId appendEntityInstance(const ApplicationInstancePtr& instance);

    // Instances in the order they were appended.
    const std::vector<ApplicationInstancePtr>& instances() const { return m_instances; }
    std::size_t instanceCount() const { return m_instances.size(); }
    // The instance numbered `handle` (#handle), or a null id.
    OdDAIObjectId getEntityInstance(std::uint64_t handle) const;
    // Ids of the instances of an entity and its subtypes (name in any case), in order.
    OdDAIObjectIds getEntityExtent(const char* entityName) const;

    // For the reader: adds an instance under the number the file gives it. False
    // when that number is taken already.
    bool appendWithHandle(const ApplicationInstancePtr& instance, std::uint64_t handle);

private:
    long m_refs = 0;
    const OdIfc::IfcSchemaDef* m_schema;
    std::vector<ApplicationInstancePtr> m_instances;
    // Numbers are mostly dense (1, 2, 3…): those find their instance by position, the
    // rare far-off ones through the map.
    ApplicationInstance* byHandle(std::uint64_t handle) const;
    std::vector<ApplicationInstance*> m_byHandleDense;
    std::unordered_map<std::uint64_t, ApplicationInstance*> m_byHandle;
    std::uint64_t m_nextHandle = 1;
};

using ModelPtr = OdSmartPtr<Model>;

} // namespace OdDAI

#endif // ODDAIMODEL_H
