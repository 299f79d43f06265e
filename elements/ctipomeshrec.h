// A free-form surface such as terrain: a height field drawn in plan, with a height per
// vertex, that the 3D window turns into a surface. One class and one record serve two
// kinds: a grid mesh (rows of points, each with its height) and a triangle mesh (a vertex
// list with heights, an indexed triangle list and optional texture coordinates).
// Geometry is kept in item coordinates.
#ifndef CTIPOMESHREC_H
#define CTIPOMESHREC_H

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class MainWindow;
class CTipoFill;
class CTipoMateriale;
class RigaGridQObject;
class TipoTryMesh;

class CTipoMeshRec : public CTipiElementi, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // The two kinds (m_tipoMesh); a grid becomes a triangle mesh, never the reverse.
    static constexpr short kGridMesh = 0;
    static constexpr short kTriMesh = 1;
    // Cells along each side of a lattice built by a new empty mesh.
    static constexpr int kPartiDefault = 10;
    // Records from this series on carry the opacity, and texture coordinates.
    static constexpr int kSerieOpacita = 112;
    static constexpr int kSerieUv = 120;

    // An empty mesh of `kind` (kGridMesh or kTriMesh) owned by `win`: readers, importers
    // and builders fill it.
    CTipoMeshRec(QGraphicsItem* parent, MainWindow* win, int kind);
    // A copy of exactly what `sorgente`'s record carries; it stays empty when the copy
    // cannot be made.
    CTipoMeshRec(CTipoMeshRec* sorgente, QGraphicsItem* parent);
    ~CTipoMeshRec() override;

    // ---- graphics item -----------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_MESH); }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- record and copies ---------------------------------------------------------------
    void serialize(QDataStream& out) override;
    // A damaged record (counts that disagree with each other or with the bytes left,
    // vertex indices outside the vertex list) marks the stream ReadCorruptData and
    // leaves the mesh as it was.
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    // 3D hooks (ctipomeshrec_3d.cpp): a triangle-mesh or grid-mesh entity.
    Ogre::Entity* add3D() override;
    void update3D() override;

    // Rebuilds the outline (pathContorno, poligonoContorno): the bounding rectangle of
    // the used points; an empty mesh gets an empty outline.
    void createClipRegion();

    // ---- accessors -----------------------------------------------------------------------
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& colore);
    // `tipo` undefined drops the fill; kinds 1 to 6 take entry `index` of the window's
    // table of that kind when there is one; anything else leaves the fill as it is.
    void setIndexFill(int index, typefill tipo);
    int indexFill() const { return m_indexFill; }
    void setfill(CTipoFill* fill);
    CTipoFill* fill() override { return m_fill; }
    int tipoFill() const;
    void setMeshQuota(const qreal& quota) { m_meshQuota = quota; }
    qreal quotaElemento() override { return m_meshQuota; }
    void setQuotaELemento(qreal quota) override { m_meshQuota = quota; }
    void setNumPartiX(int n) { numPartiX = n; }
    void setNumPartiY(int n) { numPartiY = n; }
    CTipoMateriale* materiale() const { return m_materiale; }
    void setMateriale(CTipoMateriale* materiale) { m_materiale = materiale; }
    // The element base's edge flag is the mesh's outline flag.
    bool bordiVisibili() const { return CTipiElementi::bordiVisibili; }
    void setBordiVisibili(bool visibili) { CTipiElementi::bordiVisibili = visibili; }
    bool reticoloVisibile() const { return m_reticoloVisibile; }
    void setReticoloVisibile(bool visibile) { m_reticoloVisibile = visibile; }
    tipoPendenza getTipoPendenza() const { return m_tipoPendenza; }
    void setTipoPendenza(tipoPendenza tipo) { m_tipoPendenza = tipo; }
    QPen pen() const { return m_pen; }
    void setPen(const QPen& penna) { m_pen = penna; }
    QColor getColorItem() override { return m_pen.color(); }
    void setColorItem(QColor colore) override { m_pen.setColor(colore); }
    QRectF includingRect() const { return m_includingRect; }
    void setIncludingRect(const QRectF& rettangolo) { m_includingRect = rettangolo; }

    // ---- data the scene, commands, grips, importers and builders use directly -------------
    bool immagineAggiornata = false;   // the cached fill image matches geometry and fill
    int tipoMappatura = 0;             // texture mapping of the 3D surface
    double pendenzaSol = 0;            // slope in degrees for computed heights
    double parametroMesh = 0;          // kept and stored, read by no mesh operation
    short m_tipoMesh = kGridMesh;
    int numPartiX = 0;                 // cells along each row
    int numPartiY = 0;                 // rows of cells
    double m_meshQuota = 0;            // added to every vertex height
    bool smussaSuperficie = true;      // smooth-shaded 3D surface
    QList<TipoTryMesh*> triMesh;       // owned
    QList<QPointF> vertici;
    QList<double> ztry;                // one height per vertex
    QList<QPointF> uv;                 // empty, or one texture coordinate per vertex
    QList<RigaGridQObject*> m_rigaGrid; // owned
    QList<int> vertexList;             // vertices marked for deletion
    QPolygonF poligonoContorno;        // closed outline, see createClipRegion
    QPainterPath pathContorno;         // the item's shape

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // IFC class and geometry notification, as every constructor sets them.
    void inizializza();
    // Frees the grid rows and the triangles.
    void liberaGeometria();

    bool m_reticoloVisibile = true;
    CTipoFill* m_fill = nullptr;
    int m_indexFill = 0;
    QColor m_coloreArea = QColor(Qt::black);
    QRectF m_includingRect;
    QPen m_pen;
    CTipoMateriale* m_materiale = nullptr;
    tipoPendenza m_tipoPendenza = kPenGradi;
};

#endif // CTIPOMESHREC_H
