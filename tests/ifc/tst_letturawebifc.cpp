// The outside reader agrees with what the import tests take for true: a fixture is read
// as the schema it declares with its product where the file puts it, and a file that is
// not IFC is reported as unread rather than as an empty model.
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_letturawebifc {
namespace {

const QString kMuroIfc4 = QStringLiteral(TAVEM_FIXTURES_DIR "/ifc/muro_ifc4.ifc");

class TestLetturaWebIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureLettaConIlSuoMuro()
    {
        QSKIP_SENZA_WEBIFC();
        const tavemtest::LetturaWebIfc l = tavemtest::leggiConWebIfc(kMuroIfc4);
        QVERIFY2(l.letta, qPrintable(l.errore));
        QCOMPARE(l.schema, QStringLiteral("IFC4"));
        QCOMPARE(l.conteggio(QStringLiteral("IFCWALL")), 1);
        const QList<tavemtest::ProdottoWebIfc> muri = l.prodottiDi(QStringLiteral("IFCWALL"));
        QCOMPARE(muri.size(), 1);
        const std::array<double, 3> min{1, 2, 0};
        const std::array<double, 3> max{5, 2.3, 3};
        for (int a = 0; a < 3; ++a) {
            QVERIFY(qAbs(muri[0].min[a] - min[a]) < 1e-4);
            QVERIFY(qAbs(muri[0].max[a] - max[a]) < 1e-4);
        }
        bool contenuto = false;
        for (const tavemtest::RelazioneWebIfc& r : l.relazioni)
            contenuto |= r.tipo == QLatin1String("IFCRELCONTAINEDINSPATIALSTRUCTURE") && r.relati == QList<int>{30};
        QVERIFY(contenuto);
    }

    void fileNonIfcNonLetto()
    {
        QSKIP_SENZA_WEBIFC();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("testo.ifc"));
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("solo testo\n");
        f.close();
        const tavemtest::LetturaWebIfc l = tavemtest::leggiConWebIfc(percorso);
        QVERIFY(!l.letta);
        QVERIFY(!l.errore.isEmpty());
    }
};

TAVEM_TEST(TestLetturaWebIfc)

} // namespace
} // namespace tst_letturawebifc

#include "tst_letturawebifc.moc"
