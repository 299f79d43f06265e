// The material table files: the readers of the default table and of material lists,
// and the choice of the default file the program and the materials editor read.
#ifndef LETTURAMATERIALI_H
#define LETTURAMATERIALI_H

#include <QVector>

#include "core/globaliunit.h"

class QDataStream;
class CTipoMateriale;
class MainWindow;

namespace letturaMateriali {

// A material table: a count that includes the empty entry 0, then the materials, each
// read into a fresh material. False, with nothing added, on a damaged stream.
bool leggiTabella(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti);
// A material list: a count, then the materials. False, with nothing added, on a damaged
// stream or a count the bytes left cannot hold.
bool leggiLista(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti);

// The default materials: the user's table in the language folder, else an older table
// (followed by the advanced materials beside the program), else the program's table.
// Never empty: a table without a material gives the neutral one.
QVector<CTipoMateriale*> tabellaDefault(MainWindow* win);

}

#endif // LETTURAMATERIALI_H
