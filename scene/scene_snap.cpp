// The snapping engine: every point a tool picks passes through aggiustaPunto, which
// attaches it to a feature of a nearby element, to a crossing of two elements, to an
// origin and its axes or to the grid, reports what it found and shows it with the cursor.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementicomuni.h"
#include "scene/geometriaaggancio.h"
#include "scene/graphicsview.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/qlinefex.h"
#include "scene/sondalimiti.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace {

// Snap tolerance in screen pixels, measured at the centre of the view.
constexpr int kPixelTolleranza = 5;
// Below this opacity an item is fully transparent: the scene's own lookups pass over it.
constexpr qreal kOpacitaNulla = 0.001;
// Side (cm) of the square the index is asked for around a point when there is no view.
constexpr qreal kLatoSondaSenzaVista = 1;

QGraphicsView* primaVista(const QGraphicsScene& scena)
{
    const QList<QGraphicsView*> viste = scena.views();
    return viste.isEmpty() ? nullptr : viste.first();
}

// The items whose shape meets `quadrato`, topmost first. collidingItems asks the scene's
// index for items at every depth of the item tree; items() would find the floor and
// then walk each of its children, which costs as much as the drawing is large.
QList<QGraphicsItem*> itemsNelQuadrato(const QGraphicsScene& scena, const QRectF& quadrato)
{
    QGraphicsRectItem sonda(quadrato);
    sonda.setPen(Qt::NoPen);
    return scena.collidingItems(&sonda, Qt::IntersectsItemBoundingRect);
}

// The tools that pick a point without snapping it.
bool modoSenzaRicerca(Mode modo)
{
    switch (modo) {
    case kNoMode:
    case kSelectImage:
    case kDrawText:
    case kZoomWindow:
    case kSetStretch:
    case kAreaDisegno:
    case kTraslaDisegno:
    case kSelectCloud:
        return true;
    default:
        return false;
    }
}

// The tools whose trace may follow the element it started on.
bool modoTraccia(Mode modo)
{
    return modo == kDrawLine || modo == kDrawWall || modo == kDrawOpening || modo == kSetClickMouseSeg_2
        || modo == kSetClickMouseMur_2;
}

bool selezioneTraccia(TipoSelezioneMultipla stato)
{
    return stato == kSegmento || stato == kApertura || stato == kMuro;
}

// The camera, its near/far and view-point handles.
bool parteDellaCamera(const QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_CAMERA) || eDiTipo(item->parentItem(), TYPE_CAMERA);
}

// What a candidate offers under the pointer. A grip answers with its own position
// (findSnap); an element with its end points, centre, sides and tangents (intersecaLinea).
bool agganciaCaratteristica(QGraphicsItem* item, CTipiElementi* elemento, TipoSelezione& tipo,
                            QPointF pstart, QPointF& punto, qreal eps)
{
    if (eDiTipo(item, TYPE_HANDLE))
        return elemento->findSnap(tipo, pstart, punto, eps);
    return elemento->intersecaLinea(tipo, pstart, punto, eps);
}

// The element a trace started on, as the relation test sees it: a grip stands for its
// element, and only while drawing.
CTipiElementi* elementoDiTraccia(QGraphicsItem* item, bool modoDisegno)
{
    if (eDiTipo(item, TYPE_HANDLE))
        return modoDisegno ? dynamic_cast<CTipiElementi*>(item->parentItem()) : nullptr;
    return dynamic_cast<CTipiElementi*>(item);
}

// Cursor of a relation found along a trace; null leaves the cursor as it is.
const QCursor* cursoreTraccia(const Scene& s, TipoSelezione tipo)
{
    switch (tipo) {
    case kAsse:
        return &s.m_AggEstremitaCur;
    case kOrthogonal:
        return &s.m_AggPerTracCur;
    case kTangente:
        return &s.m_AggTangente;
    case kAsseTrac:
        return &s.m_AggAsseTracCur;
    default:
        return nullptr;
    }
}

// Cursor of a feature found on an element; null leaves the cursor as it is.
const QCursor* cursoreCaratteristica(const Scene& s, TipoSelezione tipo)
{
    switch (tipo) {
    case kEstremo1:
    case kEstremo2:
        return &s.m_AggEstremitaCur;
    case kBaricentro:
        return &s.m_AggBariCur;
    case kAsse:
    case kFrontEdge:
    case kBackEdge:
        return &s.m_AggAsseCur;
    case kOrthogonal:
        return &s.m_Aggsuperp;
    case kTangente:
        return &s.m_AggTangente;
    default:
        return nullptr;
    }
}

} // namespace

QPointF Scene::aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                             int indexVert)
{
    QPointF risultato = pend;
    MainWindow* win = m_mainWin;
    if (!win) {
        // A scratch scene has no tools and no settings to snap by.
        tipoSel = kNulla;
        return risultato;
    }
    if (win->inputNumerico())
        return risultato;

    const bool soloShift = tastiera::modificatori() == Qt::ShiftModifier;
    tipoSel = kNulla;
    const tipoPOG& opzioni = win->gPOG;
    QGraphicsView* vista = primaVista(*this);

    // The text tool places its text where the pointer is; once the arrow is back, the
    // text tool is only the palette's last choice and a frame's grip snaps like any other.
    const bool testoInSelezione = sceneMode == kDrawText && !win->modoDisegno;
    if (modoSenzaRicerca(sceneMode) && !testoInSelezione) {
        if (win->modoDisegno) {
            if (sceneMode == kDrawText)
                impostaCursore(QCursor(Qt::IBeamCursor));
            else if (sceneMode == kTraslaDisegno)
                impostaCursore(QCursor(Qt::OpenHandCursor));
            else
                impostaCursore(m_PennaCur);
        }
    } else {
        const qreal eps = utility::pixelToSceneTolerance(vista, kPixelTolleranza);
        bool trovato = false;

        // A trace that began on an element first follows that element.
        CTipiElementi* origine = itemFromSnap ? elementoDiTraccia(itemFromSnap, win->modoDisegno) : nullptr;
        if (origine && (segToDraw || murToDraw)
            && (selezioneTraccia(win->m_statoSelezione) || modoTraccia(sceneMode))
            && origine->findSnap(tipoSel, pstart, risultato, eps)) {
            if (const QCursor* cursore = cursoreTraccia(*this, tipoSel))
                impostaCursore(*cursore);
            trovato = true;
        }

        QList<QLineFEx> linee;
        if (!trovato) {
            trovato = cercaTraCandidati(pstart, pend, tipoSel, currentItem, indexVert, eps, risultato, linee);

            if (opzioni.aggancioIntersezioni && tipoSel != kEstremo1 && tipoSel != kEstremo2 && linee.size() >= 2
                && findIntersection(&linee, risultato, eps)) {
                impostaCursore(m_AggInters);
                trovato = true;
            }
        }

        if (!trovato && opzioni.aggancioAsse) {
            // The local origin counts only while the absolute one is hidden.
            TipoSelezione tipoOrigine = kNulla;
            if (opzioni.origVisibile)
                tipoOrigine = geometriaAggancio::agganciaOrigine(pend, QPointF(0, 0), eps, kAbsoluteOrigin, risultato);
            else if (win->gPOX.origineLocale)
                tipoOrigine = geometriaAggancio::agganciaOrigine(pend, QPointF(win->gPOF.origLocX, win->gPOF.origLocY),
                                                                 eps, kRelativeOrigin, risultato);
            if (tipoOrigine != kNulla) {
                tipoSel = tipoOrigine;
                impostaCursore(tipoOrigine == kAsse ? m_AggAsseCur : m_AggEstremitaCur);
                trovato = true;
            }
        }

        if (!trovato) {
            if (opzioni.grigliaAttiva)
                risultato = geometriaAggancio::arrotondaGriglia(risultato, opzioni.grigliaPassoX);
            impostaCursore(cursoreModo(sceneMode));
        }
    }

    // A grip dragged alone outside drawing mode slides along its element or across it;
    // Shift alone turns the preference round.
    if (!win->modoDisegno && win->gPOE.deformazAssialeSegMur != soloShift) {
        const QList<QGraphicsItem*> selezionati = selectedItems();
        if (selezionati.size() == 1 && eDiTipo(selezionati.first(), TYPE_HANDLE))
            risultato = deformazioneAssiale(pstart, risultato, currentItem, indexVert);
    }
    return risultato;
}

bool Scene::cercaTraCandidati(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                              int indexVert, qreal eps, QPointF& risultato, QList<QLineFEx>& linee)
{
    MainWindow* win = m_mainWin;
    const tipoPOG& opzioni = win->gPOG;

    // Never snapped to: the origin marker, and with an element being reshaped the
    // selection moving with it.
    QSet<QGraphicsItem*> esclusi;
    if (win->mpuntoOrigine)
        esclusi.insert(win->mpuntoOrigine);
    if (currentItem) {
        const QList<QGraphicsItem*> selezionati = selectedItems();
        for (QGraphicsItem* sel : selezionati) {
            if (eDiTipo(sel, TYPE_HANDLE) && sel->parentItem()) {
                esclusi.insert(sel->parentItem());
            } else if (eDiTipo(sel, TYPE_OGGETTI) && sel->parentItem()) {
                const QList<QGraphicsItem*> membri = sel->childItems();
                for (QGraphicsItem* membro : membri)
                    esclusi.insert(membro);
            } else {
                esclusi.insert(sel);
            }
        }
    }
    const QGraphicsItem* inCostruzione[] = {murToDraw, rectToDraw, segToDraw, stairToDraw,
                                            arcPathToDraw, circleToDraw, polyToDraw};
    const bool correnteGruppo = eDiTipo(currentItem, TYPE_OGGETTI);
    const bool indiceEstremo = indexVert == 0 || indexVert == 1;

    bool trovato = false;
    const QList<QGraphicsItem*> candidati = itemsSottoPunto(pend);
    for (QGraphicsItem* item : candidati) {
        if (item == currentItem || esclusi.contains(item) || parteDellaCamera(item) || eDiTipo(item, TYPE_MARKER)
            || std::find(std::begin(inCostruzione), std::end(inCostruzione), item) != std::end(inCostruzione)
            || !snapIsValid(item))
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || (correnteGruppo && item->parentItem() == currentItem))
            continue;

        if (eDiTipo(item, TYPE_HANDLE) && currentItem && item->parentItem() == currentItem) {
            // The element's own grips help only to place a point on it.
            if (sceneMode == kDrawPunto && elemento->findSnap(tipoSel, pstart, risultato, eps))
                trovato = true;
            continue;
        }

        if (opzioni.aggancioIntersezioni)
            linee.append(elemento->convertToLines());

        auto* muro = eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
        if (muro && indiceEstremo) {
            if (murToDraw)
                murToDraw->setAgganciaAsse(indexVert, false);
            muro->setAgganciaAsse(indexVert, false);
        }

        if (trovato)
            continue;
        if (!agganciaCaratteristica(item, elemento, tipoSel, pstart, risultato, eps))
            continue;
        if (const QCursor* cursore = cursoreCaratteristica(*this, tipoSel))
            impostaCursore(*cursore);
        if (muro && murToDraw && indiceEstremo && (tipoSel == kFrontEdge || tipoSel == kBackEdge))
            agganciaAsseMuro(muro, indexVert);
        itemClick = item;
        trovato = true;
        // Only the crossings need the lines of the candidates below.
        if (!opzioni.aggancioIntersezioni)
            break;
    }
    return trovato;
}

void Scene::agganciaAsseMuro(CTipoMurRec* muro, int indexVert)
{
    const QLineF asseNuovo(murToDraw->getRightScene().center(), murToDraw->getLeftScene().center());
    QPointF incontro;
    if (murToDraw->isConcordant(muro) && geometriaAggancio::incontroAssi(asseNuovo, muro->getAxeScene(), incontro)) {
        murToDraw->setAgganciaAsse(indexVert, true);
        murToDraw->setPtAggancia(indexVert, incontro);
    }
}

void Scene::findItemFromSnap(QPointF& pend, QGraphicsItem* currentItem)
{
    itemFromSnap = nullptr;
    if (!m_mainWin)
        return;
    QGraphicsView* vista = primaVista(*this);
    const qreal lato = utility::pixelToSceneTolerance(vista, kPixelTolleranza);
    const QRectF quadrato(pend.x() - lato / 2, pend.y() - lato / 2, lato, lato);
    const QList<QGraphicsItem*> vicini = itemsNelQuadrato(*this, quadrato);
    if (vicini.isEmpty())
        return;
    const qreal scala = vista ? vista->transform().m11() : 1;
    const qreal eps = scala != 0 ? m_mainWin->gPOG.epsAggPix / scala : 0;
    for (QGraphicsItem* item : vicini) {
        if (eDiTipo(item, TYPE_MARKER) || eDiTipo(item, TYPE_NEARFAR) || eDiTipo(item, TYPE_HANDLE) || item == currentItem
            || !item->isVisible() || !snapIsValid(item))
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento)
            continue;
        TipoSelezione tipo = kNulla;
        const QPointF riferimento = pend;
        if (elemento->intersecaLinea(tipo, riferimento, pend, eps)) {
            itemFromSnap = item;
            return;
        }
    }
}

QList<QGraphicsItem*> Scene::itemsSottoPunto(const QPointF& punto) const
{
    const qreal tolleranza = utility::pixelToSceneTolerance(primaVista(*this), kPixelTolleranza);
    const qreal lato = tolleranza > 0 ? tolleranza : kLatoSondaSenzaVista;
    const QRectF quadrato(punto.x() - lato / 2, punto.y() - lato / 2, lato, lato);
    QList<QGraphicsItem*> sotto;
    // An item that holds the point in its shape has its bounds over the square: the shapes
    // of the rest are never needed.
    QList<QGraphicsItem*> vicini = itemsConLimitiNelQuadrato(*this, quadrato);
    // Zoomed out past the zoom the segments' bounds hold the band of, a segment's band
    // reaches past them: segments are looked for over the widest band around the point,
    // the rest as before (in the stacking order of that lookup).
    const qreal zoom = std::abs(GraphicsView::zoomPrimaVista(this));
    const qreal raggioBanda = kBandaSelezionePixel / (zoom > kScalaNulla ? zoom : 1);
    if (bandeOltreLimiti() && raggioBanda > lato / 2) {
        const QSet<QGraphicsItem*> nelQuadrato(vicini.cbegin(), vicini.cend());
        const QRectF intorno(punto - QPointF(raggioBanda, raggioBanda), QSizeF(2 * raggioBanda, 2 * raggioBanda));
        vicini = itemsConLimitiNelQuadrato(*this, intorno);
        vicini.removeIf([this, &nelQuadrato](QGraphicsItem* item) {
            return !nelQuadrato.contains(item) && !bandaOltreLimiti(item);
        });
    }
    for (QGraphicsItem* item : vicini) {
        if (!item->isVisible() || item->effectiveOpacity() < kOpacitaNulla)
            continue;
        if (item->contains(item->mapFromScene(punto)))
            sotto.append(item);
    }
    return sotto;
}

bool Scene::snapIsValid(QGraphicsItem* item)
{
    if (!m_mainWin || !item)
        return false;
    if (m_mainWin->gPOF.aggancioA == kAggTuttiPiani)
        return true;
    CTipoLucRec* piano = m_mainWin->currentLayer();
    // A grip belongs to the floor of its element.
    const QGraphicsItem* elemento = eDiTipo(item, TYPE_HANDLE) && item->parentItem() ? item->parentItem() : item;
    return piano && elemento->parentItem() == static_cast<QGraphicsItem*>(piano);
}

QPointF Scene::deformazioneAssiale(QPointF pstart, QPointF pend, QGraphicsItem* currentItem, int index)
{
    if (!currentItem || eDiTipo(currentItem, TYPE_DIMENSION))
        return pend;
    qreal angolo = 0;
    if (auto* segmento = dynamic_cast<CTipoSegRec*>(currentItem)) {
        angolo = utility::mapToSceneLine(segmento->line(), segmento).angle();
    } else if (auto* muro = dynamic_cast<CTipoMurRec*>(currentItem)) {
        angolo = muro->getAxeScene().angle();
    } else if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(currentItem)) {
        const QPolygonF vertici = poligono->getScenePolygon();
        if (index < 0 || index >= vertici.size()) {
            qCWarning(logScena) << "Scene::deformazioneAssiale: the polygon has no vertex" << index;
            return pend;
        }
        angolo = QLineF(pstart, vertici.at(index)).angle();
    } else {
        return pend;
    }
    return utility::VincolaPunto(pstart, -qDegreesToRadians(angolo), pend);
}
