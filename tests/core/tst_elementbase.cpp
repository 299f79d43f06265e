// The element base: its common block (a file format), selection and lock rules, the
// rotation of mirrored items, pens from the thickness table, the stacking counter and
// the Ogre node that follows the plan item.
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "core/zvaloreregistrato.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QTest>
#include <QWindow>

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <memory>

using namespace tavemtest;

namespace tst_elementbase {
namespace {

// The item type for tests whose outcome is not about the type; graphicsElementKinds picks its own
// types.
const int kTipoProva = tipoItem(TYPE_RECT);

// Sets the same values that bloccoAtteso writes by hand, so the two must change together. The lock
// has no field of its own in the block: it travels as the single entry of the base list of
// booleans.
void riempiBlocco(CTipiElementi& e)
{
    e.setCategoria(2);
    e.setInsieme(3);
    e.setTipoDiComputazione(kVolume);
    e.setClasseIFC(QStringLiteral("IfcWall"));
    e.setCodice(QStringLiteral("A1"));
    e.setVisibileSoloInStampa(true);
    e.setBloccato(true);
    // These four public lists are distinct from the base lists and follow them in the stream.
    e.listaReal = {1.5};
    e.listaInt = {7};
    e.listaBool = {false};
    e.listaString = {QStringLiteral("x")};
}

// The common block as the format defines it, built field by field.
QByteArray bloccoAtteso(bool conListeBase)
{
    // The casts fix the width of each integer in the stream. Dropping one, for example writing a
    // plain 2 instead of qint16(2), would take four bytes instead of two and shift everything
    // after it.
    return writeBytes([&](QDataStream& o) {
        o << qint16(2) << qint16(3) << qint32(kVolume) << QStringLiteral("IfcWall") << QStringLiteral("A1") << true;
        // The base lists are empty except for the lock. Without them the stream goes straight from
        // the print flag to the element's own lists, as in series up to kSerieListeBase.
        if (conListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{true} << QList<QString>();
        o << QList<double>{1.5} << QList<int>{7} << QList<bool>{false} << QList<QString>{QStringLiteral("x")};
    });
}

// The plan angle of an item as the rotation measures it (mirrored items read 180 - a).
qreal angoloMisurato(const QTransform& t)
{
    // The angle is the direction in which the transform sends the x axis. For a plain mirror,
    // fromScale(-1, 1), atan2(0, -1) gives 180, and the correction below turns it into 180 - 180 =
    // 0.
    qreal a = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    qreal sx = 0, sy = 0;
    utility::scaleTrasformazione(t, sx, sy);
    // Only one negative scale makes a mirror; two negative scales amount to a half turn and need
    // no correction.
    if ((sx < 0) != (sy < 0))
        a = 180 - a;
    return a;
}

class TestElementBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commonBlockIsWrittenFieldByField()
    {
        ElementoProva e(kTipoProva);
        riempiBlocco(e);
        // The qualified call writes the base class's block alone, without anything that an
        // override might add.
        const QByteArray bytes = writeBytes([&](QDataStream& o) { e.CTipiElementi::serialize(o); });
        QCOMPARE(hexDump(bytes), hexDump(bloccoAtteso(true)));
    }

    void commonBlockRoundTripsUnderEachSeriesGate_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("bloccatoLetto");
        QTest::newRow("current series carries the lock") << int(serieDocumento) << true;
        QTest::newRow("series 121") << 121 << true;
        // Every other field is still expected to come through; only the lock falls back to false,
        // because the list that carries it is absent.
        QTest::newRow("series 120 has no base lists") << 120 << false;
    }
    void commonBlockRoundTripsUnderEachSeriesGate()
    {
        QFETCH(int, serie);
        QFETCH(bool, bloccatoLetto);
        MainWindow win;
        // The stream itself holds no series number, so the version has to be set on the document,
        // and the document given to the element, before the block is read.
        win.setFileVersion(serie);
        const QByteArray bytes = bloccoAtteso(serie > CTipiElementi::kSerieListeBase);
        ElementoProva letto(kTipoProva);
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.CTipiElementi::deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.categoria(), short(2));
        QCOMPARE(letto.insieme(), short(3));
        QCOMPARE(letto.tipoDiComputazione(), int(kVolume));
        QCOMPARE(letto.classeIFC(), QStringLiteral("IfcWall"));
        QCOMPARE(letto.codice(), QStringLiteral("A1"));
        QVERIFY(letto.visibileSoloInStampa());
        QCOMPARE(letto.bloccato(), bloccatoLetto);
        QCOMPARE(letto.listaReal, QList<double>{1.5});
        QCOMPARE(letto.listaInt, QList<int>{7});
        QCOMPARE(letto.listaBool, QList<bool>{false});
        QCOMPARE(letto.listaString, QList<QString>{QStringLiteral("x")});
        if (serie > CTipiElementi::kSerieListeBase) {
            // Writing the element back and comparing bytes also covers what the getters above do
            // not look at, such as the three empty base lists.
            const QByteArray riscritto = writeBytes([&](QDataStream& o) { letto.CTipiElementi::serialize(o); });
            QCOMPARE(riscritto, bytes);
        }
    }

    void damagedListCountFailsCleanly()
    {
        QByteArray bytes = bloccoAtteso(true);
        // The first base list's count follows the six leading fields: make it huge.
        const int offset = writeBytes([](QDataStream& o) {
            o << qint16(2) << qint16(3) << qint32(kVolume) << QStringLiteral("IfcWall") << QStringLiteral("A1") << true;
        }).size();
        // With QDataStream's default big-endian order this is the count's highest byte, so a count
        // of 0 becomes 0x7f000000, over two billion entries. The offset is measured by writing the
        // leading fields, so it follows the length of the strings.
        bytes[offset] = char(0x7f);
        ElementoProva letto(kTipoProva);
        // The reader must report the damage through the stream status, since the data ends long
        // before that many entries.
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { letto.CTipiElementi::deserialize(in); }) != QDataStream::Ok);
    }

    void lockedElementIsSelectableButNotMovable()
    {
        ElementoProva e(kTipoProva);
        e.setBloccato(true);
        // The lock is set first because this call works out the item flags from it; after
        // unlocking it is called again for the same reason.
        e.setSelectableMovable();
        QVERIFY(e.flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!(e.flags() & QGraphicsItem::ItemIsMovable));
        e.setBloccato(false);
        e.setSelectableMovable();
        QVERIFY(e.flags() & QGraphicsItem::ItemIsMovable);
    }

    void selectionLiftsAndLowersTheStackingValue_data()
    {
        QTest::addColumn<qreal>("z");
        QTest::newRow("whole") << qreal(5);
        // Adding the lift and taking it back rounds these away.
        QTest::newRow("a tenth") << qreal(0.1);
        QTest::newRow("fractional") << qreal(3.7);
        QTest::newRow("tiny") << qreal(1e-7);
        QTest::newRow("negative") << qreal(-2.3);
    }
    void selectionLiftsAndLowersTheStackingValue()
    {
        QFETCH(qreal, z);
        Scene scena;
        auto* e = new ElementoProva(kTipoProva);
        scena.addItem(e);
        // Qt ignores setSelected(true) on an item that lacks this flag, and the lift would then
        // never happen.
        e->setFlag(QGraphicsItem::ItemIsSelectable);
        e->setZValue(z);
        e->setSelected(true);
        QCOMPARE(e->zValue(), z + kzValueInAlto);
        // What files, the clipboard and undo keep of it while it is lifted.
        QVERIFY(zValueRegistrato(e) == z);
        e->setSelected(false);
        // Exact equality is wanted: QCOMPARE allows doubles a small tolerance and could hide a
        // value that came back slightly changed. Seventeen digits are enough to tell any two
        // doubles apart in the failure message.
        QVERIFY2(e->zValue() == z, qPrintable(QString::number(e->zValue(), 'g', 17)));
    }

    void rotationOfMirroredItemMeasuresTheMirroredAngle_data()
    {
        QTest::addColumn<QTransform>("iniziale");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("plain, in place") << QTransform() << true;
        QTest::newRow("mirrored, in place") << QTransform::fromScale(-1, 1) << true;
        // This one starts at a measured angle of 160: the x axis points to 20 degrees and the
        // mirror makes it 180 - 20.
        QTest::newRow("mirrored and rotated, in place") << QTransform().rotate(20).scale(1, -1) << true;
        QTest::newRow("mirrored, about a centre") << QTransform::fromScale(-1, 1) << false;
    }
    void rotationOfMirroredItemMeasuresTheMirroredAngle()
    {
        QFETCH(QTransform, iniziale);
        QFETCH(bool, inPlace);
        ElementoProva e(kTipoProva);
        e.setTransform(iniziale);
        e.setPos(10, 0);
        // With the last argument false, the 30 degrees are the angle to end at, not an amount to
        // add. The row that starts at a measured 160 must therefore finish at 30 as well.
        e.ruota(QPointF(0, 0), 30, inPlace, false);
        if (inPlace) {
            // Comparing whole thousandths of a degree absorbs the rounding of the trigonometry;
            // 30000 stands for 30.000 degrees.
            QCOMPARE(qRound(angoloMisurato(e.transform()) * 1000), 30000);
            // In place, the centre plays no part and the position stays put.
            QCOMPARE(e.pos(), QPointF(10, 0));
        } else {
            // combine false about a centre makes the transform a pure rotation
            QCOMPARE(qRound(angoloMisurato(e.transform()) * 1000), 30000);
        }
    }

    void rotationAboutCentreMovesThePosition()
    {
        ElementoProva e(kTipoProva);
        e.setPos(10, 0);
        // A quarter turn about the origin takes (10, 0) to (0, 10). The checks use an absolute
        // tolerance because x lands next to zero, where QCOMPARE's relative tolerance accepts
        // practically nothing.
        e.ruota(QPointF(0, 0), 90, false, true);
        QVERIFY(qAbs(e.pos().x()) < 1e-9);
        QVERIFY(qAbs(e.pos().y() - 10) < 1e-9);
    }

    void penSpessoreScalesWidthAndDashes_data()
    {
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<qreal>("coefficiente");
        QTest::addColumn<qreal>("attesa");
        QTest::addColumn<QList<qreal>>("trattiniAttesi");
        // thickness 0.5 mm -> width 5; a zero width counts as 1 in the dash ratio
        QTest::newRow("zero width") << 0.0 << 1.0 << 5.0 << QList<qreal>{20, 10};
        // The dashes are multiplied by the new width over the old one. Here 5 / 2 turns {4, 2}
        // into {10, 5}; in the printing row 10 / 5 turns it into {8, 4}.
        QTest::newRow("width 2") << 2.0 << 1.0 << 5.0 << QList<qreal>{10, 5};
        QTest::newRow("printing doubles") << 5.0 << 2.0 << 10.0 << QList<qreal>{8, 4};
    }
    void penSpessoreScalesWidthAndDashes()
    {
        QFETCH(qreal, larghezza);
        QFETCH(qreal, coefficiente);
        QFETCH(qreal, attesa);
        QFETCH(QList<qreal>, trattiniAttesi);
        MainWindow win;
        auto* spessore = new CSpessoreLinee(&win);
        spessore->setHPGL2Spess(0.5);
        // The 0 passed to penSpessore below is an index into this list, so the table needs at
        // least this one entry.
        win.m_listSpessorePenne = {spessore};
        // The coefficient multiplies the width taken from the table: 5 x 2 = 10 in the printing
        // row, whatever width the pen had before.
        win.coeffSpessoriStampa = coefficiente;
        ElementoProva e(kTipoProva);
        e.setMyDocument(&win);
        QPen pen(Qt::black, larghezza);
        pen.setDashPattern({4, 2});
        const QPen risultato = e.penSpessore(pen, 0);
        QCOMPARE(risultato.widthF(), attesa);
        QCOMPARE(risultato.dashPattern(), trattiniAttesi);

        // setDashPattern switches a pen to a custom dash style, so a pen that never had a pattern
        // is tried separately: it must come back solid.
        QPen solida(Qt::black, larghezza);
        QCOMPARE(e.penSpessore(solida, 0).style(), Qt::SolidLine);
    }

    void stackingCounterIsRenumberedBeforeTheLiftThreshold()
    {
        Scene scena;
        auto* piano = new CTipoLucRec;
        scena.addItem(piano);
        auto* primo = new ElementoProva(kTipoProva, piano);
        auto* secondo = new ElementoProva(kTipoProva, piano);
        auto* terzo = new ElementoProva(kTipoProva, piano);
        // The order of these calls, not of construction, decides the stacking. The counter of a
        // new scene hands out 0.1 first.
        primo->alzaZValue();
        secondo->alzaZValue();
        terzo->alzaZValue();
        QCOMPARE(primo->zValue(), 0.1);
        // a selected element is lifted; renumbering must keep the lift and the order
        secondo->setZValue(secondo->zValue() + kzValueInAlto);
        // Moves the counter straight to the mark, so that the next alzaZValue has to renumber
        // without thousands of elements being created first.
        scena.setzValueMassimo(Scene::kZValueRinumerazione);
        auto* nuovo = new ElementoProva(kTipoProva, piano);
        nuovo->alzaZValue();
        // The second element still carries its lift, so the lift is taken off before it is
        // compared with its neighbours.
        QVERIFY(primo->zValue() < secondo->zValue() - kzValueInAlto);
        QVERIFY(secondo->zValue() - kzValueInAlto < terzo->zValue());
        // It must also still count as lifted, or deselecting it later would not bring it back to
        // its place.
        QVERIFY(secondo->zValue() > kZValueInAltoCfr);
        QVERIFY(terzo->zValue() < nuovo->zValue());
        // Renumbering starts again from the bottom, so four elements fit below 1. Had the counter
        // simply gone on, the new one would sit near the mark.
        QVERIFY(nuovo->zValue() < 1);
        // The counter has to agree with the highest value given out, so that the next element
        // lands above this one.
        QCOMPARE(scena.zValueMassimo(), nuovo->zValue());
    }

    void aLargeDrawingIsRenumberedIntoHalfTheRoom_data()
    {
        QTest::addColumn<qsizetype>("elementi");
        QTest::newRow("none") << qsizetype(0);
        QTest::newRow("a house") << qsizetype(2000);
        // The largest count that fits into half the room with the plain step; the integer
        // conversion rounds it down. Larger drawings need a smaller step.
        QTest::newRow("the plain step's limit") << qsizetype(Scene::kZValueRinumerazione / 2 / Scene::kPassoZValue);
        QTest::newRow("600,000") << qsizetype(600000);
        QTest::newRow("ten million") << qsizetype(10000000);
    }
    void aLargeDrawingIsRenumberedIntoHalfTheRoom()
    {
        // Renumbered into more than half the room below the mark, a drawing would be renumbered
        // whole again at its next new element, and at every one after.
        QFETCH(qsizetype, elementi);
        const qreal passo = Scene::passoRinumerazione(elementi);
        // An empty drawing must get a usable step too, so the count of 0 may lead neither to a
        // zero step nor to a division by zero.
        QVERIFY(passo > 0 && passo <= Scene::kPassoZValue);
        // The factor leaves room for rounding in the product when the elements fill the half
        // exactly.
        QVERIFY(elementi * passo <= Scene::kZValueRinumerazione / 2 * (1 + 1e-12));
        // Small drawings keep the plain step: their stacking values read as before.
        if (elementi * Scene::kPassoZValue <= Scene::kZValueRinumerazione / 2)
            QCOMPARE(passo, Scene::kPassoZValue);
    }

    void graphicsElementKinds()
    {
        ElementoProva grip(tipoItem(TYPE_HANDLE));
        QVERIFY(!grip.isGraphicsElement());
        ElementoProva quota(tipoItem(TYPE_DIMENSION));
        // A label takes its answer from its parent: it counts under a dimension but not under the
        // other parent tried below. The parent item deletes it, so it needs no delete here.
        auto* etichetta = new ElementoProva(tipoItem(TYPE_LABEL), &quota);
        QVERIFY(quota.isGraphicsElement());
        QVERIFY(etichetta->isGraphicsElement());
        ElementoProva altro(tipoItem(TYPE_SEGMENTI));
        auto* etichettaSegmento = new ElementoProva(tipoItem(TYPE_LABEL), &altro);
        QVERIFY(!etichettaSegmento->isGraphicsElement());
        CTipoLucRec piano;
        QVERIFY(!piano.isGraphicsElement());
    }

    void stretchPointRule_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<QPointF>("atteso");
        QTest::addColumn<int>("risultato");
        // The calls below pass 2 for the retreat and 3 for the advance. Here x = 6 lies to the
        // right of the line at 5 and becomes 6 + 3 = 9; in the next row 4 becomes 4 - 2 = 2. In
        // both, y stays as it was.
        QTest::newRow("vertical line, right side advances") << QLineF(5, 0, 5, 10) << QPointF(6, 1) << QPointF(9, 1) << 1;
        QTest::newRow("vertical line, left side retreats") << QLineF(5, 0, 5, 10) << QPointF(4, 1) << QPointF(2, 1) << 1;
        // At x = 1 the line is at y = 5.1. The point's 7 is larger, which is below because plan y
        // grows downwards, so y becomes 7 + 3 = 10 and x is kept.
        QTest::newRow("oblique line, below advances") << QLineF(0, 5, 10, 6) << QPointF(1, 7) << QPointF(1, 10) << 2;
    }
    void stretchPointRule()
    {
        QFETCH(QLineF, linea);
        QFETCH(QPointF, punto);
        QFETCH(QPointF, atteso);
        QFETCH(int, risultato);
        // The point is changed in place, which is why it is compared after the call. The result
        // tells the direction of the move: 1 for x and 2 for y in these rows.
        QCOMPARE(CTipiElementi::applicaStretchPunto(punto, linea, 2, 3), risultato);
        QCOMPARE(punto, atteso);
    }

    void ogreNodeFollowsThePlanItem()
    {
        // A real scene manager without a window: plan x -> Ogre x, plan y -> Ogre z.
        // declared first so that it outlives the root, which unloads meshes through it
        auto buffers = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        // The root creates the manager singletons used in the next lines, so it has to come before
        // them.
        auto root = std::make_unique<Ogre::Root>("", "", "");
        // Sets up the default materials that the entity falls back on, since the plane is given
        // none of its own.
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::SceneManager* manager = root->createSceneManager();
        Ogre::MeshManager::getSingleton().createPlane("piano_prova", Ogre::RGN_DEFAULT,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 10, 10, 1, 1, true, 1,
                                                      1, 1, Ogre::Vector3::UNIT_Z);
        Ogre::Entity* entita = manager->createEntity("piano_prova");
        Ogre::SceneNode* nodo = manager->getRootSceneNode()->createChildSceneNode();
        nodo->attachObject(entita);
        // The height is set to a value the plan knows nothing about, so the comparisons below show
        // that moving the item leaves Ogre's y alone.
        nodo->setPosition(0, 42, 0);

        MainWindow win;
        win.gPOG.elaborazioneInterattiva3D = true;
        QWindow host;
        host.show();
        win.setMainOgre3D(&host);
        auto* piano = new CTipoLucRec;
        win.getScene()->addItem(piano);
        auto* e = new ElementoProva(kTipoProva, piano);
        e->setMyDocument(&win);
        e->set3DOgreModel(entita);

        e->setPos(100, 50);
        e->updatePositionChanged();
        QCOMPARE(nodo->getPosition(), Ogre::Vector3(100, 42, 50));

        e->setTransform(QTransform().rotate(30).scale(2, 3));
        e->update3DRotation();
        // The sign flips because plan y maps to Ogre z: a plan turn of +30 sends the x axis
        // towards +z, while a positive turn about Ogre's y axis sends it towards -z.
        const Ogre::Quaternion attesa(Ogre::Degree(-30), Ogre::Vector3::UNIT_Y);
        QVERIFY(nodo->getOrientation().equals(attesa, Ogre::Radian(1e-4f)));
        e->update3DScale();
        // The plan factors 2 and 3 go to Ogre x and z, and the height keeps a factor of 1. The
        // tolerance allows for recovering the scale from a transform that is also rotated.
        QVERIFY(nodo->getScale().positionEquals(Ogre::Vector3(2, 1, 3), 1e-4f));

        // a floor hidden in 3D freezes its elements' nodes
        piano->setLcVis3D(false);
        e->setPos(0, 0);
        e->updatePositionChanged();
        // The plan item is now at the origin, yet the node keeps the place it had before the floor
        // was hidden.
        QCOMPARE(nodo->getPosition(), Ogre::Vector3(100, 42, 50));
        piano->setLcVis3D(true);

        // The name is read beforehand because setDeleted destroys the entity, and the pointer must
        // not be used after that.
        const Ogre::String nome = entita->getName();
        e->setDeleted(true);
        QVERIFY(!e->get3DOgreModel());
        QVERIFY(!manager->hasEntity(nome));
        // The scene manager goes while its root still exists. The locals are then destroyed in
        // reverse order, the root before the buffer manager.
        root->destroySceneManager(manager);
    }
};

TAVEM_TEST(TestElementBase)

} // namespace
} // namespace tst_elementbase

#include "tst_elementbase.moc"
