#include "styles/famigliediagonali.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace famiglieDiagonali {

namespace {

QVector<qreal> trattiniTipo(const MainWindow* win, int indice)
{
    if (!win || indice < 0 || indice >= win->m_listTipoLinea.size() || !win->m_listTipoLinea.at(indice))
        return {};
    return *win->m_listTipoLinea.at(indice)->dashPattern();
}

qreal larghezzaPenna(const MainWindow* win, int spessore, Larghezza modo)
{
    if (modo == Larghezza::Indice)
        return qMax(0, spessore);
    if (!win || spessore < 0 || spessore >= win->m_listSpessorePenne.size() || !win->m_listSpessorePenne.at(spessore))
        return 0;
    return win->pixelCm() * win->m_listSpessorePenne.at(spessore)->spessorePixel()
           / CSpessoreLinee::kPixelCmRiferimento;
}

// A line type's dashes (centimetres) as the dashes of a pen `larghezza` pixels wide,
// since Qt counts dashes in pen widths; `periodo` gets the length in pixels after which
// they repeat. A pattern of odd length goes through twice, as a pen needs; a length counts
// by its size, as the drawing's own fills take it.
QVector<qreal> trattiniPenna(const QVector<qreal>& trattiniCm, qreal pixelPerCm, qreal larghezza, qreal& periodo)
{
    periodo = 0;
    QVector<qreal> trattini;
    trattini.reserve(trattiniCm.size() * 2);
    for (qreal cm : trattiniCm) {
        const qreal pixel = std::isfinite(cm) ? std::abs(cm) * pixelPerCm : 0;
        trattini << pixel;
        periodo += pixel;
    }
    if (trattini.size() % 2 != 0) {
        trattini << trattini;
        periodo *= 2;
    }
    // A zero-width pen is a one-pixel one to Qt.
    const qreal unita = larghezza > 0 ? larghezza : 1.0;
    for (qreal& t : trattini)
        t /= unita;
    return trattini;
}

}

void disegna(QPainter& painter, const QPolygonF& poligono, const CTipoDiagonaleFill& fill, const MainWindow* win,
             const Scale& scale)
{
    const QPen base = painter.pen();
    for (const CTipoTratteggioDiagonale* famiglia : fill.diag) {
        if (!famiglia)
            continue;
        QPen penna = base;
        penna.setWidthF(larghezzaPenna(win, famiglia->spessore, scale.larghezza));
        penna.setColor(famiglia->colore);
        qreal periodo = 0;
        const QVector<qreal> trattiniCm = trattiniTipo(win, famiglia->m_listTipoLinea);
        const QVector<qreal> trattini = trattiniPenna(trattiniCm, scale.trattini, penna.widthF(), periodo);
        if (trattini.isEmpty() || !(periodo > 0)) {
            penna.setStyle(Qt::SolidLine);
            periodo = 0;
        } else {
            penna.setDashPattern(trattini);
        }
        painter.setPen(penna);
        utility::Hatch_Poligon(painter, poligono, famiglia->passo * scale.passo, famiglia->offSet * scale.passo,
                               periodo, qDegreesToRadians(famiglia->angolo));
    }
    painter.setPen(base);
}

QPolygonF angoli(const QRectF& rettangolo)
{
    return QPolygonF({rettangolo.topLeft(), rettangolo.topRight(), rettangolo.bottomRight(), rettangolo.bottomLeft()});
}

}
