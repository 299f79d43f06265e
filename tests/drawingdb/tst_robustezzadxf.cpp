// Files the database cannot or should not take: other formats refused by name, every
// truncation of a drawing and absurd counts read cleanly or refused, never a crash,
// and loops of blocks and dictionaries broken so that every walk ends.
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbcurve.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbspline.h"
#include "platform/drawingdb/oddbtext.h"
#include "tests/drawingdb/toolkitprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <functional>
#include <optional>

namespace tst_robustezzadxf {
namespace {

// Feeds drawings to one shared toolkit, from fixtures or from bytes written in the test, and
// checks either the OdError thrown or the database returned. One helper turns a thrown OdError
// into a value the test can inspect; another walks a database and counts the entities met. That
// count is the yardstick: a cut drawing may not exceed the whole one, and one with inflated counts
// must equal the intact one. The walk is a check too, since an exception or an endless recursion
// inside it fails the test.
template <class Funzione>
std::optional<OdError> erroreDi(Funzione funzione)
{
    try {
        // An exception of another type is not caught here and escapes to the test runner, so an
        // empty result means the call finished normally.
        funzione();
    } catch (const OdError& errore) {
        return errore;
    }
    return std::nullopt;
}

// The count travels as a void pointer to the caller's int, so the caller must pass exactly that
// type. Returning 1 asks for the next fragment; 0 would end the enumeration early.
int contaFrammenti(OdDbMTextFragment*, void* count)
{
    ++*static_cast<int*>(count);
    return 1;
}

// Opens every object the import would open: tables, records, entities with their
// properties, exploded references two levels deep, draw orders and every dictionary
// down to its end. Gives the number of entities met.
int percorriTutto(OdDbDatabase* db)
{
    int entities = 0;
    OdDbLayerTablePtr layers = db->getLayerTableId().safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = layers->newIterator(); !it->done(); it->step()) {
        OdDbLayerTableRecordPtr layer = it->getRecordId().safeOpenObject();
        // The result is dropped: the point is that the layer's line type reference can be followed
        // without an error.
        layer->linetypeObjectId().openObject();
    }
    // Held in a std::function because the lambda calls itself on the exploded parts. Parts add to
    // the same total as the entities standing in a block.
    std::function<void(const OdDbEntity*, int)> entita = [&](const OdDbEntity* entity, int depth) {
        ++entities;
        entity->layer();
        entity->linetype();
        entity->color().red();
        if (OdDbCurvePtr curve = OdDbCurve::cast(entity)) {
            OdGePoint3d point;
            curve->getStartPoint(point);
            curve->getEndPoint(point);
        }
        if (OdDbMTextPtr mtext = OdDbMText::cast(entity)) {
            int count = 0;
            mtext->explodeFragments(contaFrammenti, &count);
        }
        if (OdDbHatchPtr hatch = OdDbHatch::cast(entity))
            for (int i = 0; i < hatch->numLoops(); ++i) {
                EdgeArray edges;
                // Polyline loops are skipped because they are stored as vertices, while this form
                // of getLoopAt fills an array of edges.
                if (!(hatch->loopTypeAt(i) & OdDbHatch::kPolyline))
                    hatch->getLoopAt(i, edges);
            }
        OdRxObjectPtrArray parts;
        // Depths 0 and 1 are exploded, depth 2 is counted and left whole. A reference to a block
        // holding a reference to a block with one line gives 1 + 1 + 1 = 3. The limit also bounds
        // the work when references nest deeply.
        if (depth < 2 && entity->explode(parts) == eOk)
            for (const OdRxObjectPtr& part : parts)
                entita(OdDbEntity::cast(part.get()).get(), depth + 1);
    };
    OdDbBlockTablePtr blocks = db->getBlockTableId().safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = blocks->newIterator(); !it->done(); it->step()) {
        // Write mode is needed because getSortentsTable(true) may create the draw order table in a
        // block that has none, so the walk can change the database.
        OdDbBlockTableRecordPtr block = it->getRecordId().safeOpenObject(OdDb::kForWrite);
        OdDbObjectIdArray order;
        block->getSortentsTable(true)->getFullDrawOrder(order);
        for (const OdDbObjectId& id : order)
            if (OdDbEntityPtr entity = OdDbEntity::cast(id.openObject().get()))
                entita(entity.get(), 0);
    }
    // There is no depth limit and no list of visited dictionaries, so the recursion ends only if
    // the reader has left no cycle. Entries that are not dictionaries cast to null and end their
    // branch.
    std::function<void(const OdDbObjectId&)> dizionario = [&](const OdDbObjectId& id) {
        if (OdDbDictionaryPtr dictionary = OdDbDictionary::cast(id.openObject().get()))
            for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next())
                dizionario(it->objectId());
    };
    dizionario(db->getNamedObjectsDictionaryId());
    return entities;
}

// Replaces all occurrences, in a copy, so the caller's array stays as it was. Both patterns are C
// strings and end at their first null byte, which suits text drawings and not binary ones.
QByteArray sostituisci(QByteArray bytes, const char* from, const char* to)
{
    return bytes.replace(from, to);
}

class TestRobustezzaDxf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_toolkit.emplace(); }
    void cleanupTestCase() { m_toolkit.reset(); }

    void otherFormatsAreRefusedByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("named");
        // The explicit length 12 keeps the null bytes, which would otherwise end the array after
        // AC1015. The name says dxf, so the content has to decide.
        QTest::newRow("DWG by content") << QStringLiteral("pianta.dxf") << QByteArray("AC1015\0\0\0\0\0\1", 12)
                                        << int(eUnsupportedFileFormat) << QStringLiteral("DWG");
        // Here the bytes match no known signature and the extension alone gives the format away.
        QTest::newRow("DWG by name") << QStringLiteral("pianta.dwg") << QByteArray("\x01\x02garbage")
                                     << int(eUnsupportedFileFormat) << QStringLiteral("DWG");
        QTest::newRow("DWF") << QStringLiteral("pianta.dwf") << QByteArray("(DWF V06.00)PK...")
                             << int(eUnsupportedFileFormat) << QStringLiteral("DWF");
        QTest::newRow("DXB") << QStringLiteral("pianta.dxb") << QByteArray("AutoCAD DXB 1.0\r\n\x1a\0", 19)
                             << int(eUnsupportedFileFormat) << QStringLiteral("DXB");
        // The signature takes 22 bytes, offsets 0 to 21, and a single byte of the first group code
        // follows at offset 22, the one the message must name. The dwg extension must not win over
        // the signature.
        QTest::newRow("binary DXF cut in its first code") << QStringLiteral("pianta.dwg")
                                                          << QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0", 23)
                                                          << int(eBadDxfFile) << QStringLiteral("byte 22");
        QTest::newRow("text that is no drawing") << QStringLiteral("note.dxf") << QByteArray("hello\nworld\n")
                                                 << int(eBadDxfFile) << QStringLiteral("line 1");
        QTest::newRow("empty") << QStringLiteral("vuoto.dxf") << QByteArray() << int(eBadDxfFile)
                               << QStringLiteral("no section");
    }
    void otherFormatsAreRefusedByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        QFETCH(QString, named);
        const std::optional<OdError> error = erroreDi([&] { m_toolkit->leggiBytes(bytes, name); });
        QVERIFY(error);
        QCOMPARE(int(error->code()), code);
        QVERIFY2(qs(error->description()).contains(named), qPrintable(qs(error->description())));
    }

    void missingFileIsReported()
    {
        const std::optional<OdError> error =
            erroreDi([&] { m_toolkit->leggi(QStringLiteral("/nonexistent/folder/pianta.dxf")); });
        QVERIFY(error);
        QCOMPARE(error->code(), eFileNotFound);
        QVERIFY(qs(error->description()).contains(QStringLiteral("pianta.dxf")));
    }

    // Every truncation: a read that fails says the file is damaged (a binary one naming
    // the byte); one that succeeds gives a database that every walk goes through.
    void everyTruncationReadsOrFails_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<bool>("binario");
        QTest::newRow("R12") << QByteArray("pianta_r12.dxf") << false;
        QTest::newRow("R2000") << QByteArray("pianta_r2000.dxf") << false;
        QTest::newRow("R12 binary, codes of one byte") << QByteArray("pianta_r12_binaria.dxf") << true;
        QTest::newRow("R2000 binary, codes of two bytes") << QByteArray("pianta_r2000_binaria.dxf") << true;
    }
    void everyTruncationReadsOrFails()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(bool, binario);
        const QByteArray whole = ToolkitProva::bytesFixture(fixture.constData());
        QVERIFY(!whole.isEmpty());
        // The temporary pointer returned by the read keeps the database alive until the walk
        // inside the same expression has returned.
        const int wholeEntities = percorriTutto(m_toolkit->leggiBytes(whole).get());
        QVERIFY(wholeEntities > 0);
        int refused = 0;
        int read = 0;
        // Binary cuts start at 22 so that the signature is whole and the data is still recognised
        // as binary. They fall at 22, 59, 96 and so on, text cuts at 0, 53, 106, landing at varied
        // places inside the records.
        for (int cut = binario ? 22 : 0; cut < whole.size(); cut += binario ? 37 : 53) {
            OdDbDatabasePtr db;
            const std::optional<OdError> error = erroreDi([&] { db = m_toolkit->leggiBytes(whole.left(cut)); });
            if (error) {
                QVERIFY2(error->code() == eBadDxfFile, qPrintable(qs(error->description())));
                ++refused;
                continue;
            }
            ++read;
            // A cut may lose entities but must not make up new ones.
            QVERIFY(percorriTutto(db.get()) <= wholeEntities);
        }
        QVERIFY(refused > 0);
        if (binario)
            return;
        // Cut after the last section's end, the file still reads.
        const QByteArray withoutEnd = whole.left(whole.lastIndexOf("EOF"));
        // The text now ends with the group code 0 that introduced EOF; cutting at that last zero
        // removes the code too, leaving the file to end after its last ENDSEC.
        QCOMPARE(percorriTutto(m_toolkit->leggiBytes(withoutEnd.left(withoutEnd.lastIndexOf("0"))).get()), wholeEntities);
        Q_UNUSED(read)
    }

    void absurdCountsReadCleanly()
    {
        QByteArray bytes = ToolkitProva::bytesFixture("pianta_r2000.dxf");
        // Counts of vertices, loops, edges, knots and control points far beyond the file.
        for (const char* count : {"\n 90\n3\n", "\n 91\n1\n", "\n 93\n4\n", "\n 72\n8\n", "\n 73\n4\n", "\n 78\n0\n"}) {
            QByteArray huge(count);
            // Swaps the value line and keeps the code line: the search starts before the final
            // line break, so "\n 90\n3\n" becomes "\n 90\n2000000000\n". The number still fits a
            // signed 32-bit integer, so it parses and only its size is absurd.
            huge.replace(huge.lastIndexOf('\n', huge.size() - 2) + 1, huge.size(), "2000000000\n");
            bytes = sostituisci(bytes, count, huge.constData());
        }
        OdDbDatabasePtr db = m_toolkit->leggiBytes(bytes);
        OdDbDatabasePtr sound = m_toolkit->leggiFixture("pianta_r2000.dxf");
        // The inflated counts must change nothing, so the intact fixture supplies the expected
        // total.
        QCOMPARE(percorriTutto(db.get()), percorriTutto(sound.get()));
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        for (OdDbObjectIteratorPtr it = model->newIterator(); !it->done(); it->step()) {
            if (OdDbPolylinePtr polyline = OdDbPolyline::cast(it->entity().get()))
                QCOMPARE(polyline->numVerts(), 3u);
            if (OdDbSplinePtr spline = OdDbSpline::cast(it->entity().get()))
                QCOMPARE(spline->numFitPoints(), 4);
            if (OdDbHatchPtr hatch = OdDbHatch::cast(it->entity().get()))
                QCOMPARE(hatch->numLoops(), 1);
        }
    }

    // Angles far beyond a turn and a grid of a billion copies: read, walked and
    // exploded without running away.
    void absurdValuesReadCleanly()
    {
        // Taking 360 from 1e300 leaves the same double, so reducing the angle turn by turn would
        // loop forever. The grid has 32767 columns by 32767 rows, 1,073,676,289 copies.
        const QByteArray bytes(
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nP\n10\n0\n20\n0\n"
            "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDBLK\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n"
            "0\nARC\n10\n0\n20\n0\n40\n1\n50\n1e300\n51\n-1e300\n"
            "0\nINSERT\n2\nP\n10\n0\n20\n0\n70\n32767\n71\n32767\n44\n1\n45\n1\n"
            "0\nHELIX\n8\nSpirali\n10\n0\n20\n0\n"
            "0\nENDSEC\n0\nEOF\n");
        OdDbDatabasePtr db = m_toolkit->leggiBytes(bytes);
        // The arc, the grid (refused when exploded), the unknown kind and the line of the block.
        QCOMPARE(percorriTutto(db.get()), 4);
        // The unknown kind stands as a proxy that names it, on a layer made for it.
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        OdDbObjectIteratorPtr it = model->newIterator();
        // Entities come in file order, so two steps pass the arc and the grid and reach the HELIX.
        it->step();
        it->step();
        OdDbEntityPtr proxy = it->entity();
        QVERIFY(proxy->isAProxy());
        QCOMPARE(qs(OdDbProxyExt::cast(proxy.get())->originalDxfName(proxy.get())), QStringLiteral("HELIX"));
        QCOMPARE(qs(proxy->layer()), QStringLiteral("Spirali"));
    }

    void loopsOfBlocksAndDictionariesAreBroken()
    {
        // Block A inserts B, B inserts A; a dictionary holds itself.
        const QByteArray bytes(
            "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
            "0\nSECTION\n2\nBLOCKS\n"
            "0\nBLOCK\n2\nA\n10\n0\n20\n0\n0\nINSERT\n2\nB\n10\n1\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n"
            "0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nINSERT\n2\nA\n10\n1\n20\n0\n0\nENDBLK\n"
            "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n10\n0\n20\n0\n0\nENDSEC\n"
            "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n3\nME\n350\nC\n3\nSUB\n350\nD\n"
            "0\nDICTIONARY\n5\nD\n330\nC\n3\nUP\n350\nC\n0\nENDSEC\n0\nEOF\n");
        OdDbDatabasePtr db = m_toolkit->leggiBytes(bytes);
        // Walking down the references ends: one of the two is gone.
        int references = 0;
        // Either reference may be the one dropped, so the test adds up both blocks and does not
        // say which survives. The reference in model space is not part of this sum.
        OdDbBlockTablePtr blocks = db->getBlockTableId().safeOpenObject();
        for (const wchar_t* name : {L"A", L"B"}) {
            OdDbBlockTableRecordPtr block = blocks->getAt(OdString(name), OdDb::kForRead);
            for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step())
                if (OdDbBlockReference::cast(it->entity().get()))
                    ++references;
        }
        QCOMPARE(references, 1);
        // ME closes a loop of one step and UP a loop of two, through SUB. SUB itself must survive,
        // because it leads down to a dictionary not yet on the path.
        OdDbDictionaryPtr named = db->getNamedObjectsDictionaryId().safeOpenObject();
        QVERIFY(!named->has(OdString(L"ME")));
        OdDbDictionaryPtr sub = named->getAt(OdString(L"SUB"), OdDb::kForRead);
        QVERIFY(sub);
        QVERIFY(!sub->has(OdString(L"UP")));
        QVERIFY(percorriTutto(db.get()) > 0);
    }

    void castToAnotherClassIsRefused()
    {
        OdDbDatabasePtr db = m_toolkit->servizi().createDatabase(true, OdDb::kEnglish);
        const std::optional<OdError> error = erroreDi([&] {
            // The conversion happens in the assignment to a pointer of another class, which
            // throws, whereas the explicit cast further down gives null for the same object.
            OdDbLinePtr line = db->getLayerTableId().safeOpenObject();
        });
        QVERIFY(error);
        QCOMPARE(error->code(), eNotThatKindOfClass);
        QVERIFY(qs(error->description()).contains(QStringLiteral("OdDbLayerTable")));
        QVERIFY(qs(error->description()).contains(QStringLiteral("OdDbLine")));
        QVERIFY(!OdDbLine::cast(db->getLayerTableId().openObject().get()));
        // The class tree: an extension of a parent class serves its children.
        QVERIFY(OdDbAttribute::desc()->isDerivedFrom(OdDbText::desc()));
        QVERIFY(OdDbLine::desc()->isDerivedFrom(OdDbEntity::desc()));
    }

private:
    // Optional so that initTestCase decides when the toolkit starts and cleanupTestCase when it
    // ends. Databases are local to the tests and so are released before it.
    std::optional<ToolkitProva> m_toolkit;
};

TAVEM_TEST(TestRobustezzaDxf)

} // namespace
} // namespace tst_robustezzadxf

#include "tst_robustezzadxf.moc"
