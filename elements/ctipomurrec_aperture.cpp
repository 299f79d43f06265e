// The doors and windows a wall hosts: listing, fit test, insertion from a template and
// keeping their places, chained distances and frames in step with the wall.
#include "elements/ctipomurrec.h"

#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"

#include <QDebug>
#include <QTransform>

#include <algorithm>

namespace {
// The point at distance d from `origine` in the direction of `angolo` (degrees).
QPointF puntoLungo(QPointF origine, qreal angolo, qreal d)
{
    // fromPolar counts degrees counter-clockwise on screen, the same convention as
    // QLineF::angle(), so the wall's own angle can be passed unchanged: d = 100 at 90 degrees
    // gives (0, -100), which is up.
    QLineF l = QLineF::fromPolar(d, angolo);
    return origine + l.p2();
}

// An opening's span: from its own origin along the wall's axis, `larghezza` long.
void collocaApertura(CTipoAperturaRec* apertura, QPointF origine, qreal angolo)
{
    // The position is in the wall's coordinates, while the line set next starts at the opening's
    // own origin. The absolute distance must already be up to date, since it is read here.
    apertura->setPos(puntoLungo(origine, angolo, apertura->dist_abs_extr_1()));
    apertura->setLine(QLineF(QPointF(0, 0), QLineF::fromPolar(apertura->larghezza(), angolo).p2()));
}

// Deleted openings are included and the order is that of the children, unlike getListOpening,
// which drops the deleted ones and sorts.
QList<CTipoAperturaRec*> tutteLeAperture(const QGraphicsItem* muro)
{
    QList<CTipoAperturaRec*> aperture;
    const auto figli = muro->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_OPENING))
            continue;
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(figlio))
            aperture.append(apertura);
    }
    return aperture;
}
}

// The openings not marked deleted, ordered by their absolute distance from end 1. The chained
// distances, the neighbour search and the outline all rely on this order.
QVector<CTipoAperturaRec*> CTipoMurRec::getListOpening() const
{
    QVector<CTipoAperturaRec*> aperture;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_OPENING))
            continue;
        auto* apertura = dynamic_cast<CTipoAperturaRec*>(figlio);
        if (apertura && !apertura->deleted())
            aperture.append(apertura);
    }
    std::sort(aperture.begin(), aperture.end(), [](const CTipoAperturaRec* a, const CTipoAperturaRec* b) {
        return a->dist_abs_extr_1() < b->dist_abs_extr_1();
    });
    return aperture;
}

// Gives indices into getListOpening: `left` is the last opening that ends before `distanza`,
// `right` the first that starts after it, -1 where there is none. With openings at 100-180 and
// 300-400, a distance of 250 gives 0 and 1, while 150, inside the first, gives -1 and 1.
void CTipoMurRec::getLeftRightOpening(qreal distanza, int& left, int& right) const
{
    left = -1;
    right = -1;
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (const CTipoAperturaRec* apertura : aperture) {
        if (apertura->dist_abs_extr_1() + apertura->larghezza() < distanza)
            ++left;
    }
    // Walking from the far end, the first match turns -1 into size - 1 and each further match
    // steps down by one, so the value left is the nearest opening after the point.
    for (auto it = aperture.crbegin(); it != aperture.crend(); ++it) {
        if ((*it)->dist_abs_extr_1() > distanza)
            right = (right == -1 ? int(aperture.size()) : right) - 1;
    }
}

// Tells whether a span fits the wall. `except` lets an opening being moved or resized ignore
// itself. With `onlyStart` the other openings are tested against the start point alone, but the
// whole width must still lie within the wall's length.
bool CTipoMurRec::validateOpening(qreal distance, qreal width, CTipoAperturaRec* except, bool onlyStart) const
{
    const qreal inizio = distance;
    const qreal fine = distance + width;
    if (inizio < 0 || fine > line().length())
        return false;
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (const CTipoAperturaRec* altra : aperture) {
        if (altra == except)
            continue;
        const qreal d = altra->dist_abs_extr_1();
        const qreal f = d + altra->larghezza();
        // The comparisons are strict, so neighbours may share an edge: 180-260 is accepted next to
        // 100-180.
        if (!onlyStart && ((fine > d && fine < f) || (inizio < d && fine > f)))
            return false;
        if (inizio > d && inizio < f)
            return false;
    }
    return true;
}

// Places the opening without testing the fit, so callers that need the check must run
// validateOpening themselves. Returns null only when there is no template.
CTipoAperturaRec* CTipoMurRec::addOpeningNew(qreal distance, qreal width, CTipoAperturaRec* modello)
{
    if (!modello) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoMurRec::addOpeningNew: no template opening";
        return nullptr;
    }
    // Listed before the new opening is created with this wall as its parent: listed afterwards, it
    // could appear twice once it is appended below.
    QVector<CTipoAperturaRec*> aperture = getListOpening();
    auto* nuova = new CTipoAperturaRec(distance, width, modello, myDocument(), this);
    // The wall keeps its own frame: laying it out again from the scene would round its
    // lines with no step to undo, and a press whose opening is then refused changes nothing.
    nuova->setZValue(zValue() + distance);
    // Must precede the sort and the placing, which both read this distance.
    nuova->setDist_abs_extr_1(distance);
    aperture.append(nuova);
    // The sort is stable, so at an equal distance the new opening stays after those already there.
    std::stable_sort(aperture.begin(), aperture.end(), [](const CTipoAperturaRec* a, const CTipoAperturaRec* b) {
        return a->dist_abs_extr_1() < b->dist_abs_extr_1();
    });
    const QLineF asse = line();
    // The chained distance is the gap from the end of the previous opening, or from end 1 for the
    // first. Inserting 200-250 between 100-180 and 300-400 gives gaps of 100, 20 and 50, so the
    // opening after the new one changes too.
    qreal fineCorrente = 0;
    for (CTipoAperturaRec* apertura : std::as_const(aperture)) {
        collocaApertura(apertura, asse.p1(), asse.angle());
        apertura->setDist_extr_1(apertura->dist_abs_extr_1() - fineCorrente);
        fineCorrente = apertura->dist_abs_extr_1() + apertura->larghezza();
    }
    nuova->setSelectableMovable();
    nuova->addLabels();

    // The new opening gets frame and object of its own: deleting the template must not
    // take them away.
    if (const CTipoInfissoRec* telaio = modello->infisso()) {
        auto* nuovoTelaio = new CTipoInfissoRec(telaio, myDocument(), nuova);
        nuova->setInfisso(nuovoTelaio);
        if (CTipoObjRec* oggetto = telaio->idOggetto()) {
            auto* nuovoOggetto = new CTipoObjRec(oggetto, nuovoTelaio, myDocument());
            nuovoOggetto->setTransform(oggetto->transform());
            nuovoTelaio->setTransform(telaio->transform());
            nuovoOggetto->setBoundingRect(nuovoOggetto->calculateBoundingBox());
            nuovoTelaio->setIdOggetto(nuovoOggetto);
            nuovoOggetto->setSelectableMovable();
        }
    }
    invalidaContorno();
    // The wall tells its moves again from here on, as its callers expect.
    setFlag(ItemSendsGeometryChanges, true);
    return nuova;
}

// For a wall whose axis moved while the distances along it still hold: positions and lines are
// laid again, and the chained distances are left alone.
void CTipoMurRec::recalculateOpeningPos()
{
    const QLineF asse = line();
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        collocaApertura(apertura, asse.p1(), asse.angle());
    invalidaContorno();
}

// Rebuilds the chained distances from the absolute ones as well as the places. calcolaContorno
// cuts the wall by the chained values, so after a change of distance or width the two must be
// brought back in step here.
void CTipoMurRec::updateOpening()
{
    const QLineF asse = line();
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    qreal fineCorrente = 0;
    for (CTipoAperturaRec* apertura : aperture) {
        collocaApertura(apertura, asse.p1(), asse.angle());
        apertura->setDist_extr_1(apertura->dist_abs_extr_1() - fineCorrente);
        fineCorrente = apertura->dist_abs_extr_1() + apertura->larghezza();
    }
    invalidaContorno();
    update();
}

// Shifts the openings along the axis by `d`, for instance when end 1 moves. Does nothing when the
// wall has no opening left undeleted.
void CTipoMurRec::offsetOpening(qreal d)
{
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    if (aperture.isEmpty())
        return;
    CTipoAperturaRec* prima = aperture.first();
    // Only the first gap changes, because the others are measured between neighbours: with gaps of
    // 100 and 120, a shift of 20 gives 120 and 120.
    prima->setDist_extr_1(prima->dist_extr_1() + d);
    const QLineF asse = line();
    // Deleted openings move too, so one brought back later still stands at the right place on the
    // wall.
    const QList<CTipoAperturaRec*> tutte = tutteLeAperture(this);
    for (CTipoAperturaRec* apertura : tutte) {
        apertura->setDist_abs_extr_1(apertura->dist_abs_extr_1() + d);
        apertura->setPos(puntoLungo(asse.p1(), asse.angle(), apertura->dist_abs_extr_1()));
    }
    invalidaContorno();
}

void CTipoMurRec::updateInfissi()
{
    const QList<CTipoAperturaRec*> tutte = tutteLeAperture(this);
    for (CTipoAperturaRec* apertura : tutte) {
        if (apertura->deleted())
            continue;
        const CTipoMurRec* muro = apertura->parentWall();
        if (!muro)
            continue;
        // QTransform turns clockwise on screen for positive angles and QLineF::angle counts the
        // other way, hence the minus sign below. The new rotation replaces the frame's whole
        // transform, so repeated calls do not add up.
        const qreal angolo = muro->line().angle();
        const auto figli = apertura->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_INFISSO))
                figlio->setTransform(QTransform().rotate(-angolo));
        }
    }
}

void CTipoMurRec::aggiornaQuotaInfissi()
{
    // The two ends may stand at different heights, and the lower one is the base: with ends at 0
    // and 20 and a sill of 90, the object is set at 90.
    const qreal baseMinima = std::min(m_quotaP[0], m_quotaP[1]);
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        CTipoInfissoRec* telaio = apertura->infisso();
        CTipoObjRec* oggetto = telaio ? telaio->idOggetto() : nullptr;
        if (!oggetto)
            continue;
        // getPortaSI picks the height of the threshold for a door and of the window sill
        // otherwise.
        const qreal appoggio = apertura->getPortaSI() ? apertura->soglia() : apertura->davanzale();
        oggetto->setQuotaELemento(appoggio + baseMinima);
    }
}
