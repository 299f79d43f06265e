// Fill records are stored in documents, settings and exchange files: their bytes must
// stay exactly as written, damaged records must fail cleanly, and the equality rule
// decides which stored fills merge with the table's.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <memory>
#include <type_traits>

namespace tst_fills {
namespace {

using tavemtest::hexDump;
using tavemtest::readBytes;
using tavemtest::writeBytes;

// Every expected record opens with this number, and it comes again at the head of each line
// family, of the hatch part and of the gradient part. The family count and the single hatch lines
// have none in front of them.
constexpr qint32 kFormato = 100;

// The base part of every fill record, field by field.
void scriviBase(QDataStream& out, const QString& nome, const QBrush& brush)
{
    // The layout is spelled out here by hand instead of calling the class, so a change in what
    // serialize() writes shows up as a byte difference and cannot change both sides of the
    // comparison at once.
    out << kFormato << nome << brush << qint32(brush.style());
    // The style number just written tells a reader whether a pixmap follows, so the two must
    // agree. The row "texture style without pixmap" breaks exactly this pairing.
    if (brush.style() == Qt::TexturePattern)
        out << brush.texture();
}

// One blue pixel in the top left corner of a red field makes the picture uneven, so a shifted or
// mirrored copy would not compare equal to it.
QPixmap texturaDiProva(int larghezza, int altezza)
{
    QPixmap pix(larghezza, altezza);
    // A new QPixmap has undefined contents; without the fill the bytes and the pixel comparison
    // would not be repeatable.
    pix.fill(Qt::red);
    QPainter p(&pix);
    p.fillRect(0, 0, 1, 1, Qt::blue);
    return pix;
}

// Builds an empty fill of the class that belongs to a kind code. Codes without a case, undefined
// among them, give the plain base class, which equalityOfARecordWithItself relies on. The parent
// owns the result, so the tests never delete it.
CTipoFill* nuovoFill(int kind, QObject* parent)
{
    switch (kind) {
    case bitmap: return new CTipoFillBitmap(parent);
    case image: return new CTipoFillImage(parent);
    case diagonali: return new CTipoDiagonaleFill(parent);
    case tassello: return new CTipoTasselloFill(parent);
    case autocad: return new CTipoHatchRecFill(parent);
    case gradiente: return new CTipoGradienteFill(parent);
    default: return new CTipoFill(parent);
    }
}

// The parent owns the family, while a fill's diag list only receives the pointer. Tests pass the
// window here, which is also the parent they expect of families read from a stream.
CTipoTratteggioDiagonale* famiglia(QObject* parent, qreal passo, QColor colore, int spessore, qreal angolo,
                                   int tipoLinea, qreal offset)
{
    auto* f = new CTipoTratteggioDiagonale(parent);
    f->passo = passo;
    f->colore = colore;
    f->spessore = spessore;
    f->angolo = angolo;
    f->m_listTipoLinea = tipoLinea;
    f->offSet = offset;
    return f;
}

// Derives a whole line from one number, so that two calls with the same base give equal lines and
// different bases give different ones. Base 1 gives angle 46, baseX 1/3, baseY -1/7 and dashes
// 1.0, 1.1, 1.2 and so on. Thirds, sevenths and tenths have no exact binary form, so a detour
// through a narrower type would show in the bytes.
CTipoHatchRecFill::tipoDiagScalFill lineaTratteggio(qreal base)
{
    CTipoHatchRecFill::tipoDiagScalFill l;
    l.angle = base + 45;
    l.baseX = base / 3;
    l.baseY = -base / 7;
    l.offsetX = 0.1 * base;
    l.offsetY = 1e-17 + base;
    l.color = QColor(10, 20, 30, 40);
    l.weight = 0.25;
    l.nDash = 2;
    // All the slots are filled although nDash is 2, because the record carries the whole array and
    // the comparison looks at the slots beyond nDash too.
    for (int i = 0; i < CTipoHatchRecFill::kNumDash; ++i)
        l.dash[i] = base + i / 10.0;
    return l;
}

void scriviLinea(QDataStream& out, const CTipoHatchRecFill::tipoDiagScalFill& l)
{
    // The casts fix the type handed to the stream, whatever qreal is on the platform; the dash
    // count takes 16 bits, unlike the 32-bit counts elsewhere in the records.
    out << double(l.angle) << double(l.baseX) << double(l.baseY) << double(l.offsetX) << double(l.offsetY)
        << l.color << double(l.weight) << qint16(l.nDash);
    // The dashes go out without a length of their own, so a reader has to know kNumDash, and
    // changing that constant changes the record format.
    for (qreal d : l.dash)
        out << double(d);
}

void confrontaByte(const QByteArray& scritti, const QByteArray& attesi)
{
    // On a mismatch QVERIFY2 marks the test as failed and returns from this helper only; the
    // calling test then carries on with its reading half.
    QVERIFY2(scritti == attesi, qPrintable(QStringLiteral("written:\n%1expected:\n%2")
                                               .arg(hexDump(scritti), hexDump(attesi))));
}

// Checks how fills are written, read, compared and looked up in the window's tables. The round
// trip tests build a fill, write the expected bytes by hand, compare them with serialize(), and
// then feed those same handwritten bytes to a second fill, so that writing and reading are each
// tested against the layout and not just against each other. The remaining tests cover damaged
// records, the equality rule of each kind, and the lookups by kind and index. They share nothing
// but the window, which is new for each run.
class TestFills : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> win;

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so the fill tables
    // start out empty and the indices expected below hold.
    void init() { win = std::make_unique<MainWindow>(); }
    // Deleting the window also deletes the fills and families parented to it, so nothing leaks
    // into the next row.
    void cleanup() { win.reset(); }

    void brushKindsRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QBrush>("brush");
        QTest::newRow("bitmap pattern") << int(bitmap) << QBrush(QColor(200, 10, 10), Qt::Dense4Pattern);
        QTest::newRow("bitmap texture") << int(bitmap) << QBrush(texturaDiProva(4, 3));
        QTest::newRow("image texture") << int(image) << QBrush(texturaDiProva(5, 2));
        // A default brush has the style NoBrush, so this row takes the path without a pixmap even
        // for the image kind.
        QTest::newRow("image no brush") << int(image) << QBrush();
    }
    void brushKindsRoundTrip()
    {
        QFETCH(int, kind);
        QFETCH(QBrush, brush);
        CTipoFill* fill = nuovoFill(kind, win.get());
        // Confirms that the factory and the class agree on the kind code before anything else is
        // built on it.
        QCOMPARE(fill->tipo(), kind);
        fill->setNomeFill(QStringLiteral("Mattoni"));
        fill->setFillBrush(brush);

        // A texture goes out twice: inside the brush and after the style.
        const QByteArray attesi =
            writeBytes([&](QDataStream& out) { scriviBase(out, QStringLiteral("Mattoni"), brush); });
        confrontaByte(writeBytes([&](QDataStream& out) { fill->serialize(out); }), attesi);

        // The second fill reads the handwritten bytes, not those of serialize(), so a mistake made
        // alike in writing and reading cannot cancel out.
        CTipoFill* letto = nuovoFill(kind, win.get());
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto->nomeFill(), QStringLiteral("Mattoni"));
        QCOMPARE(letto->fillBrush().style(), brush.style());
        if (brush.style() == Qt::TexturePattern) {
            // Pixmaps cannot be compared directly and their inner pixel format depends on the
            // platform, so both go through an image of one fixed format.
            const auto argb = [](const QBrush& b) {
                return b.texture().toImage().convertToFormat(QImage::Format_ARGB32);
            };
            QCOMPARE(argb(letto->fillBrush()), argb(brush));
        } else {
            QCOMPARE(letto->fillBrush().color(), brush.color());
        }
        // Comes on top of the field checks because equality ignores some of them, the brush colour
        // for one.
        QVERIFY(*letto == *fill);
    }

    void diagonalRoundTrip_data()
    {
        QTest::addColumn<int>("famiglie");
        // With no families the count is still written, as a zero; a reader always finds it after
        // the base part.
        QTest::newRow("no families") << 0;
        QTest::newRow("two families") << 2;
    }
    void diagonalRoundTrip()
    {
        QFETCH(int, famiglie);
        auto* fill = new CTipoDiagonaleFill(win.get());
        fill->setNomeFill(QStringLiteral("Cls"));
        fill->setFillBrush(QBrush(Qt::green));
        if (famiglie > 0) {
            // The two families differ in each field, so swapped fields or a swapped order would be
            // noticed. 1.0 / 3 needs the full precision of a double, and the negative angle and
            // offset check the sign.
            fill->diag << famiglia(win.get(), 0.5, QColor(1, 2, 3), 2, 30.0, 1, 0.125)
                       << famiglia(win.get(), 1.0 / 3, Qt::blue, 0, -45.0, 3, -2.5);
        }

        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            scriviBase(out, QStringLiteral("Cls"), QBrush(Qt::green));
            out << qint32(famiglie);
            // as_const keeps the loop from detaching the shared list, which a range loop over a
            // non-const Qt container may do.
            for (const CTipoTratteggioDiagonale* f : std::as_const(fill->diag)) {
                out << kFormato << double(f->passo) << f->colore << qint32(f->spessore) << double(f->angolo)
                    << qint32(f->m_listTipoLinea) << double(f->offSet);
            }
        });
        confrontaByte(writeBytes([&](QDataStream& out) { fill->serialize(out); }), attesi);

        auto* letto = new CTipoDiagonaleFill(win.get());
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto->diag.size(), famiglie);
        // Compared field by field, since the fill's own equality passes over colour and angle and
        // would not notice if they were lost.
        for (int i = 0; i < famiglie; ++i) {
            const CTipoTratteggioDiagonale* a = fill->diag.at(i);
            const CTipoTratteggioDiagonale* b = letto->diag.at(i);
            QCOMPARE(b->passo, a->passo);
            QCOMPARE(b->colore, a->colore);
            QCOMPARE(b->spessore, a->spessore);
            QCOMPARE(b->angolo, a->angolo);
            QCOMPARE(b->m_listTipoLinea, a->m_listTipoLinea);
            QCOMPARE(b->offSet, a->offSet);
            // Families read belong to the window, as the editors' do.
            QCOMPARE(b->parent(), win.get());
        }
    }

    void hatchRoundTrip()
    {
        auto* fill = new CTipoHatchRecFill(win.get());
        fill->setNomeFill(QStringLiteral("ANSI31"));
        fill->angle = 15;
        fill->scale = 2.5;
        fill->originPointX = -1.0 / 3;
        fill->originPointY = 7;
        // The list and numTotLine are set separately and must agree; the next test shows what
        // happens when they do not.
        fill->arrDash << lineaTratteggio(1) << lineaTratteggio(2);
        // A line without dashes still writes the full dash array, so it takes as many bytes as the
        // first one.
        fill->arrDash[1].nDash = 0;
        fill->numTotLine = 2;

        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            scriviBase(out, QStringLiteral("ANSI31"), QBrush());
            // The hatch part starts with its own format number, then angle, scale, origin X,
            // origin Y and the number of lines.
            out << kFormato << 15.0 << 2.5 << -1.0 / 3 << 7.0 << qint32(2);
            scriviLinea(out, fill->arrDash.at(0));
            scriviLinea(out, fill->arrDash.at(1));
        });
        confrontaByte(writeBytes([&](QDataStream& out) { fill->serialize(out); }), attesi);

        auto* letto = new CTipoHatchRecFill(win.get());
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto->numTotLine, 2);
        QCOMPARE(letto->originPointX, -1.0 / 3);
        QCOMPARE(letto->arrDash.size(), 2);
        QCOMPARE(letto->arrDash.at(0).nDash, qint16(2));
        QVERIFY(letto->arrDash.at(0) == fill->arrDash.at(0));
        QVERIFY(letto->arrDash.at(1) == fill->arrDash.at(1));
        QVERIFY(*letto == *fill);
    }

    // A count out of step with the lines would make the record unreadable.
    void hatchWritesOnlyTheLinesItHas()
    {
        auto* fill = new CTipoHatchRecFill(win.get());
        fill->arrDash << lineaTratteggio(1);
        // Three lines are claimed but one exists. serialize() is expected to warn and write the
        // real count, so that the record reads back with one line and no bytes out of place.
        fill->numTotLine = 3;
        // Has to be set before serialize() runs. Qt Test also fails the test if the announced
        // message never comes, so this line checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("3 lines in use but 1 stored")));
        const QByteArray scritti = writeBytes([&](QDataStream& out) { fill->serialize(out); });
        auto* letto = new CTipoHatchRecFill(win.get());
        bool tutto = false;
        QCOMPARE(readBytes(scritti, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto->numTotLine, 1);
        QCOMPARE(letto->arrDash.size(), 1);
    }

    void gradientRoundTrip()
    {
        auto* fill = new CTipoGradienteFill(win.get());
        fill->setNomeFill(QStringLiteral("Tramonto"));
        fill->stop = {0.0, 0.3, 1.0};
        fill->color = {QColor(Qt::red), QColor(0, 128, 0, 100), QColor(Qt::blue)};
        fill->tipoGradiente = QGradient::RadialGradient;
        fill->modo = QGradient::StretchToDeviceMode; // not stored

        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            scriviBase(out, QStringLiteral("Tramonto"), QBrush());
            // Each list goes out with its own length in front. The last number is the gradient
            // type, where RadialGradient has the value 1.
            out << kFormato << QList<double>{0.0, 0.3, 1.0}
                << QList<QColor>{QColor(Qt::red), QColor(0, 128, 0, 100), QColor(Qt::blue)} << qint32(1);
        });
        confrontaByte(writeBytes([&](QDataStream& out) { fill->serialize(out); }), attesi);

        auto* letto = new CTipoGradienteFill(win.get());
        // Starts from a mode other than the expected one, so the final check proves that reading
        // sets ObjectBoundingMode and does not merely leave the field alone.
        letto->modo = QGradient::LogicalMode;
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto->stop, fill->stop);
        QCOMPARE(letto->color, fill->color);
        QCOMPARE(letto->tipoGradiente, int(QGradient::RadialGradient));
        // The written fill had StretchToDeviceMode, so the two differ in mode after the round
        // trip. That is why this test compares fields and not the whole fills.
        QCOMPARE(letto->modo, int(QGradient::ObjectBoundingMode));
    }

    void damagedRecordsFailCleanly_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning"); // empty: a plain truncation, no message

        const auto base = [](QDataStream& out) { scriviBase(out, QStringLiteral("X"), QBrush(Qt::black)); };
        // The base part of a solid brush ends with the four-byte style, so dropping two bytes cuts
        // that number in half.
        QTest::newRow("truncated base") << int(bitmap) << writeBytes([&](QDataStream& out) { base(out); }).chopped(2)
                                        << QString();
        // Qt's brush styles run from 0 to 17 and then jump to 24 for textures; 20 falls in the
        // gap.
        QTest::newRow("unknown brush style") << int(bitmap) << writeBytes([](QDataStream& out) {
            out << kFormato << QStringLiteral("X") << QBrush(Qt::black) << qint32(20);
        }) << QStringLiteral("unknown brush style 20");
        // The brush itself is solid, but the style number promises a pixmap. The record ends
        // there, so reading it runs past the end.
        QTest::newRow("texture style without pixmap") << int(image) << writeBytes([](QDataStream& out) {
            out << kFormato << QStringLiteral("X") << QBrush(Qt::black) << qint32(Qt::TexturePattern);
        }) << QString();
        QTest::newRow("negative family count") << int(diagonali) << writeBytes([&](QDataStream& out) {
            base(out);
            out << qint32(-1);
        }) << QStringLiteral("negative count -1 of line families");
        // The largest count a qint32 can hold, with no bytes behind it: the reader has to reject
        // it and not reserve memory for it.
        QTest::newRow("huge family count") << int(diagonali) << writeBytes([&](QDataStream& out) {
            base(out);
            out << std::numeric_limits<qint32>::max();
        }) << QStringLiteral("line families announced");
        // In QDataStream's usual encoding a family takes 4 + 8 + 11 + 4 + 8 + 4 + 8 = 47 bytes,
        // and 46 are left here. The expected message is the one for a count that is too large, so
        // a single missing byte must already be enough to refuse the count.
        QTest::newRow("family cut short") << int(diagonali) << writeBytes([&](QDataStream& out) {
            base(out);
            out << qint32(1) << kFormato << 0.5 << QColor(Qt::red) << qint32(0) << 45.0 << qint32(0) << 0.0;
        }).chopped(1) << QStringLiteral("line families announced");
        QTest::newRow("huge hatch line count") << int(autocad) << writeBytes([&](QDataStream& out) {
            base(out);
            out << kFormato << 0.0 << 1.0 << 0.0 << 0.0 << qint32(1000000);
        }) << QStringLiteral("hatch lines announced");
        // The length in front of a Qt list is unsigned, so this announces 4294967280 stops; taken
        // as a signed 32-bit number it would be -16.
        QTest::newRow("huge gradient list") << int(gradiente) << writeBytes([&](QDataStream& out) {
            base(out);
            out << kFormato << quint32(0xfffffff0u);
        }) << QStringLiteral("gradient stops announced");
        // Both lists are whole and only the gradient type after them is missing, so the stream
        // fails without a warning.
        QTest::newRow("gradient cut before its kind") << int(gradiente) << writeBytes([&](QDataStream& out) {
            base(out);
            out << kFormato << QList<double>{0.0, 1.0} << QList<QColor>{Qt::red, Qt::blue};
        }) << QString();
    }
    void damagedRecordsFailCleanly()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        // The text is escaped so that it matches literally. Rows with an empty text register
        // nothing.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        CTipoFill* fill = nuovoFill(kind, win.get());
        fill->setNomeFill(QStringLiteral("prima"));
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { fill->deserialize(in); }) != QDataStream::Ok);
        // The cast gives null for the other kinds, so this check and the next one apply only where
        // the field exists. A failed read must leave no families, and a gradient must still have
        // the stops 0 and 1.
        if (auto* d = qobject_cast<CTipoDiagonaleFill*>(fill))
            QVERIFY(d->diag.isEmpty());
        if (auto* g = qobject_cast<CTipoGradienteFill*>(fill))
            QCOMPARE(g->stop, (QVector<qreal>{0.0, 1.0}));
        // Nothing of a failed family read is left behind.
        QCOMPARE(win->findChildren<CTipoTratteggioDiagonale*>().size(), 0);
    }

    void equalityOfARecordWithItself_data()
    {
        QTest::addColumn<int>("kind");
        // Counts through the kind codes, so it depends on them being consecutive from undefined to
        // gradiente. A new kind at the end needs the bound moved.
        for (int k = undefined; k <= gradiente; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void equalityOfARecordWithItself()
    {
        QFETCH(int, kind);
        CTipoFill* fill = nuovoFill(kind, win.get());
        // A base record of undefined kind equals nothing, not even itself; the other kinds must
        // equal themselves.
        QCOMPARE(*fill == *fill, kind != undefined);
    }

    void equalityOfBrushKinds()
    {
        // These fills live on the stack although the window is their parent. They go out of scope
        // before cleanup() and take themselves off its child list, so the window does not delete
        // them a second time.
        CTipoFillBitmap a(win.get()), b(win.get());
        a.setNomeFill(QStringLiteral("Punti"));
        b.setNomeFill(QStringLiteral("Punti"));
        a.setFillBrush(QBrush(Qt::red, Qt::Dense5Pattern));
        b.setFillBrush(QBrush(Qt::blue, Qt::Dense5Pattern));
        QVERIFY2(a == b, "colours do not count");
        b.setNomeFill(QStringLiteral("punti"));
        QVERIFY2(!(a == b), "names count, case and all");
        b.setNomeFill(QStringLiteral("Punti"));
        b.setFillBrush(QBrush(Qt::red, Qt::Dense6Pattern));
        QVERIFY(!(a == b));
        a.setFillBrush(QBrush(texturaDiProva(4, 4)));
        b.setFillBrush(QBrush(texturaDiProva(4, 5)));
        QVERIFY2(!(a == b), "texture sizes count");
        CTipoFillImage c(win.get());
        c.setNomeFill(QStringLiteral("Punti"));
        // Same name and same brush as a, which leaves the class as the only difference.
        c.setFillBrush(a.fillBrush());
        QVERIFY2(!(a == c), "kinds differ");
    }

    void equalityOfDiagonals()
    {
        CTipoDiagonaleFill a(win.get()), b(win.get());
        QVERIFY2(a == b, "no families, same name");
        a.diag << famiglia(win.get(), 0.5, Qt::red, 1, 45, 2, 0.5);
        b.diag << famiglia(win.get(), 0.5, Qt::blue, 1, 60, 2, 0.5);
        QVERIFY2(a == b, "colour and angle do not count");
        // The spacing is changed alone and put back afterwards, so the next inequality can come
        // only from the number of families.
        b.diag.first()->passo = 0.6;
        QVERIFY(!(a == b));
        b.diag.first()->passo = 0.5;
        b.diag << famiglia(win.get(), 0.5, Qt::red, 1, 45, 2, 0.5);
        QVERIFY(!(a == b));
    }

    void equalityOfHatches()
    {
        CTipoHatchRecFill a(win.get()), b(win.get());
        a.setNomeFill(QStringLiteral("A"));
        b.setNomeFill(QStringLiteral("B"));
        a.arrDash << lineaTratteggio(1);
        b.arrDash << lineaTratteggio(1);
        a.numTotLine = b.numTotLine = 1;
        QVERIFY2(a == b, "names do not count");
        // Slot 5 holds 1.5 and lies beyond the two dashes in use. A change of 1e-12 there must
        // count, so the comparison has no tolerance and covers unused slots.
        b.arrDash[0].dash[5] += 1e-12;
        QVERIFY(!(a == b));
        // Restores the whole line first, so that the colour is the only difference in the next
        // check.
        b.arrDash[0] = lineaTratteggio(1);
        b.arrDash[0].color = Qt::white;
        QVERIFY2(!(a == b), "the colour is stored and compared");
        // A record out of step with its count: unequal, no read past the other's lines.
        b.arrDash.clear();
        QVERIFY(!(a == b));
    }

    void equalityOfGradients()
    {
        CTipoGradienteFill a(win.get()), b(win.get());
        QVERIFY(a == b);
        // As numbers 0.0 and -0.0 are equal in C++, but their sign bits differ, so an ordinary ==
        // on the stops would fail this test.
        b.stop[0] = -0.0;
        QVERIFY2(!(a == b), "stops compare bit for bit");
        b.stop[0] = 0.0;
        b.color[1] = Qt::black;
        QVERIFY(!(a == b));
        b.color[1] = Qt::darkGray;
        // The mode takes part in equality although records do not store it.
        b.modo = QGradient::LogicalMode;
        QVERIFY(!(a == b));
    }

    void equalityOfTilesWithoutObjects()
    {
        CTipoTasselloFill a(win.get()), b(win.get());
        a.setNomeFill(QStringLiteral("T"));
        b.setNomeFill(QStringLiteral("T"));
        a.image = QImage(2, 2, QImage::Format_ARGB32); // the rendered tile does not count
        QVERIFY(a == b);
        // The scale is changed and set back before the name is, so each check has a single cause.
        b.coeffScala = 2;
        QVERIFY(!(a == b));
        b.coeffScala = 1;
        b.setNomeFill(QStringLiteral("U"));
        QVERIFY(!(a == b));
    }

    void indiceFill_data()
    {
        QTest::addColumn<int>("kind");
        // Starts after undefined, since a base record has no table of its own.
        for (int k = bitmap; k <= gradiente; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void indiceFill()
    {
        QFETCH(int, kind);
        CTipoFill* primo = nuovoFill(kind, win.get());
        CTipoFill* secondo = nuovoFill(kind, win.get());
        CTipoFill* gemello = nuovoFill(kind, win.get());
        // Appends both fills to whichever table it is given. Each table holds pointers to its own
        // class, so Voce strips the pointer from the element type and the base pointers are cast
        // down to it. The cast is unchecked: it holds only because nuovoFill() and the switch
        // below use the same kind.
        const auto metti = [&](auto& tabella) {
            using Voce = std::remove_pointer_t<typename std::decay_t<decltype(tabella)>::value_type>;
            tabella << static_cast<Voce*>(primo) << static_cast<Voce*>(secondo);
        };
        switch (kind) {
        case bitmap: metti(win->bitmapFill); break;
        case image: metti(win->bitmapImage); break;
        case diagonali: metti(win->diagonaleFill); break;
        case tassello: metti(win->tasselloFill); break;
        case autocad: metti(win->hatchFill); break;
        case gradiente: metti(win->gradienteFill); break;
        }
        // Second in the table means index 1, and looking up that kind and index must lead back to
        // the same object.
        QCOMPARE(secondo->indiceFill(win.get()), 1);
        QCOMPARE(win->fillDaTabella(kind, 1), secondo);
        QVERIFY(*gemello == *secondo);
        QCOMPARE(gemello->indiceFill(win.get()), -1); // identity, not equality
        // Without a window there is no table to search, and the answer is the same as for a fill
        // that is not found.
        QCOMPARE(secondo->indiceFill(nullptr), -1);
    }

    void indiceFillOfABaseRecord()
    {
        CTipoFill base(win.get());
        // The base class answers 0 although the fill is in no table, so 0 alone does not prove
        // membership.
        QCOMPARE(base.indiceFill(win.get()), 0);
    }

    void fillDaTabellaOutsideTheTables_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("kind 0") << 0 << 0;
        QTest::newRow("kind 7") << 7 << 0;
        QTest::newRow("negative kind") << -1 << 0;
        QTest::newRow("index -1") << int(autocad) << -1;
        QTest::newRow("index past the end") << int(autocad) << 1;
        QTest::newRow("empty table") << int(bitmap) << 0;
    }
    void fillDaTabellaOutsideTheTables()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        // One entry makes index 0 valid in the hatch table, so the rows -1 and 1 miss it by one on
        // either side. The bitmap table stays empty for its own row.
        win->hatchFill << new CTipoHatchRecFill(win.get());
        QCOMPARE(win->fillDaTabella(kind, index), nullptr);
    }

    // Hatch fills sit in table 5 although they are declared after the gradients.
    void fillDaTabellaFollowsTheKindCodes()
    {
        // One fill of a different class in each table, all at index 0, so a mix-up between tables
        // returns the wrong pointer instead of null.
        auto* tratteggio = new CTipoHatchRecFill(win.get());
        auto* sfumatura = new CTipoGradienteFill(win.get());
        auto* tassello = new CTipoTasselloFill(win.get());
        win->hatchFill << tratteggio;
        win->gradienteFill << sfumatura;
        win->tasselloFill << tassello;
        QCOMPARE(win->fillDaTabella(autocad, 0), tratteggio);
        QCOMPARE(win->fillDaTabella(gradiente, 0), sfumatura);
        // The bare 4 ties the tile table to the number itself, so renumbering the kinds would fail
        // here even if the names still matched.
        QCOMPARE(win->fillDaTabella(4, 0), tassello);
    }
};

TAVEM_TEST(TestFills)

} // namespace
} // namespace tst_fills

#include "tst_fills.moc"
