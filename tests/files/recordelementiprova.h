// Element records of the old document format written field by field from the format's
// tables, for the tests of the record readers, the wall joining and the benchmark. Each
// writer takes the values a test cares about and fills the rest with bytes the reader
// must skip.
#ifndef RECORDELEMENTIPROVA_H
#define RECORDELEMENTIPROVA_H

#include "tests/files/costruttorevecchioformato.h"

#include <QLineF>
#include <QPointF>
#include <QVector>

namespace tavemtest {

// A declared count left at this takes the count of what the record holds.
constexpr qint32 kConteggioProprio = -100000;

// A scene point (x, y) as the format stores it: (v, h) = (-y, x).
inline CostruttoreVecchioFormato& puntoScena(CostruttoreVecchioFormato& c, QPointF p)
{
    // The minus sign and the swap both happen here, so the writers below take plain scene
    // coordinates. The default first point of a segment, (10, 20), goes to punto as -20 and then
    // 10.
    return c.punto(-p.y(), p.x());
}

// Writes the start of the line before its end. The order carries the direction of the line, so a
// wall axis from (0, 0) to (100, 0) must not be turned round here.
inline CostruttoreVecchioFormato& lineaScena(CostruttoreVecchioFormato& c, const QLineF& l)
{
    puntoScena(c, l.p1());
    return puntoScena(c, l.p2());
}

struct SegmentoProva
{
    qint16 categoria = 3;
    qint16 insieme = 4;
    QPointF p1{10, 20};
    QPointF p2{110, 20};
    double valoreEstremo = 7.5;
    qint16 attributo = 0x0053;
    qint16 colore = 9;
    QByteArray codice = "SEG";
};

// The record has no field names or tags: a value is known only by its place. The calls must
// therefore keep this order and these widths, since one field added, dropped or resized shifts all
// that follow it. The same holds for the other writers here.
inline void scriviSegmento(CostruttoreVecchioFormato& c, const SegmentoProva& s = {})
{
    c.int16(s.categoria).int16(s.insieme);
    puntoScena(c, s.p1);
    puntoScena(c, s.p2);
    c.interi16(4, 0x2222).reale(s.valoreEstremo).reale(2.0).int16(s.attributo).int16(s.colore).fissa31(s.codice);
    // One term for each skipped field, 25 bytes in all. Keeping the terms apart lets a single
    // field be turned into a real value later without counting the rest again.
    c.salta(1 + 2 + 4 + 1 + 1 + 5 * 2 + 1 + 1 + 4);
}

// One wall piece along `asse`, `spessore` thick: its faces run beside the axis, its ends
// across it.
struct MuroProva
{
    qint16 categoria = 1;
    qint16 insieme = 2;
    qint16 riempimento = 5;
    QLineF asse{0, 0, 100, 0};
    double spessore = 30;
    double altezza1 = 300, altezza2 = 310;
    double quota1 = 0, quota2 = 5;
    bool sinistraVisibile = true;
    bool destraVisibile = true;
    double aggancio = 12;
    qint16 colore = 6;
    QByteArray codice = "MURO";
    qint16 materiali[4] = {11, 12, 13, 14}; // materialIndex1 .. 4
};

// Moves the axis sideways by `distanza` along its unit normal, keeping length and direction. For
// the axis (0, 0)-(100, 0) the normal is (0, -1), so 15 gives the line at y = -15 and -15 the line
// at y = 15. The axis must have a length, because a null line has no unit vector.
inline QLineF parallela(const QLineF& asse, double distanza)
{
    const QLineF normale = asse.normalVector().unitVector();
    const QPointF d = (normale.p2() - normale.p1()) * distanza;
    return asse.translated(d);
}

inline void scriviMuro(CostruttoreVecchioFormato& c, const MuroProva& m = {})
{
    c.int16(m.categoria).int16(m.insieme).int16(m.riempimento);
    lineaScena(c, m.asse);
    // Each face lies half the thickness from the axis. With the default 30 the front runs at y =
    // -15 and the back at y = 15, and the two ends written after them go from front to back, (0,
    // -15)-(0, 15) and (100, -15)-(100, 15).
    const QLineF fronte = parallela(m.asse, m.spessore / 2);
    const QLineF retro = parallela(m.asse, -m.spessore / 2);
    lineaScena(c, fronte);
    lineaScena(c, retro);
    lineaScena(c, QLineF(fronte.p1(), retro.p1()));
    lineaScena(c, QLineF(fronte.p2(), retro.p2()));
    c.interi16(16, 0x3333).flag(m.sinistraVisibile).flag(m.destraVisibile);
    // The half thickness goes out before the whole one, 15 and then 30 by default. Both come from
    // the same member, so they cannot disagree with each other or with the faces above.
    c.reale(m.spessore / 2).reale(m.spessore).reale(m.altezza1).reale(m.altezza2).reale(m.quota1).reale(m.quota2);
    c.reale(m.aggancio).int16(m.colore).fissa31(m.codice).flag(true);
    // The last two materials change places: the record holds the fourth before the third, so the
    // defaults leave as 11, 12, 14, 13. A test still compares `materiali` in its natural order.
    c.int16(m.materiali[0]).int16(m.materiali[1]).int16(m.materiali[3]).int16(m.materiali[2]);
    c.salta(4 * 8 + 2 + 2 + 4 + 2 + 4 * 2);
    c.int16(77).flag(true).flag(false).salta(4);
}

struct AperturaProva
{
    qint16 categoria = 8;
    qint16 insieme = 9;
    // The default opening begins at (100, 0), where the default wall ends, and is 80 long.
    QLineF asse{100, 0, 180, 0};
    double davanzale = 90, altezza = 120, spessoreDavanzale = 4;
    double mazzetta1 = 5, mazzetta2 = 6;
    qint16 collocazione = 1;
    qint16 lato = 1;
    qint16 colore = 3;
    QByteArray codice = "FIN";
    bool porta = false;
    qint16 materiale = 4;
    quint8 forma = 2;
    double freccia = 15, profondita1 = 7, profondita2 = 8;
    bool quoteAutomatiche = true;
    bool nonStampata = false;
    bool flag2 = true;
};

inline void scriviApertura(CostruttoreVecchioFormato& c, const AperturaProva& a = {})
{
    c.int16(a.categoria).int16(a.insieme).int16(44);
    lineaScena(c, a.asse);
    // Eight more lines follow the axis and repeat it, so the nine lines of the record are equal
    // and a test sets the geometry through `asse` alone.
    for (int i = 0; i < 8; ++i)
        lineaScena(c, a.asse);
    c.interi16(32, 0x4444);
    c.reale(a.davanzale).reale(a.altezza).reale(a.spessoreDavanzale).reale(a.mazzetta1).reale(a.mazzetta2);
    c.int16(a.collocazione).int16(a.lato).int16(a.colore).fissa31(a.codice);
    c.flag(true).flag(a.porta).salta(1).int16(a.materiale);
    c.salta(2 + 4 + 2 + 4 * 2);
    c.byte(a.forma).salta(1).reale(a.freccia).reale(a.profondita1).reale(a.profondita2);
    c.flag(a.quoteAutomatiche).flag(a.nonStampata).flag(a.flag2).salta(1 + 4 * 4);
}

struct TestoProva
{
    qint16 font = 4032;
    qint16 dimensione = 12;
    double angolo = 0;
    QPointF a{50, 60};
    QPointF b{150, 60};
    qint16 colore = 2;
    bool sfondo = false;
    bool riquadro = false;
    qint16 allineamento = 0;
    double altezzaRiquadro = 40;
    QByteArray testo = "Ciao";
    qint32 lunghezzaDichiarata = kConteggioProprio;
};

inline void scriviTesto(CostruttoreVecchioFormato& c, const TestoProva& t = {})
{
    c.int16(5).int16(6).salta(4).int16(t.font).int16(t.dimensione).reale(t.angolo).interi16(4);
    puntoScena(c, t.a);
    puntoScena(c, t.b);
    c.int16(t.colore).int16(0).flag(t.sfondo).flag(t.riquadro).salta(3).int16(0).salta(1).reale(0);
    c.int16(t.allineamento).reale(t.altezzaRiquadro).reale(0).int16(0).salta(4).salta(2);
    // The length is declared apart from the text: the default writes 4 for "Ciao", while a test
    // may declare 50 and still append four bytes. The value is narrowed to 16 bits, so it must fit
    // a qint16; kConteggioProprio lies outside that range and takes no usable length away.
    c.int16(t.lunghezzaDichiarata == kConteggioProprio ? qint16(t.testo.size()) : qint16(t.lunghezzaDichiarata)).accoda(t.testo).salta(4);
}

struct TriangoloProva
{
    qint32 indici[3] = {0, 1, 2};
};

struct SolidoProva
{
    char tipo = '1';
    QVector<QPointF> punti{{0, 0}, {100, 0}, {100, 100}, {0, 100}}; // scene points; the first is the origin
    QVector<double> quote; // empty: 0 for each point
    double quota = 10;
    double spessore = 25;
    double pendenza = 905;
    bool flag[4] = {true, true, false, true};
    qint16 colonne = 0;
    qint16 righe = 0;
    QVector<TriangoloProva> triangoli;
    // The two declared counts may differ from what the vectors hold. They change only the number
    // written; the points and triangles that follow are still those of the vectors.
    qint32 numeroDichiarato = kConteggioProprio;
    qint32 triangoliDichiarati = kConteggioProprio;
    qint16 riempimento = 7;
    qint16 colore = 4;
};

inline void scriviSolido(CostruttoreVecchioFormato& c, const SolidoProva& s = {})
{
    const qint16 n = s.numeroDichiarato == kConteggioProprio ? qint16(s.punti.size()) : qint16(s.numeroDichiarato);
    c.int16(1).int16(2).int16(s.riempimento).int16(n).salta(3 * 4 + 4 * 2);
    c.reale(s.quota).reale(s.spessore).fissa31("SOL").salta(1);
    c.int16(s.colore).salta(2).int16(21).int16(22);
    for (bool f : s.flag)
        c.flag(f);
    c.salta(8 + 2 + 4 * 8 + 1 + 2 * 2 + 4 + 1 + 4 * 2);
    c.reale(s.pendenza).reale(0).int16(0).byte(quint8(s.tipo)).salta(1);
    c.int16(s.colonne).int16(s.righe).salta(4);
    // The triangle count stands before the points, but the triangles themselves come after the
    // points and their elevations. The three loops below must stay in that order.
    c.int32(s.triangoliDichiarati == kConteggioProprio ? qint32(s.triangoli.size()) : s.triangoliDichiarati);
    for (const QPointF& p : s.punti)
        puntoScena(c, p);
    // One elevation goes out for each point, whatever the size of `quote`: missing ones become 0
    // and surplus ones are ignored. With four points and quote {5, 8} the record gets 5, 8, 0, 0.
    for (int i = 0; i < s.punti.size(); ++i)
        c.reale(i < s.quote.size() ? s.quote.at(i) : 0);
    for (const TriangoloProva& t : s.triangoli)
        c.int32(t.indici[0]).int32(t.indici[1]).int32(t.indici[2]).salta(4 * 4).reali32(6);
    c.salta(4);
}

struct ScalaProva
{
    QLineF inizio{0, 0, 0, -120};
    qint16 pedate = 10;
    double pedata = 30;
    double dislivello = 330;
    double pianerottoloFinale = 100;
};

inline void scriviScala(CostruttoreVecchioFormato& c, const ScalaProva& s = {})
{
    c.int16(1).int16(2).int16(40);
    lineaScena(c, s.inizio);
    c.interi16(4).int16(s.pedate).reale(s.pedata).int16(6);
    c.reale(15).reale(s.dislivello).reale(s.pianerottoloFinale).int16(1).fissa31("SCA").salta(1);
    // The fixed values 41 to 44 all differ, so a reader that takes one field for another ends up
    // with a visibly different number.
    c.int16(41).reale(12).flag(true).salta(1).int16(42).int16(43).int16(44);
    c.reali(2).reale(3).reale(2).flag(false);
    c.salta(1 + 2 + 4 + 1 + 4 * 2).flag(true).salta(2).reale(999).salta(4);
}

struct FormaProva
{
    qint16 tipo = 4;
    qint16 attributo = 0x0021;
    QVector<QPointF> punti; // scene points
    QPointF centro{0, 0};
    double raggio = 50;
    double inizio = 0;   // radians
    double ampiezza = 0; // radians
    bool chiuso = true;
    QVector<qint32> contorni; // empty: no contour list
    qint32 numeroDichiarato = kConteggioProprio;
    qint32 contorniDichiarati = kConteggioProprio;
};

inline void scriviForma(CostruttoreVecchioFormato& c, const FormaProva& f = {})
{
    const qint16 n = f.numeroDichiarato == kConteggioProprio ? qint16(f.punti.size()) : qint16(f.numeroDichiarato);
    c.int16(1).int16(2).int16(7).int16(n).salta(2 * 4);
    c.int16(f.tipo).int16(f.attributo).int16(3).interi16(4).fissa31("FOR").salta(1);
    puntoScena(c, f.centro);
    c.reale(0).reale(f.raggio).reale(f.inizio).reale(f.ampiezza);
    c.flag(f.chiuso).salta(1).reali(2).int16(0).reale(0).int16(0).reali(4).salta(2).int16(0).salta(4).salta(2)
        .interi16(3).salta(2);
    for (const QPointF& p : f.punti)
        puntoScena(c, p);
    // An empty list with no declared count is a single 0, and the record ends there. Otherwise a 1
    // comes first, then the count and the entries: {3, 4} gives 1, 2, 3, 4. Declaring a count with
    // an empty list writes the 1 and the count with no entries behind them.
    if (f.contorni.isEmpty() && f.contorniDichiarati == kConteggioProprio) {
        c.int32(0);
        return;
    }
    c.int32(1).int32(f.contorniDichiarati == kConteggioProprio ? qint32(f.contorni.size()) : f.contorniDichiarati);
    for (qint32 voce : f.contorni)
        c.int32(voce);
}

} // namespace tavemtest

#endif // RECORDELEMENTIPROVA_H
