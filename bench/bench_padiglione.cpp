// The hip roof on two outlines of 1,000 vertices: a long building whose front has 249
// bays (a castellated side), and a star-like outline with its vertices alternately on
// two circles, where every pitch reaches the crowded centre. Prints the milliseconds,
// the pitches made (an eave whose pitch closes to a line makes none) and the alerts of
// each.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "scene/tgenerapadiglione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtMath>

#include <utility>

namespace {
constexpr int kVertici = 1000;
constexpr qreal kRaggioEsterno = 10000;
constexpr qreal kRaggioInterno = 9700;
constexpr qreal kTargetMs = 2000;

void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

class AvvisiContati : public Prompter
{
public:
    void alert(const QString&) override { ++avvisi; }
    int avvisi = 0;
};
QPolygonF castellato()
{
    constexpr int kDenti = 249;
    constexpr qreal kPassoDente = 400;
    constexpr qreal kSporgenza = 150;
    constexpr qreal kProfondita = 1200;
    QPolygonF p;
    for (int k = 0; k < kDenti; ++k) {
        const qreal x = k * kPassoDente;
        p << QPointF(x, 0) << QPointF(x + kPassoDente / 2, 0) << QPointF(x + kPassoDente / 2, -kSporgenza)
          << QPointF(x + kPassoDente, -kSporgenza);
    }
    // The back, with one corner cut, brings the count to 1,000.
    constexpr qreal kSmusso = 100;
    p << QPointF(kDenti * kPassoDente, -kSporgenza) << QPointF(kDenti * kPassoDente, kProfondita)
      << QPointF(kSmusso, kProfondita) << QPointF(0, kProfondita - kSmusso);
    return p;
}

QPolygonF stella()
{
    QPolygonF p;
    for (int k = 0; k < kVertici; ++k) {
        const qreal a = 2 * M_PI * k / kVertici;
        const qreal r = k % 2 ? kRaggioInterno : kRaggioEsterno;
        p << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return p;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    AvvisiContati prompter;
    Prompter::install(&prompter);
    QTextStream out(stdout);

    bool tutte = true;
    for (const auto& [nome, contorno] : {std::pair<const char*, QPolygonF>{"castellated building", castellato()},
                                        std::pair<const char*, QPolygonF>{"star", stella()}}) {
        MainWindow win;
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        win.mainHdl.append(piano);
        CTipoSolSpezRec disegnato(contorno, nullptr);
        disegnato.setMyDocument(&win);
        prompter.avvisi = 0;
        QElapsedTimer cronometro;
        cronometro.start();
        TGeneraPadiglione generatore(&win);
        generatore.Main(&disegnato, 0.3);
        const qreal ms = cronometro.nsecsElapsed() / 1e6;
        out << "Tetto a padiglione, " << nome << ", " << contorno.size() << " vertices: " << QString::number(ms, 'f', 1)
            << " ms (target " << kTargetMs << " ms), " << generatore.falde() << " pitches, " << prompter.avvisi
            << " alerts\n";
        out.flush();
        tutte = tutte && generatore.falde() > 0;
    }
    Prompter::install(nullptr);
    return tutte ? 0 : 1;
}
