#include "styles/hatchpatternlines.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "styles/ctipohatchrecfill.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Dash pairs a pattern line may use.
constexpr int kMaxCoppieTrattini = CTipoHatchRecFill::kNumDash / 2;
// Below this the lines of a family coincide (one line) and a dash period is no period.
constexpr qreal kLunghezzaNulla = kTolleranzaZero;
// A span that leaves at most this many whole periods uncounted (its partial ends).
constexpr qreal kPeriodiParziali = 2;
// Line numbers beyond this lose the precision to place the lines: treated as too many.
constexpr qreal kMaxIndiceLinea = 1e15;

// One polygon edge seen from a family: its range across the lines and where it is along them.
struct Lato {
    qreal daAttraverso;
    qreal aAttraverso;
    qreal lungoIniziale;
    qreal pendenza;
};

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

qreal prodotto(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}
}

HatchPatternLines::HatchPatternLines(const CTipoHatchRecFill& fill)
{
    if (!(fill.scale > 0) || !std::isfinite(fill.scale) || !std::isfinite(fill.angle)
        || !std::isfinite(fill.originPointX) || !std::isfinite(fill.originPointY)) {
        qCWarning(logStili, "Hatch fill \"%s\": scale %g, angle %g or origin is not usable; nothing is drawn",
                  qPrintable(fill.nomeFill()), fill.scale, fill.angle);
        return;
    }
    int linee = fill.numTotLine;
    if (linee < 0 || linee > fill.arrDash.size()) {
        qCWarning(logStili, "Hatch fill \"%s\": %d lines in use but %d stored; drawing the stored ones",
                  qPrintable(fill.nomeFill()), linee, int(fill.arrDash.size()));
        linee = qBound(0, linee, int(fill.arrDash.size()));
    }
    const qreal angoloMotivo = -fill.angle * kRadiantiPerGrado;
    const qreal cm = std::cos(angoloMotivo);
    const qreal sm = std::sin(angoloMotivo);
    const QPointF origine(fill.originPointX, fill.originPointY);

    for (int k = 0; k < linee; ++k) {
        const CTipoHatchRecFill::tipoDiagScalFill& linea = fill.arrDash.at(k);
        const qreal angolo = -linea.angle * kRadiantiPerGrado + angoloMotivo;
        Famiglia famiglia;
        famiglia.lungo = QPointF(std::cos(angolo), std::sin(angolo));
        famiglia.attraverso = QPointF(-famiglia.lungo.y(), famiglia.lungo.x());
        const qreal bx = linea.baseX * fill.scale;
        const qreal by = linea.baseY * fill.scale;
        famiglia.base = origine + QPointF(bx * cm - by * sm, bx * sm + by * cm);
        famiglia.passoLungo = linea.offsetX * fill.scale;
        famiglia.passoAttraverso = linea.offsetY * fill.scale;
        if (famiglia.passoAttraverso < 0) {
            // Counting lines the other way round keeps the same lines.
            famiglia.attraverso = -famiglia.attraverso;
            famiglia.passoAttraverso = -famiglia.passoAttraverso;
        }
        if (famiglia.passoAttraverso < kLunghezzaNulla)
            famiglia.passoAttraverso = 0;

        int coppie = linea.nDash;
        if (coppie < 0 || coppie > kMaxCoppieTrattini) {
            qCWarning(logStili, "Hatch fill \"%s\", line %d: %d dash pairs; using %d", qPrintable(fill.nomeFill()), k,
                      coppie, qBound(0, coppie, kMaxCoppieTrattini));
            coppie = qBound(0, coppie, kMaxCoppieTrattini);
        }
        bool disegna = coppie == 0;
        for (int i = 0; i < 2 * coppie; ++i) {
            const qreal trattino = linea.dash[i] * fill.scale;
            famiglia.trattini.append(trattino);
            famiglia.periodo += std::abs(trattino);
            disegna = disegna || trattino >= 0;
        }
        if (!finito(famiglia.base) || !std::isfinite(angolo) || !std::isfinite(famiglia.passoLungo)
            || !std::isfinite(famiglia.passoAttraverso) || !std::isfinite(famiglia.periodo)) {
            qCWarning(logStili, "Hatch fill \"%s\", line %d: values out of range; the line is left out",
                      qPrintable(fill.nomeFill()), k);
            continue;
        }
        // Gaps alone draw nothing; a period of no length is a continuous line.
        if (!disegna)
            continue;
        if (famiglia.periodo < kLunghezzaNulla)
            famiglia.trattini.clear();
        m_famiglie.append(famiglia);
    }
}

HatchPatternLines::Segmenti HatchPatternLines::segmenti(const QPolygonF& poligono, int maxSegmenti) const
{
    Segmenti risultato;
    if (poligono.size() < 3)
        return risultato;
    for (const Famiglia& famiglia : m_famiglie) {
        aggiungiFamiglia(famiglia, poligono, maxSegmenti, risultato);
        if (risultato.oltreLimite) {
            risultato.linee.clear();
            risultato.punti.clear();
            break;
        }
    }
    return risultato;
}

void HatchPatternLines::aggiungiFamiglia(const Famiglia& famiglia, const QPolygonF& poligono, int maxSegmenti,
                                         Segmenti& risultato)
{
    const int n = int(poligono.size());
    QVector<Lato> lati;
    lati.reserve(n);
    qreal minimo = qInf();
    qreal massimo = -qInf();
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = poligono.at(i) - famiglia.base;
        const QPointF p1 = poligono.at((i + 1) % n) - famiglia.base;
        const qreal a0 = prodotto(p0, famiglia.attraverso);
        const qreal a1 = prodotto(p1, famiglia.attraverso);
        minimo = qMin(minimo, a0);
        massimo = qMax(massimo, a0);
        // An edge along the lines crosses none of them: its neighbours give the span.
        if (a0 == a1)
            continue;
        const qreal w0 = prodotto(p0, famiglia.lungo);
        const qreal w1 = prodotto(p1, famiglia.lungo);
        if (a0 < a1)
            lati.append({a0, a1, w0, (w1 - w0) / (a1 - a0)});
        else
            lati.append({a1, a0, w1, (w0 - w1) / (a0 - a1)});
    }
    if (!std::isfinite(minimo) || !std::isfinite(massimo) || lati.isEmpty())
        return;

    qint64 primaLinea = 0;
    qint64 ultimaLinea = 0;
    if (famiglia.passoAttraverso > 0) {
        const qreal prima = std::ceil(minimo / famiglia.passoAttraverso);
        const qreal ultima = std::floor(massimo / famiglia.passoAttraverso);
        // Every line across the polygon adds at least one span: too many lines, too many dashes.
        if (ultima - prima + 1 > maxSegmenti - risultato.numero() || std::abs(prima) > kMaxIndiceLinea
            || std::abs(ultima) > kMaxIndiceLinea) {
            risultato.oltreLimite = true;
            return;
        }
        primaLinea = qint64(prima);
        ultimaLinea = qint64(ultima);
    } else if (minimo > 0 || massimo < 0) {
        return;
    }

    std::sort(lati.begin(), lati.end(),
              [](const Lato& a, const Lato& b) { return a.daAttraverso < b.daAttraverso; });
    QVector<Lato> attivi;
    QVector<qreal> incroci;
    int prossimo = 0;
    for (qint64 k = primaLinea; k <= ultimaLinea; ++k) {
        const qreal s = k * famiglia.passoAttraverso;
        while (prossimo < lati.size() && lati.at(prossimo).daAttraverso <= s)
            attivi.append(lati.at(prossimo++));
        // Each edge counts over [from, to): a vertex on the line is met once, a tip not at all.
        attivi.erase(std::remove_if(attivi.begin(), attivi.end(), [s](const Lato& l) { return l.aAttraverso <= s; }),
                     attivi.end());
        incroci.clear();
        for (const Lato& lato : std::as_const(attivi))
            incroci.append(lato.lungoIniziale + (s - lato.daAttraverso) * lato.pendenza);
        std::sort(incroci.begin(), incroci.end());
        const QPointF inizioLinea = famiglia.base + famiglia.attraverso * s;
        const qreal ascissaOrigine = k * famiglia.passoLungo;
        for (int j = 0; j + 1 < incroci.size(); j += 2) {
            if (incroci.at(j + 1) <= incroci.at(j))
                continue;
            if (!aggiungiTratto(famiglia, ascissaOrigine, incroci.at(j), incroci.at(j + 1), inizioLinea, maxSegmenti,
                                risultato))
                return;
        }
    }
}

bool HatchPatternLines::aggiungiTratto(const Famiglia& famiglia, qreal ascissaOrigine, qreal da, qreal a,
                                       const QPointF& inizioLinea, int maxSegmenti, Segmenti& risultato)
{
    const auto punto = [&](qreal w) { return inizioLinea + famiglia.lungo * w; };
    const int residui = maxSegmenti - risultato.numero();
    if (famiglia.trattini.isEmpty()) {
        if (residui < 1) {
            risultato.oltreLimite = true;
            return false;
        }
        risultato.linee.append(QLineF(punto(da), punto(a)));
        return true;
    }
    // Every whole period inside the span adds at least one dash or dot.
    const qreal lunghezza = a - da;
    if (lunghezza / famiglia.periodo - kPeriodiParziali > residui) {
        risultato.oltreLimite = true;
        return false;
    }
    // The pattern starts at the line's own origin; positions are kept relative to the
    // span's start so that a short period far from the origin still advances.
    qreal fase = std::fmod(da - ascissaOrigine, famiglia.periodo);
    if (fase < 0)
        fase += famiglia.periodo;
    const int elementi = int(famiglia.trattini.size());
    qreal posizione = -fase;
    for (int i = 0; posizione <= lunghezza; i = (i + 1) % elementi) {
        const qreal trattino = famiglia.trattini.at(i);
        const qreal fine = posizione + std::abs(trattino);
        if (trattino > 0) {
            const qreal inizio = qMax(posizione, qreal(0));
            const qreal termine = qMin(fine, lunghezza);
            if (termine > inizio)
                risultato.linee.append(QLineF(punto(da + inizio), punto(da + termine)));
        } else if (trattino == 0 && posizione >= 0) {
            risultato.punti.append(punto(da + posizione));
        }
        if (risultato.numero() > maxSegmenti) {
            risultato.oltreLimite = true;
            return false;
        }
        posizione = fine;
    }
    return true;
}
