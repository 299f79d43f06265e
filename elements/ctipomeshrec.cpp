/*
 * Keeps a mesh on the plan, either as a regular grid of point rows or as triangles that index a
 * vertex list, and writes and reads its record. Reading has two stages: the mesh's own fields go
 * into a RecordMesh, where counts and indices are checked, and the mesh takes them only once the
 * element's common block has been read too. The writer and the reader must keep the same field
 * order, with the document series deciding which later fields are present. Bounds and hit shape
 * come from a cached outline, which createClipRegion rebuilds from the points and which has to be
 * refreshed after the geometry changes; deserialize does not do it. The mesh owns its row and
 * triangle records, while its fill and material are pointers found through the window's tables.
 */
#include "elements/ctipomeshrec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/streamcheck.h"
#include "elements/elementicomuni.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "elements/tipotrymesh.h"
#include "styles/ctipofill.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>
#include <QTransform>

#include <memory>
#include <vector>

namespace {
const QString kClasseIfcMesh = QStringLiteral("IfcMember");
// Margin of the bounds while something is dragged.
constexpr qreal kMargineMovimentoMesh = 100;

// Least stream size of the parts of a mesh record (stream version 19).
constexpr qint64 kBytePunto = 2 * streamcheck::kByteDouble;
constexpr qint64 kByteRiga = 2 * streamcheck::kByteInt32;   // point count, height count
// A vertex is stored as a height in one list and a point in another; their sum is the least each
// announced vertex must still occupy.
constexpr qint64 kByteVertice = streamcheck::kByteDouble + kBytePunto;
constexpr qint64 kByteTriangolo = TipoTryMesh::kVertici * streamcheck::kByteInt32;

// Gives the number a record stores for a material: its index in the window, then converted through
// the indiceMateriali list. materialeMeshDaValore undoes the two steps in reverse order, so both
// must use the same list.
qint32 valoreMaterialeMesh(const MainWindow* win, const CTipoMateriale* materiale)
{
    return indicistile::daScrivere(win, &MainWindow::indiceMateriali, indicistile::indiceMateriale(win, materiale));
}

CTipoMateriale* materialeMeshDaValore(const MainWindow* win, qint32 valore)
{
    return indicistile::materialeDaIndice(win, indicistile::daLeggere(win, &MainWindow::indiceMateriali, valore));
}

// A mesh record as read, before anything of it is taken.
struct RecordMesh {
    qint32 tipoMappatura = 0;
    double pendenzaSol = 0;
    double parametroMesh = 0;
    qint16 tipoMesh = CTipoMeshRec::kGridMesh;
    qint32 numPartiX = 0;
    qint32 numPartiY = 0;
    QColor coloreArea;
    // False for a series that stored no opacity; deserialize then leaves the item's opacity as it
    // is instead of applying the default 1.
    bool conOpacita = false;
    double opacita = 1;
    QPointF posizione;
    QTransform trasformazione;
    QPen penna;
    qint32 materiale = 0;
    qint32 indiceFill = 0;
    qint32 tipoFill = 0;
    double quota = 0;
    bool smussa = true;
    // Rows and triangles are held by unique pointers, so a read that fails halfway frees them;
    // deserialize releases them to the mesh on success.
    std::vector<std::unique_ptr<RigaGridQObject>> righe;
    QList<double> ztry;
    QList<QPointF> vertici;
    std::vector<std::unique_ptr<TipoTryMesh>> triangoli;
    QList<QPointF> uv;
    bool bordi = true;
    double z = 0;
};

// Its result is always false, so a reader can report the damage and fail in one return statement.
bool dannoMesh(QDataStream& in, const QString& motivo)
{
    letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged mesh record: %1").arg(motivo));
    return false;
}

// Appends the rows to the record one at a time, each only after its checks. The first row sets the
// length the others must have: after a row of 5 points, a row of 4 is refused.
bool leggiRighe(QDataStream& in, int numRighe, RecordMesh& r)
{
    using namespace streamcheck;
    for (int i = 0; i < numRighe; ++i) {
        auto riga = std::make_unique<RigaGridQObject>();
        QList<QPointF> punti;
        // The polygon was written as a count followed by its points, which is also how a list of
        // points is stored; reading it as a list lets the count be checked first.
        if (!leggiLista(in, punti, kBytePunto, "grid points") || !leggiLista(in, riga->zgrid, kByteDouble, "grid heights"))
            return false;
        riga->poly = QPolygonF(punti);
        // A grid is regular: a height for each point, the same number of points in each row.
        if (riga->zgrid.size() != riga->poly.size())
            return dannoMesh(in, QStringLiteral("row %1 has %2 points and %3 heights")
                                 .arg(i).arg(riga->poly.size()).arg(riga->zgrid.size()));
        if (!r.righe.empty() && riga->poly.size() != r.righe.front()->poly.size())
            return dannoMesh(in, QStringLiteral("row %1 has %2 points, the first row %3")
                                 .arg(i).arg(riga->poly.size()).arg(r.righe.front()->poly.size()));
        r.righe.push_back(std::move(riga));
    }
    return true;
}

// Reads the part that exists only when the mesh has vertices: heights, points, triangle indices
// and, from kSerieUv on, texture coordinates. On false the record is partly filled and must be
// dropped.
bool leggiTriangoli(QDataStream& in, int numVertici, int numTriangoli, int serie, RecordMesh& r)
{
    using namespace streamcheck;
    if (!leggiLista(in, r.ztry, kByteDouble, "vertex heights") || !leggiLista(in, r.vertici, kBytePunto, "vertices"))
        return false;
    // Each list carries its own count besides the announced one. All must agree, since the index
    // check below relies on the announced number.
    if (r.ztry.size() != numVertici || r.vertici.size() != numVertici)
        return dannoMesh(in, QStringLiteral("%1 vertices announced, %2 points and %3 heights stored")
                             .arg(numVertici).arg(r.vertici.size()).arg(r.ztry.size()));
    if (!conteggioPlausibile(in, numTriangoli, kByteTriangolo, "triangles"))
        return false;
    for (int i = 0; i < numTriangoli; ++i) {
        auto triangolo = std::make_unique<TipoTryMesh>();
        for (int& indice : triangolo->pointIndices) {
            qint32 letto = 0;
            in >> letto;
            // Checked at each index because a failed read yields 0, which would otherwise pass as
            // a valid reference to the first vertex.
            if (in.status() != QDataStream::Ok)
                return false;
            // With 4 vertices the valid indices are 0 to 3; a 4 would point past the end of the
            // list.
            if (letto < 0 || letto >= numVertici)
                return dannoMesh(in, QStringLiteral("triangle %1 names vertex %2 of %3").arg(i).arg(letto).arg(numVertici));
            indice = letto;
        }
        r.triangoli.push_back(std::move(triangolo));
    }
    if (serie >= CTipoMeshRec::kSerieUv) {
        if (!leggiLista(in, r.uv, kBytePunto, "texture coordinates"))
            return false;
        // Texture coordinates are optional, but when present there is one for each vertex.
        if (!r.uv.isEmpty() && r.uv.size() != numVertici)
            return dannoMesh(in, QStringLiteral("%1 texture coordinates for %2 vertices").arg(r.uv.size()).arg(numVertici));
    }
    return true;
}

// Reads the mesh's own fields (everything before the common block).
bool leggiRecord(QDataStream& in, int serie, RecordMesh& r)
{
    using namespace streamcheck;
    in >> r.tipoMappatura >> r.pendenzaSol >> r.parametroMesh >> r.tipoMesh >> r.numPartiX >> r.numPartiY
        >> r.coloreArea;
    // An older series has no opacity at this place; reading one anyway would take bytes of the
    // position and shift all the fields after it.
    r.conOpacita = serie >= CTipoMeshRec::kSerieOpacita;
    if (r.conOpacita)
        in >> r.opacita;
    in >> r.posizione;
    letturaFlusso::leggiTrasformazionePiana(in, r.trasformazione);
    if (in.status() != QDataStream::Ok || !letturaGrafica::leggiPenna(in, r.penna))
        return false;
    in >> r.materiale >> r.indiceFill >> r.tipoFill >> r.quota >> r.smussa;
    qint32 numRighe = 0, numVertici = 0, numTriangoli = 0;
    in >> numRighe >> numVertici >> numTriangoli;
    // The counts mean something only if they were really read, so the status is tested before they
    // are used.
    if (in.status() != QDataStream::Ok)
        return false;
    if (r.tipoMesh != CTipoMeshRec::kGridMesh && r.tipoMesh != CTipoMeshRec::kTriMesh)
        return dannoMesh(in, QStringLiteral("unknown kind %1").arg(r.tipoMesh));
    // A count that cannot fit in the bytes left is refused before the loops start allocating rows.
    if (!conteggioPlausibile(in, numRighe, kByteRiga, "grid rows")
        || !conteggioPlausibile(in, numVertici, kByteVertice, "vertices"))
        return false;
    // A mesh without vertices stores its triangle count and no triangles: the count is
    // checked against the bytes left only where triangles follow.
    if (numTriangoli < 0)
        return dannoMesh(in, QStringLiteral("negative triangle count %1").arg(numTriangoli));
    if (!leggiRighe(in, numRighe, r))
        return false;
    // Mirrors serialize, which writes neither heights, triangles nor texture coordinates when
    // there are no vertices.
    if (numVertici > 0 && !leggiTriangoli(in, numVertici, numTriangoli, serie, r))
        return false;
    in >> r.bordi;
    if (!letturaGrafica::leggiPenna(in, r.penna))
        return false;
    in >> r.z;
    return in.status() == QDataStream::Ok;
}
}

// ---- construction ------------------------------------------------------------------------

CTipoMeshRec::CTipoMeshRec(QGraphicsItem* parent, MainWindow* win, int kind)
    : CTipiElementi(nullptr)
    , QGraphicsItem(parent)
{
    inizializza();
    setMyDocument(win);
    m_tipoMesh = short(kind);
    numPartiX = kPartiDefault;
    numPartiY = kPartiDefault;
}

// Copies the source through its record. A null source gives an empty mesh that has only its
// parent.
CTipoMeshRec::CTipoMeshRec(CTipoMeshRec* sorgente, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsItem(nullptr)
{
    inizializza();
    if (sorgente) {
        // The window comes before the copy because deserialize takes the series and the fill and
        // material tables from it.
        setMyDocument(sorgente->myDocument());
        copiaInMemoria(sorgente, this, "CTipoMeshRec");
    }
    // The parent is set after the copy, so the fields are taken while the item is still on its
    // own.
    setParentItem(parent);
    setFlag(ItemSendsGeometryChanges, true);
}

CTipoMeshRec::~CTipoMeshRec()
{
    // The graphics item deletes its children itself; a mesh still in a scene is a sign
    // that someone bypassed the soft deletion. Its records are its own either way.
    if (scene())
        qCDebug(logElementi) << "Dtor mesh con scene!";
    liberaGeometria();
}

void CTipoMeshRec::inizializza()
{
    setClasseIFC(kClasseIfcMesh);
    setFlag(ItemSendsGeometryChanges, true);
}

// Deletes the owned rows and triangles and empties both lists, so a second call finds nothing to
// delete. Heights, vertices, texture coordinates and the outline stay: a caller that loads new
// geometry must replace them too.
void CTipoMeshRec::liberaGeometria()
{
    qDeleteAll(triMesh);
    triMesh.clear();
    qDeleteAll(m_rigaGrid);
    m_rigaGrid.clear();
}

// ---- graphics item -----------------------------------------------------------------------

QRectF CTipoMeshRec::boundingRect() const
{
    // While something is dragged the mesh may be redrawn around the moving grips.
    const MainWindow* win = myDocument();
    const auto* scena = dynamic_cast<const Scene*>(scene());
    // The margin is added on each side: an outline of 200 by 50 gives bounds of 400 by 250. A
    // scene that asks for limits at the outline gets the plain rectangle.
    if (win && win->m_movingHandle && !(scena && scena->limitiAlContorno()))
        return pathContorno.boundingRect().adjusted(-kMargineMovimentoMesh, -kMargineMovimentoMesh,
                                                    kMargineMovimentoMesh, kMargineMovimentoMesh);
    return pathContorno.boundingRect();
}

// The layer kept in m_pianoFuoriScena answers only for a mesh without a parent. With a parent, or
// when none is kept, the common element code decides.
CTipoLucRec* CTipoMeshRec::getLayer()
{
    return parentItem() || !m_pianoFuoriScena ? CTipiElementi::getLayer() : m_pianoFuoriScena;
}

// The outline is the rectangle around the points, so a click in an empty corner of a triangular
// mesh still hits it.
QPainterPath CTipoMeshRec::shape() const
{
    return pathContorno;
}

// Rebuilds the outline from the points in use, marks the cached picture stale and asks for a
// repaint. Points (0,0), (4,1) and (2,3) give the rectangle from (0,0) to (4,3).
void CTipoMeshRec::createClipRegion()
{
    // The limits start inverted so that the first point replaces all four; if they are still
    // inverted at the end, no point was found.
    qreal minX = _MAX_REAL_, minY = _MAX_REAL_, maxX = -_MAX_REAL_, maxY = -_MAX_REAL_;
    auto includi = [&](QPointF p) {
        minX = qMin(minX, p.x());
        minY = qMin(minY, p.y());
        maxX = qMax(maxX, p.x());
        maxY = qMax(maxY, p.y());
    };
    // For triangles only the vertices they name count, so an unused vertex does not widen the
    // outline.
    if (m_tipoMesh == kTriMesh) {
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            for (int indice : t->pointIndices) {
                if (indice >= 0 && indice < vertici.size())
                    includi(vertici.at(indice));
            }
        }
    } else {
        for (const RigaGridQObject* riga : qAsConst(m_rigaGrid)) {
            for (const QPointF& p : riga->poly)
                includi(p);
        }
    }
    // Must come before the outline changes: boundingRect reads it, and the scene has to be told
    // while the old bounds still hold.
    prepareGeometryChange();
    pathContorno = QPainterPath();
    poligonoContorno.clear();
    // An empty mesh keeps no outline rather than an inverted rectangle of 1e99 sides,
    // which would stretch the scene's bounds.
    if (minX <= maxX && minY <= maxY) {
        const QRectF rettangolo(QPointF(minX, minY), QPointF(maxX, maxY));
        pathContorno.addRect(rettangolo);
        poligonoContorno = QPolygonF(rettangolo);
    }
    immagineAggiornata = false;
    invalidaIndice();
    update();
}

// ---- accessors -------------------------------------------------------------------------------

void CTipoMeshRec::setColoreArea(const QColor& colore)
{
    m_coloreArea = colore;
    immagineAggiornata = false;
}

// Stores the index in every case, but changes the fill only for undefined, which clears it, or
// when the table returns one. A kind outside bitmap..gradiente, a missing window or a failed
// lookup keeps the previous fill.
void CTipoMeshRec::setIndexFill(int index, typefill tipo)
{
    immagineAggiornata = false;
    m_indexFill = index;
    if (tipo == undefined) {
        m_fill = nullptr;
        return;
    }
    if (tipo < bitmap || tipo > gradiente)
        return;
    MainWindow* win = myDocument();
    if (!win) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoMeshRec::setIndexFill: no window holds the fill tables";
        return;
    }
    if (CTipoFill* f = win->fillDaTabella(tipo, index))
        m_fill = f;
}

// Leaves m_indexFill alone; with a window, serialize asks the fill itself for its index. The
// mesh's destructor does not delete the fill.
void CTipoMeshRec::setfill(CTipoFill* fill)
{
    m_fill = fill;
    immagineAggiornata = false;
}

int CTipoMeshRec::tipoFill() const
{
    return m_fill ? m_fill->tipo() : undefined;
}

// ---- record -------------------------------------------------------------------------------------

void CTipoMeshRec::serialize(QDataStream& out)
{
    MainWindow* win = myDocument();
    // The casts fix the stored width of each number, which must match the types in RecordMesh. The
    // opacity is written without a condition, as only older series lack it.
    out << qint32(tipoMappatura) << pendenzaSol << parametroMesh << qint16(m_tipoMesh) << qint32(numPartiX)
        << qint32(numPartiY) << m_coloreArea << double(opacity()) << pos() << transform() << m_pen;
    out << valoreMaterialeMesh(win, m_materiale);

    qint32 indiceFill = 0, tipo = undefined;
    if (m_fill) {
        tipo = m_fill->tipo();
        // The record names the fill the mesh holds, found in its table.
        indiceFill = win ? m_fill->indiceFill(win) : m_indexFill;
        // A negative index means the fill was not found. The kind is cleared together with the
        // index, otherwise a reader would look up entry 0 of that kind's table.
        if (indiceFill < 0) {
            AVVISO_UNA_VOLTA(logElementi, 0)
                << "CTipoMeshRec::serialize: the mesh's fill is in no table of the window; stored as none";
            indiceFill = 0;
            tipo = undefined;
        } else {
            indiceFill = indicistile::fillDaScrivere(win, tipo, indiceFill);
        }
    }
    out << indiceFill << tipo;

    out << m_meshQuota << smussaSuperficie;
    // The three counts precede the data so that the reader can check them before it builds
    // anything.
    out << qint32(m_rigaGrid.size()) << qint32(vertici.size()) << qint32(triMesh.size());
    for (const RigaGridQObject* riga : qAsConst(m_rigaGrid))
        out << riga->poly << riga->zgrid;
    if (!vertici.isEmpty()) {
        out << ztry << vertici;
        for (const TipoTryMesh* t : qAsConst(triMesh)) {
            for (int indice : t->pointIndices)
                out << qint32(indice);
        }
        out << uv;
    }
    out << bordiVisibili() << m_pen << zValueRegistrato(this);
    // The lists are emptied first so that the print flag is the first boolean, where deserialize
    // looks for it; the common block written next carries them.
    svuotaListeRecord(*this);
    listaBool.append(invisibileInStamoa());
    CTipiElementi::serialize(out);
}

void CTipoMeshRec::deserialize(QDataStream& in)
{
    MainWindow* win = myDocument();
    // Without a window the record is read as one of the current document series, as for a mesh
    // that belongs to no open file.
    const int serie = win ? win->fileVersion() : serieDocumento;
    RecordMesh r;
    if (!leggiRecord(in, serie, r)) {
        qCWarning(logElementi) << "CTipoMeshRec::deserialize: damaged mesh record" << letturaFlusso::posizione(in);
        return;
    }
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoMeshRec::deserialize: damaged common block of a mesh"
                               << letturaFlusso::posizione(in);
        return;
    }

    // Position and transform are set with geometry notifications off, so itemChange is not called
    // for a half-loaded mesh. The saved flags are put back at the end.
    const GraphicsItemFlags flagPrima = flags();
    setFlag(ItemSendsGeometryChanges, false);
    tipoMappatura = r.tipoMappatura;
    pendenzaSol = r.pendenzaSol;
    parametroMesh = r.parametroMesh;
    m_tipoMesh = r.tipoMesh;
    numPartiX = r.numPartiX;
    numPartiY = r.numPartiY;
    m_coloreArea = r.coloreArea;
    if (r.conOpacita)
        setOpacity(r.opacita);
    setPos(r.posizione);
    setTransform(r.trasformazione);
    m_materiale = materialeMeshDaValore(win, r.materiale);

    // A negative kind is none; a negative index (a fill the file did not list) is no fill.
    qint32 tipo = qMax<qint32>(r.tipoFill, undefined);
    qint32 indice = r.indiceFill;
    if (indice < 0) {
        indice = 0;
        tipo = undefined;
    }
    // Indices go through the file's own list only while salvaApriOggetto is set; otherwise, or
    // when the kind has no list, the stored index is used directly.
    const indicistile::ListaFile lista = win && win->salvaApriOggetto ? indicistile::listaRiempimenti(tipo) : nullptr;
    if (tipo > gradiente) {
        // A kind this program does not know names no table: the fill stays as it is.
        m_indexFill = indice;
    } else if (lista) {
        // A negative result means the file's entry has no counterpart, and the mesh keeps the fill
        // it had.
        const int tradotto = indicistile::daLeggere(win, lista, indice);
        if (tradotto >= 0)
            setIndexFill(tradotto, typefill(tipo));
    } else {
        setIndexFill(indice, typefill(tipo));
    }

    m_meshQuota = r.quota;
    smussaSuperficie = r.smussa;
    // The old records go first: the loops below append, so without this the new rows and triangles
    // would be added to the previous ones.
    liberaGeometria();
    // release hands each row over to m_rigaGrid, and from here liberaGeometria is what deletes it.
    for (auto& riga : r.righe)
        m_rigaGrid.append(riga.release());
    ztry = r.ztry;
    vertici = r.vertici;
    for (auto& triangolo : r.triangoli)
        triMesh.append(triangolo.release());
    uv = r.uv;
    setBordiVisibili(r.bordi);
    // The second pen is the one kept, as it was stored.
    m_pen = r.penna;
    alzaZValue();
    // The common block has filled listaBool by now. A record with an empty list leaves the mesh
    // printable.
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.first());
    immagineAggiornata = false;
    setFlags(flagPrima);
}

// ---- copies ----------------------------------------------------------------------------------------

CTipiElementi* CTipoMeshRec::clone(CTipiElementi* sorgente)
{
    auto* mesh = dynamic_cast<CTipoMeshRec*>(sorgente);
    if (!mesh) {
        qCWarning(logElementi) << "CTipoMeshRec::clone: the source is not a mesh";
        return nullptr;
    }
    return copiaInMemoria(mesh, this, "CTipoMeshRec::clone") ? this : nullptr;
}

CTipiElementi* CTipoMeshRec::newclone()
{
    auto* copia = nuovaCopia(this);
    // The outline is not part of the record, so the copy has to compute its own before it has
    // bounds and can be picked.
    copia->createClipRegion();
    return copia;
}
