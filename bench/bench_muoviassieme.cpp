// Dragging one of 5,000 selected segments with the mouse on a shown plan view: each step
// moves the others with it. Prints the milliseconds of one drag step (the scene's move
// event and the redraw it asks for), the mean and the worst of the steps, against the
// target of one frame at 30 per second, and the mean processor time of a step.
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QApplication>
#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {
constexpr int kElementi = 5000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 60;             // cm between segments
constexpr qreal kLunghezzaSegmento = 50;
constexpr int kPassiTrascinamento = 30;
constexpr qreal kPassoTrascinamento = 7; // cm each step
constexpr qreal kTargetMs = 33;
// Past the scene's guard, which takes the first moves after a press for a rubber band.
constexpr qint64 kDopoGuardiaMs = 500;

void invia(Scene* scena, QEvent::Type tipo, QPointF p, QPointF premuto, Qt::MouseButtons tasti)
{
    QGraphicsSceneMouseEvent e(tipo);
    e.setScenePos(p);
    e.setButtonDownScenePos(Qt::LeftButton, premuto);
    e.setButton(tipo == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setButtons(tasti);
    QApplication::sendEvent(scena, &e);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    qint64 adesso = 1'000'000;
    orologio::imposta([&adesso] { return QDateTime::fromMSecsSinceEpoch(adesso); });

    MainWindow win;
    Scene* scena = win.getScene();
    CTipoLucRec* piano = nuovoPianoBench(win, 1);
    win.modoDisegno = false;
    scena->setModoDisegno(false);
    scena->setMode(kSelectObject);

    // A plan view of its own, shown alone, as the window's would be.
    win.m_view->setScene(nullptr);
    GraphicsView vista;
    vista.m_win = &win;
    win.m_view = &vista;
    vista.setScene(scena);
    vista.resize(1200, 800);
    vista.show();
    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kElementi);
    for (int i = 0; i < kElementi; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)), piano, &win);
        s->setSelectableMovable();
        segmenti.append(s);
    }
    win.selezionaTutto = true;
    for (CTipoSegRec* s : std::as_const(segmenti))
        s->setSelected(true);
    vista.fitInView(scena->itemsBoundingRect(), Qt::KeepAspectRatio);
    QApplication::processEvents();

    // The press on the middle of the first segment, then the steps.
    QPointF punto(kLunghezzaSegmento / 2, 0);
    const QPointF premuto = punto;
    QElapsedTimer cronometro;
    cronometro.start();
    invia(scena, QEvent::GraphicsSceneMousePress, punto, premuto, Qt::LeftButton);
    QApplication::processEvents();
    const qreal pressioneMs = millisecondi(cronometro);
    adesso += kDopoGuardiaMs;

    QList<qreal> passi;
    // The processor time of the steps, every thread counted: on a machine busy with other
    // work it stays near what the steps cost, where the clock on the wall does not.
    const std::clock_t inizioCpu = std::clock();
    for (int i = 0; i < kPassiTrascinamento; ++i) {
        punto += QPointF(kPassoTrascinamento, kPassoTrascinamento / 2);
        cronometro.restart();
        invia(scena, QEvent::GraphicsSceneMouseMove, punto, premuto, Qt::LeftButton);
        QApplication::processEvents();
        passi.append(millisecondi(cronometro));
    }
    const qreal cpuPassoMs = 1000.0 * qreal(std::clock() - inizioCpu) / CLOCKS_PER_SEC / kPassiTrascinamento;
    invia(scena, QEvent::GraphicsSceneMouseRelease, punto, premuto, Qt::NoButton);
    QApplication::processEvents();
    const qreal rilascioMs = millisecondi(cronometro);
    win.selezionaTutto = false;

    // The scene may adjust the pointer (snaps): the others must have moved as the dragged one did.
    const QPointF trascinato = segmenti.first()->scenePos();
    const QPointF ultimo = segmenti.last()->mapToScene(segmenti.last()->line().p1());
    const QPointF origineUltimo(kPasso * ((kElementi - 1) % kColonne), kPasso * ((kElementi - 1) / kColonne));
    const bool seguito = !trascinato.isNull() && ((ultimo - origineUltimo) - trascinato).manhattanLength() < 1e-6;

    qreal somma = 0;
    for (qreal p : std::as_const(passi))
        somma += p;
    const qreal media = somma / passi.size();
    const qreal peggiore = *std::max_element(passi.cbegin(), passi.cend());
    QTextStream out(stdout);
    out << "moving together, " << kElementi << " selected segments, " << kPassiTrascinamento << " drag steps\n";
    out << "  press: " << ms(pressioneMs) << "\n";
    out << "  drag step, mean: " << ms(media) << ", worst: " << ms(peggiore) << " (target " << kTargetMs << " ms)\n";
    out << "  drag step, processor time of all threads, mean: " << ms(cpuPassoMs) << "\n";
    out << "  release: " << ms(rilascioMs) << "\n";
    out << "  the last segment followed the dragged one (" << trascinato.x() << ", " << trascinato.y()
        << "): " << (seguito ? "yes" : "no") << "\n";
    orologio::ripristina();
    win.m_view = nullptr;
    return seguito ? 0 : 1;
}
