// The folders the file dialogs last used, kept between runs in a plain text file: one
// folder per line, in the order of defaultPathListIndex.
#ifndef PERCORSIUSATI_H
#define PERCORSIUSATI_H

#include "core/globaliunit.h"

#include <QString>
#include <QVector>

// Every line of `file`, in order, without its line end; empty when the file is missing
// or cannot be read. Failures are only logged.
QVector<QString> loadListdefaultPath(const QString& file);

// Writes each entry of `list` followed by "\n", replacing the file; false when the file
// could not be opened or written.
bool saveListdefaultPath(const QString& file, const QVector<QString>& list);

#endif // PERCORSIUSATI_H
