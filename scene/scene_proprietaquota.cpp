// The dimension properties of the scene: the Update entries of the dimension page and
// the appliers that give a dimension its label font, text distance, opaque background
// and end markers.
#include "scene/scene.h"

#include "commands/comandiquota.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoquoterec.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"

namespace {

// Null stands for "not a dimension": a null item, another type number or a failed cast all end
// there, so an applier needs a single test. The type number is compared first, which spares the
// cast for other kinds of item.
CTipoQuoteRec* quotaDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_DIMENSION) ? dynamic_cast<CTipoQuoteRec*>(item) : nullptr;
}

} // namespace

bool Scene::UpdateArrotondamentoDomension(int modo)
{
    return spingiSuSelezione<ChangeArrotondamentoCommand>(this, modo);
}

bool Scene::UpdateDistanzaTestoDimension(qreal distanza)
{
    return spingiSuSelezione<ChangeDistanzaTestoCommand>(this, distanza);
}

bool Scene::UpdateFondoTestoDimension(bool opaco)
{
    return spingiSuSelezione<ChangeFondoTestoCommand>(this, opaco);
}

bool Scene::UpdateFontDimensionText(QFont font)
{
    return spingiSuSelezione<ChangeFontQuoteCommand>(this, font);
}

bool Scene::UpdateMarkerDimension(MarkerType marker)
{
    return spingiSuSelezione<ChangeMarkerTypeCommand>(this, marker);
}

bool Scene::UpdateSizeDimensionMarker(qreal dimensione)
{
    return spingiSuSelezione<ChangeMarkerSizeCommand>(this, dimensione);
}

bool Scene::changeDistanzaTestoQuoteItem(QGraphicsItem* item, qreal distanza)
{
    CTipoQuoteRec* q = quotaDellaScena(item);
    if (!q)
        return false;
    q->setDistanzaTesto(distanza);
    // Placement comes after the distance is stored, so that the labels are laid out with the new
    // value and not the old one.
    q->updateLabelsPosition();
    return true;
}

// Openings have this property too, so the type test is made here instead of through
// quotaDellaScena, and the flag is set through CTipiElementi, the class both kinds are cast to.
bool Scene::changeFondoTestoQuoteItem(QGraphicsItem* item, bool opaco)
{
    if (!item || (item->type() != tipoItem(TYPE_DIMENSION) && item->type() != tipoItem(TYPE_OPENING)))
        return false;
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return false;
    elemento->setSfondoOpaco(opaco);
    item->update();
    // The labels paint the background.
    const QList<LabelGraphics*> etichette = etichetteFiglie(item);
    // Updating the parent schedules only the parent's own area, so each label needs its own
    // repaint to show the new background.
    for (LabelGraphics* etichetta : etichette)
        etichetta->update();
    return true;
}

bool Scene::changeFontQuoteItem(QGraphicsItem* item, const QFont& font)
{
    CTipoQuoteRec* q = quotaDellaScena(item);
    if (!q)
        return false;
    // The font is kept in the dimension and again in each label, so both have to be written.
    q->setFont(font);
    const QList<LabelGraphics*> etichette = q->etichette();
    for (LabelGraphics* etichetta : etichette) {
        qCDebug(logScena) << "font prima" << etichetta->font();
        etichetta->setFont(font);
        qCDebug(logScena) << "font dopo" << etichetta->font();
    }
    // A new font can change the size of a text, so the labels are placed once, after all of them
    // have it.
    q->updateLabelsPosition();
    return true;
}

bool Scene::changeSizeMarkerQuoteItem(QGraphicsItem* item, qreal dimensione)
{
    CTipoQuoteRec* q = quotaDellaScena(item);
    if (!q)
        return false;
    q->setTrattini(dimensione);
    const QList<MyMarkerGraphicItem*> marker = q->markers();
    for (MyMarkerGraphicItem* m : marker) {
        m->setMyDocument(m_mainWin);
        // The rectangle is centred on the marker's origin: a size of 10 gives (-5, -5, 10, 10).
        // The marker grows evenly around its position, which needs no change.
        m->setRect(-dimensione / 2, -dimensione / 2, dimensione, dimensione);
    }
    return true;
}

bool Scene::changeTipoMarkerQuoteItem(QGraphicsItem* item, MarkerType marker)
{
    CTipoQuoteRec* q = quotaDellaScena(item);
    if (!q)
        return false;
    q->setMarker(marker);
    const QList<MyMarkerGraphicItem*> tutti = q->markers();
    for (MyMarkerGraphicItem* m : tutti) {
        // The markers already there are switched in place, none is added or removed. With no
        // markers the loop does nothing and the kind is still stored in the dimension.
        m->setTipoMarker(marker);
        m->update();
    }
    return true;
}
