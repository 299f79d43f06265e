// What the editing operations do to a circle or an ellipse: centre and box, explosion
// into segments (with and without undo), stretch, growth through the scene's radius
// appliers, the measure texts of the take-off, and the operations not available yet.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/labelgraphics.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

#include <cmath>

using namespace curvetest;

namespace tst_ellipsegeometry {
namespace {

// Absolute tolerance in scene units for points that have gone through transforms. It is the
// default of vicini; checks on purely computed centres pass the tighter 1e-9 instead.
constexpr qreal kTolleranza = 1e-6;

// Compares the two axes separately and strictly, so the accepted zone is a square around b rather
// than a circle: with 1e-6, a point off by 0.9e-6 on both axes still matches.
bool vicini(QPointF a, QPointF b, qreal tolleranza = kTolleranza)
{
    return std::abs(a.x() - b.x()) < tolleranza && std::abs(a.y() - b.y()) < tolleranza;
}

// A window whose scene holds one current floor; the floor leaves the scene first.
struct Pianta {
    FinestraCurve win;
    CTipoLucRec* piano = nullptr;

    // The floor has to be both in the scene and in mainHdl, with pnAtt as its index there, to
    // count as the current one. The decimal separators are fixed to a dot because expected texts
    // such as "60.0" are compared literally.
    Pianta()
    {
        piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        win.mainHdl.append(piano);
        win.pnAtt = 0;
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatArea().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatVolume().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
    // The body runs before the member win is destroyed, so the scene still exists here. removeItem
    // hands the floor back to the caller, and deleting it also deletes its child items, which is
    // why no test frees its ellipses, segments or texts.
    ~Pianta()
    {
        win.getScene()->removeItem(piano);
        delete piano;
    }

    // An ellipse of semi-axes rx, ry centred on `centro`, normalised as the tools leave it.
    CTipoEllisseRec* ellisse(QPointF centro, qreal rx, qreal ry)
    {
        // The rectangle is centred on the item's own origin and only the position places it, so
        // later rotations and scalings act about the ellipse's centre. The radii are stored apart
        // from the rectangle and must be set to agree with it: rx 20 goes with a width of 40.
        auto* e = new CTipoEllisseRec(piano, &win);
        e->setRect(QRectF(-rx, -ry, 2 * rx, 2 * ry));
        e->setRadius1(rx);
        e->setRadius2(ry);
        e->setPos(centro);
        return e;
    }

    // Returns the floor's direct children of type T in the order of childItems, which Qt sorts by
    // stacking. Elements created with rising z values therefore come back in creation order, and
    // the explosion test relies on that to pair segments with outline lines by index.
    template <typename T>
    QList<T*> figli() const
    {
        QList<T*> trovati;
        const auto lista = piano->childItems();
        for (QGraphicsItem* figlio : lista) {
            if (auto* t = dynamic_cast<T*>(figlio))
                trovati << t;
        }
        return trovati;
    }
};

// Width and height of the ellipse's rectangle in the scene.
QSizeF misuraScena(const CTipoEllisseRec& e)
{
    // Measures two sides between mapped corners instead of mapping the rectangle, whose bounding
    // box would grow with rotation. A 40 by 20 ellipse turned by 30 degrees still gives 40 by 20.
    const QRectF r = e.rect();
    return QSizeF(QLineF(e.mapToScene(r.topLeft()), e.mapToScene(r.topRight())).length(),
                  QLineF(e.mapToScene(r.topRight()), e.mapToScene(r.bottomRight())).length());
}

class TestEllipseGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centreAndBox()
    {
        Pianta p;
        CTipoEllisseRec* cerchio = p.ellisse(QPointF(50, 20), 10, 10);
        // a circle answers its stored centre, where the drawing import parks a scene point
        cerchio->setCenter(QPointF(7, 8));
        QCOMPARE(cerchio->getCenter(), QPointF(7, 8));
        // The box follows the position and the rectangle, not the parked centre: (50, 20) less the
        // radius 10 gives the corner (40, 10), and the sides are 20.
        QCOMPARE(cerchio->getBox(), QRectF(40, 10, 20, 20));
        // an ellipse turned by 30 degrees answers its centroid in the scene
        CTipoEllisseRec* ellisse = p.ellisse(QPointF(-30, 40), 20, 10);
        // The rotation is about the item's origin, which is also the middle of the rectangle, so
        // the centre must stay on the position; the tolerance only absorbs the rounding of the
        // mapping.
        ellisse->setTransform(QTransform().rotate(30));
        QVERIFY(vicini(ellisse->getCenter(), QPointF(-30, 40), 1e-9));
    }

    void explosionMakesOneSegmentPerSide_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("recorded") << false;
        QTest::newRow("undo suspended") << true;
    }
    void explosionMakesOneSegmentPerSide()
    {
        QFETCH(bool, sospeso);
        Pianta p;
        CTipoEllisseRec* e = p.ellisse(QPointF(100, 50), 40, 20);
        // The outline is taken before the explosion as the reference for the segments. Its points
        // are compared with scene points below, so it is in scene coordinates, and its last line
        // is the zero-length one that closes it.
        const QList<QLineFEx> linee = e->convertToLines();
        QVERIFY(linee.last().isNull());
        // Read before the explosion, because the new segments raise the scene's maximum
        // themselves.
        const qreal zPrima = p.win.getScene()->zValueMassimo();
        p.win.setSospendiUndoRedo(sospeso);
        e->separaInSegmenti(p.piano);

        const QList<CTipoSegRec*> segmenti = p.figli<CTipoSegRec>();
        // the flattened outline's closing line has no length: it makes no segment
        QCOMPARE(segmenti.size(), linee.size() - 1);
        // Each segment is a separate undo command, so N segments need N undo steps; with undo
        // suspended the stack stays empty.
        QCOMPARE(p.win.undoStack->count(), sospeso ? 0 : segmenti.size());
        for (int i = 0; i < segmenti.size(); ++i) {
            CTipoSegRec* s = segmenti.at(i);
            QVERIFY(s->getLineaScene().length() > 0);
            // Either end may match the start of the outline line, so the check does not depend on
            // the direction in which a segment stores its points.
            QVERIFY(vicini(s->getP1Scene(), linee.at(i).p1()) || vicini(s->getP2Scene(), linee.at(i).p1()));
            QCOMPARE(s->pen().color(), e->pen().color());
            QCOMPARE(s->flags().testFlag(QGraphicsItem::ItemIsSelectable), !sospeso);
            // Grips are asked for explicitly before looking for one, so a null handle means that
            // the segment refuses them and not that they were still to be built. Segments made
            // with undo suspended are neither selectable nor given grips.
            s->assicuraGrip();
            QCOMPARE(s->getIndexHandle(0) != nullptr, !sospeso);
        }
        // Each segment is stacked 0.01 above the previous one, so the last of N lies 0.01 * N
        // above the old maximum.
        QVERIFY(std::abs(segmenti.last()->zValue() - (zPrima + 0.01 * segmenti.size())) < 1e-9);
        // the ellipse stays; one undo step takes one segment away
        QCOMPARE(e->parentItem(), p.piano);
        if (!sospeso) {
            p.win.undoStack->undo();
            QVERIFY(segmenti.last()->deleted());
            QVERIFY(!segmenti.first()->deleted());
        }
    }

    // What lies before the cut moves back by 3 and what lies after it moves forward by 5. Starting
    // from x -20 to 20, a cut on the right moves everything to -23 to 17, a cut on the left to -15
    // to 25, and a cut through it pulls the sides apart to -23 and 25, width 48.
    void stretch_data()
    {
        QTest::addColumn<QLineF>("taglio");
        QTest::addColumn<QRectF>("atteso");
        // an ellipse of semi-axes 20 and 10 about (0, 0); a = 3 back, b = 5 forward
        QTest::newRow("vertical cut right of it") << QLineF(30, -50, 30, 50) << QRectF(-23, -10, 40, 20);
        QTest::newRow("vertical cut left of it") << QLineF(-30, -50, -30, 50) << QRectF(-15, -10, 40, 20);
        QTest::newRow("vertical cut through it") << QLineF(5, -50, 5, 50) << QRectF(-23, -10, 48, 20);
        QTest::newRow("horizontal cut below it") << QLineF(-50, 20, 50, 20) << QRectF(-20, -13, 40, 20);
        QTest::newRow("horizontal cut through it") << QLineF(-50, 0, 50, 0) << QRectF(-20, -13, 40, 28);
    }
    void stretch()
    {
        QFETCH(QLineF, taglio);
        QFETCH(QRectF, atteso);
        Pianta p;
        CTipoEllisseRec* e = p.ellisse(QPointF(0, 0), 20, 10);
        e->stretch(taglio, 3, 5);
        // Read in the scene, so the check holds whether the stretch changes the position, the
        // rectangle or both.
        const QRectF r = e->mapRectToScene(e->rect());
        QVERIFY2(vicini(r.topLeft(), atteso.topLeft()) && vicini(r.bottomRight(), atteso.bottomRight()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        // The stored radii must be updated with the rectangle: after the vertical cut through the
        // ellipse the width is 48 and the first radius has to be 24.
        QCOMPARE(e->radius(), e->rect().width() / 2);
        QCOMPARE(e->radius2(), e->rect().height() / 2);
    }

    // The parallel copy grows both radii; with linked radii the second applier keeps
    // the proportion the first one set.
    void parallelCopyGrowsTheRadii_data()
    {
        // The distance is added to each radius, so a size changes by twice as much: 20 and 10
        // grown by 5 become 25 and 15, a box of 50 by 30. A negative distance shrinks: 10 less 4
        // gives 6, a box of 12 by 12.
        QTest::addColumn<qreal>("rx");
        QTest::addColumn<qreal>("ry");
        QTest::addColumn<bool>("collega");
        QTest::addColumn<qreal>("d");
        QTest::addColumn<QSizeF>("atteso");
        QTest::newRow("circle grows") << 10.0 << 10.0 << false << 5.0 << QSizeF(30, 30);
        QTest::newRow("linked circle shrinks") << 10.0 << 10.0 << true << -4.0 << QSizeF(12, 12);
        QTest::newRow("ellipse grows on both axes") << 20.0 << 10.0 << false << 5.0 << QSizeF(50, 30);
    }
    void parallelCopyGrowsTheRadii()
    {
        QFETCH(qreal, rx);
        QFETCH(qreal, ry);
        QFETCH(bool, collega);
        QFETCH(qreal, d);
        QFETCH(QSizeF, atteso);
        Pianta p;
        CTipoEllisseRec* e = p.ellisse(QPointF(10, 10), rx, ry);
        e->setCollegaRaggi(collega);
        e->elaboraParallelo(d, false);
        const QSizeF s = misuraScena(*e);
        QVERIFY2(std::abs(s.width() - atteso.width()) < 1e-9 && std::abs(s.height() - atteso.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height())));
        QCOMPARE(e->scenePos(), QPointF(10, 10));
    }

    void radiusAppliers()
    {
        Pianta p;
        Scene* scena = p.win.getScene();
        // the panel's radius fields, as the circle page names them
        auto* selezione = new QLabel(&p.win);
        selezione->setObjectName(QStringLiteral("tiposelezione_poligoni_2"));
        auto* campoY = new QLineEdit(&p.win);
        campoY->setObjectName(QStringLiteral("lineEditRaggioY"));
        CTipoEllisseRec* e = p.ellisse(QPointF(0, 0), 50, 30);
        e->setCollegaRaggi(true);
        // Applying the radius the ellipse already has still answers true and leaves its size
        // alone.
        QVERIFY(scena->changeRadiusXItem(e, 50));
        QCOMPARE(misuraScena(*e), QSizeF(100, 60));
        // Doubling the linked first radius from 50 to 100 takes the second from 30 to 60, and the
        // other field shows the new value.
        QVERIFY(scena->changeRadiusXItem(e, 100));
        QCOMPARE(misuraScena(*e), QSizeF(200, 120));
        QCOMPARE(campoY->text(), QStringLiteral("60.0"));
        // the panel showing a selection keeps its field
        selezione->setText(p.win.stSelezione);
        campoY->clear();
        e->setCollegaRaggi(false);
        // With the radii unlinked only the height changes, from 120 to 60, while the width stays
        // at 200.
        QVERIFY(scena->changeRadiusYItem(e, 30));
        QCOMPARE(misuraScena(*e), QSizeF(200, 60));
        QVERIFY(campoY->text().isEmpty());
        // a size that cannot be drawn, or another kind of item, changes nothing
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be given")));
        QVERIFY(!scena->changeRadiusXItem(e, -5));
        QCOMPARE(misuraScena(*e), QSizeF(200, 60));
        QGraphicsRectItem altro;
        QVERIFY(!scena->changeRadiusXItem(&altro, 10));
    }

    void measureTexts_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<int>("computazione");
        QTest::addColumn<qreal>("valore");
        QTest::addColumn<int>("grandezza"); // 0 length, 1 area, 2 volume
        // All rows share radius 10 and height 100, set in measureTexts: area 100 pi, outline 20
        // pi, cylinder volume 10000 pi. A flat element gives volume 0 even though it has a height.
        const qreal area = 100 * M_PI;
        const qreal perimetro = 20 * M_PI;
        QTest::newRow("cylinder volume") << int(cilindro) << int(kVolume) << 10000 * M_PI << 2;
        QTest::newRow("cone volume") << int(cono) << int(kVolume) << 10000 * M_PI / 3 << 2;
        QTest::newRow("flat volume") << int(dueDim) << int(kVolume) << 0.0 << 2;
        QTest::newRow("perimeter") << int(dueDim) << int(kPerimetro) << perimetro << 0;
        QTest::newRow("length: the outline's") << int(dueDim) << int(kLunghezza) << perimetro << 0;
        QTest::newRow("cylinder sides") << int(cilindro) << int(kSuperficiFianchi) << 100 * perimetro << 1;
        QTest::newRow("cone top") << int(cono) << int(kSupSuperiore) << 0.0 << 1;
        // the slant height runs from the rim to the apex: radius 10, height 100
        const qreal falda = std::hypot(100.0, 10.0);
        QTest::newRow("cone whole surface") << int(cono) << int(kSuperficieTotale) << falda * perimetro / 2 + area << 1;
        QTest::newRow("footprint") << int(cilindro) << int(kSupImpronta) << area << 1;
    }
    void measureTexts()
    {
        QFETCH(int, solido);
        QFETCH(int, computazione);
        QFETCH(qreal, valore);
        QFETCH(int, grandezza);
        Pianta p;
        // The default text has no parent item, so figli does not count it and the single text
        // found is the inserted one. It is made by hand here and must be deleted by hand at the
        // end.
        p.win.m_defaultText = new CTipoTxtRec(nullptr, &p.win);
        CTipoEllisseRec* e = p.ellisse(QPointF(40, 30), 10, 10);
        e->setTipo3D(solido);
        e->setAltezza(100);
        e->setTipoDiComputazione(computazione);
        e->inserisciTestoMisure();
        const QList<CTipoTxtRec*> testi = p.figli<CTipoTxtRec>();
        QCOMPARE(testi.size(), 1);
        const MyFormatter& f = grandezza == 0 ? p.win.FormatLunghezza()
                               : grandezza == 1 ? p.win.FormatArea()
                                                : p.win.FormatVolume();
        const QString unita = grandezza == 0 ? f.unitaDiMisuraStr()
                              : grandezza == 1 ? f.unitaDiMisuraStrArea()
                                               : f.unitaDiMisuraStrVolume();
        QCOMPARE(testi.first()->toPlainText(), f.formatReal(valore) + QLatin1Char(' ') + unita);
        // centred on the ellipse, at the size measure texts have on screen
        CTipoTxtRec* t = testi.first();
        // The text is scaled by k about its own origin while boundingRect stays unscaled, so half
        // its size must be multiplied by k before it is added to the position to reach the middle.
        const qreal k = 100 / p.win.pixelCm();
        QCOMPARE(t->scale(), k);
        const QRectF r = t->boundingRect();
        QVERIFY(vicini(t->pos() + QPointF(r.width() * k / 2, r.height() * k / 2), QPointF(40, 30), 1e-9));
        QCOMPARE(t->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(p.win.undoStack->count(), 0);
        delete p.win.m_defaultText;
        p.win.m_defaultText = nullptr;
    }

    void countedElementsGetNoText()
    {
        Pianta p;
        p.win.m_defaultText = new CTipoTxtRec(nullptr, &p.win);
        CTipoEllisseRec* e = p.ellisse(QPointF(0, 0), 10, 10);
        e->setTipoDiComputazione(kNumero);
        e->inserisciTestoMisure();
        // A default text is available as in measureTexts, so the missing text comes from the
        // kNumero computation alone.
        QVERIFY(p.figli<CTipoTxtRec>().isEmpty());
        delete p.win.m_defaultText;
        p.win.m_defaultText = nullptr;
    }

    void rotoTranslationTurnsAndScales()
    {
        Pianta p;
        CTipoEllisseRec* e = p.ellisse(QPointF(5, 5), 10, 10);
        const QPointF centroPrima = e->mapToScene(e->rect().center());
        // QTransform applies the last operation written first: the centre (5, 5) is moved to (15,
        // 5), turned by 45 degrees to about (7.07, 14.14) and doubled to about (14.14, 28.28).
        const QPointF atteso = QTransform().scale(2, 2).rotate(45).translate(10, 0).map(centroPrima);
        e->rototrasla(QPointF(0, 0), QPointF(10, 0), 45, 2);
        const QPointF centro = e->mapToScene(e->rect().center());
        QVERIFY(std::abs(centro.x() - atteso.x()) < 1e-9 && std::abs(centro.y() - atteso.y()) < 1e-9);
        // The length of the transform's first row is the scale along x whatever the rotation, so
        // it isolates the factor 2 from the 45 degrees.
        QVERIFY(std::abs(std::hypot(e->transform().m11(), e->transform().m12()) - 2) < 1e-9);
    }

    void deformationMovesTheGrips()
    {
        Pianta p;
        CTipoEllisseRec* e = p.ellisse(QPointF(0, 0), 10, 10);
        // The grips must exist before the deformation, since the test is about existing grips
        // following the outline: doubling x takes the right one from 10 to 20.
        e->addHandles();
        e->assicuraGrip();
        e->deforma(QPointF(0, 0), Ogre::Vector3::ZERO, 2, 1, 1);
        QCOMPARE(misuraScena(*e), QSizeF(40, 20));
        QCOMPARE(e->getIndexHandle(CTipoEllisseRec::kGripDestra)->scenePos(), QPointF(20, 0));
    }
};

TAVEM_TEST(TestEllipseGeometry)

} // namespace
} // namespace tst_ellipsegeometry

#include "tst_ellipsegeometry.moc"
