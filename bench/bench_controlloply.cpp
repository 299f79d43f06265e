// The check a PLY file passes before the model library reads it walks its whole data:
// timed here on a mesh of 1,000,000 vertices and 2,000,000 triangles, in text and in
// binary, beside the library's own read of the same file.
// Target: the check under a fifth of the library's read.
#include "bench/misurebench.h"
#include "exchange/modelli3d/controllomodello3d.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>

namespace {

// A grid of lato x lato vertices, two triangles to each of its cells.
bool scriviGriglia(const QString& file, int lato, bool binario)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const qint64 vertici = qint64(lato) * lato;
    // The header states both counts before any data is written, so they come from the side alone:
    // 1000 gives 1,000,000 vertices and 2 * 999 * 999 = 1,996,002 triangles.
    const qint64 facce = 2 * qint64(lato - 1) * (lato - 1);
    f.write("ply\nformat " + QByteArray(binario ? "binary_little_endian" : "ascii")
            + " 1.0\ncomment grid\nelement vertex " + QByteArray::number(vertici)
            + "\nproperty float x\nproperty float y\nproperty float z\nelement face " + QByteArray::number(facce)
            + "\nproperty list uchar int vertex_indices\nend_header\n");
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes a float as eight bytes by default; single precision keeps it at the four
    // that "property float" declares.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    QByteArray dati;
    // Text rows gather in memory and go to the file in blocks of just over 1 MiB. In binary the
    // buffer stays empty and this does nothing, as the stream writes to the file itself.
    auto scrivi = [&] {
        if (dati.size() > (1 << 20)) {
            f.write(dati);
            dati.clear();
        }
    };
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x) {
            // Heights are multiples of 0.25 from 0 to 2.5, the same on every run: x = 3, y = 2
            // gives 27 % 11 = 5, so 1.25.
            const float z = float((x * 7 + y * 3) % 11) * 0.25f;
            if (binario)
                s << float(x) << float(y) << z;
            else
                dati += QByteArray::number(x) + ' ' + QByteArray::number(y) + ' ' + QByteArray::number(z) + '\n';
            scrivi();
        }
    }
    for (int y = 0; y + 1 < lato; ++y) {
        for (int x = 0; x + 1 < lato; ++x) {
            // Vertices are numbered row by row: with a side of 1000, the cell at x = 2, y = 1 has
            // a = 1002, b = 1003, c = 2002, d = 2003. Its triangles share the diagonal a-d and
            // turn the same way.
            const qint32 a = y * lato + x, b = a + 1, c = a + lato, d = c + 1;
            for (const auto& t : {std::array<qint32, 3>{a, b, d}, std::array<qint32, 3>{a, d, c}}) {
                if (binario) {
                    // One byte for the count and four for each index, as the header's "list uchar
                    // int" lays down: 13 bytes a face.
                    s << quint8(3) << t[0] << t[1] << t[2];
                } else {
                    dati += "3 " + QByteArray::number(t[0]) + ' ' + QByteArray::number(t[1]) + ' '
                            + QByteArray::number(t[2]) + '\n';
                }
            }
            scrivi();
        }
    }
    // The last rows, too few to have passed the block size.
    f.write(dati);
    return f.error() == QFile::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The argument is the grid's side, not its number of vertices.
    const int lato = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    for (bool binario : {false, true}) {
        const QString file = dir.filePath(binario ? QStringLiteral("griglia_b.ply") : QStringLiteral("griglia_t.ply"));
        if (!scriviGriglia(file, lato, binario)) {
            out << "cannot write " << file << "\n";
            return 1;
        }
        const qreal mb = QFile(file).size() / 1e6;
        QElapsedTimer timer;
        timer.start();
        const QString difetto = difettoModello3D(file);
        const qreal controllo = millisecondi(timer);
        // An empty string means the check found nothing to object to.
        if (!difetto.isEmpty()) {
            out << "the check refused a sound file: " << difetto << "\n";
            return 1;
        }
        // The importer owns the scene it returns, so it has to live until the face count is
        // printed.
        Assimp::Importer importer;
        // With no post-processing flags, the time is that of the import alone.
        const aiScene* scena = importer.ReadFile(QFile::encodeName(file).constData(), 0);
        const qreal lettura = millisecondi(timer);
        if (!scena) {
            out << "the library did not read " << file << ": " << importer.GetErrorString() << "\n";
            return 1;
        }
        out << (binario ? "binary" : "text") << " PLY, " << QString::number(mb, 'f', 0) << " MB, "
            << scena->mMeshes[0]->mNumFaces << " faces: check " << ms(controllo) << " ("
            << QString::number(mb / (controllo / 1000), 'f', 0) << " MB/s), library read " << ms(lettura)
            << " (target: check < " << ms(lettura / 5) << ")\n";
        out.flush();
    }
    // A missed target shows only in the printed lines; the exit code is 1 just for a file not
    // written, refused or not read.
    return 0;
}
