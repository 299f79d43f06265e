/*
 * Gives curved elements their shared geometry, labels, selection handling, record reading, style
 * setters and painting helpers. Outlines are built as polygons, and the measures are those of the
 * polygon, not of the ideal curve. Most functions are free and keep no state: they work on the
 * item, pen or window passed to them. StileCurvo instead holds references to an element's shape,
 * fill and style indexes, so its setters write straight into the element, which must outlive it. A
 * selection change takes two calls: selezioneAmmessa before it, which may refuse, and
 * selezioneFatta once it is made.
 */
#include "elements/elementocurvo.h"
#include "elements/fasciaincache.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/nonstampato.h"
#include "core/utilitytavem.h"
#include "elements/elementicomuni.h"
#include "scene/graphicsview.h"
#include "core/selezioneaccantonata.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/fillpainter.h"
#include "core/rilasciafiglio.h"

#include <QAbstractGraphicsShapeItem>
#include <QBrush>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QPixmap>

#include <cmath>

namespace elementoCurvo {

namespace {
// An arc outline needs its two ends.
constexpr int kPartiMinimeArco = 2;
// Room for the four lines of an arc's measures in the usual units.
constexpr qsizetype kCaratteriMisureArco = 96;

qreal radianti(qreal gradi)
{
    return qDegreesToRadians(gradi);
}

// A scale factor to divide by: 1 when it is (nearly) zero.
qreal divisore(qreal scala)
{
    // Only the magnitude is tested, so a negative (mirrored) scale keeps its sign.
    return std::abs(scala) > kScalaNulla ? scala : 1;
}
}

// ---- geometry -------------------------------------------------------------------------------

QPolygonF contornoEllisse(QPointF centro, qreal rx, qreal ry, int parti)
{
    // Sine is added to y, which grows downwards, so rising angles run clockwise on screen;
    // prepending reverses them to counter-clockwise, as in contornoArco. With 4 parts, radius 1
    // and centre (0, 0) the result is (0,-1), (-1,0), (0,1), (1,0). The first point is not
    // repeated at the end, and no parts give an empty polygon.
    QPolygonF contorno;
    if (parti <= 0)
        return contorno;
    contorno.reserve(parti);
    const qreal passo = 2 * M_PI / parti;
    for (int i = 0; i < parti; ++i) {
        const qreal t = passo * i;
        contorno.prepend(QPointF(centro.x() + rx * std::cos(t), centro.y() + ry * std::sin(t)));
    }
    return contorno;
}

namespace {
// The ends of an arc in radians, the start in [0, 2π) and the end after it.
void estremiArco(qreal gradiInizio, qreal gradiFine, qreal& a, qreal& b)
{
    // One turn at most is added to each end, so the angles are expected within one turn either
    // side of zero. From -90 to 90 degrees, a becomes 270 and b is raised from 90 to 450, a sweep
    // of 180. Equal ends give a sweep of zero, while 0 to 360 stays a whole turn.
    a = radianti(gradiInizio);
    b = radianti(gradiFine);
    if (a < 0)
        a += 2 * M_PI;
    if (b < 0)
        b += 2 * M_PI;
    if (a > b)
        b += 2 * M_PI;
}
} // namespace

QPolygonF contornoArco(QPointF centro, qreal raggio, qreal gradiInizio, qreal gradiFine, bool conCentro,
                       int parti)
{
    // At least two points also keeps the division by parti - 1 below from being by zero.
    parti = qMax(parti, kPartiMinimeArco);
    qreal a = 0, b = 0;
    estremiArco(gradiInizio, gradiFine, a, b);
    QPolygonF contorno;
    contorno.reserve(parti + 1);
    if (conCentro)
        contorno.append(centro);
    // Both ends are points of the outline, so there is one step fewer than points: 0 to 90 degrees
    // in 4 points goes by 30. misureArco relies on this same spacing.
    const qreal passo = (b - a) / (parti - 1);
    for (int i = 0; i < parti; ++i) {
        // y grows downwards in the item: the angle is taken clockwise so that the arc
        // runs counter-clockwise on screen, as it is drawn.
        qreal x = 0, y = 0;
        calcStatic::PolarCart(centro.x(), centro.y(), -(a + i * passo), raggio, x, y);
        contorno.append(QPointF(x, y));
    }
    return contorno;
}

qreal ampiezza(qreal inizio, qreal fine)
{
    // An arc that passes through zero has its end below its start: 350 to 10 gives -340, to which
    // kGiro is added. Equal angles give 0, not a whole turn.
    const qreal d = fine - inizio;
    return d < 0 ? d + kGiro : d;
}

QPointF puntoAngolo(QPointF centro, qreal raggio, qreal gradi)
{
    // The sine is subtracted because y grows downwards: 90 degrees with radius 10 is the point 10
    // above the centre. angoloPunto goes the opposite way.
    const qreal t = radianti(gradi);
    return QPointF(centro.x() + raggio * std::cos(t), centro.y() - raggio * std::sin(t));
}

qreal angoloPunto(QPointF centro, QPointF p)
{
    // atan2 gives the quadrant the halves of the atan rule give, and 0 where they divide
    // by zero (a point on the centre).
    const qreal d = std::atan2(centro.y() - p.y(), p.x() - centro.x()) * kGradiPerRadiante;
    // atan2 answers from minus half a turn to half a turn; negative results are moved up by kGiro
    // so that a point below the centre does not get a negative angle.
    return d < 0 ? d + kGiro : d;
}

void misure(const QPolygonF& contorno, qreal& area, qreal& perimetro)
{
    // areaPerimetro also reports these three values; they are received here and dropped.
    bool orario = false;
    QPointF baricentro;
    qreal lunghezza = 0;
    utility::areaPerimetro(contorno, true, orario, baricentro, area, perimetro, lunghezza);
}

// Works out in closed form what measuring the transformed polygon of contornoArco would give,
// without building its points. Returns false, with area and perimetro untouched, when the
// transform stretches or skews the arc; the caller then has to measure the outline itself, for
// example with misure.
bool misureArco(const QTransform& t, qreal raggio, qreal gradiInizio, qreal gradiFine, bool conCentro, int parti,
                qreal& area, qreal& perimetro)
{
    // A similarity: the linear part is a turn (m11 = m22, m12 = −m21) or a mirrored one
    // (m11 = −m22, m12 = m21), times one scale.
    constexpr qreal kTolleranzaSimilitudine = 1e-12;
    // The tolerance is relative to the size of the matrix entries, so the test gives the same
    // answer for very small and very large scales.
    const qreal norma = std::abs(t.m11()) + std::abs(t.m12()) + std::abs(t.m21()) + std::abs(t.m22());
    const qreal tolleranza = kTolleranzaSimilitudine * norma;
    const bool rotazione = std::abs(t.m11() - t.m22()) <= tolleranza && std::abs(t.m12() + t.m21()) <= tolleranza;
    const bool specchio = std::abs(t.m11() + t.m22()) <= tolleranza && std::abs(t.m12() - t.m21()) <= tolleranza;
    if (!t.isAffine() || !(rotazione || specchio))
        return false;
    // The determinant of a similarity is the square of its scale, negative when mirrored, hence
    // the absolute value. Lengths are later multiplied by scala and areas by its square.
    const qreal scala = std::sqrt(std::abs(t.determinant()));

    // The same sweep and steps as contornoArco.
    parti = qMax(parti, kPartiMinimeArco);
    qreal a = 0, b = 0;
    estremiArco(gradiInizio, gradiFine, a, b);
    const qreal apertura = b - a;
    const qreal passo = apertura / (parti - 1);
    const qreal r = std::abs(raggio);
    // Each step adds a chord of 2r·sin(passo/2) and a triangle from the centre of r²·sin(passo)/2.
    // With radius 10, 0 to 90 degrees and 2 points, corde is about 14.14 and ventagli is 50, so
    // with the centre the perimeter is about 34.14 and the area 50.
    const qreal corde = (parti - 1) * 2 * r * std::sin(passo / 2);
    const qreal ventagli = (parti - 1) * r * r * std::sin(passo) / 2;
    if (conCentro) {
        // Centre, the arc's points, back to the centre.
        perimetro = scala * (corde + 2 * r);
        area = scala * scala * std::abs(ventagli);
    } else {
        // The arc's points closed by the chord from the last to the first.
        perimetro = scala * (corde + 2 * r * std::abs(std::sin(apertura / 2)));
        // The triangle between the centre and the closing chord is taken off the fans. For the
        // same two-point quarter arc this leaves 50 - 50 = 0, as two points enclose nothing, and
        // the perimeter is the chord counted twice.
        area = scala * scala * std::abs(ventagli - r * r * std::sin(apertura) / 2);
    }
    return true;
}

// ---- view, labels and children --------------------------------------------------------

QTransform trasformaPrimaVista(const QGraphicsScene* scena)
{
    // Without a scene or a view the identity is returned, so callers can go on as if at scale 1.
    if (!scena || scena->views().isEmpty())
        return QTransform();
    return scena->views().constFirst()->transform();
}

void compensazioneScala(const QGraphicsItem* item, qreal& ix, qreal& iy)
{
    const QTransform t = item->transform();
    const QTransform vista = trasformaPrimaVista(item->scene());
    // The length of each transformed axis is its scale even when the item is turned, where m11 or
    // m22 alone would shrink with the cosine.
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m22(), t.m21());
    // The factors undo both scales: a view at 2 showing an item scaled by 4 gives 1/8. A null
    // scale counts as 1, so the result stays finite.
    ix = 1 / divisore(vista.m11()) / divisore(sx);
    iy = 1 / divisore(vista.m22()) / divisore(sy);
}

const QPainterPath& FasciaInCache::di(const QPainterPath& contorno, const QGraphicsScene* scena)
{
    // The band keeps its width on screen whatever the zoom: at zoom 3 the 15 pixels become a width
    // of 5. A zoom change therefore rebuilds the band even when the outline is the same.
    const qreal larghezza = kBandaSelezionePixel / divisore(GraphicsView::zoomPrimaVista(scena));
    // An outline kept as it was shares its data with the one cached: the test is then
    // one comparison; one made again is compared element by element.
    if (larghezza != m_larghezza || !(contorno == m_contorno)) {
        QPainterPathStroker tratto;
        tratto.setWidth(larghezza);
        m_fascia = tratto.createStroke(contorno);
        m_contorno = contorno;
        m_larghezza = larghezza;
    }
    // The reference is to the cached member: a later call with another outline or zoom changes
    // what it refers to, so copy the path if it must last longer.
    return m_fascia;
}

QString testoMisureArco(MainWindow* win, qreal perimetro, qreal area, qreal inizio, qreal fine)
{
    // Without a window, default-made formatters are used, so the text is still written.
    const MyFormatter lunghezze = win ? win->FormatLunghezza() : MyFormatter();
    const MyFormatter aree = win ? win->FormatArea() : MyFormatter();
    const MyFormatter angoli = win ? win->FormatAngle() : MyFormatter();
    const QChar aCapo = QLatin1Char('\n');
    // Appended into one string made once: each label of an arc writes it.
    QString testo;
    // This is only a first allocation; longer numbers or translations still fit, as the string
    // grows.
    testo.reserve(kCaratteriMisureArco);
    testo += QObject::tr("Perimetro: ");
    testo += lunghezze.formatReal(perimetro);
    testo += aCapo;
    testo += QObject::tr("Area     : ");
    testo += aree.formatReal(area);
    testo += aCapo;
    testo += QObject::tr("Ang.Iniz.: ");
    testo += angoli.formatReal(inizio);
    testo += aCapo;
    testo += QObject::tr("Ang.Fin. : ");
    testo += angoli.formatReal(fine);
    return testo;
}

QTransform sopraLinea(const QLineF& linea, qreal ix, qreal iy, const QRectF& etichetta)
{
    const QPointF medio = linea.center();
    // The steps act on the label from last to first: its bottom centre is brought to the origin,
    // then it is turned, scaled and moved to the line's middle. A 40 by 10 label thus has its
    // point (20, 10) on the midpoint. The angle is negated because QLineF measures
    // counter-clockwise, while a positive rotation is clockwise on screen.
    return QTransform()
        .translate(medio.x(), medio.y())
        .scale(ix, iy)
        .rotate(-linea.angle())
        .translate(-etichetta.width() / 2, -etichetta.height());
}

void rilasciaFigli(QGraphicsItem* item, int tipo)
{
    // childItems returns a list of its own, so releasing children during the loop does not disturb
    // the iteration.
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipo)
            rilasciaFiglio(figlio);
    }
}

// ---- selection and mouse ---------------------------------------------------------------

bool selezioneRifiutata(const QGraphicsItem* item)
{
    // Selection is refused while the scene is in kZoomWindow mode, and for an item whose direct
    // parent is of type TYPE_OGGETTI. An item outside any Scene is checked for its parent only.
    const auto* scena = dynamic_cast<const Scene*>(item->scene());
    if (scena && scena->sceneMode == kZoomWindow)
        return true;
    return item->parentItem() && item->parentItem()->type() == tipoItem(TYPE_OGGETTI);
}

void aggiornaAreaScena(QGraphicsItem* item)
{
    if (!item->scene())
        return;
    // The children's rectangle is included because grips and labels may reach beyond the item's
    // own bounds and would otherwise leave traces on screen.
    const QRectF area = item->mapRectToScene(item->boundingRect() | item->childrenBoundingRect());
    item->scene()->update(
        area.adjusted(-kMargineAggiornamento, -kMargineAggiornamento, kMargineAggiornamento, kMargineAggiornamento));
}

void aggiornaSelezioneFinestra(MainWindow* win, CTipiElementi* elemento, bool selezionato,
                               TipoSelezioneMultipla statoSingolo)
{
    if (!win)
        return;
    win->aggiornaSubito3D = false;
    if (selezionato) {
        // The list must be tested before the element is appended: the first one selected sets
        // statoSingolo, each further one kMista. Testing afterwards would never find it empty.
        win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? statoSingolo : kMista;
        win->m_list_currentSelection.append(elemento);
    } else {
        win->m_list_currentSelection.removeOne(elemento);
        win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
    }
}

bool selezioneAmmessa(CTipiElementi& elemento, QGraphicsItem* item, bool selezionato,
                      TipoSelezioneMultipla statoSingolo)
{
    // Only selecting can be refused; deselecting goes through regardless, so an element can leave
    // the window's list. On false neither the scene nor the window has been touched, and the
    // caller must not carry out the change.
    if (selezionato && selezioneRifiutata(item))
        return false;
    aggiornaAreaScena(item);
    aggiornaSelezioneFinestra(elemento.myDocument(), &elemento, selezionato, statoSingolo);
    return true;
}

void selezioneFatta(CTipiElementi& elemento, QGraphicsItem* item, bool selezionato,
                    void (*riempiPagina)(MainWindow*))
{
    // Grips and labels are asked for only on selecting, before the page is filled. The page is
    // also considered on deselecting, since that may leave one other element selected.
    if (selezionato) {
        elemento.assicuraGrip();
        elemento.etichetteDellaSelezione();
    }
    // Counted once the change is made: the page shows a single selected element.
    if (unicoSelezionatoDopo(item, selezionato))
        riempiPagina(elemento.myDocument());
}

void gripSeguonoSelezione(QGraphicsItem* item)
{
    // Acts only while Shift is held in a Scene; otherwise the grips keep the selection they have.
    const auto* scena = dynamic_cast<const Scene*>(item->scene());
    if (!scena || !scena->m_shiftPressed)
        return;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            figlio->setSelected(item->isSelected());
    }
}

void perOgniGrip(QGraphicsItem* item, const std::function<void(RectHandle*)>& fai)
{
    // The whole loop runs inside senzaNotifiche, so every call of fai is covered by it. The item
    // type is compared first, and the cast runs only on children that are handles.
    senzaNotifiche(item, [&] {
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr)
                fai(grip);
        }
    });
}

// da and a are scene points, and the result is in the item's coordinates. Only a grip that can
// move, in a Scene, has its target adjusted by aggiustaPunto; otherwise a is just mapped.
QPointF puntoGripAgganciato(QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a)
{
    auto* scena = grip->canMove() ? dynamic_cast<Scene*>(item->scene()) : nullptr;
    if (!scena)
        return item->mapFromScene(a);
    // aggiustaPunto needs somewhere to put the kind of snap; it is not passed on to the caller.
    TipoSelezione tipo = kNulla;
    return item->mapFromScene(scena->aggiustaPunto(da, a, tipo, item, 1));
}

QPointF spostaGripAgganciato(QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a)
{
    // The point is returned for a fixed grip too, which itself stays where it is. The position is
    // set through setPosNoSignal, so the caller has to act on the returned point itself.
    const QPointF p = puntoGripAgganciato(item, grip, da, a);
    if (grip->canMove())
        grip->setPosNoSignal(p);
    return p;
}

void doppioClicSelezionaTutto(CTipiElementi& elemento, QGraphicsItem* item, const std::function<void()>& premi)
{
    // The layer is set before the press is handled, and selezionaTutto is true only while premi
    // runs. Code that depends on the flag must therefore be called from within premi. Without a
    // window premi still runs, with no flag.
    elemento.setCurrentLayer(item);
    MainWindow* win = elemento.myDocument();
    if (win)
        win->selezionaTutto = true;
    premi();
    if (win)
        win->selezionaTutto = false;
}

// ---- style indexes of records --------------------------------------------------------

bool fillDaLeggere(const MainWindow* win, int indice, int tipo, int& indiceTabella)
{
    // A negative index names no fill (-1 is a fill the file's list did not hold).
    if (indice < 0)
        return false;
    // The list of file indexes depends on the kind of fill. It is used only when there is one for
    // this kind and salvaApriOggetto is on; otherwise the index is taken as it is.
    const indicistile::ListaFile lista = indicistile::listaRiempimenti(tipo);
    if (lista && win && win->salvaApriOggetto) {
        // indiceTabella is overwritten even when the translation fails, so it may be used only
        // after a true result.
        indiceTabella = indicistile::perLettura(win->*lista, indice);
        return indiceTabella >= 0;
    }
    indiceTabella = indice;
    return true;
}

int stileDaLeggere(const MainWindow* win, indicistile::ListaFile lista, int dimensioneTabella, int valore,
                   int attuale)
{
    // Three cases: without a window the value is returned unchecked; with salvaApriOggetto on it
    // is translated through lista, keeping attuale if there is no match; otherwise it must lie in
    // the table, so 7 in a table of 5 gives 0. In the second case lista must not be null.
    if (!win)
        return valore;
    if (win->salvaApriOggetto) {
        const int indice = indicistile::perLettura(win->*lista, valore);
        return indice >= 0 ? indice : attuale;
    }
    return valore >= 0 && valore < dimensioneTabella ? valore : 0;
}

void leggiIndiciStile(const MainWindow* win, int tipoLineaLetto, int spessoreLetto, int& tipoLinea, int& spessore)
{
    // tipoLinea and spessore are both input and output: their present values are the fallback when
    // a translation finds nothing, so they must be initialised before the call.
    const int tipiLinea = win ? int(win->m_listTipoLinea.size()) : 0;
    const int spessori = win ? int(win->m_listSpessorePenne.size()) : 0;
    tipoLinea = stileDaLeggere(win, &MainWindow::indiceTipiLinea, tipiLinea, tipoLineaLetto, tipoLinea);
    spessore = stileDaLeggere(win, &MainWindow::indiceSpessori, spessori, spessoreLetto, spessore);
}

void impostaPennaPennelloLetti(QAbstractGraphicsShapeItem& forma, QPen penna, const QPixmap& texture,
                               const QColor& coloreBrush)
{
    // A cosmetic pen keeps its width on screen at any zoom. penna is a copy, so the caller's pen
    // is not changed.
    penna.setCosmetic(true);
    forma.setPen(penna);
    QBrush pennello;
    pennello.setTexture(texture);
    pennello.setColor(coloreBrush);
    forma.setBrush(pennello);
}

bool applicaSpessore(MainWindow* win, QPen& penna, int& indice)
{
    if (!win)
        return false;
    const QVector<CSpessoreLinee*>& tabella = win->m_listSpessorePenne;
    // An index outside the table falls back to kSpessoreRiserva. If that entry does not exist
    // either, or is null, the function returns false with pen and index as they were.
    const int scelto = indice >= 0 && indice < tabella.size() ? indice : kSpessoreRiserva;
    if (scelto >= tabella.size() || !tabella.at(scelto))
        return false;
    const qreal nuova =
        win->pixelCm() * tabella.at(scelto)->spessorePixel() / CSpessoreLinee::kPixelCmRiferimento;
    // The old width must be read before the new one is set, as the dashes below are scaled by
    // their ratio.
    const qreal vecchia = penna.widthF();
    penna.setWidthF(nuova);
    // An entry of 6 at width 2 is 12 long; at width 3 the ratio 2/3 makes it 4, again 12 long. A
    // zero width counts as 1 here to avoid dividing by zero.
    if (penna.style() != Qt::SolidLine) {
        // Dash entries are in pen widths: scaled back so the dashes keep their length.
        const qreal rapporto = (qFuzzyIsNull(vecchia) ? 1 : vecchia) / (qFuzzyIsNull(nuova) ? 1 : nuova);
        QList<qreal> trattini = penna.dashPattern();
        for (qreal& t : trattini)
            t *= rapporto;
        penna.setDashPattern(trattini);
    }
    penna.setCosmetic(true);
    // The caller gets back the index really used, which differs from the one passed when the
    // reserve was taken.
    indice = scelto;
    return true;
}

bool applicaTipoLinea(const MainWindow* win, QPen& penna, int indice)
{
    if (!win || indice < 0 || indice >= win->m_listTipoLinea.size() || !win->m_listTipoLinea.at(indice))
        return false;
    const QVector<qreal> trattiniCm = *win->m_listTipoLinea.at(indice)->dashPattern();
    // An empty pattern means a continuous line.
    if (trattiniCm.isEmpty()) {
        penna.setStyle(Qt::SolidLine);
        return true;
    }
    const qreal larghezza = penna.widthF();
    // The table holds centimetres, but Qt wants multiples of the pen width. With 40 pixels per
    // centimetre and width 2, a dash of 0.5 becomes 10 widths, or 20 pixels. The pen must already
    // have its final width; applicaSpessore rescales the dashes if it changes later.
    const qreal fattore = larghezza > 0 ? win->pixelCm() / larghezza : win->pixelCm();
    QList<qreal> trattini;
    trattini.reserve(trattiniCm.size());
    for (qreal t : trattiniCm)
        trattini.append(t * fattore);
    penna.setStyle(Qt::CustomDashLine);
    penna.setDashPattern(trattini);
    return true;
}

// ---- style setters ---------------------------------------------------------------------

StileCurvo::StileCurvo(CTipiElementi& elemento, QAbstractGraphicsShapeItem& forma, CTipoFill*& fill,
                       int& indexFill, int& spessore, int& tipoLineaIndex)
    : m_elemento(elemento)
    , m_forma(forma)
    , m_fill(fill)
    , m_indexFill(indexFill)
    , m_spessore(spessore)
    , m_tipoLineaIndex(tipoLineaIndex)
{
}

void StileCurvo::setColore(const QColor& colore)
{
    // pen() returns a copy, so the changed pen has to be set back on the shape; the other pen
    // setters do the same.
    QPen penna = m_forma.pen();
    penna.setColor(colore);
    m_forma.setPen(penna);
}

void StileCurvo::setPenSpessore(int index)
{
    QPen penna = m_forma.pen();
    // applicaSpessore may replace index, so m_spessore below records the thickness really applied.
    // On failure the shape and m_spessore stay as they are, and the warning is keyed by class name
    // and index.
    if (!applicaSpessore(m_elemento.myDocument(), penna, index)) {
        const QString chi = QLatin1String(m_elemento.metaObject()->className());
        AVVISO_UNA_VOLTA(logElementi, chi + QString::number(index)).noquote()
            << chi + QStringLiteral("::setPenSpessore: no line thickness for index") << index;
        return;
    }
    m_spessore = index;
    m_forma.setPen(penna);
}

void StileCurvo::setTipoLinea(int index)
{
    QPen penna = m_forma.pen();
    // An index with no line type is ignored without a message, leaving both the pen and
    // m_tipoLineaIndex unchanged.
    if (!applicaTipoLinea(m_elemento.myDocument(), penna, index))
        return;
    m_tipoLineaIndex = index;
    m_forma.setPen(penna);
}

void StileCurvo::setIndexFill(int index, typefill kind)
{
    m_indexFill = index;
    // The kind undefined removes the fill but still records the index. The element's pointer is
    // only replaced: no fill is deleted here, since other elements may refer to the same table
    // entry.
    if (kind == undefined) {
        m_fill = nullptr;
        return;
    }
    const MainWindow* win = m_elemento.myDocument();
    if (CTipoFill* trovato = win ? win->fillDaTabella(kind, index) : nullptr)
        m_fill = trovato;
}

void StileCurvo::incollaDa(const QAbstractGraphicsShapeItem& modello, const CTipoFill* fillModello,
                           int indexModello)
{
    m_forma.setPen(modello.pen());
    m_forma.setBrush(modello.brush());
    if (fillModello) {
        // The fill is looked up again by kind and index in this element's own window instead of
        // copying the model's pointer.
        setIndexFill(indexModello, tipoFillDaValore(fillModello->tipo()));
    } else {
        m_fill = nullptr;
        m_indexFill = 0;
    }
    m_forma.setOpacity(modello.opacity());
}

// ---- painting -----------------------------------------------------------------------------

QPen pennaContorno(CTipiElementi& elemento, QPainter* painter, const QPen& penna, int spessore)
{
    const MainWindow* win = elemento.myDocument();
    // Hidden borders are decided first, before print or image scaling: no line at all when
    // rendering off screen, a faint dashed one otherwise.
    if (!elemento.bordiVisibili) {
        if (win && win->renderOffScreen())
            return QPen(Qt::NoPen);
        return QPen(kColoreBordoNascosto, 0, Qt::DashLine);
    }
    QPen contorno = penna;
    // Printing takes precedence over image creation, and also switches antialiasing on for the
    // painter, which stays on after the return. For an image the width is multiplied by the
    // resolution ratio: 2 at ratio 3 becomes 6.
    if (win && win->scalaStampa() > 1) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        contorno = elemento.penSpessore(contorno, spessore);
    } else if (win && win->m_faseCreaImmagine) {
        contorno.setWidthF(contorno.widthF() * win->m_rapportoRisoluzione);
    }
    return contorno;
}

QBrush riempimento(QPainter* painter, QGraphicsItem* item, CTipoFill* fill, const QColor& coloreArea,
                   const QPolygonF& contorno, MainWindow* win)
{
    if (!fill)
        return QBrush();
    // The diagonali and autocad kinds are drawn on the painter at once, and the empty brush
    // returned keeps the caller from filling over them. Other kinds draw nothing here and come
    // back as a brush.
    switch (fill->tipo()) {
    case diagonali:
        drawListPolDiagFill(painter, contorno, fill, win);
        return QBrush();
    case autocad:
        // This replaces the painter's pen, so the outline pen must be set after riempimento, not
        // before.
        painter->setPen(coloreArea);
        TracciaCampDiagPolyScalabile(painter, contorno, fill, win);
        return QBrush();
    default:
        // The inverse of the painter's world transform is passed on so that the brush can be made
        // with the current scale taken into account.
        return createFillBrush(item, fill, coloreArea, win, painter->worldTransform().inverted());
    }
}

void disegnaSoloInStampa(QPainter* painter, const QRectF& riquadro)
{
    nonStampato::disegnaCornice(painter, riquadro);
}

void disegnaPosizione(QPainter* painter, const QPainterPath& forma, const QColor& coloreForma)
{
    // The circle is centred on the item's origin, 15 units in radius, and without a brush neither
    // it nor the shape covers what is already drawn. The painter keeps the last pen and the empty
    // brush.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::magenta));
    painter->drawEllipse(QRectF(-kRaggioOrigine, -kRaggioOrigine, 2 * kRaggioOrigine, 2 * kRaggioOrigine));
    painter->setPen(QPen(coloreForma));
    painter->drawPath(forma);
}

}
