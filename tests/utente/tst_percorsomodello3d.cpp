// The room drawn with the palette's tools goes out through "Modello 3D Formati vari ..."
// as OBJ and as glTF, the chooser's answer naming the format by its suffix, and the
// model-exchange library's own tool reads each file with the room's meshes.
#include "tests/modelli3d/letturaassimp.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QFileInfo>
#include <QTest>

namespace tst_percorsomodello3d {
namespace {

// One mesh per wall, one for the slab. The model's one node lists them all: read with
// the tool's default post-processing, glTF's meshes of one material become one.
constexpr int kMeshStanza = 4 + 1;

class TestPercorsoModello3D : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void theRoomIsDrawn()
    {
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QCOMPARE(stanza.muri.size(), 4);
        QVERIFY2(stanza.porta && stanza.finestra, "the opening tool made no door or no window");
        QVERIFY2(stanza.solaio, "the polygon tool made no slab");
    }

    void theModelIsReadBackInEachFormat_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("obj") << QStringLiteral("stanza.obj");
        QTest::newRow("gltf") << QStringLiteral("stanza.gltf");
        QTest::newRow("glb") << QStringLiteral("stanza.glb");
    }

    void theModelIsReadBackInEachFormat()
    {
        QFETCH(QString, nome);
        const QString file = percorso(nome);
        prompter().messaggi.clear();
        prompter().fileDaSalvare << file;
        QVERIFY(premi("actionMOdello_3D_in_Formato_obj_artlantis"));
        QCOMPARE(prompter().messaggi, QStringList());
        QVERIFY(QFileInfo(file).size() > 0);

        const tavemtest::InfoModello info = tavemtest::leggiModello(file, true);
        if (!info.disponibile)
            QSKIP("assimp (assimp-utils) is not installed: the model cannot be read back");
        QVERIFY2(info.letto, qPrintable(info.uscita));
        QVERIFY2(info.mesh == kMeshStanza, qPrintable(info.uscita));
    }
};

TAVEM_TEST(TestPercorsoModello3D)
} // namespace
} // namespace tst_percorsomodello3d

#include "tst_percorsomodello3d.moc"
