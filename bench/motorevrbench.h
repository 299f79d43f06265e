// The hidden-line engine on the benchmarks' model: collection, projection, first and
// second visibility phase, each timed on its own, from a perspective camera looking
// obliquely down on the whole floor. A stage that has not landed yet (a placeholder that
// would stop the program) is reported as not measured.
#ifndef MOTOREVRBENCH_H
#define MOTOREVRBENCH_H

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/mainwindow.h"
#include "app/formmainwindow.h"
#include "view3d/cameraitem.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace motoreVRBench {

constexpr double kTargetMotoreS = 10;
constexpr double kTargetRigenerazioneS = 10;
constexpr double kTargetAgganciomS = 5;
constexpr int kMossePuntatore = 51;

// Seconds taken by `passo`; negative when it failed.
inline double cronometra(const std::function<bool()>& passo)
{
    QElapsedTimer cronometro;
    cronometro.start();
    const bool fatto = passo();
    const double s = cronometro.nsecsElapsed() / 1e9;
    return fatto ? s : -1;
}

inline int facceVive()
{
    int vive = 0;
    for (int i = 0; i < numPoligoniVR; ++i)
        vive += poligoniVR[i].cancellato ? 0 : 1;
    return vive;
}

// Eye above a corner of the model's extent `estensione` (plan), looking at its centre.
inline void cameraObliqua(MainWindow& win, const QRectF& estensione)
{
    cameraItem* camera = win.camera();
    const QPointF centro = estensione.center();
    camera->setP1SceneNoUndo(estensione.topLeft() - QPointF(0.25 * estensione.width(), 0.25 * estensione.height()));
    camera->setP2SceneNoUndo(centro);
    camera->setAltezzaCamera(0.6 * std::max(estensione.width(), estensione.height()));
    camera->setAltezzaOsservato(0);
    camera->setTipoProiezione(cameraItem::kProspettiva);
    camera->setDistanzaMinima(cameraItem::kDistanzaMinimaIniziale);
    camera->setDistanzaMassima(10 * std::max(estensione.width(), estensione.height()));
    camera->setAngoloCampo(70);
}

// Runs the stages in order and prints each one's time.
inline void misura(MainWindow& win, const QRectF& estensione, QTextStream& out)
{
    cameraObliqua(win, estensione);
    resetStatoVR();
    richiestaFaseA = true;
    richiestaFaseB = true;
    const double raccolta = cronometra([&] { return collectWorldFacesVR(&win); });
    const int raccolte = numPoligoniVR;
    const double proiezione = raccolta < 0 ? -1 : cronometra([] { return projectFacesVR(); });
    const int vive = facceVive();

    auto numero = [](double s) { return s < 0 ? QStringLiteral("failed (%1)").arg(QString::fromStdString(erroreVR))
                                              : QString::number(s, 'f', 2) + QStringLiteral(" s"); };
    double totale = std::max(raccolta, 0.0) + std::max(proiezione, 0.0);
    out << "hidden-line engine, perspective from above a corner: " << raccolte << " faces collected, " << vive
        << " left in view, " << numSegmentiVR << " section lines\n";
    out << "  collection: " << numero(raccolta) << "\n";
    out << "  projection: " << numero(proiezione) << "\n";

    const double prima = proiezione < 0 ? -1 : cronometra([&] { return removeHiddenVR(&win) != kEsitoFallito; });
    totale += std::max(prima, 0.0);
    out << "  first phase: " << numero(prima) << ", " << numPoligoniVisibiliVR << " visible pieces\n";
    const double seconda = prima < 0 ? -1 : cronometra([&] { return mergeCoplanarVR(&win); });
    totale += std::max(seconda, 0.0);
    out << "  second phase: " << numero(seconda) << ", "
        << (getUnioneReale() ? numPoligoniUnitiVR : numPoligoniVisibiliVR) << " faces drawn\n";
    out << "  in all: " << QString::number(totale, 'f', 2) << " s"
        << " (target " << kTargetMotoreS << " s)\n";
    resetStatoVR();
}

// The vector view's "R" as the user starts it, unified faces in perspective, the
// drawing included; then mouse moves over the drawing, each snapping to it.
inline void misuraRigenerazione(MainWindow& win, const QRectF& estensione, QTextStream& out)
{
    cameraObliqua(win, estensione);
    win.ui->comboBox_remove_hidden->setCurrentIndex(kModoFacceUniteVR);
    win.ui->comboBox_Sez_Prosp->setCurrentIndex(0);
    {
        const QSignalBlocker muto(win.ui->comboBox_tipoproiezione);
        win.ui->comboBox_tipoproiezione->setCurrentIndex(0);
    }
    QElapsedTimer cronometro;
    cronometro.start();
    win.ui->toolButton_RefreshVR->click();
    const double rigenerazione = cronometro.nsecsElapsed() / 1e9;
    QGraphicsScene* scena = win.getVectorScene();
    out << "vector view refresh (\"R\", unified faces, perspective, drawing included): "
        << QString::number(rigenerazione, 'f', 2) << " s for " << scena->items().size() << " items (target "
        << kTargetRigenerazioneS << " s)\n";

    // Moves over the middle of the drawing, where the vertices are densest.
    QGraphicsView* vista = win.getVRGraphicsView();
    vista->resize(1000, 700);
    vista->fitInView(scena->itemsBoundingRect(), Qt::KeepAspectRatio);
    std::vector<double> tempi;
    for (int i = 0; i < kMossePuntatore; ++i) {
        const QPoint p(400 + 3 * (i % 17), 300 + 5 * (i % 11));
        QMouseEvent e(QEvent::MouseMove, p, vista->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        cronometro.restart();
        QApplication::sendEvent(vista->viewport(), &e);
        tempi.push_back(cronometro.nsecsElapsed() / 1e6);
    }
    std::nth_element(tempi.begin(), tempi.begin() + kMossePuntatore / 2, tempi.end());
    out << "  a mouse move snapping over that drawing (median of " << kMossePuntatore
        << "): " << QString::number(tempi[kMossePuntatore / 2], 'f', 2) << " ms (target " << kTargetAgganciomS
        << " ms)\n";
    scena->clear();
    resetStatoVR();
}

} // namespace motoreVRBench

#endif // MOTOREVRBENCH_H
