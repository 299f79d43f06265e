// The palette block of documents, floor files and library objects: a count, then each
// colour with its name.
#ifndef PALETTEDOCUMENTO_H
#define PALETTEDOCUMENTO_H

#include <QColor>
#include <QDataStream>
#include <QString>
#include <QVector>

class MainWindow;

namespace paletteDocumento {

void scrivi(QDataStream& out, const MainWindow* win);
// Reads the whole block into `colori` and `nomi`; false, with the stream marked, when the
// count does not fit in what the stream holds or a record is damaged.
bool leggi(QDataStream& in, QVector<QColor>& colori, QVector<QString>& nomi);

}

#endif // PALETTEDOCUMENTO_H
