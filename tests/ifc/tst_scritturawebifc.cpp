// Files written by the toolkit layer, read by an outside reader: the schema named in
// the header, every instance counted by its entity, names with accents, the spatial
// relationships, and a wall's extruded body where its placement puts it.
#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/ifc/modelloprova.h"
#include "tests/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_scritturawebifc {
namespace {

using namespace modelloprova;

// Ids of the two instances the test looks for again in the written file. Their handles are
// compared with the instance numbers the outside reader reports, so the check relies on the writer
// using the handle as the # number.
struct Scritto
{
    OdDAIObjectId muro;
    OdDAIObjectId piano;
};

// Sets the attributes in the order given and appends the instance last. The id it returns is what
// later calls pass as a reference, so costruisci has to build from the leaves up: a point before
// its placement, a placement before the product that stands on it.
OdDAIObjectId appendi(OdDAI::Model& m, const char* entita, std::initializer_list<std::pair<const char*, OdRxValue>> attributi)
{
    OdDAI::ApplicationInstancePtr istanza = m.createEntityInstance(entita);
    for (const auto& a : attributi)
        istanza->putAttr(a.first, a.second);
    return m.appendEntityInstance(istanza);
}

// Each call appends a new instance, even for coordinates already used. The contour below therefore
// starts and ends on two separate points with equal values.
OdDAIObjectId punto(OdDAI::Model& m, OdArray<double> coordinate)
{
    return appendi(m, "ifccartesianpoint", {{"coordinates", OdRxValue(coordinate)}});
}

// Project, site, building and one storey at 3 m holding a wall 4 × 0.3 × 2.7 m.
Scritto costruisci(OdDAI::Model& m)
{
    // Gives a new GUID at each call, so two runs write different files. The test compares counts,
    // names, relations and boxes, never the GUIDs.
    auto guid = [] { return OdRxValue(OdDAI::CompressedGUID::generate()); };
    const OdDAIObjectId persona = appendi(m, "ifcperson", {{"familyname", "unknow"}});
    const OdDAIObjectId organizzazione = appendi(m, "ifcorganization", {{"name", "Open Design Alliance"}});
    const OdDAIObjectId po = appendi(m, "ifcpersonandorganization", {{"theperson", persona}, {"theorganization", organizzazione}});
    const OdDAIObjectId applicazione = appendi(m, "ifcapplication", {{"applicationdeveloper", organizzazione},
        {"version", "1"}, {"applicationfullname", "Tavem.Cad"}, {"applicationidentifier", "Tavem.Cad"}});
    const OdDAIObjectId storia = appendi(m, "ifcownerhistory", {{"owninguser", po}, {"owningapplication", applicazione},
        {"changeaction", "ADDED"}, {"creationdate", 1765800000}, {"lastmodifieddate", 1765800000}});
    // The unit carries no prefix, so lengths in this model are plain metres and the box expected
    // from the reader needs no scaling.
    const OdDAIObjectId metro = appendi(m, "ifcsiunit", {{"unittype", "LENGTHUNIT"}, {"name", "METRE"}});
    const OdDAIObjectId unita = appendi(m, "ifcunitassignment", {{"units", OdDAIObjectIds{metro}}});
    const OdDAIObjectId origine = appendi(m, "ifcaxis2placement3d", {{"location", punto(m, {0, 0, 0})}});
    const OdDAIObjectId contesto = appendi(m, "ifcgeometricrepresentationcontext", {{"contexttype", "Model"},
        {"coordinatespacedimension", 3}, {"precision", 0.00001}, {"worldcoordinatesystem", origine}});
    const OdDAIObjectId progetto = appendi(m, "ifcproject", {{"globalid", guid()}, {"ownerhistory", storia},
        {"name", "Casa è"}, {"unitsincontext", unita}, {"representationcontexts", OdDAIObjectIds{contesto}}});
    const OdDAIObjectId sito = appendi(m, "ifcsite", {{"globalid", guid()}, {"ownerhistory", storia}, {"name", "Site"},
        {"compositiontype", "ELEMENT"}});
    // First of the three aggregation links: project to site, site to building, building to storey.
    // The test expects exactly three, so another level in the tree changes that count too.
    appendi(m, "ifcrelaggregates", {{"globalid", guid()}, {"ownerhistory", storia}, {"relatingobject", progetto},
        {"relatedobjects", OdDAIObjectIds{sito}}});
    const OdDAIObjectId edificio = appendi(m, "ifcbuilding", {{"globalid", guid()}, {"ownerhistory", storia},
        {"name", "Building"}, {"compositiontype", "ELEMENT"}});
    appendi(m, "ifcrelaggregates", {{"globalid", guid()}, {"ownerhistory", storia}, {"relatingobject", sito},
        {"relatedobjects", OdDAIObjectIds{edificio}}});
    // The only height in the placement chain that is not zero. It reaches the wall through
    // posaPiano.
    const OdDAIObjectId quota = appendi(m, "ifcaxis2placement3d", {{"location", punto(m, {0, 0, 3})}});
    const OdDAIObjectId posaPiano = appendi(m, "ifclocalplacement", {{"relativeplacement", quota}});
    const OdDAIObjectId piano = appendi(m, "ifcbuildingstorey", {{"globalid", guid()}, {"ownerhistory", storia},
        {"name", "Piano terra"}, {"objectplacement", posaPiano}, {"compositiontype", "ELEMENT"}});
    appendi(m, "ifcrelaggregates", {{"globalid", guid()}, {"ownerhistory", storia}, {"relatingobject", edificio},
        {"relatedobjects", OdDAIObjectIds{piano}}});

    // The outline repeats its first point to close: (1, 2), (5, 2), (5, 2.3), (1, 2.3), (1, 2). It
    // measures 4 along x and 0.3 along y.
    const OdDAIObjectId contorno = appendi(m, "ifcpolyline", {{"points", OdDAIObjectIds{punto(m, {1, 2}), punto(m, {5, 2}),
        punto(m, {5, 2.3}), punto(m, {1, 2.3}), punto(m, {1, 2})}}});
    const OdDAIObjectId profilo = appendi(m, "ifcarbitraryclosedprofiledef", {{"profiletype", "AREA"}, {"outercurve", contorno}});
    const OdDAIObjectId su = appendi(m, "ifcdirection", {{"directionratios", OdArray<double>{0, 0, 1}}});
    const OdDAIObjectId posaSolido = appendi(m, "ifcaxis2placement3d", {{"location", punto(m, {0, 0, 0})}});
    // The profile is pushed along +z from local height 0, so before any placement the body spans z
    // from 0 to 2.7.
    const OdDAIObjectId solido = appendi(m, "ifcextrudedareasolid", {{"sweptarea", profilo}, {"position", posaSolido},
        {"extrudeddirection", su}, {"depth", 2.7}});
    const OdDAIObjectId corpo = appendi(m, "ifcshaperepresentation", {{"contextofitems", contesto},
        {"representationidentifier", "Body"}, {"representationtype", "SweptSolid"}, {"items", OdDAIObjectIds{solido}}});
    const OdDAIObjectId forma = appendi(m, "ifcproductdefinitionshape", {{"representations", OdDAIObjectIds{corpo}}});
    // The wall's own offset is zero, and its height comes only from the link to the storey's
    // placement: 0 + 3 = 3 at the base, 2.7 + 3 = 5.7 at the top. Without placementrelto the body
    // would lie at 0 to 2.7 and the box check would fail.
    const OdDAIObjectId posaMuro = appendi(m, "ifclocalplacement", {{"placementrelto", posaPiano},
        {"relativeplacement", appendi(m, "ifcaxis2placement3d", {{"location", punto(m, {0, 0, 0})}})}});
    // The two escaped bytes are è in UTF-8, the same text the test later looks for as a literal.
    const OdDAIObjectId muro = appendi(m, "ifcwallstandardcase", {{"globalid", guid()}, {"ownerhistory", storia},
        {"name", "wall_0 \xC3\xA8"}, {"objectplacement", posaMuro}, {"representation", forma}});
    // The wall hangs from the storey by containment, not aggregation, so it adds nothing to the
    // count of IFCRELAGGREGATES.
    appendi(m, "ifcrelcontainedinspatialstructure", {{"globalid", guid()}, {"ownerhistory", storia},
        {"relatedelements", OdDAIObjectIds{muro}}, {"relatingstructure", piano}});
    return {muro, piano};
}

} // namespace

class TestScritturaWebIfc : public QObject
{
    Q_OBJECT

private slots:
    // The number picks the schema in nuovoFile; the text is what the reader must find named in the
    // header.
    void lettoDaFuori_data()
    {
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("nome");
        QTest::newRow("IFC2X3") << 1 << "IFC2X3";
        QTest::newRow("IFC4") << 2 << "IFC4";
    }
    void lettoDaFuori()
    {
        QFETCH(int, schema);
        QFETCH(QString, nome);
        QSKIP_SENZA_WEBIFC();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("casa.ifc"));
        OdIfcFilePtr file = nuovoFile(schema);
        const Scritto scritto = costruisci(*file->getModel(OdDAI::kReadWrite));
        QCOMPARE(file->writeFile(percorso), eOk);

        const tavemtest::LetturaWebIfc l = tavemtest::leggiConWebIfc(percorso);
        // Checked before the other results, so that a file the reader rejects shows the reader's
        // own message and not a misleading wrong count.
        QVERIFY2(l.letta, qPrintable(l.errore));
        QCOMPARE(l.schema, nome);
        // The sum over all entities must equal the model's own count. An instance lost or split in
        // writing shows up here even if its entity is not checked by name below.
        int istanze = 0;
        for (int n : l.conteggi)
            istanze += n;
        QCOMPARE(std::size_t(istanze), file->getModel()->instanceCount());
        QCOMPARE(l.conteggio(QStringLiteral("IFCWALLSTANDARDCASE")), 1);
        QCOMPARE(l.conteggio(QStringLiteral("IFCRELAGGREGATES")), 3);

        QStringList nomi;
        for (const tavemtest::NomeWebIfc& n : l.nomi)
            nomi << n.nome;
        // Looks for the name among the others because project, site, building and storey have
        // names as well. On failure the message lists what was read.
        QVERIFY2(nomi.contains(QString::fromUtf8("wall_0 è")), qPrintable(nomi.join(QLatin1Char('|'))));
        QVERIFY(nomi.contains(QString::fromUtf8("Casa è")));

        // One matching relation is enough. It must have the storey on the relating side and a list
        // holding the wall alone; a list with a further element would not match.
        bool contenuto = false;
        for (const tavemtest::RelazioneWebIfc& r : l.relazioni)
            contenuto |= r.tipo == QLatin1String("IFCRELCONTAINEDINSPATIALSTRUCTURE") && r.relativo == int(scritto.piano.getHandle())
                && r.relati == QList<int>{int(scritto.muro.getHandle())};
        QVERIFY(contenuto);

        const QList<tavemtest::ProdottoWebIfc> muri = l.prodottiDi(QStringLiteral("IFCWALLSTANDARDCASE"));
        // Has to come before muri[0] is used: a failed QCOMPARE leaves the test function, so an
        // empty list is never indexed.
        QCOMPARE(muri.size(), 1);
        // The box in world coordinates: x and y straight from the outline, z from the storey
        // height, 3 to 3 + 2.7 = 5.7.
        const std::array<double, 3> min{1, 2, 3};
        const std::array<double, 3> max{5, 2.3, 5.7};
        // The tolerance is absolute, a tenth of a millimetre, because the reader computes these
        // values through placements and need not give the exact decimals.
        for (int a = 0; a < 3; ++a) {
            QVERIFY2(qAbs(muri[0].min[a] - min[a]) < 1e-4, qPrintable(QString::number(muri[0].min[a])));
            QVERIFY2(qAbs(muri[0].max[a] - max[a]) < 1e-4, qPrintable(QString::number(muri[0].max[a])));
        }
    }
};

TAVEM_TEST(TestScritturaWebIfc)

} // namespace tst_scritturawebifc

#include "tst_scritturawebifc.moc"
