// The hidden-line view in documents: saved, opened and saved again byte for byte in
// every mode; a view of both phases brings back its "Unione reale"; a wireframe view in
// perspective keeps the section lines its drawing shows; opening clears the vector
// scene; a damaged view block is left out with the user told, the floors still opened.
#include "RemoveHidden/disegnovr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"
#include "document/bloccovistavettoriale.h"
#include "document/cserialize.h"
#include "tests/files/filedocumento.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/vistavettorialeprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <limits>
#include <memory>

using namespace tavemtest;

namespace tst_vistavettorialedocumento {
namespace {

// The stored head of a view: mode, section only, scale and the two kept values.
constexpr int kByteTesta = 2 + 1 + 8 + 8 + 8;

// The vector view's scene of `win`, one made for the test when the view has none.
QGraphicsScene* scenaVettoriale(MainWindow& win)
{
    QGraphicsView* vista = win.getVRGraphicsView();
    if (!vista)
        return nullptr;
    if (!vista->scene())
        vista->setScene(new QGraphicsScene(vista));
    return vista->scene();
}

CSerialize::EsitoLettura apri(MainWindow& win, const QString& percorso)
{
    CTipoLucRec* ultimo = nullptr;
    return CSerialize::leggiDocumento(percorso, win.getScene(), ultimo);
}

// The section lines a save of a wireframe view made with "Solo Sez." writes: its count
// follows the head.
qint32 segmentiSalvati(MainWindow& win)
{
    const QByteArray blocco = writeBytes([&](QDataStream& o) { saveVR(&win, o); });
    return qFromBigEndian<qint32>(blocco.constData() + kByteTesta);
}

class TestVistaVettorialeDocumento : public QObject
{
    Q_OBJECT

private slots:
    void init() { svuotaMotoreVR(); }
    void cleanup() { svuotaMotoreVR(); }

    void saveOpenSaveIsByteIdentical_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("soloSez");
        QTest::addColumn<bool>("unione");
        for (bool soloSez : {false, true}) {
            const char* s = soloSez ? ", section only" : "";
            QTest::addRow("wireframe%s", s) << 0 << soloSez << true;
            QTest::addRow("hidden faces%s", s) << 1 << soloSez << true;
            QTest::addRow("unified faces%s", s) << 2 << soloSez << true;
            QTest::addRow("unified faces without union%s", s) << 2 << soloSez << false;
        }
    }

    void saveOpenSaveIsByteIdentical()
    {
        QFETCH(int, modo);
        QFETCH(bool, soloSez);
        QFETCH(bool, unione);
        PrompterRegistra prompter;
        auto win = std::make_unique<MainWindow>();
        QTemporaryDir cartella;
        const QString avvio = cartella.filePath(QStringLiteral("avvio.tvmc"));
        const QString primo = cartella.filePath(QStringLiteral("primo.tvmc"));
        const QString secondo = cartella.filePath(QStringLiteral("secondo.tvmc"));
        // The docks of a window just built settle on its first opening: the stored window
        // layout is stable from then on.
        QVERIFY(CSerialize::saveGraphics(avvio, win.get()));
        QCOMPARE(apri(*win, avvio), CSerialize::EsitoLettura::Completo);

        caricaVistaProva(modo, soloSez, unione);
        // Drawn as the refresh leaves it: in perspective the wireframe keeps to its drawing.
        disegnaVR(win.get());
        const QByteArray blocco = writeBytes([&](QDataStream& o) { saveVR(win.get(), o); });
        QVERIFY(CSerialize::saveGraphics(primo, win.get()));
        QVERIFY(contenuto(primo).contains(blocco));

        svuotaMotoreVR();
        setUnioneReale(!unione);
        prompter.messaggi.clear();
        QCOMPARE(apri(*win, primo), CSerialize::EsitoLettura::Completo);
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(int(modoVR), modo);
        QCOMPARE(soloSezione, soloSez);
        QCOMPARE(scalaVR, 0.75);
        // Only a view of both phases brings the parameter back.
        QCOMPARE(getUnioneReale(), modo == 2 ? unione : !unione);
        setUnioneReale(unione);
        QVERIFY(CSerialize::saveGraphics(secondo, win.get()));
        QCOMPARE(contenuto(secondo), contenuto(primo));
    }

    // In perspective the wireframe drawing leaves out the section lines that leave what
    // was drawn, and so does the save; in parallel projection, or with nothing drawn to
    // keep them inside, all are kept.
    void wireframeKeepsTheSectionLinesItsDrawingShows()
    {
        PrompterRegistra prompter;
        auto win = std::make_unique<MainWindow>();
        QGraphicsScene* scena = scenaVettoriale(*win);
        QVERIFY(scena);
        scena->clear();
        caricaVistaProva(0, true);
        // Drawn at (-x, -y): the first inside the drawing, the second's far end outside.
        freeFacesVR();
        consegnaSegmenti({segmentoVR(10, 10, 50, 50), segmentoVR(10, 10, 500, 10)});
        prospetticaVR = true;
        QCOMPARE(segmentiSalvati(*win), 2);
        scena->addRect(QRectF(-100, -100, 100, 100));
        QCOMPARE(segmentiSalvati(*win), 1);
        prospetticaVR = false;
        QCOMPARE(segmentiSalvati(*win), 2);
        scena->clear();
    }

    // Opening a document replaces what the vector view showed, also with an empty view.
    void openingClearsTheVectorScene()
    {
        PrompterRegistra prompter;
        auto win = std::make_unique<MainWindow>();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("vuota.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, win.get()));
        QGraphicsScene* scena = scenaVettoriale(*win);
        QVERIFY(scena);
        scena->addRect(QRectF(0, 0, 10, 10));
        caricaVistaProva(1);
        QCOMPARE(apri(*win, percorso), CSerialize::EsitoLettura::Completo);
        QVERIFY(scena->items().isEmpty());
        QCOMPARE(numPoligoniDisegnoVR + numSezioniVR, 0);
    }

    // A stored colour holds any float, a fuzzed document's even infinite ones: each channel
    // is clamped to 0-255 before it becomes an integer, not a number taken as 0.
    void faceColourChannelsAreClamped_data()
    {
        QTest::addColumn<float>("canale");
        QTest::addColumn<int>("atteso");
        const float infinito = std::numeric_limits<float>::infinity();
        QTest::newRow("inside") << 0.5f << 127;
        QTest::newRow("one") << 1.0f << 255;
        QTest::newRow("above one") << 2.0f << 255;
        QTest::newRow("below zero") << -0.5f << 0;
        QTest::newRow("infinite") << infinito << 255;
        QTest::newRow("minus infinite") << -infinito << 0;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    }

    void faceColourChannelsAreClamped()
    {
        QFETCH(float, canale);
        QFETCH(int, atteso);
        const float colore[4] = {canale, 0.25f, canale, canale};
        const QColor opaco = coloreFacciaVR(colore, true);
        QCOMPARE(opaco.red(), atteso);
        QCOMPARE(opaco.green(), 63);
        QCOMPARE(opaco.blue(), atteso);
        QCOMPARE(opaco.alpha(), 255);
        QCOMPARE(coloreFacciaVR(colore, false).alpha(), atteso);
    }

    // The fuzzed document that showed it: its view is drawn, its damage after the floors
    // told once (under the sanitizers the conversion stopped the run here).
    void aFuzzedViewWithInfiniteColoursIsDrawn()
    {
        PrompterRegistra prompter;
        auto win = std::make_unique<MainWindow>();
        QGraphicsScene* scena = scenaVettoriale(*win);
        QVERIFY(scena);
        prompter.messaggi.clear();
        for (const char* avviso : {"Record danneggiato", "Damaged printer settings", "after its floors",
                                   "active floor 1025 is not among its 0 floors"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(avviso)));
        QCOMPARE(apri(*win, fixturePath(QStringLiteral("fuzz/vistavettoriale/colori_infiniti.tvmc"))),
                 CSerialize::EsitoLettura::Incompleto);
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("danneggiato dopo i piani")),
                 qPrintable(prompter.messaggi.first()));
        QVERIFY(!scena->items().isEmpty());
    }

    // A face count larger than the bytes that follow: the view is left out and the user
    // told so; the floors open, the engine holds no view (none of it was taken).
    void aDamagedViewBlockIsLeftOut()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        const QString intero = cartella.filePath(QStringLiteral("intero.tvmc"));
        const QString danneggiato = cartella.filePath(QStringLiteral("danneggiato.tvmc"));
        int piani = 0;
        QByteArray coda;
        QByteArray fogli;
        {
            auto sorgente = std::make_unique<MainWindow>();
            caricaVistaProva(1);
            QVERIFY(CSerialize::saveGraphics(intero, sorgente.get()));
            coda = codaDopoIPiani(*sorgente);
            fogli = writeBytes([&](QDataStream& o) { CSerialize::scriviImpaginazione(o, sorgente.get()); });
            piani = int(sorgente->mainHdl.size());
        }
        QByteArray bytes = contenuto(intero);
        QVERIFY(bytes.endsWith(coda));
        const qsizetype conteggio = bytes.size() - coda.size() + fogli.size() + kByteTesta;
        qToBigEndian<qint32>(0x7fffffff, bytes.data() + conteggio);
        QVERIFY(scrivi(danneggiato, bytes));

        caricaVistaProva(2);
        auto win = std::make_unique<MainWindow>();
        prompter.messaggi.clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Damaged (record|hidden-line view).*")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Damaged (record|hidden-line view).*")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("after its floors")));
        QCOMPARE(apri(*win, danneggiato), CSerialize::EsitoLettura::Incompleto);
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("le viste a linee nascoste")),
                 qPrintable(prompter.messaggi.first()));
        QCOMPARE(int(win->mainHdl.size()), piani);
        QCOMPARE(int(modoVR), 0);
        QCOMPARE(numPoligoniDisegnoVR + numPoligoniUnitiVR + numSezioniVR, 0);
    }
};

TAVEM_TEST(TestVistaVettorialeDocumento)

} // namespace
} // namespace tst_vistavettorialedocumento

#include "tst_vistavettorialedocumento.moc"
