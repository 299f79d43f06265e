#include "commands/movecommand.h"

#include "app/mainwindow.h"
#include "commands/elaborateditems.h"
#include "commands/posaesatta.h"
#include "commands/servizicomandi.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/senzanotifiche.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/recthandle.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
bool tipoIn(int tipo, std::initializer_list<int> kinds)
{
    for (int n : kinds) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// Whatever a selected group holds goes with the group, as Qt moves it: a record of its
// own would put it back by its place in the scene, which the group's own step changes.
bool dentroUnGruppoScelto(const QGraphicsItem* item)
{
    for (const QGraphicsItem* su = item->parentItem(); su; su = su->parentItem())
        if (su->type() == tipoItem(TYPE_OGGETTI) && su->isSelected())
            return true;
    return false;
}

// A wall outside every scene and document, with the whole state of `muro`.
std::unique_ptr<CTipoMurRec> copiaDelMuro(const CTipoMurRec& muro)
{
    auto copia = std::make_unique<CTipoMurRec>(static_cast<QGraphicsItem*>(nullptr), static_cast<MainWindow*>(nullptr));
    *copia = muro;
    return copia;
}

bool stessaForma(const CTipoMurRec& a, const CTipoMurRec& b)
{
    const auto alBit = [](QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); };
    return alBit(a.line().p1(), b.line().p1()) && alBit(a.line().p2(), b.line().p2()) && a.spessP(0) == b.spessP(0)
           && a.spessP(1) == b.spessP(1);
}

// The elements a step has to refresh, once each, in the order met.
class Rinnovi
{
public:
    void aggiungi(CTipiElementi* elemento)
    {
        if (elemento && !m_visti.contains(elemento)) {
            m_visti.insert(elemento);
            m_elenco.append(elemento);
        }
    }
    const QList<CTipiElementi*>& elenco() const { return m_elenco; }

private:
    QList<CTipiElementi*> m_elenco;
    QSet<CTipiElementi*> m_visti;
};
}

MoveCommand::MoveCommand(QGraphicsScene* scene, QUndoCommand* parent, bool seleziona)
    : QUndoCommand(parent)
    , myGraphicsScene(scene)
    , selezionaElemento(seleziona)
{
    if (MainWindow* win = finestra())
        win->aggiornaSubito3D = false;
    if (scene)
        registra(scene->selectedItems());
    setText(QObject::tr("Muovi elementi"));
}

MoveCommand::MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent, bool seleziona)
    : QUndoCommand(parent)
    , myGraphicsScene(scene)
    , selezionaElemento(seleziona)
{
    if (MainWindow* win = finestra())
        win->aggiornaSubito3D = false;
    QList<QGraphicsItem*> items;
    for (CTipiElementi* elemento : std::as_const(listItem)) {
        if (QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr)
            items.append(item);
    }
    registra(items);
    setText(QObject::tr("Muovi elementi"));
}

MoveCommand::~MoveCommand()
{
    qDeleteAll(movedList);
}

bool MoveCommand::mergeWith(const QUndoCommand* other)
{
    Q_UNUSED(other);
    return false;
}

QList<QGraphicsItem*> MoveCommand::itemRegistrati() const
{
    QList<QGraphicsItem*> items;
    for (const ElaboratedItems* record : movedList)
        items.append(record->myItem.get());
    return items;
}

MainWindow* MoveCommand::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

void MoveCommand::registra(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        // Labels and grips of a selected element move with it.
        const bool segueIlPadre = tipoIn(item->type(), {TYPE_LABEL, TYPE_HANDLE}) && item->parentItem()
                                  && item->parentItem()->isSelected();
        if (!segueIlPadre && !dentroUnGruppoScelto(item))
            movedList.append(nuovoRecord(item));
    }
    // A press on a large selection records every item: the openings' lookup is only for walls.
    if (std::none_of(movedList.cbegin(), movedList.cend(), [](const ElaboratedItems* r) { return bool(r->wall); }))
        return;
    QSet<const QGraphicsItem*> registrati;
    for (const ElaboratedItems* record : std::as_const(movedList))
        registrati.insert(record->myItem.get());
    for (const ElaboratedItems* record : std::as_const(movedList))
        if (record->wall)
            if (auto* muro = dynamic_cast<const CTipoMurRec*>(record->myItem.get()))
                m_aperture.emplace(record, PostiAperture(*muro, registrati));
}

ElaboratedItems* MoveCommand::nuovoRecord(QGraphicsItem* item)
{
    auto* record = new ElaboratedItems;
    record->myItem = item;
    record->dist = 0;
    record->transf = item->transform();
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_OPENING)) {
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(item)) {
            record->dist = apertura->dist_abs_extr_1();
            record->realValue = apertura->larghezza();
        }
        record->pos = item->scenePos();
        record->posNelPadre = item->pos();
    } else if (tipoIn(tipo, {TYPE_OGGETTI, TYPE_LABEL, TYPE_TEXT})) {
        record->pos = item->pos();
        if (auto* gruppo = dynamic_cast<CTipoObjRec*>(item))
            record->avvioGruppo = gruppo->avvioGesto();
    } else {
        if (tipo == tipoItem(TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(item))
                record->wall = copiaDelMuro(*muro);
        }
        record->pos = item->scenePos();
    }
    record->line = QLineF(item->scenePos(), QPointF());
    if (CTipiElementi* forma = formaDelGrip(item))
        m_forme.emplace(record, std::make_unique<PosaEsatta>(forma));
    return record;
}

CTipiElementi* MoveCommand::formaDelGrip(QGraphicsItem* item)
{
    if (!item || item->type() != tipoItem(TYPE_HANDLE) || !item->parentItem())
        return nullptr;
    QGraphicsItem* padre = item->parentItem();
    if (!tipoIn(padre->type(), {TYPE_POLYGON, TYPE_SEGMENTI, TYPE_RECT, TYPE_CIRCLE, TYPE_ARC, TYPE_STAIRS, TYPE_DIMENSION}))
        return nullptr;
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    return elemento && !elemento->bloccato() ? elemento : nullptr;
}

void MoveCommand::undo()
{
    esegui(Verso::Annulla);
}

void MoveCommand::redo()
{
    esegui(Verso::Ripeti);
}

void MoveCommand::esegui(Verso verso)
{
    MainWindow* win = finestra();
    const bool selezionaTuttoPrima = win && win->selezionaTutto;
    if (win)
        win->selezionaTutto = true;
    Rinnovi rinnovi;
    bool rimodellati = false;
    std::vector<const ElaboratedItems*> muriRimodellati;
    // Each reshaped element as it stands before the step: what the record holds next.
    std::vector<std::pair<const ElaboratedItems*, PosaEsatta>> formeOra;
    for (const ElaboratedItems* record : std::as_const(movedList))
        if (m_forme.count(record))
            if (CTipiElementi* forma = formaDelGrip(record->myItem.get()))
                formeOra.emplace_back(record, PosaEsatta(forma));
    for (ElaboratedItems* record : std::as_const(movedList)) {
        QGraphicsItem* item = record->myItem.get();
        if (!item || !item->scene()) {
            qCDebug(logComandi) << "GraphicItem non valido";
            continue;
        }
        const QGraphicsItem::GraphicsItemFlags flags = item->flags();
        if (verso == Verso::Annulla)
            item->show();
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
            elemento->setSelectableMovable();
        } else {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        const QTransform trasformazione = item->transform();
        item->setTransform(record->transf);
        record->transf = trasformazione;
        if (item->type() == tipoItem(TYPE_HANDLE)) {
            CTipiElementi* elemento = passoGrip(record, item, verso);
            rimodellati = rimodellati || elemento;
            rinnovi.aggiungi(elemento);
        } else if (item->type() == tipoItem(TYPE_OPENING) && verso == Verso::Annulla) {
            // Undo refreshes the opening as well as its wall.
            CTipiElementi* muro = passo(record, item, verso);
            rinnovi.aggiungi(muro);
            rinnovi.aggiungi(dynamic_cast<CTipiElementi*>(item));
        } else if (auto* muro = item->type() == tipoItem(TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr) {
            if (passoMuro(record, muro))
                muriRimodellati.push_back(record);
        } else {
            rinnovi.aggiungi(passo(record, item, verso));
        }
        item->setFlags(flags);
        // The move ran without notifications: the 3D node is told here.
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->updatePositionChanged();
    }
    for (CTipiElementi* elemento : rinnovi.elenco()) {
        elemento->aggiornaPos();
        elemento->updateHandles();
        // Redo lays an opening's labels out again in the font they already have.
        auto* apertura = serviziComandi::comeApertura(elemento->graphicsItem());
        if (verso == Verso::Ripeti && apertura)
            apertura->upodateAllLabels(apertura->getFont());
        else
            elemento->updateLabels();
        if (verso == Verso::Annulla)
            elemento->update3D();
        if (elemento->type() == tipoItem(TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento))
                muro->updateOpening();
        }
    }
    // A reshaped wall has its faces from its copy; its openings, frames, grips and measure
    // follow its new axis.
    for (const ElaboratedItems* record : muriRimodellati) {
        auto* muro = dynamic_cast<CTipoMurRec*>(record->myItem.get());
        if (!muro)
            continue;
        muro->updateOpening();
        if (auto aperture = m_aperture.find(record); aperture != m_aperture.end())
            aperture->second.rimetti();
        muro->updateInfissi();
        muro->updateHandles();
        muro->updateLabels();
        muro->update3D();
    }
    // The grips' steps reshaped from where the grips landed; the shapes recorded are put
    // back to the bit.
    for (auto& [record, ora] : formeOra) {
        if (CTipiElementi* forma = formaDelGrip(record->myItem.get())) {
            // The grip stays where its step put it; the shape's refresh lays grips out anew.
            const QPointF dove = record->myItem.get()->scenePos();
            m_forme.at(record)->ripristina(forma);
            if (QGraphicsItem* grip = record->myItem.get())
                senzaNotifiche(grip, [&] { grip->setPos(grip->parentItem()->mapFromScene(dove)); });
        }
        *m_forme.at(record) = std::move(ora);
    }
    serviziComandi::ridisegna(myGraphicsScene, movedList.size());
    if (win) {
        win->setWindowModified(true);
        win->selezionaTutto = selezionaTuttoPrima;
        // A grip step changed the measures the element's page shows.
        if (rimodellati)
            win->refreshPanel();
    }
}

CTipiElementi* MoveCommand::passo(ElaboratedItems* record, QGraphicsItem* item, Verso verso)
{
    QGraphicsItem* padre = item->parentItem();
    auto daScena = [padre](QPointF p) { return padre ? padre->mapFromScene(p) : p; };
    const int tipo = item->type();
    const QPointF meta = record->pos;

    if (tipoIn(tipo, {TYPE_LABEL, TYPE_TEXT})) {
        record->pos = item->pos();
        item->setPos(meta);
        return nullptr;
    }
    if (tipo == tipoItem(TYPE_OPENING)) {
        auto* apertura = dynamic_cast<CTipoAperturaRec*>(item);
        CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
        const QPointF posizionePrima = item->pos();
        const std::optional<QPointF> alBit = std::exchange(record->posNelPadre, posizionePrima);
        record->pos = item->scenePos();
        item->setPos(daScena(meta));
        if (!apertura)
            return nullptr;
        const qreal larghezza = apertura->larghezza();
        apertura->setLarghezza(record->realValue);
        record->realValue = larghezza;
        // Measured where the wall starts placing its openings: from its axis start.
        const QPointF inizio = muro ? muro->line().p1() : QPointF();
        apertura->setDist_abs_extr_1(record->dist);
        record->dist = QLineF(inizio, posizionePrima).length();
        if (muro)
            muro->updateOpening();
        // Placed from its distance along the wall, or mapped back from the scene, the opening
        // lands a rounding away from the place it had: a press that moved nothing would
        // change the drawing. Where that place is the one it now has, it gets it to the bit.
        if (alBit && *alBit == item->pos())
            posizionaAlBit(item, *alBit);
        return muro;
    }
    if (tipo == tipoItem(TYPE_IMMAGINI)) {
        record->pos = item->scenePos();
        item->setPos(daScena(meta) - record->transf.map(QPointF()));
        return nullptr;
    }
    if (tipo == tipoItem(TYPE_OGGETTI)) {
        // The record keeps the object's place in its parent after a redo, in the scene
        // after an undo.
        if (verso == Verso::Annulla) {
            record->pos = item->pos();
            const QPointF dove = daScena(meta);
            if (record->posNelPadre && dove == *record->posNelPadre)
                posizionaAlBit(item, *record->posNelPadre);
            else
                item->setPos(dove);
        } else {
            record->pos = item->scenePos();
            record->posNelPadre = item->pos();
            item->setPos(meta);
        }
        // The starts the group's gestures work from go with its place: an undo that left
        // them would scale the group about where it stood before.
        auto* gruppo = dynamic_cast<CTipoObjRec*>(item);
        if (gruppo && record->avvioGruppo) {
            const AvvioGestoGruppo ora = gruppo->avvioGesto();
            gruppo->setAvvioGesto(*record->avvioGruppo);
            record->avvioGruppo = ora;
        }
        return dynamic_cast<CTipiElementi*>(item);
    }
    record->pos = item->scenePos();
    item->setPos(daScena(meta));
    return nullptr;
}

bool MoveCommand::passoMuro(ElaboratedItems* record, CTipoMurRec* muro)
{
    QGraphicsItem* padre = muro->parentItem();
    const QPointF meta = padre ? padre->mapFromScene(record->pos) : record->pos;
    record->pos = muro->scenePos();
    bool rimodellato = false;
    if (record->wall) {
        // The copy goes both ways: a redo gives back the wall the move reshaped (an end
        // moved, the wall trimmed where it met another), not only its place.
        std::unique_ptr<CTipoMurRec> ora = copiaDelMuro(*muro);
        rimodellato = !stessaForma(*ora, *record->wall);
        *muro = *record->wall;
        record->wall = std::move(ora);
    }
    muro->setPos(meta);
    if (!rimodellato)
        return false;
    if (auto aperture = m_aperture.find(record); aperture != m_aperture.end())
        aperture->second.scambia();
    return true;
}

CTipiElementi* MoveCommand::passoGrip(ElaboratedItems* record, QGraphicsItem* item, Verso verso)
{
    auto* grip = dynamic_cast<RectHandle*>(item);
    QGraphicsItem* padre = item->parentItem();
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    if (!grip || !elemento || elemento->bloccato())
        return nullptr;
    auto portaIn = [grip, padre](QPointF scena) { grip->setPos(padre->mapFromScene(scena)); };
    // The element follows the grip; the grip must not drag it meanwhile.
    auto rimodella = [grip, elemento]() {
        const bool muoveva = grip->canMove();
        grip->setCanMove(false);
        elemento->handlePositionChange(QPointF(0, 0), grip->scenePos(), grip);
        grip->setCanMove(muoveva);
    };
    const int tipo = padre->type();
    if (tipoIn(tipo, {TYPE_POLYGON, TYPE_MESH, TYPE_SEGMENTI, TYPE_DIMENSION})) {
        if (verso == Verso::Annulla) {
            const QPointF spostamento = record->line.p1() - grip->scenePos();
            portaIn(grip->scenePos() + spostamento);
            record->line.setP2(spostamento);
            rimodella();
        } else {
            const QSignalBlocker blocca(grip);
            portaIn(grip->scenePos() - record->line.p2());
            rimodella();
        }
    } else if (tipoIn(tipo, {TYPE_RECT, TYPE_CIRCLE, TYPE_ARC, TYPE_STAIRS})) {
        const QPointF meta = record->pos;
        record->pos = grip->scenePos();
        portaIn(meta);
        rimodella();
    }
    // Grips of other elements stay put: the element's refresh places them.
    return elemento;
}
