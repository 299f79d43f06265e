// The frames of the big-drawing benchmark at several sizes in one run: each size runs in
// a process of its own (the open and the memory are weighed alone, as a user opening
// that drawing meets them), and the medians of each kind of frame are printed side by
// side with their ratio to the smallest size, the figure that holds on any machine.
#ifndef CONFRONTODIMENSIONI_H
#define CONFRONTODIMENSIONI_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace confrontoDimensioni {

// The line a run at one size ends its figures with, "medians (ms): zoom-in 18.0, ...".
QString rigaMediane(const QList<QPair<QString, qreal>>& mediane);
// The medians read back from a run's output, by kind; empty when the line is missing.
QMap<QString, qreal> leggiMediane(const QString& uscita);

// Runs `programma` once for each number of elements a floor, echoing each run's output,
// then prints the table and the ratios. The exit code is non-zero when a run failed.
int confronta(const QString& programma, const QList<int>& elementiPerPiano, int piani);

} // namespace confrontoDimensioni

#endif // CONFRONTODIMENSIONI_H
