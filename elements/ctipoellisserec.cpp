/*
 * Draws the plan's circle and ellipse, labels them with their measures, lets grips reshape them
 * and keeps the matching solid of the 3D view in step. The drawn shape is rect() in item
 * coordinates; m_center, m_radius and m_radius2 repeat it for the grips, the fill polygon and the
 * radius labels, so a change to one side has to reach the other. A grip drag goes through
 * handlePositionChange, which reshapes rect(), then refreshes labels and solid, while aggiornaPos
 * moves the item's origin back to the ellipse's centre. Code that depends on the kind of solid
 * asks tipo3D(). The properties panel is filled in two steps: datiPannello gathers the values and
 * fillUserFields writes them to the widgets.
 */
#include "elements/ctipoellisserec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/comandicerchio.h"
#include "core/avvisounico.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/selezioneaccantonata.h"
#include "core/utilitytavem.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/pannelloforma.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/ctipofill.h"
#include "styles/materialicombobox.h"
#include "view3d/ogre3dwin.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTransform>
#include <QWindow>

#include <cmath>

#include <OgreEntity.h>

using namespace elementoCurvo;

namespace {
// Spans of the ellipse item, in sixteenths of a degree.
constexpr int kSpanPieno = 360 * 16;
// Qt's ellipse item counts angles in sixteenths of a degree, QPainterPath::arcTo in degrees: a
// span of 1440 becomes 90. The constant is a qreal so that the division keeps fractions, a span of
// 8 giving 0.5.
constexpr qreal kSedicesimi = 16.0;
// The centre grip's pen width.
constexpr qreal kPennaGripCentro = 1.0;
}

// ---- construction ----------------------------------------------------------------------------

CTipoEllisseRec::CTipoEllisseRec(QGraphicsItem* parent, MainWindow* win)
    : ElementoForma(parent)
{
    setMyDocument(win);
    impostaPennaUsuale();
}

// Only the item's rectangle is set here. The stored radii and centre keep their zero defaults, and
// grips, fill polygon and aggiornaPos read those, so the creator has to set them as well.
CTipoEllisseRec::CTipoEllisseRec(const QRectF& rect, QGraphicsItem* parent)
    : ElementoForma(rect, parent)
{
}

CTipoEllisseRec::CTipoEllisseRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent)
    : CTipoEllisseRec(QRectF(x, y, w, h), parent)
{
}

// When the common copy is refused the new element stays with its default radii and no solid data.
// The centre is not assigned in this body; newclone sets it on the copy it makes.
CTipoEllisseRec::CTipoEllisseRec(CTipoEllisseRec* altro, QGraphicsItem* parent)
    : ElementoForma(parent)
{
    // A copy is the same element: its solid, bevel, print flag and take-off data come along.
    if (!copiaComuneDa(altro))
        return;
    senzaNotifiche(this, [&] { setRect(altro->rect()); });
    m_radius = altro->m_radius;
    m_radius2 = altro->m_radius2;
    m_collegaRaggi = altro->m_collegaRaggi;
    m_smussa = altro->m_smussa;
    copiaSolidoDa(*altro);
}

CTipoEllisseRec::~CTipoEllisseRec()
{
    // The graphics item deletes its children itself; an ellipse still in a scene is a
    // sign that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor Ellisse con scene!";
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* CTipoEllisseRec::clone(CTipiElementi* sorgente)
{
    // The element is overwritten in place and returned; nothing new is allocated. A null source
    // fails the cast and ends in the warning, because the test on the cast comes before the call
    // to type(). The cast alone would let a derived kind through, hence the second test.
    auto* altra = dynamic_cast<CTipoEllisseRec*>(sorgente);
    // A sector writes a record of its own: only an element of this very kind reads it.
    if (!altra || sorgente->type() != type()) {
        qCWarning(logElementi) << "CTipoEllisseRec::clone: the source is not an element of kind" << type();
        return nullptr;
    }
    copiaDaRecord(altra);
    return this;
}

CTipiElementi* CTipoEllisseRec::newclone()
{
    return nuovaCopia(this, [this](CTipoEllisseRec* copia) { copia->setCenter(m_center); });
}

CTipoEllisseRec* CTipoEllisseRec::elementoPredefinito() const
{
    // Copy and paste of properties both reach their model through this virtual, so a derived kind
    // can supply a default element of its own. Without a window there is no default and both
    // operations stop with a warning.
    const MainWindow* win = myDocument();
    return win ? win->m_defaultCircle : nullptr;
}

void CTipoEllisseRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoEllisseRec* modello = elementoPredefinito();
    if (!win || !modello) {
        qCWarning(logElementi) << "CTipoEllisseRec::copiaProprieta: no default element of kind" << type()
                               << "to copy into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    // The default element takes over this one's whole record, not just its style. The choice of
    // what to apply is made later, in incollaProprieta.
    modello->clone(this);
}

void CTipoEllisseRec::incollaProprieta()
{
    const CTipoEllisseRec* modello = elementoPredefinito();
    if (!modello) {
        qCWarning(logElementi) << "CTipoEllisseRec::incollaProprieta: no default element of kind" << type()
                               << "to take the style from";
        return;
    }
    setCodice(modello->codice());
    // Radii, centre, base height and solid height are not assigned here: pasting changes the look
    // and the kind of solid, while the target keeps its own measures. The kind is copied as
    // stored, and tipo3D() does the range check when it is read.
    m_coloreArea = modello->m_coloreArea;
    m_tipo3D = modello->m_tipo3D;
    stile().incollaDa(*modello, modello->m_fill, modello->m_indexFill);
}

// ---- styles ---------------------------------------------------------------------------------------

tipoSolido CTipoEllisseRec::tipo3D()
{
    // A stored kind that is no kind is built as a cone.
    if (m_tipo3D >= dueDim && m_tipo3D <= tetto)
        return tipoSolido(m_tipo3D);
    // The field itself is not corrected, so reading m_tipo3D directly can give a different answer
    // from this method. Going through it makes heights, panel and 3D entity agree on the same
    // kind.
    return cono;
}

// ---- outline, bounds and painting -------------------------------------------------------------

QPolygonF CTipoEllisseRec::contorno(int parti) const
{
    // The polygon comes from the stored centre and radii, not from rect(), so the two must agree
    // for it to match the drawn outline.
    return contornoEllisse(m_center, m_radius, m_radius2, parti);
}

QPainterPath CTipoEllisseRec::percorsoContorno() const
{
    QPainterPath percorso;
    // A span may be negative, which means clockwise, so its absolute value is compared: 5760 or
    // -5760 both give the full ellipse, without the radius line a pie would show.
    if (std::abs(spanAngle()) >= kSpanPieno) {
        percorso.addEllipse(rect());
        return percorso;
    }
    // Starting at the centre makes arcTo add the first straight side, and closing the path adds
    // the second. With start 0 and span 1440 the result is the upper right quarter.
    percorso.moveTo(rect().center());
    percorso.arcTo(rect(), startAngle() / kSedicesimi, spanAngle() / kSedicesimi);
    percorso.closeSubpath();
    return percorso;
}

QRectF CTipoEllisseRec::limitiContorno() const
{
    return Scene::limitiDiPresa(this, rect());
}

QRectF CTipoEllisseRec::limitiEllisse() const
{
    const MainWindow* win = myDocument();
    // The cast gives null when the item is in no scene or in one of another class. That counts as
    // not being limited to the outline, so the wider bounds apply during a drag.
    const auto* scena = dynamic_cast<const Scene*>(scene());
    // While a grip or the element moves, the pick band may reach past the rectangle. The
    // bounds hold both shapes the selection mode chooses between: the mode changes at
    // presses and releases without the scene's index being told.
    if (win && win->m_movingHandle && !(scena && scena->limitiAlContorno()))
        return rect() | QGraphicsEllipseItem::shape().boundingRect() | fasciaDiSelezione().boundingRect();
    return rect();
}

void CTipoEllisseRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The same path serves the body and the selection tint, so the tint covers exactly the drawn
    // shape, pie included. The painter is saved and restored around both because the tint replaces
    // its pen and brush.
    const QPainterPath percorso = percorsoContorno();
    painter->save();
    disegnaCorpo(painter, percorso, [this] { return contorno(kPartiContorno); });
    MainWindow* win = myDocument();
    if (win && win->m_mostraPos)
        disegnaPosizione(painter, shape(), Qt::red);
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : kColoreSelezioneRiserva, Qt::SolidPattern));
        painter->drawPath(percorso);
    }
    painter->restore();
}

// ---- measures and labels ---------------------------------------------------------------------------

void CTipoEllisseRec::calcolaAreaPerimetro()
{
    // The corners are measured after mapping to the scene, so the item's scale counts. A rectangle
    // of 4 by 2 stretched twofold in x has sides 8 and 2, hence a = 4, b = 1 and an area of about
    // 12.57.
    const QRectF r = rect();
    const QPointF p0 = mapToScene(r.topLeft());
    const QPointF p1 = mapToScene(r.topRight());
    const QPointF p2 = mapToScene(r.bottomRight());
    const qreal a = calcStatic::Distanza(p0.x(), p0.y(), p1.x(), p1.y()) / 2;
    const qreal b = calcStatic::Distanza(p1.x(), p1.y(), p2.x(), p2.y()) / 2;
    m_area = a * M_PI * b;
    const qreal somma = a + b;
    // An ellipse shrunk to a point would divide zero by zero below. Its area is already 0 by now,
    // and the perimeter is set to match.
    if (somma <= 0) {
        m_perimetro = 0;
        return;
    }
    // Ramanujan's second approximation: exact for a circle.
    constexpr qreal kTre = 3, kQuattro = 4, kDieci = 10;
    // The squared ratio of difference to sum lies between 0 and 1, so c stays between 0 and 3 and
    // the root is always real. For a = 4 and b = 1, c is 27/25 = 1.08 and the perimeter about
    // 17.16; for a circle c is 0 and the formula gives 2πr.
    const qreal c = kTre * (a - b) * (a - b) / (somma * somma);
    m_perimetro = (c / (std::sqrt(kQuattro - c) + kDieci) + 1) * M_PI * somma;
}

void CTipoEllisseRec::eliminaOggettiFigli()
{
    rilasciaFigli(this, tipoItem(TYPE_LABEL));
}

QLineF CTipoEllisseRec::lineaRaggio(int etichetta, QPointF da) const
{
    // The far end is taken from the centre of rect(), the near end from the caller. The label
    // shows a true radius only if the two centres coincide. Any index other than the x radius
    // gives the vertical line.
    const QPointF c = rect().center();
    if (etichetta == kEtichettaRaggioX)
        return QLineF(da, QPointF(c.x() + m_radius, c.y()));
    return QLineF(da, QPointF(c.x(), c.y() + m_radius2));
}

void CTipoEllisseRec::impostaEtichetta(LabelGraphics* etichetta, QPointF centroRaggi)
{
    MainWindow* win = myDocument();
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    qreal ix = 1, iy = 1;
    compensazioneScala(this, ix, iy);
    if (etichetta->index() == kEtichettaMisure) {
        // Area and perimeter are recomputed right before they are printed, so the fields are as
        // fresh as the last label refresh, not as the last change of rect().
        calcolaAreaPerimetro();
        const MyFormatter aree = win ? win->FormatArea() : MyFormatter();
        etichetta->setPlainText(tr("Perimetro: ") + lunghezze.formatReal(m_perimetro) + QLatin1Char('\n')
                                + tr("Area     : ") + aree.formatReal(m_area));
        // Qt gives an item room for a transform at its first setTransform, even an
        // unchanged one: a label that keeps the identity (most do) is spared it.
        const QTransform scala = QTransform::fromScale(ix, iy);
        if (etichetta->transform() != scala)
            etichetta->setTransform(scala);
        etichetta->setPos(limitiEllisse().topRight());
        return;
    }
    const QLineF linea = lineaRaggio(etichetta->index(), centroRaggi);
    // The length is taken on the line mapped to the scene, so the text shows the radius as it
    // measures in the drawing, with the item's transform included.
    etichetta->setPlainText(lunghezze.formatReal(utility::mapToSceneLine(linea, this).length()));
    // The placement uses the label's bounding rectangle, which depends on its text; the text must
    // therefore be set first.
    etichetta->setTransform(sopraLinea(linea, ix, iy, etichetta->boundingRect()));
}

void CTipoEllisseRec::addLabels()
{
    // Old labels go first, so calling this again does not pile up duplicates. The new ones are
    // children of the ellipse, which owns them.
    eliminaOggettiFigli();
    for (int indice : {kEtichettaMisure, kEtichettaRaggioX, kEtichettaRaggioY}) {
        auto* etichetta = new LabelGraphics(this);
        etichetta->setMyDocument(myDocument());
        etichetta->setFlag(ItemIsSelectable, false);
        // The index has to be set before the label is filled in, since impostaEtichetta chooses
        // text and position by it.
        etichetta->setIndex(indice);
        impostaEtichetta(etichetta, m_center);
    }
}

void CTipoEllisseRec::updateLabels()
{
    // The centre of rect() is passed, not m_center: while the centre grip is dragged the stored
    // centre lags behind, and a line from it would no longer be one radius long. If no label child
    // is found, the set is created.
    const bool trovata = impostaEtichetteFiglie(
        this, [this](LabelGraphics* etichetta) { impostaEtichetta(etichetta, rect().center()); });
    if (!trovata)
        addLabels();
}

// ---- grips -----------------------------------------------------------------------------------------

QPointF CTipoEllisseRec::posizioneGrip(int indice) const
{
    // Positions are in item coordinates with y growing downwards, so the upper grips subtract the
    // radius. With centre (10, 10) and radii 4 and 2 the upper left grip is at (6, 8). The centre
    // grip, like any unknown index, falls to the default.
    const QPointF c = m_center;
    const qreal rx = m_radius;
    const qreal ry = m_radius2;
    switch (indice) {
    case kGripSinistra: return QPointF(c.x() - rx, c.y());
    case kGripDestra: return QPointF(c.x() + rx, c.y());
    case kGripAlto: return QPointF(c.x(), c.y() - ry);
    case kGripBasso: return QPointF(c.x(), c.y() + ry);
    case kGripAltoSinistra: return QPointF(c.x() - rx, c.y() - ry);
    case kGripAltoDestra: return QPointF(c.x() + rx, c.y() - ry);
    case kGripBassoDestra: return QPointF(c.x() + rx, c.y() + ry);
    case kGripBassoSinistra: return QPointF(c.x() - rx, c.y() + ry);
    default: return c;
    }
}

void CTipoEllisseRec::creaGrip()
{
    // Grips made again replace the ones there were.
    rilasciaFigli(this, tipoItem(TYPE_HANDLE));
    for (int indice = kGripCentro; indice < kNumeroGrip; ++indice) {
        auto* grip = new RectHandle(indice, posizioneGrip(indice), this);
        grip->setZValue(kZValueGrip);
        // Only the centre grip gets its own pen, is made selectable and movable and is shown here;
        // the others keep what their constructor gave them.
        if (indice == kGripCentro) {
            grip->setPen(
                QPen(QBrush(handleOriginColor), kPennaGripCentro, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            grip->setSelectableMovable();
            grip->setVisible(true);
        }
    }
}

RectHandle* CTipoEllisseRec::gripConIndice(int indice) const
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
        if (grip && !grip->daParte() && grip->index() == indice)
            return grip;
    }
    return nullptr;
}

void CTipoEllisseRec::updateHandles()
{
    elementoCurvo::perOgniGrip(this, [&](RectHandle* grip) {
        // Grips with an index from kNumeroGrip up are skipped, because posizioneGrip would put
        // them all on the centre.
        if (grip->index() >= kGripCentro && grip->index() < kNumeroGrip)
            grip->setPosNoSignal(posizioneGrip(grip->index()));
    });
}

QRectF CTipoEllisseRec::rettangoloConGrip(int indice, QPointF p) const
{
    return conGripSpostato(rect(), indice, p);
}

void CTipoEllisseRec::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    if (!grip)
        return;
    const QPointF p = elementoCurvo::spostaGripAgganciato(this, grip, snapStart, nuovaPos);
    senzaNotifiche(grip, [&] {
        const int indice = grip->index();
        // A grip beyond the usual set has no side or corner to move, so the ellipse is deselected
        // and its shape left alone.
        if (indice >= kNumeroGrip) {
            setSelected(false);
            return;
        }
        if (indice == kGripCentro) {
            // Only the rectangle moves; origin, radii and centre follow at the release.
            const QRectF r = rect();
            // The size is kept and the rectangle centred on the grip: a 4 by 2 rectangle with the
            // grip at (10, 10) starts at (8, 9).
            setRect(QRectF(p.x() - r.width() / 2, p.y() - r.height() / 2, r.width(), r.height()));
        } else {
            // The side or corner facing the grip stays where it is. Moving the right grip of (0,
            // 0, 10, 6) to x = 14 gives radii 7 and 3 and centre (7, 3). The rectangle comes back
            // normalised, so pulling a grip past the opposite side still yields positive radii.
            const QRectF r = rettangoloConGrip(indice, p);
            setRect(r);
            m_radius = r.width() / 2;
            m_radius2 = r.height() / 2;
            m_center = r.center();
        }
        updateLabels();
        const tipoSolido solido = tipo3D();
        if (solido == cilindro && m_ogreApp)
            m_ogreApp->updateCilindro(this);
        else if (solido == cono && m_ogreApp)
            m_ogreApp->updateCono(this);
    });
}

void CTipoEllisseRec::updateCustomItem(int indice, QPointF punto)
{
    // The centre grip is refused too, since this only resizes. The stored centre is not touched
    // here; aggiornaPos is the step that sets it again from rect().
    if (indice <= kGripCentro || indice >= kNumeroGrip)
        return;
    const QRectF r = rettangoloConGrip(indice, punto);
    setRect(r);
    m_radius = r.width() / 2;
    m_radius2 = r.height() / 2;
}

void CTipoEllisseRec::aggiornaPos()
{
    // The position must be set while rect() still holds the old place, as the next line recentres
    // it on the origin. Without a transform, position (100, 50) and rectangle (10, 20, 8, 4)
    // become position (114, 72) and rectangle (-4, -2, 8, 4), and the outline stays put. The new
    // size comes from the stored radii, so they must already match the old rectangle.
    setPosNoSignal(mapRectToParent(rect()).center());
    setRect(QRectF(-m_radius, -m_radius2, 2 * m_radius, 2 * m_radius2));
    m_center = rect().center();
    updateLabels();
}

// ---- solid ------------------------------------------------------------------------------------------

qreal CTipoEllisseRec::minZ()
{
    return tipo3D() == dueDim ? CTipiElementi::minZ() : m_quota;
}

qreal CTipoEllisseRec::maxZ()
{
    return tipo3D() == dueDim ? CTipiElementi::maxZ() : m_quota + m_altezza;
}

// With base 100 and height 250 a cylinder is measured at 350 and a cone at 100. A flat ellipse
// follows the same rule as the cylinder.
qreal CTipoEllisseRec::calcolaQuota()
{
    // A cone stands on its base; everything else is measured at its top.
    const qreal h = tipo3D() == cono ? m_quota : m_quota + m_altezza;
    return quotaSulPadre(h);
}

void CTipoEllisseRec::traslaZ(qreal dz, bool alzaVertici)
{
    // Raising the vertices of a solid stretches it upwards from a fixed base; otherwise the whole
    // element shifts. A flat ellipse has no top to raise, so its base moves in both cases.
    if (alzaVertici && tipo3D() != dueDim)
        m_altezza += dz;
    else
        m_quota += dz;
}

void CTipoEllisseRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    // The visitor gets references and may change the values in place. The solid is not refreshed
    // here: misureVerticaliCambiate does that once the changes are finished.
    if (tipo3D() == dueDim)
        return;
    visita(m_quota);
    visita(m_altezza);
}

void CTipoEllisseRec::misureVerticaliCambiate()
{
    if (tipo3D() != dueDim)
        update3D();
}

Ogre::Entity* CTipoEllisseRec::add3D()
{
    if (tipo3D() == dueDim || !m_ogreApp)
        return nullptr;
    // Every solid kind other than the cylinder is built as a cone. An entity that already exists
    // is updated and returned, so a second call does not add another.
    const bool cilindrico = tipo3D() == cilindro;
    if (!get3DOgreModel())
        return cilindrico ? m_ogreApp->addCilindro(this) : m_ogreApp->addCono(this);
    if (cilindrico)
        m_ogreApp->updateCilindro(this);
    else
        m_ogreApp->updateCono(this);
    return get3DOgreModel();
}

void CTipoEllisseRec::update3D()
{
    MainWindow* win = myDocument();
    if (tipo3D() == dueDim || !m_ogreApp)
        return;
    // The entity is rebuilt only when interactive 3D is on and its window is visible, but a frame
    // is requested whenever there is a window.
    if (win && win->gPOG.elaborazioneInterattiva3D && win->mainOgre3D() && win->mainOgre3D()->isVisible())
        m_ogreApp->updateEllisse(this);
    if (win)
        win->usaRenderOneFrame();
}

void CTipoEllisseRec::updatePositionChanged()
{
    if (tipo3D() != dueDim)
        CTipiElementi::updatePositionChanged();
}

void CTipoEllisseRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoEllisseRec::modificaMateriali: there is no material" << index;
        return;
    }
    // Many elements may change at once: the page is left as it is.
    auto* comando = new ChangeMaterialCircleCommand({this}, win->materiale.at(index), win);
    // This must come before the push, because QUndoStack::push runs the command's redo at once.
    // The stack then owns the command.
    comando->setChiamaUserFill(false);
    win->undoStack->push(comando);
}

// ---- selection and mouse ---------------------------------------------------------------------------

QVariant CTipoEllisseRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        // This notice arrives before the selection changes, and the value returned is the one Qt
        // applies: false keeps the element unselected, and neither the 3D highlight nor the
        // stacking value is touched.
        if (!selezioneAmmessa(*this, this, selezionato, kOvale))
            return QVariant(false);
        CTipoLucRec* piano = layer();
        if (tipo3D() != dueDim && get3DOgreModel() && m_ogreApp && piano && piano->getLcVis3D())
            m_ogreApp->setSelectionEntity3D(get3DOgreModel(), selezionato);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        // The panel is handled only at this second notice, when the scene's selection already
        // holds the new state.
        selezioneFatta(*this, this, value.toBool(), &CTipoEllisseRec::fillUserFields);
    } else if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_mouseAttivo) {
        // Linked elements follow only while m_mouseAttivo is set, so a position or transform set
        // at other times does not drag them along.
        spostaCollegati(true);
    }
    return QGraphicsEllipseItem::itemChange(change, value);
}

bool CTipoEllisseRec::ridisegnoAlRilascio(MainWindow* win)
{
    const tipoSolido solido = tipo3D();
    return (solido == cilindro || solido == cono) && win->mainOgre3D() && win->gPOG.elaborazioneInterattiva3D;
}

// ---- properties panel ------------------------------------------------------------------------------

CTipoEllisseRec::DatiPannello CTipoEllisseRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    CTipoEllisseRec* r = elementoForma::sorgentePannello(
        win, &MainWindow::m_defaultCircle, tipoItem(TYPE_CIRCLE), dati.mostrata, dati.selezionate,
        [](const CTipoEllisseRec& e) { return e.quota(); }, dati);
    // With no element to describe, the texts stay empty and the page stays the flat one; mostrata
    // and selezionate tell the caller which case it is.
    if (!r)
        return dati;
    const tipoSolido solido = r->tipo3D();
    dati.pagina = solido != dueDim ? kPagina3D : kPagina2D;
    dati.indiceMateriale = indicistile::indiceMateriale(win, r->m_materiale);
    const QRectF rettangolo = r->rect();
    const QPointF p0 = r->mapToScene(rettangolo.topLeft());
    const QPointF p1 = r->mapToScene(rettangolo.topRight());
    const QPointF p2 = r->mapToScene(rettangolo.bottomRight());
    // The default circle is no drawing: it keeps its radii as values.
    const bool inPianta = r->scene() != nullptr;
    // In a scene the radii are half the mapped sides, so a scaled ellipse shows its size in the
    // drawing: a width of 10 at scale 2 reads as 10, not 5.
    dati.raggioX = win->FormatLunghezza().formatReal(
        inPianta ? calcStatic::Distanza(p0.x(), p0.y(), p1.x(), p1.y()) / 2 : r->m_radius);
    dati.raggioY = win->FormatLunghezza().formatReal(
        inPianta ? calcStatic::Distanza(p1.x(), p1.y(), p2.x(), p2.y()) / 2 : r->m_radius2);
    dati.collegaRaggi = r->m_collegaRaggi;
    dati.quota = win->FormatLunghezza().formatReal(r->m_quota);
    dati.altezza = win->FormatLunghezza().formatReal(r->m_altezza);
    dati.smussa = r->m_smussa;
    // The kinds the combo has no entry for are shown as a plain circle; the element keeps
    // its own kind.
    dati.voceTipo3D = solido == cilindro ? kVoceCilindro : solido == cono ? kVoceCono : kVoceCerchio;
    return dati;
}

void CTipoEllisseRec::fillUserFields(MainWindow* win)
{
    const DatiPannello dati = datiPannello(win);
    if (!dati.mostrata || !win->ui || !win->ui->groupBox_7)
        return;
    // Every measure but the content.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kVolume), tr("Contenuto"));
    Ui::MainWindow* ui = win->ui;
    // Filling the page is no edit: no handler may run meanwhile.
    const QSignalBlocker bloccoTipo(ui->comboBox);
    const QSignalBlocker bloccoMateriale(ui->comboBoxMaterialeC);
    const QSignalBlocker bloccoCollegati(ui->checkBoxCollegati);
    const QSignalBlocker bloccoSmussa(ui->checkBox_smussa_cilindro);
    const QSignalBlocker bloccoSfondo(ui->checkBox_sfondoopacocerchio);
    const QSignalBlocker bloccoBordo(ui->checkBox_bordovisibileCerchio);
    ui->tiposelezione_poligoni_2->setText(dati.tipoSelezione);
    // Several ellipses may differ, so their measures are blanked instead of showing one of them.
    // Page, material and kind are not touched here, and the signal blockers are released on this
    // return as well.
    if (dati.selezionate > 1) {
        ui->lineEditRaggioX->clear();
        ui->lineEditRaggioY->clear();
        ui->lineEditQuotaC->clear();
        ui->lineEditAltezzaC->clear();
        ui->checkBoxCollegati->setChecked(false);
        ui->checkBox_smussa_cilindro->setChecked(false);
        return;
    }
    CTipoEllisseRec* r = dati.mostrata;
    ui->stackedWidgetCerchio->setCurrentIndex(dati.pagina);
    ui->lineEditRaggioX->setText(dati.raggioX);
    ui->lineEditRaggioY->setText(dati.raggioY);
    ui->checkBoxCollegati->setChecked(dati.collegaRaggi);
    ui->lineEditQuotaC->setText(dati.quota);
    ui->lineEditAltezzaC->setText(dati.altezza);
    // The border and background flags are read from the element itself, as DatiPannello has no
    // fields of its own for them here.
    ui->checkBox_bordovisibileCerchio->setChecked(r->bordiVisibili);
    ui->checkBox_sfondoopacocerchio->setChecked(r->sfondoOpaco());
    ui->checkBox_smussa_cilindro->setChecked(dati.smussa);
    ui->comboBoxMaterialeC->setCurrentIndex(dati.indiceMateriale);
    ui->comboBox->setCurrentIndex(dati.voceTipo3D);
    elementoForma::stileNelPannello(win, *r, *r, r->pen().color());
}
