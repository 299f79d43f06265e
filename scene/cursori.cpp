#include "scene/cursori.h"

#include "core/globaliunit.h"

#include <QBitmap>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QVector>

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kLatoPiccolo = 16;
constexpr int kLatoGrande = 32;
// The mask's strokes are this much wider than the image's: a one-pixel white halo.
constexpr int kAlone = 2;

// Draws one cursor twice with the same calls: thin black strokes for the image, the
// same strokes widened (and outlines filled) for the mask.
class Tratto
{
public:
    Tratto(QPainter& painter, bool perMaschera)
        : p(painter)
        , maschera(perMaschera)
    {
    }

    void linea(QPoint a, QPoint b, int spessore = 1)
    {
        penna(spessore);
        p.setBrush(Qt::NoBrush);
        p.drawLine(a, b);
    }

    void spezzata(std::initializer_list<QPoint> punti, int spessore = 1)
    {
        penna(spessore);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon(QVector<QPoint>(punti)));
    }

    // A dashed line: strokes of `pieno` pixels every `passo` pixels along it.
    void tratteggio(QPoint a, QPoint b, int pieno, int passo)
    {
        const QPointF d = b - a;
        const qreal lunghezza = std::hypot(d.x(), d.y());
        if (lunghezza <= 0)
            return;
        const QPointF u = d / lunghezza;
        for (qreal s = 0; s < lunghezza; s += passo) {
            const qreal fine = std::min(s + pieno, lunghezza);
            linea((a + u * s).toPoint(), (a + u * fine).toPoint());
        }
    }

    // Black outline, white inside.
    void sagoma(std::initializer_list<QPoint> punti)
    {
        penna(1);
        p.setBrush(maschera ? QBrush(Qt::color1) : QBrush(Qt::NoBrush));
        p.drawPolygon(QPolygon(QVector<QPoint>(punti)));
    }

    void sagomaEllisse(QRect r)
    {
        penna(1);
        p.setBrush(maschera ? QBrush(Qt::color1) : QBrush(Qt::NoBrush));
        p.drawEllipse(r);
    }

    void sagomaRettangolo(QRect r)
    {
        penna(1);
        p.setBrush(maschera ? QBrush(Qt::color1) : QBrush(Qt::NoBrush));
        p.drawRect(r);
    }

    // Black outline and inside.
    void pieno(std::initializer_list<QPoint> punti)
    {
        penna(1);
        p.setBrush(Qt::color1);
        p.drawPolygon(QPolygon(QVector<QPoint>(punti)));
    }

    void pienoEllisse(QRect r)
    {
        penna(1);
        p.setBrush(Qt::color1);
        p.drawEllipse(r);
    }

    // Angles in degrees, counter-clockwise from three o'clock.
    void arco(QRect r, int inizio, int ampiezza)
    {
        penna(1);
        p.setBrush(Qt::NoBrush);
        p.drawArc(r, inizio * kSedicesimiDiGrado, ampiezza * kSedicesimiDiGrado);
    }

    // A digit 1 to 4 in seven-segment strokes inside `box`.
    void cifra(int n, QRect box)
    {
        const QPoint alto(box.left(), box.top());
        const QPoint altoDx(box.right(), box.top());
        const QPoint medio(box.left(), box.center().y());
        const QPoint medioDx(box.right(), box.center().y());
        const QPoint basso(box.left(), box.bottom());
        const QPoint bassoDx(box.right(), box.bottom());
        switch (n) {
        case 1:
            linea(altoDx, bassoDx);
            break;
        case 2:
            spezzata({alto, altoDx, medioDx, medio, basso, bassoDx});
            break;
        case 3:
            spezzata({alto, altoDx, bassoDx, basso});
            linea(medio, medioDx);
            break;
        case 4:
            spezzata({alto, medio, medioDx});
            linea(altoDx, bassoDx);
            break;
        default:
            break;
        }
    }

private:
    void penna(int spessore)
    {
        QPen penna(Qt::color1, spessore + (maschera ? kAlone : 0));
        penna.setCapStyle(maschera ? Qt::RoundCap : Qt::SquareCap);
        penna.setJoinStyle(maschera ? Qt::RoundJoin : Qt::MiterJoin);
        p.setPen(penna);
    }

    QPainter& p;
    bool maschera;
};

// A small crosshair: arms of `braccio` pixels around the hot spot, a gap of `vuoto`.
void mirino(Tratto& t, QPoint c, int braccio, int vuoto)
{
    t.linea(c + QPoint(0, -braccio), c + QPoint(0, -vuoto));
    t.linea(c + QPoint(0, vuoto), c + QPoint(0, braccio));
    t.linea(c + QPoint(-braccio, 0), c + QPoint(-vuoto, 0));
    t.linea(c + QPoint(vuoto, 0), c + QPoint(braccio, 0));
}

// The roto-translation cursors: an arrow to the hot spot and the step number.
void rototrasla(Tratto& t, int passo)
{
    t.linea({12, 3}, {3, 12});
    t.spezzata({{8, 3}, {12, 3}, {12, 7}});
    t.cifra(passo, QRect(QPoint(10, 9), QPoint(14, 15)));
}

void misura(Tratto& t, int punto)
{
    mirino(t, {10, 11}, 7, 2);
    t.sagomaRettangolo(QRect(QPoint(4, 22), QPoint(29, 28)));
    for (int x = 8; x < 29; x += 4)
        t.linea({x, 22}, {x, 25});
    t.cifra(punto, QRect(QPoint(22, 4), QPoint(26, 12)));
}

struct Descrizione {
    int lato;
    QPoint caldo;
    // The image is its own mask: no white halo.
    bool propriaMaschera;
    void (*disegna)(Tratto&);
};

const Descrizione kCursori[cursori::kNumeroCursori] = {
    // pen: a pencil whose tip is the hot spot
    {kLatoGrande, {8, 23}, false, [](Tratto& t) {
         t.sagoma({{8, 23}, {10, 17}, {22, 5}, {26, 9}, {14, 21}});
         t.linea({10, 17}, {14, 21});
         t.linea({20, 7}, {24, 11});
         t.pieno({{8, 23}, {9, 20}, {11, 22}});
     }},
    // end point
    {kLatoGrande, {15, 16}, false, [](Tratto& t) {
         mirino(t, {15, 16}, 12, 4);
         t.sagomaRettangolo(QRect(QPoint(12, 13), QPoint(18, 19)));
     }},
    // tracing at right angles to the start element
    {kLatoGrande, {13, 10}, false, [](Tratto& t) {
         mirino(t, {13, 10}, 6, 0);
         t.linea({18, 26}, {30, 26});
         t.linea({24, 16}, {24, 26});
         t.spezzata({{24, 22}, {28, 22}, {28, 26}});
     }},
    // selection arrow
    {kLatoGrande, {11, 5}, false, [](Tratto& t) {
         t.sagoma({{11, 5}, {11, 22}, {15, 18}, {18, 25}, {21, 24}, {18, 17}, {23, 17}});
     }},
    // axis or side
    {kLatoGrande, {16, 16}, false, [](Tratto& t) {
         t.linea({2, 16}, {30, 16});
         t.linea({16, 10}, {16, 22});
         t.sagomaEllisse(QRect(QPoint(13, 13), QPoint(19, 19)));
     }},
    // centre
    {kLatoPiccolo, {7, 7}, false, [](Tratto& t) {
         t.sagomaEllisse(QRect(QPoint(2, 2), QPoint(12, 12)));
         mirino(t, {7, 7}, 3, 0);
     }},
    // zoom window: a lens with its handle ending on the hot spot
    {kLatoGrande, {28, 27}, false, [](Tratto& t) {
         t.sagomaEllisse(QRect(QPoint(4, 3), QPoint(20, 19)));
         t.linea({9, 11}, {15, 11});
         t.linea({12, 8}, {12, 14});
         t.linea({19, 18}, {28, 27}, 3);
     }},
    // origin: two axes from the hot spot
    {kLatoGrande, {10, 21}, false, [](Tratto& t) {
         t.linea({10, 21}, {10, 5});
         t.spezzata({{7, 8}, {10, 5}, {13, 8}});
         t.linea({10, 21}, {26, 21});
         t.spezzata({{23, 18}, {26, 21}, {23, 24}});
         t.sagomaEllisse(QRect(QPoint(8, 19), QPoint(12, 23)));
     }},
    // rotation
    {kLatoGrande, {16, 16}, false, [](Tratto& t) {
         t.arco(QRect(QPoint(7, 7), QPoint(25, 25)), 30, 270);
         t.pieno({{23, 22}, {20, 27}, {17, 22}});
         t.pienoEllisse(QRect(QPoint(15, 15), QPoint(17, 17)));
     }},
    // scaling: four arrows out of the centre
    {kLatoGrande, {16, 16}, false, [](Tratto& t) {
         t.linea({13, 13}, {6, 6});
         t.spezzata({{6, 11}, {6, 6}, {11, 6}});
         t.linea({19, 13}, {26, 6});
         t.spezzata({{21, 6}, {26, 6}, {26, 11}});
         t.linea({13, 19}, {6, 26});
         t.spezzata({{6, 21}, {6, 26}, {11, 26}});
         t.linea({19, 19}, {26, 26});
         t.spezzata({{21, 26}, {26, 26}, {26, 21}});
         t.sagomaRettangolo(QRect(QPoint(14, 14), QPoint(18, 18)));
     }},
    // mirror: a dashed axis through the hot spot between two triangles
    {kLatoGrande, {13, 19}, false, [](Tratto& t) {
         t.tratteggio({13, 3}, {13, 30}, 2, 4);
         t.pieno({{11, 12}, {11, 26}, {3, 26}});
         t.sagoma({{15, 12}, {15, 26}, {23, 26}});
     }},
    {kLatoPiccolo, {12, 3}, false, [](Tratto& t) { rototrasla(t, 1); }},
    {kLatoPiccolo, {12, 3}, false, [](Tratto& t) { rototrasla(t, 2); }},
    {kLatoPiccolo, {12, 3}, false, [](Tratto& t) { rototrasla(t, 3); }},
    {kLatoPiccolo, {12, 3}, false, [](Tratto& t) { rototrasla(t, 4); }},
    // stretch: a double arrow across a bar
    {kLatoPiccolo, {8, 7}, false, [](Tratto& t) {
         t.linea({1, 7}, {14, 7});
         t.spezzata({{4, 4}, {1, 7}, {4, 10}});
         t.spezzata({{11, 4}, {14, 7}, {11, 10}});
         t.linea({8, 3}, {8, 11});
     }},
    // tracing along the axis of the start element
    {kLatoGrande, {20, 11}, false, [](Tratto& t) {
         mirino(t, {20, 11}, 5, 0);
         t.tratteggio({2, 29}, {16, 15}, 2, 4);
     }},
    // intersection
    {kLatoGrande, {15, 15}, false, [](Tratto& t) {
         t.linea({5, 5}, {25, 25});
         t.linea({25, 5}, {5, 25});
         t.sagomaEllisse(QRect(QPoint(12, 12), QPoint(18, 18)));
     }},
    // perpendicular foot
    {kLatoGrande, {14, 20}, false, [](Tratto& t) {
         t.linea({3, 20}, {29, 20});
         t.linea({14, 20}, {14, 4});
         t.spezzata({{14, 16}, {18, 16}, {18, 20}});
     }},
    // tangent: a circle touching a line at the hot spot
    {kLatoGrande, {15, 13}, false, [](Tratto& t) {
         t.sagomaEllisse(QRect(QPoint(7, 13), QPoint(23, 29)));
         t.linea({3, 13}, {27, 13});
     }},
    // trim: lines brought to an edge
    {kLatoGrande, {5, 16}, true, [](Tratto& t) {
         t.linea({5, 3}, {5, 29}, 2);
         for (int y : {10, 16, 22}) {
             t.linea({8, y}, {27, y});
             t.spezzata({{11, y - 3}, {8, y}, {11, y + 3}});
         }
     }},
    // hole: an arrow down into a hole
    {kLatoGrande, {15, 26}, false, [](Tratto& t) {
         t.sagomaEllisse(QRect(QPoint(11, 22), QPoint(19, 29)));
         t.linea({15, 3}, {15, 19});
         t.spezzata({{12, 16}, {15, 19}, {18, 16}});
     }},
    // bucket fill: the drop falling from the bucket is the hot spot
    {kLatoGrande, {15, 17}, false, [](Tratto& t) {
         t.sagoma({{1, 4}, {11, 4}, {10, 14}, {2, 14}});
         t.arco(QRect(QPoint(2, 0), QPoint(10, 8)), 0, 180);
         t.linea({11, 6}, {15, 12});
         t.pienoEllisse(QRect(QPoint(13, 14), QPoint(17, 19)));
     }},
    // cut: scissors crossing at the hot spot
    {kLatoGrande, {15, 14}, false, [](Tratto& t) {
         t.linea({9, 3}, {19, 21});
         t.linea({21, 3}, {11, 21});
         t.sagomaEllisse(QRect(QPoint(16, 21), QPoint(23, 28)));
         t.sagomaEllisse(QRect(QPoint(7, 21), QPoint(14, 28)));
         t.pienoEllisse(QRect(QPoint(14, 13), QPoint(16, 15)));
     }},
    {kLatoGrande, {10, 11}, false, [](Tratto& t) { misura(t, 1); }},
    {kLatoGrande, {10, 11}, false, [](Tratto& t) { misura(t, 2); }},
    // lasso: a loop whose tail ends on the hot spot
    {kLatoGrande, {7, 25}, false, [](Tratto& t) {
         t.arco(QRect(QPoint(6, 3), QPoint(28, 17)), 0, 360);
         t.spezzata({{10, 15}, {8, 20}, {7, 25}});
     }},
};

QBitmap disegna(cursori::Cursore c, bool perMaschera)
{
    const Descrizione& d = kCursori[c];
    QBitmap bitmap(d.lato, d.lato);
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    Tratto tratto(painter, perMaschera && !d.propriaMaschera);
    d.disegna(tratto);
    if (perMaschera && !d.propriaMaschera) {
        // Thin and wide strokes are rasterised apart: the mask takes the image in too,
        // so that no image pixel falls outside it.
        painter.setPen(Qt::color1);
        painter.drawPixmap(0, 0, disegna(c, false));
    }
    return bitmap;
}

bool valido(cursori::Cursore c)
{
    return c >= 0 && c < cursori::kNumeroCursori;
}

}

namespace cursori {

int lato(Cursore c)
{
    return valido(c) ? kCursori[c].lato : 0;
}

QPoint puntoCaldoImmagine(Cursore c)
{
    return valido(c) ? kCursori[c].caldo : QPoint();
}

QPoint puntoCaldo(QPoint pixel, qreal rapporto)
{
    return QPoint(int(std::trunc(pixel.x() * rapporto)), int(std::trunc(pixel.y() * rapporto)));
}

QBitmap immagine(Cursore c)
{
    return valido(c) ? disegna(c, false) : QBitmap();
}

QBitmap maschera(Cursore c)
{
    return valido(c) ? disegna(c, true) : QBitmap();
}

QCursor cursore(Cursore c, qreal rapporto)
{
    if (!valido(c))
        return QCursor();
    // Scratch scenes are built often: the set is drawn once per screen ratio.
    static QHash<qreal, QVector<QCursor>> disegnati;
    QVector<QCursor>& serie = disegnati[rapporto];
    if (serie.isEmpty()) {
        serie.reserve(kNumeroCursori);
        for (int i = 0; i < kNumeroCursori; ++i) {
            const auto n = Cursore(i);
            const QPoint caldo = puntoCaldo(kCursori[i].caldo, rapporto);
            serie.append(QCursor(immagine(n), maschera(n), caldo.x(), caldo.y()));
        }
    }
    return serie.at(c);
}

}
