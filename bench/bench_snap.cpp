// One snap of the pointer in a plan of 100,000 segments on one floor, in a scene whose
// rectangle is the work area as the program sets it: the median time of
// Scene::aggiustaPunto with ten segments under the pointer, and with 1,000 parallel lines
// under it whose lines are all gathered and paired for crossings (none is found, so every
// pair is tried).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {
constexpr int kSegmenti = 100000;
constexpr int kSottoIlPuntatore = 1000;
constexpr int kStella = 10;               // segments crossing under the pointer of the first case
constexpr qreal kRaggioStella = 100;       // cm, half a segment of the star
constexpr qreal kGradiStella = 180;        // the star's segments share this many degrees
constexpr int kColonne = 400;
constexpr qreal kPasso = 50;               // cm between the starts of the sparse segments
constexpr qreal kLunghezzaSegmento = 30;   // cm, each sparse segment
constexpr qreal kFascio = 0.003;           // cm between the parallel lines of the bundle
constexpr qreal kLunghezzaFascio = 400;
// The star and the bundle lie apart from the sparse segments, which fill x, y >= 0.
const QPointF kCentroStella(-1000, 1000);
const QPointF kInizioFascio(-1000, -1000);
// The pointer of the first case, a little off the star's centre.
const QPointF kScartoPuntatore(1, 1);
constexpr int kRipetizioni = 201;
constexpr qreal kTargetPochiMs = 1;
constexpr qreal kTargetFascioMs = 10;
constexpr int kLarghezzaVista = 800;
constexpr int kAltezzaVista = 600;
constexpr qreal kPixelCm = 38;
constexpr qreal kMezzoLatoArea = 50000;

class FinestraBench : public MainWindow
{
public:
    FinestraBench()
    {
        m_pixelCm = kPixelCm;
        gPOG = tipoPOG();
        gPOG.aggancioVertici = true;
        gPOG.aggancioAsse = true;
        gPOG.aggancioBaricentro = true;
        gPOG.aggancioIntersezioni = true;
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        vista = new GraphicsView;
        vista->m_win = this;
        m_view = vista;
        // The work area, as the program sets it.
        getScene()->setSceneRect(-kMezzoLatoArea, -kMezzoLatoArea, 2 * kMezzoLatoArea, 2 * kMezzoLatoArea);
        vista->setScene(getScene());
        vista->resize(kLarghezzaVista, kAltezzaVista);
        vista->setTransform(QTransform());
    }
    ~FinestraBench() override
    {
        delete vista;
        m_view = nullptr;
    }

    void segmento(QLineF linea)
    {
        auto* s = new CTipoSegRec(piano, this);
        s->setLine(linea);
    }

    CTipoLucRec* piano = nullptr;
    GraphicsView* vista = nullptr;
};

// Median milliseconds of one aggiustaPunto at `punto`; also the kind of the last one.
double medianaMs(Scene* scena, QPointF punto, TipoSelezione& tipo)
{
    std::vector<double> tempi;
    tempi.reserve(kRipetizioni);
    for (int i = 0; i < kRipetizioni; ++i) {
        QElapsedTimer orologio;
        orologio.start();
        scena->aggiustaPunto(punto, punto, tipo, nullptr);
        tempi.push_back(orologio.nsecsElapsed() / 1e6);
    }
    std::nth_element(tempi.begin(), tempi.begin() + kRipetizioni / 2, tempi.end());
    return tempi[kRipetizioni / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    QTextStream out(stdout);
    FinestraBench win;
    for (int i = 0; i < kSegmenti - kSottoIlPuntatore - kStella; ++i) {
        const QPointF inizio((i % kColonne) * kPasso, (i / kColonne) * kPasso);
        win.segmento(QLineF(inizio, inizio + QPointF(kLunghezzaSegmento, kLunghezzaSegmento / 2)));
    }
    // The whole bundle lies under one point.
    for (int i = 0; i < kSottoIlPuntatore; ++i) {
        const QPointF inizio = kInizioFascio + QPointF(-kLunghezzaFascio / 2, i * kFascio);
        win.segmento(QLineF(inizio, inizio + QPointF(kLunghezzaFascio, 0)));
    }
    for (int i = 0; i < kStella; ++i) {
        const QPointF raggio = QLineF::fromPolar(kRaggioStella, i * kGradiStella / kStella).p2();
        win.segmento(QLineF(kCentroStella - raggio, kCentroStella + raggio));
    }
    Scene* scena = win.getScene();
    TipoSelezione tipo = kNulla;
    QElapsedTimer indice;
    indice.start();
    scena->aggiustaPunto(QPointF(0, 0), QPointF(0, 0), tipo, nullptr); // builds the scene's index
    out << "segments: " << kSegmenti << ", first snap (index built): " << indice.elapsed() << " ms\n";

    const QPointF pochi = kCentroStella + kScartoPuntatore;
    const double msPochi = medianaMs(scena, pochi, tipo);
    out << kStella << " under the pointer: median " << msPochi << " ms (target < " << kTargetPochiMs << "), kind "
        << tipo << "\n";

    const QPointF centroFascio = kInizioFascio + QPointF(0, kSottoIlPuntatore * kFascio / 2);
    const double msFascio = medianaMs(scena, centroFascio, tipo);
    out << kSottoIlPuntatore << " lines under the pointer: median " << msFascio << " ms (target < "
        << kTargetFascioMs << "), kind " << tipo << "\n";
    return 0;
}
