/*
 * Keeps one registry that maps names to run-time classes and owns them until they are removed or
 * the registry goes. Classes form a tree under the root: kinship tests and extension lookups walk
 * the parent links upwards, so a parent has to outlive its children. Creating the registry comes
 * first; until then registration throws and lookups find nothing.
 */
#include "platform/drawingdb/odrxclass.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxobject.h"

#include <QString>

#include <memory>

namespace {

const wchar_t* const kRootClassName = L"OdRxObject";

// The registered classes by name; absent while the toolkit is not initialised.
std::unique_ptr<std::map<OdString, OdRxClass*>>& registry()
{
    // An empty pointer marks the uninitialised state, which an empty map could not express.
    static std::unique_ptr<std::map<OdString, OdRxClass*>> classes;
    return classes;
}

} // namespace

OdRxClass::OdRxClass(const OdString& name, OdRxClass* parent)
    : m_name(name)
    , m_parent(parent)
{
}

OdRxClass::~OdRxClass()
{
    // Gives back the references addX took; entries can be null because addX accepts a null
    // extension.
    for (auto& entry : m_extensions)
        if (entry.second)
            entry.second->release();
}

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const
{
    for (const OdRxClass* cls = this; cls; cls = cls->m_parent)
        if (cls == other)
            return true;
    return false;
}

OdRxObject* OdRxClass::addX(OdRxClass* protocolClass, OdRxObject* extension)
{
    if (!protocolClass)
        throw OdError(eInvalidInput);
    OdRxObject* previous = nullptr;
    auto found = m_extensions.find(protocolClass);
    if (found != m_extensions.end())
        previous = found->second;
    // The new reference is taken while the old one passes to the caller, so adding the same
    // extension again leaves the count balanced once the caller releases the result.
    if (extension)
        extension->addRef();
    m_extensions[protocolClass] = extension;
    return previous;
}

OdRxObject* OdRxClass::delX(OdRxClass* protocolClass)
{
    auto found = m_extensions.find(protocolClass);
    if (found == m_extensions.end())
        return nullptr;
    OdRxObject* extension = found->second;
    m_extensions.erase(found);
    return extension;
}

OdRxObject* OdRxClass::getX(const OdRxClass* protocolClass) const
{
    for (const OdRxClass* cls = this; cls; cls = cls->m_parent) {
        auto found = cls->m_extensions.find(protocolClass);
        // A null entry does not hide an extension attached to an ancestor.
        if (found != cls->m_extensions.end() && found->second)
            return found->second;
    }
    return nullptr;
}

OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent)
{
    auto& classes = registry();
    if (!classes)
        throw OdError(eNotInitializedYet);
    if (name.isEmpty())
        throw OdError(eInvalidInput);
    if (classes->count(name))
        throw OdError(eDuplicateKey,
                      OdString(QString::fromStdWString(name.c_str()).append(
                                   QStringLiteral(" is already registered")).toStdWString()));
    if (!parent)
        parent = odrxFindClass(OdString(kRootClassName));
    auto* cls = new OdRxClass(name, parent);
    (*classes)[name] = cls;
    return cls;
}

void deleteOdRxClass(OdRxClass* cls)
{
    auto& classes = registry();
    if (!classes || !cls)
        return;
    // A null parent identifies the root, as newOdRxClass replaces null with the root class.
    if (!cls->m_parent)
        throw OdError(eNotApplicable);
    // Children hold a bare pointer to their parent, so removing the parent first would leave that
    // pointer dangling.
    for (const auto& entry : *classes)
        if (entry.second->m_parent == cls)
            throw OdError(eNotApplicable);
    auto found = classes->find(cls->m_name);
    if (found == classes->end() || found->second != cls)
        throw OdError(eKeyNotFound);
    classes->erase(found);
    delete cls;
}

OdRxClass* odrxFindClass(const OdString& name)
{
    const auto& classes = registry();
    if (!classes)
        return nullptr;
    auto found = classes->find(name);
    return found == classes->end() ? nullptr : found->second;
}

int odrxClassCount()
{
    const auto& classes = registry();
    return classes ? int(classes->size()) : 0;
}

void odrxCreateClassRegistry()
{
    auto& classes = registry();
    if (classes)
        return;
    classes = std::make_unique<std::map<OdString, OdRxClass*>>();
    (*classes)[OdString(kRootClassName)] = new OdRxClass(OdString(kRootClassName), nullptr);
}

void odrxDestroyClassRegistry()
{
    auto& classes = registry();
    if (!classes)
        return;
    // Name order is enough here, since the destructor never follows the parent pointer.
    for (auto& entry : *classes)
        delete entry.second;
    classes.reset();
}
