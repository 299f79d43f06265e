// The road from the plan to the 3D view: a wall drawn with the mouse gets its entity
// once, follows moves, leaves with undo and deletion (its frames with it); solids,
// groups and lights keep their 3D counterpart in step with their kind and state.
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "commands/deletecommand.h"
#include "core/orologio.h"
#include "scene/recthandle.h"
#include "commands/movecommand.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QUndoStack>
#include <QtTest>

namespace tst_elementi3d {
namespace {

constexpr float kTolleranza = 1e-3f;
const QLineF kAsseMuro(100, 50, 400, 50);
const QPointF kSpostamento(35, -12);
const QRectF kRettangolo(0, 0, 100, 60);
constexpr double kAltezzaSolido = 80;
constexpr double kSpessoreSolaio = 20;
constexpr double kPortaDa = 100;
constexpr double kLarghezzaPorta = 90;
constexpr double kIntensitaNuova = 0.25;

// A plan view (mouse drawing) with the 3D view started on the engine without a window;
// the host window is shown, as refreshes are skipped while it is hidden.
class FinestraDisegno3D : public FinestraDisegno
{
public:
    FinestraDisegno3D()
    {
        gPOX.SFancheSol = true;
        // The test's floor, shown in 3D, is the one drawn on.
        pnAtt = int(mainHdl.indexOf(piano));
    }

    QList<CTipoMurRec*> muriVivi() const
    {
        QList<CTipoMurRec*> muri;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && !m->deleted())
                muri.append(m);
        }
        return muri;
    }

    CTipoMurRec* disegnaMuro(QLineF asse)
    {
        scena()->setMode(kDrawWall);
        trascina(asse.p1(), asse.p2());
        const auto muri = muriVivi();
        return muri.size() == 1 ? muri.first() : nullptr;
    }

private:
    Vista3DInMemoria m_vista3D{this};

public:
    Ogre3DWin* const vista = m_vista3D.vista;
};

Ogre::Vector3 posizioneNodo(const CTipiElementi* e)
{
    const Ogre::Entity* entita = e->get3DOgreModel();
    return entita && entita->getParentSceneNode() ? entita->getParentSceneNode()->getPosition()
                                                   : Ogre::Vector3(Ogre::Math::POS_INFINITY);
}

// The node's plan place: Ogre x and z are the scene's x and y.
bool nodoSu(const CTipiElementi* e, QPointF p)
{
    const Ogre::Vector3 v = posizioneNodo(e);
    return std::abs(v.x - float(p.x())) < kTolleranza && std::abs(v.z - float(p.y())) < kTolleranza;
}

QString nomeMesh(const CTipiElementi* e)
{
    const Ogre::Entity* entita = e->get3DOgreModel();
    return entita ? QString::fromStdString(entita->getMesh()->getName()) : QString();
}

// Entities whose mesh is named `prefisso`N.mesh.
int entitaDiTipo(Ogre3DWin* vista, const QString& prefisso)
{
    int n = 0;
    for (const auto& voce : vista->sceneManager()->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME)) {
        const auto* entita = static_cast<const Ogre::Entity*>(voce.second);
        if (QString::fromStdString(entita->getMesh()->getName()).startsWith(prefisso))
            ++n;
    }
    return n;
}

class TestElementi3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Drawing a wall builds its entity once, on a node at the wall's origin.
    void muroDisegnato()
    {
        FinestraDisegno3D win;
        CTipoMurRec* muro = win.disegnaMuro(kAsseMuro);
        QVERIFY(muro);
        QCOMPARE(nomeMesh(muro), QStringLiteral("wall1.mesh"));
        QCOMPARE(win.vista->contatoreMuri(), 1);
        QVERIFY(nodoSu(muro, muro->scenePos()));
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 1);
    }

    // Undo of the insertion removes the entity, redo brings exactly one back.
    void muroAnnullatoERipristinato()
    {
        FinestraDisegno3D win;
        CTipoMurRec* muro = win.disegnaMuro(kAsseMuro);
        QVERIFY(muro);
        win.undoStack->undo();
        QVERIFY(!muro->get3DOgreModel());
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 0);
        win.undoStack->redo();
        QVERIFY(muro->get3DOgreModel());
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 1);
        QVERIFY(nodoSu(muro, muro->scenePos()));
    }

    // A moved wall takes its node along; undo and redo of the move put it back and again.
    void muroSpostato()
    {
        FinestraDisegno3D win;
        CTipoMurRec* muro = win.disegnaMuro(kAsseMuro);
        QVERIFY(muro);
        const QPointF prima = muro->scenePos();
        const float quota = posizioneNodo(muro).y;
        win.undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        win.undoStack->push(new MoveCommand(win.scena(), QList<CTipiElementi*>{muro}));
        muro->setPos(muro->pos() + kSpostamento);
        win.undoStack->endMacro();
        QVERIFY(nodoSu(muro, prima + kSpostamento));
        QCOMPARE(posizioneNodo(muro).y, quota);

        win.undoStack->undo();
        QVERIFY(nodoSu(muro, prima));
        win.undoStack->redo();
        QVERIFY(nodoSu(muro, prima + kSpostamento));
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 1);
    }

    // Deleting a wall takes the entity of its window frame's object with it; undo of the
    // deletion builds both again.
    void muroConInfissoCancellato()
    {
        FinestraDisegno3D win;
        CTipoMurRec* muro = win.disegnaMuro(kAsseMuro);
        QVERIFY(muro);
        CTipoAperturaRec* apertura = muro->addOpeningNew(kPortaDa, kLarghezzaPorta, win.m_defaultOpening);
        QVERIFY(apertura);
        auto* telaio = new CTipoInfissoRec(apertura, &win);
        apertura->setInfisso(telaio);
        auto* oggetto = new CTipoObjRec(telaio, &win);
        telaio->setIdOggetto(oggetto);
        auto* lastra = new CTipoSolSpezRec(QPolygonF(QRectF(0, -5, kLarghezzaPorta, 10)), oggetto);
        lastra->setMyDocument(&win);
        lastra->setTipo3D(solaio);
        lastra->setSpessoreSolaio(kSpessoreSolaio);
        muro->update3D();
        QVERIFY(muro->get3DOgreModel());
        QVERIFY(oggetto->get3DOgreModel());
        QCOMPARE(oggetto->get3DOgreModel()->getParentSceneNode()->getParentSceneNode(),
                 muro->get3DOgreModel()->getParentSceneNode());

        win.undoStack->push(new DeleteCommand(muro));
        QVERIFY(!muro->get3DOgreModel());
        QVERIFY(!oggetto->get3DOgreModel());
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 0);
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("obj")), 0);

        win.undoStack->undo();
        QVERIFY(muro->get3DOgreModel());
        QVERIFY(oggetto->get3DOgreModel());
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("obj")), 1);
    }

    // An opening drawn into a wall cuts the wall's entity; undo and redo of the insertion
    // rebuild the wall without and with the gap.
    void aperturaDisegnata()
    {
        FinestraDisegno3D win;
        win.gPOX.tipoTracciamentoPorFin = kPFconMouse;
        CTipoMurRec* muro = win.disegnaMuro(kAsseMuro);
        QVERIFY(muro);
        const unsigned pieno = muro->get3DOgreModel()->getMesh()->getNumSubMeshes();
        const QPointF da = kAsseMuro.pointAt(0.3);
        win.scena()->setMode(kDrawOpening);
        win.trascina(da, da + QPointF(kLarghezzaPorta, 0));
        QCOMPARE(muro->getListOpening().size(), 1);
        const unsigned forato = muro->get3DOgreModel()->getMesh()->getNumSubMeshes();
        QVERIFY(forato > pieno);

        win.undoStack->undo();
        QVERIFY(muro->getListOpening().isEmpty());
        QCOMPARE(muro->get3DOgreModel()->getMesh()->getNumSubMeshes(), pieno);
        win.undoStack->redo();
        QCOMPARE(muro->get3DOgreModel()->getMesh()->getNumSubMeshes(), forato);
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("wall")), 1);
    }

    // A turned wall turns its node by the axis angle gained since the build; with
    // interactive 3D off the node keeps the orientation it was built with.
    void muroRuotato_data()
    {
        QTest::addColumn<qreal>("rotazione");
        QTest::addColumn<bool>("interattivo");
        QTest::addColumn<float>("attesi");
        // A plan rotation of -90 (clockwise in Qt's y-down terms) turns the axis by +90.
        QTest::newRow("quarter turn") << qreal(-90) << true << 90.f;
        QTest::newRow("back and forth") << qreal(30) << true << -30.f;
        QTest::newRow("interactive off") << qreal(-90) << false << 0.f;
    }
    void muroRuotato()
    {
        QFETCH(qreal, rotazione);
        QFETCH(bool, interattivo);
        QFETCH(float, attesi);
        FinestraDisegno3D win;
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(kAsseMuro);
        muro->refreshSelectionPolygon(-1);
        QVERIFY(muro->add3D());
        win.gPOG.elaborazioneInterattiva3D = interattivo;
        muro->setTransform(QTransform().rotate(rotazione));
        muro->update3DRotation();
        const Ogre::Quaternion atteso(Ogre::Degree(attesi), Ogre::Vector3::UNIT_Y);
        QVERIFY(muro->get3DOgreModel()->getParentSceneNode()->getOrientation().equals(atteso, Ogre::Degree(0.01f)));
    }

    // The rectangle's kind decides its entity; a flat one has none.
    void rettangoloCambiaTipo_data()
    {
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("dopo");
        QTest::addColumn<QString>("mesh");
        QTest::newRow("box to flat") << int(prisma) << int(dueDim) << QString();
        QTest::newRow("box to pyramid") << int(prisma) << int(piramide) << QStringLiteral("pyramid");
        QTest::newRow("pyramid to box") << int(piramide) << int(prisma) << QStringLiteral("cube");
        QTest::newRow("flat to box") << int(dueDim) << int(prisma) << QStringLiteral("cube");
    }
    void rettangoloCambiaTipo()
    {
        QFETCH(int, prima);
        QFETCH(int, dopo);
        QFETCH(QString, mesh);
        FinestraDisegno3D win;
        auto* r = new CTipoRetRec(kRettangolo.x(), kRettangolo.y(), kRettangolo.width(), kRettangolo.height(),
                                  win.piano);
        r->setMyDocument(&win);
        r->setTipo3D(prima);
        r->setAltezza(kAltezzaSolido);
        r->setDeleted(false);
        QCOMPARE(r->get3DOgreModel() != nullptr, prima != dueDim);
        r->setTipo3D(dopo);
        r->update3D();
        QVERIFY(nomeMesh(r).startsWith(mesh));
        QCOMPARE(nomeMesh(r).isEmpty(), mesh.isEmpty());
        const int entita = entitaDiTipo(win.vista, QStringLiteral("cube"))
                           + entitaDiTipo(win.vista, QStringLiteral("pyramid"));
        QCOMPARE(entita, mesh.isEmpty() ? 0 : 1);
    }

    // Grip 1 (middle of the left side) dragged with the mouse 30 past the right side: the
    // rectangle flips instead of inverting, and the box follows at once.
    void gripDelRettangoloRicostruisceIlCubo()
    {
        FinestraDisegno3D win;
        win.modoDisegno = false;
        win.scena()->setModoDisegno(false);
        win.scena()->setMode(kSelectObject);
        // The clock stands still, then jumps past the time a press waits before it drags.
        qint64 ms = 1'000'000;
        orologio::imposta([&ms] { return QDateTime::fromMSecsSinceEpoch(ms); });
        auto* r = new CTipoRetRec(-50, -30, 100, 60, win.piano);
        r->setMyDocument(&win);
        r->setPos(50, 30);
        r->setTipo3D(prisma);
        r->setAltezza(kAltezzaSolido);
        r->setSelectableMovable();
        QVERIFY(r->add3D());
        r->addHandles();
        r->setSelected(true);
        const float larghezzaPrima = r->get3DOgreModel()->getMesh()->getBounds().getSize().x;
        QVERIFY(std::abs(larghezzaPrima - 100) < kTolleranza);

        win.premi(QPointF(0, 30));
        ms += 500;
        win.muovi(QPointF(130, 30));
        win.rilascia(QPointF(130, 30));
        orologio::ripristina();
        QCOMPARE(r->getBox(), QRectF(100, 0, 30, 60));
        QVERIFY(r->get3DOgreModel());
        const float larghezzaDopo = r->get3DOgreModel()->getMesh()->getBounds().getSize().x;
        QVERIFY2(std::abs(larghezzaDopo - 30) < kTolleranza, qPrintable(QString::number(larghezzaDopo)));
    }

    // Rebuilding through add3D answers the element's live entity, never the destroyed one.
    void add3DRicostruisce_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("slab") << int(TYPE_POLYGON);
        QTest::newRow("box") << int(TYPE_RECT);
        QTest::newRow("cylinder") << int(TYPE_CIRCLE);
        QTest::newRow("wall") << int(TYPE_WALL);
    }
    void add3DRicostruisce()
    {
        QFETCH(int, tipo);
        FinestraDisegno3D win;
        CTipiElementi* e = nullptr;
        if (tipo == TYPE_POLYGON) {
            auto* p = new CTipoSolSpezRec(QPolygonF(kRettangolo).mid(0, 4), win.piano);
            p->setTipo3D(solaio);
            p->setSpessoreSolaio(kSpessoreSolaio);
            e = p;
        } else if (tipo == TYPE_RECT) {
            auto* r = new CTipoRetRec(0, 0, kRettangolo.width(), kRettangolo.height(), win.piano);
            r->setTipo3D(prisma);
            r->setAltezza(kAltezzaSolido);
            e = r;
        } else if (tipo == TYPE_CIRCLE) {
            auto* c = new CTipoEllisseRec(win.piano, &win);
            c->setRect(QRectF(-50, -50, 100, 100));
            c->setRadius1(50);
            c->setRadius2(50);
            c->setTipo3D(cilindro);
            c->setAltezza(kAltezzaSolido);
            e = c;
        } else {
            auto* m = new CTipoMurRec(win.piano, &win);
            m->setLine(kAsseMuro);
            m->refreshSelectionPolygon(-1);
            e = m;
        }
        e->setMyDocument(&win);
        Ogre::Entity* primo = e->add3D();
        QVERIFY(primo);
        QCOMPARE(e->get3DOgreModel(), primo);
        Ogre::Entity* secondo = e->add3D();
        QVERIFY(secondo);
        QCOMPARE(secondo, e->get3DOgreModel());
        QVERIFY(secondo->getParentSceneNode());
        QVERIFY(win.vista->sceneManager()->hasEntity(secondo->getName()));
    }

    // A moved group takes its node along; a hidden group leaves the 3D view instead of
    // being forgotten there.
    void gruppoNascosto()
    {
        FinestraDisegno3D win;
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        auto* lastra = new CTipoSolSpezRec(QPolygonF(kRettangolo).mid(0, 4), gruppo);
        lastra->setMyDocument(&win);
        lastra->setTipo3D(solaio);
        lastra->setSpessoreSolaio(kSpessoreSolaio);
        gruppo->setDeleted(false);
        QVERIFY(gruppo->get3DOgreModel());
        const Ogre::Vector3 prima = posizioneNodo(gruppo);
        gruppo->setPos(gruppo->pos() + kSpostamento);
        QVERIFY(posizioneNodo(gruppo).positionEquals(
            prima + Ogre::Vector3(float(kSpostamento.x()), 0, float(kSpostamento.y())), kTolleranza));
        gruppo->setVisible3D(false);
        gruppo->update3D();
        QVERIFY(!gruppo->get3DOgreModel());
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("obj")), 0);
        gruppo->setVisible3D(true);
        gruppo->setDeleted(false);
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("obj")), 1);
        gruppo->setDeleted(true);
        QCOMPARE(entitaDiTipo(win.vista, QStringLiteral("obj")), 0);
    }

    // A light placed with the light tool gets its Ogre light; a refresh carries a changed
    // intensity without making a second light; a move moves it; deletion destroys it,
    // undo remakes it.
    void luce()
    {
        FinestraDisegno3D win;
        QVERIFY(win.m_defaultLight);
        win.m_defaultLight->setLightType(kPointLight);
        const int prima = win.vista->contatoreLuci();
        win.scena()->setMode(kDrawLight);
        win.premi(QPointF());
        CTipoLuceRec* luce = nullptr;
        for (QGraphicsItem* figlio : win.piano->childItems())
            luce = luce ? luce : dynamic_cast<CTipoLuceRec*>(figlio);
        QVERIFY(luce);
        win.rilascia(QPointF());
        Ogre::Light* ogre = luce->getLightOgre3d();
        QVERIFY(ogre);
        QCOMPARE(QString::fromStdString(ogre->getName()), QStringLiteral("Light_%1").arg(prima + 1));
        const Ogre::ColourValue piena = ogre->getDiffuseColour();

        luce->setIntensita(kIntensitaNuova);
        luce->add3D();
        QCOMPARE(luce->getLightOgre3d(), ogre);
        QCOMPARE(win.vista->contatoreLuci(), prima + 1);
        QVERIFY(std::abs(ogre->getDiffuseColour().r - piena.r * float(kIntensitaNuova)) < kTolleranza);

        luce->setPos(kSpostamento);
        const Ogre::Vector3 posto = ogre->getParentSceneNode()->getPosition();
        QVERIFY(std::abs(posto.x - float(kSpostamento.x())) < kTolleranza);
        QVERIFY(std::abs(posto.z - float(kSpostamento.y())) < kTolleranza);

        const Ogre::String nome = ogre->getName();
        win.undoStack->push(new DeleteCommand(luce));
        QVERIFY(!luce->getLightOgre3d());
        QVERIFY(!win.vista->sceneManager()->hasLight(nome));
        win.undoStack->undo();
        QVERIFY(luce->getLightOgre3d());
        QCOMPARE(QString::fromStdString(luce->getLightOgre3d()->getName()), QStringLiteral("Light_%1").arg(prima + 2));
    }
};

TAVEM_TEST(TestElementi3D)

} // namespace
} // namespace tst_elementi3d

#include "tst_elementi3d.moc"
