#pragma once
#include "nuvola.h"

#include <QSharedMemory>
#include <QString>
#include <QVector>

class QProgressBar;

// One loaded point source: the points as a PCL cloud (returned by loadCloud) and as an
// interleaved vertex array of 7 floats a point (x, y, z, red, green, blue, alpha) with
// the bounding box of the points that have x, y and z.
class CloudData
{
public:
    static constexpr int floatsPerPoint = 7;
    // Six 32-bit floats a point in the segment: x, y, z, then colour floats we ignore.
    static constexpr int segmentFloatsPerPoint = 6;

    CloudData();
    ~CloudData();
    CloudData(const CloudData &) = delete;
    CloudData &operator=(const CloudData &) = delete;

    // An empty name reads the shared-memory segment; otherwise a PCD file, showing its
    // progress on the bar (which may be null). Never returns null.
    NuvolaPtr loadCloud(const QString &fileName, QProgressBar *progress);
    NuvolaPtr readSharedMemory();

    void getBoundingBox(float min[3], float max[3]) const;
    void setValue(int index, float value);
    void clear();

    // Why the last loadCloud gave no points from a file that was named: empty when it
    // was read (an empty but readable file is not an error).
    QString readError() const { return errore; }

    int count = 0;
    float minPoint[3];
    float maxPoint[3];
    QVector<float> vertices;
    QSharedMemory sharedMemory;

private:
    QString errore;
};
