// The toolkit's array: a vector whose indexing refuses an index outside the array
// with OdError_InvalidIndex instead of reading past its end.
#ifndef ODARRAY_H
#define ODARRAY_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"

#include <vector>

template <class T>
class OdArray : public std::vector<T>
{
public:
    using std::vector<T>::vector;

    int length() const { return int(this->size()); }
    int logicalLength() const { return int(this->size()); }
    bool isEmpty() const { return this->empty(); }
    OdArray& append(const T& value)
    {
        this->push_back(value);
        return *this;
    }
    void removeAll() { this->clear(); }
    void setLogicalLength(int length) { this->resize(size_t(length < 0 ? 0 : length)); }

    T& operator[](size_t index)
    {
        if (index >= this->size())
            throw OdError_InvalidIndex();
        return std::vector<T>::operator[](index);
    }
    const T& operator[](size_t index) const
    {
        if (index >= this->size())
            throw OdError_InvalidIndex();
        return std::vector<T>::operator[](index);
    }
    const T& getAt(size_t index) const { return (*this)[index]; }
};

#endif // ODARRAY_H
