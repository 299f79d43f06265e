// The overlay generation: every element of the original floor is looked for among the
// modified floor's elements of its kind; what is found is copied as it is now, what is
// not is a demolition, and what is left of the modified floor is new work. Walls are
// compared stretch by stretch afterwards.
#include "Dialog/dialogsovrapposto.h"

#include "Dialog/indicegriglia.h"
#include "app/mainwindow.h"
#include "commands/deletecommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "document/cserialize.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"

#include <QGraphicsScene>
#include <QHash>
#include <QUndoStack>
#include <QVector>


namespace {

// The kinds compared whole, in the order they are matched.
const int kGeneri[] = {TYPE_SEGMENTI, TYPE_TEXT, TYPE_RECT, TYPE_OGGETTI, TYPE_CIRCLE, TYPE_ARC,
                       TYPE_PUNTO, TYPE_MESH, TYPE_STAIRS, TYPE_POLYGON, TYPE_DIMENSION};

// What decides whether two elements of a kind are the same: the outline in the scene,
// exact values and, for texts, the words.
struct Firma {
    // In scene coordinates, so elements under different floors are compared where they are drawn.
    QPolygonF contorno;
    // Compared position by position with exact equality; what a position holds depends on the
    // kind.
    QVector<double> valori;
    QString testo;
    // Bounds of the outline, used to find nearby candidates before the full comparison.
    QRectF box;
};

// Gives the four mapped corners rather than an upright box, so a rotated item keeps its angle in
// the comparison.
QPolygonF contornoScena(QGraphicsItem* item, const QRectF& r)
{
    return item->mapToScene(r);
}

// Builds the signature from the outline and from values the outline cannot show. An attribute left
// out here does not tell two elements apart: segments, for instance, are matched by their ends
// alone, whatever their thickness or colour.
Firma firma(int genere, CTipiElementi* e)
{
    Firma f;
    QGraphicsItem* item = e->graphicsItem();
    switch (genere) {
    case TYPE_SEGMENTI: {
        auto* s = static_cast<CTipoSegRec*>(e);
        QLineF l = utility::mapToSceneLine(s->line(), s);
        // The ends are put in a fixed order, so a segment drawn from right to left equals the same
        // one drawn from left to right.
        OrdinaSegmentoCm(l);
        f.contorno = QPolygonF({l.p1(), l.p2()});
        break;
    }
    case TYPE_TEXT: {
        auto* t = static_cast<CTipoTxtRec*>(e);
        f.contorno = contornoScena(item, item->boundingRect());
        f.testo = t->toPlainText();
        break;
    }
    case TYPE_RECT: {
        auto* r = static_cast<CTipoRetRec*>(e);
        f.contorno = contornoScena(item, r->rect());
        f.valori = {double(r->tipo3D()), r->quota(), r->altezza()};
        break;
    }
    case TYPE_OGGETTI: {
        auto* o = static_cast<CTipoObjRec*>(e);
        f.contorno = contornoScena(item, item->boundingRect());
        f.valori = {o->quotaElemento(), o->altezza()};
        break;
    }
    case TYPE_CIRCLE: {
        auto* c = static_cast<CTipoEllisseRec*>(e);
        f.contorno = contornoScena(item, c->rect());
        f.valori = {double(c->tipo3D()), c->quota(), c->altezza()};
        break;
    }
    case TYPE_ARC: {
        auto* a = static_cast<CTipoArcoRec*>(e);
        f.contorno = contornoScena(item, item->boundingRect());
        // Two arcs can fill the same extent and still differ in their angles.
        f.valori = {a->angoloIniziale(), a->angoloFinale(), double(a->TipoArco())};
        break;
    }
    case TYPE_PUNTO: {
        auto* p = static_cast<MyPuntoGraphicItem*>(e);
        f.contorno = QPolygonF({item->scenePos()});
        f.valori = {p->minZ(), double(p->tipoMarker())};
        break;
    }
    case TYPE_MESH: {
        auto* m = static_cast<CTipoMeshRec*>(e);
        f.contorno = contornoScena(item, item->boundingRect());
        f.valori = {double(m->m_tipoMesh), m->quotaElemento()};
        break;
    }
    case TYPE_STAIRS: {
        auto* s = static_cast<CTipoScalaRec*>(e);
        f.contorno = contornoScena(item, s->rect());
        f.valori = {double(s->numPedate), s->pedata, s->scalaQuota, s->alzata, s->pianerottolo,
                    s->pianerottoloIniziale, double(s->ventaglio), double(s->ventaglioIniziale)};
        break;
    }
    case TYPE_POLYGON: {
        auto* p = static_cast<CTipoSolSpezRec*>(e);
        f.contorno = item->mapToScene(p->polygon());
        f.valori = {p->quotaElemento(), p->spessoreSolaio()};
        break;
    }
    case TYPE_DIMENSION: {
        auto* q = static_cast<CTipoQuoteRec*>(e);
        f.contorno = item->mapToScene(q->polygon());
        f.valori = {double(q->getMarker())};
        break;
    }
    // Each kind in kGeneri has its case above. One added there without a case would get empty
    // signatures, and stesseFirme would take any two of its elements for equal.
    default:
        break;
    }
    f.box = f.contorno.boundingRect();
    return f;
}

// Each of the four end coordinates within the precision (ends in drawing order).
bool segmentiUguali(const Firma& a, const Firma& b, qreal precisione)
{
    for (int i = 0; i < 2; ++i) {
        if (!(qAbs(a.contorno.at(i).x() - b.contorno.at(i).x()) < precisione
              && qAbs(a.contorno.at(i).y() - b.contorno.at(i).y()) < precisione))
            return false;
    }
    return true;
}

// For kinds other than segments there is no precision. Outline points are compared in order, so a
// polygon that lists the same corners from another start is not equal here.
bool stesseFirme(const Firma& a, const Firma& b)
{
    return a.contorno == b.contorno && a.valori == b.valori && a.testo == b.testo;
}

// A floor's element children of a kind that is compared.
bool elementoDaConfrontare(QGraphicsItem* item)
{
    auto* e = dynamic_cast<CTipiElementi*>(item);
    return e && !e->deleted();
}

// Moves an element under `piano`; kinds that leave the move to the graphics item are
// moved there, so no copy stays behind on the floor it was made on.
void sposta(CTipiElementi* elemento, QGraphicsItem* piano)
{
    elemento->changeParentItem(piano);
    QGraphicsItem* item = elemento->graphicsItem();
    if (item && item->parentItem() != piano)
        item->setParentItem(piano);
}

} // namespace

// The working lists of one generation.
struct DialogSovrapposto::Stato {
    // Holds the copies that stand for demolitions until they move to the overlay floor.
    CTipoLucRec* copiaOriginale = nullptr;
    // Holds copies of the modified floor's elements. Matches are taken away from it, so what
    // remains at the end is new work.
    CTipoLucRec* copiaModificato = nullptr;
    // The original floor's own elements by kind, not copies: they may be read and cloned, but not
    // moved or recoloured.
    QHash<int, QList<CTipiElementi*>> originali;
    // The copies under copiaModificato by kind; these may be moved, cut or discarded.
    QHash<int, QList<CTipiElementi*>> candidati;
};

void DialogSovrapposto::scarta(QGraphicsItem* item)
{
    CSerialize::scartaItem(item);
}

// The caller must pass the floor to scarta when done, after moving out whatever is to be kept.
CTipoLucRec* DialogSovrapposto::pianoTemporaneo(CTipoLucRec* sorgente) const
{
    auto* piano = static_cast<CTipoLucRec*>(sorgente->newclone());
    if (QGraphicsScene* scena = sorgente->scene())
        scena->addItem(piano);
    return piano;
}

// End markers are made just for segments and dimensions; a dimension is given back the marker it
// already has. Call this after the geometry is final.
void DialogSovrapposto::rifinisci(CTipiElementi* elemento) const
{
    elemento->setMyDocument(m_win);
    elemento->addLabels();
    elemento->addHandles();
    if (auto* s = dynamic_cast<CTipoSegRec*>(elemento))
        s->addMarkers();
    else if (auto* q = dynamic_cast<CTipoQuoteRec*>(elemento))
        q->addMarkers(q->getMarker());
}

// Call it once per object: each call on a CTipoObjRec adds another box. The box is a child of the
// object, in its local coordinates, and so follows it when it changes floor.
void DialogSovrapposto::marca(CTipiElementi* elemento, const QColor& colore) const
{
    elemento->setColorItem(colore);
    if (auto* r = dynamic_cast<CTipoRetRec*>(elemento))
        r->setColoreArea(colore);
    else if (auto* c = dynamic_cast<CTipoEllisseRec*>(elemento))
        c->setColoreArea(colore);
    else if (auto* p = dynamic_cast<CTipoSolSpezRec*>(elemento)) {
        // Classes derived from CTipoSolSpezRec pass the cast too; those of another item type get
        // the line colour alone.
        if (p->type() == tipoItem(TYPE_POLYGON))
            p->setColoreArea(colore);
    } else if (auto* m = dynamic_cast<CTipoMeshRec*>(elemento))
        m->setColoreArea(colore);
    else if (auto* a = dynamic_cast<CTipoArcoRec*>(elemento))
        a->setColoreArea(colore);
    else if (auto* o = dynamic_cast<CTipoObjRec*>(elemento)) {
        // An object is marked by a coloured box over its extent.
        auto* box = new CTipoRetRec(o->boundingRect(), o);
        box->setMyDocument(m_win);
        box->setColoreArea(colore);
        box->setColorItem(colore);
        box->setIndexFill(1, bitmap);
    }
}

// Settles one kind. Each original takes at most one live candidate: a match moves to the overlay
// floor, an overlapping polygon is split into removed, added and shared parts, and an original
// without a match is cloned as a demolition. Leftovers stay on the two temporary floors for
// generaSovrapposto, except segments, which are cut against each other and placed on the overlay
// floor here.
void DialogSovrapposto::confrontaGenere(int genere, Stato& stato)
{
    const QList<CTipiElementi*> originali = stato.originali.value(genere);
    const QList<CTipiElementi*> candidati = stato.candidati.value(genere);
    const bool segmenti = genere == TYPE_SEGMENTI;
    const bool poligoni = genere == TYPE_POLYGON;
    const int n = int(candidati.size());
    QVector<Firma> firme(n);
    QVector<QRectF> box(n);
    // Signatures are taken once, before any candidate moves, and keep the candidates' indices, as
    // the grid index does.
    for (int j = 0; j < n; ++j) {
        firme[j] = firma(genere, candidati.at(j));
        box[j] = firme[j].box;
    }
    const IndiceGriglia indice(box);
    // A candidate is cleared once used, so two identical originals need two candidates; with one,
    // the second original becomes a demolition.
    QVector<bool> vivo(n, true);
    QList<CTipiElementi*> demoliti;

    for (CTipiElementi* originale : originali) {
        const Firma fo = firma(genere, originale);
        bool trovato = false;
        // With no positive precision no segment matches whole.
        if (!segmenti || m_precisione > 0) {
            // A matching segment may lie outside the original's box by nearly the precision, so
            // the search area grows by that much. Other kinds must coincide and need no margin.
            const qreal m = segmenti ? m_precisione : 0;
            const QVector<int> vicini = indice.cerca(fo.box.adjusted(-m, -m, m, m));
            for (int j : vicini) {
                if (!vivo[j])
                    continue;
                const Firma& fc = firme[j];
                CTipiElementi* candidato = candidati.at(j);
                // With precision 1, a segment from (0,0) to (10,0) matches one from (0.6,0) to
                // (10.4,0). An end shifted by exactly 1 does not match, as the test is strict.
                if (segmenti ? segmentiUguali(fo, fc, m_precisione) : stesseFirme(fo, fc)) {
                    // The candidate is already a copy: it moves onto the overlay floor.
                    sposta(candidato, m_sovrapposto);
                    rifinisci(candidato);
                    vivo[j] = false;
                    trovato = true;
                    break;
                }
                // Polygons that overlap with equal values are compared by area. If the original
                // spans x from 0 to 10 and the modified one from 4 to 14 at the same height, 0 to
                // 4 is demolition, 10 to 14 new work, and 4 to 10 goes to the overlay floor
                // unmarked.
                if (poligoni && fo.valori == fc.valori && fo.contorno.intersects(fc.contorno)) {
                    auto* po = static_cast<CTipoSolSpezRec*>(originale);
                    auto* pc = static_cast<CTipoSolSpezRec*>(candidato);
                    const auto parte = [this](CTipoSolSpezRec* sorgente, const QPolygonF& scena,
                                              QGraphicsItem* piano) -> CTipoSolSpezRec* {
                        if (scena.isEmpty())
                            return nullptr;
                        auto* copia = static_cast<CTipoSolSpezRec*>(sorgente->newclone());
                        if (!copia)
                            return nullptr;
                        // The move comes first because mapFromScene depends on the parent the copy
                        // has at that moment.
                        sposta(copia, piano);
                        copia->setPolygon(copia->mapFromScene(scena));
                        // The new outline can have another number of vertices than the source, so
                        // the heights are set afresh, one zero per vertex.
                        copia->setAltezzeVertici(QList<qreal>(scena.size(), 0.0));
                        copia->createSelectionPolygon();
                        rifinisci(copia);
                        return copia;
                    };
                    if (CTipoSolSpezRec* d = parte(po, fo.contorno.subtracted(fc.contorno), stato.copiaOriginale)) {
                        marca(d, m_coloreDemolizioni);
                        demoliti.append(d);
                    }
                    // Not marked here: what lies under copiaModificato gets the new-work colour in
                    // generaSovrapposto.
                    parte(pc, fc.contorno.subtracted(fo.contorno), stato.copiaModificato);
                    parte(pc, fc.contorno.intersected(fo.contorno), m_sovrapposto);
                    // Its parts have replaced the whole candidate; left in place, it would be
                    // taken for new work as well.
                    scarta(candidato->graphicsItem());
                    vivo[j] = false;
                    trovato = true;
                    break;
                }
            }
        }
        if (trovato)
            continue;
        // The original floor must stay as it is, so the demolition is a clone.
        CTipiElementi* copia = originale->newclone();
        if (!copia)
            continue;
        sposta(copia, stato.copiaOriginale);
        rifinisci(copia);
        marca(copia, m_coloreDemolizioni);
        demoliti.append(copia);
    }

    // For the other kinds the unmatched elements now wait on their temporary floors.
    if (!segmenti)
        return;
    QList<CTipoSegRec*> d, m;
    for (CTipiElementi* e : std::as_const(demoliti))
        d.append(static_cast<CTipoSegRec*>(e));
    for (int j = 0; j < n; ++j)
        if (vivo[j])
            m.append(static_cast<CTipoSegRec*>(candidati.at(j)));
    // Both lists are cut before any merging, so that shared stretches get the same ends. An
    // original from 0 to 10 and a collinear modified segment from 4 to 14 of the same thickness
    // become 0 to 4 and 4 to 10, and 4 to 10 and 10 to 14. The two pieces from 4 to 10 merge into
    // a black one; 0 to 4 stays a demolition and 10 to 14 new work.
    dividiSegmenti(d, m, stato.copiaOriginale, kTolleranzaSegmenti);
    dividiSegmenti(m, d, stato.copiaModificato, kTolleranzaSegmenti);
    fondiSegmentiCoincidenti(d, m, m_sovrapposto);
    fondiSegmentiCoincidenti(m, d, m_sovrapposto);
    // The cutting changed lines: labels and end markers are made again.
    for (CTipoSegRec* s : std::as_const(d)) {
        s->setColorItem(m_coloreDemolizioni);
        sposta(s, m_sovrapposto);
        rifinisci(s);
    }
    for (CTipoSegRec* s : std::as_const(m)) {
        s->setColorItem(m_coloreRicostruzioni);
        sposta(s, m_sovrapposto);
        rifinisci(s);
    }
}

// Runs in a fixed order: clear the overlay floor, copy the modified floor, compare kind by kind,
// collect the leftovers, then treat the walls. Invalid floors give the same false as a refused
// question.
bool DialogSovrapposto::generaSovrapposto()
{
    if (!m_win || !m_originale || !m_modificato || !m_sovrapposto || m_originale == m_modificato
        || m_sovrapposto == m_originale || m_sovrapposto == m_modificato)
        return false;

    // The question says the overlay floor's elements go: Ok removes them in one undoable
    // step before anything is added.
    QList<QGraphicsItem*> esistenti;
    const auto visibili = m_sovrapposto->listaElementiVisibili();
    for (QGraphicsItem* item : visibili)
        if (elementoDaConfrontare(item))
            esistenti.append(item);
    if (!esistenti.isEmpty()) {
        if (!Prompter::current()->confirm(tr("Il piano sovrapposto contiene elementi"), tr("Li vuoi cancellare?")))
            return false;
        if (m_win->undoStack)
            m_win->undoStack->push(new DeleteCommand(esistenti));
    }

    Stato stato;
    stato.copiaOriginale = pianoTemporaneo(m_originale);
    stato.copiaModificato = pianoTemporaneo(m_modificato);
    const auto delModificato = m_modificato->listaElementiVisibili();
    // Walls are left out because faseMuri compares them by stretches. The original floor needs no
    // such copy: confrontaGenere clones just the elements it has to show.
    for (QGraphicsItem* item : delModificato) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (!e || e->deleted() || eDiTipo(item, TYPE_WALL))
            continue;
        if (CTipiElementi* copia = e->newclone())
            sposta(copia, stato.copiaModificato);
    }

    // Sorts a floor's children by kind number, the item type less Qt's UserType offset, which is
    // the key confrontaGenere looks up with the TYPE_ values.
    const auto smista = [](QGraphicsItem* piano, QHash<int, QList<CTipiElementi*>>& liste) {
        const auto figli = CSerialize::childItemsDaSalvare(piano);
        for (QGraphicsItem* item : figli) {
            auto* e = dynamic_cast<CTipiElementi*>(item);
            if (e)
                liste[item->type() - QGraphicsItem::UserType].append(e);
        }
    };
    smista(m_originale, stato.originali);
    smista(stato.copiaModificato, stato.candidati);
    for (int genere : kGeneri)
        confrontaGenere(genere, stato);

    // What is left of the modified floor is new work.
    const auto nuovi = stato.copiaModificato->childItems();
    // Matched elements and all compared segments have left this floor by now. childItems returned
    // a list of its own, so moving elements during the walk does not disturb it.
    for (QGraphicsItem* item : nuovi) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (!e)
            continue;
        marca(e, m_coloreRicostruzioni);
        e->addHandles();
        e->addLabels();
        e->setSelectableMovable();
        sposta(e, m_sovrapposto);
    }
    // These were coloured when they were made, so they are just moved.
    const auto demoliti = stato.copiaOriginale->childItems();
    for (QGraphicsItem* item : demoliti) {
        if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
            sposta(e, m_sovrapposto);
            e->setSelectableMovable();
        }
    }
    // Child items belong to their parent item, so the temporary floors may go only after both
    // loops have moved out what the overlay keeps.
    scarta(stato.copiaOriginale);
    scarta(stato.copiaModificato);

    faseMuri();
    m_win->setWindowModified(true);
    return true;
}

// Compares the walls on temporary pieces: walls are split at their openings, cut against the other
// state, freed of equal stretches, and the rest is drawn as bands. The pieces themselves do not
// reach the overlay floor.
void DialogSovrapposto::faseMuri()
{
    CTipoLucRec* copiaOriginale = pianoTemporaneo(m_originale);
    CTipoLucRec* copiaModificato = pianoTemporaneo(m_modificato);
    const auto muri = [](CTipoLucRec* piano) {
        QList<CTipoMurRec*> lista;
        const auto figli = piano->listaElementiVisibili();
        for (QGraphicsItem* item : figli) {
            auto* muro = dynamic_cast<CTipoMurRec*>(item);
            if (muro && !muro->deleted())
                lista.append(muro);
        }
        return lista;
    };
    QList<CTipoMurRec*> pezziModificati, pezziOriginali;
    for (CTipoMurRec* muro : muri(m_modificato))
        pezziModificati += pezziMuro(muro, copiaModificato);
    for (CTipoMurRec* muro : muri(m_originale))
        pezziOriginali += pezziMuro(muro, copiaOriginale);
    // As with segments, both lists are cut before equal pieces are dropped. If a wall from 0 to 10
    // gets an opening from 4 to 6, the modified pieces are 0 to 4 and 6 to 10. The original is cut
    // at 6 and then at 4, its outer pieces cancel out, and 4 to 6 remains as a demolition.
    dividiMuri(pezziOriginali, pezziModificati, copiaOriginale);
    dividiMuri(pezziModificati, pezziOriginali, copiaModificato);
    eliminaMuriCoincidenti(pezziOriginali, pezziModificati);
    eliminaMuriCoincidenti(pezziModificati, pezziOriginali);
    // A stretch whose thickness alone changed is still in both lists and gets a band in each
    // colour.
    for (CTipoMurRec* pezzo : std::as_const(pezziModificati))
        fasciaMuro(pezzo, m_coloreRicostruzioni, m_sovrapposto);
    for (CTipoMurRec* pezzo : std::as_const(pezziOriginali))
        fasciaMuro(pezzo, m_coloreDemolizioni, m_sovrapposto);
    {
        // The outlines are part of the overlay, not steps the user could undo one by one.
        const bool eraSospeso = m_win->sospendiUndoRedo();
        // The earlier state is put back afterwards rather than plain false, so a suspension begun
        // by a caller stays in force.
        m_win->setSospendiUndoRedo(true);
        for (CTipoLucRec* piano : {m_originale, m_modificato}) {
            const auto figli = piano->childItems();
            for (QGraphicsItem* item : figli) {
                auto* muro = dynamic_cast<CTipoMurRec*>(item);
                if (muro && !muro->deleted())
                    muro->separaInSegmenti(m_sovrapposto);
            }
        }
        m_win->setSospendiUndoRedo(eraSospeso);
    }
    // The pieces hang under these floors, so this comes after the last use of both lists; the
    // bands belong to the overlay floor and stay.
    scarta(copiaOriginale);
    scarta(copiaModificato);
}
