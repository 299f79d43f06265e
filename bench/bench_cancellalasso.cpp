// Deleting 100,000 selected segments as one entry and undoing it; then the containment
// query of the lasso over the same 100,000 segments. Prints the milliseconds of each step
// against its target.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>

namespace {
constexpr int kElementi = 100000;
constexpr int kColonne = 500;
constexpr qreal kPasso = 60;
constexpr qreal kLunghezzaSegmento = 50;
constexpr qreal kTargetCancellaMs = 1000;
constexpr qreal kTargetLassoMs = 100;

void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

qreal millisecondi(QElapsedTimer& cronometro)
{
    const qreal ms = cronometro.nsecsElapsed() / 1e6;
    cronometro.restart();
    return ms;
}
}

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
    win.pnAtt = int(win.mainHdl.size()) - 1;
    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kElementi);
    for (int i = 0; i < kElementi; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)), piano, &win);
        s->setSelectableMovable();
        segmenti.append(s);
    }
    const qreal lato = kPasso * kColonne;
    const qreal alto = kPasso * (kElementi / kColonne);

    // The lasso: an outline around the whole drawing, before anything is deleted.
    auto* contorno = new CTipoSolSpezRec(
        QPolygonF({{-10, -10}, {lato + 10, -10}, {lato + 10, alto + 10}, {-10, alto + 10}}), piano);
    QElapsedTimer cronometro;
    cronometro.start();
    const QList<QGraphicsItem*> dentro = scena->myCollideItems(contorno);
    const qreal lassoMs = millisecondi(cronometro);
    scena->removeItem(contorno);
    delete contorno;

    win.selezionaTutto = true;
    for (CTipoSegRec* s : std::as_const(segmenti))
        s->setSelected(true);
    win.selezionaTutto = false;
    cronometro.restart();
    scena->deleteSelectedElements();
    const qreal cancellaMs = millisecondi(cronometro);
    win.undoStack->undo();
    const qreal annullaMs = millisecondi(cronometro);

    int visibili = 0;
    for (CTipoSegRec* s : std::as_const(segmenti))
        visibili += s->isVisible() ? 1 : 0;

    QTextStream out(stdout);
    out << "lasso (myCollideItems) over " << kElementi << " segments: " << QString::number(lassoMs, 'f', 1)
        << " ms, " << dentro.size() << " inside (target " << kTargetLassoMs << " ms)\n";
    out << "delete " << kElementi << " selected segments, one entry \"" << win.undoStack->text(0)
        << "\": " << QString::number(cancellaMs, 'f', 1) << " ms (target " << kTargetCancellaMs << " ms)\n";
    out << "  its undo: " << QString::number(annullaMs, 'f', 1) << " ms (target " << kTargetCancellaMs
        << " ms), visible again: " << visibili << "\n";
    return dentro.size() == kElementi && visibili == kElementi ? 0 : 1;
}
