// The program's diagnostic categories, one per area, named "tavem.<area>". Warnings
// are written; debug lines (traces, timings) only when asked for, e.g.
//   QT_LOGGING_RULES="tavem.*.debug=true"          every area
//   QT_LOGGING_RULES="tavem.view3d.debug=true"     the 3D view alone
// Messages meant for the user go through the prompter, never through these.
#ifndef CATEGORIELOG_H
#define CATEGORIELOG_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logCore)        // "tavem.core"
Q_DECLARE_LOGGING_CATEGORY(logElementi)    // "tavem.elements"
Q_DECLARE_LOGGING_CATEGORY(logScena)       // "tavem.scene"
Q_DECLARE_LOGGING_CATEGORY(logComandi)     // "tavem.commands"
Q_DECLARE_LOGGING_CATEGORY(logDocumento)   // "tavem.document"
Q_DECLARE_LOGGING_CATEGORY(logApp)         // "tavem.app"
Q_DECLARE_LOGGING_CATEGORY(logEditing)     // "tavem.editing"
Q_DECLARE_LOGGING_CATEGORY(logStili)       // "tavem.styles"
Q_DECLARE_LOGGING_CATEGORY(logDialoghi)    // "tavem.dialog"
Q_DECLARE_LOGGING_CATEGORY(logVista3d)     // "tavem.view3d"
Q_DECLARE_LOGGING_CATEGORY(logRender)      // "tavem.render"
Q_DECLARE_LOGGING_CATEGORY(logPiattaforma) // "tavem.platform"
Q_DECLARE_LOGGING_CATEGORY(logScambio)     // "tavem.exchange"

#endif // CATEGORIELOG_H
