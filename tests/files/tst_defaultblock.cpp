// The defaults block, its unit, sun and renderer records and the defaults settings file.
#include "app/bloccodefault.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "render/preferenzeospray.h"
#include "render/tipoolocalita.h"
#include "scene/mypuntographicitem.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QStandardPaths>
#include <QSplitter>
#include <QTest>

#include <utility>

using namespace tavemtest;

namespace tst_defaultblock {
namespace {

const QList<QString> kCategorie = {QStringLiteral("Muri"), QStringLiteral("Solai")};
const QList<QString> kInsiemi = {QStringLiteral("Piano terra")};

struct Luogo {
    double latitudine;
    QString nome;
};
const QList<Luogo> kLuoghi = {{45.28, QStringLiteral("Milano")}, {-33.52, QStringLiteral("Sydney")}};

// A window whose settings all differ from the start-up ones.
void impostaFinestra(MainWindow& w)
{
    w.gPOG.coloreSfondoRGB = 0xFF112233;
    w.gPOF.passoFreccia = 2.5;
    w.gPOG.grigliaPassoX = 12;
    w.gPOG.grigliaPassoY = 13;
    w.gPOG.areaLavoro = QRectF(-100, -200, 300, 400);
    w.posizionePannelloElementi = 1;
    w.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmillimetri);
    w.FormatLunghezza().setNumeroDecimali(3);
    w.FormatArea().setUnitaDiMisuraArea(MyFormatter::kcentimetri);
    w.FormatArea().setNumeroDecimali(4);
    w.lughezzaUM = 0.1;
    w.nomeUMlineare = QStringLiteral("mm");
    w.nomeUMaree = QStringLiteral("cm2");
    w.nomeUMvolume = QStringLiteral("cm3");
    w.listaCategorie = kCategorie;
    w.listaInsieme = kInsiemi;
    w.gPOF.applicaComputoA = kSoloPianiVisibili;
    w.gPOF.soloSubTotali = true;
    w.gPOG.selUltimoElem = true;
    w.gPOF.posizioneAttualeVisibile = false;
    w.m_includiIntersecati = true;
    w.m_senzaManiglie = true;
    w.m_minuteSave = 15;
    w.luceAmbiente.colore = qRgb(10, 20, 30);
    w.luceAmbiente.intensita = 0.7;
    w.m_defaultDimension->setArrotondamento(kArr10);
    w.visibiliPolDocfa = false;
    w.gPOG.assiMsVisibili = true;
    w.m_insert2Click = true;
    qDeleteAll(w.localitaLatitudine);
    w.localitaLatitudine.clear();
    for (const Luogo& l : kLuoghi) {
        auto* localita = new TipooLocalita(&w);
        localita->latititudine = l.latitudine;
        localita->Localita = l.nome;
        w.localitaLatitudine.append(localita);
    }
    w.gPOX.numGiorno = 100;
    w.gPOX.numOra = 9;
    w.gPOX.numMinuto = 30;
    w.gPOF.oraDecimale = 9.5;
    w.gPOX.orientamentoNord = 180;
    w.gPOX.spengiTutteLeLuci = true;
    w.gPOX.ixLatitudine = 1;
    w.m_ospPrefViewer.aoSamples = 3;
    w.m_ospPrefViewer.renderName = QStringLiteral("scivis");
    w.m_ospPrefViewer.listaInt = {7};
    w.m_ospImageOpt.exposure = 1.5f;
}

// The renderer block field by field.
void scriviRender(QDataStream& s, const PreferencesOSPray& p, const ImageOptionOSPray& o)
{
    s << qint32(p.aoSamples) << double(p.varianceThreshold) << p.enableShadow << qint32(p.maxPathLength)
      << double(p.minContribution) << qint32(p.pixelSamples) << qint32(p.lightSamples) << p.renderName
      << qint32(p.roulettePathLength) << double(p.volumeSamplingRate) << qint32(p.nMaxIter)
      << qint32(p.dimImg.width()) << qint32(p.dimImg.height()) << qint32(p.maxScatteringEvents) << p.denoise;
    s << double(o.exposure) << double(o.contrast) << double(o.shoulder) << double(o.midIn) << double(o.hdrMax)
      << o.acesColor;
    s << p.listaReal << p.listaInt << p.listaBool << p.listaString;
}

// The fields after the templates as a writer of `formato` made them; `gemella` is a
// window set up like the one written, for the parameter block and the window layout.
struct Impostazioni {
    int formato = serieDocumento;
    bool fineDopoUnita = false;
    QByteArray stato = QByteArrayLiteral("stato");
    QByteArray geometria = QByteArrayLiteral("geometria");
    QList<qint32> interi = interiCompleti();

    static QList<qint32> interiCompleti() { return {0, 0, 15, 0, 0, 10, 20, 30, kArr10}; }

    QByteArray bytes(MainWindow& gemella, qint32 unitaLunghezza = MyFormatter::kmillimetri,
                     qint32 computo = kSoloPianiVisibili) const
    {
        return writeBytes([&](QDataStream& s) {
            s << qint32(0xFF112233) << 2.5 << 12.0 << 13.0 << gemella.gPOG.grigliaVisibile
              << QRectF(-100, -200, 300, 400) << gemella.gPOG.grigliaVisibile << qint32(1);
            CSerialize::scriviParametri(s, &gemella);
            s << qint32(100) << unitaLunghezza << qint32(3) << qint32(MyFormatter::kcentimetri) << qint32(4) << 0.1
              << QStringLiteral("mm") << QStringLiteral("cm2") << QStringLiteral("cm3");
            if (fineDopoUnita)
                return;
            s << kCategorie << kInsiemi << computo << true;
            if (formato > 106)
                s << stato;
            if (formato > 107)
                s << geometria;
            if (formato > 108)
                s << true << false;
            if (formato > 112)
                s << true << true << interi << QList<bool>{false, true, true} << QList<double>{0.7};
            s << qint32(101) << qint32(kLuoghi.size());
            for (const Luogo& l : kLuoghi)
                s << l.latitudine << l.nome;
            s << qint32(100) << qint32(9) << qint32(30) << 9.5 << 180.0 << true << qint32(1);
            if (formato >= 122)
                scriviRender(s, gemella.m_ospPrefViewer, gemella.m_ospImageOpt);
        });
    }
};

QByteArray impostazioniDi(MainWindow& w)
{
    return writeBytes([&](QDataStream& s) { BloccoDefault::scriviImpostazioni(s, &w); });
}

// Reads the fields after the templates and applies them when all were read.
QDataStream::Status leggiImpostazioni(MainWindow& w, const QByteArray& bytes, int formato, bool* tutto = nullptr)
{
    return readBytes(bytes,
                     [&](QDataStream& s) {
                         BloccoDefault blocco(&w);
                         if (blocco.leggiImpostazioni(s, formato))
                             blocco.applica();
                     },
                     tutto);
}

// What a read may change, as bytes: the window's own writer and its sun and unit records.
QByteArray istantanea(MainWindow& w)
{
    // The first write settles the lists the parameter writer rebuilds.
    impostazioniDi(w);
    return impostazioniDi(w) + QByteArray::number(w.lunghezzaManoLibera) + w.statoFinestre + w.statoGeometria;
}

// The templates the block holds before the light, as each one writes itself.
QByteArray sagomePrimaDellaLuce(MainWindow& w)
{
    return writeBytes([&](QDataStream& s) {
        s << serieDocumento;
        w.m_defaultPolygon->serialize(s);
        w.m_defaultText->serialize(s);
        w.m_defaultDimension->serialize(s);
        w.m_defaultSegment->serialize(s);
        w.m_defaultCircle->serialize(s);
        w.m_defaultArcPat->serialize(s);
        w.m_defaultArcPat->serialize(s);
        w.m_defaultRect->serialize(s);
        w.m_defaultStair->serialize(s);
    });
}

class TestDefaultBlock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every template the window needs exists, named "Default", knowing its window.
    void templatesExist()
    {
        MainWindow w;
        const QList<CTipiElementi*> sagome = {w.m_defaultPolygon, w.m_defaultText,    w.m_defaultDimension,
                                              w.m_defaultSegment, w.m_defaultWall,    w.m_defaultOpening,
                                              w.m_defaultCircle,  w.m_defaultArcPat,  w.m_defaultRect,
                                              w.m_defaultStair,   w.m_defaultMesh,    w.m_defaultPunto};
        for (CTipiElementi* sagoma : sagome) {
            QVERIFY(sagoma);
            QCOMPARE(sagoma->myDocument(), &w);
        }
        QCOMPARE(w.m_defaultWall->objectName(), QStringLiteral("Default"));
        QVERIFY(!(w.m_defaultMesh->flags() & QGraphicsItem::ItemSendsGeometryChanges));
    }

    // The templates go out in block order, the arc twice, the dimension without its
    // children, then the light.
    void writeGoesInBlockOrder()
    {
        MainWindow w;
        new QGraphicsRectItem(w.m_defaultDimension);
        QDataStream::Status stato = QDataStream::Ok;
        const QByteArray bytes = writeBytes([&](QDataStream& s) {
            w.serializeDefault(s);
            stato = s.status();
        });
        QCOMPARE(stato, QDataStream::Ok);
        QVERIFY(w.m_defaultDimension->childItems().isEmpty());
        const QByteArray attesi = sagomePrimaDellaLuce(w)
                + writeBytes([&](QDataStream& s) { w.m_defaultLight->serialize(s); });
        QCOMPARE(hexDump(bytes.left(attesi.size())), hexDump(attesi));
    }

    // A damaged light stops the read: it fails and changes no template, no setting and
    // not the series in force.
    void readStopsAtADamagedLight()
    {
        MainWindow sorgente;
        sorgente.m_defaultSegment->setPen(QPen(Qt::red));
        const QByteArray bytes = sagomePrimaDellaLuce(sorgente) + QByteArray(64, '\0');
        MainWindow w;
        w.setFileVersion(serieDocumento - 1);
        const QColor colore = w.m_defaultSegment->pen().color();
        const QByteArray prima = istantanea(w);
        QVERIFY(readBytes(bytes, [&](QDataStream& s) { w.deserializeDefault(s); }) != QDataStream::Ok);
        QCOMPARE(w.m_defaultSegment->pen().color(), colore);
        QCOMPARE(w.fileVersion(), serieDocumento - 1);
        QCOMPARE(istantanea(w), prima);
    }

    // The fields after the templates, field by field.
    void settingsGoldenBytes()
    {
        MainWindow w;
        impostaFinestra(w);
        MainWindow gemella;
        impostaFinestra(gemella);
        // The block writes the parameters with the point size alone as their first real list.
        gemella.gPOE.listaReal = {gemella.gPOE.dimensionePunti};
        Impostazioni atteso;
        atteso.stato = gemella.saveState(0);
        atteso.geometria = gemella.saveGeometry();
        // The panes of the window's splitters, as the window has them.
        const QList<int> principale = gemella.ui && gemella.ui->splitter ? gemella.ui->splitter->sizes() : QList<int>();
        const auto* splitter3D = gemella.findChild<QSplitter*>(QStringLiteral("splitter_3D"));
        const QList<int> vista3D = splitter3D ? splitter3D->sizes() : QList<int>();
        atteso.interi[0] = principale.value(0);
        atteso.interi[1] = principale.value(1);
        atteso.interi[3] = vista3D.value(0);
        atteso.interi[4] = vista3D.value(1);
        QCOMPARE(hexDump(impostazioniDi(w)), hexDump(atteso.bytes(gemella)));
    }

    // Read back into another window, the settings are the same, down to the bytes.
    void settingsRoundTrip()
    {
        MainWindow sorgente;
        impostaFinestra(sorgente);
        impostazioniDi(sorgente);
        const QByteArray bytes = impostazioniDi(sorgente);
        MainWindow w;
        bool tutto = false;
        QCOMPARE(leggiImpostazioni(w, bytes, serieDocumento, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(hexDump(impostazioniDi(w)), hexDump(bytes));
        QCOMPARE(w.FormatCoordinate().unitaDiMisura(), MyFormatter::kmillimetri);
        QCOMPARE(w.FormatVolume().unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(w.FormatVolume().numeroDecimali(), 4);
        QCOMPARE(w.localitaLatitudine.size(), kLuoghi.size());
        QCOMPARE(w.localitaLatitudine.at(1)->Localita, kLuoghi.at(1).nome);
        QCOMPARE(w.m_defaultDimension->arrotondamento(), int(kArr10));
        QCOMPARE(w.statoFinestre, sorgente.saveState(0));
    }

    // Each writer's series carries its own fields; the reader takes exactly those.
    void formatGates_data()
    {
        QTest::addColumn<int>("formato");
        for (int f : {106, 107, 108, 112, 113, 120, 122, 123})
            QTest::newRow(qPrintable(QString::number(f))) << f;
    }
    void formatGates()
    {
        QFETCH(int, formato);
        MainWindow gemella;
        Impostazioni blocco;
        blocco.formato = formato;
        MainWindow w;
        const bool intersecati = w.m_includiIntersecati;
        const int minuti = w.m_minuteSave;
        const int ao = w.m_ospPrefViewer.aoSamples;
        bool tutto = false;
        QCOMPARE(leggiImpostazioni(w, blocco.bytes(gemella), formato, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.listaCategorie, kCategorie);
        QCOMPARE(w.gPOF.applicaComputoA, int(kSoloPianiVisibili));
        QCOMPARE(w.statoFinestre, formato > 106 ? blocco.stato : QByteArray());
        QCOMPARE(w.statoGeometria, formato > 107 ? blocco.geometria : QByteArray());
        QCOMPARE(w.gPOG.selUltimoElem, formato > 108);
        QCOMPARE(w.m_includiIntersecati, formato > 112 ? true : intersecati);
        QCOMPARE(w.m_minuteSave, formato > 112 ? 15 : minuti);
        QCOMPARE(w.gPOX.numGiorno, 100);
        QCOMPARE(w.m_ospPrefViewer.aoSamples, formato >= 122 ? gemella.m_ospPrefViewer.aoSamples : ao);
    }

    // A block that ends after the unit record keeps the later settings and gives the
    // empty take-off lists their "absent" entry.
    void blockEndingAfterUnits()
    {
        MainWindow gemella;
        Impostazioni blocco;
        blocco.fineDopoUnita = true;
        MainWindow w;
        w.listaCategorie.clear();
        w.listaInsieme = kInsiemi;
        const int minuti = w.m_minuteSave;
        QCOMPARE(leggiImpostazioni(w, blocco.bytes(gemella), serieDocumento), QDataStream::Ok);
        QCOMPARE(w.listaCategorie, QList<QString>{QStringLiteral("assente")});
        QCOMPARE(w.listaInsieme, kInsiemi);
        QCOMPARE(w.nomeUMlineare, QStringLiteral("mm"));
        QCOMPARE(w.m_minuteSave, minuti);
    }

    // Short integer lists set what they hold: eight entries give the ambient colour but
    // not the dimension rounding.
    void shortIntegerList()
    {
        MainWindow gemella;
        Impostazioni blocco;
        blocco.interi = {0, 0, 15, 0, 0, 10, 20, 30};
        MainWindow w;
        const int arrotondamento = w.m_defaultDimension->arrotondamento();
        QCOMPARE(leggiImpostazioni(w, blocco.bytes(gemella), serieDocumento), QDataStream::Ok);
        QCOMPARE(w.luceAmbiente.colore, qRgb(10, 20, 30));
        QCOMPARE(w.m_defaultDimension->arrotondamento(), arrotondamento);
    }

    // Cut anywhere but at the end of the unit record (where older blocks end), the
    // block fails and the window keeps every setting.
    void truncatedChangesNothing()
    {
        MainWindow gemella;
        // The first write settles the lists the parameter writer rebuilds.
        writeBytes([&](QDataStream& s) { CSerialize::scriviParametri(s, &gemella); });
        const Impostazioni blocco;
        const QByteArray bytes = blocco.bytes(gemella);
        Impostazioni corto;
        corto.fineDopoUnita = true;
        const int fineUnita = int(corto.bytes(gemella).size());
        MainWindow w;
        const QByteArray prima = istantanea(w);
        const int luoghi = int(w.localitaLatitudine.size());
        for (int n = 0; n < bytes.size(); ++n) {
            if (n == fineUnita)
                continue;
            QVERIFY2(leggiImpostazioni(w, bytes.left(n), serieDocumento) != QDataStream::Ok,
                     qPrintable(QString::number(n)));
            QCOMPARE(istantanea(w), prima);
            QCOMPARE(int(w.localitaLatitudine.size()), luoghi);
        }
    }

    // Values no reader can take: a unit or take-off scope that does not exist, a
    // count beyond the data.
    void damagedSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        MainWindow gemella;
        const Impostazioni blocco;
        QTest::newRow("unknown unit") << blocco.bytes(gemella, 42);
        QTest::newRow("unknown take-off scope") << blocco.bytes(gemella, MyFormatter::kmillimetri, 9);
        Impostazioni corto;
        corto.fineDopoUnita = true;
        QTest::newRow("huge category count")
                << corto.bytes(gemella) + writeBytes([](QDataStream& s) { s << quint32(0x7fffffff); });
    }
    void damagedSettings()
    {
        QFETCH(QByteArray, bytes);
        MainWindow w;
        const QByteArray prima = istantanea(w);
        QCOMPARE(leggiImpostazioni(w, bytes, serieDocumento), QDataStream::ReadCorruptData);
        QCOMPARE(istantanea(w), prima);
    }

    // The sun record: format 100 has no chosen place; the places are replaced.
    void sunRecordFormats_data()
    {
        QTest::addColumn<qint32>("formato");
        QTest::newRow("100") << qint32(100);
        QTest::newRow("101") << qint32(101);
    }
    void sunRecordFormats()
    {
        QFETCH(qint32, formato);
        const QByteArray bytes = writeBytes([&](QDataStream& s) {
            s << formato << qint32(1) << 51.3 << QStringLiteral("Londra") << qint32(1) << qint32(2) << qint32(3)
              << 2.05 << 90.0 << false;
            if (formato > 100)
                s << qint32(0);
        });
        MainWindow w;
        w.gPOX.ixLatitudine = 4;
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { w.leggiParametriSole(s); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.localitaLatitudine.size(), 1);
        QCOMPARE(w.localitaLatitudine.at(0)->Localita, QStringLiteral("Londra"));
        QCOMPARE(w.gPOF.oraDecimale, 2.05);
        QCOMPARE(w.gPOX.ixLatitudine, formato > 100 ? 0 : 4);
        QCOMPARE(writeBytes([&](QDataStream& s) { w.saveParametriSole(s); }).left(4),
                 writeBytes([](QDataStream& s) { s << qint32(101); }));
    }

    // The renderer block: 143 bytes at construction, floats as doubles, the mid-tone
    // output left out; a damaged block leaves both records.
    void rendererBlock()
    {
        const PreferencesOSPray preferenze;
        const ImageOptionOSPray opzioni;
        const QByteArray bytes = writeBytes([&](QDataStream& s) { salvaPreferenzeOspray(s, &preferenze, &opzioni); });
        QCOMPARE(bytes.size(), 143);
        QCOMPARE(bytes.left(12), QByteArray(12, '\0'));
        QCOMPARE(hexDump(bytes), hexDump(writeBytes([&](QDataStream& s) { scriviRender(s, preferenze, opzioni); })));
        QCOMPARE(bytes.mid(17, 8), writeBytes([](QDataStream& s) { s << double(0.001f); }));

        PreferencesOSPray letta;
        letta.aoSamples = 9;
        ImageOptionOSPray lette;
        lette.midOut = 0.3f;
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { leggiPreferenzeOspray(s, &letta, &lette); }), QDataStream::Ok);
        QCOMPARE(letta.aoSamples, 0);
        QCOMPARE(lette.midOut, 0.3f);
        for (int n : {0, 40, 120, 142}) {
            PreferencesOSPray p;
            p.aoSamples = 9;
            QVERIFY(readBytes(bytes.left(n), [&](QDataStream& s) { leggiPreferenzeOspray(s, &p, &lette); })
                    != QDataStream::Ok);
            QCOMPARE(p.aoSamples, 9);
        }
    }

    // The settings file: the user's one counts as present even when it cannot be read,
    // and a file that cannot be read leaves every default.
    void defaultsFile_data()
    {
        QTest::addColumn<bool>("utente");
        QTest::addColumn<bool>("programma");
        QTest::newRow("user file") << true << false;
        QTest::newRow("program file") << false << true;
        QTest::newRow("none") << false << false;
    }
    void defaultsFile()
    {
        QFETCH(bool, utente);
        QFETCH(bool, programma);
        const QString cartellaUtente = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(cartellaUtente);
        const QString fileUtente = cartellaUtente + QStringLiteral("/" DEFAULT_SAVE);
        const QString fileProgramma = cartellaProgramma::file(QStringLiteral(DEFAULT_SAVE));
        MainWindow w;
        const QByteArray prima = istantanea(w);
        MainWindow sorgente;
        impostaFinestra(sorgente);
        // A damaged block: the file is there but cannot be read.
        const QByteArray intero = writeBytes([&](QDataStream& s) { sorgente.serializeDefault(s); });
        const QByteArray contenuto = intero.left(intero.size() / 2);
        for (const auto& [voluto, percorso] : {std::pair{utente, fileUtente}, std::pair{programma, fileProgramma}}) {
            QFile::remove(percorso);
            if (voluto) {
                QFile file(percorso);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(contenuto);
            }
        }
        w.leggiDefault();
        QCOMPARE(w.m_esisteDefault, utente);
        QCOMPARE(istantanea(w), prima);
        // The damaged file was set aside.
        QVERIFY(!QFile::exists(fileUtente) && !QFile::exists(fileProgramma));
        for (const QString& percorso : {fileUtente, fileProgramma})
            QFile::remove(percorso + QStringLiteral(".damaged"));
    }
};

TAVEM_TEST(TestDefaultBlock)

} // namespace
} // namespace tst_defaultblock

#include "tst_defaultblock.moc"
