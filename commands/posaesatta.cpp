/*
 * Records an element's item tree together with the measures its class keeps beside it, and writes
 * both back without rounding. `registra` walks the tree down into nested parts and `rimetti` walks
 * it again, matching children by type and order. `ripristina` puts the measures back first, then
 * the tree, lets the element refresh its handles and labels, and writes the tree a second time
 * over what the refresh changed. The element passed in must not be null.
 */
#include "commands/posaesatta.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>

#include <cmath>
#include <functional>
#include <map>

namespace {

// A value no rounding of `v` can be mistaken for.
qreal altrove(qreal v) { return v + 1 + std::abs(v); }
// Each coordinate moves by at least 1: (5, -3) becomes (11, 1).
QPointF altrove(QPointF p) { return QPointF(altrove(p.x()), altrove(p.y())); }

// Grips are the view's: the element lays them out again from its shape.
bool daRegistrare(const QGraphicsItem* item) { return item->type() != tipoItem(TYPE_HANDLE); }

} // namespace

// An element without a graphics item still has its measures read, but `ripristina` then returns
// before using them.
PosaEsatta::PosaEsatta(const CTipiElementi* elemento)
{
    if (const QGraphicsItem* item = elemento->graphicsItem())
        m_albero = registra(item);
    m_curva = misureCurva(elemento);
    if (auto* poligono = dynamic_cast<const CTipoSolSpezRec*>(elemento))
        m_contornoSelezione = poligono->selectionPolygon;
    if (auto* quota = dynamic_cast<const CTipoQuoteRec*>(elemento))
        m_angoloQuota = quota->angolo();
    if (auto* muro = dynamic_cast<const CTipoMurRec*>(elemento)) {
        // This copy has neither parent item nor window: it only stores the wall's state for
        // `ripristina` to assign back. The casts give the two nulls the pointer types the
        // constructor is chosen by.
        m_muro = std::make_unique<CTipoMurRec>(static_cast<QGraphicsItem*>(nullptr), static_cast<MainWindow*>(nullptr));
        *m_muro = *muro;
    }
}

// The destructor and the moves are defined here because the header only declares CTipoMurRec, and
// `unique_ptr` needs the complete type to delete it.
PosaEsatta::~PosaEsatta() = default;
PosaEsatta::PosaEsatta(PosaEsatta&&) noexcept = default;
PosaEsatta& PosaEsatta::operator=(PosaEsatta&&) noexcept = default;

// The values follow the field order centre, radius, second radius, start, end, with 0 where a kind
// has no such measure. Other elements give an empty optional, and `ripristina` then skips this
// step. A kind added here needs its branch in `rimettiMisure` too.
std::optional<PosaEsatta::MisureCurva> PosaEsatta::misureCurva(const CTipiElementi* elemento)
{
    if (auto* arco = dynamic_cast<const CTipoArcoRec*>(elemento))
        return MisureCurva{arco->center(), arco->radius(), 0, arco->angoloIniziale(), arco->angoloFinale()};
    if (auto* ellisse = dynamic_cast<const CTipoEllisseRec*>(elemento))
        return MisureCurva{ellisse->center(), ellisse->radius(), ellisse->radius2(), 0, 0};
    if (auto* rettangolo = dynamic_cast<const CTipoRetRec*>(elemento))
        return MisureCurva{rettangolo->center(), 0, 0, 0, 0};
    return std::nullopt;
}

void PosaEsatta::rimettiMisure(CTipiElementi* elemento, const MisureCurva& misure)
{
    if (auto* arco = dynamic_cast<CTipoArcoRec*>(elemento)) {
        arco->setCenter(misure.centro);
        arco->setRadius(misure.raggio);
        arco->setAngoloIniziale(misure.inizio);
        arco->setAngoloFinale(misure.fine);
    } else if (auto* ellisse = dynamic_cast<CTipoEllisseRec*>(elemento)) {
        ellisse->setCenter(misure.centro);
        ellisse->setRadius1(misure.raggio);
        ellisse->setRadius2(misure.raggio2);
    } else if (auto* rettangolo = dynamic_cast<CTipoRetRec*>(elemento)) {
        rettangolo->setCenter(misure.centro);
    }
}

// Copies one item and, by recursion, its children in `childItems` order, the order `rimetti` later
// relies on to pair them. Only the shape field matching the item's Qt class is filled; the others
// keep their defaults.
PosaEsatta::Parte PosaEsatta::registra(const QGraphicsItem* item)
{
    Parte parte;
    parte.tipo = item->type();
    parte.posizione = item->pos();
    parte.trasformazione = item->transform();
    parte.rotazione = item->rotation();
    parte.scala = item->scale();
    if (auto* linea = dynamic_cast<const QGraphicsLineItem*>(item))
        parte.linea = linea->line();
    else if (auto* poligono = dynamic_cast<const QGraphicsPolygonItem*>(item))
        parte.poligono = poligono->polygon();
    else if (auto* percorso = dynamic_cast<const QGraphicsPathItem*>(item))
        parte.percorso = percorso->path();
    else if (auto* rettangolo = dynamic_cast<const QGraphicsRectItem*>(item))
        parte.rettangolo = rettangolo->rect();
    else if (auto* ellisse = dynamic_cast<const QGraphicsEllipseItem*>(item)) {
        parte.rettangolo = ellisse->rect();
        // Qt gives these angles as integers in sixteenths of a degree, so a quarter turn is 1440.
        parte.inizioArco = ellisse->startAngle();
        parte.ampiezzaArco = ellisse->spanAngle();
    }
    // Tested apart from the shapes above; for anything but a group the optional stays empty.
    if (auto* gruppo = dynamic_cast<const CTipoObjRec*>(item))
        parte.avvioGruppo = gruppo->avvioGesto();
    for (const QGraphicsItem* figlio : item->childItems())
        if (daRegistrare(figlio))
            parte.figli.append(registra(figlio));
    return parte;
}

void PosaEsatta::rimetti(QGraphicsItem* item, const Parte& parte)
{
    // A type mismatch leaves the item and its whole subtree untouched.
    if (item->type() != parte.tipo)
        return;
    senzaNotifiche(item, [&] {
        const QTransform& t = parte.trasformazione;
        // One differing entry makes the whole matrix differ: an m11 of 1 passes through 3 before
        // the recorded transform is set.
        item->setTransform(QTransform(altrove(t.m11()), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()));
        item->setTransform(t);
        // Rotation and scale are kept as given (Qt compares them exactly).
        item->setRotation(parte.rotazione);
        item->setScale(parte.scala);
        posizionaAlBit(item, parte.posizione);
        if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item)) {
            linea->setLine(QLineF(altrove(parte.linea.p1()), altrove(parte.linea.p2())));
            linea->setLine(parte.linea);
        } else if (auto* poligono = dynamic_cast<QGraphicsPolygonItem*>(item)) {
            // Emptying the polygon first makes the recorded one count as a change, even when it
            // differs from the present one by a rounding only. The path below goes the same way.
            poligono->setPolygon(QPolygonF());
            poligono->setPolygon(parte.poligono);
        } else if (auto* percorso = dynamic_cast<QGraphicsPathItem*>(item)) {
            percorso->setPath(QPainterPath());
            percorso->setPath(parte.percorso);
        } else if (auto* rettangolo = dynamic_cast<QGraphicsRectItem*>(item)) {
            // Shifting the corner is enough to make the rectangle differ, so the size can stay as
            // recorded.
            rettangolo->setRect(QRectF(altrove(parte.rettangolo.topLeft()), parte.rettangolo.size()));
            rettangolo->setRect(parte.rettangolo);
        } else if (auto* ellisse = dynamic_cast<QGraphicsEllipseItem*>(item)) {
            ellisse->setRect(QRectF(altrove(parte.rettangolo.topLeft()), parte.rettangolo.size()));
            ellisse->setRect(parte.rettangolo);
            // The angles are integers and compare exactly, so they need no detour through another
            // value.
            ellisse->setStartAngle(parte.inizioArco);
            ellisse->setSpanAngle(parte.ampiezzaArco);
        }
        auto* gruppo = dynamic_cast<CTipoObjRec*>(item);
        if (gruppo && parte.avvioGruppo)
            gruppo->setAvvioGesto(*parte.avvioGruppo);
    });
    // Each kind of part on its own, in order: a part made since (a measure label made
    // when first needed) does not keep the parts of the other kinds from being put back.
    // A kind with more or fewer parts than recorded was made again: left as it stands.
    std::map<int, QList<QGraphicsItem*>> figliPerTipo;
    for (QGraphicsItem* figlio : item->childItems())
        if (daRegistrare(figlio))
            figliPerTipo[figlio->type()].append(figlio);
    std::map<int, QList<const Parte*>> partiPerTipo;
    for (const Parte& figlio : parte.figli)
        partiPerTipo[figlio.tipo].append(&figlio);
    for (const auto& [tipo, parti] : partiPerTipo) {
        // A recorded kind with no part left gets an empty list here, which the size test then
        // skips. With two labels recorded and three present, all three labels stay as they are
        // while the other kinds are still put back.
        const QList<QGraphicsItem*>& figli = figliPerTipo[tipo];
        if (figli.size() != parti.size())
            continue;
        // Within a kind, parts are paired by position in the list alone, so the first recorded
        // goes to the first present.
        for (int i = 0; i < figli.size(); ++i)
            rimetti(figli.at(i), *parti.at(i));
    }
}

void PosaEsatta::ripristina(CTipiElementi* elemento) const
{
    QGraphicsItem* item = elemento->graphicsItem();
    if (!item)
        return;
    auto* muro = dynamic_cast<CTipoMurRec*>(elemento);
    // The whole wall is assigned before the tree is written, so that the recorded item state has
    // the last word over anything the assignment touches.
    if (muro && m_muro)
        *muro = *m_muro;
    // The grips and labels the refresh lays out stand where these measures put them.
    if (m_curva)
        rimettiMisure(elemento, *m_curva);
    rimetti(item, m_albero);
    if (auto* quota = dynamic_cast<CTipoQuoteRec*>(elemento))
        quota->setAngolo(m_angoloQuota);
    // The refresh lays the parts out again from the shape; what it rounds is put back.
    elemento->updateHandles();
    elemento->updateLabels();
    if (muro) {
        muro->updateOpening();
        muro->updateInfissi();
        elemento->update3D();
    }
    rimetti(item, m_albero);
    if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(elemento)) {
        // `rimetti` restores the polygon of the item but not this separate outline, so it is set
        // after the refresh and both passes.
        poligono->selectionPolygon = m_contornoSelezione;
        poligono->update();
    }
    elemento->update3DRotation();
}

void posizionaAlBit(QGraphicsItem* item, QPointF posizione)
{
    const QPointF ora = item->pos();
    // Exact comparison, unlike the tolerant one for points below: an item already at the very same
    // place is left alone.
    if (std::equal_to<qreal>()(ora.x(), posizione.x()) && std::equal_to<qreal>()(ora.y(), posizione.y()))
        return;
    // The detour is needed only when Qt sees the two places as equal though they differ. An x of
    // 0.30000000000000004 going to 0.3 passes through 1.6; a move from 5 to 0.3 is set directly.
    if (ora == posizione)
        item->setPos(altrove(posizione));
    item->setPos(posizione);
}
