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
#include "app/mainwindow.h"
#include "view3d/cameraitem.h"

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <functional>

namespace motoreVRBench {

constexpr double kTargetMotoreS = 10;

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

} // namespace motoreVRBench

#endif // MOTOREVRBENCH_H
