/*
 * Maps an item kind to the class of its default element and to the window member that holds it.
 * One function tells whether a kind is covered, one builds a detached element of that kind, and
 * one exchanges the window's pointer for another. Nothing here deletes an element: a new one
 * belongs to the caller, and an exchange just hands pointers over.
 */
#include "commands/modelliproprieta.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"

namespace {

// Works for any default slot, given as a pointer to member. A null `modello` is accepted and
// empties the slot, which lets a caller restore a slot that was empty before.
template <typename T>
CTipiElementi* scambiaMembro(MainWindow* win, T* ElementiDefault::*membro, CTipiElementi* modello)
{
    auto* nuovoModello = dynamic_cast<T*>(modello);
    // A model of another class leaves the slot alone. The null returned looks the same as that of
    // an empty slot.
    if (modello && !nuovoModello)
        return nullptr;
    T* prima = win->*membro;
    win->*membro = nuovoModello;
    return prima;
}

// Returns the concrete type, so the caller can go on setting up the new element, as the mesh case
// does.
template <typename T>
T* documento(T* elemento, MainWindow* win)
{
    static_cast<CTipiElementi*>(elemento)->setMyDocument(win);
    return elemento;
}

} // namespace

namespace modelliProprieta {

bool gestito(int tipo)
{
    // The same kinds as in the two switches below; a new kind has to be added in all three places.
    for (int n : {TYPE_OPENING, TYPE_SEGMENTI, TYPE_ARC, TYPE_CIRCLE, TYPE_MESH, TYPE_LIGHT, TYPE_WALL,
                  TYPE_DIMENSION, TYPE_RECT, TYPE_STAIRS, TYPE_POLYGON, TYPE_TEXT, TYPE_PUNTO}) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

CTipiElementi* nuovo(MainWindow* win, int tipo)
{
    if (!win)
        return nullptr;
    // Item kinds start at QGraphicsItem::UserType (65536), so 65536 + n is matched here as n.
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_OPENING:
        return documento(new CTipoAperturaRec(nullptr, win), win);
    case TYPE_SEGMENTI:
        return documento(new CTipoSegRec(nullptr, win), win);
    case TYPE_ARC:
        return documento(new CTipoArcoRec(nullptr, win), win);
    case TYPE_CIRCLE:
        return documento(new CTipoEllisseRec(nullptr, win), win);
    case TYPE_MESH: {
        auto* mesh = documento(new CTipoMeshRec(nullptr, win, CTipoMeshRec::kGridMesh), win);
        // With this flag off, Qt does not notify the mesh through itemChange() when its position
        // or transform changes.
        mesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        return mesh;
    }
    case TYPE_LIGHT:
        // This constructor takes no window, so the element gets its document from documento(); the
        // dimension and point kinds do the same.
        return documento(new CTipoLuceRec(kDirectionLight, nullptr), win);
    case TYPE_WALL:
        return documento(new CTipoMurRec(nullptr, win), win);
    case TYPE_DIMENSION:
        return documento(new CTipoQuoteRec(nullptr), win);
    case TYPE_RECT:
        return documento(new CTipoRetRec(nullptr, win), win);
    case TYPE_STAIRS:
        return documento(new CTipoScalaRec(nullptr, win), win);
    case TYPE_POLYGON:
        return documento(new CTipoSolSpezRec(nullptr, win), win);
    case TYPE_TEXT:
        return documento(new CTipoTxtRec(nullptr, win), win);
    case TYPE_PUNTO:
        return documento(new MyPuntoGraphicItem(nullptr), win);
    default:
        return nullptr;
    }
}

// Calling it again with the returned pointer puts the first default back, which is how a loan is
// ended.
CTipiElementi* scambia(MainWindow* win, int tipo, CTipiElementi* modello)
{
    if (!win)
        return nullptr;
    switch (tipo - QGraphicsItem::UserType) {
    case TYPE_OPENING:
        return scambiaMembro(win, &MainWindow::m_defaultOpening, modello);
    case TYPE_SEGMENTI:
        return scambiaMembro(win, &MainWindow::m_defaultSegment, modello);
    case TYPE_ARC:
        return scambiaMembro(win, &MainWindow::m_defaultArcPat, modello);
    case TYPE_CIRCLE:
        return scambiaMembro(win, &MainWindow::m_defaultCircle, modello);
    case TYPE_MESH:
        return scambiaMembro(win, &MainWindow::m_defaultMesh, modello);
    case TYPE_LIGHT:
        return scambiaMembro(win, &MainWindow::m_defaultLight, modello);
    case TYPE_WALL:
        return scambiaMembro(win, &MainWindow::m_defaultWall, modello);
    case TYPE_DIMENSION:
        return scambiaMembro(win, &MainWindow::m_defaultDimension, modello);
    case TYPE_RECT:
        return scambiaMembro(win, &MainWindow::m_defaultRect, modello);
    case TYPE_STAIRS:
        return scambiaMembro(win, &MainWindow::m_defaultStair, modello);
    case TYPE_POLYGON:
        return scambiaMembro(win, &MainWindow::m_defaultPolygon, modello);
    case TYPE_TEXT:
        return scambiaMembro(win, &MainWindow::m_defaultText, modello);
    case TYPE_PUNTO:
        return scambiaMembro(win, &MainWindow::m_defaultPunto, modello);
    default:
        return nullptr;
    }
}

} // namespace modelliProprieta
