// The icons of the selection's lock and unlock buttons, lit or off.
#ifndef ICONEBLOCCO_H
#define ICONEBLOCCO_H

class QIcon;

namespace iconeBlocco {

// Read from their files once: made anew, an icon reads its image again, and the buttons
// change at every change of the selection.
const QIcon& blocco(bool accesa);
const QIcon& sblocco(bool accesa);

} // namespace iconeBlocco

#endif // ICONEBLOCCO_H
