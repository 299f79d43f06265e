/*
 * Builds polygon elements, copies them together with their holes, and derives their rounded
 * outline. A copy is made either member by member in the copying constructor, which calls itself
 * for the holes, or through copiaInMemoria in clone, which passes eliminaFori along to clear the
 * old ones. Holes are ordinary child items, so the code finds them by filtering childItems on the
 * polygon type. selectionPolygon and m_path are stored beside the polygon and do not follow
 * setPolygon, so code that changes the outline also has to call createSelectionPolygon and, for a
 * rounded outline, createSmothedPath.
 */
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/xgeometriaunit.h"
#include "elements/elementicomuni.h"
#include "styles/ctipofill.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace {
constexpr qreal kMeta = 0.5;

QPointF puntoMedio(QPointF a, QPointF b)
{
    return (a + b) * kMeta;
}
}

// ---- construction ------------------------------------------------------------------------

CTipoSolSpezRec::CTipoSolSpezRec(QGraphicsItem* parent, MainWindow* win)
    : CTipiElementi(nullptr)
    , QGraphicsPolygonItem(parent)
{
    impostaDefault();
    setMyDocument(win);
}

CTipoSolSpezRec::CTipoSolSpezRec(const QPolygonF& polygon, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsPolygonItem(polygon, parent)
{
    impostaDefault();
    // Keeps mz parallel to the polygon, one height per vertex: four points give four zeros.
    for (qsizetype i = 0; i < polygon.size(); ++i)
        mz.append(0);
}

CTipoSolSpezRec::CTipoSolSpezRec(CTipoSolSpezRec* source, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsPolygonItem(parent)
{
    // Defaults come first, so a null source still leaves a usable, empty polygon; with a source,
    // the setters below overwrite them.
    impostaDefault();
    if (!source)
        return;
    setPolygon(source->polygon());
    setPosNoSignal(source->pos());
    m_riservatoReale = source->m_riservatoReale;
    m_spessore = source->m_spessore;
    selectionPolygon = source->selectionPolygon;
    setCodice(source->codice());
    // A slab drawn from the page's template, or a copy standing in for one, is counted
    // by the take-off as its source is.
    setCategoria(source->categoria());
    setInsieme(source->insieme());
    setTipoDiComputazione(source->tipoDiComputazione());
    setPen(source->pen());
    setBrush(source->brush());
    setTransform(source->transform());
    setZValue(source->zValue());
    setOpacity(source->opacity());
    m_chiuso = source->m_chiuso;
    m_coloreArea = source->m_coloreArea;
    // The fill, the materials and the build-up are shared with the source as plain pointers. The
    // destructor frees none of them.
    m_fill = source->fill();
    m_indexFill = source->m_indexFill;
    mz = source->mz;
    setMyDocument(source->myDocument());
    m_isHole = source->m_isHole;
    m_isSimple = source->m_isSimple;
    m_arrotonda = source->m_arrotonda;
    m_coeffArrotondamento = source->m_coeffArrotondamento;
    m_spessoreSolaio = source->m_spessoreSolaio;
    m_tipoLineaIndex = source->m_tipoLineaIndex;
    // The path has to be duplicated: each element deletes its own m_path, so a shared pointer
    // would be freed twice.
    if (source->m_path)
        m_path = new QPainterPath(*source->m_path);
    m_quota = source->m_quota;
    m_pendenzaSol = source->m_pendenzaSol;
    m_tipoPendenza = source->m_tipoPendenza;
    m_parteVisibile = source->m_parteVisibile;
    m_smussa = source->m_smussa;
    m_solaioMat = source->m_solaioMat;
    // Read through tipo3D(), so a stored kind outside the range becomes solaio in the copy instead
    // of being carried over.
    m_tipo3D = source->tipo3D();
    m_listCountour = source->m_listCountour;
    setClasseIFC(source->classeIFC());
    m_tipologia = source->m_tipologia;
    bordiVisibili = source->bordiVisibili;
    setVisibileSoloInStampa(source->visibileSoloInStampa());
    setInvisibileInStampa(source->invisibileInStamoa());
    // A copy of a roof keeps its slope rule, its background and its build-up.
    m_complanare = source->m_complanare;
    setSfondoOpaco(source->sfondoOpaco());
    m_stratigrafiaSolaio = source->m_stratigrafiaSolaio;
    // Holes, recursively; a deleted hole is waiting for its undo and is not part of
    // what the user sees, so the copy does not bring it back.
    const auto figli = source->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_POLYGON))
            continue;
        // The new hole is not stored anywhere: passing this as parent makes it a child item, which
        // the graphics item deletes with its parent. The recursion ends at a hole that has no
        // holes.
        auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio);
        if (foro && !foro->deleted())
            new CTipoSolSpezRec(foro, this);
    }
}

void CTipoSolSpezRec::impostaDefault()
{
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    // A cosmetic pen keeps its width on screen at every zoom.
    penna.setCosmetic(true);
    setPen(penna);
    selectionPolygon = polygon();
    // Without this flag Qt does not report position changes to itemChange.
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsMovable, false);
    setClasseIFC(QStringLiteral("IfcSlab"));
    setVisibileSoloInStampa(false);
    setInvisibileInStampa(false);
}

CTipoSolSpezRec::~CTipoSolSpezRec()
{
    // The graphics item deletes its children (holes, grips, labels) itself; an element
    // still in a scene is a sign that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor SolSpe con scene!";
    delete m_path;
    m_path = nullptr;
}

// ---- copies --------------------------------------------------------------------------------

CTipiElementi* CTipoSolSpezRec::clone(CTipiElementi* sorgente)
{
    // The cast gives null for a null source as well as for another kind of element; both return
    // before anything in this element has changed.
    auto* poligono = dynamic_cast<CTipoSolSpezRec*>(sorgente);
    if (!poligono) {
        qCWarning(logElementi) << "CTipoSolSpezRec::clone: the source is not a polygon solid";
        return nullptr;
    }
    // Reading the source's holes adds them as children: the ones this element had go.
    copiaInMemoria(poligono, this, "CTipoSolSpezRec::clone", [this] { eliminaFori(); });
    return this;
}

CTipiElementi* CTipoSolSpezRec::newclone()
{
    auto* copia = nuovaCopia(this);
    copia->createSelectionPolygon();
    return copia;
}

void CTipoSolSpezRec::eliminaFori()
{
    // childItems returns a list of its own, so deleting children inside the loop does not disturb
    // the iteration. Holes marked as deleted go too, unlike in foriDaScrivere.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_POLYGON))
            continue;
        // removeItem hands ownership back to the caller, hence the delete below. Leaving the scene
        // first also keeps the destructor from logging an element that is still in one.
        if (figlio->scene())
            figlio->scene()->removeItem(figlio);
        delete figlio;
    }
}

QList<CTipoSolSpezRec*> CTipoSolSpezRec::foriDaScrivere() const
{
    QList<CTipoSolSpezRec*> fori;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_POLYGON))
            continue;
        auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio);
        if (foro && !foro->deleted())
            fori.append(foro);
    }
    return fori;
}

// ---- element operations ---------------------------------------------------------------------

void CTipoSolSpezRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoSolSpezRec::setColorItem(QColor colore)
{
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

QColor CTipoSolSpezRec::getColor() const
{
    return pen().color();
}

tipoSolido CTipoSolSpezRec::tipo3D()
{
    if (m_tipo3D < dueDim || m_tipo3D > tetto)
        return solaio;
    return tipoSolido(m_tipo3D);
}

// ---- accessors ----------------------------------------------------------------------------------

void CTipoSolSpezRec::setChiuso(bool chiuso)
{
    m_chiuso = chiuso;
    // Open and closed outlines round differently at their ends, so the path is rebuilt here.
    // setArrotonda and setCoeffArrotondamento do not rebuild it; their callers do that themselves.
    if (m_arrotonda)
        createSmothedPath();
}

void CTipoSolSpezRec::setIndexFill(int index, int kind)
{
    // The index is stored before any check, so it changes even when the kind is refused or no
    // window is set and m_fill stays as it was.
    m_indexFill = index;
    if (kind == undefined) {
        m_fill = nullptr;
        return;
    }
    if (kind < bitmap || kind > gradiente || !myDocument())
        return;
    // A null result from the table keeps the previous fill.
    if (CTipoFill* voce = myDocument()->fillDaTabella(kind, index))
        m_fill = voce;
}

int CTipoSolSpezRec::tipoFill() const
{
    return m_fill ? m_fill->tipo() : int(undefined);
}

bool CTipoSolSpezRec::parteVisibile(int parte) const
{
    // The range test must come before the cast: -1 would turn into a huge index and at() would
    // throw. A part outside 0 to 2 reads as not visible, and the setter ignores it.
    return parte >= 0 && parte < kNumParti && m_parteVisibile.at(std::size_t(parte));
}

void CTipoSolSpezRec::setParteVisibile(int parte, bool visibile)
{
    if (parte >= 0 && parte < kNumParti)
        m_parteVisibile.at(std::size_t(parte)) = visibile;
}

CTipoMateriale* CTipoSolSpezRec::solaioMat(int parte) const
{
    return parte >= 0 && parte < kNumParti ? m_solaioMat.at(std::size_t(parte)) : nullptr;
}

void CTipoSolSpezRec::setSolaioMat(int parte, CTipoMateriale* materiale)
{
    if (parte >= 0 && parte < kNumParti)
        m_solaioMat.at(std::size_t(parte)) = materiale;
}

void CTipoSolSpezRec::createSelectionPolygon()
{
    selectionPolygon = polygon();
    update();
}

// ---- geometry ------------------------------------------------------------------------------------

QPainterPath* CTipoSolSpezRec::createSmothedPath()
{
    const QPolygonF punti = polygon();
    const qsizetype n = punti.size();
    if (n == 0)
        return m_path;
    // With k 0.5, a curve from (0,0) around corner (10,0) to (10,10) gets control points (5,0) and
    // (10,5). With k 0 the control points fall on the ends and the curve is straight; with k 1
    // both sit on the corner.
    const qreal k = m_coeffArrotondamento;
    // Each corner becomes a cubic between the midpoints of its two sides, pulled
    // towards the corner by k.
    auto curvaAttorno = [k](QPainterPath& percorso, QPointF angolo, QPointF fine) {
        // Each curve starts where the previous one ended, so the moveTo below must come first and
        // the corners must be added in order.
        const QPointF inizio = percorso.currentPosition();
        percorso.cubicTo(inizio + (angolo - inizio) * k, fine + (angolo - fine) * k, fine);
    };
    auto* nuovo = new QPainterPath;
    const bool chiuso = m_chiuso && n > 1;
    // A closed outline starts halfway along its first side, so that vertex 0 can be rounded last;
    // an open one starts exactly on vertex 0.
    nuovo->moveTo(chiuso ? puntoMedio(punti.at(0), punti.at(1)) : punti.at(0));
    // Step i rounds vertex i - 1. With four open points, the first curve goes round point 1 to the
    // middle of side 1-2, and the second round point 2 to point 3 itself.
    for (qsizetype i = 2; i < n; ++i) {
        const bool ultimoAperto = !chiuso && i == n - 1;
        curvaAttorno(*nuovo, punti.at(i - 1), ultimoAperto ? punti.at(i) : puntoMedio(punti.at(i - 1), punti.at(i)));
    }
    if (chiuso) {
        // Two corners remain on a closed outline: the last vertex and vertex 0. The second curve
        // ends at the starting midpoint and closes the loop.
        curvaAttorno(*nuovo, punti.at(n - 1), puntoMedio(punti.at(n - 1), punti.at(0)));
        curvaAttorno(*nuovo, punti.at(0), puntoMedio(punti.at(0), punti.at(1)));
    }
    // Pointers obtained earlier from path() are invalid from here on. The returned path still
    // belongs to the element.
    delete m_path;
    m_path = nuovo;
    return m_path;
}
