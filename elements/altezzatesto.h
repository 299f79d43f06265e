// How tall a text could be laid out, judged before Qt lays it out. Qt's text layout works
// in fixed point and never ends on a document much taller than 2^23 pixels (a few hundred
// lines of the largest fonts a text may have, or thousands of characters wrapped one to a
// line): a text read from a file that could reach that is refused instead. Nor does it
// end in reasonable time on a font smaller than the font engine can size.
#ifndef ALTEZZATESTO_H
#define ALTEZZATESTO_H

#include <QFont>
#include <QString>

namespace altezzaTesto {

// The smallest point size a text is laid out at: below it the font engine rounds the
// font to no pixel at all, and wrapping a page of it takes Qt minutes.
constexpr qreal kPuntiMinimi = 0.5;

// `punti` raised to the smallest size a text is laid out at.
qreal puntiImpaginabili(qreal punti);

// The height of the capitals of `carattere` as laid out, in the units of the item that
// draws it: measured on a larger copy of the font, where the font engine rounds no pixel.
qreal maiuscole(const QFont& carattere);

// Whether `html`, with `carattere` as its font and wrapped at `larghezza` (negative: not
// wrapped), stays well inside what the layout can hold even at its tallest: every
// character on a line of its own when it wraps, every paragraph and line break a line
// when it does not, each line as high as the largest font the text names; and no font
// it has or names smaller than `kPuntiMinimi`. A width that is not a finite number is
// never laid out.
bool impaginabile(const QString& html, const QFont& carattere, qreal larghezza);

} // namespace altezzaTesto

#endif // ALTEZZATESTO_H
