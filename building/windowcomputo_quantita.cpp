// What each element kind measures for its computation type: the lines of a floor's or an
// object's children, walls with their openings and layers, slabs with their layers.
#include "building/windowcomputo.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/misureelemento.h"
#include "styles/materialicombobox.h"

#include <QtMath>

#include <algorithm>

namespace {
// Material index for the lines of segments and images, which have no material to look up.
constexpr int kMaterialeNessuno = -9999;
// Stair landings shorter than this are no landing.
constexpr qreal kPianerottoloMinimo = 1e-6;

// The kinds in the order the report walks them.
enum Passo { kPassoSegmenti, kPassoImmagini, kPassoPoligoni, kPassoRettangoli, kPassoOggetti, kPassoEllissi,
             // kNumPassi must stay last, because it sizes the array of lists in computoElementi. A
             // new kind needs a value before it, a case in passoDi and a loop that writes its
             // lines.
             kPassoMuri, kPassoScale, kPassoMesh, kNumPassi };

// The result indexes the lists of computoElementi, whose loops cast with static_cast on the
// strength of it: a type code mapped to the wrong step would be read as the wrong class. Kinds not
// listed give -1 and are skipped there; openings are among them in effect, as they are reached
// through their wall.
int passoDi(const QGraphicsItem* item)
{
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI: return kPassoSegmenti;
    case TYPE_IMMAGINI: return kPassoImmagini;
    case TYPE_POLYGON: return kPassoPoligoni;
    case TYPE_RECT: return kPassoRettangoli;
    case TYPE_OGGETTI: return kPassoOggetti;
    case TYPE_CIRCLE: return kPassoEllissi;
    case TYPE_WALL: return kPassoMuri;
    case TYPE_STAIRS: return kPassoScale;
    case TYPE_MESH: return kPassoMesh;
    default: return -1;
    }
}

// A layer's own computation: the layer table keeps surface and volume as 1 and 2.
int computazioneStrato(const CtipoStrato* strato)
{
    // Codes that are already the report's own pass through unchanged; anything else becomes
    // kNiente.
    switch (strato->computazione) {
    case CtipoStrato::kComputaSuperficie: return kSuperficieTotale;
    case CtipoStrato::kComputaVolume: return kVolume;
    case kSuperficieTotale:
    case kVolume: return strato->computazione;
    default: return kNiente;
    }
}
// Rectangles and ellipses: flat figures, or solids whose sides stand upright (prism,
// cylinder: `retto`) or rise to a point (pyramid, cone) with the lateral surface given.
qreal quantitaSolido(int tipo, bool piatto, bool retto, qreal lunghezza, qreal a, qreal p, qreal H, qreal laterale)
{
    // With base area 24 and height 5, an upright solid has volume 120 and a pointed one 40. A flat
    // figure answers 0 for its sides and volume, which differs from kNonMisurato, the answer for a
    // computation type that has no case here.
    switch (tipo) {
    case kNumero: return 1;
    case kLunghezza: return lunghezza;
    case kPerimetro: return p;
    case kUnaSuperficie: case kSupImpronta: case kSupInferiore: return a;
    case kSupSuperiore: return piatto || retto ? a : 0;
    case kDueSuperfici: case kSuperficieTotale: return piatto ? a : retto ? p * H + a : laterale + a;
    case kSuperficiFianchi: return piatto ? 0 : retto ? p * H : laterale;
    case kVolume: return piatto ? 0 : retto ? a * H : a * H / 3;
    default: return WindowComputo::kNonMisurato;
    }
}
} // namespace

// spessP is doubled to give the full thickness at one end of the wall, 0 or 1.
qreal WindowComputo::spessoreMuro(const CTipoMurRec* muro, int estremo)
{
    return 2 * muro->spessP(estremo);
}

// Interpolates between the back length at depth 0 and the front length at full thickness, since
// mitred ends can make the two differ. Back 4, front 5 and thickness 0.5 give 4.5 at depth 0.25.
// The thickness is that of end 0; without one there is nothing to divide by and the back length is
// returned.
qreal WindowComputo::lunghezzaMuroAProfondita(const CTipoMurRec* muro, qreal profondita)
{
    const qreal fronte = muro->getFront().length();
    const qreal retro = muro->getBack().length();
    const qreal spessore = spessoreMuro(muro, 0);
    if (spessore <= 0)
        return retro;
    return retro + (fronte - retro) / spessore * profondita;
}

int WindowComputo::indiceMateriale(CTipoMateriale* materiale) const
{
    return MaterialiComboBox::materialeIndex(materiale, mainWin);
}

// Sorts the container's children by kind, then writes the lines one kind at a time, whatever their
// order in the scene. With contenuto true, slabs and walls do not list their layers.
void WindowComputo::computoElementi(QGraphicsItem* contenitore, bool contenuto)
{
    QList<QGraphicsItem*> passi[kNumPassi];
    const auto figli = contenitore->childItems();
    for (QGraphicsItem* figlio : figli) {
        const int passo = passoDi(figlio);
        if (passo < 0)
            continue;
        // childItems gives plain graphics items; the cast reaches the element interface that holds
        // the deleted flag. Measures are refreshed here because the loops below read them.
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        if (elemento && !elemento->deleted()) {
            ricalcolaMisure(figlio);
            passi[passo] << figlio;
        }
    }
    // Fills in everything but the quantity. A computation type that falls to the default of a
    // switch below leaves quantita at the value Riga starts with.
    auto riga = [](CTipiElementi* e, const QString& tipo, int materiale) {
        Riga r;
        r.tipo = tipo;
        r.codice = e->codice();
        r.computazione = e->tipoDiComputazione();
        r.categoria = e->categoria();
        r.insieme = e->insieme();
        r.materiale = materiale;
        return r;
    };

    for (QGraphicsItem* item : std::as_const(passi[kPassoSegmenti])) {
        auto* s = static_cast<CTipoSegRec*>(item);
        Riga r = riga(s, tr("Segmento"), kMaterialeNessuno);
        const qreal l = s->line().length();
        switch (r.computazione) {
        case kNumero: r.quantita = 1; break;
        case kLunghezza: case kPerimetro: r.quantita = l; break;
        default: break;
        }
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoImmagini])) {
        auto* p = static_cast<CTipoPixmapRec*>(item);
        Riga r = riga(p, tr("Immagine"), kMaterialeNessuno);
        // The corners are mapped to the scene so that scaling counts. The sides are measured
        // between corners, so a rotated image keeps its own width and height instead of those of
        // its bounding box.
        const QPolygonF angoli = p->mapToScene(p->boundingRect());
        const qreal a = QLineF(angoli.value(0), angoli.value(1)).length();
        const qreal b = QLineF(angoli.value(1), angoli.value(2)).length();
        switch (r.computazione) {
        case kNumero: r.quantita = 1; break;
        case kLunghezza: case kPerimetro: r.quantita = 2 * a + 2 * b; break;
        case kUnaSuperficie: case kSupImpronta: case kSupInferiore: case kSupSuperiore: case kSuperficieTotale:
            r.quantita = a * b; break;
        case kDueSuperfici: r.quantita = 2 * a * b; break;
        default: break;
        }
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoPoligoni])) {
        auto* p = static_cast<CTipoSolSpezRec*>(item);
        const tipoSolido solido = p->tipo3D();
        const bool treD = solido != dueDim;
        const QString tipo = !treD ? tr("Poligono") : solido == solaio ? tr("Solaio") : tr("Tetto");
        Riga r = riga(p, tipo, indiceMateriale(p->solaioMat(0)));
        // a is the net area in plan and t the net area along the slope; for a flat polygon they
        // are the same.
        const qreal a = areaPianaNetta(p);
        const qreal t = treD ? areaRealeSpezzata(p) : a;
        const qreal s = p->spessoreSolaio();
        const qreal lg = p->lunghezza();
        switch (r.computazione) {
        case kNumero: r.quantita = 1; break;
        case kLunghezza: r.quantita = lg; break;
        case kPerimetro: r.quantita = p->perimetro(); break;
        case kUnaSuperficie: case kSupInferiore: case kSupSuperiore: r.quantita = t; break;
        case kSupImpronta: r.quantita = a; break;
        case kDueSuperfici: r.quantita = 2 * t; break;
        case kSuperficiFianchi: r.quantita = treD ? lg * s : 0; break;
        // Both faces plus the edge strip: t = 50, lg = 28 and s = 0.3 give 100 + 8.4 = 108.4.
        case kSuperficieTotale: r.quantita = 2 * t + (treD ? lg * s : 0); break;
        case kVolume: r.quantita = treD ? a * s : 0; break;
        case kContenuto:
            // Each layer gets a line with its own category and computation, measured on the sloped
            // area: 50 of surface at a thickness of 0.04 is a volume of 2. These lines come before
            // the slab's own, which is still written after the switch.
            if (treD && !contenuto && p->stratigrafiaSolaio()) {
                for (CtipoStrato* strato : std::as_const(p->stratigrafiaSolaio()->strati)) {
                    const int k = computazioneStrato(strato);
                    scriviRiga(tr("Strato"), strato->codiceStrato, k, strato->categoria, strato->insieme,
                               indiceMateriale(strato->materiale), k == kVolume ? t * strato->spessore : t,
                               QString());
                }
            }
            break;
        default: break;
        }
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoRettangoli])) {
        auto* e = static_cast<CTipoRetRec*>(item);
        const tipoSolido solido = e->tipo3D();
        const bool piatto = solido == dueDim;
        const bool prismaSolido = solido == prisma;
        const QString tipo = piatto ? tr("Rettangolo") : solido == piramide ? tr("Piramide") : tr("Parallellepipedo");
        Riga r = riga(e, tipo, indiceMateriale(e->materiale()));
        const qreal w = e->rect().width();
        const qreal h = e->rect().height();
        const qreal H = e->altezza();
        const qreal laterale = h * qSqrt(w * w + H * H) + w * qSqrt(h * h + H * H);
        r.quantita = quantitaSolido(r.computazione, piatto, prismaSolido, 2 * (w + h), e->area(), e->perimetro(), H,
                                    laterale);
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoOggetti])) {
        auto* o = static_cast<CTipoObjRec*>(item);
        // An object computed by its content is handed over entirely and gets no line of its own
        // here.
        if (o->tipoDiComputazione() == kContenuto) {
            computoContenutoOggetto(o);
            continue;
        }
        Riga r = riga(o, tr("Oggetto"), 0);
        // The box is aligned with the scene axes, so turning the object changes it. Its sides are
        // rounded before use: 120.4 by 59.6 counts as 120 by 60, a perimeter of 360 and an area of
        // 7200.
        const QRectF box = o->sceneBoundingRect();
        const int rw = qRound(box.width());
        const int rh = qRound(box.height());
        switch (r.computazione) {
        case kNumero: r.quantita = 1; break;
        case kLunghezza: r.quantita = 0; break;
        case kPerimetro: r.quantita = 2.0 * (rw + rh); break;
        case kUnaSuperficie: case kSupImpronta: case kSupInferiore: case kSupSuperiore:
            // The conversion comes before the product, which would otherwise be computed in int
            // and could overflow for a large box.
            r.quantita = qreal(rw) * rh; break;
        default: break;
        }
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoEllissi])) {
        auto* e = static_cast<CTipoEllisseRec*>(item);
        const tipoSolido solido = e->tipo3D();
        const bool piatto = solido == dueDim;
        const bool cilindroSolido = solido == cilindro;
        const QString tipo = piatto ? tr("Ellisse") : solido == cono ? tr("Cono") : tr("Cilindro");
        Riga r = riga(e, tipo, indiceMateriale(e->materiale()));
        const qreal w = e->rect().width();
        const qreal h = e->rect().height();
        const qreal p = e->perimetro();
        const qreal H = e->altezza();
        const qreal laterale = p / 2 * (qSqrt(H * H + w * w) + qSqrt(H * H + h * h)) / 2;
        r.quantita = quantitaSolido(r.computazione, piatto, cilindroSolido, p, e->area(), p, H, laterale);
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoMuri]))
        computoMuro(static_cast<CTipoMurRec*>(item), contenuto);
    // A second pass over the same walls puts the lines of the openings after those of all the
    // walls. Every opening that is not deleted is listed here whatever its size; the size limit
    // matters only for what computoMuro subtracts.
    for (QGraphicsItem* item : std::as_const(passi[kPassoMuri])) {
        auto* muro = static_cast<CTipoMurRec*>(item);
        const qreal s0 = spessoreMuro(muro, 0);
        const auto aperture = muro->getListOpening();
        for (CTipoAperturaRec* a : aperture) {
            if (!a || a->deleted())
                continue;
            Riga r = riga(a, tr("Apertura"), indiceMateriale(a->getMateriale(0)));
            const qreal lo = a->line().length();
            const qreal ho = a->getAltezza();
            switch (r.computazione) {
            case kNumero: r.quantita = 1; break;
            case kLunghezza: r.quantita = lo; break;
            case kPerimetro: r.quantita = 2 * (lo + ho); break;
            case kUnaSuperficie: r.quantita = lo * ho; break;
            case kDueSuperfici: r.quantita = 2 * lo * ho; break;
            // The depth of the opening is the wall's thickness at end 0. A width of 0.9, a height
            // of 2.1 and a thickness of 0.3 give 0.567.
            case kVolume: r.quantita = lo * ho * s0; break;
            default: break;
            }
            scriviRiga(r);
        }
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoScale])) {
        auto* sc = static_cast<CTipoScalaRec*>(item);
        Riga r = riga(sc, tr("Scala"), indiceMateriale(sc->getScalMat()));
        const qreal rw = sc->rect().width();
        const qreal rh = sc->rect().height();
        const int n = sc->numAlzate();
        const qreal p = sc->pedata;
        const qreal alz = sc->alzata;
        const qreal W = sc->largScal;
        const qreal l1 = sc->pianerottolo;
        const qreal l2 = sc->pianerottoloIniziale;
        const bool g1 = sc->ventaglio != 0;
        const bool g2 = sc->ventaglioIniziale != 0;
        const qreal t = sc->soletta;
        const qreal D = sc->dislivello;
        // The slope length of one step: the hypotenuse of tread and riser.
        const qreal sigma = qSqrt(p * p + alz * alz);
        // n risers have n - 1 treads between them, and the landings add their length flat. With 11
        // risers, tread 0.3, riser 0.16, one landing of 1 and width 1, sigma is 0.34 and the
        // underside 10 * 0.34 + 1 = 4.4.
        const qreal inferiore = ((n - 1) * sigma + l1 + l2) * W;
        // One side is a triangle per step plus the strip of the slab beneath, and the landings add
        // their own strip; the 2 counts both sides. With the same stair and a slab of 0.2, this is
        // 2 * (0.092 * 10 + 0.2) = 2.24.
        const qreal fianchi = 2 * ((alz * p / 2 + t * sigma) * (n - 1) + (l1 + l2) * t);
        switch (r.computazione) {
        case kNumero:
            // The initial landing counts as one more step, and its ventaglio flag adds another
            // only when that landing exists. With 11 risers, both flags set and an initial landing
            // of 1, the count is 11 + 1 + 2 = 14.
            r.quantita = n + (g1 ? 1 : 0) + (qAbs(l2) > kPianerottoloMinimo ? 1 + (g2 ? 1 : 0) : 0);
            break;
        case kLunghezza: r.quantita = rh; break;
        case kPerimetro: r.quantita = 2 * rw + 2 * rh; break;
        case kUnaSuperficie: case kSupImpronta: case kSupSuperiore: r.quantita = rw * rh; break;
        case kSupInferiore: r.quantita = inferiore; break;
        case kDueSuperfici: r.quantita = 2 * rw * rh; break;
        case kSuperficiFianchi: r.quantita = fianchi; break;
        // Plan area, underside and both sides, plus a vertical face as wide as the stair and as
        // high as its dislivello.
        case kSuperficieTotale: r.quantita = rw * rh + inferiore + fianchi + W * D; break;
        case kVolume:
            // Half of fianchi is the profile of one side, so multiplying by the width gives the
            // solid: 2.24 becomes 1.12. Each ventaglio flag adds half of a block one riser high
            // over its landing, here 1 * 1 * 0.16 / 2 = 0.08.
            r.quantita = W * fianchi / 2 + (g1 ? W * l1 * alz / 2 : 0) + (g2 ? W * l2 * alz / 2 : 0);
            break;
        default: break;
        }
        scriviRiga(r);
    }
    for (QGraphicsItem* item : std::as_const(passi[kPassoMesh])) {
        auto* m = static_cast<CTipoMeshRec*>(item);
        Riga r = riga(m, tr("Mesh"), indiceMateriale(m->materiale()));
        // Only kGridMesh is stored as rows of points; every other mesh type is measured from its
        // triangle list.
        const qreal superficie = m->m_tipoMesh != CTipoMeshRec::kGridMesh ? areaMeshTriangoli(m) : areaMeshGriglia(m);
        switch (r.computazione) {
        case kNumero: r.quantita = 1; break;
        case kUnaSuperficie: case kSupImpronta: case kSupInferiore: case kSupSuperiore: r.quantita = superficie; break;
        case kDueSuperfici: case kSuperficieTotale: r.quantita = 2 * superficie; break;
        default: break;
        }
        scriviRiga(r);
    }
}

// Measures the wall from its four sides and the heights and levels of its two ends, then writes
// either one line with deductions for the larger openings or, for kContenuto, one line per layer
// with the same deductions.
void WindowComputo::computoMuro(CTipoMurRec* muro, bool contenuto)
{
    const qreal lf = muro->getFront().length();
    const qreal lb = muro->getBack().length();
    const qreal ll = muro->getLeft().length();
    const qreal lr = muro->getRight().length();
    const qreal h0 = muro->altezP(0), h1 = muro->altezP(1);
    const qreal q0 = muro->quotaP(0), q1 = muro->quotaP(1);
    const qreal s0 = spessoreMuro(muro, 0), s1 = spessoreMuro(muro, 1);
    const qreal lm = (lf + lb) / 2;
    bool orario = false;
    QPointF baricentro;
    qreal ac = 0, pc = 0, lunghezza = 0;
    utility::areaPerimetro(muro->getContorno(), true, orario, baricentro, ac, pc, lunghezza);
    ac = qAbs(ac);
    // Each face is a trapezoid, its length times the mean height. A back of 4.6, a front of 5 and
    // heights of 3 and 2 give 11.5 + 12.5 = 24, and kUnaSuperficie reports half of that.
    const qreal facce = lb * (h0 + h1) / 2 + lf * (h0 + h1) / 2;
    // The base may slope: a mean length of 4 with levels 3 apart gives a real length of 5, which
    // the mean thickness turns into an area.
    const qreal inferiore = (s0 + s1) / 2 * qSqrt((q0 - q1) * (q0 - q1) + lm * lm);
    // The top follows level plus height at each end. If one end stands 1 higher and is 1 lower in
    // height, the top is level and dz is 0.
    const qreal dz = (q0 + h0) - (q1 + h1);
    const qreal superiore = (s0 + s1) / 2 * qSqrt(dz * dz + lm * lm);
    const qreal testate = ll * h0 + lr * h1;

    Riga r;
    r.tipo = tr("Muro");
    r.codice = muro->codice();
    r.computazione = muro->tipoDiComputazione();
    r.categoria = muro->categoria();
    r.insieme = muro->insieme();
    r.materiale = indiceMateriale(muro->muroMat(0));
    switch (r.computazione) {
    case kNumero: r.quantita = 1; break;
    case kLunghezza: r.quantita = lm; break;
    case kPerimetro: r.quantita = pc; break;
    case kUnaSuperficie: r.quantita = facce / 2; break;
    case kSupImpronta: r.quantita = ac; break;
    case kSupInferiore: r.quantita = inferiore; break;
    case kSupSuperiore: r.quantita = superiore; break;
    case kDueSuperfici: r.quantita = facce; break;
    case kSuperficiFianchi: r.quantita = testate; break;
    case kSuperficieTotale: r.quantita = facce + superiore + inferiore + testate; break;
    case kVolume: r.quantita = ac * (h0 + h1) / 2; break;
    default: break;
    }

    // Openings up to the limit count as solid wall.
    QList<CTipoAperturaRec*> sottratte;
    // Gathered before the computation type is examined, because both the layer lines and the plain
    // wall line subtract from this list.
    const auto aperture = muro->getListOpening();
    for (CTipoAperturaRec* a : aperture) {
        // The comparison is strict, so an opening exactly at the limit is not subtracted. With a
        // limit of 2, one of 0.9 by 2.1 (1.89) is left in the wall and one of 1.2 by 2.1 (2.52) is
        // taken out.
        if (a && !a->deleted() && a->larghezza() * a->getAltezza() > mainWin->gPOF.limite_apertura_vuotoxpieno)
            sottratte << a;
    }

    if (r.computazione == kContenuto) {
        CTipoStratigrafia* stratigrafia = muro->stratigrafia();
        // A wall computed by its content writes nothing at all when layers are not wanted or it
        // has none.
        if (contenuto || !stratigrafia)
            return;
        // A copy of the list: reversing it must not change the order kept in the stratigraphy.
        QList<CtipoStrato*> strati = stratigrafia->strati;
        // Depth is measured from the back face, as lunghezzaMuroAProfondita expects, so a
        // stratigraphy that starts on the other side is turned round first.
        if (muro->inizioStratigrafia() != 0)
            std::reverse(strati.begin(), strati.end());
        qreal profondita = 0;
        for (CtipoStrato* strato : std::as_const(strati)) {
            if (!strato)
                continue;
            const qreal t = strato->spessore;
            profondita += t;
            const int k = computazioneStrato(strato);
            const qreal fattore = k == kVolume ? t : 1;
            // The length is taken at the middle of the layer, hence half a thickness back from the
            // depth just reached. Layers of 0.02, 0.3 and 0.02 are measured at 0.01, 0.17 and
            // 0.33.
            const qreal lx = lunghezzaMuroAProfondita(muro, profondita - t / 2);
            const int materiale = indiceMateriale(strato->materiale);
            scriviRiga(tr("Strato"), strato->codiceStrato, k, strato->categoria, strato->insieme, materiale,
                       lx * (h0 + h1) / 2 * fattore, QString());
            for (CTipoAperturaRec* a : std::as_const(sottratte)) {
                // A negative line with the layer's category, set and material but the opening's
                // code, so that sums over any of those three come out net.
                scriviRiga(tr("Strato apertura"), a->codice(), k, strato->categoria, strato->insieme, materiale,
                           -(a->line().length() * a->getAltezza()) * fattore, QString());
            }
        }
        // The wall's own line is not written in this case: the layers take its place.
        return;
    }

    scriviRiga(r);
    for (CTipoAperturaRec* a : std::as_const(sottratte)) {
        const qreal vano = a->line().length() * a->getAltezza();
        // Starts as a copy of the wall's line, so the deduction falls under the same type,
        // category, set and material; only code and quantity change.
        Riga d = r;
        d.codice = a->codice();
        switch (r.computazione) {
        case kUnaSuperficie: d.quantita = -vano; break;
        case kDueSuperfici: d.quantita = -2 * vano; break;
        case kVolume: d.quantita = -vano * s0; break;
        // Inside the switch, continue goes to the next opening, so no deduction line is written
        // for counts, lengths or the other surfaces. For an opening of 2.52 in a wall 0.3 thick,
        // the three cases above give -2.52, -5.04 and -0.756.
        default: continue;
        }
        scriviRiga(d);
    }
}
