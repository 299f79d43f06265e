/*
 * Turns a flat drawing element into a 3D tube by sweeping a rectangular or elliptical section
 * along its outline. The conversion reduces the element to a temporary path, picks the section by
 * the element's thickness value and starts the sweep, which reads both from member fields, so they
 * must be set first. One section ring is computed for each path vertex, mitred at corners, and the
 * rings become the rows of a mesh. Open paths can get end caps, and a filled element also gets a
 * face. In vertical mode the drawing is read as an elevation, its y becoming height.
 */
#include "generators/tubaggio2d3d.h"
#include "core/grigliadadefault.h"

#include "generators/dialogsuperpipe.h"
#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <memory>

namespace {
constexpr qreal kPassoZ = 0.1;
constexpr qreal kDirezioniParallele = 1e-8;
constexpr qreal kSegmentoMinimo = 0.001;
constexpr int kVerticiCurve = 40;
constexpr int kPuntiEllisse = 10;
constexpr qreal kPassoEllisse = 0.6283185307179586;   // 36 degrees
constexpr qreal kBaseIniziale = 3;
constexpr qreal kPassoBase = 0.5;
constexpr int kMinimoVerticiPercorso = 2;

// The frame of an edge in the drawing plane; all 0 for an edge of no length.
struct Lato {
    qreal cx = 0, cy = 0, cl = 0;
};

// Gives the unit direction of the edge: from (0, 0) to (30, 40) the length is 50 and the frame is
// (0.6, 0.8) with cl 1. Coincident points skip the division.
Lato latoTra(const QPointF& s, const QPointF& e)
{
    Lato lato;
    const qreal l = std::hypot(e.x() - s.x(), e.y() - s.y());
    if (l > 0) {
        lato.cx = (e.x() - s.x()) / l;
        lato.cy = (e.y() - s.y()) / l;
        lato.cl = 1;
    }
    return lato;
}

// True only for edges that point the same way; an edge that doubles straight back has the opposite
// signs and does not count.
bool paralleli(const Lato& a, const Lato& b)
{
    return std::abs(a.cx - b.cx) < kDirezioniParallele && std::abs(a.cy - b.cy) < kDirezioniParallele;
}

// The section placed at vertex v in the frame of an edge: its x across the edge in the
// plane, its y out of the plane.
QVector<tPunto> posa(const QPointF& v, const Lato& lato, const QPolygonF& sezione, bool scalaSuLato)
{
    QVector<tPunto> anello;
    anello.reserve(sezione.size());
    // An edge along +x has the frame (1, 0), so section point (1.5, 2) at vertex (100, 0) lands at
    // (100, -1.5) with height 2. On an edge of no length all points fall on the vertex in plan,
    // and scalaSuLato flattens their height to 0 as well.
    for (const QPointF& s : sezione)
        anello.append({v.x() + s.x() * lato.cy, v.y() - s.x() * lato.cx, scalaSuLato ? s.y() * lato.cl : s.y()});
    return anello;
}

}

Tubaggio2D3D::Tubaggio2D3D(MainWindow* win)
    : m_win(win)
{
    // Row r starts as a square of side 3 + 0.5 r: rows 0, 1 and 2 measure 3, 3.5 and 4.
    for (int r = 0; r < kRigheSezioni; ++r) {
        tipoSezione[r] = kRettangolo;
        baseSezione[r] = kBaseIniziale + kPassoBase * r;
        altezzaSezione[r] = kBaseIniziale + kPassoBase * r;
    }
}

Tubaggio2D3D::~Tubaggio2D3D() = default;

void Tubaggio2D3D::creaSezione(int riga)
{
    // The row is clamped to those in use, counting at least one: with righeUsate 3 a request for
    // row 7 takes row 2, and with righeUsate 0 it takes row 0.
    riga = qBound(0, riga, qBound(1, righeUsate, kRigheSezioni) - 1);
    const qreal b = baseSezione[riga];
    const qreal h = altezzaSezione[riga];
    polyToExtrude.clear();
    if (tipoSezione[riga] == kRettangolo) {
        polyToExtrude << QPointF(b / 2, h / 2) << QPointF(b / 2, -h / 2) << QPointF(-b / 2, -h / 2)
                      << QPointF(-b / 2, h / 2);
        smussa = false;
        return;
    }
    for (int k = 0; k < kPuntiEllisse; ++k) {
        qreal x = 0;
        qreal y = 0;
        calcStatic::PolarCart(0, 0, k * kPassoEllisse, b / 2, x, y);
        // The points start on a circle of radius b / 2, and scaling y by h / b makes the half-axes
        // b / 2 and h / 2: with b 4 and h 2, a y of 1.9 becomes 0.95. A zero width would divide by
        // zero, so y is then 0.
        polyToExtrude << QPointF(x, b != 0 ? y * h / b : 0);
    }
    smussa = true;
}

// Gives one ring per vertex for an open path and one more for a closed path, whose last ring
// repeats the first: 4 vertices make 4 or 5 rings. A path of fewer than two vertices or an empty
// section gives none. The sweep joins ring points by index, so each ring must keep the section's
// point order.
QVector<QVector<tPunto>> Tubaggio2D3D::anelli(const QPolygonF& percorso, bool percorsoChiuso, bool inVerticale,
                                              const QPolygonF& sezione, bool scalaSuLato)
{
    const int n = int(percorso.size());
    if (n < kMinimoVerticiPercorso || sezione.isEmpty())
        return {};
    // An elevation is read with the screen's up as the plane's b.
    QPolygonF p;
    for (const QPointF& v : percorso)
        p << (inVerticale ? QPointF(v.x(), -v.y()) : v);
    QPolygonF s;
    for (const QPointF& v : sezione)
        s << (inVerticale ? QPointF(v.x(), -v.y()) : v);
    auto lato = [&](int da, int a) { return latoTra(p.at(da), p.at(a)); };
    auto posaIn = [&](int v, const Lato& f) { return posa(p.at(v), f, s, scalaSuLato); };

    QVector<QVector<tPunto>> righe;
    const Lato primo = lato(0, 1);
    QVector<tPunto> inizio = posaIn(0, primo);
    // A closed path has no free end, so its first ring is mitred between the closing edge and the
    // first edge, unless both run the same way.
    if (percorsoChiuso) {
        const Lato chiusura = lato(n - 1, 0);
        if (!paralleli(chiusura, primo))
            inizio = DialogSuperPipe::mitraAnelli(posaIn(1, primo), posaIn(0, primo), posaIn(0, chiusura), posaIn(n - 1, chiusura), inizio);
    }
    righe.append(inizio);
    Lato entra = primo;
    for (int i = 1; i < n; ++i) {
        // At the last vertex the leaving edge returns to vertex 0. An open path ignores it and
        // ends on a ring square to the arriving edge.
        const int dopo = (i == n - 1) ? 0 : i + 1;
        const Lato esce = lato(i, dopo);
        const QVector<tPunto> suEntra = posaIn(i, entra);
        if (!percorsoChiuso && i == n - 1) {
            righe.append(suEntra);
        } else if (paralleli(entra, esce)) {
            righe.append(suEntra);
        } else {
            // Each edge contributes its rings at both ends, which define the lines its section
            // points run along. For a path turning at (100, 0) from +x to +y, section x 1.5 runs
            // along y = -1.5 and then along x = 101.5, and those lines cross at (101.5, -1.5).
            righe.append(DialogSuperPipe::mitraAnelli(posaIn(i - 1, entra), suEntra, posaIn(i, esce), posaIn(dopo, esce), suEntra));
        }
        entra = esce;
    }
    if (percorsoChiuso)
        righe.append(inizio);
    return righe;
}

QGraphicsItem* Tubaggio2D3D::pianoCorrente() const
{
    return m_win ? m_win->currentLayer() : nullptr;
}

bool Tubaggio2D3D::converti(QGraphicsItem* elemento, QList<QGraphicsItem*>& creati)
{
    if (!elemento || !m_win)
        return false;
    chiuso = true;
    int riga = 0;
    std::unique_ptr<CTipoSolSpezRec> percorso;
    switch (elemento->type()) {
    case tipoItem(TYPE_POLYGON): {
        auto* poligono = static_cast<CTipoSolSpezRec*>(elemento);
        percorso.reset(utility::itemToSol(elemento, kVerticiCurve, pianoCorrente(), false));
        if (!percorso)
            return false;
        riga = poligono->spessore();
        coloreCorrente = percorso->getColorItem();
        coloreAreaCorrente = percorso->coloreArea();
        creaRiempimento = percorso->fill() != nullptr;
        break;
    }
    case tipoItem(TYPE_SEGMENTI): {
        auto* segmento = static_cast<CTipoSegRec*>(elemento);
        if (segmento->line().length() <= kSegmentoMinimo)
            return false;
        const QPolygonF linea({segmento->mapToScene(segmento->line().p1()), segmento->mapToScene(segmento->line().p2())});
        percorso = std::make_unique<CTipoSolSpezRec>(linea, nullptr);
        // Left open, so the tube can be capped at both ends; a segment encloses no area and
        // therefore gets no fill face.
        percorso->setChiuso(false);
        riga = segmento->spessore();
        coloreCorrente = segmento->getColorItem();
        coloreAreaCorrente = coloreCorrente;
        creaRiempimento = false;
        break;
    }
    case tipoItem(TYPE_ARC): {
        auto* arco = static_cast<CTipoArcoRec*>(elemento);
        const QPolygonF contorno = arco->mapToScene(arco->path().toFillPolygon(QTransform()));
        percorso = std::make_unique<CTipoSolSpezRec>(contorno, nullptr);
        // Only a sector is closed; other kinds of arc are swept as open runs.
        percorso->setChiuso(arco->TipoArco() == settore);
        riga = arco->spessore();
        coloreCorrente = arco->getColorItem();
        coloreAreaCorrente = arco->coloreArea();
        creaRiempimento = arco->fill() != nullptr;
        break;
    }
    case tipoItem(TYPE_CIRCLE): {
        auto* ellisse = static_cast<CTipoEllisseRec*>(elemento);
        percorso = std::make_unique<CTipoSolSpezRec>(
            ellisse->mapToScene(utility::curveToPolygon(elemento, kVerticiCurve)), nullptr);
        percorso->setChiuso(true);
        riga = ellisse->spessore();
        coloreCorrente = ellisse->getColorItem();
        coloreAreaCorrente = ellisse->coloreArea();
        creaRiempimento = ellisse->fill() != nullptr;
        break;
    }
    case tipoItem(TYPE_RECT): {
        auto* rettangolo = static_cast<CTipoRetRec*>(elemento);
        percorso = std::make_unique<CTipoSolSpezRec>(
            rettangolo->mapToScene(utility::curveToPolygon(elemento, kVerticiCurve)), nullptr);
        percorso->setChiuso(true);
        riga = rettangolo->spessore();
        coloreCorrente = rettangolo->getColorItem();
        coloreAreaCorrente = rettangolo->coloreArea();
        creaRiempimento = rettangolo->fill() != nullptr;
        break;
    }
    default:
        return false;
    }
    const qsizetype prima = creati.size();
    // The section must be ready before the sweep reads polyToExtrude. slabPath and m_creati are
    // only lent for the call and cleared below, since they point to a local path and to the
    // caller's list.
    creaSezione(riga);
    ruotaSezione = true;
    slabPath = percorso.get();
    m_creati = &creati;
    if (verticale)
        CreaTubaggioVerticale();
    else
        CreaTubaggioOrizzontale();
    // The path is scaffolding: it never stays in the drawing.
    if (percorso->scene())
        percorso->scene()->removeItem(percorso.get());
    // Detached from any parent before percorso deletes it on return, so that the path has a single
    // owner.
    percorso->setParentItem(nullptr);
    slabPath = nullptr;
    m_creati = nullptr;
    return creati.size() > prima;
}

void Tubaggio2D3D::CreaTubaggioOrizzontale()
{
    verticale = false;
    creaTubaggio();
}

void Tubaggio2D3D::CreaTubaggioVerticale()
{
    verticale = true;
    creaTubaggio();
}

// An elevation keeps only its x offset in plan; the y offset becomes height with its sign turned,
// because screen y grows downwards: pos (50, -120) gives plan (50, 0) and quota 120.
void Tubaggio2D3D::posiziona(QGraphicsItem* item, qreal& quota) const
{
    const QPointF pos = slabPath->pos();
    if (verticale) {
        item->setPos(pos.x(), 0);
        quota = -pos.y();
    } else {
        item->setPos(pos);
        quota = 0;
    }
}

// Each new item raises the scene's highest z value by 0.1 and takes it, so later pieces stack
// above earlier ones.
void Tubaggio2D3D::impilaSopra(QGraphicsItem* item) const
{
    Scene* scena = m_win->getScene();
    if (!scena)
        return;
    scena->setzValueMassimo(scena->zValueMassimo() + kPassoZ);
    item->setZValue(scena->zValueMassimo());
}

void Tubaggio2D3D::finisci(QGraphicsItem* item)
{
    impilaSopra(item);
    if (m_creati)
        m_creati->append(item);
}

// Builds the start cap, the mesh, the end cap and the fill face in that order, which is also their
// order in the list of created items. conInt1 hands a ring to the cap builder, so it is set before
// each cap.
void Tubaggio2D3D::creaTubaggio()
{
    if (!slabPath || !m_win)
        return;
    numVrt = int(polyToExtrude.size());
    numVrtSol = int(slabPath->polygon().size());
    quotaRiferimento = slabPath->quota();
    solaioChiuso = slabPath->chiuso();
    const QVector<QVector<tPunto>> righe =
        anelli(slabPath->polygon(), solaioChiuso, verticale, polyToExtrude, ruotaSezione);
    if (righe.isEmpty()) {
        qCWarning(logCore) << "2D-to-3D: a path of" << numVrtSol << "vertices is skipped";
        return;
    }
    const bool tappi = !solaioChiuso && chiusure;
    conInt1 = righe.first();
    if (tappi)
        CreaTappo();

    QGraphicsItem* piano = pianoCorrente();
    // The rows the default brought are replaced by the sweep's.
    auto* mesh = grigliaDaDefault::nuova(m_win, piano);
    for (const QVector<tPunto>& anello : righe) {
        auto* riga = new RigaGridQObject;
        // A rectangle's 4 points give 5 columns, which is why numPartiX below is numVrt + 1.
        for (int v = 0; v <= anello.size(); ++v) {
            const tPunto& t = anello.at(v % anello.size());   // the last column closes the section
            // Elevation rings hold height in y and depth in z, so the two swap here: (100, 250,
            // 1.5) becomes plan (100, 1.5) at height 250.
            riga->poly.append(verticale ? QPointF(t.x, t.z) : QPointF(t.x, t.y));
            riga->zgrid.append(verticale ? t.y : t.z);
        }
        mesh->m_rigaGrid.append(riga);
    }
    mesh->numPartiY = int(righe.size());
    mesh->numPartiX = numVrt + 1;
    mesh->setMyDocument(m_win);
    mesh->smussaSuperficie = smussa;
    mesh->addHandles();
    mesh->createClipRegion();
    qreal quota = 0;
    posiziona(mesh, quota);
    mesh->setMeshQuota(quota);
    finisci(mesh);
    mesh->setIndexFill(0, bitmap);
    // The tube takes the element's line colour; the area colour goes to the fill face.
    mesh->setColoreArea(coloreCorrente);
    if (m_ogreApp)
        m_ogreApp->addGridmesh(mesh);
    mesh->setSelectableMovable();

    conInt1 = righe.last();
    if (tappi)
        CreaTappo();
    if (creaRiempimento)
        creaRiempimentoFaccia();
}

// Closes an open end with a face of zero thickness on the ring held in conInt1. It uses the same
// axis swap and placement as the mesh, so that its edge coincides with the tube's end row.
bool Tubaggio2D3D::CreaTappo()
{
    auto* tappo = new CTipoSolSpezRec(pianoCorrente(), nullptr);
    tappo->setMyDocument(m_win);
    qreal quota = 0;
    posiziona(tappo, quota);
    tappo->setQuota(quota);
    tappo->setSpessoreSolaio(0);
    tappo->setChiuso(true);
    tappo->setTipo3D(solaio);
    QPolygonF contorno;
    QList<qreal> altezze;
    // Outline and heights grow in step, one height for each vertex.
    for (const tPunto& t : std::as_const(conInt1)) {
        contorno << (verticale ? QPointF(t.x, t.z) : QPointF(t.x, t.y));
        altezze << (verticale ? t.y : t.z);
    }
    tappo->setAltezzeVertici(altezze);
    tappo->setPolygon(contorno);
    tappo->addHandles();
    tappo->createSelectionPolygon();
    finisci(tappo);
    if (m_ogreApp)
        m_ogreApp->addSlab(tappo);
    tappo->setSelectableMovable();
    return true;
}

// Runs through the path's own vertices rather than the rings; as the section is centred on the
// path, the face meets the tube along its centre line.
void Tubaggio2D3D::creaRiempimentoFaccia()
{
    auto* faccia = new CTipoSolSpezRec(pianoCorrente(), nullptr);
    faccia->setMyDocument(m_win);
    faccia->setSpessoreSolaio(0);
    faccia->setChiuso(true);
    faccia->setTipo3D(solaio);
    QPolygonF contorno;
    QList<qreal> altezze;
    const QPointF pos = slabPath->pos();
    if (verticale) {
        // A face standing in the plane y = 0 of the plan.
        faccia->setQuota(-pos.y());
        faccia->setPos(pos.x(), 0);
        for (const QPointF& v : slabPath->polygon()) {
            contorno << QPointF(v.x(), 0);
            // Heights count from the face's quota: with quota 120, a vertex at y -80 stands at
            // 200.
            altezze << -v.y();
        }
    } else {
        faccia->setQuota(quotaRiferimento);
        faccia->setPos(pos);
        for (const QPointF& v : slabPath->polygon()) {
            // In plan the vertices snap to whole units, 99.6 becoming 100, while the elevation
            // branch keeps fractions.
            contorno << QPointF(std::round(v.x()), std::round(v.y()));
            altezze << 0;
        }
    }
    faccia->setAltezzeVertici(altezze);
    faccia->setPolygon(contorno);
    faccia->addHandles();
    faccia->createSelectionPolygon();
    finisci(faccia);
    faccia->setIndexFill(0, bitmap);
    faccia->setColoreArea(coloreAreaCorrente);
    faccia->setColorItem(coloreCorrente);
    if (m_ogreApp)
        m_ogreApp->addSlab(faccia);
    faccia->setSelectableMovable();
}
