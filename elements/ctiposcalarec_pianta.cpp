// The stair in the plan: its symbol (treads, walking arrow, landing marks, the cut after
// the visible treads), its pick shape, nine grips, three measure labels, tracing from its
// edges, its conversion into lines, its geometric transforms and its measure text.
#include "elements/ctiposcalarec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/aggancioelementi.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/etichettefiglie.h"
#include "elements/segmentiesplosi.h"
#include "elements/testomisure.h"
#include "scene/graphicsview.h"
#include "scene/labelgraphics.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

#include <cmath>

namespace {

// Grips: centre, the four edge midpoints, the four corners.
enum GripScala {
    // These values are the indices stored in the grips. posizioneGrip and rettangoloConGrip switch
    // on them, and kNumeroGrip must stay one above the last, now 8, because creaGrip loops up to
    // it.
    kGripScalaCentro = 0, kGripScalaSinistra, kGripScalaDestra, kGripScalaAlto, kGripScalaBasso,
    kGripScalaAltoSinistra, kGripScalaAltoDestra, kGripScalaBassoDestra, kGripScalaBassoSinistra
};
// Stored in each label with setIndex; impostaEtichetta reads it back to choose the text and the
// place.
enum EtichettaScala { kEtichettaScalaMisure = 0, kEtichettaScalaAlto = 1, kEtichettaScalaSinistra = 2 };
// Arrowheads are strokes of this length on each axis.
constexpr qreal kPuntaFreccia = 20;
// The main arrow ends half a tread past the last tread line.
constexpr qreal kMezzaPedata = 0.5;
// The stair is picked within this many screen pixels of its border.
constexpr qreal kBandaScalaPixel = 10;
// A trace starts from an edge when its start lies in this band (screen pixels) along it.
constexpr qreal kFasciaTracciaScala = 10;
// The origin marker of the debug display.
constexpr qreal kDiametroOrigineScala = 30;
// The outline tracing runs along, as a polygon of this many parts.
constexpr int kPartiContornoScala = 20;

// Whole centimetres, truncated toward zero, as the plan draws single lines.
QLine lineaIntera(const QLineF& l)
{
    // Both signs move towards the item's origin: 12.7 becomes 12 and -12.7 becomes -12.
    return QLine(int(l.x1()), int(l.y1()), int(l.x2()), int(l.y2()));
}

} // namespace

// ---- plan symbol -----------------------------------------------------------------------------

QPolygonF CTipoScalaRec::contornoTagliato() const
{
    // The cut runs slanted across one tread. With the right edge at 324, no initial landing, 6
    // visible treads of 28, the bottom end lies at 324 - 168 = 156 and the top end at 324 - 196 =
    // 128. The last point repeats the first, so the outline is closed.
    const QRectF r = rect();
    const qreal base = r.right() - pianerottoloIniziale;
    return QPolygonF({r.topRight(), r.bottomRight(), QPointF(base - pedateVis * pedata, r.bottom()),
                      QPointF(base - (pedateVis + 1) * pedata, r.top()), r.topRight()});
}

// Single source of the symbol for paint and convertToLines. The order inside the lists matters to
// paint: the winder diagonal comes first in pianerottolo and iniziale, and the arrowhead strokes
// come last in gradini.
CTipoScalaRec::LineeSimbolo CTipoScalaRec::lineeSimbolo() const
{
    LineeSimbolo linee;
    const QRectF r = rect();
    const qreal l = r.left();
    const qreal d = r.right();
    const qreal t = r.top();
    const qreal b = r.bottom();
    const qreal m = r.center().y();
    // With 8 treads, 6 visible cuts the flight after 6; 8 or more visible draws it whole, with all
    // 8.
    linee.tagliata = pedateVis < numPedate;
    linee.conteggio = linee.tagliata ? pedateVis : numPedate;
    // The final landing lies beyond the cut, so its winder is drawn only for a whole flight.
    if (!linee.tagliata && ventaglio > 0 && pianerottolo > 0) {
        const qreal x = l + pianerottolo;
        const qreal meta = l + pianerottolo / 2;
        const bool basso = ventaglio == 1;
        // Winder 1 turns towards the bottom edge, winder 2 mirrors it towards the top. The
        // diagonal starts at the landing's inner corner on that side and ends at the opposite
        // outer corner.
        linee.pianerottolo.append(basso ? QLineF(x, b, l, t) : QLineF(x, t, l, b));
        if (frecciaVisibile) {
            const qreal lato = basso ? b : t;
            // The tip touches the edge and the strokes must run back into the landing: upwards
            // (negative y) from the bottom edge, downwards from the top one.
            const qreal verso = basso ? -kPuntaFreccia : kPuntaFreccia;
            linee.pianerottolo.append(QLineF(x, m, meta, m));
            linee.pianerottolo.append(QLineF(meta, lato, meta, m));
            linee.pianerottolo.append(QLineF(meta, lato, meta + kPuntaFreccia, lato + verso));
            linee.pianerottolo.append(QLineF(meta, lato, meta - kPuntaFreccia, lato + verso));
        }
    }
    // A zero depth means the landings do not fit in the rectangle. The treads would all fall on
    // one line, so neither they nor the arrow are made.
    if (pedata > 0) {
        const qreal base = d - pianerottoloIniziale;
        // One line more than the treads, since both ends of the flight are marked. With the right
        // edge at 324, no initial landing and 8 treads of 28, the lines run from 324 down to 100,
        // where a final landing of 100 begins if the left edge is 0.
        for (int i = 0; i <= linee.conteggio; ++i) {
            const qreal x = base - i * pedata;
            // The line's length comes from largScal and not from the rectangle, so calcPedata,
            // which refreshes largScal, has to run after a change of the rectangle.
            linee.gradini.append(QLineF(x, t, x, t + largScal));
        }
        if (frecciaVisibile) {
            // From 324 with 6 treads of 28 drawn, the arrow ends at 324 - 6.5 * 28 = 142.
            const QPointF fine(base - (linee.conteggio + kMezzaPedata) * pedata, m);
            linee.gradini.append(QLineF(QPointF(base, m), fine));
            // With a final winder the walking line has no head here: on a whole flight the
            // landing's own arrow carries it on to the edge.
            if (ventaglio == 0) {
                linee.gradini.append(QLineF(fine, fine + QPointF(kPuntaFreccia, kPuntaFreccia)));
                linee.gradini.append(QLineF(fine, fine + QPointF(kPuntaFreccia, -kPuntaFreccia)));
            }
        }
    }
    // The initial landing sits at the right end, before any cut, so its marks do not depend on
    // tagliata.
    if (ventaglioIniziale > 0 && pianerottoloIniziale > 0) {
        const qreal x = d - pianerottoloIniziale;
        const qreal meta = d - pianerottoloIniziale / 2;
        // The sides are the reverse of the final winder's: here 1 stands for the top edge and 2
        // for the bottom. The line comes in from that edge to the middle of the landing and gets
        // no head, as the walk starts there.
        const bool secondo = ventaglioIniziale == 2;
        linee.iniziale.append(secondo ? QLineF(x, b, d, t) : QLineF(x, t, d, b));
        if (frecciaVisibile) {
            linee.iniziale.append(QLineF(x, m, meta, m));
            linee.iniziale.append(QLineF(meta, secondo ? b : t, meta, m));
        }
    }
    return linee;
}

void CTipoScalaRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    painter->save();
    QPen penna = pen();
    // The two cases exclude each other: an enlarged print gets antialiasing with the pen as it is,
    // while image creation widens the pen by the resolution ratio so that lines keep their weight
    // in a larger picture.
    if (win && win->scalaStampa() > 1)
        painter->setRenderHint(QPainter::Antialiasing, true);
    else if (win && win->m_faseCreaImmagine)
        penna.setWidthF(penna.widthF() * win->m_rapportoRisoluzione);
    painter->setPen(penna);
    const LineeSimbolo linee = lineeSimbolo();
    // A cut flight is an unfilled outline; the stair's brush fills the rectangle only when the
    // flight is whole.
    if (linee.tagliata) {
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(contornoTagliato(), Qt::OddEvenFill);
    } else {
        painter->setBrush(brush());
        painter->drawRect(rect());
        // The winder diagonal keeps its fractions; the arrow lines are whole centimetres.
        for (qsizetype i = 0; i < linee.pianerottolo.size(); ++i) {
            if (i == 0)
                painter->drawLine(linee.pianerottolo.at(i));
            else
                painter->drawLine(lineaIntera(linee.pianerottolo.at(i)));
        }
    }
    const qsizetype tratti = linee.gradini.size();
    // Repeats the conditions under which lineeSimbolo appends the two arrowhead strokes at the
    // end, and must change together with them. For 8 whole treads with the arrow there are 9 + 1 +
    // 2 = 12 strokes: the first 10 go to whole centimetres and the last 2 keep their fractions.
    const qsizetype punta = frecciaVisibile && ventaglio == 0 && pedata > 0 ? 2 : 0;
    for (qsizetype i = 0; i < tratti; ++i) {
        if (i >= tratti - punta)
            painter->drawLine(linee.gradini.at(i));
        else
            painter->drawLine(lineaIntera(linee.gradini.at(i)));
    }
    if (pedata > 0 && visibileSoloInStampa())
        elementoCurvo::disegnaSoloInStampa(painter, rect());
    // As with the final landing, entry 0 is the diagonal and keeps its fractions.
    for (qsizetype i = 0; i < linee.iniziale.size(); ++i) {
        if (i == 0)
            painter->drawLine(linee.iniziale.at(i));
        else
            painter->drawLine(lineaIntera(linee.iniziale.at(i)));
    }
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::green));
        painter->drawEllipse(QPointF(), kDiametroOrigineScala / 2, kDiametroOrigineScala / 2);
    }
    // Painted last, over the symbol, and on the full rectangle even when the flight is drawn cut.
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : kColoreSelezioneRiserva, Qt::SolidPattern));
        painter->drawRect(rect());
    }
    painter->restore();
}

QRectF CTipoScalaRec::boundingRect() const
{
    return Scene::limitiDiPresa(this, rect());
}

QPainterPath CTipoScalaRec::shape() const
{
    QPainterPath riquadro;
    riquadro.addRect(rect());
    const MainWindow* win = myDocument();
    // The whole rectangle counts when the window selects without a click, and also when there is
    // no view to take a zoom from.
    if ((win && win->selezioneSenzaClick) || !scene() || scene()->views().isEmpty())
        return riquadro;
    const qreal zoom = std::abs(GraphicsView::zoomPrimaVista(scene()));
    QPainterPathStroker tratto;
    // Dividing by the zoom keeps the band equally wide on screen. The stroke straddles the border:
    // at zoom 2 it is 5 units wide, 2.5 on either side. The inside stays out of the shape, so
    // clicks there reach what lies below. A zoom near zero counts as 1 to avoid dividing by it.
    tratto.setWidth(kBandaScalaPixel / (zoom > kScalaNulla ? zoom : 1));
    return tratto.createStroke(riquadro);
}

QList<QLineFEx> CTipoScalaRec::convertToLines()
{
    QList<QLineFEx> risultato;
    const QRgb colore = pen().color().rgb();
    auto aggiungi = [&](const QLineF& l) {
        // The end points are mapped one by one, so the stair's rotation, scale and parents are
        // already in the scene lines.
        QLineFEx linea(QLineF(mapToScene(l.p1()), mapToScene(l.p2())), this);
        linea.setColore(colore);
        risultato.append(linea);
    };
    const LineeSimbolo linee = lineeSimbolo();
    if (linee.tagliata) {
        const QPolygonF p = contornoTagliato();
        // The outline's fifth point equals its first, so the wrap-around adds one line of zero
        // length. separaInSegmenti passes the lines through senzaNulle before making segments of
        // them.
        for (qsizetype i = 0; i < p.size(); ++i)
            aggiungi(QLineF(p.at(i), p.at((i + 1) % p.size())));
    } else {
        for (const QLineF& l : linee.pianerottolo)
            aggiungi(l);
        const QRectF r = rect();
        const QPolygonF bordo({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        for (qsizetype i = 0; i < bordo.size(); ++i)
            aggiungi(QLineF(bordo.at(i), bordo.at((i + 1) % bordo.size())));
    }
    for (const QLineF& l : linee.gradini)
        aggiungi(l);
    return risultato;
}

void CTipoScalaRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!piano || !win || !scena) {
        qCWarning(logElementi) << "CTipoScalaRec::separaInSegmenti: needs a floor, a window and a scene";
        return;
    }
    // The segments are placed and get labels and grips whether undo records them or not.
    segmentiEsplosi::Esplosione esplosione(win, scena, piano, pen());
    // Applied to the segments made from the symbol. Both heights are 0, whatever the stair's
    // scalaQuota: they are lines of the plan.
    esplosione.prepara = [](CTipoSegRec& segmento) {
        segmento.setZ1(0);
        segmento.setZ2(0);
        segmento.setSelectableMovable();
        segmento.OrdinaEstremi();
        segmento.aggiornaPos();
    };
    esplosione.etichetteSempre = true;
    segmentiEsplosi::crea(esplosione, segmentiEsplosi::senzaNulle(convertToLines()));
}

// ---- labels ------------------------------------------------------------------------------------

qreal CTipoScalaRec::scalaEtichette() const
{
    // Labels are children of the stair and inherit both the view's zoom and the stair's own scale;
    // the inverse of the product cancels them. Zoom 4 on an unscaled stair gives 0.25. The stair's
    // scale is taken with hypot because m11 alone drops to 0 at a quarter turn.
    const qreal zoom = std::abs(elementoCurvo::trasformaPrimaVista(scene()).m11());
    const QTransform t = transform();
    const qreal proprio = std::hypot(t.m11(), t.m12());
    return 1 / ((zoom > kScalaNulla ? zoom : 1) * (proprio > kScalaNulla ? proprio : 1));
}

void CTipoScalaRec::impostaEtichetta(LabelGraphics* etichetta, qreal k)
{
    MainWindow* win = myDocument();
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    const QRectF r = rect();
    QLineF lato;
    switch (etichetta->index()) {
    case kEtichettaScalaMisure: {
        // Refreshes the cached perimetro that the text reads just below.
        areaPerimetro();
        const QChar aCapo = QLatin1Char('\n');
        etichetta->setPlainText(tr("Perimetro: ") + lunghezze.formatReal(perimetro) + aCapo + tr("Quota     : ")
                                + lunghezze.formatReal(scalaQuota) + aCapo + tr("Dislivello: ")
                                + lunghezze.formatReal(dislivello));
        etichetta->setTransform(QTransform::fromScale(k, k));
        etichetta->setPosNoSignal(rect().topRight());
        return;
    }
    case kEtichettaScalaAlto:
        lato = QLineF(r.topLeft(), r.topRight());
        break;
    case kEtichettaScalaSinistra:
        // The direction of the side sets the reading direction. The top side runs left to right,
        // the left side bottom to top, so its text climbs along the edge.
        lato = QLineF(r.bottomLeft(), r.topLeft());
        break;
    default:
        return;
    }
    etichetta->setPlainText(lunghezze.formatReal(lato.length()));
    // Measured after the text is set, because the centring below depends on the size of the new
    // text.
    const QRectF misura = etichetta->boundingRect();
    etichetta->setPosNoSignal(QPointF());
    // Qt applies these steps from the last to the first: scale, shift, turn, then move to the
    // middle of the side. The shift centres the text and lifts it off the edge: a 40 by 20 label
    // at k 0.5 moves by -10 and -10. QLineF angles grow counterclockwise and rotate turns
    // clockwise on screen, hence the minus sign.
    etichetta->setTransform(QTransform()
                                .translate(lato.center().x(), lato.center().y())
                                .rotate(-lato.angle())
                                .translate(-misura.width() / 2 * k, -misura.height() * k)
                                .scale(k, k));
}

void CTipoScalaRec::eliminaOggettiFigli()
{
    // Releases the labels alone; the grips are children too and stay.
    elementoCurvo::rilasciaFigli(this, tipoItem(TYPE_LABEL));
}

void CTipoScalaRec::addLabels()
{
    // The old labels go first, so calling this again does not double them.
    eliminaOggettiFigli();
    const qreal k = scalaEtichette();
    for (int indice : {kEtichettaScalaMisure, kEtichettaScalaAlto, kEtichettaScalaSinistra}) {
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        // Must come before impostaEtichetta, which chooses the text by this index and leaves a
        // label with an unknown one untouched.
        etichetta->setIndex(indice);
        impostaEtichetta(etichetta, k);
    }
}

void CTipoScalaRec::updateLabels()
{
    // An element with no labels yet gets none here: they are made at its first need.
    const qreal k = scalaEtichette();
    impostaEtichetteFiglie(this, [&](LabelGraphics* etichetta) { impostaEtichetta(etichetta, k); });
}

// ---- grips ---------------------------------------------------------------------------------------

QPointF CTipoScalaRec::posizioneGrip(int indice) const
{
    const QRectF r = rect();
    const QPointF c = r.center();
    switch (indice) {
    case kGripScalaSinistra: return QPointF(r.left(), c.y());
    case kGripScalaDestra: return QPointF(r.right(), c.y());
    case kGripScalaAlto: return QPointF(c.x(), r.top());
    case kGripScalaBasso: return QPointF(c.x(), r.bottom());
    case kGripScalaAltoSinistra: return r.topLeft();
    case kGripScalaAltoDestra: return r.topRight();
    case kGripScalaBassoDestra: return r.bottomRight();
    case kGripScalaBassoSinistra: return r.bottomLeft();
    // The centre grip, and any index outside the enumeration, lands here.
    default: return c;
    }
}

QRectF CTipoScalaRec::rettangoloConGrip(int indice, QPointF p) const
{
    QRectF r = rect();
    switch (indice) {
    case kGripScalaSinistra: r.setLeft(p.x()); break;
    case kGripScalaDestra: r.setRight(p.x()); break;
    case kGripScalaAlto: r.setTop(p.y()); break;
    case kGripScalaBasso: r.setBottom(p.y()); break;
    case kGripScalaAltoSinistra: r.setTopLeft(p); break;
    case kGripScalaAltoDestra: r.setTopRight(p); break;
    case kGripScalaBassoDestra: r.setBottomRight(p); break;
    case kGripScalaBassoSinistra: r.setBottomLeft(p); break;
    default: break;
    }
    // A side dragged past the opposite one flips the rectangle: with x from 0 to 324, the right
    // grip at -50 gives -50 to 0 after normalising. The top-left corner may then leave the item's
    // origin; aggiornaPos brings the two together again.
    return r.normalized();
}

void CTipoScalaRec::creaGrip()
{
    senzaNotifiche(this, [&] {
        // Existing grips are released first, so a repeated call leaves one set of nine.
        elementoCurvo::rilasciaFigli(this, tipoItem(TYPE_HANDLE));
        for (int indice = kGripScalaCentro; indice < kNumeroGrip; ++indice) {
            auto* grip = new RectHandle(indice, posizioneGrip(indice), this);
            grip->setZValue(elementoCurvo::kZValueGrip);
            grip->setCanMove(false);
            if (indice == kGripScalaCentro) {
                QPen penna = grip->pen();
                penna.setColor(handleOriginColor);
                grip->setPen(penna);
            }
        }
    });
}

void CTipoScalaRec::updateHandles()
{
    senzaNotifiche(this, [&] {
        const auto figli = childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
            // Placed without notification: putting a grip back on the rectangle must not count as
            // the user dragging it.
            if (grip)
                grip->setPosNoSignal(posizioneGrip(grip->index()));
        }
    });
}

void CTipoScalaRec::handlePositionChange(QPointF da, QPointF a, RectHandle* grip)
{
    if (!grip)
        return;
    QPointF scena = a;
    // Snapping applies to a grip that may move. The adjusted point is in scene coordinates and is
    // mapped back, and the grip is placed silently so that its correction does not come in again
    // as a new change.
    if (grip->canMove()) {
        if (auto* s = dynamic_cast<Scene*>(scene())) {
            TipoSelezione tipo = kNulla;
            scena = s->aggiustaPunto(da, a, tipo, this, 1);
        }
        senzaNotifiche(grip, [&] { grip->setPosNoSignal(mapFromScene(scena)); });
    }
    const int indice = grip->index();
    if (indice <= kGripScalaCentro || indice >= kNumeroGrip) {
        // The centre grip moves nothing: the stair is moved by dragging it whole.
        setSelected(false);
        return;
    }
    // Order matters: the new rectangle first, then the tread depth and stair width derived from
    // it, and last the 3D entity and the labels, which show the result.
    setRect(rettangoloConGrip(indice, mapFromScene(scena)));
    calcPedata();
    if (m_ogreApp)
        m_ogreApp->updateStair(this);
    updateLabels();
}

void CTipoScalaRec::updateCustomItem(int indice, QPointF punto)
{
    if (indice <= kGripScalaCentro || indice >= kNumeroGrip) {
        setSelected(false);
        return;
    }
    // Same change as in handlePositionChange, but the point is already in item coordinates and is
    // not snapped. The 3D entity and the labels are not refreshed here.
    setRect(rettangoloConGrip(indice, punto));
    calcPedata();
}

// ---- tracing from the edges ------------------------------------------------------------------------

bool CTipoScalaRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!win || !scena)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const qreal zoom = std::abs(elementoCurvo::trasformaPrimaVista(scena).m11());
    QLineF lato;
    // The band is given in screen pixels, so it is divided by the zoom: at zoom 2 it covers 5
    // scene units along the edge.
    if (!aggancioElementi::tracciaDaiLati(utility::curveToPolygon(this, kPartiContornoScala, true),
            kFasciaTracciaScala / (zoom > kScalaNulla ? zoom : 1), true, opzioni, pstart, punto, tipo, eps, lato))
        return false;
    // For this kind of trace the scene is handed the edge that was found.
    if (tipo == kAsseTrac)
        scena->setSelectedLine(lato);
    return true;
}

// ---- transforms ---------------------------------------------------------------------------------------

void CTipoScalaRec::ruota(QPointF centro, qreal angolo, bool inPlace, bool combina)
{
    CTipiElementi::ruota(centro, angolo, inPlace, combina);
    // Grips and labels are refreshed once the base class has turned the stair, as they are placed
    // from the result.
    updateHandles();
    updateLabels();
}

void CTipoScalaRec::stretch(QLineF linea, qreal a, qreal b)
{
    const QRectF box = getBox();
    // The line is taken as either vertical or horizontal; whatever is not vertical is handled as
    // horizontal.
    const bool verticale = qFuzzyCompare(linea.x1(), linea.x2());
    // A stair wholly on one side of the line just moves: by a towards smaller coordinates when it
    // lies before the line, by b towards larger ones when it lies after. For a box from 0 to 324,
    // a line at 400 with a = 10 shifts it by -10, and a line at -50 with b = 20 by 20. A line
    // exactly on the edge counts as crossing.
    if (verticale && linea.x1() > box.right()) {
        trasla(-a, 0);
        return;
    }
    if (verticale && linea.x1() < box.left()) {
        trasla(b, 0);
        return;
    }
    if (!verticale && linea.y1() > box.bottom()) {
        trasla(0, -a);
        return;
    }
    if (!verticale && linea.y1() < box.top()) {
        trasla(0, b);
        return;
    }
    // A stair the line crosses is not stretched: a closed polyline of its outline is.
    QGraphicsItem* padre = parentItem();
    const QRectF r = rect();
    QPolygonF contorno;
    // The polyline becomes a child of the stair's parent, so its corners must be in that parent's
    // coordinates, or in the scene's when there is no parent.
    for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
        contorno.append(padre ? padre->mapFromScene(mapToScene(p)) : mapToScene(p));
    auto* poligono = new CTipoSolSpezRec(contorno, padre);
    poligono->setMyDocument(myDocument());
    poligono->setPen(pen());
    poligono->setChiuso(true);
    poligono->aggiornaPos();
    // The stretch comes before the grips and labels are added, so they are made for the final
    // outline.
    poligono->stretch(linea, a, b);
    poligono->addHandles();
    poligono->addLabels();
    poligono->setSelectableMovable();
}

void CTipoScalaRec::elaboraParallelo(qreal d, bool)
{
    // The distance goes to all four sides alike: positive widens the stair, negative narrows it.
    // The flag plays no part.
    espandiRiduci(QPointF(d, d));
}

void CTipoScalaRec::espandiRiduci(QPointF valori)
{
    // The amounts count per side: a 324 by 100 rectangle with (10, 5) becomes 344 by 110. The
    // landings keep their lengths, so the treads take up the difference through calcPedata, which
    // also brings largScal to the new height.
    setRect(rect().adjusted(-valori.x(), -valori.y(), valori.x(), valori.y()));
    calcPedata();
    updateHandles();
}

void CTipoScalaRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    // Passed by reference, so the visitor can change them in place. Horizontal lengths such as
    // tread depth and landings are left out.
    for (qreal* misura : {&scalaQuota, &dislivello, &soletta, &alzata, &spessorePedata})
        visita(*misura);
}

QRectF CTipoScalaRec::getBox()
{
    // The corners are mapped separately because the stair may be turned: a 300 by 100 stair at a
    // quarter turn has a box of 100 by 300.
    const QRectF r = rect();
    QPolygonF angoli({mapToScene(r.topLeft()), mapToScene(r.topRight()), mapToScene(r.bottomRight()),
                      mapToScene(r.bottomLeft())});
    return angoli.boundingRect().normalized();
}

qreal CTipoScalaRec::calcolaQuota()
{
    // Unlike getAbsoluteQuota, this includes the floor's own elevation: a foot at 20 on a floor at
    // 300 gives 320 here and 20 there. Inside an object group the group's calcolaQuota is added.
    QGraphicsItem* padre = parentItem();
    if (padre && padre->type() == tipoItem(TYPE_PIANI)) {
        auto* piano = dynamic_cast<CTipoLucRec*>(padre);
        return (piano ? piano->getQuotaLuc() : 0) + scalaQuota;
    }
    if (padre && padre->type() == tipoItem(TYPE_OGGETTI)) {
        auto* gruppo = dynamic_cast<CTipiElementi*>(padre);
        return (gruppo ? gruppo->calcolaQuota() : 0) + scalaQuota;
    }
    return scalaQuota;
}

void CTipoScalaRec::aggiornaPos()
{
    const QRectF r = rect();
    // Moves the item's origin to the rectangle's top-left corner without shifting the stair in the
    // plan. The difference of the mapped points is the corner's offset with rotation and scale
    // applied but without the transform's translation. Position (50, 50) with a corner at (-10,
    // -5) becomes (40, 45) unrotated, and (55, 40) after a quarter turn.
    const QPointF nuova = pos() + transform().map(r.topLeft()) - transform().map(QPointF());
    setPosNoSignal(nuova);
    setRect(QRectF(0, 0, r.width(), r.height()));
    updateLabels();
}

void CTipoScalaRec::traslaZ(qreal dz, bool)
{
    // The level difference stays, so minZ and maxZ shift together.
    scalaQuota += dz;
}

void CTipoScalaRec::setColorItem(QColor colore)
{
    // Changed on a copy of the pen, which keeps its width and style.
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

// ---- quantities and the measure text ------------------------------------------------------------------

QuantitaScala CTipoScalaRec::quantita() const
{
    QuantitaScala m;
    // For a plain stair this is the number of treads, as numAlzate counts one more; winders raise
    // it.
    const qreal alzate = numAlzate() - 1;
    // The slope length of one step.
    const qreal passo = std::hypot(pedata, alzata);
    const qreal pianerottoli = pianerottolo + pianerottoloIniziale;
    // With the default sizes, 8 steps of hypot(28, 18) = 33.29 plus a landing of 100, times a
    // width of 100, give about 36629 cm².
    m.sottoscala = (alzate * passo + pianerottoli) * largScal;
    // For each step, a side shows the triangle above the slab and a strip of slab along the slope;
    // the landings add their slab thickness. The defaults give 2 * ((252 + 399.4) * 8 + 1200),
    // about 12823 cm².
    m.fianchi = 2 * ((alzata * pedata / 2 + soletta * passo) * alzate + pianerottoli * soletta);
    // The plan rectangle stands for the treads and landings seen from above, and width times level
    // difference for all the risers together.
    m.totale = rect().width() * rect().height() + m.sottoscala + m.fianchi + largScal * dislivello;
    // Half of fianchi is the section of the stair, so times the width it is the volume: about
    // 641151 cm³ for the defaults. A winder adds half a riser's height over its landing.
    m.volume = largScal * m.fianchi / 2;
    if (ventaglio != 0)
        m.volume += largScal * pianerottolo * alzata / 2;
    if (ventaglioIniziale != 0)
        m.volume += largScal * pianerottoloIniziale * alzata / 2;
    return m;
}

void CTipoScalaRec::inserisciTestoMisure()
{
    const int tipo = tipoDiComputazione();
    MainWindow* win = testoMisure::finestraDelComputo(*this, tipo, "CTipoScalaRec::inserisciTestoMisure");
    if (!win)
        return;
    using testoMisure::Grandezza;
    const QRectF r = rect();
    const QuantitaScala m = quantita();
    QString testo;
    switch (tipo) {
    case kLunghezza:
        // The length reported is the rectangle's height, which is the stair's width and not the
        // run of the flight.
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, r.height());
        break;
    case kPerimetro:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, 2 * r.width() + 2 * r.height());
        break;
    case kDueSuperfici:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, 2 * r.width() * r.height());
        break;
    case kSupInferiore:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, m.sottoscala);
        break;
    case kSuperficiFianchi:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, m.fianchi);
        break;
    case kSuperficieTotale:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, m.totale);
        break;
    case kVolume:
        testo = testoMisure::testo(win->FormatVolume(), Grandezza::volume, m.volume);
        break;
    default:
        // Any other kind of measure gives the plan area of the rectangle.
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, r.width() * r.height());
        break;
    }
    testoMisure::crea(this, parentItem(), testo, mapToScene(boundingRect().center()),
                      "CTipoScalaRec::inserisciTestoMisure");
}
