// Where each opening of a wall stands along it, to the bit, and the look of its measures:
// what a step that reshapes the wall (an end dragged or typed, the start moved, which
// shifts the openings' distances) changes besides the wall itself.
#ifndef POSTIAPERTURE_H
#define POSTIAPERTURE_H

#include <QFont>
#include <QPointF>
#include <QSet>

#include <optional>

#include <vector>

#include "commands/itemguardato.h"

class CTipoMurRec;
class QGraphicsItem;

class PostiAperture
{
public:
    // The openings of `muro` but those in `escluse`, which a record of their own keeps.
    PostiAperture(const CTipoMurRec& muro, const QSet<const QGraphicsItem*>& escluse);

    // Gives each opening the distance recorded and records the one it has. Called before
    // the wall places its openings again.
    void scambia();
    // Once the wall has placed its openings: each back to the bit where it stood, its
    // measures laid out afresh in the font they had.
    void rimetti() const;

private:
    struct Posto {
        ItemGuardato apertura;
        qreal distanza = 0;
        QPointF posizione;
        // The measures' font; none when the opening shows no measures.
        std::optional<QFont> carattere;
    };
    static Posto registra(QGraphicsItem* item);

    std::vector<Posto> m_posti;
    // What the last exchange put back, for `rimetti`.
    std::vector<Posto> m_daRimettere;
};

#endif // POSTIAPERTURE_H
