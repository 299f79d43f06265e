#include "RemoveHidden/agganciovr.h"

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace {

// Field widths of the read-out; feet with fractions need more room, left-aligned.
constexpr int kCampoCoordinateVR = 10;
constexpr int kCampoLunghezzeVR = 8;
constexpr int kCampoCoordinatePiediVR = -14;
constexpr int kCampoLunghezzePiediVR = -12;
constexpr int kCampoAngoloVR = 8;

// The window around the cursor, in scene units, and where a stored point is drawn.
struct FinestraAggancioVR {
    QPointF centro;
    qreal semilato;
    // The drawing puts a stored (x, y) at (−scala·x, −scala·y).
    double scala;

    bool prende(double x, double y, qreal& ax, qreal& ay) const
    {
        const qreal px = -scala * x;
        const qreal py = -scala * y;
        if (std::fabs(px - centro.x()) < semilato && std::fabs(py - centro.y()) < semilato) {
            ax = px;
            ay = py;
            return true;
        }
        return false;
    }
};

bool agganciaFacce(const FinestraAggancioVR& f, const PoligonoVR* facce, int32_t numero, qreal& x, qreal& y)
{
    if (!facce)
        return false;
    for (int32_t i = 0; i < numero; ++i) {
        const PoligonoVR& faccia = facce[i];
        if (faccia.cancellato || !faccia.contorni)
            continue;
        for (int32_t c = 0; c < faccia.numContorni; ++c) {
            const ClipContour& contorno = faccia.contorni[c];
            if (!contorno.vertici)
                continue;
            for (int32_t v = 0; v < contorno.numVertici; ++v) {
                if (f.prende(contorno.vertici[v].x, contorno.vertici[v].y, x, y))
                    return true;
            }
        }
    }
    return false;
}

bool agganciaSegmenti(const FinestraAggancioVR& f, const SegmentoVR* segmenti, int32_t numero, qreal& x, qreal& y)
{
    if (!segmenti)
        return false;
    for (int32_t i = 0; i < numero; ++i) {
        if (f.prende(segmenti[i].x1, segmenti[i].y1, x, y) || f.prende(segmenti[i].x2, segmenti[i].y2, x, y))
            return true;
    }
    return false;
}

// The united section figures, then the section chains that did not close.
bool agganciaPuntoVRSezioni(const FinestraAggancioVR& f, qreal& x, qreal& y)
{
    return agganciaFacce(f, sezioniVR, numSezioniVR, x, y)
           || agganciaSegmenti(f, segmentiApertiVR, numSegmentiApertiVR, x, y);
}

} // namespace

bool agganciaPuntoVR(const QPointF& p, qreal& x, qreal& y, qreal tolleranza, bool soloSezioni)
{
    // Compared where the drawing put the points, so that the cursor lands on the lines
    // the user sees whatever scale the view was stored with.
    const FinestraAggancioVR f{p, tolleranza, scalaVR};
    switch (modoVR) {
    case 0:
        if (!soloSezioni && agganciaFacce(f, poligoniVR, numPoligoniVR, x, y))
            return true;
        return agganciaSegmenti(f, segmentiVR, numSegmentiVR, x, y);
    case 1:
        if (!soloSezioni && agganciaFacce(f, poligoniDisegnoVR, numPoligoniDisegnoVR, x, y))
            return true;
        return agganciaPuntoVRSezioni(f, x, y);
    case 2: {
        const bool uniti = getUnioneReale();
        if (!soloSezioni
            && agganciaFacce(f, uniti ? poligoniUnitiVR : poligoniVisibiliVR,
                             uniti ? numPoligoniUnitiVR : numPoligoniVisibiliVR, x, y))
            return true;
        return agganciaPuntoVRSezioni(f, x, y);
    }
    default:
        return false;
    }
}

bool agganciaPuntoVR(const QPointF& p, qreal& x, qreal& y, MainWindow* win, QGraphicsScene* scena)
{
    if (!win)
        return false;
    // The snap radius is in pixels: in scene units it follows the view's zoom.
    qreal pixel = 1;
    if (scena && !scena->views().isEmpty()) {
        const qreal scalaVista = scena->views().constFirst()->transform().m11();
        if (std::isfinite(scalaVista) && scalaVista != 0)
            pixel = 1 / std::fabs(scalaVista);
    }
    // Face vertices count only while the faces are drawn: the choice in the strip, and
    // the view held (a document stored with the section alone has no faces to show).
    const bool soloSezioni = soloSezione || (win->ui && win->ui->comboBox_Sez_Prosp
                                             && win->ui->comboBox_Sez_Prosp->currentIndex() != 0);
    return agganciaPuntoVR(p, x, y, win->gPOG.epsAggPix * pixel, soloSezioni);
}

QString testoCoordinateVR(const QPointF& ancora, const QPointF& cursore, const MyFormatter& coordinate,
                          const MyFormatter& angoli, bool piediFrazionari)
{
    const double dx = cursore.x() - ancora.x();
    const double dy = cursore.y() - ancora.y();
    const double l = std::sqrt(dx * dx + dy * dy);
    // y grows downwards in the scene: the angle is taken with it upwards.
    double angolo = dy != 0 ? std::atan((ancora.y() - cursore.y()) / dx) * kGradiPerRadiante : 0.0;
    if (dx < 0)
        angolo += kMezzoGiro;
    if (angolo < 0)
        angolo += kGiro;

    const int campoXY = piediFrazionari ? kCampoCoordinatePiediVR : kCampoCoordinateVR;
    const int campo = piediFrazionari ? kCampoLunghezzePiediVR : kCampoLunghezzeVR;
    const int decimali = coordinate.numeroDecimali();
    const auto xy = [&](double v) { return coordinate.formatReal(v, campoXY, decimali); };
    const auto lunghezza = [&](double v) { return coordinate.formatReal(v, campo, decimali); };
    return QStringLiteral("x: ") + xy(cursore.x()) + QStringLiteral(" y: ") + xy(-cursore.y())
           + QStringLiteral(" z: ") + lunghezza(0) + QStringLiteral(" |") + QStringLiteral(" l: ") + lunghezza(l)
           + QStringLiteral(" a: ") + angoli.formatReal(angolo, kCampoAngoloVR, angoli.numeroDecimali())
           + QStringLiteral(" |") + QStringLiteral(" \u2206x: ") + lunghezza(dx) + QStringLiteral(" \u2206y: ")
           + lunghezza(ancora.y() - cursore.y());
}
