/*
 * Keeps the four icons in function-local statics, each pair built on the first call of its
 * function whichever state is asked for, so callers receive references to lasting objects rather
 * than copies.
 */
#include "app/iconeblocco.h"

#include <QIcon>
#include <QString>

namespace iconeBlocco {

const QIcon& blocco(bool accesa)
{
    static const QIcon accesaIcona(QStringLiteral(":/icone/lucchetto_chiuso.png"));
    static const QIcon spentaIcona(QStringLiteral(":/icone/lucchetto_chiuso_off.png"));
    return accesa ? accesaIcona : spentaIcona;
}

const QIcon& sblocco(bool accesa)
{
    static const QIcon accesaIcona(QStringLiteral(":/icone/lucchetto_aperto.png"));
    static const QIcon spentaIcona(QStringLiteral(":/icone/lucchetto_aperto_off.png"));
    return accesa ? accesaIcona : spentaIcona;
}

} // namespace iconeBlocco
