/*
 * Holds a circular sector on the plan as a centre, a radius and two angles in degrees, and keeps
 * the base ellipse's rectangle and integer angles in step with them. Grips, labels, measures and
 * the outline used for stretching are all worked out from those values, so a geometry change is
 * followed by a refresh of grips and labels. Records and copies carry both the degrees and the
 * ellipse's own angles. Dragging a grip hands a proposed arc back to the sector, which applies it
 * through the same setters used elsewhere.
 */
#include "scene/myarcgraphicitem.h"

#include "elements/rototraslazionegruppo.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/tastiera.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "core/utilitytavem.h"
#include "elements/arcosettore.h"
#include "elements/elementocurvo.h"
#include "elements/etichettefiglie.h"
#include "elements/poligonostirato.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <OgreVector.h>

#include <cmath>

using namespace elementoCurvo;

namespace {

// The outline that stands in for a sector crossed by a stretch.
constexpr int kPartiStiramento = kNLatiPol;

// `gradi` brought into [0, 360).
qreal inGiro(qreal gradi)
{
    // Rounding down, not towards zero, is what brings negative angles into range: -340 gives
    // floor(-0.94) = -1, so -340 + 360 = 20. An exact turn gives 0.
    return gradi - kGiro * std::floor(gradi / kGiro);
}

bool verticale(const QLineF& linea)
{
    // The fuzzy test is relative to the smaller value, so when one x is exactly 0 only an exact
    // match passes. Any line that fails here is handled by stretch as horizontal, where only its
    // y1 counts.
    return linea.x1() == linea.x2() || qFuzzyCompare(linea.x1(), linea.x2());
}

void segnalaRecordDanneggiato(const QDataStream& in)
{
    qCWarning(logScena) << "MyArcGraphicItem::deserialize: damaged sector record" << letturaFlusso::posizione(in);
}
}

// ---- construction ----------------------------------------------------------------------------

MyArcGraphicItem::MyArcGraphicItem(const QRectF& rect, QGraphicsItem* parent)
    : CTipoEllisseRec(rect, parent)
{
    // No grips yet: they are placed from the centre, radius and angles, which are still to be set
    // at this point.
    setDeleted(false);
}

MyArcGraphicItem::MyArcGraphicItem(QGraphicsItem* parent)
    : CTipoEllisseRec(parent, nullptr)
{
    setDeleted(false);
}

MyArcGraphicItem::MyArcGraphicItem(MyArcGraphicItem* sorgente, QGraphicsItem* parent)
    : CTipoEllisseRec(parent, nullptr)
{
    // With no source the item stays as the base made it, without grips.
    if (!sorgente)
        return;
    setMyDocument(sorgente->myDocument());
    senzaNotifiche(this, [&] {
        setRect(sorgente->rect());
        setPos(sorgente->pos());
        setTransform(sorgente->transform());
    });
    // The item's own angles too: without them the copy would draw the whole circle.
    setAngoli(sorgente->m_angoloIniziale, sorgente->m_angoloFinale);
    // These replace the values setAngoli has just derived, so the copy draws with exactly the
    // source's integer angles; they must stay after that call.
    setStartAngle(sorgente->startAngle());
    setSpanAngle(sorgente->spanAngle());
    m_z = sorgente->m_z;
    m_radius = sorgente->m_radius;
    m_radius2 = sorgente->m_radius;
    m_center = sorgente->m_center;
    setClasseIFC(sorgente->classeIFC());
    setPen(sorgente->pen());
    setBrush(sorgente->brush());
    setZValue(sorgente->zValue());
    if (sorgente->fill())
        setIndexFill(sorgente->indexFill(), tipoFillDaValore(sorgente->tipoFill()));
    // Last, because the grips are placed from the centre, radius and angles copied above.
    addHandles();
}

MyArcGraphicItem::~MyArcGraphicItem() = default;

// ---- record ----------------------------------------------------------------------------------

void MyArcGraphicItem::serialize(QDataStream& out)
{
    // The order and the types are the record's format, and deserialize reads them back one by one.
    // The Z value is written twice, and both have to stay or every later read shifts. The second
    // radius is not written: the reader sets it from the first.
    out << rect() << pos() << double(m_angoloIniziale) << double(m_angoloFinale) << double(m_z)
        << double(m_radius) << m_center << classeIFC() << pen() << brush().texture() << brush().color()
        << transform() << double(zValue()) << qint32(startAngle()) << qint32(spanAngle()) << double(zValue());
}

void MyArcGraphicItem::deserialize(QDataStream& in)
{
    // Everything is read into locals, so that either early return leaves the item as it was.
    // zRipetuto only steps over the second Z value.
    QRectF rettangolo;
    QPointF posizione, centro;
    double inizio = 0, fine = 0, z = 0, raggio = 0, zValore = 0, zRipetuto = 0;
    QString classe;
    QPen penna;
    QPixmap texture;
    QColor coloreBrush;
    QTransform trasformazione;
    qint32 inizioGrafico = 0, ampiezzaGrafica = 0;
    in >> rettangolo >> posizione >> inizio >> fine >> z >> raggio >> centro;
    // The class name's length, the pen's dash count and the texture's size are checked
    // before they are read.
    if (!letturaFlusso::leggiStringa(in, classe) || !letturaGrafica::leggiPenna(in, penna)
        || !letturaImmagine::leggiPixmap(in, texture)) {
        segnalaRecordDanneggiato(in);
        return;
    }
    in >> letturaColore::campo(coloreBrush);
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> zValore >> inizioGrafico >> ampiezzaGrafica >> zRipetuto;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        segnalaRecordDanneggiato(in);
        return;
    }

    senzaNotifiche(this, [&] {
        setRect(rettangolo);
        setPos(posizione);
        setTransform(trasformazione);
    });
    // Assigned directly and not through setAngoli, because the record carries its own integer
    // angles, which are set further down.
    m_angoloIniziale = inizio;
    m_angoloFinale = fine;
    m_z = z;
    m_radius = raggio;
    m_radius2 = raggio;
    m_center = centro;
    setClasseIFC(classe);
    setPen(penna);
    QBrush pennello;
    pennello.setTexture(texture);
    pennello.setColor(coloreBrush);
    setBrush(pennello);
    setZValue(zValore);
    setStartAngle(inizioGrafico);
    setSpanAngle(ampiezzaGrafica);
    alzaZValue();
    // Needs the centre, radius and angles taken from the record above.
    addHandles();
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* MyArcGraphicItem::newclone()
{
    // The copy is made under the same parent item, which then owns it. The copy constructor does
    // not take over the flags, so they are set here.
    auto* copiaSettore = new MyArcGraphicItem(this, parentItem());
    copiaSettore->setStartAngle(startAngle());
    copiaSettore->setSpanAngle(spanAngle());
    copiaSettore->setMyDocument(myDocument());
    copiaSettore->setFlags(flags());
    return copiaSettore;
}

CTipoEllisseRec* MyArcGraphicItem::elementoPredefinito() const
{
    const MainWindow* win = myDocument();
    return win ? win->m_defaulteArc : nullptr;
}

// ---- geometry --------------------------------------------------------------------------------

void MyArcGraphicItem::setAngoli(qreal inizio, qreal fine)
{
    m_angoloIniziale = inizio;
    m_angoloFinale = fine;
    // The ellipse item counts in whole sixteenths of a degree, while the members keep the full
    // precision for points and measures. The span runs from start to end by increasing angle: from
    // 350 to 10 it is 20 degrees, so 320 sixteenths from a start of 5600. Equal angles give a span
    // of 0.
    setStartAngle(int(inizio * kSedicesimiDiGrado));
    setSpanAngle(int(inGiro(fine - inizio) * kSedicesimiDiGrado));
}

void MyArcGraphicItem::setRaggio(qreal raggio)
{
    m_radius = raggio;
    m_radius2 = raggio;
    // The rectangle is always the square around the fixed centre: centre (10, 5) and radius 3 give
    // a corner at (7, 2) and sides of 6. Set m_center before calling this.
    setRect(QRectF(m_center.x() - raggio, m_center.y() - raggio, 2 * raggio, 2 * raggio));
}

QPointF MyArcGraphicItem::puntoIniziale() const
{
    // In the item's coordinates, like the centre; the item's transform is not applied.
    return puntoAngolo(m_center, m_radius, m_angoloIniziale);
}

QPointF MyArcGraphicItem::puntoFinale() const
{
    return puntoAngolo(m_center, m_radius, m_angoloFinale);
}

QPolygonF MyArcGraphicItem::contorno(int parti) const
{
    return contornoArco(m_center, m_radius, m_angoloIniziale, m_angoloFinale, true, parti);
}

void MyArcGraphicItem::calcolaMisureSettore()
{
    // The outline is mapped to the scene before it is measured, so scaling held in the item's
    // transform counts in the area and perimeter, which m_radius alone would miss.
    misure(mapToScene(contorno(kPartiMisure)), m_area, m_perimetro);
}

void MyArcGraphicItem::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal)
{
    const QPointF p = mapFromScene(defPoint) * scale();
    // Scales about p, which stays where it is: with p.x 10 and coefX 2, x = 12 goes to 14 and x =
    // 10 stays. The final true combines this with the transform already there instead of replacing
    // it; radius and angles do not change.
    setTransform(QTransform().translate(p.x(), p.y()).scale(coefX, coefY).translate(-p.x(), -p.y()), true);
    updateHandles();
    updateLabels();
}

void MyArcGraphicItem::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    // When the helper answers false, grips and labels are left as they are.
    if (!rototraslazioneGruppo::inverti(this, defPoint, centerCloud, asseX, asseY))
        return;
    updateHandles();
    updateLabels();
}

void MyArcGraphicItem::stretch(QLineF linea, qreal arretra, qreal avanza)
{
    // Taken in scene coordinates, as the line is. A sector wholly on one side of the line is moved
    // whole: one spanning x 0 to 10 with a vertical line at 12 and arretra 3 ends at -3 to 7. The
    // comparisons are strict, so a line just touching the bounds counts as crossing.
    const QRectF r = mapRectToScene(boundingRect());
    if (verticale(linea)) {
        if (linea.x1() > r.right()) {
            trasla(-arretra, 0);
            return;
        }
        if (linea.x1() < r.left()) {
            trasla(avanza, 0);
            return;
        }
    } else {
        if (linea.y1() > r.bottom()) {
            trasla(0, -arretra);
            return;
        }
        if (linea.y1() < r.top()) {
            trasla(0, avanza);
            return;
        }
    }
    // A line across the sector: its outline stretches in its place.
    poligonoStirato::sostituisci(this, myDocument(), contorno(kPartiStiramento), {coloreArea(), indexFill(), tipoFill()},
                                 linea, arretra, avanza);
}

void MyArcGraphicItem::espandiRiduci(QPointF valori)
{
    // Only the x value counts, added to the radius: 5 with -2 becomes 3. Centre and angles stay.
    setRaggio(m_radius + valori.x());
    updateHandles();
    updateLabels();
}

// ---- grips -------------------------------------------------------------------------------------------

void MyArcGraphicItem::addHandles()
{
    // The record's reader and the floor factory both make the grips: the second set
    // replaces the first.
    arcoSettore::creaGrip(this, m_center, puntoIniziale(), puntoFinale());
}

void MyArcGraphicItem::updateHandles()
{
    // A grip being dragged stays where the pointer has it.
    perOgniGrip(this, [this](RectHandle* grip) {
        if (!grip->isSelected())
            arcoSettore::posaGrip(grip, puntoIniziale(), puntoFinale());
    });
}

void MyArcGraphicItem::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    // Shift keeps the radius: only the angle follows the grip.
    const bool tieniRaggio = tastiera::modificatori() & Qt::ShiftModifier;
    // A snapshot of the arc before the move; the sector itself changes only in the callback.
    const arcoSettore::Arco arco{m_center, m_radius, m_angoloIniziale, m_angoloFinale};
    arcoSettore::trascinaGrip(*this, this, grip, snapStart, nuovaPos, arco, tieniRaggio,
                              [this](const arcoSettore::Arco& nuovo) {
                                  senzaNotifiche(this, [&] {
                                      // Only the radius and the angles are taken from the new arc,
                                      // so dragging a grip does not move the centre.
                                      setRaggio(nuovo.raggio);
                                      setAngoli(nuovo.inizio, nuovo.fine);
                                  });
                              });
}

// ---- labels ------------------------------------------------------------------------------------------

void MyArcGraphicItem::impostaEtichetta(LabelGraphics* etichetta)
{
    // A sector's labels take the horizontal scale both ways.
    arcoSettore::impostaEtichetta(etichetta, this, myDocument(), true, [this](bool misure) {
        arcoSettore::DatiEtichetta dati;
        dati.raggio = QLineF(m_center, puntoIniziale());
        if (misure) {
            // Must run before the area and perimeter are read, since it refreshes both members. It
            // traces the whole outline, so it is done only for a label that asks for measures.
            calcolaMisureSettore();
            dati.perimetro = m_perimetro;
            dati.area = m_area;
            dati.inizio = m_angoloIniziale;
            dati.fine = m_angoloFinale;
            dati.angoloMisure = boundingRect().topRight();
        }
        return dati;
    });
}

void MyArcGraphicItem::updateLabels()
{
    impostaEtichetteFiglie(this, [this](LabelGraphics* etichetta) { impostaEtichetta(etichetta); });
}

void MyArcGraphicItem::addLabels()
{
    eliminaOggettiFigli();
    // New labels are filled by the same function updateLabels uses, so a fresh label and a
    // refreshed one show the same data.
    aggiungiEtichette(this, myDocument(), {kEtichettaMisureSettore, kEtichettaRaggio},
                      [this](LabelGraphics* etichetta) { impostaEtichetta(etichetta); });
}

// ---- mouse -------------------------------------------------------------------------------------------

void MyArcGraphicItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_premuto = true;
    CTipoEllisseRec::mousePressEvent(event);
}

void MyArcGraphicItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Moves count only after a press received here. The second press of a double click arrives as
    // a double click event, which does not set the flag, so dragging on from it does not move the
    // sector.
    if (m_premuto)
        CTipoEllisseRec::mouseMoveEvent(event);
}

void MyArcGraphicItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CTipoEllisseRec::mouseReleaseEvent(event);
    // Cleared after the base has handled the release, so the flag still holds during that
    // handling.
    m_premuto = false;
}

void MyArcGraphicItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // A sector is edited on the arcs' page.
    MainWindow* win = myDocument();
    if (!win)
        return;
    win->setStackedWidget(kArcoPanel);
    // Set together with the page shown, so that the window's record of the current panel matches
    // it.
    win->currentPanel = kArcoPanel;
}
