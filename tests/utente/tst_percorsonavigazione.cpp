// The 3D dock navigated as a user meets it: the program starts in the manual style, where
// a held right button turns the camera and a held left or middle button moves it, the
// plan's camera following on the release; a rebuild of the model keeps the style chosen.
// Then a view saved under a typed name, listed under that name, kept in the document and
// found again once it is opened. The functions run in order, each from where the previous
// one left the window.
#include "app/formmainwindow.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "view3d/cameraitem.h"
#include "view3d/mycameraman.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneNode.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace tst_percorsonavigazione {
namespace {

// How far the cursor goes from the press, and how long the button stays held there: the
// manual camera steps every tenth of a second while the button is down.
constexpr int kScarto = 40;
constexpr int kTenutoMs = 600;
constexpr int kAttesaStileMs = 2000;
// Below this a position or a direction has not moved (centimetres, cosines).
constexpr float kFermo = 0.01f;
constexpr float kFermoPianta = 0.5f;
// "Obliquo" in the view combos, and where the first saved view goes.
constexpr int kVistaObliqua = 6;
constexpr int kPrimaVistaSalvata = 8;

struct Posa
{
    Ogre::Vector3 posizione;
    Ogre::Vector3 avanti;
    Ogre::Vector3 destra;
    QVector3D occhioPianta;
    QVector3D osservatoPianta;
};

class TestPercorsoNavigazione : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QString m_file;
    QLineF m_lineaVista;
    double m_altezzaVista = 0;

    Posa posa()
    {
        const Ogre::SceneNode* nodo = m_ogreApp->cameraNode();
        const Ogre::Vector3 avanti = (nodo->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z).normalisedCopy();
        const cameraItem* pianta = finestra().camera();
        return {nodo->getPosition(), avanti, Ogre::Vector3(-avanti.z, 0, avanti.x).normalisedCopy(),
                pianta->getPositionCamera(), pianta->getObservedPoint()};
    }

    void preparaClasse() override { m_file = percorso(QStringLiteral("viste.tvmc")); }

private Q_SLOTS:
    void theProgramStartsInTheManualStyle()
    {
        QVERIFY(m_ogreApp && m_ogreApp->cameraMan());
        QVERIFY(finestra().ui->radioButton_Personal->isChecked());
        QVERIFY(!finestra().ui->radioButton_Orbital->isChecked());
        // Whatever the start-up's rebuild asked for later must not turn it back.
        QTest::qWait(kAttesaStileMs / 4);
        QCOMPARE(m_ogreApp->cameraMan()->getStyle(), OgreBites::CS_MANUAL);
    }

    void eachButtonMovesOrTurnsTheCamera_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QPoint>("scarto");
        QTest::addColumn<bool>("gira");
        QTest::addColumn<bool>("avanza");
        QTest::newRow("left, to the right: sideways") << int(Qt::LeftButton) << QPoint(kScarto, 0) << false << false;
        QTest::newRow("middle, up: forward") << int(Qt::MiddleButton) << QPoint(0, -kScarto) << false << true;
        QTest::newRow("left, up: forward") << int(Qt::LeftButton) << QPoint(0, -kScarto) << false << true;
        QTest::newRow("middle, to the right: sideways")
            << int(Qt::MiddleButton) << QPoint(kScarto, 0) << false << false;
        QTest::newRow("right, to the right: turns right") << int(Qt::RightButton) << QPoint(kScarto, 0) << true
                                                          << false;
    }

    void eachButtonMovesOrTurnsTheCamera()
    {
        QFETCH(int, tasto);
        QFETCH(QPoint, scarto);
        QFETCH(bool, gira);
        QFETCH(bool, avanza);
        const Posa prima = posa();
        QVERIFY(trascinaNellaVista3D(Qt::MouseButton(tasto), scarto, kTenutoMs));
        const Posa dopo = posa();
        const Ogre::Vector3 spostamento = dopo.posizione - prima.posizione;
        if (gira) {
            QVERIFY2(spostamento.length() < kFermo, "a turn leaves the camera where it stands");
            QVERIFY2(dopo.avanti.dotProduct(prima.destra) > kFermo, "the camera turned towards the cursor");
            QVERIFY((dopo.occhioPianta - prima.occhioPianta).length() < kFermoPianta);
            QVERIFY((dopo.osservatoPianta - prima.osservatoPianta).length() > kFermoPianta);
        } else {
            QVERIFY2(dopo.avanti.dotProduct(prima.avanti) > 1 - kFermo, "a move keeps where the camera looks");
            const Ogre::Vector3 verso = avanza ? prima.avanti : prima.destra;
            QVERIFY2(spostamento.dotProduct(verso) > kScarto / 2.f,
                     qPrintable(QStringLiteral("moved %1 along the expected direction")
                                    .arg(double(spostamento.dotProduct(verso)))));
            // The plan's camera followed the release.
            QVERIFY((dopo.occhioPianta - prima.occhioPianta).length() > kScarto / 2.f);
        }
    }

    void aRebuildKeepsTheStyleChosen()
    {
        const Posa prima = posa();
        QVERIFY(premi("toolButton"));
        QTest::qWait(kAttesaStileMs / 4);
        QCOMPARE(m_ogreApp->cameraMan()->getStyle(), OgreBites::CS_MANUAL);
        QVERIFY(finestra().ui->radioButton_Personal->isChecked());
        // The new camera stands where the plan's camera is, that is where the user left it.
        QVERIFY((posa().posizione - prima.posizione).length() < 1);
        QVERIFY(trascinaNellaVista3D(Qt::MiddleButton, QPoint(0, -kScarto), kTenutoMs));
        QVERIFY((posa().posizione - prima.posizione).length() > kScarto / 2.f);

        QVERIFY(premi("radioButton_Orbital"));
        QVERIFY(premi("toolButton"));
        // The orbit comes back through a click on "Orbitale" that the rebuild leaves pending.
        QTest::qWait(kAttesaStileMs / 4);
        QVERIFY(finestra().ui->radioButton_Orbital->isChecked());
        QCOMPARE(m_ogreApp->cameraMan()->getStyle(), OgreBites::CS_ORBIT);
        QVERIFY(premi("radioButton_Personal"));
        QCOMPARE(m_ogreApp->cameraMan()->getStyle(), OgreBites::CS_MANUAL);
    }

    void aViewSavedUnderATypedNameKeepsIt()
    {
        MainWindow& w = finestra();
        QVERIFY(premi("toolButton_3D"));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_vista", kVistaObliqua));
        QCOMPARE(w.ui->lineEdit_NomeVista->text(), QStringLiteral("Obliquo"));
        QVERIFY(digita("lineEdit_NomeVista", QStringLiteral("Cucina")));
        QVERIFY(premi("toolButton_AggiungiVitsa"));

        QCOMPARE(w.savedView.size(), 1);
        QCOMPARE(w.savedView.constFirst()->nomeVista(), QStringLiteral("Cucina"));
        for (const QComboBox* combo : {w.ui->comboBox_vista, w.ui->comboBox_gestioneviste}) {
            QCOMPARE(combo->count(), kPrimaVistaSalvata + 1);
            QCOMPARE(combo->itemText(kPrimaVistaSalvata), QStringLiteral("Cucina"));
            QCOMPARE(combo->currentText(), QStringLiteral("Cucina"));
        }
        // The view just saved is the one the page changes or deletes.
        QVERIFY(w.ui->toolButton_ModificaVista->isEnabled());
        QVERIFY(w.ui->toolButton_CancellaVista->isEnabled());
        m_lineaVista = w.camera()->getLineaScene();
        m_altezzaVista = w.camera()->altezzaCamera();

        prompter().fileDaSalvare << m_file;
        QVERIFY(premi("actionSalva_Disegno"));
        QVERIFY(QFileInfo(m_file).isFile());
        QVERIFY(riavvia());
        prompter().messaggi.clear();
        prompter().fileDaAprire << m_file;
        QVERIFY(premi("actionApri"));
        QCOMPARE(prompter().messaggi, QStringList());

        MainWindow& aperta = finestra();
        for (const QComboBox* combo : {aperta.ui->comboBox_vista, aperta.ui->comboBox_gestioneviste}) {
            QCOMPARE(combo->count(), kPrimaVistaSalvata + 1);
            QCOMPARE(combo->itemText(kPrimaVistaSalvata), QStringLiteral("Cucina"));
        }
        // Somewhere else first, then the saved view: the camera goes back to it by name.
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_vista", 0));
        QVERIFY(aperta.camera()->getLineaScene() != m_lineaVista);
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_vista", kPrimaVistaSalvata));
        QCOMPARE(aperta.ui->lineEdit_NomeVista->text(), QStringLiteral("Cucina"));
        QCOMPARE(aperta.camera()->nomeVista(), QStringLiteral("Cucina"));
        QCOMPARE(aperta.camera()->getLineaScene(), m_lineaVista);
        QCOMPARE(aperta.camera()->altezzaCamera(), m_altezzaVista);
    }
};

TAVEM_TEST(TestPercorsoNavigazione)
} // namespace
} // namespace tst_percorsonavigazione

#include "tst_percorsonavigazione.moc"
