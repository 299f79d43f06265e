// The scene's filtered views of the selection, and the feedback that follows the mouse
// and the selection on the main window: lock buttons, point fields, status text, the
// arrow-key step and the point marker.
#include "scene/scene.h"

#include "app/etichettastato.h"
#include "app/iconeblocco.h"
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"

#include <QDebug>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace {

// Status-text field widths; feet with fractions are written left-aligned and wider.
constexpr int kCampoCoordinate = 10;
constexpr int kCampoValori = 8;
constexpr int kCampoAngolo = 8;
// The minus sign carries the left alignment and the magnitude is the width, so coordinates in feet
// take 14 characters where other units take 10.
constexpr int kCampoCoordinatePiedi = -14;
constexpr int kCampoValoriPiedi = -12;
const QChar kIncremento(0x2206);

constexpr qreal kAngoloGiro = 360;
constexpr qreal kMoltiplicatoreControl = 10;
constexpr qreal kMoltiplicatoreControlMeta = 5;
constexpr qreal kMoltiplicatoreMeta = 100;

// `tipo` is the number an item reports, while `kinds` holds the plain TYPE_ constants; the
// conversion with tipoItem happens here, so callers must not convert the list themselves.
bool tipoIn(int tipo, std::initializer_list<int> kinds)
{
    for (int n : kinds) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// Degrees in [0, 360).
qreal normalizzaAngolo(qreal gradi)
{
    // fmod keeps the sign of its argument: -90 stays -90 and becomes 270 with the turn added,
    // while 450 gives 90 at once.
    gradi = std::fmod(gradi, kAngoloGiro);
    if (gradi < 0)
        gradi += kAngoloGiro;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 when the turn is added; it is
    // returned as 0 to keep the upper end excluded.
    return gradi >= kAngoloGiro ? 0 : gradi;
}

// The list listSelectedItem builds: appends, membership and removals in constant time,
// so that selecting everything in a large drawing stays linear. A removed entry leaves a
// hole that elenco() skips.
class ElencoSelezione
{
public:
    bool contiene(CTipiElementi* e) const { return m_posizione.contains(e); }
    // Appends without looking for duplicates; aggiungiUnico is the one that skips an element
    // already listed.
    void aggiungi(CTipiElementi* e)
    {
        // Only the first occurrence is indexed: removals take that one.
        if (!m_posizione.contains(e))
            m_posizione.insert(e, m_voci.size());
        m_voci.append(e);
    }
    void aggiungiUnico(CTipiElementi* e)
    {
        if (!contiene(e))
            aggiungi(e);
    }
    void rimuoviPrimo(CTipiElementi* e)
    {
        const auto it = m_posizione.constFind(e);
        if (it == m_posizione.constEnd())
            return;
        // The entry is blanked, not erased: erasing would shift the later ones and make their
        // stored positions wrong. With A, B, C listed, removing B leaves C at position 2, where
        // the index expects it.
        m_voci[it.value()] = nullptr;
        // Once out of the index the element counts as absent, so aggiungiUnico can list it again,
        // at the end.
        m_posizione.erase(it);
    }
    QList<CTipiElementi*> elenco() const
    {
        QList<CTipiElementi*> risultato;
        risultato.reserve(m_voci.size());
        for (CTipiElementi* e : m_voci) {
            if (e)
                risultato.append(e);
        }
        return risultato;
    }

private:
    // Entries in the order they were added, with null where one was removed.
    QList<CTipiElementi*> m_voci;
    // Position in m_voci of each element's first occurrence. It stays valid because m_voci only
    // grows and is never compacted.
    QHash<CTipiElementi*, qsizetype> m_posizione;
};

// A selected grip of `padre`: counted, listed, and when every grip of the element is
// selected the grips give way to the element itself.
void aggiungiGrip(ElencoSelezione& elenco, CTipiElementi* grip, QGraphicsItem* padre)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    // The grip is listed at once, since it is not yet known whether the rest of its element's
    // grips are selected too.
    elenco.aggiungi(grip);
    if (!elemento)
        return;
    // The count lives in the element and must start from zero, which listSelectedItem sees to
    // before its main loop. With four grips, three selected ones are listed as three grips; the
    // fourth brings the count to the total and only the element remains.
    ++elemento->numHandleSeletionati;
    if (elemento->numHandleSeletionati != elemento->totalHandles())
        return;
    // All grips among the children are tried; one that was never listed is ignored by
    // rimuoviPrimo.
    const auto figli = padre->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE))
            continue;
        if (auto* altro = dynamic_cast<CTipiElementi*>(figlio))
            elenco.rimuoviPrimo(altro);
    }
    // The element may be selected itself and already listed, so it is added only if absent.
    elenco.aggiungiUnico(elemento);
    elemento->numHandleSeletionati = 0;
}

// The kinds listed like main elements, besides openings and points, which have rules of
// their own.
bool elencabile(QGraphicsItem* item)
{
    // Openings and points must be turned away first, because isElementoPrincipale accepts both and
    // would let them past the caller's own rules.
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_OPENING) || tipo == tipoItem(TYPE_PUNTO))
        return false;
    if (!Scene::isElementoPrincipale(item) && !tipoIn(tipo, {TYPE_SECTOR, TYPE_LABEL}))
        return false;
    // The camera's near and far lines and the holes of polygons are parts, not elements.
    const QGraphicsItem* padre = item->parentItem();
    if (padre && tipo == tipoItem(TYPE_SEGMENTI) && padre->type() == tipoItem(TYPE_CAMERA))
        return false;
    if (padre && tipo == tipoItem(TYPE_POLYGON) && padre->type() == tipoItem(TYPE_POLYGON))
        return false;
    return true;
}

// Used when no single element decides the state: both buttons come up with their inactive icons,
// so neither locked nor unlocked is claimed for an empty or multiple selection.
void spegniPulsantiBlocco(MainWindow::WidgetSelezione& w)
{
    if (w.toolButton_unlock) {
        w.toolButton_unlock->setDown(false);
        w.toolButton_unlock->setIcon(iconeBlocco::sblocco(false));
    }
    if (w.toolButton_lock) {
        w.toolButton_lock->setDown(false);
        w.toolButton_lock->setIcon(iconeBlocco::blocco(false));
    }
}

void scriviCampo(QLineEdit* campo, const QString& testo)
{
    if (campo)
        campo->setText(testo);
}
}

// Null gives false. Openings and points count as main elements here; grips, labels, sectors and
// floors do not.
bool Scene::isElementoPrincipale(QGraphicsItem* item)
{
    return item
           && tipoIn(item->type(), {TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_CIRCLE, TYPE_ARC,
                                    TYPE_TEXT, TYPE_DIMENSION, TYPE_RECT, TYPE_STAIRS, TYPE_MESH, TYPE_LIGHT,
                                    TYPE_WALL, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM, TYPE_CLOUD});
}

QList<CTipiElementi*> Scene::listSelectedItem(bool ancheAperture, bool ancheHandle)
{
    // One snapshot serves both loops, so the counters are reset for exactly the elements whose
    // grips are then counted.
    const QList<QGraphicsItem*> selezionati = selectedItems();
    // Each listing counts the selected grips afresh.
    for (QGraphicsItem* item : selezionati) {
        if (auto* padre = dynamic_cast<CTipiElementi*>(item->parentItem()))
            padre->numHandleSeletionati = 0;
    }
    // With no main window or overlay this is null, and the point rule below then lets every point
    // through.
    QGraphicsItem* overlay = m_mainWin ? static_cast<QGraphicsItem*>(m_mainWin->overlayLayer) : nullptr;
    ElencoSelezione elenco;
    for (QGraphicsItem* item : selezionati) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // An element flagged as deleted can still be in the scene's selection; it is left out
        // here, together with items that are not drawing elements.
        if (!elemento || elemento->deleted())
            continue;
        const int tipo = item->type();
        if (tipo == tipoItem(TYPE_PIANI)) {
            elenco.aggiungi(elemento);
        } else if (tipo == tipoItem(TYPE_HANDLE)) {
            // Without `ancheHandle` grips are dropped altogether: a full set of selected grips
            // does not bring in its element either.
            if (ancheHandle)
                aggiungiGrip(elenco, elemento, item->parentItem());
        } else if (tipo == tipoItem(TYPE_PUNTO)) {
            // Points lying on the overlay are never listed; those on a floor are.
            if (!overlay || item->parentItem() != overlay)
                elenco.aggiungiUnico(elemento);
        } else if (tipo == tipoItem(TYPE_OPENING)) {
            if (ancheAperture)
                elenco.aggiungiUnico(elemento);
        } else if (elencabile(item)) {
            // The element may already be in the list in place of its grips, if these came earlier
            // in the selection.
            elenco.aggiungiUnico(elemento);
        }
    }
    return elenco.elenco();
}

// A plainer filter than listSelectedItem: it tests only the kind, so deleted elements, points of
// the overlay, and segments or polygons that are parts of another element are kept.
QList<QGraphicsItem*> Scene::listSelectedItemPrincipali()
{
    QList<QGraphicsItem*> principali;
    const QList<QGraphicsItem*> selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (isElementoPrincipale(item))
            principali.append(item);
    }
    return principali;
}

void Scene::saveCurrentSelection()
{
    // Openings are saved with the rest; grips are not, nor are elements represented only by their
    // selected grips.
    m_currentList = listSelectedItem(true, false);
}

void Scene::controlloStatoIconeBlocco()
{
    if (!m_mainWin)
        return;
    MainWindow::WidgetSelezione& w = m_mainWin->widgetSelezione;
    const QList<CTipiElementi*> lista = listSelectedItem();
    if (w.groupBox_lockUnlock)
        w.groupBox_lockUnlock->setEnabled(!lista.isEmpty());
    // Only a single listed element has one lock state to show. The buttons' own slots are called,
    // so the display follows the same path as a click.
    if (lista.size() == 1) {
        if (lista.first()->bloccato())
            m_mainWin->on_toolButton_lock_clicked(true);
        else
            m_mainWin->on_toolButton_unlock_clicked(true);
        return;
    }
    spegniPulsantiBlocco(w);
}

void Scene::makeItemsControllable(bool areControllable)
{
    Q_UNUSED(areControllable);
    if (!m_mainWin)
        return;
    // Each floor takes the mouse according to its own enabled state, whatever the argument says.
    for (CTipoLucRec* piano : std::as_const(m_mainWin->mainHdl)) {
        if (piano)
            piano->acceptMouseLayer(piano->isEnabled());
    }
}

QGraphicsItem* Scene::markerAdd(CTipoLucRec* parentFloor)
{
    // Everything needed is checked before the point is created, so a null result leaves no
    // half-made item and no undo entry behind.
    if (!m_mainWin || !m_mainWin->defaultPunto() || !m_mainWin->undoStack || !parentFloor) {
        qCWarning(logScena)
            << "Scene::markerAdd: a point needs the main window's default point, its undo stack and a floor";
        return nullptr;
    }
    // The copy goes through the point's record, whose reader stacks it on top: the point
    // takes no stacking step of its own.
    const qreal massimo = mzValueMassimo;
    auto* punto = new MyPuntoGraphicItem(m_mainWin->defaultPunto(), parentFloor);
    mzValueMassimo = massimo;
    punto->setMyDocument(m_mainWin);
    // morigPoint is in scene coordinates, while the point's position is relative to its parent,
    // hence the mapping through the floor.
    punto->setPos(parentFloor->mapFromScene(morigPoint));
    punto->addLabels();
    // Pushing runs the command's redo at once, so the point must already have its document,
    // position and labels.
    m_mainWin->undoStack->push(new AddCommand(punto, this, parentFloor, true));
    // The maximum is read again after the push, so the point gets the value as the push left it
    // and not the one saved above.
    punto->setZValue(mzValueMassimo);
    punto->setFlag(QGraphicsItem::ItemIsMovable, true);
    punto->setSelezioneNuovo();
    MyPuntoGraphicItem::fillUserFields(m_mainWin);
    return punto;
}

void Scene::aggiornaCampi(QPointF currentPos)
{
    if (!m_mainWin)
        return;
    // The marker follows the pointer; its position is expressed in its parent's coordinates, or in
    // the scene's when it has no parent.
    if (MyMarkerGraphicItem* origine = m_mainWin->mpuntoOrigine) {
        QGraphicsItem* padre = origine->parentItem();
        origine->setPos(padre ? padre->mapFromScene(currentPos) : currentPos);
    }
    const QPointF d = currentPos - mpreviousPoint;
    // Counter-clockwise with y upward, as the status bar measures and the polar preview
    // reads the field back: the point is previous + L (cos a, -sin a) in the scene.
    const qreal angolo = normalizzaAngolo(qRadiansToDegrees(std::atan2(-d.y(), d.x())));
    // From a previous point at (0, 0) to a pointer at (100, -100), the angle is 45 and the length
    // about 141.4.
    const qreal lunghezza = QLineF(mpreviousPoint, currentPos).length();
    MainWindow::WidgetSelezione& w = m_mainWin->widgetSelezione;
    if (w.fillAree)
        w.fillAree->update();
    const MyFormatter& coordinate = m_mainWin->FormatCoordinate();
    scriviCampo(w.xassolute, coordinate.formatReal(currentPos.x()));
    // Scene y grows downward, so the sign is turned: a pointer at scene y -100 is shown as 100.
    scriviCampo(w.yassolute, coordinate.formatReal(-currentPos.y()));
    scriviCampo(w.angolo, m_mainWin->FormatAngle().formatReal(angolo));
    scriviCampo(w.lunghezza, coordinate.formatReal(lunghezza));
    // The increment fields go back to zero at each update; they do not show the distance from the
    // previous point.
    scriviCampo(w.dx, coordinate.formatReal(0));
    scriviCampo(w.dy, coordinate.formatReal(0));
}

void Scene::updateStatusBar(QPointF p1, QPointF p2)
{
    if (!m_mainWin)
        return;
    // Fractional feet need longer text, so both field widths are switched together to keep the
    // status line from shifting as the pointer moves.
    const bool piedi = m_mainWin->FormatLunghezza().unitaDiMisura() == MyFormatter::kpiediFraz;
    const int campoCoordinate = piedi ? kCampoCoordinatePiedi : kCampoCoordinate;
    const int campoValori = piedi ? kCampoValoriPiedi : kCampoValori;
    // Counter-clockwise with y upward, in [0, 360).
    const qreal angolo = normalizzaAngolo(qRadiansToDegrees(std::atan2(p1.y() - p2.y(), p2.x() - p1.x())));
    const MyFormatter& f = m_mainWin->FormatCoordinate();
    const MyFormatter& fa = m_mainWin->FormatAngle();
    // Coordinates, z, length and increments share the decimals of the coordinate format; the angle
    // alone uses its own.
    const int decimali = f.numeroDecimali();
    auto coordinata = [&](qreal v) { return f.formatReal(v, campoCoordinate, decimali); };
    auto valore = [&](qreal v) { return f.formatReal(v, campoValori, decimali); };
    // p1 is the starting point and p2 the current one. From (0, 0) to (0, 50) in the scene, the
    // line shows y -50, length 50, angle 270 and a y increment of -50, all with y upward.
    const QString testo = QStringLiteral("x: ") + coordinata(p2.x()) + QStringLiteral(" y: ") + coordinata(-p2.y())
                          + QStringLiteral(" z: ") + valore(mzcorrente) + QStringLiteral(" |")
                          + QStringLiteral(" l: ") + valore(QLineF(p1, p2).length()) + QStringLiteral(" a: ")
                          + fa.formatReal(angolo, kCampoAngolo, fa.numeroDecimali()) + QStringLiteral(" |")
                          + QStringLiteral(" ") + kIncremento + QStringLiteral("x: ") + valore(p2.x() - p1.x())
                          + QStringLiteral(" ") + kIncremento + QStringLiteral("y: ") + valore(p1.y() - p2.y());
    EtichettaStato::scrivi(m_mainWin->coordinateLabel, testo);
}

qreal Scene::calculatePasso(QKeyEvent* event)
{
    // Without a window there are no settings to read, and a zero step moves nothing.
    if (!m_mainWin)
        return 0;
    const qreal passoFreccia = m_mainWin->gPOF.passoFreccia;
    const Qt::KeyboardModifiers m = event ? event->modifiers() : Qt::NoModifier;
    // Alt swaps the base step for the horizontal grid step, and the multipliers below then apply
    // to it. With an arrow step of 1 and a grid of 50: plain 1, Alt 50, Control 10, Alt with
    // Control 500, Meta 100, Control with Meta 5. A null event counts as no modifier.
    const qreal passo = m.testFlag(Qt::AltModifier) ? m_mainWin->gPOG.grigliaPassoX : passoFreccia;
    if (m.testFlag(Qt::ControlModifier)) {
        // Control with Meta is the fine step of the arrow alone, whatever Alt says.
        if (m.testFlag(Qt::MetaModifier))
            return passoFreccia * kMoltiplicatoreControlMeta;
        return passo * kMoltiplicatoreControl;
    }
    if (m.testFlag(Qt::MetaModifier))
        return passo * kMoltiplicatoreMeta;
    return passo;
}

void Scene::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift) {
        qCDebug(logScena) << "Shift rilasciato";
        m_shiftPressed = false;
    }
    // The event is passed on whatever the key, so that the item with the focus, such as a text
    // being edited, still receives the release.
    QGraphicsScene::keyReleaseEvent(event);
}
