/*
 * Writes, reads and compares a hatch pattern made of shared values (rotation, scale, origin) and a
 * list of lines. A record is the base fill part, a format number, the shared values, the line
 * count and then that many lines, with the same field order on both sides. Reading fills locals
 * and assigns them at the end, which leaves numTotLine equal to the size of arrDash. Equality goes
 * from the shared values down to the lines and their dashes.
 */
#include "styles/ctipohatchrecfill.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/streamcheck.h"

#include <QDataStream>
#include <QtDebug>

namespace {
// Smallest stream size of a pattern line: five doubles, colour, weight, nDash, the dashes.
constexpr qint64 kByteLinea = streamcheck::kByteDouble * 6 + streamcheck::kByteColore + streamcheck::kByteInt16
                              + streamcheck::kByteDouble * CTipoHatchRecFill::kNumDash;
constexpr int kCampiBase = 5; // angle, baseX, baseY, offsetX, offsetY
}

bool CTipoHatchRecFill::tipoDiagScalFill::operator==(const tipoDiagScalFill& other) const
{
    if (angle != other.angle || baseX != other.baseX || baseY != other.baseY || color != other.color
        || weight != other.weight || offsetX != other.offsetX || offsetY != other.offsetY
        || nDash != other.nDash)
        return false;
    // All six slots are compared, including those past nDash: with nDash 1, a different value in
    // dash[4] still makes the lines differ.
    for (int i = 0; i < kNumDash; ++i) {
        if (dash[i] != other.dash[i])
            return false;
    }
    return true;
}

CTipoHatchRecFill::CTipoHatchRecFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoHatchRecFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    // The count written must match the lines that follow, or the record is unreadable.
    const int count = qBound(0, numTotLine, int(arrDash.size()));
    // With numTotLine 5 and 3 lines stored, count is 3; a negative numTotLine gives 0. The record
    // is still written, and the mismatch is logged.
    if (count != numTotLine)
        qCWarning(logStili, "Hatch fill \"%s\": %d lines in use but %d stored; writing %d", qPrintable(nomeFill()),
                  numTotLine, int(arrDash.size()), count);
    out << kFormatoRecord << double(angle) << double(scale) << double(originPointX) << double(originPointY)
        << qint32(count);
    for (int i = 0; i < count; ++i) {
        const tipoDiagScalFill& linea = arrDash.at(i);
        out << double(linea.angle) << double(linea.baseX) << double(linea.baseY) << double(linea.offsetX)
            << double(linea.offsetY) << linea.color << double(linea.weight) << linea.nDash;
        for (qreal d : linea.dash)
            out << double(d);
    }
}

void CTipoHatchRecFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 formato = 0;
    double nuovoAngolo = 0, nuovaScala = 0, origineX = 0, origineY = 0;
    in >> formato >> nuovoAngolo >> nuovaScala >> origineX >> origineY;
    int count = 0;
    // A line takes at least kByteLinea bytes, which lets the count be bounded before reserve()
    // allocates for it.
    if (in.status() != QDataStream::Ok || !streamcheck::leggiConteggio(in, kByteLinea, count, "hatch lines"))
        return;
    QVector<tipoDiagScalFill> linee;
    linee.reserve(count);
    for (int i = 0; i < count; ++i) {
        tipoDiagScalFill linea;
        // The slots follow the write order in serialize(), so reordering fields there means
        // changing the indices below.
        double valori[kCampiBase] = {};
        double peso = 0;
        for (double& v : valori)
            in >> v;
        in >> linea.color >> peso >> linea.nDash;
        for (qreal& d : linea.dash) {
            double v = 0;
            in >> v;
            d = v;
        }
        // Checked for each line: a stream that ends inside the third of ten lines stops the loop
        // there, and none of the lines read reaches arrDash.
        if (in.status() != QDataStream::Ok)
            return;
        linea.angle = valori[0];
        linea.baseX = valori[1];
        linea.baseY = valori[2];
        linea.offsetX = valori[3];
        linea.offsetY = valori[4];
        linea.weight = peso;
        linee.append(linea);
    }
    angle = nuovoAngolo;
    scale = nuovaScala;
    originPointX = origineX;
    originPointY = origineY;
    numTotLine = count;
    arrDash = linee;
}

bool CTipoHatchRecFill::stessoContenuto(const CTipoFill& other) const
{
    // operator== has already matched the two tipo() values, which is what makes this cast valid.
    const auto& altro = static_cast<const CTipoHatchRecFill&>(other);
    if (angle != altro.angle || numTotLine != altro.numTotLine || scale != altro.scale
        || originPointX != altro.originPointX || originPointY != altro.originPointY)
        return false;
    // Line by line over this record's lines; a shorter list on the other side (a
    // record out of step with its count) is a difference, not a read past its end.
    if (altro.arrDash.size() < arrDash.size())
        return false;
    for (int i = 0; i < arrDash.size(); ++i) {
        if (!(arrDash.at(i) == altro.arrDash.at(i)))
            return false;
    }
    return true;
}
