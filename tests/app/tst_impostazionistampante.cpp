// The printer's settings as a document carries them: the record's bytes field by field,
// what reading gives back to the printer and what it leaves as this system has it.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDataStream>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>

namespace tst_impostazionistampante {
namespace {

using tavemtest::readBytes;
using tavemtest::writeBytes;

// The record's fields as a document holds them, with the values a test changes.
struct Registro {
    QString nome;
    qint32 larghezza = 595;
    qint32 altezza = 842;
    qint32 copie = 1;
    QString fileUscita;
    qint32 formatoUscita = QPrinter::PdfFormat;
    QString programma;
    double margini[4] = {0, 0, 0, 0};
};

QByteArray bytesDi(const Registro& r)
{
    return writeBytes([&](QDataStream& o) {
        o << qint32(123) << r.nome << r.larghezza << r.altezza << qint32(1) << qint32(QPrinter::Color) << r.copie
          << QStringLiteral("Studio") << QStringLiteral("Tavola") << qint32(QPrinter::DuplexNone) << qint32(1)
          << qint32(0) << qint32(QPageLayout::Portrait) << r.fileUscita << r.formatoUscita
          << qint32(QPrinter::FirstPageFirst) << qint32(QPrinter::Auto) << r.programma << qint32(QPrinter::AllPages)
          << r.nome << qint32(300) << r.margini[0] << r.margini[1] << r.margini[2] << r.margini[3];
    });
}

// A printer that writes to PDF, so that the test needs no printer of the system.
void preparaPdf(QPrinter& p)
{
    p.setOutputFormat(QPrinter::PdfFormat);
}

class TestImpostazioniStampante : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every field in its place and type: a document of another build reads the same.
    void theRecordsFieldsMatchTheirBytes()
    {
        QPrinter p(QPrinter::HighResolution);
        preparaPdf(p);
        p.setOutputFileName(QStringLiteral("/tmp/tavola.pdf"));
        p.setPageSize(QPageSize(QPageSize::A3));
        p.setPageOrientation(QPageLayout::Landscape);
        p.setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter);
        p.setCollateCopies(false);
        p.setColorMode(QPrinter::GrayScale);
        p.setCopyCount(3);
        p.setCreator(QStringLiteral("Studio"));
        p.setDocName(QStringLiteral("Tavola 2"));
        p.setDuplex(QPrinter::DuplexLongSide);
        p.setFontEmbeddingEnabled(false);
        p.setFullPage(true);
        p.setPageOrder(QPrinter::LastPageFirst);
        p.setPrintProgram(QStringLiteral("lp"));
        p.setPrintRange(QPrinter::PageRange);
        p.setResolution(600);

        const QByteArray atteso = writeBytes([&](QDataStream& o) {
            // The page size in points is portrait's whatever the orientation.
            o << qint32(123) << p.printerName() << qint32(842) << qint32(1191) << qint32(0)
              << qint32(QPrinter::GrayScale) << qint32(3) << QStringLiteral("Studio") << QStringLiteral("Tavola 2")
              << qint32(p.duplex()) << qint32(0) << qint32(1) << qint32(QPageLayout::Landscape)
              << QStringLiteral("/tmp/tavola.pdf") << qint32(QPrinter::PdfFormat) << qint32(QPrinter::LastPageFirst)
              << qint32(p.paperSource()) << p.printProgram() << qint32(QPrinter::PageRange) << p.printerName()
              << qint32(600) << 10.0 << 12.0 << 14.0 << 16.0;
        });
        const QByteArray scritto = writeBytes([&](QDataStream& o) { o << p; });
        QVERIFY2(scritto == atteso, qPrintable(tavemtest::hexDump(scritto) + QStringLiteral("\n--\n")
                                               + tavemtest::hexDump(atteso)));
    }

    // The margins are read past, to the record's last byte, and the printer keeps its
    // own; where the output goes and the print program stay this system's.
    void readingKeepsTheSystemsChoices()
    {
        Registro r;
        r.fileUscita = QStringLiteral("/home/altri/.bashrc.pdf");
        r.programma = QStringLiteral("/bin/rm");
        r.margini[0] = 40;
        r.margini[1] = 41;
        r.margini[2] = 42;
        r.margini[3] = 43;
        r.copie = 2;

        QPrinter p(QPrinter::HighResolution);
        preparaPdf(p);
        p.setPageMargins(QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
        const QString programmaPrima = p.printProgram();
        bool tutto = false;
        QCOMPARE(readBytes(bytesDi(r), [&](QDataStream& in) { in >> p; }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);

        QCOMPARE(p.copyCount(), 2);
        QCOMPARE(p.docName(), QStringLiteral("Tavola"));
        QCOMPARE(p.resolution(), 300);
        QCOMPARE(p.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
        QVERIFY(p.outputFileName().isEmpty());
        QCOMPARE(p.printProgram(), programmaPrima);
    }

    // A damaged copy count cannot start a printer on thousands of sheets, nor on none.
    void theCopyCountIsBounded_data()
    {
        QTest::addColumn<qint32>("scritte");
        QTest::addColumn<int>("lette");
        QTest::newRow("two") << qint32(2) << 2;
        QTest::newRow("none") << qint32(0) << 1;
        QTest::newRow("negative") << qint32(-4) << 1;
        QTest::newRow("a million") << qint32(1000000) << 999;
    }
    void theCopyCountIsBounded()
    {
        QFETCH(qint32, scritte);
        QFETCH(int, lette);
        Registro r;
        r.copie = scritte;
        QPrinter p(QPrinter::HighResolution);
        preparaPdf(p);
        QCOMPARE(readBytes(bytesDi(r), [&](QDataStream& in) { in >> p; }), QDataStream::Ok);
        QCOMPARE(p.copyCount(), lette);
    }

    // A paper of its own comes back as the standard size it nearly is, else as itself.
    void aCustomPaperComesBackAsTheNearestStandardSize_data()
    {
        QTest::addColumn<QSize>("punti");
        QTest::addColumn<int>("formato");
        QTest::addColumn<QSize>("letti");
        QTest::newRow("A4 exactly") << QSize(595, 842) << int(QPageSize::A4) << QSize(595, 842);
        QTest::newRow("nearly A4") << QSize(597, 844) << int(QPageSize::A4) << QSize(595, 842);
        QTest::newRow("nearly A3") << QSize(840, 1190) << int(QPageSize::A3) << QSize(842, 1191);
        QTest::newRow("far from any") << QSize(500, 500) << int(QPageSize::Custom) << QSize(500, 500);
    }
    void aCustomPaperComesBackAsTheNearestStandardSize()
    {
        QFETCH(QSize, punti);
        QFETCH(int, formato);
        QFETCH(QSize, letti);
        Registro r;
        r.larghezza = punti.width();
        r.altezza = punti.height();
        QPrinter p(QPrinter::HighResolution);
        preparaPdf(p);
        QCOMPARE(readBytes(bytesDi(r), [&](QDataStream& in) { in >> p; }), QDataStream::Ok);
        QCOMPARE(int(p.pageLayout().pageSize().id()), formato);
        QCOMPARE(p.pageLayout().pageSize().sizePoints(), letti);
    }
};

TAVEM_TEST(TestImpostazioniStampante)

} // namespace
} // namespace tst_impostazionistampante

#include "tst_impostazionistampante.moc"
