// The number fields of the render dialogs: shown in the general format with six
// significant digits, read back with a point as decimal separator whatever the locale.
// A field that does not hold a number is told to the user and keeps the focus, so that
// a slip never reaches the renderer as 0.
#ifndef CAMPINUMERICIOSPRAY_H
#define CAMPINUMERICIOSPRAY_H

#include <QString>

class QLineEdit;

namespace campiNumericiOspray {

QString testo(double valore);

// `nome` names the field in the message (its label's text).
bool leggiReale(QLineEdit* campo, const QString& nome, float& valore);
bool leggiIntero(QLineEdit* campo, const QString& nome, int& valore);

} // namespace campiNumericiOspray

#endif // CAMPINUMERICIOSPRAY_H
