// How a polygon solid shows itself in the plan: its contours, measures, bounds, pick
// shape and painting (outline, holes, fills, cadastral colour codes, selection look).
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/nonstampato.h"
#include "core/utilitytavem.h"
#include "elements/ctiporetrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/fillpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QVector3D>

#include <cmath>

namespace {

// The pick band of an unselected polygon: the line's width plus this many screen pixels.
constexpr qreal kPixelBandaPoligono = 10;
// Below this many vertices a polygon has no plane of its own.
constexpr int kVerticiPiano = 3;

// The contours as the closed or open subpaths of one path.
QPainterPath percorsoContorni(const QList<QPolygonF>& contorni, bool chiuso)
{
    QPainterPath percorso;
    for (const QPolygonF& contorno : contorni) {
        // An empty contour has no first point to move to. Each remaining one begins with its own
        // moveTo, so no line joins two contours, and under the path's default odd-even rule one
        // lying inside another fills as a hole.
        if (contorno.isEmpty())
            continue;
        percorso.moveTo(contorno.first());
        for (qsizetype i = 1; i < contorno.size(); ++i)
            percorso.lineTo(contorno.at(i));
        if (chiuso)
            percorso.closeSubpath();
    }
    return percorso;
}

QList<qreal> altezzeLunghe(const QList<qreal>& altezze, qsizetype da, qsizetype n)
{
    // Returns exactly n heights starting at da, with zeros for the missing ones: {3, 4} with da =
    // 1 and n = 3 gives {4, 0, 0}. Callers keep n at zero or more, since mid() would read -1 as
    // "up to the end".
    QList<qreal> risultato = altezze.mid(da, n);
    while (risultato.size() < n)
        risultato.append(0);
    return risultato;
}

} // namespace

// ---- contours and measures ----------------------------------------------------------------

QList<QPolygonF> CTipoSolSpezRec::getContorni(bool inScena) const
{
    QList<QPolygonF> lista;
    const QPolygonF contorno = polygon();
    if (m_isSimple || m_listCountour.isEmpty()) {
        // Without a contour list the whole polygon is one contour, and the rounded path replaces
        // it only while m_arrotonda is set. The contours of a list are cut from the plain polygon,
        // never from the path.
        lista.append(m_arrotonda && m_path ? m_path->toFillPolygon() : contorno);
    } else {
        qsizetype inizio = 0;
        // Each entry is the index just past a contour's last vertex: {4, 8} on 8 vertices gives 0
        // to 3 and 4 to 7. A repeated entry adds an empty contour, so users of the list must cope
        // with one. Vertices after the last valid entry belong to no contour.
        for (int fine : m_listCountour) {
            // An entry past the outline or before the previous one names no contour.
            if (fine > contorno.size() || fine < inizio)
                continue;
            lista.append(contorno.mid(inizio, fine - inizio));
            inizio = fine;
        }
    }
    if (inScena) {
        for (QPolygonF& p : lista)
            p = mapToScene(p);
    }
    return lista;
}

QList<QList<qreal>> CTipoSolSpezRec::getQuoteContorni() const
{
    // Runs parallel to getContorni: list n holds the heights of contour n, one for each vertex.
    QList<QList<qreal>> lista;
    if (m_isSimple || m_listCountour.isEmpty()) {
        const QList<QPolygonF> forme = getContorni(false);
        const qsizetype n = forme.isEmpty() ? 0 : forme.first().size();
        // A rounded outline has more points than heights: its plane is worked out by the
        // builder against the polygon itself, so the heights here are only the base.
        lista.append(n == polygon().size() ? altezzeLunghe(mz, 0, n) : QList<qreal>(n, 0.0));
        return lista;
    }
    const qsizetype numero = polygon().size();
    qsizetype inizio = 0;
    for (int fine : m_listCountour) {
        // This must stay the same test as in getContorni. If one skipped an entry that the other
        // kept, the heights would shift onto the wrong contour.
        if (fine > numero || fine < inizio)
            continue;
        lista.append(altezzeLunghe(mz, inizio, fine - inizio));
        inizio = fine;
    }
    return lista;
}

QPolygonF CTipoSolSpezRec::poligonoMisurato() const
{
    // The path is used whenever there is one, without asking for m_arrotonda as getContorni does.
    // toFillPolygon turns its curves into short sides, so the number of points can differ from
    // polygon().
    return m_path ? m_path->toFillPolygon() : polygon();
}

void CTipoSolSpezRec::areaPerimetro()
{
    // Measures in scene coordinates, so the item's position, rotation and scale are included. The
    // results stay in the members, and intersecaLinea reads m_baricentro as it finds it: run this
    // again after the shape or the position changes.
    utility::areaPerimetro(mapToScene(poligonoMisurato()), m_chiuso, m_orario, m_baricentro, m_area, m_perimetro,
                           m_lunghezza);
}

QPointF CTipoSolSpezRec::baricentro()
{
    // Measures afresh instead of returning the stored point, and so refreshes the area, perimeter
    // and the other stored measures too.
    areaPerimetro();
    return m_baricentro;
}

QRectF CTipoSolSpezRec::getBox()
{
    // Spans the polygon's vertices only: no pick band and no rounded path, unlike boundingRect.
    return mapToScene(polygon()).boundingRect();
}

qreal CTipoSolSpezRec::superficieInclinata()
{
    const QPolygonF scena = mapToScene(poligonoMisurato());
    const QPolygonF contorno = polygon();
    qreal area = 0;
    qreal perimetro = 0;
    qreal lunghezza = 0;
    bool orario = false;
    QPointF centro;
    // The measures go into locals, so the stored ones stay untouched, and the outline is taken as
    // closed whatever m_chiuso says.
    utility::areaPerimetro(scena, true, orario, centro, area, perimetro, lunghezza);
    // The heights belong to the polygon's own vertices. If flattening a rounded path changed the
    // number of points they no longer match by index, and the flat area is returned.
    if (tipo3D() == dueDim || contorno.size() < kVerticiPiano || scena.size() != contorno.size())
        return area;
    // The plane through the first side and the highest-rising vertex: its normal's
    // vertical share is the ratio between the footprint and the true surface.
    const QVector3D p0(float(scena.at(0).x()), float(scena.at(0).y()), float(mz.value(0)));
    const QVector3D p1(float(scena.at(1).x()), float(scena.at(1).y()), float(mz.value(1)));
    QVector3D normale;
    // A vertex in line with the first side gives a null cross product and is passed over; the
    // first one that gives a usable normal ends the loop. The later vertices are not checked, so
    // the outline is taken to be planar.
    for (qsizetype i = 2; i < scena.size() && normale.length() <= 0; ++i) {
        const QVector3D pi(float(scena.at(i).x()), float(scena.at(i).y()), float(mz.value(i)));
        const QVector3D n = QVector3D::crossProduct(p1 - p0, pi - p0);
        if (n.length() > kZeroExt6)
            normale = n.normalized();
    }
    // With p0 (0,0,0), p1 (10,0,0) and a vertex (10,10,10), the normal's vertical share is 0.707,
    // so a footprint of 100 becomes about 141. A vertical plane, or no normal at all, gives a
    // share of 0, and the division is skipped.
    const qreal verticale = std::abs(normale.z());
    return verticale > kZeroExt6 ? area / verticale : area;
}

// ---- bounds and pick shape ----------------------------------------------------------------

qreal CTipoSolSpezRec::larghezzaBanda() const
{
    const MainWindow* win = myDocument();
    qreal pixelPenna = 0;
    if (win) {
        // A negative thickness index falls back to the first pen. An index past the list, or an
        // empty slot, leaves the pen at 0 pixels, so the band keeps its fixed part.
        const int indice = m_spessore < 0 ? 0 : m_spessore;
        if (indice < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(indice))
            pixelPenna = win->m_listSpessorePenne.at(indice)->spessorePixel();
    }
    const qreal zoom = std::abs(GraphicsView::zoomPrimaVista(scene()));
    // Gives the full width in scene units: a 2 pixel pen at zoom 0.5 makes (2 + 10) / 0.5 = 24.
    // The band thus covers the same pixels on screen at each zoom.
    return (pixelPenna + kPixelBandaPoligono) / (zoom > kScalaNulla ? zoom : 1);
}

QRectF CTipoSolSpezRec::boundingRect() const
{
    const auto* scena = dynamic_cast<const Scene*>(scene());
    if (scena && (scena->limitiAlContorno() || scena->stocreandoOggetto()))
        return limitiContorno();
    // The pick band's bounds without stroking the outline: a long outline would make
    // every repaint and index query pay for the stroke.
    QRectF limiti;
    for (const QPolygonF& contorno : getContorni(false))
        limiti |= contorno.boundingRect();
    // The stroke is centred on the line, so half its width lies on either side. The bounds must
    // contain shape(): they do with the stroker's default bevel joins, but mitre joins there would
    // stick out at sharp corners.
    const qreal meta = larghezzaBanda() / 2;
    return limiti.adjusted(-meta, -meta, meta, meta);
}

QPainterPath CTipoSolSpezRec::shape() const
{
    const MainWindow* win = myDocument();
    // In this mode the shape is the plain outline with its inside, without a band that depends on
    // the zoom.
    if (win && win->selezioneSenzaClick) {
        QPainterPath semplice;
        semplice.addPolygon(polygon());
        return semplice;
    }
    const QPainterPath contorni = percorsoContorni(getContorni(false), m_chiuso);
    if (win && win->renderOffScreen())
        return contorni;
    QPainterPathStroker tratto;
    tratto.setWidth(larghezzaBanda());
    const QPainterPath banda = tratto.createStroke(contorni);
    // Unselected, or while drawing, only the line can be picked, and a click inside reaches the
    // items below. Once selected, the inside belongs to the shape too, so the polygon can be
    // grabbed anywhere.
    if (!isSelected() || (win && win->modoDisegno))
        return banda;
    return contorni.united(banda);
}

// ---- painting -------------------------------------------------------------------------------

void CTipoSolSpezRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    // Every change below stays inside: a clip the caller set survives the painting.
    painter->save();
    // A print-only polygon is recognised by its very low opacity. While insidePicture holds, its
    // drawing is skipped, but the position marks at the end are not.
    const bool soloInStampa = opacity() <= elementoCurvo::kOpacitaSoloStampa && win && win->insidePicture();
    if (!soloInStampa) {
        const QList<QPolygonF> contorni = getContorni(false);
        QPainterPath fori;
        QPainterPath areaPiena;
        if (!m_isSimple) {
            const auto figli = childItems();
            for (QGraphicsItem* figlio : figli) {
                auto* foro =
                    figlio->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
                // A deleted hole can still be a child item, so it is passed over here; otherwise
                // it would go on cutting the fill.
                if (!foro || foro->deleted())
                    continue;
                const QPolygonF forma = foro->m_path ? foro->m_path->toFillPolygon() : foro->polygon();
                // The hole's points are in its own coordinates; mapToParent brings them into this
                // item's, where the painter works.
                fori.addPolygon(foro->mapToParent(forma));
                fori.closeSubpath();
            }
            const QPainterPath base = m_path ? *m_path : percorsoContorni(contorni, true);
            areaPiena = base.subtracted(fori);
        }
        QPainterPath contorno;
        if (m_chiuso) {
            contorno = percorsoContorni(contorni, true);
        } else {
            contorno.addPolygon(polygon());
        }
        QPen penna = pen();
        painter->setPen(penna);
        painter->setBrush(Qt::NoBrush);
        // The white ground is painted first, so that the fill, hatch and outline drawn later stay
        // visible on it.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
            painter->drawPath(contorno);
        }
        // The polygons the line fills run in: the rounded outline's pieces or the contours.
        const QVector<QPolygonF> poligoniFill =
            m_arrotonda && m_path ? m_path->toSubpathPolygons() : QVector<QPolygonF>(contorni.begin(), contorni.end());
        // Stays without a pattern when the line fills below have done the filling, so the final
        // drawPath adds just the outline and does not cover them.
        QBrush pennello;
        bool tipologiaDisegnata = false;
        bool saltaFori = false;
        const int tipo = tipoFill();
        if (m_fill && (tipo == diagonali || tipo == autocad)) {
            // The inner save and restore confine the clip and pen to the fill. If the clip stayed
            // on, it would cut off the outer half of the outline's stroke.
            painter->save();
            // Line fills are drawn line by line, so they need a clip to keep out of the holes.
            // Intersecting respects a clip the caller has already set.
            if (!m_isSimple)
                painter->setClipPath(areaPiena, Qt::IntersectClip);
            if (tipo == diagonali) {
                drawListPolDiagFill(painter, poligoniFill, m_fill, win);
            } else {
                painter->setPen(m_coloreArea);
                TracciaCampDiagPolyScalabile(painter, poligoniFill, m_fill, win);
            }
            painter->restore();
            saltaFori = m_isSimple;
        } else if (m_fill) {
            pennello = createFillBrush(this, m_fill, m_coloreArea, win, painter->worldTransform().inverted());
        } else if (m_tipologia > CTipoRetRec::kNessunaTipologia && win && win->visibiliPolDocfa
                   && m_tipo3D == dueDim) {
            // The cross-hatch keeps its screen size whatever the zoom or print scale.
            const QColor colore = CTipoRetRec::coloreTipologia(m_tipologia);
            pennello = QBrush(colore, Qt::CrossPattern);
            // The inverse cancels the painter's own scale: at a world scale of 4 the brush gets
            // 0.25, and the pattern comes out at 1. A print scale of 2 then doubles it.
            QTransform trasformazione = painter->worldTransform().inverted();
            trasformazione.scale(win->scalaStampa(), win->scalaStampa());
            pennello.setTransform(trasformazione);
            penna = QPen(colore);
            tipologiaDisegnata = true;
        }
        // A brush fills whatever path it is given, so the holes are taken out of the path itself.
        // The selection fill below uses this same cut outline when there is no m_path.
        if (!m_isSimple && !saltaFori)
            contorno = contorno.subtracted(fori);
        // A polygon with a cross-hatch keeps the pen in its category's colour; the others get the
        // usual outline pen.
        if (!tipologiaDisegnata)
            penna = elementoCurvo::pennaContorno(*this, painter, pen(), m_spessore);
        painter->setPen(penna);
        painter->setBrush(pennello);
        // When there is a path it takes precedence over the contours, whatever m_arrotonda says.
        if (m_path && !m_isSimple)
            painter->drawPath(m_path->subtracted(fori));
        else if (m_path)
            painter->drawPath(*m_path);
        else
            painter->drawPath(contorno);

        if (isSelected()) {
            QPen evidenza = bordiVisibili ? pen() : elementoCurvo::pennaContorno(*this, painter, pen(), m_spessore);
            // A cosmetic pen keeps its width in pixels at each zoom.
            evidenza.setCosmetic(true);
            const QColor selezione = win ? win->m_selectionColor : kColoreSelezioneRiserva;
            // With a path, the colour fills the path without a pen, and a thin line then follows
            // the contours. Without one, a single pass both fills and outlines.
            if (m_path) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(QBrush(selezione, Qt::SolidPattern));
                painter->drawPath(*m_path);
                evidenza.setWidthF(0);
                painter->setPen(evidenza);
                painter->setBrush(Qt::NoBrush);
                painter->drawPath(contorno);
            } else {
                painter->setPen(evidenza);
                painter->setBrush(QBrush(selezione, Qt::SolidPattern));
                painter->drawPath(contorno);
            }
        }
        if (visibileSoloInStampa())
            elementoCurvo::disegnaSoloInStampa(painter, boundingRect());
    }
    // Shows the item's origin, pick shape and bounds. It stands outside the print-only test, so it
    // also appears when the polygon itself was skipped.
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::blue));
        painter->drawEllipse(QRectF(-kRaggioOrigine, -kRaggioOrigine, 2 * kRaggioOrigine, 2 * kRaggioOrigine));
        painter->drawPath(shape());
        painter->setPen(QPen(Qt::green));
        painter->drawRect(boundingRect());
    }
    painter->restore();
}
