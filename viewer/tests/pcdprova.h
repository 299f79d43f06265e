#pragma once
// Small clouds written as PCD files, the way the tests feed the viewer.
#include <QString>

#include <cstdint>
#include <vector>

struct PuntoProva
{
    float x, y, z;
    std::uint8_t r = 0, g = 0, b = 0;
};

// Writes the points as a PCD of x, y, z, rgb; returns false when the file was not written.
bool scriviPcd(const QString &percorso, const std::vector<PuntoProva> &punti, bool binario);
// n points spread evenly over a sphere.
std::vector<PuntoProva> sfera(int n, float cx, float cy, float cz, float raggio);
// A box of points over the given ranges, a grid of passi per side.
std::vector<PuntoProva> griglia(const float min[3], const float max[3], int passi);
