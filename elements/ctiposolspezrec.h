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
class QPainterPath;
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
    void copia(QDataStream& out) override;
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
    // Plain setters: the index only, the pen as it is.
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
