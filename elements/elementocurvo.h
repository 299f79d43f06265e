// What the curved elements of the plan share: the circle or ellipse, the arc and the
// sector. Their outlines as polygons, their measures, the look of their labels, grips
// and pick band, the style indexes of their records and the steps of their painting.
// The three classes differ in geometry only; everything here is the same for them.
#ifndef ELEMENTOCURVO_H
#define ELEMENTOCURVO_H

#include <QString>
#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "core/indicistile.h"

#include <functional>

class QAbstractGraphicsShapeItem;
class QBrush;
class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class QPen;
class QPixmap;
class CTipiElementi;
class CTipoFill;
class MainWindow;
class RectHandle;

namespace elementoCurvo {

// Grips stand above everything their element draws.
constexpr qreal kZValueGrip = 10000;
// Points of the outlines that fills, snapping and the 3D solids use.
constexpr int kPartiContorno = kNLatiPol;
// Points of the outlines the measures of arcs and sectors are taken from.
constexpr int kPartiMisure = 200;
// An element this transparent or more is left out of recorded pictures.
constexpr qreal kOpacitaSoloStampa = 0.05;
// Pen thickness taken for an index outside the thickness table.
constexpr int kSpessoreRiserva = 2;

// ---- geometry (item coordinates, degrees counter-clockwise with y up) -------------------

// The ellipse of centre `centro` and semi-axes `rx`, `ry` as `parti` points running from
// angle 2π(parti − 1)/parti down to angle 0; the first point is not repeated.
QPolygonF contornoEllisse(QPointF centro, qreal rx, qreal ry, int parti);
// The arc from `gradiInizio` counter-clockwise to `gradiFine` as `parti` points (at least
// 2), preceded by the centre when `conCentro` (a sector).
QPolygonF contornoArco(QPointF centro, qreal raggio, qreal gradiInizio, qreal gradiFine, bool conCentro,
                       int parti);
// The sweep from `inizio` to `fine`: their difference, plus 360 when negative.
qreal ampiezza(qreal inizio, qreal fine);
// The point of the circle (centro, raggio) at angle `gradi`.
QPointF puntoAngolo(QPointF centro, qreal raggio, qreal gradi);
// The angle of `p` seen from `centro`, in [0, 360).
qreal angoloPunto(QPointF centro, QPointF p);
// Area and perimeter of a closed outline (scene coordinates).
void misure(const QPolygonF& contorno, qreal& area, qreal& perimetro);
// The measures of contornoArco(…, raggio, gradiInizio, gradiFine, conCentro, parti) mapped
// by `t`, worked out from one chord instead of the outline. False, leaving them alone, when
// `t` changes shapes (anything beyond turns, mirrors, moves and one scale).
bool misureArco(const QTransform& t, qreal raggio, qreal gradiInizio, qreal gradiFine, bool conCentro, int parti,
                qreal& area, qreal& perimetro);

// ---- view, labels and children --------------------------------------------------------

// The transform of the first view of `scena`, identity without one.
QTransform trasformaPrimaVista(const QGraphicsScene* scena);
// The factors that keep a label of `item` at one size on screen: the inverse of the first
// view's scale (m11, m22) and of the item's own scale along each axis.
void compensazioneScala(const QGraphicsItem* item, qreal& ix, qreal& iy);
// Puts a label of bounds `etichetta`, scaled by (ix, iy), centred above `linea` along
// its direction.
QTransform sopraLinea(const QLineF& linea, qreal ix, qreal iy, const QRectF& etichetta);

// The measures label of an arc or a sector: perimeter, area and both angles in the
// window's units (plain units without a window).
QString testoMisureArco(MainWindow* win, qreal perimetro, qreal area, qreal inizio, qreal fine);
// rilasciaFiglio (core/rilasciafiglio.h) for every child of `item` of kind `tipo` (65536 + n).
void rilasciaFigli(QGraphicsItem* item, int tipo);

// ---- selection and mouse ---------------------------------------------------------------

// A selection is refused in the zoom-window tool and inside an object group.
bool selezioneRifiutata(const QGraphicsItem* item);
// Repaints the scene area of the item and its children.
void aggiornaAreaScena(QGraphicsItem* item);
// Keeps the window's selection list and state in step: `statoSingolo` is the state of a
// selection made of this kind alone.
void aggiornaSelezioneFinestra(MainWindow* win, CTipiElementi* elemento, bool selezionato,
                               TipoSelezioneMultipla statoSingolo);
// A selection change of `elemento` (its item `item`) about to be made: false when it is
// refused (a selection, see selezioneRifiutata; a deselection always goes through),
// otherwise the area repainted and the window's list in step.
bool selezioneAmmessa(CTipiElementi& elemento, QGraphicsItem* item, bool selezionato,
                      TipoSelezioneMultipla statoSingolo);
// A selection change made: a selected element gets its grips and deferred labels, and the
// kind's page (`riempiPagina`) is filled when it is the only element selected.
void selezioneFatta(CTipiElementi& elemento, QGraphicsItem* item, bool selezionato,
                    void (*riempiPagina)(MainWindow*));
// While Shift is held the grips of `item` take its selection state.
void gripSeguonoSelezione(QGraphicsItem* item);
// `fai` for each grip among `item`'s children, with `item`'s notifications off (the grips
// follow a change of their element).
void perOgniGrip(QGraphicsItem* item, const std::function<void(RectHandle*)>& fai);
// Grip `grip` of `item` dragged from scene point `da` to `a`: where it goes in item
// coordinates, snapped when the grip may move.
QPointF puntoGripAgganciato(QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a);
// The same, the grip then placed at the point when it may move.
QPointF spostaGripAgganciato(QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a);
// A double click makes the element's floor the current one and passes the click on to
// the item as a press (`premi`) with the window's select-all flag on, so that the element
// is taken whatever kind the palette filters.
void doppioClicSelezionaTutto(CTipiElementi& elemento, QGraphicsItem* item, const std::function<void()>& premi);

// ---- style indexes of records --------------------------------------------------------

// The fill kind a record names and the fill index it stores: the ones of every record.
using indicistile::fillDaScrivere;
using indicistile::tipoFillDaValore;
// Whether a record's fill (`indice`, `tipo`) names a fill to take, and its table index.
bool fillDaLeggere(const MainWindow* win, int indice, int tipo, int& indiceTabella);
// The line-type or thickness index a record names with `valore`: in a floor, object or
// clipboard the table index at that position of the file's list, `attuale` when the list
// has none; in a document the value itself, 0 when outside the window's table of
// `dimensioneTabella` entries (the value as it is without a window).
int stileDaLeggere(const MainWindow* win, indicistile::ListaFile lista, int dimensioneTabella, int valore,
                   int attuale);
// The line-type and thickness indexes of a record that names `tipoLineaLetto` and
// `spessoreLetto` (stileDaLeggere for each): `tipoLinea` and `spessore` hold the element's
// current ones and take the indexes read.
void leggiIndiciStile(const MainWindow* win, int tipoLineaLetto, int spessoreLetto, int& tipoLinea, int& spessore);
// The pen and brush a record stores given to `forma`: the pen drawn at one width whatever
// the zoom, the brush of the texture and colour read.
void impostaPennaPennelloLetti(QAbstractGraphicsShapeItem& forma, QPen penna, const QPixmap& texture,
                               const QColor& coloreBrush);
// The pen of thickness entry `indice` (entry kSpessoreRiserva for an index outside the
// table; `indice` is set to the one taken); dashes keep their drawn length. False, with
// the pen untouched, when the window has no such entry.
bool applicaSpessore(MainWindow* win, QPen& penna, int& indice);
// The dash pattern of line-type entry `indice`; false, with the pen untouched, for an
// index outside the table.
bool applicaTipoLinea(const MainWindow* win, QPen& penna, int indice);

// ---- style setters ---------------------------------------------------------------------

// The style setters the arc and the ellipse share: the pen of the shape item and the fill,
// thickness and line-type indexes the element keeps beside it. Made on the spot over the
// element's own fields.
class StileCurvo
{
public:
    StileCurvo(CTipiElementi& elemento, QAbstractGraphicsShapeItem& forma, CTipoFill*& fill, int& indexFill,
               int& spessore, int& tipoLineaIndex);

    void setColore(const QColor& colore);
    // Pen width from thickness entry `index` (entry kSpessoreRiserva for an index outside
    // the table); without such an entry the pen is kept and a warning written once.
    void setPenSpessore(int index);
    // Dash pattern of line-type entry `index`; an index outside the table changes nothing.
    void setTipoLinea(int index);
    // Stores `index`; kind `undefined` removes the fill, the others take the entry of
    // that kind's table when `index` is inside it and otherwise keep the fill they had.
    void setIndexFill(int index, typefill kind);
    // Paste of properties: the pen, brush, fill and opacity of `modello`, whose fill is
    // `fillModello` at `indexModello` (no fill, index 0, when it has none).
    void incollaDa(const QAbstractGraphicsShapeItem& modello, const CTipoFill* fillModello, int indexModello);

private:
    CTipiElementi& m_elemento;
    QAbstractGraphicsShapeItem& m_forma;
    CTipoFill*& m_fill;
    int& m_indexFill;
    int& m_spessore;
    int& m_tipoLineaIndex;
};

// ---- painting -----------------------------------------------------------------------------

// The outline pen: the item's pen as printing, image making or a hidden border need it.
QPen pennaContorno(CTipiElementi& elemento, QPainter* painter, const QPen& penna, int spessore);
// Draws the lines of a diagonal or hatch fill into `contorno`, or gives the brush of the
// other fill kinds (the empty brush without a fill).
QBrush riempimento(QPainter* painter, QGraphicsItem* item, CTipoFill* fill, const QColor& coloreArea,
                   const QPolygonF& contorno, MainWindow* win);
// The frame of an element that is printed only.
void disegnaSoloInStampa(QPainter* painter, const QRectF& riquadro);
// The debug display of the item origin and of the pick shape.
void disegnaPosizione(QPainter* painter, const QPainterPath& forma, const QColor& coloreForma);

}

#endif // ELEMENTOCURVO_H
