// A model exported and imported again comes back where it was: every point the export
// wrote is a point of the imported meshes, and none other, within 0.001 cm.
#include "exchange/modelli3d/cexportassimp3d.h"
#include "tests/ifc/esportazioneifc.h"
#include "tests/modelli3d/modelloprova3d.h"
#include "tests/testrunner.h"

#include <assimp/scene.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QVector3D>

namespace tst_andataritornomodello3d {
namespace {

using namespace tavemtest;

constexpr double kTolleranza = 0.001;

// Plan x, plan y, height, in centimetres.
using Punti = QVector<QVector3D>;

bool trovato(const Punti& punti, const QVector3D& p)
{
    for (const QVector3D& q : punti) {
        if (std::abs(q.x() - p.x()) <= kTolleranza && std::abs(q.y() - p.y()) <= kTolleranza
            && std::abs(q.z() - p.z()) <= kTolleranza)
            return true;
    }
    return false;
}

class TestAndataRitornoModello3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportThenImportKeepsThePoints()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("casa.obj"));

        FinestraIfc sorgente;
        CTipoMurRec* muro = sorgente.muro(QPointF(10.5, 20.25), QPointF(410.5, 20.25));
        sorgente.apertura(muro, 100, 90, 210, 0, true);
        sorgente.muro(QPointF(10.5, 20.25), QPointF(10.5, 320.75), 20, 280);
        CExportAssimp3D esportatore(&sorgente);
        esportatore.setExportPath(percorso);
        esportatore.buildScene();
        QVERIFY(esportatore.saveScene("obj"));

        // What the export wrote, back in centimetres of the plan: x, z and the height y.
        const double fattore = sorgente.FormatLunghezza().fattoreConversione();
        Punti scritti;
        const aiScene* scena = esportatore.scene();
        for (unsigned m = 0; m < scena->mNumMeshes; ++m) {
            for (unsigned v = 0; v < scena->mMeshes[m]->mNumVertices; ++v) {
                const aiVector3D& p = scena->mMeshes[m]->mVertices[v];
                scritti << QVector3D(float(p.x / fattore), float(p.z / fattore), float(p.y / fattore));
            }
        }
        QVERIFY(!scritti.isEmpty());

        PrompterModello3D prompter;
        FinestraModello3D destinazione;
        prompter.file = percorso;
        OpzioniModello3D opzioni;
        // The unit the document wrote in: metres or centimetres.
        opzioni.unita = qFuzzyCompare(fattore, 0.01) ? 2 : 1;
        opzioni.compatta = 0;
        QVERIFY(qFuzzyCompare(fattore, 0.01) || qFuzzyCompare(fattore, 1.0));
        {
            const RispostaOpzioni3D risposta(opzioni);
            destinazione.findChild<QAction*>(QStringLiteral("actionModell_3D"))->trigger();
        }

        Punti letti;
        for (const CTipoMeshRec* mesh : destinazione.meshes()) {
            // The mesh keeps its points about its own position.
            for (int i = 0; i < mesh->vertici.size(); ++i) {
                const QPointF p = mesh->mapToScene(mesh->vertici.at(i));
                letti << QVector3D(float(p.x()), float(p.y()), float(mesh->ztry.at(i)));
            }
        }
        QCOMPARE(destinazione.meshes().size(), int(scena->mNumMeshes));
        for (const QVector3D& p : std::as_const(letti))
            QVERIFY2(trovato(scritti, p), qPrintable(QStringLiteral("imported point not exported: %1 %2 %3")
                                                         .arg(p.x()).arg(p.y()).arg(p.z())));
        for (const QVector3D& p : std::as_const(scritti))
            QVERIFY2(trovato(letti, p), qPrintable(QStringLiteral("exported point lost: %1 %2 %3")
                                                       .arg(p.x()).arg(p.y()).arg(p.z())));
    }
};

TAVEM_TEST(TestAndataRitornoModello3D)

} // namespace
} // namespace tst_andataritornomodello3d

#include "tst_andataritornomodello3d.moc"
