// The panel's fields a grip fills when a selection takes it: its z and its place. A
// selection window may take a thousand grips in one move, and each would write the fields
// over the one before, through a search of the whole window for the z field: while a
// `Differiti` lives, only the last grip's values are kept, and written when it ends.
#ifndef CAMPIGRIP_H
#define CAMPIGRIP_H

#include <QPointF>
#include <QString>

class MainWindow;
class Scene;

namespace campiGrip {

// Writes `zTesto` into the z field and the grip's place into the coordinates; held back
// while a Differiti lives.
void scrivi(MainWindow* win, Scene* scena, const QString& zTesto, QPointF posizione);

class Differiti
{
public:
    Differiti();
    ~Differiti();
    Differiti(const Differiti&) = delete;
    Differiti& operator=(const Differiti&) = delete;
};

} // namespace campiGrip

#endif // CAMPIGRIP_H
