#include "commands/indicesospeso.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"

namespace {

// Below this share of the floors' elements, changing ones are followed by the index one by
// one: each costs it about what one item costs a rebuild, which also sorts every item twice.
constexpr qsizetype kQuotaMinima = 8;

} // namespace

bool IndiceSospeso::valeLaPena(const QGraphicsScene* scena, qsizetype cambiano)
{
    const auto* piano = dynamic_cast<const Scene*>(scena);
    const MainWindow* finestra = piano ? piano->mainWin() : nullptr;
    if (!finestra)
        return true;
    qsizetype elementi = 0;
    for (const CTipoLucRec* livello : finestra->mainHdl)
        if (livello)
            elementi += livello->childItems().size();
    return cambiano * kQuotaMinima >= elementi;
}
