#include "app/campopannello.h"

#include "core/formatter.h"

#include <QLineEdit>

namespace campopannello {

namespace {

bool daLeggere(const QLineEdit* campo)
{
    // A text the user emptied is read too, so that the formatter refuses it aloud.
    return campo && campo->isModified();
}

bool letto(QLineEdit* campo)
{
    campo->setModified(false);
    return true;
}

} // namespace

bool leggi(const MyFormatter& formato, QLineEdit* campo, qreal minimo, qreal massimo, qreal& valore)
{
    if (!daLeggere(campo) || !formato.lineEditToReal(campo, minimo, massimo, valore))
        return false;
    return letto(campo);
}

bool leggiIntero(const MyFormatter& formato, QLineEdit* campo, int minimo, int massimo, int& valore)
{
    if (!daLeggere(campo) || !formato.lineEditToInt(campo, minimo, massimo, valore))
        return false;
    return letto(campo);
}

} // namespace campopannello
