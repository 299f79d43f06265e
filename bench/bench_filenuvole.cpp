// Point-cloud files at the size of a real survey: a LAS file of 10,000,000 points in
// format 3 (written here) read point by point as the import reads it, and a point group
// of as many points written to its ".cldc" file and read back.
// Targets: LAS read under 3 s; ".cldc" write and read under 2 s each.
#include "bench/lasbench.h"
#include "bench/misurebench.h"
#include "platform/las/lettorelas.h"
#include "pointcloud/ovisepointcloud.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number turns into 0 points, not into the default.
    const quint32 punti = argc > 1 ? QByteArray(argv[1]).toUInt() : 10000000u;
    QTextStream out(stdout);
    QTemporaryDir dir;
    PrompterMuto prompter;
    Prompter::install(&prompter);

    const QString las = dir.filePath(QStringLiteral("rilievo.las"));
    QElapsedTimer timer;
    timer.start();
    if (!lasBench::scrivi(las, punti)) {
        out << "cannot write " << las << "\n";
        return 1;
    }
    out << "LAS written (" << punti << " points, format 3): " << ms(millisecondi(timer)) << "\n";
    out.flush();

    LettoreLas lettore;
    if (!lettore.apri(las)) {
        out << LettoreLas::messaggioErrore(las, lettore.errore()) << "\n";
        return 1;
    }
    // Every point's coordinates and red value go into the sums, so the values read are used and
    // two runs on the same count can be compared by their checksum.
    PuntoLas p;
    double somma = 0;
    quint64 letti = 0;
    quint64 colori = 0;
    while (lettore.leggiPunto(p)) {
        somma += p.x + p.y + p.z;
        colori += p.rosso;
        ++letti;
    }
    lettore.chiudi();
    const qreal lettura = millisecondi(timer);
    out << "LAS read: " << letti << " points (checksum " << qint64(somma) << ", " << colori << "): " << ms(lettura)
        << " (target < 3000 ms)\n";
    out.flush();
    // The reader is closed by now, and the large LAS file gives its disk space back before the
    // second file is written.
    QFile::remove(las);

    OViSEPointcloud gruppo;
    gruppo.allocaPunti(punti);
    // Both pointers lead into the group's own buffers and are read again in the final comparison,
    // so the group must not be reallocated before that.
    float* xyz = gruppo.getPoints();
    quint32* rgba = gruppo.getColours();
    // Point 12345 gets x 2345, y 381, z -1 and colour 0xFF003039. The colours are all different up
    // to 16,777,216 points; beyond that the index runs into the opaque top byte.
    for (quint32 i = 0; i < punti; ++i) {
        xyz[3 * i] = float(i % 10000);
        xyz[3 * i + 1] = float(i % 997);
        xyz[3 * i + 2] = -float(i / 10000);
        rgba[i] = 0xFF000000u | i;
    }
    gruppo.setNumPoints(punti);
    gruppo.setName(QStringLiteral("rilievo-0"));
    const QString cldc = dir.filePath(QStringLiteral("rilievo_1_1.cldc"));
    // Restarting here keeps the filling of the group out of the write time.
    timer.restart();
    QString errore;
    if (!gruppo.saveCloudFile(cldc, &errore)) {
        out << "cannot write " << cldc << ": " << errore << "\n";
        return 1;
    }
    const qreal scrittura = millisecondi(timer);
    out << ".cldc written: " << QFile(cldc).size() << " bytes: " << ms(scrittura) << " (target < 2000 ms)\n";
    out.flush();

    OViSEPointcloud letto;
    if (!letto.loadCloudFile(cldc, nullptr)) {
        out << "cannot read " << cldc << ": " << prompter.avvisi.join(QLatin1Char(' ')) << "\n";
        return 1;
    }
    const qreal rilettura = millisecondi(timer);
    // The count is compared first, so memcmp never runs over a shorter buffer. A point takes 12
    // bytes of coordinates and 4 of colour; the size_t cast keeps the product from wrapping at 32
    // bits.
    const bool uguali = letto.pointCount() == punti
                        && std::memcmp(letto.getPoints(), xyz, size_t(punti) * 12) == 0
                        && std::memcmp(letto.getColours(), rgba, size_t(punti) * 4) == 0;
    out << ".cldc read: " << letto.pointCount() << " points" << (uguali ? "" : " (DIFFERENT)") << ": "
        << ms(rilettura) << " (target < 2000 ms)\n";
    // The installed prompter is a local of main, so it is taken out before it is destroyed.
    Prompter::install(nullptr);
    return uguali ? 0 : 1;
}
