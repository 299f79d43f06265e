/*
 * Builds the text for camera positions and numbers.
 */
#include "testostato.h"

#include <QCoreApplication>

// Trailing zeros are dropped and large values turn to exponents: 20000 stays 20000, 1234567
// becomes 1.23457e+06.
QString numeroNubilo(double valore)
{
    return QString::number(valore, 'g', 6);
}

QString testoStatoCamera(const float eye[3], const float observed[3])
{
    // One arg() call fills the eight places together.
    return QStringLiteral("%1(%2,%3,%4) %5(%6,%7,%8)")
        .arg(QCoreApplication::translate("GLWidget", "Camera:"), numeroNubilo(eye[0]),
             numeroNubilo(eye[2]), numeroNubilo(eye[1]),
             QCoreApplication::translate("GLWidget", "Punto Osservato:"), numeroNubilo(observed[0]),
             numeroNubilo(observed[2]), numeroNubilo(observed[1]));
}
