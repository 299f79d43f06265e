/*
 * Stores, reads back and compares a gradient fill: the base fill record comes first, then a second
 * format number, the stops, the colours and the gradient type. Reading goes into locals, so a
 * failure in this part leaves the gradient values as they were. Comparison also takes in the name,
 * the type and the mode.
 */
#include "styles/ctipogradientefill.h"

#include "core/globaliunit.h"
#include "core/streamcheck.h"

#include <QDataStream>

#include <cstring>

namespace {
// Stops are the same when their bits are: -0.0 and 0.0 differ, a NaN matches itself.
bool stopIdentici(qreal a, qreal b)
{
    return std::memcmp(&a, &b, sizeof(qreal)) == 0;
}
}

CTipoGradienteFill::CTipoGradienteFill(QObject* parent)
    : CTipoFill(parent)
{
}

void CTipoGradienteFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    out << kFormatoRecord << stop << color << qint32(tipoGradiente);
}

void CTipoGradienteFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 formato = 0;
    in >> formato;
    QList<qreal> nuoviStop;
    QList<QColor> nuoviColori;
    qint32 nuovoTipo = 0;
    if (in.status() != QDataStream::Ok
        || !streamcheck::leggiLista(in, nuoviStop, streamcheck::kByteDouble, "gradient stops")
        || !streamcheck::leggiLista(in, nuoviColori, streamcheck::kByteColore, "gradient colours"))
        return;
    in >> nuovoTipo;
    if (in.status() != QDataStream::Ok)
        return;
    // Reached only when the whole record was read, so stops, colours and type change together.
    stop = nuoviStop;
    color = nuoviColori;
    tipoGradiente = nuovoTipo;
    // The record does not carry the mode, so a fill that is read over returns to the default.
    modo = QGradient::ObjectBoundingMode;
}

bool CTipoGradienteFill::stessoContenuto(const CTipoFill& other) const
{
    const auto& altro = static_cast<const CTipoGradienteFill&>(other);
    if (nomeFill() != altro.nomeFill() || stop.size() != altro.stop.size() || color != altro.color
        || tipoGradiente != altro.tipoGradiente || modo != altro.modo)
        return false;
    for (int i = 0; i < stop.size(); ++i) {
        if (!stopIdentici(stop.at(i), altro.stop.at(i)))
            return false;
    }
    return true;
}
