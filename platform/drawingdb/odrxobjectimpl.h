// Reference counting for a toolkit object made on the heap: it deletes itself when
// the last reference goes. Iterators and other helper objects are made this way.
#ifndef ODRXOBJECTIMPL_H
#define ODRXOBJECTIMPL_H

#include "core/globaliunit.h"

template <class T>
class OdRxObjectImpl : public T
{
public:
    using T::T;

    void addRef() override { ++m_refs; }
    void release() override
    {
        if (--m_refs <= 0)
            delete this;
    }
    long numRefs() const override { return m_refs; }

private:
    long m_refs = 0;
};

#endif // ODRXOBJECTIMPL_H
