// The built-in views of the camera, as the two view combos list them before the saved
// views: combo index i from kNumero on is saved view i - kNumero.
#ifndef VISTEPREDEFINITE_H
#define VISTEPREDEFINITE_H

#include <QtGlobal>

namespace vistePredefinite {

enum Vista { kFronte = 0, kSinistra, kDestra, kRetro, kSopra, kSotto, kObliquo, kAutocentra, kNumero };

// Their texts, translated in the main window's context.
inline const char* const kNomi[kNumero] = {
    QT_TRANSLATE_NOOP("MainWindow", "Fronte"),  QT_TRANSLATE_NOOP("MainWindow", "Sinistra"),
    QT_TRANSLATE_NOOP("MainWindow", "Destra"),  QT_TRANSLATE_NOOP("MainWindow", "Retro"),
    QT_TRANSLATE_NOOP("MainWindow", "Sopra"),   QT_TRANSLATE_NOOP("MainWindow", "Sotto"),
    QT_TRANSLATE_NOOP("MainWindow", "Obliquo"), QT_TRANSLATE_NOOP("MainWindow", "Autocentra"),
};

}

#endif // VISTEPREDEFINITE_H
