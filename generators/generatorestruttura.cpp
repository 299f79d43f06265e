/*
 * Builds a sloped structure of three layers of parallel members, the joists, the strips above them
 * and the beams below, as walls, polygon faces and grid meshes on the current layer. Each of the
 * two layouts has an entry point that empties m_creati, runs its three layers in order and returns
 * the list. A layer prepares a template element, works out its count with conta and then copies
 * the template once for each wall, face or mesh. Cross-sections come from two shared functions as
 * pairs of plan position and height. contaElementi predicts the number of elements from the
 * parameters alone, so its conditions and counts must follow those of the layers.
 */
#include "generators/generatorestruttura.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>
#include <limits>

namespace {
constexpr qreal kGradiInRadianti = 0.017453292519943295;
// Each new element lies this much above the highest one.
constexpr qreal kPassoZ = 0.1;
// The chamfer cuts the corners at these fractions of each side.
constexpr qreal kSmusso1 = 0.15;
constexpr qreal kSmusso2 = 0.85;
constexpr int kPuntiSezioneSmussata = 8;
constexpr int kPuntiSezioneRetta = 4;
constexpr int kMaterialiMuro = 5;
constexpr int kPartiSolaio = 3;   // top, sides, bottom of a polygon solid
constexpr int kParteSopra = 0;
constexpr int kParteFianchi = 1;
constexpr int kParteSotto = 2;
constexpr int kFacceTravicello = 6;
constexpr int kElementiTrave = 3;   // end face, end face, mesh
// Past this a count is meaningless anyway; keeps the products of the counts finite.
constexpr double kContaMassima = 1e15;
// Indices into the plain four-point result of sezioneTrasversale, which must keep this order. They
// do not fit the chamfered section.
enum Angolo { TL = 0, TR, BR, BL };
}

// A null window is accepted: the layer is then null too, and both entry points return an empty
// list.
GeneratoreStruttura::GeneratoreStruttura(MainWindow* win, const ParametriStruttura& parametri)
    : m_win(win)
    , m_p(parametri)
    , m_piano(win ? win->currentLayer() : nullptr)
{
    const qreal r = m_p.angolo * kGradiInRadianti;
    // m_t is the rise per centimetre of plan length, and m_k turns a size square to the slope into
    // a vertical one by division. At 30 degrees they are 0.577 and 0.866, so a thickness of 10
    // measures 11.55 vertically. The angle must stay short of 90 degrees, where the cosine
    // vanishes.
    m_t = std::tan(r);
    m_k = std::cos(r);
}

GeneratoreStruttura::~GeneratoreStruttura() = default;

// Whole spacings that fit in the extent, plus an optional extra. An extent of 400 at 60 gives
// 6.67, so 6; with 1 added it gives 7, for members that start at 0 and stand at 0, 60 and so on to
// 360.
qint64 GeneratoreStruttura::conta(double estensione, double interasse, double piu)
{
    const double q = estensione / interasse + piu;
    // A zero spacing gives an infinity or NaN, and a negative one a negative quotient; all of them
    // count as no members.
    if (!std::isfinite(q) || q <= 0)
        return 0;
    // The cap is applied before the conversion, because casting a double beyond the range of
    // qint64 is undefined.
    return qint64(std::trunc(std::min(q, kContaMassima)));
}

qint64 GeneratoreStruttura::contaElementi(const ParametriStruttura& p)
{
    const double a = p.larghezza;
    const double b = p.lunghezza;
    qint64 n = 0;
    // The two layouts exchange the directions: here the joists are spaced across the width and the
    // other two layers along the length, in the rotated one the reverse.
    if (!p.ruota90) {
        if (p.altezzaTravicelli > 0)
            n += conta(a, p.interasseTravicelli);
        if (p.altezzaSuperiori > 0)
            n += conta(b, p.interasseSuperiori, 1);
        // Beams in this layout are two end faces and a mesh with or without the chamfer. In the
        // rotated layout a plain beam is a single wall, hence the choice of factor there.
        if (p.altezzaTravi > 0)
            n += kElementiTrave * conta(b, p.interasseTravi);
    } else {
        // A rotated joist is made of six separate faces. With a length of 400 and a spacing of 50
        // that is 8 joists and 48 elements.
        if (p.altezzaTravicelli > 0)
            n += kFacceTravicello * conta(b, p.interasseTravicelli);
        if (p.altezzaSuperiori > 0)
            n += conta(a, p.interasseSuperiori, 1);
        if (p.altezzaTravi > 0)
            n += (p.smussaSpigoli ? kElementiTrave : 1) * conta(a, p.interasseTravi);
    }
    return n;
}

QList<QGraphicsItem*> GeneratoreStruttura::generaStruttura()
{
    m_creati.clear();
    if (!m_win)
        return m_creati;
    // The order matters: superiori renews the face template that travi copies for its end faces.
    travicelli();
    superiori();
    travi();
    return m_creati;
}

QList<QGraphicsItem*> GeneratoreStruttura::generaStrutturaRuotata()
{
    m_creati.clear();
    if (!m_win)
        return m_creati;
    travicelliRuotati();
    superioriRuotati();
    traviRuotate();
    return m_creati;
}

// ---- sections ---------------------------------------------------------------------------

QVector<QPointF> GeneratoreStruttura::sezioneTrasversale(qreal e, qreal w, qreal h, bool smussata) const
{
    const qreal k = m_k;
    const qreal t = m_t;
    if (!smussata)
        return {{e, 0},
                {e + w * k, w * k * t},
                {e + w * k + h * k * t, w * k * t - h * k},
                {e + h * k * t, -h * k}};
    // The first point keeps the corner's elevation rather than the upper face's.
    return {{e + kSmusso1 * w * k, 0},
            {e + kSmusso2 * w * k, kSmusso2 * w * k * t},
            {e + w * k + kSmusso1 * h * k * t, w * k * t - kSmusso1 * h * k},
            {e + w * k + kSmusso2 * h * k * t, w * k * t - kSmusso2 * h * k},
            {e + h * k * t + kSmusso2 * w * k, kSmusso2 * w * k * t - h * k},
            {e + h * k * t + kSmusso1 * w * k, kSmusso1 * w * k * t - h * k},
            {e + kSmusso2 * h * k * t, -kSmusso2 * h * k},
            {e + kSmusso1 * h * k * t, -kSmusso1 * h * k}};
}

// The chamfered section of a member that stays upright. The first coordinate is a plan y, the
// second a height below the top, so the given height must already be vertical. For w = 10 and a
// height of 20 the corners are cut 1.5 across and 3 down.
QVector<QPointF> GeneratoreStruttura::sezioneVerticale(qreal y0, qreal w, qreal altezzaVerticale)
{
    const qreal hh = altezzaVerticale;
    return {{y0 + kSmusso1 * w, 0},
            {y0 + kSmusso2 * w, 0},
            {y0 + w, -kSmusso1 * hh},
            {y0 + w, -kSmusso2 * hh},
            {y0 + kSmusso2 * w, -hh},
            {y0 + kSmusso1 * w, -hh},
            {y0, -kSmusso2 * hh},
            {y0, -kSmusso1 * hh}};
}

// ---- templates and finishing ------------------------------------------------------------

void GeneratoreStruttura::nuovoModelloSolaio(bool perTravicelliRuotati)
{
    // The template has no parent and no document; the unique pointer owns it, and assigning a new
    // one frees the old. Elements already copied from it belong to the layer.
    m_modelloSolaio = std::make_unique<CTipoSolSpezRec>(static_cast<QGraphicsItem*>(nullptr), static_cast<MainWindow*>(nullptr));
    CTipoSolSpezRec* m = m_modelloSolaio.get();
    m->setColorItem(m_win->coloreAttuale);
    m->setChiuso(true);
    // Only the top surface of a face is drawn: its vertex heights make it a sloped strip
    // or an upright face.
    m->setParteVisibile(kParteSopra, true);
    m->setParteVisibile(kParteFianchi, false);
    m->setParteVisibile(kParteSotto, false);
    m->setTipo3D(solaio);
    m->bordiVisibili = true;
    if (perTravicelliRuotati) {
        // The six faces of a joist already enclose its volume, so each has no thickness of its
        // own.
        m->setSpessore(0);
    } else if (m_p.altezzaSuperiori > 0) {
        // The top of the strips lies above the slope plane by both layers' thicknesses measured
        // vertically. At 30 degrees, 4 and 16 give 20 / 0.866 = 23.09.
        m->setQuota((m_p.altezzaSuperiori + m_p.altezzaTravicelli) / m_k);
        m->setSpessoreSolaio(m_p.altezzaSuperiori / m_k);
    }
}

// The two elevations are those of the underside at each end of the wall, and the height is
// vertical, so callers divide a thickness square to the slope by m_k first.
void GeneratoreStruttura::nuovoModelloMuro(qreal quota1, qreal quota2, qreal altezza, qreal base)
{
    m_modelloMuro = std::make_unique<CTipoMurRec>(static_cast<QGraphicsItem*>(nullptr), static_cast<MainWindow*>(nullptr));
    CTipoMurRec* m = m_modelloMuro.get();
    m->setMyDocument(m_win);
    m->setDistMaxAggancio(0, 0);
    m->setDistMaxAggancio(1, 0);
    m->setColorItem(m_win->coloreAttuale);
    m->setQuotaP1(quota1);
    m->setQuotaP2(quota2);
    m->setAltezP1(altezza);
    m->setAltezP2(altezza);
    // Two half thicknesses: the member is exactly its base wide.
    m->setSpessP(base / 2, base / 2);
}

// One row for each end of a beam and one column for each section point. Callers pass one point
// more than the section has, because the first is repeated to close the tube.
void GeneratoreStruttura::nuovoModelloMesh(int puntiRiga, qreal quota)
{
    m_modelloMesh = std::make_unique<CTipoMeshRec>(static_cast<QGraphicsItem*>(nullptr), static_cast<MainWindow*>(nullptr), int(CTipoMeshRec::kGridMesh));
    CTipoMeshRec* m = m_modelloMesh.get();
    m->setMyDocument(m_win);
    m->setColorItem(m_win->coloreAttuale);
    m->numPartiX = puntiRiga;
    m->numPartiY = 2;
    for (int r = 0; r < 2; ++r) {
        auto* riga = new RigaGridQObject;
        riga->poly = QPolygonF(puntiRiga, QPointF(0, 0));
        riga->zgrid = QList<double>(puntiRiga, 0.0);
        m->m_rigaGrid.append(riga);
    }
    m->setMeshQuota(quota);
}

// Needs nuovoModelloMesh to have run, since the template is read without a check. The caller must
// then set every column of both rows.
CTipoMeshRec* GeneratoreStruttura::copiaMesh()
{
    auto* mesh = new CTipoMeshRec(m_modelloMesh.get(), m_piano);
    mesh->setMyDocument(m_win);
    // The rows are written whole below; a copy that brought none gets the template's grid.
    const int puntiRiga = m_modelloMesh->numPartiX;
    if (mesh->m_rigaGrid.size() != 2) {
        qDeleteAll(mesh->m_rigaGrid);
        mesh->m_rigaGrid.clear();
        for (int r = 0; r < 2; ++r) {
            auto* riga = new RigaGridQObject;
            riga->poly = QPolygonF(puntiRiga, QPointF(0, 0));
            riga->zgrid = QList<double>(puntiRiga, 0.0);
            mesh->m_rigaGrid.append(riga);
        }
    }
    mesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
    mesh->numPartiX = puntiRiga;
    mesh->numPartiY = 2;
    return mesh;
}

// Called after both rows are written and both end faces made, so a beam stands in m_creati as
// face, face, mesh.
void GeneratoreStruttura::finisciMesh(CTipoMeshRec* mesh, qreal quota)
{
    mesh->setMeshQuota(quota);
    mesh->aggiornaPos();
    utility::closeMesh(mesh);
    mesh->setMateriale(m_p.materialeTravi);
    m_creati.append(mesh);
}

// Neither adds the handles nor appends the wall to m_creati: the caller does both, after any move
// of the wall.
CTipoMurRec* GeneratoreStruttura::creaMuro(const QLineF& asse, CTipoMateriale* materiale)
{
    auto* muro = new CTipoMurRec(m_modelloMuro.get(), m_piano);
    muro->setMyDocument(m_win);
    muro->setLine(asse);
    for (int i = 0; i < kMaterialiMuro; ++i)
        muro->setMuroMat(i, materiale);
    muro->updateSelectionPolygon(1);
    return muro;
}

void GeneratoreStruttura::impilaSopra(QGraphicsItem* item)
{
    Scene* scena = m_win->getScene();
    if (!scena)
        return;
    // The scene's maximum is raised first and the item then takes it: from 3.0 both become 3.1.
    // Without a scene the item keeps its z value.
    scena->setzValueMassimo(scena->zValueMassimo() + kPassoZ);
    item->setZValue(scena->zValueMassimo());
}

void GeneratoreStruttura::materialeFaccia(CTipoSolSpezRec* faccia, CTipoMateriale* materiale)
{
    for (int parte = 0; parte < kPartiSolaio; ++parte)
        faccia->setSolaioMat(parte, materiale);
}

CTipoSolSpezRec* GeneratoreStruttura::creaFaccia(qreal x0, qreal y0, qreal z0, qreal x1, qreal y1, qreal z1,
                                                 qreal x2, qreal y2, qreal z2, qreal x3, qreal y3, qreal z3)
{
    return creaFacciaDa({{x0, y0, z0}, {x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}});
}

CTipoSolSpezRec* GeneratoreStruttura::creaFacciaOttagonale(const QVector<tPunto>& punti)
{
    return creaFacciaDa(punti);
}

// Makes one polygon element from a loop of vertices and appends it to m_creati, so callers must
// not append it again. They still have to set its material and, where the template's elevation
// does not suit, its elevation.
CTipoSolSpezRec* GeneratoreStruttura::creaFacciaDa(const QVector<tPunto>& punti)
{
    if (!m_modelloSolaio)
        nuovoModelloSolaio(false);
    auto* faccia = new CTipoSolSpezRec(m_modelloSolaio.get(), m_piano);
    QPolygonF contorno;
    QList<qreal> altezze;
    // Outline and heights are filled in step: the height at an index belongs to the vertex at the
    // same index.
    for (const tPunto& p : punti) {
        contorno.append(QPointF(p.x, p.y));
        altezze.append(p.z);
    }
    faccia->setAltezzeVertici(altezze);
    faccia->setPolygon(contorno);
    faccia->setMyDocument(m_win);
    faccia->setChiuso(true);
    // The number of points alone tells a chamfered beam end from a four-cornered face.
    if (punti.size() == kPuntiSezioneSmussata) {
        faccia->setColorItem(m_win->coloreAttuale);
        faccia->setTipo3D(solaio);
    }
    faccia->aggiornaPos();
    faccia->addHandles();
    faccia->createSelectionPolygon();
    impilaSopra(faccia);
    faccia->setSelectableMovable();
    m_creati.append(faccia);
    return faccia;
}

// ---- default layout ---------------------------------------------------------------------

void GeneratoreStruttura::travicelli()
{
    const qreal hj = m_p.altezzaTravicelli;
    if (hj <= 0)
        return;
    const qreal b = m_p.lunghezza;
    const qreal dj = m_p.interasseTravicelli;
    const qint64 n = conta(m_p.larghezza, dj);
    // The underside follows the slope plane from 0 up to b × m_t. For a length of 500 at 30
    // degrees the far end is 288.7 higher.
    nuovoModelloMuro(0, b * m_t, hj / m_k, m_p.baseTravicelli);
    // The first joist lies half a spacing from the edge; none is added at y = A.
    for (qint64 i = 0; i < n; ++i) {
        CTipoMurRec* muro = creaMuro(QLineF(0, 0, b, 0), m_p.materialeTravicelli);
        // The wall is drawn on y = 0 and moved by its position. A width of 400 at a spacing of 50
        // gives 8 joists, from y = 25 to y = 375.
        muro->setPosNoSignal(QPointF(0, dj / 2 + qreal(i) * dj));
        muro->addHandles();
        muro->setSelectableMovable();
        m_creati.append(muro);
    }
}

void GeneratoreStruttura::superiori()
{
    // Made before the early return because travi copies this template even when there are no
    // strips.
    nuovoModelloSolaio(false);
    const qreal hu = m_p.altezzaSuperiori;
    if (hu <= 0)
        return;
    const qreal a = m_p.larghezza;
    const qreal wu = m_p.baseSuperiori;
    const qreal du = m_p.interasseSuperiori;
    const qreal base = (hu + m_p.altezzaTravicelli) / m_k;
    const qint64 n = conta(m_p.lunghezza, du, 1);
    for (qint64 i = 0; i < n; ++i) {
        const qreal xi = qreal(i) * du;
        // The vertex heights of a strip start from its own left edge, so the climb up to that edge
        // goes into the template before each copy. At 30 degrees and a spacing of 30, each strip
        // is 17.32 higher than the last.
        m_modelloSolaio->setQuota(base + xi * m_t);
        CTipoSolSpezRec* f = creaFaccia(xi, 0, 0, xi, a, 0, xi + wu, a, wu * m_t, xi + wu, 0, wu * m_t);
        materialeFaccia(f, m_p.materialeSuperiori);
    }
}

void GeneratoreStruttura::travi()
{
    if (m_p.altezzaTravi <= 0)
        return;
    const bool smussa = m_p.smussaSpigoli;
    const qreal a = m_p.larghezza;
    const qreal db = m_p.interasseTravi;
    const qreal wb = m_p.baseTravi;
    const qint64 n = conta(m_p.lunghezza, db);
    // The upper face of beam i is centred on x = Db / 2 + i × Db.
    const qreal e0 = db / 2 - wb * m_k / 2;
    const int punti = smussa ? kPuntiSezioneSmussata : kPuntiSezioneRetta;
    nuovoModelloMesh(punti + 1, e0 * m_t);
    for (qint64 i = 0; i < n; ++i) {
        const qreal e = e0 + qreal(i) * db;
        // The section's heights are relative to its upper left corner, so the elevation of the
        // slope plane at that corner is added as the element's elevation, for the mesh and both
        // end faces alike.
        const qreal qi = e * m_t;
        const QVector<QPointF> sez = sezioneTrasversale(e, wb, m_p.altezzaTravi, smussa);
        CTipoMeshRec* mesh = copiaMesh();
        for (int c = 0; c <= punti; ++c) {
            const QPointF& s = sez.at(c % punti);   // the last column closes the section
            utility::setElementMesh(mesh, c, 0, QPointF(s.x(), 0), s.y());
            utility::setElementMesh(mesh, c, 1, QPointF(s.x(), a), s.y());
        }
        for (const qreal y : {qreal(0), a}) {
            QVector<tPunto> faccia;
            for (const QPointF& s : sez)
                faccia.append(tPunto{s.x(), y, s.y()});
            CTipoSolSpezRec* f = creaFacciaDa(faccia);
            materialeFaccia(f, m_p.materialeTravi);
            // The copied template may still carry the elevation of the last strip, which has to be
            // replaced by the beam's own.
            f->setQuota(qi);
        }
        finisciMesh(mesh, qi);
    }
}

// ---- rotated layout ---------------------------------------------------------------------

void GeneratoreStruttura::travicelliRuotati()
{
    const qreal hj = m_p.altezzaTravicelli;
    if (hj <= 0)
        return;
    // Replaces any earlier template, as these faces must have zero thickness.
    nuovoModelloSolaio(true);
    const qreal a = m_p.larghezza;
    const qreal dj = m_p.interasseTravicelli;
    const qreal wj = m_p.baseTravicelli;
    const qint64 n = conta(m_p.lunghezza, dj);
    const qreal x0 = dj / 2 - wj * m_k / 2;
    // The upper left corner lies hj / m_k above the slope plane, the same level as the top of the
    // wall joists in the other layout.
    const qreal quota0 = hj / m_k + x0 * m_t;
    for (qint64 i = 0; i < n; ++i) {
        // Raised before the six faces are made, since all of them share the elevation of their
        // joist's upper left corner.
        m_modelloSolaio->setQuota(quota0 + qreal(i) * dj * m_t);
        const QVector<QPointF> s = sezioneTrasversale(x0 + qreal(i) * dj, wj, hj, false);
        // Turns a section corner and an end of the joist into a vertex in space: the section's
        // second coordinate is the height, and y comes from the end.
        auto in = [&](Angolo c, qreal y) { return tPunto{s.at(c).x(), y, s.at(c).y()}; };
        // Each face lists its corners in turn around the outline; swapping two neighbours would
        // make the polygon cross itself.
        const QVector<QVector<tPunto>> facce = {
            {in(TL, 0), in(TL, a), in(TR, a), in(TR, 0)},   // upper face
            {in(TR, 0), in(TR, a), in(BR, a), in(BR, 0)},   // right side
            {in(BL, 0), in(BL, a), in(BR, a), in(BR, 0)},   // underside
            {in(BL, 0), in(BL, a), in(TL, a), in(TL, 0)},   // left side
            {in(TL, 0), in(TR, 0), in(BR, 0), in(BL, 0)},   // end at y = 0
            {in(TL, a), in(TR, a), in(BR, a), in(BL, a)},   // end at y = A
        };
        for (const QVector<tPunto>& f : facce)
            materialeFaccia(creaFacciaDa(f), m_p.materialeTravicelli);
    }
}

void GeneratoreStruttura::superioriRuotati()
{
    // Renewed even when no strips follow. The joists left a template with zero thickness and the
    // elevation of the last joist, which the end faces of the beams would otherwise copy.
    nuovoModelloSolaio(false);
    if (m_p.altezzaSuperiori <= 0)
        return;
    const qreal b = m_p.lunghezza;
    const qreal wu = m_p.baseSuperiori;
    const qreal du = m_p.interasseSuperiori;
    const qint64 n = conta(m_p.larghezza, du, 1);
    for (qint64 i = 0; i < n; ++i) {
        const qreal yi = qreal(i) * du;
        // Each strip runs the full length and carries the whole rise in its own vertices, so the
        // template's elevation suits them all and is not changed in the loop.
        CTipoSolSpezRec* f = creaFaccia(0, yi, 0, 0, yi + wu, 0, b, yi + wu, b * m_t, b, yi, b * m_t);
        materialeFaccia(f, m_p.materialeSuperiori);
    }
}

void GeneratoreStruttura::traviRuotate()
{
    if (m_p.altezzaTravi <= 0)
        return;
    const qreal b = m_p.lunghezza;
    const qreal db = m_p.interasseTravi;
    const qreal wb = m_p.baseTravi;
    // The section stays upright in this layout, so the thickness square to the slope is converted
    // to a vertical height: 20 at 30 degrees becomes 23.09.
    const qreal altezza = m_p.altezzaTravi / m_k;
    const qreal salita = b * m_t;
    const qint64 n = conta(m_p.larghezza, db);
    if (!m_p.smussaSpigoli) {
        // Plain beams are walls in the same place as the chamfered meshes.
        nuovoModelloMuro(-altezza, salita - altezza, altezza, wb);
        for (qint64 i = 0; i < n; ++i) {
            const qreal yi = db / 2 + qreal(i) * db;
            CTipoMurRec* muro = creaMuro(QLineF(0, yi, b, yi), m_p.materialeTravi);
            muro->addHandles();
            muro->setSelectableMovable();
            m_creati.append(muro);
        }
        return;
    }
    // The elevation stays 0 because the vertices already hold their full heights, with the rise
    // added to the second row.
    nuovoModelloMesh(kPuntiSezioneSmussata + 1, 0);
    for (qint64 i = 0; i < n; ++i) {
        const qreal yi = db / 2 + qreal(i) * db;
        // The section starts half a base before the axis, so the beam is centred on the same yi as
        // the plain wall above.
        const QVector<QPointF> sez = sezioneVerticale(yi - wb / 2, wb, altezza);
        CTipoMeshRec* mesh = copiaMesh();
        for (int c = 0; c <= kPuntiSezioneSmussata; ++c) {
            const QPointF& s = sez.at(c % kPuntiSezioneSmussata);
            utility::setElementMesh(mesh, c, 0, QPointF(0, s.x()), s.y());
            utility::setElementMesh(mesh, c, 1, QPointF(b, s.x()), s.y() + salita);
        }
        // The lower end comes first, then the upper one, whose section is the same but moved to x
        // = b and lifted by the rise.
        for (const bool inCima : {false, true}) {
            const qreal x = inCima ? b : 0;
            const qreal dz = inCima ? salita : 0;
            QVector<tPunto> faccia;
            for (const QPointF& s : sez)
                faccia.append(tPunto{x, s.x(), s.y() + dz});
            CTipoSolSpezRec* f = creaFacciaDa(faccia);
            materialeFaccia(f, m_p.materialeTravi);
            // The rise is already in the vertices, so the elevation copied from the strips'
            // template is cleared.
            f->setQuota(0);
        }
        finisciMesh(mesh, 0);
    }
}
