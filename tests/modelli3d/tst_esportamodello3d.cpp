// The 3D-model export: the save chooser with the library's formats, what another reader
// finds in the written model (meshes, materials, textures, heights in the document's
// unit), which elements are written, how parts gather into meshes, the texture names
// that stay in their folder, and failures told without a file left behind.
#include "core/ctipotexture.h"
#include "exchange/modelli3d/cexportassimp3d.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/ifc/esportazioneifc.h"
#include "tests/modelli3d/letturaassimp.h"
#include "tests/testrunner.h"
#include "view3d/tipopartespli.h"

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

namespace tst_esportamodello3d {
namespace {

using tavemtest::FinestraIfc;
using tavemtest::InfoModello;
using tavemtest::leggiModello;

// Compared in full by nothingToExport, so the wording must match the exporter's message to the
// letter. kErroreEsportazione below is only the start of a message: the reason follows its line
// break.
const QString kNessunaMesh = QStringLiteral("Errore: nessuna mesh nella scena");
const QString kErroreEsportazione = QStringLiteral("Errore durante l'esportazione:\n");
const QString kFiltroObj = QStringLiteral("Wavefront OBJ format (*.obj)");

// Keeps the messages shown; the save chooser is the real one.
class PrompterModello : public Prompter
{
public:
    // Installed for as long as the object lives. The destructor installs nullptr, not the prompter
    // that was there before, so two of these must not overlap. The tests declare it before the
    // window and the export that may call it.
    PrompterModello() { Prompter::install(this); }
    ~PrompterModello() override { Prompter::install(nullptr); }
    PrompterModello(const PrompterModello&) = delete;
    PrompterModello& operator=(const PrompterModello&) = delete;

    // Nothing is shown and nothing waits for a click. A test reads avvisi afterwards, and an empty
    // list proves that the export had nothing to say.
    void alert(const QString& message) override { avvisi << message; }

    QStringList avvisi;
};

// The floors shown in 3D written at `percorso` in the format `formato`, without the chooser.
bool esporta(MainWindow& win, const QString& percorso, const QByteArray& formato = "obj")
{
    // The path is set first, then the scene is built, then it is saved. The exporter ends with
    // this call, and the scene with it, so tests that look into the scene make an exporter of
    // their own. The result is the one saveScene gives.
    CExportAssimp3D esportatore(&win);
    esportatore.setExportPath(percorso);
    esportatore.buildScene();
    return esportatore.saveScene(formato);
}

// Reads a file back with the tool's default post-processing. If the tool is there but refuses the
// file, its report goes to the test log. A missing tool is not logged, because the callers look at
// `disponibile` themselves and skip.
InfoModello letto(const QString& percorso)
{
    const InfoModello info = leggiModello(percorso);
    if (info.disponibile && !info.letto)
        qWarning().noquote() << info.uscita;
    return info;
}

// Gives the material a diffuse image of one colour and returns the same pointer, so the call can
// be nested inside muroCon. The image is 4 wide and 2 high: unequal sides make a swapped width and
// height show up in a size check.
CTipoMateriale* conTexture(CTipoMateriale* materiale, QColor colore = Qt::red)
{
    auto* texture = new CtipoTexture(0, materiale);
    texture->hBitDiffuse = new QImage(4, 2, QImage::Format_ARGB32);
    // A QImage made from a size alone has undefined pixels, so it must be filled before its colour
    // can be compared.
    texture->hBitDiffuse->fill(colore);
    materiale->textureDiffuse = texture;
    return materiale;
}

// Puts the same material in every slot of the wall, so that no slot brings a second material into
// the counts. Passing nullptr clears them all, which is how the case without a material is made.
void muroCon(FinestraIfc& win, QPointF a, QPointF b, CTipoMateriale* materiale)
{
    CTipoMurRec* m = win.muro(a, b);
    for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
        m->setMuroMat(i, materiale);
}

// A triangle part at the height z with `materiale`; texture coordinates when asked.
tipoParteSpli triangolo(CTipoMateriale* materiale, double z = 0, bool coordinate = false)
{
    // Points, heights and texture coordinates run in parallel, one entry for each corner. Without
    // `coordinate` the last list stays empty, which is the case
    // textureCoordinatesStayWithTheirPoints needs for its middle part.
    tipoParteSpli parte;
    parte.punti = {QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)};
    parte.quote = {z, z, z};
    if (coordinate)
        parte.coordTexture = {QVector2D(0.1f, 0.2f), QVector2D(0.3f, 0.4f), QVector2D(0.5f, 0.6f)};
    parte.materiale = materiale;
    return parte;
}

// The first 64 bytes are enough to recognise a format. A file that can't be opened gives an empty
// array, so a startsWith check against a real beginning fails for a missing file too.
QByteArray inizioFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}

// The tests enter the exporter at three levels: the menu command with its real file chooser, a
// whole export to a given path, and single parts handed to addPart. Checks on the scene in memory
// and on the files on disk need no outside tool. Those that read a model back come last in their
// test, so a machine without the assimp command still runs the rest.
class TestEsportaModello3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty `filtro` leaves the chooser on the filter it opens with. `inizio` is how the
    // written file begins, which tells the format apart from the name.
    void saveChooserOffersTheLibrarysFormats_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QByteArray>("inizio");
        QTest::newRow("obj, as offered") << QString() << QByteArray("# File produced by Open Asset Import Library");
        QTest::newRow("stl chosen") << QStringLiteral("Stereolithography (*.stl)") << QByteArray("solid");
        QTest::newRow("ply chosen") << QStringLiteral("Stanford Polygon Library (*.ply)") << QByteArray("ply");
    }

    // The menu command's chooser lists every format of the library with "obj" shown
    // first; a bare name gets ".obj" whatever the format, and is written in that format.
    void saveChooserOffersTheLibrarysFormats()
    {
        QFETCH(QString, filtro);
        QFETCH(QByteArray, inizio);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        win.muro(QPointF(0, 0), QPointF(400, 0));

        // The expected filters come from the library itself, in its own order, so the test follows
        // whatever formats the installed library was built with.
        QStringList attesi;
        Assimp::Exporter libreria;
        for (size_t i = 0; i < libreria.GetExportFormatCount(); ++i) {
            const aiExportFormatDesc* d = libreria.GetExportFormatDescription(i);
            attesi << QStringLiteral("%1 (*.%2)").arg(QString::fromUtf8(d->description),
                                                       QString::fromUtf8(d->fileExtension));
        }
        // Checks first that this library offers the filter the row asks for. Otherwise
        // selectNameFilter would have nothing to select, and the failure would appear later, in
        // the contents of the file.
        QVERIFY(attesi.contains(filtro.isEmpty() ? kFiltroObj : filtro));

        QStringList mostrati;
        QString primo;
        QString suffisso;
        // The answer has to be in place before the action is triggered, because it is given while
        // the command has its chooser open. What it captures by reference is compared once
        // trigger() has returned.
        tavemtest::RispostaDialogo<QFileDialog> risposta([&](QFileDialog* d) {
            mostrati = d->nameFilters();
            primo = d->selectedNameFilter();
            suffisso = d->defaultSuffix();
            if (!filtro.isEmpty())
                d->selectNameFilter(filtro);
            // fileNameEdit is the name field inside Qt's own file dialog, so the chooser has to be
            // that dialog and not the desktop's native one.
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(campo);
            // The name is typed without a suffix, so the one on the file can only come from the
            // dialog's default suffix.
            campo->setText(cartella.filePath(QStringLiteral("casa")));
            QTest::keyClick(campo, Qt::Key_Return);
        });
        win.findChild<QAction*>(QStringLiteral("actionMOdello_3D_in_Formato_obj_artlantis"))->trigger();

        // Checked before the captured values, which stay empty if no chooser was answered.
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(mostrati, attesi);
        QCOMPARE(primo, kFiltroObj);
        QCOMPARE(suffisso, QStringLiteral("obj"));
        QCOMPARE(prompter.avvisi, QStringList());
        // The name is the same in all three rows. In the STL row, for example, casa.obj has to
        // begin with "solid".
        const QString scritto = cartella.filePath(QStringLiteral("casa.obj"));
        QVERIFY(QFile::exists(scritto));
        QVERIFY2(inizioFile(scritto).startsWith(inizio), inizioFile(scritto).constData());
    }

    // A suffix can belong to more than one of the library's formats, and then the first in the
    // library's list decides. The last row has a suffix that belongs to none: the file keeps the
    // name casa.xyz but holds OBJ text.
    void aTypedSuffixNamesTheFormat_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio");
        QTest::newRow("glTF 2, first of its suffix") << QStringLiteral("casa.gltf") << QByteArray("{");
        QTest::newRow("text STL, first of its suffix") << QStringLiteral("casa.stl") << QByteArray("solid");
        QTest::newRow("unknown suffix keeps obj") << QStringLiteral("casa.xyz")
                                                  << QByteArray("# File produced by Open Asset Import Library");
    }

    // A name typed with a format's suffix, the filter left as shown, is written in that
    // format: OBJ text under a ".gltf" name is a file no reader takes.
    void aTypedSuffixNamesTheFormat()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        win.muro(QPointF(0, 0), QPointF(400, 0));
        // The filter is not touched here, so it stays on OBJ, and only the typed suffix can lead
        // to another format.
        tavemtest::RispostaDialogo<QFileDialog> risposta([&](QFileDialog* d) {
            auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(campo);
            campo->setText(cartella.filePath(nome));
            QTest::keyClick(campo, Qt::Key_Return);
        });
        win.findChild<QAction*>(QStringLiteral("actionMOdello_3D_in_Formato_obj_artlantis"))->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(prompter.avvisi, QStringList());
        // The file is looked for under exactly the typed name. If ".obj" were added to it,
        // inizioFile would find nothing and the next check would fail.
        const QString scritto = cartella.filePath(nome);
        QVERIFY2(inizioFile(scritto).startsWith(inizio), inizioFile(scritto).constData());
        // A single "{" says little about the content, so the glTF file is also imported as a
        // whole. Without the tool only this extra check is left out, and the test still counts as
        // run.
        if (nome.endsWith(QLatin1String(".gltf"))) {
            const InfoModello info = letto(scritto);
            if (info.disponibile)
                QVERIFY2(info.letto, qPrintable(info.uscita));
        }
    }

    // The mesh count is 2 in each row, while the materials vary. `nomi` holds the names as they
    // stand in the written file, so "Legno scuro" is expected with an underscore in place of the
    // blank.
    void readBackByTheLibrary_data()
    {
        QTest::addColumn<int>("materialiMuri"); // 0 none, 1 one for both, 2 one each
        QTest::addColumn<int>("mesh");
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("two walls of one material") << 1 << 2 << QStringList{QStringLiteral("Intonaco")};
        QTest::newRow("two walls of two materials")
            << 2 << 2 << QStringList{QStringLiteral("Intonaco"), QStringLiteral("Legno_scuro")};
        QTest::newRow("two walls without material") << 0 << 2 << QStringList{QStringLiteral("Neutral")};
    }

    // Each wall starts its own mesh; each material (or its absence) is one material.
    void readBackByTheLibrary()
    {
        QFETCH(int, materialiMuri);
        QFETCH(int, mesh);
        QFETCH(QStringList, nomi);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        // With 0 both pointers are null, with 1 both are the same material, and with 2 they
        // differ. That is why the colour of `legno` is set only when it is not `intonaco`:
        // otherwise the second colour would replace the first.
        CTipoMateriale* intonaco = materialiMuri > 0 ? win.materiale(QStringLiteral("Intonaco")) : nullptr;
        CTipoMateriale* legno = materialiMuri > 1 ? win.materiale(QStringLiteral("Legno scuro")) : intonaco;
        // The reader folds materials that differ only in name.
        if (intonaco)
            intonaco->coloreMatRGB = QColor(230, 225, 210);
        if (legno != intonaco)
            legno->coloreMatRGB = QColor(90, 60, 40);
        // The order of the walls matters: the names are compared as a list, and materials are
        // numbered as they are first used.
        muroCon(win, QPointF(0, 0), QPointF(400, 0), intonaco);
        muroCon(win, QPointF(0, 300), QPointF(400, 300), legno);
        const QString percorso = cartella.filePath(QStringLiteral("muri.obj"));
        QVERIFY(esporta(win, percorso));
        QCOMPARE(prompter.avvisi, QStringList());

        const InfoModello info = letto(percorso);
        if (!info.disponibile)
            QSKIP("assimp (assimp-utils) is not installed: the model cannot be read back");
        QVERIFY(info.letto);
        // All three conditions share one check so that any failure prints the whole report. A
        // count missing from the report is -1 and fails here as well.
        QVERIFY2(info.mesh == mesh && info.materiali == nomi.size() && info.nomiMateriali == nomi,
                 qPrintable(info.uscita));
    }

    // A textured material's image goes into "textures_<model>" beside the model, under
    // the material's name, and the material refers to it there.
    void textureBesideTheModel()
    {
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        // The blank in the name shows that the image file and the material's reference to it are
        // renamed in the same way.
        muroCon(win, QPointF(0, 0), QPointF(400, 0),
                conTexture(win.materiale(QStringLiteral("Mattone rosso")), QColor(180, 40, 30)));
        const QString percorso = cartella.filePath(QStringLiteral("casa.obj"));
        QVERIFY(esporta(win, percorso));

        // For casa.obj the folder is textures_casa, and "Mattone rosso" becomes Mattone_rosso plus
        // "_diffuse.png". The image is checked on disk before the tool is needed. If it is
        // missing, QImage is null and its size is not 4 by 2.
        const QImage immagine(cartella.filePath(QStringLiteral("textures_casa/Mattone_rosso_diffuse.png")));
        QCOMPARE(immagine.size(), QSize(4, 2));
        QCOMPARE(immagine.pixelColor(0, 0), QColor(180, 40, 30));
        const InfoModello info = letto(percorso);
        if (!info.disponibile)
            QSKIP("assimp (assimp-utils) is not installed: the model cannot be read back");
        QVERIFY(info.letto);
        QCOMPARE(info.nomiMateriali, QStringList{QStringLiteral("Mattone_rosso")});
        // The reference is relative to the model and uses a forward slash, so model and folder can
        // be moved together.
        QCOMPARE(info.texture, QStringList{QStringLiteral("textures_casa/Mattone_rosso_diffuse.png")});
        // "$tex.file" is the key under which assimp keeps a material's texture path. Finding it
        // shows that the path was read as a property of the material.
        QVERIFY2(info.uscita.contains(QLatin1String("$tex.file")), qPrintable(info.uscita));
    }

    // `scala` is the number of document units in a centimetre: a length of 400 is written as 4 in
    // metres, 400 in centimetres and 4000 in millimetres.
    void heightsInTheDocumentsUnit_data()
    {
        QTest::addColumn<int>("unita");
        QTest::addColumn<double>("scala");
        QTest::newRow("metres") << int(MyFormatter::kmetri) << 0.01;
        QTest::newRow("centimetres") << int(MyFormatter::kcentimetri) << 1.0;
        QTest::newRow("millimetres") << int(MyFormatter::kmillimetri) << 10.0;
    }

    // Heights go up the y axis, floor elevation included; plan y becomes z; all in the
    // document's length unit.
    void heightsInTheDocumentsUnit()
    {
        QFETCH(int, unita);
        QFETCH(double, scala);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        // Only the written model depends on this unit. The elevation and the wall below are given
        // in centimetres in all three rows.
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::UnitOfMeasure(unita));
        win.piano->setQuotaLuc(300);
        // The wall runs along plan y, so its length of 400 has to turn up on the z axis of the
        // model. Its height of 300 stands on a floor raised by 300.
        win.muro(QPointF(0, 0), QPointF(0, 400), 30, 300);
        const QString percorso = cartella.filePath(QStringLiteral("piano.obj"));
        CExportAssimp3D esportatore(&win);
        esportatore.setExportPath(percorso);
        esportatore.buildScene();
        QVERIFY(esportatore.saveScene("obj"));

        // Each limit starts at the far end of the range, so the first vertex replaces it. lowest()
        // is needed for the maxima: min() of a float is the smallest positive value, not the most
        // negative one.
        float minimoY = std::numeric_limits<float>::max();
        float massimoY = std::numeric_limits<float>::lowest();
        float massimoZ = std::numeric_limits<float>::lowest();
        const aiScene* scena = esportatore.scene();
        for (unsigned m = 0; m < scena->mNumMeshes; ++m) {
            for (unsigned v = 0; v < scena->mMeshes[m]->mNumVertices; ++v) {
                const aiVector3D& p = scena->mMeshes[m]->mVertices[v];
                minimoY = qMin(minimoY, p.y);
                massimoY = qMax(massimoY, p.y);
                massimoZ = qMax(massimoZ, p.z);
            }
        }
        // The floor is at 300 and the wall is 300 high, so y goes from 300 to 600 centimetres: 3
        // to 6 in metres, 3000 to 6000 in millimetres. If the elevation were left out, y would
        // start at 0.
        QCOMPARE(minimoY, float(300 * scala));
        QCOMPARE(massimoY, float(600 * scala));
        // The end of the wall may differ from 400 by up to 15, half of the 30 given as its
        // thickness. In metres the margin becomes 0.15.
        QVERIFY2(qAbs(massimoZ - 400 * scala) <= 15 * scala, qPrintable(QString::number(massimoZ)));

        const InfoModello info = letto(percorso);
        if (!info.disponibile)
            QSKIP("assimp (assimp-utils) is not installed: the model cannot be read back");
        // The same limits again, this time from the file: writing and reading must keep both the
        // unit and the upward axis.
        QCOMPARE(info.massimo.y(), float(600 * scala));
        QCOMPARE(info.minimo.y(), float(300 * scala));
    }

    // Each case takes the meshes away at a different level: the elements themselves, the floor's
    // visibility, the list of floors and the group the wall belongs to.
    void nothingToExport_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("only 2D elements") << 0;
        QTest::newRow("floor hidden in 3D") << 1;
        QTest::newRow("no floor") << 2;
        QTest::newRow("hidden object group") << 3;
    }

    // No mesh: the user is told and no file is written.
    void nothingToExport()
    {
        QFETCH(int, caso);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        switch (caso) {
        case 0:
            // The polygon starts as a slab, which elementKindsExported shows is exported, and
            // becomes flat only through setTipo3D. With the flat rectangle it makes a floor that
            // has elements but nothing solid.
            win.poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}), 0, 20, 0)->setTipo3D(dueDim);
            win.rettangolo(QRectF(0, 0, 100, 50), dueDim, 0, 100);
            break;
        case 1:
            win.muro(QPointF(0, 0), QPointF(400, 0));
            win.piano->setLcVis3D(false);
            break;
        case 2:
            // The window stays valid but has no floor left to go through. The export has to end
            // with the same message as for a floor without solids.
            win.mainHdl.clear();
            break;
        case 3:
            win.muro(QPointF(0, 0), QPointF(400, 0), 30, 300, win.gruppo(false));
            break;
        }
        const QString percorso = cartella.filePath(QStringLiteral("vuoto.obj"));
        QVERIFY(!esporta(win, percorso));
        // Comparing the whole list also proves that the message came exactly once.
        QCOMPARE(prompter.avvisi, QStringList{kNessunaMesh});
        // The folder must be completely empty: a material file or a texture folder left behind
        // would fail here too.
        QVERIFY(QDir(cartella.path()).isEmpty());
    }

    void elementKindsExported_data()
    {
        // Each row carries the function that fills the window. The lambdas are wrapped in
        // std::function because QtTest wants a value of exactly the column's type.
        QTest::addColumn<std::function<void(FinestraIfc&)>>("crea");
        QTest::addColumn<bool>("esportato");
        const QPolygonF triangolo({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)});
        // The triangle is captured by value: the function runs in the test, after this data
        // function has returned and its local polygon is gone.
        QTest::newRow("slab") << std::function<void(FinestraIfc&)>([triangolo](FinestraIfc& w) {
            w.poligono(triangolo, 0, 20, 0);
        }) << true;
        QTest::newRow("prism") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.rettangolo(QRectF(0, 0, 100, 50), prisma, 0, 100);
        }) << true;
        QTest::newRow("pyramid") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.rettangolo(QRectF(0, 0, 100, 50), piramide, 0, 100);
        }) << true;
        QTest::newRow("cylinder") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.ellisse(QPointF(50, 50), 40, cilindro, 0, 100);
        }) << true;
        QTest::newRow("flat circle") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.ellisse(QPointF(50, 50), 40, dueDim, 0, 100);
        }) << false;
        QTest::newRow("mesh") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) { w.tetraedro(); }) << true;
        // The wall is made first and then marked as deleted, so it is still an element of the
        // floor that the export has to pass over. The row with the deleted floor does the same one
        // level up.
        QTest::newRow("deleted wall") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.muro(QPointF(0, 0), QPointF(400, 0))->setDeleted(true);
        }) << false;
        QTest::newRow("wall in a shown group") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.muro(QPointF(0, 0), QPointF(400, 0), 30, 300, w.gruppo(true));
        }) << true;
        QTest::newRow("wall in a hidden group") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.muro(QPointF(0, 0), QPointF(400, 0), 30, 300, w.gruppo(false));
        }) << false;
        QTest::newRow("wall on a deleted floor") << std::function<void(FinestraIfc&)>([](FinestraIfc& w) {
            w.muro(QPointF(0, 0), QPointF(400, 0));
            w.piano->setDeleted(true);
        }) << false;
    }

    void elementKindsExported()
    {
        // Nothing is saved and no path is set, since the built scene already tells whether the
        // element gave a mesh. scene() must therefore be usable after a build that found nothing.
        QFETCH(std::function<void(FinestraIfc&)>, crea);
        QFETCH(bool, esportato);
        FinestraIfc win;
        crea(win);
        CExportAssimp3D esportatore(&win);
        esportatore.buildScene();
        QCOMPARE(esportatore.scene()->mNumMeshes > 0, esportato);
    }

    // A wall's top and bottom faces are made for the export alone: the option is back
    // as it was afterwards, and the wall is closed above and below.
    void wallFacesOptionComesBack()
    {
        // Both values are tried because one alone would prove little: an export that left the
        // option at a fixed value would still pass for that value.
        for (const bool opzione : {false, true}) {
            FinestraIfc win;
            win.gPOX.SFancheInfSupMuri = opzione;
            win.muro(QPointF(0, 0), QPointF(400, 0), 30, 300);
            CExportAssimp3D esportatore(&win);
            esportatore.buildScene();
            QCOMPARE(win.gPOX.SFancheInfSupMuri, opzione);
            // Faces lying flat at the top: their three points all at the highest height.
            const aiMesh* mesh = esportatore.scene()->mMeshes[0];
            // The highest y is taken from the vertices themselves, so the exact comparison below
            // is sound: it compares a stored float with one of the same stored floats.
            float cima = std::numeric_limits<float>::lowest();
            for (unsigned v = 0; v < mesh->mNumVertices; ++v)
                cima = qMax(cima, mesh->mVertices[v].y);
            int facceSopra = 0;
            // A face counts only when all three corners are at the top. A side face reaches the
            // top with one or two corners and is left out.
            for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
                const unsigned* i = mesh->mFaces[f].mIndices;
                if (mesh->mVertices[i[0]].y == cima && mesh->mVertices[i[1]].y == cima && mesh->mVertices[i[2]].y == cima)
                    ++facceSopra;
            }
            // With the option off, top faces can be there only if the build turned it on for
            // itself. The message says which of the two rounds failed.
            QVERIFY2(facceSopra > 0, opzione ? "option on" : "option off");
        }
    }

    // Parts join the latest mesh of their material unless they start an element; each
    // material, and the absence of one, is one material in order of first use.
    void partsGatherByMaterial()
    {
        FinestraIfc win;
        CTipoMateriale* a = win.materiale(QStringLiteral("A"));
        CTipoMateriale* b = win.materiale(QStringLiteral("B"));
        // The last argument of addPart tells whether the part starts an element. The heights 1 to
        // 6 serve as labels: whichever mesh a triangle ends up in, its y tells which call it came
        // from.
        CExportAssimp3D esportatore(&win);
        // first element: A, B, A; second element: B, A; third: no material
        esportatore.addPart(triangolo(a, 1), &win, 0, true);
        esportatore.addPart(triangolo(b, 2), &win, 0, false);
        esportatore.addPart(triangolo(a, 3), &win, 0, false);
        esportatore.addPart(triangolo(b, 4), &win, 0, true);
        esportatore.addPart(triangolo(a, 5), &win, 0, false);
        esportatore.addPart(triangolo(nullptr, 6), &win, 0, true);
        // Needed here because the parts are added by hand: the scene is read only after
        // finalizeScene.
        esportatore.finalizeScene();

        const aiScene* scena = esportatore.scene();
        // A is used first and gets index 0, B gets 1, and the part without a material gets 2 under
        // the name "Neutral".
        QCOMPARE(scena->mNumMaterials, 3u);
        aiString nome;
        scena->mMaterials[2]->Get(AI_MATKEY_NAME, nome);
        QCOMPARE(QString::fromUtf8(nome.C_Str()), QStringLiteral("Neutral"));
        struct Attesa {
            unsigned materiale;
            QList<float> altezze; // of each triangle, in order
        };
        // Part 1 opens mesh 0. Part 2 doesn't start an element, but B has no mesh yet, so it opens
        // mesh 1. Part 3 goes back to mesh 0. Part 4 starts an element and opens mesh 2, although
        // B already has one. Part 5 joins mesh 0 across the element boundary, because that is
        // still the latest mesh of A. Part 6 opens mesh 3.
        const QList<Attesa> attese = {{0, {1, 3, 5}}, {1, {2}}, {1, {4}}, {2, {6}}};
        QCOMPARE(scena->mNumMeshes, unsigned(attese.size()));
        // In assimp a mesh takes its place in the scene through a node that refers to it. The root
        // must list all of them, in the same order as the scene.
        QCOMPARE(scena->mRootNode->mNumMeshes, scena->mNumMeshes);
        for (int m = 0; m < attese.size(); ++m) {
            const aiMesh* mesh = scena->mMeshes[m];
            QCOMPARE(scena->mRootNode->mMeshes[m], unsigned(m));
            QCOMPARE(mesh->mMaterialIndex, attese.at(m).materiale);
            QCOMPARE(mesh->mNumFaces, unsigned(attese.at(m).altezze.size()));
            for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
                QCOMPARE(mesh->mFaces[f].mNumIndices, 3u);
                for (unsigned k = 0; k < 3; ++k)
                    QCOMPARE(mesh->mVertices[mesh->mFaces[f].mIndices[k]].y, attese.at(m).altezze.at(int(f)));
            }
        }
    }

    // A textured mesh whose middle part has no coordinates keeps every later coordinate
    // with its own point.
    void textureCoordinatesStayWithTheirPoints()
    {
        QTemporaryDir cartella;
        FinestraIfc win;
        CTipoMateriale* t = conTexture(win.materiale(QStringLiteral("T")));
        CExportAssimp3D esportatore(&win);
        // The material has an image, and images go beside the model, so the path keeps this test
        // inside the temporary folder.
        esportatore.setExportPath(cartella.filePath(QStringLiteral("t.obj")));
        esportatore.addPart(triangolo(t, 0, true), &win, 0, true);
        esportatore.addPart(triangolo(t, 0, false), &win, 0, false);
        esportatore.addPart(triangolo(t, 0, true), &win, 0, false);
        esportatore.finalizeScene();

        const aiMesh* mesh = esportatore.scene()->mMeshes[0];
        QCOMPARE(mesh->mNumVertices, 9u);
        QVERIFY(mesh->HasTextureCoords(0));
        QCOMPARE(mesh->mNumUVComponents[0], 2u);
        // Three parts of three points make nine vertices. The middle part has no coordinates, so
        // its places 3 to 5 are filled with zeros. Without them the last part's 0.1 would move
        // from vertex 6 to vertex 3, and its texture would be drawn on the wrong triangle.
        const QList<float> u = {0.1f, 0.3f, 0.5f, 0, 0, 0, 0.1f, 0.3f, 0.5f};
        for (int v = 0; v < u.size(); ++v)
            QCOMPARE(mesh->mTextureCoords[0][v].x, u.at(v));
    }

    // Letters, digits, "-" and "_" stay, accented letters included, and every other character in
    // these names becomes an underscore. The six characters of "../../" therefore give six
    // underscores. A material without a name is called "materiale". The last row also treats names
    // that differ only in case as equal, because on some file systems they are the same file.
    void textureNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QStringList>("materiali");
        QTest::addColumn<QStringList>("file");
        QTest::newRow("blanks") << QStringList{QStringLiteral("Mattone rosso")}
                                << QStringList{QStringLiteral("Mattone_rosso_diffuse.png")};
        QTest::newRow("parent folders") << QStringList{QStringLiteral("../../fuori")}
                                        << QStringList{QStringLiteral("______fuori_diffuse.png")};
        QTest::newRow("separators and dots")
            << QStringList{QStringLiteral("a/b\\c.d:e")} << QStringList{QStringLiteral("a_b_c_d_e_diffuse.png")};
        QTest::newRow("letters, digits, - and _ kept")
            << QStringList{QStringLiteral("Gres-60x60_città")}
            << QStringList{QStringLiteral("Gres-60x60_città_diffuse.png")};
        QTest::newRow("no name") << QStringList{QString()} << QStringList{QStringLiteral("materiale_diffuse.png")};
        QTest::newRow("names that end up alike")
            << QStringList{QStringLiteral("Mattone rosso"), QStringLiteral("Mattone/rosso"),
                           QStringLiteral("mattone rosso")}
            << QStringList{QStringLiteral("Mattone_rosso_diffuse.png"), QStringLiteral("Mattone_rosso_2_diffuse.png"),
                           QStringLiteral("mattone_rosso_3_diffuse.png")};
    }

    // Every texture is written inside the model's texture folder, one file per material,
    // and each material refers to its own.
    void textureNamesStayInTheirFolder()
    {
        QFETCH(QStringList, materiali);
        QFETCH(QStringList, file);
        QTemporaryDir radice;
        // The model lies two folders deep so that a name that climbs out stays visible. Taken
        // literally, "../../fuori" would end in `radice` if counted from the model's folder, or in
        // "a" if counted from the texture folder. Both are listed below.
        QVERIFY(QDir(radice.path()).mkpath(QStringLiteral("a/b")));
        const QString cartella = radice.filePath(QStringLiteral("a/b"));
        FinestraIfc win;
        // The walls are 100 apart, and the red of each image is 10 times the material's position,
        // which ties an image file to its material: 0, 10 and 20 for three materials.
        for (int i = 0; i < materiali.size(); ++i)
            muroCon(win, QPointF(0, 100 * i), QPointF(400, 100 * i),
                    conTexture(win.materiale(materiali.at(i)), QColor(10 * i, 0, 0)));
        const QString percorso = cartella + QStringLiteral("/casa.obj");
        QVERIFY(esporta(win, percorso));

        const QDir texture(cartella + QStringLiteral("/textures_casa"));
        // The listing is in order of name, but the loop at the end needs `file` in the order of
        // the materials, so a copy is sorted.
        QStringList attesi = file;
        attesi.sort();
        // The exact list leaves no room for an extra file, nor for two materials that share one.
        QCOMPARE(texture.entryList(QDir::Files, QDir::Name), attesi);
        QCOMPARE(QDir(radice.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("a")});
        QCOMPARE(QDir(radice.filePath(QStringLiteral("a"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("b")});
        // With names that end up alike, the right files could still hold each other's images. The
        // colour shows that file i was made from material i.
        for (int i = 0; i < file.size(); ++i)
            QCOMPARE(QImage(texture.filePath(file.at(i))).pixelColor(0, 0), QColor(10 * i, 0, 0));
    }

    // Every writable format carries the model: read back by the library, the file holds
    // the wall's mesh where it stands, upright. 3DS and 3MF keep z up: the library turns
    // a 3DS file back to y up as it reads it, and reads 3MF as it stands.
    void everyFormatCarriesTheModel_data()
    {
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("lettoConZInAlto");
        // Only formats that the installed library can write get a row, with the suffix the library
        // gives them. One that it was built without is simply not tested.
        for (const char* formato : {"3mf", "3ds", "stl", "ply", "gltf2", "glb2", "x3d", "fbxa", "collada", "x"}) {
            Assimp::Exporter libreria;
            for (size_t i = 0; i < libreria.GetExportFormatCount(); ++i) {
                const aiExportFormatDesc* d = libreria.GetExportFormatDescription(i);
                if (qstrcmp(d->id, formato) == 0)
                    QTest::newRow(formato) << QByteArray(formato)
                                           << QStringLiteral("casa.%1").arg(QString::fromUtf8(d->fileExtension))
                                           << (qstrcmp(formato, "3mf") == 0);
            }
        }
    }
    void everyFormatCarriesTheModel()
    {
        QFETCH(QByteArray, formato);
        QFETCH(QString, nome);
        QFETCH(bool, lettoConZInAlto);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        win.muro(QPointF(0, 0), QPointF(400, 0));
        // The OBJ of the same wall is the reference: the test compares the limits of two files, so
        // it needs no figures for the wall itself.
        const QString obj = cartella.filePath(QStringLiteral("riferimento.obj"));
        QVERIFY(esporta(win, obj));
        // From here on avvisi can only hold messages of the second export.
        prompter.avvisi.clear();
        const QString percorso = cartella.filePath(nome);
        QVERIFY(esporta(win, percorso, formato));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('\n'))));

        // Both exports have been made and checked by now, so a missing tool skips only the
        // comparison. The copy is not const because the limits may have to be turned below.
        InfoModello atteso = letto(obj);
        if (!atteso.disponibile)
            QSKIP("assimp (assimp-utils) is not installed: the model cannot be read back");
        if (lettoConZInAlto) {
            // (x, y, z) with y up is (x, -z, y) with z up; 3MF is in millimetres and the
            // document in centimetres.
            const auto suZ = [](QVector3D p) { return QVector3D(p.x(), -p.z(), p.y()) * 10; };
            // Changing the sign of an axis swaps its limits. For example, z from 1 to 5 becomes y
            // from -10 to -50, so the turned minimum holds the larger y. The smaller and larger
            // value are therefore picked again for each axis.
            const QVector3D a = suZ(atteso.minimo);
            const QVector3D b = suZ(atteso.massimo);
            atteso.minimo = QVector3D(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qMin(a.z(), b.z()));
            atteso.massimo = QVector3D(qMax(a.x(), b.x()), qMax(a.y(), b.y()), qMax(a.z(), b.z()));
        }
        const InfoModello info = letto(percorso);
        // At least one mesh is asked for, not an exact number, so the check doesn't depend on how
        // a format divides the model.
        QVERIFY2(info.letto && info.mesh > 0, qPrintable(info.uscita));
        // The distance is in the units of the file, so the margin for 3MF is half a millimetre. A
        // point missing from the report is NaN, and its distance is never below 0.5, so it fails
        // too.
        const auto vicino = [](QVector3D a, QVector3D b) { return (a - b).length() < 0.5f; };
        QVERIFY2(vicino(info.minimo, atteso.minimo) && vicino(info.massimo, atteso.massimo),
                 qPrintable(QStringLiteral("%1: (%2 %3 %4)-(%5 %6 %7), the OBJ (%8 %9 %10)-(%11 %12 %13)")
                                .arg(QString::fromLatin1(formato))
                                .arg(info.minimo.x()).arg(info.minimo.y()).arg(info.minimo.z())
                                .arg(info.massimo.x()).arg(info.massimo.y()).arg(info.massimo.z())
                                .arg(atteso.minimo.x()).arg(atteso.minimo.y()).arg(atteso.minimo.z())
                                .arg(atteso.massimo.x()).arg(atteso.massimo.y()).arg(atteso.massimo.z())));
    }

    // In the first row the model file itself can't be created. In the second it could be, but the
    // material file that goes with an OBJ can't, so the failure comes from the companion file.
    void failedExportTellsWhy_data()
    {
        QTest::addColumn<bool>("cartellaMancante");
        QTest::newRow("missing folder") << true;
        QTest::newRow("material file blocked by a folder") << false;
    }

    // The library's error reaches the user; a model that was there stays as it was.
    void failedExportTellsWhy()
    {
        QFETCH(bool, cartellaMancante);
        QTemporaryDir cartella;
        PrompterModello prompter;
        FinestraIfc win;
        win.muro(QPointF(0, 0), QPointF(400, 0));
        QString percorso = cartella.filePath(QStringLiteral("manca/casa.obj"));
        // An older model with known content is put in place first, so the test can tell whether
        // the failed export touched it.
        if (!cartellaMancante) {
            percorso = cartella.filePath(QStringLiteral("casa.obj"));
            QFile vecchio(percorso);
            QVERIFY(vecchio.open(QIODevice::WriteOnly));
            vecchio.write("vecchio");
            vecchio.close();
            // A folder already has the name of the material file, so no file can be opened for
            // writing there.
            QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("casa.mtl")));
        }
        QVERIFY(!esporta(win, percorso));

        QCOMPARE(prompter.avvisi.size(), 1);
        const QString avviso = prompter.avvisi.constFirst();
        // There must be text after the fixed beginning, otherwise the user would learn that the
        // export failed but not why.
        QVERIFY2(avviso.startsWith(kErroreEsportazione) && avviso.size() > kErroreEsportazione.size(),
                 qPrintable(avviso));
        if (cartellaMancante) {
            QVERIFY(!QFileInfo::exists(percorso));
        } else {
            // The old text must still be there although the path of the model was free to write.
            // The export may replace an existing model only once its other files have been written
            // as well.
            QCOMPARE(inizioFile(percorso), QByteArray("vecchio"));
            // Lists files only, so the folder casa.mtl doesn't appear. Anything else in the list
            // would be a leftover of the failed export.
            QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("casa.obj")});
        }
    }
};

TAVEM_TEST(TestEsportaModello3D)

} // namespace
} // namespace tst_esportamodello3d

#include "tst_esportamodello3d.moc"
