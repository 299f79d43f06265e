// A warning whose cause repeats for every element it touches (a line thickness missing
// from the table, met by every wall that uses it) is written the first time only:
// thousands of copies of one line would bury whatever else the terminal says.
#ifndef AVVISOUNICO_H
#define AVVISOUNICO_H

#include <QLoggingCategory>
#include <QString>

namespace avvisoUnico {

// Distinct causes remembered. Past them new causes are not written either (one line
// says so), so a document full of different faults cannot grow the set without bound.
constexpr int kMassimoCause = 1024;

// True the first time the call site (`file`, `riga`) meets `causa` in this run.
bool primaVolta(const char* file, int riga, const QString& causa);
bool primaVolta(const char* file, int riga, qint64 causa);

// Forgets every cause met so far: the next one of each is written again.
void dimentica();

}

// A qCWarning written once per call site and cause, e.g.
//   AVVISO_UNA_VOLTA(logElementi, indice) << "no line thickness at index" << indice;
// The cause is a number or a string (0 where the site has a single cause).
#define AVVISO_UNA_VOLTA(categoria, causa)                                                                   \
    for (bool avvisoUnicoNuovo = avvisoUnico::primaVolta(__FILE__, __LINE__, (causa)); avvisoUnicoNuovo;     \
         avvisoUnicoNuovo = false)                                                                           \
    qCWarning(categoria)

#endif // AVVISOUNICO_H
