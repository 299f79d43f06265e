// Measures what a preview drew: the runs of one colour along a column or a row of a
// picture, their middles and lengths, so a test reads line spacing, pen width and dash
// period off the pixels.
#ifndef TRATTIIMMAGINE_H
#define TRATTIIMMAGINE_H

#include <QColor>
#include <QImage>
#include <QVector>

namespace tavemtest {

struct Tratto {
    int inizio = 0;
    int lunghezza = 0;
    qreal mezzo() const { return inizio + (lunghezza - 1) / 2.0; }
};

// The runs of `colore` down column x (verticale) or along row y.
inline QVector<Tratto> tratti(const QImage& immagine, int fisso, const QColor& colore, bool verticale)
{
    QVector<Tratto> trovati;
    const int n = verticale ? immagine.height() : immagine.width();
    for (int i = 0; i < n; ++i) {
        const QColor c = verticale ? immagine.pixelColor(fisso, i) : immagine.pixelColor(i, fisso);
        if (c != colore)
            continue;
        if (!trovati.isEmpty() && trovati.last().inizio + trovati.last().lunghezza == i)
            ++trovati.last().lunghezza;
        else
            trovati.append({i, 1});
    }
    return trovati;
}

// The mean distance between the middles of the runs; 0 with fewer than two.
inline qreal passoMedio(const QVector<Tratto>& trovati)
{
    if (trovati.size() < 2)
        return 0;
    return (trovati.last().mezzo() - trovati.first().mezzo()) / (trovati.size() - 1);
}

// The mean distance between the starts of the runs, leaving out the first and the last,
// which the edges may cut; 0 with fewer than four.
inline qreal periodoInterno(const QVector<Tratto>& trovati)
{
    if (trovati.size() < 4)
        return 0;
    return qreal(trovati.at(trovati.size() - 2).inizio - trovati.at(1).inizio) / (trovati.size() - 3);
}

} // namespace tavemtest

#endif // TRATTIIMMAGINE_H
