// The frame a text flows in, changed by dragging its corner grip: undo gives the text
// back the width and the frame it had at the press.
#ifndef RIQUADROTESTO_H
#define RIQUADROTESTO_H

#include <QRectF>
#include <QUndoCommand>

#include "commands/itemguardato.h"

class CTipoTxtRec;

class ComandoRiquadroTesto : public QUndoCommand
{
public:
    struct Riquadro {
        qreal larghezza = -1;
        QRectF rettangolo;
    };
    static Riquadro di(const CTipoTxtRec& testo);

    // The text has the frame `dopo` already: the first redo changes nothing.
    ComandoRiquadroTesto(CTipoTxtRec* testo, const Riquadro& prima, const Riquadro& dopo,
                         QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(const Riquadro& riquadro);

    ItemGuardato m_testo;
    Riquadro m_prima;
    Riquadro m_dopo;
    bool m_fatto = true;
};

#endif // RIQUADROTESTO_H
