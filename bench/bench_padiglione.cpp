// The hip roof on an outline of 1,000 vertices (a star-like outline with its vertices
// alternately on two circles). Prints the milliseconds, the pitches made and the alerts.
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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    AvvisiContati prompter;
    Prompter::install(&prompter);
    QTextStream out(stdout);

    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    QPolygonF contorno;
    for (int k = 0; k < kVertici; ++k) {
        const qreal a = 2 * M_PI * k / kVertici;
        const qreal r = k % 2 ? kRaggioInterno : kRaggioEsterno;
        contorno << QPointF(r * std::cos(a), r * std::sin(a));
    }
    CTipoSolSpezRec disegnato(contorno, nullptr);
    disegnato.setMyDocument(&win);

    QElapsedTimer cronometro;
    cronometro.start();
    TGeneraPadiglione generatore(&win);
    generatore.Main(&disegnato, 0.3);
    const qreal ms = cronometro.nsecsElapsed() / 1e6;
    out << "Tetto a padiglione, " << kVertici << " vertices: " << QString::number(ms, 'f', 1) << " ms (target "
        << kTargetMs << " ms), " << generatore.falde() << " pitches, " << prompter.avvisi << " alerts\n";
    Prompter::install(nullptr);
    return generatore.falde() == kVertici ? 0 : 1;
}
