// The count of a holder's objects that names a new object ("Obj_<count + 1>"). Counting
// walks the holder's children, which Qt sorts again after every addition: a pass that
// builds many objects under the same holders keeps the counts for as long as it runs.
#ifndef CONTOOGGETTI_H
#define CONTOOGGETTI_H

class QGraphicsItem;

namespace contoOggetti {

// The objects among `genitore`'s children, the one just added to it included. Call it
// once for each object made.
int conIlNuovo(const QGraphicsItem* genitore);

// While one lives, the counts are kept: every object made meanwhile must be counted
// through conIlNuovo, and none removed from the holders counted.
class ContiMantenuti
{
public:
    ContiMantenuti();
    ~ContiMantenuti();
    ContiMantenuti(const ContiMantenuti&) = delete;
    ContiMantenuti& operator=(const ContiMantenuti&) = delete;
};

} // namespace contoOggetti

#endif // CONTOOGGETTI_H
