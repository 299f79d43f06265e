// The drawing-parameter block: its bytes, the rebuilt lists, what a document may not
// change, the gates of older blocks and damaged input.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsRectItem>
#include <QTest>
#include <QUndoStack>

using namespace tavemtest;

namespace tst_parametri {
namespace {

// An item that says it is a light, for the overlay test.
class LuceProva : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    // A plain rectangle item would report Qt's own type number. Overriding it is enough to make
    // the overlay check take this item for a light.
    int type() const override { return tipoItem(TYPE_LIGHT); }
};

// One value per field of the block, none equal to the window's start-up value.
struct Campi {
    // A new parameter has to be added here, in applica and at its place in the expected bytes. If
    // its value equalled the start-up one, a reader that skips the field would pass unnoticed.
    bool grigliaVisibile = false, grigliaAttiva = false, pnAttenuati = false, pnAttVisAut = false;
    bool visSoloPnAtt = true, selezionasuTuttiPiani = true;
    // The member types are those of the stream: qint16 here means two bytes in the block. Widening
    // one changes the expected bytes even though the value stays the same.
    qint16 epsAggPix = 7;
    double dupOffX = 11.5, dupOffY = -3.25, dupOffZ = 4.0, dupOffAng = 33.0;
    bool offsetAttivo = true, aggVertici = false, aggAsse = false, aggBaricentro = false, aggIntersezioni = false;
    bool aggTangente = false, aggOrtogonale = false, tracOrtogonale = false, tracParallelo = false;
    // Colours travel as signed 32-bit numbers. The cast keeps the bits, and applica turns them
    // back into QRgb.
    qint32 sfondo3D = qint32(0xFF102030), sfondoVR = qint32(0xFF405060);
    bool interattivo3D = false, ombre = true, pfTrasparenti = false, asseMuro = true;
    QString backup = QStringLiteral("/copie/di/sicurezza");
    // Kept as a number and not as the enum, so that damagedBlocks can write a scope that has no
    // enumerator.
    qint32 aggancioA = kAggSoloPnAtt;
    double scalaNaturale = 50, origX = 12.5, origY = -7.5;
    bool strMuri = true, strPunti = true, strLuci = true, strOggetti = true;
    double raccordo = 33, parallelo = 44;
    bool elaboraParallelo = true;
    double espRid = 5.5, angoloTecnigrafo = 15;
    qint32 porzioni = 6;
    bool bdPorte = false, bdFin = false, hlFin = false, hlPor = false, soloPnAtt3D = true;
    bool origineLocale = true;
    qint16 ripetiOffset = 4, tracciamentoPorFin = kPFcentrataSuMuro;
    bool sfSeg = true, sfSol = false, sfObj = false, sfInfSup = true, sfFacce = true, sfBordi = true;
    qint32 maxSegSpezzata = 64;
    double hMaxMurBassi = 120;
    qint32 maxOperazioni = 77, livelliAnnulla = 9;
    bool salvataggioAutomatico = false, davanzali = true, antialiasing = false, aperturaSistema = true;
    bool informazioni = false, stampaVeloce = true, stampaVettoriale = false, coloreSezione = false;
    bool deformazione = true;
    QColor pianoSezione = QColor(1, 2, 3, 4), sezionePianta = QColor(5, 6, 7);
    double spessoreSezione = 8.5, distanzaCloud = 0.75, dimensionePunti = 3.5;

    // Puts the values into a window without going through the reader, so the writer can be tested
    // by itself. The targets are the four parameter structures and some members of the window.
    void applica(MainWindow& w) const
    {
        tipoPOG& g = w.gPOG;
        g.grigliaVisibile = grigliaVisibile;
        g.grigliaAttiva = grigliaAttiva;
        g.pnAttenuati = pnAttenuati;
        g.pnAttVisAut = pnAttVisAut;
        g.visSoloPnAtt = visSoloPnAtt;
        g.selezionasuTuttiPiani = selezionasuTuttiPiani;
        g.epsAggPix = epsAggPix;
        g.dupOffXCm = dupOffX;
        g.dupOffYCm = dupOffY;
        g.dupOffZCm = dupOffZ;
        g.dupOffAng = dupOffAng;
        g.offsetAttivo = offsetAttivo;
        g.aggancioVertici = aggVertici;
        g.aggancioAsse = aggAsse;
        g.aggancioBaricentro = aggBaricentro;
        g.aggancioIntersezioni = aggIntersezioni;
        g.aggancioTangente = aggTangente;
        g.aggancioOrtogonale = aggOrtogonale;
        g.tracciamentoOrtogonale = tracOrtogonale;
        g.tracciamentoParallelo = tracParallelo;
        g.coloreSfondo3D = QRgb(sfondo3D);
        g.coloreSfondoVR = QRgb(sfondoVR);
        g.elaborazioneInterattiva3D = interattivo3D;
        g.proiettaOmbre3D = ombre;
        g.PFTrasparenti = pfTrasparenti;
        g.visibilitaAsseMuro = asseMuro;
        g.pathFolderBackup = backup;
        tipoPOF& f = w.gPOF;
        f.aggancioA = TipoAggancio(aggancioA);
        f.scalaNaturale = scalaNaturale;
        f.origLocX = origX;
        f.origLocY = origY;
        f.stretchMurPorFin = strMuri;
        f.stretchPuntiAggancio = strPunti;
        f.stretchLuci = strLuci;
        f.stretchOggetti = strOggetti;
        f.raggioRaccordoCircCm = raccordo;
        f.dupOffParalleloCm = parallelo;
        f.elaboraParallelo = elaboraParallelo;
        f.valEspRidGen = espRid;
        f.angoloTecnigrafoUtente = angoloTecnigrafo;
        f.numPorzioni = porzioni;
        f.bdPorteVis = bdPorte;
        f.bdFinVis = bdFin;
        f.hlFinVis = hlFin;
        f.hlPorVis = hlPor;
        f.visSoloPnAtt3D = soloPnAtt3D;
        tipoPOX& x = w.gPOX;
        x.origineLocale = origineLocale;
        x.nRipetiOffset = ripetiOffset;
        x.tipoTracciamentoPorFin = tracciamentoPorFin;
        x.SFancheSeg = sfSeg;
        x.SFancheSol = sfSol;
        x.SFancheObj = sfObj;
        x.SFancheInfSupMuri = sfInfSup;
        x.SFancheFacceSpez = sfFacce;
        x.SFancheBordiSpez = sfBordi;
        tipoPOE& e = w.gPOE;
        e.maxSegSpezzata = maxSegSpezzata;
        e.hMaxMurBassi = hMaxMurBassi;
        // The operation limit is held by the window and not by gPOE, yet in the block it shares
        // the integer list with the undo levels and comes first there.
        w.m_maxNumOperazioni = maxOperazioni;
        e.numeroLivelliAnnullaRipeti = livelliAnnulla;
        w.setSalvataggioAutomatico(salvataggioAutomatico);
        e.dsPorFinVis = davanzali;
        e.antialiasing = antialiasing;
        e.aperturaFileSistema = aperturaSistema;
        e.informazioniContastuali = informazioni;
        w.m_fastPrint = stampaVeloce;
        w.m_vectorialPrinting = stampaVettoriale;
        e.oKColoreSezionePianta = coloreSezione;
        e.deformazAssialeSegMur = deformazione;
        e.colorePianoSezione = pianoSezione;
        e.coloreSezionePianta = sezionePianta;
        e.spessoreSezione = spessoreSezione;
        e.distanzaMinimaCLoud = distanzaCloud;
        e.dimensionePunti = dimensionePunti;
    }

    // Positions in this list are part of the format: 4 is the directional light, 8 vectorial
    // printing, 9 the marker for the section fields and 10 the section colour switch. The light is
    // an argument because the writer derives it from the overlay floor.
    QList<bool> flag(bool luce) const
    {
        return {salvataggioAutomatico, davanzali, antialiasing, true, luce, aperturaSistema, informazioni,
                stampaVeloce, stampaVettoriale, true, coloreSezione, deformazione};
    }

    // Fields 1 to 59.
    void scriviFissi(QDataStream& s) const
    {
        // The order is the format. Two values are written twice: field 17 repeats the active grid
        // of field 2, and field 29 repeats the wall axis of field 27. Leaving out either copy
        // would shift all that follows.
        s << grigliaVisibile << grigliaAttiva << pnAttenuati << pnAttVisAut << visSoloPnAtt << selezionasuTuttiPiani
          << epsAggPix << dupOffX << dupOffY << dupOffZ << dupOffAng << offsetAttivo << aggVertici << aggAsse
          << aggBaricentro << aggIntersezioni << grigliaAttiva << aggTangente << aggOrtogonale << tracOrtogonale
          << tracParallelo << sfondo3D << sfondoVR << interattivo3D << ombre << pfTrasparenti << asseMuro << backup
          << asseMuro << aggancioA << scalaNaturale << origX << origY << strMuri << strPunti << strLuci << strOggetti
          << raccordo << parallelo << elaboraParallelo << espRid << angoloTecnigrafo << porzioni << bdPorte << bdFin
          << hlFin << hlPor << soloPnAtt3D << origineLocale << ripetiOffset << tracciamentoPorFin << sfSeg << sfSol
          << sfObj << sfInfSup << sfFacce << sfBordi << maxSegSpezzata << hMaxMurBassi;
    }

    // A whole block; `flag` decides which optional parts follow, as for a reader.
    QByteArray blocco(const QList<double>& realiPrima, const QList<bool>& flag, qint32 viste = 0) const
    {
        return writeBytes([&](QDataStream& s) {
            scriviFissi(s);
            // Four lists follow the fixed part, in the order real, integer, bool, string. An empty
            // list still takes up its count.
            s << realiPrima << QList<qint32>{maxOperazioni, livelliAnnulla} << flag << QList<QString>();
            if (flag.size() > 3)
                s << viste;
            // The length is tested before at(9), which must not be called on a shorter list. With
            // fewer than ten flags, or with the marker off, the block ends after the view count or
            // after the lists.
            if (flag.size() > 9 && flag.at(9))
                s << pianoSezione << sezionePianta << spessoreSezione << distanzaCloud << QList<double>{dimensionePunti};
        });
    }
};

// Writing is not neutral: it rebuilds the lists in gPOE and sets the directional-light flag. Two
// writes in a row can differ in the real list, so several tests write once before taking their
// reference.
QByteArray scrivi(MainWindow& w)
{
    return writeBytes([&](QDataStream& s) { CSerialize::scriviParametri(s, &w); });
}

QDataStream::Status leggi(MainWindow& w, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& s) { CSerialize::leggiParametri(s, &w); }, tutto);
}

class TestParametri : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Field by field; the real list written first is the one held before the write, so
    // a second write carries the point size the first one left there.
    void goldenBytesAndRepeatedWrites()
    {
        MainWindow w;
        const Campi c;
        c.applica(w);
        // Two values that are not the point size. The first block must carry them as they are, and
        // the write then replaces them with the single value 3.5.
        w.gPOE.listaReal = {1.5, 2.5};
        const QByteArray primo = scrivi(w);
        QCOMPARE(hexDump(primo), hexDump(c.blocco({1.5, 2.5}, c.flag(false))));
        QCOMPARE(w.gPOE.listaReal, QList<qreal>{c.dimensionePunti});
        QCOMPARE(w.gPOE.listaInt, (QList<int>{c.maxOperazioni, c.livelliAnnulla}));
        QVERIFY(w.gPOE.listaString.isEmpty());
        const QByteArray secondo = scrivi(w);
        // The point size now appears twice in the block, as the leading real list and again as the
        // last of the section fields.
        QCOMPARE(hexDump(secondo), hexDump(c.blocco({c.dimensionePunti}, c.flag(false))));
    }

    // The directional-light flag says whether the overlay floor shows a light.
    void directionalLightFlag_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("visibile");
        QTest::addColumn<bool>("atteso");
        QTest::newRow("visible light") << TYPE_LIGHT << true << true;
        QTest::newRow("hidden light") << TYPE_LIGHT << false << false;
        // TYPE_PUNTO serves just to mark the row as not a light; the item created for it is a
        // plain rectangle.
        QTest::newRow("visible other item") << TYPE_PUNTO << true << false;
    }
    void directionalLightFlag()
    {
        QFETCH(int, tipo);
        QFETCH(bool, visibile);
        QFETCH(bool, atteso);
        MainWindow w;
        CTipoLucRec overlay;
        w.overlayLayer = &overlay;
        // Set to the opposite of the expected result, so the test passes only if the write works
        // the flag out anew.
        w.gPOE.luceDirezionaleDefault = !atteso;
        auto* figlio = tipo == TYPE_LIGHT ? new LuceProva(&overlay) : new QGraphicsRectItem(&overlay);
        figlio->setVisible(visibile);
        // The bytes are dropped on purpose; what counts is the flag the write leaves in the
        // window.
        scrivi(w);
        QCOMPARE(w.gPOE.luceDirezionaleDefault, atteso);
        // The overlay is a local object declared after the window, so it is destroyed first. The
        // pointer is cleared to keep the window from holding the address of a dead floor.
        w.overlayLayer = nullptr;
    }

    // A block read into another window gives it the same parameters, the undo limit and
    // the freehand length from the drawing scale.
    void roundTrip()
    {
        MainWindow sorgente;
        Campi c;
        c.applica(sorgente);
        const QByteArray bytes = scrivi(sorgente);
        MainWindow w;
        bool tutto = false;
        QCOMPARE(leggi(w, bytes, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        // The source is written again rather than compared with the first bytes. Those hold the
        // real list from before the first write, while the reader leaves the point size there, as
        // a write does. Comparing whole blocks also covers the fields not checked one by one.
        QCOMPARE(hexDump(scrivi(w)), hexDump(scrivi(sorgente)));
        // Half the drawing scale: 50 gives 25. The length is not a field of the block, so it has
        // to be worked out during the read.
        QCOMPARE(w.lunghezzaManoLibera, 25.0);
        QCOMPARE(w.undoStack->undoLimit(), c.livelliAnnulla);
        QCOMPARE(w.gPOG.pathFolderBackup, c.backup);
        QCOMPARE(w.m_fastPrint, c.stampaVeloce);
        QCOMPARE(w.gPOF.aggancioA, kAggSoloPnAtt);
        QCOMPARE(w.gPOE.dimensionePunti, c.dimensionePunti);
    }

    // A document read after another one keeps the window's backup folder and print switches.
    void documentKeepsSessionSettings()
    {
        const Campi c;
        MainWindow w;
        // This flag makes the read count as opening a document. In roundTrip it is not set, and
        // there the folder and the print switch are taken from the block.
        w.m_apertoFile = true;
        const QString cartella = w.gPOG.pathFolderBackup;
        const bool veloce = w.m_fastPrint;
        const bool vettoriale = w.m_vectorialPrinting;
        QCOMPARE(leggi(w, c.blocco({}, c.flag(true))), QDataStream::Ok);
        QCOMPARE(w.gPOG.pathFolderBackup, cartella);
        QCOMPARE(w.m_fastPrint, veloce);
        QCOMPARE(w.m_vectorialPrinting, vettoriale);
        // One ordinary parameter is checked too, since a reader that ignored the whole block would
        // satisfy the comparisons above.
        QCOMPARE(w.gPOF.scalaNaturale, c.scalaNaturale);
    }

    // Older blocks: three flags carry neither views nor section fields; the section
    // needs its marker set; each list entry is applied only when present.
    void olderBlocks_data()
    {
        // The flag counts sit on either side of the limits: 3 ends before the view count, 8 has
        // the view count but not vectorial printing at position 8, and 12 is the full list.
        QTest::addColumn<int>("numFlag");
        QTest::addColumn<bool>("sezione");
        QTest::newRow("three flags") << 3 << false;
        QTest::newRow("eight flags") << 8 << false;
        QTest::newRow("section marker off") << 12 << false;
        QTest::newRow("all") << 12 << true;
    }
    void olderBlocks()
    {
        QFETCH(int, numFlag);
        QFETCH(bool, sezione);
        Campi c;
        QList<bool> flag = c.flag(true).mid(0, numFlag);
        // Position 9 exists only from ten flags on, so the shorter rows must skip the assignment.
        if (numFlag > 9)
            flag[9] = sezione;
        MainWindow w;
        // A copy of the whole structure, so that fields absent from an old block can be compared
        // with what the window held before the read.
        const tipoPOE prima = w.gPOE;
        const bool vettoriale = w.m_vectorialPrinting;
        bool tutto = false;
        QCOMPARE(leggi(w, c.blocco({6.5}, flag), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.gPOE.listaBool, flag);
        QCOMPARE(w.gPOE.dimensionePunti, sezione ? c.dimensionePunti : prima.dimensionePunti);
        // Without section fields the real list stays as read, {6.5}, and its value is not taken
        // for the point size. With them the list is rebuilt from the point size, {3.5}.
        QCOMPARE(w.gPOE.listaReal, sezione ? QList<qreal>{c.dimensionePunti} : QList<qreal>{6.5});
        QCOMPARE(w.gPOE.spessoreSezione, sezione ? c.spessoreSezione : prima.spessoreSezione);
        QCOMPARE(w.m_vectorialPrinting, numFlag > 8 ? c.stampaVettoriale : vettoriale);
        // The switch is at position 10, so the twelve-flag rows apply it even when the marker at 9
        // is off: the marker governs the section fields, not the flags after it.
        QCOMPARE(w.gPOE.oKColoreSezionePianta, numFlag > 10 ? c.coloreSezione : prima.oKColoreSezionePianta);
        QCOMPARE(w.gPOE.antialiasing, c.antialiasing);
    }

    // Truncated anywhere, the block fails and the window keeps every parameter.
    void truncatedChangesNothing()
    {
        const Campi c;
        const QByteArray bytes = c.blocco({}, c.flag(true));
        MainWindow w;
        // This first write settles the lists that writing rebuilds. Without it the reference could
        // differ from later writes though no read had changed anything.
        scrivi(w);
        const QByteArray prima = scrivi(w);
        // The undo limit of the stack and the freehand length are state outside the block, so
        // comparing written blocks would not reveal a change in them.
        const int limite = w.undoStack->undoLimit();
        const qreal manoLibera = w.lunghezzaManoLibera;
        for (int n = 0; n < bytes.size(); ++n) {
            // Lengths go from 0 to one byte short of the whole. Any status but Ok will do here,
            // while damagedBlocks asks for ReadCorruptData.
            QVERIFY2(leggi(w, bytes.left(n)) != QDataStream::Ok, qPrintable(QString::number(n)));
            // The same window serves all the cuts and is compared after each of them, so a change
            // is caught at the cut that caused it.
            QCOMPARE(scrivi(w), prima);
        }
        QCOMPARE(w.undoStack->undoLimit(), limite);
        QCOMPARE(w.lunghezzaManoLibera, manoLibera);
    }

    // Damage the reader cannot take: a count beyond the data, a snap scope that does not
    // exist, a saved view counted but missing.
    void damagedBlocks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const Campi c;
        QByteArray conteggio = c.blocco({}, c.flag(true));
        // The real list's count sits right after field 59.
        const int dopoFissi = int(writeBytes([&](QDataStream& s) { c.scriviFissi(s); }).size());
        // A list count takes four bytes, so the replacement keeps the block's length and touches
        // nothing else. The reader meets a promise of 2147483647 values with a few dozen bytes
        // behind it.
        conteggio.replace(dopoFissi, 4, writeBytes([](QDataStream& s) { s << quint32(0x7fffffff); }));
        QTest::newRow("huge list count") << conteggio;
        Campi scope;
        scope.aggancioA = 5;
        QTest::newRow("unknown snap scope") << scope.blocco({}, scope.flag(true));
        // The count announces one view, but the bytes that follow are those of the section fields.
        QTest::newRow("saved views") << c.blocco({}, c.flag(true), 1);
    }
    void damagedBlocks()
    {
        QFETCH(QByteArray, bytes);
        MainWindow w;
        scrivi(w);
        const QByteArray prima = scrivi(w);
        QCOMPARE(leggi(w, bytes), QDataStream::ReadCorruptData);
        // Rewriting the window and comparing blocks shows that fields read correctly before the
        // damage were not applied either.
        QCOMPARE(scrivi(w), prima);
    }
};

TAVEM_TEST(TestParametri)

} // namespace
} // namespace tst_parametri

#include "tst_parametri.moc"
