/*
 * Turns mesh parts into OBJ text and reads a file's face count back through an external tool. The
 * writer numbers vertices and texture points in two running counters across the whole file, and
 * the reader reports its progress through the fields of InfoAssimp, returning as soon as a step
 * fails.
 */
#include "tests/mesh/objdump.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

namespace objdump {

namespace {
constexpr int kAttesaAssimpMs = 60000;
const QString kSenzaNome = QStringLiteral("senza_nome");
}

bool scriviObj(const QList<tipoParteSpli>& parti, const QString& percorso, QString* errore)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        if (errore)
            *errore = file.errorString();
        return false;
    }
    QTextStream out(&file);
    // The default of 6 significant digits would write 12345.67 as 12345.7.
    out.setRealNumberPrecision(10);
    out << "# TavemCad mesh parts: " << parti.size() << "\n";
    // OBJ indices start at 1. The two counters are separate because parts without texture points
    // advance only the first.
    int primoVertice = 1;
    int primaTexture = 1;
    QString gruppoCorrente;
    for (const tipoParteSpli& parte : parti) {
        const int n = int(qMin(parte.punti.size(), parte.quote.size()));
        // Skipped before anything is written, so the numbering of later parts stays right.
        if (n < 3)
            continue;
        for (int i = 0; i < n; ++i)
            out << "v " << parte.punti.at(i).x() << ' ' << parte.quota + parte.quote.at(i) << ' '
                << parte.punti.at(i).y() << "\n";
        const bool conTexture = parte.coordTexture.size() >= n;
        if (conTexture) {
            for (int i = 0; i < n; ++i)
                out << "vt " << parte.coordTexture.at(i).x() << ' ' << parte.coordTexture.at(i).y() << "\n";
        }
        // '#' starts a comment in OBJ files
        const QString gruppo =
            parte.nome.isEmpty() ? kSenzaNome : QString(parte.nome).replace(QLatin1Char('#'), QLatin1Char('_'));
        // The group name is never empty, so the first part written always differs from the empty
        // start value and opens a group.
        if (gruppo != gruppoCorrente) {
            out << "g " << gruppo << "\n";
            gruppoCorrente = gruppo;
        }
        out << 'f';
        for (int i = 0; i < n; ++i) {
            // After an untextured part of 4 points, a textured one of 4 is written as f 5/1 6/2
            // 7/3 8/4.
            out << ' ' << primoVertice + i;
            if (conTexture)
                out << '/' << primaTexture + i;
        }
        out << "\n";
        primoVertice += n;
        if (conTexture)
            primaTexture += n;
    }
    // Buffered text may fail only when it reaches the disk, so the error is read after the flush.
    out.flush();
    if (file.error() != QFile::NoError) {
        if (errore)
            *errore = file.errorString();
        return false;
    }
    return true;
}

InfoAssimp leggiConAssimp(const QString& percorso, bool grezzo)
{
    InfoAssimp info;
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("assimp"));
    if (programma.isEmpty())
        return info;
    info.disponibile = true;
    QProcess processo;
    QStringList argomenti = {QStringLiteral("info"), percorso};
    if (grezzo)
        argomenti << QStringLiteral("--raw");
    processo.start(programma, argomenti);
    // A tool that fails to start or takes over a minute leaves disponibile true, letto false and
    // facce at -1.
    if (!processo.waitForFinished(kAttesaAssimpMs))
        return info;
    info.uscita = QString::fromLocal8Bit(processo.readAllStandardOutput());
    // The exit code means something only when the process ended normally, so both are tested.
    info.letto = processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
    // MultilineOption lets ^ match at the start of any output line; without such a line facce
    // stays -1.
    const QRegularExpressionMatch facce =
        QRegularExpression(QStringLiteral("^Faces:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info.uscita);
    if (facce.hasMatch())
        info.facce = facce.captured(1).toInt();
    return info;
}

}
