// An entity instance of an IFC model: its entity of the schema and its attributes,
// set and read by name. An instance made by the model belongs to it once appended;
// an instance read from a file whose entity the schema lacks is untyped: its values
// are kept by position and its entity name as the file spells it.
#ifndef ODDAIAPPLICATIONINSTANCE_H
#define ODDAIAPPLICATIONINSTANCE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxobject.h"
#include "platform/ifc/ifcschema.h"
#include "platform/ifc/oddaiobjectid.h"
#include "platform/ifc/odifcattribute.h"
#include "platform/ifc/odrxvalue.h"

#include <cstdint>
#include <string>

namespace OdDAI {

class Model;

class ApplicationInstance : public OdRxObject
{
public:
    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    // The entity of the schema; null for an untyped instance.
    const OdIfc::IfcEntityDef* entityDef() const { return m_entity; }
    // The entity name in upper case (IFCWALL), or as the file wrote it when untyped.
    const std::string& typeName() const;
    bool isUntyped() const { return m_entity == nullptr; }
    // True when the instance is of the entity `name` or of a subtype (case ignored).
    bool isKindOf(const char* name) const;
    bool isKindOf(const OdIfc::IfcEntityDef* entity) const;

    // The instance's id once appended to its model, else null.
    OdDAIObjectId id() const;
    std::uint64_t handle() const { return m_handle; }
    Model* owningModel() const { return m_model; }

    // Sets an attribute by its lower-case name. False, and nothing changes, when the
    // entity has no such attribute (as IFC2X3 lacks some of IFC4's), when it is
    // derived, or when the value does not fit its type (a text for a number, a
    // literal outside the enumeration, an id of another model, a malformed GlobalId).
    // An integer for an enumeration is taken as the literal's position; one past the
    // last literal leaves the attribute unset.
    bool putAttr(const char* lowerName, const OdRxValue& value);
    bool putAttr(OdIfc::OdIfcAttribute attribute, const OdRxValue& value);
    bool putAttrCaseInsensitive(const char* name, const OdRxValue& value);
    // Clears an attribute back to unset ($).
    bool unsetAttr(const char* name);

    // The value of an attribute (name in any case); unset when not set or unknown.
    const OdRxValue& getAttr(const char* name) const;
    const OdRxValue& getAttr(OdIfc::OdIfcAttribute attribute) const;
    bool testAttr(const char* name) const { return !getAttr(name).isUnset(); }

    // Values by position, as the file lists them (typed and untyped instances alike).
    int attributeCount() const { return m_count; }
    const OdRxValue& attributeAt(int index) const;

    // For the model and the reader. An instance and its values are one allocation
    // (a file holds hundreds of thousands): `values` (may be null) are moved in, and a
    // typed instance gets at least its entity's attributes, derived ones marked.
    static ApplicationInstancePtr create(Model* model, const OdIfc::IfcEntityDef* entity, std::string untypedName,
                                         OdRxValue* values, int count);
    OdRxValue* values() { return reinterpret_cast<OdRxValue*>(this + 1); }
    void setHandle(std::uint64_t handle) { m_handle = handle; }
    bool isAppended() const { return m_appended; }
    void markAppended() { m_appended = true; }
    void detachFromModel() { m_model = nullptr; }

private:
    ApplicationInstance(Model* model, const OdIfc::IfcEntityDef* entity, std::string untypedName, int count);
    ~ApplicationInstance() override = default;
    const OdRxValue* valori() const { return reinterpret_cast<const OdRxValue*>(this + 1); }
    bool setValue(int index, const OdRxValue& value);

    long m_refs = 0;
    Model* m_model;
    const OdIfc::IfcEntityDef* m_entity;
    std::string m_untypedName;
    std::uint64_t m_handle = 0;
    int m_count = 0;
    bool m_appended = false;
};

using ApplicationInstancePtr = OdSmartPtr<ApplicationInstance>;

} // namespace OdDAI

namespace OdIfc {
using OdIfcInstance = OdDAI::ApplicationInstance;
using OdIfcInstancePtr = OdDAI::ApplicationInstancePtr;
} // namespace OdIfc

#endif // ODDAIAPPLICATIONINSTANCE_H
