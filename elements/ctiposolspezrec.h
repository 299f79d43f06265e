// The polygon element of the plan. One class serves the flat polygon or polyline, the
// slab and the pitched roof plane (tipo3D 0, 7 and 8). Child polygon solids are its
// holes; they travel inside its record. The dimension element derives from it and
// extends its record.
#ifndef CTIPOSOLSPEZREC_H
#define CTIPOSOLSPEZREC_H

#include <QColor>
#include <QGraphicsPolygonItem>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <array>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QPainter;
class QPainterPath;
class QStyleOptionGraphicsItem;
class QWidget;
class MainWindow;
class CTipoFill;
class CTipoMateriale;
class CTipoStratigrafia;

class CTipoSolSpezRec : public CTipiElementi, public QGraphicsPolygonItem
{
    Q_OBJECT

public:
    // Parts of a slab that carry their own material and visibility in 3D.
    enum ParteSolaio { kParteSopra = 0, kParteFianchi = 1, kParteSotto = 2 };
    static constexpr int kNumParti = 3;

    // Documents of this series and below end the record without the opacity.
    static constexpr int kSerieSenzaOpacita = 111;
    // Holes inside holes deeper than this are taken for a damaged record.
    static constexpr int kMaxProfonditaFori = 32;

    static constexpr qreal kRiservatoRealeDefault = 30.0;
    static constexpr qreal kSpessoreSolaioDefault = 20.0;
    static constexpr qreal kCoeffArrotondamentoDefault = 0.5;
    static constexpr qreal kPendenzaSolDefault = 30.0;
    static constexpr int kSpessoreDefault = 1;

    // Readers and the default polygon.
    CTipoSolSpezRec(QGraphicsItem* parent, MainWindow* win);
    // Conversions and generators; the caller sets the window.
    CTipoSolSpezRec(const QPolygonF& polygon, QGraphicsItem* parent);
    // A copy of `source`, holes included.
    CTipoSolSpezRec(CTipoSolSpezRec* source, QGraphicsItem* parent);
    ~CTipoSolSpezRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_POLYGON); }
    void trasla(qreal dx, qreal dy) override;
    // Makes this element a copy of `sorgente` through its record; holes this element had
    // before are dropped.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override { setParentItem(nuovoParent); }
    void setColorItem(QColor colore) override;
    QColor getColorItem() override { return getColor(); }
    int totalHandles() override { return int(polygon().size()); }
    CTipoFill* fill() override { return m_fill; }
    // The kind as the 3D side reads it; a stored value that is no kind counts as a slab.
    tipoSolido tipo3D() override;
    // 3D hooks (ctiposolspezrec_3d.cpp): a polygon of a 3D kind is a slab entity.
    Ogre::Entity* add3D() override;
    void update3D() override;
    qreal quotaElemento() override { return m_quota; }
    void setQuotaELemento(qreal quota) override { m_quota = quota; }

    // ---- drawing and measures (ctiposolspezrec_disegno.cpp) -----------------------------
    // The contours of the outline (one, or one per entry of m_listCountour), the rounded
    // outline's fill polygon when drawn rounded; in scene coordinates when asked.
    QList<QPolygonF> getContorni(bool inScena) const;
    // The heights split like getContorni, one per point of each contour (missing ones 0).
    QList<QList<qreal>> getQuoteContorni() const;
    // Length, perimeter, area, orientation and scene centroid of the drawn outline.
    void areaPerimetro();
    QPointF baricentro() override;
    // The scene centroid as areaPerimetro left it.
    QPointF getCenter() override { return m_baricentro; }
    QRectF getBox() override;
    QRectF boxElemento() override { return selectionPolygon.boundingRect(); }
    QRectF boundingRect() const override;
    // The polygon's own bounds, without the pick band.
    QRectF limitiContorno() const { return polygon().boundingRect(); }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The bounds follow the scene's rubber-band phase and the view's zoom.
    void preparaCambioLimiti() override { prepareGeometryChange(); }
    // The surface of a slab or roof measured on its own inclined plane (scene units²).
    qreal superficieInclinata();

    // ---- labels and measure texts (ctiposolspezrec_etichette.cpp) -------------------------
    void addLabels() override;
    void updateLabels() override;
    void eliminaOggettiFigli() override;
    void inserisciTestoMisure() override;

    // ---- panel, styles and 3D hooks (ctiposolspezrec_pannello.cpp) ----------------------
    // What the polygon page shows, worked out without the page's widgets.
    struct DatiPannello {
        CTipoSolSpezRec* sorgente = nullptr; // the last selected polygon, else the default
        int selezionati = 0;
        TipoSelezioneMultipla statoSelezione = kNessuna;
        QString tipoSelezione;               // "default", "singolo" or "selezione"
        int indiceTipo = 0;                  // comboBox_Poligono: 0 polygon, 1 slab, 2 roof
        bool pagina3D = false;               // toolBox_Poligono3D shown
        bool tettoAbilitato = false;         // page_Tetto enabled
        QString numeroVertici;               // one polygon only
        bool scorrimento = false;            // vertex-order buttons enabled
        QString spessoreSolaio;
        QString quota;
        QString pendenza;
        bool pendenzaPercento = false;
        int arrotondaSlider = 0;
        bool coordinate = false;             // filled for exactly one polygon
        QString x, y, z;
        int trasparenza = 100;
        QString angoloRotazione;
        int dialRotazione = 0;
    };
    static DatiPannello datiPannello(MainWindow* win);
    static void fillUserFields(MainWindow* win);
    // Pen width from thickness entry `index` (entry 2 for an index outside the table).
    void setPenSpessore(int index);
    // Dash pattern of line-type entry `index`; an index outside the table is refused.
    void setTipoLineaInex(int index);
    void copiaProprieta() override;
    void incollaProprieta() override;
    qreal calcolaQuota() override;
    // The base elevation the slab builder works from (above the floor).
    qreal quotaRelativa();
    qreal minZ() override;
    qreal maxZ() override;
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    void misureVerticaliCambiate() override;
    void traslaZ(qreal dz, bool perVertice) override;
    void updatePositionChanged() override;
    // Material `index` of the window's list for the three parts, as three undo entries
    // that leave the page alone (ctiposolspezrec_materiali.cpp).
    void modificaMateriali(int index) override;

    // ---- grips, mouse and transforms (ctiposolspezrec_grip.cpp, _trasforma.cpp) --------
    void creaGrip() override;
    void updateHandles() override;
    void removeAllHandles() override;
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override;
    // Vertex `indice` goes to `punto`, in the polygon's own coordinates as its grips are.
    void updateCustomItem(int indice, QPointF punto) override;
    // Removes the vertices listed in vertexList, unless fewer than three would remain.
    void deletePoligonVertex();
    // True when `quanti` vertices can go and leave a polygon (three vertices at least).
    bool puoPerdereVertici(int quanti) const;
    // The contour list after vertex `vertice` went: later contours start one earlier, an
    // emptied contour goes, and one contour left makes the polygon simple again.
    void togliDaiContorni(int vertice);
    void scorriVerticiAvanti();
    void scorriVerticiIndietro();
    void aggiornaPos() override;
    void deforma(QPointF centro, Ogre::Vector3 centroNuvola, qreal sx, qreal sy, qreal f) override;
    void inverti(QPointF centro, Ogre::Vector3 centroNuvola, bool invX, bool invY) override;
    void rototrasla(QPointF centro, QPointF traslaPoint, qreal angolo, qreal scala) override;
    void stretch(QLineF linea, qreal a, qreal b) override;
    void elaboraParallelo(qreal d, bool ruotaTraslazParallela) override;
    void espandiRiduci(QPointF valori) override;

    // ---- snapping and conversion (ctiposolspezrec_aggancio.cpp) -------------------------
    // Vertices, centroid and sides under the pointer.
    bool intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    // Tracing square to and along a side the trace started on.
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    // Where the trace pstart → pend meets the side nearest to pend.
    bool findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato) override;
    // The sides as lines owned by this element.
    QList<QLineFEx> convertToLines() override;
    // One segment element per side on `piano`.
    void separaInSegmenti(CTipoLucRec* piano) override;

    // ---- operations (ctiposolspezrec_operazioni.cpp) ------------------------------------
    bool eliminaPuntiAllineati();
    // Cuts by the scene line `taglio`: pieces on its right go under `primo`, the others
    // under `secondo`. False only for an empty outline.
    bool tagliaConLinea(QGraphicsItem* primo, QGraphicsItem* secondo, QLineF taglio) override;
    static bool eliminaPuntiDoppi(CTipoSolSpezRec* pezzo);
    void SubGeneraMuriSuSolaio();
    void addContour(const QPolygonF& punti);
    void addHole(CTipoSolSpezRec* foro);
    void spostaVertice(int indice, QPointF punto, Qt::KeyboardModifiers modificatori);
    void suddividiInPorzioni(bool soloPuntiAggancio) override;
    void trasformaVertici(const QTransform& t);

    // ---- accessors ----------------------------------------------------------------------
    bool chiuso() const { return m_chiuso; }
    void setChiuso(bool chiuso);
    bool arrotonda() const { return m_arrotonda; }
    void setArrotonda(bool arrotonda) { m_arrotonda = arrotonda; }
    qreal coeffArrotondamento() const { return m_coeffArrotondamento; }
    void setCoeffArrotondamento(qreal coeff) { m_coeffArrotondamento = coeff; }
    QPainterPath* path() const { return m_path; }
    // Replaces the pointer only: the caller frees the old path first.
    void setPath(QPainterPath* path) { m_path = path; }
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& colore) { m_coloreArea = colore; }
    QColor getColor() const;
    void setFill(CTipoFill* fill) { m_fill = fill; }
    int indexFill() const { return m_indexFill; }
    // Stores `index`; kind 0 removes the fill, kinds 1 to 6 take the entry of that
    // kind's table when `index` is inside it; anything else leaves the fill alone.
    void setIndexFill(int index, int kind);
    int tipoFill() const;
    bool isHole() const { return m_isHole; }
    void setIsHole(bool hole) { m_isHole = hole; }
    bool isSimple() const { return m_isSimple; }
    void setIsSimple(bool simple) { m_isSimple = simple; }
    int getNumeroVertici() const { return int(polygon().size()); }
    QPolygonF getScenePolygon() const { return mapToScene(polygon()); }
    void setAltezzeVertici(const QList<qreal>& altezze) { mz = altezze; }
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    qreal lunghezza() const { return m_lunghezza; }
    int spessore() const { return m_spessore; }
    // Plain values: the pen is not recomputed from the tables.
    void setSpessore(int indice) { m_spessore = indice; }
    int tipoLineaIndex() const { return m_tipoLineaIndex; }
    void setTipoLineaIndex(int indice) { m_tipoLineaIndex = indice; }
    qreal riservatoReale() const { return m_riservatoReale; }
    qreal spessoreSolaio() const { return m_spessoreSolaio; }
    void setSpessoreSolaio(qreal spessore) { m_spessoreSolaio = spessore; }
    qreal quota() const { return m_quota; }
    void setQuota(qreal quota) { m_quota = quota; }
    qreal pendenzaSol() const { return m_pendenzaSol; }
    void setPendenzaSol(qreal pendenza) { m_pendenzaSol = pendenza; }
    int getTipoPendenza() const { return m_tipoPendenza; }
    void setTipoPendenza(tipoPendenza tipo) { m_tipoPendenza = tipo; }
    bool parteVisibile(int parte) const;
    void setParteVisibile(int parte, bool visibile);
    bool smussa() const { return m_smussa; }
    void setSmussa(bool smussa) { m_smussa = smussa; }
    bool complanare() const { return m_complanare; }
    void setComplanare(bool complanare) { m_complanare = complanare; }
    CTipoMateriale* solaioMat(int parte) const;
    void setSolaioMat(int parte, CTipoMateriale* materiale);
    CTipoStratigrafia* stratigrafiaSolaio() const { return m_stratigrafiaSolaio; }
    void setStratigrafiaSolaio(CTipoStratigrafia* stratigrafia) { m_stratigrafiaSolaio = stratigrafia; }
    void setTipo3D(int tipo) { m_tipo3D = tipo; }
    short tipologia() const { return m_tipologia; }
    void setTipologia(short tipologia) { m_tipologia = tipologia; }
    QGraphicsItem* itemRiferimento() const { return m_itemRiferimento; }

    // selectionPolygon becomes a copy of the outline; the item is repainted.
    void createSelectionPolygon();
    // Rebuilds the rounded outline from the polygon and returns it (an empty outline
    // keeps the current path).
    QPainterPath* createSmothedPath();
    // Roof planes: each vertex height follows the slope, hinged on the first side and
    // rising towards the third vertex; holes are measured against the same side.
    void calcolaAltezzeVertici();
    // The same plane taken from `riferimento`'s first side and third vertex.
    void calcolaAltezzeVertici(QGraphicsPolygonItem* riferimento);

    // ---- public state -----------------------------------------------------------------
    int foundIndex = -1;               // side found by the last snap or intersection test
    QList<qreal> mz;                   // height of each vertex above quota
    QList<int> m_listCountour;         // one past the last point of each contour
    QList<int> vertexList;             // grips of the vertices marked for deletion
    QPolygonF selectionPolygon;        // outline for selection and repaint
    bool mousePremuto = false;
    QPointF posPressione;
    QPointF posIniziale;
    QPointF posCorrente;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // The dimension element's rounding mode, carried as the record's third integer.
    virtual int arrotondamentoRecord() const { return 0; }
    virtual void setArrotondamentoRecord(int) {}

private:
    // The record, with the nesting depth of holes so that a damaged record cannot
    // recurse without end; style indexes go through `win`'s tables and lists.
    void scriviRecord(QDataStream& out, MainWindow* win);
    void leggiRecord(QDataStream& in, int profondita);
    // Holes written with the record: polygon solid children that are not deleted.
    QList<CTipoSolSpezRec*> foriDaScrivere() const;
    // Detaches and frees the polygon solid children (a clone replaces them).
    void eliminaFori();
    void impostaDefault();
    // Heights of `vertici` (this element's coordinates) on the plane hinged on `cerniera`
    // rising towards the side of `verso`.
    void altezzeDaPiano(const QLineF& cerniera, QPointF verso);
    // The refresh after the outline changed: selection outline, rounded outline, roof heights.
    void dopoCambioContorno();
    // Text and placement of one label.
    void impostaEtichetta(class LabelGraphics* etichetta, qreal scala);
    qreal scalaEtichette() const;
    // The scene's repaint of the element and its children.
    void aggiornaAreaScena();
    // Width (scene units) of the band along the outline that picks an unselected polygon.
    qreal larghezzaBanda() const;
    // The outline drawn: the rounded outline's polygon or the outline itself.
    QPolygonF poligonoMisurato() const;

    qreal m_riservatoReale = kRiservatoRealeDefault;
    int m_spessore = kSpessoreDefault;
    qreal m_spessoreSolaio = kSpessoreSolaioDefault;
    bool m_chiuso = true;
    QGraphicsItem* m_itemRiferimento = nullptr;
    CTipoFill* m_fill = nullptr;
    int m_indexFill = 0;
    QColor m_coloreArea = QColor(Qt::black);
    qreal m_coeffArrotondamento = kCoeffArrotondamentoDefault;
    bool m_arrotonda = false;
    QPainterPath* m_path = nullptr;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    qreal m_lunghezza = 0;
    QPointF m_baricentro;
    bool m_orario = false;
    short m_tipologia = 0;
    int m_tipo3D = dueDim;
    int m_tipoLineaIndex = 0;
    qreal m_quota = 0;
    qreal m_pendenzaSol = kPendenzaSolDefault;
    int m_tipoPendenza = kPenGradi;
    std::array<bool, kNumParti> m_parteVisibile{{true, true, true}};
    bool m_smussa = false;
    bool m_complanare = true;
    std::array<CTipoMateriale*, kNumParti> m_solaioMat{{nullptr, nullptr, nullptr}};
    bool m_isHole = false;
    bool m_isSimple = true;
    CTipoStratigrafia* m_stratigrafiaSolaio = nullptr;
};

#endif // CTIPOSOLSPEZREC_H
