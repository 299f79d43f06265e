#include "editing/deformalineare.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "elements/ctiposolspezrec.h"

#include <QImage>
#include <QPixmap>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace {

// Two directions closer to parallel than this do not meet.
constexpr qreal kParallelismo = 1e-6;
// The length of the second point of a line drawn along a parallel side.
constexpr qreal kLunghezzaRetta = 1000000;
constexpr qreal kScalaRiferimento = 100;
// What the warp leaves light grey turns transparent: the light grey of the source too.
constexpr QRgb kGrigioChiaro = 0xFFC0C0C0;
constexpr int kByteDiPixel = 4;
// Rounding of the map, in source pixels.
constexpr qreal kArrotondamento = 1e-6;

qreal vettoriale(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

qreal scalare(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

bool paralleli(QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    return std::abs(vettoriale(p2 - p1, p4 - p3)) < kParallelismo;
}

// Where the line p1p2 meets the line p3p4; (0, 0) when they are parallel.
QPointF incontro(QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    const QPointF d1 = p2 - p1;
    const QPointF d2 = p4 - p3;
    const qreal den = vettoriale(d1, d2);
    if (std::abs(den) < kParallelismo)
        return QPointF(0, 0);
    const qreal t = vettoriale(p3 - p1, d2) / den;
    return p1 + t * d1;
}

// The side direction from `da` towards `verso` as an azimuth from +y towards +x, with
// its unit vector and the normal the coordinates are measured along.
void direzione(QPointF da, QPointF verso, qreal& azimut, QPointF& u, QPointF& n)
{
    const QPointF d = verso - da;
    azimut = std::atan2(d.x(), d.y());
    if (azimut < 0)
        azimut += 2 * M_PI;
    // u = (sin θ, cos θ) and n = (cos θ, −sin θ), taken from the side itself so that sides
    // along the axes stay exact.
    const qreal lunghezza = std::hypot(d.x(), d.y());
    u = lunghezza > 0 ? d / lunghezza : QPointF(0, 0);
    n = QPointF(u.y(), -u.x());
}

// The signed distance from `origine` to `z` along the line origine→verso.
qreal distanzaSegnata(QPointF origine, QPointF verso, QPointF z)
{
    const QPointF d = verso - origine;
    const qreal lunghezza = std::hypot(d.x(), d.y());
    return lunghezza > 0 ? scalare(z - origine, d) / lunghezza : 0;
}

} // namespace

DeformaLineare::DeformaLineare(MainWindow* win)
    : m_win(win)
{
}

bool DeformaLineare::CalcolaAttacco(Quadrilatero& quad)
{
    const QPointF* q = quad.q;
    quad.a = Asse();
    quad.b = Asse();
    quad.a.parallelo = paralleli(q[0], q[1], q[2], q[3]);
    if (quad.a.parallelo) {
        direzione(q[1], q[0], quad.a.azimut, quad.a.u, quad.a.n);
        quad.a.totale = scalare(q[2] - q[1], quad.a.n);
    } else {
        quad.a.fuga = incontro(q[0], q[1], q[2], q[3]);
        quad.a.totale = std::hypot(q[3].x() - q[0].x(), q[3].y() - q[0].y());
    }
    quad.b.parallelo = paralleli(q[0], q[3], q[1], q[2]);
    if (quad.b.parallelo) {
        direzione(q[3], q[0], quad.b.azimut, quad.b.u, quad.b.n);
        quad.b.totale = scalare(q[2] - q[3], quad.b.n);
    } else {
        quad.b.fuga = incontro(q[0], q[3], q[1], q[2]);
        quad.b.totale = std::hypot(q[3].x() - q[2].x(), q[3].y() - q[2].y());
    }
    return !paralleli(q[0], q[2], q[1], q[3]);
}

qreal DeformaLineare::coordinataA(const Quadrilatero& quad, QPointF p)
{
    if (quad.a.parallelo)
        return scalare(p - quad.q[1], quad.a.n);
    const QPointF z = incontro(quad.a.fuga, p, quad.q[0], quad.q[3]);
    return distanzaSegnata(quad.q[0], quad.q[3], z);
}

qreal DeformaLineare::coordinataB(const Quadrilatero& quad, QPointF p)
{
    if (quad.b.parallelo)
        return scalare(quad.q[1] - p, quad.b.n);
    const QPointF z = incontro(quad.b.fuga, p, quad.q[2], quad.q[3]);
    return distanzaSegnata(quad.q[2], quad.q[3], z);
}

bool DeformaLineare::impostaQuadrilateri(const QPolygonF& sorgente, const QPolygonF& destinazione)
{
    if (sorgente.size() < 4 || destinazione.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        m_sorg.q[i] = sorgente.at(i);
        m_dest.q[i] = destinazione.at(i);
    }
    const bool destinazioneValida = CalcolaAttacco(m_dest);
    const bool sorgenteValida = CalcolaAttacco(m_sorg);
    m_rA = m_sorg.a.totale / m_dest.a.totale;
    m_rB = m_sorg.b.totale / m_dest.b.totale;
    m_minX = m_maxX = m_dest.q[0].x();
    m_minY = m_maxY = m_dest.q[0].y();
    for (const QPointF& p : m_dest.q) {
        m_minX = qMin(m_minX, p.x());
        m_maxX = qMax(m_maxX, p.x());
        m_minY = qMin(m_minY, p.y());
        m_maxY = qMax(m_maxY, p.y());
    }
    return destinazioneValida && sorgenteValida;
}

bool DeformaLineare::PreparaAttaccoInverso(CTipoPixmapRec*, CTipoSolSpezRec* solSpez, const QPolygonF& polyOrigine,
                                           const QPolygonF& polyDestinazione)
{
    m_scalaNaturale = m_win ? m_win->gPOF.scalaNaturale / kScalaRiferimento : 0;
    if (!solSpez || !(m_scalaNaturale > 0) || !std::isfinite(m_scalaNaturale))
        return false;
    // The vertices where the plan shows them, shrunk to one unit per pixel of the result.
    QPolygonF destinazione;
    for (int i = 0; i < qMin(4, int(polyDestinazione.size())); ++i)
        destinazione << solSpez->mapToScene(polyDestinazione.at(i)) / m_scalaNaturale;
    return impostaQuadrilateri(polyOrigine, destinazione);
}

int DeformaLineare::larghezzaRisultato() const
{
    return int(m_maxX - m_minX);
}

int DeformaLineare::altezzaRisultato() const
{
    return int(m_maxY - m_minY);
}

void DeformaLineare::TrasformaPuntoLineare(double& x, double& y) const
{
    const QPointF p(x, y);
    const qreal a = coordinataA(m_dest, p) * m_rA;
    const qreal b = coordinataB(m_dest, p) * m_rB;
    const QPointF* s = m_sorg.q;
    QPointF a1, a2, b1, b2;
    if (m_sorg.a.parallelo) {
        a1 = s[1] + a * m_sorg.a.n;
        a2 = a1 + kLunghezzaRetta * m_sorg.a.u;
    } else {
        a1 = s[0] + (a / m_sorg.a.totale) * (s[3] - s[0]);
        a2 = m_sorg.a.fuga;
    }
    if (m_sorg.b.parallelo) {
        b1 = s[1] - b * m_sorg.b.n;
        b2 = b1 + kLunghezzaRetta * m_sorg.b.u;
    } else {
        b1 = s[2] + (b / m_sorg.b.totale) * (s[3] - s[2]);
        b2 = m_sorg.b.fuga;
    }
    const QPointF risultato = incontro(a1, a2, b1, b2);
    x = risultato.x();
    y = risultato.y();
}

QImage DeformaLineare::RiempiPixmap(const QImage& sorgente, const QTransform& scenaDaSorgente,
                                    QPointF offsetSorgente) const
{
    const int w = larghezzaRisultato();
    const int h = altezzaRisultato();
    QImage risultato(w, h, QImage::Format_ARGB32);
    if (risultato.isNull())
        return risultato;
    risultato.fill(Qt::transparent);
    const QImage src = sorgente.convertToFormat(QImage::Format_ARGB32);
    const int larghezzaSrc = src.width();
    const int altezzaSrc = src.height();
    // Scene to the picture's own pixels: the element's whole placement, its turn included.
    const QTransform pixelDaScena = scenaDaSorgente.inverted() * QTransform::fromTranslate(-offsetSorgente.x(),
                                                                                            -offsetSorgente.y());
    for (int j = 0; j < h; ++j) {
        auto* riga = reinterpret_cast<QRgb*>(risultato.scanLine(j));
        for (int i = 0; i < w; ++i) {
            double x = i + m_minX;
            double y = j + m_minY;
            TrasformaPuntoLineare(x, y);
            // A point that falls on a pixel's edge within rounding belongs to that pixel.
            const QPointF p = pixelDaScena.map(QPointF(x, y)) + QPointF(kArrotondamento, kArrotondamento);
            // Not-a-number fails every comparison and stays transparent.
            if (!(p.x() >= 0 && p.x() <= larghezzaSrc && p.y() >= 0 && p.y() <= altezzaSrc))
                continue;
            const int colonna = int(p.x());
            const int rigaSrc = int(p.y());
            if (colonna >= larghezzaSrc || rigaSrc >= altezzaSrc)
                continue;
            const QRgb pixel = reinterpret_cast<const QRgb*>(src.constScanLine(rigaSrc))[colonna];
            if (qAlpha(pixel) != 0 && pixel != kGrigioChiaro)
                riga[i] = pixel;
        }
    }
    return risultato;
}

CTipoPixmapRec* DeformaLineare::Trasforma4punti(CTipoPixmapRec* pixMap)
{
    CTipoLucRec* piano = m_win ? m_win->currentLayer() : nullptr;
    if (!pixMap || !piano || !(m_scalaNaturale > 0))
        return nullptr;
    const qreal larghezza = m_maxX - m_minX;
    const qreal altezza = m_maxY - m_minY;
    // The result has as many pixels as the destination box has units: a box drawn at a
    // large scale would ask for more memory than there is.
    if (!(larghezza * altezza * kByteDiPixel <= qreal(kByteMassimiRisultato))) {
        utility::alertMessage(QObject::tr("L'immagine deformata sarebbe di %1 × %2 pixel: è troppo grande")
                                  .arg(qint64(larghezza))
                                  .arg(qint64(altezza)));
        return nullptr;
    }
    if (larghezzaRisultato() < 1 || altezzaRisultato() < 1) {
        utility::alertMessage(QObject::tr("II punti di attacco non sono corretti"));
        return nullptr;
    }
    const QImage immagine = RiempiPixmap(pixMap->pixmap().toImage(), pixMap->sceneTransform(), pixMap->offset());
    if (immagine.isNull()) {
        utility::alertMessage(QObject::tr("Memoria insufficiente per l'immagine deformata"));
        return nullptr;
    }
    auto* risultato = nuovaImmagine::crea(QPixmap::fromImage(immagine), piano, m_win);
    risultato->setTransform(QTransform::fromScale(m_scalaNaturale, m_scalaNaturale));
    risultato->setPos(piano->mapFromScene(QPointF(m_minX, m_minY) * m_scalaNaturale));
    return risultato;
}
