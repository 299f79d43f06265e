// One mouse move over the vector view of a large drawing held by hand: 80,000 united
// faces and 20,000 section figures of eight vertices each. The move lands where nothing
// is in reach, so the snap scans every vertex; the median time of the whole move
// through the view (snap, cursor, distance label and read-out) is printed against its
// 5 ms target.
#include "RemoveHidden/graphicsviewvr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "bench/misurebench.h"
#include "view3d/dockwidget3dwin.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFacce = 80000;
constexpr int kSezioni = 20000;
constexpr int kVerticiFaccia = 8;
constexpr int kColonne = 400;
constexpr double kPasso = 50; // cm between neighbouring faces
constexpr double kLato = 30;  // cm, each face's extent
constexpr int kRipetizioni = 101;
constexpr qreal kTargetMs = 5;

PoligonoVR* lista(int numero, double scarto)
{
    auto* facce = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * numero));
    for (int i = 0; i < numero; ++i) {
        PoligonoVR& f = facce[i];
        initPoligonoVR(f);
        f.numContorni = 1;
        f.buchi = static_cast<int32_t*>(std::calloc(1, sizeof(int32_t)));
        f.contorni = static_cast<ClipContour*>(std::malloc(sizeof(ClipContour)));
        f.contorni[0].numVertici = kVerticiFaccia;
        f.contorni[0].vertici = static_cast<ClipVertex*>(std::malloc(sizeof(ClipVertex) * kVerticiFaccia));
        const double x0 = (i % kColonne) * kPasso + scarto;
        const double y0 = (i / kColonne) * kPasso + scarto;
        for (int k = 0; k < kVerticiFaccia; ++k)
            f.contorni[0].vertici[k] = {x0 + kLato * (k % 3) / 2, y0 + kLato * (k / 3) / 2, 0, 1};
    }
    return facce;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(silenzioso);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    {
        MainWindow w;
        w.resize(1200, 900);
        w.show();
        w.ui->dockWidget_Window3D->show();
        modoVR = 2;
        setUnioneReale(true);
        poligoniUnitiVR = lista(kFacce, 0);
        numPoligoniUnitiVR = kFacce;
        sezioniVR = lista(kSezioni, kLato / 3);
        numSezioniVR = kSezioni;

        QGraphicsView* vista = w.getVRGraphicsView();
        vista->resize(800, 600);
        // Far from every vertex (the drawing lies at negative x and y): the whole
        // drawing is scanned.
        vista->scene()->setSceneRect(-200000, -200000, 400000, 400000);
        vista->centerOn(100000, 100000);
        std::vector<qreal> tempi;
        QElapsedTimer cronometro;
        for (int i = 0; i < kRipetizioni; ++i) {
            const QPoint p(300 + i % 7, 200 + i % 5);
            QMouseEvent e(QEvent::MouseMove, p, vista->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            cronometro.restart();
            QApplication::sendEvent(vista->viewport(), &e);
            tempi.push_back(millisecondi(cronometro));
        }
        // The last move must have gone through the scene, unsnapped.
        if (!w.coordinateLabel || !w.coordinateLabel->text().startsWith(QStringLiteral("x: "))
            || vista->cursor().shape() != Qt::ArrowCursor) {
            QTextStream(stdout) << "the moves did not reach the vector scene" << Qt::endl;
            return 1;
        }
        std::nth_element(tempi.begin(), tempi.begin() + kRipetizioni / 2, tempi.end());
        const qreal mediana = tempi[kRipetizioni / 2];
        QTextStream(stdout) << "vector view, one mouse move over " << kFacce << " faces and " << kSezioni
                            << " sections of " << kVerticiFaccia << " vertices (median): " << ms(mediana)
                            << " (target " << ms(kTargetMs) << ")" << (mediana < kTargetMs ? "" : "  OVER TARGET")
                            << Qt::endl;
        resetStatoVR();
    }
    Prompter::install(nullptr);
    return 0;
}
