// "Congiungi segmenti contigui" on 100,000 selected segments, in 1,000 chains of 100
// and in one chain, then its undo. Checks that every chain became one polyline through
// all its vertices, and prints the milliseconds of each step against the targets.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUndoStack>
#include <QtGlobal>

#include <cmath>

namespace {
constexpr int kSegmenti = 100000;
constexpr qreal kScala = 100;              // tolerance 0.1 cm
constexpr qreal kPasso = 10;               // cm along a chain
constexpr qreal kZigZag = 5;               // cm across it, every other vertex
constexpr qreal kTraCatene = 50;           // cm between chains
constexpr qreal kTargetCongiungiMs = 2000;
constexpr qreal kTargetAnnullaMs = 1000;

void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

// Restarts the timer at each reading, so a reading gives the time since the previous one and not
// since the start.
qreal millisecondi(QElapsedTimer& cronometro)
{
    const qreal ms = cronometro.nsecsElapsed() / 1e6;
    cronometro.restart();
    return ms;
}

struct Esito {
    qreal congiungiMs = 0;
    qreal annullaMs = 0;
    bool corretto = false;
    QString errore;
};

// The vertex k of chain c: a zig-zag along x, so that no two segments lie on one line.
QPointF vertice(int c, int k)
{
    // Vertex 3 of chain 2 is at (30, 105): three steps along, 100 for the chain and 5 for the odd
    // vertex. The zig-zag stays far below the 50 between chains, so chains never touch.
    return QPointF(kPasso * k, kTraCatene * c + (k % 2) * kZigZag);
}

// Every chain must be one polyline that walks through its vertices in order, one way or
// the other.
bool polilineeGiuste(const QList<CTipoSolSpezRec*>& spezzate, int catene, int perCatena, QString& errore)
{
    // The count is checked first because of the marks below: with as many polylines as chains and
    // no chain met twice, none can be missing.
    if (spezzate.size() != catene) {
        errore = QStringLiteral("%1 polylines instead of %2").arg(spezzate.size()).arg(catene);
        return false;
    }
    QVector<bool> vista(catene, false);
    for (const CTipoSolSpezRec* s : spezzate) {
        const QPolygonF p = s->mapToScene(s->polygon());
        // A chain of 100 segments has 101 vertices, since neighbours share one. A closed polyline
        // is refused even if its points are right.
        if (p.size() != perCatena + 1 || s->chiuso()) {
            errore = QStringLiteral("a polyline of %1 vertices").arg(p.size());
            return false;
        }
        // Rounding absorbs the zig-zag, so either end names the chain: 105 / 50 = 2.1 gives 2.
        const int c = int(std::lround(p.first().y() / kTraCatene));
        // If the first point is not vertex 0, the polyline is taken as reversed and read from the
        // last vertex back. A wrong guess does no harm, because the loop then fails at its first
        // point.
        const bool avanti = p.first() == vertice(c, 0);
        for (int k = 0; k <= perCatena; ++k) {
            if (p.at(k) != vertice(c, avanti ? k : perCatena - k)) {
                errore = QStringLiteral("chain %1 broken at vertex %2").arg(c).arg(k);
                return false;
            }
        }
        // The range tests come before vista.at(c), which must not be called with an index outside
        // the list.
        if (c < 0 || c >= catene || vista.at(c)) {
            errore = QStringLiteral("chain %1 twice").arg(c);
            return false;
        }
        vista[c] = true;
    }
    return true;
}

// Each run builds its own window, so it starts with an empty drawing and undo stack, and one entry
// on the stack can only come from this run.
Esito misura(int catene)
{
    // A whole division: the number of chains must divide 100,000, or fewer segments are drawn than
    // the printed total.
    const int perCatena = kSegmenti / catene;
    MainWindow win;
    win.gPOF.scalaNaturale = kScala;
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kSegmenti);
    // Stays on only while the segments are selected one by one, and is put back before the join is
    // timed.
    win.selezionaTutto = true;
    for (int c = 0; c < catene; ++c) {
        for (int k = 0; k < perCatena; ++k) {
            // Every third segment drawn the other way round.
            const QPointF a = vertice(c, k);
            // Both ends come from vertice, so the end of one segment and the start of the next are
            // exactly equal and the join does not depend on the tolerance.
            const QPointF b = vertice(c, k + 1);
            auto* s = new CTipoSegRec(k % 3 == 0 ? QLineF(b, a) : QLineF(a, b), piano, &win);
            s->setSelectableMovable();
            s->setSelected(true);
            segmenti.append(s);
        }
    }
    win.selezionaTutto = false;

    Esito esito;
    QElapsedTimer cronometro;
    cronometro.start();
    utility::SubCongiungiSegmentiInSpezzate(piano, false, false);
    esito.congiungiMs = millisecondi(cronometro);

    QList<CTipoSolSpezRec*> spezzate;
    // Joined segments stay in memory with their deleted flag set, so the flag, and not the mere
    // presence of an item, tells what the drawing holds. The same pointers are therefore still
    // usable after the undo.
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* s = dynamic_cast<CTipoSolSpezRec*>(figlio);
        if (s && !s->deleted())
            spezzate.append(s);
    }
    bool giusto = polilineeGiuste(spezzate, catene, perCatena, esito.errore) && win.undoStack->count() == 1;
    for (const CTipoSegRec* s : std::as_const(segmenti))
        giusto = giusto && s->deleted();

    // Leaves the time spent on the checks above out of the undo figure.
    cronometro.restart();
    win.undoStack->undo();
    esito.annullaMs = millisecondi(cronometro);
    // The undo must reverse both halves of the join: each segment back and visible, each polyline
    // flagged as deleted.
    for (const CTipoSegRec* s : std::as_const(segmenti))
        giusto = giusto && !s->deleted() && s->isVisible();
    for (const CTipoSolSpezRec* s : std::as_const(spezzate))
        giusto = giusto && s->deleted();
    // Only polilineeGiuste writes a message of its own, so a failure in the other checks gets this
    // general one.
    if (!giusto && esito.errore.isEmpty())
        esito.errore = QStringLiteral("the undo entry or the deleted flags are wrong");
    esito.corretto = giusto;
    return esito;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    bool tuttoGiusto = true;
    // The same 100,000 segments as many short chains and as a single long one, to show a cost that
    // grows with the length of a chain.
    for (int catene : {1000, 1}) {
        const Esito e = misura(catene);
        out << "Congiungi segmenti contigui, " << kSegmenti << " segments in " << catene << " chain(s) of "
            << kSegmenti / catene << "\n";
        out << "  join: " << QString::number(e.congiungiMs, 'f', 1) << " ms (target " << kTargetCongiungiMs << " ms)\n";
        out << "  undo: " << QString::number(e.annullaMs, 'f', 1) << " ms (target " << kTargetAnnullaMs << " ms)\n";
        out << "  polylines: " << (e.corretto ? QStringLiteral("as expected") : e.errore) << "\n";
        out.flush();
        // One wrong run is enough for exit status 1, but both are carried out and printed. Missing
        // a time target does not count as a failure.
        tuttoGiusto = tuttoGiusto && e.corretto;
    }
    return tuttoGiusto ? 0 : 1;
}
