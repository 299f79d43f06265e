// Merging two collinear walls that touch end to end into one wall, and the overlap test
// that keeps overlapping walls apart.
#include "elements/ctipomurrec.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/giunzionemuro.h"

#include <QDebug>
#include <QObject>
#include <QPainterPath>
#include <QPainterPathStroker>

using namespace giunzioneMuro;

namespace {
// Each axis is shortened by this much in all before the bodies are compared.
constexpr qreal kAccorciamentoFusione = 1;

// The scene corners and end lines of a wall, taken before the merge hides it.
struct Estremi
{
    QPointF asse[2];
    QPointF front[2];
    QPointF back[2];
    QLineF linea[2];
    bool vis[2] = {true, true};

    explicit Estremi(const CTipoMurRec* m)
    {
        for (int e : {kEstremoInizio, kEstremoFine}) {
            asse[e] = m->getSceneExt(short(e));
            front[e] = angolo(m, e, Lato::Front);
            back[e] = angolo(m, e, Lato::Back);
            linea[e] = lineaEstremo(m, e);
            vis[e] = visEstremo(m, e);
        }
    }
};

// The stroke of the axis, shortened at both ends, as wide as the end-1 half thickness.
QPainterPath corpo(const CTipoMurRec* m, qreal accorciamento)
{
    const QLineF asse = m->getAxeScene();
    QPainterPath percorso;
    if (asse.isNull())
        return percorso;
    const QLineF unita = asse.unitVector();
    const QPointF passo = (unita.p2() - unita.p1()) * (accorciamento / 2);
    percorso.moveTo(asse.p1() + passo);
    percorso.lineTo(asse.p2() - passo);
    QPainterPathStroker tratto;
    tratto.setWidth(m->spessP(kEstremoInizio));
    tratto.setCapStyle(Qt::FlatCap);
    return tratto.createStroke(percorso);
}

bool toccano(QPointF a, QPointF b, qreal tolleranza)
{
    return QLineF(a, b).length() < tolleranza;
}

// The merged wall's axis, face corners and end lines for the pair of ends that touch.
struct Unione
{
    const char* caso = "";
    // End 1 met end 1, or end 2 met end 2: one wall runs against the merged axis.
    bool invertito = false;
    QPointF inizio;
    QPointF fine;
    QPointF front2;
    QPointF front1;
    QPointF back1;
    QPointF back2;
    QLineF destra;
    QLineF sinistra;
    bool visDestra = true;
    bool visSinistra = true;
};

// Tries the pairs of ends in the order 1-1, 1-2, 2-1, 2-2; each also needs the snap
// distances of the two ends that meet.
bool trovaUnione(const Estremi& a, const Estremi& b, const qreal* snapA, const qreal* snapB, qreal toll, Unione& u)
{
    const int e1 = kEstremoInizio;
    const int e2 = kEstremoFine;
    if (toccano(a.asse[e1], b.asse[e1], toll) && snapA[e1] > 0 && snapB[e1] != 0) {
        u = {"1-1", true, a.asse[e2], b.asse[e2], b.front[e2], a.back[e2], a.front[e2], b.back[e2],
             a.linea[e2], b.linea[e2], a.vis[e2], b.vis[e2]};
        return true;
    }
    if (toccano(a.asse[e1], b.asse[e2], toll) && snapA[e1] > 0 && snapB[e2] > 0) {
        u = {"1-2", false, b.asse[e1], a.asse[e2], a.front[e2], b.front[e1], b.back[e1], a.back[e2],
             b.linea[e1], a.linea[e2], b.vis[e1], a.vis[e2]};
        return true;
    }
    if (toccano(a.asse[e2], b.asse[e1], toll) && snapA[e2] != 0 && snapB[e1] != 0) {
        u = {"2-1", false, a.asse[e1], b.asse[e2], b.front[e2], a.front[e1], a.back[e1], b.back[e2],
             a.linea[e1], b.linea[e2], a.vis[e1], b.vis[e2]};
        return true;
    }
    if (toccano(a.asse[e2], b.asse[e2], toll) && snapA[e2] > 0 && snapB[e2] > 0) {
        u = {"2-2", true, b.asse[e1], a.asse[e1], a.back[e1], b.front[e1], b.back[e1], a.front[e1],
             b.linea[e1], a.linea[e1], b.vis[e1], a.vis[e1]};
        return true;
    }
    return false;
}

// A wall made of `sorgente`'s data without its openings, in `sorgente`'s parent. The
// reversed cases take the full copy; the others a new wall given the data by assignment.
CTipoMurRec* nuovoMuroDa(CTipoMurRec* sorgente, bool copiaCompleta)
{
    if (!copiaCompleta) {
        auto* muro = new CTipoMurRec(sorgente->parentItem(), sorgente->myDocument());
        *muro = *sorgente;
        return muro;
    }
    // Built outside the scene so that the copied openings can go at once.
    auto* muro = new CTipoMurRec(sorgente, nullptr);
    const auto figli = muro->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_OPENING))
            delete figlio;
    }
    muro->setParentItem(sorgente->parentItem());
    return muro;
}
}

bool CTipoMurRec::intersecaMuro(const CTipoMurRec* altro, qreal accorciamento) const
{
    if (!altro)
        return false;
    return corpo(this, accorciamento).intersects(corpo(altro, accorciamento));
}

CTipoMurRec* CTipoMurRec::unisciMuri(CTipoMurRec* altro, qreal angolo, qreal angoloAltro, bool& sovrapposti,
                                     qreal tolleranza)
{
    sovrapposti = false;
    if (!altro || altro == this) {
        qCWarning(logElementi) << "CTipoMurRec::unisciMuri: a wall merges only with another wall";
        return nullptr;
    }
    if (!paralleli(angolo, angoloAltro, tolleranza))
        return nullptr;
    if (intersecaMuro(altro, kAccorciamentoFusione)) {
        sovrapposti = true;
        return nullptr;
    }

    const Estremi a(this);
    const Estremi b(altro);
    Unione u;
    if (!trovaUnione(a, b, distMaxAggancio, altro->distMaxAggancio, tolleranza, u)) {
        qCDebug(logElementi) << "No congiungimento";
        return nullptr;
    }
    qCDebug(logElementi) << u.caso;
    CTipoMurRec* m = nuovoMuroDa(this, u.invertito);
    if (u.invertito)
        utility::alertMessage(QObject::tr("Muri fusione invertiti!"));

    m->setP1P2Scene(u.inizio, u.fine);
    setAngolo(m, kEstremoFine, Lato::Front, u.front2);
    setAngolo(m, kEstremoInizio, Lato::Front, u.front1);
    setAngolo(m, kEstremoInizio, Lato::Back, u.back1);
    setAngolo(m, kEstremoFine, Lato::Back, u.back2);
    copiaLineaEstremo(m, kEstremoInizio, u.destra);
    copiaLineaEstremo(m, kEstremoFine, u.sinistra);
    m->setVis_Right(u.visDestra);
    m->setVis_Left(u.visSinistra);

    cancellaLogicamente(this);
    cancellaLogicamente(altro);
    MainWindow* win = myDocument();
    if (!registraAnnulla(win))
        return m;
    registraCancellazione(win, this);
    registraCancellazione(win, altro);
    registraAggiunta(win, m);
    return m;
}
