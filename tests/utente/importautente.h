// An outside drawing brought into the plan as a user does: Piani > Importa > DXF, the file
// chosen in the chooser, the options box answered for centimetres with fills; and the
// active floor written out as one the same way.
#ifndef IMPORTAUTENTE_H
#define IMPORTAUTENTE_H

#include <QString>

#include <functional>

class CTipoLucRec;
class DXFGraphicsItem;
class QDialog;

namespace tavemtest {

class ProvaUtente;

// The options box's entries for millimetres and centimetres (the unit of the test drawings).
inline constexpr int kUnitaMillimetri = 0;
inline constexpr int kUnitaCentimetri = 1;
// No entry chosen: the unit the options box offers is accepted as it is.
inline constexpr int kUnitaProposta = -2;

// Imports `percorso` onto the active floor in the options box's unit `indiceUM`;
// `guarda`, when given, looks at the box before it is answered. False when the menu
// entry could not be chosen.
bool importaDxf(ProvaUtente& utente, const QString& percorso, int indiceUM = kUnitaCentimetri,
                std::function<void(QDialog*)> guarda = {});

// Writes the active floor to `percorso` through Piani > Esporta piano attivo > DXF, the
// export box answered for a DXF file of version 2000. False when the menu entry could
// not be chosen.
bool esportaPianoDxf2000(ProvaUtente& utente, const QString& percorso);

// The imported drawing standing on `piano`, or null.
DXFGraphicsItem* disegnoImportatoSu(CTipoLucRec* piano);

} // namespace tavemtest

#endif // IMPORTAUTENTE_H
