/*
 * Supplies the polygon page's undo commands with their readers and appliers. Most pair a small
 * function that reads the polygon with one that calls the scene, and the shared base command uses
 * them to record, redo and undo. The exceptions have traits of their own: the shown part keeps its
 * index in the record, the vertex shift is undone by the opposite shift, and the bevel also takes
 * circles. Traits must be complete when they reach the base constructor, since the records exist
 * as soon as it has finished.
 */
#include "commands/comandipoligono.h"

#include "app/mainwindow.h"
#include "elements/campipannello.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QStackedWidget>

namespace {

// The page's entry of a polygon's kind: 1 slab, 2 roof, 0 anything else.
int voceDelTipo(const CTipoSolSpezRec& poligono)
{
    // tipo3D() only reads, but it is not declared const.
    switch (const_cast<CTipoSolSpezRec&>(poligono).tipo3D()) {
    // These numbers must match the entries that `change2D3DPoligoniItem` receives, because undo
    // hands the recorded one back to it.
    case solaio:
        return 1;
    case tetto:
        return 2;
    default:
        return 0;
    }
}

// The command serves the circle page while that page is shown, the polygon page otherwise.
bool servePoligoni(MainWindow* win)
{
    // With no window, or no widget of that name, the answer is the polygon page.
    const auto* pagine = win ? campiPannello::campo<QStackedWidget>(win, "stackedWidget") : nullptr;
    return !pagine || pagine->currentIndex() != kCerchioPanel;
}

// The page is looked up once, while the command is being built. Later redos and undos keep that
// choice in `solaio`, whichever page is on screen by then.
TrattiSmussa trattiSmussa(MainWindow* win)
{
    TrattiSmussa t;
    t.solaio = servePoligoni(win);
    return t;
}

// The constructor passes its shift twice, as the value to apply and as `verso`. The second is what
// `leggi` returns, so the record ends up holding the shift itself and not a state of the polygon.
TrattiScorrimento trattiScorrimento(int verso)
{
    TrattiScorrimento t;
    t.verso = verso;
    return t;
}

} // namespace

CTipoSolSpezRec* TrattiPoligonoBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
}

CTipoSolSpezRec* TrattiPoligonoBase::predefinito(MainWindow* win)
{
    return win ? win->defaultPolygon() : nullptr;
}

void TrattiPoligonoBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoSolSpezRec::fillUserFields>::chiudi(win, riempiPannello);
}

// The part comes from the record, where `registra` put it beside the flag. Hiding the sides of a
// slab that showed them records part 1 and true, and undo applies exactly that pair.
void TrattiParteSolaio::ripristina(Scene& scena, CTipoSolSpezRec* poligono, const ElaboratedItems& record) const
{
    scena.changeVediParteSolaioItem(poligono, record.intValue, record.boolValue);
}

void TrattiScorrimento::applica(Scene& scena, CTipoSolSpezRec* poligono, int valore) const
{
    scena.changeOrdineVerticiSolaioItem(poligono, valore);
}

// Only the sign of the recorded shift counts: +1 is undone by -1, and -1 by +1. Zero falls on the
// negative side and is undone by +1.
void TrattiScorrimento::ripristina(Scene& scena, CTipoSolSpezRec* poligono, const ElaboratedItems& record) const
{
    // The exact opposite shift of the one redo made, whatever number it was given.
    scena.changeOrdineVerticiSolaioItem(poligono, record.intValue < 1 ? 1 : -1);
}

// Both kinds come back as their common base, so one command can hold a mixed selection of slabs
// and cylinders. The type is tested before the cast, and any other item gives null.
CTipiElementi* TrattiSmussa::accetta(QGraphicsItem* item)
{
    if (eDiTipo(item, TYPE_POLYGON))
        return dynamic_cast<CTipoSolSpezRec*>(item);
    if (eDiTipo(item, TYPE_CIRCLE))
        return dynamic_cast<CTipoEllisseRec*>(item);
    return nullptr;
}

// The base type is tried against each concrete class in turn; false is the answer for an element
// that is neither.
bool TrattiSmussa::leggi(const CTipiElementi& elemento)
{
    if (const auto* poligono = dynamic_cast<const CTipoSolSpezRec*>(&elemento))
        return poligono->smussa();
    if (const auto* cerchio = dynamic_cast<const CTipoEllisseRec*>(&elemento))
        return cerchio->smussa();
    return false;
}

// Not static, unlike in the other polygon traits, because the default element depends on the page
// chosen when the command was made.
CTipiElementi* TrattiSmussa::predefinito(MainWindow* win) const
{
    if (!win)
        return nullptr;
    if (solaio)
        return win->defaultPolygon();
    return win->m_defaultCircle;
}

void TrattiSmussa::applica(Scene& scena, CTipiElementi* elemento, bool valore)
{
    // The applier takes a graphics item while the traits carry the elements' base type, hence the
    // run-time cast; it gives null if the element is null or is no graphics item.
    scena.changeSmussaItem(dynamic_cast<QGraphicsItem*>(elemento), valore);
}

// Refills the page the command was made for, even when all the recorded elements are of the other
// kind.
void TrattiSmussa::chiudi(MainWindow* win, bool riempiPannello) const
{
    if (solaio)
        ChiusuraCompleta<&CTipoSolSpezRec::fillUserFields>::chiudi(win, riempiPannello);
    else
        ChiusuraCompleta<&CTipoEllisseRec::fillUserFields>::chiudi(win, riempiPannello);
}

// The unnamed last parameter of both lambdas is the part index, which this property does not have.
// A roof is recorded as 2 and a plain polygon as 0, so after both are turned into slabs with 1,
// undo applies 2 to the first and 0 to the second.
Change2D3DPoligono::Change2D3DPoligono(QList<QGraphicsItem*> list, int value, MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiPoligonoIntero::di([](const CTipoSolSpezRec& p, int) { return voceDelTipo(p); },
                                 [](Scene& s, CTipoSolSpezRec* p, int v, int) { s.change2D3DPoligoniItem(p, v); }))
{
    setText(QObject::tr("Tipo di poligono"));
}

ChangeSpessoreSolaioCommand::ChangeSpessoreSolaioCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                         QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiPoligonoReale::di([](const CTipoSolSpezRec& p, int) { return p.spessoreSolaio(); },
                                [](Scene& s, CTipoSolSpezRec* p, qreal v, int) { s.changeSpessoreSolaioItem(p, v); }))
{
    setText(QObject::tr("Spessore solaio"));
}

ChangeQuotaSolaioCommand::ChangeQuotaSolaioCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                   QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiPoligonoReale::di([](const CTipoSolSpezRec& p, int) { return p.quota(); },
                                [](Scene& s, CTipoSolSpezRec* p, qreal v, int) { s.changeQuotaSolaioItem(p, v); }))
{
    setText(QObject::tr("Quota solaio"));
}

// Only the slope's number is recorded here. Its unit is a separate property with a separate
// command, so undoing one does not bring back the other.
ChangePendenzaSolaioCommand::ChangePendenzaSolaioCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                         QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiPoligonoReale::di([](const CTipoSolSpezRec& p, int) { return p.pendenzaSol(); },
                                [](Scene& s, CTipoSolSpezRec* p, qreal v, int) { s.changePendenzaSolaioItem(p, v); }))
{
    setText(QObject::tr("Angolo tetto"));
}

ChangeTipoPendenzaCommand::ChangeTipoPendenzaCommand(QList<QGraphicsItem*> list, tipoPendenza value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiPoligonoIntero::di([](const CTipoSolSpezRec& p, int) { return p.getTipoPendenza(); },
                                               [](Scene& s, CTipoSolSpezRec* p, int v, int) {
                                                   // The unit travels as an int to share the integer
                                                   // field of the record, and becomes the enum again
                                                   // just before the scene receives it.
                                                   s.changeTipoPendenzaItem(p, static_cast<tipoPendenza>(v));
                                               }))
{
    setText(QObject::tr("Tipo di pendenza"));
}

ChangeScorriSolaioCommand::ChangeScorriSolaioCommand(QList<QGraphicsItem*> list, int value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, trattiScorrimento(value))
{
    setText(QObject::tr("Scorrimento vertici"));
}

ChangeSmussaCommand::ChangeSmussaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                                         QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, trattiSmussa(mwin))
{
    // Named after the last element recorded; with none, after the default element served,
    // so that the entry never reads empty in the Edit menu.
    bool cilindro = !tratti().solaio;
    // The check also protects `constLast`, which needs a list that is not empty. The name can
    // differ from the page served: a command made on the polygon page whose last recorded element
    // is a circle reads "Smussa Cilindro".
    if (!records().isEmpty())
        cilindro = eDiTipo(records().constLast()->myItem.get(), TYPE_CIRCLE);
    setText(cilindro ? QObject::tr("Smussa Cilindro") : QObject::tr("Smussa Solaio"));
}

ChangeComplanareitaCommand::ChangeComplanareitaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                                                       QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiPoligonoFlag::di([](const CTipoSolSpezRec& p, int) { return p.complanare(); },
                               [](Scene& s, CTipoSolSpezRec* p, bool v, int) { s.changeComplanareitaItem(p, v); }))
{
    setText(QObject::tr("Complanareità solaio"));
}

void ChangeComplanareitaCommand::redo()
{
    // The base call does the whole edit and must stay, since this override replaces it. The circle
    // page is refilled afterwards, so it reads the flag already changed; without a window that
    // step is skipped.
    CambioProprieta::redo();
    if (MainWindow* win = finestra())
        CTipoEllisseRec::fillUserFields(win);
}

// The traits are filled in by a lambda called on the spot because `TrattiParteSolaio` adds its own
// `registra` and `ripristina`. `parte` has to be set before the base constructor records, or the
// part stored for undo would be the default one and not `index`.
ChangeVediParteSolaioCommand::ChangeVediParteSolaioCommand(QList<QGraphicsItem*> list, int index, bool value,
                                                           MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, [index] {
        TrattiParteSolaio t;
        t.leggiDa = [](const CTipoSolSpezRec& p, int parte) { return p.parteVisibile(parte); };
        t.applicaA = [](Scene& s, CTipoSolSpezRec* p, bool v, int parte) { s.changeVediParteSolaioItem(p, parte, v); };
        t.parte = index;
        return t;
    }())
{
    setText(QObject::tr("Visibilità parte solaio"));
}

// `index` is handed to the traits once and comes back as `slot` in both lambdas, so the material
// is read from and written to the same slot: with 2, only the bottom changes.
ChangeMaterialSolaioCommand::ChangeMaterialSolaioCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value,
                                                         MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiPoligonoMateriale::di([](const CTipoSolSpezRec& p, int slot) { return p.solaioMat(slot); },
                                                  [](Scene& s, CTipoSolSpezRec* p, CTipoMateriale* v, int slot) {
                                                      s.changeMaterialeSolaioItem(p, slot, v);
                                                  },
                                                  index))
{
    setText(QObject::tr("Materiale Solaio"));
}
