// An outside drawing brought into the plan as a user does: Piani > Importa > DXF, the file
// chosen in the chooser, the options box answered for centimetres with fills.
#ifndef IMPORTAUTENTE_H
#define IMPORTAUTENTE_H

#include <QString>

class CTipoLucRec;
class DXFGraphicsItem;

namespace tavemtest {

class ProvaUtente;

// The options box's entry for centimetres, the unit of the test drawings.
inline constexpr int kUnitaCentimetri = 1;

// Imports `percorso` onto the active floor; false when the menu entry could not be chosen.
bool importaDxf(ProvaUtente& utente, const QString& percorso);

// The imported drawing standing on `piano`, or null.
DXFGraphicsItem* disegnoImportatoSu(CTipoLucRec* piano);

} // namespace tavemtest

#endif // IMPORTAUTENTE_H
