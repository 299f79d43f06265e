// The toolbox's joins: selected segments whose ends meet become open polylines,
// selected open polylines whose ends meet become one, and a segment is attached to the
// end of an open polyline. Everything goes through the undo stack: the joined elements
// are deleted and the new polyline added by commands, so one undo brings them back.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/congiuntoresegmenti.h"
#include "core/ctipolucrec.h"
#include "core/selezioneaccantonata.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QLineF>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <cmath>
#include <optional>
#include <utility>

namespace {
// Tolerances of the joins, in centimetres.
constexpr qreal kTolleranzaSpezzate = 1.0;
constexpr qreal kTolleranzaAggancio = 1.0;
// The segments' tolerance is the drawing scale over this.
constexpr qreal kDivisoreScalaSegmenti = 1000.0;
// Fewest elements a join needs.
constexpr int kMinimoDaCongiungere = 2;

// Opens its macro only when the first command is about to be pushed, and closes it on
// the way out: a command that joins nothing leaves no empty entry behind.
class MacroSeServe
{
public:
    MacroSeServe(QUndoStack* pila, QString testo)
        : m_pila(pila)
        , m_testo(std::move(testo))
    {
    }
    void apri()
    {
        if (!m_macro && m_pila)
            m_macro.emplace(m_pila, m_testo);
    }

private:
    QUndoStack* m_pila = nullptr;
    QString m_testo;
    std::optional<MacroAnnullabile> m_macro;
};

MainWindow* finestraDelPiano(CTipoLucRec* piano)
{
    return piano ? piano->myDocument() : nullptr;
}

// The selection of the window's scene, of one item kind, in the scene's order.
template <typename T>
QList<T*> selezionatiDiTipo(MainWindow* win, int tipo)
{
    QList<T*> elenco;
    if (!win || !win->getScene())
        return elenco;
    const QList<QGraphicsItem*> selezione = win->getScene()->selectedItems();
    for (QGraphicsItem* item : selezione) {
        if (item->type() != tipoItem(tipo))
            continue;
        if (auto* elemento = dynamic_cast<T*>(item))
            elenco.append(elemento);
    }
    return elenco;
}

bool vicinoSpezzate(const QPointF& a, const QPointF& b, qreal tolleranza)
{
    const float dx = float(a.x() - b.x());
    const float dy = float(a.y() - b.y());
    return qreal(std::hypot(dx, dy)) < tolleranza;
}

// The vertices of a polyline in scene coordinates and one height for each (missing
// heights count as 0).
struct VerticiSpezzata {
    QPolygonF punti;
    QVector<qreal> quote;
};

VerticiSpezzata verticiDi(const CTipoSolSpezRec* spezzata)
{
    VerticiSpezzata v;
    v.punti = spezzata->mapToScene(spezzata->polygon());
    v.quote.reserve(v.punti.size());
    for (qsizetype i = 0; i < v.punti.size(); ++i)
        v.quote.append(i < spezzata->mz.size() ? spezzata->mz.at(i) : 0);
    return v;
}

// The open polyline of a join: placed under `padre`, with the owner, thickness, pen and
// line type of `origine`, selected, and registered by an AddCommand.
template <typename Origine>
CTipoSolSpezRec* creaSpezzata(QGraphicsItem* padre, const Origine* origine, const QPolygonF& puntiScena,
                              const QVector<qreal>& quote, QUndoStack* pila)
{
    MainWindow* win = origine->myDocument();
    auto* spezzata = new CTipoSolSpezRec(padre, nullptr);
    spezzata->setPolygon(padre ? padre->mapFromScene(puntiScena) : puntiScena);
    spezzata->setMyDocument(win);
    spezzata->setSpessore(origine->spessore());
    spezzata->setPen(origine->pen());
    spezzata->setTipoLineaIndex(origine->tipoLineaIndex());
    // Open even when its two ends meet: the user joined lines, not a region.
    spezzata->setChiuso(false);
    spezzata->createSelectionPolygon();
    spezzata->aggiornaPos();
    spezzata->addHandles();
    spezzata->addLabels();
    spezzata->mz = quote;
    if (pila)
        pila->push(new AddCommand(spezzata, spezzata->scene(), padre, false));
    spezzata->setSelectableMovable();
    spezzata->selectItem();
    return spezzata;
}

void cancellaCongiunto(QGraphicsItem* item, QUndoStack* pila)
{
    const QGraphicsItem::GraphicsItemFlags flags = item->flags();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    item->setSelected(false);
    if (pila)
        pila->push(new DeleteCommand(item));
    item->setFlags(flags);
}

QUndoStack* pilaDi(const CTipiElementi* elemento)
{
    MainWindow* win = elemento ? elemento->myDocument() : nullptr;
    return win ? win->undoStack : nullptr;
}

// Registers one chain found by the segment joiner: the polyline added, then the joined
// segments deleted, the candidates in the order found and the base last.
CTipoSolSpezRec* registraCatena(const CongiuntoreSegmenti& congiuntore, const CongiuntoreSegmenti::Catena& catena)
{
    CTipoSegRec* base = congiuntore.segmento(catena.base);
    QUndoStack* pila = pilaDi(base);
    CTipoSolSpezRec* spezzata = creaSpezzata(base->parentItem(), base, catena.vertici, catena.quote, pila);
    for (int pos : catena.candidati)
        cancellaCongiunto(congiuntore.segmento(pos), pila);
    cancellaCongiunto(base, pila);
    return spezzata;
}

// A polyline whose first vertex is its last is never joined to another.
bool chiusaGeometricamente(const QPolygonF& punti)
{
    return punti.isEmpty() || punti.isClosed();
}

// One join of polylines as found, before anything is registered.
struct UnioneSpezzate {
    CTipoSolSpezRec* base = nullptr;
    QList<CTipoSolSpezRec*> congiunte;   // in the order found
    QPolygonF punti;                     // scene coordinates
    QVector<qreal> quote;
};

// The next join of polylines by the list's rule: bases in list order, each end grown by
// the candidates met scanning from the end of the list down to just after the base. The
// joined candidates leave the list; the base stays until the join is registered.
bool trovaUnioneSpezzate(bool soloOmogenee, qreal precCm, QList<CTipoSolSpezRec*>& lista, UnioneSpezzate& unione)
{
    lista.removeAll(nullptr);
    if (lista.size() < kMinimoDaCongiungere)
        return false;
    QVector<VerticiSpezzata> vertici;
    vertici.reserve(lista.size());
    for (const CTipoSolSpezRec* s : std::as_const(lista))
        vertici.append(verticiDi(s));

    for (int i1 = 0; i1 < lista.size(); ++i1) {
        if (chiusaGeometricamente(vertici.at(i1).punti))
            continue;
        CTipoSolSpezRec* base = lista.at(i1);
        QPolygonF davanti{vertici.at(i1).punti.first()};
        QVector<qreal> quoteDavanti{vertici.at(i1).quote.first()};
        QPolygonF dietro = vertici.at(i1).punti;
        QVector<qreal> quoteDietro = vertici.at(i1).quote;
        QList<CTipoSolSpezRec*> congiunte;
        for (int lato = 0; lato < 2; ++lato) {
            const bool fronte = lato == 0;
            QPointF corrente = fronte ? davanti.first() : dietro.last();
            for (int i2 = int(lista.size()) - 1; i2 > i1; --i2) {
                const VerticiSpezzata& c = vertici.at(i2);
                if (chiusaGeometricamente(c.punti))
                    continue;
                const CTipoSolSpezRec* candidata = lista.at(i2);
                if (soloOmogenee
                    && (candidata->spessore() != base->spessore() || candidata->pen().color() != base->pen().color()
                        || candidata->codice() != base->codice()))
                    continue;
                const qsizetype k = c.punti.size();
                const bool alPrimo = vicinoSpezzate(corrente, c.punti.first(), precCm);
                if (!alPrimo && !vicinoSpezzate(corrente, c.punti.last(), precCm))
                    continue;
                // The candidate continues the chain from the end that touches it.
                for (qsizetype j = 1; j < k; ++j) {
                    const qsizetype v = alPrimo ? j : k - 1 - j;
                    if (fronte) {
                        davanti.prepend(c.punti.at(v));
                        quoteDavanti.prepend(c.quote.at(v));
                    } else {
                        dietro.append(c.punti.at(v));
                        quoteDietro.append(c.quote.at(v));
                    }
                }
                corrente = fronte ? davanti.first() : dietro.last();
                congiunte.append(lista.takeAt(i2));
                vertici.removeAt(i2);
                // Scan again from the new end of the shortened list.
                i2 = int(lista.size());
            }
        }
        if (congiunte.isEmpty())
            continue;
        unione.base = base;
        unione.congiunte = congiunte;
        unione.punti = davanti;
        unione.quote = quoteDavanti;
        unione.punti.append(dietro.mid(1));
        unione.quote.append(quoteDietro.mid(1));
        return true;
    }
    return false;
}

// The new polyline takes the base's attributes and floor and goes to the end of the
// list, so that a later join may extend it; the joined polylines and the base are deleted.
CTipoSolSpezRec* registraUnione(const UnioneSpezzate& unione, QList<CTipoSolSpezRec*>& lista)
{
    CTipoSolSpezRec* base = unione.base;
    QUndoStack* pila = pilaDi(base);
    CTipoSolSpezRec* nuova = creaSpezzata(base->parentItem(), base, unione.punti, unione.quote, pila);
    lista.append(nuova);
    lista.removeOne(base);
    for (CTipoSolSpezRec* s : unione.congiunte)
        cancellaCongiunto(s, pila);
    cancellaCongiunto(base, pila);
    return nuova;
}
}

// ---------------------------------------------------------------------------
// Engines

CTipoSolSpezRec* utility::CongiungiSegmentiInSpezzata(bool soloOmogenei, qreal precCm, short fillSpez,
                                                      QList<CTipoSegRec*>& listSeg, bool spessZero)
{
    // The fill and the thickness override are not offered by this join.
    Q_UNUSED(fillSpez);
    Q_UNUSED(spessZero);
    if (listSeg.size() < kMinimoDaCongiungere)
        return nullptr;
    CongiuntoreSegmenti congiuntore(listSeg, precCm, soloOmogenei);
    CongiuntoreSegmenti::Catena catena;
    if (!congiuntore.trovaCatena(catena))
        return nullptr;
    CTipoSolSpezRec* spezzata = registraCatena(congiuntore, catena);
    listSeg = congiuntore.rimanenti();
    return spezzata;
}

CTipoSolSpezRec* utility::CongiungiSpezzate(bool soloOmogenee, qreal precCm, QList<CTipoSolSpezRec*>& listaSpezzate)
{
    UnioneSpezzate unione;
    if (!trovaUnioneSpezzate(soloOmogenee, precCm, listaSpezzate, unione))
        return nullptr;
    return registraUnione(unione, listaSpezzate);
}

bool utility::CongiungiSegmentiESpezzate(CTipoLucRec* layer, bool soloOmogenei, qreal precCm)
{
    MainWindow* win = finestraDelPiano(layer);
    const QList<CTipoSolSpezRec*> spezzate = selezionatiDiTipo<CTipoSolSpezRec>(win, TYPE_POLYGON);
    const QList<CTipoSegRec*> segmenti = selezionatiDiTipo<CTipoSegRec>(win, TYPE_SEGMENTI);
    if (spezzate.isEmpty() || segmenti.isEmpty())
        return false;
    for (CTipoSegRec* segmento : segmenti) {
        QLineF linea(segmento->getP1Scene(), segmento->getP2Scene());
        OrdinaSegmentoCm(linea);
        for (int estremo = 0; estremo < 2; ++estremo) {
            const QPointF corrente = estremo == 0 ? linea.p1() : linea.p2();
            const QPointF altro = estremo == 0 ? linea.p2() : linea.p1();
            for (CTipoSolSpezRec* spezzata : spezzate) {
                if (spezzata->chiuso())
                    continue;
                if (soloOmogenei
                    && (spezzata->spessore() != segmento->spessore()
                        || spezzata->pen().color() != segmento->pen().color()
                        || spezzata->codice() != segmento->codice()))
                    continue;
                VerticiSpezzata v = verticiDi(spezzata);
                if (v.punti.isEmpty())
                    continue;
                if (vicinoSpezzate(corrente, v.punti.first(), precCm)) {
                    v.punti.prepend(altro);
                    v.quote.prepend(0);
                } else if (vicinoSpezzate(corrente, v.punti.last(), precCm)) {
                    v.punti.append(altro);
                    v.quote.append(0);
                } else {
                    continue;
                }
                // One entry: undoing never shows the new polyline beside its sources.
                QUndoStack* pila = pilaDi(spezzata);
                MacroSeServe macro(pila, QObject::tr("Congiungi segmenti e spezzate"));
                macro.apri();
                segmento->setSelected(false);
                spezzata->setSelected(false);
                creaSpezzata(spezzata->parentItem(), spezzata, v.punti, v.quote, pila);
                if (pila) {
                    pila->push(new DeleteCommand(segmento));
                    pila->push(new DeleteCommand(spezzata));
                }
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Commands

bool utility::SubCongiungiSegmentiInSpezzate(CTipoLucRec* layer, bool chiediParam, bool soloOmogenei)
{
    // The tolerances are fixed: there is nothing to ask.
    Q_UNUSED(chiediParam);
    MainWindow* win = finestraDelPiano(layer);
    if (!win)
        return false;
    const QList<CTipoSegRec*> segmenti = selezionatiDiTipo<CTipoSegRec>(win, TYPE_SEGMENTI);
    if (segmenti.size() < kMinimoDaCongiungere)
        return false;
    const qreal tolleranza = win->gPOF.scalaNaturale / kDivisoreScalaSegmenti;
    const SelezioneOrdinataAccantonata accantonata(win);
    // One joiner for the whole command: its hash of end points is built once.
    CongiuntoreSegmenti congiuntore(segmenti, tolleranza, soloOmogenei);
    MacroSeServe macro(win->undoStack, QObject::tr("Congiungi segmenti"));
    CongiuntoreSegmenti::Catena catena;
    while (congiuntore.quantiRimasti() > 0 && congiuntore.trovaCatena(catena)) {
        macro.apri();
        registraCatena(congiuntore, catena);
    }
    return true;
}

bool utility::SubCongiungiSpezzate(CTipoLucRec* layer, bool chiediParam)
{
    Q_UNUSED(chiediParam);
    MainWindow* win = finestraDelPiano(layer);
    if (!win)
        return false;
    QList<CTipoSolSpezRec*> spezzate = selezionatiDiTipo<CTipoSolSpezRec>(win, TYPE_POLYGON);
    if (spezzate.size() < kMinimoDaCongiungere)
        return false;
    const SelezioneOrdinataAccantonata accantonata(win);
    MacroSeServe macro(win->undoStack, QObject::tr("Congiungi spezzate"));
    UnioneSpezzate unione;
    while (trovaUnioneSpezzate(false, kTolleranzaSpezzate, spezzate, unione)) {
        macro.apri();
        registraUnione(unione, spezzate);
    }
    return true;
}

bool utility::SubCongiungiSegmentiESpezzate(CTipoLucRec* layer, bool chiediParam)
{
    MainWindow* win = finestraDelPiano(layer);
    if (!win)
        return false;
    const int quanti = selezionatiDiTipo<CTipoSegRec>(win, TYPE_SEGMENTI).size()
                       + selezionatiDiTipo<CTipoSolSpezRec>(win, TYPE_POLYGON).size();
    if (quanti < kMinimoDaCongiungere) {
        alertMessage(QObject::tr("Non ci sono sufficienti elementi selezionati"));
        return false;
    }
    const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
    SubCongiungiSegmentiInSpezzate(layer, chiediParam, false);
    SubCongiungiSpezzate(layer, chiediParam);
    CongiungiSegmentiESpezzate(layer, false, kTolleranzaAggancio);
    // A segment just attached may bridge two polylines.
    SubCongiungiSpezzate(layer, chiediParam);
    return true;
}
