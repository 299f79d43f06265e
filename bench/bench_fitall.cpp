// Fit all over 100,000 segments spread on ten floors, and switching the active floor
// there, by the menu's floor choice (chooseLayer) and by the palette's floor button.
// Prints the milliseconds of each run against the targets.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int kPiani = 10;
constexpr int kElementiPerPiano = 10000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 60;             // cm between segments
constexpr qreal kLunghezzaSegmento = 50;
constexpr qreal kSpostamentoPiano = 25;  // each floor a little aside of the one below
constexpr int kRipetizioni = 5;
constexpr qreal kTargetMs = 100;
const QSize kDimensioneVista(1400, 900);

void riempiPiano(MainWindow& win, CTipoLucRec* piano, int numero)
{
    for (int i = 0; i < kElementiPerPiano; ++i) {
        const QPointF p(kPasso * (i % kColonne) + kSpostamentoPiano * numero,
                        kPasso * (i / kColonne) + kSpostamentoPiano * numero);
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)), piano, &win);
        s->setSelectableMovable();
        // As a drawn or opened segment does: its grips are its children.
        s->addHandles();
    }
}

struct Figure {
    qreal peggiore = 0;
    qreal totale = 0;
    int volte = 0;
    void aggiungi(qreal valore)
    {
        peggiore = std::max(peggiore, valore);
        totale += valore;
        ++volte;
    }
    QString testo() const
    {
        return QStringLiteral("worst ") + ms(peggiore) + QStringLiteral(", mean ") + ms(totale / std::max(volte, 1));
    }
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    MainWindow win;
    win.resize(kDimensioneVista);
    win.show();
    QApplication::processEvents();
    Scene* scena = win.getScene();
    for (int p = 0; p < kPiani; ++p) {
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        piano->setNomeLuc(QStringLiteral("Piano %1").arg(p + 1));
        piano->setLcVis(true);
        piano->setLucAttenuato(p != 0);
        scena->addItem(piano);
        win.mainHdl.append(piano);
        riempiPiano(win, piano, p);
    }
    win.pnAtt = 0;
    win.aggiornaPiani();
    QApplication::processEvents();

    QTextStream out(stdout);
    out << "fit all and floor switching, " << kPiani * kElementiPerPiano << " segments on " << kPiani
        << " floors\n";

    QElapsedTimer cronometro;
    Figure fit;
    for (int i = 0; i < kRipetizioni; ++i) {
        // From elsewhere each time, so that every run changes the zoom.
        win.m_view->scale(3, 3);
        cronometro.start();
        win.ui->actionFitAll->trigger();
        const qreal t = millisecondi(cronometro);
        fit.aggiungi(t);
        out << "  fit all " << i + 1 << ": " << ms(t) << "\n";
        QApplication::processEvents();
    }
    const QRectF disegno = win.m_view->mapToScene(win.m_view->viewport()->rect()).boundingRect();
    // What follows the command: the index taken up again and the whole drawing painted.
    win.m_view->scale(3, 3);
    win.ui->actionFitAll->trigger();
    cronometro.start();
    win.m_view->viewport()->repaint();
    const qreal pitturaMs = millisecondi(cronometro);

    Figure sceltaPiano;
    for (int i = 0; i < kRipetizioni; ++i) {
        cronometro.start();
        win.chooseLayer((i * 3 + 1) % kPiani);
        const qreal t = millisecondi(cronometro);
        sceltaPiano.aggiungi(t);
        out << "  chooseLayer " << i + 1 << ": " << ms(t) << "\n";
        QApplication::processEvents();
    }
    Figure pulsantePiano;
    for (int i = 0; i < kRipetizioni; ++i) {
        cronometro.start();
        win.ui->toolButton_piano_up->click();
        const qreal t = millisecondi(cronometro);
        pulsantePiano.aggiungi(t);
        out << "  floor button " << i + 1 << ": " << ms(t) << "\n";
        QApplication::processEvents();
    }

    out << "  fit all: " << fit.testo() << " (target " << kTargetMs << " ms)\n";
    out << "  chooseLayer: " << sceltaPiano.testo() << " (target " << kTargetMs << " ms)\n";
    out << "  floor button: " << pulsantePiano.testo() << " (target " << kTargetMs << " ms)\n";
    out << "  first paint after fit all (no target): " << ms(pitturaMs) << "\n";
    // The fit must have shown the drawing, not the working area alone.
    const bool mostrato = disegno.contains(QPointF(kPasso * kColonne / 2, kPasso * kElementiPerPiano / kColonne / 2));
    win.setWindowModified(false);
    Prompter::install(nullptr);
    return mostrato ? 0 : 1;
}
