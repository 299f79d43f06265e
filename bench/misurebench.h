// What the benchmarks share to print their figures: a stopwatch reading in milliseconds
// that restarts it, a figure written as "12.3 ms", and a message handler that keeps the
// elements' diagnostics from burying the figures, and a prompter that notes messages
// instead of showing them.
#ifndef MISUREBENCH_H
#define MISUREBENCH_H

#include "core/prompter.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

inline qreal millisecondi(QElapsedTimer& cronometro)
{
    const qreal ms = cronometro.nsecsElapsed() / 1e6;
    cronometro.restart();
    return ms;
}

inline QString ms(qreal valore)
{
    return QString::number(valore, 'f', 1) + QStringLiteral(" ms");
}

inline void silenzioso(QtMsgType, const QMessageLogContext&, const QString&) {}

// Messages a walk says (such as "nothing converted") are noted, not shown.
class PrompterMuto : public Prompter
{
public:
    void alert(const QString& message) override { avvisi << message; }
    QStringList avvisi;
};

#endif // MISUREBENCH_H
