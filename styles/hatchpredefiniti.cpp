/*
 * Holds a constant table of line patterns and copies one of them, chosen by index, into a hatch
 * fill. The position of a row in the table is the index that nome() and applica() take, so a row
 * put in the middle renumbers those after it. applica() turns each family into one line of the
 * fill and stores the scale beside the lengths, which stay unscaled.
 */
#include "styles/hatchpredefiniti.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "styles/ctipohatchrecfill.h"

#include <QtDebug>

#include <initializer_list>

namespace hatchPredefiniti {

namespace {

struct Famiglia {
    qreal angolo;
    // In the 45-degree rows a base of 4.49013 along x lies 4.49013 * sin 45 = 3.175 away measured
    // across the lines, so Ansi32's second family sits a third of its 9.525 spacing from the
    // first.
    qreal baseX, baseY;
    qreal offsetX, offsetY;
    std::initializer_list<qreal> trattini;   // drawn (positive), gap (negative), dot (0)
};

struct Motivo {
    const char* nome;
    qreal scala;
    // Only a view of its elements: they outlive every call because the table itself sits at
    // namespace scope.
    std::initializer_list<Famiglia> famiglie;
};

// The ANSI families' spacing: an eighth of an inch and its multiples, in millimetres.
const Motivo kMotivi[] = {
    {"Ansi31", 1, {{45, 0, 0, 0, 3.175, {}}}},
    {"Ansi32", 1, {{45, 0, 0, 0, 9.525, {}}, {45, 4.49013, 0, 0, 9.525, {}}}},
    {"Ansi33", 1, {{45, 0, 0, 0, 6.35, {}}, {45, 4.49013, 0, 0, 6.35, {3.175, -1.5875}}}},
    {"Ansi34",
     1,
     {{45, 0, 0, 0, 19.05, {}},
      {45, 4.49013, 0, 0, 19.05, {}},
      {45, 8.98026, 0, 0, 19.05, {}},
      {45, 13.4704, 0, 0, 19.05, {}}}},
    {"Ansi35", 1, {{45, 0, 0, 0, 6.35, {}}, {45, 4.49013, 0, 0, 6.35, {7.9375, -1.5875, 0, -1.5875}}}},
    {"Ansi36", 1, {{45, 0, 0, 5.55625, 3.175, {7.9375, -1.5875, 0, -1.5875}}}},
    {"Ansi37", 1, {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}}},
    {"Ansi38", 1, {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 6.35, 3.175, {7.9375, -4.7625}}}},
    {"Ansi31ANGLE", 10, {{0, 0, 0, 0, 6.985, {5.08, -1.905}}, {90, 0, 0, 0, 6.985, {5.08, -1.905}}}},
    {"AnsiAR_B816", 0.1, {{0, 0, 0, 0, 203.2, {}}, {90, 0, 0, 203.2, 203.2, {203.2, -203.2}}}},
    {"AnsiAR_B816C",
     0.1,
     {{0, 0, 0, 0, 203.2, {396.875, -9.525}},
      {0, -203.2, 9.525, 203.2, 203.2, {396.875, -9.525}},
      {90, 0, 0, 203.2, 203.2, {-212.725, 193.675}},
      {90, -9.525, 0, 203.2, 203.2, {-212.725, 193.675}}}},
};

constexpr int kNumMotivi = int(sizeof(kMotivi) / sizeof(kMotivi[0]));

}

int numero()
{
    return kNumMotivi;
}

QString nome(int indice)
{
    return indice >= 0 && indice < kNumMotivi ? QString::fromLatin1(kMotivi[indice].nome) : QString();
}

void applica(CTipoHatchRecFill& fill, int indice)
{
    if (indice < 0 || indice >= kNumMotivi) {
        qCWarning(logStili) << "No built-in hatch pattern" << indice;
        return;
    }
    const Motivo& motivo = kMotivi[indice];
    fill.setNomeFill(QString::fromLatin1(motivo.nome));
    fill.angle = 0;
    fill.scale = motivo.scala;
    fill.originPointX = 0;
    fill.originPointY = 0;
    fill.numTotLine = int(motivo.famiglie.size());
    // The loop below only appends, so lines of an earlier pattern would otherwise stay.
    fill.arrDash.clear();
    for (const Famiglia& famiglia : motivo.famiglie) {
        CTipoHatchRecFill::tipoDiagScalFill linea;
        linea.angle = famiglia.angolo;
        linea.baseX = famiglia.baseX;
        linea.baseY = famiglia.baseY;
        linea.offsetX = famiglia.offsetX;
        linea.offsetY = famiglia.offsetY;
        linea.color = QColor(Qt::black);
        linea.weight = 0;
        // Counts pairs of drawn length and gap: four entries give 2, and the empty list of a solid
        // line gives 0. The division drops an odd entry, so lists in the table keep an even
        // length.
        linea.nDash = qint16(famiglia.trattini.size() / 2);
        // Nothing bounds the slot here, so a list in the table must fit in linea.dash.
        int slot = 0;
        for (qreal lunghezza : famiglia.trattini)
            linea.dash[slot++] = lunghezza;
        fill.arrDash.append(linea);
    }
}

}
