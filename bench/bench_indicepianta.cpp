// Editing a big plan: the floors' spatial index and the edits that must stay live. For
// each size (elements over ten floors; 10,000, 100,000 and 1,000,000 unless sizes are
// given as arguments) the drawing is built in a desktop-sized window, then timed: the
// index asked for a ninth of the drawing, the steps of a window selection dragged with the
// mouse, the steps of a wall's grip dragged with the mouse (the view zoomed in on the wall),
// and the undo of a delete of up to 100,000 elements. Each step is given as the event
// handled alone and as the event with the frame it leads to (`viewport()->grab()`). The
// ratios of the largest size to the smallest close the output.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "bench/modellomuri.h"
#include "bench/vistabench.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/indiceelementipiano.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kPiani = 10;
constexpr qreal kLatoCella = 100;
constexpr int kPassiSelezione = 8;
constexpr int kPassiGrip = 8;
constexpr int kCancellatiMassimi = 100000;
constexpr int kRipetizioniIndice = 20;
constexpr int kTaccheSulMuro = 10;
constexpr int kNotch = 120;

struct Serie {
    std::vector<qreal> ms;
    qreal mediana() const
    {
        std::vector<qreal> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v.at(v.size() / 2);
    }
    qreal peggiore() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

struct Passo {
    Serie evento;
    Serie fotogramma;
};

QString testo(const Serie& s)
{
    return QStringLiteral("median %1 ms, worst %2 ms").arg(s.mediana(), 0, 'f', 2).arg(s.peggiore(), 0, 'f', 2);
}

// The event alone, then the frame it leads to.
void misura(Passo& passo, QWidget* viewport, const std::function<void()>& evento)
{
    QElapsedTimer cronometro;
    cronometro.start();
    evento();
    passo.evento.ms.push_back(cronometro.nsecsElapsed() / 1e6);
    viewport->grab();
    passo.fotogramma.ms.push_back(cronometro.nsecsElapsed() / 1e6);
}

// Short segments in a square grid of cells, the same on every floor.
qreal riempi(MainWindow& win, int elementi)
{
    const int perPiano = std::max(1, elementi / kPiani);
    const int perRiga = std::max(1, int(std::ceil(std::sqrt(qreal(perPiano)))));
    for (int p = 0; p < kPiani; ++p) {
        CTipoLucRec* piano = nuovoPianoBench(win, p);
        for (int i = 0; i < perPiano; ++i) {
            const QPointF o((i % perRiga) * kLatoCella, (i / perRiga) * kLatoCella);
            auto* segmento =
                new CTipoSegRec(QLineF(o, o + QPointF(kLatoCella * 0.6, kLatoCella * (i % 2) * 0.6)), piano, &win);
            // As a document read from its file makes them.
            segmento->setSelectableMovable();
        }
    }
    win.pnAtt = kPiani - 1;
    return perRiga * kLatoCella;
}

struct Risultato {
    int elementi = 0;
    qreal indiceMs = 0;
    Passo selezione;
    Passo grip;
    qreal annullaMs = 0;
    int cancellati = 0;
};

Risultato misuraDimensione(int elementi, QTextStream& out)
{
    Risultato r;
    r.elementi = elementi;
    auto win = std::make_unique<FinestraBench>();
    mostraConVistaDesktop(*win);
    GraphicsView* vista = win->m_view;
    QWidget* viewport = vista->viewport();
    const qreal lato = riempi(*win, elementi);
    win->gPOG.areaLavoro = QRectF(-lato / 2, -lato / 2, 2 * lato, 2 * lato);
    win->impostaAreaLavoro();
    CTipoLucRec* piano = win->currentLayer();
    CTipoMurRec* muro = modelloMuri::nuovoMuro(*win, piano, QPointF(-600, -600));
    muro->setSelectableMovable();
    vista->fitInView(QRectF(-700, -700, lato + 800, lato + 800), Qt::KeepAspectRatio);
    QApplication::processEvents();
    viewport->grab();

    // The index alone, asked for a ninth of the drawing.
    piano->indiceElementi();
    QElapsedTimer cronometro;
    cronometro.start();
    size_t trovati = 0;
    for (int i = 0; i < kRipetizioniIndice; ++i)
        trovati += piano->indiceElementi().elementiIn(QRectF(0, 0, lato / 3, lato / 3)).size();
    r.indiceMs = cronometro.nsecsElapsed() / 1e6 / kRipetizioniIndice;

    // A window selection over a ninth of the drawing, at the whole drawing's zoom.
    // The segments' button arms the selection for segments, as a user picks them.
    win->ui->toolButton_Linea->click();
    win->ui->toolButton_Freccia->click();
    const QPoint inizio = vista->mapFromScene(QPointF(-2 * kLatoCella, -2 * kLatoCella));
    const QPoint fine = vista->mapFromScene(QPointF(lato / 3, lato / 3));
    misura(r.selezione, viewport, [&] { QTest::mousePress(viewport, Qt::LeftButton, {}, inizio); });
    for (int i = 1; i <= kPassiSelezione; ++i) {
        const QPoint p = inizio + (fine - inizio) * i / kPassiSelezione;
        misura(r.selezione, viewport, [&] { QTest::mouseMove(viewport, p); });
    }
    misura(r.selezione, viewport, [&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, fine); });
    const int selezionati = int(win->getScene()->selectedItems().size());
    win->getScene()->clearSelection();

    // The wall's end grip dragged at a hand's pace, the view zoomed in on the wall.
    const QPointF mezzo = muro->mapToScene(muro->line().center());
    vista->centerOn(mezzo);
    for (int i = 0; i < kTaccheSulMuro; ++i) {
        const QPoint c = vista->mapFromScene(mezzo);
        QWheelEvent e(c, viewport->mapToGlobal(c), QPoint(), QPoint(0, kNotch), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    }
    vista->centerOn(mezzo);
    QApplication::processEvents();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, vista->mapFromScene(mezzo));
    QApplication::processEvents();
    const QPoint presa = vista->mapFromScene(muro->mapToScene(muro->line().p2()));
    QTest::mouseMove(viewport, presa);
    QTest::mousePress(viewport, Qt::LeftButton, {}, presa);
    QTest::qWait(300);
    for (int i = 1; i <= kPassiGrip; ++i) {
        const QPoint p = presa + QPoint(6 * i, 4 * i);
        misura(r.grip, viewport, [&] { QTest::mouseMove(viewport, p); });
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, presa + QPoint(6 * kPassiGrip, 4 * kPassiGrip));
    win->getScene()->clearSelection();

    // A delete of up to 100,000 elements of the active floor, then its undo.
    const QList<QGraphicsItem*> figli = piano->childItems();
    r.cancellati = std::min<int>(kCancellatiMassimi, int(figli.size()) - 1);
    for (int i = 0; i < r.cancellati; ++i)
        figli.at(i)->setSelected(true);
    QApplication::processEvents();
    win->ui->actionCancella->trigger();
    QApplication::processEvents();
    viewport->grab();
    cronometro.restart();
    win->ui->actionAnnulla->trigger();
    piano->indiceElementi();
    viewport->grab();
    r.annullaMs = cronometro.nsecsElapsed() / 1e6;

    out << elementi << " elements: index for a ninth " << r.indiceMs << " ms (" << trovati / kRipetizioniIndice
        << " found); window selection (" << selezionati << " selected) event " << testo(r.selezione.evento)
        << ", with frame " << testo(r.selezione.fotogramma) << "; grip drag event " << testo(r.grip.evento)
        << ", with frame " << testo(r.grip.fotogramma) << "; undo of a delete of " << r.cancellati << ": "
        << qRound(r.annullaMs) << " ms\n";
    out.flush();
    win.release()->deleteLater();
    return r;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    std::vector<int> dimensioni;
    for (int i = 1; i < argc; ++i)
        dimensioni.push_back(QByteArray(argv[i]).toInt());
    if (dimensioni.empty())
        dimensioni = {10000, 100000, 1000000};
    std::vector<Risultato> risultati;
    for (int d : dimensioni)
        risultati.push_back(misuraDimensione(d, out));
    const Risultato& primo = risultati.front();
    const Risultato& ultimo = risultati.back();
    auto rapporto = [](qreal a, qreal b) { return b > 0 ? a / b : 0; };
    out << "ratio " << ultimo.elementi << " to " << primo.elementi << ": index "
        << rapporto(ultimo.indiceMs, primo.indiceMs) << ", window-selection event "
        << rapporto(ultimo.selezione.evento.mediana(), primo.selezione.evento.mediana()) << ", grip event "
        << rapporto(ultimo.grip.evento.mediana(), primo.grip.evento.mediana()) << "\n";
    return 0;
}
