// A free-form surface such as terrain: a height field drawn in plan, with a height per
// vertex, that the 3D window turns into a surface. One class and one record serve two
// kinds: a grid mesh (rows of points, each with its height) and a triangle mesh (a vertex
// list with heights, an indexed triangle list and optional texture coordinates).
// Geometry is kept in item coordinates.
#ifndef CTIPOMESHREC_H
#define CTIPOMESHREC_H

#include <QColor>
#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "core/iscrizionelimitimobili.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class MainWindow;
class CTipoFill;
class CTipoMateriale;
class CTipoLucRec;
class RigaGridQObject;
class TipoTryMesh;
class CTipoMeshRec;
class QGraphicsSceneMouseEvent;

// What the mesh page of the properties panel shows, computed from the selection.
struct ValoriPaginaMesh {
    int meshSelezionate = 0;
    // The mesh the values come from (the first selected, or the default mesh); null for
    // several meshes, which show no values.
    CTipoMeshRec* sorgente = nullptr;
    QString tipoSelezione;   // "default", the single text or the selection text
    QString quota;
    QString pendenza;
    bool pendenzaPercento = false;   // the slope is shown in percent
    QString righe;
    QString colonne;
    int materiale = 0;
    int trasparenza = 100;
    QString angoloRotazione;
    int dialRotazione = 270;
};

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
    // A face group the 3D view builds off the scene still belongs to a floor: the floor
    // its element stands on.
    void setPianoFuoriScena(CTipoLucRec* piano) { m_pianoFuoriScena = piano; }
    CTipoLucRec* getLayer() override;
    // The lattice of the quadrilateral `poly` (its first four points) with the default
    // mesh's settings: numPartiX by numPartiY cells, as a grid or as triangles.
    CTipoMeshRec(const QPolygonF& poly, CTipoMeshRec* defaultMesh, QGraphicsItem* parent);
    ~CTipoMeshRec() override;

    // ---- graphics item -----------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_MESH); }
    QRectF boundingRect() const override;
    // The outline's bounds, without the band moving grips widen them by.
    QRectF limitiContorno() const { return pathContorno.boundingRect(); }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- record and copies ---------------------------------------------------------------
    void serialize(QDataStream& out) override;
    // A damaged record (counts that disagree with each other or with the bytes left,
    // vertex indices outside the vertex list) marks the stream ReadCorruptData and
    // leaves the mesh as it was.
    void deserialize(QDataStream& in) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    // 3D hooks (ctipomeshrec_3d.cpp): a triangle-mesh or grid-mesh entity.
    Ogre::Entity* add3D() override;
    void update3D() override;

    // Rebuilds the outline (pathContorno, poligonoContorno): the bounding rectangle of
    // the used points; an empty mesh gets an empty outline.
    void createClipRegion();

    // ---- construction and editing (ctipomeshrec_geometria.cpp) ---------------------------
    // Heights from pendenzaSol and the distance of every point to the line p1-p2.
    void calcolaAltezzeVertici(QPointF p1, QPointF p2);
    // Adds the triangle p1, p2, p3 to `target` with the turning sense of r1, r2, r3; with
    // `riusa` a corner equal in position and height to a vertex takes that vertex. A
    // triangle whose corners are not three different vertices is not added.
    static void addTriangle(CTipoMeshRec* target, QPointF p1, QPointF p2, QPointF p3, qreal z1, qreal z2, qreal z3,
                            QPointF r1, QPointF r2, QPointF r3, bool riusa);
    static void addTriangle(CTipoMeshRec* target, QPointF p1, QPointF p2, QPointF p3, qreal z1, qreal z2, qreal z3,
                            QPointF r1, QPointF r2, QPointF r3, QPointF uv1, QPointF uv2, QPointF uv3, bool riusa);
    // False with `indice` set when a vertex equal to p with height zp is in `vertici`
    // (the first one), true when there is none.
    static bool cercaVertice(QList<QPointF>& vertici, QPointF p, int& indice, QList<double>& z, qreal zp);
    // The same lookup through this mesh's index of its vertices by position.
    int indiceVertice(QPointF p, qreal zp);
    // A grid becomes a triangle mesh; an irregular grid says so and stays as it was.
    bool convertiMeshinTriMesh();
    void deleteTriMeshVertex();
    // True when `quanti` vertices can go and leave a surface (four vertices at least).
    bool puoPerdereVertici(int quanti) const;
    // Rebuilds regioneClip, the cells as one region.
    void creaRegioneClip();
    // Re-bases the item on its first point; nothing moves in the scene.
    void aggiornaPos() override;
    void trasformaPunti(const QTransform& t);
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    void misureVerticaliCambiate() override;
    void stretch(QLineF linea, qreal val1, qreal val2) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void traslaZ(qreal dz, bool suiVertici) override;
    void separaInSegmenti(CTipoLucRec* piano) override;
    // What a cut along `taglio` (scene) would do to a triangle mesh, nothing changed.
    enum EsitoTaglio { kNessunTaglio = 0, kTaglioIncompleto, kTaglioRiuscito };
    int esitoTaglio(QLineF taglio) const;
    // Cuts a triangle mesh along `taglio` (scene) into two new meshes; false, with the
    // mesh unchanged, when the line does not cross it wholly.
    bool TagliaTrimesh(QGraphicsItem* parentPositivo, QGraphicsItem* parentNegativo, QLineF taglio);
    qreal minZ() override;
    qreal maxZ() override;
    qreal calcolaQuota() override;
    qreal getAbsoluteQuota();
    // The points of the mesh's kind, in item coordinates, with their heights.
    QList<QPointF> puntiMesh() const;

    // ---- drawing and interaction (ctipomeshrec_disegno.cpp) -----------------------------
    // Longest side of the cached fill image, in pixels.
    static constexpr int kLatoMassimoImmagine = 4096;
    void creaImmagine();
    QImage immagine() const { return m_immagine; }
    QRegion regioneClip() const { return m_regioneClip; }
    QRectF boxElemento() override;
    QRectF getBox() override;
    void creaGrip() override;
    void updateHandles() override;
    int totalHandles() override;
    void updateCustomItem(int indice, QPointF punto) override;
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override;
    bool findSnap(TipoSelezione& tipoSel, QPointF pstart, QPointF& pCheck, qreal eps) override;
    QList<QLineFEx> convertToLines() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    void modificaMateriali(int index) override;
    void inserisciTestoMisure() override;
    // The 3D surface area, heights included, each grid cell counted as two triangles.
    qreal areaSuperficie() const;
    static ValoriPaginaMesh valoriPagina(MainWindow* win);
    static void fillUserFields(MainWindow* win);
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
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Its bounds widen while a grip or an element is dragged: a drag tells it.
    IscrizioneLimitiMobili m_limitiMobili{this};
    CTipoLucRec* m_pianoFuoriScena = nullptr;
    // Point of grip `indice` (vertex, or row by row for a grid), item coordinates.
    QPointF puntoIndice(int indice) const;
    void impostaPuntoIndice(int indice, QPointF p);
    void rimuoviVertice(int v);
    // The cut line in item coordinates, its ends ordered by x (by y when upright).
    QLineF lineaTaglio(QLineF taglio) const;
    // Hands the triangles, split along `linea`, to the two pieces (an EsitoTaglio).
    int dividiTriangoli(const QLineF& linea, CTipoMeshRec* positivo, CTipoMeshRec* negativo) const;
    // Forgets the index of the vertices by position (rebuilt on the next lookup).
    void invalidaIndice() { m_indiceVertici.clear(); m_verticiIndicizzati = 0; }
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
    QImage m_immagine;
    QRegion m_regioneClip;
    QPointF puntoPressione;
    QPointF posScenaPrecedente;
    // Vertex lookup by position: cells of the plan, each with its vertices in index order.
    QHash<QPair<qint64, qint64>, QList<int>> m_indiceVertici;
    qsizetype m_verticiIndicizzati = 0;
};

#endif // CTIPOMESHREC_H
