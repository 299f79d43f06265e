// What the user-path tests share: a prompter that answers file choosers and questions the
// way the test says and keeps every message shown, and a session over the program's
// real main window that presses its buttons and menu entries by object name, sends the
// mouse to the plan's viewport at scene points, types into fields, answers the next
// modal dialog and keeps a screenshot of the window when a test function fails.
#ifndef GUIDAUTENTE_H
#define GUIDAUTENTE_H

#include "app/mainwindow.h"
#include "core/prompter.h"

#include <QDialog>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QGraphicsView;
class QLineEdit;

namespace tavemtest {

class PrompterUtente : public Prompter
{
public:
    // Paths the next file choosers answer, first in first out; an empty queue cancels.
    QStringList fileDaAprire;
    QStringList fileDaSalvare;
    QStringList cartelle;
    // Every message shown (alerts, questions), text and informative text joined by a
    // new line, in order.
    QStringList messaggi;
    bool rispostaDomande = true;
    SaveChoice sceltaChiusura = SaveChoice::Discard;

    void alert(const QString& message) override;
    void alertWithDetail(const QString& text, const QString& informativeText) override;
    bool question(const QString& text, const QString& informativeText) override;
    bool questionYesDefault(const QString& text, const QString& informativeText) override;
    // An OK or Cancel confirmation: OK when the questions are answered yes.
    bool confirm(const QString& text, const QString& informativeText) override;
    SearchChoice askSearchElsewhere(const QString& text, const QString& informativeText,
                                    const QString& neverText) override;
    SaveChoice askSaveChanges(const QString& text, const QString& informativeText) override;
    // The reminder to save is declined: a path's saves are its own steps.
    bool askSave(const QString& text, const QString& informativeText) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileNameFormats(QWidget* parent, const QString& caption, const QString& folder,
                                const QStringList& filters, QString& selectedFilter,
                                const QString& defaultSuffix) override;
    QString existingDirectory(const QString& caption, const QString& folder) override;
};

// The base of every user-path test class: the program's main window as it starts for a
// user (settings read, first floors made, 3D dock open), shown on the display, made once
// for the class. A test function that fails leaves "<Class>_<function>.png" (a table's
// row "<Class>_<function>_<row>.png") in the test's output folder. Its slots are the Qt Test hooks: a derived class must not
// declare slots of the same names, and does its own work in the virtual hooks.
class ProvaUtente : public QObject
{
    Q_OBJECT

public:
    // The size the window is shown at: the tests' own, or the one the program starts at
    // on this screen (for what the user sees at that size).
    enum class Dimensione { Prova, DelProgramma };
    explicit ProvaUtente(Dimensione dimensione = Dimensione::Prova);
    ~ProvaUtente() override;

    // Null before initTestCase and where the display has no OpenGL (the class skips).
    MainWindow& finestra() const { return *m_finestra; }
    PrompterUtente& prompter() { return m_prompter; }
    QGraphicsView* pianta() const;
    QWidget* vista() const;
    // A folder of the test's own for the files it saves and opens.
    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }

    // Where a scene point falls in the plan's viewport (the view's transform applied).
    QPoint inVista(QPointF scena) const;
    // Presses the button, or triggers the action, of that object name in the window;
    // false (with a warning) when the window has none or it is disabled.
    bool premi(const char* nomeOggetto);
    // Chooses the entry `azione` as a hand does: the menu bar's menu `menu` opened with a
    // click, then the submenus named in `sottomenu`, then a click on the entry; false (with
    // a warning) when a menu or the entry is missing, hidden or disabled. An entry without
    // an object name (a recent document) is named by its text.
    bool scegliDalMenu(const char* menu, const char* azione, const QList<const char*>& sottomenu = {});
    // A click on the button that the window's tool bar `barra` shows for the action
    // `azione`; false when the bar does not show it or it is disabled.
    bool premiSullaBarra(const char* barra, const char* azione);
    // A press and release at a scene point of the plan.
    void clicca(QPointF scena, Qt::KeyboardModifiers modificatori = Qt::NoModifier,
                Qt::MouseButton tasto = Qt::LeftButton);
    void doppioClic(QPointF scena);
    // A move of the pointer over the plan with no button held.
    void muovi(QPointF scena);
    // Ctrl and the wheel over the plan at a scene point, `tacche` notches (fewer than
    // none zoom out), as the hand zooms there.
    void rotella(QPointF scena, int tacche);
    // Press at `da`, moves on the way, release at `a`, as the hand drags.
    void trascina(QPointF da, QPointF a, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // The same at a hand's pace: held a moment after the press, then moved. In selection
    // mode a quicker move only opens a selection window, so this is the drag that moves
    // elements or traces a tool's line there.
    void trascinaTenendo(QPointF da, QPointF a);
    // A drag in the 3D dock's view with `tasto`: pressed at its centre, moved by `scarto`
    // on the way, held there `tenutoMs` (a held button keeps the manual camera going),
    // released. False where the window has no 3D view.
    bool trascinaNellaVista3D(Qt::MouseButton tasto, QPoint scarto, int tenutoMs);
    // A key to the plan (Escape ends a tool, Delete deletes).
    void tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // Replaces the text of the line edit or spin box of that object name and presses
    // Return in it; false when there is none.
    bool digita(const char* nomeOggetto, const QString& testo);
    // The same in a given field (one of a dialog's); an empty text empties it.
    static void digitaNel(QLineEdit* campo, const QString& testo);
    // Runs `rispondi` on the next modal dialog as soon as it shows (its exec() has
    // started); the callback accepts or rejects it. Call before the action that opens it.
    void alProssimoDialogo(std::function<void(QDialog*)> rispondi);
    // The same for the next modal dialog of class `classe` (or derived): others on the
    // way, such as a progress box, are left to run.
    void alProssimoDialogo(const QMetaObject& classe, std::function<void(QDialog*)> rispondi);
    // Lets queued events, timers and deferred deletes run.
    static void smaltisci(int millisecondi = 50);
    // How the gestures keep time: a hand's, with real pauses (the default), or a
    // machine's for long random runs, where nothing waits and the moment a press is held
    // passes on the program's own clock instead; the windows then repaint only when
    // dipingi() says so, not after every event of a gesture.
    enum class Ritmo { Mano, Macchina };
    static void impostaRitmo(Ritmo ritmo);
    // The hand stops for `millisecondi` (a press held, a pause between gestures): at its
    // pace it waits, at the machine's the clock moves on.
    static void pausa(int millisecondi);
    static void dipingi();
    // The window's picture, saved as "<nome>.png" in the test's output folder; returns
    // the path written.
    QString schermata(const QString& nome) const;
    // The program started again, as after the user closed it: the window that was there
    // goes and a new one is made as the program starts; false when it could not show.
    bool riavvia();

protected Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

protected:
    // After the window shows, before the first test function.
    virtual void preparaClasse() {}
    // After each test function, before the screenshot of a failure is taken.
    virtual void chiudiFunzione() {}
    // After the last test function, before the window goes.
    virtual void chiudiClasse() {}

private:
    bool apriFinestra();
    // The window's button, action or menu of that object name, or null.
    QObject* perNome(const char* nomeOggetto);

    Dimensione m_dimensione;
    PrompterUtente m_prompter;
    QTemporaryDir m_cartella;
    std::unique_ptr<MainWindow> m_finestra;
    QHash<QByteArray, QPointer<QObject>> m_perNome;
};

} // namespace tavemtest

#endif // GUIDAUTENTE_H
