/*
 * Runs a benchmark program once for each size and gathers its frame medians into one table. The
 * only link between the processes is a line of text: a run prints it with rigaMediane, and
 * confronta finds it in the captured output through leggiMediane. The runs follow one another, so
 * they never compete for the machine. The first size in the list is the base of the ratios.
 */
#include "bench/confrontodimensioni.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace confrontoDimensioni {

namespace {
const QString kPrefissoMediane = QStringLiteral("medians (ms): ");
}

// The names must consist of lower-case letters and hyphens, the only characters leggiMediane
// accepts in a name.
QString rigaMediane(const QList<QPair<QString, qreal>>& mediane)
{
    QStringList voci;
    for (const auto& [tipo, valore] : mediane)
        voci << tipo + QLatin1Char(' ') + QString::number(valore, 'f', 1);
    return kPrefissoMediane + voci.join(QStringLiteral(", "));
}

QMap<QString, qreal> leggiMediane(const QString& uscita)
{
    QMap<QString, qreal> mediane;
    // The search goes from the end, so the last such line counts if the output holds several.
    const int inizio = uscita.lastIndexOf(kPrefissoMediane);
    if (inizio < 0)
        return mediane;
    const int fine = uscita.indexOf(QLatin1Char('\n'), inizio);
    const QString riga = uscita.mid(inizio + kPrefissoMediane.size(), fine < 0 ? -1 : fine - inizio - kPrefissoMediane.size());
    static const QRegularExpression voce(QStringLiteral("([a-z-]+) ([0-9.]+)"));
    for (auto it = voce.globalMatch(riga); it.hasNext();) {
        const auto m = it.next();
        mediane.insert(m.captured(1), m.captured(2).toDouble());
    }
    return mediane;
}

int confronta(const QString& programma, const QList<int>& elementiPerPiano, int piani)
{
    QTextStream out(stdout);
    QList<QMap<QString, qreal>> risultati;
    QStringList tipi;
    int esito = 0;
    for (int n : elementiPerPiano) {
        out << "== " << qint64(n) * piani << " elements\n";
        out.flush();
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(programma, {QString::number(n)});
        // Waits without a time limit, as a large drawing may take long; the output is collected by
        // QProcess and read once the run is over.
        run.waitForFinished(-1);
        const QString uscita = QString::fromUtf8(run.readAllStandardOutput());
        out << uscita;
        const QMap<QString, qreal> mediane = leggiMediane(uscita);
        // An empty map also covers a program that did not start. The remaining sizes still run.
        if (run.exitStatus() != QProcess::NormalExit || mediane.isEmpty())
            esito = 1;
        for (const QString& tipo : mediane.keys())
            if (!tipi.contains(tipo))
                tipi << tipo;
        // Appended even when empty, so that the rows keep the same index as the sizes.
        risultati << mediane;
    }
    out << "\nframe medians (ms) and ratio to " << qint64(elementiPerPiano.value(0)) * piani << " elements\n";
    out << QStringLiteral("%1").arg(QStringLiteral("elements"), -12);
    for (const QString& tipo : tipi)
        out << QStringLiteral("%1").arg(tipo, 22);
    out << "\n";
    for (int i = 0; i < risultati.size(); ++i) {
        out << QStringLiteral("%1").arg(qint64(elementiPerPiano.at(i)) * piani, -12);
        for (const QString& tipo : tipi) {
            // A kind missing from a run reads as 0, and a base of 0 prints a dash instead of
            // dividing. With a base of 18.0, a median of 27.0 prints as "27.0 (x1.50)".
            const qreal base = risultati.constFirst().value(tipo);
            const qreal v = risultati.at(i).value(tipo);
            const QString rapporto = base > 0 ? QString::number(v / base, 'f', 2) : QStringLiteral("-");
            out << QStringLiteral("%1").arg(QString::number(v, 'f', 1) + QStringLiteral(" (x") + rapporto
                                                + QLatin1Char(')'),
                                            22);
        }
        out << "\n";
    }
    out.flush();
    return esito;
}

} // namespace confrontoDimensioni
