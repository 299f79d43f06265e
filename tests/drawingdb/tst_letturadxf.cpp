// Drawings read from DXF files: layers, layouts, blocks in draw order, dictionaries,
// block references exploded, and the same drawings read by ezdxf for comparison.
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/dxflettore.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbspline.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "tests/drawingdb/toolkitprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <map>
#include <optional>

namespace tst_letturadxf {
namespace {

// Compares what the database holds after reading a DXF file with expected values, or with what
// ezdxf finds in the same file. The free helpers flatten layers, layouts and draw order into plain
// values, one of these structs for each layer, so that whole lists can be compared at once. The
// test class starts the toolkit before its first test, reads a fresh database in each test and
// releases the toolkit after the last. ezdxf runs in a Python process of its own and answers in
// JSON; when that process fails, the comparison is skipped.
struct Livello
{
    QString name;
    bool off;
    int color;
    // Empty when the layer's linetype cannot be resolved to a record.
    QString linetype;
    // The toolkit's line weight enum as a number: hundredths of a millimetre, so 50 is 0.50 mm, or
    // a special value such as kLnWtByLwDefault.
    int lineweight;
};

// Keeps the order in which the table's iterator gives the layers, which the tests compare as well
// as the contents.
std::vector<Livello> livelli(OdDbDatabase* db)
{
    std::vector<Livello> result;
    OdDbLayerTablePtr table = db->getLayerTableId().safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
        OdDbLayerTableRecordPtr layer = it->getRecordId().safeOpenObject();
        // openObject is used here, not safeOpenObject as for the layer itself, because a missing
        // linetype should show up as an empty name in the row and not end the walk with an
        // exception.
        OdSmartPtr<OdDbSymbolTableRecord> linetype = OdDbSymbolTableRecord::cast(layer->linetypeObjectId().openObject().get());
        result.push_back({qs(layer->getName()), layer->isOff(), layer->colorIndex(),
                          linetype ? qs(linetype->getName()) : QString(), int(layer->lineWeight())});
    }
    return result;
}

// Layouts by tab order: name and the name of the block that holds their entities.
std::vector<std::pair<QString, QString>> layoutInOrdine(OdDbDatabase* db)
{
    // The tab order comes first in the tuple so that the plain sort below goes by it; name and
    // block only settle ties.
    std::vector<std::tuple<int, QString, QString>> found;
    OdDbDictionaryPtr layouts = db->getLayoutDictionaryId().safeOpenObject();
    for (OdDbDictionaryIteratorPtr it = layouts->newIterator(); !it->done(); it->next()) {
        OdDbLayoutPtr layout = it->getObject();
        OdDbBlockTableRecordPtr block = layout->getBlockTableRecordId().safeOpenObject();
        found.emplace_back(layout->getTabOrder(), qs(layout->getLayoutName()), qs(block->getName()));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::pair<QString, QString>> result;
    for (const auto& [tab, name, block] : found)
        result.emplace_back(name, block);
    return result;
}

// Class names of the block's entities, first drawn to last drawn. A block without a sort table
// gets one here, so its order is the one entities are stored in.
QStringList ordineDisegno(const OdDbObjectId& blockId)
{
    // Open for writing, since asking for the sort table with true may add one to the block.
    OdDbBlockTableRecordPtr block = blockId.safeOpenObject(OdDb::kForWrite);
    OdDbObjectIdArray order;
    block->getSortentsTable(true)->getFullDrawOrder(order);
    QStringList kinds;
    for (const OdDbObjectId& id : order)
        kinds << qs(id.safeOpenObject()->isA()->name());
    return kinds;
}

// The fixture as ezdxf reads it, or nothing when ezdxf is not installed.
std::optional<QJsonObject> secondoEzdxf(const QString& path, QString& why)
{
    // The colour is taken without its sign because DXF marks a layer as off by a negative colour,
    // and "off" already carries that. R12 (AC1009) has no tab order, so there Model is put first
    // by name. Blocks whose name starts with an asterisk, the model and paper spaces among them,
    // are left out of the block counts; the layouts cover those spaces.
    static const char* const kScript = R"(
import json, sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
layers = [{"name": l.dxf.name, "off": l.is_off(), "color": abs(l.dxf.color)} for l in doc.layers]
layouts = sorted(doc.layouts, key=lambda l: l.dxf.taborder if doc.dxfversion > "AC1009" else (0 if l.name == "Model" else 1))
counts = [{"name": l.name, "entities": len(l)} for l in layouts]
blocks = {b.name: len(b) for b in doc.blocks if not b.name.startswith("*")}
print(json.dumps({"layers": layers, "layouts": counts, "blocks": blocks}))
)";
    QProcess python;
    // The arguments go to Python without a shell, so neither the script nor the path needs
    // quoting. After -c, the path is sys.argv[1].
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kScript), path});
    // Covers a Python that never started, one still running after 60 seconds, a crash, and a
    // script ended by an exception, such as a failed import of ezdxf.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        why = QString::fromLocal8Bit(python.readAllStandardError()).trimmed();
        // A process that never started has written nothing to its error stream; QProcess's own
        // message then gives the reason.
        if (why.isEmpty())
            why = python.errorString();
        return std::nullopt;
    }
    // Output that is not valid JSON gives an empty object, not nullopt, so the test then fails on
    // the differing lists and is not skipped.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class TestLetturaDxf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_toolkit.emplace(); }
    void cleanupTestCase() { m_toolkit.reset(); }

    // Each binary fixture must report the same version as its text twin.
    void fileTypeAndVersion_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QString>("version");
        QTest::newRow("R12") << QByteArray("pianta_r12.dxf") << QStringLiteral("AC1009");
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf") << QStringLiteral("AC1015");
        QTest::newRow("R12 binary") << QByteArray("pianta_r12_binaria.dxf") << QStringLiteral("AC1009");
        QTest::newRow("R2000 binary") << QByteArray("pianta_r2000_binaria.dxf") << QStringLiteral("AC1015");
    }
    void fileTypeAndVersion()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(QString, version);
        OdDbDatabasePtr db = m_toolkit->leggiFixture(fixture.constData());
        // Binary DXF counts as kDxf too; the type does not tell the two encodings apart.
        QCOMPARE(db->originalFileType(), OdDb::kDxf);
        QCOMPARE(qs(OdDb::DwgVersionToStr(db->originalFileVersion())), version);
        QCOMPARE(qs(db->getFilename()), ToolkitProva::fixture(fixture.constData()));
    }

    void layersInTableOrder_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        // Whether the format stores a line weight for layers. R12 does not, so its layers must
        // come out with the default.
        QTest::addColumn<bool>("lineweights");
        QTest::newRow("R12") << QByteArray("pianta_r12.dxf") << false;
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf") << true;
    }
    void layersInTableOrder()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(bool, lineweights);
        OdDbDatabasePtr db = m_toolkit->leggiFixture(fixture.constData());
        std::vector<Livello> found = livelli(db.get());
        QStringList names;
        for (const Livello& l : found)
            names << l.name;
        // Compares from "Muri" to the end of the table, so layers standing between "0" and "Muri"
        // are allowed, but none may follow "Nascosto".
        QCOMPARE(names.mid(names.indexOf(QStringLiteral("Muri"))),
                 (QStringList{QStringLiteral("Muri"), QStringLiteral("Arredi"), QStringLiteral("Nascosto")}));
        QCOMPARE(names.first(), QStringLiteral("0"));
        // Dereferences the search result unchecked: the names asked for below are the three that
        // the comparison above has just proved present, as a failed QCOMPARE leaves the test.
        auto layer = [&](const char* name) {
            return *std::find_if(found.begin(), found.end(), [&](const Livello& l) { return l.name == QLatin1String(name); });
        };
        QCOMPARE(layer("Muri").color, 1);
        QCOMPARE(layer("Muri").linetype, QStringLiteral("DASHED"));
        QVERIFY(!layer("Muri").off);
        QCOMPARE(layer("Nascosto").off, true);
        // The layer is off, yet its colour must be 3 and not -3: the sign in the file goes into
        // the off flag alone.
        QCOMPARE(layer("Nascosto").color, 3);
        QCOMPARE(layer("Nascosto").linetype, QStringLiteral("HIDDEN"));
        QCOMPARE(layer("Arredi").color, 5);
        QCOMPARE(layer("Muri").lineweight, lineweights ? 50 : int(OdDb::kLnWtByLwDefault));
        if (lineweights) {
            QCOMPARE(layer("Arredi").lineweight, 18);
        }
    }

    void layoutsInTabOrder_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QStringList>("layouts");
        // With no layout objects in the file, the reader has to supply both layouts itself.
        QTest::newRow("R12, no layout objects")
            << QByteArray("pianta_r12.dxf") << QStringList{QStringLiteral("Model"), QStringLiteral("Layout1")};
        // This order is neither alphabetical nor by block name: "Layout1" comes last, so a reader
        // that ignored the tab order would fail here.
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf")
                               << QStringList{QStringLiteral("Model"), QStringLiteral("Tavola"), QStringLiteral("Vista"),
                                              QStringLiteral("Layout1")};
    }
    void layoutsInTabOrder()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(QStringList, layouts);
        OdDbDatabasePtr db = m_toolkit->leggiFixture(fixture.constData());
        const auto found = layoutInOrdine(db.get());
        QStringList names;
        for (const auto& entry : found)
            names << entry.first;
        QCOMPARE(names, layouts);
        // Holds for both fixtures: model space is on the first tab, and *Paper_Space belongs to
        // the last one, "Layout1", even where "Tavola" and "Vista" come before it.
        QCOMPARE(found.front().second, QStringLiteral("*Model_Space"));
        QCOMPARE(found.back().second, QStringLiteral("*Paper_Space"));
        // Every layout's block knows it back.
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        QVERIFY(model->isLayout());
        OdDbLayoutPtr modelLayout = model->getLayoutId().safeOpenObject();
        QCOMPARE(qs(modelLayout->getLayoutName()), QStringLiteral("Model"));
    }

    // Covers a block with a sort table, where draw order and storage order differ, and blocks
    // without one, where they must agree.
    void blocksInDrawOrder()
    {
        OdDbDatabasePtr r2000 = m_toolkit->leggiFixture("pianta_r2000.dxf");
        const QStringList model = ordineDisegno(r2000->getModelSpaceId());
        // The sort table draws the circle first and the first line last.
        QCOMPARE(model.first(), QStringLiteral("OdDbCircle"));
        QCOMPARE(model.last(), QStringLiteral("OdDbLine"));
        QCOMPARE(model.count(QStringLiteral("OdDbLine")), 2);
        QCOMPARE(model.size(), 14);
        // The block's iterator goes by storage order, not draw order, so its first entity is the
        // line that the sort table puts last. The end point tells it from the other line.
        OdDbLinePtr lastLine = OdDbBlockTableRecordPtr(r2000->getModelSpaceId().safeOpenObject())->newIterator()->entity();
        QCOMPARE(lastLine->endPoint(), OdGePoint3d(1000, 0, 0));

        // Without sort table: storage order, in both versions.
        const QStringList expected{QStringLiteral("OdDbLine"), QStringLiteral("OdDbLine"), QStringLiteral("OdDbAttributeDefinition")};
        OdDbBlockTablePtr blocks = r2000->getBlockTableId().safeOpenObject();
        // Given a name alone, getAt yields the id that the helper takes; with an open mode, as in
        // the dictionary test, it yields the opened object.
        QCOMPARE(ordineDisegno(blocks->getAt(OdString(L"Finestra"))), expected);
        OdDbDatabasePtr r12 = m_toolkit->leggiFixture("pianta_r12.dxf");
        OdDbBlockTablePtr blocks12 = r12->getBlockTableId().safeOpenObject();
        QCOMPARE(ordineDisegno(blocks12->getAt(OdString(L"Finestra"))), expected);
        // Ten entries: the vertices of the polyline and the attributes of the block reference
        // belong to their owners and must not appear as entities of the block.
        QCOMPARE(ordineDisegno(r12->getModelSpaceId()),
                 (QStringList{QStringLiteral("OdDbLine"), QStringLiteral("OdDbLine"), QStringLiteral("OdDbCircle"),
                              QStringLiteral("OdDbArc"), QStringLiteral("OdDbPoint"), QStringLiteral("OdDbText"),
                              QStringLiteral("OdDbFace"), QStringLiteral("OdDbSolid"), QStringLiteral("OdDbBlockReference"),
                              QStringLiteral("OdDb2dPolyline")}));
        // The R12 file keeps both spaces in one entities section, so this also checks that the
        // paper space line was told apart from the model's.
        QCOMPARE(ordineDisegno(r12->getPaperSpaceId()), QStringList{QStringLiteral("OdDbLine")});
    }

    void dictionaryHoldsXrecord()
    {
        OdDbDatabasePtr db = m_toolkit->leggiFixture("pianta_r2000.dxf");
        OdDbDictionaryPtr named = db->getNamedObjectsDictionaryId().safeOpenObject();
        QVERIFY(named->has(OdString(L"ACAD_LAYOUT")));
        // The application's data lies two levels down: a dictionary inside the named objects
        // dictionary, and the record inside that.
        OdDbDictionaryPtr data = named->getAt(OdString(L"TAVEM_DATI"), OdDb::kForRead);
        OdDbXrecordPtr xrecord = data->getAt(OdString(L"PARAMETRI"), OdDb::kForRead);
        // The record is a linked list of typed values: a text under code 1, a real under code 40,
        // then a 16-bit integer. Stepping replaces the pointer, and a null next marks the end.
        OdResBufPtr chain = xrecord->rbChain();
        QCOMPARE(chain->restype(), 1);
        QCOMPARE(qs(chain->getString()), QStringLiteral("scala"));
        chain = chain->next();
        QCOMPARE(chain->restype(), 40);
        QCOMPARE(chain->getDouble(), 100.0);
        chain = chain->next();
        QCOMPARE(chain->getInt16(), int16_t(2));
        QVERIFY(!chain->next());
        // The group code alone decides the type of a value: 40 is read as a double, 70 as a 16-bit
        // integer.
        QCOMPARE(OdDxfCode::_getType(40), OdDxfCode::Double);
        QCOMPARE(OdDxfCode::_getType(70), OdDxfCode::Integer16);
    }

    void referenceExplodesIntoPlacedCopies_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::newRow("R12") << QByteArray("pianta_r12.dxf");
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf");
    }
    // Finds the block reference in model space, checks what it carries itself, then explodes it
    // and checks that the parts are placed copies belonging to no database.
    void referenceExplodesIntoPlacedCopies()
    {
        QFETCH(QByteArray, fixture);
        OdDbDatabasePtr db = m_toolkit->leggiFixture(fixture.constData());
        OdDbBlockReferencePtr reference;
        OdDbTextPtr text;
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        // cast gives null for an entity of another class, so each pointer stays empty until the
        // first match and then keeps it.
        for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) {
            if (!reference)
                reference = OdDbBlockReference::cast(it->entity().get());
            if (!text)
                text = OdDbText::cast(it->entity().get());
        }
        QVERIFY(reference);
        // Texts: the file's escapes decoded.
        QCOMPARE(qs(text->textString()), QString::fromUtf8("Soggiorno 25 m²"));
        // The reference has its own colour 1, while the exploded line below keeps 0: explode does
        // not pass the reference's colour on to the parts.
        QCOMPARE(reference->colorIndex(), int16_t(1));
        QCOMPARE(qs(reference->layer()), QStringLiteral("Muri"));
        // Attributes are reached through the reference that owns them, not through the block's
        // iterator.
        OdDbObjectIteratorPtr attributes = reference->attributeIterator();
        OdDbAttributePtr attribute = attributes->entity();
        QCOMPARE(qs(attribute->tag()), QStringLiteral("NUMERO"));
        QCOMPARE(qs(attribute->textString()), QStringLiteral("F1"));

        OdRxObjectPtrArray parts;
        QCOMPARE(reference->explode(parts), eOk);
        // Two lines and an attribute definition, in the order the block stores them, which is why
        // parts[0] and parts[2] can be cast to those classes.
        QCOMPARE(parts.length(), 3);
        OdDbLinePtr first = OdDbLine::cast(parts[0].get());
        // Turned by 90 degrees about the insertion point (300, 0).
        QVERIFY(first->startPoint().isEqualTo(OdGePoint3d(300, 0, 0), OdGeTol(1e-9)));
        // The quarter turn takes x into y: the line rises from the insertion point with x staying
        // at 300 and y going from 0 to 100. The tolerance takes up the rounding in the sine and
        // cosine of the angle.
        QVERIFY(first->endPoint().isEqualTo(OdGePoint3d(300, 100, 0), OdGeTol(1e-9)));
        QCOMPARE(first->colorIndex(), int16_t(0)); // by block, for the conversion to resolve
        // A null id shows that the part is a copy living outside the database, not the block's own
        // line.
        QVERIFY(first->objectId().isNull());
        // Explode gives the definition with its tag, not the attribute "F1" that the reference
        // holds.
        OdDbAttributeDefinitionPtr definition = OdDbAttributeDefinition::cast(parts[2].get());
        QVERIFY(definition->blockId().isNull());
        QCOMPARE(qs(definition->tag()), QStringLiteral("NUMERO"));
    }

    // Short files that other programs write: no blocks section, or entities alone. The
    // drawing still has its model space holding the line, on a layer the table holds.
    void minimalFilesHoldTheirLine_data()
    {
        // The whole DXF text: group codes and their values on alternate lines.
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("layer");
        // Has a header and a layer table but no BLOCKS section, so the space blocks have to come
        // from the reader.
        QTest::newRow("R12 without blocks")
            << QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
                          "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n"
                          "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n"
                          "11\n1000.0\n21\n500.0\n31\n0.0\n0\nENDSEC\n0\nEOF\n")
            << QStringLiteral("0");
        // No header, no tables and no z coordinates. The line names layer "Muri", which no table
        // declares, so the reader must add that record itself.
        QTest::newRow("entities alone")
            << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nMuri\n10\n0\n20\n0\n11\n100\n21\n0\n0\nENDSEC\n0\nEOF\n")
            << QStringLiteral("Muri");
    }
    void minimalFilesHoldTheirLine()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QString, layer);
        OdDbDatabasePtr db;
        // Turns a refused file into a test failure that quotes the toolkit's description. QFAIL
        // returns, so db is set when the code goes on.
        try {
            db = m_toolkit->leggiBytes(testo);
        } catch (const OdError& e) {
            QFAIL(qPrintable(qs(e.description())));
        }
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        // Counted because an empty model space would skip the loop body and with it each check
        // inside.
        int linee = 0;
        for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) {
            OdDbEntityPtr entita = it->entity();
            QCOMPARE(qs(entita->isA()->name()), QStringLiteral("OdDbLine"));
            QCOMPARE(qs(entita->layer()), layer);
            // The layer name held by the entity and the record its id opens must agree; a name
            // alone would not prove that the table has the layer.
            OdDbLayerTableRecordPtr record = entita->layerId().safeOpenObject();
            QCOMPARE(qs(record->getName()), layer);
            ++linee;
        }
        QCOMPARE(linee, 1);
        OdDbBlockTableRecordPtr foglio = db->getPaperSpaceId().safeOpenObject();
        // Neither text mentions paper space, yet it must exist and be tied to a layout.
        QVERIFY(foglio->isLayout());
    }

    // The same drawing in both encodings, held to the same expected values.
    void entitiesKeepTheirData_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::newRow("ASCII") << QByteArray("pianta_r2000.dxf");
        // Numbers as their binary doubles and integers of each width, texts, handles.
        QTest::newRow("binary") << QByteArray("pianta_r2000_binaria.dxf");
    }
    void entitiesKeepTheirData()
    {
        QFETCH(QByteArray, fixture);
        OdDbDatabasePtr db = m_toolkit->leggiFixture(fixture.constData());
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        // emplace keeps the first entity of each class and ignores later ones. A class missing
        // from the drawing makes at() throw below.
        std::map<QString, OdDbEntityPtr> byClass;
        for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step())
            byClass.emplace(qs(it->entity()->isA()->name()), it->entity());

        OdDbPolylinePtr polyline = byClass.at(QStringLiteral("OdDbPolyline")).get();
        QCOMPARE(polyline->numVerts(), 3u);
        QVERIFY(polyline->isClosed());
        // A bulge is the tangent of a quarter of the arc's angle, so 0.5 means an arc of about 106
        // degrees on the first segment.
        QCOMPARE(polyline->getBulgeAt(0), 0.5);
        QCOMPARE(polyline->lineWeight(), OdDb::kLnWt035);
        // The parameter grows by one for each segment: three vertices closed make three segments,
        // hence 3. Left open, the polyline would end at 2.
        double end = 0.0;
        polyline->getEndParam(end);
        QCOMPARE(end, 3.0);
        OdRxObjectPtrArray pieces;
        QCOMPARE(polyline->explode(pieces), eOk);
        // One piece for each segment, in order: the bulged first becomes an arc, the straight
        // second a line.
        QCOMPARE(qs(pieces[0]->isA()->name()), QStringLiteral("OdDbArc"));
        QCOMPARE(qs(pieces[1]->isA()->name()), QStringLiteral("OdDbLine"));

        // Emptied so that pieces[0] below can only come from the ellipse.
        pieces.clear();
        QCOMPARE(byClass.at(QStringLiteral("OdDbEllipse"))->explode(pieces), eOk);
        // The ellipse breaks up into a single closed polyline of the simple kind, with no curve or
        // spline fit.
        OdDb2dPolylinePtr ellipse = pieces[0].get();
        QVERIFY(ellipse->isClosed());
        QCOMPARE(ellipse->polyType(), OdDb::k2dSimplePoly);

        // Gathers what the callback sees. The callback captures nothing and gets its state through
        // the void pointer, so the cast inside it must name this very type.
        struct Frammenti
        {
            QStringList texts;
            std::vector<OdGePoint3d> places;
        } fragments;
        OdDbMTextPtr mtext = byClass.at(QStringLiteral("OdDbMText")).get();
        mtext->explodeFragments(
            [](OdDbMTextFragment* fragment, void* data) {
                auto* f = static_cast<Frammenti*>(data);
                f->texts << qs(fragment->text);
                f->places.push_back(fragment->location);
                // Returning 1 keeps the walk going; both fragments are needed below.
                return 1;
            },
            &fragments);
        // Comes before the positions are compared, as it proves that there are two fragments to
        // index.
        QCOMPARE(fragments.texts, (QStringList{QStringLiteral("Primo"), QStringLiteral("Secondo")}));
        // y grows upwards, so the second line of text must lie at a smaller y than the first.
        QVERIFY(fragments.places[1].y < fragments.places[0].y);

        OdDbHatchPtr hatch = byClass.at(QStringLiteral("OdDbHatch")).get();
        QVERIFY(hatch->isSolidFill());
        QCOMPARE(hatch->colorIndex(), int16_t(4));
        QCOMPARE(hatch->numLoops(), 1);
        // The loop type is a set of flags, so the polyline bit is tested alone; others may be set
        // beside it.
        QVERIFY(hatch->loopTypeAt(0) & OdDbHatch::kPolyline);
        OdGePoint2dArray vertices;
        OdGeDoubleArray bulges;
        // This form, filling vertices and bulges, suits a loop stored as a polyline, which the
        // check above has confirmed.
        hatch->getLoopAt(0, vertices, bulges);
        QCOMPARE(vertices.length(), 4);
        QCOMPARE(vertices[2], OdGePoint2d(50, 50));

        OdDbSplinePtr spline = byClass.at(QStringLiteral("OdDbSpline")).get();
        OdGePoint3d start;
        QCOMPARE(spline->getStartPoint(start), eOk);
        QVERIFY(start.isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-6)));
    }

    void sameContentAsEzdxf_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::newRow("R12") << QByteArray("pianta_r12.dxf");
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf");
        QTest::newRow("R12 binary") << QByteArray("pianta_r12_binaria.dxf");
        QTest::newRow("R2000 binary") << QByteArray("pianta_r2000_binaria.dxf");
    }
    // Sets the reader against an independent one, with no expected values written here: layers,
    // then entities per layout, then entities per named block.
    void sameContentAsEzdxf()
    {
        QFETCH(QByteArray, fixture);
        const QString path = ToolkitProva::fixture(fixture.constData());
        QString why;
        // Asked first, so that a machine without ezdxf skips the test before the drawing is read
        // here.
        const std::optional<QJsonObject> reference = secondoEzdxf(path, why);
        if (!reference)
            QSKIP(qPrintable(QStringLiteral("ezdxf is not available for /usr/bin/python3, comparison skipped: ") + why));
        OdDbDatabasePtr db = m_toolkit->leggi(path);

        // A layer becomes one text on both sides, the off flag printed as 0 or 1: "Nascosto/1/3"
        // is off with colour 3. The order of the layers counts too.
        QStringList ourLayers;
        for (const Livello& l : livelli(db.get()))
            ourLayers << QStringLiteral("%1/%2/%3").arg(l.name).arg(l.off).arg(l.color);
        QStringList theirLayers;
        for (const QJsonValue& v : reference->value(QStringLiteral("layers")).toArray()) {
            const QJsonObject l = v.toObject();
            theirLayers << QStringLiteral("%1/%2/%3")
                               .arg(l.value(QStringLiteral("name")).toString())
                               .arg(l.value(QStringLiteral("off")).toBool())
                               .arg(l.value(QStringLiteral("color")).toInt());
        }
        QCOMPARE(ourLayers, theirLayers);

        QStringList ourLayouts;
        for (const auto& [name, blockName] : layoutInOrdine(db.get())) {
            OdDbBlockTablePtr blocks = db->getBlockTableId().safeOpenObject();
            // layoutInOrdine gives names only, so the block is looked up again to count its
            // entities.
            OdDbBlockTableRecordPtr block = blocks->getAt(OdString(blockName.toStdWString()), OdDb::kForRead);
            // Name and count in one text: model space of the R12 fixture, with the ten entities
            // listed in the draw order test, gives "Model:10".
            ourLayouts << QStringLiteral("%1:%2").arg(name).arg(block->numEntities());
        }
        QStringList theirLayouts;
        for (const QJsonValue& v : reference->value(QStringLiteral("layouts")).toArray())
            theirLayouts << QStringLiteral("%1:%2")
                                .arg(v.toObject().value(QStringLiteral("name")).toString())
                                .arg(v.toObject().value(QStringLiteral("entities")).toInt());
        // Both lists are sorted by tab order, so this checks the order as well as the counts.
        QCOMPARE(ourLayouts, theirLayouts);

        const QJsonObject blocks = reference->value(QStringLiteral("blocks")).toObject();
        OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject();
        // Goes through the blocks ezdxf lists, so a block that only this database holds is not
        // reported.
        for (auto it = blocks.begin(); it != blocks.end(); ++it) {
            OdDbBlockTableRecordPtr block = table->getAt(OdString(it.key().toStdWString()), OdDb::kForRead);
            QVERIFY2(block, qPrintable(it.key()));
            QCOMPARE(block->numEntities(), it.value().toInt());
        }
    }

    void fuzzFindingsReadOrRefused()
    {
        // Inputs the fuzzer found faults with (run under the sanitizers to see them):
        // each is read whole or refused with the toolkit's error.
        const QDir cartella(tavemtest::fixturePath(QStringLiteral("fuzz/dxf")));
        const QStringList nomi = cartella.entryList(QDir::Files);
        // A missing or empty folder would leave the loop nothing to do and let the test pass
        // without reading a file.
        QVERIFY(!nomi.isEmpty());
        for (const QString& nome : nomi) {
            QFile file(cartella.filePath(nome));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(nome));
            // Only the toolkit's own error counts as a refusal. Any other exception leaves the
            // loop and fails the test.
            try {
                // The bytes go straight to the DXF reader, not through the host's readFile, and
                // the database it returns is dropped at once: getting to the next file is the
                // whole check.
                leggiDatabaseDxf(file.readAll(), OdString(nome.toStdWString()));
            } catch (const OdError&) {
            }
        }
    }

private:
    std::optional<ToolkitProva> m_toolkit;
};

TAVEM_TEST(TestLetturaDxf)

} // namespace
} // namespace tst_letturadxf

#include "tst_letturadxf.moc"
