// Property commands on large selections: the line colour of 100,000 selected segments
// (push, undo and redo, and the memory the command keeps), and one wall height set on
// 10,000 selected walls through the wall page's setter. Prints the figures against the
// targets.
#include "app/mainwindow.h"
#include "commands/comandistile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "platform/system/memoriasistema.h"
#include "bench/misurebench.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>
#include <QtGlobal>

#include <algorithm>

namespace {
constexpr int kSegmenti = 100000;
constexpr int kMuri = 10000;
constexpr int kColonne = 500;
constexpr qreal kPasso = 60; // cm between elements
constexpr qreal kLunghezzaBench = 50;
constexpr qreal kTargetColoreMs = 1000;
constexpr qreal kTargetMuriMs = 2000;
constexpr qreal kTargetMemoriaMb = 100;
constexpr qreal kByteInMb = 1024.0 * 1024.0;

// Gives -1 when the process figures can't be read, a value no real reading has, so main can tell a
// failed reading from a small one.
qint64 memoriaPrivata()
{
    memoriasistema::MemoriaProcesso memoria;
    return memoriasistema::memoriaProcesso(memoria) ? memoria.privata : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    Scene* scena = win.getScene();
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    scena->addItem(piano);
    win.mainHdl.append(piano);
    QTextStream out(stdout);

    QList<QGraphicsItem*> segmenti;
    segmenti.reserve(kSegmenti);
    // The index fills rows of 500: segment 1234 falls in column 234 of row 2 and starts at (14040,
    // 120). With a length of 50 on a step of 60, neighbours in a row stay 10 cm apart.
    for (int i = 0; i < kSegmenti; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        segmenti.append(new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaBench, 0)), piano, &win));
    }
    QElapsedTimer cronometro;
    // Read once the segments exist and before the command is built, so that the difference covers
    // what the push allocates and not the drawing itself.
    const qint64 primaMemoria = memoriaPrivata();
    cronometro.start();
    // QUndoStack::push runs the command's redo at once, so this figure holds both the building of
    // the command and its first application to the segments.
    win.undoStack->push(new ChangeColorCommand(segmenti, Qt::red));
    const qreal pushMs = millisecondi(cronometro);
    const qint64 dopoMemoria = memoriaPrivata();
    win.undoStack->undo();
    const qreal undoMs = millisecondi(cronometro);
    win.undoStack->redo();
    const qreal redoMs = millisecondi(cronometro);
    // If either reading failed, the result is -1 and is printed as such, instead of a difference
    // taken with a false value.
    const qreal memoriaMb = primaMemoria >= 0 && dopoMemoria >= 0 ? (dopoMemoria - primaMemoria) / kByteInMb : -1;
    out << "line colour of " << kSegmenti << " selected segments\n";
    out << "  push: " << ms(pushMs) << ", undo: " << ms(undoMs) << ", redo: " << ms(redoMs) << " (target "
        << kTargetColoreMs << " ms each)\n";
    out << "  memory kept by the command: " << QString::number(memoriaMb, 'f', 1) << " MB (target "
        << kTargetMemoriaMb << " MB)\n";
    // The command was built from pointers to these segments, so the stack is emptied before they
    // are deleted. In the opposite order it would still hold a command on freed items. Their
    // destructors also take them out of the scene, leaving the floor to the walls.
    win.undoStack->clear();
    qDeleteAll(segmenti);

    QList<CTipoMurRec*> muri;
    muri.reserve(kMuri);
    for (int i = 0; i < kMuri; ++i) {
        auto* muro = new CTipoMurRec(piano, &win);
        muro->setPosNoSignal(QPointF(kPasso * (i % kColonne), kPasso * (i / kColonne)));
        muro->setLine(QLineF(0, 0, kLunghezzaBench, 0));
        muro->setSelectableMovable();
        muri.append(muro);
    }
    // Qt ignores setSelected on an item that is not selectable, hence the flags set in the loop
    // above. Selecting comes before the timer restarts, so its cost stays out of the wall figure.
    for (CTipoMurRec* muro : std::as_const(muri))
        muro->setSelected(true);
    cronometro.restart();
    scena->UpdateAltezzaMuro_1(300);
    const qreal muriMs = millisecondi(cronometro);
    // The command's closing step, the page refill among it, runs once per redo.
    out << "wall height on " << kMuri << " selected walls: " << ms(muriMs) << " (target " << kTargetMuriMs
        << " ms)\n";
    // The exit status rests on the heights alone: one wall left at another value gives 1, while
    // slow timings are printed and don't fail the run.
    const bool tutti = std::all_of(muri.cbegin(), muri.cend(), [](CTipoMurRec* m) { return m->altezP(0) == 300; });
    return tutti ? 0 : 1;
}
