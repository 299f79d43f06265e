// The straight segment of the plan: what the line tool draws, what polygons, meshes,
// dimensions and imported drawings explode into, and what the joins, fillets, trims and
// compaction work on. A line item that is also an element: it paints itself with a pen
// taken from the style tables, shows two grips, a measure label and optional end
// markers, and writes its own record. Its geometric operations live in
// ctiposegrec_geometria.cpp.
#ifndef CTIPOSEGREC_H
#define CTIPOSEGREC_H

#include <QColor>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QUndoStack;
class QWidget;
class LabelGraphics;
class MainWindow;
class Scene;

class CTipoSegRec : public CTipiElementi, public QGraphicsLineItem
{
    Q_OBJECT

public:
    // Documents of this series and below end the segment's own fields without the opacity.
    static constexpr int kSerieSenzaOpacita = 111;
    // A line read this short or shorter is given a second end this far from the first.
    static constexpr qreal kLunghezzaNulla = 1e-12;
    static constexpr qreal kScostamentoLineaNulla = 0.01;
    // Defaults of the persisted style fields.
    static constexpr int kSpessoreIniziale = 1;
    static constexpr qreal kTerminatoreSizeIniziale = 15.0;
    // Thickness taken by setPenSpessore for an index outside the table.
    static constexpr int kSpessoreRiserva = 2;
    // Pixels per centimetre at which the thickness table gives its pixel widths.
    static constexpr qreal kPixelCmSpessori = 28;
    // A selection of this many elements draws its segments violet and unshaded.
    static constexpr int kSelezioneNumerosa = 10;

    CTipoSegRec(QLineF linea, QGraphicsItem* parent, MainWindow* win);
    CTipoSegRec(QGraphicsItem* parent, MainWindow* win);
    // A copy of `altro`'s line, pen, placement and attributes (not its grips and label).
    CTipoSegRec(CTipoSegRec* altro, QGraphicsItem* parent);
    ~CTipoSegRec() override;

    // ---- fields ----------------------------------------------------------------------------
    qreal valoreEstremo1() const { return m_valoreEstremo1; }
    void setValoreEstremo1(qreal v) { m_valoreEstremo1 = v; }
    qreal valoreEstremo2() const { return m_valoreEstremo2; }
    void setValoreEstremo2(qreal v) { m_valoreEstremo2 = v; }
    QPointF puntoAusiliario() const { return m_puntoAusiliario; }
    void setPuntoAusiliario(QPointF p) { m_puntoAusiliario = p; }
    qint32 codiceAusiliario() const { return m_codiceAusiliario; }
    void setCodiceAusiliario(qint32 codice) { m_codiceAusiliario = codice; }
    LabelGraphics* getLabel() const { return m_label; }
    int spessore() const { return m_spessore; }
    int tipoLineaIndex() const { return m_tipoLineaIndex; }
    qreal z1() const { return m_z1; }
    void setZ1(qreal z) { m_z1 = z; }
    qreal z2() const { return m_z2; }
    void setZ2(qreal z) { m_z2 = z; }
    // Setting a terminator or its size does not rebuild the markers: call addMarkers.
    int getTerminatore1() const { return m_terminatore1; }
    void setTerminatore1(int tipo) { m_terminatore1 = tipo; }
    int getTerminatore2() const { return m_terminatore2; }
    void setTerminatore2(int tipo) { m_terminatore2 = tipo; }
    qreal terminatoreSize() const { return m_terminatoreSize; }
    void setTerminatoreSize(qreal size) { m_terminatoreSize = size; }
    qreal angle0() const { return m_angle0; }
    void setAngle0(qreal angolo) { m_angle0 = angolo; }

    // ---- style -------------------------------------------------------------------------------
    // Width of thickness entry `index` (2 for an index outside the table); dashes keep
    // their drawn length.
    void setPenSpessore(int index);
    // The dash list of line type `index`; an index outside the table changes nothing.
    void setTipoLineaInex(int index);

    // ---- element operations --------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_SEGMENTI); }
    void eliminaOggettiFigli() override;
    void trasla(qreal dx, qreal dy) override;
    void ruota(QPointF centro, qreal angolo, bool inPlace, bool combina) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void stretch(QLineF linea, qreal arretra, qreal avanza) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void elaboraParallelo(qreal distanza, bool lungoLinea) override;
    void espandiRiduci(QPointF valori) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override { setParentItem(nuovoParent); }
    void creaGrip() override;
    void addLabels() override;
    void updateHandles() override;
    void setColorItem(QColor colore) override;
    QColor getColorItem() override { return pen().color(); }
    void handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip) override;
    bool intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    QList<QLineFEx> convertToLines() override;
    void separaInSegmenti(CTipoLucRec* piano) override;
    QPointF getCenter() override;
    void suddividiInPorzioni(bool soloPuntiAggancio) override;
    QRectF getBox() override;
    void updateLabels() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    void inserisciTestoMisure() override;
    void updateCustomItem(int indice, QPointF punto) override;
    int totalHandles() override { return 2; }
    bool findFromSnap(QPointF a, QPointF b, QPointF& risultato) override;

    // ---- graphics item ---------------------------------------------------------------------
    QRectF boundingRect() const override;
    // The extremes' rectangle, a hair wide at least: the segment without its pick band.
    QRectF limitiContorno() const;
    QPainterPath shape() const override;
    // The bounds follow the zoom and the scene's rubber-band phase.
    void preparaCambioLimiti() override { prepareGeometryChange(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- markers and comparison ------------------------------------------------------------
    void addMarkers();
    void updateMarkers();
    // Equal pens and equal end values: the compaction joins only such segments.
    bool isSimilar(CTipoSegRec* altro) const;

    // ---- scene points ----------------------------------------------------------------------
    QPointF getP1Scene() const;
    QPointF getP2Scene() const;
    // The second end when `quale` is not 0, else the first.
    QPointF getPScene(short quale) const;
    QLineF getLineaScene() const;
    QLineFEx getLineaExScene();
    // The recorded variants push a line change on the undo stack and do nothing while
    // undo is suspended; the NoUndo ones set the line and refresh nothing.
    void setP1P2(QPointF a, QPointF b);
    void setP1P2NoUndo(QPointF a, QPointF b);
    void setP1P2Scene(QPointF a, QPointF b);
    void setP1P2SceneNoUndo(QPointF a, QPointF b);
    void setP1Scene(QPointF p);
    void setP1SceneNoUndo(QPointF p);
    void setP2Scene(QPointF p);
    void setP2SceneNoUndo(QPointF p);
    void setPScene(short quale, QPointF p);
    void setPSceneNoUndo(short quale, QPointF p);

    // ---- placement -------------------------------------------------------------------------
    // Orders the ends of the line (smaller x first); true when they were swapped.
    bool OrdinaEstremi();
    void aggiornaPosNoLabels();
    // Bakes the item's transform into its line.
    void azzeraTrasformazione();
    // Moves both scene ends through `t`; refreshes nothing.
    void trasforma(const QTransform& t);

    // ---- commands on one segment -----------------------------------------------------------
    // Splits the segment where `taglio` (scene) crosses it: the two pieces go under
    // `parentA` and `parentB` by side. False when the cut is parallel to the segment.
    bool TagliaConLinea(QGraphicsItem* parentA, QGraphicsItem* parentB, QLineF taglio);
    // A wall piece along the segment.
    bool SubGeneraMuriSuSegmenti();

    // The segment page of the properties panel.
    static void fillUserFields(MainWindow* win);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void inizializza();
    Scene* scena() const;
    // The undo stack to record on, or null (with the reason said) when nothing may be
    // recorded: no window, or undo suspended.
    QUndoStack* pilaAnnulla() const;
    // Pushes a line change (item coordinates) when recording is allowed.
    void registraLinea(const QLineF& nuova);
    // The n - 1 attachment points dividing the scene line `l` (ordered) by `passo`, on
    // the current floor, each with its own add entry.
    void aggiungiPuntiAggancio(const QLineF& l, QPointF passo, int n);
    // The formatted length of the scene line and the transform that puts a label of
    // bounds `r` on the middle of the line.
    QString testoLunghezza() const;
    QTransform trasformaEtichetta(const QRectF& r) const;
    // Whether this item is the window's camera item.
    bool eCameraFinestra() const;
    // True when the window's palette forbids selecting this item.
    bool selezioneRifiutata() const;

    qreal m_valoreEstremo1 = 0;
    qreal m_valoreEstremo2 = 0;
    QPointF m_puntoAusiliario;
    qint32 m_codiceAusiliario = 0;
    LabelGraphics* m_label = nullptr;
    // Set from a press until its release: only then does a move carry the linked items.
    bool m_premuto = false;
    QPointF m_posPressione;
    QPointF m_posIniziale;
    QPointF m_posCorrente;
    int m_spessore = kSpessoreIniziale;
    int m_tipoLineaIndex = 0;
    qreal m_z1 = 0;
    qreal m_z2 = 0;
    int m_terminatore1 = nessuno;
    int m_terminatore2 = nessuno;
    qreal m_terminatoreSize = kTerminatoreSizeIniziale;
    qreal m_angle0 = 0;

    // The pick outline: the line stroked half the pen plus a few screen pixels wide,
    // `scala` drawing units a pixel.
    QPainterPath formaPresa(qreal scala) const;
    // Drawing units of one screen pixel in the first view; 1 without a view.
    qreal scalaPresa() const;
    // Drawing units of one screen pixel at the zoom the scene prepared the segments'
    // bounds for (Scene::zoomLimiti); scalaPresa while the scene has none.
    qreal scalaLimiti() const;
    // The bounds the frame of an element not printed is drawn on: those at the present
    // zoom.
    QRectF limitiDisegnati() const;
    // The bounds of the pick outline with what they were made of: the scene asks for them
    // at every repaint and index update, and stroking the line is what costs.
    // A scene that makes an image or a recording asks for the stroke's own bounds, which
    // depend on the pen's ends and joins too; `immagine` tells those apart.
    struct LimitiPresa {
        QLineF linea;
        qreal penna = 0;
        qreal scala = 0;
        qreal angoloMassimo = 0;
        QRectF limiti;
        Qt::PenCapStyle estremi = Qt::SquareCap;
        Qt::PenJoinStyle giunzioni = Qt::BevelJoin;
        bool immagine = false;
        bool senzaPenna = false;
        bool validi = false;
    };
    QRectF limitiImmagine() const;
    mutable LimitiPresa m_limitiPresa;
};

#endif // CTIPOSEGREC_H
