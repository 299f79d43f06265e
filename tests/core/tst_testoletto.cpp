// A text read from a record holds no text document while it is one plain line: what it
// draws and writes, and what it turns into when changed, must be what the text read
// with its document draws and writes.
#include "app/mainwindow.h"
#include "core/elementfactory.h"
#include "elements/ctipotxtrec.h"
#include "scene/pitturaelemento.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace tavemtest;

namespace tst_testoletto {
namespace {

// The look of a text as the user gives it.
struct Aspetto {
    QFont carattere;
    qreal margine = 0;
    bool sfondo = false;
    qreal rotazione = 0;
    qreal scala = 1;
};
using Cambio = std::function<void(CTipoTxtRec&)>;

} // namespace
} // namespace tst_testoletto

Q_DECLARE_METATYPE(tst_testoletto::Aspetto)
Q_DECLARE_METATYPE(tst_testoletto::Cambio)

namespace tst_testoletto {
namespace {

QByteArray scrivi(CTipoTxtRec& t)
{
    return writeBytes([&](QDataStream& o) { t.serialize(o); });
}

// A text made as the text tool makes one, its record.
QByteArray recordDi(MainWindow& win, const QString& testo, const Aspetto& a)
{
    CTipoTxtRec t(nullptr, &win);
    t.setPlainText(testo);
    t.setFont(a.carattere);
    t.setMargineDocumento(a.margine);
    t.setBackground(a.sfondo);
    t.setAreaColor(QColor(200, 230, 255));
    t.setDefaultTextColor(QColor(Qt::darkBlue));
    t.setRotation(a.rotazione);
    t.setScale(a.scala);
    return scrivi(t);
}

// The record read as texts always were: into a text with its document.
std::unique_ptr<CTipoTxtRec> lettoConDocumento(MainWindow& win, const QByteArray& record)
{
    auto t = std::make_unique<CTipoTxtRec>(nullptr, &win);
    if (readBytes(record, [&](QDataStream& in) { t->deserialize(in); }) != QDataStream::Ok)
        return nullptr;
    t->setZValue(1);
    return t;
}

// The record read as the file reader reads it, through the element factory.
std::unique_ptr<CTipoTxtRec> lettoDalFile(MainWindow& win, const QByteArray& record)
{
    CTipiElementi* letto = nullptr;
    if (readBytes(record, [&](QDataStream& in) {
            letto = ElementFactory::instance().costruisciELeggi(tipoItem(TYPE_TEXT), nullptr, &win, in);
        }) != QDataStream::Ok)
        return nullptr;
    std::unique_ptr<CTipoTxtRec> t(dynamic_cast<CTipoTxtRec*>(letto));
    if (t)
        t->setZValue(1);
    return t;
}

// The item alone in a scene, drawn twice its size, selected or not.
QImage dipinto(CTipoTxtRec& t, bool selezionato)
{
    QGraphicsScene scena;
    scena.addItem(&t);
    t.setSelected(selezionato);
    const QRectF area = t.sceneBoundingRect().adjusted(-3, -3, 3, 3);
    QImage immagine((area.size() * 2).toSize(), QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    {
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        scena.render(&p, QRectF(QPointF(0, 0), area.size() * 2), area);
    }
    t.setSelected(false);
    scena.removeItem(&t);
    return immagine;
}

// Light and document texts compared as a user meets them: the record they write, their
// bounds and their picture.
void confronta(CTipoTxtRec& leggero, CTipoTxtRec& documento)
{
    QCOMPARE(scrivi(leggero), scrivi(documento));
    QCOMPARE(leggero.toHtml(), documento.toHtml());
    QCOMPARE(leggero.toPlainText(), documento.toPlainText());
    QCOMPARE(leggero.boundingRect(), documento.boundingRect());
    for (const bool selezionato : {false, true}) {
        const QImage a = dipinto(leggero, selezionato);
        const QImage b = dipinto(documento, selezionato);
        QVERIFY2(a == b, selezionato ? "the selected text draws otherwise" : "the text draws otherwise");
    }
}

class TestTestoLetto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aPlainLineReadDrawsAndWritesAsItsDocument_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<Aspetto>("aspetto");
        // False where the text needs its document after all: a margin, which a document
        // lays out in whole units, or a font its document does not write back as read.
        QTest::addColumn<bool>("leggero");
        QFont grassetto(QStringLiteral("DejaVu Sans"), 20);
        grassetto.setBold(true);
        grassetto.setItalic(true);
        QFont pixel(QStringLiteral("Liberation Sans"));
        pixel.setPixelSize(14);
        QFont minuscolo(QStringLiteral("DejaVu Sans"));
        minuscolo.setPointSizeF(0.5);
        QTest::newRow("room name") << QStringLiteral("Vano 1.2") << Aspetto{QFont(QStringLiteral("DejaVu Sans"), 12)}
                                   << true;
        QTest::newRow("markup characters") << QStringLiteral("<Cucina> & \"Bagno\" 'n' &amp;")
                                           << Aspetto{QFont(QStringLiteral("Liberation Serif"), 9)} << true;
        QTest::newRow("accents and runs of spaces") << QStringLiteral("  Camera  da letto àèé €  ") << Aspetto{grassetto}
                                                    << true;
        QTest::newRow("background, turned and scaled")
            << QStringLiteral("Soggiorno") << Aspetto{QFont(QStringLiteral("DejaVu Sans"), 14), 0, true, 30, 2} << true;
        QTest::newRow("font with a leading") << QStringLiteral("Studio")
                                             << Aspetto{QFont(QStringLiteral("Liberation Serif"), 30)} << true;
        QTest::newRow("font below a point") << QStringLiteral("quota") << Aspetto{minuscolo, 0, false, 0, 0.1} << true;
        QTest::newRow("margin") << QStringLiteral("Soggiorno") << Aspetto{QFont(QStringLiteral("DejaVu Sans"), 14), 3.5}
                                << false;
        QTest::newRow("font in pixels") << QStringLiteral("Scala A") << Aspetto{pixel, 0, true} << false;
    }
    void aPlainLineReadDrawsAndWritesAsItsDocument()
    {
        QFETCH(QString, testo);
        QFETCH(Aspetto, aspetto);
        QFETCH(bool, leggero);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        const QByteArray record = recordDi(win, testo, aspetto);
        const std::unique_ptr<CTipoTxtRec> letto = lettoDalFile(win, record);
        const std::unique_ptr<CTipoTxtRec> documento = lettoConDocumento(win, record);
        QVERIFY(letto && documento);
        QCOMPARE(letto->leggero(), leggero);
        QCOMPARE(letto->font(), aspetto.carattere);
        confronta(*letto, *documento);
        if (QTest::currentTestFailed())
            return;
        // The document it builds when asked is the one the record gave.
        letto->materializza();
        QVERIFY(!letto->leggero());
        confronta(*letto, *documento);
    }

    // Whatever a plain line cannot say, or a record asks a document for, is read with
    // its document as before.
    void anyOtherRecordGetsItsDocument_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<bool>("riquadro");
        QTest::newRow("bold word") << QStringLiteral("<b>Cucina</b> abitabile") << -1.0 << false;
        QTest::newRow("two lines") << QStringLiteral("Cucina\nabitabile") << -1.0 << false;
        QTest::newRow("empty") << QString() << -1.0 << false;
        QTest::newRow("tab") << QStringLiteral("Vano\t1") << -1.0 << false;
        QTest::newRow("fixed space") << QStringLiteral("Vano\u00a01") << -1.0 << false;
        QTest::newRow("right to left") << QStringLiteral("\u0645\u0637\u0628\u062e") << -1.0 << false;
        QTest::newRow("wrapped") << QStringLiteral("Cucina abitabile") << 30.0 << false;
        QTest::newRow("in a rectangle") << QStringLiteral("Cucina abitabile") << -1.0 << true;
    }
    void anyOtherRecordGetsItsDocument()
    {
        QFETCH(QString, html);
        QFETCH(qreal, larghezza);
        QFETCH(bool, riquadro);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CTipoTxtRec sorgente(nullptr, &win);
        if (html.contains(QLatin1Char('<')))
            sorgente.setHtml(html);
        else
            sorgente.setPlainText(html);
        sorgente.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        sorgente.setTextWidth(larghezza);
        if (riquadro) {
            sorgente.setDimFix(true);
            sorgente.setRectDraw(QRectF(0, 0, 80, 30));
        }
        const QByteArray record = scrivi(sorgente);
        const std::unique_ptr<CTipoTxtRec> letto = lettoDalFile(win, record);
        const std::unique_ptr<CTipoTxtRec> documento = lettoConDocumento(win, record);
        QVERIFY(letto && documento);
        QVERIFY(!letto->leggero());
        confronta(*letto, *documento);
    }

    // A text read and then changed ends as the text read with its document and changed
    // alike: the changes that need the document build it from the record first.
    void aTextReadThenChangedActsAsItsDocument_data()
    {
        QTest::addColumn<Cambio>("cambia");
        QTest::addColumn<bool>("restaLeggero");
        QTest::newRow("another font") << Cambio([](CTipoTxtRec& t) {
            t.setFont(QFont(QStringLiteral("Liberation Serif"), 30));
        }) << false;
        QTest::newRow("the same font") << Cambio([](CTipoTxtRec& t) { t.setFont(t.font()); }) << true;
        QTest::newRow("another text") << Cambio([](CTipoTxtRec& t) { t.setPlainText(QStringLiteral("Studio")); })
                                      << false;
        QTest::newRow("rich text") << Cambio([](CTipoTxtRec& t) { t.setHtml(QStringLiteral("<i>Studio</i>")); })
                                   << false;
        QTest::newRow("colour") << Cambio([](CTipoTxtRec& t) { t.setDefaultTextColor(QColor(Qt::red)); }) << true;
        QTest::newRow("margin") << Cambio([](CTipoTxtRec& t) { t.setMargineDocumento(2); }) << false;
        QTest::newRow("moved and turned") << Cambio([](CTipoTxtRec& t) {
            t.trasla(40, -10);
            t.setRotation(45);
        }) << true;
        QTest::newRow("style undone") << Cambio([](CTipoTxtRec& t) { t.annullaHtml(); }) << true;
        QTest::newRow("style undone, then another font") << Cambio([](CTipoTxtRec& t) {
            t.annullaHtml();
            t.setFont(QFont(QStringLiteral("Liberation Serif"), 30));
        }) << true;
        QTest::newRow("style undone, then another text") << Cambio([](CTipoTxtRec& t) {
            t.annullaHtml();
            t.setPlainText(QStringLiteral("Studio"));
        }) << true;
    }
    void aTextReadThenChangedActsAsItsDocument()
    {
        QFETCH(Cambio, cambia);
        QFETCH(bool, restaLeggero);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        const QByteArray record = recordDi(win, QStringLiteral("Ripostiglio"), Aspetto{QFont(QStringLiteral("DejaVu Sans"), 16)});
        const std::unique_ptr<CTipoTxtRec> letto = lettoDalFile(win, record);
        const std::unique_ptr<CTipoTxtRec> documento = lettoConDocumento(win, record);
        QVERIFY(letto && documento && letto->leggero());
        cambia(*letto);
        cambia(*documento);
        QCOMPARE(letto->leggero(), restaLeggero);
        confronta(*letto, *documento);
    }

    // A turned text reaching over the whole of a tile is painted there without its clip,
    // which would cut nothing: the pixels are those of the clipped painting.
    void aTurnedTextOverATileDrawsAsClipped_data()
    {
        QTest::addColumn<bool>("leggero");
        QTest::newRow("read, without its document") << true;
        QTest::newRow("with its document") << false;
    }
    void aTurnedTextOverATileDrawsAsClipped()
    {
        QFETCH(bool, leggero);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        const QByteArray record =
            recordDi(win, QStringLiteral("Soggiorno"), Aspetto{QFont(QStringLiteral("DejaVu Sans"), 16), 0, true, 30});
        const std::unique_ptr<CTipoTxtRec> t = leggero ? lettoDalFile(win, record) : lettoConDocumento(win, record);
        QVERIFY(t && t->leggero() == leggero);
        // A small tile over the middle of the text, at a zoom that makes the text large.
        constexpr int kTessera = 24;
        const QPointF centro = t->sceneBoundingRect().center();
        const QTransform vista = QTransform::fromTranslate(-centro.x(), -centro.y()) * QTransform::fromScale(8, 8)
                                 * QTransform::fromTranslate(kTessera / 2.0, kTessera / 2.0);
        QImage tessere[2];
        for (int ritagliata = 0; ritagliata < 2; ++ritagliata) {
            QImage& immagine = tessere[ritagliata];
            immagine = QImage(kTessera, kTessera, QImage::Format_ARGB32_Premultiplied);
            immagine.fill(Qt::white);
            QPainter p(&immagine);
            p.setRenderHint(QPainter::Antialiasing);
            // A clip of the painter's own keeps the text's clip.
            if (ritagliata)
                p.setClipRect(immagine.rect());
            pitturaElemento::dipingi(&p, t.get(), vista, nullptr);
        }
        QVERIFY2(tessere[0].pixel(kTessera / 2, kTessera / 2) != qRgb(255, 255, 255), "the text painted nothing there");
        QVERIFY2(tessere[0] == tessere[1], "the tile painted without the clip differs");
    }
};

TAVEM_TEST(TestTestoLetto)

} // namespace
} // namespace tst_testoletto

#include "tst_testoletto.moc"
