// Copies through a memory buffer: each window writes or reads this program's own current
// format with plain table indexes while the copy runs, whatever file it is busy with,
// and gets its state back afterwards; a copy that cannot be read back says so.
#include "app/mainwindow.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"

#include <QDataStream>
#include <QStringList>
#include <QTest>

namespace tst_memorycopy {
namespace {

// Both elements of a copy share this kind, so the record the source writes is one the target can
// read.
constexpr int kTipoProva = 1;
constexpr int kSerieVecchia = 104;

// Records the state of its window at each write and read; `danneggia` makes the read fail.
class ElementoOsservato : public ElementoProva
{
public:
    explicit ElementoOsservato(MainWindow* win, QStringList* diario) : ElementoProva(kTipoProva), m_diario(diario)
    {
        // Needed before the first write or read, since annota uses myDocument() without a null
        // check.
        setMyDocument(win);
    }
    void serialize(QDataStream& out) override
    {
        annota(QStringLiteral("write"));
        ElementoProva::serialize(out);
    }
    void deserialize(QDataStream& in) override
    {
        // The state is noted before the base class reads, so even a read that ends damaged leaves
        // its line. The bad status is set after the base has taken its fields, which makes the
        // stream status the one sign of failure.
        annota(QStringLiteral("read"));
        ElementoProva::deserialize(in);
        if (danneggia)
            in.setStatus(QDataStream::ReadCorruptData);
    }

    bool danneggia = false;

private:
    void annota(const QString& cosa)
    {
        // A line holds the action, the series and the object-file flag as 0 or 1. A window still
        // in the state set by occupaConUnFile would give "write 104 1".
        const MainWindow* win = myDocument();
        m_diario->append(QStringLiteral("%1 %2 %3").arg(cosa).arg(win->fileVersion()).arg(win->salvaApriOggetto));
    }
    // Not owned. Source and target append to the same list, which is how the order of write and
    // read can be checked.
    QStringList* m_diario;
};

void occupaConUnFile(MainWindow& win)
{
    win.setFileVersion(kSerieVecchia);
    win.salvaApriOggetto = true;
}

class TestMemoryCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothWindowsUseTheCurrentFormatAndGetTheirStateBack_data()
    {
        QTest::addColumn<bool>("unaFinestra");
        QTest::newRow("one window") << true;
        QTest::newRow("two windows") << false;
    }
    void bothWindowsUseTheCurrentFormatAndGetTheirStateBack()
    {
        QFETCH(bool, unaFinestra);
        MainWindow origine, altra;
        // With one window both names refer to origine, so a restore that handled source and target
        // separately must still end at the first state.
        MainWindow& destinazione = unaFinestra ? origine : altra;
        occupaConUnFile(origine);
        occupaConUnFile(destinazione);
        QStringList diario;
        ElementoOsservato sorgente(&origine, &diario);
        sorgente.setRect(1, 2, 3, 4);
        ElementoOsservato copia(&destinazione, &diario);

        const QString corrente = QString::number(serieDocumento);
        // The callback runs after the write and before the read, and its "between" entry in the
        // diary proves that order.
        QVERIFY(copiaInMemoria(&sorgente, &copia, "prova", [&] { diario.append(QStringLiteral("between")); }));
        QCOMPARE(diario, QStringList({QStringLiteral("write %1 0").arg(corrente), QStringLiteral("between"),
                                      QStringLiteral("read %1 0").arg(corrente)}));
        QCOMPARE(copia.rect(), QRectF(1, 2, 3, 4));
        for (const MainWindow* win : {&origine, &destinazione}) {
            QCOMPARE(win->fileVersion(), kSerieVecchia);
            QVERIFY(win->salvaApriOggetto);
        }
    }

    void copyThatCannotBeReadBackFailsAndRestoresTheWindow()
    {
        MainWindow win;
        occupaConUnFile(win);
        QStringList diario;
        ElementoOsservato sorgente(&win, &diario);
        ElementoOsservato copia(&win, &diario);
        copia.danneggia = true;
        // The expected warning has to be announced before the copy. The text must match exactly,
        // and the test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "prova: the copy could not be read back");
        QVERIFY(!copiaInMemoria(&sorgente, &copia, "prova"));
        QCOMPARE(win.fileVersion(), kSerieVecchia);
        QVERIFY(win.salvaApriOggetto);
    }

    void elementsWithoutAWindowAreCopiedToo()
    {
        // Plain ElementoProva objects are used because ElementoOsservato would dereference the
        // window that is absent here.
        ElementoProva sorgente(kTipoProva);
        sorgente.setRect(5, 6, 7, 8);
        sorgente.setCodice(QStringLiteral("C"));
        ElementoProva copia(kTipoProva);
        QVERIFY(copiaInMemoria(&sorgente, &copia, "prova"));
        QCOMPARE(copia.rect(), QRectF(5, 6, 7, 8));
        QCOMPARE(copia.codice(), QStringLiteral("C"));
    }
};

TAVEM_TEST(TestMemoryCopy)

} // namespace
} // namespace tst_memorycopy

#include "tst_memorycopy.moc"
