// The plan view's cached floors: the view shows the pixels Qt's own walk would paint after
// every way a change reaches a floor (a drag through the view and its undo and redo, a
// delete and its undo, a direct edit, an element added or removed, a colour, an element's
// and a floor's opacity, a floor hidden, a selection, many selected by a window, a zoom and
// a pan), a window's selection leaves every element filed as it stands, a change repaints only the cells of a tile it meets, and Qt's walk really passes
// over the cached floors, which stay visible to everything else.
#include "core/ctipolucrec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/cachevistapianta.h"
#include "scene/coperturaregioni.h"
#include "scene/graphicsview.h"
#include "scene/indiceelementipiano.h"
#include "scene/pitturaelemento.h"
#include "scene/passaggiopiani.h"
#include "tests/files/ognitipo.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tst_cachepianta {
namespace {

// Channels may round apart by this much: tiles are composed over the ground instead of
// painted onto it.
constexpr int kScartoCanale = 2;
constexpr int kGiriMassimi = 1000;
// Long enough for the window system's frames after a change to be painted.
constexpr int kAttesaFotogrammiMs = 100;

// The grid of segments a window selects many of at once.
constexpr int kMoltiPerLato = 12;
constexpr qreal kPassoMolti = 20;
const QPointF kAngoloMolti(620, -380);

// A plan view whose frames are compared with and without the cache.
class FinestraConfrontata : public FinestraDisegno
{
public:
    FinestraConfrontata()
    {
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kNoMode);
    }
    // What the view shows once every tile is made. As on screen, the frame comes after the
    // events already posted (the scene's reports of what changed).
    QImage conCache()
    {
        CacheVistaPianta::setAbilitata(true);
        QApplication::processEvents();
        QImage immagine = vista->viewport()->grab().toImage();
        for (int i = 0; i < kGiriMassimi && !vista->fotogrammaCompleto(); ++i) {
            QApplication::processEvents();
            immagine = vista->viewport()->grab().toImage();
        }
        return immagine.convertToFormat(QImage::Format_RGB32);
    }
    // What Qt's own walk paints.
    QImage senzaCache()
    {
        CacheVistaPianta::setAbilitata(false);
        QApplication::processEvents();
        const QImage immagine = vista->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        CacheVistaPianta::setAbilitata(true);
        return immagine;
    }
};

// A plan with a faded floor under a floor of every kind, a segment of its own to drag,
// the view framing them all.
class FinestraCache : public FinestraConfrontata
{
public:
    FinestraCache()
    {
        sotto = piano;
        sotto->setOpacity(0.3);
        for (int i = 0; i < 6; ++i) {
            auto* s = new CTipoSegRec(QLineF(-300 + 100 * i, -200, 300, 200 - 60 * i), sotto, this);
            s->setSelectableMovable();
            s->setColorItem(QColor(80, 200, 255));
            s->setTipoLineaInex(1);
        }
        sopra = tavemtest::pianoOgniTipo(*this);
        pnAtt = int(mainHdl.size()) - 1;
        segmento = new CTipoSegRec(sopra, this);
        segmento->setLine(QLineF(-200, 300, 200, 300));
        segmento->aggiornaPos();
        segmento->setSelectableMovable();
        segmento->setColorItem(QColor(255, 240, 120));
        // Drawn at one size on screen: the scene sends its changes to the views directly.
        luce = new CTipoLuceRec(kPointLight, sopra);
        luce->setMyDocument(this);
        luce->setPos(-250, -300);
        vista->inquadra(QRectF(-400, -400, 1400, 900));
    }
    QPoint schermo(QPointF p) const { return vista->mapFromScene(p); }
    // The segment picked and dragged with the mouse, then the selection dropped.
    void trascinaSegmento()
    {
        const QPoint da = schermo(QPointF(0, 300));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, da);
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, da);
        orologioProva.ms += kDopoGuardiaMs;
        QTest::mouseMove(vista->viewport(), da + QPoint(30, 40));
        QTest::mouseMove(vista->viewport(), da + QPoint(60, 80));
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, da + QPoint(60, 80));
        scena()->clearSelection();
    }

    // The segment picked with a click and deleted with the Delete key.
    void cancellaSegmento()
    {
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, schermo(QPointF(0, 300)));
        QVERIFY(segmento->isSelected());
        vista->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(vista->viewport(), Qt::Key_Delete);
        QVERIFY(segmento->deleted());
    }
    // The frame the change is measured from, when a route takes steps before it.
    void fissa() { prima = conCache(); }

    // A grid of short segments in the empty corner above the drawing, more than a report
    // of areas takes one by one.
    std::vector<CTipoSegRec*> molti()
    {
        std::vector<CTipoSegRec*> segmenti;
        for (int i = 0; i < kMoltiPerLato; ++i)
            for (int j = 0; j < kMoltiPerLato; ++j) {
                const QPointF o(kAngoloMolti.x() + i * kPassoMolti, kAngoloMolti.y() + j * kPassoMolti);
                auto* s = new CTipoSegRec(QLineF(o, o + QPointF(kPassoMolti / 2, kPassoMolti / 3)), sopra, this);
                s->setSelectableMovable();
                s->setColorItem(QColor(255, 120, 40));
                segmenti.push_back(s);
            }
        return segmenti;
    }
    // A window dragged with the mouse in selection mode from empty ground round the grid.
    void finestraSuMolti()
    {
        const QPointF da = kAngoloMolti - QPointF(kPassoMolti, kPassoMolti);
        const QPointF a = kAngoloMolti + QPointF(kMoltiPerLato * kPassoMolti, kMoltiPerLato * kPassoMolti);
        QList<QPointF> passi;
        for (int i = 1; i <= 4; ++i)
            passi << da + (a - da) * i / 4;
        finestra(da, passi);
    }
    // A window dragged in selection mode from empty ground through `passi` (scene points).
    void finestra(QPointF da, const QList<QPointF>& passi)
    {
        vista->setDragMode(QGraphicsView::RubberBandDrag);
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, schermo(da));
        orologioProva.ms += kDopoGuardiaMs;
        for (QPointF p : passi)
            QTest::mouseMove(vista->viewport(), schermo(p));
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, schermo(passi.constLast()));
    }
    // Over the whole grid, then drawn back over two thirds of it: what it no longer holds is let go.
    void finestraFuoriEIndietro()
    {
        const QPointF da = kAngoloMolti - QPointF(kPassoMolti, kPassoMolti);
        const QPointF tutto = kAngoloMolti + QPointF(kMoltiPerLato * kPassoMolti, kMoltiPerLato * kPassoMolti);
        finestra(da, {(da + tutto) / 2, tutto, QPointF(tutto.x(), kAngoloMolti.y() + 8.5 * kPassoMolti)});
    }

    CTipoLucRec* sotto = nullptr;
    CTipoLucRec* sopra = nullptr;
    CTipoSegRec* segmento = nullptr;
    CTipoLuceRec* luce = nullptr;
    QImage prima;
    OrologioFermo orologioProva;
};

bool vicini(QRgb p, QRgb q)
{
    return std::abs(qRed(p) - qRed(q)) <= kScartoCanale && std::abs(qGreen(p) - qGreen(q)) <= kScartoCanale
        && std::abs(qBlue(p) - qBlue(q)) <= kScartoCanale;
}

// Pixels of `a` with nothing alike in `b` at their place or beside it. An aliased line's
// pixel on an exact tie may round to its neighbour when the same line is mapped through a
// tile's origin: that is not a difference a user sees, and what a stale tile would show
// (an element where it was, or missing) is.
int soloInA(const QImage& a, const QImage& b, const QRegion& escluse)
{
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (escluse.contains(QPoint(x, y)))
                continue;
            const QRgb p = a.pixel(x, y);
            bool trovato = false;
            for (int dy = -1; dy <= 1 && !trovato; ++dy)
                for (int dx = -1; dx <= 1 && !trovato; ++dx)
                    trovato = b.valid(x + dx, y + dy) && vicini(p, b.pixel(x + dx, y + dy));
            diversi += !trovato;
        }
    return diversi;
}

// The pixels that differ, those of `escluse` left out.
int pixelDiversi(const QImage& a, const QImage& b, const QRegion& escluse = {})
{
    if (a.size() != b.size())
        return a.width() * a.height();
    return soloInA(a, b, escluse) + soloInA(b, a, escluse);
}

// pixelDiversi(visto, atteso), both images kept in /tmp when they differ, to be looked at.
int diversiSalvati(const QImage& visto, const QImage& atteso, const char* nome)
{
    const int diversi = pixelDiversi(visto, atteso);
    if (diversi) {
        visto.save(QStringLiteral("/tmp/cachepianta-%1.png").arg(QLatin1String(nome)));
        atteso.save(QStringLiteral("/tmp/cachepianta-attesa.png"));
    }
    return diversi;
}

// Whether a pixel of `colore` is at `p` or beside it.
bool coloreVicino(const QImage& immagine, QPoint p, QColor colore)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (immagine.valid(p + QPoint(dx, dy)) && vicini(immagine.pixel(p + QPoint(dx, dy)), colore.rgb()))
                return true;
    return false;
}

// Notches of the Control wheel at the middle of the view, as a user zooms.
constexpr int kNotch = 120;
void zoomConRotella(GraphicsView* vista, int tacche)
{
    const QPoint centro = vista->viewport()->rect().center();
    for (int i = 0; i < std::abs(tacche); ++i) {
        QWheelEvent evento(centro, vista->viewport()->mapToGlobal(centro), QPoint(),
                           QPoint(0, tacche > 0 ? kNotch : -kNotch), Qt::NoButton, Qt::ControlModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista->viewport(), &evento);
    }
}
// Far enough out that the drawing shrinks to a tenth of the view and less.
constexpr int kTaccheOltre = -20;

// The device rectangle `item` paints over (with the children drawn with it), painted alone
// as a tile paints it; null when it paints nothing.
QRect pixelDipinti(QGraphicsItem* item, const QTransform& vista, QSize lato, QWidget* widget)
{
    QImage immagine(lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    {
        QPainter pittore(&immagine);
        // Grips are drawn live, over everything, and their changes reach the view apart.
        pitturaElemento::dipingi(&pittore, item, vista, widget, [](const QGraphicsItem* figlio) {
            return eDiTipo(figlio, TYPE_HANDLE) || eDiTipo(figlio, TYPE_CAMERAHANDLE);
        });
    }
    QRect dipinti;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qAlpha(immagine.pixel(x, y)))
                dipinti |= QRect(x, y, 1, 1);
    return dipinti;
}

// Far apart on the plan, each far smaller than a pixel at the zoom it is seen at.
constexpr qreal kPassoMinuti = 4000;
constexpr int kMinutiPerLato = 4;
constexpr qreal kZoomLontano = 0.005;
// Around a dot, Qt's own paint of the element may differ by this many pixels.
constexpr int kIntornoPunto = 2;

using Minuto = std::function<QGraphicsItem*(FinestraDisegno&, QPointF, QColor)>;

// Counts the times it is painted.
class Contato : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* opzione, QWidget* widget) override
    {
        ++volte;
        QGraphicsRectItem::paint(painter, opzione, widget);
    }
    int volte = 0;
};

using Cambio = std::function<void(FinestraCache&)>;

class TestCachePianta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { CacheVistaPianta::setAbilitata(true); }
    void cleanup() { CacheVistaPianta::setAbilitata(true); }

    void theViewShowsWhatQtPaintsAfterEachChange_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::newRow("drag through the view") << Cambio([](FinestraCache& w) {
            w.trascinaSegmento();
            QVERIFY(w.undoStack->count() > 0);
        });
        QTest::newRow("its undo") << Cambio([](FinestraCache& w) {
            w.trascinaSegmento();
            w.fissa();
            w.undoStack->undo();
        });
        QTest::newRow("its redo") << Cambio([](FinestraCache& w) {
            w.trascinaSegmento();
            w.undoStack->undo();
            w.fissa();
            w.undoStack->redo();
        });
        QTest::newRow("direct edit") << Cambio([](FinestraCache& w) { w.segmento->setLine(QLineF(-200, 250, 250, 400)); });
        QTest::newRow("moved") << Cambio([](FinestraCache& w) { w.segmento->moveBy(37, -55); });
        QTest::newRow("element added") << Cambio([](FinestraCache& w) {
            (new CTipoSegRec(QLineF(-350, -350, 350, 350), w.sopra, &w))->setColorItem(Qt::green);
        });
        QTest::newRow("thick slanted segments by the tiles' edges") << Cambio([](FinestraCache& w) {
            // Off the tile corner at the scene's origin, so thick that their strokes reach
            // the tiles beside theirs although their lines keep well off them: a square
            // cap's corner reaches farthest past the line.
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) {
                    const QPointF o(-260 + i * 30, -260 + j * 30);
                    auto* s = new CTipoSegRec(QLineF(o, o + QPointF(40, 25 - 10 * (i % 3))), w.sopra, &w);
                    QPen penna(QColor(30, 140, 60), 160 + 20 * (j % 3));
                    penna.setCapStyle((i + j) % 2 ? Qt::SquareCap : Qt::RoundCap);
                    s->setPen(penna);
                }
        });
        QTest::newRow("element removed") << Cambio([](FinestraCache& w) {
            w.scena()->removeItem(w.segmento);
            delete w.segmento;
            w.segmento = nullptr;
        });
        QTest::newRow("deleted with the Delete key") << Cambio([](FinestraCache& w) { w.cancellaSegmento(); });
        QTest::newRow("its delete undone") << Cambio([](FinestraCache& w) {
            w.cancellaSegmento();
            w.fissa();
            w.undoStack->undo();
        });
        QTest::newRow("colour") << Cambio([](FinestraCache& w) { w.segmento->setColorItem(Qt::red); });
        QTest::newRow("a faded floor's element") << Cambio([](FinestraCache& w) {
            w.sotto->childItems().constFirst()->moveBy(-40, 25);
        });
        QTest::newRow("element opacity") << Cambio([](FinestraCache& w) { w.scena()->changeOpacityItem(w.segmento, 0.4); });
        QTest::newRow("floor opacity") << Cambio([](FinestraCache& w) { w.sotto->setOpacity(0.8); });
        QTest::newRow("floor hidden") << Cambio([](FinestraCache& w) { w.sotto->setVisible(false); });
        QTest::newRow("element hidden") << Cambio([](FinestraCache& w) { w.segmento->setVisible(false); });
        QTest::newRow("selection") << Cambio([](FinestraCache& w) { w.segmento->setSelected(true); });
        QTest::newRow("selection dropped") << Cambio([](FinestraCache& w) {
            w.segmento->setSelected(true);
            w.fissa();
            w.scena()->clearSelection();
        });
        QTest::newRow("many selected by a window") << Cambio([](FinestraCache& w) {
            const auto segmenti = w.molti();
            w.fissa();
            w.finestraSuMolti();
            QVERIFY(w.scena()->selectedItems().size() > coperturaRegioni::kRegioniUnaAUna);
            QVERIFY(w.scena()->selectedItems().size() <= qsizetype(segmenti.size()));
        });
        QTest::newRow("many selected by a window, then dropped") << Cambio([](FinestraCache& w) {
            w.molti();
            w.finestraSuMolti();
            w.fissa();
            w.scena()->clearSelection();
        });
        QTest::newRow("many selected by a window drawn out and back") << Cambio([](FinestraCache& w) {
            const auto segmenti = w.molti();
            w.fissa();
            w.finestraFuoriEIndietro();
            QVERIFY(w.scena()->selectedItems().size() > 0);
            QVERIFY(!segmenti.back()->isSelected());
        });
        QTest::newRow("many selected with one recoloured at once") << Cambio([](FinestraCache& w) {
            const auto segmenti = w.molti();
            w.fissa();
            for (CTipoSegRec* s : segmenti)
                s->setSelected(true);
            w.segmento->setColorItem(Qt::red);
        });
        QTest::newRow("light switched off") << Cambio([](FinestraCache& w) {
            w.luce->setAccesa(false);
            w.luce->update();
        });
        QTest::newRow("light moved") << Cambio([](FinestraCache& w) { w.luce->moveBy(120, 60); });
        QTest::newRow("zoom") << Cambio([](FinestraCache& w) { w.vista->scale(1.37, 1.37); });
        QTest::newRow("zoomed out past the drawing") << Cambio([](FinestraCache& w) {
            zoomConRotella(w.vista, kTaccheOltre);
        });
        QTest::newRow("moved out there") << Cambio([](FinestraCache& w) {
            zoomConRotella(w.vista, kTaccheOltre);
            w.fissa();
            w.segmento->moveBy(600, -400);
        });
        QTest::newRow("selected out there") << Cambio([](FinestraCache& w) {
            zoomConRotella(w.vista, kTaccheOltre);
            w.fissa();
            w.segmento->setSelected(true);
        });
        QTest::newRow("and back in") << Cambio([](FinestraCache& w) {
            zoomConRotella(w.vista, kTaccheOltre);
            w.fissa();
            zoomConRotella(w.vista, -kTaccheOltre);
        });
        QTest::newRow("an item outside the floors") << Cambio([](FinestraCache& w) {
            // As a tracing preview stands: drawn by Qt's own walk over the cached floors.
            w.scena()->addRect(QRectF(-120, 140, 260, 90), QPen(Qt::darkMagenta, 0), QBrush(QColor(40, 90, 200, 120)));
        });
        QTest::newRow("pan") << Cambio([](FinestraCache& w) {
            w.vista->horizontalScrollBar()->setValue(w.vista->horizontalScrollBar()->value() + 173);
            w.vista->verticalScrollBar()->setValue(w.vista->verticalScrollBar()->value() - 91);
        });
    }

    void theViewShowsWhatQtPaintsAfterEachChange()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        QFETCH(Cambio, cambio);
        FinestraCache win;
        QVERIFY(win.esposta);
        // Compared once before the change too: the tiles of the first frame are right.
        win.fissa();
        QCOMPARE(diversiSalvati(win.prima, win.senzaCache(), "primo"), 0);
        cambio(win);
        if (QTest::currentTestFailed())
            return;
        const QImage dopo = win.conCache();
        QCOMPARE(diversiSalvati(dopo, win.senzaCache(), "vista"), 0);
        // The change shows: the comparison is not of two frames alike by chance.
        QVERIFY(pixelDiversi(win.prima, dopo) > 0);
    }

    void subPixelElementsShowAsTheirDot_data()
    {
        QTest::addColumn<Minuto>("minuto");
        QTest::newRow("segment") << Minuto([](FinestraDisegno& w, QPointF p, QColor colore) -> QGraphicsItem* {
            auto* s = new CTipoSegRec(QLineF(p, p + QPointF(30, 20)), w.piano, &w);
            s->setColorItem(colore);
            return s;
        });
        QTest::newRow("text") << Minuto([](FinestraDisegno& w, QPointF p, QColor colore) -> QGraphicsItem* {
            auto* t = new CTipoTxtRec(w.piano, &w);
            t->setPlainText(QStringLiteral("Vano"));
            t->setPos(p);
            t->setColorItem(colore);
            return t;
        });
    }

    // Zoomed far out, an element smaller than a pixel shows as a dot of its colour, and
    // everything else as Qt paints it.
    void subPixelElementsShowAsTheirDot()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        QFETCH(Minuto, minuto);
        FinestraConfrontata win;
        QVERIFY(win.esposta);
        const QColor colore(255, 0, 255);
        std::vector<QGraphicsItem*> minuti;
        for (int i = 0; i < kMinutiPerLato; ++i)
            for (int j = 0; j < kMinutiPerLato; ++j)
                minuti.push_back(minuto(win, QPointF(i * kPassoMinuti, j * kPassoMinuti), colore));
        // Drawn in full at any zoom: they must match Qt's own pixels. The arc's ends lie
        // closer than a pixel, and it is not small.
        const qreal lato = kPassoMinuti * kMinutiPerLato;
        (new CTipoSegRec(QLineF(-kPassoMinuti / 2, lato, lato, -kPassoMinuti / 2), win.piano, &win))
            ->setColorItem(QColor(0, 160, 0));
        auto* arco = new CTipoArcoRec(win.piano, &win);
        arco->setCenter(QPointF(lato / 2, lato / 2));
        arco->setRadius(lato / 3);
        arco->setAngoloIniziale(0);
        arco->setAngoloFinale(359.9);
        arco->ricostruisciPercorso();
        arco->setColorItem(QColor(0, 0, 200));
        win.vista->setTransform(QTransform::fromScale(kZoomLontano, kZoomLontano));
        win.vista->centerOn(lato / 2, lato / 2);
        const QImage vista = win.conCache();
        const QImage attesa = win.senzaCache();
        QRegion intorni;
        for (QGraphicsItem* m : minuti) {
            const QPoint punto = win.vista->mapFromScene(m->mapToScene(m->boundingRect().center()));
            QVERIFY2(coloreVicino(vista, punto, colore), qPrintable(QStringLiteral("no dot at %1,%2").arg(punto.x()).arg(punto.y())));
            intorni += QRect(punto, QSize(1, 1)).adjusted(-kIntornoPunto, -kIntornoPunto, kIntornoPunto, kIntornoPunto);
        }
        const int diversi = pixelDiversi(vista, attesa, intorni);
        if (diversi) {
            vista.save(QStringLiteral("/tmp/cachepianta-lontano-vista.png"));
            attesa.save(QStringLiteral("/tmp/cachepianta-lontano-attesa.png"));
        }
        QCOMPARE(diversi, 0);
    }

    // What a tile finds is what its elements paint: at zooms in, at the first zoom and far
    // out past the drawing, every element of every kind (selected or not) paints within
    // the bounds it is filed under and the tiles' margin around them.
    void paintedExtentLiesWithinTheFiledBoundsAndTheMargin()
    {
        FinestraCache win;
        QVERIFY(win.esposta);
        const QList<QGraphicsItem*> elementi = win.sopra->childItems() + win.sotto->childItems();
        win.segmento->setSelected(true);
        const QSize lato = win.vista->viewport()->size();
        int controllati = 0;
        for (int tacche : {0, 8, -8, kTaccheOltre, kTaccheOltre}) {
            zoomConRotella(win.vista, tacche);
            win.vista->centerOn(QPointF(300, 50));
            const QTransform vista = win.vista->viewportTransform();
            for (QGraphicsItem* elemento : elementi) {
                auto* piano = static_cast<CTipoLucRec*>(elemento->parentItem());
                const QRectF limiti = piano->indiceElementi().limiti(elemento);
                if (!elemento->isVisible() || limiti.isNull() || CachePianta::dalVivo(elemento) != elemento->isSelected())
                    continue;
                const QRect dipinti = pixelDipinti(elemento, vista, lato, win.vista->viewport());
                if (dipinti.isNull())
                    continue;
                const qreal m = CachePianta::kMargineTratto;
                const QRectF concessi = vista.mapRect(limiti).adjusted(-m, -m, m, m);
                QVERIFY2(concessi.contains(QRectF(dipinti)),
                         qPrintable(QStringLiteral("type %1 at %2 px/cm paints over %3,%4 %5x%6 past %7,%8 %9x%10")
                                        .arg(elemento->type()).arg(win.vista->scala())
                                        .arg(dipinti.x()).arg(dipinti.y()).arg(dipinti.width()).arg(dipinti.height())
                                        .arg(concessi.x()).arg(concessi.y()).arg(concessi.width()).arg(concessi.height())));
                ++controllati;
            }
        }
        QVERIFY(controllati > elementi.size());
    }

    // A window's selection leaves every element of the floor filed under the bounds it has
    // then, the labels a selection shows among them: a window over one segment shows its
    // length, one over two segments both lengths (the second one is selected when the
    // selection is already more than one, and classified as two lines at the release), and
    // a window of many leaves nothing stale in the index as it is drawn out and back.
    void aWindowLeavesEveryElementFiledAsItStands()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraCache win;
        QVERIFY(win.esposta);
        const auto segmenti = win.molti();
        auto etichetta = [](QGraphicsItem* e) {
            const QList<QGraphicsItem*> figli = e->childItems();
            return std::any_of(figli.cbegin(), figli.cend(),
                               [](const QGraphicsItem* f) { return eDiTipo(f, TYPE_LABEL) && f->isVisible(); });
        };
        auto filatiComeStanno = [&win] {
            for (QGraphicsItem* e : win.sopra->childItems())
                QVERIFY2(win.sopra->indiceElementi().filatoCon(e, limitiIndicizzati(e)),
                         qPrintable(QStringLiteral("type %1 is filed under old bounds").arg(e->type())));
        };
        win.conCache();
        const QPointF primo = kAngoloMolti;
        // Pressed clear of the grips a first selection leaves: a press on one would drag it.
        const QPointF da = primo - QPointF(kPassoMolti, kPassoMolti);
        // The first segment of the grid alone, its pick band held too.
        const QPointF oltre(1, 1);
        win.finestra(da, {primo, segmenti.front()->sceneBoundingRect().bottomRight() + oltre});
        QCOMPARE(win.scena()->selectedItems().contains(segmenti.front()), true);
        QVERIFY(etichetta(segmenti.front()));
        filatiComeStanno();
        win.scena()->clearSelection();
        win.conCache();
        // It and the next one along the grid's first row: two lines, each with its length.
        win.finestra(da, {primo, segmenti[kMoltiPerLato]->sceneBoundingRect().bottomRight() + oltre});
        QCOMPARE(win.scena()->selectedItems().contains(segmenti[kMoltiPerLato]), true);
        QVERIFY(etichetta(segmenti.front()) && etichetta(segmenti[kMoltiPerLato]));
        filatiComeStanno();
        win.scena()->clearSelection();
        win.conCache();
        win.finestraFuoriEIndietro();
        QVERIFY(win.scena()->selectedItems().size() > coperturaRegioni::kRegioniUnaAUna);
        filatiComeStanno();
        QCOMPARE(pixelDiversi(win.conCache(), win.senzaCache()), 0);
    }

    // A change repaints the cells of a tile it meets and keeps the rest: an element of the
    // same tile away from it is not painted again, and the view shows what Qt paints.
    void aChangeRepaintsOnlyTheCellsItMeets()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraConfrontata win;
        QVERIFY(win.esposta);
        // At one pixel a centimetre, one tile holds both, some cells apart.
        auto* segmento = new CTipoSegRec(QLineF(20, 20, 60, 30), win.piano, &win);
        segmento->setColorItem(QColor(0, 0, 220));
        auto* contato = new Contato(QRectF(180, 180, 30, 30), win.piano);
        win.vista->setTransform(QTransform());
        win.vista->centerOn(128, 128);
        const QImage prima = win.conCache();
        const int volte = contato->volte;
        QVERIFY(volte > 0);
        segmento->moveBy(6, 9);
        const QImage dopo = win.conCache();
        QCOMPARE(contato->volte, volte);
        QVERIFY(pixelDiversi(prima, dopo) > 0);
        QCOMPARE(pixelDiversi(dopo, win.senzaCache()), 0);
    }

    // A shape being drawn follows the pointer by repainting what it covered and covers: the
    // tiles elsewhere stay (a scene repainted whole at every move made the view paint every
    // element again, seconds a move on a large drawing), and the view shows what Qt paints.
    void aShapeBeingDrawnRepaintsOnlyWhereItWas_data()
    {
        QTest::addColumn<QString>("strumento");
        QTest::addColumn<QString>("opzione");
        // The gesture up to the moves measured, in pixels from where it starts: "p" a press
        // (held through the moves), "r" a release, "m" a move.
        QTest::addColumn<QString>("gesto");
        const QString cerchi = QStringLiteral("toolButton_Cerchi"), archi = QStringLiteral("toolButton_Archi");
        QTest::newRow("circle from its centre") << cerchi << QStringLiteral("toolButton_cerchiraggio") << QStringLiteral("p0,0");
        QTest::newRow("arc's radius") << archi << QStringLiteral("toolButton_archiraggio") << QStringLiteral("p0,0");
        QTest::newRow("arc's sweep") << archi << QStringLiteral("toolButton_archiraggio") << QStringLiteral("p0,0 m60,0 r60,0");
        QTest::newRow("rectangle") << QStringLiteral("toolButton_Rettangolo") << QStringLiteral("toolButton_rettangolodiagonale_2") << QStringLiteral("p0,0");
        QTest::newRow("stair") << QStringLiteral("toolButton_Scale") << QStringLiteral("toolButtonScaleRettangolo") << QStringLiteral("p0,0");
    }

    void aShapeBeingDrawnRepaintsOnlyWhereItWas()
    {
        QFETCH(QString, strumento);
        QFETCH(QString, opzione);
        QFETCH(QString, gesto);
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraConfrontata win;
        QVERIFY(win.esposta);
        win.vista->setTransform(QTransform());
        win.vista->centerOn(0, 0);
        // In a tile of its own, in the view's far corner.
        const QRect viewport = win.vista->viewport()->rect();
        const QPointF angolo = win.vista->mapToScene(viewport.bottomRight() - QPoint(60, 60));
        auto* contato = new Contato(QRectF(angolo, QSizeF(30, 30)), win.piano);
        for (const QString& nome : {QStringLiteral("toolButton_Disegna"), strumento, opzione}) {
            auto* bottone = win.findChild<QAbstractButton*>(nome);
            QVERIFY2(bottone, qPrintable(nome));
            bottone->click();
        }
        QWidget* schermo = win.vista->viewport();
        const QPoint inizio = viewport.center() - QPoint(viewport.width() / 4, viewport.height() / 4);
        Qt::MouseButtons tenuti = Qt::NoButton;
        // Told to the viewport at once, as the hand's motion comes (Qt Test's own move
        // warps the display's pointer instead).
        const auto invia = [&](QEvent::Type tipo, QPoint dove, Qt::MouseButton tasto) {
            QMouseEvent e(tipo, QPointF(dove), QPointF(schermo->mapToGlobal(dove)), tasto, tenuti, Qt::NoModifier);
            QApplication::sendEvent(schermo, &e);
        };
        const auto muovi = [&](QPoint dove) { invia(QEvent::MouseMove, dove, Qt::NoButton); };
        for (const QString& passo : gesto.split(QLatin1Char(' '))) {
            const QPoint dove = inizio + QPoint(passo.mid(1).section(QLatin1Char(','), 0, 0).toInt(),
                                                passo.mid(1).section(QLatin1Char(','), 1, 1).toInt());
            switch (passo.at(0).toLatin1()) {
            case 'p':
                tenuti = Qt::LeftButton;
                invia(QEvent::MouseButtonPress, dove, Qt::LeftButton);
                break;
            case 'r':
                tenuti = Qt::NoButton;
                invia(QEvent::MouseButtonRelease, dove, Qt::LeftButton);
                break;
            default:
                muovi(dove);
            }
        }
        // The first moves give the shape its first size; the view is settled after them.
        muovi(inizio + QPoint(40, 50));
        muovi(inizio + QPoint(45, 55));
        const QImage prima = win.conCache();
        const int volte = contato->volte;
        QVERIFY(volte > 0);
        muovi(inizio + QPoint(50, 70));
        muovi(inizio + QPoint(55, 80));
        const QImage dopo = win.conCache();
        QCOMPARE(contato->volte, volte);
        QVERIFY(pixelDiversi(prima, dopo) > 0);
        // The measure labels follow the pointer drawn live, at fractions of a pixel where
        // the glyphs of a label may round apart from Qt's own paint of it.
        QRegion etichette;
        for (QGraphicsItem* item : win.scena()->items())
            if (eDiTipo(item, TYPE_LABEL) && item->isVisible())
                etichette += win.vista->mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(-1, -1, 1, 1);
        QCOMPARE(pixelDiversi(dopo, win.senzaCache(), etichette), 0);
        if (tenuti) {
            tenuti = Qt::NoButton;
            invia(QEvent::MouseButtonRelease, inizio + QPoint(55, 80), Qt::LeftButton);
        }
        QTest::keyClick(schermo, Qt::Key_Escape);
    }

    // A frame painted right after an edit, before the scene has reported it (the frame
    // after a press or a release), has the reports delivered first and comes from the
    // tiles: an element away from the edit is not painted again, and the frame shows what
    // Qt paints.
    void aFrameRightAfterAnEditComesFromTheTiles_data()
    {
        QTest::addColumn<QPointF>("spostamento");
        QTest::newRow("a short move") << QPointF(6, 9);
        // Into tiles its old bounds do not meet: only the floor's index, told of the move
        // before the scene's marks were cleared, finds it there.
        QTest::newRow("a move to other tiles") << QPointF(300, 280);
    }

    void aFrameRightAfterAnEditComesFromTheTiles()
    {
        QFETCH(QPointF, spostamento);
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraConfrontata win;
        QVERIFY(win.esposta);
        // As the program's work area fixes it.
        win.scena()->setSceneRect(QRectF(-1000, -1000, 2000, 2000));
        auto* segmento = new CTipoSegRec(QLineF(20, 20, 60, 30), win.piano, &win);
        segmento->setColorItem(QColor(0, 0, 220));
        auto* contato = new Contato(QRectF(180, 180, 30, 30), win.piano);
        win.vista->setTransform(QTransform());
        win.vista->centerOn(128, 128);
        win.conCache();
        const int volte = contato->volte;
        segmento->moveBy(spostamento.x(), spostamento.y());
        QVERIFY(passaggioPiani::cambiInAttesa(win.scena()));
        const QImage subito = win.vista->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(contato->volte, volte);
        QCOMPARE(pixelDiversi(subito, win.senzaCache()), 0);
    }

    // The pixels on screen, as the frames painted so far left them: what a grab would
    // paint afresh cannot show a spot a frame failed to repaint.
    static QImage sulloSchermo(FinestraConfrontata& win)
    {
        QWidget* viewport = win.vista->viewport();
        const QPoint angolo = viewport->mapTo(win.vista, QPoint(0, 0));
        return win.vista->screen()
            ->grabWindow(win.vista->winId(), angolo.x(), angolo.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A frame that leaves tiles to the frames that follow has them paint only those, where
    // they stand by then: a scroll in between has moved them on screen.
    void theFramesThatFollowFinishWhatAFrameLeft()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraCache win;
        QVERIFY(win.esposta);
        // Lines over every tile the view comes to show: a tile left unfinished shows.
        for (int k = -30; k <= 30; ++k) {
            new CTipoSegRec(QLineF(-3000, k * 70, 3000, k * 70 + 35), win.sopra, &win);
            new CTipoSegRec(QLineF(k * 70, -3000, k * 70 + 35, 3000), win.sopra, &win);
        }
        win.fissa();
        const CacheVistaPianta::UnaTesseraAFotogramma unaTessera;
        QScrollBar* orizzontale = win.vista->horizontalScrollBar();
        QScrollBar* verticale = win.vista->verticalScrollBar();
        orizzontale->setValue(orizzontale->value() + 600);
        // The frame on screen alone, not what it leaves to the next ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QVERIFY(!win.vista->fotogrammaCompleto());
        verticale->setValue(verticale->value() + 300);
        for (int i = 0; i < kGiriMassimi && !win.vista->fotogrammaCompleto(); ++i)
            QApplication::processEvents();
        QVERIFY(win.vista->fotogrammaCompleto());
        QCOMPARE(diversiSalvati(sulloSchermo(win), win.senzaCache(), "seguito"), 0);
    }

    // A selected group's corner grips stand at one size on screen outside its bounds: typed
    // smaller in the panel, the group takes them along, and no frame leaves one behind.
    void aGroupTypedSmallerLeavesNoGripBehind()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraConfrontata win;
        QVERIFY(win.esposta);
        win.vista->inquadra(QRectF(-500, -300, 1000, 600));
        // Selection mode with the groups' button down, their page in the panel.
        win.scena()->setMode(kSelectObject);
        for (QToolButton* pulsante : win.findChildren<QToolButton*>())
            if (pulsante->isCheckable())
                pulsante->setChecked(false);
        auto* oggetti = win.findChild<QToolButton*>(QStringLiteral("toolButton_Oggetti"));
        QVERIFY(oggetti);
        oggetti->setCheckable(true);
        oggetti->setChecked(true);
        win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(kOggettoPanel);
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(-400, 0, 400, 0));
        muro->refreshSelectionPolygon(-1);
        muro->setSelectableMovable();
        CTipoObjRec* gruppo = win.createObjFromList({muro}, win.piano, true);
        gruppo->setSelected(true);
        QTest::qWait(kAttesaFotogrammiMs);
        QLineEdit* base = win.findChild<QLineEdit*>(QStringLiteral("lineEditbase"));
        QVERIFY(base);
        QCOMPARE(base->text(), win.FormatLunghezza().formatReal(800));
        base->selectAll();
        QTest::keyClicks(base, QStringLiteral("200"));
        QTest::keyClick(base, Qt::Key_Return);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Base oggetto"));
        // The frames the window system asks for, at its pace, then what they left.
        QTest::qWait(kAttesaFotogrammiMs);
        const QImage mostrata = sulloSchermo(win);
        QCOMPARE(diversiSalvati(mostrata, win.conCache(), "schermo"), 0);
    }

    void qtsWalkPassesOverCachedFloorsOnly()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("this Qt paints every element itself");
        FinestraCache win;
        QVERIFY(win.esposta);
        auto* contato = new Contato(QRectF(-50, -50, 100, 100), win.sopra);
        // Outside the floors, one in view and one off it: Qt's walk draws the first at each
        // frame and culls the second, as it does without the cache.
        auto* fuori = new Contato(QRectF(-80, -80, 60, 60));
        auto* lontano = new Contato(QRectF(90000, 90000, 10, 10));
        win.scena()->addItem(fuori);
        win.scena()->addItem(lontano);
        win.conCache();
        const int dopoLaPrima = contato->volte;
        const int fuoriDopoLaPrima = fuori->volte;
        QVERIFY(dopoLaPrima > 0);
        // Frames with nothing changed come from the tiles.
        win.vista->viewport()->grab();
        win.vista->viewport()->grab();
        QCOMPARE(contato->volte, dopoLaPrima);
        QCOMPARE(fuori->volte, fuoriDopoLaPrima + 2);
        QCOMPARE(lontano->volte, 0);
        // The scene's own index is back after each frame, for every lookup.
        QCOMPARE(win.scena()->itemIndexMethod(), QGraphicsScene::BspTreeIndex);
        QVERIFY(win.scena()->items(QPointF(-50, -50)).contains(fuori));
        // Between frames the floors are visible to every lookup.
        QVERIFY(win.sopra->isVisible());
        QVERIFY(win.sotto->isVisible());
        QVERIFY(win.scena()->items(win.sopra->mapToScene(QPointF(0, 0))).contains(contato));
        // Without the cache, Qt walks it at each frame.
        CacheVistaPianta::setAbilitata(false);
        win.vista->viewport()->grab();
        QVERIFY(contato->volte > dopoLaPrima);
    }
};

} // namespace

TAVEM_TEST(TestCachePianta)

} // namespace tst_cachepianta

#include "tst_cachepianta.moc"
