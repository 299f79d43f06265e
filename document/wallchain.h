// Joins the wall pieces of one old-format floor that stand in line with openings between
// them into one run: the old format stored a wall with doors or windows as a piece per
// stretch of wall and a record per opening, where the model has one wall with openings.
#ifndef WALLCHAIN_H
#define WALLCHAIN_H

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QVector>

#include "document/recordvecchioformato.h"

class WallChain
{
public:
    // Half the side of the square around a chain end in which a piece's end is looked for.
    static constexpr double kFinestra = 5.0;
    // Largest distance of a piece's ends from the chain's line for the piece to be in line.
    static constexpr double kTolleranza = 0.01;

    // Both lists belong to the reader and outlive the chain; the chain only reads their
    // axes and sets their `used` marks.
    WallChain(QList<WallRecord>& walls, QList<OpeningRecord>& openings);

    // Builds the run that starts at wall record `n` (1-based): afterwards `axis`,
    // `side1Record` and `side2Record` (1-based) describe it and every record joined is
    // marked used. False when a side ended on an opening.
    bool chainFrom(int n);

    QLineF axis;
    int side1Record = 0;
    int side2Record = 0;

private:
    // Pieces are found by their end points: a hash of cells as wide as the search square,
    // so a step looks at a handful of pieces instead of every record of the floor. A cell
    // lists its pieces in stored order; the used ones at its front are passed over for good.
    struct Cella {
        QVector<int> indici;
        int inizio = 0;
    };
    using IndiceEstremi = QHash<quint64, Cella>;
    // At most this many pieces of one cell are looked at in a step: a drawing has a few
    // ends in a square of ten centimetres, a damaged file may stack thousands there.
    static constexpr int kMassimoPerCella = 64;
    static quint64 chiaveCella(qint64 cx, qint64 cy);
    static qint64 cella(double v);
    static void indicizza(IndiceEstremi& indice, const QLineF& pezzo, int i);
    // The 0-based indexes of the unused pieces with an end inside the square around
    // `estremo`, ascending (the stored order decides between two candidates).
    template <typename Record>
    static QVector<int> vicini(IndiceEstremi& indice, const QList<Record>& record, QPointF estremo);

    // Extends side 1 or 2 as far as it goes; false when the side ended on an opening.
    bool estendiLato(int lato, int seme);
    // Whether `pezzo` continues the chain at `estremo`: its box meets the search square and
    // both its ends lie on the chain's line. `lontano` gets the end farther from `estremo`.
    bool candidato(const QLineF& pezzo, QPointF estremo, QPointF& lontano) const;
    double distanzaDallaLinea(QPointF p) const;

    QList<WallRecord>& m_walls;
    QList<OpeningRecord>& m_openings;
    IndiceEstremi m_indiceMuri;
    IndiceEstremi m_indiceAperture;
};

#endif // WALLCHAIN_H
