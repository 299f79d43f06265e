// The print dialogs and the printer list reached through one point, so that printing
// runs without a person at the screen: a test installs what answers them.
#ifndef SCELTASTAMPA_H
#define SCELTASTAMPA_H

#include <QList>
#include <QPrinterInfo>

#include <functional>

class QDialog;

namespace sceltaStampa {

// Runs a print dialog (the system's or the direct-print summary) modally; true when
// the user confirmed it.
bool esegui(QDialog* dialogo);
// Makes `esecutore` answer esegui() from now on; an empty function runs the dialogs.
void impostaEsecutore(std::function<bool(QDialog*)> esecutore);

// The printers installed.
QList<QPrinterInfo> stampanti();
void impostaStampanti(std::function<QList<QPrinterInfo>()> elenco);

}

#endif // SCELTASTAMPA_H
