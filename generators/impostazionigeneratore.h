// The settings file of a parametric generator: one QDataStream record led by its format
// number, read from the user's folder or, until the user has one, from the program's
// folder, and written only to the user's folder.
#ifndef IMPOSTAZIONIGENERATORE_H
#define IMPOSTAZIONIGENERATORE_H

#include <QString>
#include <QtGlobal>

#include <functional>

class QDataStream;

namespace impostazioniGeneratore {

// The format number that leads every record.
constexpr qint32 kFormato = 100;

// Hands `lettore` a stream on the file `nome`. The reader reads the record into a
// staging copy and answers true only when it is whole and every value lies in its
// field's range; the stream status is checked as well. A refused record is logged, set
// aside, and the caller keeps its built-in values. True when a record was taken.
bool leggi(const QString& nome, const std::function<bool(QDataStream&)>& lettore);

// Writes the record to the user's folder through a save file, so a failed write leaves
// the old file whole; a failure is logged and answered false.
bool scrivi(const QString& nome, const std::function<void(QDataStream&)>& scrittore);

// The value is a number (not NaN) within min and max.
bool entro(double valore, double min, double max);
bool entro(qint32 valore, qint32 min, qint32 max);

}

#endif // IMPOSTAZIONIGENERATORE_H
