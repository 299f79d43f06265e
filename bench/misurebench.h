// What the benchmarks share to print their figures: a stopwatch reading in milliseconds
// that restarts it, a figure written as "12.3 ms", and a message handler that keeps the
// elements' diagnostics from burying the figures.
#ifndef MISUREBENCH_H
#define MISUREBENCH_H

#include <QElapsedTimer>
#include <QString>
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

#endif // MISUREBENCH_H
