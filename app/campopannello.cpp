#include "app/campopannello.h"

#include "core/formatter.h"

#include <QLineEdit>

namespace campopannello {

bool leggi(const MyFormatter& formato, QLineEdit* campo, qreal minimo, qreal massimo, qreal& valore)
{
    if (!campo || !campo->isModified() || campo->text().isEmpty())
        return false;
    if (!formato.lineEditToReal(campo, minimo, massimo, valore))
        return false;
    campo->setModified(false);
    return true;
}

} // namespace campopannello
