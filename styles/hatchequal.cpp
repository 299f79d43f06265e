#include "styles/hatchequal.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "styles/ctipohatchrecfill.h"

#include <QtDebug>

#include <cmath>

namespace {
// Pattern lines closer than this in every value are one line.
constexpr qreal kTolleranzaLinea = kZeroExt3;

bool vicini(qreal a, qreal b)
{
    return !(std::abs(a - b) > kTolleranzaLinea);
}

bool stessaLinea(const CTipoHatchRecFill::tipoDiagScalFill& a, const CTipoHatchRecFill::tipoDiagScalFill& b)
{
    if (!vicini(a.angle, b.angle) || !vicini(a.baseX, b.baseX) || !vicini(a.baseY, b.baseY)
        || !vicini(a.offsetX, b.offsetX) || !vicini(a.offsetY, b.offsetY))
        return false;
    for (int i = 0; i < CTipoHatchRecFill::kNumDash; ++i) {
        if (!vicini(a.dash[i], b.dash[i]))
            return false;
    }
    return true;
}

// A count the stored lines cannot back is a damaged fill: it matches nothing.
bool righeCoerenti(const CTipoHatchRecFill* fill)
{
    if (fill->numTotLine >= 0 && fill->numTotLine <= fill->arrDash.size())
        return true;
    qCWarning(logStili, "Hatch fill \"%s\": %d lines in use but %d stored; not compared", qPrintable(fill->nomeFill()),
              fill->numTotLine, int(fill->arrDash.size()));
    return false;
}
}

bool isHatchEqual(const CTipoHatchRecFill* pHatch1, const CTipoHatchRecFill* pHatch2)
{
    if (!pHatch1 || !pHatch2 || pHatch1->numTotLine != pHatch2->numTotLine)
        return false;
    if (!righeCoerenti(pHatch1) || !righeCoerenti(pHatch2))
        return false;
    if (!qFuzzyCompare(pHatch1->angle, pHatch2->angle) || !qFuzzyCompare(pHatch1->originPointX, pHatch2->originPointX)
        || !qFuzzyCompare(pHatch1->originPointY, pHatch2->originPointY)
        || !qFuzzyCompare(pHatch1->scale, pHatch2->scale))
        return false;
    for (int i = 0; i < pHatch1->numTotLine; ++i) {
        bool trovata = false;
        for (int j = 0; j < pHatch2->numTotLine && !trovata; ++j)
            trovata = stessaLinea(pHatch1->arrDash.at(i), pHatch2->arrDash.at(j));
        if (!trovata)
            return false;
    }
    return true;
}
