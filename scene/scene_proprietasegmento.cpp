// The end markers of segments: the Update entries of the segment page's terminator boxes
// and size, and the appliers that give a segment its markers.
#include "scene/scene.h"

#include "commands/comandisegmento.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/mymarkergraphicitem.h"

#include <cmath>

namespace {

CTipoSegRec* segmentoDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<CTipoSegRec*>(item) : nullptr;
}

} // namespace

bool Scene::UpdateTerminatore(int indice, MarkerType marker)
{
    MainWindow* win = cambioproprieta::finestra(this);
    if (!win)
        return false;
    return cambioproprieta::spingi(this, new ChangeTerminatoreCommand(selectedItems(), marker, indice, win));
}

bool Scene::UpdateSizeTerminatore(qreal dimensione)
{
    if (!(dimensione > 0) || !std::isfinite(dimensione)) {
        qCWarning(logScena) << "Scene::UpdateSizeTerminatore: a size of" << dimensione << "draws no marker";
        return false;
    }
    return spingiSuSelezione<ChangeTerminatoreSizeCommand>(this, dimensione);
}

bool Scene::changeTerminatoreItem(QGraphicsItem* item, MarkerType marker, int indice)
{
    CTipoSegRec* s = segmentoDellaScena(item);
    if (!s)
        return false;
    if (indice == 0)
        s->setTerminatore1(marker);
    else
        s->setTerminatore2(marker);
    // The markers are made again: one at each end whose kind draws one.
    s->addMarkers();
    return true;
}

bool Scene::changeSizeTerminatoreItem(QGraphicsItem* item, qreal dimensione)
{
    CTipoSegRec* s = segmentoDellaScena(item);
    if (!s)
        return false;
    s->setTerminatoreSize(dimensione);
    const auto figli = s->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_MARKER))
            continue;
        if (auto* marker = dynamic_cast<MyMarkerGraphicItem*>(figlio))
            marker->setRect(-dimensione / 2, -dimensione / 2, dimensione, dimensione);
    }
    return true;
}
