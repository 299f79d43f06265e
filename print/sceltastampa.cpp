/*
 * Keeps two replaceable functions: an installed one answers for the print dialog or the printer
 * list, an empty one leaves the call to QDialog::exec or QPrinterInfo.
 */
#include "print/sceltastampa.h"

#include <QDialog>

namespace sceltaStampa {
namespace {
std::function<bool(QDialog*)>& esecutore()
{
    // Built on first use, so it exists however early a function is installed.
    static std::function<bool(QDialog*)> installato;
    return installato;
}
std::function<QList<QPrinterInfo>()>& elenco()
{
    static std::function<QList<QPrinterInfo>()> installato;
    return installato;
}
}

bool esegui(QDialog* dialogo)
{
    if (esecutore())
        return esecutore()(dialogo);
    return dialogo->exec() == QDialog::Accepted;
}

void impostaEsecutore(std::function<bool(QDialog*)> e)
{
    esecutore() = std::move(e);
}

QList<QPrinterInfo> stampanti()
{
    return elenco() ? elenco()() : QPrinterInfo::availablePrinters();
}

void impostaStampanti(std::function<QList<QPrinterInfo>()> e)
{
    elenco() = std::move(e);
}

}
