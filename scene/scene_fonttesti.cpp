// The font appliers of texts: the text tool, the size buttons, the drawing-scale dialog
// and the font commands give texts their font through these.
#include "scene/scene.h"

#include "core/globaliunit.h"
#include "elements/ctipotxtrec.h"

#include <QFont>
#include <QGraphicsTextItem>

namespace {

enum class TaglioFont { DelFont, DelTesto };

// A text element keeps its own style; only the family (and the size, when asked) comes
// from the given font, and the weight is folded to regular or bold, the two the text
// page offers.
bool applicaFontTesto(QGraphicsItem* item, const QFont& font, TaglioFont taglia, bool ancheEtichette)
{
    if (!item)
        return false;
    if (item->type() == QGraphicsTextItem::Type) {
        static_cast<QGraphicsTextItem*>(item)->setFont(font);
        return true;
    }
    const bool testo = item->type() == tipoItem(TYPE_TEXT);
    const bool etichetta = ancheEtichette && item->type() == tipoItem(TYPE_LABEL);
    auto* elemento = (testo || etichetta) ? dynamic_cast<CTipoTxtRec*>(item) : nullptr;
    if (!elemento)
        return false;
    elemento->annullaHtml();
    const QFont proprio = elemento->font();
    QFont nuovo(font.family());
    if (taglia == TaglioFont::DelFont && font.pointSizeF() > 0)
        nuovo.setPointSizeF(font.pointSizeF());
    else if (proprio.pointSizeF() > 0)
        nuovo.setPointSizeF(proprio.pointSizeF());
    else
        nuovo.setPixelSize(proprio.pixelSize());
    nuovo.setStretch(proprio.stretch());
    nuovo.setStrikeOut(proprio.strikeOut());
    nuovo.setStyle(proprio.style());
    nuovo.setUnderline(proprio.underline());
    nuovo.setWeight(proprio.weight() > QFont::Medium ? QFont::Bold : QFont::Normal);
    elemento->setFont(nuovo);
    return true;
}

} // namespace

bool Scene::changeFontItem(QGraphicsItem* item, const QFont& font)
{
    return applicaFontTesto(item, font, TaglioFont::DelFont, true);
}

bool Scene::changeFontFamilyItem(QGraphicsItem* item, const QFont& font)
{
    return applicaFontTesto(item, font, TaglioFont::DelTesto, false);
}
