// Printing a sheet onto a printer that writes PDF: the size of the drawing on paper,
// the pages a sheet takes and those a range picks, raster against vector, and the
// window as it was afterwards.
#include "core/tastiera.h"
#include "print/dialogstostampando.h"
#include "print/grigliapagine.h"
#include "tests/print/finestrastampaprova.h"
#include "tests/testrunner.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavemtest;

namespace tst_stampatavola {
namespace {

int pagineDi(const QString& pdf)
{
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The window's normal state after any print.
void finestraComePrima(FinestraStampa& fs, PrintLayoutWindow* f, bool pagineMostrate)
{
    QCOMPARE(f->scene()->backgroundBrush().color(), QColor(Qt::lightGray));
    QCOMPARE(f->mostraPagine(), pagineMostrate);
    for (QGraphicsItem* l : f->foglioItem()->childItems())
        QCOMPARE(l->isVisible(), pagineMostrate);
    for (TipoLayoutPiano* lp : fs.tavola()->layoutPiano) {
        QVERIFY(lp->mypicture->mostraAssi());
        QCOMPARE(lp->mypicture->scene(), f->scene());
        QVERIFY(!lp->mypicture->picture().isNull());
    }
    QCOMPARE(fs.win.scalaStampa(), 1.0);
    QCOMPARE(fs.win.coeffSpessoriStampa, 1.0);
    QVERIFY(!fs.win.m_stoStampando);
    QVERIFY(f->updatesEnabled());
}

// Centres of the first and last dark runs along the middle row of the dark area.
QPair<qreal, qreal> bordiOrizzontali(const QImage& pagina, int soglia)
{
    const QRect area = areaScura(pagina, soglia);
    const QImage g = pagina.convertToFormat(QImage::Format_Grayscale8);
    const uchar* riga = g.constScanLine(area.center().y());
    auto centro = [&](int da, int passo) {
        int x = da;
        while (riga[x] >= soglia)
            x += passo;
        const int inizio = x;
        while (x >= 0 && x < g.width() && riga[x] < soglia)
            x += passo;
        return (inizio + x - passo) / 2.0;
    };
    return {centro(area.left(), 1), centro(area.right(), -1)};
}


class TestStampaTavola : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils is not installed: the printed pages cannot be read back");
    }

    // The page grid: a sheet 0.04 inch past a page stays on one column, 0.06 takes two;
    // a range picks pages row by row from the top.
    void pageGrid()
    {
        QCOMPARE(grigliaPagine::dimensioni(QSizeF(8.04, 10), QSizeF(8, 10)), QSize(1, 1));
        QCOMPARE(grigliaPagine::dimensioni(QSizeF(8.06, 10), QSizeF(8, 10)), QSize(2, 1));
        QCOMPARE(grigliaPagine::dimensioni(QSizeF(0.04, 10), QSizeF(8, 10)), QSize(0, 1));
        QCOMPARE(grigliaPagine::pagine(QSize(2, 2), 2, 3), (QList<QPoint>{QPoint(1, 0), QPoint(0, 1)}));
        QCOMPARE(grigliaPagine::pagine(QSize(2, 1), 0, 0), (QList<QPoint>{QPoint(0, 0), QPoint(1, 0)}));
    }

    // A 10 m square at 1:100 on an A4 sheet is 10 cm on paper: 283 px at 72 dpi, in
    // vector and in raster print alike; the window is as before afterwards.
    void printedSquareKeepsItsSize()
    {
        QTemporaryDir cartella;
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        fs.win.m_fastPrint = true;
        const DialoghiStampa dialoghi;

        const QString vettoriale = cartella.filePath(QStringLiteral("vettoriale.pdf"));
        fs.stampaSu(vettoriale);
        f->on_actionStampa_triggered();
        QCOMPARE(dialoghi.nomi, QStringList{QStringLiteral("DialogFastPrint")});
        QVERIFY(fs.prompter.avvisi.contains(QStringLiteral("Stampa in modo vettoriale")));
        QCOMPARE(pagineDi(vettoriale), 1);
        const QImage v = paginaPdf(vettoriale, 72);
        QVERIFY(!v.isNull());
        QVERIFY(!areaScura(v, 250).isEmpty());
        const auto bordiV = bordiOrizzontali(v, 250);
        QVERIFY2(qAbs(bordiV.second - bordiV.first - 283.46) <= 1.0,
                 qPrintable(QString::number(bordiV.second - bordiV.first)));
        finestraComePrima(fs, f, true);
        QCOMPARE(fs.win.printer->outputFileName(), QString());

        fs.win.m_vectorialPrinting = false;
        const QString raster = cartella.filePath(QStringLiteral("raster.pdf"));
        fs.stampaSu(raster);
        f->on_checkBox_mostrapagine_clicked(false);
        f->on_actionStampa_triggered();
        QCOMPARE(pagineDi(raster), 1);
        const QImage r = paginaPdf(raster, 72);
        const QRect areaV = areaScura(v, 250);
        const QRect areaR = areaScura(r, 250);
        for (int i = 0; i < 4; ++i) {
            const int dv = QList<int>{areaV.left(), areaV.right(), areaV.top(), areaV.bottom()}.at(i);
            const int dr = QList<int>{areaR.left(), areaR.right(), areaR.top(), areaR.bottom()}.at(i);
            QVERIFY2(qAbs(dv - dr) <= 1, qPrintable(QStringLiteral("edge %1: %2 against %3").arg(i).arg(dr).arg(dv)));
        }
        finestraComePrima(fs, f, false);
    }

    // Pages: a sheet 1.5 pages high prints on 2, a range of 2 to 3 on a 2 x 2 grid on
    // 2; Alt forces vector printing; a cancelled dialog prints nothing.
    void pagesOfTheSheet_data()
    {
        QTest::addColumn<qreal>("larghe");
        QTest::addColumn<qreal>("alte");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("pagine");
        QTest::newRow("1.5 high") << 1.0 << 1.5 << 0 << 0 << 2;
        QTest::newRow("2 x 2, pages 2-3") << 2.0 << 2.0 << 2 << 3 << 2;
        QTest::newRow("2 x 2") << 2.0 << 2.0 << 0 << 0 << 4;
    }
    void pagesOfTheSheet()
    {
        QFETCH(qreal, larghe);
        QFETCH(qreal, alte);
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(int, pagine);
        QTemporaryDir cartella;
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        fs.win.m_fastPrint = true;
        const QRectF pagina = fs.win.printer->pageLayout().paintRect(QPageLayout::Millimeter);
        fs.tavola()->foglio = QRectF(0, 0, pagina.width() / 10 * larghe, pagina.height() / 10 * alte);
        f->ricostruisciFoglio();
        const DialoghiStampa dialoghi;
        const QString file = cartella.filePath(QStringLiteral("pagine.pdf"));
        fs.stampaSu(file);
        if (da > 0)
            fs.win.printer->setFromTo(da, a);
        f->on_actionStampa_triggered();
        QCOMPARE(pagineDi(file), pagine);
    }

    // Alt alone forces vector printing; Alt with another key follows the setting.
    void altForcesVectorPrinting()
    {
        QTemporaryDir cartella;
        FinestraStampa fs;
        PrintLayoutWindow* f = fs.apri();
        fs.win.m_fastPrint = true;
        fs.win.m_vectorialPrinting = false;
        const DialoghiStampa dialoghi;
        for (const Qt::KeyboardModifiers tasti : {Qt::KeyboardModifiers(Qt::AltModifier),
                                                  Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)}) {
            tastiera::imposta([tasti] { return tasti; });
            fs.prompter.avvisi.clear();
            fs.stampaSu(cartella.filePath(QStringLiteral("alt.pdf")));
            f->on_actionStampa_triggered();
            tastiera::ripristina();
            QCOMPARE(fs.prompter.avvisi.contains(QStringLiteral("Stampa in modo vettoriale")),
                     tasti == Qt::AltModifier);
        }
    }

    void cancelledDialogPrintsNothing()
    {
        QTemporaryDir cartella;
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        for (bool vettoriale : {true, false}) {
            fs.win.m_vectorialPrinting = vettoriale;
            const DialoghiStampa dialoghi(false);
            const QString file = cartella.filePath(QStringLiteral("annullata.pdf"));
            fs.stampaSu(file);
            f->on_actionStampa_triggered();
            QCOMPARE(dialoghi.nomi, QStringList{QStringLiteral("QPrintDialog")});
            QVERIFY(!QFile::exists(file));
            finestraComePrima(fs, f, true);
        }
    }

    // A printer that cannot be written is told to the user; the window comes back.
    void unwritablePrinterIsTold()
    {
        FinestraStampa fs;
        fs.quadrato(fs.win.piano, 1000);
        PrintLayoutWindow* f = fs.apri();
        fs.win.m_fastPrint = true;
        const DialoghiStampa dialoghi;
        for (bool vettoriale : {true, false}) {
            fs.win.m_vectorialPrinting = vettoriale;
            fs.stampaSu(QStringLiteral("/nonexistent-folder/x.pdf"));
            fs.prompter.avvisi.clear();
            f->on_actionStampa_triggered();
            QVERIFY2(fs.prompter.avvisi.contains(QStringLiteral("Non è possibile avviare la stampa.")),
                     qPrintable(fs.prompter.avvisi.join('|')));
            finestraComePrima(fs, f, true);
        }
    }

    // The progress box reads value over maximum, 0/10 untouched.
    void progressBox()
    {
        DialogStoStampando d;
        QCOMPARE(d.testoAvanzamento(), QStringLiteral("0/10"));
        d.setMaximum(3);
        d.setValue(2);
        QCOMPARE(d.testoAvanzamento(), QStringLiteral("2/3"));
    }
};

TAVEM_TEST(TestStampaTavola)

} // namespace
} // namespace tst_stampatavola

#include "tst_stampatavola.moc"
