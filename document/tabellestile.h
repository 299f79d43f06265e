// The style tables that travel ahead of an item tree in floor files, library objects and
// the clipboard record: the line types, materials and line thicknesses the tree uses,
// listed in the window's index lists (salvaApriOggetto set). Reading merges each entry
// into the window's table: an equal entry is reused (the last equal one), any other is
// appended, and the index lists map the stored positions to the table.
#ifndef TABELLESTILE_H
#define TABELLESTILE_H

#include <QVector>

class QDataStream;
class MainWindow;
class CTipoMateriale;

namespace tabelleStile {

// How an appended material whose name is taken is renamed: each clash appends the
// clash counter to the name. The counter starts at 0 for every material read, or once
// for the whole read and keeps counting across its materials.
enum class ContatoreNomi { PerMateriale, PerLettura };

// Whether thicknesses are taken as written, or those of a real width below
// kSpessoreRealeMinimo are taken as width 0.
enum class SpessoriSottili { ComeScritti, AZero };
constexpr double kSpessoreRealeMinimo = 0.05;

// The window's lists (indiceTipiLinea, indiceMateriali, indiceSpessori) as tables.
void scriviTipiLinea(QDataStream& out, MainWindow* win);
void scriviMateriali(QDataStream& out, MainWindow* win);
void scriviSpessori(QDataStream& out, MainWindow* win);

// Each reads its count, bounded by the bytes left, then the entries, and fills its
// index list; false, with the stream marked, on damage (the entries appended so far
// stay: the caller's StatoDocumento takes them back). `nuovi` receives the materials
// appended to the table.
bool leggiTipiLinea(QDataStream& in, MainWindow* win);
bool leggiMateriali(QDataStream& in, MainWindow* win, ContatoreNomi contatore,
                    QVector<CTipoMateriale*>* nuovi = nullptr);
bool leggiSpessori(QDataStream& in, MainWindow* win, SpessoriSottili sottili);

}

#endif // TABELLESTILE_H
