// The vector view under the mouse and the wheel: the distance label, the read-out, the
// snap cursor, zoom about the cursor and hand panning; and its picture.
#include "RemoveHidden/graphicsviewvr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "scene/scene.h"
#include "tests/finestraprova.h"
#include "tests/removehidden/listevr.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"

#include <QApplication>
#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace tst_vistavr {
namespace {

using namespace removehidden;

// The main window on screen with its vector view, over a scene wide enough to scroll.
struct Vista {
    tavemtest::FinestraProva<> f;
    GraphicsViewVR* vista = nullptr;
    VectorScene* scena = nullptr;

    Vista()
    {
        MainWindow& w = f.w();
        w.resize(1400, 1000);
        w.show();
        w.ui->dockWidget_Window3D->show();
        vista = qobject_cast<GraphicsViewVR*>(w.getVRGraphicsView());
        scena = w.getVectorScene();
        scena->setSceneRect(-5000, -5000, 10000, 10000);
        if (!w.coordinateLabel)
            w.coordinateLabel = new QLabel(&w);
    }
    ~Vista()
    {
        resetStatoVR();
        resetRisultatoVR();
    }
    MainWindow& w() { return f.w(); }

    void mouse(QEvent::Type tipo, const QPoint& p, Qt::MouseButton pulsante, Qt::MouseButtons premuti)
    {
        QMouseEvent e(tipo, p, vista->viewport()->mapToGlobal(p), pulsante, premuti, Qt::NoModifier);
        QApplication::sendEvent(vista->viewport(), &e);
    }
    void muovi(const QPoint& p, Qt::MouseButtons premuti = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, p, Qt::NoButton, premuti);
    }
    void premi(const QPoint& p, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, p, pulsante, pulsante);
    }
    void rilascia(const QPoint& p, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, p, pulsante, Qt::NoButton);
    }
    void rotella(const QPoint& p, const QPoint& scatti, Qt::KeyboardModifiers tasti)
    {
        QWheelEvent e(p, vista->viewport()->mapToGlobal(p), QPoint(), scatti, Qt::NoButton, tasti, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(vista->viewport(), &e);
    }
    QString distanza(double d)
    {
        const MyFormatter& f = w().FormatCoordinate();
        return QStringLiteral("Dist.: ") + f.formatReal(d, 8, f.numeroDecimali());
    }
};

class TestVistaVR : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The form's view is the vector view, its scene the window's, on the background
    // colour of the settings.
    void theFormHoldsTheVectorView()
    {
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        auto* vista = qobject_cast<GraphicsViewVR*>(w.getVRGraphicsView());
        QVERIFY(vista);
        QCOMPARE(vista->scene(), w.getVectorScene());
        QCOMPARE(w.getVectorScene()->parent(), &w);
        QCOMPARE(w.getVectorScene()->backgroundBrush().color().rgba(), QRgb(w.gPOG.coloreSfondoVR));
        QCOMPARE(vista->etichettaDistanza()->size(), QSize(100, 18));
        QVERIFY(vista->etichettaDistanza()->isHidden());
    }

    // The label comes with the mouse and goes with it.
    void distanceLabelFollowsTheMouseIntoTheView()
    {
        Vista v;
        QEnterEvent entra(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(v.vista, &entra);
        QVERIFY(v.vista->etichettaDistanza()->isVisible());
        QEvent esce(QEvent::Leave);
        QApplication::sendEvent(v.vista, &esce);
        QVERIFY(!v.vista->etichettaDistanza()->isVisible());
    }

    // A click reads 0; a move shows the distance to where the cursor was before it, one
    // step late, with the label centred 30 pixels above the cursor.
    void clickThenMovesMeasureFromTheClick()
    {
        Vista v;
        const QPoint a(200, 200);
        const QPoint b(230, 240);
        const QPoint c(260, 280);
        v.muovi(a);
        v.premi(a);
        QCOMPARE(v.vista->etichettaDistanza()->text(), QStringLiteral("Dist.: 0"));
        v.rilascia(a);
        QCOMPARE(v.scena->puntoAncora(), v.vista->mapToScene(a));

        v.muovi(b);
        QCOMPARE(v.vista->etichettaDistanza()->text(), v.distanza(0));
        v.muovi(c);
        const QPointF ab = v.vista->mapToScene(b) - v.vista->mapToScene(a);
        QCOMPARE(v.vista->etichettaDistanza()->text(), v.distanza(std::hypot(ab.x(), ab.y())));
        QCOMPARE(v.vista->etichettaDistanza()->pos(), QPoint(c.x() - 50, c.y() - 30));
    }

    // The status bar reads the move from the click, y upwards: straight up is 90°.
    void readOutOfAMoveStraightUp()
    {
        Vista v;
        const QPoint a(300, 300);
        v.muovi(a);
        v.premi(a);
        v.rilascia(a);
        v.muovi(a - QPoint(0, 100));
        const MyFormatter& angoli = v.w().FormatAngle();
        const QString testo = v.w().coordinateLabel->text();
        QVERIFY2(testo.contains(QStringLiteral(" a: ") + angoli.formatReal(90, 8, angoli.numeroDecimali()) + " |"),
                 qPrintable(testo));
        QVERIFY2(testo.startsWith(QStringLiteral("x: ")), qPrintable(testo));
        QVERIFY2(testo.contains(QStringLiteral(" | l: ")) && testo.contains(QStringLiteral(" \u2206y: ")),
                 qPrintable(testo));
    }

    // Near a drawn vertex the cursor sits on it and shows the snap cursor; a press
    // anchors there, not where it was pressed; a double click anchors unsnapped.
    void cursorSnapsToTheDrawing()
    {
        Vista v;
        const QPointF vertice(100, 50);
        poligoniVR = listaFacceVR(
            {QPolygonF({memorizzato(vertice), memorizzato({400, 50}), memorizzato({400, 400})})}, numPoligoniVR);
        const QPoint vicino = v.vista->mapFromScene(vertice) + QPoint(2, -2);

        v.muovi(vicino);
        QCOMPARE(v.scena->puntoCursore(), vertice);
        QCOMPARE(v.vista->cursor().shape(), v.w().getScene()->AggEstremitaCur().shape());
        QVERIFY(v.w().coordinateLabel->text().startsWith(
            QStringLiteral("x: ") + v.w().FormatCoordinate().formatReal(100, 10, v.w().FormatCoordinate().numeroDecimali())));
        v.premi(vicino + QPoint(1, 0));
        v.rilascia(vicino + QPoint(1, 0));
        QCOMPARE(v.scena->puntoAncora(), vertice);

        const QPoint lontano = v.vista->mapFromScene(vertice) + QPoint(40, 40);
        v.muovi(lontano);
        QCOMPARE(v.vista->cursor().shape(), Qt::ArrowCursor);
        v.muovi(vicino);
        QTest::mouseDClick(v.vista->viewport(), Qt::LeftButton, Qt::NoModifier, vicino);
        QCOMPARE(v.scena->puntoAncora(), v.vista->mapToScene(vicino));
    }

    // Ctrl+wheel zooms by the fourth root of 2 about the cursor; back again restores
    // the scale with the same point under the cursor. A rotation does not survive.
    void ctrlWheelZoomsAboutTheCursor()
    {
        Vista v;
        v.vista->setTransform(QTransform().rotate(10));
        const QPoint p(150, 90);
        const QPointF sotto = v.vista->mapToScene(p);
        const qreal passo = std::pow(2.0, 0.25);

        v.rotella(p, QPoint(0, 120), Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(v.vista->transform().m11(), std::cos(10 * M_PI / 180) * passo));
        QCOMPARE(v.vista->transform().m12(), 0.0);
        QVERIFY(QLineF(v.vista->mapToScene(p), sotto).length() < 1.5);

        v.rotella(p, QPoint(0, -120), Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(v.vista->transform().m11(), std::cos(10 * M_PI / 180)));
        QVERIFY(QLineF(v.vista->mapToScene(p), sotto).length() < 1.5);

        // A horizontal wheel zooms out; without Ctrl the wheel only scrolls.
        const qreal prima = v.vista->transform().m11();
        v.rotella(p, QPoint(120, 0), Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(v.vista->transform().m11(), prima / passo));
        const qreal scala = v.vista->transform().m11();
        const int barra = v.vista->verticalScrollBar()->value();
        v.rotella(p, QPoint(0, -120), Qt::NoModifier);
        QCOMPARE(v.vista->transform().m11(), scala);
        QVERIFY(v.vista->verticalScrollBar()->value() != barra);
    }

    // The middle button drags the view by hand; once released, moves no longer scroll.
    void middleButtonPans()
    {
        Vista v;
        v.vista->centerOn(0, 0);
        QScrollBar* o = v.vista->horizontalScrollBar();
        QScrollBar* s = v.vista->verticalScrollBar();
        const int o0 = o->value();
        const int s0 = s->value();
        const QPoint da(200, 150);
        const QPoint a(150, 120);

        v.premi(da, Qt::MiddleButton);
        QCOMPARE(v.vista->dragMode(), QGraphicsView::ScrollHandDrag);
        v.muovi(a, Qt::MiddleButton);
        v.rilascia(a, Qt::MiddleButton);

        QCOMPARE(o->value(), o0 + 50);
        QCOMPARE(s->value(), s0 + 30);
        QCOMPARE(v.vista->dragMode(), QGraphicsView::NoDrag);
        v.muovi(QPoint(100, 100));
        QCOMPARE(o->value(), o0 + 50);
        QCOMPARE(s->value(), s0 + 30);
        // A release with no drag under way only resets the mode.
        v.rilascia(a, Qt::MiddleButton);
        QCOMPARE(v.vista->dragMode(), QGraphicsView::NoDrag);
    }
};

// ---- the picture of the view ------------------------------------------------------------

class TestImmagineVR : public QObject
{
    Q_OBJECT

    static QGraphicsRectItem* rettangolo(QGraphicsScene* scena, const QRectF& r)
    {
        QPen penna(Qt::black, 0);
        return scena->addRect(r, penna, QBrush(Qt::red));
    }

private Q_SLOTS:
    // The shorter side is 1000 pixels whichever it is; the resolution prints the drawing
    // at its natural scale; the background is the one asked for.
    void shorterSideIsAThousandPixels_data()
    {
        QTest::addColumn<QRectF>("disegno");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QSize>("dimensione");
        QTest::newRow("wide, coloured") << QRectF(0, 0, 300, 150) << QColor(10, 20, 30) << QSize(2000, 1000);
        QTest::newRow("tall, transparent") << QRectF(-50, -50, 100, 400) << QColor(Qt::transparent)
                                           << QSize(1000, 4000);
    }
    void shorterSideIsAThousandPixels()
    {
        QFETCH(QRectF, disegno);
        QFETCH(QColor, sfondo);
        QFETCH(QSize, dimensione);
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        VectorScene* scena = w.getVectorScene();
        auto* sotto = rettangolo(scena, disegno);
        auto* sopra = rettangolo(scena, disegno.adjusted(10, 10, -10, -10));
        const QBrush fondo = scena->backgroundBrush();
        const QRectF r = scena->itemsBoundingRect();

        const QImage immagine = MainWindow::getImageVR(&w, sfondo);

        QCOMPARE(immagine.size(), dimensione);
        QCOMPARE(immagine.format(), QImage::Format_ARGB32);
        const double dpi = w.gPOF.scalaNaturale * 1000 * 2.54 / std::min(r.width(), r.height());
        QCOMPARE(immagine.dotsPerMeterX(), int(std::lround(dpi * 39.3701)));
        QCOMPARE(immagine.dotsPerMeterY(), immagine.dotsPerMeterX());
        QCOMPARE(immagine.pixelColor(immagine.width() / 2, immagine.height() / 2), QColor(Qt::red));
        // The scene is as it was: the same items in the same order, its own background.
        QCOMPARE(scena->items(Qt::AscendingOrder), (QList<QGraphicsItem*>{sotto, sopra}));
        QCOMPARE(scena->backgroundBrush(), fondo);

        // Where nothing is filled, the colour asked for shows, not the view's.
        sotto->setBrush(Qt::NoBrush);
        sopra->setBrush(Qt::NoBrush);
        const QImage vuota = MainWindow::getImageVR(&w, sfondo);
        QCOMPARE(vuota.pixelColor(vuota.width() / 2, vuota.height() / 2), sfondo);
    }

    // Nothing drawn, nothing to show: no picture, and no division by an empty box.
    void emptyViewGivesNoPicture()
    {
        tavemtest::FinestraProva<> f;
        QVERIFY(MainWindow::getImageVR(&f.w(), Qt::white).isNull());
        QVERIFY(MainWindow::getImageVR(nullptr, Qt::white).isNull());
    }

    // A drawing far longer than wide does not ask for a picture beyond memory.
    void extremeProportionsStayWithinBounds()
    {
        tavemtest::FinestraProva<> f;
        rettangolo(f.w().getVectorScene(), QRectF(0, 0, 100000, 1));
        const QImage immagine = MainWindow::getImageVR(&f.w(), Qt::white);
        QVERIFY(!immagine.isNull());
        QVERIFY(immagine.width() <= 16384);
        QVERIFY(immagine.height() >= 1);
    }
};

TAVEM_TEST(TestVistaVR)
TAVEM_TEST(TestImmagineVR)

} // namespace
} // namespace tst_vistavr

#include "tst_vistavr.moc"
