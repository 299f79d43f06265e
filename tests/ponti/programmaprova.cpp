// Stands in for the outside programs the two picture bridges start, by the name it is
// copied under: as "Nubilo" it copies the point segment out under its lock into the file
// named by TAVEM_PONTE_SEGMENTO (no file when there is no segment) and leaves a snapshot;
// as "Brovelle" it leaves a map capture. TAVEM_PONTE_NOME and TAVEM_PONTE_LARGHEZZA
// name and size the picture; TAVEM_PONTE_FINE=crash ends it by a crash.
// With the argument "tieni" it creates a segment of stale points, says "pronto" and
// waits to be killed, so that the segment outlives it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kChiave[] = "QSharedMemoryPCL";

int tieniSegmento()
{
    QSharedMemory segmento(QString::fromLatin1(kChiave));
    const float vecchi[6] = {9, 9, 9, 0, 0, 0};
    if (!segmento.create(int(sizeof vecchi))) {
        std::fprintf(stderr, "segment not created: %s\n", qPrintable(segmento.errorString()));
        return 1;
    }
    segmento.lock();
    std::memcpy(segmento.data(), vecchi, sizeof vecchi);
    segmento.unlock();
    std::printf("pronto\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

void copiaSegmento()
{
    const QString uscita = qEnvironmentVariable("TAVEM_PONTE_SEGMENTO");
    QSharedMemory segmento(QString::fromLatin1(kChiave));
    if (uscita.isEmpty() || !segmento.attach(QSharedMemory::ReadOnly))
        return;
    segmento.lock();
    const QByteArray byte(static_cast<const char*>(segmento.constData()), segmento.size());
    segmento.unlock();
    segmento.detach();
    QFile file(uscita);
    if (file.open(QIODevice::WriteOnly))
        file.write(byte);
}

bool lasciaImmagine(const QString& cartella, const QString& nomePredefinito, int larghezzaPredefinita)
{
    const QString nome = qEnvironmentVariable("TAVEM_PONTE_NOME", nomePredefinito);
    bool ok = false;
    int larghezza = qEnvironmentVariableIntValue("TAVEM_PONTE_LARGHEZZA", &ok);
    if (!ok || larghezza <= 0)
        larghezza = larghezzaPredefinita;
    const QString percorso =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0) + QLatin1Char('/') + cartella;
    QImage immagine(larghezza, larghezza / 2, QImage::Format_RGB32);
    immagine.fill(Qt::darkGreen);
    return QDir().mkpath(percorso) && immagine.save(percorso + QLatin1Char('/') + nome);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Where the test process reads: its own home, in Qt's test mode.
    QStandardPaths::setTestModeEnabled(true);
    if (argc > 1 && std::strcmp(argv[1], "tieni") == 0)
        return tieniSegmento();
    const QString nome = QFileInfo(QString::fromLocal8Bit(argv[0])).baseName();
    bool lasciata = false;
    if (nome == QLatin1String("Nubilo")) {
        copiaSegmento();
        lasciata = lasciaImmagine(QStringLiteral("Norvelle_Clouds"), QStringLiteral("12.5x8.3_img0.jpg"), 1250);
    } else if (nome == QLatin1String("Brovelle")) {
        lasciata = lasciaImmagine(QStringLiteral("Norvelle_MAP"), QStringLiteral("350_20240101.jpg"), 1750);
    }
    if (qEnvironmentVariable("TAVEM_PONTE_FINE") == QLatin1String("crash"))
        std::abort();
    return lasciata ? 0 : 1;
}
