// The four-point warp of a raster image: the image's corners (top-left, top-right,
// bottom-right, bottom-left) go to the four corners of a destination quadrilateral. Each
// of the two axes is measured on its own, through the pencil of lines of the vanishing
// point of a pair of opposite sides, or by distance from a side where the pair is
// parallel; positions along a side scale linearly. It is not a projective transform.
//
// Destination space is the scene divided by N (N = natural scale / 100): one unit of it is
// one pixel of the result, which is placed back at N scene units per pixel.
#ifndef DEFORMALINEARE_H
#define DEFORMALINEARE_H

#include <QPointF>
#include <QPolygonF>
#include <QtGlobal>

class CTipoPixmapRec;
class CTipoSolSpezRec;
class MainWindow;
class QImage;
class QTransform;

class DeformaLineare
{
public:
    // Above this the result is refused rather than allocated (bytes of its pixels).
    static constexpr qint64 kByteMassimiRisultato = qint64(512) * 1024 * 1024;

    explicit DeformaLineare(MainWindow* win);

    // Takes the source corners (scene) and the first four vertices of `solSpez` mapped to
    // destination space, then computes the warp. False when the scale is unusable or the
    // diagonals of either quadrilateral are parallel (nothing can be mapped).
    bool PreparaAttaccoInverso(CTipoPixmapRec* pixMap, CTipoSolSpezRec* solSpez, const QPolygonF& polyOrigine,
                               const QPolygonF& polyDestinazione);
    // The same from points already in their spaces: four source corners (scene) and four
    // destination corners (destination space).
    bool impostaQuadrilateri(const QPolygonF& sorgente, const QPolygonF& destinazione);

    // The pixel box of the result in destination space: (minX, minY) and the truncated
    // width and height.
    QPointF origineRisultato() const { return QPointF(m_minX, m_minY); }
    int larghezzaRisultato() const;
    int altezzaRisultato() const;

    // The warped picture of `sorgente` (whose item transform places it in the scene),
    // pixel (i, j) taken from the source point of the destination point (minX + i,
    // minY + j); what falls outside the source, transparent source pixels and pixels of
    // exactly light grey (192, 192, 192) are transparent.
    QImage RiempiPixmap(const QImage& sorgente, const QTransform& scenaDaSorgente, QPointF offsetSorgente) const;

    // Builds the result element on the current floor, placed at N·(minX, minY) with N
    // scene units per pixel; null (with a message) when the result would be empty or
    // larger than kByteMassimiRisultato. Needs a successful preparation first.
    CTipoPixmapRec* Trasforma4punti(CTipoPixmapRec* pixMap);

    // Destination point to source point, in place.
    void TrasformaPuntoLineare(double& x, double& y) const;

private:
    // Per quadrilateral and axis: parallel flag, vanishing point, unit side and normal.
    struct Asse {
        bool parallelo = false;
        QPointF fuga;
        QPointF u;
        QPointF n;
        qreal azimut = 0;
        qreal totale = 0;
    };
    struct Quadrilatero {
        QPointF q[4];
        Asse a;
        Asse b;
    };

    // Fills the axes of `quad`; false when its diagonals are parallel.
    static bool CalcolaAttacco(Quadrilatero& quad);
    static qreal coordinataA(const Quadrilatero& quad, QPointF p);
    static qreal coordinataB(const Quadrilatero& quad, QPointF p);

    MainWindow* m_win;
    qreal m_scalaNaturale = 0;   // N
    Quadrilatero m_dest;
    Quadrilatero m_sorg;
    qreal m_rA = 0;
    qreal m_rB = 0;
    qreal m_minX = 0;
    qreal m_minY = 0;
    qreal m_maxX = 0;
    qreal m_maxY = 0;
};

#endif // DEFORMALINEARE_H
