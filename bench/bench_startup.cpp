// Start-up to a shown main window, offscreen and without the 3D view: constructing the
// window (form, scene, settings, printer) until the window is exposed. Prints the
// milliseconds against the target.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/prompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QtGlobal>

namespace {
constexpr qreal kTargetMs = 1000;

// The constructor's diagnostics would bury the figure.
void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

// A first run tells the user about the settings files it lacks; nobody is there to
// close those boxes.
class PrompterMuto : public Prompter
{
public:
    void alert(const QString&) override {}
};
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(silenzioso);
    // A first run, whatever the user running the benchmark has saved.
    QStandardPaths::setTestModeEnabled(true);
    PrompterMuto muto;
    Prompter::install(&muto);

    QElapsedTimer cronometro;
    cronometro.start();
    MainWindow win;
    const qreal costruzioneMs = cronometro.nsecsElapsed() / 1e6;
    const bool esposta = QTest::qWaitForWindowExposed(&win);
    const qreal totaleMs = cronometro.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "start-up: window built in " << costruzioneMs << " ms, shown in " << totaleMs << " ms (target "
        << kTargetMs << " ms): " << (esposta && totaleMs < kTargetMs ? "ok" : "SLOW") << Qt::endl;
    return esposta && totaleMs < kTargetMs ? 0 : 1;
}
