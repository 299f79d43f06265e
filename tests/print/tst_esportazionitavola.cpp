// The sheet written to files and read back by other programs: the PDF page size, the
// image's pixels (python3-pil), the SVG rendered by rsvg-convert, and the drawing export
// with one layer per placed floor (python3-ezdxf).
#include "exchange/dialogs/dialogexportdxfdwg.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/print/finestrastampaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavemtest;

namespace tst_esportazionitavola {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// What python3-pil reads of an image: its size, the box of its dark pixels and the
// grey pixels (page lines) along column `colonna`.
struct LetturaPil {
    QSize dimensione;
    QRect scuro;
    int grigiInColonna = 0;
};

LetturaPil leggiConPil(const QString& file, int colonna)
{
    const QString script = QStringLiteral(
        "import sys\nfrom PIL import Image\nim=Image.open(sys.argv[1]).convert('L')\n"
        "w,h=im.size\nbb=im.point(lambda v: 255 if v<100 else 0).getbbox() or (0,0,0,0)\n"
        "c=int(sys.argv[2])\ng=sum(1 for y in range(h) if 130<=im.getpixel((c,y))<=215)\n"
        "print(w,h,bb[0],bb[1],bb[2],bb[3],g)\n");
    const QStringList v = esegui(kPython, {QStringLiteral("-c"), script, file, QString::number(colonna)})
                              .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    LetturaPil l;
    if (v.size() == 7) {
        l.dimensione = QSize(v.at(0).toInt(), v.at(1).toInt());
        l.scuro = QRect(QPoint(v.at(2).toInt(), v.at(3).toInt()), QPoint(v.at(4).toInt() - 1, v.at(5).toInt() - 1));
        l.grigiInColonna = v.at(6).trimmed().toInt();
    }
    return l;
}

// A 21 x 29.7 cm sheet holding a 10 m square at 1:100, its corner 0.05 cm in from the
// sheet's bottom-left; the page lines at 0 and at 19 cm across.
PrintLayoutWindow* foglioA4(FinestraStampa& fs)
{
    fs.quadrato(fs.win.piano, 1000);
    PrintLayoutWindow* f = fs.apri();
    fs.tavola()->foglio = QRectF(0, 0, 21, 29.7);
    f->ricostruisciFoglio();
    f->disegnaPagine();
    return f;
}


class TestEsportazioniTavola : public QObject
{
    Q_OBJECT

private slots:
    // PDF: one page of 210 x 297 mm, matched to A4, without page lines; a name typed
    // without ".pdf" gets it.
    void pdfPageIsTheSheet()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir cartella;
        FinestraStampa fs;
        PrintLayoutWindow* f = foglioA4(fs);
        fs.prompter.fileScelto = cartella.filePath(QStringLiteral("tavola"));
        f->on_actionPDF_triggered();
        const QString pdf = fs.prompter.fileScelto + QStringLiteral(".pdf");
        const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("(A4)"))
                     && info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        QVERIFY(!fs.win.m_stoStampando);
        QCOMPARE(fs.win.scalaStampa(), 1.0);
        QVERIFY(f->foglioItem()->isVisible());
        // At 100 dpi the page line at 19 cm would be column 748: the column is clean.
        const QImage pagina = paginaPdf(pdf, 100);
        QCOMPARE(pagina.width(), 827);
        const QImage g = pagina.convertToFormat(QImage::Format_Grayscale8);
        int grigi = 0;
        for (int y = 0; y < g.height(); ++y)
            grigi += g.pixelColor(748, y).value() < 230 ? 1 : 0;
        QCOMPARE(grigi, 0);
        // The square: 10 cm = 394 px at 100 dpi, its corner near the sheet's.
        const QRect quadrato = areaScura(pagina, 100);
        QVERIFY2(qAbs(quadrato.width() - 394) <= 2, qPrintable(QString::number(quadrato.width())));
        QVERIFY(qAbs(quadrato.bottom() - (pagina.height() - 2)) <= 2);
    }

    // Image: 2100 x 2970 px read back by python3-pil, the square where the sheet has it
    // and the page line at 19 cm drawn; SVG rendered to the same width: the sheet's
    // proportions and the square in the same place.
    void imageAndSvgShowTheSheet()
    {
        if (QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import PIL")}) != 0
            || QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
            QSKIP("python3-pil or librsvg2-bin is not installed");
        QTemporaryDir cartella;
        FinestraStampa fs;
        PrintLayoutWindow* f = foglioA4(fs);
        const QString png = cartella.filePath(QStringLiteral("tavola.png"));
        fs.prompter.fileScelto = png;
        f->on_actionImmagine_triggered();
        QVERIFY2(fs.prompter.avvisi.isEmpty(), qPrintable(fs.prompter.avvisi.join('|')));
        QVERIFY(fs.prompter.filtri.contains(QStringLiteral("png (*.png)")));
        const LetturaPil immagine = leggiConPil(png, 1900);
        QCOMPARE(immagine.dimensione, QSize(2100, 2970));
        QVERIFY2(qAbs(immagine.scuro.left() - 5) <= 2 && qAbs(immagine.scuro.right() - 1005) <= 2
                     && qAbs(immagine.scuro.bottom() - 2965) <= 2 && qAbs(immagine.scuro.top() - 1965) <= 2,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(immagine.scuro.left())
                                .arg(immagine.scuro.top())
                                .arg(immagine.scuro.right())
                                .arg(immagine.scuro.bottom())));
        QVERIFY(immagine.grigiInColonna > 2000);
        QCOMPARE(fs.win.scalaStampa(), 1.0);

        const QString svg = cartella.filePath(QStringLiteral("tavola.svg"));
        fs.prompter.fileScelto = cartella.filePath(QStringLiteral("tavola"));
        const QRectF scena = f->scene()->sceneRect();
        f->on_actionSVG_triggered();
        QCOMPARE(f->scene()->sceneRect(), scena);
        const QString resa = cartella.filePath(QStringLiteral("svg.png"));
        QCOMPARE(QProcess::execute(QStringLiteral("rsvg-convert"),
                                   {QStringLiteral("-w"), QStringLiteral("2100"), QStringLiteral("-o"), resa, svg}),
                 0);
        const LetturaPil vettoriale = leggiConPil(resa, 1900);
        QVERIFY(qAbs(vettoriale.dimensione.height() - 2970) <= 3);
        for (int i = 0; i < 4; ++i) {
            const int a = QList<int>{immagine.scuro.left(), immagine.scuro.top(), immagine.scuro.right(),
                                     immagine.scuro.bottom()}.at(i);
            const int b = QList<int>{vettoriale.scuro.left(), vettoriale.scuro.top(), vettoriale.scuro.right(),
                                     vettoriale.scuro.bottom()}.at(i);
            QVERIFY2(qAbs(a - b) <= 4, qPrintable(QStringLiteral("edge %1: %2 against %3").arg(i).arg(b).arg(a)));
        }
        QVERIFY(vettoriale.grigiInColonna > 2000);
    }

    // Refusals: no name, a suffix no writer knows; an older file stays whole.
    void imageRefusalsKeepTheOldFile()
    {
        QTemporaryDir cartella;
        FinestraStampa fs;
        PrintLayoutWindow* f = foglioA4(fs);
        f->on_actionImmagine_triggered();
        QCOMPARE(fs.prompter.avvisi, QStringList{QStringLiteral("File non aperto|File vuoto")});
        const QString vecchio = cartella.filePath(QStringLiteral("tavola.xyz"));
        {
            QFile file(vecchio);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("vecchio");
        }
        fs.prompter.fileScelto = vecchio;
        f->on_actionImmagine_triggered();
        QCOMPARE(fs.prompter.avvisi.size(), 2);
        QFile file(vecchio);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("vecchio"));
        fs.prompter.fileScelto = QStringLiteral("/nonexistent-folder/tavola.png");
        f->on_actionPDF_triggered();
        f->on_actionSVG_triggered();
        QCOMPARE(fs.prompter.avvisi.size(), 4);
        QCOMPARE(fs.win.scalaStampa(), 1.0);
    }

    // Two floors placed at 1:50 and 1:100 of a 1:100 drawing: one layer each, named
    // after the floor (blanks become underscores in layer names), its geometry at its sheet offset and scaled 2 and 1. The same
    // floor placed twice is refused and nothing is written.
    void drawingExportHasOneLayerPerFloor()
    {
        if (!ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3");
        QTemporaryDir cartella;
        FinestraStampa fs;
        CTipoLucRec* primo = fs.nuovoPiano(QStringLiteral("Primo piano"));
        new CTipoSegRec(QLineF(0, 0, 100, 0), fs.win.piano, &fs.win);
        new CTipoSegRec(QLineF(0, 0, 100, 0), primo, &fs.win);
        // The sheet as the document reader leaves it: placements with pictures not yet recorded.
        auto* t = new TipoLayout(&fs.win);
        t->nome = QStringLiteral("Pianta");
        t->foglio = QRectF(0, 0, 42, 29.7);
        const QList<QPair<CTipoLucRec*, qreal>> posti{{fs.win.piano, 50}, {primo, 100}};
        for (const auto& posto : posti) {
            auto* lp = new TipoLayoutPiano(&fs.win);
            lp->piano = posto.first;
            lp->indexPiano = fs.win.indexLayer(posto.first);
            auto* p = new PictureGraphicsItem(nullptr);
            p->setParent(lp);
            p->setLayoutPiano(lp);
            p->setIndexPiano(lp->indexPiano);
            p->setScalaRiferimento(posto.second);
            p->setScale(kPixelCmProva / posto.second);
            p->setPos(posto.second == 50 ? QPointF(300, -400) : QPointF(2000, -1000));
            lp->mypicture = p;
            t->layoutPiano << lp;
        }
        fs.win.layoutList << t;
        PrintLayoutWindow* f = fs.apri();
        QCOMPARE(f->scene()->pictures().size(), 2);

        fs.prompter.fileScelto = cartella.filePath(QStringLiteral("tavola.dxf"));
        {
            const RispostaDialogo<DialogExportDxfDwg> risposta([](DialogExportDxfDwg* d) {
                d->findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"))->setCurrentIndex(1);
                d->findChild<QComboBox*>(QStringLiteral("comboBox_Versione"))->setCurrentIndex(3);
                d->accept();
            });
            f->on_actionDWH_DXF_triggered();
            QCOMPARE(risposta.risposte, 1);
        }
        const LetturaEzdxf dxf = leggiConEzdxf(fs.prompter.fileScelto);
        QVERIFY2(dxf.letto, qPrintable(dxf.errore));
        QStringList nomiLayer;
        for (const LayerEzdxf& l : dxf.layers)
            nomiLayer << l.nome;
        QVERIFY2(dxf.layer(QStringLiteral("Piano_terra")), qPrintable(nomiLayer.join('|')));
        QVERIFY(dxf.layer(QStringLiteral("Primo_piano")));
        QMap<QString, QLineF> linee;
        for (const EntitaEzdxf& e : dxf.entitaDiTipo(QStringLiteral("LINE"))) {
            const QJsonArray a = e.dati.value(QStringLiteral("start")).toArray();
            const QJsonArray b = e.dati.value(QStringLiteral("end")).toArray();
            linee[e.layer] = QLineF(a.at(0).toDouble(), a.at(1).toDouble(), b.at(0).toDouble(), b.at(1).toDouble());
        }
        QCOMPARE(linee.size(), 2);
        QVERIFY2(qAbs(linee.value(QStringLiteral("Piano_terra")).length() - 2 * linee.value(QStringLiteral("Primo_piano")).length()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(linee.value(QStringLiteral("Piano_terra")).length()).arg(linee.value(QStringLiteral("Primo_piano")).length())));
        // Each floor's origin lands where its picture lies on the sheet, in units of the
        // drawing's natural scale: paper cm x 100, y upward.
        QCOMPARE(linee.value(QStringLiteral("Piano_terra")).p1(), QPointF(300, 400));
        QCOMPARE(linee.value(QStringLiteral("Primo_piano")).p1(), QPointF(2000, 1000));

        // The same floor twice.
        QFile::remove(fs.prompter.fileScelto);
        t->layoutPiano.last()->piano = fs.win.piano;
        t->layoutPiano.last()->mypicture->setIndexPiano(0);
        fs.prompter.richieste.clear();
        f->on_actionDWH_DXF_triggered();
        QCOMPARE(fs.prompter.avvisi.last(),
                 QStringLiteral("Ci sono piani impaginati con lo stesso nome.\nL'esportazione non è possibile."));
        QVERIFY(fs.prompter.richieste.isEmpty());
        QVERIFY(!QFile::exists(fs.prompter.fileScelto));
    }
};

TAVEM_TEST(TestEsportazioniTavola)

} // namespace
} // namespace tst_esportazionitavola

#include "tst_esportazionitavola.moc"
