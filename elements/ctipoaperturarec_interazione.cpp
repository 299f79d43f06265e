// The opening in the user's hands: sliding along its wall with the mouse (stopped by the
// wall's ends and its neighbours), its three grips, the selection bookkeeping, the
// editing operations (slide, raise, scale), colour, and the copy and paste of properties.
#include "elements/ctipoaperturarec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementicomuni.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"
#include "core/selezioneaccantonata.h"

#include <OgreEntity.h>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QScopedValueRollback>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace {
// Slides shorter than this are rounding noise of the editing commands.
constexpr qreal kScorrimentoNullo = 1e-12;
constexpr qreal kZValueGripApertura = 10000;
// The third grip only marks the outside end of the axis line. handlePositionChange turns it away,
// so dragging it leaves the opening's line as it was.
constexpr int kGripAsseApertura = 2;

// Unit vector of the wall's axis in the wall's coordinates, from end 1 to end 2.
QPointF versoMuro(const CTipoMurRec* muro)
{
    const QLineF u = muro->line().unitVector();
    return u.p2() - u.p1();
}

// Signed distance of p from origine along verso, which must have length 1 for the result to be a
// length. With origine (0,0) and verso (1,0), p (3,2) gives 3 and p (-1,2) gives -1: a point
// before end 1 comes out negative.
qreal lungoMuro(QPointF p, QPointF origine, QPointF verso)
{
    return QPointF::dotProduct(p - origine, verso);
}

// The foot of a scene point on the wall's scene axis.
QPointF piedeSuAsse(const CTipoMurRec* muro, QPointF scena)
{
    // The foot is not held between the wall's ends. On an axis from (0,0) to (10,0) the point
    // (12,3) gives (12,0), so a drag can run past an end and it is left to the mouse handlers to
    // compare it with the limits.
    const QLineF asse = muro->getAxeScene();
    // An axis of zero length has no direction to normalise, so its one point stands as the foot.
    if (asse.isNull())
        return asse.p1();
    const QLineF u = asse.unitVector();
    const QPointF d = u.p2() - u.p1();
    return asse.p1() + QPointF::dotProduct(scena - asse.p1(), d) * d;
}

bool puoSelezionare(MainWindow* win, QGraphicsItem* apertura)
{
    // A missing window counts as a refusal, so callers need no null test of their own before
    // asking.
    return win && win->currentStateId(apertura);
}
}

// ---- editing operations ------------------------------------------------------------------------

void CTipoAperturaRec::trasla(qreal dx, qreal dy)
{
    const CTipoMurRec* muro = parentWall();
    if (!muro)
        return;
    // Only the part of the move along the wall slides the opening.
    const QLineF asse = muro->getAxeScene();
    if (asse.isNull())
        return;
    // The dot product with the unit vector keeps the signed part of the move along the axis. On an
    // axis running along x, a move of (3,4) slides the opening by 3; on one running along y, by 4.
    const QLineF u = asse.unitVector();
    elaboraParallelo(QPointF::dotProduct(QPointF(dx, dy), u.p2() - u.p1()), true);
}

// One entry for two movements: with scorri true d is a slide along the wall, with false it is a
// change of height and goes on to traslaZ. The noise threshold is applied to d in both cases.
void CTipoAperturaRec::elaboraParallelo(qreal d, bool scorri)
{
    CTipoMurRec* muro = parentWall();
    // A selected wall moves its openings itself.
    if (std::abs(d) <= kScorrimentoNullo || (muro && muro->isSelected()))
        return;
    if (!scorri) {
        traslaZ(d, false);
        return;
    }
    // The place along the wall is held as a distance from end 1, so a slide is a plain addition.
    // updateOpening must come after it, since the wall has to work from the new distance. Here d
    // is taken as given, without the limits the mouse release applies.
    m_dist_abs_extr_1 += d;
    if (muro)
        muro->updateOpening();
}

void CTipoAperturaRec::traslaZ(qreal dz, bool)
{
    const CTipoMurRec* muro = parentWall();
    // The same test as in elaboraParallelo, repeated because this method can also be called
    // directly.
    if (muro && muro->isSelected())
        return;
    // A door is raised by its threshold and a window by its sill; the height of the opening itself
    // stays the same, so the whole opening moves up or down.
    if (m_portaSI)
        m_soglia += dz;
    else
        m_davanzale += dz;
}

// The visitor receives references to the fields, so a scaling function can change the measures in
// place and nothing has to be written back.
void CTipoAperturaRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    visita(m_soglia);
    visita(m_altezza);
}

void CTipoAperturaRec::setColorItem(QColor colore)
{
    // Starting from a copy of the current pen keeps its width and style; just the colour is
    // replaced.
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

// The window's default opening doubles as the clipboard: copying writes this opening's properties
// into it and incollaProprieta reads them back. The default opening itself is refused, as it would
// be copied onto itself.
void CTipoAperturaRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoAperturaRec* modello = win ? win->defaultOpening() : nullptr;
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoAperturaRec::copiaProprieta: no default opening to copy into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    copiaNelModello(modello, this);
}

// Takes over the style and the vertical measures of the default opening, whatever last wrote them:
// a copy, or fillUserFields, which resets the default's height when no opening is selected. Width
// and distance along the wall are not touched, so the opening keeps its place among its
// neighbours.
void CTipoAperturaRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    const CTipoAperturaRec* modello = win ? win->defaultOpening() : nullptr;
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoAperturaRec::incollaProprieta: no default opening to take the style from";
        return;
    }
    m_tipoPF = modello->m_tipoPF;
    setColorItem(modello->pen().color());
    m_spessDavPF = modello->m_spessDavPF;
    m_materiali[0] = modello->m_materiali[0];
    m_materiali[1] = modello->m_materiali[1];
    m_formaPF = modello->m_formaPF;
    setOpacity(modello->opacity());
    m_soglia = modello->m_soglia;
    m_altezza = modello->m_altezza;
    m_altezzaFinestra = modello->m_altezzaFinestra;
    m_altezzaPorta = modello->m_altezzaPorta;
    m_valPF = modello->m_valPF;
    m_dimAutoPF = modello->m_dimAutoPF;
    m_flagRiservatoPF[0] = modello->m_flagRiservatoPF[0];
    m_flagRiservatoPF[1] = modello->m_flagRiservatoPF[1];
    m_davanzale = modello->m_davanzale;
    m_portaSI = modello->m_portaSI;
    // The jamb type and the shape have just changed, and the wall's outline depends on them, so it
    // is invalidated before the 3D model is updated.
    if (CTipoMurRec* muro = parentWall())
        muro->invalidaContorno();
    update3D();
    // win needs no test here: modello can be non-null only when there is a window.
    win->usaRenderOneFrame();
}

// Runs after a release and on every position or transform notification, so also while the opening
// is being dragged. The 3D wall is therefore rebuilt only when interactive 3D work is switched on
// and a 3D view exists.
void CTipoAperturaRec::updatePositionChanged()
{
    CTipoMurRec* muro = parentWall();
    if (!muro)
        return;
    muro->creaPolSolai();
    MainWindow* win = myDocument();
    if (win && win->gPOG.elaborazioneInterattiva3D && m_ogreApp)
        m_ogreApp->updateWall(muro);
}

// ---- grips -------------------------------------------------------------------------------------

QPointF CTipoAperturaRec::posizioneGrip(int indice) const
{
    switch (indice) {
    case 0: return line().p1();
    case 1: return line().p2();
    default: {
        // The end of the axis line on the outside.
        const QLineF asse = getLineaOrtogonale();
        // m_BiPF says which way the opening faces, and so which end of the orthogonal line lies
        // outside.
        return m_BiPF ? asse.p1() : asse.p2();
    }
    }
}

void CTipoAperturaRec::creaGrip()
{
    // Old handles go first, so a second call leaves one set of grips and not two.
    removeHandles();
    for (int i = 0; i < kNumGripApertura; ++i) {
        // The grip gets this opening as its parent, which is how updateHandles finds it again
        // among the child items. Its index ties it to a point of posizioneGrip.
        auto* grip = new RectHandle(i, posizioneGrip(i), this);
        grip->setMyDocument(myDocument());
        grip->setSelectableMovable();
        grip->setZValue(kZValueGripApertura);
    }
}

void CTipoAperturaRec::updateHandles()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        // The cheap type test comes before the cast, and the index range leaves out handles that
        // are not among the grips made by creaGrip.
        auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
        if (grip && grip->index() >= 0 && grip->index() < kNumGripApertura)
            grip->setPosNoSignal(posizioneGrip(grip->index()));
    }
}

// Drags one end of the opening's line. The new scene point is first adjusted by the scene, then
// dropped onto the wall's axis, then turned into item coordinates, so the line can grow or shrink
// but cannot leave the axis.
void CTipoAperturaRec::handlePositionChange(QPointF pstart, QPointF pnew, RectHandle* grip)
{
    CTipoMurRec* muro = parentWall();
    if (!grip || !muro || grip->index() == kGripAsseApertura)
        return;
    auto* scena = dynamic_cast<Scene*>(scene());
    senzaNotifiche(grip, [&] {
        // The scene knows this opening as the one being drawn just while the point is worked out
        // and the labels are renewed; the pointer is cleared before the block ends.
        if (scena)
            scena->setAperToDraw(this);
        // Without a scene, or with a grip that cannot move, the raw point is used and only the
        // projection onto the axis applies.
        QPointF p = pnew;
        if (scena && grip->canMove()) {
            TipoSelezione tipo = kNulla;
            p = scena->aggiustaPunto(pstart, pnew, tipo, this, grip->index());
        }
        // The order matters: the foot is found in scene coordinates, while line() is in the item's
        // own, so the mapping has to come last.
        updateCustomItem(grip->index(), mapFromScene(piedeSuAsse(muro, p)));
        // The other grips follow too, since the axis grip depends on the line that has just
        // changed. Positions are set without a signal because this already runs inside a grip's
        // notification.
        updateHandles();
        upodateAllLabels(getFont());
        if (scena)
            scena->setAperToDraw(nullptr);
    });
    muro->creaPolSolai();
    update();
}

// Replaces one end of the line and leaves the other fixed. An index other than 0 or 1 changes
// nothing.
void CTipoAperturaRec::updateCustomItem(int indice, QPointF punto)
{
    QLineF linea = line();
    if (indice == 0)
        linea.setP1(punto);
    else if (indice == 1)
        linea.setP2(punto);
    else
        return;
    setLine(linea);
}

// ---- selection ---------------------------------------------------------------------------------

QVariant CTipoAperturaRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this notification before the change and uses the returned value in place of the
    // proposed one, so returning false refuses the selection. isSelected() still gives the old
    // state here.
    if (change == ItemSelectedChange) {
        MainWindow* win = myDocument();
        const bool selezionato = value.toBool();
        if (win)
            win->aggiornaSubito3D = false;
        auto* scena = dynamic_cast<Scene*>(scene());
        // An opening inside a group of objects is not selected by itself.
        const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
        // Only a selection is refused: a deselection always leaves the window's list.
        if (selezionato && ((scena && scena->sceneMode == kZoomWindow) || inGruppo))
            return QVariant(false);
        if (scene()) {
            // The children are included because grips and labels can reach outside the opening's
            // own rectangle, and the margin covers what is drawn just beyond them.
            const QRectF area = mapRectToScene(boundingRect() | childrenBoundingRect());
            scene()->update(area.adjusted(-kMargineAggiornamento, -kMargineAggiornamento, kMargineAggiornamento,
                                          kMargineAggiornamento));
        }
        if (win) {
            CTipiElementi* elemento = this;
            if (selezionato) {
                // The state is read before the append: the first element gives kApertura, a second
                // gives kMista, even when both are openings.
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kApertura : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
        }
        CTipoLucRec* piano = layer();
        // An opening without a layer counts as visible in 3D; on a layer hidden there, the
        // highlight is skipped.
        if (get3DOgreModel() && m_ogreApp && (!piano || piano->getLcVis3D()))
            m_ogreApp->setSelectionEntity3D(get3DOgreModel(), selezionato);
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool())
            assicuraGrip();
        // Counted once the change is made: the panel shows a single selected opening.
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(myDocument());
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        // This is the path by which a drag reaches the wall: the base class moves the item, Qt
        // notifies, and the wall is brought up to date.
        updatePositionChanged();
    }
    return QGraphicsLineItem::itemChange(change, value);
}

// ---- sliding with the mouse --------------------------------------------------------------------

void CTipoAperturaRec::limitiScorrimento(qreal& minimo, qreal& massimo) const
{
    // Finds the range of distances from end 1 the opening may take. On a wall 500 long, with a
    // width of 80, a neighbour at 50 that is 100 wide and another at 300, the range is 150 to 220.
    // It relies on the wall's list being in order from end 1. In a gap narrower than the opening,
    // massimo falls below minimo and the caller must cope.
    const CTipoMurRec* muro = parentWall();
    minimo = 0;
    massimo = muro ? muro->line().length() - m_larghezza : 0;
    if (!muro)
        return;
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    // The list holds non-const pointers, hence the cast; nothing is modified. If the opening is
    // not in the list the index is -1 and the wall's ends stay as limits.
    const int k = int(aperture.indexOf(const_cast<CTipoAperturaRec*>(this)));
    if (k > 0) {
        const CTipoAperturaRec* prima = aperture.at(k - 1);
        minimo = prima->dist_abs_extr_1() + prima->larghezza();
    }
    if (k >= 0 && k + 1 < aperture.size())
        massimo = aperture.at(k + 1)->dist_abs_extr_1() - m_larghezza;
}

// The along-axis place of the item's start, from the wall's end 1.
qreal CTipoAperturaRec::posizioneLungoMuro() const
{
    // pos() is in the parent's coordinates, which are the wall's, so it can be measured against
    // the wall's own line without mapping.
    const CTipoMurRec* muro = parentWall();
    return muro ? lungoMuro(pos(), muro->line().p1(), versoMuro(muro)) : 0;
}

void CTipoAperturaRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    CTipoMurRec* muro = parentWall();
    const bool pulsanteAperture = win && win->ui && win->ui->toolButton_Aperture
                                  && win->ui->toolButton_Aperture->isChecked();
    // Openings answer the mouse only while their tool button is checked. Ignoring the event lets
    // Qt offer it to the items underneath.
    if (!muro || !puoSelezionare(win, this) || !pulsanteAperture) {
        event->ignore();
        return;
    }
    const QPointF piede = piedeSuAsse(muro, event->scenePos());
    // The event itself is moved onto the axis before the base class sees it, and the same point is
    // kept as the start of the drag for mouseMoveEvent.
    event->setScenePos(piede);
    m_piedePressione = piede;
    m_pressioneMultipla = event->modifiers() & Qt::ControlModifier;
    // Read before the base press, which may change the selection; the release needs the earlier
    // state to toggle it.
    m_selezionataAllaPressione = isSelected();
    QGraphicsLineItem::mousePressEvent(event);
    if (!m_pressioneMultipla)
        selectItem();
    setIsTracing(true);
    m_bloccoEstremo[0] = false;
    m_bloccoEstremo[1] = false;
    m_lineaSalvata = line();
    // The limits are fixed at the press and reused by the move and the release, so both must
    // follow a press that got this far.
    limitiScorrimento(m_limiteLungo[0], m_limiteLungo[1]);
    const QLineF asse = muro->line();
    const QPointF verso = versoMuro(muro);
    m_limiteTrascinamento[0] = asse.p1() + m_limiteLungo[0] * verso;
    // The width is added back to get the far edge rather than the start. With an upper limit of
    // 220 and a width of 80 the point lies at 300, where the next opening begins.
    m_limiteTrascinamento[1] = asse.p1() + (m_limiteLungo[1] + m_larghezza) * verso;
}

void CTipoAperturaRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CTipoMurRec* muro = parentWall();
    if (!muro || !puoSelezionare(myDocument(), this))
        return;
    // The opening runs on the axis whatever way the pointer strays from it.
    event->setScenePos(piedeSuAsse(muro, event->scenePos()));
    // Qt works out the move from the button-down point to the current one. With both on the axis,
    // the displacement has no part across the wall.
    event->setButtonDownScenePos(Qt::LeftButton, m_piedePressione);
    QGraphicsLineItem::mouseMoveEvent(event);
    // Past a neighbour or an end: the red line shows where the release puts the opening.
    const qreal inizio = posizioneLungoMuro();
    const QPointF verso = versoMuro(muro);
    // The drag is not stopped at a limit: the item follows the pointer and these flags report the
    // overrun. At most one is set, and the end 1 side wins if both would apply.
    m_bloccoEstremo[0] = inizio < m_limiteLungo[0];
    m_bloccoEstremo[1] = !m_bloccoEstremo[0] && inizio > m_limiteLungo[1];
    if (m_bloccoEstremo[0] || m_bloccoEstremo[1]) {
        // Both cases give the start of the opening as it will be placed. On the far side the width
        // is taken off again: 300 less 80 gives 220.
        const QPointF a = m_bloccoEstremo[0] ? m_limiteTrascinamento[0]
                                             : m_limiteTrascinamento[1] - m_larghezza * verso;
        m_lineaSalvata = QLineF(muro->mapToScene(a), muro->mapToScene(a + m_larghezza * verso));
        qCDebug(logElementi) << "dist estremo" << inizio - m_limiteLungo[0] << m_limiteLungo[1] - inizio;
    }
    update();
}

void CTipoAperturaRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CTipoMurRec* muro = parentWall();
    if (!muro || !puoSelezionare(myDocument(), this))
        return;
    setIsTracing(false);
    m_bloccoEstremo[0] = false;
    m_bloccoEstremo[1] = false;
    // Where the drag left the start, kept between the neighbours and the wall's ends.
    const qreal inizio = std::clamp(posizioneLungoMuro(), m_limiteLungo[0], std::max(m_limiteLungo[0], m_limiteLungo[1]));
    // The shift is measured from the stored distance, which the drag has not altered. From 180 to
    // 220 it is 40, and the other selected openings receive the same 40.
    const qreal delta = inizio - m_dist_abs_extr_1;
    // The selected openings of the wall slide together.
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        if (apertura == this || apertura->isSelected())
            apertura->m_dist_abs_extr_1 += delta;
    }
    // Called once, after all the distances are changed, so the wall does not place its openings
    // from a half-updated set.
    muro->updateOpening();
    updatePositionChanged();
    QGraphicsLineItem::mouseReleaseEvent(event);
    // The press moved the event onto the axis, so the base release never sees a click
    // in place: a Ctrl click that slid nothing toggles here.
    if (std::exchange(m_pressioneMultipla, false) && std::abs(delta) <= kScorrimentoNullo)
        setSelected(!m_selezionataAllaPressione);
    updateHandles();
    updateLabels();
}

void CTipoAperturaRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (!win) {
        QGraphicsLineItem::mousePressEvent(event);
        return;
    }
    // The flag holds during the base press and the panel update below, and goes back to its
    // earlier value on leaving the method.
    const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
    if (win->ui && win->ui->toolButton_Aperture)
        win->ui->toolButton_Aperture->animateClick();
    // The base press is called directly, not this class's own mousePressEvent, so a double click
    // selects without preparing a slide.
    QGraphicsLineItem::mousePressEvent(event);
    win->controlloLarghezzaPannello();
    // Must follow the press: itemChange has by then set m_statoSelezione for the new selection.
    win->aggiustaMenu(win->m_statoSelezione);
}
