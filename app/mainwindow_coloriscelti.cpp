// A line or area colour chosen in the style bar: on the selection through the undo stack,
// or, with nothing selected, on the default element of the tool in use, the template of
// the next element drawn with it.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"

namespace {

// The default element that takes a line colour chosen while the tool `modo` is in use.
CTipiElementi* modelloColoreLinea(const MainWindow& win, Mode modo)
{
    switch (modo) {
    case kDrawLine:
    case kSetClickMouseSeg_1:
    case kSetClickMouseSeg_2:
        return win.m_defaultSegment;
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2:
        return win.m_defaultWall;
    case kDrawOpening:
    case kSetClickMouseOpening_1:
    case kSetClickMouseOpening_2:
        return win.m_defaultOpening;
    case kDrawPolygon:
        return win.m_defaultPolygon;
    case kDrawCircle:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
        return win.m_defaultCircle;
    case kDrawArc:
    case kSetClickMouseArc_1:
    case kSetClickMouseArc_2:
        return win.m_defaultArcPat;
    case kDrawText:
        return win.m_defaultText;
    case kDrawDimension:
        return win.m_defaultDimension;
    case kDrawRect:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
        return win.m_defaultRect;
    case kDrawStair:
    case kSetClickMouseStair_1:
    case kSetClickMouseStair_2:
        return win.m_defaultStair;
    case kDrawMesh:
        return win.m_defaultMesh;
    case kDrawPunto:
        return win.m_defaultPunto;
    default:
        return nullptr;
    }
}

// The default element that takes an area colour chosen while the tool `modo` is in use:
// the line colour's template when its kind has an area; segments, texts, dimensions,
// stairs, openings and points have none.
QGraphicsItem* modelloColoreArea(const MainWindow& win, Mode modo)
{
    CTipiElementi* modello = modelloColoreLinea(win, modo);
    const CTipiElementi* conArea[] = {win.m_defaultWall, win.m_defaultPolygon, win.m_defaultCircle,
                                      win.m_defaultArcPat, win.m_defaultRect, win.m_defaultMesh};
    for (const CTipiElementi* tipo : conArea) {
        if (modello && modello == tipo)
            return modello->graphicsItem();
    }
    return nullptr;
}

} // namespace

void MainWindow::colori_currentChanged(QColor col)
{
    if (m_statoSelezione != kNessuna) {
        changeColorSelection(col);
    } else if (m_scene) {
        // A text's colour is its default text colour, which its line colour setter sets.
        if (CTipiElementi* modello = modelloColoreLinea(*this, m_scene->sceneMode)) {
            modello->setColorItem(col);
            // The templates are no part of the undo history.
            setWindowModified(true);
        }
    }
    ui->sceltaColore->setColor(col);
    ui->sceltaColore->update();
    checkFavoriteColor(col);
}

void MainWindow::coloriAree_currentChanged(QColor col)
{
    if (m_statoSelezione != kNessuna) {
        changeColorAreaSelection(col);
    } else if (m_scene) {
        if (QGraphicsItem* modello = modelloColoreArea(*this, m_scene->sceneMode)) {
            changeColorAreaItem(modello, col);
            setWindowModified(true);
        }
    }
    ui->sceltaColoreAree->setColor(col);
    ui->sceltaColoreAree->update();
    checkFavoriteAreaColor(col);
}
