// Cuts made on import: the openings that void a wall are taken out of it, and boolean
// differences by solids and by half spaces (plain and bounded by a polygon) are made.
// Measured on the triangles drawn: the volume left, and the holes through the solid
// (a closed surface with g holes has V - E + F = 2 - 2g).
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/odifccomposizione.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>
#include <utility>

namespace tst_tagliifc {
namespace {

// A wall 4 m long, 0.3 m thick and 3 m high, the given lines' item #100 its body, and
// the given further lines (openings, their voiding relations).
QByteArray file(const QByteArray& corpo, const QByteArray& altro = QByteArray())
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
           "FILE_NAME('t.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('0AAAAAAAAAAAAAAAAAAAAA',$,'P',$,$,$,$,(#10),#2);\n"
           "#2=IFCUNITASSIGNMENT((#3));\n#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
           "#5=IFCCARTESIANPOINT((0.,0.));\n#6=IFCCARTESIANPOINT((0.,0.,0.));\n#7=IFCDIRECTION((0.,0.,1.));\n#9=IFCAXIS2PLACEMENT3D(#6,$,$);\n"
           "#10=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#9,$);\n"
           "#11=IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#10,$,.MODEL_VIEW.,$);\n"
           "#20=IFCWALL('1AAAAAAAAAAAAAAAAAAAAA',$,'Muro',$,$,#21,#30,$,.STANDARD.);\n"
           "#21=IFCLOCALPLACEMENT($,#9);\n"
           "#30=IFCPRODUCTDEFINITIONSHAPE($,$,(#31));\n#31=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#100));\n"
           // The wall's box: a 4 x 0.3 rectangle centred on (2, 0), 3 m up.
           "#40=IFCCARTESIANPOINT((2.,0.));\n#41=IFCAXIS2PLACEMENT2D(#40,$);\n"
           "#42=IFCRECTANGLEPROFILEDEF(.AREA.,$,#41,4.,0.3);\n#43=IFCEXTRUDEDAREASOLID(#42,#9,#7,3.);\n"
           + corpo + altro + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// An opening 1 m wide and 1.2 m high through the wall's thickness, its left side at x,
// its sill at z; its box is deeper than the wall, as exporters make them.
QByteArray apertura(int n, double x, double z)
{
    const int id = 200 + 10 * n;
    const QByteArray i = QByteArray::number(id);
    const auto rif = [id](int k) { return "#" + QByteArray::number(id + k); };
    return "#" + i + "=IFCOPENINGELEMENT('2AAAAAAAAAAAAAAAAAAAA" + QByteArray::number(n) + "',$,'Apertura',$,$,"
           + rif(1) + "," + rif(2) + ",$,.OPENING.);\n"
           + rif(1) + "=IFCLOCALPLACEMENT(#21," + rif(3) + ");\n"
           + rif(3) + "=IFCAXIS2PLACEMENT3D(" + rif(4) + ",$,$);\n"
           + rif(4) + "=IFCCARTESIANPOINT((" + QByteArray::number(x + 0.5) + ",0.," + QByteArray::number(z) + "));\n"
           + rif(2) + "=IFCPRODUCTDEFINITIONSHAPE($,$,(" + rif(5) + "));\n"
           + rif(5) + "=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(" + rif(6) + "));\n"
           + rif(6) + "=IFCEXTRUDEDAREASOLID(" + rif(7) + ",#9,#7,1.2);\n"
           + rif(7) + "=IFCRECTANGLEPROFILEDEF(.AREA.,$," + rif(8) + ",1.,0.5);\n"
           + rif(8) + "=IFCAXIS2PLACEMENT2D(#5,$);\n"
           + "#" + QByteArray::number(300 + n) + "=IFCRELVOIDSELEMENT('3AAAAAAAAAAAAAAAAAAAA" + QByteArray::number(n)
           + "',$,$,$,#20,#" + i + ");\n";
}

struct Misura {
    double volume = 0;
    int eulero = 0; // V - E + F of the shells drawn
    int shell = 0;
};

class Misuratore : public OdIfc::RicevitoreShell
{
public:
    void shell(const OdIfc::ShellIfc& s, const OdIfc::ColoreIfc&) override
    {
        ++m.shell;
        std::set<std::pair<int, int>> lati;
        std::set<int> usati;
        int facce = 0;
        for (std::size_t i = 0; i < s.facce.size();) {
            const int n = std::abs(s.facce[i++]);
            const int primo = s.facce[i];
            ++facce;
            for (int k = 0; k < n; ++k) {
                const int a = s.facce[i + std::size_t(k)];
                const int b = s.facce[i + std::size_t((k + 1) % n)];
                lati.insert({std::min(a, b), std::max(a, b)});
                usati.insert(a);
                // The signed volume of the fan from the loop's first corner.
                if (k > 0 && k + 1 < n) {
                    const OdGeVector3d p = s.vertici[std::size_t(primo)] - OdGePoint3d();
                    const OdGeVector3d q = s.vertici[std::size_t(a)] - OdGePoint3d();
                    const OdGeVector3d r = s.vertici[std::size_t(b)] - OdGePoint3d();
                    m.volume += p.dotProduct(q.crossProduct(r)) / 6;
                }
            }
            i += std::size_t(n);
        }
        m.eulero += int(usati.size()) - int(lati.size()) + facce;
    }
    Misura m;
};

Misura disegnato(const QByteArray& testo, int* tralasciati = nullptr)
{
    OdStaticRxObject<OdExIfcHostAppServices> servizi;
    OdIfcFilePtr f = servizi.createDatabase();
    Misura vuota;
    if (f->readData(testo.constData(), std::size_t(testo.size())) != eOk)
        return vuota;
    OdIfc::Composizione composizione;
    if (composizione.componi(*f) != eOk)
        return vuota;
    Misuratore misuratore;
    composizione.disegna(misuratore);
    if (tralasciati)
        *tralasciati = composizione.tralasciati().booleani;
    return misuratore.m;
}

const QByteArray kScatola = "#100=IFCEXTRUDEDAREASOLID(#42,#9,#7,3.);\n";

class TestTagliIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tagliFatti_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("fori");
        const QByteArray semispazio = "#50=IFCCARTESIANPOINT((0.,0.,2.));\n#51=IFCAXIS2PLACEMENT3D(#50,$,$);\n"
                                      "#52=IFCPLANE(#51);\n";
        QTest::newRow("a wall voided by two windows")
            << file(kScatola, apertura(1, 0.5, 1.0) + apertura(2, 2.5, 1.0)) << 3.6 - 2 * 1.2 * 0.3 << 2;
        QTest::newRow("a door from the floor: a notch, no hole")
            << file(kScatola, apertura(1, 1.0, 0.0)) << 3.6 - 1.2 * 0.3 << 0;
        QTest::newRow("difference by a solid")
            << file("#60=IFCCARTESIANPOINT((1.5,0.,1.));\n#61=IFCAXIS2PLACEMENT3D(#60,$,$);\n"
                    "#62=IFCRECTANGLEPROFILEDEF(.AREA.,$,#63,1.,0.5);\n#63=IFCAXIS2PLACEMENT2D(#64,$);\n"
                    "#64=IFCCARTESIANPOINT((0.,0.));\n#65=IFCEXTRUDEDAREASOLID(#62,#61,#7,1.2);\n"
                    "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#43,#65);\n")
            << 3.6 - 1.2 * 0.3 << 1;
        // The flag false: the half space's material lies where the plane's normal
        // points, above 2 m, and goes.
        QTest::newRow("clipped by a half space")
            << file(semispazio + "#53=IFCHALFSPACESOLID(#52,.F.);\n#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#43,#53);\n")
            << 4 * 0.3 * 2.0 << 0;
        QTest::newRow("clipped by a half space, the flag set")
            << file(semispazio + "#53=IFCHALFSPACESOLID(#52,.T.);\n#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#43,#53);\n")
            << 4 * 0.3 * 1.0 << 0;
        // Only within x < 1.5 of the wall does the bounded half space take the top.
        QTest::newRow("clipped by a half space bounded by a polygon")
            << file(semispazio
                    + "#54=IFCCARTESIANPOINT((-1.,-1.));\n#55=IFCCARTESIANPOINT((1.5,-1.));\n"
                      "#56=IFCCARTESIANPOINT((1.5,1.));\n#57=IFCCARTESIANPOINT((-1.,1.));\n"
                      "#58=IFCPOLYLINE((#54,#55,#56,#57,#54));\n"
                      "#53=IFCPOLYGONALBOUNDEDHALFSPACE(#52,.F.,#9,#58);\n"
                      "#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#43,#53);\n")
            << 3.6 - 1.5 * 0.3 * 1.0 << 0;
    }
    void tagliFatti()
    {
        QFETCH(QByteArray, testo);
        QFETCH(double, volume);
        QFETCH(int, fori);
        int tralasciati = -1;
        const Misura m = disegnato(testo, &tralasciati);
        QCOMPARE(m.shell, 1);
        QCOMPARE(tralasciati, 0);
        QVERIFY2(std::abs(m.volume - volume) < 1e-6, qPrintable(QStringLiteral("volume %1, expected %2").arg(m.volume).arg(volume)));
        QCOMPARE(m.eulero, 2 - 2 * fori);
    }

    // A cut by something that bounds no volume (an opening whose body is one open
    // triangle) is not made: the wall comes whole, and the import counts it.
    void taglioImpossibileContato()
    {
        QByteArray aperta = apertura(1, 0.5, 1.0);
        const QByteArray corpo = "#216=IFCEXTRUDEDAREASOLID(#217,#9,#7,1.2);\n";
        QVERIFY(aperta.contains(corpo));
        aperta.replace(corpo, "#216=IFCTRIANGULATEDFACESET(#219,$,.T.,((1,2,3)),$);\n"
                              "#219=IFCCARTESIANPOINTLIST3D(((0.,-1.,0.),(1.,-1.,0.),(0.,1.,1.)));\n");
        int tralasciati = -1;
        const Misura m = disegnato(file(kScatola, aperta), &tralasciati);
        QCOMPARE(tralasciati, 1);
        QVERIFY(std::abs(m.volume - 3.6) < 1e-6);
    }

    // The fixture is a file another reader takes as it is: web-ifc reads the wall and
    // both voiding relations.
    void laFixtureSiLeggeFuori()
    {
        QSKIP_SENZA_WEBIFC();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("muro.ifc"));
        QFile uscita(percorso);
        QVERIFY(uscita.open(QIODevice::WriteOnly));
        uscita.write(file(kScatola, apertura(1, 0.5, 1.0) + apertura(2, 2.5, 1.0)));
        uscita.close();
        const tavemtest::LetturaWebIfc lettura = tavemtest::leggiConWebIfc(percorso);
        QVERIFY2(lettura.letta, qPrintable(lettura.errore));
        QCOMPARE(lettura.conteggio(QStringLiteral("IFCRELVOIDSELEMENT")), 2);
        QCOMPARE(lettura.prodottiDi(QStringLiteral("IFCWALL")).size(), 1);
    }
};

TAVEM_TEST(TestTagliIfc)

} // namespace
} // namespace tst_tagliifc

#include "tst_tagliifc.moc"
