// A triangle mesh of 1,000,000 triangles built corner by corner through addTriangle with
// vertex reuse, checked against the linear scan of cercaVertice on a sample; and the
// transform step of a corner-grip drag on a group of 10,000 elements (the 3D rebuild
// waits for the release). Prints each figure against its target.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/tipotrymesh.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {
// 500 × 1000 cells of two triangles each.
constexpr int kCelleX = 500;
// Together 500 × 1000 × 2 = 1,000,000 triangles, over a grid of 501 × 1001 = 501,501 distinct
// corners.
constexpr int kCelleY = 1000;
constexpr qreal kPassoMesh = 10;
constexpr qreal kTargetMeshMs = 5000;
// Vertices checked against the linear scan (it costs n per lookup).
constexpr int kCampione = 200;
constexpr int kElementiGruppo = 10000;
constexpr int kColonneGruppo = 100;
constexpr qreal kPassoGruppo = 50;
constexpr int kPassiTrascinamento = 50;
constexpr qreal kTargetPassoMs = 16;

// The height depends on the grid point alone, so neighbouring cells give a shared corner the same
// z and its vertex can be reused. Point (8, 6) gives 1 × 3 + 1 × 2 = 5.
qreal altezza(int x, int y)
{
    return (x % 7) * 3 + (y % 5) * 2;
}

void benchMesh(QTextStream& out)
{
    CTipoMeshRec mesh(nullptr, nullptr, CTipoMeshRec::kTriMesh);
    QElapsedTimer t;
    t.start();
    for (int y = 0; y < kCelleY; ++y) {
        for (int x = 0; x < kCelleX; ++x) {
            const QPointF a(x * kPassoMesh, y * kPassoMesh), b((x + 1) * kPassoMesh, y * kPassoMesh);
            const QPointF c(x * kPassoMesh, (y + 1) * kPassoMesh), d((x + 1) * kPassoMesh, (y + 1) * kPassoMesh);
            const qreal za = altezza(x, y), zb = altezza(x + 1, y), zc = altezza(x, y + 1), zd = altezza(x + 1, y + 1);
            CTipoMeshRec::addTriangle(&mesh, a, b, c, za, zb, zc, a, b, c, true);
            CTipoMeshRec::addTriangle(&mesh, b, d, c, zb, zd, zc, b, d, c, true);
        }
    }
    // Taken before the sampled checks, so the slow linear scans stay out of the build time.
    const qint64 ms = t.elapsed();
    int diversi = 0;
    // Spreads the samples over the list: 501,501 vertices give a step of 2507 and a last index of
    // 199 × 2507 = 498,893. Below 200 vertices the step would be 0 and vertex 0 would be read each
    // time.
    const int passo = int(mesh.vertici.size()) / kCampione;
    for (int i = 0; i < kCampione; ++i) {
        const int v = i * passo;
        int lineare = -1;
        CTipoMeshRec::cercaVertice(mesh.vertici, mesh.vertici.at(v), lineare, mesh.ztry, mesh.ztry.at(v));
        // The two lookups are compared with each other, not with v, so what counts is that both
        // settle on the same index for a point and its height.
        diversi += lineare == mesh.indiceVertice(mesh.vertici.at(v), mesh.ztry.at(v)) ? 0 : 1;
    }
    out << "mesh: " << mesh.triMesh.size() << " triangles, " << mesh.vertici.size() << " vertices in " << ms
        << " ms (target " << kTargetMeshMs << " ms) " << (ms < kTargetMeshMs ? "ok" : "SLOW") << "; "
        << diversi << " of " << kCampione << " sampled lookups differ from the linear scan" << Qt::endl;
}

void benchGruppo(QTextStream& out)
{
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    QList<QGraphicsItem*> elementi;
    for (int i = 0; i < kElementiGruppo; ++i) {
        auto* r = new CTipoRetRec(piano, &win);
        r->setRect(QRectF(0, 0, kPassoGruppo / 2, kPassoGruppo / 2));
        // Filled row by row: element 257 lands in column 57 of row 2, at (2850, 100). Squares 25
        // wide on a step of 50 do not touch.
        r->setPos(kPassoGruppo * (i % kColonneGruppo), kPassoGruppo * (i / kColonneGruppo));
        elementi.append(r);
    }
    CTipoObjRec* gruppo = win.createObjFromList(elementi, piano, true);
    if (!gruppo) {
        out << "group: no group could be built\n";
        return;
    }
    const QRectF iniziale = gruppo->boundinginit();
    QList<qint64> passi;
    QElapsedTimer t;
    for (int i = 1; i <= kPassiTrascinamento; ++i) {
        // The factor is counted from 1, not from the previous step: 1.02 on the first pass, 2 on
        // the fiftieth.
        const qreal s = 1 + qreal(i) / kPassiTrascinamento;
        t.start();
        gruppo->reverseTrasform(false, iniziale.topLeft(), iniziale.topLeft(), 0, s, s, false);
        qreal sx = 0, sy = 0;
        gruppo->calculateScale(sx, sy);
        gruppo->updateLabels();
        passi.append(t.nsecsElapsed());
    }
    // Sorting gives both figures: of 50 steps, index 25 is the median (the upper of the two middle
    // ones) and the last is the worst, which alone decides the verdict.
    std::sort(passi.begin(), passi.end());
    const qreal medianaMs = passi.at(passi.size() / 2) / 1e6;
    const qreal peggioreMs = passi.last() / 1e6;
    out << "group of " << kElementiGruppo << " elements: drag step median " << medianaMs << " ms, worst "
        << peggioreMs << " ms (target " << kTargetPassoMs << " ms) " << (peggioreMs < kTargetPassoMs ? "ok" : "SLOW")
        << Qt::endl;
}
} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. Any
    // value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    QTextStream out(stdout);
    benchMesh(out);
    benchGruppo(out);
    return 0;
}
