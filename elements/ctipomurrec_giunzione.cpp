// The wall join: a wall just drawn, moved or restored is joined with the walls it meets at
// its ends (one pass per end), with the 3D model brought up to date once at the end.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/giunzionemuro.h"
#include "elements/muriinfusione.h"
#include "elements/passogiunzione.h"
#include "elements/vicinatomuri.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsScene>

#include <utility>

using namespace giunzioneMuro;

namespace {
// The end of `muro` at `punto` (end 2 on a tie).
int estremoPiuVicino(const CTipoMurRec* muro, QPointF punto)
{
    return QLineF(muro->getP1Scene(), punto).length() < QLineF(muro->getP2Scene(), punto).length() ? kEstremoInizio
                                                                                                   : kEstremoFine;
}

// A wall the join created or changed (marked) follows in 3D, once.
void aggiorna3DMuro(CTipoMurRec* muro)
{
    if (!muro || !muro->inFusione())
        return;
    muro->setInFusione(false);
    if (muro->deleted())
        muro->removeFrom3D();
    else
        muro->update3D();
}

void aggiorna3D(QGraphicsItem* contenitore)
{
    const QList<CTipoMurRec*> segnati = muriInFusione::delContenitore(contenitore);
    for (CTipoMurRec* muro : segnati)
        aggiorna3DMuro(muro);
}

// aggiorna3D over the walls a join through the neighbourhood index can have marked: those it
// looked at, those it was handed, those it made, and those found marked when the index was
// built; in the order of the floor's children, as aggiorna3D meets them.
void aggiorna3DVicini(VicinatoMuri& vicinato, const PassoGiunzione::Giunzione& giunzione,
                      const QList<CTipoMurRec*>& aggiunti, qsizetype segnoInizio)
{
    QList<CTipoMurRec*> muri = vicinato.prendiSegnatiAllInizio();
    muri += giunzione.visti;
    muri += aggiunti;
    muri += vicinato.piazzatiDa(segnoInizio);
    const QList<CTipoMurRec*> ordinati = vicinato.nellOrdineDeiFigli(muri);
    for (CTipoMurRec* muro : ordinati)
        aggiorna3DMuro(muro);
}
} // namespace

bool CTipoMurRec::fondiMuroNelPiano(CTipoMurRec* muro, bool vietaSuddivisione, short estremo, CTipoMurRec** vivo)
{
    QGraphicsItem* contenitore = muro ? muro->parentItem() : nullptr;
    if (!contenitore) {
        qCWarning(logElementi) << "CTipoMurRec::fondiMuroNelPiano: the wall lies on no floor; it is not joined";
        return false;
    }
    if (VicinatoMuri* vicinato = VicinatoMuri::attivo(contenitore))
        return fondiMuroConIndice(muro, *vicinato, vietaSuddivisione, estremo, vivo);
    return fondiMuro(muro, contenitore->childItems(), vietaSuddivisione, estremo, vivo);
}

bool CTipoMurRec::fondiMuroConIndice(CTipoMurRec* muro, VicinatoMuri& vicinato, bool vietaSuddivisione, short estremo,
                                     CTipoMurRec** vivo)
{
    // The index joins one end at a time: the start, then the end of the wall standing by
    // then that lies nearest to where the wall ended, as a join of both ends does.
    const QPointF fine = muro->getP2Scene();
    CTipoMurRec* corrente = muro;
    bool fatto = false;
    for (const int passo : {kEstremoInizio, kEstremoFine}) {
        if (estremo != -1 && estremo != passo)
            continue;
        if (!corrente || corrente->deleted())
            break;
        const short lato = short(passo == kEstremoInizio ? passo : estremoPiuVicino(corrente, fine));
        ElencoVicinato elenco;
        elenco.vicinato = &vicinato;
        elenco.limite = vicinato.segno();
        CTipoMurRec* dopo = corrente;
        fatto = fondiMuro(corrente, std::move(elenco), vietaSuddivisione, lato, &dopo) || fatto;
        corrente = dopo;
    }
    if (vivo)
        *vivo = corrente;
    return fatto;
}

bool CTipoMurRec::fondiMuro(CTipoMurRec* muro, QList<QGraphicsItem*> items, bool vietaSuddivisione, short estremo,
                            CTipoMurRec** muroRisultante)
{
    ElencoVicinato elenco;
    elenco.elementi = std::move(items);
    return fondiMuro(muro, std::move(elenco), vietaSuddivisione, estremo, muroRisultante);
}

bool CTipoMurRec::fondiMuro(CTipoMurRec* muro, ElencoVicinato elenco, bool vietaSuddivisione, short estremo,
                            CTipoMurRec** muroRisultante)
{
    if (muroRisultante)
        *muroRisultante = muro;
    MainWindow* win = muro ? muro->myDocument() : nullptr;
    if (!win) {
        qCWarning(logElementi) << "CTipoMurRec::fondiMuro: no wall, or a wall of no window; nothing is joined";
        return false;
    }
    VicinatoMuri* vicinato = elenco.vicinato;
    if (vicinato && estremo != kEstremoInizio && estremo != kEstremoFine) {
        qCWarning(logElementi) << "CTipoMurRec::fondiMuro: the neighbourhood index joins one end at a time;"
                                  " nothing is joined";
        return false;
    }
    // The walls placed from here on are the ones this join makes.
    const qsizetype segnoInizio = vicinato ? vicinato->segno() : 0;
    // No wall builds 3D while the join works: the marked walls follow at the end.
    const bool interattivo3D = win->gPOG.elaborazioneInterattiva3D;
    win->gPOG.elaborazioneInterattiva3D = false;
    win->aggiornaSubito3D = false;
    win->daAggiornare3D = false;

    CTipoMurRec copia(nullptr, win);
    copia = *muro;
    muro->refreshSelectionPolygon(-1);
    if (muro->m_stratigrafia)
        muro->creaPolSolai();
    // The ends below are set by hand after the rebuild: the bounds change again.
    muro->preparaCambioContorno();
    muro->m_vis_Left = true;
    muro->m_vis_Right = true;
    muro->setInFusione(true);
    // The end that is not joined keeps the join it had; the joined end starts square.
    const bool soloEstremo1 = estremo == kEstremoInizio;
    const bool soloEstremo2 = estremo == kEstremoFine;
    if (soloEstremo1) {
        muro->m_left = copia.m_left;
        muro->m_vis_Left = copia.m_vis_Left;
        muro->m_front.setP1(copia.m_front.p1());
        muro->m_back.setP2(copia.m_back.p2());
    } else if (soloEstremo2) {
        muro->m_right = copia.m_right;
        muro->m_vis_Right = copia.m_vis_Right;
        muro->m_front.setP2(copia.m_front.p2());
        muro->m_back.setP1(copia.m_back.p1());
    }
    if (muro->distMaxAggancio[kEstremoFine] <= 0)
        muro->m_vis_Left = copia.m_vis_Left;
    if (muro->distMaxAggancio[kEstremoInizio] <= 0)
        muro->m_vis_Right = copia.m_vis_Right;
    muro->invalidaContorno();

    PassoGiunzione::Giunzione giunzione;
    giunzione.win = win;
    giunzione.muroIniziale = muro;
    giunzione.copiaIniziale = &copia;
    giunzione.elementi = std::move(elenco.elementi);
    giunzione.vicinato = vicinato;
    giunzione.limite = elenco.limite;
    giunzione.aggiunti = elenco.aggiunti;
    giunzione.vietaSuddivisione = vietaSuddivisione;
    // Each pass works on the wall that stands for the joining wall by then: after the first
    // pass that is its copy, or the wall it was merged into.
    CTipoMurRec* vivo = muro;
    const QPointF fine = muro->getP2Scene();
    if (!soloEstremo2) {
        vivo = PassoGiunzione(giunzione, vivo, kEstremoInizio).esegui();
        ++giunzione.passiFatti;
    }
    if (!soloEstremo1)
        vivo = PassoGiunzione(giunzione, vivo, estremoPiuVicino(vivo, fine)).esegui();

    // A replaced joining wall comes back by undo as it was handed over.
    if (vivo != muro) {
        *muro = copia;
        muro->setInFusione(true);
    }
    win->gPOG.elaborazioneInterattiva3D = interattivo3D;
    win->aggiornaSubito3D = false;
    if (interattivo3D && vicinato)
        aggiorna3DVicini(*vicinato, giunzione, elenco.aggiunti, segnoInizio);
    else if (interattivo3D)
        aggiorna3D(muro->parentItem());
    if (vivo->m_stratigrafia)
        vivo->creaPolSolai();
    if (win->mainOgre3D() && win->daAggiornare3D)
        win->usaRenderOneFrame();
    win->aggiornaSubito3D = true;
    win->daAggiornare3D = false;
    // The join's own copies that a merge made useless: recorded nowhere, freed after a save.
    for (CTipoMurRec* scartato : std::as_const(giunzione.scartati))
        win->aggiungiAlGarbage(scartato);
    if (muroRisultante)
        *muroRisultante = vivo;
    return giunzione.risultato;
}
