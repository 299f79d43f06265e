// The dimension's measure labels (one per span, numbered by the span's end vertex) and
// its markers (one per vertex): their texts, the rounding of the values and their
// placement along the dimension line.
#include "elements/ctipoquoterec.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QLineF>

#include <cmath>

namespace {
// Spans whose line angle lies strictly between these read upside down: their labels turn
// by half a turn about their own centre.
constexpr qreal kAngoloCapovoltoMin = 91;
constexpr qreal kAngoloCapovoltoMax = 271;
// Rounding: values are counted in tenths of their last shown place...
constexpr qreal kBaseDecimale = 10;
// ...and, for the rounding to five, in halves of the place before it.
constexpr qreal kMezzi = 2;
constexpr qreal kMezzo = 0.5;

// Half away from zero, then cut to a whole number.
qreal arrotondaIntero(qreal x)
{
    return std::trunc(x >= 0 ? x + kMezzo : x - kMezzo);
}

// Takes a child out of the scene and its parent now, and frees it later: a stale child
// must not be found before the deferred deletion runs.
void rilasciaEtichetta(QGraphicsItem* figlio)
{
    if (figlio->scene())
        figlio->scene()->removeItem(figlio);
    figlio->setParentItem(nullptr);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
        elemento->deleteLater();
}

// The flags a dimension's label carries: it is moved, selected and edited as a text.
void flagEtichetta(LabelGraphics* label)
{
    label->setFlag(QGraphicsItem::ItemIsMovable, true);
    label->setFlag(QGraphicsItem::ItemIsSelectable, true);
    label->setFlag(QGraphicsItem::ItemIsFocusable, true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
}
}

// ---- children ---------------------------------------------------------------------------------------

QList<LabelGraphics*> CTipoQuoteRec::etichette() const
{
    return etichetteFiglie(this);
}

QList<MyMarkerGraphicItem*> CTipoQuoteRec::markers() const
{
    QList<MyMarkerGraphicItem*> tutti;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_MARKER))
            continue;
        if (auto* marker = dynamic_cast<MyMarkerGraphicItem*>(figlio))
            tutti.append(marker);
    }
    return tutti;
}

void CTipoQuoteRec::eliminaOggettiFigli()
{
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels)
        rilasciaEtichetta(label);
}

void CTipoQuoteRec::rimuoviEtichetteEMarker()
{
    eliminaOggettiFigli();
    removeMarkers();
}

// ---- markers -------------------------------------------------------------------------------------------

void CTipoQuoteRec::removeMarkers()
{
    const QList<MyMarkerGraphicItem*> tutti = markers();
    for (MyMarkerGraphicItem* marker : tutti)
        rilasciaEtichetta(marker);
}

void CTipoQuoteRec::addMarkers(int kind)
{
    removeMarkers();
    const QPolygonF punti = polygon();
    for (qsizetype i = 0; i < punti.size(); ++i) {
        auto* marker = new MyMarkerGraphicItem(int(i), kind, punti.at(i), this);
        marker->setMyDocument(myDocument());
        marker->setPen(pen());
        marker->setFlag(ItemIsSelectable, false);
    }
}

void CTipoQuoteRec::updateMarkers()
{
    const QPolygonF punti = polygon();
    const QList<MyMarkerGraphicItem*> tutti = markers();
    senzaNotifiche(this, [&] {
        for (MyMarkerGraphicItem* marker : tutti) {
            const int indice = marker->index();
            if (indice >= 0 && indice < punti.size())
                marker->setPos(punti.at(indice));
        }
    });
}

// ---- texts ------------------------------------------------------------------------------------------------

std::optional<QString> CTipoQuoteRec::testoCampata(qreal lunghezza, int modo, const MyFormatter& formato)
{
    const int decimali = formato.numeroDecimali();
    const qreal fattore = formato.fattoreConversione();
    // Rounding works on the shown value; a unit without a factor shows the plain value.
    if ((modo == kArr5 || modo == kArr10) && qFuzzyIsNull(fattore))
        return formato.formatReal(lunghezza);
    switch (modo) {
    case kArrNessuno:
        return formato.formatReal(lunghezza);
    case kArr5: {
        const qreal passo = std::pow(kBaseDecimale, decimali - 1);
        const qreal k = arrotondaIntero(lunghezza * fattore * kMezzi * passo);
        return formato.formatReal(k * kMezzo / passo / fattore);
    }
    case kArr10: {
        // Rounded in the shown unit to one place fewer, then that place is dropped.
        const qreal passo = std::pow(kBaseDecimale, decimali);
        const qreal k = arrotondaIntero(passo * lunghezza * fattore / kBaseDecimale);
        QString testo = formato.formatReal(k * kBaseDecimale / passo / fattore);
        if (decimali > 0) {
            testo.chop(1);
            if (testo.endsWith(QLatin1Char('.')) || testo.endsWith(QLatin1Char(',')))
                testo.chop(1);
        }
        return testo;
    }
    default:
        return std::nullopt;
    }
}

void CTipoQuoteRec::impostaTesto(LabelGraphics* label) const
{
    QLineF linea;
    if (!campata(label->index(), linea))
        return;
    MainWindow* win = myDocument();
    const MyFormatter formato = win ? win->FormatLunghezza() : MyFormatter();
    if (const std::optional<QString> testo = testoCampata(linea.length(), m_arrotondamento, formato))
        label->setPlainText(*testo);
}

// ---- placement ---------------------------------------------------------------------------------------------

qreal CTipoQuoteRec::scalaEtichette() const
{
    // The text prints at its point size on paper at the drawing scale.
    MainWindow* win = myDocument();
    if (!win)
        return 1;
    const qreal scala = win->gPOF.scalaNaturale / win->pixelCmLogical();
    // A window that knows no resolution yet shows the labels at their own size.
    return std::isfinite(scala) && scala > 0 ? scala : 1;
}

void CTipoQuoteRec::posizionaEtichetta(LabelGraphics* label, bool capovolgi) const
{
    QLineF linea;
    if (!campata(label->index(), linea))
        return;
    const QPointF c = linea.center();
    const qreal theta = linea.angle();
    const QRectF r = label->boundingRect();
    const qreal m = scalaEtichette();
    // Along the span, centred on its middle, the bottom edge distanzaTesto off the line.
    QTransform t = QTransform()
                       .translate(c.x(), c.y())
                       .rotate(-theta)
                       .translate(-r.width() * m / 2, -r.height() * m - m_distanzaTesto)
                       .scale(m, m);
    if (capovolgi && theta > kAngoloCapovoltoMin && theta < kAngoloCapovoltoMax) {
        const QPointF centro = r.center();
        const QTransform giro =
            QTransform().translate(centro.x(), centro.y()).rotate(kMezzoGiro).translate(-centro.x(), -centro.y());
        t = giro * t;
    }
    label->setTransform(t);
}

// ---- label operations --------------------------------------------------------------------------------------

void CTipoQuoteRec::addLabels()
{
    eliminaOggettiFigli();
    // A rounded outline is no dimension line to measure.
    if (path())
        return;
    const qsizetype n = polygon().size();
    for (qsizetype i = 1; i < n; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
        label->setSelectableMovable();
        label->setIndex(int(i));
        label->setFont(m_font);
        label->setDefaultTextColor(pen().color());
        flagEtichetta(label);
        impostaTesto(label);
        posizionaEtichetta(label, true);
    }
}

void CTipoQuoteRec::updateLabels()
{
    const QList<LabelGraphics*> labels = etichette();
    QLineF linea;
    for (LabelGraphics* label : labels) {
        if (!campata(label->index(), linea))
            continue;
        impostaTesto(label);
        posizionaEtichetta(label, false);
    }
}

void CTipoQuoteRec::updateLabelFont(LabelGraphics* label)
{
    QLineF linea;
    if (!label || label->parentItem() != this || !campata(label->index(), linea))
        return;
    posizionaEtichetta(label, false);
    label->setSelectableMovable();
}

void CTipoQuoteRec::updateLabelsFont()
{
    const QList<LabelGraphics*> labels = etichette();
    QLineF linea;
    for (LabelGraphics* label : labels) {
        if (!campata(label->index(), linea))
            continue;
        label->setMyDocument(myDocument());
        label->setSelectableMovable();
        label->setFont(m_font);
        flagEtichetta(label);
        posizionaEtichetta(label, true);
    }
}

void CTipoQuoteRec::updateLabelsPosition()
{
    const QList<LabelGraphics*> labels = etichette();
    QLineF linea;
    for (LabelGraphics* label : labels) {
        if (!campata(label->index(), linea))
            continue;
        label->setPos(0, 0);
        posizionaEtichetta(label, false);
    }
}

void CTipoQuoteRec::updateLabelsGeometry()
{
    const QList<LabelGraphics*> labels = etichette();
    for (LabelGraphics* label : labels)
        posizionaEtichetta(label, false);
}

void CTipoQuoteRec::updateLabelsColor()
{
    const QList<LabelGraphics*> labels = etichette();
    QLineF linea;
    for (LabelGraphics* label : labels) {
        if (campata(label->index(), linea))
            label->setDefaultTextColor(pen().color());
    }
}
