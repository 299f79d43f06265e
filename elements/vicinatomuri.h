// The walls of one floor by where their axes run, for the joins a deletion of many walls
// makes: each deleted wall's neighbours are joined again, and looking at every item of the
// floor for each of them makes deleting thousands of walls take minutes. The index is
// built once for the deletion; the walls created meanwhile (the joins' copies and merged
// walls) announce themselves as they enter a floor and are placed at the next query.
// While it lives only new walls appear: the walls already placed keep their axes, since a
// join replaces a wall by a copy and never moves it. Deleted and hidden walls stay placed;
// the callers test them as they always did.
#ifndef VICINATOMURI_H
#define VICINATOMURI_H

#include <QHash>
#include <QList>
#include <QPointF>
#include <QVector>

#include <vector>

class CTipoMurRec;
class QGraphicsItem;

class VicinatoMuri
{
public:
    // Indexes the walls among the children of `contenitore` and is at work for it until
    // destroyed (an index built meanwhile takes over until it goes).
    explicit VicinatoMuri(QGraphicsItem* contenitore);
    ~VicinatoMuri();
    VicinatoMuri(const VicinatoMuri&) = delete;
    VicinatoMuri& operator=(const VicinatoMuri&) = delete;

    // The index at work for `contenitore`, null when there is none.
    static VicinatoMuri* attivo(const QGraphicsItem* contenitore);
    // A wall entering a floor (built with a parent, or given one); the index at work places
    // it at its next query when it lies in its floor.
    static void annuncia(CTipoMurRec* muro);
    // A wall being freed: the index forgets it.
    static void dimentica(CTipoMurRec* muro);

    QGraphicsItem* contenitore() const { return m_contenitore; }

    // The walls placed so far, after placing the announced ones: the children of the floor
    // now are the walls below this mark and items that are not walls.
    qsizetype segno();

    // The walls placed below `limite` whose axis may come within `raggio` of `punto` (all
    // that do, perhaps a few more), in the order of the floor's children: the order a walk
    // of the children taken at `limite` meets them. Walls since moved to another parent are
    // left out.
    QList<CTipoMurRec*> vicini(QPointF punto, qreal raggio, qsizetype limite);
    // The walls placed from `da` on, in the order of the floor's children.
    QList<CTipoMurRec*> piazzatiDa(qsizetype da);
    // Those of `muri` placed in the index and still in its floor, once each, in the order of
    // the floor's children.
    QList<CTipoMurRec*> nellOrdineDeiFigli(const QList<CTipoMurRec*>& muri);
    // The walls below `limite` (and of `aggiunti`) that are visible and not deleted, counted
    // up to `massimo`.
    int contaVivi(qsizetype limite, const QList<CTipoMurRec*>& aggiunti, int massimo);
    // The walls found marked for a 3D refresh when the index was built, handed over once.
    QList<CTipoMurRec*> prendiSegnatiAllInizio();

    // Side of the index's square cells (cm): a little over the usual snap distance.
    static constexpr qreal kLatoCella = 100;
    // A wall crossing more cells than this is kept apart and looked at by every query.
    static constexpr int kMaxCellePerMuro = 4096;

private:
    struct Voce
    {
        CTipoMurRec* muro = nullptr; // null once freed
    };
    void piazzaAnnunciati();
    void piazza(qsizetype indice);
    void ordina(QVector<qsizetype>& indici) const;
    QList<CTipoMurRec*> muriDi(const QVector<qsizetype>& indici) const;

    QGraphicsItem* m_contenitore;
    VicinatoMuri* m_precedente;
    std::vector<Voce> m_voci;
    QHash<const CTipoMurRec*, qsizetype> m_posizione;
    QHash<quint64, QVector<qsizetype>> m_celle;
    QVector<qsizetype> m_fuoriGriglia;
    QList<CTipoMurRec*> m_annunciati;
    QList<CTipoMurRec*> m_segnatiAllInizio;
    // Where the count of live walls last found them: the next count starts there.
    qsizetype m_cursoreVivi = 0;
};

// The items a join looks at: `elementi` as listed; or, with a neighbourhood index, the
// children of the index's floor as they were at the mark `limite` followed by `aggiunti`,
// which the index tells by place instead of listing them.
struct ElencoVicinato
{
    QList<QGraphicsItem*> elementi;
    VicinatoMuri* vicinato = nullptr;
    qsizetype limite = 0;
    QList<CTipoMurRec*> aggiunti;
};

#endif // VICINATOMURI_H
