// The scene's tools and cursors: switching tool and drawing flag, the cursor set and
// the cursor each tool shows.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/azionifinestra.h"
#include "scene/cursori.h"
#include "scene/strumentiunclick.h"

#include <QAction>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The scene's cursor members in the order of cursori::Cursore.
QCursor Scene::* const kMembriCursore[cursori::kNumeroCursori] = {
    &Scene::m_PennaCur, &Scene::m_AggEstremitaCur, &Scene::m_AggPerTracCur, &Scene::m_SelCur,
    &Scene::m_AggAsseCur, &Scene::m_AggBariCur, &Scene::m_ZoomCur, &Scene::m_SetOriginCur,
    &Scene::m_clickRot, &Scene::m_clickDeforma, &Scene::m_clickRibalta, &Scene::m_rototrasla_1,
    &Scene::m_rototrasla_2, &Scene::m_rototrasla_3, &Scene::m_rototrasla_4, &Scene::m_stretch,
    &Scene::m_AggAsseTracCur, &Scene::m_AggInters, &Scene::m_Aggsuperp, &Scene::m_AggTangente,
    &Scene::m_Trim, &Scene::m_Foratura, &Scene::m_secchiello, &Scene::m_taglia,
    &Scene::m_distanza_1, &Scene::m_distanza_2, &Scene::m_lasso,
};

const QString kAzioneMisura = QStringLiteral("actionStrumento_misura");
}

// Fills the cursor members through the table, whose position i must hold the member for enumerator
// i: a swapped pair would give two tools each other's picture, and a missing entry would leave a
// null member pointer to be dereferenced here. Until this has run, the members are Qt's default
// arrows.
void Scene::initialize()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Without a primary screen the pictures are made for a ratio of 1.
    const qreal rapporto = schermo ? schermo->devicePixelRatio() : 1;
    for (int i = 0; i < cursori::kNumeroCursori; ++i)
        this->*kMembriCursore[i] = cursori::cursore(cursori::Cursore(i), rapporto);
    m_segclick_1 = QCursor(Qt::CrossCursor);
    m_segclick_2 = QCursor(Qt::CrossCursor);
}

// Choosing a tool ends measuring, except for kMisure_1, which leaves the ticked action and the
// label alone. kMisure_2 passed here does hide the label, so premiMisura writes sceneMode directly
// when it alternates the two.
void Scene::setMode(Mode mode)
{
    // Stored before the action is unticked, so that whatever reacts to its toggled signal already
    // sees the new mode.
    sceneMode = mode;
    if (mode == kMisure_1)
        return;
    if (QAction* misura = azioniFinestra::azione(m_mainWin, kAzioneMisura))
        misura->setChecked(false);
    if (m_label_Measure)
        m_label_Measure->hide();
}

// mousePressEvent asks this when no modifier is held and no insertion is under way; on true the
// press goes to premiStrumentoClick and no further. The two view rectangle modes are in the list
// too, but under the same conditions premiRiquadroVista has already taken their press.
bool strumentoDiUnClick(Mode m)
{
    switch (m) {
    case kZoomWindow:
    case kAreaDisegno:
    case kSetClickMouseRotation:
    case kSetClickMouseReversal:
    case kSetClickMouseDeformation:
    case kMakeHole:
    case kSetTrim:
    case kSetClickMouseRototrasla_1:
    case kSetClickMouseRototrasla_2:
    case kSetClickMouseRototrasla_3:
    case kSetClickMouseRototrasla_4:
    case kSetStretch:
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        return true;
    default:
        return false;
    }
}

// Adjusts the cursor and the first view's drag mode to the given flag; it does not write the
// window's modoDisegno.
void Scene::setModoDisegno(bool disegno)
{
    QGraphicsView* vista = views().isEmpty() ? nullptr : views().constFirst();
    QGraphicsView::DragMode trascina = QGraphicsView::NoDrag;
    if (disegno) {
        impostaCursore(m_PennaCur);
    } else {
        impostaCursore(m_SelCur);
        // An insertion left open would keep later presses from reaching the one-click tools, which
        // mousePressEvent serves only outside that phase.
        m_faseInserimento = false;
        trascina = QGraphicsView::RubberBandDrag;
    }
    if (vista)
        vista->setDragMode(trascina);
}

void Scene::impostaCursore(const QCursor& cursore)
{
    if (views().isEmpty())
        return;
    // The viewport is the widget under the pointer. If it has no cursor of its own, cursor()
    // returns an inherited one, so a match counts only together with WA_SetCursor.
    QWidget* vista = views().constFirst()->viewport();
    // The plan's cursors are pictures, which the window system is sent anew at every set:
    // the pointer's moves set the one it has already.
    if (vista->testAttribute(Qt::WA_SetCursor) && vista->cursor() == cursore)
        return;
    vista->setCursor(cursore);
}

// These setters change the pointer's look alone; sceneMode stays as it is.
void Scene::setPenCursor() { impostaCursore(m_PennaCur); }
void Scene::setSelectionCursor() { impostaCursore(m_SelCur); }
void Scene::setRotateCursor() { impostaCursore(m_clickRot); }
void Scene::setDeformaCursor() { impostaCursore(m_clickDeforma); }
void Scene::setInvertiCursor() { impostaCursore(m_clickRibalta); }
void Scene::setRototrasla_1Cursor() { impostaCursore(m_rototrasla_1); }
void Scene::setStretchCursor() { impostaCursore(m_stretch); }
void Scene::setTrimCursor() { impostaCursore(m_Trim); }
void Scene::setSecchielloCursor() { impostaCursore(m_secchiello); }
void Scene::setSegclick_1() { impostaCursore(m_segclick_1); }
void Scene::setSegclick_2() { impostaCursore(m_segclick_2); }

void Scene::setDefaultCursor()
{
    // A scratch scene draws nothing: the pen, as in drawing mode.
    const bool disegno = !m_mainWin || m_mainWin->modoDisegno;
    impostaCursore(disegno ? m_PennaCur : m_SelCur);
}

// Gathers the selected polygons, circles and rectangles for the hole tool. With none of them
// selected it returns false, leaving the list empty and the cursor unchanged.
bool Scene::setForatura()
{
    m_foro_currentSelection.clear();
    const auto selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati) {
        const int tipo = item->type();
        if (tipo != tipoItem(TYPE_POLYGON) && tipo != tipoItem(TYPE_CIRCLE) && tipo != tipoItem(TYPE_RECT))
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            m_foro_currentSelection.append(elemento);
    }
    if (m_foro_currentSelection.isEmpty())
        return false;
    impostaCursore(m_Foratura);
    return true;
}

// Only picks a cursor, without applying it. A mode with its own cursor wins; the rest fall through
// to the lasso flags, then to drawing or selection.
QCursor Scene::cursoreModo(Mode mode) const
{
    switch (mode) {
    case kSetOrigin:
        return m_SetOriginCur;
    case kSetClickMouseRotation:
        return m_clickRot;
    case kSetClickMouseReversal:
        return m_clickRibalta;
    case kSetClickMouseDeformation:
        return m_clickDeforma;
    case kSetClickMouseRototrasla_1:
        return m_rototrasla_1;
    case kSetClickMouseRototrasla_2:
        return m_rototrasla_2;
    case kSetClickMouseRototrasla_3:
        return m_rototrasla_3;
    case kSetClickMouseRototrasla_4:
        return m_rototrasla_4;
    case kSetClickMouseSeg_2:
    case kSetClickMouseMur_2:
        // Just the second click of a segment or wall uses this member; the other two-click modes
        // share m_segclick_1. initialize makes both a cross.
        return m_segclick_2;
    case kSetClickMouseSeg_1:
    case kSetClickMouseMur_1:
    case kSetClickMouseCircle_1:
    case kSetClickMouseCircle_2:
    case kSetClickMouseArc_1:
    case kSetClickMouseArc_2:
    case kSetClickMouseRect_1:
    case kSetClickMouseRect_2:
    case kSetClickMouseStair_1:
    case kSetClickMouseStair_2:
    case kSetClickMouseOpening_1:
    case kSetClickMouseOpening_2:
        return m_segclick_1;
    case kDrawCircle:
    case kDrawArc:
        // Without two-click insertion, circle and arc break out to the common choice at the end.
        if (m_mainWin && m_mainWin->m_insert2Click)
            return m_segclick_1;
        break;
    case kSetTrim:
        return m_Trim;
    case kMakeHole:
        return m_Foratura;
    case kSecchielloClick:
    case kSecchielloRettangolo:
    case kSecchielloEntrambi:
        return m_secchiello;
    case kTaglia:
    case kTagliaAttivi:
        return m_taglia;
    case kMisure_1:
        // premiMisura swaps the two measuring modes at each press, so the answer alternates with
        // them.
        return m_distanza_1;
    case kMisure_2:
        return m_distanza_2;
    default:
        break;
    }
    if (!m_mainWin)
        return m_PennaCur;
    // Either lasso flag outranks modoDisegno, so the lasso shows even while drawing is on.
    if (m_mainWin->m_selezioneInclusi || m_mainWin->m_selezioneIntersecati)
        return m_lasso;
    return m_mainWin->modoDisegno ? m_PennaCur : m_SelCur;
}
