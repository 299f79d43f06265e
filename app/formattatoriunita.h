// One number formatter per kind of quantity: every panel, dialog and label formats and
// reads its numbers through these. The window inherits them and sets them at start-up.
#ifndef FORMATTATORIUNITA_H
#define FORMATTATORIUNITA_H

#include "core/formatter.h"

struct FormattatoriUnita
{
    MyFormatter& FormatLunghezza() { return mformatLunghezza; }
    MyFormatter& FormatCoordinate() { return mformatCoordinate; }
    MyFormatter& FormatArea() { return mformatArea; }
    MyFormatter& FormatVolume() { return mformatVolume; }
    MyFormatter& FormatAngle() { return mformatAngle; }
    MyFormatter& FormatCoefficienti() { return mformatCoefficienti; }
    MyFormatter mformatPressione;
    MyFormatter mformatForze;
    MyFormatter mformatMomenti;
    MyFormatter mformatAngle;
    MyFormatter mformatLunghezza;
    MyFormatter mformatCoordinate;
    MyFormatter mformatArea;
    MyFormatter mformatCarichi;
    MyFormatter mformatCoefficienti;
    MyFormatter mformatRigidezza;
    MyFormatter mformatVolume;
};

#endif // FORMATTATORIUNITA_H
