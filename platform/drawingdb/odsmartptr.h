// Reference-counted pointers to toolkit objects. A pointer of one class made from an
// object of another asks the object for that class (queryX): the object itself when it
// is of the class, else the protocol extension attached to its class or an ancestor.
// An object that has neither raises OdError_NotThatKindOfClass; T::cast answers null.
#ifndef ODSMARTPTR_H
#define ODSMARTPTR_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxobject.h"

#include <cstddef>
#include <type_traits>

// Takes an object whose reference the caller already holds, without adding one.
enum OdRxObjMod { kOdRxObjAttach };

template <class T>
class OdSmartPtr
{
public:
    OdSmartPtr() = default;
    OdSmartPtr(std::nullptr_t) {}
    OdSmartPtr(const T* object, OdRxObjMod) : m_object(const_cast<T*>(object)) {}
    template <class U>
    OdSmartPtr(const U* object) { assign(object); }
    OdSmartPtr(const OdSmartPtr& other) { assign(other.get()); }
    OdSmartPtr(OdSmartPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    template <class U>
    OdSmartPtr(const OdSmartPtr<U>& other) { assign(other.get()); }
    ~OdSmartPtr() { release(); }

    OdSmartPtr& operator=(const OdSmartPtr& other)
    {
        if (this != &other) {
            OdSmartPtr copy(other);
            swap(copy);
        }
        return *this;
    }
    OdSmartPtr& operator=(OdSmartPtr&& other) noexcept
    {
        if (this != &other) {
            release();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }
    template <class U>
    OdSmartPtr& operator=(const OdSmartPtr<U>& other)
    {
        OdSmartPtr copy(other);
        swap(copy);
        return *this;
    }
    template <class U>
    OdSmartPtr& operator=(const U* object)
    {
        OdSmartPtr copy(object);
        swap(copy);
        return *this;
    }
    OdSmartPtr& operator=(std::nullptr_t)
    {
        release();
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const
    {
        if (!m_object)
            throw OdError(eNullObjectId, OdString(L"Null object pointer"));
        return m_object;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return m_object; }
    bool isNull() const { return !m_object; }

    // Gives up this pointer's reference; the pointer becomes null.
    void release()
    {
        if (m_object) {
            T* object = m_object;
            m_object = nullptr;
            object->release();
        }
    }
    // Hands the reference to the caller without releasing it.
    T* detach()
    {
        T* object = m_object;
        m_object = nullptr;
        return object;
    }
    void attach(const T* object)
    {
        release();
        m_object = const_cast<T*>(object);
    }
    void swap(OdSmartPtr& other) noexcept
    {
        T* object = m_object;
        m_object = other.m_object;
        other.m_object = object;
    }

private:
    template <class U>
    void assign(const U* object)
    {
        if (!object)
            return;
        if constexpr (std::is_base_of_v<T, U>) {
            m_object = const_cast<U*>(object);
        } else {
            OdRxObject* found = object->queryX(T::desc());
            T* typed = found ? dynamic_cast<T*>(found) : nullptr;
            if (!typed)
                throw OdError_NotThatKindOfClass(object->isA(), T::desc());
            m_object = typed;
        }
        m_object->addRef();
    }

    T* m_object = nullptr;
};

using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

// The object as a T, or null when it is neither of class T nor extended by one.
template <class T>
OdSmartPtr<T> odrxCastTo(const OdRxObject* object)
{
    if (!object)
        return OdSmartPtr<T>();
    OdRxObject* found = object->queryX(T::desc());
    T* typed = found ? dynamic_cast<T*>(found) : nullptr;
    return OdSmartPtr<T>(typed);
}

#endif // ODSMARTPTR_H
