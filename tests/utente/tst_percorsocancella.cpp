// Deleting what the room holds and taking it back, as a user does it: the door clicked
// and deleted with the Delete key, its fixture's object, a point cloud imported from the
// floor menu, a wall with its door, and a wall's end dragged by its grip; each step
// undone and redone from the Edit menu. After each step the plan and the 3D dock must
// show the same thing: a wall closed where its door went, open again when it comes back.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "Dialog/dialogimportazionecloud.h"
#include "Dialog/dialogparametriinfissi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "render/dialog3dparam.h"
#include "pointcloud/ovisepointcloud.h"
#include "styles/materialicombobox.h"
#include "tests/indiceqtprova.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace tst_percorsocancella {
namespace {

// A plain wall's entity has the same vertices whatever its length: the top wall, once
// its door goes, must have as many as the room's bottom wall, which never had one.
size_t vertici(const CTipiElementi* elemento)
{
    const Ogre::Entity* entita = elemento ? elemento->get3DOgreModel() : nullptr;
    if (!entita)
        return 0;
    const Ogre::MeshPtr& mesh = entita->getMesh();
    size_t n = mesh->sharedVertexData ? mesh->sharedVertexData->vertexCount : 0;
    for (const Ogre::SubMesh* parte : mesh->getSubMeshes())
        n += parte->vertexData ? parte->vertexData->vertexCount : 0;
    return n;
}

// The plan shows the wall cut where the opening stands: the middle of its axis lies
// outside the pieces of wall that the painting draws.
bool tagliatoInPianta(CTipoMurRec* muro, const QPointF& centroScena)
{
    return !muro->contornoInCache().percorso.contains(muro->mapFromScene(centroScena));
}

// The frame's object hangs in 3D under its wall's node while the frame holds it.
bool oggettoIn3D(const CTipoObjRec* oggetto)
{
    const Ogre::Entity* entita = oggetto ? oggetto->get3DOgreModel() : nullptr;
    return entita && entita->isInScene();
}

// A cloud is in the 3D scene when every group of it has an entity there.
bool nuvolaIn3D(const CTipoCloudRec* cloud)
{
    if (cloud->pointClouds().isEmpty())
        return false;
    for (const OViSEPointcloud* gruppo : cloud->pointClouds())
        if (!gruppo->entity() || !gruppo->entity()->isInScene() || !gruppo->entity()->isVisible())
            return false;
    return true;
}

class TestPercorsoCancella : public tavemtest::ProvaUtente
{
    Q_OBJECT

    tavemtest::Stanza m_stanza;

    CTipoMurRec* muroSenzaAperture() const
    {
        for (CTipoMurRec* muro : m_stanza.muri)
            if (muro->getListOpening().isEmpty())
                return muro;
        return nullptr;
    }

    // A new program with the room drawn in it; the selection tool is on.
    void stanzaNuova()
    {
        QVERIFY(riavvia());
        m_stanza = tavemtest::disegnaStanza(*this);
        QCOMPARE(m_stanza.muri.size(), 4);
        QVERIFY(m_stanza.porta && m_stanza.porta->parentWall());
        QVERIFY(m_ogreApp);
        QVERIFY(muroSenzaAperture());
    }

    // The opening tool takes the openings a click falls on.
    void scegliApertura(QPointF punto)
    {
        QVERIFY(premi("toolButton_Aperture"));
        clicca(punto);
    }

    // Each live wall of the floor, by its axis, with the middles of its live openings, whether
    // the plan cuts it there, whether each opening shows, and the vertices of its entity.
    QStringList stanzaIn3D() const
    {
        QStringList righe;
        for (CTipoMurRec* muro : tavemtest::viviDel<CTipoMurRec>(finestra().currentLayer())) {
            const QLineF a = muro->getAxeScene();
            QString riga = QStringLiteral("%1,%2-%3,%4 v%5").arg(a.x1()).arg(a.y1()).arg(a.x2()).arg(a.y2()).arg(vertici(muro));
            for (CTipoAperturaRec* apertura : muro->getListOpening()) {
                const QPointF c = apertura->getAxeScene().center();
                riga += QStringLiteral(" [%1,%2 %3 %4]")
                            .arg(c.x())
                            .arg(c.y())
                            .arg(tagliatoInPianta(muro, c) ? "cut" : "closed")
                            .arg(apertura->isVisible() ? "shown" : "hidden");
            }
            righe << riga;
        }
        righe.sort();
        return righe;
    }

    // How many leaves of the scene's index file each grip and label of `elemento`; empty
    // when the index cannot be read.
    QList<int> foglieDeiFigli(QGraphicsItem* elemento)
    {
        QList<int> foglie;
        for (const QGraphicsItem* figlio : elemento->childItems()) {
            const int n = tavemtest::foglieConItem(finestra().getScene(), figlio);
            if (n < 0)
                return {};
            foglie << n;
        }
        return foglie;
    }

    bool annulla() { return scegliDalMenu("menuModifica", "actionAnnulla"); }
    bool ripristina() { return scegliDalMenu("menuModifica", "actionRipristina"); }

    // The door's wall as the plan and the 3D dock show it: cut (true) or closed.
    void verificaMuroDellaPorta(CTipoMurRec* muro, const QPointF& centro, bool conPorta, size_t verticiConPorta)
    {
        const size_t pieno = vertici(muroSenzaAperture());
        QVERIFY(pieno > 0);
        QCOMPARE(m_stanza.porta->deleted(), !conPorta);
        QCOMPARE(m_stanza.porta->isVisible(), conPorta);
        QCOMPARE(tagliatoInPianta(muro, centro), conPorta);
        QCOMPARE(vertici(muro), conPorta ? verticiConPorta : pieno);
    }

private Q_SLOTS:
    // The door clicked and deleted: its wall closes in plan and in 3D; undo opens it
    // again where it was, and selects the door with its materials on the opening page;
    // redo closes it once more.
    void aDeletedDoorClosesItsWallInPlanAndIn3D()
    {
        stanzaNuova();
        CTipoAperturaRec* porta = m_stanza.porta;
        CTipoMurRec* muro = porta->parentWall();
        const QPointF centro = porta->getAxeScene().center();
        const size_t conPorta = vertici(muro);
        QVERIFY2(conPorta > vertici(muroSenzaAperture()), "the door cuts its wall in 3D");
        QVERIFY(tagliatoInPianta(muro, centro));

        scegliApertura(centro);
        QVERIFY(porta->isSelected());
        tasto(Qt::Key_Delete);
        verificaMuroDellaPorta(muro, centro, false, conPorta);

        QVERIFY(annulla());
        verificaMuroDellaPorta(muro, centro, true, conPorta);
        QCOMPARE(porta->getAxeScene().center(), centro);
        QVERIFY(porta->isSelected());
        auto* esterno = finestra().findChild<QComboBox*>(QStringLiteral("comboBox_Apertura_mat_esterno"));
        QVERIFY(esterno);
        QCOMPARE(esterno->currentIndex(), MaterialiComboBox::materialeIndex(porta->getMatEsterno(), &finestra()));

        QVERIFY(ripristina());
        verificaMuroDellaPorta(muro, centro, false, conPorta);
    }

    // A new width typed on the opening page puts a new door in the old one's place: undo
    // brings the old door back selected, redo the new one, each with its materials on the
    // page, so that the page goes on showing the door the user is working on.
    void aDoorsNewWidthUndoneAndRedoneStaysSelected()
    {
        stanzaNuova();
        CTipoAperturaRec* porta = m_stanza.porta;
        CTipoMurRec* muro = porta->parentWall();
        scegliApertura(porta->getAxeScene().center());
        QVERIFY(porta->isSelected());
        constexpr qreal kNuovaLarghezza = 120;
        QVERIFY(porta->larghezza() != kNuovaLarghezza);
        QVERIFY(digita("lineEdit_larghezza_apertura", QString::number(kNuovaLarghezza)));
        QVERIFY(porta->deleted());
        const QVector<CTipoAperturaRec*> dopo = muro->getListOpening();
        QCOMPARE(dopo.size(), 1);
        CTipoAperturaRec* nuova = dopo.first();
        QCOMPARE(nuova->larghezza(), kNuovaLarghezza);

        auto* esterno = finestra().findChild<QComboBox*>(QStringLiteral("comboBox_Apertura_mat_esterno"));
        QVERIFY(esterno);
        QVERIFY(annulla());
        QVERIFY(!porta->deleted());
        QVERIFY(nuova->deleted());
        QVERIFY(porta->isSelected());
        QCOMPARE(esterno->currentIndex(), MaterialiComboBox::materialeIndex(porta->getMatEsterno(), &finestra()));
        QVERIFY(ripristina());
        QVERIFY(porta->deleted());
        QVERIFY(nuova->isSelected());
        QCOMPARE(esterno->currentIndex(), MaterialiComboBox::materialeIndex(nuova->getMatEsterno(), &finestra()));
    }

    // The door's fixture built from the opening page, then its object taken with a click
    // and deleted: the fixture no longer holds it and the 3D view drops it, the door
    // staying; undo gives the fixture its object back, in 3D too, on the wall rebuilt.
    void aFixturesObjectDeletedAndUndone()
    {
        stanzaNuova();
        CTipoAperturaRec* porta = m_stanza.porta;
        CTipoMurRec* muro = porta->parentWall();
        const QPointF centro = porta->getAxeScene().center();
        scegliApertura(centro);
        QVERIFY(porta->isSelected());
        alProssimoDialogo(DialogParametriInfissi::staticMetaObject,
                          [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
        QVERIFY(premi("toolButton_parametrico"));
        CTipoInfissoRec* infisso = porta->infisso();
        QVERIFY(infisso);
        CTipoObjRec* oggetto = infisso->idOggetto();
        QVERIFY(oggetto);
        QVERIFY(oggettoIn3D(oggetto));

        // The objects' kind button takes objects with a click, a frame's too.
        QVERIFY(premi("toolButton_Oggetti"));
        clicca(centro);
        QVERIFY2(oggetto->isSelected(), "a click on the door takes its fixture's object, drawn over it");
        tasto(Qt::Key_Delete);
        QVERIFY(oggetto->deleted());
        QCOMPARE(infisso->idOggetto(), nullptr);
        QVERIFY(!oggettoIn3D(oggetto));
        const size_t conPorta = vertici(muro);
        QVERIFY(!porta->deleted());
        QVERIFY(tagliatoInPianta(muro, centro));

        QVERIFY(annulla());
        QVERIFY(!oggetto->deleted());
        QCOMPARE(infisso->idOggetto(), oggetto);
        QVERIFY(oggettoIn3D(oggetto));
        QCOMPARE(vertici(muro), conPorta);

        QVERIFY(ripristina());
        QCOMPARE(infisso->idOggetto(), nullptr);
        QVERIFY(!oggettoIn3D(oggetto));
    }

    // A cloud imported from the floor menu and deleted leaves the 3D view, the room's
    // walls staying; undo shows it again. So also when the user has told the 3D view not
    // to follow every edit (Vista > Parametri 3D): what the plan no longer has must not
    // stay in 3D.
    void aDeletedCloudLeavesThe3DModel_data()
    {
        QTest::addColumn<bool>("interattivo");
        QTest::newRow("3D following every edit") << true;
        QTest::newRow("3D not following every edit") << false;
    }

    void aDeletedCloudLeavesThe3DModel()
    {
        QFETCH(bool, interattivo);
        stanzaNuova();
        alProssimoDialogo(Dialog3DParam::staticMetaObject, [interattivo](QDialog* d) {
            auto* casella = d->findChild<QCheckBox*>(QStringLiteral("checkBox_agg_interattivo"));
            if (casella && casella->isChecked() != interattivo)
                casella->click();
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(scegliDalMenu("menuVista", "actionParametri_3D"));
        QCOMPARE(finestra().gPOG.elaborazioneInterattiva3D, interattivo);
        const QString file = percorso(QStringLiteral("rilievo.txt"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1 1 0\n2 1 0.5\n2 2 1\n1 2 1.5\n");
        }
        prompter().fileDaAprire = {file};
        alProssimoDialogo(DialogImportazioneCloud::staticMetaObject,
                          [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
        QVERIFY(scegliDalMenu("menuPiani", "actionNuvola_di_Punti", {"menuImporta"}));
        const QList<CTipoCloudRec*> nuvole = tavemtest::viviDel<CTipoCloudRec>(finestra().currentLayer());
        QCOMPARE(nuvole.size(), 1);
        CTipoCloudRec* cloud = nuvole.first();
        QVERIFY(cloud->isSelected());
        QVERIFY(nuvolaIn3D(cloud));

        tasto(Qt::Key_Delete);
        QVERIFY(cloud->deleted());
        QVERIFY(!nuvolaIn3D(cloud));
        for (const CTipoMurRec* muro : std::as_const(m_stanza.muri))
            QVERIFY2(vertici(muro) > 0, "the walls stay in the 3D view");

        QVERIFY(annulla());
        QVERIFY(!cloud->deleted());
        QVERIFY(nuvolaIn3D(cloud));
        for (const CTipoMurRec* muro : std::as_const(m_stanza.muri))
            QVERIFY(vertici(muro) > 0);

        QVERIFY(ripristina());
        QVERIFY(!nuvolaIn3D(cloud));
    }

    // The door's wall deleted and undone, then dragged by its end grip and undone: each
    // time the room comes back as it was, every wall with its openings where they were,
    // cut in plan and in 3D, the neighbours that were joined anew included. While the wall
    // is deleted, kept hidden for undo, its grips and labels leave the scene's index (a
    // drawing full of them slowed every lookup); back, they are filed again and its grip
    // takes the drag.
    void aWallBackFromDeleteOrGripDragKeepsItsOpenings()
    {
        stanzaNuova();
        CTipoMurRec* muro = m_stanza.porta->parentWall();
        const QLineF asse = muro->getAxeScene();
        const QPointF lontanoDallaPorta = asse.pointAt(0.8);
        const QStringList prima = stanzaIn3D();
        // Walls are the kind the selection arrow picks.
        QVERIFY(premi("toolButton_Muri"));
        QVERIFY(premi("toolButton_Freccia"));
        clicca(lontanoDallaPorta);
        QVERIFY(muro->isSelected());
        QVERIFY(!muro->childItems().isEmpty());
        tasto(Qt::Key_Delete);
        QVERIFY(muro->deleted());
        QCOMPARE(vertici(muro), size_t(0));
        const QList<int> foglieCancellato = foglieDeiFigli(muro);
        QVERIFY(std::all_of(foglieCancellato.cbegin(), foglieCancellato.cend(), [](int n) { return n == 0; }));
        QVERIFY(annulla());
        QCOMPARE(stanzaIn3D(), prima);
        const QList<int> foglieTornato = foglieDeiFigli(muro);
        QVERIFY(std::all_of(foglieTornato.cbegin(), foglieTornato.cend(), [](int n) { return n > 0; }));
        QCOMPARE(tavemtest::vociFuoriPosto(finestra().getScene()), QStringList());

        // The end far from the door dragged outwards along the wall; undone, redone and
        // undone again.
        clicca(lontanoDallaPorta);
        QVERIFY(muro->isSelected());
        trascinaTenendo(asse.p2(), asse.p2() + QPointF(100, 0));
        QVERIFY2(muro->deleted(), "the drag puts a longer copy in the wall's place");
        const QStringList trascinato = stanzaIn3D();
        QVERIFY(trascinato != prima);
        QVERIFY(annulla());
        QCOMPARE(stanzaIn3D(), prima);
        QVERIFY(ripristina());
        QCOMPARE(stanzaIn3D(), trascinato);
        QVERIFY(annulla());
        QCOMPARE(stanzaIn3D(), prima);
    }
};

TAVEM_TEST(TestPercorsoCancella)
} // namespace
} // namespace tst_percorsocancella

#include "tst_percorsocancella.moc"
