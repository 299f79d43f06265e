// How a mesh is drawn and handled in the plan: the cached fill image clipped to the
// cells, the lattice and outline, grips on its points, snapping to grid points, its
// lattice as lines, selection and mouse, the style exchange with the default mesh and
// its measure text.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"
#include "styles/fillpainter.h"
#include "view3d/ogre3dwin.h"
#include "core/selezioneaccantonata.h"

#include <OgreEntity.h>

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {
// Applied to the mesh's own pen colour only; the red of a selected mesh stays fully opaque.
constexpr qreal kAlfaReticolo = 0.6;
constexpr qreal kLarghezzaBordo = 2;
constexpr qreal kRaggioOrigineMesh = 15;
constexpr qreal kZValueGripMesh = 10000;
// Added to the z value on selection and taken off on deselection. A mesh at z 5 goes to 1000005
// and back to 5; kZValueSogliaMesh tells a raised mesh from a resting one, so resting values have
// to stay below it.
constexpr qreal kZValueInAltoMesh = 1000000;
constexpr qreal kZValueSogliaMesh = 100000;
constexpr qreal kPolliciPerMetro = 39.3701;
// A drawing without a scale is taken at 1:100.
constexpr qreal kScalaNaturaleRiserva = 100;

} // namespace

// ---- painting -----------------------------------------------------------------------------------

void CTipoMeshRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // The clip is kept so that the lattice and outline are drawn under the same clipping the
    // painter arrived with.
    const QRegion clipPrima = painter->clipRegion();
    const bool conClip = painter->hasClipping();
    if (m_fill) {
        // The image is built lazily here: a change of geometry or fill shows only after
        // immagineAggiornata has been cleared.
        if (!immagineAggiornata)
            creaImmagine();
        // The image is stretched over the outline's bounds, so its pixel count affects sharpness,
        // never position or size.
        if (!m_immagine.isNull())
            painter->drawImage(pathContorno.boundingRect(), m_immagine);
    } else {
        // An unfilled mesh keeps no region. The selection tint below is then skipped, and
        // creaImmagine rebuilds the region if a fill is set later.
        m_regioneClip = QRegion();
    }
    painter->setBrush(Qt::NoBrush);
    painter->setClipRegion(clipPrima);
    // Must follow setClipRegion, which switches clipping on by itself; otherwise a painter that
    // came without a clip would be left with one.
    painter->setClipping(conClip);

    QPen lavoro = m_pen;
    QColor colore = m_pen.color();
    colore.setAlphaF(kAlfaReticolo);
    lavoro.setColor(isSelected() ? QColor(Qt::red) : colore);
    // Width 0 is a cosmetic pen: one pixel wide at any zoom.
    lavoro.setWidth(0);
    painter->setPen(lavoro);
    if (m_reticoloVisibile) {
        if (m_tipoMesh == kTriMesh) {
            for (const TipoTryMesh* t : std::as_const(triMesh)) {
                const QPolygonF p = t->angoli(vertici);
                painter->drawPolygon(p);
            }
        } else {
            for (const RigaGridQObject* riga : std::as_const(m_rigaGrid))
                painter->drawPolyline(riga->poly);
            // The first row sets the number of columns. A shorter row is skipped in the columns it
            // lacks, and the line joins the rows above and below it.
            const int colonne = m_rigaGrid.isEmpty() ? 0 : int(m_rigaGrid.first()->poly.size());
            for (int c = 0; c < colonne; ++c) {
                QPolygonF colonna;
                for (const RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
                    if (c < riga->poly.size())
                        colonna.append(riga->poly.at(c));
                }
                painter->drawPolyline(colonna);
            }
        }
    }
    if (visibileSoloInStampa()) {
        QPen nonStampato(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
        // Cosmetic, so the frame that marks a print-only mesh keeps its thickness at any zoom; the
        // opacity of 1 below stops a transparent mesh from fading it.
        nonStampato.setCosmetic(true);
        painter->save();
        painter->setPen(nonStampato);
        painter->setBrush(Qt::NoBrush);
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
        painter->restore();
    }
    MainWindow* win = myDocument();
    if (win && win->m_mostraPos) {
        painter->save();
        painter->setPen(QPen(Qt::magenta));
        // The item's own origin, that is, where its position lies relative to its points.
        painter->drawEllipse(QPointF(0, 0), kRaggioOrigineMesh, kRaggioOrigineMesh);
        painter->restore();
    }
    if (bordiVisibili()) {
        // Copied from the lattice pen, so the outline also turns red on selection, even when the
        // lattice is hidden.
        QPen bordo = lavoro;
        bordo.setCosmetic(true);
        bordo.setWidthF(kLarghezzaBordo);
        painter->setPen(bordo);
        painter->drawPolygon(poligonoContorno);
    }
    if (isSelected() && !m_regioneClip.isEmpty()) {
        // Only the cells are tinted, not the whole rectangle: no cells, no tint.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50), Qt::SolidPattern));
        // Replaces the clip restored above, so this has to stay the last drawing step; the final
        // restore undoes it.
        painter->setClipRegion(m_regioneClip);
        painter->drawPath(pathContorno);
    }
    painter->restore();
}

// Renders the fill once into m_immagine, in a pixel grid laid over the outline's bounds, so that
// paint only has to copy it. The outline must be up to date, since both the size and the offset of
// the image come from it.
void CTipoMeshRec::creaImmagine()
{
    // A region that is not empty is reused as it stands, so after a change of the cells it has to
    // be emptied or rebuilt before coming here.
    if (m_regioneClip.isEmpty())
        creaRegioneClip();
    const QRectF r = pathContorno.boundingRect();
    MainWindow* win = myDocument();
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const qreal dpi = schermo ? schermo->physicalDotsPerInch() : 96;
    qreal n = win ? win->gPOF.scalaNaturale : 0;
    // Written as a negation so that a NaN scale takes the fallback too, along with zero and
    // negative ones.
    if (!(n > 0))
        n = kScalaNaturaleRiserva;
    // Twice the printed scale at the screen's resolution, each side at most
    // kLatoMassimoImmagine: a kilometre of terrain would otherwise ask for gigabytes.
    qreal k = dpi / kCmPerPollice / (n / 2);
    // With 96 dpi, 2.54 cm to the inch and scale 100, k is 96 / 2.54 / 50, about 0.756 pixels per
    // unit. A side of 100000 units would need some 75600 pixels, so k is reduced until that side
    // measures 4096; the other side shrinks in proportion.
    const qreal lato = qMax(r.width(), r.height()) * k;
    if (lato > kLatoMassimoImmagine)
        k *= kLatoMassimoImmagine / lato;
    // At least one pixel per side: a QImage with a zero side is null and cannot be painted on.
    const int w = qMax(1, qRound(r.width() * k));
    const int h = qMax(1, qRound(r.height() * k));
    QImage immagine(w, h, QImage::Format_ARGB32);
    // At 96 dpi this gives 3780 dots per metre.
    const int puntiMetro = qRound(dpi * kPolliciPerMetro);
    immagine.setDotsPerMeterX(puntiMetro);
    immagine.setDotsPerMeterY(puntiMetro);
    // QImage leaves new pixels uninitialised, and those outside the cells are not painted later.
    immagine.fill(Qt::transparent);
    if (r.isValid() && m_fill) {
        QPainter p(&immagine);
        QTransform t;
        t.scale(k, k);
        // Points are moved first and scaled afterwards, although the calls read the other way
        // round. With left 200 and k 0.5, x = 300 lands on pixel 50.
        t.translate(-r.left(), -r.top());
        p.setWorldTransform(t);
        // Set after the transform, because the region is in item coordinates and the painter maps
        // it with the transform in force.
        p.setClipRegion(m_regioneClip);
        switch (m_fill->tipo()) {
        case diagonali:
            drawListPolDiagFill(&p, poligonoContorno, m_fill, win);
            break;
        case autocad:
            p.setPen(m_coloreArea);
            TracciaCampDiagPolyScalabile(&p, poligonoContorno, m_fill, win);
            break;
        default:
            p.fillPath(pathContorno, createFillBrush(this, m_fill, m_coloreArea, win, p.worldTransform().inverted()));
            break;
        }
    }
    m_immagine = immagine;
    // Set even when nothing was painted, so an empty mesh does not repeat this work at every
    // repaint.
    immagineAggiornata = true;
}

// In item coordinates and from the outline alone, whereas getBox gives scene coordinates and
// includes the margin of boundingRect.
QRectF CTipoMeshRec::boxElemento()
{
    return pathContorno.boundingRect();
}

QRectF CTipoMeshRec::getBox()
{
    return mapRectToScene(boundingRect());
}

// ---- grips ----------------------------------------------------------------------------------------

QPointF CTipoMeshRec::puntoIndice(int indice) const
{
    if (m_tipoMesh == kTriMesh)
        return vertici.value(indice);
    // Grid points are numbered row by row, with the length of the first row as the step. With 11
    // points per row, index 25 is row 2, point 3. An index past the end yields a null point.
    const int perRiga = m_rigaGrid.isEmpty() ? 0 : int(m_rigaGrid.first()->poly.size());
    if (perRiga == 0 || indice < 0)
        return QPointF();
    const RigaGridQObject* riga = m_rigaGrid.value(indice / perRiga);
    return riga ? riga->poly.value(indice % perRiga) : QPointF();
}

// The inverse of puntoIndice, with the same numbering. It moves the point in plan only: its height
// stays, and an index out of range changes nothing.
void CTipoMeshRec::impostaPuntoIndice(int indice, QPointF p)
{
    if (m_tipoMesh == kTriMesh) {
        if (indice >= 0 && indice < vertici.size())
            vertici[indice] = p;
        // indiceVertice looks vertices up by position, so an index built before the move would
        // find this one at its old place.
        invalidaIndice();
        return;
    }
    const int perRiga = m_rigaGrid.isEmpty() ? 0 : int(m_rigaGrid.first()->poly.size());
    if (perRiga == 0 || indice < 0)
        return;
    RigaGridQObject* riga = m_rigaGrid.value(indice / perRiga);
    if (riga && indice % perRiga < riga->poly.size())
        riga->poly[indice % perRiga] = p;
}

int CTipoMeshRec::totalHandles()
{
    if (m_tipoMesh == kTriMesh)
        return int(vertici.size());
    // Counts every row as long as the first, which is the same assumption puntoIndice makes when
    // it splits an index.
    return m_rigaGrid.isEmpty() ? 0 : int(m_rigaGrid.size() * m_rigaGrid.first()->poly.size());
}

void CTipoMeshRec::creaGrip()
{
    const int n = totalHandles();
    for (int i = 0; i < n; ++i) {
        // The grip's index is its only link to the point: puntoIndice reads with it and
        // handlePositionChange writes with it. Adding or removing points therefore makes existing
        // grips refer to others.
        auto* grip = new RectHandle(i, puntoIndice(i), this);
        grip->setMyDocument(myDocument());
        grip->setZValue(kZValueGripMesh);
    }
}

void CTipoMeshRec::updateHandles()
{
    bool trovato = false;
    elementoCurvo::perOgniGrip(this, [&](RectHandle* grip) {
        trovato = true;
        grip->setPosNoSignal(puntoIndice(grip->index()));
    });
    // No grip was found to move, so they are created now, already at the current points.
    if (!trovato)
        addHandles();
}

void CTipoMeshRec::updateCustomItem(int indice, QPointF punto)
{
    impostaPuntoIndice(indice, punto);
}

// Carries a dragged grip into the mesh: the scene point `a` is adjusted by the scene, mapped to
// item coordinates and written to the grip's point, then the outline, the 3D surface and the plan
// follow.
void CTipoMeshRec::handlePositionChange(QPointF da, QPointF a, RectHandle* grip)
{
    if (!grip)
        return;
    MainWindow* win = myDocument();
    // Each mesh is listed once, however many drag steps arrive.
    if (win && !win->listaMeshModificate.contains(this))
        win->listaMeshModificate.append(this);
    QPointF scena = a;
    if (grip->canMove()) {
        if (auto* s = dynamic_cast<Scene*>(scene())) {
            TipoSelezione tipo = kNulla;
            scena = s->aggiustaPunto(da, a, tipo, this);
        }
    }
    const QPointF p = mapFromScene(scena);
    impostaPuntoIndice(grip->index(), p);
    // The grip must sit on the adjusted point rather than under the cursor; notifications are off
    // so that this correction does not start another position change.
    senzaNotifiche(grip, [&] { grip->setPosNoSignal(p); });
    // Comes after the point is written, since the outline is computed from the points, and before
    // the repaint that uses it.
    createClipRegion();
    if (m_ogreApp)
        m_ogreApp->updateMesh(this);
    update();
}

// ---- snapping and lines ----------------------------------------------------------------------------

bool CTipoMeshRec::findSnap(TipoSelezione& tipoSel, QPointF, QPointF& pCheck, qreal eps)
{
    MainWindow* win = myDocument();
    // Only grids offer their points here, and only while snapping to vertices is switched on.
    if (!scene() || !win || !win->gPOG.aggancioVertici || m_tipoMesh != kGridMesh)
        return false;
    for (const RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
        for (const QPointF& p : riga->poly) {
            const QPointF s = mapToScene(p);
            // The test is a square in scene units, not a circle: with eps 5 a point 4 away in both
            // x and y matches. The first match in row order wins, even if a later one is nearer.
            if (std::abs(s.x() - pCheck.x()) < eps && std::abs(s.y() - pCheck.y()) < eps) {
                pCheck = s;
                tipoSel = kEstremo1;
                return true;
            }
        }
    }
    return false;
}

QList<QLineFEx> CTipoMeshRec::convertToLines()
{
    QList<QLineFEx> linee;
    const QRgb colore = m_pen.color().rgb();
    auto aggiungi = [&](QPointF a, QPointF b) {
        // Both ends are mapped to the scene, so the lines stay right for a moved or rotated mesh.
        QLineFEx l(QLineF(mapToScene(a), mapToScene(b)), this);
        l.setColore(colore);
        linee.append(l);
    };
    if (m_tipoMesh == kTriMesh) {
        for (const TipoTryMesh* t : std::as_const(triMesh)) {
            const int* i = t->pointIndices;
            // A triangle that refers to a missing vertex is left out instead of reading past the
            // list.
            if (i[0] < 0 || i[1] < 0 || i[2] < 0 || i[0] >= vertici.size() || i[1] >= vertici.size()
                || i[2] >= vertici.size())
                continue;
            // Triangles are taken one by one, so a side shared by two of them appears twice in the
            // result.
            aggiungi(vertici[i[0]], vertici[i[1]]);
            aggiungi(vertici[i[1]], vertici[i[2]]);
            aggiungi(vertici[i[0]], vertici[i[2]]);
        }
        return linee;
    }
    // Rows first, then the links between neighbouring rows, without diagonals: 11 rows of 11
    // points give 110 + 110 lines.
    for (const RigaGridQObject* riga : std::as_const(m_rigaGrid)) {
        for (int c = 0; c + 1 < riga->poly.size(); ++c)
            aggiungi(riga->poly.at(c), riga->poly.at(c + 1));
    }
    for (int r = 0; r + 1 < m_rigaGrid.size(); ++r) {
        const QPolygonF& a = m_rigaGrid.at(r)->poly;
        const QPolygonF& b = m_rigaGrid.at(r + 1)->poly;
        for (int c = 0; c < a.size() && c < b.size(); ++c)
            aggiungi(a.at(c), b.at(c));
    }
    return linee;
}

// ---- selection and mouse ---------------------------------------------------------------------------

QVariant CTipoMeshRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    // Qt asks before the change and adopts the returned value, so returning false below refuses
    // the selection.
    if (change == ItemSelectedChange) {
        if (win)
            win->aggiornaSubito3D = false;
        const bool selezionato = value.toBool();
        auto* scena = dynamic_cast<Scene*>(scene());
        CTipoLucRec* piano = layer();
        const bool marca3D = get3DOgreModel() && m_ogreApp && piano && piano->pianoVisibile3D();
        // Selection is refused during a zoom window, when the current state does not admit this
        // mesh, and for a mesh inside an object group. Deselection is never refused.
        if (selezionato
            && ((scena && scena->sceneMode == kZoomWindow) || (win && !win->currentStateId(this))
                || (parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI)))) {
            if (marca3D)
                m_ogreApp->setSelectionEntity3D(get3DOgreModel(), false);
            return QGraphicsItem::itemChange(change, QVariant(false));
        }
        elementoCurvo::aggiornaAreaScena(this);
        if (win) {
            CTipiElementi* elemento = this;
            if (selezionato) {
                // Read before the mesh is appended: an empty list means it will be the only
                // element, anything else makes the selection mixed.
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kMesh : kMista;
                if (!win->m_list_currentSelection.contains(elemento))
                    win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeAll(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
        }
        if (marca3D)
            m_ogreApp->setSelectionEntity3D(get3DOgreModel(), selezionato);
        // The threshold keeps a mesh already raised from being raised again, and one never raised
        // from being lowered.
        if (selezionato && zValue() < kZValueSogliaMesh)
            setZValue(zValue() + kZValueInAltoMesh);
        else if (!selezionato && zValue() > kZValueSogliaMesh)
            setZValue(zValue() - kZValueInAltoMesh);
    } else if (change == ItemSelectedHasChanged) {
        // Done after the change, when the mesh really is selected; the branch above could still
        // have refused it.
        if (value.toBool())
            assicuraGrip();
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(win);
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        updatePositionChanged();
        // Passes on only the step since the last notification: from x 10 to x 13 the others move
        // by 3. posScenaPrecedente must be updated after this call, or the step would be zero.
        if (win)
            win->muoviAssieme(this, scenePos() - posScenaPrecedente);
        posScenaPrecedente = scenePos();
        if (win)
            win->usaRenderOneFrame();
    }
    return QGraphicsItem::itemChange(change, value);
}

void CTipoMeshRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (isSelected()) {
        updateHandles();
        updateLabels();
    } else if (win && !win->currentStateId(this)) {
        // An ignored press goes on to the item beneath, so a mesh that cannot be picked does not
        // block what it covers.
        event->ignore();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
    puntoPressione = event->scenePos();
    // The starting point for the first step computed in itemChange; without it that step would
    // include whatever lay between an older position and this one.
    posScenaPrecedente = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoMeshRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void CTipoMeshRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setSelectableMovable();
    MainWindow* win = myDocument();
    if (win) {
        win->usaRenderOneFrame();
        win->programmaRestoreMove();
    }
    QGraphicsItem::mouseReleaseEvent(event);
    elementoCurvo::gripSeguonoSelezione(this);
    elementoCurvo::aggiornaAreaScena(this);
}

void CTipoMeshRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (win && win->selezionaTutto) {
        // The press comes first because it can select the mesh, and itemChange then sets the
        // m_statoSelezione that the menu is adjusted to.
        mousePressEvent(event);
        win->aggiustaMenu(win->m_statoSelezione);
    }
    // Cleared on every double click, whether or not it was used, so the request does not carry
    // over to the next one.
    if (win)
        win->selezionaTutto = false;
}

// ---- styles and measures ----------------------------------------------------------------------

void CTipoMeshRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoMeshRec* modello =
        win ? copiaProprietaNelModello(this, win->m_defaultMesh, win->m_tipoCopiaProprieta) : nullptr;
    if (!modello) {
        qCWarning(logElementi) << "CTipoMeshRec::copiaProprieta: no default mesh to copy into";
        return;
    }
// The default carries the settings, not the geometry.
    qDeleteAll(modello->triMesh);
    // qDeleteAll frees the triangles but leaves their pointers in the list, so the list must be
    // emptied as well; the same holds for the grid rows.
    modello->triMesh.clear();
    modello->vertici.clear();
    modello->ztry.clear();
    modello->uv.clear();
    qDeleteAll(modello->m_rigaGrid);
    modello->m_rigaGrid.clear();
    // The index by position goes together with the vertices it refers to.
    modello->invalidaIndice();
}

// Takes style and slope settings from the default mesh. Geometry, elevation and the visibility of
// the lattice stay as they are, and a new slope does not recompute existing heights here.
void CTipoMeshRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultMesh) {
        qCWarning(logElementi) << "CTipoMeshRec::incollaProprieta: no default mesh to take the style from";
        return;
    }
    const CTipoMeshRec* modello = win->m_defaultMesh;
    tipoMappatura = modello->tipoMappatura;
    pendenzaSol = modello->pendenzaSol;
    parametroMesh = modello->parametroMesh;
    m_pen = modello->m_pen;
    m_materiale = modello->m_materiale;
    // The fill goes through setIndexFill, kind and index together, instead of copying the pointer;
    // a default without a fill thus removes this mesh's fill.
    setIndexFill(modello->m_indexFill, typefill(modello->tipoFill()));
    setBordiVisibili(modello->bordiVisibili());
    setOpacity(modello->opacity());
    update();
}

qreal CTipoMeshRec::areaSuperficie() const
{
    // Half the length of the cross product of two sides. For (0,0,0), (10,0,10), (0,10,0) the
    // components are -100, 0 and 100, which gives about 70.7, against 50 in plan.
    auto area = [](QPointF a, qreal za, QPointF b, qreal zb, QPointF c, qreal zc) {
        const qreal ux = b.x() - a.x(), uy = b.y() - a.y(), uz = zb - za;
        const qreal vx = c.x() - a.x(), vy = c.y() - a.y(), vz = zc - za;
        return std::sqrt(std::pow(uy * vz - uz * vy, 2) + std::pow(uz * vx - ux * vz, 2)
                         + std::pow(ux * vy - uy * vx, 2))
               / 2;
    };
    qreal totale = 0;
    if (m_tipoMesh == kTriMesh) {
        for (const TipoTryMesh* t : triMesh) {
            const int* i = t->pointIndices;
            if (i[0] < 0 || i[1] < 0 || i[2] < 0 || i[0] >= vertici.size() || i[1] >= vertici.size()
                || i[2] >= vertici.size())
                continue;
            // The elevation m_meshQuota can be left out: it shifts all heights equally and cancels
            // in the differences. A missing height counts as 0.
            totale += area(vertici[i[0]], ztry.value(i[0]), vertici[i[1]], ztry.value(i[1]), vertici[i[2]],
                           ztry.value(i[2]));
        }
        return totale;
    }
    for (int r = 0; r + 1 < m_rigaGrid.size(); ++r) {
        const RigaGridQObject* a = m_rigaGrid.at(r);
        const RigaGridQObject* b = m_rigaGrid.at(r + 1);
        for (int c = 0; c + 1 < a->poly.size() && c + 1 < b->poly.size(); ++c) {
            // Each cell is split along the diagonal from point c + 1 of this row to point c of the
            // next. When the four corners are not in one plane, the other diagonal would give a
            // different area.
            totale += area(a->poly[c], a->zgrid.value(c), a->poly[c + 1], a->zgrid.value(c + 1), b->poly[c],
                           b->zgrid.value(c));
            totale += area(a->poly[c + 1], a->zgrid.value(c + 1), b->poly[c + 1], b->zgrid.value(c + 1), b->poly[c],
                           b->zgrid.value(c));
        }
    }
    return totale;
}

void CTipoMeshRec::inserisciTestoMisure()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultText) {
        qCWarning(logElementi) << "CTipoMeshRec::inserisciTestoMisure: no default text to copy";
        return;
    }
    const int tipo = tipoDiComputazione();
    if (tipo == kNumero)
        return;
    qreal valore = areaSuperficie();
    // Both faces count for these two kinds, so the single surface area is doubled.
    if (tipo == kDueSuperfici || tipo == kSuperficieTotale)
        valore *= 2;
    auto* testo = new CTipoTxtRec(win->m_defaultText, parentItem());
    testo->setFlag(ItemIsSelectable, true);
    testo->setFlag(ItemIsMovable, true);
    testo->setTextInteractionFlags(Qt::NoTextInteraction);
    testo->setPlainText(win->FormatArea().formatReal(valore) + QLatin1Char(' ') + win->FormatArea().unitaDiMisuraStrArea());
    testo->setMyDocument(win);
    // The fallback of 1 avoids a division by zero; with 50 pixels per cm the text is scaled by 2.
    const qreal scala = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    testo->setScale(scala);
    // Read after the text is set, because the box depends on it. It is the unscaled size, which is
    // why the scale appears again in the position.
    const QRectF box = testo->boundingRect();
    const QPointF centroScena = mapToScene(boundingRect().center());
    // The text is a sibling of the mesh, not its child, so its position is needed in the parent's
    // coordinates, or in the scene's when there is no parent.
    const QPointF centro = parentItem() ? parentItem()->mapFromScene(centroScena) : centroScena;
    // Moves back by half the scaled box to centre the text: a 40 by 20 box at scale 2 around (100,
    // 100) is placed at (60, 80).
    testo->setPosNoSignal(centro - QPointF(box.width(), box.height()) * scala / 2);
}
