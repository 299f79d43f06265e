// What the opening itself draws in plan (the wall draws its gap): the axis line across
// the wall, the marks of a drag, the selection; its hit shape; its four measure labels;
// its measure text; and its conversions into texts and a segment.
#include "elements/ctipoaperturarec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/etichettefiglie.h"
#include "elements/testomisure.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
// The drag marks: circles of this diameter (screen pixels) at the ends of the span.
constexpr qreal kDiametroSegno = 10;
// In screen pixels whatever the zoom, because the red pen is made cosmetic.
constexpr qreal kLarghezzaRossa = 2;
// The pick band reaches this much beyond the axis line's standing out.
constexpr qreal kMarginePresa = 5;
// Jambs of automatic size stand out this much along the span.
constexpr qreal kMazzettaAutomatica = 16;
// In item units, so unlike the drag marks this circle grows with the zoom.
constexpr qreal kRaggioDiagnostica = 15;
// Label angles strictly between these read upside down.
constexpr qreal kCapovoltoDa = 79;
constexpr qreal kCapovoltoA = 259;
// The measure text of the opening is drawn at this scale against the drawing scale.
constexpr qreal kScalaTestoApertura = 100;

// False for the invisible kind and the two niches, which have no axis line. paint() and
// separaInSegmenti() both ask here, so a kind without a line in the plan yields no segment either.
bool pianta(int tipoPF)
{
    return tipoPF != kPFInvisibile && tipoPF != kPFNicchiaRetta && tipoPF != kPFNicchiaObliq;
}

// Detaches a label at once but leaves its destruction to the event loop. Clearing the parent
// matters even when there is no scene: a label still parented here would be listed again by
// childItems() and destroyed along with the opening.
void rilasciaEtichettaApertura(QGraphicsItem* figlio)
{
    if (figlio->scene())
        figlio->scene()->removeItem(figlio);
    figlio->setParentItem(nullptr);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
        elemento->deleteLater();
}

// Horizontal zoom of the scene's first view, used to turn screen pixels into item units. It falls
// back to 1 with no scene, no view or a scale near zero, because paint() divides by it.
qreal scalaVistaApertura(const QGraphicsItem* item)
{
    const QGraphicsScene* s = item->scene();
    if (!s || s->views().isEmpty())
        return 1;
    const qreal m = s->views().constFirst()->transform().m11();
    return std::abs(m) > kScalaNulla ? m : 1;
}
}

// spessP(0) is taken as the distance from the axis to a face, so callers double it for the whole
// wall. Without a wall it is 0, and the selection band and label offsets shrink to the axis.
qreal CTipoAperturaRec::mezzoSpessoreMuro() const
{
    const CTipoMurRec* muro = parentWall();
    return muro ? muro->spessP(0) : 0;
}

// Changes the item line alone: m_larghezza keeps its value, whereas setLarghezza() updates both.
void CTipoAperturaRec::setP2Scene(QPointF p)
{
    QLineF l = line();
    l.setP2(mapFromScene(p));
    setLine(l);
}

// ---- painting ----------------------------------------------------------------------------------

QPainterPath CTipoAperturaRec::shape() const
{
    // Outside a drawing scene, or without a parent wall, the plain line's shape is used, as the
    // band below is built on the wall's thickness.
    MainWindow* win = myDocument();
    auto* scena = win ? win->getScene() : nullptr;
    if (!scena || scena->type() != kDrawing || !parentItem())
        return QGraphicsLineItem::shape();
    // A local copy: lengthening it for the jambs widens the pick band and leaves the opening's own
    // line alone.
    QLineF l = line();
    switch (m_tipoPF) {
    case kPFMazzObliq:
    case kPFNicchiaObliq:
        // Automatic oblique jambs take half the wall on top of the fixed 16: with a wall 30 thick,
        // 15 + 16 = 31. Otherwise both measures of both sides are summed.
        AllungaSegmentoDbl(l, m_dimAutoPF ? mezzoSpessoreMuro() + kMazzettaAutomatica
                                          : m_dimMazzPF[1] + m_dimMazzPF[0] + m_ampMazzPF[0] + m_ampMazzPF[1]);
        break;
    case kPFMazzRette:
        // Straight jambs do not depend on the wall's thickness, and their m_ampMazzPF values are
        // left out.
        AllungaSegmentoDbl(l, m_dimAutoPF ? kMazzettaAutomatica : m_dimMazzPF[1] + m_dimMazzPF[0]);
        break;
    default:
        break;
    }
    QPainterPath percorso(l.p1());
    percorso.lineTo(l.p2());
    QPainterPathStroker tratto;
    // A flat cap ends the band exactly at the ends of the lengthened span. A square or round cap
    // would add half the band's width along the wall and catch clicks meant for a neighbouring
    // opening.
    tratto.setCapStyle(Qt::FlatCap);
    const qreal sporgenza = m_portaSI ? kLungAssePortaCm : kLungAsseFinestraCm;
    // The width is measured across the wall, centred on its axis. For a window in a wall 30 thick
    // it is 30 + 20 + 5 = 55, or 27.5 to either side; for a door 30 + 120 + 5 = 155.
    tratto.setWidth(2 * mezzoSpessoreMuro() + sporgenza + kMarginePresa);
    return tratto.createStroke(percorso);
}

QRectF CTipoAperturaRec::boundingRect() const
{
    // The axis line, the pick band and the jambs stand out of the span by at most this
    // much on every side; kept cheap, as the plan asks for it at every repaint.
    const qreal sporgenza = m_portaSI ? kLungAssePortaCm : kLungAsseFinestraCm;
    // Counted whatever m_tipoPF is, even for kinds without jambs, and with the larger oblique
    // formula, so the rectangle does not change with the jamb kind.
    const qreal mazzette = m_dimAutoPF ? mezzoSpessoreMuro() + kMazzettaAutomatica
                                       : m_dimMazzPF[0] + m_dimMazzPF[1] + m_ampMazzPF[0] + m_ampMazzPF[1];
    const qreal m = mezzoSpessoreMuro() + sporgenza / 2 + kMarginePresa + mazzette;
    // For a window with automatic jambs in a wall 30 thick: 15 + 10 + 5 + 31 = 61. The same margin
    // goes on the four sides, so the wall's direction need not be considered.
    return QGraphicsLineItem::boundingRect().adjusted(-m, -m, m, m);
}

void CTipoAperturaRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    const qreal s = scalaVistaApertura(this);
    painter->save();
    // A blocked drag takes precedence over ordinary tracing, so the red and blue marks do not
    // appear together. m_lineaSalvata is in scene coordinates and has to be mapped back, while
    // line() is already in the item's own.
    if (m_bloccoEstremo[0] || m_bloccoEstremo[1]) {
        QPen rossa(Qt::red, kLarghezzaRossa, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        rossa.setCosmetic(true);
        painter->setPen(rossa);
        painter->drawLine(QLineF(mapFromScene(m_lineaSalvata.p1()), mapFromScene(m_lineaSalvata.p2())));
    } else if (isTracing()) {
        QPen blu(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        blu.setCosmetic(true);
        painter->setPen(blu);
        painter->drawLine(line());
        // Dividing by the zoom keeps the circles the same size on screen: at a zoom of 2 the
        // diameter is 5 item units, shown as 10 pixels.
        const qreal d = kDiametroSegno / s;
        for (const QPointF& p : {line().p1(), line().p2()})
            painter->drawEllipse(QRectF(p.x() - d / 2, p.y() - d / 2, d, d));
    }
    // Doors and windows have separate switches. Without a window this is false, which is what lets
    // the block below use win without testing it again.
    const bool visibile = win && (m_portaSI ? win->gPOF.bdPorteVis : win->gPOF.bdFinVis);
    if (pianta(m_tipoPF) && visibile) {
        QPen penna = pen();
        // A print scale above 1 selects the printing pen, taken from the thickness table by
        // m_spessore; on screen the item's own pen is used.
        if (win->scalaStampa() > 1) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            penna = penSpessore(penna, m_spessore);
        }
        painter->setPen(penna);
        painter->drawLine(getLineaOrtogonale());
    }
    // Diagnostic view: a circle around the item's origin and the outline of the pick band.
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::magenta));
        painter->drawEllipse(QRectF(-kRaggioDiagnostica, -kRaggioDiagnostica, 2 * kRaggioDiagnostica,
                                    2 * kRaggioDiagnostica));
        painter->drawPath(shape());
    }
    if (isSelected()) {
        QLineF sinistra, destra;
        BordiParalleliDbl(line(), 2 * mezzoSpessoreMuro(), sinistra, destra);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : kColoreSelezioneRiserva));
        // The second edge is walked backwards so that the corners go round the band; in the order
        // p1, p2, p1, p2 the polygon would cross itself.
        painter->drawPolygon(QPolygonF({sinistra.p1(), sinistra.p2(), destra.p2(), destra.p1()}));
    }
    painter->restore();
}

// ---- labels ------------------------------------------------------------------------------------

void CTipoAperturaRec::eliminaOggettiFigli()
{
    // childItems() returns a list of its own, so releasing labels inside the loop does not disturb
    // the iteration. The frame, also a child, is left in place.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL))
            rilasciaEtichettaApertura(figlio);
    }
    // The released labels are about to be destroyed, so the slots must not keep their addresses.
    // They stay null until completaEtichette() fills them, for instance through addLabels().
    for (LabelGraphics*& etichetta : m_etichette)
        etichetta = nullptr;
}

void CTipoAperturaRec::addLabels()
{
    // The labels in the four slots stay and are set anew below, as new ones would be;
    // any other label goes. Taking a label out of a scene is far dearer than setting its
    // text again, and copies of many openings come here with the labels they just read.
    const QList<QGraphicsItem*> figli = childItems();
    for (LabelGraphics*& etichetta : m_etichette) {
        if (!etichetta)
            continue;
        // Compares addresses without reading through the pointer, so a slot whose label is no
        // longer a child is simply emptied.
        if (!figli.contains(static_cast<QGraphicsItem*>(etichetta))) {
            etichetta = nullptr;
            continue;
        }
        // Qt combines position, rotation and scale with the item's transform. Values left by a
        // user's drag would therefore add to the placement that upodateAllLabels() sets through
        // the transform.
        etichetta->setPos(QPointF());
        etichetta->setRotation(0);
        etichetta->setScale(1);
        etichetta->setOpacity(1);
    }
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_LABEL))
            continue;
        const bool inUnPosto = std::find(std::begin(m_etichette), std::end(m_etichette), figlio) != std::end(m_etichette);
        if (!inUnPosto)
            rilasciaEtichettaApertura(figlio);
    }
    // Slots must be filled before the update, which skips a group of labels when one of its slots
    // is empty.
    completaEtichette();
    updateLabels();
}

void CTipoAperturaRec::updateLabels()
{
    MainWindow* win = myDocument();
    upodateAllLabels(win && win->m_defaultDimension ? win->m_defaultDimension->font() : getFont());
}

QString CTipoAperturaRec::testoArrotondato(qreal valore) const
{
    MainWindow* win = myDocument();
    if (!win)
        return QString::number(valore);
    const int modo = win->m_defaultDimension ? win->m_defaultDimension->arrotondamento() : kArrNessuno;
    // When testoCampata() yields no text for this rounding mode, the length is written in the
    // window's plain length format.
    return CTipoQuoteRec::testoCampata(valore, modo, win->FormatLunghezza())
        .value_or(win->FormatLunghezza().formatReal(valore));
}

void CTipoAperturaRec::upodateAllLabels(const QFont& font)
{
    MainWindow* win = myDocument();
    if (!win)
        return;
    const qreal scala = win->gPOF.scalaNaturale / win->pixelCmLogical();
    // A zero, negative or non-finite ratio, such as from a zero pixelCmLogical(), would collapse
    // or mirror the labels, so 1 is used.
    const qreal k = std::isfinite(scala) && scala > 0 ? scala : 1;
    const QPointF c = line().center();
    // QLineF angles run counter-clockwise and item rotations clockwise, hence the minus sign. The
    // result lays the text across the wall; m_BiPF turns it by 180 degrees, to the other face. A
    // line at angle 0 gives -90, normalised to 270 and upright; with m_BiPF it gives 90, which
    // counts as upside down.
    const qreal h = m_BiPF ? 90 - line().angle() : -line().angle() - 90;
    const qreal l = normalizzaIntervallo(h, 0, kGiro);
    const bool capovolte = l > kCapovoltoDa && l < kCapovoltoA;
    const qreal s = mezzoSpessoreMuro();

    // Must run before colloca() on the same label, because font and text decide the bounding
    // rectangle that the placement uses.
    auto prepara = [&](LabelGraphics* e, const QString& testo) {
        e->setMyDocument(win);
        e->setIndex(0);
        e->setFont(font);
        e->setDefaultTextColor(pen().color());
        e->setFlag(ItemIsSelectable, true);
        e->setFlag(ItemIsMovable, true);
        e->setFlag(ItemIsFocusable, true);
        e->setAcceptedMouseButtons(Qt::AllButtons);
        e->setTextInteractionFlags(Qt::NoTextInteraction);
        e->setSelectableMovable();
        e->setPlainText(testo);
    };
    auto colloca = [&](LabelGraphics* e, QPointF spostamento) {
        // Qt applies the last call first: the label is scaled, shifted, rotated, then carried to
        // the middle of the span. The shift is thus in unscaled item units, which is why callers
        // multiply label sizes by k.
        QTransform t = QTransform().translate(c.x(), c.y()).rotate(h).translate(spostamento.x(), spostamento.y())
                           .scale(k, k);
        if (capovolte) {
            const QPointF centro = e->boundingRect().center();
            // Half a turn about the label's own centre, applied before t, makes the text readable
            // while it keeps the same rectangle.
            t = QTransform().translate(centro.x(), centro.y()).rotate(kMezzoGiro).translate(-centro.x(), -centro.y())
                * t;
        }
        e->setTransform(t);
    };

    // With the switch off nothing is cleared here: the two labels keep the text and place they
    // had.
    const bool misure = m_portaSI ? win->gPOF.hlPorVis : win->gPOF.hlFinVis;
    if (misure) {
        const QString larghezza = testoArrotondato(line().length());
        const QString altezza = testoArrotondato(m_altezza);
        if (!capovolte && (!m_etichette[1] || !win->myGraphicsItemValid(m_etichette[1])))
            m_etichette[1] = new LabelGraphics(this);
        if (m_etichette[0] && m_etichette[1]) {
            // Slot 0 lies on one side of the axis line and slot 1 on the other. When the layout is
            // upside down their reading order reverses, so the texts are exchanged and the width
            // still reads above the height.
            prepara(m_etichette[1], capovolte ? larghezza : altezza);
            prepara(m_etichette[0], capovolte ? altezza : larghezza);
            colloca(m_etichette[1], QPointF(s, 0));
            colloca(m_etichette[0], QPointF(s, -m_etichette[0]->boundingRect().height() * k));
        }
    }
    if (win->gPOE.dsPorFinVis && m_etichette[2] && m_etichette[3]) {
        prepara(m_etichette[2], testoArrotondato(m_portaSI ? m_soglia : m_davanzale));
        prepara(m_etichette[3], win->FormatArea().formatReal(m_larghezza * m_altezza));
        const QRectF r2 = m_etichette[2]->boundingRect();
        const QRectF r3 = m_etichette[3]->boundingRect();
        // These two stand beyond the opposite face, with their far edge on it: a label 40 wide at
        // k = 0.5, with half a wall of 15, starts at -35 and ends at -15.
        colloca(m_etichette[2], QPointF(-r2.width() * k - s, -r2.height() * k));
        colloca(m_etichette[3], QPointF(-r3.width() * k - s, 0));
        // Here the places are exchanged rather than the texts, so slot 2 holds the sill or
        // threshold and slot 3 the area in either orientation.
        if (capovolte) {
            const QTransform t2 = m_etichette[2]->transform();
            m_etichette[2]->setTransform(m_etichette[3]->transform());
            m_etichette[3]->setTransform(t2);
        }
    }
}

// ---- measure text and conversions --------------------------------------------------------------

void CTipoAperturaRec::inserisciTestoMisure()
{
    const int tipo = tipoDiComputazione();
    MainWindow* win = testoMisure::finestraDelComputo(*this, tipo, "CTipoAperturaRec::inserisciTestoMisure");
    if (!win)
        return;
    using testoMisure::Grandezza;
    // Measured on the item line, as the width label is, not read from m_larghezza.
    const qreal larghezza = line().length();
    QString testo;
    switch (tipo) {
    case kLunghezza:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, larghezza);
        break;
    // An opening 90 by 145 gives 2 * (90 + 145) = 470.
    case kPerimetro:
        testo = testoMisure::testo(win->FormatLunghezza(), Grandezza::lunghezza, 2 * (larghezza + m_altezza));
        break;
    // Both faces count: 2 * 90 * 145 = 26100.
    case kDueSuperfici:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, 2 * larghezza * m_altezza);
        break;
    // Half the wall is doubled to get its full thickness: 90 * 145 * 30 = 391500 for a wall 30
    // thick.
    case kVolume:
        // The wall the opening takes away.
        testo = testoMisure::testo(win->FormatVolume(), Grandezza::volume,
                                   larghezza * m_altezza * 2 * mezzoSpessoreMuro());
        break;
    // Other kinds give the area of one face: 90 * 145 = 13050.
    default:
        testo = testoMisure::testo(win->FormatArea(), Grandezza::area, larghezza * m_altezza);
        break;
    }
    // The text goes under the wall's parent rather than under the opening, so it does not follow
    // later moves of either.
    testoMisure::crea(this, parentItem() ? parentItem()->parentItem() : nullptr, testo,
                      mapToScene(QGraphicsLineItem::boundingRect().center()), "CTipoAperturaRec::inserisciTestoMisure");
}

void CTipoAperturaRec::convertAttributiInTesti()
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano) {
        qCWarning(logElementi) << "CTipoAperturaRec::convertAttributiInTesti: no current floor for the texts";
        return;
    }
    const QList<LabelGraphics*> etichette = etichetteFiglie(this);
    for (LabelGraphics* etichetta : etichette) {
        auto* testo = new CTipoTxtRec(piano, win);
        testo->setMyDocument(win);
        testo->setPlainText(etichetta->toPlainText());
        testo->setFont(etichetta->font());
        testo->setDefaultTextColor(etichetta->defaultTextColor());
        testo->setTextWidth(etichetta->textWidth());
        testo->document()->setDocumentMargin(2);
        testo->setPos(0, 0);
        // Goes from label to scene to floor coordinates, so the text lands where the label is
        // seen, with its rotation and scale. The position is zero because it would be added to
        // this matrix.
        testo->setTransform(etichetta->sceneTransform() * piano->sceneTransform().inverted());
        testo->setZValue(etichetta->zValue());
        testo->setSelectableMovable();
        testo->setTextInteractionFlags(Qt::NoTextInteraction);
    }
}

void CTipoAperturaRec::separaInSegmenti(CTipoLucRec* piano)
{
    // A kind without an axis line is a normal case and returns silently, before the missing floor
    // is reported as a warning.
    if (!pianta(m_tipoPF))
        return;
    MainWindow* win = myDocument();
    if (!piano || !win) {
        qCWarning(logElementi) << "CTipoAperturaRec::separaInSegmenti: no floor to put the segment on";
        return;
    }
    // The ends pass through scene coordinates into the floor's, so the opening's own placement is
    // accounted for. The opening itself stays; a segment is added beside it.
    const QLineF asse = getLineaOrtogonale();
    auto* segmento = new CTipoSegRec(QLineF(piano->mapFromScene(mapToScene(asse.p1())),
                                            piano->mapFromScene(mapToScene(asse.p2()))),
                                     piano, win);
    if (auto* scena = dynamic_cast<Scene*>(scene()))
        segmento->setZValue(scena->zValueMassimo());
    segmento->setPenSpessore(0);
    segmento->setPen(pen());
    segmento->setTipoLineaInex(0);
    segmento->setSelectableMovable();
    segmento->setColorItem(pen().color());
    // Ends and position are settled before labels and grips are made, so that these start from the
    // final line.
    segmento->OrdinaEstremi();
    segmento->aggiornaPos();
    segmento->addLabels();
    segmento->addHandles();
}
