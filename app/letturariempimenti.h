// The two files of the fill tables read from their bytes: the defaults file, whose
// tables replace the window's, and the exchange file, whose records join them. Both
// begin with their series, except files written before series were stored: the first
// number says which where it can, the file's year only breaks a tie.
#ifndef LETTURARIEMPIMENTI_H
#define LETTURARIEMPIMENTI_H

#include <QVector>
#include <QtGlobal>

class MainWindow;
class QByteArray;

namespace letturaRiempimenti {

// Series of a fills file without its number.
constexpr qint32 kSerieSenzaNumero = 110;
// Files modified up to this year were written without a number.
constexpr int kUltimoAnnoSenzaNumero = 2021;

// The readings to try, in order: true takes the first number as the series, false as
// the bitmap count of a file of series kSerieSenzaNumero.
QVector<bool> letture(qint32 primo, int anno);

// Reads a defaults file (six groups, hatch last) into the window's tables, which it
// replaces. On success the window's read version is the file's series; false, with the
// tables and the read version as they were, when no reading fits the bytes.
bool leggiDefault(MainWindow* win, const QByteArray& contenuto, int anno);

// Reads an exchange file (six groups, hatch third, stream version 19) and adds its
// records after the entries of each table, only once the whole file was read. False,
// with every table as it was, when no reading fits. The read version is left as it was.
bool importa(MainWindow* win, const QByteArray& contenuto, int anno);

}

#endif // LETTURARIEMPIMENTI_H
