// Finds the chains of segments that "Congiungi segmenti contigui" turns into polylines.
// The rule is the list's: bases are taken in list order, each end of a base grows by
// the candidate found first scanning from the end of the list down to just after the
// base, and a candidate joins when the growing end lies within its extent and nearer
// than the tolerance to one of its ends. The end points sit in a hash of cells as wide
// as the tolerance, so finding that candidate costs a few lookups instead of a scan of
// the list: the same chains, at a cost that grows with the segments rather than with
// their square.
#ifndef CONGIUNTORESEGMENTI_H
#define CONGIUNTORESEGMENTI_H

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include <unordered_map>
#include <vector>

class CTipoSegRec;

class CongiuntoreSegmenti
{
public:
    struct Catena {
        QPolygonF vertici;          // scene coordinates, from the far end of the p1 side
        QVector<qreal> quote;       // one height per vertex
        int base = -1;              // position of the base in the starting list
        QList<int> candidati;       // positions of the joined candidates, in the order found
    };

    // `segmenti` in the order of the selection; null entries are dropped.
    CongiuntoreSegmenti(const QList<CTipoSegRec*>& segmenti, qreal tolleranza, bool soloOmogenei);

    // The next chain by the list's rule, its segments taken out of the list; false when no
    // base finds a candidate.
    bool trovaCatena(Catena& catena);

    CTipoSegRec* segmento(int posizione) const { return m_voci.at(std::size_t(posizione)).segmento; }
    // The segments not taken yet, in list order.
    QList<CTipoSegRec*> rimanenti() const;
    int quantiRimasti() const { return m_rimasti; }

private:
    struct Voce {
        CTipoSegRec* segmento = nullptr;
        QPointF p1, p2;             // ends ordered by x, then y
        qreal z1 = 0, z2 = 0;       // heights of p1 and p2
        bool preso = false;
        // A base that found no candidate finds none later either: the list only shrinks.
        bool sterile = false;
    };

    // The candidate after position `base` that the list's backward scan meets first for
    // the end `corrente`, or -1; `altroEstremo` receives its far end.
    int candidato(int base, const QPointF& corrente, QPointF& altroEstremo) const;
    bool omogenei(const Voce& a, const Voce& b) const;
    quint64 chiaveCella(const QPointF& p, int dx, int dy) const;
    void prendi(int posizione);

    std::vector<Voce> m_voci;
    std::unordered_map<quint64, std::vector<int>> m_celle;
    qreal m_tolleranza = 0;
    qreal m_latoCella = 1;
    bool m_soloOmogenei = false;
    int m_rimasti = 0;
    int m_primaBase = 0;            // no base before it is worth trying again
    int m_ultimo = -1;              // the last segment not taken
};

#endif // CONGIUNTORESEGMENTI_H
