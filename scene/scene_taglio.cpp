// The release of the cutting lines and of the diagonal. Both are traced as a segment
// is; a cutting line then cuts the floor's elements it crosses and leaves nothing of
// itself (no element, no entry that Redo could bring back), and the tool stays armed for
// the next cut. The diagonal stays in the drawing as a segment and the line tool comes
// back in selection mode, and the diagonal intersection dialog takes it as its base.
#include "scene/scene.h"

#include "Dialog/dialogintersezionediagonali.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"

#include <utility>

void Scene::setTagliaCursor() { impostaCursore(m_taglia); }

void Scene::rilasciaTaglio()
{
    MainWindow* win = m_mainWin;
    CTipoLucRec* piano = win->currentLayer();
    CTipoSegRec* seg = std::exchange(segToDraw, nullptr);
    if (seg && troppoCorto(seg->line())) {
        // A click without a drag: its add entry leaves the stack and the segment goes.
        liberaInSospeso(seg);
        seg = nullptr;
        if (win->m_view)
            win->m_view->setToolTip(QString());
    } else if (seg && piano) {
        completaSegmento(seg, piano);
        if (sceneMode == kIntersezioneDiagonali)
            win->setSeleziona();
        seg->setSelected(false);

        if (sceneMode == kIntersezioneDiagonali) {
            // The arrow's pending click gives back the previous tool: the line tool too.
            previousMode = kDrawLine;
            setMode(kDrawLine);
            DialogIntersezioneDiagonali dialogo(win, seg);
            dialogo.exec();
        } else {
            // The line's add entry goes before the cut, so that neither Undo nor Redo
            // ever shows the cutting line again; the cut only reads its geometry.
            if (!ritiraAggiunta(seg)) {
                seg->setVisible(false);
                seg->setDeletedFlag(true);
            }
            win->ritaglia(piano, piano, piano, seg, sceneMode == kTaglia);
            liberaInSospeso(seg);
            if (win->m_view)
                win->m_view->setToolTip(QString());
        }
    }
    // The line is done: a tool chosen next must not wait for an insertion to end. The
    // next cutting line starts one again at its press.
    m_faseInserimento = false;
    avanzaPunti();
    setOrigPoint(morigPoint);
}
