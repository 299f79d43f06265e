// Selecting every element of a floor of 100,000 segments, then listing the selection as
// the commands do (elements, main elements, lock buttons). Prints the milliseconds of
// each step and of the whole against the target.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QtGlobal>

namespace {
constexpr int kElementi = 100000;
constexpr int kColonne = 500;
constexpr qreal kPasso = 60;             // cm between segments
constexpr qreal kLunghezzaSegmento = 50;
constexpr qreal kTargetMs = 1000;

// The elements' diagnostics (one line per segment freed at the end) would bury the figures.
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
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    Scene* scena = win.getScene();
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    scena->addItem(piano);
    win.mainHdl.append(piano);
    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kElementi);
    for (int i = 0; i < kElementi; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaSegmento, 0)), piano, &win);
        s->setSelectableMovable();
        // As a drawn or opened segment does: the first selection makes its grips.
        s->addHandles();
        segmenti.append(s);
    }

    QElapsedTimer cronometro;
    cronometro.start();
    win.selezionaTutto = true;
    for (CTipoSegRec* s : std::as_const(segmenti))
        s->setSelected(true);
    win.selezionaTutto = false;
    const qreal selezioneMs = millisecondi(cronometro);
    const QList<CTipiElementi*> elementi = scena->listSelectedItem();
    const qreal elencoMs = millisecondi(cronometro);
    const QList<QGraphicsItem*> principali = scena->listSelectedItemPrincipali();
    const qreal principaliMs = millisecondi(cronometro);
    scena->controlloStatoIconeBlocco();
    const qreal bloccoMs = millisecondi(cronometro);
    const qreal totaleMs = selezioneMs + elencoMs + principaliMs + bloccoMs;

    QTextStream out(stdout);
    out << "select all, " << kElementi << " segments on one floor\n";
    out << "  selecting: " << QString::number(selezioneMs, 'f', 1) << " ms\n";
    out << "  listSelectedItem (" << elementi.size() << "): " << QString::number(elencoMs, 'f', 1) << " ms\n";
    out << "  listSelectedItemPrincipali (" << principali.size() << "): " << QString::number(principaliMs, 'f', 1)
        << " ms\n";
    out << "  lock buttons: " << QString::number(bloccoMs, 'f', 1) << " ms\n";
    out << "  total: " << QString::number(totaleMs, 'f', 1) << " ms (target " << kTargetMs << " ms)\n";
    return elementi.size() == kElementi && principali.size() == kElementi ? 0 : 1;
}
