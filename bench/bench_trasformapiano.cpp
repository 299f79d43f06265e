// Rotating, then mirroring, a floor of 100,000 elements: 5,000 walls with two openings
// each and 95,000 segments. Each transform is one undo entry; prints the time of each and
// of its undo (targets: 5 s for the transform, 3 s for its undo). An argument divides the
// floor, for profiling at a smaller scale.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "editing/sub1_unit.h"
#include "modellomuri.h"

#include <OgreVector.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>

namespace {
constexpr int kMuri = 5000;
constexpr int kElementi = 100000;
constexpr int kColonneSegmenti = 300;
constexpr qreal kPassoSegmenti = 50;
constexpr qreal kLunghezzaSegmento = 40;
constexpr double kObiettivoS = 5;
constexpr double kObiettivoAnnullaS = 3;

// Debug and warning messages are dropped, so they neither clutter the report nor add console
// writing to the measured times. Information, critical and fatal messages still reach the error
// stream.
void senzaTracce(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    if (tipo == QtDebugMsg || tipo == QtWarningMsg)
        return;
    QTextStream(stderr) << qFormatLogMessage(tipo, contesto, messaggio) << "\n";
}

double secondi(QElapsedTimer& orologio)
{
    return orologio.nsecsElapsed() / 1e9;
}

void riga(QTextStream& out, const char* nome, double s, double obiettivo)
{
    out << "  " << nome << ": " << QString::number(s, 'f', 2) << " s (target " << obiettivo << " s)\n";
    // Flushed at once, so each figure is visible before the next long step begins.
    out.flush();
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Text that is not a number converts to 0, and the lower bound of 1 turns that, and negative
    // values, into the full floor. An argument of 10 gives 500 walls and 9,500 segments.
    const int divisore = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    const int muri = kMuri / divisore;
    const int elementi = kElementi / divisore;
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(senzaTracce);
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    for (int i = 0; i < muri; ++i) {
        const QPointF inizio((i % 50) * modelloMuri::kPassoX, (i / 50) * modelloMuri::kPassoY);
        modelloMuri::nuovoMuro(win, piano, inizio)->setSelectableMovable();
    }
    const qreal baseY = -1000;
    // Rows of segments go down from y -1000 while the walls start from y 0, which keeps the two
    // groups apart. Segment 301 starts at x 50, y -1050.
    for (int i = 0; i < elementi - muri; ++i) {
        auto* s = new CTipoSegRec(piano, &win);
        s->setMyDocument(&win);
        const QPointF p((i % kColonneSegmenti) * kPassoSegmenti, baseY - (i / kColonneSegmenti) * kPassoSegmenti);
        s->setLine(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)));
        // As the line tool leaves it: with its length label.
        s->addLabels();
        s->setSelectableMovable();
    }
    QTextStream out(stdout);
    out << "floor of " << piano->listItem().size() << " elements (" << muri << " walls with two openings)\n";
    out.flush();

    QElapsedTimer orologio;
    orologio.start();
    ruotaPianoCm(piano, QPointF(1000, 1000), Ogre::Vector3(0, 0, 0), 30);
    riga(out, "rotate", secondi(orologio), kObiettivoS);
    orologio.restart();
    win.undoStack->undo();
    riga(out, "undo of the rotation", secondi(orologio), kObiettivoAnnullaS);
    // The mirror must start from the rotated floor with nothing left to redo: pushing a command on
    // a QUndoStack deletes the undone ones, and the rotation would vanish from the final count.
    // The clock restarts afterwards, so this redo is not timed.
    win.undoStack->redo();

    orologio.restart();
    invertiPianoCm(piano, QPointF(1000, 1000), Ogre::Vector3(0, 0, 0), true, false);
    riga(out, "mirror", secondi(orologio), kObiettivoS);
    orologio.restart();
    win.undoStack->undo();
    riga(out, "undo of the mirror", secondi(orologio), kObiettivoAnnullaS);
    // The count includes undone commands, so the mirror still counts here: one entry for each
    // transform makes 2.
    out << "undo entries: " << win.undoStack->count() << "\n";
    return 0;
}
