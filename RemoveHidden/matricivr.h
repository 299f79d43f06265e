// 4×4 matrices of the plane splits: row-major and used with row vectors,
// p′ = (x, y, z, 1)·M.
#ifndef MATRICIVR_H
#define MATRICIVR_H

// The rotation that carries the unit vector u onto the unit vector w (u·M = w); the
// axis is u × w, or for parallel vectors one perpendicular to u.
void rotationBetween(double m[4][4], const double u[3], const double w[3]);

// Gauss–Jordan inversion with full pivoting, in place. A singular matrix prints
// "Matrix don't invertible" and answers false, the matrix left partly reduced.
bool invertMatrix4(double m[4][4]);

#endif // MATRICIVR_H
