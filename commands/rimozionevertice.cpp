/*
 * Takes one vertex out of a polygon or dimension and brings the data tied to vertex numbers back
 * in step: elevations, grip indices and contour starts. The derived drawing is rebuilt last, from
 * the shortened polygon.
 */
#include "commands/rimozionevertice.h"

#include "core/categorielog.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"

#include <QDebug>
#include <QGraphicsItem>

namespace {
// The insertion needed a side, two vertices: an undo never leaves fewer.
constexpr int kVerticiMinimi = 2;
}

namespace rimozioneVertice {

bool rimuovi(QGraphicsItem* item, int v, const QVector<int>& contorni)
{
    // A null item leaves both flags false, so the function returns false without a warning.
    const bool quota = item && item->type() == tipoItem(TYPE_DIMENSION);
    const bool poligono = item && item->type() == tipoItem(TYPE_POLYGON);
    auto* elemento = (quota || poligono) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
    if (!elemento)
        return false;
    QPolygonF punti = elemento->polygon();
    // With three vertices one can go; with two the call is refused and nothing has been changed
    // yet.
    if (v < 0 || v >= punti.size() || punti.size() <= kVerticiMinimi) {
        qCWarning(logComandi) << "add-vertex undo: no vertex" << v << "to remove from" << punti.size();
        return false;
    }
    // Elevations are kept one per vertex; a list of another length was not touched.
    if (poligono && elemento->mz.size() == punti.size())
        elemento->mz.removeAt(v);
    punti.removeAt(v);
    elemento->setPolygon(punti);

    const auto figli = elemento->childItems();
    bool nascosto = false;
    // Removing vertex 1 of four hides grip 1 and turns grips 2 and 3 into 1 and 2. Grips already
    // hidden are skipped, so they keep their old numbers. Visibility is asked relative to the
    // element, so a hidden element still has its grips renumbered.
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE) || !figlio->isVisibleTo(elemento))
            continue;
        auto* grip = dynamic_cast<RectHandle*>(figlio);
        if (!grip)
            continue;
        if (grip->index() == v && !nascosto) {
            grip->setSelected(false);
            grip->hide();
            nascosto = true;
        } else if (grip->index() > v) {
            grip->setIndex(grip->index() - 1);
        }
    }

    if (poligono && !contorni.isEmpty()) {
        elemento->m_listCountour = contorni;
        elemento->setIsSimple(false);
    }
    elemento->addLabels();
    elemento->createSelectionPolygon();
    if (quota) {
        auto* dimensione = static_cast<CTipoQuoteRec*>(elemento);
        dimensione->addMarkers(dimensione->getMarker());
    } else if (elemento->arrotonda()) {
        elemento->createSmothedPath();
    }
    return true;
}

}
