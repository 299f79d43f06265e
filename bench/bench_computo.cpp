// The quantity take-off of a 10,000-element building shown in its window: walls with a door
// and a window and a three-layer build-up, slabs, 3D objects with contents. Prints the
// milliseconds of the report and of its first layout against the target.
#include "app/mainwindow.h"
#include "building/windowcomputo.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolButton>

namespace {
constexpr int kElementi = 10000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 700;
constexpr qreal kTargetMs = 1000;

// Drops the messages Qt would otherwise print, which would mix with the figures and add their own
// cost to the timings.
void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    // The index of the floor just appended, so it has to follow the append.
    win.pnAtt = int(win.mainHdl.size()) - 1;
    // The elements below are given categories 1, 2 and 3, which match the positions of the walls,
    // slabs and furnishings here. Position 0 is left blank, so reordering the list means changing
    // those numbers too.
    win.listaCategorie = {QString(), QStringLiteral("Murature"), QStringLiteral("Solai"), QStringLiteral("Arredi")};

    auto* stratigrafia = new CTipoStratigrafia(&win, &win);
    for (int i = 0; i < 3; ++i) {
        auto* s = new CtipoStrato(&win, &win);
        s->codiceStrato = QStringLiteral("S%1").arg(i);
        s->spessore = 10;
        // The middle layer is counted by volume and the outer two by surface, so the report meets
        // both kinds in one wall. Three layers of 10 add up to 30, as do the two 15s given to each
        // wall.
        s->computazione = i == 1 ? CtipoStrato::kComputaVolume : CtipoStrato::kComputaSuperficie;
        s->categoria = 1;
        stratigrafia->strati << s;
    }
    // One opening without a parent serves as the model for all the doors and windows, so it has to
    // outlive the loop.
    CTipoAperturaRec modello(nullptr, &win);
    int elementi = 0;
    // The loop counts elements, not passes: three passes add 3 + 1 + 2 = 6. After 4,998 passes
    // there are 9,996, then a wall makes 9,999 and a slab exactly 10,000. Other amounts per case
    // could overshoot the total.
    for (int i = 0; elementi < kElementi; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        switch (i % 3) {
        case 0: {
            auto* m = new CTipoMurRec(piano, &win);
            m->setPosNoSignal(p);
            m->setLine(QLineF(QPointF(0, 0), QPointF(500, 0)));
            m->setSpessP(15, 15);
            m->refreshSelectionPolygon(-1);
            m->setAltezze(300, 300);
            m->setCategoria(1);
            // Walls come at i = 0, 3, 6 and so on, so the parity of i alternates from one wall to
            // the next: the first is counted by one surface, the second by content.
            m->setTipoDiComputazione(i % 2 ? kContenuto : kUnaSuperficie);
            m->setStratigrafia(stratigrafia);
            m->addOpeningNew(50, 100, &modello)->setAltezza(150);
            m->addOpeningNew(300, 120, &modello)->setAltezza(210);
            m->updateOpening();
            elementi += 3;
            break;
        }
        case 1: {
            // The position is in the polygon's own points, while the wall is moved as an item.
            // QPolygonF makes a closed outline from a rectangle, five points with the first
            // repeated.
            auto* s = new CTipoSolSpezRec(QPolygonF(QRectF(p, QSizeF(600, 400))), piano);
            s->setMyDocument(&win);
            s->setTipo3D(solaio);
            s->setSpessoreSolaio(20);
            s->setCategoria(2);
            s->setTipoDiComputazione(kVolume);
            s->areaPerimetro();
            ++elementi;
            break;
        }
        default: {
            auto* o = new CTipoObjRec(piano, &win);
            o->setCategoria(3);
            o->setTipoDiComputazione(kContenuto);
            // The rectangle is a child of the object, which is counted by its content. The two add
            // 2 to the total.
            auto* r = new CTipoRetRec(QRectF(p, QSizeF(50, 50)), o);
            r->setMyDocument(&win);
            r->setTipoDiComputazione(kSupImpronta);
            r->setCategoria(3);
            r->areaPerimetro();
            elementi += 2;
            break;
        }
        }
    }

    WindowComputo finestra(&win, WindowComputo::kModoComputo);
    finestra.show();
    QElapsedTimer cronometro;
    cronometro.start();
    // The button is found by its object name and used without a null test, so renaming it breaks
    // the bench. click() runs directly connected slots before it returns.
    finestra.findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
    const qreal report = cronometro.nsecsElapsed() / 1e6;
    // Handles the pending layout and paint events. The timer is not restarted, so the second
    // figure includes the first, and it alone decides the exit status.
    QApplication::processEvents();
    const qreal totale = cronometro.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "take-off of " << elementi << " elements: report " << report << " ms, shown " << totale
        << " ms (target " << kTargetMs << " ms), " << finestra.browser()->document()->blockCount() << " lines\n";
    return totale < kTargetMs ? 0 : 1;
}
