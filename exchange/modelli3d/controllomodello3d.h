// Damage that makes the model-exchange library loop forever, or reserve gigabytes, instead
// of failing: found before the library reads the file, so that the import refuses it with
// a message instead of hanging the program.
#ifndef CONTROLLOMODELLO3D_H
#define CONTROLLOMODELLO3D_H

#include <QString>

// Empty when the file may go to the library; otherwise why it is refused.
QString difettoModello3D(const QString& file);

#endif // CONTROLLOMODELLO3D_H
