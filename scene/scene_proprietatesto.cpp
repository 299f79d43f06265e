// The text properties of the scene. Font, family and underline are undoable commands;
// the other style setters of the text page act on the selected texts at once, as the
// page has always done, and mark the document modified so that closing asks to save.
// With no text selected they change the default text, the template of new ones.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comanditesto.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"

#include <QGraphicsTextItem>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A text element, or a plain text item when `anchePiani`.
QGraphicsTextItem* testoDellaScena(QGraphicsItem* item, bool anchePiani = true)
{
    // A null item gives null, so changeFontUnderlineItem can hand over its argument unchecked and
    // simply return false.
    if (!item)
        return nullptr;
    if (item->type() == QGraphicsTextItem::Type)
        return anchePiani ? static_cast<QGraphicsTextItem*>(item) : nullptr;
    // The type number is compared before the cast, so other kinds of item are dropped without the
    // cost of a dynamic_cast; the cast can still give null, and callers must test the result.
    return item->type() == tipoItem(TYPE_TEXT) ? dynamic_cast<CTipoTxtRec*>(item) : nullptr;
}

// Gives each selected text the changed font (a text element first drops its rich
// text); with none, the default text. True when a selected text changed.
template <typename Modifica>
bool cambiaFontSelezione(Scene* scena, bool anchePiani, Modifica modifica)
{
    bool cambiato = false;
    const auto selezione = scena->selectedItems();
    for (QGraphicsItem* item : selezione) {
        QGraphicsTextItem* testo = testoDellaScena(item, anchePiani);
        if (!testo)
            continue;
        // The rich text goes before the font is read and set. Plain text items fail this cast and
        // go straight to the font change.
        if (auto* elemento = dynamic_cast<CTipoTxtRec*>(testo))
            elemento->annullaHtml();
        // The change is applied to each text's own font, so the other attributes survive: making a
        // 10 point and a 14 point text bold together leaves their sizes at 10 and 14.
        QFont f = testo->font();
        modifica(f);
        testo->setFont(f);
        cambiato = true;
    }
    MainWindow* win = scena->mainWin();
    if (cambiato) {
        cambioproprieta::segnaModificato(win);
    } else if (win && win->m_defaultText) {
        // Reached when the selection held no text this setter accepts, even if other items are
        // selected. The document is not marked modified here, and the result stays false.
        QFont f = win->m_defaultText->font();
        modifica(f);
        win->m_defaultText->setFont(f);
    }
    return cambiato;
}

} // namespace

// The command receives a whole font, unlike the setters further down, which alter one attribute of
// the font each text already has.
bool Scene::UpdateFontText(QFont font)
{
    return spingiSuSelezione<ChangeFontCommand>(this, font);
}

bool Scene::UpdateFontFamilyText(QFont font)
{
    return spingiSuSelezione<ChangeFontFamilyCommand>(this, font);
}

bool Scene::UpdateFontUnderline(bool sottolineato)
{
    return spingiSuSelezione<ChangeUnderlineCommand>(this, sottolineato);
}

// Changes one item, whatever the selection, and leaves the modified mark to the caller. False
// means the item was null or not a text, and nothing was touched.
bool Scene::changeFontUnderlineItem(QGraphicsItem* item, bool sottolineato)
{
    QGraphicsTextItem* testo = testoDellaScena(item);
    if (!testo)
        return false;
    if (auto* elemento = dynamic_cast<CTipoTxtRec*>(testo))
        elemento->annullaHtml();
    QFont f = testo->font();
    f.setUnderline(sottolineato);
    testo->setFont(f);
    return true;
}

bool Scene::UpdateFontWeight(QFont::Weight peso)
{
    return cambiaFontSelezione(this, true, [peso](QFont& f) { f.setWeight(peso); });
}

// Switching bold off gives the Normal weight, not the weight the text had before: a DemiBold text
// made bold and then not bold ends as Normal. UpdateFontWeight is the one that takes any weight.
bool Scene::UpdateFontBold(bool grassetto)
{
    return cambiaFontSelezione(this, true,
                               [grassetto](QFont& f) { f.setWeight(grassetto ? QFont::Bold : QFont::Normal); });
}

// Only two styles come out of this setter, so an oblique text becomes upright when italic is
// switched off. UpdateFontInclinazione can also set the oblique style.
bool Scene::UpdateFontItalic(bool corsivo)
{
    return cambiaFontSelezione(this, true,
                               [corsivo](QFont& f) { f.setStyle(corsivo ? QFont::StyleItalic : QFont::StyleNormal); });
}

bool Scene::UpdateFontInclinazione(QFont::Style stile)
{
    return cambiaFontSelezione(this, true, [stile](QFont& f) { f.setStyle(stile); });
}

bool Scene::UpdateFontBanned(bool barrato)
{
    return cambiaFontSelezione(this, true, [barrato](QFont& f) { f.setStrikeOut(barrato); });
}

// Since plain text items do not count as changed here, a selection made only of them returns false
// and gives the stretch to the default text instead.
bool Scene::UpdateFontStretch(QFont::Stretch stretch)
{
    // Plain text items keep their stretch.
    return cambiaFontSelezione(this, false, [stretch](QFont& f) { f.setStretch(stretch); });
}

// The background belongs to text elements alone, hence the direct cast in place of
// testoDellaScena. As with the stretch, a selection of plain text items falls through to the
// default text.
bool Scene::UpdateFontBackground(bool sfondo)
{
    bool cambiato = false;
    const auto selezione = selectedItems();
    for (QGraphicsItem* item : selezione) {
        auto* testo = item->type() == tipoItem(TYPE_TEXT) ? dynamic_cast<CTipoTxtRec*>(item) : nullptr;
        if (!testo)
            continue;
        testo->setBackground(sfondo);
        cambiato = true;
    }
    if (cambiato) {
        update();
        cambioproprieta::segnaModificato(m_mainWin);
    } else if (m_mainWin && m_mainWin->m_defaultText) {
        m_mainWin->m_defaultText->setBackground(sfondo);
    }
    return cambiato;
}

// The angle replaces the current rotation and is not added to it: 30 followed by 45 leaves the
// text at 45 degrees.
bool Scene::UpdateTextRotation(qreal gradi)
{
    bool cambiato = false;
    const auto selezione = selectedItems();
    for (QGraphicsItem* item : selezione) {
        if (QGraphicsTextItem* testo = testoDellaScena(item)) {
            testo->setRotation(gradi);
            cambiato = true;
        }
    }
    if (cambiato)
        cambioproprieta::segnaModificato(m_mainWin);
    else if (m_mainWin && m_mainWin->m_defaultText)
        m_mainWin->m_defaultText->setRotation(gradi);
    return cambiato;
}

void Scene::allineaTesto(QGraphicsTextItem* testo, Qt::Alignment allineamento)
{
    QTextBlockFormat formato;
    formato.setAlignment(allineamento);
    // The width is measured before the alignment changes and then fixed as the text width. Without
    // a fixed width a document has no room to align a single line in, and centre or right would
    // show nothing.
    const qreal larghezza = testo->boundingRect().width();
    QTextCursor cursore = testo->textCursor();
    cursore.select(QTextCursor::Document);
    // Merging touches only the alignment, the one property set in the format; indents, margins and
    // other block settings of every paragraph stay as they are.
    cursore.mergeBlockFormat(formato);
    // The cursor is a copy that now selects the whole document. Its selection is cleared before it
    // is given back, otherwise the text would stay highlighted.
    cursore.clearSelection();
    testo->setTextCursor(cursore);
    testo->setTextWidth(larghezza);
}

bool Scene::UpdateTextAlignement(Qt::Alignment allineamento)
{
    QTextBlockFormat formato;
    formato.setAlignment(allineamento);
    bool cambiato = false;
    const auto selezione = selectedItems();
    for (QGraphicsItem* item : selezione) {
        if (QGraphicsTextItem* testo = testoDellaScena(item)) {
            allineaTesto(testo, allineamento);
            cambiato = true;
        }
    }
    if (cambiato) {
        cambioproprieta::segnaModificato(m_mainWin);
    } else if (m_mainWin && m_mainWin->m_defaultText) {
        // The default text gets the alignment through a cursor of its own on the document, and its
        // width is not fixed as allineaTesto does for selected texts.
        QTextCursor cursore(m_mainWin->m_defaultText->document());
        cursore.select(QTextCursor::Document);
        cursore.mergeBlockFormat(formato);
    }
    return cambiato;
}

void Scene::UpdateFontOpeningsText(QFont font)
{
    // A selected opening stands for its whole wall. Walls are collected once each, so two selected
    // openings of the same wall do not process its labels twice.
    QList<CTipoMurRec*> muri;
    const auto selezione = selectedItems();
    for (QGraphicsItem* item : selezione) {
        if (item->type() != tipoItem(TYPE_OPENING) || !item->parentItem()
            || item->parentItem()->type() != tipoItem(TYPE_WALL))
            continue;
        auto* muro = dynamic_cast<CTipoMurRec*>(item->parentItem());
        if (muro && !muri.contains(muro))
            muri.append(muro);
    }
    bool cambiato = false;
    for (CTipoMurRec* muro : std::as_const(muri)) {
        // Every opening of the wall is taken, selected or not, so that all its labels end with the
        // same font.
        const auto aperture = muro->getListOpening();
        for (CTipoAperturaRec* apertura : aperture) {
            const QList<LabelGraphics*> etichette = etichetteFiglie(apertura);
            for (LabelGraphics* etichetta : etichette) {
                etichetta->setFont(font);
                changeFontItem(etichetta, font);
                cambiato = true;
            }
        }
    }
    // Walls whose openings have no labels leave the document unmarked. There is no fallback to the
    // default text here.
    if (cambiato)
        cambioproprieta::segnaModificato(m_mainWin);
}
