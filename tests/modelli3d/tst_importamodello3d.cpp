// The 3D-model import as the user meets it: the options box and what it answers, a
// model read from the Importa menu onto the current floor at its true size whatever
// its unit and vertical axis, faces still looking outward, nested node transforms,
// colours and opacity, materials shared, textures found beside the model or asked for,
// files that can't be read, and cancelling.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "exchange/dialogs/dialogimport3dmodel.h"
#include "exchange/modelli3d/import3dmodel.h"
#include "tests/modelli3d/modelloprova3d.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

#include <assimp/material.h>
#include <assimp/scene.h>

#include <array>
#include <memory>

namespace tst_importamodello3d {
namespace {

using tavemtest::FinestraModello3D;
using tavemtest::OpzioniModello3D;
using tavemtest::PrompterModello3D;
using tavemtest::RispostaOpzioni3D;
using tavemtest::RispostaDialogo;
using tavemtest::scriviModello;

constexpr double kTolleranzaCm = 1e-4;

// One triangle whose first corner is (1, 2, 3).
const QByteArray kTriangoloObj = "v 1 2 3\nv 2 2 3\nv 1 2 4\nf 1 2 3\n";

// A unit cube with its faces wound counter-clockwise seen from outside.
const QByteArray kCuboObj = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                            "v 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
                            "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 3 4 8 7\nf 2 3 7 6\nf 1 5 8 4\n";

// The COLLADA fixture's parent node moves by (10, 0, 0) and doubles; its child turns
// 90° about y and moves by (0, 1, 0): the triangle (0,0,0) (1,0,0) (0,0,1) ends at
// (10,2,0) (10,2,−2) (12,2,0).
QString nodiAnnidati()
{
    return QStringLiteral(TAVEM_FIXTURES_DIR "/modelli3d/nodi_annidati.dae");
}

QByteArray contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plan point and height of a vertex, in centimetres of the floor.
struct Punto3D {
    QPointF pianta;
    double altezza;
};

Punto3D punto(const CTipoMeshRec* mesh, int i)
{
    return {mesh->mapToParent(mesh->vertici.at(i)), mesh->ztry.at(i)};
}

bool vicino(const Punto3D& a, const Punto3D& b, double tolleranza = kTolleranzaCm)
{
    return qAbs(a.pianta.x() - b.pianta.x()) <= tolleranza && qAbs(a.pianta.y() - b.pianta.y()) <= tolleranza
        && qAbs(a.altezza - b.altezza) <= tolleranza;
}

QString testo(const Punto3D& p)
{
    return QStringLiteral("(%1, %2) h %3").arg(p.pianta.x()).arg(p.pianta.y()).arg(p.altezza);
}

// Whether the mesh holds a vertex at `atteso`.
bool contiene(const CTipoMeshRec* mesh, const Punto3D& atteso, double tolleranza = kTolleranzaCm)
{
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        if (vicino(punto(mesh, i), atteso, tolleranza))
            return true;
    }
    return false;
}

// The volume the triangles enclose in the 3D view's frame, where a plan point (x, y) at
// height h is (x, h, y): positive when every face looks outward.
double volumeConSegno(const CTipoMeshRec* mesh)
{
    double v = 0;
    for (const TipoTryMesh* t : mesh->triMesh) {
        std::array<std::array<double, 3>, 3> a{};
        for (int k = 0; k < 3; ++k) {
            const Punto3D p = punto(mesh, t->pointIndices[k]);
            a[std::size_t(k)] = {p.pianta.x(), p.altezza, p.pianta.y()};
        }
        v += a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
            + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    }
    return v / 6;
}

// Imports `file` from the Importa menu with the options `o`; the window, the prompter
// and the options box's answers stay with the caller.
void importaDalMenu(FinestraModello3D& win, PrompterModello3D& prompter, const QString& file,
                    const OpzioniModello3D& o = {})
{
    prompter.file = file;
    const RispostaOpzioni3D risposta(o);
    win.findChild<QAction*>(QStringLiteral("actionModell_3D"))->trigger();
}

QByteArray textureRossa()
{
    QImage immagine(4, 4, QImage::Format_RGB32);
    immagine.fill(QColor(200, 10, 10));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return png;
}

// A scene built in memory: nodes of one triangle each, every mesh with its own
// material whose diffuse texture is `texture` (none when empty). The scene owns it all.
struct ScenaInMemoria {
    std::unique_ptr<aiScene> scena = std::make_unique<aiScene>();

    explicit ScenaInMemoria(const QList<int>& meshPerNodo, const char* texture = "")
    {
        int totale = 0;
        for (int n : meshPerNodo)
            totale += n;
        scena->mNumMeshes = unsigned(totale);
        scena->mMeshes = new aiMesh*[totale];
        scena->mNumMaterials = unsigned(totale);
        scena->mMaterials = new aiMaterial*[totale];
        for (int m = 0; m < totale; ++m) {
            auto* mesh = new aiMesh;
            mesh->mNumVertices = 3;
            mesh->mVertices = new aiVector3D[3]{{0, 0, float(m)}, {1, 0, float(m)}, {0, 1, float(m)}};
            mesh->mNumFaces = 1;
            mesh->mFaces = new aiFace[1];
            mesh->mFaces[0].mNumIndices = 3;
            mesh->mFaces[0].mIndices = new unsigned[3]{0, 1, 2};
            mesh->mMaterialIndex = unsigned(m);
            scena->mMeshes[m] = mesh;
            auto* materiale = new aiMaterial;
            if (*texture) {
                const aiString percorso(texture);
                materiale->AddProperty(&percorso, AI_MATKEY_TEXTURE_DIFFUSE(0));
            }
            scena->mMaterials[m] = materiale;
        }
        scena->mRootNode = new aiNode("radice");
        scena->mRootNode->mNumChildren = unsigned(meshPerNodo.size());
        scena->mRootNode->mChildren = new aiNode*[meshPerNodo.size()];
        int prossima = 0;
        for (int n = 0; n < meshPerNodo.size(); ++n) {
            auto* nodo = new aiNode("nodo" + std::to_string(n));
            nodo->mParent = scena->mRootNode;
            nodo->mNumMeshes = unsigned(meshPerNodo[n]);
            nodo->mMeshes = new unsigned[meshPerNodo[n]];
            for (int k = 0; k < meshPerNodo[n]; ++k)
                nodo->mMeshes[k] = unsigned(prossima++);
            scena->mRootNode->mChildren[n] = nodo;
        }
    }
};

class TestImportaModello3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laFinestraApreSuMetriYCompatta()
    {
        DialogImport3DModel dialogo;
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Importa Modello 3D"));
        const auto* unita = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
        QCOMPARE(unita->currentText(), QStringLiteral("Metri (m)"));
        QCOMPARE(unita->count(), 7);
        const auto* asse = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_asse_verticale"));
        QCOMPARE(asse->currentText(), QStringLiteral("Y"));
        QCOMPARE(dialogo.getFatConv(), 100.0);
        QCOMPARE(dialogo.getAsseVerticale(), int(DialogImport3DModel::kAsseY));
        QVERIFY(dialogo.getOttimizza());
        QVERIFY(!dialogo.getSmussaBordi());
    }

    void fattoreDellUnita_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<double>("fattore");
        QTest::addColumn<double>("tolleranza");
        QTest::newRow("mm") << 0 << QStringLiteral("Millimetri (mm)") << 0.1 << 1e-12;
        QTest::newRow("cm") << 1 << QStringLiteral("Centimetri (cm)") << 1.0 << 1e-12;
        QTest::newRow("m") << 2 << QStringLiteral("Metri (m)") << 100.0 << 1e-9;
        QTest::newRow("km") << 3 << QStringLiteral("Chilometri (km)") << 100000.0 << 1e-6;
        QTest::newRow("inches") << 4 << QStringLiteral("Pollici (\")") << 2.54 << 1e-7;
        QTest::newRow("feet") << 5 << QStringLiteral("Piedi (')") << 30.48 << 1e-5;
        QTest::newRow("fractional feet") << 6 << QStringLiteral("Piedi Frazionari") << 1.0 << 1e-12;
    }

    void fattoreDellUnita()
    {
        QFETCH(int, indice);
        QFETCH(QString, voce);
        QFETCH(double, fattore);
        QFETCH(double, tolleranza);
        DialogImport3DModel dialogo;
        auto* unita = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
        unita->setCurrentIndex(indice);
        QCOMPARE(unita->currentText(), voce);
        QVERIFY2(qAbs(dialogo.getFatConv() - fattore) <= tolleranza, qPrintable(QString::number(dialogo.getFatConv(), 'g', 12)));
    }

    // The vertex (1, 2, 3) of a model, by unit and vertical axis.
    void verticeAlSuoPosto_data()
    {
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("asse");
        QTest::addColumn<QPointF>("pianta");
        QTest::addColumn<double>("altezza");
        QTest::newRow("defaults: metres, Y up") << -1 << -1 << QPointF(100, 300) << 200.0;
        QTest::newRow("Z up: north is the plan's up") << 2 << 2 << QPointF(100, -200) << 300.0;
        QTest::newRow("X up") << 2 << 0 << QPointF(300, 200) << 100.0;
        QTest::newRow("millimetres") << 0 << 1 << QPointF(0.1, 0.3) << 0.2;
        QTest::newRow("inches") << 4 << 1 << QPointF(2.54, 7.62) << 5.08;
        QTest::newRow("feet") << 5 << 1 << QPointF(30.48, 91.44) << 60.96;
        QTest::newRow("fractional feet") << 6 << 1 << QPointF(1, 3) << 2.0;
    }

    void verticeAlSuoPosto()
    {
        QFETCH(int, unita);
        QFETCH(int, asse);
        QFETCH(QPointF, pianta);
        QFETCH(double, altezza);
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear(); // the window's own notices on opening are not the import's
        OpzioniModello3D o;
        o.unita = unita;
        o.asse = asse;
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("triangolo.obj"), kTriangoloObj), o);

        QCOMPARE(prompter.avvisi, QStringList());
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        const CTipoMeshRec* mesh = meshes.first();
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kTriMesh);
        QCOMPARE(mesh->vertici.size(), 3);
        QCOMPARE(mesh->ztry.size(), 3);
        QCOMPARE(mesh->triMesh.size(), 1);
        QVERIFY(mesh->uv.isEmpty());
        QVERIFY2(contiene(mesh, {pianta, altezza}), qPrintable(testo(punto(mesh, 0))));
        QVERIFY(win.isWindowModified());
    }

    // Each axis choice turns the model; none mirrors it: a closed cube encloses its
    // volume with every face looking outward.
    void facceVersoLEsterno_data()
    {
        QTest::addColumn<int>("asse");
        QTest::newRow("X") << 0;
        QTest::newRow("Y") << 1;
        QTest::newRow("Z") << 2;
    }

    void facceVersoLEsterno()
    {
        QFETCH(int, asse);
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        OpzioniModello3D o;
        o.asse = asse;
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("cubo.obj"), kCuboObj), o);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        QCOMPARE(meshes.first()->triMesh.size(), 12);
        const double volume = volumeConSegno(meshes.first());
        QVERIFY2(qAbs(volume - 1e6) < 1e-3, qPrintable(QString::number(volume)));
    }

    void trasformazioniAnnidateSiMoltiplicano()
    {
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        importaDalMenu(win, prompter, nodiAnnidati());
        QCOMPARE(prompter.avvisi, QStringList());
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        for (const Punto3D& atteso : {Punto3D{{1000, 0}, 200}, Punto3D{{1000, -200}, 200}, Punto3D{{1200, 0}, 200}})
            QVERIFY2(contiene(meshes.first(), atteso, 1e-3), qPrintable(testo(atteso)));
    }

    // The same walked over the node tree as it stands (reading optimises the graph
    // and bakes the transforms into the vertices): what lies above the root, the root's
    // own transform and its child's multiply in that order.
    void trasformazioniAnnidateNelloScorrereINodi()
    {
        ScenaInMemoria s({1});
        aiMatrix4x4 sposta, scala, ruota, sopra;
        aiMatrix4x4::Translation(aiVector3D(10, 0, 0), sposta);
        aiMatrix4x4::Scaling(aiVector3D(2, 2, 2), scala);
        s.scena->mRootNode->mTransformation = sposta * scala;
        aiMatrix4x4::Translation(aiVector3D(0, 1, 0), sposta);
        aiMatrix4x4::RotationY(qDegreesToRadians(90.f), ruota);
        s.scena->mRootNode->mChildren[0]->mTransformation = sposta * ruota;
        aiMatrix4x4::Translation(aiVector3D(0, 0, 5), sopra);
        FinestraModello3D win;
        recursive_render(s.scena.get(), s.scena->mRootNode, sopra, &win, 1.0, DialogImport3DModel::kAsseY, QString(),
                         false);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        // (0,0,0) → (10,2,5); (1,0,0) → (10,2,3); (0,1,0) → (10,4,5).
        for (const Punto3D& atteso : {Punto3D{{10, 5}, 2}, Punto3D{{10, 3}, 2}, Punto3D{{10, 5}, 4}})
            QVERIFY2(contiene(meshes.first(), atteso), qPrintable(testo(atteso)));
    }

    void coloreEOpacita_data()
    {
        QTest::addColumn<QByteArray>("mtl");
        QTest::addColumn<QColor>("materiale");
        QTest::newRow("half transparent") << QByteArray("Kd 0.2 0.4 0.6\nd 0.5\n") << QColor(51, 102, 153, 127);
        QTest::newRow("opacity 0 comes out opaque") << QByteArray("Kd 1 0 0\nd 0\n") << QColor(255, 0, 0, 255);
        QTest::newRow("opaque") << QByteArray("Kd 0 1 0\nd 1\n") << QColor(0, 255, 0, 255);
        QTest::newRow("values beyond the range are held in it") << QByteArray("Kd 2 -1 0.5\nd 1.5\n")
                                                                 << QColor(255, 0, 127, 255);
    }

    void coloreEOpacita()
    {
        QFETCH(QByteArray, mtl);
        QFETCH(QColor, materiale);
        QTemporaryDir cartella;
        scriviModello(cartella, QStringLiteral("c.mtl"), "newmtl colore\n" + mtl);
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        const int materialiPrima = int(win.materiale.size());
        importaDalMenu(win, prompter,
                       scriviModello(cartella, QStringLiteral("c.obj"), "mtllib c.mtl\nusemtl colore\n" + kTriangoloObj));
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        QVERIFY(meshes.first()->materiale());
        QCOMPARE(meshes.first()->materiale()->coloreMatRGB, materiale);
        QCOMPARE(meshes.first()->pen().color(), QColor(materiale.red(), materiale.green(), materiale.blue()));
        QCOMPARE(int(win.materiale.size()), materialiPrima + 1);
    }

    // Two meshes of one untextured colour share a material; the side panel's lists
    // show the new one.
    void unMaterialePerColore()
    {
        QTemporaryDir cartella;
        scriviModello(cartella, QStringLiteral("d.mtl"), "newmtl uno\nKd 0.5 0.5 0\nnewmtl due\nKd 0.5 0.5 0\n");
        const QByteArray obj = "mtllib d.mtl\no a\nv 0 0 0\nv 1 0 0\nv 0 0 1\nusemtl uno\nf 1 2 3\n"
                               "o b\nv 5 0 0\nv 6 0 0\nv 5 0 1\nusemtl due\nf 4 5 6\n";
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        const int materialiPrima = int(win.materiale.size());
        OpzioniModello3D o;
        o.compatta = 0;
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("d.obj"), obj), o);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 2);
        QCOMPARE(meshes[0]->materiale(), meshes[1]->materiale());
        QCOMPARE(int(win.materiale.size()), materialiPrima + 1);
        auto* lista = win.findChild<QComboBox*>(QStringLiteral("comboBox_materialemesh"));
        QVERIFY(lista);
        QCOMPARE(lista->count(), int(win.materiale.size()));
        QCOMPARE(lista->itemText(lista->count() - 1), win.materiale.last()->nomeMateriale);
    }

    void smussaturaSenzaTexture_data()
    {
        QTest::addColumn<int>("smussa");
        QTest::newRow("off") << 0;
        QTest::newRow("on") << 1;
    }

    void smussaturaSenzaTexture()
    {
        QFETCH(int, smussa);
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        OpzioniModello3D o;
        o.smussa = smussa;
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("t.obj"), kTriangoloObj), o);
        QCOMPARE(win.meshes().size(), 1);
        QCOMPARE(win.meshes().first()->smussaSuperficie, smussa == 1);
    }

    // A texture stored under a relative name, lying beside the model: no question.
    void textureAccantoSenzaDomande()
    {
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("tex")));
        scriviModello(cartella, QStringLiteral("tex/rosso.png"), textureRossa());
        scriviModello(cartella, QStringLiteral("m.mtl"), "newmtl legno\nKd 1 1 1\nmap_Kd .\\tex\\rosso.png\n");
        const QByteArray obj = "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 0 1\nvt 0 0\nvt 1 0\nvt 0 1\n"
                               "usemtl legno\nf 1/1 2/2 3/3\n";
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("m.obj"), obj));
        QCOMPARE(prompter.domande, QStringList());
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 1);
        const CTipoMeshRec* mesh = meshes.first();
        QCOMPARE(mesh->uv.size(), mesh->vertici.size());
        QVERIFY(mesh->smussaSuperficie);
        const CTipoMateriale* materiale = mesh->materiale();
        QVERIFY(materiale && materiale->textureDiffuse && materiale->textureDiffuse->hBitDiffuse);
        QVERIFY(materiale->textureAttiva);
        QCOMPARE(materiale->textureDiffuse->nomeTexture, QStringLiteral("rosso"));
        QCOMPARE(materiale->textureDiffuse->hBitDiffuse->pixelColor(1, 1), QColor(200, 10, 10));
    }

    // A texture that is missing asks once per mesh; "No, mai" stops the questions for
    // the rest of its node; "Sì" lets the user point at the file.
    void textureMancanteChiede_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("domande");
        QTest::addColumn<int>("scelte");
        QTest::addColumn<bool>("conTexture");
        QTest::newRow("no: every mesh asks") << int(Prompter::SearchChoice::No) << 3 << 0 << false;
        QTest::newRow("no, mai: once per node") << int(Prompter::SearchChoice::Never) << 2 << 0 << false;
        QTest::newRow("yes: the chosen file") << int(Prompter::SearchChoice::Yes) << 3 << 3 << true;
    }

    void textureMancanteChiede()
    {
        QFETCH(int, risposta);
        QFETCH(int, domande);
        QFETCH(int, scelte);
        QFETCH(bool, conTexture);
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        prompter.risposta = Prompter::SearchChoice(risposta);
        prompter.texture = scriviModello(cartella, QStringLiteral("altrove.png"), textureRossa());
        FinestraModello3D win;
        prompter.avvisi.clear();
        win.setListdefaultPath(path3dModelOpen, cartella.path());
        // Two meshes in the first node, one in the second.
        ScenaInMemoria s({2, 1}, "sub\\manca.png");
        recursive_render(s.scena.get(), s.scena->mRootNode, aiMatrix4x4(), &win, 100.0, DialogImport3DModel::kAsseY,
                         cartella.filePath(QStringLiteral("modello.obj")), false);
        QCOMPARE(prompter.domande.size(), domande);
        QCOMPARE(prompter.domande.first(), QStringLiteral("La texture sub/manca.png non è stata trovato|"
                                                          "Procedo con la ricerca altrove?|No, mai"));
        QCOMPARE(prompter.richieste.size(), scelte);
        if (scelte > 0)
            QCOMPARE(prompter.richieste.first(),
                     QStringLiteral("Texture|") + cartella.path() + QStringLiteral("|All files (*.*)"));
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 3);
        for (const CTipoMeshRec* mesh : meshes) {
            QVERIFY(mesh->materiale());
            QCOMPARE(mesh->materiale()->textureDiffuse && mesh->materiale()->textureDiffuse->hBitDiffuse, conTexture);
            QCOMPARE(mesh->materiale()->coloreMatRGB, conTexture ? QColor(Qt::white) : QColor(Qt::black));
            // A material with a texture is shaded smooth, found or not.
            QVERIFY(mesh->smussaSuperficie);
        }
    }

    // A texture chosen or found that is no picture textures nothing: the colour stays.
    void textureIlleggibileLasciaIlColore()
    {
        QTemporaryDir cartella;
        scriviModello(cartella, QStringLiteral("finta.png"), "not a picture");
        scriviModello(cartella, QStringLiteral("f.mtl"), "newmtl f\nKd 0 0 1\nmap_Kd finta.png\n");
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        importaDalMenu(win, prompter,
                       scriviModello(cartella, QStringLiteral("f.obj"), "mtllib f.mtl\nusemtl f\n" + kTriangoloObj));
        QCOMPARE(prompter.domande, QStringList());
        QCOMPARE(win.meshes().size(), 1);
        const CTipoMateriale* materiale = win.meshes().first()->materiale();
        QVERIFY(materiale);
        QVERIFY(!materiale->textureDiffuse || !materiale->textureDiffuse->hBitDiffuse);
        QCOMPARE(materiale->coloreMatRGB, QColor(0, 0, 255));
    }

    // An empty texture reference (an X3D ImageTexture without a url) is no texture:
    // nothing is asked, the material keeps its colour and the mesh its own shading.
    void textureSenzaNomeNonChiede()
    {
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        QByteArray forme;
        for (int i = 0; i < 5; ++i)
            forme += "<Shape><Appearance><Material diffuseColor='0 0 1'/><ImageTexture url=''/></Appearance>"
                     "<IndexedFaceSet coordIndex='0 1 2 -1'><Coordinate point='0 0 " + QByteArray::number(i)
                     + " 1 0 " + QByteArray::number(i) + " 0 1 " + QByteArray::number(i) + "'/></IndexedFaceSet></Shape>\n";
        importaDalMenu(win, prompter,
                       scriviModello(cartella, QStringLiteral("forme.x3d"),
                                     "<?xml version='1.0' encoding='UTF-8'?>\n<X3D profile='Interchange' version='3.3'>"
                                     "<Scene>\n" + forme + "</Scene></X3D>\n"));
        QCOMPARE(prompter.domande, QStringList());
        QCOMPARE(prompter.avvisi, QStringList());
        QVERIFY(!win.meshes().isEmpty());
        for (const CTipoMeshRec* mesh : win.meshes()) {
            const CTipoMateriale* materiale = mesh->materiale();
            QVERIFY(materiale);
            QVERIFY(!materiale->textureDiffuse || !materiale->textureDiffuse->hBitDiffuse);
            QCOMPARE(materiale->coloreMatRGB, QColor(0, 0, 255));
            QVERIFY(!mesh->smussaSuperficie);
        }
    }

    void fileIlleggibileDettoSenzaAggiungere_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto");
        // Inputs the fuzzer found faults with; their rows name the file "fuzz.*".
        const auto daFuzz = [](const char* nome) {
            return contenuto(tavemtest::fixturePath(QStringLiteral("fuzz/modello3d/") + QLatin1String(nome)));
        };
        QTest::newRow("missing file") << QString() << QByteArray();
        QTest::newRow("empty") << QStringLiteral("vuoto.obj") << QByteArray();
        QTest::newRow("unknown kind") << QStringLiteral("strano.xyz123") << QByteArray("what is this\n");
        QTest::newRow("broken COLLADA") << QStringLiteral("rotto.dae") << contenuto(nodiAnnidati()).left(400);
        // PLY headers the model library would read forever: refused before it reads them.
        QTest::newRow("PLY: end_header run into the data") << QStringLiteral("fuzz.ply") << daFuzz("intestazione_senza_fine.ply");
        const QByteArray testa("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n");
        QTest::newRow("PLY: no end_header") << QStringLiteral("senza.ply") << testa + "1\n";
        QTest::newRow("PLY: end_header in a comment") << QStringLiteral("commento.ply")
                                                      << "ply\ncomment end_header\n" + testa.mid(4) + "1\n";
        QTest::newRow("PLY content under another name") << QStringLiteral("travestito.xyz123") << testa + "end_headerX";
        QTest::newRow("glTF: broken scene") << QStringLiteral("fuzz.gltf") << daFuzz("gltf_binario_troncato.gltf");
        QTest::newRow("PLY header glued to its next word, named glTF") << QStringLiteral("fuzz.gltf")
                                                                      << daFuzz("ply_in_gltf_senza_fine.gltf");
        QTest::newRow("PLY: a list property without its types") << QStringLiteral("fuzz.ply") << daFuzz("lista_senza_tipi.ply");
        QTest::newRow("PLY: a count hidden in an element's name") << QStringLiteral("fuzz.ply") << daFuzz("conteggio_nel_nome.ply");
        QTest::newRow("PLY: more vertices declared than held")
            << QStringLiteral("troppi.ply") << QByteArray(testa).replace("vertex 1", "vertex 400000000") + "end_header\n0\n";
        QTest::newRow("OFF: more vertices declared than held") << QStringLiteral("troppi.off")
                                                               << QByteArray("OFF\n400000000 1 0\n0 0 0\n3 0 0 0\n");
        // Its comment ends at a carriage return: a vertex count of six thousand million
        // followed, which the library would have allocated.
        QTest::newRow("OFF: a count after a comment ended by a carriage return") << QStringLiteral("fuzz.off")
                                                                                << daFuzz("commento_fino_al_ritorno.off");
        // A second format line, which the library passes over, hid the count of an element
        // named by digits from the check.
        QTest::newRow("PLY: a count behind a second format line") << QStringLiteral("fuzz.ply") << daFuzz("secondo_formato.ply");
        // Two readers claim glTF and both turn these down: the library would then try all
        // its readers on the content, and its OpenGEX reader read past its buffer on the
        // fuzzed one. Neither is read by another format's reader.
        QTest::newRow("OpenGEX-like content named glTF") << QStringLiteral("fuzz.gltf") << daFuzz("opengex_come_gltf.gltf");
        QTest::newRow("a sound OFF named glTF")
            << QStringLiteral("triangolo.gltf") << QByteArray("OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
        QTest::newRow("PLY magic in capitals") << QStringLiteral("maiuscole.xyz123") << "PLY\n" + testa.mid(4) + "1\n";
        // A face without indices, in a mesh said to hold polygons: the library's
        // triangulation stopped the whole program on it.
        QTest::newRow("PLY: a face without indices") << QStringLiteral("fuzz.ply") << daFuzz("facce_in_tipi_sbagliati.ply");
        // The PLY reader wrote the second vertex element past the room it made for the first.
        QTest::newRow("PLY: the vertices declared twice") << QStringLiteral("fuzz.ply") << daFuzz("vertici_due_volte.ply");
        // The OBJ reader read a number past the end of its line on this one.
        QTest::newRow("OBJ: a NUL byte") << QStringLiteral("fuzz.obj") << daFuzz("obj_con_nul.obj");
        // Its data end in the first vertex line: the library read the face list's count
        // from that line again, a number of 29 digits, and reserved 12 GB for the list.
        QTest::newRow("PLY: a list count read from a line cut short")
            << QStringLiteral("fuzz.ply") << daFuzz("riga_troncata_conteggio_enorme.ply");
        // A format word the library still reads as big-endian binary, though it is no
        // format of PLY: the check had let it through unread, and the library reserved
        // 34 GB for a list whose count came from a vertex's bytes.
        QTest::newRow("PLY: a damaged binary format word") << QStringLiteral("fuzz.ply")
                                                          << daFuzz("formato_binario_storpiato.ply");
    }

    void fileIlleggibileDettoSenzaAggiungere()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        if (nome.startsWith(QLatin1String("fuzz.")))
            QVERIFY2(!contenuto.isEmpty(), "fixture missing");
        QTemporaryDir cartella;
        const QString file = nome.isEmpty() ? cartella.filePath(QStringLiteral("non_esiste.obj"))
                                            : scriviModello(cartella, nome, contenuto);
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        const int materialiPrima = int(win.materiale.size());
        prompter.file = file;
        bool importato = true;
        {
            const RispostaOpzioni3D risposta(OpzioniModello3D{});
            importato = import3DModel(&win);
        }
        QVERIFY(!importato);
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY2(!prompter.avvisi.first().trimmed().isEmpty(), "the reader's reason is told");
        QVERIFY(win.meshes().isEmpty());
        QCOMPARE(int(win.materiale.size()), materialiPrima);
        QVERIFY(!win.isWindowModified());
    }

    void plyIntegroImportato()
    {
        // The header check lets a sound PLY through, its last header line ended by CR LF.
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        prompter.file = scriviModello(cartella, QStringLiteral("triangolo.ply"),
                                      "ply\r\nformat ascii 1.0\r\nelement vertex 3\r\nproperty float x\r\n"
                                      "property float y\r\nproperty float z\r\nelement face 1\r\n"
                                      "property list uchar int vertex_indices\r\nend_header\r\n"
                                      "0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2\r\n");
        bool importato = false;
        {
            const RispostaOpzioni3D risposta(OpzioniModello3D{});
            importato = import3DModel(&win);
        }
        QVERIFY2(importato, qPrintable(prompter.avvisi.join(QLatin1Char('\n'))));
        QCOMPARE(win.meshes().size(), 1);
    }

    void annullareNonFaNulla_data()
    {
        QTest::addColumn<bool>("sceltaAnnullata");
        QTest::newRow("file chooser") << true;
        QTest::newRow("options box") << false;
    }

    void annullareNonFaNulla()
    {
        QFETCH(bool, sceltaAnnullata);
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        prompter.file = sceltaAnnullata ? QString()
                                        : scriviModello(cartella, QStringLiteral("t.obj"), kTriangoloObj);
        OpzioniModello3D o;
        o.annulla = true;
        bool importato = true;
        int risposte = 0;
        {
            RispostaOpzioni3D risposta(o);
            importato = import3DModel(&win);
            risposte = risposta.risposte;
        }
        QVERIFY(!importato);
        QCOMPARE(risposte, sceltaAnnullata ? 0 : 1);
        QVERIFY(win.meshes().isEmpty());
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(!win.isWindowModified());
        // The folder of a chosen file is remembered, even when the options are cancelled.
        QCOMPARE(win.listdefaultPath(path3dModelOpen), sceltaAnnullata ? QString() : cartella.path());
    }

    // The chooser offers the reader's extensions as patterns and starts in the folder of
    // the last model.
    void sceltaDelFile()
    {
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        win.setListdefaultPath(path3dModelOpen, cartella.path());
        const QString estensioni = GetExtensionList();
        QVERIFY2(estensioni.contains(QStringLiteral("*.obj;")), qPrintable(estensioni));
        QVERIFY(import3DModel(&win) == false);
        QCOMPARE(prompter.richieste.size(), 1);
        const QStringList parti = prompter.richieste.first().split(QLatin1Char('|'));
        QCOMPARE(parti.value(0), QStringLiteral("Importa modello 3D"));
        QCOMPARE(parti.value(1), cartella.path());
        QCOMPARE(parti.value(2), QStringLiteral("3D files (") + QString(estensioni).replace(QLatin1Char(';'), QLatin1Char(' '))
                                     + QStringLiteral(");;All files (*.*)"));
    }

    // The meshes are not undo steps, but the document is modified.
    void documentoModificatoSenzaAnnullamento()
    {
        QTemporaryDir cartella;
        PrompterModello3D prompter;
        FinestraModello3D win;
        prompter.avvisi.clear();
        const int vociPrima = win.undoStack->count();
        importaDalMenu(win, prompter, scriviModello(cartella, QStringLiteral("t.obj"), kTriangoloObj));
        QCOMPARE(win.meshes().size(), 1);
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), vociPrima);
        QVERIFY(win.meshes().first()->flags() & QGraphicsItem::ItemIsSelectable);
    }
};

TAVEM_TEST(TestImportaModello3D)

} // namespace
} // namespace tst_importamodello3d

#include "tst_importamodello3d.moc"
