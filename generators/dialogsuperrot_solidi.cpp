// The turn of each selected profile into a grid mesh: one row per angular step, each
// segment of the profile its own pair of vertices, a closed profile one more vertex.
// Plan coordinates are relative to the origin of the turn, where the mesh is placed.
#include "generators/dialogsuperrot.h"

#include "app/mainwindow.h"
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

#include <QPainterPath>

#include <cmath>

namespace {
constexpr double kGradiRadiantiRotazione = 0.017453292519943295;
constexpr double kGiroRadianti = 6.283185307179586;
// A segment not longer than this has no profile.
constexpr double kSegmentoMinimoRotazione = 0.001;
// Circles, ellipses and rectangles are divided into this many points.
constexpr int kPuntiCurvaRotazione = 40;
// The Y-axis mesh is stacked after taking the highest z, the others before.
constexpr qreal kPassoZRotazione = 0.1;

// The kinds listed here must match the branches of prendiProfilo: a kind added only here would be
// counted against the size limit and then give no mesh.
bool ruotabile(const QGraphicsItem* item)
{
    for (int tipo : {TYPE_POLYGON, TYPE_SEGMENTI, TYPE_ARC, TYPE_CIRCLE, TYPE_RECT})
        if (eDiTipo(item, tipo))
            return true;
    return false;
}

struct Vertice {
    double x;
    double y;
    double z;
};
}

// Needs a main window, which the accepting slot has checked. The tilt, origin, step count and lift
// per step are set here once, before any call of ruota, which reads them all.
bool DialogSuperRot::generaSolidiRotazione()
{
    const double fi = m_par.inclinazione * kGradiRadiantiRotazione;
    m_cosInclinazione = std::cos(fi);
    m_sinInclinazione = std::sin(fi);
    m_origine = mainWin->gPOX.origineLocale ? QPointF(mainWin->gPOF.origLocX, mainWin->gPOF.origLocY) : QPointF();
    m_par.numeroPassi = passiRotazione(m_par.angoloIniziale, m_par.angoloFinale, m_par.partiCirconferenza);
    // The step count is at least 3, so this never divides by zero. A rise of 90 cm over 20 steps
    // lifts each row 4.5 cm above the one before.
    dislivelloPasso = m_par.dislivello / m_par.numeroPassi;

    QList<QGraphicsItem*> sorgenti;
    if (Scene* scena = mainWin->getScene())
        for (QGraphicsItem* item : scena->selectedItems())
            if (ruotabile(item))
                sorgenti.append(item);
    // The check comes before the first mesh is made, so a refusal leaves nothing to undo or
    // delete.
    if (!conteggioAmmesso(sorgenti.size()))
        return false;

    listaElementiCreati.clear();
    for (QGraphicsItem* item : std::as_const(sorgenti)) {
        // Nothing of an earlier element's profile may reach this one.
        if (!prendiProfilo(item))
            continue;
        if (m_par.asseRotazione == kAsseZ)
            ruotaAsseZ();
        else if (m_par.asseRotazione == kAsseX)
            ruotaAsseX();
        else
            ruotaAsseY();
    }
    return true;
}

bool DialogSuperRot::prendiProfilo(QGraphicsItem* item)
{
    profilo.clear();
    profiloChiuso = false;
    coloreSorgente = QColor();
    if (eDiTipo(item, TYPE_POLYGON)) {
        auto* poligono = static_cast<CTipoSolSpezRec*>(item);
        profiloChiuso = poligono->chiuso();
        coloreSorgente = poligono->coloreArea();
        QPolygonF punti;
        if (poligono->arrotonda() && poligono->path()) {
            // The smoothed outline repeats its first point at its end.
            punti = poligono->path()->toFillPolygon(QTransform());
            // An open outline loses the repeated point; a closed one keeps it, as the straight
            // branch below also arranges by appending its first corner.
            if (!profiloChiuso && !punti.isEmpty())
                punti.removeLast();
        } else {
            punti = poligono->polygon();
            if (profiloChiuso && !punti.isEmpty())
                punti.append(punti.first());
        }
        profilo = poligono->mapToScene(punti);
    } else if (eDiTipo(item, TYPE_SEGMENTI)) {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        const QLineF linea = segmento->line();
        coloreSorgente = segmento->pen().color();
        // A shorter segment leaves the profile empty, and the size test at the end then refuses
        // it.
        if (linea.length() > kSegmentoMinimoRotazione)
            profilo = segmento->mapToScene(QPolygonF({linea.p1(), linea.p2()}));
    } else if (eDiTipo(item, TYPE_ARC)) {
        auto* arco = static_cast<CTipoArcoRec*>(item);
        // Only a sector is closed; the other arc types are turned as open curves.
        profiloChiuso = arco->TipoArco() == settore;
        coloreSorgente = arco->coloreArea();
        QPolygonF punti = arco->path().toFillPolygon(QTransform());
        if (!profiloChiuso && punti.size() > 1 && punti.first() == punti.last())
            punti.removeLast();
        profilo = arco->mapToScene(punti);
    } else if (eDiTipo(item, TYPE_CIRCLE)) {
        auto* ellisse = static_cast<CTipoEllisseRec*>(item);
        profiloChiuso = true;
        coloreSorgente = ellisse->coloreArea();
        profilo = ellisse->mapToScene(utility::curveToPolygon(ellisse, kPuntiCurvaRotazione, true));
    } else if (eDiTipo(item, TYPE_RECT)) {
        auto* rettangolo = static_cast<CTipoRetRec*>(item);
        profiloChiuso = true;
        coloreSorgente = rettangolo->coloreArea();
        profilo = rettangolo->mapToScene(utility::curveToPolygon(rettangolo, kPuntiCurvaRotazione, true));
    }
    if (profilo.size() < 2) {
        profilo.clear();
        return false;
    }
    return true;
}

bool DialogSuperRot::ruotaAsseX()
{
    ruota(kAsseX);
    return true;
}

bool DialogSuperRot::ruotaAsseY()
{
    ruota(kAsseY);
    return true;
}

bool DialogSuperRot::ruotaAsseZ()
{
    ruota(kAsseZ);
    return true;
}

void DialogSuperRot::ruota(int asse)
{
    ++contaSolidi;
    const int passi = m_par.numeroPassi;
    const int punti = int(profilo.size());
    double a = m_par.angoloIniziale * kGradiRadiantiRotazione;
    double b = m_par.angoloFinale * kGradiRadiantiRotazione;
    // The same wrap as in passiRotazione, and the two must agree. From 350 to 10 degrees the end
    // becomes 370, and the 3 steps are 6.67 degrees each.
    if (a > b)
        b += kGiroRadianti;
    const double passo = (b - a) / passi;
    const double c = m_cosInclinazione;
    const double s = m_sinInclinazione;
    const double ox = m_origine.x();
    const double oy = m_origine.y();

    // The vertex of profile point p at the row's angle t and lift l.
    const auto vertice = [&](QPointF p, double t, double l) -> Vertice {
        switch (asse) {
        // Scene y grows downward, so oy - y is the distance above the axis. With no tilt or lift,
        // a point 100 right of the origin and 50 above it gives (100, 0, 50) at 0 degrees and
        // (100, 50, 0) at 90.
        case kAsseX: {
            const double r = oy - p.y();
            const double w = p.x() - ox;
            return {(w + l) * c + r * std::cos(t) * s, r * std::sin(t), r * std::cos(t) * c - (w + l) * s};
        }
        // The drawing's upward direction becomes height: a point 50 right and 100 above the origin
        // gives (50, 0, 100) at 0 degrees and (0, 50, 100) at 90.
        case kAsseZ: {
            const double r = p.x() - ox;
            const double w = oy - p.y();
            return {r * std::cos(t) * c - (w + l) * s, r * std::sin(t), (w + l) * c + r * std::cos(t) * s};
        }
        // At 0 degrees without tilt the profile lies flat where it was drawn; at 90 its distance
        // from the axis has become height. The tilt here turns y against z, while for the other
        // two axes it turns x against z.
        default: {
            const double r = p.x() - ox;
            const double w = p.y() - oy;
            return {r * std::cos(t), (w + l) * c + r * std::sin(t) * s, r * std::sin(t) * c - (w + l) * s};
        }
        }
    };

    QGraphicsItem* piano = pianoCorrente();
    auto* mesh = new CTipoMeshRec(piano, nullptr, CTipoMeshRec::kGridMesh);
    mesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
    mesh->setMyDocument(mainWin);
    mesh->numPartiX = passi + 1;
    mesh->numPartiY = profiloChiuso ? punti + 1 : punti;
    // The list holds raw pointers, so any rows from the constructor are deleted before it is
    // cleared.
    qDeleteAll(mesh->m_rigaGrid);
    mesh->m_rigaGrid.clear();
    const bool chiudi = profiloChiuso && punti > 2;
    // A closed outline of 5 points has 4 segments, so 2 × 4 + 1 = 9 vertices a row; a plain
    // segment has 2.
    const int perRiga = 2 * (punti - 1) + (chiudi ? 1 : 0);
    // There is one row more than there are steps. After a full turn without lift the last row
    // falls on the first and closes the solid.
    for (int i = 0; i <= passi; ++i) {
        const double t = a + i * passo;
        const double l = i * dislivelloPasso;
        auto* riga = new RigaGridQObject;
        riga->poly.reserve(perRiga);
        riga->zgrid.reserve(perRiga);
        // The plan point and its height are appended together, so the same index in poly and zgrid
        // is always one vertex.
        const auto aggiungi = [&](QPointF p) {
            const Vertice v = vertice(p, t, l);
            riga->poly.append(QPointF(v.x, v.y));
            riga->zgrid.append(v.z);
        };
        for (int j = 1; j < punti; ++j) {
            aggiungi(profilo.at(j - 1));
            aggiungi(profilo.at(j));
        }
        if (chiudi)
            aggiungi(profilo.at(0));
        mesh->m_rigaGrid.append(riga);
    }
    // Grouped or not, every mesh lies at the origin of the turn.
    mesh->setPos(piano ? piano->mapFromScene(m_origine) : m_origine);
    mesh->setMyDocument(mainWin);
    mesh->addHandles();
    mesh->createClipRegion();
    if (asse == kAsseY) {
        if (Scene* scena = mainWin->getScene()) {
            // The mesh takes the current highest value and the maximum is raised afterwards, so
            // the next element lies above it.
            mesh->setZValue(scena->zValueMassimo());
            scena->setzValueMassimo(scena->zValueMassimo() + kPassoZRotazione);
        }
    } else {
        impilaSopra(mesh);
        mesh->setIndexFill(0, bitmap);
        mesh->setColoreArea(coloreSorgente);
    }
    // The counts are lowered only after the handles and the clip region were made with the larger
    // ones. A turn of 20 steps has 21 rows and ends with numPartiX at 20.
    mesh->numPartiX -= 1;
    mesh->numPartiY -= 1;
    listaElementiCreati.append(mesh);
}
