// Bodies read back from a file into triangles, without a window: damaged geometry (a
// placement that refers to itself, a mapped item that maps itself, indices past the
// points, loops of two points, an extrusion of no depth) costs only the damaged part,
// and the drawing always ends.
#include "platform/ifc/odgiifc.h"
#include "platform/ifc/odifccomposizione.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_importaifc_geometria {
namespace {

// Receives the drawing's polygons and keeps only a count of them.
class ContaTriangoli : public OdGiGeometrySimplifier
{
public:
    // The comparison adds 1 for a triangle and 0 for a polygon of any other size, so
    // untriangulated output would show as a wrong count.
    void polygonOut(int numPoints, const OdGePoint3d*, const OdGeVector3d*) override { triangoli += numPoints == 3; }
    int triangoli = 0;
};

// A device with no screen behind it: plain views, and one counter shared by whatever is drawn.
class Dispositivo : public OdGsBaseVectorizeDevice
{
public:
    std::unique_ptr<OdGsBaseVectorizeViewDef> createView() override
    {
        return std::make_unique<OdGsBaseVectorizeViewDef>();
    }
    // The counter belongs to the device, so the pointer holds only while the device lives.
    OdGiGeometrySimplifier* geometrySimplifier() override { return &conta; }
    ContaTriangoli conta;
};

// A file of one proxy whose body is the given data lines' item #100, placed by #21.
QByteArray file(const QByteArray& righe)
{
    // The given lines must define both #21 and #100, since the proxy and its representation refer
    // to them. They may use #6 (the origin), #7 (the upward direction) and #9 (the placement at
    // the origin), and number their own items from #101 to avoid a clash. Each line must bring its
    // own line end.
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
           "FILE_NAME('g.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('0AAAAAAAAAAAAAAAAAAAAA',$,'P',$,$,$,$,(#10),$);\n"
           "#6=IFCCARTESIANPOINT((0.,0.,0.));\n#7=IFCDIRECTION((0.,0.,1.));\n#9=IFCAXIS2PLACEMENT3D(#6,$,$);\n"
           "#10=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#9,$);\n"
           "#20=IFCBUILDINGELEMENTPROXY('1AAAAAAAAAAAAAAAAAAAAA',$,'X',$,$,#21,#30,$,$);\n"
           "#30=IFCPRODUCTDEFINITIONSHAPE($,$,(#31));\n#31=IFCSHAPEREPRESENTATION(#10,'Body','Body',(#100));\n"
           + righe + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// Takes each text through the whole path without a window: read into a file object, composed, then
// drawn on the counting device. Every row checks that the steps report success and that the sound
// triangles, and only those, come out.
class TestGeometriaIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soloLaParteGuastaSiPerde_data()
    {
        QTest::addColumn<QByteArray>("righe");
        QTest::addColumn<int>("triangoli");
        // A sound placement at the origin, for the rows that damage something else.
        const QByteArray piazzato = "#21=IFCLOCALPLACEMENT($,#9);\n";
        const QByteArray tetraedro = "#101=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(0.,1.,0.),(0.,0.,1.)));\n";
        // Only the position is damaged, so all four faces must still be drawn.
        QTest::newRow("placement relative to itself")
            << "#21=IFCLOCALPLACEMENT(#21,#9);\n" + tetraedro
                   + "#100=IFCTRIANGULATEDFACESET(#101,$,.T.,((1,3,2),(1,2,4),(2,3,4),(3,1,4)),$);\n"
            << 4;
        // Indices start at 1 and there are four points: 9 is past the end and 0 before the start.
        // The two triangles using them are dropped and the other two stay.
        QTest::newRow("indices past the points") << piazzato + tetraedro
                   + "#100=IFCTRIANGULATEDFACESET(#101,$,.T.,((1,3,2),(1,2,9),(2,3,4),(0,1,4)),$);\n"
            << 2;
        // The first face is a whole triangle; the second has only two points and encloses nothing.
        QTest::newRow("a loop of two points")
            << piazzato
                   + "#102=IFCCARTESIANPOINT((1.,0.,0.));\n#103=IFCCARTESIANPOINT((0.,1.,0.));\n"
                     "#104=IFCPOLYLOOP((#6,#102,#103));\n#105=IFCPOLYLOOP((#6,#102));\n"
                     "#106=IFCFACE((#107));\n#107=IFCFACEOUTERBOUND(#104,.T.);\n"
                     "#108=IFCFACE((#109));\n#109=IFCFACEOUTERBOUND(#105,.T.);\n"
                     "#110=IFCCLOSEDSHELL((#106,#108));\n#100=IFCFACETEDBREP(#110);\n"
            << 1;
        // #100 maps #112, whose representation #111 holds #100 again. There is no shape anywhere
        // in the circle, so nothing is drawn, and following it has to stop.
        QTest::newRow("mapped item mapping itself")
            << piazzato
                   + "#111=IFCSHAPEREPRESENTATION(#10,'Body','MappedRepresentation',(#100));\n"
                     "#112=IFCREPRESENTATIONMAP(#9,#111);\n"
                     "#113=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#6,$,$);\n#100=IFCMAPPEDITEM(#112,#113);\n"
            << 0;
        // The placement names #115 a line before it is defined, so references must also resolve
        // forward.
        QTest::newRow("extrusion of no depth")
            << piazzato
                   + "#114=IFCAXIS2PLACEMENT2D(#115,$);\n#115=IFCCARTESIANPOINT((0.,0.));\n"
                     "#116=IFCRECTANGLEPROFILEDEF(.AREA.,$,#114,1.,1.);\n#100=IFCEXTRUDEDAREASOLID(#116,$,#7,0.);\n"
            << 0;
        // A square with a notch down to (1, 1). Five corners give 5 - 2 = 3 triangles per cap,
        // provided the closing point, which repeats #117, is not taken for a sixth corner. A sixth
        // would also add a side.
        QTest::newRow("extrusion downward of a concave profile")
            << piazzato
                   + "#117=IFCCARTESIANPOINT((0.,0.));\n#118=IFCCARTESIANPOINT((2.,0.));\n"
                     "#119=IFCCARTESIANPOINT((2.,2.));\n#120=IFCCARTESIANPOINT((1.,1.));\n"
                     "#121=IFCCARTESIANPOINT((0.,2.));\n#122=IFCPOLYLINE((#117,#118,#119,#120,#121,#117));\n"
                     "#123=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#122);\n#124=IFCDIRECTION((0.,0.,-1.));\n"
                     "#100=IFCEXTRUDEDAREASOLID(#123,$,#124,1.);\n"
            // two caps of three triangles, five sides of two
            << 16;
    }

    void soloLaParteGuastaSiPerde()
    {
        QFETCH(QByteArray, righe);
        QFETCH(int, triangoli);
        // Declared before the file it creates, so it is destroyed after it.
        OdStaticRxObject<OdExIfcHostAppServices> servizi;
        OdIfcFilePtr f = servizi.createDatabase();
        const QByteArray testo = file(righe);
        // Reading succeeds in every row: the text is well formed and the damage lies in what the
        // entities say.
        QCOMPARE(f->readData(testo.constData(), std::size_t(testo.size())), eOk);
        OdIfc::Composizione composizione;
        // Damaged parts must not make the composition as a whole fail either.
        QCOMPARE(composizione.componi(*f), eOk);
        Dispositivo dispositivo;
        OdGiContextForIfcDatabase contesto;
        contesto.setDatabase(&composizione);
        // The update does the drawing, so the counter holds its final value once this line is
        // done.
        OdIfcGsManager::setupActiveLayoutViews(&dispositivo, &contesto)->update();
        QCOMPARE(dispositivo.conta.triangoli, triangoli);
    }
};

TAVEM_TEST(TestGeometriaIfc)

} // namespace
} // namespace tst_importaifc_geometria

#include "tst_importaifc_geometria.moc"
