// One page of a PDF as an image: the page chosen, its pixel size as pdftoppm makes it,
// the dots per metre of the resolution, the white paper; and the files and resolutions
// that give no image, each with its reason.
#include "exchange/pdf/convertpdftoraster.h"
#include "tests/pdf/pdfprova.h"
#include "tests/testrunner.h"

#include <QFile>
#include <QTest>

namespace tst_convertpdftoraster {
namespace {

using tavemtest::kPaginaA4;
using tavemtest::kPaginaOrizzontale;
using tavemtest::PdfProva;

class TestConvertPdfToRaster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_file.valida());
        m_dueFogli = m_file.scrivi(QStringLiteral("due fogli.pdf"), {kPaginaA4, kPaginaOrizzontale});
        QVERIFY(!m_dueFogli.isEmpty());
    }

    void dotsPerMetreFollowTheResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("puntiPerMetro");
        QTest::newRow("72") << 72 << 2835;
        QTest::newRow("150") << 150 << 5906;
        QTest::newRow("300") << 300 << 11811;
    }
    void dotsPerMetreFollowTheResolution()
    {
        QFETCH(int, dpi);
        QFETCH(int, puntiPerMetro);
        QCOMPARE(puntiPerMetroDaDpi(OdUInt16(dpi)), puntiPerMetro);
        const QImage immagine = convertPdfToRaster(m_dueFogli, 1, OdUInt16(dpi));
        QVERIFY(!immagine.isNull());
        QCOMPARE(immagine.dotsPerMeterX(), puntiPerMetro);
        QCOMPARE(immagine.dotsPerMeterY(), puntiPerMetro);
    }

    // The page asked for, or the first past the end, with the pixel size pdftoppm gives it.
    void pageAndSizeAsPdftoppm_data()
    {
        QTest::addColumn<int>("chiesta");
        QTest::addColumn<int>("resa");
        QTest::newRow("page 1") << 1 << 1;
        QTest::newRow("page 2") << 2 << 2;
        QTest::newRow("page 5 of two gives page 1") << 5 << 1;
    }
    void pageAndSizeAsPdftoppm()
    {
        QFETCH(int, chiesta);
        QFETCH(int, resa);
        const QSize attese = m_file.dimensioniPdftoppm(m_dueFogli, resa, 150);
        if (attese.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to check the pixel size");
        const QImage immagine = convertPdfToRaster(m_dueFogli, OdUInt16(chiesta), 150);
        QCOMPARE(immagine.size(), attese);
    }

    // The page lies on opaque white paper: the block is black, the rest white.
    void pageOnOpaqueWhitePaper()
    {
        const QImage immagine = convertPdfToRaster(m_dueFogli, 1, 72);
        QVERIFY(!immagine.isNull());
        QCOMPARE(QColor(immagine.pixel(immagine.width() / 8, immagine.height() / 8)), QColor(Qt::black));
        QCOMPARE(immagine.pixel(immagine.width() - 2, immagine.height() - 2), qRgba(255, 255, 255, 255));
    }

    // No image, and a reason the user can read.
    void failuresGiveAReason_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("missing file") << QStringLiteral("manca.pdf") << 150 << QStringLiteral("il file non esiste");
        QTest::newRow("not a PDF") << QStringLiteral("testo.pdf") << 150
                                   << QStringLiteral("il file non è un PDF leggibile");
        QTest::newRow("resolution 0") << QStringLiteral("due fogli.pdf") << 0
                                      << QStringLiteral("la risoluzione deve essere maggiore di 0 dpi");
        QTest::newRow("too big to allocate") << QStringLiteral("due fogli.pdf") << 65535
                                             << QStringLiteral("troppo grande");
    }
    void failuresGiveAReason()
    {
        QFETCH(QString, nome);
        QFETCH(int, dpi);
        QFETCH(QString, motivo);
        QFile testo(m_file.percorso(QStringLiteral("testo.pdf")));
        QVERIFY(testo.open(QIODevice::WriteOnly));
        testo.write("non sono un PDF\n");
        testo.close();
        QString detto;
        const QImage immagine = convertPdfToRaster(m_file.percorso(nome), 1, OdUInt16(dpi), &detto);
        QVERIFY(immagine.isNull());
        QVERIFY2(detto.contains(motivo), qPrintable(detto));
    }

    void lockedPdfGivesAReason()
    {
        const QString protetto = m_file.protetto(m_dueFogli, QStringLiteral("protetto.pdf"));
        if (protetto.isEmpty())
            QSKIP("Ghostscript (gs) is needed to lock a PDF with a password");
        QString detto;
        QVERIFY(convertPdfToRaster(protetto, 1, 150, &detto).isNull());
        QCOMPARE(detto, QStringLiteral("il PDF è protetto da una password"));
    }

private:
    PdfProva m_file;
    QString m_dueFogli;
};

TAVEM_TEST(TestConvertPdfToRaster)

} // namespace
} // namespace tst_convertpdftoraster

#include "tst_convertpdftoraster.moc"
