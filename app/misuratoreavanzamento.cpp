#include "app/misuratoreavanzamento.h"

#include "core/globaliunit.h"

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 kCento = 100;
constexpr qint64 kDecimiPerPunto = 10;
constexpr qint32 kMassimo = std::numeric_limits<qint32>::max();
constexpr qint32 kMinimo = std::numeric_limits<qint32>::min();
constexpr qint64 kRaddoppio = 2;
}

void MisuratoreAvanzamento::setLimit(qint32 max)
{
    m_MeterLimit = max;
    m_MeterCurrent = 0;
    m_MeterOld = 0;
}

// Whole-number arithmetic: in floating point 7 steps of a 1000 limit come out a hair
// above 0.7 points and 29 of 100 a hair below 29 per cent.
std::optional<int> MisuratoreAvanzamento::meterProgress()
{
    if (m_MeterCurrent < kMassimo)
        ++m_MeterCurrent;
    const qint64 limite = m_MeterLimit;
    if (m_MeterCurrent > m_MeterLimit)
        m_MeterLimit = qint32(std::clamp<qint64>(limite * kRaddoppio, kMinimo, kMassimo));
    if (limite <= 0)
        return std::nullopt;
    const qint64 crescita = qint64(m_MeterCurrent) - m_MeterOld;
    if (crescita * kCento * kDecimiPerPunto <= kSogliaAggiornamentoDecimi * limite)
        return std::nullopt;
    m_MeterOld = m_MeterCurrent;
    return int(qint64(m_MeterCurrent) * kCento / limite);
}
