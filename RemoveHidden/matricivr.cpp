/*
 * Computes the rotation between two directions and the inverse of a 4×4 matrix, working only on
 * its arguments. The rotation is built from two matching orthonormal frames, without angles or
 * trigonometric functions. The inversion reduces the matrix over itself, so a caller who still
 * needs the original must copy it first.
 */
#include "RemoveHidden/matricivr.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {
// Below this squared length u × w counts as zero: the two vectors are parallel.
constexpr double kParalleli2 = 4.930380657631324e-30;

void vettoriale(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}
}

void rotationBetween(double m[4][4], const double u[3], const double w[3])
{
    double k[3];
    vettoriale(u, w, k);
    // Opposite vectors come here as well as equal ones. For u = (0, 0, 1) and w = (0, 0, −1) the
    // axis becomes (0, 1, 0), and the result is a half turn with diagonal −1, 1, −1.
    if (k[0] * k[0] + k[1] * k[1] + k[2] * k[2] < kParalleli2) {
        // Any axis perpendicular to u will do: cross u with the axis it leans on least.
        const double ax = std::fabs(u[0]), ay = std::fabs(u[1]), az = std::fabs(u[2]);
        double e[3] = {0, 0, 0};
        if (std::fmin(ax, ay) > az)
            e[2] = 1;
        else if (ax > ay)
            e[1] = 1;
        else
            e[0] = 1;
        vettoriale(u, e, k);
    }
    const double lk = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
    for (double& c : k)
        c /= lk;
    double ku[3], kw[3];
    vettoriale(k, u, ku);
    vettoriale(k, w, kw);
    for (int i = 0; i < 3; ++i) {
        // The frame (k × u, u, k) is carried onto (k × w, w, k). Multiplying by u from the left
        // leaves only the middle term, which is w.
        for (int j = 0; j < 3; ++j)
            m[i][j] = ku[i] * kw[j] + u[i] * w[j] + k[i] * k[j];
        m[i][3] = 0;
        m[3][i] = 0;
    }
    m[3][3] = 1;
}

bool invertMatrix4(double m[4][4])
{
    int righe[4], colonne[4];
    bool usato[4] = {false, false, false, false};
    for (int passo = 0; passo < 4; ++passo) {
        double massimo = 0;
        int riga = -1, colonna = -1;
        for (int j = 0; j < 4; ++j) {
            if (usato[j])
                continue;
            for (int k = 0; k < 4; ++k) {
                // The largest entry among the unused rows and columns becomes the pivot, which
                // keeps the rounding error small.
                if (!usato[k] && std::fabs(m[j][k]) > massimo) {
                    massimo = std::fabs(m[j][k]);
                    riga = j;
                    colonna = k;
                }
            }
        }
        if (!(massimo > 0)) {
            std::printf("Matrix don't invertible\n");
            return false;
        }
        usato[colonna] = true;
        if (riga != colonna) {
            // The whole row moves, finished columns included, to bring the pivot onto the
            // diagonal; the loop at the end makes up for it.
            for (int l = 0; l < 4; ++l)
                std::swap(m[riga][l], m[colonna][l]);
        }
        righe[passo] = riga;
        colonne[passo] = colonna;
        const double inverso = 1.0 / m[colonna][colonna];
        // The pivot's place receives the inverse's entry: a pivot of 4 becomes 1 here and 0.25
        // after the scaling. The zero written into the other rows below serves the same purpose.
        m[colonna][colonna] = 1;
        for (int l = 0; l < 4; ++l)
            m[colonna][l] *= inverso;
        for (int r = 0; r < 4; ++r) {
            if (r == colonna)
                continue;
            const double fattore = m[r][colonna];
            m[r][colonna] = 0;
            for (int l = 0; l < 4; ++l)
                m[r][l] -= m[colonna][l] * fattore;
        }
    }
    // Undo the column exchanges the row swaps stood for, last first.
    for (int passo = 3; passo >= 0; --passo) {
        if (righe[passo] == colonne[passo])
            continue;
        for (int r = 0; r < 4; ++r)
            std::swap(m[r][righe[passo]], m[r][colonne[passo]]);
    }
    return true;
}
