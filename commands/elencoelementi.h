// The elements a geometric command works on, kept guarded: an element freed while the
// command still stands on the stack (a closed floor, a dropped document) is passed over
// instead of being reached through a dangling pointer.
#ifndef ELENCOELEMENTI_H
#define ELENCOELEMENTI_H

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPointer>

#include <cmath>

#include "core/ctipielementi.h"

class ElencoElementi
{
public:
    ElencoElementi() = default;
    explicit ElencoElementi(const QList<CTipiElementi*>& elementi)
    {
        m_elementi.reserve(elementi.size());
        for (CTipiElementi* elemento : elementi)
            m_elementi.append(elemento);
    }

    // The elements still alive, in the order given.
    template <typename Azione>
    void perOgni(Azione azione) const
    {
        for (const QPointer<CTipiElementi>& elemento : m_elementi) {
            if (elemento)
                azione(elemento.data());
        }
    }

    int size() const { return int(m_elementi.size()); }

    // The scene of the first element still alive, or null.
    QGraphicsScene* scena() const
    {
        for (const QPointer<CTipiElementi>& elemento : m_elementi) {
            if (elemento && elemento->graphicsItem())
                return elemento->graphicsItem()->scene();
        }
        return nullptr;
    }

private:
    QList<QPointer<CTipiElementi>> m_elementi;
};

// A scale factor a command can apply and take back: finite and not zero (undo divides
// by it).
inline bool fattoreScalaValido(double fattore)
{
    return std::isfinite(fattore) && fattore != 0.0;
}

#endif // ELENCOELEMENTI_H
