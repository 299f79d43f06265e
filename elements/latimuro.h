// A wall's four sides, in the wall's coordinates, as the wall keeps them.
#ifndef LATIMURO_H
#define LATIMURO_H

#include <QLineF>

struct LatiMuro {
    QLineF front, right, back, left;
};

#endif // LATIMURO_H
