// "Converti PDF ...": its options box, the page's content as elements of an imported
// drawing on the current floor, the result texts of what cannot be imported, and the
// command leaving nothing behind: no pictures' folder, no attached conversions.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dialogs/dialogimportpdfoptions.h"
#include "exchange/dxfimport/oddbentity_dumper.h"
#include "exchange/pdf/risultatoimportpdf.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxclass.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/pdf/pdfprova.h"
#include "tests/pdf/pdfvettoriale.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace tst_convertipdf {
namespace {

using namespace tavemtest;
using RispostaOpzioniPdf = RispostaDialogo<DialogImportPdfOptions>;

// Stands in for the user at the file chooser: it answers with the path set beforehand in `scelto`
// and keeps a record of what was asked. Tests that run the command declare it before the window,
// so it is destroyed after the window.
class PrompterPdf : public PrompterPagina
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Caption, folder and filter go into one string, so onlyThePdfSuffix can check the caption
        // with startsWith and the filter with endsWith while leaving the folder in the middle
        // open.
        richieste << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return scelto;
    }
    // Must be set before the command is triggered. Left empty it plays a cancelled chooser, as in
    // the first run of cancelLeavesNothing.
    QString scelto;
    QStringList richieste;
};

// The elements of the imported drawings under the floor, at any depth.
template <class T>
QList<T*> elementiImportati(QGraphicsItem* piano)
{
    QList<T*> trovati;
    // A std::function rather than `auto`, because the lambda calls itself by name. A match is
    // still descended into, so a T nested inside another T is listed too, after its parent.
    std::function<void(QGraphicsItem*)> visita = [&](QGraphicsItem* item) {
        for (QGraphicsItem* figlio : item->childItems()) {
            if (auto* e = dynamic_cast<T*>(figlio))
                trovati << e;
            visita(figlio);
        }
    };
    // The walk starts below the floor's direct DXFGraphicsItem children. Elements lying on the
    // floor itself are left out, so the counts speak for the import alone.
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (dynamic_cast<DXFGraphicsItem*>(figlio))
            visita(figlio);
    }
    return trovati;
}

// Looks at direct children of the floor without descending, unlike elementiImportati. The
// comparison adds 1 for a drawing and 0 for any other item.
int disegniImportati(QGraphicsItem* piano)
{
    int n = 0;
    for (QGraphicsItem* figlio : piano->childItems())
        n += dynamic_cast<DXFGraphicsItem*>(figlio) != nullptr;
    return n;
}

// Looks both conversion classes up by name in the runtime class registry. One of them still being
// registered is enough to make this false, so the tests use it to see that the command has undone
// its own set-up, after success, cancel and failure alike.
bool conversioniStaccate()
{
    return !odrxFindClass(OdString(L"OdDbEntity_Dumper")) && !odrxFindClass(OdString(L"OdDbObject_Dumper"));
}

// Runs the command on `pdf` with the options box set by `imposta` and accepted.
void converti(FinestraPagina& win, PrompterPdf& prompter, const QString& pdf,
              const std::function<void(DialogImportPdfOptions*)>& imposta = {})
{
    prompter.scelto = pdf;
    // The answer has to be in place before the trigger: the box opens and closes inside that call,
    // and the callers check the results as soon as converti returns.
    const RispostaOpzioniPdf risposta([&](DialogImportPdfOptions* d) {
        // The default `imposta` is an empty std::function, and calling one throws
        // std::bad_function_call. Without it the box is accepted with its initial values.
        if (imposta)
            imposta(d);
        // Accepting comes after `imposta`, so the command reads the values the test has set.
        d->accept();
    });
    win.on_actionConverti_PDF_triggered();
}

// Takes text and not a number, so that optionsEntries can also type entries that are no valid
// number. The field is found by its object name, and renaming it in the form makes findChild
// return null here.
void scala(DialogImportPdfOptions* d, const QString& testo)
{
    d->findChild<QLineEdit*>(QStringLiteral("lineEdit_scale"))->setText(testo);
}

// The tests that run the command build their own prompter, window and temporary folder, so no
// drawing or warning carries over from one to the next. What they do share is the process-wide
// state, the class registry and the environment, which is why several end by checking that the
// conversions are detached.
class TestConvertiPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Accepted as it opens: page 1, scale 100, rotation 0, ten switches on and four off.
    void optionsDefaults()
    {
        DialogImportPdfOptions d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Parametri PDF"));
        QCOMPARE(d.numeroPagina(), 1);
        QCOMPARE(d.scala(), 100.0);
        QCOMPARE(d.rotazione(), 0.0);
        using Accesso = bool (DialogImportPdfOptions::*)() const;
        // Pointers to the getters let one loop check every switch. A pointer has no printable
        // name, so a failure reports the position in this table, counted from 0: "5" is `widgets`,
        // "11" is `clipping`.
        const QList<QPair<Accesso, bool>> interruttori = {
            {&DialogImportPdfOptions::vectorGeom, true},      {&DialogImportPdfOptions::solidFill, true},
            {&DialogImportPdfOptions::trueTypeText, true},    {&DialogImportPdfOptions::rasterImage, true},
            {&DialogImportPdfOptions::shadingObject, true},   {&DialogImportPdfOptions::widgets, false},
            {&DialogImportPdfOptions::joinSegArc, true},      {&DialogImportPdfOptions::convertSolidFillHatches, true},
            {&DialogImportPdfOptions::lineWeight, true},      {&DialogImportPdfOptions::ottimizzazione2D, true},
            {&DialogImportPdfOptions::useRgbColor, true},     {&DialogImportPdfOptions::clipping, false},
            {&DialogImportPdfOptions::clipPageBorder, false}, {&DialogImportPdfOptions::clipImage, false},
        };
        for (int i = 0; i < interruttori.size(); ++i)
            QVERIFY2((d.*interruttori[i].first)() == interruttori[i].second, qPrintable(QString::number(i)));
        auto* rotazione = d.findChild<QComboBox*>(QStringLiteral("comboBox_rotation"));
        QCOMPARE(rotazione->count(), 4);
        // Entry 1 of the box is 90 degrees. The rotated row of lineByScaleAndRotation relies on
        // this same index.
        rotazione->setCurrentIndex(1);
        QCOMPARE(d.rotazione(), 90.0);
    }

    // The scale is read as a number or is 0; the page stays within 1 and 9999.
    void optionsEntries_data()
    {
        QTest::addColumn<QString>("scala");
        QTest::addColumn<double>("attesa");
        QTest::newRow("decimal point") << QStringLiteral("1.5") << 1.5;
        // A comma makes the whole entry invalid: the result is 0, not the 1 that stands before the
        // comma.
        QTest::newRow("decimal comma") << QStringLiteral("1,5") << 0.0;
        QTest::newRow("not a number") << QStringLiteral("cento") << 0.0;
    }
    void optionsEntries()
    {
        QFETCH(QString, scala);
        QFETCH(double, attesa);
        DialogImportPdfOptions d;
        // The qualified name is needed because QFETCH has just declared a local `scala`, which
        // hides the helper function.
        tst_convertipdf::scala(&d, scala);
        QCOMPARE(d.scala(), attesa);
        auto* pagina = d.findChild<QSpinBox*>(QStringLiteral("spinBox_numPag"));
        // QSpinBox pulls a value outside its range to the nearest limit without an error, so 0
        // comes back as 1 and, further down, 10000 as 9999.
        pagina->setValue(0);
        QCOMPARE(d.numeroPagina(), 1);
        pagina->setValue(10000);
        QCOMPARE(d.numeroPagina(), 9999);
    }

    // A 72-point line is 2.54 cm at scale 1, 254 cm at 100; rotation 90 turns it.
    void lineByScaleAndRotation_data()
    {
        QTest::addColumn<QString>("scala");
        QTest::addColumn<int>("rotazione"); // entry of the box
        QTest::addColumn<double>("lunghezza");
        QTest::addColumn<bool>("verticale");
        QTest::newRow("scale 1") << QStringLiteral("1") << 0 << 2.54 << false;
        QTest::newRow("scale 100") << QStringLiteral("100") << 0 << 254.0 << false;
        QTest::newRow("scale 1, rotation 90") << QStringLiteral("1") << 1 << 2.54 << true;
    }
    void lineByScaleAndRotation()
    {
        QFETCH(QString, scala);
        QFETCH(int, rotazione);
        QFETCH(double, lunghezza);
        QFETCH(bool, verticale);
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("linea.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice}));

        converti(win, prompter, pdf, [&](DialogImportPdfOptions* d) {
            tst_convertipdf::scala(d, scala);
            d->findChild<QComboBox*>(QStringLiteral("comboBox_rotation"))->setCurrentIndex(rotazione);
        });

        const QList<CTipoSegRec*> segmenti = elementiImportati<CTipoSegRec>(win.piano);
        // A failed QCOMPARE leaves the test function, so the indexing below is reached with
        // exactly one segment in the list.
        QCOMPARE(segmenti.size(), 1);
        // The end points are taken to scene coordinates because the segment sits below the
        // imported drawing, whose transforms would be missing from the item's own line. The scene
        // length is what is compared, in centimetres: 72 points are one inch, 2.54 at scale 1.
        const QLineF linea(segmenti[0]->mapToScene(segmenti[0]->line().p1()),
                           segmenti[0]->mapToScene(segmenti[0]->line().p2()));
        QVERIFY2(std::abs(linea.length() - lunghezza) < 1e-3, qPrintable(QString::number(linea.length())));
        // An upright line has no extent in x, a level one none in y. The sign of the other extent
        // is not checked, so the direction in which the line was drawn does not matter.
        QVERIFY2(std::abs(verticale ? linea.dx() : linea.dy()) < 1e-6, qPrintable(QString::number(linea.angle())));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }

    // Lines, fills, texts and pictures become elements of one imported drawing on the
    // current floor; the pictures' folder is gone afterwards.
    void pageContentBecomesElements()
    {
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("pagina.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kPaginaCompleta}));
        // Only the command writes into this temporary location.
        QTemporaryDir temporanei;
        // On Unix, Qt takes its temporary location from TMPDIR. Both the PDF's folder and
        // `temporanei` were created before the change, so whatever turns up in `temporanei` was
        // put there during the command.
        const QByteArray tmpPrima = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporanei.path()));

        converti(win, prompter, pdf);
        // Put back before the first check, since a failing check returns at once and would leave
        // later tests with a TMPDIR whose folder has been deleted.
        qputenv("TMPDIR", tmpPrima);

        QCOMPARE(disegniImportati(win.piano), 1);
        QCOMPARE(elementiImportati<CTipoSegRec>(win.piano).size(), 1);
        QCOMPARE(elementiImportati<CTipoSolSpezRec>(win.piano).size(), 1);
        // Besides the page's text, the measure labels of the other elements are texts.
        QStringList testi;
        for (CTipoTxtRec* t : elementiImportati<CTipoTxtRec>(win.piano))
            testi << t->toPlainText();
        // The text is counted by its content, as the total number of text elements also includes
        // the labels.
        QCOMPARE(testi.count(QStringLiteral("Pianta")), 1);
        const QList<CTipoPixmapRec*> immagini = elementiImportati<CTipoPixmapRec>(win.piano);
        QCOMPARE(immagini.size(), 1);
        // The page stretches the picture to 100 × 50 points, but the pixmap keeps the 20 × 10
        // pixels of the source, so the import is seen not to resample it.
        QCOMPARE(immagini[0]->pixmap().size(), QSize(20, 10));
        QVERIFY2(QDir(temporanei.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 qPrintable(QDir(temporanei.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));
        QVERIFY(conversioniStaccate());
        // The window must repaint again after the command; left with updates off, it would look
        // frozen. walkErrorIsShown checks the same on the failure path.
        QVERIFY(win.updatesEnabled());
    }

    // What cannot be imported says why in the importer's words and adds nothing.
    void failuresShowTheResultText_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("vuota");
        QTest::addColumn<QString>("messaggio");
        // The file has two valid pages, so the page number alone causes the failure. Both rows
        // expect the prefix "PdfImportResult: " followed by a text from resultTexts, code 6 here
        // and code 8 for the empty page.
        QTest::newRow("page 6 of two")
            << 6 << false
            << QStringLiteral("PdfImportResult: The import process failed because of an invalid page number of the "
                              "input .pdf file.");
        QTest::newRow("empty page") << 1 << true
                                    << QStringLiteral("PdfImportResult: The import process failed because no objects "
                                                      "were imported.");
    }
    void failuresShowTheResultText()
    {
        QFETCH(int, pagina);
        QFETCH(bool, vuota);
        QFETCH(QString, messaggio);
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("due.pdf"));
        if (vuota)
            QVERIFY(scriviPdfVettoriale(pdf, {kPaginaVuota}));
        else
            QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice, kLineaDiUnPollice}));

        converti(win, prompter, pdf,
                 [&](DialogImportPdfOptions* d) { d->findChild<QSpinBox*>(QStringLiteral("spinBox_numPag"))->setValue(pagina); });

        // Comparing the whole list also proves that exactly one warning was shown.
        QCOMPARE(prompter.avvisi, QStringList{messaggio});
        QCOMPARE(disegniImportati(win.piano), 0);
        QVERIFY(conversioniStaccate());
    }

    // The command is given no password, and the expected text is that of code 5, encrypted file,
    // not code 2, incorrect password.
    void encryptedFileShowsItsText()
    {
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString chiaro = file.percorso(QStringLiteral("chiaro.pdf"));
        QVERIFY(scriviPdfVettoriale(chiaro, {kLineaDiUnPollice}));
        const QString protetto = file.protetto(chiaro, QStringLiteral("protetto.pdf"));
        // An empty path also means that Ghostscript failed or took longer than 60 seconds, and the
        // test is skipped then too.
        if (protetto.isEmpty())
            QSKIP("Ghostscript (gs) is needed to write a PDF locked by a password");

        converti(win, prompter, protetto);

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("PdfImportResult: The import process failed because of "
                                                             "an encrypted input .pdf file.")});
        QCOMPARE(disegniImportati(win.piano), 0);
    }

    // The suffix decides, in any case: another one ends the command before the box.
    void onlyThePdfSuffix_data()
    {
        QTest::addColumn<QString>("nome");
        // Serves for two counts: the drawings on the floor and the boxes answered, since an
        // accepted box leads to one drawing and a refused suffix to neither.
        QTest::addColumn<int>("disegni");
        QTest::newRow("upper case") << QStringLiteral("PIANTA.PDF") << 1;
        QTest::newRow("mixed case") << QStringLiteral("pianta.Pdf") << 1;
        QTest::newRow("other suffix") << QStringLiteral("pianta.txt") << 0;
        QTest::newRow("no suffix") << QStringLiteral("pianta") << 0;
    }
    void onlyThePdfSuffix()
    {
        QFETCH(QString, nome);
        QFETCH(int, disegni);
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(nome);
        // Every row writes the same valid PDF, so the file name is the one thing that differs.
        QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice}));
        prompter.scelto = pdf;
        const RispostaOpzioniPdf risposta([](DialogImportPdfOptions* d) { d->accept(); });
        // A modal box nobody answers would hold the trigger below forever. After two seconds this
        // closes the one that is up, and the test then fails or passes on its checks. With the
        // window as context, the timer is dropped if the window goes first.
        QTimer::singleShot(2000, &win, [] {
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
        });

        win.on_actionConverti_PDF_triggered();

        QCOMPARE(risposta.risposte, disegni);
        QCOMPARE(disegniImportati(win.piano), disegni);
        if (disegni == 0)
            QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        // The chooser is asked once, for refused names as well: the suffix is judged after the
        // choice.
        QCOMPARE(prompter.richieste.size(), 1);
        QVERIFY(prompter.richieste[0].startsWith(QStringLiteral("Apri File|")));
        QVERIFY(prompter.richieste[0].endsWith(QStringLiteral("|pdf (*.pdf );;All files (*.*)")));
    }

    // Cancelling the chooser or the box changes nothing.
    void cancelLeavesNothing()
    {
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("linea.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice}));
        prompter.scelto.clear();
        win.on_actionConverti_PDF_triggered();
        prompter.scelto = pdf;
        const RispostaOpzioniPdf risposta([](DialogImportPdfOptions* d) { d->reject(); });
        win.on_actionConverti_PDF_triggered();

        // The answer was set up after the first run, so this single count belongs to the second,
        // where the box was opened and rejected.
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(prompter.avvisi.isEmpty());
        QCOMPARE(disegniImportati(win.piano), 0);
        QVERIFY(conversioniStaccate());
    }

    // A fault of the walk is shown as the drawing import shows it; the half-built
    // drawing goes and the conversions are detached.
    void walkErrorIsShown()
    {
        class ConversioneGuasta : public OdDbEntity_Dumper
        {
        public:
            void dump(OdDbEntity*, int, CTipiElementi*) override
            {
                // The text thrown here must reach the user unchanged; it returns in the expected
                // warning behind "Dxf/Dwg Error:", with no space between.
                throw OdError(eInvalidInput, OdString(L"guasto di prova"));
            }
        };
        // Lives on the stack and is registered by address, so it is declared ahead of the window
        // and the command to outlast both.
        OdStaticRxObject<ConversioneGuasta> guasta;
        PrompterPdf prompter;
        FinestraPagina win;
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("linea.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice}));

        // The box is up once the command's conversions are attached: the line's is
        // replaced by one that fails.
        converti(win, prompter, pdf, [&](DialogImportPdfOptions*) {
            // addX puts the failing conversion in the line's slot and hands back the one it
            // displaced, or null. That one is no longer held by the class, so its reference is
            // released here.
            OdRxObject* sostituita = OdDbLine::desc()->addX(OdDbEntity_Dumper::desc(), &guasta);
            if (sostituita)
                sostituita->release();
        });

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Dxf/Dwg Error:guasto di prova")});
        QCOMPARE(disegniImportati(win.piano), 0);
        QVERIFY(conversioniStaccate());
        QVERIFY(win.updatesEnabled());
    }

    // Every published code has its text; any other is named by its number.
    void resultTexts_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("testo");
        // The texts are compared to the letter, punctuation included: those of codes 0 and 9 end
        // without a full stop.
        QTest::newRow("0") << 0 << QStringLiteral("Success");
        QTest::newRow("1") << 1 << QStringLiteral("The import process failed.");
        QTest::newRow("2") << 2 << QStringLiteral("The import process failed because of an incorrect password.");
        QTest::newRow("3") << 3 << QStringLiteral("The import process failed because of an incorrect input .pdf file.");
        QTest::newRow("4") << 4
                           << QStringLiteral("The import process failed because of an incorrect destination database "
                                             "object.");
        QTest::newRow("5") << 5 << QStringLiteral("The import process failed because of an encrypted input .pdf file.");
        QTest::newRow("6") << 6
                           << QStringLiteral("The import process failed because of an invalid page number of the "
                                             "input .pdf file.");
        QTest::newRow("7") << 7
                           << QStringLiteral("The import process failed because of an error during the image file "
                                             "saving (the possible reason is an invalid directory for saving).");
        QTest::newRow("8") << 8 << QStringLiteral("The import process failed because no objects were imported.");
        QTest::newRow("9") << 9
                           << QStringLiteral("The import process failed because of an error during the embedded font "
                                             "file saving (the possible reason is an invalid directory for saving)");
        // Codes on both sides of the known range, 12 above and -1 below, must give a sentence with
        // the number in it and not an empty text.
        QTest::newRow("beyond") << 12 << QStringLiteral("The import process failed with the unknown result code 12.");
        QTest::newRow("negative") << -1 << QStringLiteral("The import process failed with the unknown result code -1.");
    }
    void resultTexts()
    {
        QFETCH(int, codice);
        QFETCH(QString, testo);
        QCOMPARE(testoRisultatoImportPdf(codice), testo);
    }
};

TAVEM_TEST(TestConvertiPdf)

} // namespace
} // namespace tst_convertipdf

#include "tst_convertipdf.moc"
