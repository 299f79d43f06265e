// The small painted and input widgets: the page grid of the drawing-size dialog, the
// drafting-angle button's face, the colour swatch through a transparent colour, and the
// layer check boxes of an imported drawing.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "styles/colorbutton.h"
#include "styles/dimensionidisegnoframe.h"
#include "styles/pushtecnigrafo.h"
#include "styles/tabellacheckboxdxf.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointF>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_widgetpiccoli {
namespace {

QImage immagine(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool rosso(const QColor& c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// Stands for the drawing-size dialog: it keeps the points the frame reports.
class ProprietarioFrame : public QDialog
{
    Q_OBJECT
public:
    ProprietarioFrame()
    {
        auto* scatola = new QWidget(this);
        frame = new DimensioniDisegnoFrame(scatola);
        frame->resize(200, 100);
    }
    QList<QPointF> punti;
    DimensioniDisegnoFrame* frame = nullptr;
public Q_SLOTS:
    void setRettangoloDisegno(QPointF punto) { punti << punto; }
};

// A drafting-angle button over a window whose current angle is the user's own.
struct Tecnigrafo {
    explicit Tecnigrafo(int attuale, qreal angolo)
    {
        f.w().angoloAttuale = attuale;
        f.w().gPOF.angoloTecnigrafoUtente = angolo;
        bottone.setDocument(&f.w());
        bottone.resize(60, 60);
    }
    tavemtest::FinestraProva<> f;
    PushTecnigrafo bottone;
};

// The face's centre and a point inside the pie at `gradi` counter-clockwise from east.
QPoint nellaTorta(qreal gradi)
{
    const qreal raggio = 15;
    const qreal a = qDegreesToRadians(gradi);
    return QPoint(qRound(29.5 + raggio * qCos(a)), qRound(29.5 - raggio * qSin(a)));
}

int rossiSotto(const QImage& faccia)
{
    int n = 0;
    for (int y = faccia.height() / 2 + 2; y < faccia.height(); ++y)
        for (int x = 0; x < faccia.width(); ++x)
            n += rosso(faccia.pixelColor(x, y));
    return n;
}

class TestWidgetPiccoli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The point is in frame units (2 pixels each) up from the bottom-left corner; a move
    // reports only while the button is held.
    void drawingFrameReportsThePointer()
    {
        ProprietarioFrame p;
        p.frame->resize(200, 100);
        QTest::mouseMove(p.frame, QPoint(60, 60));
        QVERIFY(p.punti.isEmpty());
        QTest::mousePress(p.frame, Qt::LeftButton, {}, QPoint(20, 0));
        QCOMPARE(p.punti, (QList<QPointF>{QPointF(10, 50)}));
        QMouseEvent muovi(QEvent::MouseMove, QPointF(100, 80), QPointF(100, 80), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(p.frame, &muovi);
        QTest::mouseRelease(p.frame, Qt::LeftButton, {}, QPoint(0, 99));
        QCOMPARE(p.punti, (QList<QPointF>{QPointF(10, 50), QPointF(50, 10), QPointF(0, 0.5)}));
        // Released, a move reports nothing.
        QApplication::sendEvent(p.frame, &muovi);
        QCOMPARE(p.punti.size(), 3);
    }

    // Page lines every 40 pixels across (20 units at scale 2) and 60 up; the drawing in
    // white from the bottom-left corner, grey beyond it.
    void drawingFrameShowsPagesAndDrawing()
    {
        ProprietarioFrame p;
        p.frame->setRettangoloDisegno(QRectF(0, 0, 70, 40));
        const QImage faccia = immagine(*p.frame);
        const QColor linea(Qt::lightGray);
        for (int x : {40, 80, 120, 160})
            QCOMPARE(faccia.pixelColor(x, 70), linea);
        QCOMPARE(faccia.pixelColor(60, 40), linea);
        QCOMPARE(faccia.pixelColor(60, 70), QColor(Qt::white));
        QCOMPARE(faccia.pixelColor(100, 90), QColor(Qt::white));
        // The drawing is 140 x 80 pixels: beyond it the frame is grey.
        QCOMPARE(faccia.pixelColor(150, 90), QColor(Qt::gray));
        QCOMPARE(faccia.pixelColor(60, 10), QColor(Qt::gray));
    }

    // 135 degrees reads as 45: the same face as 45, a pie over the first 45 degrees, and
    // red text below; 90 reads as 0, an empty pie.
    void draftingButtonFace()
    {
        Tecnigrafo a135(-1, 135);
        Tecnigrafo a45(-1, 45);
        Tecnigrafo a30(-1, 30);
        const QImage faccia = immagine(a135.bottone);
        QCOMPARE(faccia, immagine(a45.bottone));
        QVERIFY(faccia != immagine(a30.bottone));
        QVERIFY(rosso(faccia.pixelColor(nellaTorta(22.5))));
        QVERIFY(!rosso(faccia.pixelColor(nellaTorta(67.5))));
        QVERIFY(rossiSotto(faccia) > 0);

        Tecnigrafo a90(-1, 90);
        const QImage zero = immagine(a90.bottone);
        QVERIFY(!rosso(zero.pixelColor(nellaTorta(22.5))));
        QVERIFY(rossiSotto(zero) > 0);
    }

    // With no drafting angle the face is the fan alone: no text, no pie.
    void draftingButtonFreeShowsNoAngle()
    {
        Tecnigrafo libero(0, 135);
        const QImage faccia = immagine(libero.bottone);
        QCOMPARE(rossiSotto(faccia), 0);
        QVERIFY(!rosso(faccia.pixelColor(nellaTorta(22.5))));
    }

    // Through a transparent colour the inner outline shows; an opaque one covers it.
    void swatchShowsThroughTransparency()
    {
        ColorButton bottone;
        bottone.resize(60, 30);
        const QPoint contorno(6, 15);
        bottone.setColor(QColor(255, 0, 0));
        QCOMPARE(immagine(bottone).pixelColor(contorno), QColor(Qt::red));
        bottone.setColor(QColor(255, 0, 0, 0));
        QCOMPARE(immagine(bottone).pixelColor(contorno), QColor(Qt::black));
    }

    // In the window's polar entry Tab goes from length to angle and back, selecting the
    // text it lands on; Shift+Tab is left to the window's focus chain.
    void polarFieldsCycleInTheWindow()
    {
        tavemtest::FinestraProva<> f;
        QLineEdit* lunghezza = f.w().ui->lunghezza;
        QLineEdit* angolo = f.w().ui->angolo;
        f.w().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.w()));
        lunghezza->setText(QStringLiteral("120"));
        angolo->setText(QStringLiteral("30"));
        lunghezza->setFocus();
        QTest::keyClick(lunghezza, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), angolo);
        QCOMPARE(angolo->selectedText(), QStringLiteral("30"));
        QTest::keyClick(angolo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lunghezza);
        QCOMPARE(lunghezza->selectedText(), QStringLiteral("120"));
        // Shift+Tab is not consumed: the focus leaves by the window's chain, text untouched.
        QTest::keyClick(lunghezza, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != lunghezza);
        QCOMPARE(lunghezza->text(), QStringLiteral("120"));
    }

    // Unchecking a row hides the layer its name cell carries; a row without a name cell
    // is ignored.
    void layerCheckBoxShowsAndHides()
    {
        QTableWidget tabella(2, 2);
        CTipoLucRec layer;
        layer.setVisibile(true);
        auto* voce = new QTableWidgetItem(QStringLiteral("muri"));
        voce->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&layer)));
        tabella.setItem(0, TabellaCheckBoxDXF::kColonnaLayer, voce);
        auto* conLayer = new TabellaCheckBoxDXF(&tabella, 0, nullptr, nullptr);
        auto* senzaVoce = new TabellaCheckBoxDXF(&tabella, 1, nullptr, nullptr);
        conLayer->setChecked(true);
        senzaVoce->setChecked(true);
        tabella.setCellWidget(0, TabellaCheckBoxDXF::kColonnaVisibile, conLayer);
        tabella.setCellWidget(1, TabellaCheckBoxDXF::kColonnaVisibile, senzaVoce);

        conLayer->setChecked(false);
        QVERIFY(!layer.visibile());
        QVERIFY(!layer.isVisible());
        conLayer->setChecked(true);
        QVERIFY(layer.visibile());
        QVERIFY(layer.isVisible());
        senzaVoce->setChecked(false);
        QVERIFY(layer.visibile());
    }
};

TAVEM_TEST(TestWidgetPiccoli)

} // namespace
} // namespace tst_widgetpiccoli

#include "tst_widgetpiccoli.moc"
