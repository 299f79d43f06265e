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
// Qt's own Italian texts, in Qt's translations folder.
inline constexpr char kTraduzioneQtItaliana[] = "qt_it";

// Whether the program keeps its own Italian under `locale`: an Italian system, and one
// whose locale is "C" or names no language (the program's texts are Italian, so Qt's
// dialogs are made to match them).
bool parlaItaliano(const QLocale& locale);

// Installs one of the pair by the locale: where the program speaks Italian, Qt's own
// Italian texts go into `qtItaliano` (ours are Italian already); any other system gets
// our English texts in `inglese`. A translation that cannot be found leaves the texts
// as they are; false then.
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
