// The tessellator calls on GLU: contours are kept until tessTesselate, which runs them
// through one GLU tessellator and collects its triangles into shared vertices and
// index triples.
#include "platform/tess/tesselator.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <GL/glu.h>

#include <QtGlobal>

#include <cmath>
#include <deque>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCoordinate = 3;

} // namespace

// The object behind the opaque handle. GLU gets the addresses of Vertice objects as its vertex
// handles, so these must not move during a run: ingresso does not grow then, and aggiunti is a
// deque, whose push_back leaves existing elements in place.
struct TESStesselator {
    struct Vertice {
        GLdouble xyz[kCoordinate] = {0, 0, 0};
        TESSindex originale = TESS_UNDEF;
    };

    TESSalloc alloc{};
    bool conAlloc = false;
    // Vertices one run may add where edges cross; -1 for no bound.
    int limiteAggiunti = -1;

    // Contours waiting for the next tessellation.
    std::vector<Vertice> ingresso;
    // Where each contour starts in ingresso; it ends where the next one starts.
    std::vector<int> inizioContorni;
    // Set by a rejected contour and kept until tessTesselate has failed once because of it.
    bool contornoNonValido = false;

    // State of one tessellation run, read by the GLU callbacks.
    std::deque<Vertice> aggiunti;
    bool errore = false;
    std::vector<const Vertice*> triangolo;
    // Keyed by address, not by position: a vertex shared by several triangles is written out once.
    std::unordered_map<const Vertice*, TESSindex> indiceUscita;
    int dimensionePoligono = kVerticiTriangolo;
    int dimensioneVertice = kCoordinate;

    // Results.
    std::vector<TESSreal> vertici;
    std::vector<TESSindex> indiciVertici;
    // Holds dimensionePoligono entries for each triangle.
    std::vector<TESSindex> elementi;
    int numeroElementi = 0;

    // Gives a vertex its output index the first time a triangle uses it, so input vertices no
    // triangle touches are left out of the results. With dimensioneVertice 2 just x and y are
    // written.
    TESSindex uscitaDi(const Vertice* v)
    {
        const auto trovato = indiceUscita.find(v);
        if (trovato != indiceUscita.end())
            return trovato->second;
        const auto indice = TESSindex(indiciVertici.size());
        for (int k = 0; k < dimensioneVertice; ++k)
            vertici.push_back(TESSreal(v->xyz[k]));
        indiciVertici.push_back(v->originale);
        indiceUscita.emplace(v, indice);
        return indice;
    }

    void azzeraRisultati()
    {
        vertici.clear();
        indiciVertici.clear();
        elementi.clear();
        numeroElementi = 0;
    }
};

namespace {

TESStesselator* tessDaDati(void* dati)
{
    return static_cast<TESStesselator*>(dati);
}

// The primitive type needs no look: with the edge-flag callback registered it is GL_TRIANGLES.
void GLAPIENTRY suInizio(GLenum, void*) {}

// Registering an edge-flag callback makes GLU hand out independent triangles only.
void GLAPIENTRY suBordo(GLboolean, void*) {}

// GLU hands over one corner at a time; the third completes a triangle and writes it. With polygon
// size 5, output vertices 4, 7 and 9 become 4, 7, 9, TESS_UNDEF, TESS_UNDEF.
void GLAPIENTRY suVertice(void* vertice, void* dati)
{
    TESStesselator* t = tessDaDati(dati);
    if (!vertice) {
        t->errore = true;
        return;
    }
    t->triangolo.push_back(static_cast<const TESStesselator::Vertice*>(vertice));
    if (int(t->triangolo.size()) < kVerticiTriangolo)
        return;
    for (const TESStesselator::Vertice* v : t->triangolo)
        t->elementi.push_back(t->uscitaDi(v));
    for (int k = kVerticiTriangolo; k < t->dimensionePoligono; ++k)
        t->elementi.push_back(TESS_UNDEF);
    ++t->numeroElementi;
    t->triangolo.clear();
}

// Drops corners left without a full triangle, so that they cannot join the next primitive.
void GLAPIENTRY suFine(void* dati)
{
    tessDaDati(dati)->triangolo.clear();
}

// Called where edges cross or vertices merge. The new vertex keeps TESS_UNDEF as its original
// index, and the neighbours and weights GLU offers are not used.
void GLAPIENTRY suUnione(GLdouble coords[kCoordinate], void*[4], GLfloat[4], void** uscita, void* dati)
{
    TESStesselator* t = tessDaDati(dati);
    // With a limit of 2 the third added vertex fails the run; a limit of 0 allows none.
    if (t->limiteAggiunti >= 0 && int(t->aggiunti.size()) >= t->limiteAggiunti)
        t->errore = true; // still hand GLU a vertex so that it can finish safely
    TESStesselator::Vertice v;
    for (int k = 0; k < kCoordinate; ++k)
        v.xyz[k] = coords[k];
    t->aggiunti.push_back(v);
    *uscita = &t->aggiunti.back();
}

// GLU reports errors only through this callback, so the flag is what carries them to the return
// value of tessTesselate.
void GLAPIENTRY suErrore(GLenum codice, void* dati)
{
    qCWarning(logPiattaforma, "Tassellatore: errore GLU %d", int(codice));
    tessDaDati(dati)->errore = true;
}

// GLU's rule constants are positive, which leaves -1 free to mean an unknown rule.
GLdouble regolaGlu(int regola)
{
    switch (regola) {
    case TESS_WINDING_ODD: return GLU_TESS_WINDING_ODD;
    case TESS_WINDING_NONZERO: return GLU_TESS_WINDING_NONZERO;
    case TESS_WINDING_POSITIVE: return GLU_TESS_WINDING_POSITIVE;
    case TESS_WINDING_NEGATIVE: return GLU_TESS_WINDING_NEGATIVE;
    case TESS_WINDING_ABS_GEQ_TWO: return GLU_TESS_WINDING_ABS_GEQ_TWO;
    default: return -1;
    }
}

// GLU takes every callback as one generic pointer type and calls it with the signature its enum
// prescribes. The cast silences the compiler, so a callback's parameters must match its _DATA enum
// exactly.
template <typename F>
_GLUfuncptr richiamo(F funzione)
{
    return reinterpret_cast<_GLUfuncptr>(funzione);
}

} // namespace

TESStesselator* tessNewTess(TESSalloc* alloc)
{
    // Both functions are needed for custom allocation; with either absent the object comes from
    // the heap. Only the object itself goes through memalloc: its containers allocate as usual.
    if (alloc && alloc->memalloc && alloc->memfree) {
        void* memoria = alloc->memalloc(alloc->userData, sizeof(TESStesselator));
        if (!memoria)
            return nullptr;
        auto* t = new (memoria) TESStesselator;
        t->alloc = *alloc;
        t->conAlloc = true;
        // A negative extraVertices counts as 0; with memrealloc present the limit stays at -1,
        // unbounded.
        if (!alloc->memrealloc)
            t->limiteAggiunti = qMax(0, alloc->extraVertices);
        return t;
    }
    return new (std::nothrow) TESStesselator;
}

void tessDeleteTess(TESStesselator* tess)
{
    if (!tess)
        return;
    if (tess->conAlloc) {
        // Copied out first, because the destructor ends the life of the member that holds memfree.
        const TESSalloc alloc = tess->alloc;
        tess->~TESStesselator();
        alloc.memfree(alloc.userData, tess);
        return;
    }
    delete tess;
}

// Copies the coordinates, so the caller's buffer may go after the call. An empty contour is
// skipped without failing the next tessellation.
void tessAddContour(TESStesselator* tess, int size, const void* pointer, int stride, int count)
{
    if (!tess || count <= 0)
        return;
    // Three floats need a stride of at least 12 bytes; a larger one skips whatever lies between
    // vertices.
    if (!pointer || size < 2 || size > kCoordinate || stride < int(size * sizeof(TESSreal))) {
        tess->contornoNonValido = true;
        return;
    }
    tess->inizioContorni.push_back(int(tess->ingresso.size()));
    const auto* byte = static_cast<const unsigned char*>(pointer);
    for (int i = 0; i < count; ++i) {
        const auto* coord = reinterpret_cast<const TESSreal*>(byte + qsizetype(i) * stride);
        TESStesselator::Vertice v;
        // With size 2 the z coordinate keeps its initial 0.
        for (int k = 0; k < size; ++k) {
            if (!std::isfinite(coord[k]))
                tess->contornoNonValido = true;
            v.xyz[k] = coord[k];
        }
        // Indices run on across contours: after an outline of four vertices, the first vertex of a
        // hole is 4.
        v.originale = TESSindex(tess->ingresso.size());
        tess->ingresso.push_back(v);
    }
}

int tessTesselate(TESStesselator* tess, int windingRule, int elementType, int polySize, int vertexSize,
                  const TESSreal* normal)
{
    if (!tess)
        return 0;
    // Cleared before the checks, so a failed call does not leave the results of an earlier one to
    // be read.
    tess->azzeraRisultati();
    const GLdouble regola = regolaGlu(windingRule);
    const bool argomentiValidi = regola >= 0 && elementType == TESS_POLYGONS && polySize >= kVerticiTriangolo
                                 && vertexSize >= 2 && vertexSize <= kCoordinate;
    const bool valido = argomentiValidi && !tess->contornoNonValido && !tess->ingresso.empty();
    if (!argomentiValidi)
        qCWarning(logPiattaforma, "Tassellatore: argomenti non validi");
    // The contours go even when refused; otherwise one bad contour would fail every later call.
    if (!valido) {
        tess->ingresso.clear();
        tess->inizioContorni.clear();
        tess->contornoNonValido = false;
        return 0;
    }

    GLUtesselator* glu = gluNewTess();
    if (!glu)
        return 0;
    tess->aggiunti.clear();
    tess->indiceUscita.clear();
    tess->triangolo.clear();
    tess->errore = false;
    tess->dimensionePoligono = polySize;
    tess->dimensioneVertice = vertexSize;

    // The _DATA variants pass on the pointer given to gluTessBeginPolygon, which is how the
    // callbacks reach this object.
    gluTessCallback(glu, GLU_TESS_BEGIN_DATA, richiamo(suInizio));
    gluTessCallback(glu, GLU_TESS_VERTEX_DATA, richiamo(suVertice));
    gluTessCallback(glu, GLU_TESS_END_DATA, richiamo(suFine));
    gluTessCallback(glu, GLU_TESS_EDGE_FLAG_DATA, richiamo(suBordo));
    gluTessCallback(glu, GLU_TESS_COMBINE_DATA, richiamo(suUnione));
    gluTessCallback(glu, GLU_TESS_ERROR_DATA, richiamo(suErrore));
    gluTessProperty(glu, GLU_TESS_WINDING_RULE, regola);
    gluTessProperty(glu, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
    if (normal)
        gluTessNormal(glu, normal[0], normal[1], normal[2]);
    else
        gluTessNormal(glu, 0, 0, 0);

    gluTessBeginPolygon(glu, tess);
    const int numeroContorni = int(tess->inizioContorni.size());
    for (int c = 0; c < numeroContorni; ++c) {
        const int da = tess->inizioContorni[c];
        // The last contour has no successor and ends with ingresso: starts 0 and 4 with seven
        // vertices give 0 to 3 and 4 to 6.
        const int a = c + 1 < numeroContorni ? tess->inizioContorni[c + 1] : int(tess->ingresso.size());
        gluTessBeginContour(glu);
        // GLU may keep both pointers until gluTessEndPolygon, so ingresso must not change before
        // then.
        for (int i = da; i < a; ++i)
            gluTessVertex(glu, tess->ingresso[i].xyz, &tess->ingresso[i]);
        gluTessEndContour(glu);
    }
    gluTessEndPolygon(glu);
    gluDeleteTess(glu);

    // The contours are used up: the next tessellation starts from new ones.
    const bool riuscito = !tess->errore;
    tess->indiceUscita.clear();
    tess->aggiunti.clear();
    tess->ingresso.clear();
    tess->inizioContorni.clear();
    // Triangles may have been collected before the error came; a partial result is not handed out.
    if (!riuscito)
        tess->azzeraRisultati();
    return riuscito ? 1 : 0;
}

int tessGetVertexCount(TESStesselator* tess)
{
    return tess ? int(tess->indiciVertici.size()) : 0;
}

// Points into the object's own storage: valid until the next tessTesselate or tessDeleteTess. Null
// after a failure, and also after a success that gave no triangles.
const TESSreal* tessGetVertices(TESStesselator* tess)
{
    return tess && !tess->vertici.empty() ? tess->vertici.data() : nullptr;
}

const TESSindex* tessGetVertexIndices(TESStesselator* tess)
{
    return tess && !tess->indiciVertici.empty() ? tess->indiciVertici.data() : nullptr;
}

int tessGetElementCount(TESStesselator* tess)
{
    return tess ? tess->numeroElementi : 0;
}

// Step through it by the polySize of the last run, not by three.
const TESSindex* tessGetElements(TESStesselator* tess)
{
    return tess && !tess->elementi.empty() ? tess->elementi.data() : nullptr;
}
