// The four-point image warp as a command: the result and the outline of its target are
// added together, so that one undo takes both away.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "editing/deformalineare.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QPen>
#include <QUndoStack>

namespace {

// The image has four corners, so the target must offer at least as many vertices; only its first
// four are used.
constexpr int kVerticiAttacco = 4;
constexpr qreal kPennaContorno = 4;

// The target's outline, red, on `piano` where the polygon's first vertices lie.
CTipoSolSpezRec* contornoAttacco(MainWindow* win, CTipoLucRec* piano, const CTipoSolSpezRec* solSpez,
                                 const QPolygonF& vertici)
{
    // The vertices are in the target polygon's coordinates and pass through the scene into those
    // of `piano`, so the outline lies over the target even if the two are placed differently.
    QPolygonF contorno;
    for (const QPointF& v : vertici)
        contorno << piano->mapFromScene(solSpez->mapToScene(v));
    auto* poligono = new CTipoSolSpezRec(contorno, piano);
    poligono->setMyDocument(win);
    poligono->setPen(QPen(Qt::red, kPennaContorno));
    poligono->createSelectionPolygon();
    poligono->setSelectableMovable();
    return poligono;
}

} // namespace

// Checks the input, prepares the warp, makes the result and only then its outline. Every failure
// returns null before a command is pushed.
CTipoPixmapRec* utility::deforma_Immagine_con4punti(CTipoPixmapRec* pixMap, CTipoSolSpezRec* solSpez)
{
    if (!pixMap || !solSpez)
        return nullptr;
    MainWindow* win = pixMap->myDocument() ? pixMap->myDocument() : solSpez->myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano || solSpez->polygon().size() < kVerticiAttacco)
        return nullptr;
    // These points stay in the polygon's own coordinates, while `origine` below is in the scene.
    const QPolygonF destinazione = solSpez->polygon().mid(0, kVerticiAttacco);
    // A pixmap item draws from its offset, not from its origin, so the box starts there.
    const QRectF riquadro(pixMap->offset(), pixMap->pixmap().size());
    const QPolygonF origine{pixMap->mapToScene(riquadro.topLeft()), pixMap->mapToScene(riquadro.topRight()),
                            pixMap->mapToScene(riquadro.bottomRight()), pixMap->mapToScene(riquadro.bottomLeft())};

    DeformaLineare deforma(win);
    if (!deforma.PreparaAttaccoInverso(pixMap, solSpez, origine, destinazione)) {
        utility::alertMessage(tr("II punti di attacco non sono corretti"));
        return nullptr;
    }
    CTipoPixmapRec* risultato = deforma.Trasforma4punti(pixMap);
    if (!risultato)
        return nullptr;
    // Made only once the warp has succeeded, so a failed one leaves no stray outline on the layer.
    CTipoSolSpezRec* contorno = contornoAttacco(win, piano, solSpez, destinazione);
    if (!win->sospendiUndoRedo()) {
        // The macro lives as long as this block, so both additions fall inside it.
        const MacroAnnullabile macro(win->undoStack, tr("Trasforma immagine prospettica"));
        win->undoStack->push(new AddCommand(contorno, win->getScene(), piano, true));
        win->undoStack->push(new AddCommand(risultato, win->getScene(), piano, true));
    }
    // Set outside the block, so the document counts as modified even when undo is suspended and no
    // command is pushed.
    win->setWindowModified(true);
    return risultato;
}
