// Layers and build-ups are stored in documents and settings files. Their records must
// keep their bytes, map materials, fills, categories and sets back onto the window's
// tables without growing them needlessly, and fail cleanly when damaged.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <memory>

namespace tst_stratigraphies {
namespace {

using tavemtest::hexDump;
using tavemtest::readBytes;
using tavemtest::writeBytes;

// A material as it reads back: the transparency grey matches the colour's alpha.
CTipoMateriale* materialeDiProva(MainWindow* win, const QString& nome, const QColor& colore)
{
    // The window goes straight to the material's constructor. Tests that need a material outside
    // the window pass null and hold it in a unique_ptr instead.
    auto* m = new CTipoMateriale(win);
    m->nomeMateriale = nome;
    m->coloreMatRGB = colore;
    // The grey repeats the alpha in all three channels: QColor(120, 70, 20, 200) gives grey 200,
    // and an opaque colour gives 255. Without this match a material read back would differ from
    // its table entry and be appended as a new one.
    m->coloreTrasparenzaRGB = QColor(colore.alpha(), colore.alpha(), colore.alpha());
    return m;
}

// The tail of a layer record after its fill, field by field.
void scriviCoda(QDataStream& out, const QString& categoria, const QString& insieme, qint32 computazione,
                const QList<double>& reali, bool strutturale, const QList<QString>& testi)
{
    // The structural flag has no field of its own in the record: it travels as the single element
    // of the bool list, between the reals and the strings.
    out << categoria << insieme << computazione << reali << QList<bool>{strutturale} << testi;
}

// A failing QVERIFY2 returns from this helper only, so the calling test goes on with its later
// checks even though it is already marked as failed.
void confrontaByte(const QByteArray& scritti, const QByteArray& attesi)
{
    QVERIFY2(scritti == attesi, qPrintable(QStringLiteral("written:\n%1expected:\n%2")
                                               .arg(hexDump(scritti), hexDump(attesi))));
}

int quantiWarning = 0;
// While installed, this handler takes the place of Qt's message output, so a loop that provokes a
// warning at nearly every step does not flood the log.
void contaWarning(QtMsgType tipo, const QMessageLogContext&, const QString&)
{
    if (tipo == QtWarningMsg)
        ++quantiWarning;
}

// Tests share nothing but the window, which init() builds afresh with known tables. The expected
// positions, such as material 1 or category 1, refer to those tables, so a change in init() shifts
// expectations throughout the class.
class TestStratigraphies : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> win;

    // Gives a layer without fill that uses table material 1. The window is its parent, so
    // findChildren on the window counts it.
    CtipoStrato* strato(const QString& nome, double spessore)
    {
        auto* s = new CtipoStrato(win.get(), win.get());
        s->nomeStrato = nome;
        s->materiale = win->materiale.at(1);
        s->spessore = spessore;
        return s;
    }

    // The middle layer differs from its neighbours in material (2 instead of 1) and in having a
    // fill, so a reader that mixed up layers or fell back to defaults would be noticed. The
    // thicknesses add up to 1.5 + 30 + 2 = 33.5, the total that other tests expect.
    CTipoStratigrafia* muroDiProva()
    {
        auto* st = new CTipoStratigrafia(win.get(), win.get());
        st->nomeStratigrafia = QStringLiteral("Muro esterno");
        st->brush = QBrush(Qt::yellow, Qt::Dense2Pattern);
        st->strati << strato(QStringLiteral("Intonaco"), 1.5) << strato(QStringLiteral("Laterizio"), 30)
                   << strato(QStringLiteral("Rasatura"), 2);
        st->strati.at(1)->materiale = win->materiale.at(2);
        // The index comes first and the kind second, the reverse of fillDaTabella(kind, index).
        // Both are integers, so swapping them would compile.
        st->strati.at(1)->setRiempimento(1, diagonali);
        st->listaReal = {4.0};
        st->listaString = {QStringLiteral("nota")};
        return st;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so names or
    // materials appended by one row are not seen by the next.
    void init()
    {
        win = std::make_unique<MainWindow>();
        // Positions matter here: 0 is the base material that stands in for a missing one, and 3 is
        // the only entry with a translucent colour.
        win->materiale << materialeDiProva(win.get(), QStringLiteral("base"), QColor(200, 200, 200))
                       << materialeDiProva(win.get(), QStringLiteral("intonaco"), QColor(240, 235, 220))
                       << materialeDiProva(win.get(), QStringLiteral("laterizio"), QColor(180, 80, 40))
                       << materialeDiProva(win.get(), QStringLiteral("legno"), QColor(120, 70, 20, 200));
        // The count is kept beside the list and appending directly does not update it, so it has
        // to be set by hand. The tests later check that reading a layer keeps the two equal.
        win->numMateriali = int(win->materiale.size());
        // Entry 0 of both lists is the "none" name, which is written for an index that points
        // nowhere.
        win->listaCategorie = {QStringLiteral("Nessuna"), QStringLiteral("Murature")};
        win->listaInsieme = {QStringLiteral("Nessuno")};
        // Two diagonal fills let the tests use index 1, which cannot be confused with a default of
        // 0.
        win->diagonaleFill << new CTipoDiagonaleFill(win.get()) << new CTipoDiagonaleFill(win.get());
        win->hatchFill << new CTipoHatchRecFill(win.get());
    }
    // Runs after the test function has returned, so layers and build-ups on its stack are gone
    // before the window they point to.
    void cleanup() { win.reset(); }

    void layerRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("no fill") << 0 << 0;
        QTest::newRow("diagonal fill 1") << int(diagonali) << 1;
        // Index 0 with a real kind must still give a fill. It differs from the "no fill" row in
        // the kind alone, so the kind decides whether there is a fill, not the index.
        QTest::newRow("hatch fill 0") << int(autocad) << 0;
    }
    void layerRoundTrip()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        CtipoStrato s(win.get());
        s.nomeStrato = QStringLiteral("Intonaco");
        s.materiale = win->materiale.at(1);
        s.coloreStrato = QColor(10, 20, 30, 40);
        s.spessore = 1.5;
        s.codiceStrato = QStringLiteral("I1");
        s.setRiempimento(index, kind);
        s.categoria = 1;
        s.computazione = CtipoStrato::kComputaSuperficie;
        s.listaReal = {2.5};
        s.listaString = {QStringLiteral("x")};
        s.strutturale = true;

        // The expected record is spelled out field by field rather than taken from serialize(),
        // because a change made alike in the writer and the reader would pass a plain round trip
        // and still break stored documents.
        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            out << QStringLiteral("Intonaco");
            win->materiale.at(1)->serialize(out);
            // The casts fix the width: index and kind take four bytes each, index first.
            out << QColor(10, 20, 30, 40) << 1.5 << QStringLiteral("I1") << qint32(index) << qint32(kind);
            // Category and set are stored as names, not positions: categoria 1 becomes "Murature",
            // and the untouched insieme becomes "Nessuno". Files therefore survive a different
            // order of the lists.
            scriviCoda(out, QStringLiteral("Murature"), QStringLiteral("Nessuno"), CtipoStrato::kComputaSuperficie,
                       {2.5}, true, {QStringLiteral("x")});
        });
        confrontaByte(writeBytes([&](QDataStream& out) { s.serialize(out); }), attesi);

        CtipoStrato letto(win.get());
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.nomeStrato, QStringLiteral("Intonaco"));
        // This compares pointers: the layer must refer to the table's own entry, not to a material
        // that merely looks the same.
        QCOMPARE(letto.materiale, win->materiale.at(1));
        QCOMPARE(letto.coloreStrato, QColor(10, 20, 30, 40));
        QCOMPARE(letto.spessore, 1.5);
        QCOMPARE(letto.codiceStrato, QStringLiteral("I1"));
        QCOMPARE(letto.riempimento, win->fillDaTabella(kind, index));
        QCOMPARE(letto.riempimento == nullptr, kind == 0);
        QCOMPARE(letto.ixRiempimento, index);
        QCOMPARE(letto.categoria, short(1));
        QCOMPARE(letto.insieme, short(0));
        QCOMPARE(letto.computazione, int(CtipoStrato::kComputaSuperficie));
        QCOMPARE(letto.listaReal, QList<double>{2.5});
        QVERIFY(letto.strutturale);
        // Reading a known material must not add a second copy of it to the table.
        QCOMPARE(win->materiale.size(), 4);
    }

    // Unknown names go to the end, so existing positions stay valid: "Isolanti" joins a list of
    // two and gets index 2, "Copertura" joins a list of one and gets index 1.
    void namesMissingFromTheListsAreAppended()
    {
        const QByteArray bytes = writeBytes([&](QDataStream& out) {
            out << QStringLiteral("Isolante");
            win->materiale.at(2)->serialize(out);
            out << QColor(Qt::yellow) << 8.0 << QString() << qint32(0) << qint32(0);
            scriviCoda(out, QStringLiteral("Isolanti"), QStringLiteral("Copertura"), 2, {}, false, {});
        });
        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(win->listaCategorie, (QVector<QString>{QStringLiteral("Nessuna"), QStringLiteral("Murature"),
                                                         QStringLiteral("Isolanti")}));
        QCOMPARE(win->listaInsieme, (QVector<QString>{QStringLiteral("Nessuno"), QStringLiteral("Copertura")}));
        QCOMPARE(letto.categoria, short(2));
        QCOMPARE(letto.insieme, short(1));
        QVERIFY(!letto.strutturale);
    }

    // A layer read refers to the table's equal entry; the copy it read is freed.
    void materialEqualToAnEntryIsShared()
    {
        CtipoStrato s(win.get());
        // The copy has the contents of entry 3 but another address, so the match on reading has to
        // be made by value. With a null parent it is not among the window's children counted
        // below.
        const std::unique_ptr<CTipoMateriale> copia(new CTipoMateriale(win->materiale.at(3), nullptr));
        s.materiale = copia.get();
        const QByteArray bytes = writeBytes([&](QDataStream& out) { s.serialize(out); });

        // Counted before the read. An equal count afterwards shows that the material built from
        // the record was not left behind as a child of the window.
        const int materialiVivi = int(win->findChildren<CTipoMateriale*>().size());
        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.materiale, win->materiale.at(3));
        QCOMPARE(win->materiale.size(), 4);
        QCOMPARE(win->numMateriali, 4);
        QCOMPARE(win->findChildren<CTipoMateriale*>().size(), materialiVivi);
    }

    // The counterpart of materialEqualToAnEntryIsShared(): with no equal entry the material read
    // is kept as entry 4, after the four from init(), and numMateriali grows along with the list.
    void newMaterialIsAppended()
    {
        CtipoStrato s(win.get());
        const std::unique_ptr<CTipoMateriale> nuovo(
            materialeDiProva(nullptr, QStringLiteral("vetro"), QColor(0, 0, 255, 80)));
        s.materiale = nuovo.get();
        const QByteArray bytes = writeBytes([&](QDataStream& out) { s.serialize(out); });

        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(win->materiale.size(), 5);
        QCOMPARE(win->numMateriali, 5);
        QCOMPARE(letto.materiale, win->materiale.at(4));
        QCOMPARE(letto.materiale->nomeMateriale, QStringLiteral("vetro"));
    }

    // The record has no form for a missing material: the base material stands in (a
    // default one when the table is empty) and the record stays readable.
    void layerWithoutMaterial_data()
    {
        QTest::addColumn<bool>("tabellaVuota");
        QTest::newRow("base material") << false;
        QTest::newRow("empty table") << true;
    }
    void layerWithoutMaterial()
    {
        QFETCH(bool, tabellaVuota);
        if (tabellaVuota)
            win->materiale.clear();
        CtipoStrato s(win.get());
        s.nomeStrato = QStringLiteral("Senza");
        const QByteArray scritti = writeBytes([&](QDataStream& out) { s.serialize(out); });
        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            out << QStringLiteral("Senza");
            if (tabellaVuota) {
                // Built on the stack with the window as its parent: its destructor takes it out of
                // the window's children again at the end of the block.
                CTipoMateriale predefinito(win.get());
                predefinito.serialize(out);
            } else {
                win->materiale.at(0)->serialize(out);
            }
            // These are the values of a layer nobody has touched: opaque black, thickness 1, no
            // code and no fill.
            out << QColor(0, 0, 0, 255) << 1.0 << QString() << qint32(0) << qint32(0);
        });
        // Only the beginning is compared; the fields from the category on are left to other tests.
        QVERIFY(scritti.startsWith(attesi));

        CtipoStrato letto(win.get());
        bool tutto = false;
        QCOMPARE(readBytes(scritti, [&](QDataStream& in) { letto.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QVERIFY(letto.materiale);
        QCOMPARE(win->numMateriali, int(win->materiale.size()));
    }

    // Both ways of missing a list are covered: 7 lies past the two categories and -3 is below
    // zero. The record gets the names at position 0, so it reads back as "none" and adds no name
    // to the lists.
    void danglingCategoryIsStoredAsNone()
    {
        CtipoStrato s(win.get());
        s.materiale = win->materiale.at(1);
        s.categoria = 7;
        s.insieme = -3;
        // The expected messages have to be announced before the call that emits them, and the test
        // fails if one of them does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("category 7 is not in the list")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("set -3 is not in the list")));
        const QByteArray bytes = writeBytes([&](QDataStream& out) { s.serialize(out); });
        const QByteArray coda = writeBytes([](QDataStream& out) {
            scriviCoda(out, QStringLiteral("Nessuna"), QStringLiteral("Nessuno"), 0, {}, false, {});
        });
        QVERIFY2(bytes.endsWith(coda), qPrintable(hexDump(bytes)));

        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QCOMPARE(letto.categoria, short(kCatInsAssente));
        QCOMPARE(letto.insieme, short(kCatInsAssente));
        QCOMPARE(win->listaCategorie.size(), 2);
    }

    void structuralFlagFollowsTheLastChange()
    {
        CtipoStrato s(win.get());
        s.materiale = win->materiale.at(1);
        s.listaBool = {true, true}; // stale: the flag itself is what counts
        const QByteArray primo = writeBytes([&](QDataStream& out) { s.serialize(out); });
        s.strutturale = true;
        const QByteArray secondo = writeBytes([&](QDataStream& out) { s.serialize(out); });

        // Both records are read into the same layer, so the second read must replace what the
        // first one left, including the bool list, which ends with exactly one element.
        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(primo, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QVERIFY(!letto.strutturale);
        QCOMPARE(readBytes(secondo, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        QVERIFY(letto.strutturale);
        QCOMPARE(letto.listaBool, QList<bool>{true});
    }

    void totalThickness()
    {
        CTipoStratigrafia vuota(win.get(), nullptr);
        QCOMPARE(vuota.spessoreTotale(), 0.0);
        QCOMPARE(muroDiProva()->spessoreTotale(), 33.5);
    }

    void stratigraphyRoundTrip()
    {
        CTipoStratigrafia* muro = muroDiProva();
        const QByteArray attesi = writeBytes([&](QDataStream& out) {
            // The layer count comes before the brush and the layers after it, so the reader knows
            // the count before it reaches the first layer.
            out << QStringLiteral("Muro esterno") << qint32(3) << QBrush(Qt::yellow, Qt::Dense2Pattern);
            // The layers' own bytes can come from serialize() here because layerRoundTrip() checks
            // them against a layout written by hand.
            for (CtipoStrato* s : std::as_const(muro->strati))
                s->serialize(out);
            out << QList<double>{4.0} << QList<bool>{} << QList<QString>{QStringLiteral("nota")};
        });
        confrontaByte(writeBytes([&](QDataStream& out) { muro->serialize(out); }), attesi);

        CTipoStratigrafia letta(win.get(), nullptr);
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letta.nomeStratigrafia, QStringLiteral("Muro esterno"));
        QCOMPARE(letta.brush, QBrush(Qt::yellow, Qt::Dense2Pattern));
        QCOMPARE(letta.strati.size(), 3);
        QCOMPARE(letta.spessoreTotale(), 33.5);
        QCOMPARE(letta.strati.at(1)->nomeStrato, QStringLiteral("Laterizio"));
        QCOMPARE(letta.strati.at(1)->materiale, win->materiale.at(2));
        QCOMPARE(letta.strati.at(1)->riempimento, win->diagonaleFill.at(1));
        // Layers read belong to the window, not to the build-up, which here is a local without a
        // parent.
        QCOMPARE(letta.strati.at(1)->parent(), win.get());
        QCOMPARE(letta.listaString, QList<QString>{QStringLiteral("nota")});
        QCOMPARE(win->materiale.size(), 4);
    }

    // Every cut of a valid record fails, leaves the build-up as it was and leaves no
    // layer behind.
    void truncatedStratigraphyFailsCleanly()
    {
        // The wall is built inside this call, so its three layers are already children of the
        // window when stratiVivi is taken and do not disturb the later comparison.
        const QByteArray intero = writeBytes([&](QDataStream& out) { muroDiProva()->serialize(out); });
        CTipoStratigrafia letta(win.get(), nullptr);
        // With a layer already in place, the test can tell a list left alone from one that was
        // emptied on failure.
        auto* precedente = new CtipoStrato(win.get(), win.get());
        letta.strati << precedente;
        const int stratiVivi = int(win->findChildren<CtipoStrato*>().size());
        const QtMessageHandler prima = qInstallMessageHandler(contaWarning);
        // Starts with no bytes at all and stops one short of the whole record. The same build-up
        // takes every cut, so damage done by any of them would still show in the checks after the
        // loop.
        for (int n = 0; n < intero.size(); ++n) {
            const QDataStream::Status stato =
                readBytes(intero.left(n), [&](QDataStream& in) { letta.deserialize(in); });
            if (stato == QDataStream::Ok) {
                // QFAIL returns at once, so the previous handler has to be put back first or later
                // tests would run with their messages swallowed.
                qInstallMessageHandler(prima);
                QFAIL(qPrintable(QStringLiteral("a record cut at %1 of %2 bytes was read").arg(n).arg(intero.size())));
            }
        }
        // Restored before the comparisons for the same reason: each QCOMPARE may leave the
        // function.
        qInstallMessageHandler(prima);
        QCOMPARE(letta.strati, QList<CtipoStrato*>{precedente});
        QCOMPARE(letta.nomeStratigrafia, CTipoStratigrafia::tr("Nome"));
        QCOMPARE(win->findChildren<CtipoStrato*>().size(), stratiVivi);
        QCOMPARE(win->materiale.size(), 4);
    }

    void damagedLayerCount_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<QString>("warning");
        QTest::newRow("negative") << qint32(-2) << QStringLiteral("negative count -2 of layers");
        QTest::newRow("huge") << std::numeric_limits<qint32>::max() << QStringLiteral("layers announced");
        // A small count must be refused too: after it come only a brush and three empty lists,
        // less than two layers would take.
        QTest::newRow("more than the bytes hold") << qint32(2) << QStringLiteral("2 layers announced");
    }
    void damagedLayerCount()
    {
        QFETCH(qint32, count);
        QFETCH(QString, warning);
        const QByteArray bytes = writeBytes([&](QDataStream& out) {
            out << QStringLiteral("Rotto") << count << QBrush() << QList<double>{} << QList<bool>{} << QList<QString>{};
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        CTipoStratigrafia letta(win.get(), nullptr);
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letta.deserialize(in); }), QDataStream::ReadCorruptData);
        QVERIFY(letta.strati.isEmpty());
    }

    // The record is valid up to its list of reals, which announces 0x7fffffff (2147483647)
    // elements and then ends. The count has to be refused with a warning and a corrupt status.
    void damagedLayerListCount()
    {
        const QByteArray bytes = writeBytes([&](QDataStream& out) {
            out << QStringLiteral("L");
            win->materiale.at(1)->serialize(out);
            out << QColor(Qt::red) << 1.0 << QString() << qint32(0) << qint32(0) << QStringLiteral("Nessuna")
                << QStringLiteral("Nessuno") << qint32(0) << quint32(0x7fffffff);
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("layer reals announced")));
        CtipoStrato letto(win.get());
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::ReadCorruptData);
        // The material in the record was sound and equal to entry 1, yet the layer must not keep
        // it: a failed read leaves the layer without a material.
        QCOMPARE(letto.materiale, nullptr);
        // Still the four from init(): the material read before the failure has been freed.
        QCOMPARE(win->findChildren<CTipoMateriale*>().size(), 4);
    }
};

TAVEM_TEST(TestStratigraphies)

} // namespace
} // namespace tst_stratigraphies

#include "tst_stratigraphies.moc"
