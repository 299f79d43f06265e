// Run-time classes of the toolkit: a name, a parent, and the protocol extensions
// attached to the class under the class of the extension. The registry of classes
// exists while the toolkit is initialised.
#ifndef ODRXCLASS_H
#define ODRXCLASS_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

#include <map>

class OdRxObject;

class OdRxClass
{
public:
    OdString name() const { return m_name; }
    OdRxClass* myParent() const { return m_parent; }
    // True for this class itself and for every class it derives from, `other` included.
    bool isDerivedFrom(const OdRxClass* other) const;

    // Attaches `extension` under `protocolClass` (a reference is taken) and gives back
    // the extension it replaces, whose reference the caller now holds; null for none.
    OdRxObject* addX(OdRxClass* protocolClass, OdRxObject* extension);
    // Detaches the extension under `protocolClass` and gives it back (the caller holds
    // its reference); null when none was attached to this very class.
    OdRxObject* delX(OdRxClass* protocolClass);
    // The extension under `protocolClass` of this class or of its nearest ancestor.
    OdRxObject* getX(const OdRxClass* protocolClass) const;

private:
    friend OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent);
    friend void deleteOdRxClass(OdRxClass* cls);
    friend void odrxCreateClassRegistry();
    friend void odrxDestroyClassRegistry();

    OdRxClass(const OdString& name, OdRxClass* parent);
    ~OdRxClass();
    OdRxClass(const OdRxClass&) = delete;
    OdRxClass& operator=(const OdRxClass&) = delete;

    OdString m_name;
    OdRxClass* m_parent;
    std::map<const OdRxClass*, OdRxObject*> m_extensions;
};

// Registers a new class under `parent` (the root class when null). Throws OdError:
// eNotInitializedYet before the toolkit is initialised, eDuplicateKey when the name is
// registered already, eInvalidInput for an empty name.
OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent);
// Removes a class registered with newOdRxClass, releasing its extensions. Throws
// OdError eNotApplicable for the root class and for a class that others derive from.
void deleteOdRxClass(OdRxClass* cls);
// The registered class of that name, or null.
OdRxClass* odrxFindClass(const OdString& name);
// Number of registered classes, the root included; 0 while not initialised.
int odrxClassCount();

// Called by the toolkit's initialisation and shutdown only.
void odrxCreateClassRegistry();
void odrxDestroyClassRegistry();

#endif // ODRXCLASS_H
