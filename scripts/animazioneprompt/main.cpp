// The frames of the start prompt's animation: a small house plan drawn wall by wall on a
// drafting sheet, then its doors and windows, then the program's name. Writes
// f00.png … f55.png into the folder given as the only argument.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLarghezza = 808;
constexpr int kAltezza = 332;
constexpr int kFotogrammi = 56;
// The walls grow over these frames, the openings and the name follow.
constexpr int kFineMuri = 32;
constexpr int kFineAperture = 40;
constexpr int kInizioNome = 36;
constexpr int kFineNome = 48;

const QColor kFoglio(0xf4, 0xf1, 0xe8);
const QColor kGriglia(0xd9, 0xdf, 0xe6);
const QColor kMuro(0x1f, 0x4e, 0x79);
const QColor kApertura(0xb0, 0x3a, 0x2e);
const QColor kTesto(0x2e, 0x3b, 0x4e);

// The plan in pixels: outer walls, then inner ones.
const QVector<QLineF> kMuri = {
    {40, 40, 380, 40},   {380, 40, 380, 290}, {380, 290, 40, 290}, {40, 290, 40, 40},
    {200, 40, 200, 180}, {40, 180, 300, 180}, {300, 180, 300, 290},
};
constexpr qreal kSpessoreMuro = 9;

// Door swings: hinge, leaf length, start angle and sweep in degrees.
struct Porta {
    QPointF cerniera;
    qreal anta;
    qreal inizio;
    qreal ampiezza;
};
const QVector<Porta> kPorte = {
    {{120, 180}, 40, 0, 90},
    {{300, 220}, 40, 90, 90},
    {{200, 120}, 40, 270, 90},
};
// Windows on the outer walls.
const QVector<QLineF> kFinestre = {
    {90, 40, 150, 40}, {260, 40, 330, 40}, {380, 90, 380, 150}, {120, 290, 190, 290}, {40, 220, 40, 260},
};

qreal lunghezzaTotale()
{
    qreal totale = 0;
    for (const QLineF& m : kMuri)
        totale += m.length();
    return totale;
}

void disegnaFoglio(QPainter& p)
{
    p.fillRect(0, 0, kLarghezza, kAltezza, kFoglio);
    p.setPen(QPen(kGriglia, 1));
    for (int x = 0; x <= kLarghezza; x += 20)
        p.drawLine(x, 0, x, kAltezza);
    for (int y = 0; y <= kAltezza; y += 20)
        p.drawLine(0, y, kLarghezza, y);
}

// The walls up to `frazione` of their total length, in drawing order.
void disegnaMuri(QPainter& p, qreal frazione)
{
    qreal resto = frazione * lunghezzaTotale();
    p.setPen(QPen(kMuro, kSpessoreMuro, Qt::SolidLine, Qt::SquareCap));
    for (const QLineF& m : kMuri) {
        if (resto <= 0)
            break;
        const qreal parte = std::min(resto, m.length());
        QLineF tratto = m;
        tratto.setLength(parte);
        p.drawLine(tratto);
        resto -= parte;
    }
}

// Openings cut into the walls and their symbols, `frazione` of the way drawn.
void disegnaAperture(QPainter& p, qreal frazione)
{
    if (frazione <= 0)
        return;
    for (const QLineF& f : kFinestre) {
        p.setPen(QPen(kFoglio, kSpessoreMuro - 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(f);
        p.setPen(QPen(kApertura, 2));
        QLineF vetro = f;
        vetro.setLength(f.length() * frazione);
        p.drawLine(vetro);
    }
    for (const Porta& porta : kPorte) {
        const QLineF anta = QLineF::fromPolar(porta.anta, porta.inizio).translated(porta.cerniera);
        QLineF vano = QLineF::fromPolar(porta.anta, porta.inizio + porta.ampiezza).translated(porta.cerniera);
        p.setPen(QPen(kFoglio, kSpessoreMuro - 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(anta);
        p.setPen(QPen(kApertura, 2));
        p.drawLine(vano);
        const QRectF cerchio(porta.cerniera.x() - porta.anta, porta.cerniera.y() - porta.anta, 2 * porta.anta,
                             2 * porta.anta);
        QPainterPath arco;
        arco.arcMoveTo(cerchio, porta.inizio);
        arco.arcTo(cerchio, porta.inizio, porta.ampiezza * frazione);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arco);
    }
}

void disegnaNome(QPainter& p, qreal frazione)
{
    if (frazione <= 0)
        return;
    QColor colore = kTesto;
    colore.setAlphaF(frazione);
    p.setPen(colore);
    // Sizes in pixels: the frames do not depend on the screen they are painted for.
    QFont titolo(QStringLiteral("DejaVu Sans"));
    titolo.setPixelSize(42);
    titolo.setBold(true);
    p.setFont(titolo);
    p.drawText(QRectF(410, 90, 390, 70), Qt::AlignCenter, QStringLiteral("Tavem.Cad 26"));
    QFont sottotitolo(QStringLiteral("DejaVu Sans"));
    sottotitolo.setPixelSize(18);
    p.setFont(sottotitolo);
    p.drawText(QRectF(410, 170, 390, 40), Qt::AlignCenter, QStringLiteral("BIM progettazione architettonica"));
    QColor linea = kApertura;
    linea.setAlphaF(frazione);
    p.setPen(QPen(linea, 3));
    p.drawLine(QLineF(470, 160, 470 + 270 * frazione, 160));
}

qreal avanzamento(int fotogramma, int inizio, int fine)
{
    return std::clamp(qreal(fotogramma - inizio) / qreal(fine - inizio), 0.0, 1.0);
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: animazioneprompt FOLDER\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral(".")))
        return 1;
    for (int f = 0; f < kFotogrammi; ++f) {
        QImage immagine(kLarghezza, kAltezza, QImage::Format_RGB32);
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        disegnaFoglio(p);
        disegnaMuri(p, avanzamento(f, 0, kFineMuri));
        disegnaAperture(p, avanzamento(f, kFineMuri, kFineAperture));
        disegnaNome(p, avanzamento(f, kInizioNome, kFineNome));
        p.end();
        const QString nome = cartella.filePath(QStringLiteral("f%1.png").arg(f, 2, 10, QLatin1Char('0')));
        if (!immagine.save(nome))
            return 1;
    }
    return 0;
}
