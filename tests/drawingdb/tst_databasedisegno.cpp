// A database made by the host services: its default objects, entities added to a
// block and found again by handle, and the draw order a sort table gives them.
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "tests/drawingdb/toolkitprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <limits>
#include <optional>
#include <set>

namespace tst_databasedisegno {
namespace {

// Exercises databases built in memory through the host services, with no file read. The toolkit is
// started once before the first test and released after the last; each test makes its own
// databases from it, so only the running toolkit is shared between them. Database pointers are
// locals of the tests and are gone before the toolkit shuts down. Errors the toolkit throws are
// turned into result codes by a helper, so a refused open can be compared like any other value.
class TestDatabaseDisegno : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The tests dereference m_toolkit without checking it, so it must be filled here, before any
    // of them runs.
    void initTestCase() { m_toolkit.emplace(); }
    void cleanupTestCase() { m_toolkit.reset(); }

    // Contrasts the two values of createDatabase's first argument: true gives tables, layer "0",
    // both spaces and their two layouts, false leaves even the layer table id null.
    void defaultObjects()
    {
        OdDbDatabasePtr db = m_toolkit->servizi().createDatabase(true, OdDb::kEnglish);
        OdDbLayerTablePtr layers = db->getLayerTableId().safeOpenObject();
        OdDbLayerTableRecordPtr zero = layers->getAt(OdString(L"0"), OdDb::kForRead);
        QCOMPARE(zero->colorIndex(), int16_t(7));
        QCOMPARE(zero->linetypeObjectId(), db->getLinetypeContinuousId());
        QVERIFY(!db->getLinetypeByLayerId().isNull());
        QVERIFY(!db->getLinetypeByBlockId().isNull());
        OdDbSymbolTablePtr styles = db->getTextStyleTableId().safeOpenObject();
        QVERIFY(styles->has(OdString(L"Standard")));
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject();
        OdDbBlockTableRecordPtr paper = db->getPaperSpaceId().safeOpenObject();
        QCOMPARE(qs(model->getName()), QStringLiteral("*Model_Space"));
        OdDbLayoutPtr modelLayout = model->getLayoutId().safeOpenObject();
        OdDbLayoutPtr paperLayout = paper->getLayoutId().safeOpenObject();
        QCOMPARE(qs(modelLayout->getLayoutName()), QStringLiteral("Model"));
        QCOMPARE(modelLayout->getTabOrder(), 0);
        QCOMPARE(qs(paperLayout->getLayoutName()), QStringLiteral("Layout1"));
        QCOMPARE(paperLayout->getTabOrder(), 1);
        OdDbDictionaryPtr layouts = db->getLayoutDictionaryId().safeOpenObject();
        QCOMPARE(layouts->numEntries(), 2);

        OdDbDatabasePtr empty = m_toolkit->servizi().createDatabase(false);
        QVERIFY(empty->getLayerTableId().isNull());
        // Opening a null id with safeOpenObject must throw, not hand back a null pointer that the
        // caller would then follow.
        QCOMPARE(codiceDi([&] { empty->getLayerTableId().safeOpenObject(); }), eNullObjectId);
    }

    void entitiesFoundByHandleAndDrawnInOrder()
    {
        OdDbDatabasePtr db = m_toolkit->servizi().createDatabase(true);
        // Opened for writing because the loop below appends entities to the block.
        OdDbBlockTableRecordPtr model = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        std::vector<OdDbObjectId> ids;
        for (int i = 0; i < 3; ++i) {
            OdDbLinePtr line = OdDbLine::createObject();
            line->setEndPoint(OdGePoint3d(i, 0, 0));
            ids.push_back(model->appendOdDbEntity(line.get()));
        }
        QCOMPARE(db->getOdDbObjectId(ids[1].getHandle()), ids[1]);
        // A handle's text form must parse back to the same handle.
        QCOMPARE(OdDbHandle(ids[1].getHandle().ascii()), ids[1].getHandle());
        OdDbSortentsTablePtr sort = model->getSortentsTable(true);
        QCOMPARE(model->getSortentsTable(false).get(), sort.get());
        OdDbObjectIdArray order;
        sort->getFullDrawOrder(order);
        QCOMPARE(std::vector<OdDbObjectId>(order.begin(), order.end()), ids);
        // The bottom is what gets drawn first, so the last id moves to the front: 0, 1, 2 becomes
        // 2, 0, 1.
        sort->moveToBottom(OdDbObjectIdArray{ids[2]});
        sort->getFullDrawOrder(order);
        QCOMPARE(std::vector<OdDbObjectId>(order.begin(), order.end()),
                 (std::vector<OdDbObjectId>{ids[2], ids[0], ids[1]}));
        // An erased entity is neither drawn nor opened, unless asked for.
        ids[0].openObject()->erase();
        // The array still holds three ids from the call above; a length of 2 shows that it is
        // refilled, not added to.
        sort->getFullDrawOrder(order);
        QCOMPARE(order.length(), 2);
        QVERIFY(!ids[0].openObject());
        QVERIFY(ids[0].openObject(OdDb::kForRead, true));
        QCOMPARE(codiceDi([&] { ids[0].safeOpenObject(); }), eWasErased);
        QCOMPARE(codiceDi([] { OdDbObjectId().safeOpenObject(); }), eNullObjectId);
    }

    void lastHandlesOfAllTaken()
    {
        // Found by fuzzing: a file that gave an object the last handle of all left the
        // next one null, and the next object added went without one.
        for (const uint64_t ultimo : {std::numeric_limits<uint64_t>::max(), std::numeric_limits<uint64_t>::max() - 1}) {
            // Above the largest value no handle is left, and above the one before it there is just
            // one, so the three additions below must also find free handles lower down.
            OdDbDatabasePtr db = m_toolkit->servizi().createDatabase(true);
            OdDbLinePtr letta = OdDbLine::createObject();
            db->addOdDbObject(letta.get(), db->getModelSpaceId(), OdDbHandle(ultimo));
            // Seeded with the handle already taken, so giving that one out again fails like any
            // other repeat.
            std::set<uint64_t> handles{ultimo};
            for (int i = 0; i < 3; ++i) {
                OdDbLinePtr nuova = OdDbLine::createObject();
                // A null handle leaves the choice of handle to the database.
                const OdDbObjectId id = db->addOdDbObject(nuova.get(), db->getModelSpaceId(), OdDbHandle());
                QVERIFY(!id.isNull());
                QVERIFY(!id.getHandle().isNull());
                QVERIFY2(handles.insert(uint64_t(id.getHandle())).second, "a handle given twice");
            }
            QVERIFY(!db->handseed().isNull());
        }
    }

private:
    // Runs the callable and drops what it returns. Gives the code of a thrown OdError, or eOk when
    // nothing is thrown; other exceptions pass through.
    template <class Funzione>
    static OdResult codiceDi(Funzione funzione)
    {
        try {
            funzione();
        } catch (const OdError& errore) {
            return errore.code();
        }
        return eOk;
    }

    std::optional<ToolkitProva> m_toolkit;
};

TAVEM_TEST(TestDatabaseDisegno)

} // namespace
} // namespace tst_databasedisegno

#include "tst_databasedisegno.moc"
