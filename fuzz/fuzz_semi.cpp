// Writes the starting inputs of the harnesses into the folder given.
#include "fuzz/ambientefuzz.h"
#include "fuzz/semifuzz.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_semi <folder>\n");
        return 2;
    }
    const QDir radice(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    ambienteFuzz::avvia(&argc, &argv);
    if (!ambienteFuzz::scriviSemi(radice)) {
        std::fprintf(stderr, "some starting inputs could not be written\n");
        return 1;
    }
    return 0;
}
