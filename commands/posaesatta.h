// The exact shape and place of an element's item and of its parts (labels, markers, a
// wall's openings), so that undo can give them back to the bit. Turning back by the
// opposite angle lands a rounding away; Qt, besides, holds two values a rounding apart as
// equal and keeps the one it has, so each value is set through a different one.
#ifndef POSAESATTA_H
#define POSAESATTA_H

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

#include "elements/avviogestogruppo.h"

class CTipiElementi;
class CTipoMurRec;
class QGraphicsItem;

class PosaEsatta
{
public:
    explicit PosaEsatta(const CTipiElementi* elemento);
    ~PosaEsatta();
    PosaEsatta(PosaEsatta&&) noexcept;
    PosaEsatta& operator=(PosaEsatta&&) noexcept;

    // Puts the element back as it was recorded; a part that is gone or is another kind
    // now is left as it stands.
    void ripristina(CTipiElementi* elemento) const;

private:
    // One item of the tree: its place, its transform and the shape its kind holds.
    struct Parte {
        int tipo = 0;
        QPointF posizione;
        QTransform trasformazione;
        qreal rotazione = 0;
        qreal scala = 1;
        QLineF linea;
        QPolygonF poligono;
        QPainterPath percorso;
        QRectF rettangolo;
        int inizioArco = 0;
        int ampiezzaArco = 0;
        // A group's starts of its gestures, which its record stores.
        std::optional<AvvioGestoGruppo> avvioGruppo;
        QList<Parte> figli;
    };

    static Parte registra(const QGraphicsItem* item);
    static void rimetti(QGraphicsItem* item, const Parte& parte);

    // What a curve works out from a grip's place and keeps beside its outline: the grip
    // stepped back lands a rounding away, and these would follow it.
    struct MisureCurva {
        QPointF centro;
        qreal raggio = 0;
        qreal raggio2 = 0;
        qreal inizio = 0;
        qreal fine = 0;
    };
    static std::optional<MisureCurva> misureCurva(const CTipiElementi* elemento);
    static void rimettiMisure(CTipiElementi* elemento, const MisureCurva& misure);

    Parte m_albero;
    std::optional<MisureCurva> m_curva;
    // What a polygon or a dimension works out from its outline and writes.
    QPolygonF m_contornoSelezione;
    qreal m_angoloQuota = 0;
    // A wall's own lines and frames, beyond what its item holds.
    std::unique_ptr<CTipoMurRec> m_muro;
};

// Puts the item at `posizione` to the bit: Qt takes a place a rounding away from the one
// the item has for the same, and keeps its own.
void posizionaAlBit(QGraphicsItem* item, QPointF posizione);

#endif // POSAESATTA_H
