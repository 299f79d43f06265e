// A toolkit object that lives outside reference counting (a static or a member):
// adding and releasing references does nothing, and nothing ever deletes it
// through the toolkit.
#ifndef ODSTATICRXOBJECT_H
#define ODSTATICRXOBJECT_H

#include "core/globaliunit.h"

template <class T>
class OdStaticRxObject : public T
{
public:
    using T::T;

    void addRef() override {}
    void release() override {}
    long numRefs() const override { return 1; }
};

#endif // ODSTATICRXOBJECT_H
