// The IFC import as a user meets it: each shell of the file's bodies becomes one mesh on
// the current floor, at its place (the model's north up in the plan), at its true size
// whatever the file's unit, coloured like its entity, one material per colour, faces
// still looking outward; the user's colour comes back; cancelling does nothing; a file
// that can't be read says so and adds nothing; what can't be read is counted once.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "exchange/ifc/importifc.h"
#include "core/ctipomateriale.h"
#include "tests/form/paginaprova.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <array>

namespace tst_importaifc {
namespace {

// Plan bounds and heights of a mesh, in centimetres of its floor.
struct Limiti {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
};

// What one imported mesh must look like. Rows list these in the order the import adds the meshes,
// since the two lists are compared index by index.
struct MeshAttesa {
    Limiti limiti;
    QColor colore;
};

} // namespace
} // namespace tst_importaifc

// The macro specialises a template of Qt's, so it has to stand at global scope: the namespaces are
// closed before it and opened again after. Without it the lists could not be declared as a column
// type here by the name the macro registers.
Q_DECLARE_METATYPE(QList<tst_importaifc::MeshAttesa>)

namespace tst_importaifc {
namespace {

// Our imports agree with the file within this (cm): the plan keeps what it reads.
constexpr double kTolleranzaCm = 0.01;

QString fixture(const char* nome)
{
    return QStringLiteral(TAVEM_FIXTURES_DIR "/ifc/") + QLatin1String(nome);
}

// Answers the open-file question in place of a dialog. A test sets the file before importing and
// afterwards reads what was asked.
class PrompterIfc : public PrompterPagina
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Title and filter go into one string, so a single comparison of the list checks both
        // texts and how many times the question was put.
        richieste << caption + QLatin1Char('|') + filter;
        (void)folder;
        return file;
    }
    // Left empty, it answers as a cancelled dialog does.
    QString file;
    QStringList richieste;
};

// The test window with a view of the meshes on its current floor, which is where the import puts
// them.
class FinestraIfc : public FinestraPagina
{
public:
    // Collects the meshes among the floor's direct children, in the order of the floor's list.
    // Those flagged as deleted are left out, so after an undo the list counts only what the user
    // still has.
    QList<CTipoMeshRec*> meshes() const
    {
        QList<CTipoMeshRec*> trovate;
        for (QGraphicsItem* figlio : currentLayer()->childItems()) {
            // The floor can hold items of other kinds; the cast gives null for them and they are
            // passed over.
            auto* mesh = dynamic_cast<CTipoMeshRec*>(figlio);
            if (mesh && !mesh->deleted())
                trovate << mesh;
        }
        return trovate;
    }
};

// Starts from inverted bounds, so the first vertex replaces all six values. A mesh without
// vertices keeps them inverted and can match no expected box.
Limiti limitiDi(const CTipoMeshRec* mesh)
{
    Limiti l{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
    for (int i = 0; i < mesh->vertici.size(); ++i) {
        // Vertices are in the mesh's own coordinates, so its position on the floor counts only
        // after mapping to the parent. Heights are held apart, in ztry, under the same index as
        // the vertex.
        const QPointF p = mesh->mapToParent(mesh->vertici.at(i));
        const double z = mesh->ztry.at(i);
        l = {qMin(l.xMin, p.x()), qMax(l.xMax, p.x()), qMin(l.yMin, p.y()), qMax(l.yMax, p.y()),
             qMin(l.zMin, z), qMax(l.zMax, z)};
    }
    return l;
}

// Compares the bounds one by one; a difference equal to the tolerance still passes.
bool uguali(const Limiti& a, const Limiti& b, double tolleranza)
{
    // Both arrays must list the six values in the same order, because the loop pairs them by
    // position.
    const std::array<double, 6> x{a.xMin, a.xMax, a.yMin, a.yMax, a.zMin, a.zMax};
    const std::array<double, 6> y{b.xMin, b.xMax, b.yMin, b.yMax, b.zMin, b.zMax};
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (qAbs(x[k] - y[k]) > tolleranza)
            return false;
    }
    return true;
}

// Writes the bounds for failure messages, so that a wrong placement shows its actual numbers.
QString testo(const Limiti& l)
{
    return QStringLiteral("x %1..%2 y %3..%4 z %5..%6")
        .arg(l.xMin).arg(l.xMax).arg(l.yMin).arg(l.yMax).arg(l.zMin).arg(l.zMax);
}

// The corners of a triangle in the 3D view's frame, where a plan point (x, y) at height
// h is (x, h, y).
std::array<std::array<double, 3>, 3> angoli(const CTipoMeshRec* mesh, const TipoTryMesh* t)
{
    // A file point (X, Y, Z) lies in the plan at (X, -Y) with height Z, and so here at (X, Z, -Y).
    // That is a pure rotation: the sign change and the swap of axes cancel out, and a triangle
    // counter-clockwise from outside in the file stays so here.
    std::array<std::array<double, 3>, 3> a{};
    for (int k = 0; k < 3; ++k) {
        const int i = t->pointIndices[k];
        const QPointF p = mesh->mapToParent(mesh->vertici.at(i));
        a[std::size_t(k)] = {p.x(), mesh->ztry.at(i), p.y()};
    }
    return a;
}

// Adds up the signed tetrahedra between the origin and each triangle. On a closed mesh the parts
// outside the body cancel, leaving its volume: positive with the faces turned outward, negative
// with them turned inward. On an open surface the result depends on where the origin is and means
// nothing.
double volumeConSegno(const CTipoMeshRec* mesh)
{
    double v = 0;
    for (const TipoTryMesh* t : mesh->triMesh) {
        const auto a = angoli(mesh, t);
        // The determinant of the three corners is six times the tetrahedron's signed volume, hence
        // the division at the end.
        v += a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
             + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    }
    return v / 6;
}

// Sums half the length of each triangle's cross product. Lengths have no sign, so this measures
// open surfaces but says nothing about which way they face.
double area(const CTipoMeshRec* mesh)
{
    double s = 0;
    for (const TipoTryMesh* t : mesh->triMesh) {
        const auto a = angoli(mesh, t);
        const double u[3] = {a[1][0] - a[0][0], a[1][1] - a[0][1], a[1][2] - a[0][2]};
        const double w[3] = {a[2][0] - a[0][0], a[2][1] - a[0][1], a[2][2] - a[0][2]};
        s += std::hypot(u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]) / 2;
    }
    return s;
}

// Takes the bounds as pairs for x, y and height, then the colour, to keep the rows short.
MeshAttesa attesa(double x0, double x1, double y0, double y1, double z0, double z1, QColor colore)
{
    return MeshAttesa{Limiti{x0, x1, y0, y1, z0, z1}, colore};
}

// Returns an empty path if the file can't be opened or is written only in part, and callers must
// check for it. The file is closed on return, so it can be read at once, but it lasts only as long
// as the temporary folder.
QString scrivi(const QTemporaryDir& cartella, const char* nome, const QByteArray& contenuto)
{
    const QString percorso = cartella.filePath(QLatin1String(nome));
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
        return QString();
    return percorso;
}

// A file that can't be opened gives the same empty array as an empty one.
QByteArray contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs whole imports in a real window. Every test builds the prompter before the window and clears
// the notices once the window exists, so that what is counted afterwards comes from the import
// alone; then it imports and reads the meshes of the floor, the notices, the materials and the
// undo stack.
class TestImportaIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void meshAlLoroPosto_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<MeshAttesa>>("attese");
        const QColor nero(Qt::black);
        // The wall stands in the file at x 1 to 5 m and y 2 to 2.3 m, 3 m high. In centimetres and
        // with y turned over, 2 to 2.3 becomes -230 to -200: the larger y of the file gives the
        // smaller bound.
        QTest::newRow("extruded wall, IFC4, styled") << fixture("muro_ifc4.ifc")
            << QList<MeshAttesa>{attesa(100, 500, -230, -200, 0, 300, QColor(204, 51, 26))};
        // Three meshes from two bodies: the box, whose half-transparent colour must keep its alpha
        // of 128, and then the surface model's two shells, flat at heights 0 and 200 and both red.
        QTest::newRow("faceted B-rep and two-shell surface model, IFC2X3") << fixture("brep_ifc2x3.ifc")
            << QList<MeshAttesa>{attesa(1000, 1200, -600, -500, 100, 150, QColor(0, 128, 255, 128)),
                                 attesa(0, 100, -100, 0, 0, 0, QColor(255, 0, 0)),
                                 attesa(300, 400, -100, 0, 200, 200, QColor(255, 0, 0))};
        // Entities without a style are expected in black.
        QTest::newRow("circle column in millimetres, unstyled") << fixture("colonna_mm.ifc")
            << QList<MeshAttesa>{attesa(150, 250, -150, -50, 0, 300, nero)};
        // A foot is 30.48 cm, so 10 by 4 feet, one foot thick, gives 304.8, 121.92 and 30.48.
        QTest::newRow("slab in feet, IFC2X3") << fixture("piedi_ifc2x3.ifc")
            << QList<MeshAttesa>{attesa(0, 304.8, -121.92, 0, 0, 30.48, nero)};
        // The order matters beyond this test, since facceVersoLEsterno picks meshes of this file
        // by index: 0 the tetrahedron, 1 the face with a void, 3 the stretched copy, 200 by 100 by
        // 300.
        QTest::newRow("face sets, mapped items, boolean, profile with void and arc") << fixture("varie_ifc4.ifc")
            << QList<MeshAttesa>{attesa(2000, 2100, -100, 0, 0, 100, QColor(0, 255, 0)),
                                 attesa(3000, 3400, -400, 0, 0, 0, nero),
                                 attesa(3950, 4050, -50, 50, 0, 100, QColor(255, 255, 0)),
                                 attesa(4400, 4600, -50, 50, 0, 300, QColor(255, 255, 0)),
                                 // Clipped at 1 m by its half space.
                                 attesa(4900, 5100, -100, 100, 0, 100, nero),
                                 attesa(6000, 6400, -400, 0, 0, 100, nero)};
    }

    // Imports through the menu action, where the other tests call importIFC directly, so the
    // action's connection is covered as well.
    void meshAlLoroPosto()
    {
        QFETCH(QString, file);
        QFETCH(QList<MeshAttesa>, attese);
        PrompterIfc prompter;
        prompter.file = file;
        FinestraIfc win;
        prompter.avvisi.clear();
        const QColor coloreUtente(12, 34, 56);
        // A colour that no row expects: neither a mesh left in the user's colour nor a user's
        // colour left changed could go unnoticed.
        win.coloreAttuale = coloreUtente;
        win.findChild<QAction*>(QStringLiteral("actionIFC"))->trigger();

        QCOMPARE(prompter.richieste, QStringList{QStringLiteral("Apri IFC|Ifc Files (*.ifc)")});
        // Other notices are allowed, because the mixed file rightly reports a body it leaves out;
        // only the error prefix fails the test.
        for (const QString& avviso : prompter.avvisi)
            QVERIFY2(!avviso.startsWith(QLatin1String("IFC Error")), qPrintable(avviso));
        const QList<CTipoMeshRec*> meshes = win.meshes();
        // The counts must agree before the loop, which uses the same index in both lists.
        QCOMPARE(meshes.size(), attese.size());
        for (int k = 0; k < meshes.size(); ++k) {
            const Limiti l = limitiDi(meshes[k]);
            QVERIFY2(uguali(l, attese[k].limiti, kTolleranzaCm), qPrintable(QString::number(k) + ": " + testo(l)));
            QCOMPARE(meshes[k]->pen().color(), attese[k].colore);
            // A failed check leaves the test function, so the next line never reads through a null
            // material.
            QVERIFY(meshes[k]->materiale());
            QCOMPARE(meshes[k]->materiale()->coloreMatRGB, attese[k].colore);
            QCOMPARE(meshes[k]->m_tipoMesh, CTipoMeshRec::kTriMesh);
            QVERIFY(!meshes[k]->bordiVisibili());
            QVERIFY(meshes[k]->reticoloVisibile());
        }
        QCOMPARE(win.coloreAttuale, coloreUtente);
        QVERIFY(win.isWindowModified());
    }

    // Closed bodies enclose their volume with every face looking outward after the
    // plan's y has changed sign; a face with a hole covers only its ring.
    void facceVersoLEsterno_data()
    {
        QTest::addColumn<QString>("file");
        // Index of the mesh to measure, in the order listed by meshAlLoroPosto_data.
        QTest::addColumn<int>("mesh");
        QTest::addColumn<double>("volume");  // cm³, or 0 for an open surface
        QTest::addColumn<double>("area");    // cm², checked for open surfaces
        QTest::newRow("B-rep box") << fixture("brep_ifc2x3.ifc") << 0 << 200.0 * 100 * 50 << 0.0;
        QTest::newRow("extrusion") << fixture("muro_ifc4.ifc") << 0 << 400.0 * 30 * 300 << 0.0;
        // A corner of a cube with 100 cm edges holds a sixth of it: 100 * 100 * 100 / 6 cm³.
        QTest::newRow("triangulated tetrahedron") << fixture("varie_ifc4.ifc") << 0 << 1e6 / 6 << 0.0;
        QTest::newRow("mapped, non-uniform scale") << fixture("varie_ifc4.ifc") << 3 << 200.0 * 100 * 300 << 0.0;
        // 160000 less the 40000 of the void. A void that was filled in would measure the full
        // 160000.
        QTest::newRow("polygonal face with a void") << fixture("varie_ifc4.ifc") << 1 << 0.0 << 400.0 * 400 - 200 * 200;
    }

    // Measures one mesh of the file: by signed volume when the row gives one, otherwise by area.
    void facceVersoLEsterno()
    {
        QFETCH(QString, file);
        QFETCH(int, mesh);
        QFETCH(double, volume);
        // This local variable hides the function of the same name, which is why the calls below
        // are qualified with the namespace.
        QFETCH(double, area);
        PrompterIfc prompter;
        prompter.file = file;
        FinestraIfc win;
        prompter.avvisi.clear();
        importIFC(&win);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QVERIFY(mesh < meshes.size());
        // With all faces reversed the volume would come out negative and miss by twice its size.
        // The tolerance is relative: 0.001 cm³ on the box of 1000000.
        if (volume > 0)
            QVERIFY2(qAbs(volumeConSegno(meshes[mesh]) - volume) < volume * 1e-9,
                     qPrintable(QString::number(volumeConSegno(meshes[mesh]))));
        else
            QVERIFY2(qAbs(tst_importaifc::area(meshes[mesh]) - area) < 1e-6 * area,
                     qPrintable(QString::number(tst_importaifc::area(meshes[mesh]))));
    }

    // The file gives three meshes in two colours, so exactly two materials may be added.
    void unMaterialePerColore()
    {
        PrompterIfc prompter;
        prompter.file = fixture("brep_ifc2x3.ifc");
        FinestraIfc win;
        prompter.avvisi.clear();
        // Counted beforehand because the window may already hold materials of its own.
        const int materialiPrima = int(win.materiale.size());
        importIFC(&win);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        QCOMPARE(meshes.size(), 3);
        QCOMPARE(int(win.materiale.size()), materialiPrima + 2);
        // The pointers are compared: the two red shells must share one material, not hold equal
        // copies.
        QCOMPARE(meshes[1]->materiale(), meshes[2]->materiale());
        QVERIFY(meshes[0]->materiale() != meshes[1]->materiale());
        auto* lista = win.findChild<QComboBox*>(QStringLiteral("comboBox_materialemesh"));
        QVERIFY(lista);
        // The list the user picks from must have followed the additions, down to the name of the
        // newest material.
        QCOMPARE(lista->count(), int(win.materiale.size()));
        QCOMPARE(lista->itemText(lista->count() - 1), win.materiale.last()->nomeMateriale);
    }

    // Three meshes must go into a single undo step, so that one undo takes back the whole import.
    void unaVoceDiAnnullamento()
    {
        PrompterIfc prompter;
        prompter.file = fixture("brep_ifc2x3.ifc");
        FinestraIfc win;
        prompter.avvisi.clear();
        const int vociPrima = win.undoStack->count();
        importIFC(&win);
        QCOMPARE(win.undoStack->count(), vociPrima + 1);
        const QList<CTipoMeshRec*> meshes = win.meshes();
        win.undoStack->undo();
        QCOMPARE(win.meshes().size(), 0);
        // The pointers were taken before the undo. Reading them here relies on undone meshes being
        // hidden and kept alive, not destroyed.
        for (CTipoMeshRec* m : meshes)
            QVERIFY(!m->isVisible());
        win.undoStack->redo();
        // Redo must bring back the same objects in the same order, not new ones made from the
        // file.
        QCOMPARE(win.meshes(), meshes);
    }

    // The whole list of notices is compared, so a second message, or one for each place where the
    // body is met, would fail.
    void quelloCheNonSiLeggeDettoUnaVolta()
    {
        PrompterIfc prompter;
        prompter.file = fixture("varie_ifc4.ifc");
        FinestraIfc win;
        prompter.avvisi.clear();
        importIFC(&win);
        QCOMPARE(prompter.avvisi,
                 QStringList{QStringLiteral(
                     "IFC: 1 B-rep avanzati non importati.")});
    }

    // The prompter's file is never set, so the import gets an empty path. It must ask once, then
    // leave the window silent, unmodified and without a new undo entry.
    void annullareNonFaNulla()
    {
        PrompterIfc prompter;
        FinestraIfc win;
        prompter.avvisi.clear();
        const int vociPrima = win.undoStack->count();
        importIFC(&win);
        QCOMPARE(prompter.richieste.size(), 1);
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(win.meshes().isEmpty());
        QCOMPARE(win.undoStack->count(), vociPrima);
        QVERIFY(!win.isWindowModified());
    }

    void fileIlleggibileDettoSenzaAggiungere_data()
    {
        QTest::addColumn<QByteArray>("byte");
        const QByteArray muro = contenuto(fixture("muro_ifc4.ifc"));
        // Six tenths of the bytes, in whole-number arithmetic: the text breaks off after the
        // header and the file's end mark is lost.
        QTest::newRow("truncated in the data") << muro.left(muro.size() * 6 / 10);
        QTest::newRow("truncated in the header") << muro.left(40);
        QTest::newRow("not STEP") << QByteArray("<html><body>not a model</body></html>\n");
        QTest::newRow("empty") << QByteArray();
        // The replacement works in place, so it is made on a copy of the constant text. What
        // remains is a well-formed file whose schema name alone is unknown.
        QTest::newRow("unknown schema") << QByteArray(muro).replace("FILE_SCHEMA(('IFC4'))", "FILE_SCHEMA(('IFC9'))");
    }

    void fileIlleggibileDettoSenzaAggiungere()
    {
        QFETCH(QByteArray, byte);
        QTemporaryDir cartella;
        PrompterIfc prompter;
        prompter.file = scrivi(cartella, "guasto.ifc", byte);
        // An empty path would look like a cancelled dialog, and the test would then be trying
        // something else.
        QVERIFY(!prompter.file.isEmpty());
        FinestraIfc win;
        prompter.avvisi.clear();
        const QColor coloreUtente(1, 2, 3);
        win.coloreAttuale = coloreUtente;
        importIFC(&win);
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY2(prompter.avvisi[0].startsWith(QLatin1String("IFC Error: ")), qPrintable(prompter.avvisi[0]));
        // The prefix alone is not enough; some text must follow it.
        QVERIFY2(prompter.avvisi[0].size() > QStringLiteral("IFC Error: ").size(), "the reason is told");
        QVERIFY(win.meshes().isEmpty());
        // Compared with zero, not with an earlier count, so this also expects a new window to
        // start with an empty stack.
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.coloreAttuale, coloreUtente);
    }

    // An outside reader places the products where our import places its meshes.
    void concordaConWebIfc_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("IFC4 wall") << fixture("muro_ifc4.ifc");
        QTest::newRow("IFC2X3 B-rep") << fixture("brep_ifc2x3.ifc");
        QTest::newRow("feet") << fixture("piedi_ifc2x3.ifc");
    }

    // Compares the box around the whole model, not mesh with product, because the import makes one
    // mesh per shell and a product can have several.
    void concordaConWebIfc()
    {
        QSKIP_SENZA_WEBIFC();
        QFETCH(QString, file);
        const tavemtest::LetturaWebIfc lettura = tavemtest::leggiConWebIfc(file);
        QVERIFY2(lettura.letta, qPrintable(lettura.errore));
        Limiti loro{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
        for (const tavemtest::ProdottoWebIfc& p : lettura.prodotti) {
            // The reader gives metres with y to the north. Turning y over swaps its ends, so the
            // smallest plan y comes from the product's largest: 2.3 m gives -230.
            loro = {qMin(loro.xMin, p.min[0] * 100), qMax(loro.xMax, p.max[0] * 100),
                    qMin(loro.yMin, -p.max[1] * 100), qMax(loro.yMax, -p.min[1] * 100),
                    qMin(loro.zMin, p.min[2] * 100), qMax(loro.zMax, p.max[2] * 100)};
        }
        PrompterIfc prompter;
        prompter.file = file;
        FinestraIfc win;
        prompter.avvisi.clear();
        importIFC(&win);
        Limiti nostri{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
        for (const CTipoMeshRec* m : win.meshes()) {
            const Limiti l = limitiDi(m);
            nostri = {qMin(nostri.xMin, l.xMin), qMax(nostri.xMax, l.xMax), qMin(nostri.yMin, l.yMin),
                      qMax(nostri.yMax, l.yMax), qMin(nostri.zMin, l.zMin), qMax(nostri.zMax, l.zMax)};
        }
        // web-ifc computes in single precision.
        QVERIFY2(uguali(nostri, loro, 0.01), qPrintable(testo(nostri) + " / " + testo(loro)));
    }
};

TAVEM_TEST(TestImportaIfc)

} // namespace
} // namespace tst_importaifc

#include "tst_importaifc.moc"
