// The image's geometry: moves and deformations, corner grips, measure labels and the
// inserted measure text.
#include "elements/ctipopixmaprec.h"
#include "core/categorielog.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "core/rilasciafiglio.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>
#include <QTransform>

#include <OgreVector.h>

#include <cmath>

namespace {
// Times the scaled text width, this pulls an edge label back so that its middle meets the middle
// of the edge.
constexpr qreal kMetaLarghezza = 0.5;

// Gives the identity when there is no scene or no view, so a caller can read m11() as a zoom of 1.
// With several views, the first one decides.
QTransform trasformaVistaImmagine(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return QTransform();
    return scena->views().constFirst()->transform();
}

qreal distanza(QPointF a, QPointF b)
{
    return calcStatic::Distanza(a.x(), a.y(), b.x(), b.y());
}
}

// ---- footprint ---------------------------------------------------------------------------------

QPolygonF CTipoPixmapRec::angoli() const
{
    // The corner order is fixed and others index into it: 0-1 is the base, 1-2 the height, 3-0 the
    // left edge, and grip i stands on corner i. The first point is not repeated at the end.
    const QRectF r = m_rettangoloImmagine;
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QPolygonF CTipoPixmapRec::angoliScena() const
{
    return mapToScene(angoli());
}

// Measured between scene corners, so the scale of the image counts. The product of two adjacent
// sides is the area because the deformations here keep the corners square. Sides of 4 and 3 give
// an area of 12 and a perimeter of 14.
void CTipoPixmapRec::calcolaAreaPerimetro()
{
    const QPolygonF inScena = angoliScena();
    const qreal a = distanza(inScena.at(0), inScena.at(1));
    const qreal b = distanza(inScena.at(1), inScena.at(2));
    m_area = a * b;
    m_perimetro = 2 * a + 2 * b;
}

// Only moves the rectangle; its size stays. It reads pos(), in parent coordinates, so it has to
// run after the position is final, as in inverti and rototrasla.
void CTipoPixmapRec::centraRettangoloRiferimento()
{
    m_rettangoloRiferimento.moveCenter(pos());
}

QPointF CTipoPixmapRec::getCenter()
{
    return mapToScene(boundingRect().center());
}

QRectF CTipoPixmapRec::getBox()
{
    // The upright box around the corners: a 10 by 10 image turned by 45 degrees gives a box about
    // 14.1 wide.
    return angoliScena().boundingRect().normalized();
}

void CTipoPixmapRec::posizionaInScena(QPointF scena, bool conNotifica)
{
    // setPos works in parent coordinates, so the scene point is converted first; without a parent
    // the two systems coincide.
    const QPointF posizione = parentItem() ? parentItem()->mapFromScene(scena) : scena;
    if (conNotifica)
        setPos(posizione);
    else
        setPosNoSignal(posizione);
}

// ---- moves and deformations ----------------------------------------------------------------------

void CTipoPixmapRec::trasla(qreal dx, qreal dy)
{
    setPos(QTransform::fromTranslate(dx, dy).map(pos()));
}

void CTipoPixmapRec::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal)
{
    const QTransform t = transform();
    // The length of a matrix row is the scale along that image axis whatever the rotation. Scaled
    // by 2 and turned by 90 degrees, m11 is 0 and m12 is 2, so the length is still 2; a coefX of
    // 1.5 then stores 3.
    m_initScalaX = std::hypot(t.m11(), t.m12()) * coefX;
    m_initScalaY = std::hypot(t.m21(), t.m22()) * coefY;
    // The point of the picture under defPoint stays there: the picture is scaled along
    // its own axes about it.
    const QPointF puntoImmagine = mapFromScene(defPoint);
    // scale() on the copy acts before t, along the image's own axes. Multiplying on the other side
    // would scale along the parent's axes and skew a turned image.
    setTransform(QTransform(t).scale(coefX, coefY));
    // puntoImmagine was taken under the old transform, so mapping it now shows how far it slid.
    // With the origin at 0, defPoint at 10 and a factor of 2 it lands on 20, and the origin moves
    // by -10.
    const QPointF spostamento = defPoint - mapToScene(puntoImmagine);
    posizionaInScena(scenePos() + spostamento, false);
    // The labels are children and would grow with the image; their factor is worked out again from
    // the new transform.
    updateLabels();
}

// The values are amounts added to the untransformed width and height, turned into factors for
// deforma. A width of 200 with 50 added gives 1.25, spread equally on both sides because the
// centre is the fixed point.
void CTipoPixmapRec::espandiRiduci(QPointF valori)
{
    const qreal w = m_rettangoloImmagine.width();
    const qreal h = m_rettangoloImmagine.height();
    // An empty picture has no size to grow from.
    if (qFuzzyIsNull(w) || qFuzzyIsNull(h))
        return;
    deforma(getCenter(), Ogre::Vector3::ZERO, (w + valori.x()) / w, (h + valori.y()) / h, 1);
}

void CTipoPixmapRec::inverti(QPointF defPoint, Ogre::Vector3, bool asseX, bool asseY)
{
    // The flip is kept both as the sign of the stored scale and in the transform below, so the two
    // must change together.
    if (asseX)
        m_initScalaX = -m_initScalaX;
    if (asseY)
        m_initScalaY = -m_initScalaY;
    const QTransform ribalta = QTransform::fromScale(asseX ? -1 : 1, asseY ? -1 : 1);
    const QPointF origine = scenePos();
    setTransform(transform() * ribalta);
    // The mirror in the transform turns the image about its own origin, so the origin itself must
    // be reflected about defPoint. With defPoint at x 10 and the origin at x 4, the new origin is
    // at 16.
    posizionaInScena(defPoint + ribalta.map(origine - defPoint), false);
    centraRettangoloRiferimento();
}

void CTipoPixmapRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    const QTransform rotazione = QTransform().rotate(angolo);
    // X -> p1 + s R (X + p2 - p1), taken by the centre of the image.
    auto mappa = [&](QPointF x) { return centro + scala * rotazione.map(x + shift - centro); };
    // Both points must be read before setTransform, because the centre depends on the current
    // transform. With centro at (0,0), a shift of (5,0), 90 degrees and scale 2, a centre at (5,0)
    // goes to (10,0), then (0,10), then (0,20).
    const QPointF centroImmagine = getCenter();
    const QPointF nuovoCentro = mappa(centroImmagine);
    const QPointF origine = scenePos();
    setTransform(transform() * rotazione * QTransform::fromScale(scala, scala));
    // The item's origin need not be the image's centre, so its offset from the centre is turned
    // and scaled in the same way and added to the new centre.
    posizionaInScena(nuovoCentro + scala * rotazione.map(origine - centroImmagine), false);
    m_initScalaX *= scala;
    m_initScalaY *= scala;
    m_initAngle += angolo;
    centraRettangoloRiferimento();
}

// The image is moved whole, never deformed, and one that crosses or touches the line stays put.
// With a horizontal line at y 100, a bottom at 80 moves up by arretra and a top at 120 moves down
// by avanza. A line whose ends differ in x counts as horizontal at its first y.
void CTipoPixmapRec::stretch(QLineF linea, qreal arretra, qreal avanza)
{
    const QRectF r = mapRectToScene(boundingRect());
    if (!qFuzzyCompare(linea.x1(), linea.x2())) {
        const qreal y = linea.y1();
        if (r.bottom() < y)
            trasla(0, -arretra);
        else if (r.top() > y)
            trasla(0, avanza);
        return;
    }
    const qreal x = linea.x1();
    if (r.right() < x)
        trasla(-arretra, 0);
    else if (r.left() > x)
        trasla(avanza, 0);
}

// ---- corner grips ----------------------------------------------------------------------------------

RectHandle* CTipoPixmapRec::grip(int angolo) const
{
    // Null for an index out of range and also for a corner whose grip is gone, so callers must
    // test the result.
    return angolo >= 0 && angolo < kNumeroGrip ? m_grip[angolo].data() : nullptr;
}

void CTipoPixmapRec::removeHandles()
{
    for (QPointer<RectHandle>& grip : m_grip) {
        if (!grip)
            continue;
        rilasciaFiglio(grip);
        // Emptied at once, so that creaGrip and updateHandles see this corner as free.
        grip = nullptr;
    }
}

void CTipoPixmapRec::creaGrip()
{
    // The first grip stands for the whole set: when it exists, the grips are only put back in
    // place.
    if (m_grip[0]) {
        updateHandles();
        return;
    }
    const QPolygonF inScena = angoliScena();
    for (int i = 0; i < kNumeroGrip; ++i) {
        if (!m_grip[i])
            m_grip[i] = new RectHandle(this, inScena.at(i));
    }
}

void CTipoPixmapRec::updateHandles()
{
    // creaGrip comes here only when the first grip exists, which is when this branch is skipped,
    // so the two methods do not call each other endlessly.
    if (!m_grip[0])
        addHandles();
    const QPolygonF inItem = angoli();
    for (int i = 0; i < kNumeroGrip; ++i) {
        RectHandle* grip = m_grip[i];
        if (!grip)
            continue;
        // The corners are in item coordinates, so the grip must be a child of the image before it
        // is placed.
        if (grip->parentItem() != this)
            grip->setParentItem(this);
        senzaNotifiche(grip, [&] { grip->setPos(inItem.at(i)); });
    }
}

// ---- measure labels --------------------------------------------------------------------------------

QString CTipoPixmapRec::testoLunghezza(qreal lunghezza) const
{
    MainWindow* win = myDocument();
    // An image without a window still gets its text, from a default formatter.
    return win ? win->FormatLunghezza().formatReal(lunghezza) : MyFormatter().formatReal(lunghezza);
}

QString CTipoPixmapRec::testoArea(qreal area) const
{
    MainWindow* win = myDocument();
    return win ? win->FormatArea().formatReal(area) : MyFormatter().formatReal(area);
}

qreal CTipoPixmapRec::fattoreEtichette() const
{
    const QTransform t = transform();
    qreal scalaImmagine = std::hypot(t.m11(), t.m12());
    const QGraphicsScene* scena = scene();
    // An image not yet in a scene takes the zoom from its document's scene.
    if (!scena && myDocument())
        scena = myDocument()->getScene();
    qreal zoom = trasformaVistaImmagine(scena).m11();
    // A degenerate scale would make the label infinite: it keeps its own size instead.
    if (std::abs(scalaImmagine) < kScalaNulla)
        scalaImmagine = 1;
    if (std::abs(zoom) < kScalaNulla)
        zoom = 1;
    // The label is drawn multiplied by the image scale and by the zoom, and this cancels both.
    // Zoom 4 and scale 2 give 0.125, and 0.125 x 2 x 4 is 1.
    return 1 / zoom / scalaImmagine;
}

LabelGraphics* CTipoPixmapRec::etichetta(int indice) const
{
    const QList<LabelGraphics*> etichette = etichetteFiglie(this);
    for (LabelGraphics* label : etichette) {
        if (label->index() == indice)
            return label;
    }
    return nullptr;
}

void CTipoPixmapRec::sistemaEtichetta(LabelGraphics* label, qreal e, bool conNotifica)
{
    const QPolygonF inScena = angoliScena();
    const QPolygonF inItem = angoli();
    QLineF lato;
    switch (label->index()) {
    case kEtichettaAreaPerimetro: {
        // Refreshing this label also brings m_area and m_perimetro up to date.
        calcolaAreaPerimetro();
        label->setPlainText(tr("Perimetro: ") + testoLunghezza(m_perimetro) + QLatin1Char('\n') + tr("Area     : ")
                            + testoArea(m_area));
        label->setTransform(QTransform::fromScale(e, e));
        const QPointF angolo = m_rettangoloImmagine.topRight();
        if (conNotifica)
            label->setPos(angolo);
        else
            label->setPosNoSignal(angolo);
        return;
    }
    case kEtichettaBase:
        label->setPlainText(testoLunghezza(distanza(inScena.at(0), inScena.at(1))));
        lato = QLineF(inItem.at(0), inItem.at(1));
        break;
    case kEtichettaAltezza:
        // Taken upwards along the left edge, so that the text reads beside it.
        label->setPlainText(testoLunghezza(distanza(inScena.at(1), inScena.at(2))));
        lato = QLineF(inItem.at(3), inItem.at(0));
        break;
    default:
        return;
    }
    // Centred above the edge, at one size on screen.
    const QRectF r = label->boundingRect();
    const QPointF c = lato.center();
    // The steps apply from the last to the first: scale the text, shift it left by half its width
    // and up by its height, turn it, move it to the edge's middle. QLineF measures angles
    // anticlockwise and rotate() turns clockwise on screen, hence the minus. The box is read after
    // the text is set, since its size depends on it.
    label->setTransform(QTransform()
                            .translate(c.x(), c.y())
                            .rotate(-lato.angle())
                            .translate(-r.width() * e * kMetaLarghezza, -r.height() * e)
                            .scale(e, e));
}

void CTipoPixmapRec::addLabels()
{
    // A label already there is refreshed rather than doubled.
    const qreal e = fattoreEtichette();
    for (int indice = 0; indice < kNumeroEtichette; ++indice) {
        LabelGraphics* label = etichetta(indice);
        if (!label) {
            label = new LabelGraphics(this);
            label->setMyDocument(myDocument());
            label->setFlag(ItemIsSelectable, false);
            // The index must be set before sistemaEtichetta, which chooses text and place by it.
            label->setIndex(indice);
        }
        sistemaEtichetta(label, e, false);
    }
}

void CTipoPixmapRec::updateLabels()
{
    // An element with no labels yet gets none here: they are made at its first need.
    const qreal e = fattoreEtichette();
    impostaEtichetteFiglie(this, [&](LabelGraphics* label) { sistemaEtichetta(label, e, true); });
}

// ---- inserted measure text -------------------------------------------------------------------------

void CTipoPixmapRec::inserisciTestoMisure()
{
    if (tipoDiComputazione() == kNumero)
        return;
    MainWindow* win = myDocument();
    // pixelCm() is a divisor further down, so zero or less stops here.
    if (!win || !win->m_defaultText || win->pixelCm() <= 0) {
        qCWarning(logElementi)
            << "CTipoPixmapRec::inserisciTestoMisure: needs a window with a default text and a screen "
               "resolution";
        return;
    }
    const QPolygonF inScena = angoliScena();
    const qreal a = distanza(inScena.at(0), inScena.at(1));
    const qreal b = distanza(inScena.at(1), inScena.at(2));
    QString misura;
    // For sides of 4 and 3, length and perimeter both write 14, two surfaces 24 and the remaining
    // kinds 12.
    switch (tipoDiComputazione()) {
    case kLunghezza:
    case kPerimetro:
        misura = win->FormatLunghezza().formatReal(2 * b + 2 * a) + QLatin1Char(' ')
                 + win->FormatLunghezza().unitaDiMisuraStr();
        break;
    case kDueSuperfici:
        misura = win->FormatArea().formatReal(2 * a * b) + QLatin1Char(' ') + win->FormatArea().unitaDiMisuraStrArea();
        break;
    default:
        misura = win->FormatArea().formatReal(a * b) + QLatin1Char(' ') + win->FormatArea().unitaDiMisuraStrArea();
        break;
    }
    // The text takes the image's parent, not the image, so later deformations of the image leave
    // it alone.
    auto* testo = new CTipoTxtRec(win->m_defaultText, parentItem());
    testo->setMyDocument(win);
    testo->setSelectableMovable();
    testo->setTextInteractionFlags(Qt::NoTextInteraction);
    testo->setPlainText(misura);
    const qreal k = kPixelTestoMisure / win->pixelCm();
    testo->setScale(k);
    // The text's box, at its scale, is centred on the image (the box need not start at
    // the text's origin).
    const QPointF origine = getCenter() - k * testo->boundingRect().center();
    // origine is a scene point, while the position is relative to the parent.
    testo->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(origine) : origine);
}
