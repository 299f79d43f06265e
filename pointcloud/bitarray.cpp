/*
 * Keeps the flags packed in 32-bit words; single-bit access passes through valido first, while
 * setAll fills whole words.
 */
#include "pointcloud/bitarray.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr quint32 kTuttiUno = 0xFFFFFFFFu;
constexpr int kBitParola = 32;
}

// Rounds up to whole words, so 33 bits take two; zero or a negative n gives an empty array.
// Widening n before the addition avoids overflow.
BitArray::BitArray(qint32 n)
    : m_words(n > 0 ? (size_t(n) + kBitParola - 1) / kBitParola : 0, kTuttiUno)
    , m_size(n > 0 ? n : 0)
{
}

bool BitArray::valido(qint32 i) const
{
    if (i >= 0 && i < m_size)
        return true;
    std::fputs("Indice non valido.\n", stdout);
    std::fflush(stdout);
    return false;
}

bool BitArray::test(qint32 i) const
{
    return valido(i) && testUnchecked(i);
}

void BitArray::set(qint32 i)
{
    if (valido(i))
        m_words[size_t(i) / kBitParola] |= 1u << (i % kBitParola);
}

void BitArray::clear(qint32 i)
{
    if (valido(i))
        m_words[size_t(i) / kBitParola] &= ~(1u << (i % kBitParola));
}

void BitArray::setAll()
{
    std::fill(m_words.begin(), m_words.end(), kTuttiUno);
}
