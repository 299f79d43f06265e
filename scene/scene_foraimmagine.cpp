// The image step of the hole tool: the shapes armed with the tool are copied onto the
// clicked image as polygons of its own, the user says how to cut, and the image is cut
// by them. The copies exist only for the cut: they never reach a document or the undo
// history, whatever the answer.
#include "scene/scene.h"

#include "Dialog/dialogsceltaritaglio.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"

#include <QUndoStack>

namespace {

constexpr int kLatiCerchioForo = 40;

// The shape's outline in the scene, or an empty polygon for a shape that cannot cut.
QPolygonF contornoForo(CTipiElementi* elemento)
{
    auto* item = dynamic_cast<QGraphicsItem*>(elemento);
    if (!item)
        return {};
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_POLYGON))
        return item->mapToScene(static_cast<CTipoSolSpezRec*>(item)->polygon());
    if (tipo == tipoItem(TYPE_CIRCLE))
        return utility::itemToPolygon(item, kLatiCerchioForo, true);
    if (tipo == tipoItem(TYPE_RECT))
        return item->mapToScene(QPolygonF(static_cast<CTipoRetRec*>(item)->rect()));
    return {};
}

// Deletes the temporary copies however the cut ends.
struct CopieTemporanee {
    QList<CTipoSolSpezRec*> copie;
    ~CopieTemporanee()
    {
        for (CTipoSolSpezRec* copia : std::as_const(copie)) {
            if (QGraphicsScene* scena = copia->scene())
                scena->removeItem(copia);
            delete copia;
        }
    }
};

} // namespace

void Scene::foraImmagine(QGraphicsItem* itemFound)
{
    auto* immagine = itemFound && itemFound->type() == tipoItem(TYPE_IMMAGINI) ? dynamic_cast<CTipoPixmapRec*>(itemFound)
                                                                               : nullptr;
    MainWindow* win = m_mainWin;
    if (!immagine || !win) {
        qCWarning(logScena) << "Scene::foraImmagine: needs an image of this window";
        return;
    }

    CopieTemporanee temporanee;
    for (CTipiElementi* forma : std::as_const(m_foro_currentSelection)) {
        // A shape deleted since the tool was armed cuts nothing.
        auto* item = dynamic_cast<QGraphicsItem*>(forma);
        if (!item || forma->deleted() || item->scene() != this)
            continue;
        const QPolygonF contorno = contornoForo(forma);
        if (contorno.size() < 3)
            continue;
        auto* copia = new CTipoSolSpezRec(immagine, win);
        copia->setPolygon(immagine->mapFromScene(contorno));
        temporanee.copie.append(copia);
    }

    DialogSceltaRitaglio dialogo(win);
    clearSelection();
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const int prima = win->undoStack ? win->undoStack->index() : -1;
    creaMascheraPixMap({immagine}, dialogo.ritaglioInterno(), dialogo.conservaOriginale());
    // A cut that made nothing (no shape on the image) leaves the document as it was.
    if (win->undoStack && win->undoStack->index() != prima)
        win->setWindowModified(true);
}
