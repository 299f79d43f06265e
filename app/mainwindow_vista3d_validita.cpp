// Whether an item a caller kept may still be used (the 3D refreshes ask before they
// rebuild an element's entity).
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

#include <QGraphicsItem>
#include <QtDebug>

namespace {
// Item kinds of this program lie below this type value.
constexpr int kPrimoTipoSconosciuto = QGraphicsItem::UserType + 50;
}

bool MainWindow::myGraphicsItemValid(QGraphicsItem* item) const
{
    if (!item) {
        qCDebug(logApp) << "GraphicItem non valido";
        return false;
    }
    // Classes that register their items are known live or dead without touching the
    // pointer; the others are trusted while they sit in a scene with a known kind.
    const bool valido = utility::myGraphicsItemValid(item)
        || (item->scene() != nullptr && item->type() < kPrimoTipoSconosciuto);
    if (!valido)
        qCDebug(logApp) << "GraphicItem non valido";
    return valido;
}
