// A whole document of the old format written section by section from the format's
// tables, with the values the tests look at held in fields. Floor records, lights,
// fills and materials are passed in as bytes, so each test writes only what it checks;
// left empty, each section is the smallest one (all counts 0).
#ifndef FILEVECCHIOFORMATO_H
#define FILEVECCHIOFORMATO_H

#include "tests/files/costruttorevecchioformato.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QVector>

namespace tavemtest {

// One line-style entry. parametri writes each as z, a zero double and the six tratti, 2 + 8 + 48 =
// 58 bytes, so the number of tratti is part of the layout.
struct TipoLineaVecchio
{
    qint16 z = 0;
    double tratti[6] = {};
};

// One floor placed on the sheet. impaginazione adds a fixed 36-byte string and 4 skipped bytes
// after these values, 66 bytes per placement.
struct PiazzamentoVecchio
{
    double scala = 0;
    double x = 0;
    double y = 0;
    qint16 numeroPiano = 20;
};

// Set the fields, then call costruisci. Building is const, so one object can be altered and built
// again. The counts are mostly independent of the data they describe: a test that passes its own
// bytes must set the matching count too, unless it wants a mismatch.
struct FileVecchioFormato
{
    // Header.
    qint16 tracingCount = 0;
    // The QPointF's x() therefore holds the vertical coordinate and y() the horizontal one.
    QVector<QPointF> punti; // stored as (v, h)
    // Goes into the header even when materiali replaces the default material section, so the two
    // have to agree.
    qint16 materialCount = 0;
    double scalaDisegno = 50;
    // The last index, not a count: -1 writes no entry, 0 writes one, 2 writes three.
    qint32 listaIntestazione = -1;
    qint16 pianoAttivo = 20;
    // Parameter record.
    bool visibilitaAperture = false;
    bool soloPianoAttivo = false;
    float occhio[3] = {0, 0, 170};   // x, v, height
    float punto[3] = {100, 0, 150};  // x, v, height
    double lente = 0.5;
    double ampiezza = 2000;
    double vicino = 10;
    double lontano = 5000;
    // Full 16-bit range. colore casts each component to qint16, which keeps the bits: 65535 is
    // stored as FF FF.
    quint16 sfondo3D[3] = {0, 0, 0};
    qint16 spessoreMuri = 2;
    double intersezioneMuri = 5;
    qint16 pendenzaSolai = 0;
    double scalaTesti = 100;
    TipoLineaVecchio tipiLinea[8];
    QByteArray luci;                 // empty: ambient off, no light
    // Both counts are written first, then a single run of 31-byte strings covers their sum: 2 and
    // 3 give five strings, 155 bytes.
    qint16 primeStringhe = 0;
    qint16 secondeStringhe = 0;
    qint16 colourCount = 0;
    qint16 tailRecordCount = 0;
    // Settings block.
    qint16 listeImpostazioni[6] = {0, 0, 0, 0, 0, 0};
    // Sheet.
    QVector<PiazzamentoVecchio> piazzamenti;
    // A value of 0 or more is written as it stands while every entry of piazzamenti still follows,
    // so the count can disagree with the records.
    qint16 contoPiazzamenti = -1;    // below 0: the list's size
    // Floors and tracing layers, as written by the tests.
    QByteArray piani;
    QByteArray riempimenti;          // empty: no pattern
    QByteArray texture;              // each of the six texture blocks
    QByteArray materiali;            // empty: materialCount colours, then the lists
    // A hostile file: the counts as given, without the items they count.
    bool soloConti = false;

    static void luciMinime(CostruttoreVecchioFormato& c)
    {
        // Eighteen bytes, ending in a zero count. Bytes given in luci replace this whole block, so
        // they must include the leading values as well.
        c.interi16(2).byte(0).byte(0).reale32(0).colore(0, 0, 0).int16(0);
    }

    void intestazione(CostruttoreVecchioFormato& c) const
    {
        c.reale(0).int16(0).int16(tracingCount).int16(0).reali(3).salta(4);
        // This count comes from the list itself, so it matches the points that follow, 22 bytes
        // each.
        c.int16(static_cast<qint16>(punti.size()));
        for (const QPointF& p : punti)
            c.punto(p.x(), p.y()).interi16(2).salta(2);
        c.interi16(2).int16(materialCount).interi16(2).salta(16).reali(6);
        for (int i = 0; i < 4; ++i)
            c.prefissata("s");
        c.reale(scalaDisegno);
        c.interi16(4).salta(16).reali(6);
        for (int i = 0; i < 4; ++i)
            c.prefissata("");
        c.int32(listaIntestazione);
        // With soloConti the declared last index stays in the file but none of its entries do.
        for (qint32 i = 0; !soloConti && i <= listaIntestazione; ++i)
            c.int32(0);
        c.int16(pianoAttivo).reali(4);
    }

    void parametri(CostruttoreVecchioFormato& c) const
    {
        // 1.
        c.int16(0).reale(0).int16(0);
        // Ten one-byte flags, told apart only by position: the sixth is visibilitaAperture and the
        // ninth soloPianoAttivo. They hold 0 or 1, unlike the '0' and '1' characters of a floor
        // record.
        for (int i = 0; i < 10; ++i)
            c.flag(i == 5 ? visibilitaAperture : i == 8 ? soloPianoAttivo : false);
        // 2.
        c.interi16(3).int16(0).colore(1, 2, 3).interi16(8).reali(2).flag(false).flag(false).interi16(2).reali(4)
            .salta(4).reali(2).salta(2).interi16(2).reali(4).salta(2).interi16(6).fissa12("a").fissa12("b").reali(4);
        // 3.
        c.reale32(occhio[0]).reale32(occhio[1]).reale32(occhio[2]).interi16(2);
        c.reale32(punto[0]).reale32(punto[1]).reale32(punto[2]).interi16(2).reali32(3).int32(0);
        c.reale(lente).reale(ampiezza).reale(vicino).reale(lontano);
        // 4.
        c.colore(sfondo3D[0], sfondo3D[1], sfondo3D[2]).interi16(3).int16(0);
        // 6.
        c.interi32(5).salta(8).int16(0).reale32(0).reale(0).colore(0, 0, 0).salta(7 * 4).int16(0).salta(2).reale(0)
            .salta(2).reale(0).int16(spessoreMuri).reali(3).int16(0).reale(intersezioneMuri).reali(2).interi16(2)
            .reali(4).salta(2).reali(3).salta(4).reali(2).int16(0).reale(0).int16(pendenzaSolai).interi16(2)
            .reale(0).int16(0).salta(4).reale(0).interi16(5).reali(5).interi16(2).reali(2).int16(0).salta(2)
            .reali(2);
        // 7.
        for (int i = 0; i < 11; ++i)
            c.fissa31("x");
        c.salta(1).interi16(20).interi32(3).interi16(19).int16(1).int32(0).interi16(2);
        // 8.
        for (int i = 0; i < 20; ++i)
            c.flag(false);
        // 9.
        for (int i = 0; i < 20; ++i)
            c.reale(i == 3 ? scalaTesti : 0);
        // 10.
        for (const TipoLineaVecchio& tipo : tipiLinea) {
            c.int16(tipo.z).reale(0);
            for (double t : tipo.tratti)
                c.reale(t);
        }
        // 11.
        c.int16(0).salta(4).salta(64);
        // 12.
        for (int i = 0; i < 6; ++i)
            c.fissa36("v").reali(3).int16(0).reale(0);
        // 13.
        c.int16(primeStringhe).int16(secondeStringhe);
        for (int i = 0; !soloConti && i < primeStringhe + secondeStringhe; ++i)
            c.fissa31("n");
        // 14.
        if (luci.isEmpty())
            luciMinime(c);
        else
            c.accoda(luci);
        // 15.
        c.reali(4).salta(2).interi16(8).salta(2).interi16(3).int16(0).salta(4).int16(0).reale(0).interi16(3).salta(4)
            .reale(0).int16(0).reale(0).int16(0).reale(0).salta(50);
        // 16.
        c.int16(colourCount).interi16(13).int16(0).interi16(3).interi16(10).int16(tailRecordCount).interi16(21);
        // 17.
        c.interi32(50).reali(50);
        // 18.
        c.salta(20 * 255, '\0');
        // 19.
        c.int16(0);
        // The list holds three colours more than colourCount, so a count of 0 still writes three.
        // soloConti drops the list only when the count is above 0; otherwise those three stay.
        for (int i = 0; !(soloConti && colourCount > 0) && i < colourCount + 3; ++i)
            c.colore(0, 0, 0);
    }

    void impostazioni(CostruttoreVecchioFormato& c) const
    {
        c.salta(9).int16(0).salta(3).reali(5).salta(4).reali(3).int16(0).salta(1);
        // Bytes per item for each of the six lists, in the order of listeImpostazioni. A count of
        // 3 in the first list is followed by 6 bytes, a count of 2 in the last by 510.
        const int dimensioni[] = {2, 1, 1, 4, 8, 255};
        for (int i = 0; i < 6; ++i) {
            c.int16(listeImpostazioni[i]);
            if (listeImpostazioni[i] > 0 && !soloConti)
                c.salta(listeImpostazioni[i] * dimensioni[i]);
        }
    }

    void impaginazione(CostruttoreVecchioFormato& c) const
    {
        c.byte(0).int16(contoPiazzamenti < 0 ? static_cast<qint16>(piazzamenti.size()) : contoPiazzamenti);
        for (const PiazzamentoVecchio& p : piazzamenti)
            c.reale(p.scala).reale(p.x).reale(p.y).int16(p.numeroPiano).fissa36("p").salta(4);
    }

    void materialiMinimi(CostruttoreVecchioFormato& c) const
    {
        c.reale(0).int16(0);
        for (int k = 0; k < materialCount; ++k)
            c.colore(0, 0, 0);
        // The per-material arrays stand one after another, each complete before the next: all the
        // colours, then all the names, and so on. With no materials the whole group is absent.
        if (materialCount > 0) {
            for (int k = 0; k < materialCount; ++k)
                c.colore(0, 0, 0);
            // Names are M0, M1 and so on, each in a 31-byte field.
            for (int k = 0; k < materialCount; ++k)
                c.fissa31(QByteArray("M") + QByteArray::number(k));
            c.interi16(materialCount).salta(7 * materialCount);
            c.reali32(materialCount, 1).salta(4 * materialCount);
            for (int k = 0; k < materialCount; ++k)
                c.colore(0, 0, 0);
            c.reali32(materialCount, 0.2f).salta(4 * materialCount);
            for (int k = 0; k < materialCount; ++k)
                c.colore(65535, 65535, 65535);
        }
        // These two parts are written even without materials. qMax keeps a negative materialCount
        // from giving a negative length, while the count itself is still written unchanged.
        c.salta(42 * qMax<int>(0, materialCount)).int16(materialCount);
    }

    QByteArray costruisci() const
    {
        // The layout has no section markers, so a section is found only by its position: the order
        // of these calls is the format, and one byte too many or too few shifts everything after
        // it.
        CostruttoreVecchioFormato c;
        intestazione(c);
        parametri(c);
        impostazioni(c);
        impaginazione(c);
        c.accoda(piani);
        if (riempimenti.isEmpty())
            c.reale(0).int16(0).reale(0);
        else
            c.accoda(riempimenti);
        // Six bytes per colour, except that a count of 98 takes 582 bytes, six fewer than 98 * 6 =
        // 588.
        if (!soloConti)
            c.salta(colourCount == 98 ? 582 : colourCount * 6);
        c.accoda(texture);
        if (materiali.isEmpty())
            materialiMinimi(c);
        else
            c.accoda(materiali);
        // Second of the six copies of texture: one comes before the materials, one after them, and
        // four after the tail records. An empty texture adds nothing at any of these places.
        c.accoda(texture);
        // Each tail record takes 77 bytes: 5 for the prefixed string, 36 of floats, 4 skipped and
        // 32 of doubles.
        for (int i = 0; !soloConti && i < tailRecordCount; ++i)
            c.prefissata("coda").reali32(9).salta(4).reali(4);
        for (int i = 0; i < 4; ++i)
            c.accoda(texture);
        return c.dati();
    }
};

// One floor record (kind '0') or tracing layer with the eight record counts and the
// records' bytes after them.
struct PianoVecchio
{
    // Selects the kind character that opens the record: '1' for a tracing layer, '0' for a floor.
    // Tracing layers also need tracingCount set in the file's header.
    bool lucido = false;
    qint32 master = 20;
    double quota = 0;
    bool visibile = true;
    bool nelModello3D = true;
    // Stored with a one-byte length, so at most 255 bytes. The default takes 12 bytes, and a
    // different length moves every field after it.
    QByteArray nome = "Piano terra";
    bool sfondoVisibile = false;
    bool visibile3D = true;
    // Not derived from record: the test fills in both and keeps them in step.
    qint32 conti[8] = {};
    QByteArray record;

    // Appends to the caller's builder, so several floors can be written in a row and the resulting
    // bytes assigned to FileVecchioFormato::piani.
    void scrivi(CostruttoreVecchioFormato& c) const
    {
        c.carattere(lucido).int32(master).reale(quota).reali(4).carattere(visibile).carattere(nelModello3D);
        c.prefissata(nome).prefissata("altro").interi16(3).reali(4).salta(4).carattere(sfondoVisibile).salta(2);
        c.carattere(visibile3D).salta(8).reali(7).reali(8);
        c.int16(0).salta(4).byte(0).interi16(4).byte(0).salta(4).byte(0).interi16(2).salta(4).salta(4);
        // All eight counts come before the first record, as 32 bytes in total, zeros included.
        for (qint32 conto : conti)
            c.int32(conto);
        c.accoda(record);
    }
};

} // namespace tavemtest

#endif // FILEVECCHIOFORMATO_H
