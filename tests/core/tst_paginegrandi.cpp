// The program starts itself again with huge pages for its heap only where that helps and
// only once: a loop of restarts, or a restart that drops the user's own allocator
// settings or leaves a profiler, would be worse than ordinary pages.
#include "platform/system/paginegrandi.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_paginegrandi {
namespace {

// The test hands made-up environments to tunablesPerRiavvio and compares the string it returns:
// the tunables for the restarted program, or an empty string where no restart is wanted.
class TestPagineGrandi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tunables_data()
    {
        // A default-constructed QByteArray is null, and tunables() turns a null cell into a null
        // pointer. In the rows below, QByteArray() therefore stands for a variable that is not
        // set.
        QTest::addColumn<QByteArray>("kernel");
        QTest::addColumn<QByteArray>("tunables");
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<QByteArray>("preload");
        QTest::addColumn<QByteArray>("attese");
        const QByteArray suRichiesta = "always [madvise] never\n";
        QTest::newRow("on request: restart") << suRichiesta << QByteArray() << QByteArray() << QByteArray()
                                             << QByteArray("glibc.malloc.hugetlb=1");
        // The new setting is joined to the user's own with a colon, so arena_max=2 is still there
        // after the restart.
        QTest::newRow("the user's settings kept")
            << suRichiesta << QByteArray("glibc.malloc.arena_max=2") << QByteArray() << QByteArray()
            << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1");
        // The hugetlb key is already present, so its value 0 has to win and nothing is appended.
        QTest::newRow("the user chose already") << suRichiesta << QByteArray("glibc.malloc.hugetlb=0")
                                                << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("restarted once already") << suRichiesta << QByteArray() << QByteArray("1") << QByteArray()
                                                << QByteArray();
        QTest::newRow("under valgrind")
            << suRichiesta << QByteArray() << QByteArray()
            << QByteArray("/usr/libexec/valgrind/vgpreload_core-amd64-linux.so") << QByteArray();
        QTest::newRow("always: nothing to gain") << QByteArray("[always] madvise never\n") << QByteArray()
                                                 << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("never") << QByteArray("always madvise [never]\n") << QByteArray() << QByteArray()
                               << QByteArray() << QByteArray();
        QTest::newRow("setting unreadable") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                            << QByteArray();
    }
    void tunables()
    {
        QFETCH(QByteArray, kernel);
        QFETCH(QByteArray, tunables);
        QFETCH(QByteArray, marca);
        QFETCH(QByteArray, preload);
        QFETCH(QByteArray, attese);
        pagineGrandi::Ambiente ambiente;
        ambiente.impostazioneKernel = kernel.toStdString();
        // The test is isNull, not isEmpty, because an empty but set variable would still be a
        // valid pointer. The pointers refer to the fetched arrays, which live until the end of
        // this function and so outlast the call below.
        ambiente.tunables = tunables.isNull() ? nullptr : tunables.constData();
        ambiente.marcaRiavvio = marca.isNull() ? nullptr : marca.constData();
        ambiente.ldPreload = preload.isNull() ? nullptr : preload.constData();
        // QByteArray compares null and empty as equal, so an empty std::string matches the
        // QByteArray() of the rows without a restart.
        QCOMPARE(QByteArray::fromStdString(pagineGrandi::tunablesPerRiavvio(ambiente)), attese);
    }
};

TAVEM_TEST(TestPagineGrandi)

} // namespace
} // namespace tst_paginegrandi

#include "tst_paginegrandi.moc"
