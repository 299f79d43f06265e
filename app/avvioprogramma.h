// What the program does once per run around its main window: the translators, the
// help cache and the dark theme's style sheet.
#ifndef AVVIOPROGRAMMA_H
#define AVVIOPROGRAMMA_H

#include "core/globaliunit.h"

#include <QString>

class QLocale;
class QTranslator;

namespace avvioProgramma {

// The file name of our own translation, without its extension.
inline constexpr char kTraduzioneInglese[] = "TavemCad_EN";

// Installs one of the pair by the locale: an Italian system takes Qt's own Italian
// texts into `qtItaliano` (ours are Italian already), any other our English texts into
// `inglese`. A translation that cannot be found leaves the Italian texts; false then.
bool installaTraduttori(const QLocale& locale, QTranslator& qtItaliano, QTranslator& inglese);

// Path of the help cache named `nomeFile` inside the program's cache folder: only the
// last component of the name counts, so that a translated name cannot lead elsewhere.
// Empty when the name holds no usable file name.
QString percorsoCacheGuida(const QString& nomeFile);

// Removes the help cache, which the help viewer rebuilds at its first use; a missing
// file is no error.
void cancellaCacheGuida();

// The style sheet of the tool buttons on a dark desktop.
QString foglioStileTemaScuro();

}

#endif // AVVIOPROGRAMMA_H
