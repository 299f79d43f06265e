// The plan's camera and the 3D camera "myCam": where a new drawing's camera stands, the
// grips and the near and far lines dragged with the mouse, the write-back of a 3D
// navigation into the plan, a camera whose eye and target meet, and the views that aim
// the camera at the model or at one element.
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "scene/camerahandle.h"
#include "tests/testrunner.h"
#include "tests/view3d/finestracamera.h"
#include "view3d/nearfargraphiceement.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPen>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

namespace tst_camera3d {
namespace {

constexpr float kTolleranza = 1e-3f;
// Indexes of the view combo.
constexpr int kVistaSopra = 4;
constexpr int kVistaFronte = 0;
// A box on the floor far from the origin: 200 by 100 cm, 300 cm high.
const QRectF kScatola(1000, -800, 200, 100);
constexpr double kAltezzaScatola = 300;

bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b, float tolleranza = kTolleranza)
{
    return a.positionEquals(b, tolleranza);
}

QString testo(const Ogre::Vector3& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z);
}

// Where "myCam" looks: its eye plus its direction at the given distance.
Ogre::Vector3 guardato(const Ogre::Camera* c, Ogre::Real distanza)
{
    return c->getDerivedPosition() + c->getDerivedDirection() * distanza;
}

CTipoRetRec* scatola(FinestraCamera& win)
{
    auto* e = new CTipoRetRec(kScatola.x(), kScatola.y(), kScatola.width(), kScatola.height(), win.piano);
    e->setMyDocument(&win);
    e->setTipo3D(prisma);
    e->setQuota(0);
    e->setAltezza(kAltezzaScatola);
    e->add3D();
    return e;
}

class TestCamera3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new drawing's camera: a red dashed line on the overlay floor, grips at its ends,
    // blue near and far lines across it; "myCam" where it says.
    void cameraAtStart()
    {
        FinestraCamera win;
        cameraItem* c = win.camera();
        QVERIFY(c);
        QCOMPARE(c->parentItem(), static_cast<QGraphicsItem*>(win.overlayLayer));
        QCOMPARE(c->getLineaScene(), QLineF(-600, 600, 0, 0));
        QCOMPARE(c->zValue(), 100000.0);
        QCOMPARE(c->pen().color(), QColor(Qt::red));
        QCOMPARE(c->pen().style(), Qt::DashLine);
        QVERIFY(c->pen().isCosmetic());
        QVERIFY(c->isVisible());
        QVERIFY(!c->boundingRect().isEmpty());
        QCOMPARE(c->altezzaCamera(), 600.0);
        QCOMPARE(c->altezzaOsservato(), 200.0);
        QVERIFY(c->getHandleCamera() && c->getHandlePointOfView());
        QCOMPARE(c->getHandleCamera()->scenePos(), QPointF(-600, 600));
        QCOMPARE(c->getHandlePointOfView()->scenePos(), QPointF(0, 0));
        for (NearFarGraphicEement* linea : {c->getNear(), c->getFar()}) {
            QVERIFY(linea);
            QCOMPARE(linea->pen().color(), QColor(Qt::blue));
        }
        // The near line crosses the sight line 5 cm from the eye.
        const QPointF lineaVicina = c->getNear()->scenePos();
        QCOMPARE(qRound(QLineF(QPointF(-600, 600), lineaVicina).length()), 5);

        win.vista3d->updateCamera();
        Ogre::Camera* cam = win.myCam();
        QVERIFY2(vicino(cam->getDerivedPosition(), Ogre::Vector3(-600, 600, 600)), qPrintable(testo(cam->getDerivedPosition())));
        const Ogre::Vector3 bersaglio(0, 200, 0);
        const Ogre::Real distanza = cam->getDerivedPosition().distance(bersaglio);
        QVERIFY2(vicino(guardato(cam, distanza), bersaglio, 0.1f), qPrintable(testo(guardato(cam, distanza))));
        QCOMPARE(cam->getNearClipDistance(), Ogre::Real(5));
        QCOMPARE(cam->getFarClipDistance(), Ogre::Real(20000));
    }

    // The eye's grip dragged with the mouse moves "myCam" while it moves; no entity is
    // built again.
    void eyeGripDragMovesMyCam()
    {
        FinestraCamera win;
        CTipoRetRec* e = scatola(win);
        Ogre::Entity* entita = e->get3DOgreModel();
        QVERIFY(entita);
        cameraItem* c = win.camera();
        win.vista3d->updateCamera();

        const QPointF arrivo(-400, 700);
        win.trascinaMouse(QPointF(-600, 600), arrivo);
        QCOMPARE(win.camera(), c);
        QCOMPARE(c->getLineaScene().p1(), arrivo);
        QCOMPARE(c->getLineaScene().p2(), QPointF(0, 0));
        QCOMPARE(c->getHandleCamera()->scenePos(), arrivo);
        const Ogre::Vector3 occhio = win.myCam()->getDerivedPosition();
        QVERIFY2(vicino(occhio, Ogre::Vector3(-400, 600, 700)), qPrintable(testo(occhio)));
        QCOMPARE(e->get3DOgreModel(), entita);
        // The page shows the new eye, y upwards.
        QCOMPARE(win.ui->lineEdit_XCamera->text(), win.FormatCoordinate().formatReal(-400));
        QCOMPARE(win.ui->lineEdit_YCamera->text(), win.FormatCoordinate().formatReal(-700));
    }

    // A near or far line dragged with the mouse where its distance makes no sense
    // changes nothing; dragged where it does, the clip distance and "myCam" follow. The
    // far line starts 600 cm from the eye, the near one 5.
    void nearFarDrag_data()
    {
        QTest::addColumn<bool>("lontana");
        QTest::addColumn<qreal>("verso"); // the distance from the eye the drag aims at
        QTest::addColumn<qreal>("minima");
        QTest::addColumn<qreal>("massima");
        QTest::newRow("far line nearer than the near one") << true << 2.0 << 5.0 << 600.0;
        QTest::newRow("far line pulled in") << true << 300.0 << 5.0 << 300.0;
        QTest::newRow("near line behind the eye") << false << -100.0 << 5.0 << 600.0;
        QTest::newRow("near line beyond the far one") << false << 700.0 << 5.0 << 600.0;
        QTest::newRow("near line moved out") << false << 250.0 << 250.0 << 600.0;
    }
    void nearFarDrag()
    {
        QFETCH(bool, lontana);
        QFETCH(qreal, verso);
        QFETCH(qreal, minima);
        QFETCH(qreal, massima);
        FinestraCamera win;
        cameraItem* c = win.camera();
        c->setDistanzaMassima(600);
        c->UpdateNearFar();
        win.vista3d->updateCamera();
        NearFarGraphicEement* linea = lontana ? c->getFar() : c->getNear();
        const QLineF visuale = c->getLineaScene();
        const QPointF avanti = (visuale.p2() - visuale.p1()) / visuale.length();
        const QPointF traverso(-avanti.y(), avanti.x());
        // Taken 150 cm off the sight line, clear of the grips, and moved along it in one
        // step (a drag in steps takes each sensible distance it passes). A pixel is 2 cm.
        const qreal da = lontana ? 600 : 5;
        const QPointF presa = visuale.p1() + avanti * da + traverso * 150;
        win.trascinaMouse(presa, presa + avanti * (verso - da), 1);
        QVERIFY2(qAbs(c->distanzaMinima() - minima) < 3, qPrintable(QString::number(c->distanzaMinima())));
        QVERIFY2(qAbs(c->distanzaMassima() - massima) < 3, qPrintable(QString::number(c->distanzaMassima())));
        QCOMPARE(win.myCam()->getNearClipDistance(), Ogre::Real(c->distanzaMinima()));
        QCOMPARE(win.myCam()->getFarClipDistance(), Ogre::Real(c->distanzaMassima()));
        // Both lines stand at the camera's distances, whatever the drag asked.
        const qreal qui = QLineF(visuale.p1(), linea->scenePos()).length();
        QVERIFY(qAbs(qui - (lontana ? c->distanzaMassima() : c->distanzaMinima())) < 1e-3);
        QCOMPARE(c->getLineaScene(), visuale);
    }

    // The camera kept with the operating environment is where the next start's 3D view
    // puts the camera and "myCam".
    void theNextStartReadsTheKeptCamera()
    {
        const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(CAMERA_SAVE));
        {
            FinestraCamera win;
            win.camera()->setLine(QLineF(-250, 400, 80, -30));
            win.camera()->setAltezzaCamera(320);
            win.camera()->setAltezzaOsservato(95);
            win.ui->actionSalva_ambiente_operativo->trigger();
        }
        QVERIFY(QFile::exists(percorso));
        FinestraCamera win;
        win.leggiDefaultCamera = true;
        win.vista3d->createDefaultMaterials();
        win.vista3d->postInit();
        QFile::remove(percorso);
        const cameraItem* c = win.camera();
        QCOMPARE(c->getLineaScene(), QLineF(-250, 400, 80, -30));
        QCOMPARE(c->altezzaCamera(), 320.0);
        QCOMPARE(c->getHandleCamera()->scenePos(), QPointF(-250, 400));
        QVERIFY2(vicino(win.myCam()->getDerivedPosition(), Ogre::Vector3(-250, 320, 400)),
                 qPrintable(testo(win.myCam()->getDerivedPosition())));
        QVERIFY(!win.leggiDefaultCamera);
    }

    // A navigation in 3D written back: the plan's eye and target follow "myCam", at the
    // distance they had; the page and the modified mark follow.
    void cameraToItemKeepsTheDistance()
    {
        FinestraCamera win;
        cameraItem* c = win.camera();
        win.vista3d->updateCamera();
        const float distanza = c->getPositionCamera().distanceToPoint(c->getObservedPoint());
        Ogre::SceneNode* nodo = win.vista3d->cameraNode();
        nodo->setPosition(100, 250, -400);
        nodo->lookAt(Ogre::Vector3(700, 50, -400), Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
        win.setWindowModified(false);

        win.vista3d->cameraToItem();

        QVERIFY(qAbs(c->getPositionCamera().distanceToPoint(c->getObservedPoint()) - distanza) < 1e-2f);
        QVERIFY(qAbs(c->getPositionCamera().x() - 100) < kTolleranza);
        QVERIFY(qAbs(c->getPositionCamera().y() + 400) < kTolleranza);
        QVERIFY(qAbs(c->altezzaCamera() - 250) < kTolleranza);
        // Looking east and down: the target is east of the eye in plan, lower in height.
        QVERIFY(c->getObservedPoint().x() > 100 && qAbs(c->getObservedPoint().y() + 400) < kTolleranza);
        QVERIFY(c->altezzaOsservato() < 250);
        QCOMPARE(c->pos(), QPointF(0, 0));
        QCOMPARE(c->getHandleCamera()->scenePos(), c->getLineaScene().p1());
        QCOMPARE(c->getHandlePointOfView()->scenePos(), c->getLineaScene().p2());
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.ui->lineEdit_ZCamera->text(), win.FormatCoordinate().formatReal(250));
    }

    // Eye and target on one point: "myCam" keeps the way it looks, the near and far
    // lines keep where they are.
    void eyeOnTheTargetKeepsTheView()
    {
        FinestraCamera win;
        cameraItem* c = win.camera();
        win.vista3d->updateCamera();
        const Ogre::Quaternion prima = win.vista3d->cameraNode()->getOrientation();
        const QPointF lineaVicina = c->getNear()->pos();
        const qreal rotazione = c->getNear()->rotation();
        c->setLine(QLineF(0, 0, 0, 0));
        c->setAltezzaCamera(200);
        c->UpdateNearFar();
        win.vista3d->setCameraUpdate(c);
        QCOMPARE(c->getNear()->pos(), lineaVicina);
        QCOMPARE(c->getNear()->rotation(), rotazione);
        QVERIFY(win.vista3d->cameraNode()->getOrientation().equals(prima, Ogre::Radian(1e-5f)));
        QVERIFY(vicino(win.myCam()->getDerivedPosition(), Ogre::Vector3(0, 200, 0)));
        // The write-back keeps the point as it is.
        win.vista3d->cameraToItem();
        QCOMPARE(c->getLineaScene(), QLineF(0, 0, 0, 0));
    }

    // "Centra vista 3D su elemento selezionato" aims at the vertex centroid of the
    // selected element's mesh.
    void centringAimsAtTheSelectedElement()
    {
        FinestraCamera win;
        CTipoRetRec* e = scatola(win);
        win.vista3d->updateCamera();
        const Ogre::Vector3 centro = Ogre3DWin::baricentroNodo(e->get3DOgreModel()->getParentSceneNode());
        // A box's corners, each as often as its faces use it, average to its middle in plan.
        QVERIFY2(qAbs(centro.x - float(kScatola.center().x())) < 1 && qAbs(centro.z - float(kScatola.center().y())) < 1,
                 qPrintable(testo(centro)));
        e->selectItem();
        win.setWindowModified(false);
        win.ui->actionCentra_vista_3D_su_elemento->trigger();
        cameraItem* c = win.camera();
        QVERIFY(qAbs(c->getObservedPoint().x() - centro.x) < kTolleranza);
        QVERIFY(qAbs(c->getObservedPoint().y() - centro.z) < kTolleranza);
        QVERIFY(qAbs(c->altezzaOsservato() - centro.y) < kTolleranza);
        QCOMPARE(c->getHandlePointOfView()->scenePos(), c->getLineaScene().p2());
        Ogre::Camera* cam = win.myCam();
        const Ogre::Real distanza = cam->getDerivedPosition().distance(centro);
        QVERIFY2(vicino(guardato(cam, distanza), centro, 0.1f), qPrintable(testo(guardato(cam, distanza))));
        QVERIFY(win.isWindowModified());
    }

    // A node without entities has no centroid: the origin.
    void centroidOfNothing()
    {
        FinestraCamera win;
        Ogre::SceneNode* vuoto = win.vista3d->sceneManager()->getRootSceneNode()->createChildSceneNode();
        QCOMPARE(Ogre3DWin::baricentroNodo(vuoto), Ogre::Vector3::ZERO);
        QCOMPARE(Ogre3DWin::baricentroNodo(nullptr), Ogre::Vector3::ZERO);
    }

    // The view combo's "Sopra" puts the eye 0.01 off the target in plan and D above it;
    // an empty model is looked at as a sphere of 1000 around height 180. Each view is
    // one undo entry.
    void viewsFromTheCombo_data()
    {
        QTest::addColumn<bool>("modello");
        QTest::addColumn<int>("indice");
        QTest::newRow("top of an empty model") << false << kVistaSopra;
        QTest::newRow("front of an empty model") << false << kVistaFronte;
        QTest::newRow("top of a box") << true << kVistaSopra;
    }
    void viewsFromTheCombo()
    {
        QFETCH(bool, modello);
        QFETCH(int, indice);
        FinestraCamera win;
        if (modello)
            scatola(win);
        win.vista3d->updateCamera();
        const cameraItem* prima = win.camera();
        emit win.ui->comboBox_vista->activated(indice);
        cameraItem* c = win.camera();
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(c != prima);

        // The target: the box's centre, or the empty model's middle.
        const QPointF centro = modello ? kScatola.center() : QPointF(0, 0);
        const qreal quota = modello ? kAltezzaScatola / 2 : 180;
        QVERIFY(QLineF(c->getLineaScene().p2(), centro).length() < 1);
        QVERIFY(qAbs(c->altezzaOsservato() - quota) < 1);
        const qreal q = std::tan((90 - c->angoloCampo() / 2) * M_PI / 180);
        if (indice == kVistaSopra) {
            QVERIFY(qAbs(QLineF(c->getLineaScene()).length() - 0.01) < 1e-6);
            const qreal atteso = modello ? kAltezzaScatola / 2 + q * kScatola.width() / 2 : 0;
            // The empty model's box has no size: its distance falls back to 1000. The model's
            // extent holds a centimetre of margin around each entity.
            QVERIFY2(qAbs(c->altezzaCamera() - c->altezzaOsservato() - (modello ? atteso : 1000)) < 5,
                     qPrintable(QString::number(c->altezzaCamera())));
        } else {
            QVERIFY(qAbs(c->getLineaScene().p1().y() - 1000) < 1e-6);
            QCOMPARE(c->altezzaCamera(), c->altezzaOsservato());
        }
        // "myCam" follows; undo gives the camera of before back.
        const Ogre::Vector3 occhio = win.myCam()->getDerivedPosition();
        QVERIFY(vicino(occhio, Ogre::Vector3(float(c->getLineaScene().p1().x()), float(c->altezzaCamera()),
                                             float(c->getLineaScene().p1().y())), 0.01f));
        win.undoStack->undo();
        QCOMPARE(win.camera(), prima);
        QVERIFY(vicino(win.myCam()->getDerivedPosition(), Ogre::Vector3(-600, 600, 600)));
    }
};

TAVEM_TEST(TestCamera3D)

} // namespace
} // namespace tst_camera3d

#include "tst_camera3d.moc"
