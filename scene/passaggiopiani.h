// The switch that lets the plan's view paint floors from its own cache: while the view's
// base paint runs, Qt's drawing walk passes over the floors named here (their private
// visible bit is cleared, the one state that walk reads and nothing else propagates),
// and puts them back when the guard ends. Lookups, event delivery, printing and exports
// never run inside the guard, so they go on seeing every element.
//
// Built only against the Qt whose private item state this was checked on (see the scene's
// CMakeLists); elsewhere `disponibile()` is false and the view paints as Qt does.
#ifndef PASSAGGIOPIANI_H
#define PASSAGGIOPIANI_H

#include <QList>

#include <tuple>
#include <vector>

class QCursor;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QRectF;
class QWidget;

namespace passaggioPiani {

bool disponibile();

class PianiSaltati
{
public:
    explicit PianiSaltati(const std::vector<QGraphicsItem*>& piani);
    ~PianiSaltati();
    PianiSaltati(const PianiSaltati&) = delete;
    PianiSaltati& operator=(const PianiSaltati&) = delete;

private:
    std::vector<QGraphicsItem*> m_saltati;
};

// While it lives, the scene's drawing walk takes its list of top-level items as it is,
// instead of asking Qt's own index for the items under the area painted and climbing from
// each to its floor: with the floors passed over, that climb costs a step for every element
// shown and draws nothing. Each item left is still culled to the area painted as before.
// Only the index's answer to the drawing walk changes: the guard is held for that walk
// alone, never while items are added, moved or looked up.
class PrimoLivelloSenzaIndice
{
public:
    explicit PrimoLivelloSenzaIndice(QGraphicsScene* scena);
    ~PrimoLivelloSenzaIndice();
    PrimoLivelloSenzaIndice(const PrimoLivelloSenzaIndice&) = delete;
    PrimoLivelloSenzaIndice& operator=(const PrimoLivelloSenzaIndice&) = delete;

private:
    QGraphicsScene* m_scena = nullptr;
    int m_metodo = 0;
};

// The item's place among its siblings, as the scene orders them when z is equal.
int ordineTraFratelli(const QGraphicsItem* item);

// Where an item stands among its siblings, as Qt stacks them (the lowest first): behind
// its parent or not, z, then its place. Read once an item, so that a sort of thousands by
// it touches no item again; Qt's own comparison reads both items at every step.
struct PostoTraFratelli {
    bool davanti = true;
    qreal z = 0;
    int fratello = 0;
    bool operator<(const PostoTraFratelli& o) const
    {
        return std::tie(davanti, z, fratello) < std::tie(o.davanti, o.z, o.fratello);
    }
};
PostoTraFratelli postoTraFratelli(const QGraphicsItem* item);

// Sorts items of one parent into the order of the parent's childItems(); false, leaving
// them as they were, where Qt's item state is not reached.
bool ordinaComeIFigli(QList<QGraphicsItem*>& fratelli);

// Whether the scene has changes it has not reported yet (it reports them from the event
// loop, before the screen is painted): a frame painted at once after an edit (a grab)
// cannot trust what was cached from the reports so far. Processing them from inside a
// paint would paint again from within, since the scene rectangle may grow.
bool cambiInAttesa(QGraphicsScene* scena);

// Whether Qt holds changes of the item, or of anything under it, that it has not processed
// yet (its marks of what to repaint and report, cleared as it reports them). True where
// Qt's private state cannot be read.
bool conCambiInSospeso(const QGraphicsItem* item);

// Delivers those changes now, as the event loop would before the next frame, where that is
// safe from within a paint: the scene's rectangle is fixed, so no report can grow it and
// move the view's scroll bars meanwhile. True when none is left pending.
bool consegnaCambiInAttesa(QGraphicsScene* scena);

// Whether the item is among those the scene counts as under the pointer, as Qt's own
// paint tells an item: from the scene's hover list, not by asking the window system where
// the pointer is (a round trip to the display for each element drawn).
bool sottoIlPuntatore(const QGraphicsItem* item);
// Whether the widget is being painted into something else than the screen (a grab): such
// a picture is what is there, whole, never a frame on the way to it.
bool dipintoAltrove(const QWidget* widget);

// Gives the item the stacking value `z` where that leaves its place among its siblings as
// it was (a renumbering that keeps every floor's order): Qt would repaint it and report its
// whole area to every listener, for a change no pixel shows. Without Qt's private state it
// is set as any other.
void impostaZNelloStessoOrdine(QGraphicsItem* item, qreal z);

// The scene's items that have no parent, as the scene keeps them (without its private
// state: found among all its items).
QList<QGraphicsItem*> elementiDiPrimoLivello(const QGraphicsScene* scena);

// The scene's selected items, in no order: selectedItems() builds the scene's set anew at
// every call, an allocation for each item selected, which a frame drawing a selection of
// thousands live would pay every time.
std::vector<QGraphicsItem*> selezionati(const QGraphicsScene* scena);
// The items the scene's own index proposes for the rectangle (every level of the item tree,
// topmost first): a superset of what a lookup there finds. Without the private state, every
// item whose bounds meet it.
QList<QGraphicsItem*> candidatiDellIndice(const QGraphicsScene* scena, const QRectF& rettangolo);

// Gives the scene's mouse dispatch the items under the pointer for the event it handles now,
// as it would find them itself: a press, a double click or the hover after a release takes
// them instead of walking the item tree. An empty list stands for nothing under the pointer
// (Qt would look again for an empty one). Cleared by the scene at its next mouse event.
void impostaItemsSottoIlMouse(QGraphicsScene* scena, const QList<QGraphicsItem*>& items);

// While it lives, the scene's own hover dispatch, which a press and a release run before
// and after their handling, sends nothing: the plan's hover goes through the scene's index
// (Scene::passaggioMouse) and keeps its own list of what is hovered, which Qt's would not
// know of and would enter again.
class SenzaPassaggioDiQt
{
public:
    explicit SenzaPassaggioDiQt(QGraphicsScene* scena);
    ~SenzaPassaggioDiQt();
    SenzaPassaggioDiQt(const SenzaPassaggioDiQt&) = delete;
    SenzaPassaggioDiQt& operator=(const SenzaPassaggioDiQt&) = delete;

private:
    QGraphicsScene* m_scena = nullptr;
};

// A window activated or deactivated (`evento`): the scene tells its top-level items, as Qt's
// own handling does, but from its list of them. Qt asks for every item of the scene, sorted,
// to pick out those without a parent: seconds at a million elements, each time the main window
// gains or loses the focus. False when Qt's own handling is to run (a panel to activate, a
// count of activations that walks nothing, or no private state).
bool attivazioneDaiPrimiLivelli(QGraphicsScene& scena, QEvent* evento);

// Sets the cursor of an item on the view's viewport as the view does for the item under the
// pointer, keeping the viewport's own cursor to restore when the pointer leaves it.
void cursoreDiItemNellaVista(QGraphicsView* vista, const QCursor& cursore);

} // namespace passaggioPiani

#endif // PASSAGGIOPIANI_H
