// The overlay of two floors of 10,000 segments and 2,000 walls (one in four with a door)
// that differ in a few percent: segments moved or shortened, doors moved, walls
// thickened. Prints the time of the generation against its 5 s target.
#include "Dialog/dialogsovrapposto.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

namespace {
// Builds two floors with the same loops, the second altered at chosen indexes, then has
// DialogSovrapposto generate the overlay on a third, empty floor and times that call alone. An
// index gives the same place in the grid on both filled floors, so each altered element has its
// counterpart. Every floor is both in the scene and in mainHdl, so set-up and teardown must touch
// both.
constexpr int kSegmenti = 10000;
constexpr int kMuri = 2000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 500;
constexpr int kOgniCambio = 33; // one element in 33 differs: 3 %
constexpr qreal kTargetS = 5;

// Warnings and errors still reach stderr, apart from the figures on stdout.
void senzaTracce(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    if (tipo == QtDebugMsg)
        return;
    QTextStream(stderr) << qFormatLogMessage(tipo, contesto, messaggio) << "\n";
}

CTipoLucRec* nuovoPiano(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

void riempi(MainWindow& win, CTipoLucRec* piano, bool modificato)
{
    for (int i = 0; i < kSegmenti; ++i) {
        // The 200 offset keeps segments clear of the walls, whose axes lie at multiples of 500.
        // For example, i = 250 starts at (25000, 1200).
        const QPointF o((i % kColonne) * kPasso, (i / kColonne) * kPasso + 200);
        QLineF l(o, o + QPointF(300, 0));
        if (modificato && i % kOgniCambio == 0)
            l.setP2(o + QPointF(180, 0)); // shortened: a common stretch and a demolished one
        else if (modificato && i % kOgniCambio == 1)
            l.translate(0, 40);
        new CTipoSegRec(l, piano, &win);
    }
    CTipoAperturaRec modello(nullptr, &win);
    for (int i = 0; i < kMuri; ++i) {
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setPos((i % kColonne) * kPasso, (i / kColonne) * kPasso);
        muro->setLine(QLineF(0, 0, 400, 0));
        // Remainder 2 thickens 61 of the 2,000 walls.
        const qreal mezzo = modificato && i % kOgniCambio == 2 ? 20 : 15;
        muro->setSpessP(mezzo, mezzo);
        muro->refreshSelectionPolygon(-1);
        if (i % 4 == 0) {
            // Moving needs a multiple of both 4 and 33, hence of 132: 16 of the 500 openings.
            const qreal distanza = modificato && i % kOgniCambio == 0 ? 220 : 100;
            muro->addOpeningNew(distanza, 90, &modello);
            muro->updateOpening();
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    // From here the list holds just the three floors added below.
    win.mainHdl.clear();
    CTipoLucRec* originale = nuovoPiano(win);
    CTipoLucRec* modificato = nuovoPiano(win);
    CTipoLucRec* sovrapposto = nuovoPiano(win);
    riempi(win, originale, false);
    riempi(win, modificato, true);

    DialogSovrapposto dialogo(&win);
    dialogo.impostaPiani(originale, modificato, sovrapposto);
    dialogo.impostaColori(Qt::yellow, Qt::red);
    QElapsedTimer tempo;
    tempo.start();
    dialogo.generaSovrapposto();
    const qreal secondi = tempo.nsecsElapsed() / 1e9;

    QTextStream out(stdout);
    out << "overlay floor, " << kSegmenti << " segments and " << kMuri << " walls a floor, 1 in " << kOgniCambio
        << " changed\n";
    out << "  generation: " << QString::number(secondi, 'f', 2) << " s (target " << kTargetS << " s)\n";
    out << "  elements on the overlay floor: " << sovrapposto->childItems().size() << "\n";

    // Undo commands may refer to elements of these floors, so they go first. removeItem hands
    // ownership back to the caller, hence the delete, and mainHdl is emptied so that it keeps no
    // dangling pointers.
    win.undoStack->clear();
    for (CTipoLucRec* piano : {originale, modificato, sovrapposto}) {
        win.getScene()->removeItem(piano);
        delete piano;
    }
    win.mainHdl.clear();
    return secondi < kTargetS ? 0 : 1;
}
