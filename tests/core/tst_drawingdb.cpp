// The drawing toolkit's run time: nested start and shutdown, the class registry that
// the exchange registers its converters in, and protocol extensions found through the
// nearest ancestor class.
#include "core/globaliunit.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"
#include "platform/drawingdb/odrxclass.h"
#include "platform/drawingdb/odrxobject.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_drawingdb {
namespace {

// An object of a chosen class that counts its references.
class OggettoContato : public OdRxObject
{
public:
    // Without a class, isA falls back to OdRxObject::desc(), which it asks for at every call
    // instead of storing.
    explicit OggettoContato(OdRxClass* classe = nullptr) : m_classe(classe) {}
    // The count starts at 0 and release() deletes nothing, so these objects can live on the stack
    // and their count can still be read after the toolkit has let go of them.
    void addRef() override { ++riferimenti; }
    void release() override { --riferimenti; }
    long numRefs() const override { return riferimenti; }
    OdRxClass* isA() const override { return m_classe ? m_classe : OdRxObject::desc(); }
    long riferimenti = 0;

private:
    OdRxClass* m_classe;
};

// Turns a thrown OdError into its code, so that a failure can be compared like a return value. eOk
// means that nothing was thrown; exceptions of other types pass through.
template <class Funzione>
OdResult codiceErrore(Funzione funzione)
{
    try {
        funzione();
    } catch (const OdError& errore) {
        return errore.code();
    }
    return eOk;
}

class TestDrawingDb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startAndShutdownNest()
    {
        ExSystemServices servizi;
        // Before the first start, registering a class must throw. A start refused for its null
        // services must also leave the depth at 0.
        QCOMPARE(codiceErrore([] { newOdRxClass(OdString(L"Presto"), nullptr); }),
                 eNotInitializedYet);
        QCOMPARE(codiceErrore([] { odInitialize(nullptr); }), eInvalidInput);
        QCOMPARE(odrxInitializeDepth(), 0);

        // Two starts need two shutdowns: the first takes the depth from 2 to 1 and the root class
        // stays, the second reaches 0 and the classes and services go.
        odInitialize(&servizi);
        odInitialize(&servizi);
        QCOMPARE(odrxSystemServices(), &servizi);
        QVERIFY(OdRxObject::desc());
        odUninitialize();
        QVERIFY(OdRxObject::desc());
        odUninitialize();
        QVERIFY(!OdRxObject::desc());
        QVERIFY(!odrxSystemServices());
        QCOMPARE(odrxClassCount(), 0);

        // The expected warning has to be announced before the call that logs it. A surplus
        // shutdown only warns, and the depth stays at 0 instead of going to -1.
        QTest::ignoreMessage(QtWarningMsg, "odrxUninitialize: the toolkit is not initialised");
        odUninitialize();
        QCOMPARE(odrxInitializeDepth(), 0);
    }

    void classesAndExtensions()
    {
        ExSystemServices servizi;
        // The run time alone: the drawing layer would register these classes itself.
        odrxInitialize(&servizi);
        OdRxClass* entita = newOdRxClass(OdString(L"OdDbEntity"), nullptr);
        OdRxClass* linea = newOdRxClass(OdString(L"OdDbLine"), entita);
        OdRxClass* convertitore = newOdRxClass(OdString(L"OdDbEntity_Dumper"), nullptr);
        QCOMPARE(entita->myParent(), OdRxObject::desc());
        QCOMPARE(odrxFindClass(OdString(L"OdDbLine")), linea);
        QVERIFY(linea->isDerivedFrom(entita));
        QVERIFY(!entita->isDerivedFrom(linea));

        // Starts as eOk so that the comparison below fails if no exception arrives. The copy keeps
        // the error for checking both its code and its text.
        OdError duplicato(eOk);
        try {
            newOdRxClass(OdString(L"OdDbEntity"), nullptr);
        } catch (const OdError& errore) {
            duplicato = errore;
        }
        QCOMPARE(duplicato.code(), eDuplicateKey);
        QVERIFY(QString::fromStdWString(duplicato.description().c_str()).contains(QStringLiteral("OdDbEntity")));

        // The converter of the parent class serves a class without one of its own.
        OggettoContato conversioneEntita;
        OggettoContato conversioneLinea;
        OggettoContato unaLinea(linea);
        // Nothing was attached under this key, hence the null result. Attaching takes one
        // reference, which brings the count from 0 to 1.
        QCOMPARE(entita->addX(convertitore, &conversioneEntita), nullptr);
        QCOMPARE(conversioneEntita.riferimenti, 1L);
        QCOMPARE(unaLinea.queryX(convertitore), &conversioneEntita);
        // From here the line class has a converter of its own, which wins over the inherited one
        // until delX hands it back and the lookup climbs to the entity class again.
        linea->addX(convertitore, &conversioneLinea);
        QCOMPARE(unaLinea.queryX(convertitore), &conversioneLinea);
        // Asked for a class it derives from, the object answers with itself; no extension is
        // involved.
        QCOMPARE(unaLinea.queryX(entita), &unaLinea);
        QCOMPARE(linea->delX(convertitore), &conversioneLinea);
        QCOMPARE(unaLinea.queryX(convertitore), &conversioneEntita);

        // The entity class still has the line class derived from it, so it cannot go, and neither
        // can the root. The line class has no descendants and can be deleted.
        QCOMPARE(codiceErrore([&] { deleteOdRxClass(entita); }), eNotApplicable);
        QCOMPARE(codiceErrore([] { deleteOdRxClass(OdRxObject::desc()); }), eNotApplicable);
        deleteOdRxClass(linea);
        QVERIFY(!odrxFindClass(OdString(L"OdDbLine")));

        // Shutting down lets go of the extensions still attached.
        odrxUninitialize();
        QCOMPARE(conversioneEntita.riferimenti, 0L);
    }
};

TAVEM_TEST(TestDrawingDb)

} // namespace
} // namespace tst_drawingdb

#include "tst_drawingdb.moc"
