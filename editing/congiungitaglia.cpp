/*
 * Two segments are edited in place, while two walls are deleted and replaced by copies. Both
 * versions compute the crossing once, before anything moves, and pass that same point to a helper
 * that handles one element at a time. The helper compares the distances from the crossing to the
 * two ends to decide which end moves. The wall version adds a second pass: openings come off
 * first, the copies are joined, and only then are the openings offered to the walls found at their
 * old centres. Commands pushed along the way sit inside one macro.
 */
#include "editing/congiungitaglia.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "editing/geometriaraccordi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/itemsnelpunto.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QList>
#include <QUndoStack>

#include <utility>

using namespace geometriaRaccordi;

namespace {

QString testoMacro()
{
    return QCoreApplication::translate("MainWindow", "Congiungi e taglia");
}

void avvisaParallele()
{
    utility::alertMessage(
        QCoreApplication::translate("MainWindow", "L'intersezione tra i due segmenti è indeterminata"));
}

void aggiornaSegmento(CTipoSegRec* s)
{
    s->updateLabels();
    s->updateHandles();
}

// One segment of the pair, with the crossing `x` of the two axes.
void congiungiSegmento(CTipoSegRec* s, QPointF x, bool cancellaSpezzoni, MainWindow* mainWin, QGraphicsScene* scena,
                       QGraphicsItem* padrePrimo)
{
    // Both ends are read before any setter runs, because p2 is still needed for the remainder
    // after the segment has been shortened.
    const QPointF p1 = s->getP1Scene();
    const QPointF p2 = s->getP2Scene();
    const qreal d1 = distanza(x, p1);
    const qreal d2 = distanza(x, p2);
    // Outside the extent, the nearer end moves out to the crossing. With p1 = (0,0), p2 = (100,0)
    // and x = (130,0), d1 is 130 and d2 is 30, so p2 moves and the segment grows to 130.
    if (!dentro(x, QLineF(p1, p2))) {
        if (d1 < d2)
            s->setP1P2Scene(x, p2);
        else
            s->setP1P2Scene(p1, x);
        s->aggiornaPos();
        aggiornaSegmento(s);
        return;
    }
    // The longer part survives. With x = (30,0) on a segment from (0,0) to (100,0), the 70 from x
    // to p2 stays. Equal parts keep the p2 side.
    if (cancellaSpezzoni) {
        if (d1 > d2)
            s->setP1P2Scene(p1, x);
        else
            s->setP1P2Scene(x, p2);
        aggiornaSegmento(s);
        return;
    }
    // A crossing practically on p1 would leave a first piece of no useful length, so the segment
    // keeps the p2 side and no remainder is created.
    if (d1 <= kZeroExt1) {
        s->setP1P2Scene(x, p2);
        aggiornaSegmento(s);
        return;
    }
    // The original keeps the p1 side. A remainder is made only if the p2 side is longer than its
    // tolerance; otherwise that stub is simply dropped.
    s->setP1Scene(p1);
    s->setP2Scene(x);
    if (d2 > kZeroExt2) {
        auto* resto = new CTipoSegRec(s->parentItem(), mainWin);
        // The clone is taken after the cut, so the remainder needs its own ends set below, from x
        // to the old p2.
        resto->clone(s);
        resto->setMyDocument(mainWin);
        mainWin->undoStack->push(new AddCommand(resto, scena, padrePrimo, false));
        resto->setP1P2Scene(x, p2);
        resto->aggiornaPos();
        resto->setSelectableMovable();
        resto->selectItem();
        resto->addLabels();
        resto->addHandles();
    }
    s->updateLabels();
}

// An opening taken out of one of the walls, to be put back on the wall that covers its
// former centre.
struct AperturaTolta {
    // The object is used again after its DeleteCommand: its width is read and it is handed to the
    // new wall, so it must stay alive until then. Both points are in scene coordinates, since the
    // wall it belonged to is replaced.
    CTipoAperturaRec* apertura;
    QPointF posizione;
    QPointF centro;
};

// The copy of `muro` with the axis (s, e) in scene coordinates, its outline rebuilt
// around the end `estremoTenuto` keeps.
CTipoMurRec* copiaMuro(CTipoMurRec* muro, MainWindow* mainWin)
{
    auto* copia = new CTipoMurRec(muro, muro->parentItem());
    copia->setMyDocument(mainWin);
    return copia;
}

void posaCopia(CTipoMurRec* copia, QPointF s, QPointF e, short estremoTenuto)
{
    copia->setP1P2Scene(s, e);
    copia->setSelectableMovable();
    copia->refreshPartWall(estremoTenuto);
    copia->addHandles();
    copia->addLabels();
    copia->selectItem();
}

// One wall of the pair: deleted and replaced by its trimmed copy (and, when cut in two,
// by a second copy for its start side). Returns the first copy.
CTipoMurRec* congiungiMuro(CTipoMurRec* muro, QPointF x, bool cancellaSpezzoni, MainWindow* mainWin)
{
    QUndoStack* pila = mainWin->undoStack;
    Scene* scena = mainWin->getScene();
    // The wall's ends are taken before the deletion is pushed. The wall object itself is still
    // read afterwards, as the source of the copies and of their parent.
    const QPointF s = muro->getP1Scene();
    const QPointF e = muro->getP2Scene();
    pila->push(new DeleteCommand(muro));
    CTipoMurRec* copia = copiaMuro(muro, mainWin);
    pila->push(new AddCommand(copia, scena, muro->parentItem(), false));

    const qreal ds = distanza(x, s);
    const qreal de = distanza(x, e);
    QPointF s1 = s;
    QPointF e1 = e;
    // Same rule as for segments: the end nearer the crossing is stretched to it.
    if (!dentro(x, QLineF(s, e))) {
        if (de < ds)
            e1 = x;
        else
            s1 = x;
    } else if (cancellaSpezzoni) {
        if (de > ds)
            s1 = x;
        else
            e1 = x;
    } else if (de > kZeroExt1) {
        // In a split the first copy takes the end side, from x to e, and the second copy takes the
        // start side. A start side within tolerance gets no second copy.
        s1 = x;
        if (ds > kZeroExt2) {
            CTipoMurRec* inizio = copiaMuro(muro, mainWin);
            posaCopia(inizio, s, x, 0);
            pila->push(new AddCommand(inizio, scena, muro->parentItem(), false));
        }
    } else {
        e1 = x;
    }
    // The end passed on is the one away from the crossing: 1 when x is at the start of the copy, 0
    // when it is at the end.
    posaCopia(copia, s1, e1, distanza(x, s1) < distanza(x, e1) ? 1 : 0);
    return copia;
}

} // namespace

bool SubCongiungiTaglia(CTipoSegRec* seg[2], bool cancellaSpezzoni, MainWindow* mainWin)
{
    QPointF x;
    if (!incrocio(seg[0]->getLineaScene(), seg[1]->getLineaScene(), x)) {
        avvisaParallele();
        return false;
    }
    MainWindow* win = seg[0]->myDocument();
    if (!win || !win->undoStack || !mainWin)
        return false;
    QGraphicsScene* scena = seg[0]->getScene();
    QGraphicsItem* padrePrimo = seg[0]->parentItem();
    // The macro has to exist before the first push, so that the changes to both segments form one
    // undo entry.
    const MacroAnnullabile macro(win->undoStack, testoMacro());
    for (int i = 0; i < 2; ++i)
        congiungiSegmento(seg[i], x, cancellaSpezzoni, mainWin, scena, padrePrimo);
    return true;
}

bool SubCongiungiTaglia(CTipoMurRec* gSDEmur[2], bool cancellaSpezzoni, MainWindow* mainWin)
{
    QPointF x;
    if (!incrocio(gSDEmur[0]->getAxeScene(), gSDEmur[1]->getAxeScene(), x)) {
        avvisaParallele();
        return false;
    }
    if (!mainWin || !mainWin->undoStack || !mainWin->getScene())
        return false;
    QUndoStack* pila = mainWin->undoStack;
    const MacroAnnullabile macro(pila, testoMacro());

    QList<AperturaTolta> tolte;
    for (int i = 0; i < 2; ++i) {
        // The loop runs over a copy of the list, so it stays valid whatever the deletions do to
        // the wall's own list. Position and centre are recorded before each opening is deleted.
        const QVector<CTipoAperturaRec*> aperture = gSDEmur[i]->getListOpening();
        for (CTipoAperturaRec* apertura : aperture) {
            tolte.append({apertura, apertura->scenePos(), apertura->getAxeScene().center()});
            pila->push(new DeleteCommand(apertura));
        }
    }

    CTipoMurRec* primo = nullptr;
    for (int i = 0; i < 2; ++i) {
        CTipoMurRec* copia = congiungiMuro(gSDEmur[i], x, cancellaSpezzoni, mainWin);
        if (i == 0)
            primo = copia;
    }

    // The join may replace the copy it shapes: the wall standing afterwards is the one
    // the user goes on with.
    if (CTipoLucRec* piano = mainWin->currentLayer()) {
        // Starts as the first wall's copy and is passed by address, so the join can point it at
        // another wall.
        CTipoMurRec* vivo = primo;
        CTipoMurRec::fondiMuro(primo, piano->childItems(), false, -1, &vivo);
        if (vivo && vivo != primo && !vivo->deleted())
            vivo->selectItem();
        // The children are fetched again because the join may have changed them. The copies were
        // selected when placed, so the selection picks out the walls to refresh.
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_WALL) || !figlio->isSelected())
                continue;
            auto* muro = static_cast<CTipoMurRec*>(figlio);
            muro->addHandles();
            muro->updateLabels();
            muro->updateMarkers();
        }
    }

    QList<CTipoMurRec*> riceventi;
    Scene* scena = mainWin->getScene();
    for (const AperturaTolta& tolta : std::as_const(tolte)) {
        // An opening whose old centre no wall covers any more, for instance on a part cut away, is
        // not put back and stays deleted.
        const QList<QGraphicsItem*> trovati = itemsNelPunto(*scena, tolta.centro);
        for (QGraphicsItem* item : trovati) {
            if (item->type() != tipoItem(TYPE_WALL))
                continue;
            auto* muro = static_cast<CTipoMurRec*>(item);
            if (muro->deleted())
                continue;
            // The offset is measured again from the start of the receiving wall. An opening at
            // (150,0) was 150 from a start at (0,0), but is 50 from a copy that starts at (100,0).
            const qreal d = distanza(tolta.posizione, muro->getP1Scene());
            const qreal larghezza = tolta.apertura->larghezza();
            if (muro->validateOpening(d, larghezza, tolta.apertura, true)
                && muro->addOpeningNew(d, larghezza, tolta.apertura) && !riceventi.contains(muro))
                riceventi.append(muro);
            muro->updateHandles();
        }
    }
    // The 3D update waits until all openings are placed, so a wall that received several is
    // rebuilt once.
    for (CTipoMurRec* muro : std::as_const(riceventi))
        muro->update3D();
    return true;
}
