// The renderer's preferences and tone-mapping options as one stream block: stored at
// the end of the defaults block and alone in the renderer's own settings file.
#ifndef PREFERENZEOSPRAY_H
#define PREFERENZEOSPRAY_H

#include "core/globaliunit.h"

class QDataStream;

void salvaPreferenzeOspray(QDataStream& out, const PreferencesOSPray* prefs, const ImageOptionOSPray* options);
// Reads one block; the two records take the values only when all of it was read, and
// a damaged block marks the stream and leaves them as they were.
void leggiPreferenzeOspray(QDataStream& in, PreferencesOSPray* prefs, ImageOptionOSPray* options);

#endif // PREFERENZEOSPRAY_H
