/*
 * Swaps a text between two recorded frames, each a text width and a drawn rectangle. The snapshot
 * function reads both from a text, and one private method writes them back for undo and redo
 * alike.
 */
#include "commands/riquadrotesto.h"

#include "elements/ctipotxtrec.h"

#include <QObject>

#include <utility>

ComandoRiquadroTesto::Riquadro ComandoRiquadroTesto::di(const CTipoTxtRec& testo)
{
    return {testo.textWidth(), testo.rectDraw()};
}

ComandoRiquadroTesto::ComandoRiquadroTesto(CTipoTxtRec* testo, const Riquadro& prima, const Riquadro& dopo,
                                           QUndoCommand* parent)
    : QUndoCommand(QObject::tr("Modifica riquadro testo"), parent)
    , m_testo(testo)
    , m_prima(prima)
    , m_dopo(dopo)
{
}

void ComandoRiquadroTesto::undo()
{
    applica(m_prima);
}

void ComandoRiquadroTesto::redo()
{
    // Pushing a command calls redo at once. The flag starts true, so that call only clears it, and
    // each later redo applies m_dopo.
    if (std::exchange(m_fatto, false))
        return;
    applica(m_dopo);
}

void ComandoRiquadroTesto::applica(const Riquadro& riquadro)
{
    auto* testo = dynamic_cast<CTipoTxtRec*>(m_testo.get());
    if (!testo)
        return;
    testo->setTextWidth(riquadro.larghezza);
    testo->setRectDraw(riquadro.rettangolo);
    testo->updateHandles();
    testo->updateLabels();
    testo->update();
}
