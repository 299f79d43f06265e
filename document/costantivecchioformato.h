// Numbers of the old document format shared by the files of its reader: conversions,
// the floor numbering and the fixed sizes of its records (the smallest size of the
// variable ones), by which every count read from a file is bounded.
#ifndef COSTANTIVECCHIOFORMATO_H
#define COSTANTIVECCHIOFORMATO_H

#include <QtGlobal>

namespace vecchioformato {

constexpr double kGradiPerRadiante = 57.29577951308232;
// Points to centimetres.
constexpr double kPuntiInCm = 0.035277777777777776;
// Floors are numbered from 20 in the file.
constexpr int kPrimoPiano = 20;
// A colour of three 16-bit components.
constexpr qint64 kByteColore = 6;

constexpr qint64 kByteSegmento = 120;
constexpr qint64 kByteMuro = 356;
constexpr qint64 kByteApertura = 502;
constexpr qint64 kByteScala = 198;
// Variable records with no point and no text.
constexpr qint64 kByteTestoMin = 100;
constexpr qint64 kByteSolidoMin = 150;
constexpr qint64 kByteFormaMin = 150;

} // namespace vecchioformato

#endif // COSTANTIVECCHIOFORMATO_H
