// Keeps walls' selection bookkeeping switch off while the program deletes, adds or
// selects them, so that the main window's selection lists do not follow; each wall gets
// its switch back, as it was, when the guard ends.
#ifndef SELEZIONEMUROSOSPESA_H
#define SELEZIONEMUROSOSPESA_H

#include "elements/ctipomurrec.h"

#include <QVarLengthArray>

#include <utility>

class SelezioneMuroSospesa
{
public:
    SelezioneMuroSospesa() = default;
    explicit SelezioneMuroSospesa(CTipoMurRec* muro) { aggiungi(muro); }
    ~SelezioneMuroSospesa()
    {
        // Backwards: a wall taken twice ends with the switch it had first.
        for (auto it = m_muri.crbegin(); it != m_muri.crend(); ++it)
            it->first->setItemChangeSelection(it->second);
    }
    SelezioneMuroSospesa(const SelezioneMuroSospesa&) = delete;
    SelezioneMuroSospesa& operator=(const SelezioneMuroSospesa&) = delete;

    // The guard takes one wall more; walls are never freed while undo may bring them back.
    void aggiungi(CTipoMurRec* muro)
    {
        if (!muro)
            return;
        m_muri.append({muro, muro->itemChangeSelection()});
        muro->setItemChangeSelection(false);
    }

private:
    QVarLengthArray<std::pair<CTipoMurRec*, bool>, 1> m_muri;
};

#endif // SELEZIONEMUROSOSPESA_H
