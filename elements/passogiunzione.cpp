#include "elements/passogiunzione.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/vicinatomuri.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QLineF>
#include <QObject>

#include <cmath>
#include <utility>

using namespace giunzioneMuro;

namespace {
// A wall farther than the snap distance plus this from the joining end takes no part;
// the margin only absorbs rounding.
constexpr qreal kMarginePrefiltro = 1;
// The way from a face's far corner to a host face is shortened by this at both ends before
// it is tested against the host's other face, so that touching corners do not count.
constexpr qreal kAccorciamentoVerifica = 0.05;
// A point lies on a face when it is at most this far beyond the face's ends (cm).
constexpr qreal kTolleranzaSegmento = 1e-6;

// True when the segment crosses the circle: a crossing point lies on the segment itself.
bool segmentoTagliaCerchio(const QLineF& segmento, QPointF centro, qreal raggio)
{
    const QPointF d = segmento.p2() - segmento.p1();
    const QPointF f = segmento.p1() - centro;
    const qreal a = QPointF::dotProduct(d, d);
    if (a == 0)
        return false;
    const qreal b = 2 * QPointF::dotProduct(f, d);
    const qreal c = QPointF::dotProduct(f, f) - raggio * raggio;
    const qreal discriminante = b * b - 4 * a * c;
    if (discriminante < 0)
        return false;
    const qreal radice = std::sqrt(discriminante);
    const qreal t1 = (-b - radice) / (2 * a);
    const qreal t2 = (-b + radice) / (2 * a);
    return (t1 >= 0 && t1 <= 1) || (t2 >= 0 && t2 <= 1);
}

// `p`, on the line of `segmento`, lies within the segment.
bool sulSegmento(QPointF p, const QLineF& segmento)
{
    const qreal lunghezza = segmento.length();
    if (lunghezza == 0)
        return QLineF(p, segmento.p1()).length() <= kTolleranzaSegmento;
    const QPointF direzione = (segmento.p2() - segmento.p1()) / lunghezza;
    const qreal t = QPointF::dotProduct(p - segmento.p1(), direzione);
    return t >= -kTolleranzaSegmento && t <= lunghezza + kTolleranzaSegmento;
}

// The line shortened by `d` at both ends; null when nothing is left of it.
QLineF accorciata(const QLineF& linea, qreal d)
{
    const qreal lunghezza = linea.length();
    if (lunghezza <= 2 * d)
        return QLineF();
    const QPointF passo = (linea.p2() - linea.p1()) * (d / lunghezza);
    return QLineF(linea.p1() + passo, linea.p2() - passo);
}
}

PassoGiunzione::PassoGiunzione(Giunzione& giunzione, CTipoMurRec* vivo, int estremo)
    : m_g(giunzione)
    , m_vivo(vivo)
    , m_nuovoVivo(vivo)
    , m_estremo(estremo)
{
}

CTipoMurRec* PassoGiunzione::esegui()
{
    m_e = m_vivo->getSceneExt(short(m_estremo));
    m_r = m_vivo->getDistMaxAggancio(short(m_estremo));
    cercaOspiti();
    if (m_numMuri > 1)
        raccogliGiunti();
    if (m_giunti.size() == 2
        && m_giunti.at(0).sostituto->spessP(kEstremoInizio) == m_giunti.at(1).sostituto->spessP(kEstremoInizio)) {
        switch (fondi()) {
        case EsitoFusione::Fusi:
            return m_nuovoVivo;
        case EsitoFusione::Sovrapposti:
            registra();
            return m_nuovoVivo;
        case EsitoFusione::NonFusi:
            break;
        }
    }
    if (m_giunti.size() >= 2)
        tagliaAngoli();
    registra();
    return m_nuovoVivo;
}

bool PassoGiunzione::selezionabili() const
{
    return !m_g.win->modoDisegno || m_g.win->gPOG.selUltimoElem;
}

void PassoGiunzione::applicaSelezionabilita(CTipoMurRec* muro) const
{
    if (selezionabili()) {
        muro->setSelectableMovable();
        return;
    }
    muro->setFlag(QGraphicsItem::ItemIsSelectable, false);
    muro->setFlag(QGraphicsItem::ItemIsMovable, false);
}

// ---- T joins ---------------------------------------------------------------------------------

void PassoGiunzione::cercaOspiti()
{
    if (m_g.vicinato) {
        cercaOspitiVicini();
        return;
    }
    const int tipoMuro = tipoItem(TYPE_WALL);
    for (int i = 0; i < m_g.elementi.size(); ++i) {
        QGraphicsItem* item = m_g.elementi.at(i);
        if (!item || item->type() != tipoMuro || !item->isVisible())
            continue;
        auto* muro = dynamic_cast<CTipoMurRec*>(item);
        if (!muro || muro->deleted())
            continue;
        // Every wall counts (a lone wall joins nothing), only nearby ones are looked at.
        ++m_numMuri;
        consideraVicino(muro, i);
    }
}

void PassoGiunzione::consideraVicino(CTipoMurRec* muro, int indice)
{
    if (!puoEssereVicino(muro))
        return;
    const Candidato candidato{muro, indice, muro->isSelected()};
    m_candidati.append(candidato);
    if (puoOspitare(muro))
        giuntoAT(candidato);
}

void PassoGiunzione::cercaOspitiVicini()
{
    // Only whether more than one wall is there matters: the index stops counting at two.
    m_numMuri = m_g.vicinato->contaVivi(m_g.limite, m_g.aggiunti, 2);
    // A wall whose axis stays farther than the snap distance from the end takes no part
    // (the walls the list walk would add past the index's are those whose box alone comes
    // near: they neither host nor end at the joint). The walls of a list are never walked
    // twice, hence no position to replace (-1): the index serves one pass.
    QList<CTipoMurRec*> muri;
    if (m_r > 0)
        muri = m_g.vicinato->vicini(m_e, m_r + kMarginePrefiltro, m_g.limite);
    for (CTipoMurRec* aggiunto : std::as_const(m_g.aggiunti)) {
        if (!muri.contains(aggiunto))
            muri.append(aggiunto);
    }
    m_g.visti += muri;
    const int tipoMuro = tipoItem(TYPE_WALL);
    for (CTipoMurRec* muro : std::as_const(muri)) {
        if (muro && muro->type() == tipoMuro && muro->isVisible() && !muro->deleted())
            consideraVicino(muro, -1);
    }
}

bool PassoGiunzione::puoEssereVicino(const CTipoMurRec* muro) const
{
    // Whatever a wall does in the pass, its axis reaches within the snap distance of the
    // end: it crosses the circle around it (T join) or has an end inside it (joint).
    if (!(m_r > 0))
        return false;
    const QLineF asse = muro->getAxeScene();
    const qreal raggio = m_r + kMarginePrefiltro;
    return std::min(asse.x1(), asse.x2()) <= m_e.x() + raggio && std::max(asse.x1(), asse.x2()) >= m_e.x() - raggio
           && std::min(asse.y1(), asse.y2()) <= m_e.y() + raggio && std::max(asse.y1(), asse.y2()) >= m_e.y() - raggio;
}

bool PassoGiunzione::puoOspitare(const CTipoMurRec* muro) const
{
    return muro != m_vivo && muro->isVisible() && muro->getAlto() == m_vivo->getAlto() && !m_g.vietaSuddivisione
           && !paralleli(muro->getAxeScene().angle(), m_vivo->getAxeScene().angle(), kTolleranzaFusione);
}

void PassoGiunzione::giuntoAT(const Candidato& ospite)
{
    const QLineF asseOspite = ospite.muro->getAxeScene();
    if (!segmentoTagliaCerchio(asseOspite, m_e, m_r) || !(DistanzaPtRettaDbl(m_e, asseOspite) < m_r)
        || !(QLineF(m_e, asseOspite.p1()).length() > m_r) || !(QLineF(m_e, asseOspite.p2()).length() > m_r))
        return;
    QPointF divisione;
    if (m_vivo->getAxeScene().intersects(asseOspite, &divisione) == QLineF::NoIntersection
        || !(QLineF(m_e, divisione).length() < m_r)) {
        utility::alertMessage(QObject::tr("Suddivisione eccessivamente distante da estremo!"));
        return;
    }

    // Where each face of the joining wall meets each face of the host, and whether it reaches
    // that face from its own side (the way from its far corner does not cross the other face).
    const Lato lati[] = {Lato::Front, Lato::Back};
    QPointF incontro[2][2];
    bool raggiunge[2][2] = {{false, false}, {false, false}};
    for (int i = 0; i < 2; ++i) {
        const QLineF facciaVivo = faccia(m_vivo, lati[i]);
        const QPointF lontano = angolo(m_vivo, altroEstremo(m_estremo), lati[i]);
        for (int j = 0; j < 2; ++j) {
            const QLineF facciaOspite = faccia(ospite.muro, lati[j]);
            QPointF s;
            if (facciaVivo.intersects(facciaOspite, &s) == QLineF::NoIntersection || !sulSegmento(s, facciaOspite))
                continue;
            m_g.risultato = true;
            incontro[i][j] = s;
            const QLineF percorso = accorciata(QLineF(lontano, s), kAccorciamentoVerifica);
            const QLineF altraFaccia = faccia(ospite.muro, latoOpposto(lati[j]));
            raggiunge[i][j] = !percorso.isNull()
                              && percorso.intersects(altraFaccia, nullptr) == QLineF::UnboundedIntersection;
        }
    }
    const int front = 0;
    const int back = 1;
    int latoOspite = -1;
    if (raggiunge[front][front] && raggiunge[back][front])
        latoOspite = front;
    else if (raggiunge[front][back] && raggiunge[back][back])
        latoOspite = back;
    if (latoOspite < 0) {
        utility::alertMessage(QObject::tr("Intersezione non valida"));
        return;
    }
    const QPointF pF = incontro[front][latoOspite];
    const QPointF pB = incontro[back][latoOspite];
    setAngolo(m_vivo, m_estremo, Lato::Front, pF);
    setAngolo(m_vivo, m_estremo, Lato::Back, pB);
    setLineaEstremo(m_vivo, m_estremo, pF, pB);
    setVisEstremo(m_vivo, m_estremo, false);
    spezzaOspite(ospite, divisione, lati[latoOspite], pF, pB);
}

void PassoGiunzione::spezzaOspite(const Candidato& ospite, QPointF divisione, Lato latoOspite, QPointF pF, QPointF pB)
{
    CTipoMurRec* muro = ospite.muro;
    QGraphicsItem* padre = muro->parentItem();
    const QPointF inizio = muro->getP1Scene();
    const QPointF fine = muro->getP2Scene();
    const QPointF front1 = angolo(muro, kEstremoInizio, Lato::Front);
    const QPointF back1 = angolo(muro, kEstremoInizio, Lato::Back);
    const QPointF front2 = angolo(muro, kEstremoFine, Lato::Front);
    const QPointF back2 = angolo(muro, kEstremoFine, Lato::Back);
    const QLineF destra = muro->getRightScene();
    const QLineF sinistra = muro->getLeftScene();
    // The foot of the split on the host's other face, and which of the two points on the
    // met face lies towards the host's end 2.
    const QPointF piede = utility::orthogonalProjection(faccia(muro, latoOpposto(latoOspite)), divisione);
    const bool versoFineB = (latoOspite == Lato::Front) == (m_estremo == kEstremoInizio);
    const QPointF versoFine = versoFineB ? pB : pF;
    const QPointF versoInizio = versoFineB ? pF : pB;
    const bool suFront = latoOspite == Lato::Front;

    auto* lontano = new CTipoMurRec(padre, m_g.win);
    *lontano = *muro;
    lontano->setPosNoSignal(padre ? padre->mapFromScene(divisione) : divisione);
    lontano->setP1P2Scene(divisione, fine);
    setAngolo(lontano, kEstremoFine, Lato::Front, front2);
    setAngolo(lontano, kEstremoFine, Lato::Back, back2);
    copiaLineaEstremo(lontano, kEstremoFine, sinistra);
    const QPointF lontanoFront = suFront ? versoFine : piede;
    const QPointF lontanoBack = suFront ? piede : versoFine;
    setAngolo(lontano, kEstremoInizio, Lato::Front, lontanoFront);
    setAngolo(lontano, kEstremoInizio, Lato::Back, lontanoBack);
    setLineaEstremo(lontano, kEstremoInizio, lontanoFront, lontanoBack);
    lontano->setVis_Right(false);

    auto* vicino = new CTipoMurRec(padre, m_g.win);
    *vicino = *muro;
    vicino->setP1P2Scene(inizio, divisione);
    setAngolo(vicino, kEstremoInizio, Lato::Front, front1);
    setAngolo(vicino, kEstremoInizio, Lato::Back, back1);
    copiaLineaEstremo(vicino, kEstremoInizio, destra);
    const QPointF vicinoFront = suFront ? versoInizio : piede;
    const QPointF vicinoBack = suFront ? piede : versoInizio;
    setAngolo(vicino, kEstremoFine, Lato::Front, vicinoFront);
    setAngolo(vicino, kEstremoFine, Lato::Back, vicinoBack);
    setLineaEstremo(vicino, kEstremoFine, vicinoFront, vicinoBack);
    vicino->setVis_Left(false);

    for (CTipoMurRec* pezzo : {lontano, vicino}) {
        pezzo->setInFusione(true);
        applicaSelezionabilita(pezzo);
    }
    spostaAperture(muro, vicino, lontano);
    vicino->updateHandles();
    lontano->addHandles();
    // The copies carry the host's section polygons, which cover the whole host.
    vicino->creaPolSolai();
    lontano->creaPolSolai();
    cancellaLogicamente(muro);
    // Marked even when nothing is recorded: its 3D entity goes at the end of the join.
    muro->setInFusione(true);

    if (registraAnnulla(m_g.win)) {
        registraCancellazione(m_g.win, muro);
        registraAggiunta(m_g.win, lontano);
        registraAggiunta(m_g.win, vicino);
        if (ospite.selezionato) {
            for (CTipoMurRec* pezzo : {lontano, vicino}) {
                SelezioneSospesa sospesa(pezzo);
                pezzo->selectItem();
            }
        }
    }

    for (int i = 0; i < m_candidati.size(); ++i) {
        if (m_candidati.at(i).muro == muro) {
            m_candidati.remove(i);
            break;
        }
    }
    m_candidati.append(Candidato{lontano, -1, lontano->isSelected()});
    m_candidati.append(Candidato{vicino, -1, vicino->isSelected()});
    // One wall less, two more.
    ++m_numMuri;
}

void PassoGiunzione::spostaAperture(CTipoMurRec* ospite, CTipoMurRec* vicino, CTipoMurRec* lontano)
{
    const qreal lunghezzaVicino = vicino->line().length();
    const QVector<CTipoAperturaRec*> aperture = ospite->getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        const qreal distanza = apertura->dist_abs_extr_1();
        // An opening across the split stays whole on the near piece.
        if (distanza > lunghezzaVicino)
            lontano->addOpeningNew(distanza - lunghezzaVicino, apertura->larghezza(), apertura);
        else
            vicino->addOpeningNew(distanza, apertura->larghezza(), apertura);
    }
}

// ---- walls ending at the joint -----------------------------------------------------------------

void PassoGiunzione::raccogliGiunti()
{
    // Pieces appended by splits are gathered too; the list does not change meanwhile.
    const QVector<Candidato> candidati = m_candidati;
    for (const Candidato& candidato : candidati) {
        if (candidato.muro->deleted())
            continue;
        for (int e : {kEstremoInizio, kEstremoFine}) {
            if (!eAlGiunto(candidato.muro, e))
                continue;
            if (m_giunti.size() >= kMaxGiunti) {
                utility::alertMessage(QObject::tr("E' stato raggiunto il numero max di muri coincidenti"));
                continue;
            }
            sostituisci(candidato, e);
        }
    }
}

bool PassoGiunzione::eAlGiunto(const CTipoMurRec* muro, int estremo) const
{
    const QPointF y = muro->getSceneExt(short(estremo));
    const qreal d = QLineF(y, m_e).length();
    if (!(d < m_r))
        return false;
    if (!(m_vivo->getDistMaxAggancio(short(altroEstremo(m_estremo))) > 0)
        || !(muro->getDistMaxAggancio(short(estremo)) > 0))
        return false;
    const QPointF altroCapo = muro->getSceneExt(short(altroEstremo(estremo)));
    const QPointF altroCapoVivo = m_vivo->getSceneExt(short(altroEstremo(m_estremo)));
    return d < QLineF(m_e, altroCapo).length() && d < QLineF(y, altroCapoVivo).length();
}

void PassoGiunzione::sostituisci(const Candidato& candidato, int estremo)
{
    CTipoMurRec* vecchio = candidato.muro;
    auto* sostituto = new CTipoMurRec(vecchio, vecchio->parentItem());
    if (candidato.indice >= 0)
        m_g.elementi[candidato.indice] = sostituto;
    if (selezionabili()) {
        sostituto->setSelectableMovable();
        SelezioneSospesa sospesa(sostituto);
        sostituto->setSelected(candidato.selezionato);
    }
    cancellaLogicamente(vecchio);
    const QPointF y = vecchio->getSceneExt(short(estremo));
    const QPointF altroCapo = vecchio->getSceneExt(short(altroEstremo(estremo)));
    m_giunti.append(Giunto{vecchio, sostituto, estremo, QLineF(y, altroCapo).angle(), sostituto->isSelected(),
                           candidato.indice});
    if (vecchio == m_vivo)
        m_nuovoVivo = sostituto;
}

// ---- merge ------------------------------------------------------------------------------------------

PassoGiunzione::EsitoFusione PassoGiunzione::fondi()
{
    const Giunto primo = m_giunti.at(0);
    const Giunto secondo = m_giunti.at(1);
    // The merge works on the walls as they were before this join; after a first pass the
    // joining wall carries that pass's join, which the merged wall keeps.
    for (CTipoMurRec* vecchio : {primo.vecchio, secondo.vecchio}) {
        if (vecchio == m_g.muroIniziale && m_g.passiFatti == 0) {
            *vecchio = *m_g.copiaIniziale;
            vecchio->setInFusione(true);
        }
    }
    bool sovrapposti = false;
    CTipoMurRec* fuso = primo.vecchio->unisciMuri(secondo.vecchio, primo.angolo, secondo.angolo, sovrapposti,
                                                  kTolleranzaFusione);
    if (!fuso) {
        qCDebug(logElementi) << "NO Fusione!!!!";
        return sovrapposti ? EsitoFusione::Sovrapposti : EsitoFusione::NonFusi;
    }
    fuso->setInFusione(true);
    // The merged walls' 3D entities go at the end of the join.
    primo.vecchio->setInFusione(true);
    secondo.vecchio->setInFusione(true);

    // The wall nearer to the merged wall's start comes first along its axis.
    const QPointF inizioFuso = fuso->getP1Scene();
    const qreal distanzaPrimo = QLineF(primo.vecchio->getAxeScene().center(), inizioFuso).length();
    const qreal distanzaSecondo = QLineF(secondo.vecchio->getAxeScene().center(), inizioFuso).length();
    const bool scambia = distanzaSecondo < distanzaPrimo;
    const bool selezionato = primo.sostituto->isSelected() || secondo.sostituto->isSelected();
    for (const Giunto& giunto : {primo, secondo}) {
        cancellaLogicamente(giunto.sostituto);
        m_g.scartati.append(giunto.sostituto);
    }
    fuso->aggiornaPos();
    fuso->setSelectableMovable();
    fuso->addLabels();
    fuso->addHandles();
    rioccupaAperture(fuso, scambia ? secondo.vecchio : primo.vecchio, scambia ? primo.vecchio : secondo.vecchio);
    // After the openings: the section polygons leave them out.
    fuso->creaPolSolai();
    if (selezionato) {
        SelezioneSospesa sospesa(fuso);
        fuso->selectItem();
    }
    m_g.risultato = true;
    qCDebug(logElementi) << "Fusione effettuata!!!";

    // The merged wall stands for the joining wall from now on, also in the items.
    for (const Giunto& giunto : {primo, secondo}) {
        if (giunto.vecchio != m_vivo)
            continue;
        m_nuovoVivo = fuso;
        if (giunto.indice >= 0)
            m_g.elementi[giunto.indice] = fuso;
    }
    return EsitoFusione::Fusi;
}

void PassoGiunzione::rioccupaAperture(CTipoMurRec* fuso, CTipoMurRec* primo, CTipoMurRec* secondo)
{
    const QLineF asseFuso = fuso->getAxeScene();
    const QPointF direzioneFuso = asseFuso.p2() - asseFuso.p1();
    const qreal scostamento[] = {0, primo->line().length()};
    const CTipoMurRec* muri[] = {primo, secondo};
    for (int i = 0; i < 2; ++i) {
        const CTipoMurRec* muro = muri[i];
        const QLineF asse = muro->getAxeScene();
        // A wall running against the merged axis keeps its openings where they stand.
        const bool invertito = QPointF::dotProduct(asse.p2() - asse.p1(), direzioneFuso) < 0;
        const qreal lunghezza = muro->line().length();
        const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
        for (CTipoAperturaRec* apertura : aperture) {
            const qreal larghezza = apertura->larghezza();
            const qreal distanza = invertito ? lunghezza - apertura->dist_abs_extr_1() - larghezza
                                             : apertura->dist_abs_extr_1();
            fuso->addOpeningNew(scostamento[i] + distanza, larghezza, apertura);
        }
    }
}

// ---- undo records --------------------------------------------------------------------------------

void PassoGiunzione::registra()
{
    const bool annulla = registraAnnulla(m_g.win);
    for (const Giunto& giunto : std::as_const(m_giunti)) {
        giunto.sostituto->addHandles();
        giunto.sostituto->addLabels();
        giunto.sostituto->setSelectableMovable();
        // Marked even when nothing is recorded: 3D follows at the end of the join.
        giunto.vecchio->setInFusione(true);
        if (annulla) {
            registraCancellazione(m_g.win, giunto.vecchio);
            registraAggiunta(m_g.win, giunto.sostituto);
        }
        giunto.sostituto->setInFusione(true);
        giunto.sostituto->creaPolSolai();
    }
}
