/*
 * Loads points from a PCD file or a shared-memory segment into a PCL cloud and, in the same pass,
 * into a flat float array for drawing. For a file, the header is checked before PCL reads it and
 * the fields after; the segment is copied out under its lock. Both sources then go through one
 * loop in loadCloud that fills vertices and grows the bounding box. A failure still yields a
 * cloud, an empty one, and for a file errore holds the reason.
 */
#include "clouddata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProgressBar>

#include <pcl/PCLPointCloud2.h>
#include <pcl/conversions.h>
#include <pcl/io/pcd_io.h>
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

const char *const chiaveSegmento = "QSharedMemoryPCL";
// The 8-bit channels become fractions by a power of two, so 255 gives 0.99609375.
constexpr float fattoreColore = 1.0f / 256.0f;

// Gives the free functions here a tr() in the CloudData context, so their messages are translated
// along with that class's.
struct TestiNuvola {
    Q_DECLARE_TR_FUNCTIONS(CloudData)
};

// The PCD reader trusts the header it is given and crashes on a file that merely is not
// a PCD: the header is checked here first, and the data's length against it.
QString controllaIntestazione(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return TestiNuvola::tr("il file non si apre");
    // Together with the 4096-byte limit on a line, this bounds what is read from a binary file
    // that has no DATA line. Blank and comment lines count too.
    constexpr int righeMassime = 64;
    QHash<QByteArray, QList<QByteArray>> chiavi;
    for (int riga = 0; riga < righeMassime && !file.atEnd(); ++riga) {
        const QByteArray testo = file.readLine(4096).trimmed();
        if (testo.isEmpty() || testo.startsWith('#'))
            continue;
        // simplified() collapses runs of blanks, so split gives no empty parts. Keys are
        // upper-cased, and a repeated key replaces the earlier one.
        QList<QByteArray> parti = testo.simplified().split(' ');
        const QByteArray chiave = parti.takeFirst().toUpper();
        chiavi.insert(chiave, parti);
        // Stopping here leaves the file position at the first byte of data, which the size test
        // below relies on.
        if (chiave == "DATA")
            break;
    }
    for (const char *chiave : {"FIELDS", "SIZE", "TYPE", "WIDTH", "DATA"})
        if (!chiavi.contains(chiave) || chiavi.value(chiave).isEmpty())
            return TestiNuvola::tr("l'intestazione PCD non ha %1").arg(QString::fromLatin1(chiave));
    const int campi = chiavi.value("FIELDS").size();
    // COUNT is optional: without it each field holds one value.
    const QList<QByteArray> conta = chiavi.value("COUNT", QList<QByteArray>());
    if (chiavi.value("SIZE").size() != campi || chiavi.value("TYPE").size() != campi
        || (!conta.isEmpty() && conta.size() != campi))
        return TestiNuvola::tr("l'intestazione PCD ha campi di numero diverso");
    // Bytes of one record: four fields of SIZE 4 and COUNT 1 give 16, so 1000 binary points need
    // 16000 bytes after the header.
    qint64 bytePunto = 0;
    for (int i = 0; i < campi; ++i) {
        bool ok = false, okConta = true;
        const int dimensione = chiavi.value("SIZE")[i].toInt(&ok);
        const int quanti = conta.isEmpty() ? 1 : conta[i].toInt(&okConta);
        if (!ok || !okConta || dimensione <= 0 || dimensione > 8 || quanti <= 0)
            return TestiNuvola::tr("l'intestazione PCD ha una dimensione non valida");
        bytePunto += qint64(dimensione) * quanti;
    }
    bool ok = false;
    // POINTS wins when it is a number; otherwise the total is WIDTH times HEIGHT, with a missing
    // HEIGHT taken as 1.
    qint64 punti = chiavi.value("POINTS").value(0).toLongLong(&ok);
    if (!ok) {
        bool okW = false, okH = false;
        punti = chiavi.value("WIDTH")[0].toLongLong(&okW) * chiavi.value("HEIGHT").value(0, "1").toLongLong(&okH);
        ok = okW && okH;
    }
    if (!ok || punti < 0)
        return TestiNuvola::tr("l'intestazione PCD ha un numero di punti non valido");
    const QByteArray dati = chiavi.value("DATA")[0].toLower();
    // Only plain binary has a length that follows from the header; text and compressed data are
    // left to the reader.
    if (dati == "binary") {
        if (file.size() - file.pos() < punti * bytePunto)
            return TestiNuvola::tr("il file PCD è più corto dei punti che dichiara");
    } else if (dati != "ascii" && dati != "binary_compressed") {
        return TestiNuvola::tr("il formato dei dati PCD non è riconosciuto");
    }
    return QString();
}

// The conversion to PointXYZRGB does not fail on a missing field, so loadCloud asks for x, y and z
// itself.
bool haCampo(const pcl::PCLPointCloud2 &blob, const char *nome)
{
    for (const auto &campo : blob.fields)
        if (campo.name == nome)
            return true;
    return false;
}

} // namespace

CloudData::CloudData()
{
    // minPoint and maxPoint have no initialisers of their own; clear() gives them their starting
    // values.
    clear();
}

CloudData::~CloudData() = default;

NuvolaPtr CloudData::loadCloud(const QString &fileName, QProgressBar *progress)
{
    // Allocated up front, so each failure below still returns an empty cloud rather than null.
    NuvolaPtr risultato(new pcl::PointCloud<pcl::PointXYZRGB>);
    errore.clear();
    const bool daFile = !fileName.isEmpty();
    if (!daFile) {
        sharedMemory.setKey(QString::fromLatin1(chiaveSegmento));
        if (sharedMemory.attach(QSharedMemory::ReadWrite)) {
            risultato = readSharedMemory();
        } else {
            qDebug() << "Impossibile collegarsi alla memoria condivisa";
            qDebug() << sharedMemory.errorString();
        }
    } else {
        QElapsedTimer tempo;
        tempo.start();
        pcl::PCLPointCloud2 blob;
        pcl::PCDReader reader;
        // The PCD reader takes a byte path: the file system's own encoding, not UTF-8 by chance.
        const std::string percorso = QFile::encodeName(fileName).toStdString();
        errore = controllaIntestazione(fileName);
        // The order of this chain matters: the reader runs only on an accepted header, and the
        // first failure keeps its message.
        if (!errore.isEmpty()) {
            // already said why
        } else if (reader.read(percorso, blob, 0) < 0) {
            errore = TestiNuvola::tr("il file non si legge come PCD");
        } else if (!haCampo(blob, "x") || !haCampo(blob, "y") || !haCampo(blob, "z")) {
            errore = TestiNuvola::tr("il file non ha i campi x, y, z");
        } else {
            const qint64 letto = tempo.elapsed();
            pcl::fromPCLPointCloud2(blob, *risultato);
            qDebug() << "PCD read in" << letto << "ms, converted in" << tempo.elapsed() - letto << "ms";
        }
        if (!errore.isEmpty())
            qDebug() << fileName << errore;
    }

    qDebug() << "Point Cloud Data:";
    qDebug() << "  Width: " << risultato->width;
    qDebug() << "  Height: " << risultato->height;
    qDebug() << "  Point count: " << risultato->size();
    qDebug() << "  Is dense: " << risultato->is_dense;
    qDebug() << "  Points:";

    // Drops the previous load's array and box before the new points are added; errore is not
    // touched by it.
    clear();
    const int punti = int(risultato->size());
    // Sized for all the points, though those with a NaN coordinate are skipped. Of 5 points with
    // one skipped, 35 floats are allocated and count ends at 28, so count, not the array's size,
    // tells how much is filled.
    vertices.resize(punti * floatsPerPoint);
    float *v = vertices.data();
    int ultimaPercentuale = 0;
    for (int i = 0; i < punti; ++i) {
        const pcl::PointXYZRGB &p = (*risultato)[i];
        // The returned cloud still holds the skipped points, so an index into it need not match a
        // position in vertices.
        if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
            continue;
        float *d = v + count;
        d[0] = p.x;
        d[1] = p.y;
        d[2] = p.z;
        d[3] = p.r * fattoreColore;
        d[4] = p.g * fattoreColore;
        d[5] = p.b * fattoreColore;
        d[6] = 1.0f;
        count += floatsPerPoint;
        for (int k = 0; k < 3; ++k) {
            minPoint[k] = std::min(minPoint[k], d[k]);
            maxPoint[k] = std::max(maxPoint[k], d[k]);
        }
        if (daFile) {
            const int percentuale = int(i * 100.0 / punti);
            // Events are processed only when the whole percentage changes, at most 99 times a
            // load. Handlers run there see a partly filled array, and must not clear or reload
            // this object, because v points into vertices.
            if (percentuale != ultimaPercentuale) {
                if (progress)
                    progress->setValue(percentuale);
                QCoreApplication::processEvents();
                ultimaPercentuale = percentuale;
            }
        }
    }
    return risultato;
}

NuvolaPtr CloudData::readSharedMemory()
{
    QVector<float> copia;
    if (!sharedMemory.lock()) {
        qDebug() << "Impossibile bloccare la memoria condivisa" << sharedMemory.errorString();
        return NuvolaPtr(new pcl::PointCloud<pcl::PointXYZRGB>);
    }
    const int dimensione = sharedMemory.size();
    // Whole floats only, and then records of six: 62 bytes give 15 floats, with records at 0, 6
    // and 12. The last has its x, y and z at 12 to 14, so three points result.
    copia.resize(dimensione / int(sizeof(float)));
    if (!copia.isEmpty())
        std::memcpy(copia.data(), sharedMemory.constData(), size_t(copia.size()) * sizeof(float));
    // The lock is held just for the copy; the cloud is built from the private copy afterwards.
    sharedMemory.unlock();

    NuvolaPtr nuvola(new pcl::PointCloud<pcl::PointXYZRGB>);
    // A trailing record counts only when its x, y and z lie inside the segment.
    for (int k = 0; k + 2 < copia.size(); k += segmentFloatsPerPoint) {
        pcl::PointXYZRGB p;
        p.x = copia[k];
        p.y = copia[k + 1];
        p.z = copia[k + 2];
        p.r = p.g = p.b = 0;
        p.a = 255;
        nuvola->push_back(p);
    }
    nuvola->width = std::uint32_t(nuvola->size());
    nuvola->height = 1;
    nuvola->is_dense = true;
    return nuvola;
}

void CloudData::getBoundingBox(float min[3], float max[3]) const
{
    for (int k = 0; k < 3; ++k) {
        min[k] = minPoint[k];
        max[k] = maxPoint[k];
    }
}

// The index counts floats, not points: the green of point 2 is at 2 * 7 + 4 = 18. It must lie
// within vertices, and the bounding box is not updated.
void CloudData::setValue(int index, float value)
{
    vertices[index] = value;
}

void CloudData::clear()
{
    vertices.clear();
    // clear() alone may keep the capacity; squeeze gives a large cloud's memory back.
    vertices.squeeze();
    count = 0;
    for (int k = 0; k < 3; ++k) {
        // An inverted box, so the first point replaces both corners. With no points the minimum
        // stays above the maximum. The lowest float is -max(), as min() is the smallest positive
        // one.
        minPoint[k] = std::numeric_limits<float>::max();
        maxPoint[k] = -std::numeric_limits<float>::max();
    }
}
