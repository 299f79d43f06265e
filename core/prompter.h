// Every message box, question and file chooser of the program passes through the
// installed prompter, so that a test (or any caller without a person at the screen)
// can answer it.
#ifndef PROMPTER_H
#define PROMPTER_H

#include "core/globaliunit.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QUrl;
class QWidget;

class Prompter
{
public:
    virtual ~Prompter() = default;

    // Shows a modal box with the text and its single OK button; returns when closed.
    virtual void alert(const QString& message);

    // A modal box with the text, the informative text below it and only the Cancel
    // button: tells why an entry was refused.
    virtual void alertWithDetail(const QString& text, const QString& informativeText);

    // An information box over `parent` with its own title and the single OK button.
    virtual void information(QWidget* parent, const QString& title, const QString& text);

    // Asks before something risky: a modal warning box with the text, the informative
    // text and the buttons Yes and No, No being the default. True only for Yes.
    virtual bool question(const QString& text, const QString& informativeText);
    // Offers to go on: a modal box with the text, the informative text and the buttons
    // Yes and No, Yes being the default. True only for Yes.
    virtual bool questionYesDefault(const QString& text, const QString& informativeText);

    // Offers to look for a missing file elsewhere: a modal box with the text, the
    // informative text, the buttons Yes (the default) and No, and a third button
    // `neverText` by which the user declines this search and the ones like it to come.
    enum class SearchChoice { Yes, No, Never };
    virtual SearchChoice askSearchElsewhere(const QString& text, const QString& informativeText,
                                            const QString& neverText);

    // The question before a modified document is closed: a modal box with the text, the
    // informative text and the buttons Save, Discard and Cancel, Save the default.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askSaveChanges(const QString& text, const QString& informativeText);

    // The reminder to save: a modal box with the text, the informative text and the
    // buttons Save and Cancel, Save the default. True only for Save.
    virtual bool askSave(const QString& text, const QString& informativeText);

    // Before a step that cannot be taken back: a modal box with the text, the informative
    // text and the buttons OK and Cancel, Cancel being the default. True only for OK.
    virtual bool confirm(const QString& text, const QString& informativeText);

    // File choosers: the chosen path, or an empty string when the user cancels. The save
    // chooser gives a name typed without a suffix the first one its filter lists.
    virtual QString openFileName(const QString& caption, const QString& folder,
                                 const QString& filter);
    virtual QString saveFileName(const QString& caption, const QString& folder,
                                 const QString& filter);
    // The open chooser with a preview column over `parent`, `cartelle` in its side bar;
    // `larghezzaPannello` gives the width of its file panel and takes it back after. A
    // prompter that shows no dialog answers through openFileName.
    virtual QString openFileNamePreview(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter, int& larghezzaPannello, const QList<QUrl>& cartelle);
    // The open chooser that takes several files at once, over `parent`: the chosen paths
    // in the order given, or an empty list when the user cancels. A prompter that shows
    // no dialog answers through openFileName, with one file or none.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter);
    // The first suffix a filter such as "Documenti (*.tvmc)" lists, without its dot;
    // empty when it lists none.
    static QString suffissoDelFiltro(const QString& filter);
    // The save chooser over several formats, over `parent`: `filters` listed in order,
    // `selectedFilter` shown first and, on return, the one chosen; a name typed without a
    // suffix takes `defaultSuffix` whatever the filter. Empty when the user cancels.
    virtual QString saveFileNameFormats(QWidget* parent, const QString& caption, const QString& folder,
                                        const QStringList& filters, QString& selectedFilter,
                                        const QString& defaultSuffix);
    // A folder has no file filter: only folders are offered.
    virtual QString existingDirectory(const QString& caption, const QString& folder);

    // Qt's own About box, modal over `parent`; returns when closed.
    virtual void aboutQt(QWidget* parent);

    // The colour chooser, starting on `initial`: the chosen colour, or an invalid one
    // when the user cancels.
    virtual QColor chooseColor(const QColor& initial, QWidget* parent);

    // The font chooser (Qt's own dialog, never the platform's) with `title`, starting on
    // `initial`: the chosen font, or nothing when the user cancels.
    virtual std::optional<QFont> chooseFont(const QFont& initial, QWidget* parent, const QString& title);

    // The prompter in use: the installed one, else the one that shows real boxes.
    static Prompter* current();
    // Makes `prompter` answer from now on (not owned); null restores the real boxes.
    static void install(Prompter* prompter);
    // The prompter that answers while none is installed (not owned); null means the
    // real boxes. A process with no one at the screen sets one that never waits.
    static void installFallback(Prompter* prompter);
};

#endif // PROMPTER_H
