// The physical resolution of the primary screen, which the style previews use to show
// lengths at their real size; a test installs its own, since a virtual screen reports
// whatever its platform invents.
#ifndef RISOLUZIONESCHERMO_H
#define RISOLUZIONESCHERMO_H

#include "core/globaliunit.h"

namespace risoluzioneSchermo {

// Physical dots per inch: the installed value, or the primary screen's (0 without one).
qreal dpi();

// Dots per centimetre of the same.
qreal dpcm();

// Makes dpi() answer `puntiPerPollice` from now on; 0 goes back to the screen.
void imposta(qreal puntiPerPollice);

}

#endif // RISOLUZIONESCHERMO_H
