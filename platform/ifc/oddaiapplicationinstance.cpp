/*
 * Stores one entity instance as a header followed in the same memory block by its attribute
 * values, and guards what may be written there. Writes by name look up the attribute's index, then
 * pass through one conversion that fits the value to the schema type or refuses it. Reads return
 * references into the block, or a shared unset value when there is nothing to return. An instance
 * without an entity definition keeps only its type name and its values by position, so access by
 * attribute name finds nothing on it. Lifetime is counted, and the last release destroys the
 * values and frees the block.
 */
#include "platform/ifc/oddaiapplicationinstance.h"

#include "platform/ifc/oddaimodel.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <new>
#include <cstring>

namespace OdDAI {

namespace {

// Gives the getters something to refer to when an attribute is missing, since they return by
// reference. Callers therefore can't tell a missing attribute from one that is present but unset.
const OdRxValue& valoreAssente()
{
    static const OdRxValue assente{};
    return assente;
}

// Takes a length, so the text need not end in a null. The cast to unsigned char is needed because
// toupper is undefined for negative char values, which bytes above 127 become where char is
// signed.
std::string maiuscoloIstanza(const char* data, std::size_t size)
{
    std::string out(data, size);
    for (char& c : out)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The value as the attribute's type holds it, or false when it does not fit.
bool adattaValore(const OdIfc::IfcTypeDef* type, const OdRxValue& in, const Model* model, OdRxValue& out)
{
    using OdIfc::IfcValueKind;
    // Unset fits every type, optional or not, so this comes before the look at the type. Lists are
    // stricter and refuse unset items themselves.
    if (in.kind() == OdRxValue::kUnset) {
        out = OdRxValue();
        return true;
    }
    switch (type->kind) {
    case IfcValueKind::Text:
    case IfcValueKind::Binary:
        if (in.kind() != OdRxValue::kText)
            return false;
        // Only this one type has its content checked; other text and binary values pass as they
        // are.
        if (type->upperName == "IFCGLOBALLYUNIQUEID"
            && !CompressedGUID::isValidText(in.textData(), in.textSize()))
            return false;
        out = in;
        return true;
    case IfcValueKind::Integer:
        if (in.kind() != OdRxValue::kInteger)
            return false;
        out = in;
        return true;
    case IfcValueKind::Real:
        // A file has no way to write an infinite or undefined number.
        if ((in.kind() != OdRxValue::kReal && in.kind() != OdRxValue::kInteger) || !std::isfinite(in.real()))
            return false;
        // Integers are widened here, so 3 is stored as the real 3.0 and readers find a single kind
        // in a real attribute.
        out = OdRxValue(in.real());
        return true;
    case IfcValueKind::Boolean:
        if (in.kind() == OdRxValue::kBoolean) {
            out = in;
            return true;
        }
        // A logical narrows to a boolean only when it is true or false; Unknown has no boolean
        // counterpart and is refused.
        if (in.kind() == OdRxValue::kLogical && in.logical() != Logical::Unknown) {
            out = OdRxValue(in.boolean());
            return true;
        }
        return false;
    case IfcValueKind::Logical:
        if (in.kind() != OdRxValue::kBoolean && in.kind() != OdRxValue::kLogical)
            return false;
        out = OdRxValue(in.logical());
        return true;
    case IfcValueKind::Enum: {
        if (in.kind() == OdRxValue::kInteger) {
            // An integer is the literal's position; one past the last is the unset value.
            const long long n = in.integer();
            // For IfcDoorTypeEnum, with five literals, 1 gives GATE, 4 gives NOTDEFINED, 5 unsets
            // the attribute, and -1 or 6 is refused.
            const long long count = (long long)type->literals.size();
            if (n == count) {
                out = OdRxValue();
                return true;
            }
            if (n < 0 || n > count)
                return false;
            out = OdRxValue::enumeration(type->literals[std::size_t(n)].c_str());
            return true;
        }
        if (in.kind() != OdRxValue::kText && in.kind() != OdRxValue::kEnum)
            return false;
        // Accepts a literal in any case, with or without the dots used in STEP files: ".gate."
        // becomes ".GATE." and then "GATE". The length test keeps a lone "." from counting as both
        // the opening and the closing dot.
        std::string literal = maiuscoloIstanza(in.textData(), in.textSize());
        if (literal.size() >= 2 && literal.front() == '.' && literal.back() == '.')
            literal = literal.substr(1, literal.size() - 2);
        if (type->literalIndex(literal.c_str()) < 0)
            return false;
        out = OdRxValue::enumeration(literal.c_str());
        return true;
    }
    case IfcValueKind::Entity: {
        if (in.kind() != OdRxValue::kId)
            return false;
        const ApplicationInstance* target = in.id().instance();
        // References may not cross models: the target must exist and belong to the same model as
        // the instance being written.
        if (!target || target->owningModel() != model)
            return false;
        // A subtype is welcome where its supertype is asked for, so an IfcPolyline fits an
        // IfcCurve attribute. A target with no entity definition can't be compared and is
        // accepted.
        if (target->entityDef() && !target->entityDef()->isSubtypeOf(type->entity))
            return false;
        out = in;
        return true;
    }
    case IfcValueKind::Select:
        // An instance reference is tested for its model alone; its entity is not compared with the
        // select's members.
        if (in.kind() == OdRxValue::kId) {
            const ApplicationInstance* target = in.id().instance();
            if (!target || target->owningModel() != model)
                return false;
            out = in;
            return true;
        }
        if (in.kind() == OdRxValue::kTyped && model && model->schema()
            && model->schema()->findType(in.typeName())) {
            // The value inside is fitted to the type it names, not to the select, so a typed
            // IfcLabel must hold text.
            const OdIfc::IfcTypeDef* inner = model->schema()->findType(in.typeName());
            OdRxValue adattato;
            // A typed value has to name a concrete type, so one that names another select is
            // refused.
            if (inner->kind == IfcValueKind::Select || !adattaValore(inner, in.typedValue(), model, adattato))
                return false;
            // The name is stored in the schema's upper-case spelling, whatever case the caller
            // used.
            out = OdRxValue::typed(inner->upperName.c_str(), adattato);
            return true;
        }
        return false;
    case IfcValueKind::List: {
        if (in.kind() != OdRxValue::kList)
            return false;
        // Items are converted into a separate array, so one bad or unset item refuses the whole
        // list and leaves the output untouched. Nested lists such as CoordList work by recursion,
        // one level for each pair of brackets.
        OdArray<OdRxValue> items;
        items.resize(std::size_t(in.listSize()));
        for (int i = 0; i < in.listSize(); ++i) {
            if (in.at(i).isUnset() || !adattaValore(type->item, in.at(i), model, items[std::size_t(i)]))
                return false;
        }
        out = OdRxValue(items);
        return true;
    }
    }
    return false;
}

} // namespace

// Fills in the header alone. The values behind it are still raw memory at this point, and create
// must construct all of them before the instance is used.
ApplicationInstance::ApplicationInstance(Model* model, const OdIfc::IfcEntityDef* entity, std::string untypedName,
                                         int count)
    : m_model(model)
    , m_entity(entity)
    , m_untypedName(std::move(untypedName))
    , m_count(count)
{
}

// Builds the header and its values in a single allocation. The given values are moved from, so the
// caller's array is left with spent objects, and they are stored without being fitted to the
// attribute types as setValue would do.
ApplicationInstancePtr ApplicationInstance::create(Model* model, const OdIfc::IfcEntityDef* entity,
                                                   std::string untypedName, OdRxValue* values, int count)
{
    // The first value starts right where the header ends, so the header's size must be a multiple
    // of the value's alignment.
    static_assert(sizeof(ApplicationInstance) % alignof(OdRxValue) == 0, "values follow the instance aligned");
    const int attese = entity ? int(entity->attributes.size()) : 0;
    // Taking the larger count gives each schema attribute a slot and still keeps surplus values.
    // IfcActorRole has three attributes: one given value makes three slots, five given values make
    // five. Writes by attribute index rely on this.
    const int totale = std::max(count, attese);
    void* memoria = ::operator new(sizeof(ApplicationInstance) + sizeof(OdRxValue) * std::size_t(totale));
    auto* instance = new (memoria) ApplicationInstance(model, entity, entity ? std::string() : std::move(untypedName), totale);
    OdRxValue* slot = instance->values();
    for (int i = 0; i < totale; ++i) {
        // A given value wins over the derived mark. Slots left over get that mark where the entity
        // derives the attribute, such as Dimensions in IfcSIUnit, and are unset otherwise. A null
        // array is treated as if no values had been given.
        if (i < count && values)
            new (slot + i) OdRxValue(std::move(values[i]));
        else if (i < attese && entity->attributes[std::size_t(i)].derivedHere)
            new (slot + i) OdRxValue(OdRxValue::derived());
        else
            new (slot + i) OdRxValue;
    }
    return ApplicationInstancePtr(instance);
}

// The caller must not touch the instance afterwards unless it holds another reference, as this may
// have been the last one.
void ApplicationInstance::release()
{
    if (--m_refs > 0)
        return;
    // Undoes create in reverse: the values were constructed in place, so they are destroyed by
    // hand, then the header, and last the raw block is returned. A plain delete would skip the
    // values' destructors.
    OdRxValue* slot = values();
    for (int i = 0; i < m_count; ++i)
        slot[i].~OdRxValue();
    this->~ApplicationInstance();
    ::operator delete(static_cast<void*>(this));
}

const std::string& ApplicationInstance::typeName() const
{
    return m_entity ? m_entity->upperName : m_untypedName;
}

// Without an entity there is no inheritance to follow, so only the instance's own name matches, in
// any case, provided the stored name is upper case. With an entity, the name is looked up in the
// model's schema and supertypes match too; a name the schema lacks gives false.
bool ApplicationInstance::isKindOf(const char* name) const
{
    if (!m_entity)
        return maiuscoloIstanza(name, std::strlen(name)) == m_untypedName;
    if (!m_model || !m_model->schema())
        return false;
    const OdIfc::IfcEntityDef* other = m_model->schema()->findEntity(name);
    return other && m_entity->isSubtypeOf(other);
}

// Skips the lookup by name for callers that already hold the definition. An untyped instance gives
// false here, even if its name would match.
bool ApplicationInstance::isKindOf(const OdIfc::IfcEntityDef* entity) const
{
    return m_entity && entity && m_entity->isSubtypeOf(entity);
}

// An instance has a null id until it is marked as appended. The cast is needed because the id
// refers to a non-const instance, while this method is const.
OdDAIObjectId ApplicationInstance::id() const
{
    return m_appended ? OdDAIObjectId(const_cast<ApplicationInstance*>(this)) : OdDAIObjectId();
}

// The common end of the write methods that take a value. A negative index, the sign of a failed
// name lookup, gives false; the upper bound is not tested, so the index must come from this
// entity's own attributes.
bool ApplicationInstance::setValue(int index, const OdRxValue& value)
{
    if (!m_entity || index < 0)
        return false;
    const OdIfc::IfcAttributeDef& attribute = m_entity->attributes[std::size_t(index)];
    if (attribute.derivedHere)
        return false;
    // Conversion goes to a local first, so a refused value leaves the old one in place.
    OdRxValue adattato;
    if (!adattaValore(attribute.type, value, m_model, adattato))
        return false;
    values()[index] = std::move(adattato);
    return true;
}

// An unknown name needs no test here, because setValue refuses the negative index that the lookup
// yields.
bool ApplicationInstance::putAttr(const char* lowerName, const OdRxValue& value)
{
    return m_entity && lowerName && setValue(m_entity->attributeIndex(lowerName), value);
}

bool ApplicationInstance::putAttr(OdIfc::OdIfcAttribute attribute, const OdRxValue& value)
{
    return putAttr(OdIfc::attributeName(attribute), value);
}

bool ApplicationInstance::putAttrCaseInsensitive(const char* name, const OdRxValue& value)
{
    return m_entity && name && setValue(m_entity->attributeIndexCaseInsensitive(name), value);
}

// Writes the empty value directly, as unset needs no fitting to a type. Derived attributes are
// refused so that they keep their mark, and clearing one that is already unset still succeeds.
bool ApplicationInstance::unsetAttr(const char* name)
{
    if (!m_entity || !name)
        return false;
    const int index = m_entity->attributeIndexCaseInsensitive(name);
    if (index < 0 || m_entity->attributes[std::size_t(index)].derivedHere)
        return false;
    values()[index] = OdRxValue();
    return true;
}

// The reference points into the instance's own storage, so it is valid only while the instance
// lives, and a later write to the same attribute changes what it shows.
const OdRxValue& ApplicationInstance::getAttr(const char* name) const
{
    if (!m_entity || !name)
        return valoreAssente();
    // The exact spelling is tried first, and the search that ignores case runs only when that one
    // misses.
    int index = m_entity->attributeIndex(name);
    if (index < 0)
        index = m_entity->attributeIndexCaseInsensitive(name);
    if (index < 0 || index >= m_count)
        return valoreAssente();
    return valori()[index];
}

const OdRxValue& ApplicationInstance::getAttr(OdIfc::OdIfcAttribute attribute) const
{
    return getAttr(OdIfc::attributeName(attribute));
}

// Needs no entity definition, so it is the way to read an untyped instance, and also surplus
// values beyond the schema's attributes. An index out of range gives the shared unset value.
const OdRxValue& ApplicationInstance::attributeAt(int index) const
{
    if (index < 0 || index >= m_count)
        return valoreAssente();
    return valori()[index];
}

} // namespace OdDAI
