// One flag bit per point of a point group: a set bit marks an active point.
#ifndef BITARRAY_H
#define BITARRAY_H

#include <QtGlobal>

#include <vector>

class BitArray
{
public:
    BitArray() = default;
    // n bits, all set (the unused bits of the last word too).
    explicit BitArray(qint32 n);

    qint32 size() const { return m_size; }

    // An index outside the array is reported on the standard output and ignored:
    // `test` then gives false.
    bool test(qint32 i) const;
    void set(qint32 i);
    void clear(qint32 i);
    // Every bit set again; the size stays.
    void setAll();

    // The words as they are, bit i in word i / 32 at position i % 32: loops over millions
    // of points read them without the index check.
    const std::vector<quint32>& words() const { return m_words; }
    // Whether index i is set, for callers that keep i inside the array themselves.
    bool testUnchecked(qint32 i) const { return (m_words[size_t(i) >> 5] >> (i & 31)) & 1u; }

private:
    bool valido(qint32 i) const;

    std::vector<quint32> m_words;
    qint32 m_size = 0;
};

#endif // BITARRAY_H
