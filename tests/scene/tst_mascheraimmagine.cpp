// Raster images cut by the shapes drawn on them, as the cut-image command calls it, and
// the hole tool's cut by the shapes armed with it; the results are checked by pixels.
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/mesh/finestramesh.h"
#include "tests/scene/contorniprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace tst_mascheraimmagine {
namespace {

constexpr int kLarghezza = 400;
constexpr int kAltezza = 300;
const QPointF kPosizione(1000, 500);

class FinestraImmagine : public FinestraMesh
{
public:
    explicit FinestraImmagine(const QTransform& trasformazione = QTransform())
    {
        QPixmap pixmap(kLarghezza, kAltezza);
        pixmap.fill(Qt::red);
        immagine = new CTipoPixmapRec(pixmap, piano);
        immagine->setMyDocument(this);
        immagine->setTransform(trasformazione);
        immagine->setPos(kPosizione);
    }

    // The image made last, other than the original.
    CTipoPixmapRec* nuova() const
    {
        CTipoPixmapRec* trovata = nullptr;
        for (QGraphicsItem* figlio : piano->childItems())
            if (auto* p = dynamic_cast<CTipoPixmapRec*>(figlio); p && p != immagine && p->isVisible())
                trovata = p;
        return trovata;
    }

    void ritaglia(bool interno, bool conserva) { getScene()->creaMascheraPixMap({immagine}, interno, conserva); }

    CTipoPixmapRec* immagine = nullptr;
};

int alfa(const CTipoPixmapRec* p, int x, int y)
{
    return p->pixmap().toImage().pixelColor(x, y).alpha();
}

bool vicino(QPointF a, QPointF b, qreal tolleranza)
{
    return std::abs(a.x() - b.x()) < tolleranza && std::abs(a.y() - b.y()) < tolleranza;
}

// Answers the cut dialog the next command opens: OK with its defaults, or Cancel.
void rispondiAlRitaglio(bool accetta)
{
    QTimer::singleShot(0, [accetta] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        auto* box = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (accetta && box)
            box->button(QDialogButtonBox::Ok)->click();
        else
            dialogo->reject();
    });
}

int poligoniInScena(QGraphicsScene* scena)
{
    int n = 0;
    for (QGraphicsItem* item : scena->items())
        n += item->type() == tipoItem(TYPE_POLYGON);
    return n;
}

class TestMascheraImmagine : public QObject
{
    Q_OBJECT

private slots:
    // Cutting a rectangle out: the whole image again, at the old place, with a
    // transparent hole where the rectangle lies; the original stays.
    void cuttingOutARectangleLeavesAHole()
    {
        FinestraImmagine win;
        new CTipoRetRec(50, 40, 100, 80, win.immagine);
        win.ritaglia(true, true);
        CTipoPixmapRec* nuova = win.nuova();
        QVERIFY(nuova);
        QCOMPARE(nuova->pixmap().size(), QSize(kLarghezza, kAltezza));
        QCOMPARE(nuova->scenePos(), kPosizione);
        QCOMPARE(alfa(nuova, 100, 80), 0);
        QCOMPARE(alfa(nuova, 10, 10), 255);
        QCOMPARE(alfa(nuova, 300, 200), 255);
        QCOMPARE(nuova->pixmap().toImage().pixelColor(10, 10).rgb(), QColor(Qt::red).rgb());
        QVERIFY(win.immagine->isVisible());
        QVERIFY(nuova->isSelected());
        QCOMPARE(nuova->myDocument(), static_cast<MainWindow*>(&win));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Ritaglia"));
    }

    // Keeping a circle: about its bound in pixels, transparent outside the disc, placed
    // at the bound's corner; without the original, one undo brings it back.
    void keepingACircleCropsToItsDisc()
    {
        FinestraImmagine win;
        auto* cerchio = new CTipoEllisseRec(-50, -50, 100, 100, win.immagine);
        cerchio->setPos(100, 100);
        win.ritaglia(false, false);
        CTipoPixmapRec* nuova = win.nuova();
        QVERIFY(nuova);
        QVERIFY2(std::abs(nuova->pixmap().width() - 100) <= 1 && std::abs(nuova->pixmap().height() - 100) <= 1,
                 qPrintable(QDebug::toString(nuova->pixmap().size())));
        QCOMPARE(alfa(nuova, 50, 50), 255);
        QCOMPARE(alfa(nuova, 2, 2), 0);
        QCOMPARE(alfa(nuova, 97, 97), 0);
        QVERIFY(vicino(nuova->scenePos(), kPosizione + QPointF(50, 50), 1));
        QVERIFY(!win.immagine->isVisible());
        win.undoStack->undo();
        QVERIFY(win.immagine->isVisible());
        QVERIFY(!win.nuova());
    }

    // An ellipse is cut with both its radii; two shapes crop to their joint bound.
    void ellipseKeepsBothRadiiAndShapesJoin()
    {
        FinestraImmagine win;
        auto* ellisse = new CTipoEllisseRec(-80, -40, 160, 80, win.immagine);
        ellisse->setPos(200, 150);
        win.ritaglia(false, true);
        QVERIFY(std::abs(win.nuova()->pixmap().width() - 160) <= 1);
        QVERIFY(std::abs(win.nuova()->pixmap().height() - 80) <= 1);

        FinestraImmagine due;
        new CTipoRetRec(10, 10, 40, 40, due.immagine);
        new CTipoRetRec(200, 100, 50, 50, due.immagine);
        due.ritaglia(false, true);
        QCOMPARE(due.nuova()->pixmap().size(), QSize(240, 140));
        QCOMPARE(alfa(due.nuova(), 100, 60), 0);
    }

    // A rotated and scaled image gives an image rotated and scaled the same.
    void rotatedImageStaysRotated()
    {
        FinestraImmagine win(QTransform().rotate(30).scale(2, 2));
        new CTipoRetRec(50, 40, 100, 80, win.immagine);
        win.ritaglia(true, true);
        const QTransform t = win.nuova()->transform();
        QVERIFY(std::abs(qRadiansToDegrees(std::atan2(t.m12(), t.m11())) - 30) < 1e-9);
        QVERIFY(std::abs(std::hypot(t.m11(), t.m12()) - 2) < 1e-9);
        QVERIFY(vicino(win.nuova()->mapToScene(QPointF(100, 80)), win.immagine->mapToScene(QPointF(100, 80)), 1e-6));
    }

    // The new image joins the old one's floor, whichever floor is current.
    void newImageGoesOnTheOldImagesFloor()
    {
        FinestraImmagine win;
        auto* altro = new CTipoLucRec;
        altro->setMyDocument(&win);
        win.getScene()->addItem(altro);
        win.mainHdl.append(altro);
        win.pnAtt = 1;
        new CTipoRetRec(50, 40, 100, 80, win.immagine);
        win.ritaglia(true, true);
        QVERIFY(win.nuova());
        QCOMPARE(win.nuova()->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        QVERIFY(altro->childItems().isEmpty());
    }

    // The hole tool: a rectangle selected on the plan arms it; accepted as offered (the
    // inside made transparent) the image is cut and the rectangle's copy on the image is
    // gone; cancelled, nothing changes and the document stays unmodified.
    void holeToolCutsByTheArmedShapes()
    {
        for (bool accetta : {true, false}) {
            FinestraImmagine win;
            auto* forma = new CTipoRetRec(kPosizione.x() + 50, kPosizione.y() + 40, 100, 80, win.piano);
            forma->setMyDocument(&win);
            forma->setSelectableMovable();
            forma->setSelected(true);
            Scene* scena = win.getScene();
            scena->setForatura();
            const int elementi = scena->items().size();
            rispondiAlRitaglio(accetta);
            scena->foraImmagine(win.immagine);

            QCOMPARE(poligoniInScena(scena), 0);
            QVERIFY(!forma->isSelected());
            if (!accetta) {
                QCOMPARE(scena->items().size(), elementi);
                QCOMPARE(win.undoStack->count(), 0);
                QVERIFY(!win.isWindowModified());
                QVERIFY(win.immagine->isVisible());
                continue;
            }
            CTipoPixmapRec* nuova = win.nuova();
            QVERIFY(nuova);
            QCOMPARE(alfa(nuova, 100, 80), 0);
            QCOMPARE(alfa(nuova, 10, 10), 255);
            QVERIFY(!win.immagine->isVisible());
            QCOMPARE(win.undoStack->count(), 1);
            QVERIFY(win.isWindowModified());
        }
    }

    // No visible shape: the alert and nothing else; a list that is not one image: nothing.
    void withoutShapeOrImageNothingHappens()
    {
        FinestraImmagine win;
        contorniProva::PrompterAnnota prompter;
        auto* nascosto = new CTipoSolSpezRec(QPolygonF(QRectF(10, 10, 50, 50)), win.immagine);
        nascosto->setVisible(false);
        win.ritaglia(true, false);
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Poligono assente, L'immagine non ha un poligono associato")});
        QVERIFY(!win.nuova());
        QCOMPARE(win.undoStack->count(), 0);

        new CTipoRetRec(50, 40, 100, 80, win.immagine);
        auto* altra = new CTipoPixmapRec(QPixmap(10, 10), win.piano);
        win.getScene()->creaMascheraPixMap({win.immagine, altra}, true, false);
        win.getScene()->creaMascheraPixMap({nascosto}, true, false);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(prompter.avvisi.size(), 1);
    }
};

TAVEM_TEST(TestMascheraImmagine)

} // namespace
} // namespace tst_mascheraimmagine

#include "tst_mascheraimmagine.moc"
