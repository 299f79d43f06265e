/*
 * Routes each request for a file to the current Prompter, as a plain chooser or one with a
 * preview; the preference check falls through to the general function.
 */
#include "app/sceltafile.h"

#include "app/mainwindow.h"
#include "core/prompter.h"

QString sceltaFile::apri(MainWindow* win, QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter)
{
    // Without a window there are no panel width or folders to pass, and `parent` goes unused.
    if (!win)
        return Prompter::current()->openFileName(caption, folder, filter);
    return Prompter::current()->openFileNamePreview(parent ? parent : win, caption, folder, filter, win->m_dimPanelOpen,
                                                    win->urls);
}

// `win` must not be null here: its preferences are read before `apri` can test it.
QString sceltaFile::apriSecondoPreferenza(MainWindow* win, const QString& titolo, const QString& titoloSistema,
                                          const QString& folder, const QString& filter)
{
    // The user may prefer the system's own chooser to the one with a preview.
    if (win->gPOE.aperturaFileSistema)
        return Prompter::current()->openFileName(titoloSistema, folder, filter);
    return apri(win, win, titolo, folder, filter);
}
