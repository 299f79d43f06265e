// A minimal element for the tests of the element base and of the floor factory, which
// come before the real element classes: a rectangle item that writes a rectangle and
// the common block. Its kind is chosen per test.
#ifndef ELEMENTOPROVA_H
#define ELEMENTOPROVA_H

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/elementfactory.h"

#include <QDataStream>
#include <QGraphicsRectItem>

class ElementoProva : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT
public:
    explicit ElementoProva(int tipo, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent), m_tipo(tipo) {}

    int type() const override { return m_tipo; }
    QRectF getBox() override { return mapRectToScene(rect()); }
    int totalHandles() override { return m_grips; }
    void serialize(QDataStream& out) override
    {
        out << rect();
        CTipiElementi::serialize(out);
    }
    void deserialize(QDataStream& in) override
    {
        QRectF r;
        in >> r;
        setRect(r);
        CTipiElementi::deserialize(in);
    }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemSelectedHasChanged)
            aggiornaZValueSelezione(value.toBool());
        return QGraphicsRectItem::itemChange(change, value);
    }

    // Registers the class in the factory for `tipo` until the guard goes, then gives the
    // kind its real row back.
    struct Registrazione {
        explicit Registrazione(int tipo) : m_tipo(tipo), m_precedente(ElementFactory::instance().voce(tipo))
        {
            ElementFactory::Voce voce;
            voce.crea = [tipo](QGraphicsItem* padre) -> CTipiElementi* {
                return new ElementoProva(tipo, padre);
            };
            ElementFactory::instance().registra(tipo, voce);
        }
        ~Registrazione()
        {
            if (m_precedente.crea)
                ElementFactory::instance().registra(m_tipo, m_precedente);
            else
                ElementFactory::instance().rimuovi(m_tipo);
        }
        int m_tipo;
        ElementFactory::Voce m_precedente;
    };

    // Takes the factory's row of `tipo` away until the guard goes: the kind then has no
    // reader, as a kind of a later version would not.
    struct SenzaLettore {
        explicit SenzaLettore(int tipo) : m_tipo(tipo), m_voce(ElementFactory::instance().voce(tipo))
        {
            ElementFactory::instance().rimuovi(tipo);
        }
        ~SenzaLettore()
        {
            if (m_voce.crea)
                ElementFactory::instance().registra(m_tipo, m_voce);
        }
        int m_tipo;
        ElementFactory::Voce m_voce;
    };

    int m_grips = 0;

private:
    int m_tipo;
};

#endif // ELEMENTOPROVA_H
