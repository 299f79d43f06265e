// The toolkit's PDF import on its own: the module found by name, the page's content
// as entities in units of the scale and turned by the rotation, each switch leaving
// out its kind, and the result codes of what cannot be read.
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbobjectiterator.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/pdfimport.h"
#include "tests/drawingdb/toolkitprova.h"
#include "tests/pdf/pdfprova.h"
#include "tests/pdf/pdfvettoriale.h"
#include "tests/testrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace tst_importpdf {
namespace {

using namespace tavemtest;

// Counters and lists are filled in the same pass by contenuto. Hatches have a counter but no list,
// since the tests ask only how many arrived, while the other kinds are also kept so that a test
// can read their points, string or orientation.
struct Contenuto {
    int linee = 0;
    int tratteggi = 0;
    int testi = 0;
    int immagini = 0;
    QList<OdDbLinePtr> elencoLinee;
    QList<OdDbTextPtr> elencoTesti;
    QList<OdDbRasterImagePtr> elencoImmagini;
};

// Walks the model space of `db` once and sorts its entities by trying one cast after another. The
// else-if chain counts an entity at most once, and an entity that is none of the four kinds is
// passed over, so the counters tell nothing about other kinds.
Contenuto contenuto(OdDbDatabase* db)
{
    Contenuto c;
    OdDbBlockTableRecordPtr spazio = db->getModelSpaceId().safeOpenObject(OdDb::kForRead);
    for (OdDbObjectIteratorPtr it = spazio->newIterator(); !it->done(); it->step()) {
        OdDbEntityPtr e = it->entity();
        if (OdDbLinePtr l = OdDbLine::cast(e.get())) {
            ++c.linee;
            c.elencoLinee << l;
        } else if (OdDbHatch::cast(e.get())) {
            ++c.tratteggi;
        } else if (OdDbTextPtr t = OdDbText::cast(e.get())) {
            ++c.testi;
            c.elencoTesti << t;
        } else if (OdDbRasterImagePtr r = OdDbRasterImage::cast(e.get())) {
            ++c.immagini;
            c.elencoImmagini << r;
        }
    }
    return c;
}

// Holds what one import needs: the toolkit, a folder for the pictures, a database and the importer
// with its properties. The constructor sets the database and the pictures folder. A test then
// changes or adds properties, and importa comes last because it runs the import at once with the
// values set so far.
class Importazione
{
public:
    Importazione()
    {
        OdPdfImportModulePtr modulo = odrxDynamicLinker()->loadModule(OdString(L"TD_PdfImport"), false);
        importatore = modulo->create();
        db = toolkit.servizi().createDatabase(true);
        // The importer gets the bare pointer here, while the member `db` keeps a reference of its
        // own, so the tests can read the database after the import even when the property is
        // replaced.
        metti(L"Database", db.get());
        imposta(L"ImagesPath", OdString(cartellaImmagini.path().toStdWString()));
    }
    // Takes an object as it is, which suits the database; plain values go through imposta, which
    // wraps them first. Setting the same name again replaces the value, and
    // failuresAnswerTheirCode relies on this to spoil a property the constructor has set.
    void metti(const wchar_t* nome, OdRxObject* valore) { importatore->properties()->putAt(OdString(nome), valore); }
    void imposta(const wchar_t* nome, const OdRxVariantValue::Valore& valore)
    {
        metti(nome, OdRxVariantValue::create(valore));
    }
    // Sets the path and the page on each call, so a value given earlier for these two is
    // overwritten, while the other properties stay as the test left them. The result code is
    // returned unchecked, because some tests expect a failure.
    OdPdfImport::ImportResult importa(const QString& pdf, uint32_t pagina = 1)
    {
        imposta(L"PdfPath", OdString(pdf.toStdWString()));
        imposta(L"PageNumber", pagina);
        return importatore->import();
    }

    // Members are destroyed in reverse order, so being declared first keeps the toolkit alive
    // until the database and the importer have been released. It is also ready before the
    // constructor body loads the module.
    ToolkitProva toolkit;
    QTemporaryDir cartellaImmagini;
    OdPdfImportPtr importatore;
    OdDbDatabasePtr db;
};

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Every import test makes its own Importazione, once for each row, so no property
// or entity carries over from one run to the next.
class TestImportPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the PDF import is a module of this build.
    void moduleByName()
    {
        ToolkitProva toolkit;
        const OdRxModulePtr pdf = odrxDynamicLinker()->loadModule(OdString(L"TD_PdfImport"));
        QVERIFY(OdPdfImportModule::cast(pdf.get()));
        QCOMPARE(QString::fromStdWString(pdf->moduleName().c_str()), QStringLiteral("TD_PdfImport"));
        // A name that no module answers to must give a null pointer, not an exception or the PDF
        // module.
        QVERIFY(!odrxDynamicLinker()->loadModule(OdString(L"TD_Dwf7Import")));
    }

    // A 72-point line is one inch: "Scaling" units long, turned by "Rotation".
    void lineInUnitsOfTheScale_data()
    {
        QTest::addColumn<double>("scala");
        QTest::addColumn<double>("rotazione");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // The line is 72 points, one inch, so its length equals "Scaling": 2.54 gives centimetres
        // at full size, and 254 gives the same inch a hundred times larger. The rotation is in
        // radians; at a quarter turn the whole length passes from x to y.
        QTest::newRow("1:1") << 2.54 << 0.0 << 2.54 << 0.0;
        QTest::newRow("1:100") << 254.0 << 0.0 << 254.0 << 0.0;
        QTest::newRow("turned 90") << 2.54 << M_PI / 2 << 0.0 << 2.54;
    }
    void lineInUnitsOfTheScale()
    {
        QFETCH(double, scala);
        QFETCH(double, rotazione);
        QFETCH(double, dx);
        QFETCH(double, dy);
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("linea.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kLineaDiUnPollice}));
        Importazione imp;
        imp.imposta(L"Scaling", scala);
        imp.imposta(L"Rotation", rotazione);

        QCOMPARE(imp.importa(pdf), OdPdfImport::kSuccess);

        const Contenuto c = contenuto(imp.db.get());
        QCOMPARE(c.linee, 1);
        const OdGePoint3d a = c.elencoLinee[0]->startPoint();
        const OdGePoint3d b = c.elencoLinee[0]->endPoint();
        // Absolute values are compared, so neither the end the line starts from nor the sense of
        // the turn matters: in the turned row a dy of 2.54 or -2.54 passes. The tolerance takes up
        // the rounding of the turn, which may leave x slightly off 0.
        QVERIFY2(std::abs(std::abs(b.x - a.x) - std::abs(dx)) < 1e-3 && std::abs(std::abs(b.y - a.y) - std::abs(dy)) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(b.x - a.x).arg(b.y - a.y)));
    }

    // Every kind on the page arrives; a switch turned off leaves out its kind alone.
    void switchesLeaveOutTheirKind_data()
    {
        QTest::addColumn<QString>("spento");
        QTest::addColumn<QList<int>>("attesi"); // lines, hatches, texts, images
        // This row names no switch, so the importer runs on its own defaults and all four kinds
        // must arrive. Each later row has a single 0, at the place of the kind its switch
        // controls.
        QTest::newRow("all on") << QString() << QList<int>{1, 1, 1, 1};
        QTest::newRow("vector geometry") << QStringLiteral("ImportVectorGeometry") << QList<int>{0, 1, 1, 1};
        QTest::newRow("solid fills") << QStringLiteral("ImportSolidFills") << QList<int>{1, 0, 1, 1};
        QTest::newRow("texts") << QStringLiteral("ImportTrueTypeText") << QList<int>{1, 1, 0, 1};
        QTest::newRow("pictures") << QStringLiteral("ImportRasterImages") << QList<int>{1, 1, 1, 0};
    }
    void switchesLeaveOutTheirKind()
    {
        QFETCH(QString, spento);
        QFETCH(QList<int>, attesi);
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("pagina.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kPaginaCompleta}));
        Importazione imp;
        if (!spento.isEmpty())
            imp.imposta(spento.toStdWString().c_str(), false);

        QCOMPARE(imp.importa(pdf), OdPdfImport::kSuccess);

        const Contenuto c = contenuto(imp.db.get());
        // The inner parentheses keep the commas of the braced list from being read as separators
        // between the macro's arguments.
        QCOMPARE((QList<int>{c.linee, c.tratteggi, c.testi, c.immagini}), attesi);
    }

    // The text's string, its place and size; the picture's file in the folder given,
    // as large as the page's picture, placed over the area it covers.
    void textAndPicture()
    {
        PdfProva file;
        const QString pdf = file.percorso(QStringLiteral("pagina.pdf"));
        QVERIFY(scriviPdfVettoriale(pdf, {kPaginaCompleta}));
        Importazione imp;
        imp.imposta(L"Scaling", 72.0); // one unit a point

        QCOMPARE(imp.importa(pdf), OdPdfImport::kSuccess);

        const Contenuto c = contenuto(imp.db.get());
        QCOMPARE(c.testi, 1);
        QCOMPARE(QString::fromStdWString(c.elencoTesti[0]->textString().c_str()), QStringLiteral("Pianta"));
        QVERIFY(std::abs(c.elencoTesti[0]->position().x - 72) < 1);
        // The drawing's y grows upwards from the foot of the page, so a text 200 points below the
        // top edge is expected at the page height less 200.
        QVERIFY(std::abs(c.elencoTesti[0]->position().y - (kAltezzaA4Punti - 200)) < 1);
        QVERIFY(c.elencoTesti[0]->height() > 8 && c.elencoTesti[0]->height() < 20);

        QCOMPARE(c.immagini, 1);
        // The entity holds only the id of its definition, and the definition holds the name of the
        // picture's file, so it has to be opened first.
        OdDbRasterImageDefPtr definizione = c.elencoImmagini[0]->imageDefId().safeOpenObject(OdDb::kForRead);
        const QString nomeFile = QString::fromStdWString(definizione->sourceFileName().c_str());
        QCOMPARE(QFileInfo(nomeFile).absolutePath(), QFileInfo(imp.cartellaImmagini.path()).absoluteFilePath());
        // The file is read back from disk. If it were missing or unreadable the image would be
        // null, with size 0 by 0, and this check would fail.
        QCOMPARE(QImage(nomeFile).size(), QSize(20, 10));
        QCOMPARE(QImage(nomeFile).pixelColor(5, 5), QColor(200, 30, 30));
        OdGePoint3d o;
        OdGeVector3d u, v;
        c.elencoImmagini[0]->getOrientation(o, u, v);
        // The origin is the picture's lower left corner, 350 points below the top. With u 100 wide
        // and v 50 high, the picture runs from x 300 to 400 and up to 300 points below the top, in
        // the same 2 to 1 ratio as its 20 by 10 pixels.
        QVERIFY(std::abs(o.x - 300) < 0.01 && std::abs(o.y - (kAltezzaA4Punti - 350)) < 0.01);
        QVERIFY(std::abs(u.x - 100) < 0.01 && std::abs(v.y - 50) < 0.01);
    }

    // What cannot be read answers its code and adds nothing.
    void failuresAnswerTheirCode_data()
    {
        // The name in this column picks a branch in failuresAnswerTheirCode, so a new row that
        // needs its own preparation needs a branch there too.
        QTest::addColumn<QByteArray>("caso");
        QTest::addColumn<int>("codice");
        QTest::newRow("page beyond the last") << QByteArrayLiteral("pagina6") << int(OdPdfImport::kInvalidPageNumber);
        QTest::newRow("page 0") << QByteArrayLiteral("pagina0") << int(OdPdfImport::kInvalidPageNumber);
        QTest::newRow("empty page") << QByteArrayLiteral("vuota") << int(OdPdfImport::kNoObjectsImported);
        QTest::newRow("not a PDF") << QByteArrayLiteral("testo") << int(OdPdfImport::kBadFile);
        QTest::newRow("missing file") << QByteArrayLiteral("assente") << int(OdPdfImport::kBadFile);
        QTest::newRow("no database") << QByteArrayLiteral("senzadb") << int(OdPdfImport::kBadDatabase);
        QTest::newRow("pictures folder missing")
            << QByteArrayLiteral("senzacartella") << int(OdPdfImport::kImageFileError);
    }
    void failuresAnswerTheirCode()
    {
        QFETCH(QByteArray, caso);
        QFETCH(int, codice);
        PdfProva file;
        QString pdf = file.percorso(QStringLiteral("due.pdf"));
        // Every case starts from a good two-page file, so page 6 is past the end and page 0 is
        // before the first. The cases that need another content write over it at the same path.
        QVERIFY(scriviPdfVettoriale(pdf, {kPaginaCompleta, kLineaDiUnPollice}));
        Importazione imp;
        uint32_t pagina = 1;
        if (caso == "pagina6")
            pagina = 6;
        else if (caso == "pagina0")
            pagina = 0;
        else if (caso == "vuota")
            QVERIFY(scriviPdfVettoriale(pdf, {kPaginaVuota}));
        else if (caso == "assente")
            pdf = file.percorso(QStringLiteral("assente.pdf"));
        else if (caso == "senzadb")
            imp.metti(L"Database", OdRxVariantValue::create(true));
        else if (caso == "senzacartella")
            imp.imposta(L"ImagesPath", OdString(file.percorso(QStringLiteral("non/esiste")).toStdWString()));
        // Opening for writing empties the PDF already at this path. The file object goes out of
        // scope with this block, which closes it and flushes the text before the import reads it.
        if (caso == "testo") {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("solo testo, nessun PDF\n");
        }

        QCOMPARE(int(imp.importa(pdf, pagina)), codice);
        // With the pictures folder missing only the code is checked, not what the database holds.
        // In the "senzadb" case imp.db is still a valid database, because only the importer's
        // property was replaced, so it can be read here.
        if (caso != "senzacartella") {
            const Contenuto c = contenuto(imp.db.get());
            QCOMPARE(c.linee + c.tratteggi + c.testi + c.immagini, 0);
        }
    }

    // A file locked by a password cannot be read without it.
    void encryptedFile()
    {
        PdfProva file;
        const QString chiaro = file.percorso(QStringLiteral("chiaro.pdf"));
        QVERIFY(scriviPdfVettoriale(chiaro, {kLineaDiUnPollice}));
        const QString protetto = file.protetto(chiaro, QStringLiteral("protetto.pdf"));
        if (protetto.isEmpty())
            QSKIP("Ghostscript (gs) is needed to write a PDF locked by a password");
        Importazione imp;
        QCOMPARE(imp.importa(protetto), OdPdfImport::kEncryptedFile);
    }
};

TAVEM_TEST(TestImportPdf)

} // namespace
} // namespace tst_importpdf

#include "tst_importpdf.moc"
