#include "core/letturacolore.h"

#include "core/letturaflusso.h"
#include "core/streamcheck.h"

#include <QByteArray>

bool letturaColore::leggi(QDataStream& in, QColor& colore)
{
    if (in.status() != QDataStream::Ok)
        return false;
    // Streams before version 7 hold the colour as one RGB word, with no kind byte.
    if (in.version() < QDataStream::Qt_4_0) {
        QColor letto;
        in >> letto;
        if (in.status() != QDataStream::Ok)
            return false;
        colore = letto;
        return true;
    }
    QByteArray grezzo(int(streamcheck::kByteColore), Qt::Uninitialized);
    if (in.readRawData(grezzo.data(), int(grezzo.size())) != grezzo.size()) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const auto tipo = qint8(grezzo.at(0));
    if (tipo < QColor::Invalid || tipo > QColor::ExtendedRgb) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged colour: unknown kind %1").arg(int(tipo)));
        return false;
    }
    QDataStream copia(grezzo);
    copia.setVersion(in.version());
    copia.setByteOrder(in.byteOrder());
    QColor letto;
    copia >> letto;
    if (copia.status() != QDataStream::Ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    colore = letto;
    return true;
}
