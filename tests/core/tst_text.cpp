// The text element and the measure label: their records (a file format, read back under
// the series gates of older documents), in-place editing, painting, rectangle mode and
// the safety of the HTML they carry.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/altezzatesto.h"
#include "elements/ctipotxtrec.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/indiceqtprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

using namespace tavemtest;

namespace tst_text {
namespace {

// A typed null, so that a call with no parent and no window picks the constructor that takes a
// QGraphicsItem parent; two bare nullptr would name no type at all.
QGraphicsItem* const kSenzaPadre = nullptr;

// The fields of a text record as they lie in the stream; the two background flags and
// the two opacities are kept apart so that a test can tell which one a reader keeps.
struct CampiTesto {
    // Left empty here: a test fills it with its own markup, or with the HTML of the item it
    // compares against.
    QString html;
    // Most defaults differ from a neutral item (rotation 30, scale 2, a sheared-in 15 degree
    // transform), so a reader that skips or swaps a field gives a visible difference.
    double rotazione = 30;
    double scala = 2;
    QPointF posizione = QPointF(12.5, -40);
    QFont carattere = QFont(QStringLiteral("DejaVu Sans"), 14);
    QTransform trasformazione = QTransform().rotate(15);
    bool sfondo = true;
    QColor area = QColor(10, 20, 30);
    double opacita = 0.6;
    QColor colore = QColor(Qt::darkGreen);
    double z = 0;
    bool dimFix = false;
    bool sfondoRipetuto = true;
    QRectF rettangolo;
    // A negative width means no wrapping, as in QGraphicsTextItem; 0 would be a real width and
    // would wrap.
    double larghezza = -1;
    qint32 allineamento = Qt::AlignLeft;
    // Equal to opacita by default because the writer puts the item's single opacity in both
    // places; a test gives the two different values only when it builds the bytes itself.
    double opacitaFinale = 0.6;
    double margine = 0;
    QString codice = QStringLiteral("T1");
    // Reaches the stream only in series that have the base lists; before that the value set here
    // is simply not written.
    bool bloccato = true;
};

// A text record built field by field as the format defines it, at document series `serie`.
QByteArray recordTesto(const CampiTesto& c, int serie = serieDocumento)
{
    // The order of the insertions is the format. The casts and the field types fix the widths, so
    // changing a member from double to float, or qint32 to qint16, would shift everything after
    // it.
    return writeBytes([&](QDataStream& o) {
        o << c.html << c.rotazione << c.scala << c.posizione << c.carattere << c.trasformazione << c.sfondo
          << c.area << c.opacita << c.colore << c.z << c.dimFix << c.sfondoRipetuto << c.rettangolo
          << c.larghezza << c.allineamento;
        // The comparison is strict: the series named by the constant still has one opacity. Rows
        // 111 and 112 of olderSeriesAreRead stand on the two sides of this gate.
        if (serie > CTipoTxtRec::kSerieSenzaOpacitaFinale)
            o << c.opacitaFinale;
        // the common block: category, set, take-off kind, IFC class, code, print flag
        o << qint16(0) << qint16(0) << qint32(kNiente) << QString() << c.codice << false;
        // The base lists come as double, int, bool, string, and the lock is the single entry of
        // the bool list. A record at series 120 lacks all four and goes straight on to the text's
        // own lists.
        if (serie > CTipiElementi::kSerieListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{c.bloccato} << QList<QString>();
        // The text's own four lists close the record whatever the series, with the document margin
        // as the only double. That is why the margin is expected back even from series 111.
        o << QList<double>{c.margine} << QList<int>() << QList<bool>() << QList<QString>();
    });
}

// Brings an item to the state described by the fields through its setters. The html, z,
// sfondoRipetuto and opacitaFinale fields are not applied: the caller takes the HTML from the
// filled item, and the repeated values must equal the first ones for the records to match.
void riempiTesto(CTipoTxtRec& t, const CampiTesto& c)
{
    t.setPlainText(QStringLiteral("Soggiorno"));
    t.setRotation(c.rotazione);
    t.setScale(c.scala);
    t.setPos(c.posizione);
    t.setFont(c.carattere);
    t.setTransform(c.trasformazione);
    t.setBackground(c.sfondo);
    t.setAreaColor(c.area);
    t.setOpacity(c.opacita);
    t.setDefaultTextColor(c.colore);
    t.m_dimFix = c.dimFix;
    t.setRectDraw(c.rettangolo);
    t.setTextWidth(c.larghezza);
    t.document()->setDocumentMargin(c.margine);
    t.setCodice(c.codice);
    t.setBloccato(c.bloccato);
}

// Takes the base class, so the call is dispatched to the real type: a label passed here writes its
// index too, which labelRecordIsTheTextRecordAndItsIndex relies on.
QByteArray scrivi(CTipiElementi& e)
{
    return writeBytes([&](QDataStream& o) { e.serialize(o); });
}

// Renders the item alone on a white image, 1:1 with its scene bounds.
QImage dipingi(QGraphicsScene& scena, QGraphicsItem* item)
{
    // Two units of white on each side keep strokes that touch the edge of the bounds inside the
    // image.
    const QRectF area = item->sceneBoundingRect().adjusted(-2, -2, 2, 2);
    QImage immagine(area.size().toSize(), QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    // Source and target have the same unrounded size, so nothing is scaled even where the image
    // was rounded: an area 40.4 wide gives an image of 40 pixels and still a 1:1 drawing.
    scena.render(&p, QRectF(QPointF(0, 0), area.size()), area);
    return immagine;
}

// Counts strongly red pixels. Pure red (255, 0, 0) counts; white fails on green and blue, black
// fails on red, and a half-covered edge of red on white, about (255, 127, 127), is left out
// because 127 is not below 75.
int pixelRossi(const QImage& immagine)
{
    constexpr int kSoglia = 150;
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            n += c.red() > kSoglia && c.green() < kSoglia / 2 && c.blue() < kSoglia / 2 ? 1 : 0;
        }
    }
    return n;
}

// Item focus depends on an active scene: hasFocus() answers false while the scene is inactive. No
// view is shown in these tests, so the activation is sent by hand, and synchronously, which lets
// the event live on the stack.
void attivaScena(QGraphicsScene& scena)
{
    QEvent attivazione(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&scena, &attivazione);
}

// QTest runs the private slots; one ending in _data supplies the rows of its namesake, whose
// QFETCH names and types must match the columns exactly. The tests build their own items and
// windows, so they can run in any order.
class TestText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writerMatchesTheFormatAndReadsBack()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiTesto c;
        c.margine = 3.5;
        CTipoTxtRec sorgente(nullptr, &win);
        riempiTesto(sorgente, c);
        // The HTML is taken after the item is filled because it carries the font and the colour;
        // taken earlier it would differ from what the item writes.
        c.html = sorgente.toHtml();
        const QByteArray bytes = scrivi(sorgente);
        QVERIFY2(bytes == recordTesto(c), qPrintable(hexDump(bytes)));

        CTipoTxtRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.toPlainText(), QStringLiteral("Soggiorno"));
        QCOMPARE(letto.rotation(), c.rotazione);
        QCOMPARE(letto.pos(), c.posizione);
        QCOMPARE(letto.font(), c.carattere);
        QCOMPARE(letto.transform(), c.trasformazione);
        QCOMPARE(letto.areaColor(), c.area);
        QCOMPARE(letto.defaultTextColor(), c.colore);
        QCOMPARE(letto.document()->documentMargin(), 3.5);
        QVERIFY(letto.bloccato());
        // read texts are movable and selectable, not in editing
        QVERIFY(letto.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(letto.flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(letto.textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
        // the stored stacking value is replaced by the next one of the scene
        QVERIFY(letto.zValue() > 0);
        // With the new stacking value put in the expected fields, the rest of the record must come
        // out byte for byte as it was read, which also covers the fields not compared one by one
        // above.
        c.z = letto.zValue();
        QCOMPARE(scrivi(letto), recordTesto(c));
    }

    void olderSeriesAreRead_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("bloccato");
        // the first opacity is 0.3, the second 0.6
        QTest::newRow("current: second opacity, lock") << int(serieDocumento) << 0.6 << true;
        // The record is built with the lock set, but series 120 has no place for it, so the text
        // must come back unlocked rather than fail to read.
        QTest::newRow("120: no base lists") << 120 << 0.6 << false;
        QTest::newRow("112: second opacity") << 112 << 0.6 << false;
        QTest::newRow("111: first opacity only") << 111 << 0.3 << false;
    }
    void olderSeriesAreRead()
    {
        QFETCH(int, serie);
        QFETCH(double, opacita);
        QFETCH(bool, bloccato);
        MainWindow win;
        // The bytes do not say which series they belong to: the reader learns it from the window.
        // This number and the one passed to recordTesto must agree, or the gates would open at the
        // wrong fields.
        win.setFileVersion(serie);
        CampiTesto c;
        c.html = QStringLiteral("<p>Cucina</p>");
        c.opacita = 0.3;
        c.opacitaFinale = 0.6;
        // the repeated background flag is the one kept
        c.sfondo = false;
        // Opposite values for the two flags show which one wins: were the first one kept,
        // background() would be false at the end.
        c.sfondoRipetuto = true;
        c.margine = 4;
        CTipoTxtRec letto(nullptr, &win);
        bool tutto = false;
        QCOMPARE(readBytes(recordTesto(c, serie), [&](QDataStream& in) { letto.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.toPlainText(), QStringLiteral("Cucina"));
        QCOMPARE(letto.opacity(), opacita);
        QCOMPARE(letto.bloccato(), bloccato);
        QVERIFY(letto.background());
        QCOMPARE(letto.codice(), c.codice);
        QCOMPARE(letto.document()->documentMargin(), 4.0);
    }

    void rectangleModeKeepsItsRectangleAndHtml_data()
    {
        QTest::addColumn<QRectF>("scritto");
        QTest::addColumn<QRectF>("letto");
        QTest::newRow("as written") << QRectF(0, 0, 80, 30) << QRectF(0, 0, 80, 30);
        // A side that is too small is raised on reading while the other stays as it is: 0.5 by 40
        // becomes 10 by 40. The writer stores the small side unchanged.
        QTest::newRow("narrow side becomes 10") << QRectF(0, 0, 0.5, 40) << QRectF(0, 0, 10, 40);
        QTest::newRow("both sides") << QRectF(0, 0, 0, 0.2) << QRectF(0, 0, 10, 10);
    }
    void rectangleModeKeepsItsRectangleAndHtml()
    {
        QFETCH(QRectF, scritto);
        QFETCH(QRectF, letto);
        CTipoTxtRec sorgente(kSenzaPadre, nullptr);
        sorgente.setHtml(QStringLiteral("<p align=\"right\">uno <b>due</b></p><p align=\"right\">tre</p>"));
        sorgente.m_dimFix = true;
        sorgente.setRectDraw(scritto);
        // Wrap width and rectangle are separate fields, so they are set together here, as the mode
        // expects the text to wrap within its rectangle.
        sorgente.setTextWidth(scritto.width());
        const QByteArray bytes = scrivi(sorgente);

        CTipoTxtRec copia(kSenzaPadre, nullptr);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { copia.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QVERIFY(copia.m_dimFix);
        QCOMPARE(copia.rectDraw(), letto);
        // In rectangle mode the bounds are the rectangle itself and do not follow the size of the
        // text.
        QCOMPARE(copia.boundingRect(), letto);
        QCOMPARE(copia.toHtml(), sorgente.toHtml());
        const Qt::Alignment destra = sorgente.document()->begin().blockFormat().alignment();
        QVERIFY(destra & Qt::AlignRight);
        // Alignment belongs to each paragraph, so both blocks are checked: a reader that aligned
        // only the first would pass a check on begin() alone.
        for (QTextBlock b = copia.document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment(), destra);
        // A corrected rectangle is written back with its new side, so identical bytes can be
        // expected only in the row where nothing was raised.
        if (scritto == letto)
            QCOMPARE(scrivi(copia), bytes);
    }

    void damagedRecordChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        CampiTesto c;
        c.html = QStringLiteral("x");
        const QByteArray intero = recordTesto(c);
        // The text "x" takes 4 + 2 bytes, rotation and scale 8 each, the position 16: the font
        // begins at byte 38. Cutting at 40 leaves four complete fields and two bytes of the font.
        QTest::newRow("truncated in the font") << intero.left(40);
        // A length prefix of almost 2 GB with nothing behind it. The number is even, as a byte
        // count of UTF-16 text has to be, so it is the missing data that must stop the reader.
        QTest::newRow("text longer than the stream") << writeBytes([](QDataStream& o) { o << quint32(0x7ffffff0); });
        QTest::newRow("empty") << QByteArray();
        // Wrapped one character to a line at a font of over 16,000 pixels: Qt's layout of
        // it would never end.
        CampiTesto alto;
        alto.html = QString(3000, QLatin1Char('x'));
        alto.carattere.setPixelSize(16368);
        alto.larghezza = 1e-300;
        QTest::newRow("text too tall to lay out") << recordTesto(alto);
    }
    void damagedRecordChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        CTipoTxtRec testo(QStringLiteral("intatto"), nullptr);
        // Text and rotation are the first two fields of the record. A reader that applied each
        // field as it came would have replaced both before reaching a cut in the font, so their
        // old values show that nothing is applied until the whole record is accepted.
        testo.setRotation(7);
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { testo.deserialize(in); }) != QDataStream::Ok);
        QCOMPARE(testo.toPlainText(), QStringLiteral("intatto"));
        QCOMPARE(testo.rotation(), 7.0);
    }

    // The check before a text is laid out: what the panel can make passes, what would take
    // Qt's layout beyond its reach is refused.
    void tallestLayoutJudged_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<qreal>("punti");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<bool>("impaginabile");
        // Setting the default font before toHtml puts the size into the markup as well, so these
        // rows state it twice, in the HTML and in the font passed to the check, as a stored text
        // does.
        const auto html = [](const QString& testo, qreal punti) {
            QTextDocument documento;
            QFont carattere;
            carattere.setPointSizeF(punti);
            documento.setDefaultFont(carattere);
            documento.setPlainText(testo);
            return documento.toHtml();
        };
        // Seven characters repeated 3000 times, 21,000 in all, with spaces where lines can break.
        const QString pagina = QString(QStringLiteral("parola ")).repeated(3000);
        QTest::newRow("a room's name") << html(QStringLiteral("Soggiorno"), 14) << 14.0 << -1.0 << true;
        QTest::newRow("the panel's largest size, one word") << html(QStringLiteral("Garage"), 10000) << 10000.0 << -1.0 << true;
        // A width of 0 forces as many breaks as possible, yet six letters at 10,000 points remain
        // within reach: a large size alone is no reason to refuse.
        QTest::newRow("the same, wrapped") << html(QStringLiteral("Garage"), 10000) << 10000.0 << 0.0 << true;
        QTest::newRow("a page wrapped at 12 points") << html(pagina, 12) << 12.0 << 500.0 << true;
        // Text and width are those of the row before; only the size changes from 12 to 10,000
        // points. The verdict must therefore come from lines and size together.
        QTest::newRow("a page wrapped at the largest size") << html(pagina, 10000) << 10000.0 << 500.0 << false;
        // No wrapping is involved here: a thousand paragraphs of 10,000 points are already some
        // ten million points tall, so paragraph breaks have to be counted too.
        QTest::newRow("a thousand paragraphs at the largest size")
            << html(QString(QStringLiteral("a\n")).repeated(1000), 10000) << 10000.0 << -1.0 << false;
        // The font passed in is a harmless 12 points, so a check that looked only at the font
        // would let this through; the size has to be found in the markup.
        QTest::newRow("a size named by the HTML") << QStringLiteral("<p style=\"font-size:9000pt\">%1</p>").arg(pagina)
                                                  << 12.0 << 500.0 << false;
        QTest::newRow("the same size in pixels") << QStringLiteral("<p style=\"font-size:12000px\">%1</p>").arg(pagina)
                                                 << 12.0 << 500.0 << false;
        // The lower limit is inclusive: text of exactly kPuntiMinimi is still accepted, while the
        // 0.01 points of a later row are refused.
        QTest::newRow("the smallest size laid out") << html(pagina, altezzaTesto::kPuntiMinimi)
                                                    << altezzaTesto::kPuntiMinimi << 500.0 << true;
        QTest::newRow("a font the engine has no pixel for") << QStringLiteral("Soggiorno") << 1e-300 << 50.0 << false;
        QTest::newRow("a size below it named by the HTML")
            << QStringLiteral("<p style=\"font-size:0.01pt\">Soggiorno</p>") << 12.0 << -1.0 << false;
        // Found by fuzzing: Qt's layout of a stored text wrapped at a width of NaN never ended.
        QTest::newRow("a width that is no number") << html(pagina, 12) << 12.0 << qQNaN() << false;
        QTest::newRow("an endless width") << html(QStringLiteral("Soggiorno"), 12) << 12.0 << qInf() << false;
        QTest::newRow("an endless width, negative") << html(QStringLiteral("Soggiorno"), 12) << 12.0 << -qInf() << false;
    }

    void tallestLayoutJudged()
    {
        QFETCH(QString, html);
        QFETCH(qreal, punti);
        QFETCH(qreal, larghezza);
        QFETCH(bool, impaginabile);
        QFont carattere;
        carattere.setPointSizeF(punti);
        QCOMPARE(altezzaTesto::impaginabile(html, carattere, larghezza), impaginabile);
    }

    void aWidthThatIsNoNumberDoesNotWrap()
    {
        // A width measured between damaged points: Qt's layout would never end on it.
        CTipoTxtRec testo(QString(QStringLiteral("parola ")).repeated(200), nullptr);
        testo.setTextWidth(qQNaN());
        QCOMPARE(testo.textWidth(), -1.0);
        // An ordinary width is still taken after a rejected one, so the refusal leaves no lasting
        // state behind.
        testo.setTextWidth(300);
        QCOMPARE(testo.textWidth(), 300.0);
    }

    void copiesTruncateThePointSizeAndClonesKeepIt()
    {
        CTipoTxtRec modello(QStringLiteral("Bagno"), nullptr);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(10.5);
        modello.setFont(f);
        modello.setBackground(true);
        modello.setRotation(45);
        // Copying by constructor and cloning are two different paths. The constructor brings 10.5
        // points down to 10 and starts the copy in editing mode; clone() keeps 10.5.
        CTipoTxtRec copia(&modello, nullptr);
        QCOMPARE(copia.font().pointSizeF(), 10.0);
        QVERIFY(copia.background());
        QCOMPARE(copia.rotation(), 45.0);
        QCOMPARE(copia.textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextEditorInteraction));
        CTipoTxtRec clonato(kSenzaPadre, nullptr);
        // clone() fills the object it is called on and returns that same object through the base
        // class, so the caller gains nothing new to delete.
        QCOMPARE(clonato.clone(&modello), static_cast<CTipiElementi*>(&clonato));
        QCOMPARE(clonato.font().pointSizeF(), 10.5);
        QCOMPARE(clonato.toPlainText(), QStringLiteral("Bagno"));
    }

    void cloneReadsTheCurrentFormatWhateverTheLastDocument()
    {
        MainWindow win;
        // The window still holds the series of an old document. If the clone were read under 111,
        // the second opacity and the base lists would be taken for other fields; the window's
        // number must also be the same afterwards, since later reads depend on it.
        win.setFileVersion(111);
        CTipoTxtRec modello(nullptr, &win);
        modello.setPlainText(QStringLiteral("Studio"));
        modello.setOpacity(0.5);
        modello.setCodice(QStringLiteral("S"));
        CTipoTxtRec copia(nullptr, &win);
        copia.clone(&modello);
        QCOMPARE(copia.toPlainText(), QStringLiteral("Studio"));
        QCOMPARE(copia.codice(), QStringLiteral("S"));
        QCOMPARE(copia.opacity(), 0.5);
        QCOMPARE(win.fileVersion(), 111);
    }

    void textBeingEditedIsDrawnRed()
    {
        MainWindow win;
        Scene* scena = win.getScene();
        // Must come before setFocus(), otherwise hasFocus() below would be false.
        attivaScena(*scena);
        auto* testo = new CTipoTxtRec(nullptr, &win);
        scena->addItem(testo);
        testo->setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
        testo->setPlainText(QStringLiteral("MMMM"));
        testo->setDefaultTextColor(Qt::black);
        // Black text gives the zero that makes the later count meaningful: any red found with the
        // focus on comes from the editing state.
        QCOMPARE(pixelRossi(dipingi(*scena, testo)), 0);

        testo->setFocus(Qt::OtherFocusReason);
        QVERIFY(testo->hasFocus());
        QVERIFY(scena->m_editingText);
        QVERIFY(pixelRossi(dipingi(*scena, testo)) > 0);

        testo->clearFocus();
        QVERIFY(!scena->m_editingText);
        // The red exists only in the drawing: the text's own colour is still black, so it cannot
        // end up in a saved record.
        QCOMPARE(testo->defaultTextColor(), QColor(Qt::black));
        QCOMPARE(testo->textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
        QCOMPARE(pixelRossi(dipingi(*scena, testo)), 0);
        // removeItem() hands ownership back to the caller, so the delete must follow. It happens
        // while the window and its scene still exist.
        scena->removeItem(testo);
        delete testo;
    }

    void paintingLeavesTheItemAsItWas()
    {
        QGraphicsScene scena;
        auto* testo = new CTipoTxtRec(QStringLiteral("piccolo"), nullptr);
        scena.addItem(testo);
        QFont f(QStringLiteral("DejaVu Sans"));
        // Half a point is below the size at which the bounds and the drawing are magnified, the
        // case in which painting might leave a changed scale or font behind.
        f.setPointSizeF(0.5);
        testo->setFont(f);
        testo->setBackground(true);
        testo->setAreaColor(Qt::red);
        // Taken before the first painting, so that a change made by either painting shows up in
        // the comparison; the two images must also be identical.
        const QRectF limiti = testo->boundingRect();
        const QImage prima = dipingi(scena, testo);
        const QImage dopo = dipingi(scena, testo);
        QCOMPARE(testo->scale(), 1.0);
        QCOMPARE(testo->boundingRect(), limiti);
        QCOMPARE(dopo, prima);
        // the background is drawn where the item says it is
        QVERIFY(pixelRossi(prima) > 0);
        scena.removeItem(testo);
        delete testo;
    }

    // Below a point the bounds grow by the font's size: whichever way the font was set,
    // one text changed again and again has the bounds of a text given that font at once.
    void boundsFollowEveryFontSet_data()
    {
        QTest::addColumn<bool>("leggero");
        QTest::newRow("text with its document") << false;
        QTest::newRow("light text given its document") << true;
    }
    void boundsFollowEveryFontSet()
    {
        QFETCH(bool, leggero);
        std::unique_ptr<CTipoTxtRec> cambiato(leggero ? CTipoTxtRec::testoPiano(QStringLiteral("Vano"), nullptr, nullptr)
                                                       : new CTipoTxtRec(QStringLiteral("Vano"), nullptr));
        // The sizes cross one point in both directions, 0.5 to 12 to 0.25 to 0.8 to 3, so growth
        // left over from an earlier size would show against a text that never had it.
        for (const qreal punti : {0.5, 12.0, 0.25, 0.8, 3.0}) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSizeF(punti);
            cambiato->setFont(f);
            // The light text receives its document at 0.25 points, while the growth is in force;
            // the next sizes then check that the document carries on from the right state.
            // Comparing with == is exact here, since the value comes from the same literal.
            if (leggero && punti == 0.25)
                cambiato->materializza();
            // The reference is of the same kind as the changed text at that moment, light or with
            // its document, so the bounds can be compared exactly.
            const std::unique_ptr<CTipoTxtRec> nuovo(cambiato->leggero()
                                                         ? CTipoTxtRec::testoPiano(QStringLiteral("Vano"), nullptr, nullptr)
                                                         : new CTipoTxtRec(QStringLiteral("Vano"), nullptr));
            nuovo->setFont(f);
            QCOMPARE(cambiato->boundingRect(), nuovo->boundingRect());
        }
        QVERIFY(!cambiato->leggero());
    }

    // Qt files an item by the bounds it has when told that they will change: a font that
    // sets the small-font magnification before Qt is told leaves the text filed in the
    // cells its old bounds reached.
    void fontChangesKeepQtsIndexInStep_data()
    {
        QTest::addColumn<bool>("leggero");
        QTest::newRow("text with its document") << false;
        QTest::newRow("light text") << true;
    }
    void fontChangesKeepQtsIndexInStep()
    {
        QFETCH(bool, leggero);
        QGraphicsScene scena(QRectF(-4000, -4000, 8000, 8000));
        // Eight levels of halving cut the scene into 256 cells, small enough for a change of
        // bounds to move the text into or out of some. With a coarse tree a wrong filing could go
        // unnoticed.
        scena.setBspTreeDepth(8);
        CTipoTxtRec* testo = leggero ? CTipoTxtRec::testoPiano(QStringLiteral("Vano"), nullptr, nullptr)
                                     : new CTipoTxtRec(QStringLiteral("Vano"), nullptr);
        scena.addItem(testo);
        testo->setPos(-100, -100);
        for (const qreal punti : {0.9, 0.05, 0.6, 0.1, 300.0, 0.2}) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSizeF(punti);
            // The index is inspected after each change rather than at the end, because a later
            // change could file the item correctly again and hide the error. The scene owns the
            // text and deletes it.
            testo->setFont(f);
            QCOMPARE(tavemtest::vociFuoriPosto(&scena), QStringList());
        }
    }

    void htmlLoadsNoOutsideResource_data()
    {
        QTest::addColumn<QString>("sorgente");
        QTest::addColumn<bool>("leggibile");
        // Held by the test object because the picture must still be on disk when the rows run,
        // after this function has returned.
        m_cartella.reset(new QTemporaryDir);
        const QString png = m_cartella->filePath(QStringLiteral("rosso.png"));
        QImage rosso(20, 20, QImage::Format_RGB32);
        rosso.fill(Qt::red);
        QVERIFY(rosso.save(png));
        QTest::newRow("plain path") << png << true;
        QTest::newRow("file URL") << QUrl::fromLocalFile(png).toString() << true;
        QTest::newRow("system file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("network") << QStringLiteral("http://127.0.0.1:9/rosso.png") << false;
    }
    void htmlLoadsNoOutsideResource()
    {
        QFETCH(QString, sorgente);
        QFETCH(bool, leggibile);
        const QString html = QStringLiteral("<p>a<img src=\"%1\" width=\"20\" height=\"20\">b</p>").arg(sorgente);
        QGraphicsScene scena;
        if (leggibile) {
            // a plain text item would show the picture: the case is a real one
            auto* ingenuo = new QGraphicsTextItem;
            scena.addItem(ingenuo);
            ingenuo->setHtml(html);
            QVERIFY(pixelRossi(dipingi(scena, ingenuo)) > 0);
            // Deleted before the text under test is added: both lie at the origin, and its red
            // pixels would be counted in the next image.
            delete ingenuo;
        }
        auto* testo = new CTipoTxtRec(kSenzaPadre, nullptr);
        scena.addItem(testo);
        testo->setHtml(html);
        QCOMPARE(pixelRossi(dipingi(scena, testo)), 0);
        // Painting without red is not enough, since a document could load the data and not draw
        // it. The resource is therefore asked for directly: neither raw bytes nor an image wider
        // than one pixel may come back.
        const QVariant risorsa = testo->document()->resource(QTextDocument::ImageResource, QUrl(sorgente));
        QVERIFY(risorsa.userType() != QMetaType::QByteArray);
        QVERIFY(risorsa.value<QImage>().width() <= 1);
        // Style sheets are another kind of resource that HTML can request, and for them the answer
        // must be an empty variant.
        const QVariant foglio = testo->document()->resource(QTextDocument::StyleSheetResource, QUrl(sorgente));
        QVERIFY(foglio.isNull());
        scena.removeItem(testo);
        delete testo;
    }

    void selectionKeepsTheWindowListInStep()
    {
        MainWindow win;
        Scene* scena = win.getScene();
        auto* primo = new CTipoTxtRec(nullptr, &win);
        auto* secondo = new CTipoTxtRec(nullptr, &win);
        for (CTipoTxtRec* t : {primo, secondo}) {
            t->setSelectableMovable();
            scena->addItem(t);
        }
        primo->setSelected(true);
        QCOMPARE(win.m_statoSelezione, kTesto);
        // Selection lifts a text above the threshold kZValueInAltoCfr and deselection brings it
        // below again, as the end of the test checks.
        QVERIFY(primo->zValue() > kZValueInAltoCfr);
        secondo->setSelected(true);
        // Two selected texts already count as kMista, although they are of the same kind.
        QCOMPARE(win.m_statoSelezione, kMista);
        QCOMPARE(win.m_list_currentSelection.size(), 2);

        // in the zoom-window tool nothing is selected, but a deselection still counts
        scena->sceneMode = kZoomWindow;
        primo->setSelected(false);
        QCOMPARE(win.m_list_currentSelection.size(), 1);
        // In this tool the state stays kMista with one text left; it becomes kNessuna when the
        // list is empty.
        QCOMPARE(win.m_statoSelezione, kMista);
        primo->setSelected(true);
        QVERIFY(!primo->isSelected());
        secondo->setSelected(false);
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QVERIFY(win.m_list_currentSelection.isEmpty());
        QVERIFY(secondo->zValue() < kZValueInAltoCfr);
        for (CTipoTxtRec* t : {primo, secondo}) {
            scena->removeItem(t);
            delete t;
        }
    }

    void gripTwoResizesTheRectangle_data()
    {
        QTest::addColumn<int>("grip");
        QTest::addColumn<QRectF>("atteso");
        QTest::newRow("grip 0") << 0 << QRectF(0, 0, 50, 20);
        QTest::newRow("grip 1") << 1 << QRectF(0, 0, 50, 20);
        QTest::newRow("grip 2") << 2 << QRectF(0, 0, 80, 30);
    }
    void gripTwoResizesTheRectangle()
    {
        QFETCH(int, grip);
        QFETCH(QRectF, atteso);
        CTipoTxtRec testo(QStringLiteral("riquadro"), nullptr);
        testo.m_dimFix = true;
        testo.setRectDraw(QRectF(0, 0, 50, 20));
        testo.setTextWidth(50);
        testo.addHandles();
        // The corner grips are looked for among the children only after this call; the text in a
        // rectangle then has four.
        testo.assicuraGrip();
        QList<RectHandle*> grips;
        for (QGraphicsItem* figlio : testo.childItems()) {
            if (auto* g = dynamic_cast<RectHandle*>(figlio))
                grips.append(g);
        }
        QCOMPARE(grips.size(), 4);
        RectHandle* trascinato = testo.getIndexHandle(grip);
        QVERIFY(trascinato);
        QCOMPARE(bool(trascinato->flags() & QGraphicsItem::ItemIsMovable), grip == 2);
        // Stands for a drag without any mouse event. The rectangle starts at the origin, so the
        // new position (80, 30) is also its new size; for grips 0 and 1 the same call must leave
        // 50 by 20.
        testo.handlePositionChange(QPointF(), QPointF(80, 30), trascinato);
        QCOMPARE(testo.rectDraw(), atteso);
        QCOMPARE(testo.textWidth(), atteso.width());
        testo.updateHandles();
        // After a resize the grip has to be brought back to the corner by updateHandles(); for
        // grips 0 and 1 the corner is still (50, 20).
        QCOMPARE(testo.getIndexHandle(2)->pos(), atteso.bottomRight());
    }

    void labelRecordIsTheTextRecordAndItsIndex()
    {
        ElementoProva elemento(tipoItem(TYPE_SEGMENTI));
        LabelGraphics etichetta(&elemento);
        etichetta.setPlainText(QStringLiteral("3,50 m"));
        etichetta.setIndex(2);
        etichetta.setScale(3);
        const QByteArray bytes = scrivi(etichetta);
        // The qualified name bypasses the virtual call and writes the text part alone, so the
        // difference from the full record is exactly the index, a 4-byte integer at the end.
        const QByteArray testo = writeBytes([&](QDataStream& o) { etichetta.CTipoTxtRec::serialize(o); });
        QCOMPARE(bytes, testo + writeBytes([](QDataStream& o) { o << qint32(2); }));

        LabelGraphics letta(&elemento);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letta.index(), 2);
        QCOMPARE(letta.toPlainText(), QStringLiteral("3,50 m"));
        // The scale of 3 is in the record but is not applied: a label that is read starts again at
        // 1, unlike a plain text, which keeps its scale.
        QCOMPARE(letta.scale(), 1.0);
        QCOMPARE(letta.type(), tipoItem(TYPE_LABEL));
        // a copy is a label too, with the same index
        CTipiElementi* copia = letta.newclone();
        QCOMPARE(dynamic_cast<LabelGraphics*>(copia)->index(), 2);
        // newclone() gives the caller an object to delete. The cast across to QGraphicsItem
        // deletes it through a class whose destructor is virtual.
        delete dynamic_cast<QGraphicsItem*>(copia);
    }

    // A label keeps plain text without a text document until something needs one; it
    // must measure, write and read back as the document would.
    void lightLabelMatchesItsDocument_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::newRow("one line") << QStringLiteral("3,50 m");
        QTest::newRow("two lines with spaces") << QStringLiteral("Perimetro: 12.30\nArea     : 4.50");
        QTest::newRow("empty") << QString();
        // The text includes a literal "&amp;": if the light HTML did not escape the ampersand, a
        // reader would give back a plain "&" and the comparison would fail.
        QTest::newRow("markup characters") << QStringLiteral("<b> & \"x\" &amp;");
    }
    void lightLabelMatchesItsDocument()
    {
        QFETCH(QString, testo);
        ElementoProva elemento(tipoItem(TYPE_SEGMENTI));
        LabelGraphics etichetta(&elemento);
        etichetta.setPlainText(testo);
        QVERIFY(etichetta.leggero());
        // Bounds, HTML and record are taken while the label is light, because after materializza()
        // they would come from the document and there would be nothing to compare.
        const QRectF leggero = etichetta.boundingRect();
        const QString html = etichetta.toHtml();
        const QByteArray record = scrivi(etichetta);

        // any HTML reader gets the text back
        QTextDocument lettore;
        lettore.setHtml(html);
        QCOMPARE(lettore.toPlainText(), testo);
        // the record reads back into a label that is still light and says the same
        LabelGraphics letta(&elemento);
        QCOMPARE(readBytes(record, [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QVERIFY(letta.leggero());
        QCOMPARE(letta.toPlainText(), testo);
        QCOMPARE(letta.font(), etichetta.font());
        QCOMPARE(letta.defaultTextColor(), etichetta.defaultTextColor());
        // Two light labels with the same text and font must agree exactly; the comparison with the
        // document further down allows 0.01, because there the measure comes from Qt's layout.
        QCOMPARE(letta.boundingRect(), leggero);

        // with its document it keeps text, look and bounds
        etichetta.materializza();
        QVERIFY(!etichetta.leggero());
        QCOMPARE(etichetta.document()->toPlainText(), testo);
        QCOMPARE(etichetta.defaultTextColor(), LabelGraphics::kColoreTesto);
        QCOMPARE(etichetta.margineDocumento(), letta.margineDocumento());
        const QRectF documento = etichetta.boundingRect();
        QVERIFY2(qAbs(documento.width() - leggero.width()) < 0.01 && qAbs(documento.height() - leggero.height()) < 0.01,
                 qPrintable(QStringLiteral("document %1x%2, light %3x%4")
                                .arg(documento.width())
                                .arg(documento.height())
                                .arg(leggero.width())
                                .arg(leggero.height())));
    }

    // Light texts share their measures per font and text: the same text in another font
    // measures anew, and coming back to the first font gives the first measure again.
    void lightTextsOfOneTextFollowTheirFont()
    {
        ElementoProva elemento(tipoItem(TYPE_SEGMENTI));
        const QString testo = QStringLiteral("r = 12.50 m");
        LabelGraphics piccola(&elemento);
        piccola.setPlainText(testo);
        const QRectF primo = piccola.boundingRect();
        LabelGraphics grande(&elemento);
        QFont carattere = grande.font();
        // Three times the size is checked as more than twice the bounds: the document margin is
        // part of the bounds and need not grow with the font.
        carattere.setPointSizeF(carattere.pointSizeF() * 3);
        grande.setFont(carattere);
        grande.setPlainText(testo);
        QVERIFY(grande.boundingRect().width() > 2 * primo.width());
        QVERIFY(grande.boundingRect().height() > 2 * primo.height());
        LabelGraphics ancora(&elemento);
        ancora.setPlainText(testo);
        QCOMPARE(ancora.boundingRect(), primo);
        // two lines of a measured text are two line heights
        ancora.setPlainText(testo + QLatin1Char('\n') + testo);
        QCOMPARE(ancora.boundingRect().width(), primo.width());
        // The bounds hold the margin above and below, so one line is the height less two margins.
        // With a height of 28 and a margin of 4, one line is 20 and two lines must give more than
        // 38.
        QVERIFY(ancora.boundingRect().height() > 1.9 * (primo.height() - 2 * ancora.margineDocumento()));
    }

    void labelTakesThePlainTextOfAnyHtmlRecord()
    {
        // records written with the document's own HTML (older documents)
        CTipoTxtRec pesante(QStringLiteral("Vano <1>\nh 2,70"), nullptr);
        // Replaces the constructor's text. Entities, a line break, bold and an image go through
        // Qt's own conversion, and the plain text of that document is what the label must give.
        pesante.setHtml(QStringLiteral("<p>Vano &lt;1&gt;<br/><b>h</b> 2,70<img src=\"file:///etc/hostname\"/></p>"));
        ElementoProva elemento(tipoItem(TYPE_SEGMENTI));
        LabelGraphics letta(&elemento);
        // A plain text record ends without an index, so one is appended to make it a complete
        // label record.
        const QByteArray record = scrivi(pesante) + writeBytes([](QDataStream& o) { o << qint32(1); });
        QCOMPARE(readBytes(record, [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::Ok);
        QVERIFY(letta.leggero());
        QCOMPARE(letta.toPlainText(), pesante.toPlainText());
        QCOMPARE(letta.index(), 1);
    }

    void labelGetsItsDocumentWhenEdited()
    {
        MainWindow win;
        QGraphicsScene scena;
        auto* quota = new ElementoProva(tipoItem(TYPE_DIMENSION));
        scena.addItem(quota);
        auto* diQuota = new LabelGraphics(quota);
        // A label born under a dimension has its document at once; one under a segment stays light
        // until it is edited or pressed.
        QVERIFY(!diQuota->leggero());
        auto* segmento = new ElementoProva(tipoItem(TYPE_SEGMENTI));
        scena.addItem(segmento);
        auto* etichetta = new LabelGraphics(segmento);
        etichetta->setMyDocument(&win);
        etichetta->setPlainText(QStringLiteral("1,20"));
        // Switching interaction off must not create a document, or labels would lose their
        // lightness merely by being set up; only the editor flags below do so.
        etichetta->setTextInteractionFlags(Qt::NoTextInteraction);
        QVERIFY(etichetta->leggero());
        etichetta->setTextInteractionFlags(Qt::TextEditorInteraction);
        QVERIFY(!etichetta->leggero());
        QCOMPARE(etichetta->toPlainText(), QStringLiteral("1,20"));
        QCOMPARE(etichetta->textInteractionFlags(), Qt::TextInteractionFlags(Qt::TextEditorInteraction));
        // an opening's labels take clicks: a press reaches the text item with its document
        auto* cliccabile = new LabelGraphics(segmento);
        cliccabile->setMyDocument(&win);
        cliccabile->setPlainText(QStringLiteral("80"));
        cliccabile->setFlag(QGraphicsItem::ItemIsSelectable, true);
        cliccabile->setAcceptedMouseButtons(Qt::AllButtons);
        QVERIFY(cliccabile->leggero());
        QGraphicsSceneMouseEvent pressione(QEvent::GraphicsSceneMousePress);
        pressione.setButton(Qt::LeftButton);
        pressione.setButtons(Qt::LeftButton);
        pressione.setPos(QPointF(2, 2));
        // sendEvent() delivers straight to the item without the scene's own search under the
        // mouse, so both positions are filled in by hand and kept consistent.
        pressione.setScenePos(cliccabile->mapToScene(QPointF(2, 2)));
        scena.sendEvent(cliccabile, &pressione);
        QVERIFY(!cliccabile->leggero());
        QCOMPARE(cliccabile->toPlainText(), QStringLiteral("80"));
        // moved under a dimension, a label becomes clickable and editable
        auto* altra = new LabelGraphics(segmento);
        altra->setParentItem(quota);
        QVERIFY(!altra->leggero());
        QVERIFY(altra->acceptedMouseButtons() & Qt::LeftButton);
        scena.removeItem(quota);
        scena.removeItem(segmento);
        // The labels are children of the two elements and go with them; altra now belongs to the
        // dimension because it was given a new parent.
        delete quota;
        delete segmento;
    }

    void labelOfAnElementShowsOnlyWhenItInforms_data()
    {
        QTest::addColumn<bool>("selezionato");
        QTest::addColumn<int>("stato");
        QTest::addColumn<bool>("visibile");
        QTest::newRow("element not selected") << false << int(kNessuna) << false;
        QTest::newRow("element selected") << true << int(kSegmento) << true;
        // The element is selected in this row too; it is the window's mixed state that hides the
        // label.
        QTest::newRow("mixed selection") << true << int(kMista) << false;
    }
    void labelOfAnElementShowsOnlyWhenItInforms()
    {
        QFETCH(bool, selezionato);
        QFETCH(int, stato);
        QFETCH(bool, visibile);
        MainWindow win;
        QGraphicsScene scena;
        auto* elemento = new ElementoProva(tipoItem(TYPE_SEGMENTI));
        elemento->setMyDocument(&win);
        // A tiny rectangle without an outline keeps the element itself out of the picture, so the
        // red pixels counted can only be the label's.
        elemento->setRect(0, 0, 1, 1);
        elemento->setPen(Qt::NoPen);
        // Without this flag setSelected(true) would be ignored and the selected rows would test
        // nothing.
        elemento->setFlag(QGraphicsItem::ItemIsSelectable);
        scena.addItem(elemento);
        auto* etichetta = new LabelGraphics(elemento);
        etichetta->setPlainText(QStringLiteral("MMMM"));
        etichetta->setDefaultTextColor(Qt::red);
        elemento->setSelected(selezionato);
        // Set after the selection, so that the row's state is the one in force when the label is
        // painted, whatever selecting the element did to it.
        win.m_statoSelezione = TipoSelezioneMultipla(stato);
        QCOMPARE(pixelRossi(dipingi(scena, etichetta)) > 0, visibile);
        // The label of a segment takes no mouse button, so clicks on it are left to what lies
        // beneath.
        QCOMPARE(etichetta->acceptedMouseButtons(), Qt::MouseButtons(Qt::NoButton));
        scena.removeItem(elemento);
        delete elemento;
    }

    void textIsReadThroughTheFloorFactory()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        // Passing the floor as parent is enough to make the text part of it: serializeLuc() is
        // then expected to write both children.
        auto* testo = new CTipoTxtRec(&piano, &win);
        testo->setPlainText(QStringLiteral("Ingresso"));
        auto* riquadro = new CTipoTxtRec(&piano, &win);
        riquadro->m_dimFix = true;
        riquadro->setRectDraw(QRectF(0, 0, 60, 20));
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        // Both texts come back, in the order in which they were created, and the checks below rely
        // on that order.
        QCOMPARE(elementi.size(), 2);
        auto* primo = dynamic_cast<CTipoTxtRec*>(elementi.at(0));
        QVERIFY(primo);
        QCOMPARE(primo->toPlainText(), QStringLiteral("Ingresso"));
        // The reading floor hands its window on to the texts it creates; nothing in the record
        // could supply it.
        QCOMPARE(primo->myDocument(), &win);
        QCOMPARE(primo->parentItem(), static_cast<QGraphicsItem*>(&letto));
        // the text in a rectangle gets its four corner grips
        auto* secondo = dynamic_cast<CTipoTxtRec*>(elementi.at(1));
        QVERIFY(secondo && secondo->m_dimFix);
        secondo->assicuraGrip();
        QCOMPARE(secondo->childItems().size(), 4);
    }

private:
    // Deletes the directory and its picture when it is reset or when the test object goes away.
    QScopedPointer<QTemporaryDir> m_cartella;
};

TAVEM_TEST(TestText)

} // namespace
} // namespace tst_text

#include "tst_text.moc"
