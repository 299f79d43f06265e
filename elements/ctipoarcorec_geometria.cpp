// The editing operations of the arc: its split into segments, the stretch, the growth
// of its radius and the parallel copy, its moves and deformations, and the measure text
// of the quantity take-off.
#include "elements/rototraslazionegruppo.h"
#include "elements/ctipoarcorec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/poligonostirato.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QDebug>
#include <QUndoStack>

#include <OgreVector.h>

using namespace elementoCurvo;

namespace {
// Each new segment stands just above everything drawn before it.
constexpr qreal kPassoZValueSegmenti = 0.01;

// The stack to record on; null while undo is suspended or without a window.
QUndoStack* pilaRegistrazione(const MainWindow* win)
{
    // A null result means the change is still made by the caller but leaves no undo step.
    return win && !win->m_SospendiUndoRedo ? win->undoStack : nullptr;
}
} // namespace

// Replaces nothing: the arc stays, and each straight piece of its flattened outline becomes a
// segment under piano. A sector also yields its two radii, while an open arc yields no chord.
void CTipoArcoRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    Scene* scena = win ? win->getScene() : nullptr;
    const QList<QLineFEx> linee = convertToLines();
    for (const QLineFEx& linea : linee) {
        auto* segmento = new CTipoSegRec(linea, piano, win);
        if (scena) {
            // The scene's maximum is raised first and then given to the segment, so the pieces
            // stack in order: from a maximum of 3, they get 3.01, 3.02 and so on.
            scena->setzValueMassimo(scena->zValueMassimo() + kPassoZValueSegmenti);
            segmento->setZValue(scena->zValueMassimo());
        }
        segmento->setPen(pen());
        segmento->setRotation(rotation());
        segmento->setValoreEstremo1(0);
        segmento->setValoreEstremo2(0);
        segmento->aggiornaPos();
        segmento->setSelectableMovable();
        segmento->addLabels();
        segmento->addHandles();
        // The segment is recorded once its style, labels and grips are complete. Each one is a
        // command of its own.
        if (QUndoStack* pila = pilaRegistrazione(win))
            pila->push(new AddCommand(segmento, scena, piano));
    }
}

void CTipoArcoRec::stretch(QLineF taglio, qreal a, qreal b)
{
    const QRectF r = sceneBoundingRect();
    // The cut is taken as horizontal when its x values differ, and only y1 is then used. With y
    // growing downwards, a box from y 100 to 200, a = 30 and b = 50: a cut at 250 moves the arc by
    // -30, one at 50 moves it by +50, one at 150 swaps it for a polygon. A cut exactly on an edge
    // counts as crossing.
    if (taglio.x1() != taglio.x2()) {
        // A horizontal cut at y1.
        if (taglio.y1() > r.bottom())
            trasla(0, -a);
        else if (taglio.y1() < r.top())
            trasla(0, b);
        else
            sostituisciConPoligono(taglio, a, b);
        return;
    }
    // The same choice for a vertical cut: an arc wholly to its left moves left by a, one wholly to
    // its right moves right by b.
    if (taglio.x1() > r.right())
        trasla(-a, 0);
    else if (taglio.x1() < r.left())
        trasla(b, 0);
    else
        sostituisciConPoligono(taglio, a, b);
}

void CTipoArcoRec::sostituisciConPoligono(QLineF taglio, qreal a, qreal b)
{
    // Once stretched, the curve can no longer be described by one radius and two angles, so its
    // flattened outline goes on as a polygon with the arc's fill.
    poligonoStirato::sostituisci(this, myDocument(), utility::curveToPolygon(this, kPartiContorno),
                                 {m_coloreArea, m_indexFill, tipoFill()}, taglio, a, b);
}

void CTipoArcoRec::espandiRiduci(QPointF valori)
{
    // The y amount is ignored: radius 50 with (5, 9) becomes 55. Path, grips and labels are then
    // renewed, since each is derived from the radius.
    m_radius += valori.x();
    ricostruisciPercorso();
    updateHandles();
    updateLabels();
}

void CTipoArcoRec::trasla(qreal dx, qreal dy)
{
    // Only the item's position changes, in its parent's coordinates. The centre and path are
    // relative to the item and stay valid.
    setPos(pos() + QPointF(dx, dy));
}

void CTipoArcoRec::inserisciTestoMisure()
{
    if (tipoDiComputazione() == kNumero)
        return;
    MainWindow* win = myDocument();
    // The resolution must be above 0 because the text scale below divides by it.
    if (!win || !win->m_defaultText || win->pixelCm() <= 0) {
        qCWarning(logElementi)
            << "CTipoArcoRec::inserisciTestoMisure: needs a window with a default text and a screen resolution";
        return;
    }
    // The cached measures may be older than the present geometry, so they are refreshed before
    // being formatted.
    calcolaAreaPerimetro();
    QString misura;
    switch (tipoDiComputazione()) {
    case kLunghezza:
    case kPerimetro:
        misura = win->FormatLunghezza().formatReal(m_perimetro) + QLatin1Char(' ')
                 + win->FormatLunghezza().unitaDiMisuraStr();
        break;
    // Both faces are counted: an area of 12.5 is written as 25.
    case kDueSuperfici:
        misura = win->FormatArea().formatReal(2 * m_area) + QLatin1Char(' ') + win->FormatArea().unitaDiMisuraStrArea();
        break;
    default:
        misura = win->FormatArea().formatReal(m_area) + QLatin1Char(' ') + win->FormatArea().unitaDiMisuraStrArea();
        break;
    }
    auto* testo = new CTipoTxtRec(win->m_defaultText, parentItem());
    testo->setSelectableMovable();
    testo->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text must be set before its box is read for the centring below.
    testo->setPlainText(misura);
    const qreal k = kPixelTestoMisure / win->pixelCm();
    testo->setScale(k);
    testo->setMyDocument(win);
    // The text's scaled box is centred on the arc's box in the scene.
    const QPointF origine = mapToScene(boundingRect().center()) - k * testo->boundingRect().center();
    // The text scales about its own origin, so its box centre is scaled before being subtracted:
    // with k = 0.5, a box centre of (40, 10) and an arc centre of (100, 100), the origin lands at
    // (80, 95). That is a scene point, so it is mapped when the text has a parent.
    testo->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(origine) : origine);
}
