/*
 * Computes the rings of a sweep and builds the mesh and its caps from them. anelli works on plain
 * values: it poses the section at the path vertices in the frame of an adjoining edge and mitres
 * it where the direction changes. CreaTubaggio feeds it the path and the section relative to the
 * origin, then lays the rings down as mesh rows. The end rings reach CreaTappo through conInt1,
 * which has to be set before that call.
 */
#include "generators/dialogsuperpipe.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/grigliadadefault.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "view3d/ogre3dwin.h"

#include <QDebug>

#include <cmath>

namespace {
constexpr qreal kTerneParallele = 1e-8;
constexpr int kMinimoVerticiSolaio = 2;

// The frame of a path edge: its plan direction (cx, cy) and, in space, its rise (cz)
// and plan share (cl); all 0 for an edge of no length.
struct Terna {
    qreal cx = 0, cy = 0, cz = 0, cl = 0;
};

struct VerticeSolaio {
    qreal x, y, z;
};

// From (0, 0, 0) to (3, 0, 4): l is 3, so cx is 1 and cy 0; l3 is 5, so cz is 0.8 and cl 0.6. A
// vertical edge skips the first division and keeps cx and cy at 0.
Terna ternaTra(const VerticeSolaio& s, const VerticeSolaio& e)
{
    Terna t;
    const qreal l = std::hypot(e.x - s.x, e.y - s.y);
    if (l > 0) {
        t.cx = (e.x - s.x) / l;
        t.cy = (e.y - s.y) / l;
    }
    const qreal l3 = std::hypot(l, e.z - s.z);
    if (l3 > 0) {
        t.cz = (e.z - s.z) / l3;
        t.cl = l / l3;
    }
    return t;
}

// Signs count, so an edge that doubles back is not parallel here; nor is one that changes slope
// alone, as cz is compared too.
bool terneParallele(const Terna& a, const Terna& b)
{
    return std::abs(a.cx - b.cx) < kTerneParallele && std::abs(a.cy - b.cy) < kTerneParallele
        && std::abs(a.cz - b.cz) < kTerneParallele;
}

// The section placed at vertex v in an edge's frame: x across the edge (positive to the
// left of travel on screen), y the height; square to the edge it leans back along it.
QVector<tPunto> posaSezione(const VerticeSolaio& v, const Terna& t, const QPolygonF& sezione, bool perpendicolare)
{
    QVector<tPunto> anello;
    anello.reserve(sezione.size());
    for (const QPointF& s : sezione) {
        const qreal z = v.z + (perpendicolare ? s.y() * t.cl : s.y());
        // With cz 0.8 and cl 0.6 a section point 5 high rises 3 and moves back 4, which keeps its
        // distance of 5 and a right angle to the edge.
        const qreal dl = perpendicolare ? s.y() * t.cz : 0;
        anello.append({v.x + s.x() * t.cy - dl * t.cx, v.y - s.x() * t.cx - dl * t.cy, z});
    }
    return anello;
}

}

QVector<QVector<tPunto>> DialogSuperPipe::anelli(const QPolygonF& percorso, const QList<qreal>& altezze,
                                                 bool percorsoChiuso, const QPolygonF& sezione, bool perpendicolare)
{
    const int n = int(percorso.size());
    if (n < kMinimoVerticiSolaio || altezze.size() < n || sezione.isEmpty())
        return {};
    auto vertice = [&](int k) { return VerticeSolaio{percorso.at(k).x(), percorso.at(k).y(), altezze.at(k)}; };
    auto terna = [&](int da, int a) { return ternaTra(vertice(da), vertice(a)); };
    auto posaIn = [&](int k, const Terna& t) { return posaSezione(vertice(k), t, sezione, perpendicolare); };

    const Terna primo = terna(0, 1);
    QVector<tPunto> inizio = posaIn(0, primo);
    if (percorsoChiuso) {
        // In a closed path the edge arriving at vertex 0 comes from the last vertex, so the first
        // ring may need a mitre as well.
        const Terna chiusura = terna(n - 1, 0);
        if (!terneParallele(chiusura, primo))
            inizio = DialogSuperPipe::mitraAnelli(posaIn(1, primo), inizio, posaIn(0, chiusura), posaIn(n - 1, chiusura), inizio);
    }
    QVector<QVector<tPunto>> righe;
    righe.reserve(n + 1);
    righe.append(inizio);
    Terna entra = primo;
    for (int i = 1; i < n; ++i) {
        const int dopo = (i == n - 1) ? 0 : i + 1;
        const Terna esce = terna(i, dopo);
        // For edges (0, 0) to (10, 0) to (10, 10) and a section point 1 across, the incoming line
        // is y = -1 and the outgoing one x = 11, so the mitred point is (11, -1).
        const QVector<tPunto> suEntra = posaIn(i, entra);
        // An open path's last ring stays unmitred: esce then points back to vertex 0, along an
        // edge the path does not have.
        if ((!percorsoChiuso && i == n - 1) || terneParallele(entra, esce))
            righe.append(suEntra);
        else
            righe.append(DialogSuperPipe::mitraAnelli(posaIn(i - 1, entra), suEntra, posaIn(i, esce), posaIn(dopo, esce), posaIn(i, esce)));
        entra = esce;
    }
    // Closes the tube: 4 vertices give 5 rings, the last equal to the first.
    if (percorsoChiuso)
        righe.append(inizio);
    return righe;
}

void DialogSuperPipe::CreaTubaggio()
{
    if (!slabPath || !mainWin)
        return;
    numVrt = int(polyToExtrude.size());
    numVrtSol = int(slabPath->polygon().size());
    quotaRiferimento = slabPath->quota();
    solaioChiuso = slabPath->chiuso();
    // The origin in use anchors the section: its x runs across the path, its y upwards.
    QPointF origine;
    if (mainWin->gPOX.origineLocale)
        origine = QPointF(mainWin->gPOF.origLocX, mainWin->gPOF.origLocY);
    QPolygonF sezione;
    sezione.reserve(numVrt);
    // Scene y grows downwards, hence the sign: with the origin at (100, 50), the point (110, 20)
    // becomes 10 across and 30 high.
    for (const QPointF& p : std::as_const(polyToExtrude))
        sezione << QPointF(p.x() - origine.x(), -(p.y() - origine.y()));
    const QVector<QVector<tPunto>> righe = anelli(slabPath->polygon(), slabPath->mz, solaioChiuso, sezione, ruotaSezione);
    if (righe.isEmpty()) {
        qCWarning(logCore) << "SuperPipe: a path of" << numVrtSol << "vertices with" << slabPath->mz.size()
                           << "heights, or a section of" << numVrt << "points, is skipped";
        return;
    }
    const bool tappi = !solaioChiuso && chiusure;
    conInt1 = righe.first();
    if (tappi)
        CreaTappo();

    auto* mesh = grigliaDaDefault::nuova(mainWin, pianoCorrente());
    // A closed section of 4 points takes 5 columns; the modulo below brings column 4 back to point
    // 0. numVrt cannot be 0 there, since anelli returns no rings for an empty section.
    const int colonne = numVrt + (chiuso ? 1 : 0);
    for (const QVector<tPunto>& anello : righe) {
        auto* riga = new RigaGridQObject;
        for (int v = 0; v < colonne; ++v) {
            const tPunto& t = anello.at(v % numVrt);   // a closed section repeats its first point
            riga->poly.append(QPointF(t.x, t.y));
            riga->zgrid.append(t.z);
        }
        mesh->m_rigaGrid.append(riga);
    }
    mesh->numPartiY = int(righe.size());
    mesh->numPartiX = colonne;
    mesh->smussaSuperficie = smussa;
    mesh->setMyDocument(mainWin);
    mesh->addHandles();
    mesh->createClipRegion();
    impilaSopra(mesh);
    mesh->setIndexFill(0, bitmap);
    mesh->setColoreArea(coloreCorrente);
    listaElementiCreati.append(mesh);
    if (m_ogreApp)
        m_ogreApp->addGridmesh(mesh);

    conInt1 = righe.last();
    if (tappi)
        CreaTappo();
}

void DialogSuperPipe::CreaTappo()
{
    auto* tappo = new CTipoSolSpezRec(pianoCorrente(), nullptr);
    tappo->setMyDocument(mainWin);
    tappo->setQuota(quotaRiferimento);
    tappo->setSpessoreSolaio(0);
    tappo->setChiuso(true);
    tappo->setTipo3D(solaio);
    QPolygonF contorno;
    QList<qreal> altezze;
    // Outline and heights are filled in step, one entry per ring point, so a ring that is not
    // level gives a sloping cap.
    for (const tPunto& t : std::as_const(conInt1)) {
        contorno << QPointF(t.x, t.y);
        altezze << t.z;
    }
    tappo->setAltezzeVertici(altezze);
    tappo->setPolygon(contorno);
    tappo->addHandles();
    tappo->createSelectionPolygon();
    impilaSopra(tappo);
    listaElementiCreati.append(tappo);
    if (m_ogreApp)
        m_ogreApp->addSlab(tappo);
}
