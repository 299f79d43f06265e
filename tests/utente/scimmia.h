// A monkey on the real main window: a seeded random sequence of user actions, each kept
// as data (a kind and its numbers), so that a run that fails can be played again exactly
// and shrunk to the shortest list that still fails. Every action goes through the
// window's own widgets: palette buttons, menus opened with the mouse, shortcuts, mouse
// events on the plan's viewport, the panel's and the dialogs' fields. After every action
// no undo macro may be left open; at the end, everything undone, the document saved and
// opened again holds the element trees it started from.
#ifndef SCIMMIA_H
#define SCIMMIA_H

#include <QByteArray>
#include <QByteArrayList>
#include <QPointF>
#include <QPointer>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QDialog;
class QFile;
class QLineEdit;
class QTemporaryDir;
class QTimer;
class QWidget;

namespace tavemtest {

class ProvaUtente;

enum class Mossa : int {
    Disegna,      // a: the tool (kStrumenti), b..g: up to three points
    // The gestures on the plan below start with the palette's arrow when g is 1.
    Clic,         // b, c: the point; a: 1 with Control held
    Finestra,     // a quick drag from (b, c) to (d, e): the selection window
    Sposta,       // a held drag from (b, c) to (d, e): moves what it takes
    Grip,         // the same from a grip
    Campo,        // the field named `nome` gets kValoriCampo[a]
    Copia,        // a: 0 through the shortcut, 1 through the menu (the same below)
    Incolla,
    Taglia,
    Cancella,
    Raggruppa,
    Separa,
    Trasla,       // b, c: the shift typed in the dialog
    Ruota,        // b: the angle typed
    Inverti,      // a: the axis (0 X, 1 Y)
    Annulla,      // a: how many times
    Ripristina,   // a: how many times
    Salva,
    Apri,         // the file the last save wrote
    Piano,        // a: 0 the next floor, 1 the previous one; c: 0 menu, 1 palette
    Esc,
    Conteggio
};

struct Azione {
    Mossa mossa = Mossa::Esc;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    QByteArray nome;
};
using Azioni = QVector<Azione>;

// One action a line ("Disegna 3 10 20 30 40 0 0 -"), for the files a run leaves, and back.
QString inTesto(const Azioni& azioni);
bool daTesto(const QString& testo, Azioni& azioni);
// The list as a test pastes it: an initializer of Azioni.
QString comeCodice(const Azioni& azioni);

// Whether each list of a batch fails; the lists of one batch may be played side by side.
using ProvaLotto = std::function<QVector<bool>(const QVector<Azioni>&)>;

// The shortest list found that still fails: the shortest failing prefix, then halves,
// quarters… and single actions dropped while it keeps failing (delta debugging), trying
// `lotto` candidates at a time.
Azioni riduci(Azioni azioni, const ProvaLotto& fallisce, int lotto);

class Scimmia
{
public:
    explicit Scimmia(ProvaUtente& utente);
    ~Scimmia();
    Scimmia(const Scimmia&) = delete;
    Scimmia& operator=(const Scimmia&) = delete;

    // Once the window shows: undo without a limit (the preferences), the plan's area the
    // actions land in, the machine's pace. Empty when done, or what went wrong.
    QString prepara();
    // Back to the hand's pace and the real start of new instances.
    void congeda();

    // The next action for the window as it stands, from `caso`.
    Azione genera(QRandomGenerator& caso);
    void esegui(const Azione& azione);
    // esegui() with the step check of TAVEM_SCIMMIA_PASSO around it.
    void eseguiControllato(int i, const Azione& azione);

    // What broke the rules after the action, or empty. Qt's index of the scene is read
    // against the items too, unless the run is timed.
    QString dopoAzione(const Azione& azione);
    void senzaControlloIndice() { m_controllaIndice = false; }
    // Everything undone, saved and opened: the element trees must be the ones of the
    // document as it was opened (or as the window started); empty when they are.
    QString allaFine();

    // `n` actions of the seed, each appended to `registro` (when given) before it runs;
    // `fatte` gets them. Stops at the first broken rule and returns it.
    QString corri(quint32 seme, int n, Azioni& fatte, QFile* registro = nullptr);
    // The list again, in order; the first broken rule, or what allaFine() says.
    QString ripeti(const Azioni& azioni);

    // Chooses the menu's command and fills the dialog it opens with `compila`, then OK.
    void nelDialogo(const char* menu, const char* azione, const QList<const char*>& sottomenu,
                    const std::function<void(QDialog*)>& compila);
    // Every floor's elements, each as it writes itself (its height in the stack apart), in
    // the order of their records.
    QList<QByteArrayList> impronta();
    // The file the saves of the run write.
    QString fileSalvato() const { return m_file; }

private:
    QPointF punto(QRandomGenerator& caso) const;
    QPointF puntoSuElemento(QRandomGenerator& caso) const;
    // Whether the floors hold more than `limite` elements, members of groups and openings of
    // walls included; the count stops once past it.
    bool piuElementiDi(int limite) const;
    // The centres of the selected items' bounds, sorted.
    QList<QPointF> centriDellaSelezione() const;
    void comando(const char* menu, const char* azione, int modo, Qt::Key tasto,
                 Qt::KeyboardModifiers modificatori = Qt::ControlModifier,
                 const QList<const char*>& sottomenu = {});
    // The window as it starts (or started again): undo without a limit, the area, the
    // starting trees.
    QString preparaFinestra();
    // Opens the saved file as the user does; empty when done, or what went wrong.
    QString apri(int modo);
    // Answers the modal dialog that shows: the one an action asked for with what it
    // types, any other closed as Escape does.
    void rispondiAlDialogo();
    QString confronta(const QList<QByteArrayList>& ora, const char* quando) const;
    // The same against `iniziale`.
    static QString confrontaCon(const QList<QByteArrayList>& ora, const QList<QByteArrayList>& iniziale,
                                const char* quando);
    // What the run made, before it is undone, in the log and in a picture of the window.
    void riassumi(const QString& schermata);
    // With TAVEM_SCIMMIA_TRACCIA set, a line for action `i`: a digest of every floor's
    // elements after it, in <that path>-<process>.txt. A run and its list played again in
    // a new process write one each; the first line where they differ is the first action
    // that played otherwise.
    void traccia(int i, const Azione& azione);

    ProvaUtente& m_utente;
    QRectF m_area;
    // The folder the saves of the run go to, when not the test's own.
    std::unique_ptr<QTemporaryDir> m_cartellaSalvataggi;
    QString m_file;
    bool m_salvato = false;
    bool m_controllaIndice = true;
    QList<QByteArrayList> m_iniziale;
    QTimer* m_guardia = nullptr;
    std::unique_ptr<QFile> m_traccia;
    std::function<void(QDialog*)> m_compila;
    bool m_rispondendo = false;
    QString m_sessioneNuova;
    QString m_errore;
    int m_azioni = 0;
    // The window's text fields, all made with it: looked up once for each window.
    QList<QPointer<QLineEdit>> m_campi;
    QPointer<QWidget> m_finestraDeiCampi;
};

} // namespace tavemtest

#endif // SCIMMIA_H
