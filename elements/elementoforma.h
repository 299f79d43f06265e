// What the drafting elements drawn by one Qt shape item (the arc, the ellipse, the
// rectangle) share whatever that item is: their parent and colour, their fill, the
// turns, stretches and mirrors after which grips and labels follow, the usual pen, the
// mouse handling that carries the linked items along a move, and the style and rotation
// their panel pages show. A template, since each element takes a different Qt item as
// its shape.
#ifndef ELEMENTOFORMA_H
#define ELEMENTOFORMA_H

#include <QColor>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QPainterPath>
#include <QString>

#include "core/ctipielementi.h"
#include "elements/campistile.h"
#include "elements/fasciaincache.h"
#include "elements/formapropriaincache.h"
#include "core/tipiogre.h"

#include <functional>
#include <optional>
#include <initializer_list>
#include <utility>

// What the three elements' headers and the override lists below name.
class CTipoFill;
class CTipoLucRec;
class CTipoMateriale;
class LabelGraphics;
class MainWindow;
class QLineFEx;
class RectHandle;
class Scene;
namespace elementoCurvo {
class StileCurvo;
}
class QAbstractGraphicsShapeItem;
class QDataStream;
class QObject;
class QPainter;
class QStyleOptionGraphicsItem;
class QTransform;
class QWidget;

namespace elementoForma {

// What every new element of these kinds starts with: the IFC class of a drafting element.
void avvia(CTipiElementi& elemento);

// A press the palette's armed kind refuses on an element not yet selected: the event is
// ignored so that it goes on to what lies below.
bool pressioneRifiutata(CTipiElementi& elemento, QGraphicsItem* item, QGraphicsSceneMouseEvent* event);
// The start of a press taken: the window's handle state on when `maniglia`, the labels
// refreshed on a selected element.
void avviaPressione(CTipiElementi& elemento, QGraphicsItem* item, bool maniglia);
// The window notes where the linked items start from.
void posizioniIniziali(CTipiElementi& elemento, QGraphicsItem* item);
// The linked items follow a move of `item` by `spostamento`.
void muoviCollegati(CTipiElementi& elemento, QGraphicsItem* item, QPointF spostamento);
// After a move of `item`: `corrente` takes its scene position, the linked items follow by
// the step from `precedente`, which then takes `corrente`.
void seguonoCollegati(CTipiElementi& elemento, QGraphicsItem* item, QPointF& precedente, QPointF& corrente);
// One frame of the 3D view, for a change the element's solid shows.
void ridisegna3D(CTipiElementi& elemento);
// The end of a press: the handle state off, the 3D view redrawn when `ridisegna`, the
// restoring of the move scheduled.
void fineManiglia(MainWindow* win, bool ridisegna);
// After a release: the grips follow the selection while Shift is held, and the area of
// the element is repainted.
void dopoRilascio(QGraphicsItem* item);
// A double click passes the press on (`premi`) so that the element is taken whatever
// kind the palette filters.
void doppioClic(CTipiElementi& elemento, QGraphicsItem* item, const std::function<void()>& premi);
// The look a record stores: code, pen, brush texture and colour, colour of the area.
struct AspettoLetto {
    QString codice;
    QPen penna;
    QPixmap texture;
    QColor coloreBrush;
    QColor area;
};
// Reads the look, in that order; the code's length, the pen's dash count and the
// texture's size are checked before they are read. False for a damaged record.
bool leggiAspetto(QDataStream& in, AspettoLetto& aspetto);
// The code, pen and brush read given to the element.
void applicaAspetto(CTipiElementi& elemento, QAbstractGraphicsShapeItem& forma, const AspettoLetto& aspetto);
// The Lines tab and further parameters of the panel show the element's own style.
void stileNelPannello(const QObject* finestra, const CTipiElementi& elemento, const CampiStile& stile,
                      const QColor& colorePenna);
// What the panel pages of the arc and the ellipse fill alike: the selection's text, the
// opacity, the rotation and, for a single selected element, its place.
struct DatiPannelloForma {
    QString tipoSelezione; // "selezione", "singolo" or "default"
    int trasparenza = 100; // opacity in percent
    QString angoloRotazione;
    int dialRotazione = 0;
    // Only for exactly one selected element.
    QString x;
    QString y;
    QString z;
};

// The common fields for `selezionati` selected elements of the page's kind, `mostrato` the
// one the page shows at elevation `quota`. False when the page shows nothing more: several
// selected (the selection's text and the readings of several elements given) or none shown.
bool campiComuniPannello(MainWindow* win, int selezionati, const QGraphicsItem* mostrato, qreal quota,
                         DatiPannelloForma& dati);

// The rotation field and dial of a panel page: the turn of `trasformazione`, or the
// readings for several elements when null.
void rotazioneNelPannello(MainWindow* win, const QTransform* trasformazione, QString& testo, int& dial);

} // namespace elementoForma

template <class Forma>
class ElementoForma : public CTipiElementi, public Forma, public CampiStile
{
public:
    // Documents of this series and below carry no opacity in the element's record.
    static constexpr int kSerieSenzaOpacita = 111;

    // The arguments go to the shape item; the element has no QObject parent and, until
    // it reads or copies one, the IFC class of a drafting element.
    template <class... Argomenti>
    explicit ElementoForma(Argomenti&&... argomenti)
        : CTipiElementi(nullptr)
        , Forma(std::forward<Argomenti>(argomenti)...)
    {
        elementoForma::avvia(*this);
    }

    void changeParentItem(QGraphicsItem* nuovoParent) override { this->setParentItem(nuovoParent); }
    QColor getColorItem() override { return this->pen().color(); }
    CTipoFill* fill() override { return m_fill; }

    // The style setters of the curved elements, over the shape item's pen and the style
    // fields (elementoCurvo::StileCurvo); the rectangle has its own.
    void setColorItem(QColor colore) override;
    // Pen width from thickness entry `index` (entry 2 for an index outside the table);
    // dashes keep their drawn length.
    void setPenSpessore(int index);
    // Dash pattern of line-type entry `index`; an index outside the table changes nothing.
    void setTipoLineaInex(int index);
    // Stores `index`; kind 0 removes the fill, kinds 1 to 6 take the entry of that kind's
    // table when `index` is inside it and otherwise keep the fill they had.
    void setIndexFill(int index, typefill kind);

    // The pick bounds: the drawn bounds and the band the scene reserves around them.
    QRectF boundingRect() const override;
    // A band of fixed screen width along the drawn outline; the shape item's own while
    // the window selects without a click.
    QPainterPath shape() const override;
    // The bounds follow the zoom, the scene's rubber-band phase and the window's drag.
    void preparaCambioLimiti() override { this->prepareGeometryChange(); }

    // A parallel copy is the element grown outwards by the distance.
    void elaboraParallelo(qreal distanza, bool) override { espandiRiduci(QPointF(distanza, distanza)); }

    // Made for the three shape items in elementoforma.cpp, where the 3D vector is known.
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (elementoForma::pressioneRifiutata(*this, this, event))
            return;
        m_mouseAttivo = true;
        elementoForma::avviaPressione(*this, this, manigliaAllaPressione());
        Forma::mousePressEvent(event);
        m_posPressione = event->scenePos();
        m_posPrecedente = this->scenePos();
        elementoForma::posizioniIniziali(*this, this);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (m_mouseAttivo)
            Forma::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (MainWindow* win = myDocument())
            elementoForma::fineManiglia(win, ridisegnoAlRilascio(win));
        Forma::mouseReleaseEvent(event);
        elementoForma::dopoRilascio(this);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override
    {
        elementoForma::doppioClic(*this, this, [&] { Forma::mousePressEvent(event); });
    }
    // Whether a press turns the window's handle state on (the element is then dragged).
    virtual bool manigliaAllaPressione() const { return true; }
    // Whether the 3D view needs a frame when a press ends.
    virtual bool ridisegnoAlRilascio(MainWindow*) { return false; }

    // A move of the element carries the linked items by as much; `conSolido` also
    // redraws the 3D view and lets the element's solid follow.
    void spostaCollegati(bool conSolido)
    {
        elementoForma::seguonoCollegati(*this, this, m_posPrecedente, m_posCorrente);
        if (!conSolido)
            return;
        elementoForma::ridisegna3D(*this);
        updatePositionChanged();
    }

    // The shared style setters over this element's pen and style fields.
    elementoCurvo::StileCurvo stile();

    // What boundingRect() and shape() are made of: the drawn bounds and outline.
    virtual QRectF limitiDisegno() const { return Forma::boundingRect(); }
    virtual QPainterPath percorsoDisegno() const { return formaPropria(); }
    // The shape item's own shape, stroked again only when its geometry or pen changed.
    const QPainterPath& formaPropria() const { return m_formaPropria.di(*this); }
    // The band of fixed screen width along the drawn outline that shape() gives when the
    // window selects with a click.
    QPainterPath fasciaDiSelezione() const;
    // The element as paint() draws it unless it is printed only and the window records a
    // picture: the opaque background, the fill into `contorno` (made only when drawn),
    // `percorso` with the outline pen, the frame of a printed-only element.
    void disegnaCorpo(QPainter* painter, const QPainterPath& percorso, const std::function<QPolygonF()>& contorno);
    // The start of a copy constructor: the usual pen and, from `altro` when there is one,
    // what a copy takes whatever its kind (window, place and transform, height, code, pen,
    // stacking, opacity, fill, style indexes, IFC class, take-off data and flags). False
    // without `altro`.
    bool copiaComuneDa(const ElementoForma* altro);

    // The look a record stores, read by elementoForma::leggiAspetto, taken.
    void applicaAspetto(const elementoForma::AspettoLetto& aspetto)
    {
        elementoForma::applicaAspetto(*this, *this, aspetto);
        m_coloreArea = aspetto.area;
    }

    // The end of the record the arc and the ellipse write: the fill, then the common block
    // whose flag list holds `prima`, the border, background and print flags, and `dopo`.
    void scriviCodaRecord(QDataStream& out, const MainWindow* win, std::initializer_list<bool> prima,
                          std::initializer_list<bool> dopo);
    // What the arc's and the ellipse's records read alike, taken: the place and transform
    // (notifications off), the height, the look, the opacity when the record has one and
    // the style indexes.
    void prendiComuniLetti(QPointF posizione, const QTransform& trasformazione, qreal z,
                           const elementoForma::AspettoLetto& aspetto, std::optional<qreal> opacita, int tipoLinea,
                           int spessore);
    // The fill a record names with `indice` and `tipo`, taken when it names one.
    void leggiFillRecord(int indice, int tipo);
    // Reads the common block and takes the border, background and print flags from
    // position `primo` of its flag list; false for a damaged block.
    bool leggiCodaRecord(QDataStream& in, int primo);

    // The usual pen: round caps, mitred joins, cosmetic.
    void impostaPennaUsuale()
    {
        QPen penna;
        penna.setCapStyle(Qt::RoundCap);
        penna.setJoinStyle(Qt::MiterJoin);
        penna.setCosmetic(true);
        this->setPen(penna);
    }
    // After a change of the geometry the grips and labels take it up.
    void gripEtichetteSeguono()
    {
        updateHandles();
        updateLabels();
    }
    // The stretch of an element drawn in a box (the ellipse, the rectangle): a cut that
    // misses the element moves it; one across it gives the stretched box, in item
    // coordinates, to `prendi`, and the grips and labels follow.
    void stiraNelRiquadro(QLineF taglio, qreal arretra, qreal avanza, const std::function<void(const QRectF&)>& prendi)
    {
        QRectF nuovo;
        if (stiraRiquadro(taglio, arretra, avanza, nuovo))
            return;
        prendi(nuovo);
        gripEtichetteSeguono();
    }
    // The scene whose setters apply a growth; null, with a warning naming `chi`, for an
    // element in none, which keeps its size.
    Scene* scenaDellaCrescita(const char* chi) const;

    // Set by every press: moves carry the linked items.
    bool m_mouseAttivo = true;
    // Scene positions of the linked-move bookkeeping: of the press, at the last press or
    // move, after the last move.
    QPointF m_posPressione;
    QPointF m_posPrecedente;
    QPointF m_posCorrente;
    mutable elementoCurvo::FasciaInCache m_fasciaSelezione;
    mutable elementoCurvo::FormaPropriaInCache<Forma> m_formaPropria;
};

// The overrides the arc, the ellipse and the rectangle each make in its own way, declared
// once. The operations on the element: copies, record, grips and labels, copy and paste
// of properties.
#define ELEMENTO_FORMA_OPERAZIONI                                                                                  \
    void eliminaOggettiFigli() override;                                                                           \
    CTipiElementi* clone(CTipiElementi* sorgente) override;                                                        \
    CTipiElementi* newclone() override;                                                                            \
    void serialize(QDataStream& out) override;                                                                     \
    void deserialize(QDataStream& in) override;                                                                    \
    void creaGrip() override;                                                                                      \
    void addLabels() override;                                                                                     \
    void updateHandles() override;                                                                                 \
    void updateLabels() override;                                                                                  \
    void handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip) override;                     \
    int totalHandles() override { return kNumeroGrip; }                                                            \
    void copiaProprieta() override;                                                                                \
    void incollaProprieta() override;
// Snapping onto the element and the lines of its outline.
#define ELEMENTO_FORMA_AGGANCIO                                                                                    \
    bool intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;                 \
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;                       \
    bool findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato) override;                                 \
    QList<QLineFEx> convertToLines() override;                                                                     \
    QPointF getCenter() override;
// The editing operations: segments beside the element, stretch, growth (which the
// parallel copy uses) and the measures as text.
#define ELEMENTO_FORMA_MODIFICHE                                                                                   \
    void separaInSegmenti(CTipoLucRec* piano) override;                                                            \
    void stretch(QLineF taglio, qreal a, qreal b) override;                                                        \
    void espandiRiduci(QPointF valori) override;                                                                   \
    void inserisciTestoMisure() override;
// The solid of the 3D view that the ellipse and the rectangle may stand for, on the
// fields of CampiSolido.
#define ELEMENTO_FORMA_SOLIDO                                                                                      \
    tipoSolido tipo3D() override;                                                                                  \
    Ogre::Entity* add3D() override;                                                                                \
    void update3D() override;                                                                                      \
    qreal quotaElemento() override { return m_quota; }                                                             \
    void setQuotaELemento(qreal quota) override { m_quota = quota; }                                               \
    qreal calcolaQuota() override;                                                                                 \
    qreal minZ() override;                                                                                         \
    qreal maxZ() override;                                                                                         \
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;                                   \
    void misureVerticaliCambiate() override;                                                                       \
    void traslaZ(qreal dz, bool alzaVertici) override;                                                             \
    void updatePositionChanged() override;                                                                         \
    void modificaMateriali(int index) override;                                                                    \
    QRectF boxElemento() override { return this->rect(); }                                                         \
    void updateCustomItem(int indice, QPointF punto) override;                                                     \
    void aggiornaPos() override;

extern template class ElementoForma<QGraphicsPathItem>;
extern template class ElementoForma<QGraphicsEllipseItem>;
extern template class ElementoForma<QGraphicsRectItem>;

#endif // ELEMENTOFORMA_H
