// Every stored record that holds a colour refuses one whose kind byte Qt does not know
// (0xff, as a damaged file gave): the stream is marked damaged instead of a colour of a
// kind that does not exist reaching the element.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/ctipostrato.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipotxtrec.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QTest>

#include <functional>
#include <memory>

namespace tst_coloridanneggiati {
namespace {

using namespace tavemtest;

// The colour every record below is given; its bytes are easy to find in the record.
const QColor kMarcato(0x12, 0x34, 0x56);
const QByteArray kByteMarcato = QByteArray::fromHex("01ffff1212343456560000");

// Writes a record holding kMarcato and reads bytes back into a fresh object.
struct Record {
    std::function<QByteArray(MainWindow&)> scrivi;
    std::function<QDataStream::Status(MainWindow&, const QByteArray&)> leggi;
};

template <class Elemento>
Record recordElemento(const std::function<void(Elemento&)>& colora)
{
    return {[colora](MainWindow& w) {
                Elemento e(nullptr, &w);
                colora(e);
                return writeBytes([&](QDataStream& o) { e.serialize(o); });
            },
            [](MainWindow& w, const QByteArray& b) {
                Elemento e(nullptr, &w);
                return readBytes(b, [&](QDataStream& in) { e.deserialize(in); });
            }};
}

class TestColoriDanneggiati : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownColourKindIsDamage_data()
    {
        QTest::addColumn<int>("riga");
        const char* nomi[] = {"rectangle", "ellipse", "arc", "wall area", "text", "light", "layer", "material"};
        for (int i = 0; i < int(std::size(nomi)); ++i)
            QTest::newRow(nomi[i]) << i;
    }
    void unknownColourKindIsDamage()
    {
        QFETCH(int, riga);
        const Record record[] = {
            recordElemento<CTipoRetRec>([](CTipoRetRec& e) { e.setColoreArea(kMarcato); }),
            recordElemento<CTipoEllisseRec>([](CTipoEllisseRec& e) { e.setColoreArea(kMarcato); }),
            recordElemento<CTipoArcoRec>([](CTipoArcoRec& e) { e.setColoreArea(kMarcato); }),
            recordElemento<CTipoMurRec>([](CTipoMurRec& e) { e.setColoreArea(kMarcato); }),
            recordElemento<CTipoTxtRec>([](CTipoTxtRec& e) { e.setColorItem(kMarcato); }),
            {[](MainWindow&) {
                 CTipoLuceRec luce(nullptr);
                 luce.setLightColor(kMarcato);
                 return writeBytes([&](QDataStream& o) { luce.serialize(o); });
             },
             [](MainWindow&, const QByteArray& b) {
                 CTipoLuceRec luce(nullptr);
                 return readBytes(b, [&](QDataStream& in) { luce.deserialize(in); });
             }},
            {[](MainWindow& w) {
                 CtipoStrato strato(&w);
                 strato.coloreStrato = kMarcato;
                 return writeBytes([&](QDataStream& o) { strato.serialize(o); });
             },
             [](MainWindow& w, const QByteArray& b) {
                 CtipoStrato strato(&w);
                 return readBytes(b, [&](QDataStream& in) { strato.deserialize(in); });
             }},
            {[](MainWindow&) {
                 CTipoMateriale materiale(nullptr);
                 materiale.coloreSpeculareRGB = kMarcato;
                 return writeBytes([&](QDataStream& o) { materiale.serialize(o); });
             },
             [](MainWindow&, const QByteArray& b) {
                 CTipoMateriale materiale(nullptr);
                 return readBytes(b, [&](QDataStream& in) { materiale.deserialize(in); });
             }},
        };
        FinestraProva<> f;
        // Records are read back as the series this program writes.
        f.w().setFileVersion(serieDocumento);
        const Record& r = record[riga];
        const QByteArray sano = r.scrivi(f.w());
        const qsizetype dove = sano.indexOf(kByteMarcato);
        QVERIFY2(dove >= 0, qPrintable(hexDump(sano)));
        QCOMPARE(r.leggi(f.w(), sano), QDataStream::Ok);

        QByteArray danneggiato = sano;
        danneggiato[dove] = char(0xff);
        QVERIFY(r.leggi(f.w(), danneggiato) != QDataStream::Ok);
    }
};

TAVEM_TEST(TestColoriDanneggiati)

} // namespace
} // namespace tst_coloridanneggiati

#include "tst_coloridanneggiati.moc"
