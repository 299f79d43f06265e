// The brightness and contrast dialog: the modified preview from the unchanged one when a
// slider is released, the shared zoom of the two previews, and OK laying the adjusted
// picture over the selected one as a new element that one undo takes away.
#include "exchange/dialogs/dialogcontrasto.h"
#include "tests/immagini/immaginiprova.h"
#include "tests/testrunner.h"

#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUndoStack>

namespace tst_contrasto {
namespace {

constexpr qreal kScalaCento = 2.54;

class Contrasto
{
public:
    explicit Contrasto(FinestraImmaginiProva& win)
        : dialogo(&win)
    {
        dialogo.initDialog();
    }
    QSlider* luminosita() { return dialogo.findChild<QSlider*>(QStringLiteral("horizontalSlider_luminosita")); }
    QSlider* contrasto() { return dialogo.findChild<QSlider*>(QStringLiteral("horizontalSlider")); }
    // The slider left at `valore` by the user.
    void rilascia(QSlider* slider, int valore)
    {
        slider->setValue(valore);
        emit slider->sliderReleased();
    }
    QGraphicsView* vista(const char* nome) { return dialogo.findChild<QGraphicsView*>(QString::fromLatin1(nome)); }
    QImage anteprima(const char* nome)
    {
        const QList<QGraphicsItem*> items = vista(nome)->scene()->items();
        auto* figura = items.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem*>(items.constFirst());
        return figura ? figura->pixmap().toImage() : QImage();
    }
    void clicca(const char* nome) { dialogo.findChild<QPushButton*>(QString::fromLatin1(nome))->click(); }
    void ok() { dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

    DialogContrasto dialogo;
};

// Two pixels: an opaque dark red and a transparent blue, which the picture keeps as
// transparent black.
QImage coppia()
{
    QImage figura(2, 1, QImage::Format_ARGB32);
    figura.setPixelColor(0, 0, QColor(100, 20, 20));
    figura.setPixelColor(1, 0, QColor(0, 0, 200, 0));
    return figura;
}

class TestContrasto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastFactorOfTheSlider_data()
    {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("left end") << 0 << 0.0;
        QTest::newRow("half") << 50 << 0.5;
        QTest::newRow("middle") << 100 << 1.0;
        QTest::newRow("three quarters of the upper half") << 150 << 2.0;
        QTest::newRow("right end") << 199 << 100.0;
    }

    void contrastFactorOfTheSlider()
    {
        QFETCH(int, posizione);
        QFETCH(qreal, fattore);
        QVERIFY(qAbs(DialogContrasto::fattoreContrasto(posizione) - fattore) < 1e-9);
    }

    // Released sliders rebuild the modified preview from the unchanged one: the defaults
    // keep the colours and make every pixel opaque, contrast 0 gives middle grey, and
    // brightness 300 adds 150 to the lightness (black becomes grey 150).
    void releasedSlidersRebuildThePreview_data()
    {
        QTest::addColumn<int>("contrasto");
        QTest::addColumn<int>("luminosita");
        QTest::addColumn<QColor>("rosso");
        QTest::addColumn<QColor>("trasparente");
        QTest::newRow("defaults") << 100 << 150 << QColor(100, 20, 20) << QColor(0, 0, 0);
        QTest::newRow("contrast 0") << 0 << 150 << QColor(128, 128, 128) << QColor(128, 128, 128);
        QTest::newRow("brightness 300") << 100 << 300 << QColor::fromHsl(0, QColor(100, 20, 20).hslSaturation(), 60 + 150)
                                        << QColor(150, 150, 150);
    }

    void releasedSlidersRebuildThePreview()
    {
        QFETCH(int, contrasto);
        QFETCH(int, luminosita);
        QFETCH(QColor, rosso);
        QFETCH(QColor, trasparente);
        FinestraImmaginiProva win;
        win.immagine(coppia(), kScalaCento)->setSelected(true);
        Contrasto c(win);
        c.contrasto()->setValue(contrasto);
        c.rilascia(c.luminosita(), luminosita);
        const QImage modificata = c.anteprima("graphicsView_modificato");
        for (const auto& [x, atteso] : {std::pair{0, rosso}, std::pair{1, trasparente}}) {
            const QColor pixel = modificata.pixelColor(x, 0);
            QCOMPARE(pixel.alpha(), 255);
            QVERIFY2(qAbs(pixel.red() - atteso.red()) <= 2 && qAbs(pixel.green() - atteso.green()) <= 2
                         && qAbs(pixel.blue() - atteso.blue()) <= 2,
                     qPrintable(pixel.name()));
        }
        // The unchanged preview stays as it was: the next release starts from it again.
        QCOMPARE(c.anteprima("graphicsView_originale").pixelColor(1, 0).alpha(), 0);
    }

    // The two previews share one zoom, and three steps in and three out are the start.
    void zoomStepsAreSharedAndUndone()
    {
        FinestraImmaginiProva win;
        win.immagine(coppia(), kScalaCento)->setSelected(true);
        Contrasto c(win);
        for (int i = 0; i < 3; ++i)
            c.clicca("pushButton");
        QVERIFY(qAbs(c.vista("graphicsView_originale")->transform().m11() - 2 * std::sqrt(2.0)) < 1e-12);
        QCOMPARE(c.vista("graphicsView_modificato")->transform(), c.vista("graphicsView_originale")->transform());
        for (int i = 0; i < 3; ++i)
            c.clicca("pushButton_2");
        QCOMPARE(c.vista("graphicsView_originale")->transform(), QTransform());
        QCOMPARE(c.vista("graphicsView_modificato")->transform(), QTransform());
    }

    // OK adds the adjusted copy over the selected picture, selected in its place; the
    // picture itself is untouched, and one undo takes only the copy away.
    void okAddsAnAdjustedCopyThatUndoRemoves_data()
    {
        QTest::addColumn<int>("contrasto");
        QTest::addColumn<QColor>("atteso");
        QTest::newRow("no slider moved") << -1 << QColor(100, 20, 20);
        QTest::newRow("contrast 0") << 0 << QColor(128, 128, 128);
    }

    void okAddsAnAdjustedCopyThatUndoRemoves()
    {
        QFETCH(int, contrasto);
        QFETCH(QColor, atteso);
        FinestraImmaginiProva win;
        CTipoPixmapRec* originale = win.immagine(coppia(), kScalaCento, 20, QPointF(5, 7));
        originale->setSelected(true);
        Contrasto c(win);
        if (contrasto >= 0)
            c.rilascia(c.contrasto(), contrasto);
        c.ok();

        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoPixmapRec*> visibili = win.immaginiVisibili();
        QCOMPARE(visibili.size(), 2);
        CTipoPixmapRec* copia = visibili.at(0) == originale ? visibili.at(1) : visibili.at(0);
        QVERIFY(copia->isSelected());
        QVERIFY(!originale->isSelected());
        QCOMPARE(copia->pixmap().toImage().pixelColor(0, 0), atteso);
        QCOMPARE(copia->sceneBoundingRect(), originale->sceneBoundingRect());
        QCOMPARE(originale->pixmap().toImage().pixelColor(0, 0), QColor(100, 20, 20));

        win.undoStack->undo();
        QCOMPARE(win.immaginiVisibili(), QList<CTipoPixmapRec*>{originale});
    }

    // Opened on a selection that is not a picture the previews stay empty and OK adds
    // nothing.
    void noPictureSelectedAddsNothing()
    {
        FinestraImmaginiProva win;
        Contrasto c(win);
        c.rilascia(c.contrasto(), 0);
        QVERIFY(c.anteprima("graphicsView_modificato").isNull());
        c.ok();
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.immaginiVisibili().isEmpty());
    }
};

TAVEM_TEST(TestContrasto)

} // namespace
} // namespace tst_contrasto

#include "tst_contrasto.moc"
