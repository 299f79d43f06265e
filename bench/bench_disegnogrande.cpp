// A big drawing on the plan: 1,000,000 elements on ten floors (on each floor 90,000
// segments and 10,000 texts, the segments drawing a plan's grid of rooms and the texts
// naming them). The drawing is saved with the document save, then opened into a window of
// desktop size; the figures are the open, the main window's loss and return of the focus, the frames of zoom steps (the view's Control
// wheel, in, back out, then out past the whole drawing to zooms the view never had and back), of pans (the scroll bars) and of a window selection (a rubber band dragged with
// the mouse in selection mode), and the memory the process holds. A frame is the event
// handled plus what it left to paint, painted and put on screen as the event loop does it
// (the repaint request it posted): a zoom paints the whole view, a pan the strip its scroll
// brought into view, a window selection what it changed. An argument sets the elements of each floor
// (a multiple of ten), for profiling at a smaller scale; a second one, "apertura", ends
// the run after the open, "selezione" goes from the open straight to the window selection (which
// prints the monotonic clock at its press, its first move and its end, to cut a profile), and
// "pan" goes from the open straight to the pans over the whole drawing (printing the monotonic
// clock at their start and end), "grip" goes from the open straight to the last figure: a
// wall's grip dragged at a room's scale (press, moves, release, each a frame, every one of them
// within its target), on two walls in an L added to the open drawing's current floor, then
// the drag undone with Ctrl+Z; the press, the release and the undo print the monotonic
// clock's time as they start, to cut a profile of the run to them. With "confronto" first, the run measures
// 10,000, 100,000 and 1,000,000 elements (or the elements a floor that follow) each in a process
// of its own and prints the frames' medians with their ratios to the smallest size; the
// 1,000,000 run holds about 5 GB. "annulla" puts the drawing's elements on one floor, then
// from the open selects them all with Ctrl+A, deletes them with the Delete key and times the
// Ctrl+Z that brings them back. TAVEM_DISEGNO_COPIA names a file that keeps a copy of the
// saved drawing.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "bench/confrontodimensioni.h"
#include "bench/finestradocumento.h"
#include "bench/misurebench.h"
#include "bench/vistabench.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "platform/system/memoriasistema.h"
#include "platform/system/paginegrandi.h"
#include "scene/recthandle.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {
constexpr int kPiani = 10;
constexpr int kElementiPerPiano = 100000;
// In every kCiclo elements of a floor, the last one is a text.
constexpr int kCiclo = 10;
// Rooms of kLatoStanza cm in a square grid: each room gets its run of kCiclo elements
// (nine walls' lines, partitions and furniture lines, and its name).
constexpr qreal kLatoStanza = 400;
// The plan's viewport, as large as a desktop window.
constexpr int kLarghezzaVista = 1600;
constexpr int kAltezzaVista = 1000;
constexpr int kNotch = 120;
constexpr int kPassiZoom = 12;
constexpr int kGiriMassimiAffinare = 100000;
constexpr int kPassiPan = 10;
constexpr int kPassoPanPixel = 200;
constexpr int kPassiSelezione = 8;
constexpr int kPassiGrip = 20;
constexpr int kPassoGripPixel = 4;
constexpr int kPassiAvvicinamento = 6;
constexpr qreal kMezzoSpessoreMuro = 15;
constexpr unsigned long kAttesaPresaMs = 250;
constexpr qreal kObiettivoGripMs = 16;
constexpr qreal kObiettivoApriMs = 10000;
constexpr qreal kObiettivoFotogrammaMs = 50;
constexpr qreal kObiettivoAnnullaMs = 1000;

// The nine lines of a room at `o`: its four sides, two partitions and three furniture
// lines.
void lineeStanza(QPointF o, QLineF (&linee)[kCiclo - 1])
{
    const qreal l = kLatoStanza;
    linee[0] = QLineF(o, o + QPointF(l, 0));
    linee[1] = QLineF(o + QPointF(l, 0), o + QPointF(l, l));
    linee[2] = QLineF(o + QPointF(l, l), o + QPointF(0, l));
    linee[3] = QLineF(o + QPointF(0, l), o);
    linee[4] = QLineF(o + QPointF(l / 2, 0), o + QPointF(l / 2, l / 3));
    linee[5] = QLineF(o + QPointF(0, l / 2), o + QPointF(l / 3, l / 2));
    linee[6] = QLineF(o + QPointF(l * 0.6, l * 0.6), o + QPointF(l * 0.9, l * 0.6));
    linee[7] = QLineF(o + QPointF(l * 0.9, l * 0.6), o + QPointF(l * 0.9, l * 0.9));
    linee[8] = QLineF(o + QPointF(l * 0.6, l * 0.9), o + QPointF(l * 0.6, l * 0.6));
}

void riempi(MainWindow& win, int piani, int elementiPerPiano)
{
    const int stanzePerPiano = elementiPerPiano / kCiclo;
    const int stanzePerRiga = std::max(1, int(std::lround(std::sqrt(qreal(stanzePerPiano)))));
    for (int p = 0; p < piani; ++p) {
        CTipoLucRec* piano = nuovoPianoBench(win, p);
        for (int s = 0; s < stanzePerPiano; ++s) {
            const QPointF o((s % stanzePerRiga) * kLatoStanza, (s / stanzePerRiga) * kLatoStanza);
            QLineF linee[kCiclo - 1];
            lineeStanza(o, linee);
            for (const QLineF& linea : linee)
                new CTipoSegRec(linea, piano, &win);
            auto* testo = new CTipoTxtRec(piano, &win);
            testo->setPlainText(QStringLiteral("Vano %1.%2").arg(p).arg(s));
            testo->setPos(o + QPointF(kLatoStanza / 4, kLatoStanza / 4));
        }
    }
    win.pnAtt = piani - 1;
}

struct Serie {
    std::vector<qreal> ms;
    qreal peggiore() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    qreal mediana() const
    {
        std::vector<qreal> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v.at(v.size() / 2);
    }
};

QString cifre(const Serie& s)
{
    return QStringLiteral("median %1 ms, worst %2 ms over %3 frames (target %4 ms a frame)")
        .arg(s.mediana(), 0, 'f', 1)
        .arg(s.peggiore(), 0, 'f', 1)
        .arg(s.ms.size())
        .arg(kObiettivoFotogrammaMs);
}

// The event handled, then the frame it leads to.
qreal fotogramma(const std::function<void()>& evento)
{
    QElapsedTimer cronometro;
    cronometro.start();
    evento();
    // What the event posted (the scene's reports of what changed) goes out before the
    // frame, as the event loop does before it paints; then the repaint request the event and
    // those reports left. Repainting the whole view instead would compose every tile again
    // after a scroll has moved them on screen already.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return cronometro.nsecsElapsed() / 1e6;
}

// Seconds of the monotonic clock (the one `perf record -k CLOCK_MONOTONIC` stamps its samples
// with): a profile of the whole run is then cut to one frame with `perf script --time`.
qreal orologioMonotono()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qreal(t.tv_sec) + qreal(t.tv_nsec) / 1e9;
}

void ruota(GraphicsView* vista, int delta)
{
    const QPoint centro(vista->viewport()->width() / 2, vista->viewport()->height() / 2);
    QWheelEvent evento(centro, vista->viewport()->mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vista->viewport(), &evento);
}

CTipoMurRec* muroBench(MainWindow& win, CTipoLucRec* piano, QLineF asse)
{
    auto* muro = new CTipoMurRec(piano, &win);
    muro->setPosNoSignal(asse.p1());
    muro->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
    muro->setSpessP(kMezzoSpessoreMuro, kMezzoSpessoreMuro);
    muro->refreshSelectionPolygon(-1);
    // As the floor makes the elements it takes in.
    muro->setSelectableMovable();
    return muro;
}

void mouse(QWidget* viewport, QEvent::Type tipo, QPoint p, Qt::MouseButton tasto, Qt::MouseButtons premuti)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(viewport->mapToGlobal(p)), tasto, premuti, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
}

// The grip of vertex `indice` of `elemento`, or null.
RectHandle* gripDi(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* figlio : elemento->childItems())
        if (auto* g = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
            g && !g->daParte() && g->index() == indice)
            return g;
    return nullptr;
}

// A key pressed on the plan, as a user presses it with the plan in focus, and the frame
// it leads to.
qreal tastoConFotogramma(MainWindow& win, GraphicsView* vista, Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    if (!win.isActiveWindow()) {
        win.activateWindow();
        if (!QTest::qWaitForWindowActive(&win))
            qWarning("the window did not become active");
    }
    vista->setFocus(Qt::MouseFocusReason);
    // What the key posts (the panel's and the 3D view's updates) is part of its answer.
    return fotogramma([&] {
        QTest::keyClick(vista->viewport(), tasto, modificatori);
        QApplication::processEvents();
    });
}

// Two walls in an L inside the room at the drawing's middle, the first one picked with a
// click would at a room's scale, then its free end's grip dragged: the frames of the moves.
Serie trascinaGrip(MainWindow& win, GraphicsView* vista, qreal lato, QTextStream& out)
{
    Serie passi;
    CTipoLucRec* piano = win.currentLayer();
    const QPointF o(std::floor(lato / 2 / kLatoStanza) * kLatoStanza, std::floor(lato / 2 / kLatoStanza) * kLatoStanza);
    // Clear of the room's lines and name.
    const QLineF primo(o + QPointF(kLatoStanza * 0.375, kLatoStanza * 0.45), o + QPointF(kLatoStanza * 0.875, kLatoStanza * 0.45));
    const QLineF secondo(primo.p2(), o + QPointF(kLatoStanza * 0.875, kLatoStanza * 0.1));
    CTipoMurRec* muro = muroBench(win, piano, primo);
    muroBench(win, piano, secondo);
    win.ui->toolButton_Freccia->click();
    vista->centerOn(primo.center());
    for (int i = 0; i < 2 * kPassiZoom; ++i)
        ruota(vista, kNotch);
    vista->centerOn(primo.center());
    QWidget* viewport = vista->viewport();
    // Picked as a click picks it: selected, with its grips.
    muro->selectItem();
    muro->addHandles();
    vista->viewport()->grab();
    RectHandle* grip = muro->isSelected() ? gripDi(muro, 0) : nullptr;
    if (!grip) {
        out << "grip drag: the wall was not picked (" << win.getScene()->selectedItems().size()
            << " items selected) or has no grip at its start\n";
        return passi;
    }
    const QPoint inizio = vista->mapFromScene(grip->sceneBoundingRect().center());
    const QLineF primaDelTrascinamento = muro->getAxeScene();
    // The pointer comes onto the grip with no button held: each move asks what lies under it.
    Serie avvicinamento;
    for (int i = kPassiAvvicinamento; i >= 0; --i) {
        const QPoint q = inizio + QPoint(kPassoGripPixel * i, 0);
        QElapsedTimer evento;
        evento.start();
        mouse(viewport, QEvent::MouseMove, q, Qt::NoButton, Qt::NoButton);
        avvicinamento.ms.push_back(evento.nsecsElapsed() / 1e6);
    }
    out << "pointer moves over the plan, no button held (event alone): median "
        << QString::number(avvicinamento.mediana(), 'f', 2) << " ms, worst "
        << QString::number(avvicinamento.peggiore(), 'f', 2) << " ms\n";
    const qreal premutoA = orologioMonotono();
    passi.ms.push_back(
        fotogramma([&] { mouse(viewport, QEvent::MouseButtonPress, inizio, Qt::LeftButton, Qt::LeftButton); }));
    // A hand holds the press a moment before it drags: the scene takes moves that come
    // at once for a shaky click.
    QThread::msleep(kAttesaPresaMs);
    QPoint p = inizio;
    // The move's own handling apart from the frame it leads to: the repaint is the view's.
    Serie soloEvento;
    for (int i = 1; i <= kPassiGrip; ++i) {
        p = inizio + QPoint(-kPassoGripPixel * i, kPassoGripPixel * i / 2);
        QElapsedTimer evento;
        passi.ms.push_back(fotogramma([&] {
            evento.start();
            mouse(viewport, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            soloEvento.ms.push_back(evento.nsecsElapsed() / 1e6);
        }));
    }
    const qreal rilasciatoA = orologioMonotono();
    passi.ms.push_back(
        fotogramma([&] { mouse(viewport, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }));
    out << "grip moves handled (without their repaint): median " << QString::number(soloEvento.mediana(), 'f', 2)
        << " ms, worst " << QString::number(soloEvento.peggiore(), 'f', 2) << " ms\n";
    Serie mosse;
    mosse.ms.assign(passi.ms.begin() + 1, passi.ms.end() - 1);
    out << "press " << ms(passi.ms.front()) << " (monotonic clock " << QString::number(premutoA, 'f', 3)
        << " s), moves median " << ms(mosse.mediana()) << " worst " << ms(mosse.peggiore()) << ", release "
        << ms(passi.ms.back()) << " (monotonic clock " << QString::number(rilasciatoA, 'f', 3) << " s)\n";
    // The drag replaced the wall by its copy: the wall dragged is the one selected now.
    const QList<QGraphicsItem*> scelti = win.getScene()->selectedItems();
    auto* trascinato = scelti.size() == 1 ? dynamic_cast<CTipoMurRec*>(scelti.first()) : nullptr;
    const QLineF dopo = trascinato ? trascinato->getAxeScene() : QLineF();
    out << "wall axis before the drag " << primaDelTrascinamento.p1().x() << "," << primaDelTrascinamento.p1().y()
        << " after " << dopo.p1().x() << "," << dopo.p1().y() << "\n";
    // The drag's undo, as a user gives it: the wall is back where the press found it.
    const qreal annullatoA = orologioMonotono();
    const qreal annullaMs = tastoConFotogramma(win, vista, Qt::Key_Z, Qt::ControlModifier);
    const bool tornato = muro->isVisible() && !muro->deleted() && muro->getAxeScene() == primaDelTrascinamento
        && (!trascinato || !trascinato->isVisible());
    out << "Ctrl+Z after the drag " << ms(annullaMs) << " (monotonic clock " << QString::number(annullatoA, 'f', 3)
        << " s): the wall " << (tornato ? "is back where it was" : "did NOT come back where it was") << "\n";
    if (!tornato)
        passi.ms.clear();
    return passi;
}

// A window selection over a ninth of the drawing, at the zoom the view has: press, moves and
// release of a rubber band in selection mode, each a frame.
Serie selezionaConFinestra(MainWindow& win, GraphicsView* vista, qreal lato, QTextStream& out)
{
    win.ui->toolButton_Freccia->click();
    // Pans may have moved the view: the drawing comes back to its middle.
    vista->centerOn(QPointF(lato / 2, lato / 2));
    // Sharp there first, as a user finds the view before starting a window: the window's
    // frames would otherwise also carry the filling of the view the scroll brought in.
    vista->viewport()->grab();
    QWidget* viewport = vista->viewport();
    // The band starts on empty ground just off the drawing's corner (a press on an element
    // would take and drag that element) and ends a third of the way across the drawing.
    const QPoint inizio = vista->mapFromScene(QPointF(-kLatoStanza / 2, -kLatoStanza / 2));
    const QPoint fine = vista->mapFromScene(QPointF(lato / 3, lato / 3));
    Serie selezione;
    // Each frame's event apart from the frame: what the selection costs before the paint.
    Serie soloEvento;
    auto passo = [&](const std::function<void()>& evento) {
        selezione.ms.push_back(fotogramma([&] {
            QElapsedTimer cronometro;
            cronometro.start();
            evento();
            soloEvento.ms.push_back(cronometro.nsecsElapsed() / 1e6);
        }));
    };
    const qreal inizioA = orologioMonotono();
    passo([&] { QTest::mousePress(viewport, Qt::LeftButton, {}, inizio); });
    const qreal mosseA = orologioMonotono();
    for (int i = 1; i <= kPassiSelezione; ++i) {
        const QPoint p = inizio + (fine - inizio) * i / kPassiSelezione;
        passo([&] { QTest::mouseMove(viewport, p); });
    }
    passo([&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, fine); });
    const qreal fineA = orologioMonotono();
    out << "window selection over a ninth of the drawing (" << win.getScene()->selectedItems().size()
        << " items selected): " << cifre(selezione) << " (monotonic clock: press " << QString::number(inizioA, 'f', 3)
        << " s, moves " << QString::number(mosseA, 'f', 3) << " s, end " << QString::number(fineA, 'f', 3)
        << " s)\n  each frame (ms), with its event alone:";
    for (std::size_t i = 0; i < selezione.ms.size(); ++i)
        out << " " << QString::number(selezione.ms[i], 'f', 1) << " (" << QString::number(soloEvento.ms[i], 'f', 1)
            << ")";
    out << "\n";
    out.flush();
    return selezione;
}

int visibiliNelPiano(CTipoLucRec* piano)
{
    const QList<QGraphicsItem*> figli = piano->childItems();
    return int(std::count_if(figli.begin(), figli.end(), [](QGraphicsItem* f) { return f->isVisible(); }));
}

// Every element of the floor selected, deleted and brought back: true when the undo is within
// its target and the floor shows again what it showed.
bool annullaCancellazione(MainWindow& win, GraphicsView* vista, QTextStream& out)
{
    CTipoLucRec* piano = win.currentLayer();
    win.ui->toolButton_Freccia->click();
    const int prima = visibiliNelPiano(piano);
    const qreal selezionaMs = tastoConFotogramma(win, vista, Qt::Key_A, Qt::ControlModifier);
    const int selezionati = win.getScene()->selectedItems().size();
    const qreal cancellaMs = tastoConFotogramma(win, vista, Qt::Key_Delete, Qt::NoModifier);
    const int dopoCancella = visibiliNelPiano(piano);
    const qreal annullaMs = tastoConFotogramma(win, vista, Qt::Key_Z, Qt::ControlModifier);
    const int dopoAnnulla = visibiliNelPiano(piano);
    out << "Ctrl+A " << ms(selezionaMs) << " (" << selezionati << " selected), Delete " << ms(cancellaMs) << " ("
        << dopoCancella << " of " << prima << " children visible), Ctrl+Z " << ms(annullaMs) << " (" << dopoAnnulla
        << " visible again, " << win.getScene()->selectedItems().size() << " selected; target "
        << kObiettivoAnnullaMs << " ms)\n";
    out.flush();
    return dopoAnnulla == prima && dopoCancella < prima && annullaMs < kObiettivoAnnullaMs;
}

qint64 megabyteResidenti()
{
    memoriasistema::MemoriaProcesso memoria;
    return memoriasistema::memoriaProcesso(memoria) ? memoria.residente / (1024 * 1024) : -1;
}
} // namespace

int main(int argc, char** argv)
{
    // As the program does: the figures are the ones a user meets.
    pagineGrandi::riavviaSeUtile(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "confronto") {
        QList<int> dimensioni;
        for (int i = 2; i < argc; ++i)
            dimensioni << std::max(kCiclo, QByteArray(argv[i]).toInt());
        if (dimensioni.isEmpty())
            dimensioni = {kElementiPerPiano / 100, kElementiPerPiano / 10, kElementiPerPiano};
        return confrontoDimensioni::confronta(QCoreApplication::applicationFilePath(), dimensioni, kPiani);
    }
    const int elementiPerPiano = argc > 1 ? std::max(kCiclo, QByteArray(argv[1]).toInt()) : kElementiPerPiano;
    const QByteArray modo = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const int piani = modo == "annulla" ? 1 : kPiani;
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    sostituisciBloccoDefaultBench();
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("disegnogrande.tvmc"));
    QElapsedTimer cronometro;
    cronometro.start();
    bool salvato = false;
    {
        FinestraBench sorgente;
        riempi(sorgente, piani, elementiPerPiano);
        const qreal costruzioneMs = millisecondi(cronometro);
        salvato = CSerialize::saveGraphics(percorso, &sorgente);
        const qreal salvaMs = millisecondi(cronometro);
        out << "built " << piani * elementiPerPiano << " elements in " << qRound(costruzioneMs) << " ms, saved in "
            << qRound(salvaMs) << " ms" << (salvato ? "" : " (FAILED)") << ", " << QFileInfo(percorso).size()
            << " bytes\n";
        out.flush();
    }
    // What the source window freed goes back to the system before the open is weighed:
    // the figure is then what the opened drawing holds, as in a program that only opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    millisecondi(cronometro);
    const qint64 mbPrima = megabyteResidenti();

    auto win = std::make_unique<FinestraBench>();
    mostraConVistaDesktop(*win, QSize(kLarghezzaVista, kAltezzaVista));
    GraphicsView* vista = win->m_view;
    // The work area travels in the defaults block, which is a stand-in here: the area a
    // drawing of this size is drawn in (the scene's index covers it) is set by hand.
    const qreal lato = std::ceil(std::sqrt(qreal(elementiPerPiano / kCiclo))) * kLatoStanza;
    win->gPOG.areaLavoro = QRectF(-lato / 2, -lato / 2, 2 * lato, 2 * lato);
    win->impostaAreaLavoro();
    QApplication::processEvents();
    millisecondi(cronometro);
    CTipoLucRec* ultimo = nullptr;
    const bool letto =
        CSerialize::leggiDocumento(percorso, win->getScene(), ultimo) == CSerialize::EsitoLettura::Completo;
    const qreal leggiMs = millisecondi(cronometro);
    // Weighed before and after the first frame: the frame's own caches are the view's.
    const qint64 mbLetto = megabyteResidenti();
    millisecondi(cronometro);
    vista->viewport()->grab();
    const qreal primoMs = millisecondi(cronometro);
    out << "open: read " << qRound(leggiMs) << " ms + first frame " << qRound(primoMs) << " ms = "
        << qRound(leggiMs + primoMs) << " ms (target " << kObiettivoApriMs << " ms)" << (letto ? "" : " (FAILED)")
        << "; " << win->getScene()->items().size() << " scene items, viewport " << vista->viewport()->width() << "x"
        << vista->viewport()->height() << "\n";
    const qint64 mbDopo = megabyteResidenti();
    const qreal elementi = qreal(piani) * elementiPerPiano;
    out << "memory held (VmRSS): " << mbDopo << " MB, " << mbLetto << " MB before the first frame, " << mbPrima
        << " MB before the open\n";
    out << "per element: read " << QString::number(leggiMs * 1000 / elementi, 'f', 1) << " us, held "
        << QString::number((mbDopo - mbPrima) * 1024.0 / elementi, 'f', 2) << " KB ("
        << QString::number((mbLetto - mbPrima) * 1024.0 / elementi, 'f', 2) << " KB before the first frame)\n";
    out.flush();
    // A copy of the drawing for a walk through the real program: saved from the opened
    // window with the window's own defaults block, which the program reads.
    const QString copia = qEnvironmentVariable("TAVEM_DISEGNO_COPIA");
    if (letto && !copia.isEmpty()) {
        CSerialize::sostituisciBloccoDefault({}, {});
        out << "kept a copy in " << copia << (CSerialize::saveGraphics(copia, win.get()) ? "" : " (FAILED)") << "\n";
        sostituisciBloccoDefaultBench();
    }
    // The main window losing and gaining the focus (a dialog, another program): the scene
    // tells its items each time.
    {
        const bool attiva = win->isActiveWindow();
        QEvent primo(attiva ? QEvent::WindowDeactivate : QEvent::WindowActivate);
        QEvent secondo(attiva ? QEvent::WindowActivate : QEvent::WindowDeactivate);
        QElapsedTimer attivazione;
        attivazione.start();
        QApplication::sendEvent(win->getScene(), &primo);
        QApplication::sendEvent(win->getScene(), &secondo);
        out << "window deactivated and activated again: " << QString::number(attivazione.nsecsElapsed() / 1e6, 'f', 1)
            << " ms\n";
        out.flush();
    }
    // A second argument "apertura" stops here, for profiling the open alone.
    if (modo == "apertura") {
        win.release();
        return letto ? 0 : 1;
    }

    if (modo == "annulla") {
        const bool entro = annullaCancellazione(*win, vista, out);
        win.release();
        return letto && entro ? 0 : 1;
    }

    // Pans at the whole drawing and at a room's scale.
    auto pan = [vista](Serie& serie) {
        for (int i = 0; i < kPassiPan; ++i) {
            QScrollBar* barra = i % 2 == 0 ? vista->horizontalScrollBar() : vista->verticalScrollBar();
            serie.ms.push_back(fotogramma([barra] { barra->setValue(barra->value() + kPassoPanPixel); }));
        }
    };

    if (modo == "pan") {
        const qreal inizioA = orologioMonotono();
        Serie panTutto;
        pan(panTutto);
        out << "pan over the whole drawing: " << cifre(panTutto) << " (monotonic clock: start "
            << QString::number(inizioA, 'f', 3) << " s, end " << QString::number(orologioMonotono(), 'f', 3) << " s)\n";
        out.flush();
        win.release();
        return letto && panTutto.mediana() < kObiettivoFotogrammaMs ? 0 : 1;
    }

    if (modo == "selezione") {
        // The first frame of the open view made, as the runs before the selection leave it.
        vista->centerOn(QPointF(lato / 2, lato / 2));
        vista->viewport()->grab();
        const Serie selezione = selezionaConFinestra(*win, vista, lato, out);
        win.release();
        return letto && selezione.mediana() < kObiettivoFotogrammaMs ? 0 : 1;
    }

    if (modo == "grip") {
        const Serie grip = trascinaGrip(*win, vista, lato, out);
        out << "wall grip drag at a room's scale: " << cifre(grip) << " (target " << kObiettivoGripMs << " ms)\n";
        out.flush();
        win.release();
        return letto && !grip.ms.empty() && grip.peggiore() < kObiettivoGripMs ? 0 : 1;
    }

    // Zoom: in from the whole drawing, then back out. A step's frame shows the drawing at
    // once (scaled from the zoom before where its tiles are not made yet); the frames that
    // follow, as the event loop gives them, sharpen it: both are measured.
    Serie zoomDentro, zoomFuori, nitidoDentro, nitidoFuori;
    auto passoZoom = [vista](int delta, Serie& serie, Serie& nitido) {
        QElapsedTimer cronometro;
        cronometro.start();
        serie.ms.push_back(fotogramma([vista, delta] { ruota(vista, delta); }));
        // The sharpening frames come from the event loop, as on screen.
        for (int giri = 0; giri < kGiriMassimiAffinare && !vista->fotogrammaCompleto(); ++giri)
            QApplication::processEvents();
        nitido.ms.push_back(cronometro.nsecsElapsed() / 1e6);
    };
    for (int i = 0; i < kPassiZoom; ++i)
        passoZoom(kNotch, zoomDentro, nitidoDentro);
    for (int i = 0; i < kPassiZoom; ++i)
        passoZoom(-kNotch, zoomFuori, nitidoFuori);
    out << "zoom in, " << kPassiZoom << " notches from the whole drawing: " << cifre(zoomDentro) << "\n";
    out << "  each step until sharp: " << cifre(nitidoDentro) << "\n";
    out << "zoom out, back to the whole drawing: " << cifre(zoomFuori) << "\n";
    out << "  each step until sharp: " << cifre(nitidoFuori) << "\n";
    // Past the whole drawing, each step smaller than any zoom the view had, and back.
    Serie zoomOltre, nitidoOltre, zoomRitorno, nitidoRitorno;
    for (int i = 0; i < kPassiZoom; ++i)
        passoZoom(-kNotch, zoomOltre, nitidoOltre);
    for (int i = 0; i < kPassiZoom; ++i)
        passoZoom(kNotch, zoomRitorno, nitidoRitorno);
    out << "zoom out past the whole drawing, " << kPassiZoom << " notches (to " << vista->scala()
        << " px/cm): " << cifre(zoomOltre) << "\n";
    out << "  each step until sharp: " << cifre(nitidoOltre) << "\n";
    out << "zoom back in to the whole drawing: " << cifre(zoomRitorno) << "\n";
    out << "  each step until sharp: " << cifre(nitidoRitorno) << "\n";
    out.flush();

    Serie panTutto, panVicino;
    pan(panTutto);
    for (int i = 0; i < 2 * kPassiZoom; ++i)
        ruota(vista, kNotch);
    vista->viewport()->grab();
    pan(panVicino);
    out << "pan over the whole drawing: " << cifre(panTutto) << "\n";
    out << "pan zoomed in " << 2 * kPassiZoom << " notches (" << vista->scala() << " px/cm): " << cifre(panVicino)
        << "\n";
    out.flush();

    // A window selection over a ninth of the drawing, at the whole drawing's zoom.
    for (int i = 0; i < 2 * kPassiZoom; ++i)
        ruota(vista, -kNotch);
    const Serie selezione = selezionaConFinestra(*win, vista, lato, out);
    win->getScene()->clearSelection();
    const Serie grip = trascinaGrip(*win, vista, lato, out);
    out << "wall grip drag at a room's scale: " << cifre(grip) << " (target " << kObiettivoGripMs << " ms)\n";
    out << "memory held (VmRSS) at the end: " << megabyteResidenti() << " MB\n";
    out << confrontoDimensioni::rigaMediane({{QStringLiteral("zoom-in"), zoomDentro.mediana()},
                                             {QStringLiteral("zoom-out"), zoomFuori.mediana()},
                                             {QStringLiteral("zoom-far-out"), zoomOltre.mediana()},
                                             {QStringLiteral("zoom-far-back"), zoomRitorno.mediana()},
                                             {QStringLiteral("zoom-sharp"), std::max({nitidoDentro.mediana(), nitidoFuori.mediana(), nitidoOltre.mediana(), nitidoRitorno.mediana()})},
                                             {QStringLiteral("pan"), panTutto.mediana()},
                                             {QStringLiteral("pan-near"), panVicino.mediana()},
                                             {QStringLiteral("selection"), selezione.mediana()},
                                             {QStringLiteral("grip"), grip.mediana()}})
        << "\n";
    out.flush();

    CSerialize::sostituisciBloccoDefault({}, {});
    const bool entro = salvato && letto && leggiMs + primoMs < kObiettivoApriMs;
    const qreal peggiore = std::max({zoomDentro.peggiore(), zoomFuori.peggiore(), zoomOltre.peggiore(),
                                     zoomRitorno.peggiore(), panTutto.peggiore(),
                                     panVicino.peggiore(), selezione.peggiore()});
    // The window and its million items are left to the process's end.
    win.release();
    return entro && peggiore < kObiettivoFotogrammaMs && !grip.ms.empty() && grip.peggiore() < kObiettivoGripMs ? 0 : 1;
}
