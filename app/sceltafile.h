// The open chooser with a preview column, over the caller's window, with the main window's
// side-bar folders and the file-panel width it remembers between choosers.
#ifndef SCELTAFILE_H
#define SCELTAFILE_H

#include <QString>

class MainWindow;
class QWidget;

namespace sceltaFile {

// The chosen path, empty when cancelled.
QString apri(MainWindow* win, QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// As above over the main window, or the plain chooser under `titoloSistema` when the
// user prefers the system's own.
QString apriSecondoPreferenza(MainWindow* win, const QString& titolo, const QString& titoloSistema,
                              const QString& folder, const QString& filter);

} // namespace sceltaFile

#endif // SCELTAFILE_H
