// The plan's one-drag tools: circles and ellipses, rectangles and texts (arcs, stairs and
// points have files of their own). Each copies the window's default element of its kind
// at the press, follows the pointer and is recorded at the release, or refused there
// without a trace when the drag made nothing.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipotxtrec.h"

#include <QGraphicsRectItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {

// A framed text is never smaller than this on either side.
constexpr qreal kLatoMinimoTestoRiquadrato = 50;
// Framed texts are drawn only right of and below the press by more than this.
constexpr qreal kScartoRiquadroTesto = 1;

} // namespace

// Copies the six identification properties from one element to another and leaves geometry and
// style alone. If either pointer is null nothing is copied and nothing is reported.
void Scene::copiaIdentificazione(const CTipiElementi* modello, CTipiElementi* elemento)
{
    if (!modello || !elemento)
        return;
    elemento->setCodice(modello->codice());
    elemento->setClasseIFC(modello->classeIFC());
    elemento->setTipoDiComputazione(modello->tipoDiComputazione());
    elemento->setCategoria(modello->categoria());
    elemento->setInsieme(modello->insieme());
    elemento->setInvisibileInStampa(modello->invisibileInStamoa());
}

// Gives the parent for a new circle or rectangle. The image chosen at the press counts only while
// it is still in this scene and visible; otherwise the current floor is used. The result may be
// null, so the press methods test it before creating anything.
QGraphicsItem* Scene::genitoreForma() const
{
    // An element drawn over the one image selected at the press belongs to it.
    if (m_immagineAllaPressione && m_immagineAllaPressione->scene() == this && m_immagineAllaPressione->isVisible())
        return m_immagineAllaPressione;
    return m_mainWin ? m_mainWin->currentLayer() : nullptr;
}

// ---- circle and ellipse ------------------------------------------------------------------------

void Scene::premiCerchio()
{
    setOrigPoint(mcurrentPos);
    // One pending shape at a time: while any of these four pointers is set, a further press
    // creates nothing.
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    if (creaCerchio(genitoreForma()))
        m_faseInserimento = true;
}

// Returns false before circleToDraw is touched, so premiCerchio() enters the insertion phase only
// when there is a circle to follow.
bool Scene::creaCerchio(QGraphicsItem* genitore)
{
    MainWindow* win = m_mainWin;
    if (!win->m_defaultCircle || !genitore) {
        qCWarning(logScena) << "Scene: a circle needs the default circle and a current floor";
        return false;
    }
    circleToDraw = new CTipoEllisseRec(win->m_defaultCircle, genitore);
    // The copy drops the default's transform, position and size without notifying. Its local
    // origin lands on the pressed point, expressed in the parent's coordinates because the parent
    // may be an image instead of a floor.
    senzaNotifiche(circleToDraw, [&] {
        circleToDraw->setTransform(QTransform());
        circleToDraw->setPos(genitore->mapFromScene(mcurrentPos));
        circleToDraw->setRect(QRectF());
    });
    circleToDraw->setMyDocument(win);
    // With both radii at zero, a press released without a drag is refused by rilasciaCerchio().
    circleToDraw->setRadius1(0);
    circleToDraw->setRadius2(0);
    circleToDraw->setCenter(QPointF(0, 0));
    circleToDraw->addLabels();
    circleToDraw->setZValue(prossimoZValue());
    circleToDraw->setIsTracing(true);
    return true;
}

void Scene::muoviCerchio()
{
    if (!circleToDraw)
        return;
    // Both points are taken into the circle's own coordinates, so the radii stay right under a
    // parent that is moved, rotated or scaled.
    const QPointF p1 = circleToDraw->mapFromScene(morigPoint);
    const QPointF p2 = circleToDraw->mapFromScene(mcurrentPos);
    const QPointF c = circleToDraw->center();
    // Here the drag is the bounding box's diagonal: from (0,0) to (-40,20) the radii are 20 and 10
    // and the centre is (-20,10). The centre moves at each step, but the box starts again from
    // morigPoint, so nothing accumulates.
    if (m_tipoCurve == kcurverettangolo) {
        circleToDraw->setRadius1(std::abs(p2.x() - p1.x()) / 2);
        circleToDraw->setRadius2(std::abs(p2.y() - p1.y()) / 2);
        circleToDraw->setRect(QRectF(p1, p2).normalized());
        circleToDraw->setCenter((p1 + p2) / 2);
    } else if (m_tipoCurve == kcurvecentrorettangolo) {
        // The press is the centre and the pointer a corner of the box: from (0,0) to (-40,20) the
        // radii are 40 and 20, and the box is 80 by 40.
        const qreal rx = std::abs(p2.x() - c.x());
        const qreal ry = std::abs(p2.y() - c.y());
        circleToDraw->setRadius1(rx);
        circleToDraw->setRadius2(ry);
        circleToDraw->setRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
    } else {
        // A true circle about the press, passing through the pointer: with the pointer at (30,40)
        // the radius is 50.
        const qreal r = QLineF(c, p2).length();
        circleToDraw->setRadius1(r);
        circleToDraw->setRadius2(r);
        circleToDraw->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        checkScroll(mcurrentPos);
    }
    circleToDraw->updateLabels();
}

// Returns false only when no circle was pending. A refused circle still counts as a handled
// release and still advances the points.
bool Scene::rilasciaCerchio()
{
    MainWindow* win = m_mainWin;
    // Taken out at once: a refused circle must not stay pending and block the next press.
    CTipoEllisseRec* cerchio = std::exchange(circleToDraw, nullptr);
    if (!cerchio)
        return false;
    m_faseInserimento = false;
    // One flat side is enough to refuse: a box drag from (0,0) to (40,0) leaves the second radius
    // at 0. Without an undo stack the circle is dropped too. removeItem() hands ownership back, so
    // the delete must follow it.
    if (cerchio->radius() <= 0 || cerchio->radius2() <= 0 || !win->undoStack) {
        removeItem(cerchio);
        delete cerchio;
    } else {
        cerchio->aggiornaPos();
        cerchio->addHandles();
        cerchio->addLabels();
        cerchio->setIsTracing(false);
        if (win->m_defaultCircle)
            cerchio->setSmussa(win->m_defaultCircle->smussa());
        cerchio->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        cerchio->setSelectableMovable();
        // push() runs the command's redo at once, so the circle has to be complete by here. The
        // parent is passed along because it may be an image and not the current floor.
        win->undoStack->push(new AddCommand(cerchio, this, cerchio->parentItem()));
        if (win->gPOG.selUltimoElem)
            cerchio->selectItem();
        CTipoEllisseRec::fillUserFields(win);
    }
    avanzaPunti();
    return true;
}

// ---- rectangle -------------------------------------------------------------------------------

void Scene::premiRettangolo()
{
    MainWindow* win = m_mainWin;
    setOrigPoint(mcurrentPos);
    if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
        return;
    QGraphicsItem* genitore = genitoreForma();
    if (!win->m_defaultRect || !genitore) {
        qCWarning(logScena) << "Scene: a rectangle needs the default rectangle and a current floor";
        return;
    }
    // Same sequence as creaCerchio(): copy the default, clear its geometry silently, put the local
    // origin on the press. The empty rectangle is what makes a click without a drag fail the size
    // test at the release.
    rectToDraw = new CTipoRetRec(win->m_defaultRect, genitore);
    senzaNotifiche(rectToDraw, [&] {
        rectToDraw->setTransform(QTransform());
        rectToDraw->setPos(genitore->mapFromScene(mcurrentPos));
        rectToDraw->setRect(QRectF());
    });
    rectToDraw->setMyDocument(win);
    rectToDraw->setCenter(QPointF(0, 0));
    rectToDraw->addLabels();
    rectToDraw->setIsTracing(true);
    rectToDraw->setZValue(prossimoZValue());
    m_faseInserimento = true;
}

void Scene::muoviRettangolo()
{
    if (!rectToDraw)
        return;
    const QPointF p1 = rectToDraw->mapFromScene(morigPoint);
    const QPointF p2 = rectToDraw->mapFromScene(mcurrentPos);
    // The press is the centre, at local (0,0), and the pointer gives half the size: with the
    // pointer at (-30,10) the rectangle is 60 by 20, starting at (-30,-10).
    if (m_tipoRettangolo == kRettangoloCentro) {
        const QPointF c = rectToDraw->center();
        const qreal dx = std::abs(p2.x() - c.x());
        const qreal dy = std::abs(p2.y() - c.y());
        rectToDraw->setRect(QRectF(c.x() - dx, c.y() - dy, 2 * dx, 2 * dy));
    } else {
        rectToDraw->setRect(utility::orientedRectF(p1, p2));
    }
    rectToDraw->updateLabels();
}

bool Scene::rilasciaRettangolo()
{
    MainWindow* win = m_mainWin;
    // The pointer is cleared before any outcome, so that a refused rectangle does not block the
    // next press.
    CTipoRetRec* rettangolo = std::exchange(rectToDraw, nullptr);
    if (!rettangolo)
        return false;
    m_faseInserimento = false;
    if (rettangolo->rect().width() <= 0 || rettangolo->rect().height() <= 0 || !win->undoStack) {
        removeItem(rettangolo);
        delete rettangolo;
    } else {
        rettangolo->aggiornaPos();
        rettangolo->addHandles();
        rettangolo->addLabels();
        rettangolo->setSelectableMovable();
        rettangolo->setIsTracing(false);
        win->undoStack->push(new AddCommand(rettangolo, this, rettangolo->parentItem()));
        if (win->gPOG.selUltimoElem)
            rettangolo->selectItem();
    }
    // Runs for a refused rectangle as well as for a recorded one.
    CTipoRetRec::fillUserFields(win);
    avanzaPunti();
    return true;
}

// ---- text --------------------------------------------------------------------------------------

void Scene::premiTesto()
{
    MainWindow* win = m_mainWin;
    CTipoTxtRec* modello = win->m_defaultText;
    CTipoLucRec* piano = win->currentLayer();
    if (!modello || !piano || !win->undoStack) {
        qCWarning(logScena) << "Scene: a text needs the default text, a current floor and the undo stack";
        return;
    }
    // This moves the window's default text itself, not only the copy made from it.
    senzaNotifiche(modello, [&] { modello->setPos(morigPoint); });
    textToDraw = new CTipoTxtRec(modello, piano);
    textToDraw->setFont(modello->font());
    // The scale is inverse to the window's pixels per centimetre: 50 gives 2. A zero or negative
    // value would divide badly, so the scale is then left alone.
    if (win->pixelCmLogical() > 0)
        textToDraw->setScale(100 / win->pixelCmLogical());
    textToDraw->setDefaultTextColor(win->coloreAttuale);
    textToDraw->setTextInteractionFlags(Qt::TextEditorInteraction);
    // A window that has not read its natural scale yet would make the text vanish.
    const qreal naturale = win->gPOF.scalaNaturale > 0 ? win->gPOF.scalaNaturale / 100 : 1;
    // Qt combines this transform with the scale set above: a scale of 2 and a natural scale of 50,
    // which gives 0.5, draw the text at size 1.
    textToDraw->setTransform(QTransform::fromScale(naturale, naturale));
    textToDraw->setFocus();
    textToDraw->setRotation(modello->rotation());
    textToDraw->setSelectableMovable();
    textToDraw->setZValue(prossimoZValue());
    textToDraw->setMyDocument(win);
    textToDraw->setBackground(modello->background());
    changeFontItem(textToDraw, modello->font());
    // Unlike circles and rectangles, a text enters the undo history at the press; the release only
    // completes it.
    win->undoStack->push(new AddCommand(textToDraw, this, piano));

    if (win->modoOperativoTesti == modoTestoRect) {
        senzaNotifiche(textToDraw, [&] { textToDraw->setPos(piano->mapFromScene(morigPoint)); });
        // The whole document is selected so that each of its paragraphs takes the alignment of the
        // default text's first one.
        QTextCursor cursore(textToDraw->document());
        cursore.select(QTextCursor::Document);
        QTextBlockFormat formato = cursore.blockFormat();
        formato.setAlignment(modello->document()->firstBlock().blockFormat().alignment());
        cursore.setBlockFormat(formato);
        if (!m_zoomRectItem)
            m_zoomRectItem = new QGraphicsRectItem;
        // The frame item is shared with the zoom window and work-area tools, which leave it filled
        // green and almost transparent, so pen, brush and opacity are set again here.
        QPen penna(Qt::gray, 0, Qt::DashLine);
        penna.setCosmetic(true);
        m_zoomRectItem->setPen(penna);
        m_zoomRectItem->setBrush(Qt::NoBrush);
        m_zoomRectItem->setOpacity(1);
        m_zoomRectItem->setZValue(kzValueInAlto);
        m_zoomRectItem->setTransform(QTransform());
        m_zoomRectItem->setRect(QRectF(morigPoint, QSizeF()));
        if (m_zoomRectItem->scene() != this)
            addItem(m_zoomRectItem);
        textToDraw->setFlag(QGraphicsItem::ItemIsSelectable, false);
        impostaCursore(QCursor(Qt::ArrowCursor));
        return;
    }
    textToDraw->setPos(piano->mapFromScene(morigPoint));
    // An unframed text is raised from the press by its height plus the ascent, along its own
    // upright direction. With h = 20 the shift is (0,-20) at rotation 0 and (20,0) at 90 degrees.
    const qreal h = textToDraw->boundingRect().height() + QFontMetricsF(textToDraw->font()).ascent();
    const qreal r = qDegreesToRadians(modello->rotation());
    textToDraw->moveBy(h * std::sin(r), -h * std::cos(r));
}

void Scene::muoviTesto()
{
    MainWindow* win = m_mainWin;
    if (!textToDraw || win->modoOperativoTesti != modoTestoRect || !m_zoomRectItem || m_zoomRectItem->scene() != this)
        return;
    // The drag is judged in the text's own axes, so right and below turn with its rotation. An
    // extent of (30,1) is ignored, and the frame keeps its last size.
    const QPointF a = textToDraw->mapFromScene(morigPoint);
    const QPointF b = textToDraw->mapFromScene(mcurrentPos);
    // Dragging up or left would turn the frame over: it waits for the pointer.
    if (b.x() - a.x() <= kScartoRiquadroTesto || b.y() - a.y() <= kScartoRiquadroTesto)
        return;
    QTransform rotazione;
    rotazione.rotate(win->m_defaultText ? win->m_defaultText->rotation() : 0);
    // Turning the drag back by the text's rotation gives the frame's width and height: at 90
    // degrees a drag of (-20,100) becomes 100 by 20. The frame is then rotated about the press,
    // which brings its far corner back under the pointer.
    const QPointF angolo = rotazione.inverted().map(mcurrentPos - morigPoint);
    m_zoomRectItem->setTransformOriginPoint(morigPoint);
    m_zoomRectItem->setRotation(win->m_defaultText ? win->m_defaultText->rotation() : 0);
    m_zoomRectItem->setRect(QRectF(morigPoint, morigPoint + angolo));
}

// Leaves textToDraw set after the release, whereas the circle and rectangle pointers are cleared.
bool Scene::rilasciaTesto()
{
    MainWindow* win = m_mainWin;
    if (!textToDraw)
        return false;
    if (win->modoOperativoTesti == modoTestoRect && m_zoomRectItem && m_zoomRectItem->scene() == this) {
        const QRectF riquadro = m_zoomRectItem->rect();
        const qreal larghezza = std::max(riquadro.width(), kLatoMinimoTestoRiquadrato);
        const qreal altezza = std::max(riquadro.height(), kLatoMinimoTestoRiquadrato);
        const QPointF alto = m_zoomRectItem->mapToScene(riquadro.topLeft());
        if (CTipoLucRec* piano = win->currentLayer())
            senzaNotifiche(textToDraw, [&] { textToDraw->setPos(piano->mapFromScene(alto)); });
        textToDraw->aggiornaPos();
        // Frame sizes are in scene units, while the text's box and wrap width are in its own,
        // before scaling. A 120 by 10 frame is first raised to 120 by 50; at scale 2 the text gets
        // 60 by 25.
        const qreal scala = textToDraw->scale() > 0 ? textToDraw->scale() : 1;
        textToDraw->setDimFix(true);
        textToDraw->setRectDraw(QRectF(0, 0, larghezza / scala, altezza / scala));
        textToDraw->setTextWidth(larghezza / scala);
        textToDraw->setSelectableMovable();
        textToDraw->addHandles();
        // The frame only leaves the scene: m_zoomRectItem still owns it, and the next framed text
        // or view tool uses it again.
        removeItem(m_zoomRectItem);
        aggiornaCampi(mcurrentPos);
    }
    QTextCursor cursore = textToDraw->textCursor();
    int lunghezza = 0;
    if (textToDraw->toPlainText().isEmpty()) {
        const QString segnaposto = tr("Testo");
        textToDraw->setPlainText(segnaposto);
        lunghezza = int(segnaposto.size());
    }
    // Typing replaces the placeholder.
    cursore = textToDraw->textCursor();
    cursore.setPosition(0);
    // With the untranslated placeholder the selection runs from 0 to 5. A text that already has
    // content keeps a length of 0, so nothing is selected and the caret sits at the start.
    cursore.setPosition(lunghezza, QTextCursor::KeepAnchor);
    textToDraw->setTextCursor(cursore);
    // The press must be saved before morigPoint is overwritten with the current position.
    mpreviousPoint = morigPoint;
    morigPoint = mcurrentPos;
    return true;
}
