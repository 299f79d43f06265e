// The main window's style tables: looking records up by kind and index.
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

namespace {
// Turns an index outside the table, such as -1 or the table's size, into null, where QVector::at()
// would assert.
template <typename T>
CTipoFill* voceTabella(const QVector<T*>& tabella, int index)
{
    return index >= 0 && index < tabella.size() ? tabella.at(index) : nullptr;
}
}

// Null means an unknown kind, an index out of range or an empty slot, so callers must test it.
// Otherwise the result is the table's own record, not a copy.
CTipoFill* MainWindow::fillDaTabella(int kind, int index) const
{
    switch (kind) {
    case bitmap:
        return voceTabella(bitmapFill, index);
    case image:
        return voceTabella(bitmapImage, index);
    case diagonali:
        return voceTabella(diagonaleFill, index);
    case tassello:
        return voceTabella(tasselloFill, index);
    case autocad:
        return voceTabella(hatchFill, index);
    case gradiente:
        return voceTabella(gradienteFill, index);
    default:
        return nullptr;
    }
}
