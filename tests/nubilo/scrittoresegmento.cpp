// Writes the point segment for Nubilo as TavemCad's bridge does (Qt 6): 24 bytes a point,
// six floats x, y, z, red, green, blue, under the segment's lock. Nubilo's tests start it
// to check that the viewer (Qt 5) reads what this side of the program writes.
// It prints "pronto" once the segment holds the points and keeps it until its input
// closes.
#include <QCoreApplication>
#include <QSharedMemory>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Two points: one red, one blue. The viewer must ignore the colour floats.
    const float record[12] = {150.0f, -20.0f, 300.0f, 1.0f, 0.0f, 0.0f,
                              1.5f,   2.5f,   3.5f,   0.0f, 0.0f, 1.0f};
    QSharedMemory segmento;
    segmento.setKey(QStringLiteral("QSharedMemoryPCL"));
    if (segmento.isAttached())
        segmento.detach();
    if (!segmento.create(int(sizeof record), QSharedMemory::ReadWrite)) {
        std::fprintf(stderr, "segment not created: %s\n", qPrintable(segmento.errorString()));
        return 1;
    }
    segmento.lock();
    std::memcpy(segmento.data(), record, std::min<size_t>(sizeof record, size_t(segmento.size())));
    segmento.unlock();
    std::printf("pronto\n");
    std::fflush(stdout);
    QTextStream ingresso(stdin);
    while (!ingresso.atEnd())
        ingresso.readLine();
    segmento.detach();
    return 0;
}
