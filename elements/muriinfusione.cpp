#include "elements/muriinfusione.h"

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsItem>
#include <QSet>

namespace muriInFusione {
namespace {
// Walls of every window: a mark lives from a join to the 3D update that follows it, and a
// wall leaves the set when it is unmarked or destroyed.
QSet<CTipoMurRec*>& segnati()
{
    static QSet<CTipoMurRec*> insieme;
    return insieme;
}
} // namespace

void segna(CTipoMurRec* muro)
{
    segnati().insert(muro);
}

void togli(CTipoMurRec* muro)
{
    segnati().remove(muro);
}

QList<CTipoMurRec*> delContenitore(const QGraphicsItem* contenitore)
{
    QList<CTipoMurRec*> muri;
    if (!contenitore)
        return muri;
    QList<QGraphicsItem*> figli;
    for (CTipoMurRec* muro : std::as_const(segnati())) {
        if (muro->parentItem() == contenitore)
            figli.append(muro);
    }
    if (!passaggioPiani::ordinaComeIFigli(figli)) {
        figli.clear();
        for (QGraphicsItem* figlio : contenitore->childItems()) {
            if (figlio->type() == tipoItem(TYPE_WALL))
                figli.append(figlio);
        }
    }
    for (QGraphicsItem* figlio : std::as_const(figli)) {
        auto* muro = dynamic_cast<CTipoMurRec*>(figlio);
        if (muro && muro->inFusione())
            muri.append(muro);
    }
    return muri;
}

} // namespace muriInFusione
