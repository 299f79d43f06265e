// The frame of a cadastral DOCFA sheet around a floor prepared for export.
#ifndef RETTANGOLODOCFA_H
#define RETTANGOLODOCFA_H

#include <QString>
#include <QtGlobal>

class CTipoLucRec;

// Sheets of the DOCFA procedure.
enum FoglioDocfa : short { foglioDocfaA4 = 0, foglioDocfaA3 = 1 };

// The name by which the frame's rectangle is known to the writers.
inline QString nomeRettangoloDocfa()
{
    return QStringLiteral("Docfa_Ret");
}

// Checks that the elements of `pn` fit the printable area of the sheet at 1:`scalaExpDocfa`
// (A3 turns them by 90° first), adds the frame rectangle centred on them and moves the
// floor so that the frame's lower-left corner lies on the origin. False, with nothing
// created or moved, when the drawing does not fit.
bool creaRettangoloDocfa(CTipoLucRec* pn, short tipoFoglioDocfa, qreal scalaExpDocfa);

#endif // RETTANGOLODOCFA_H
