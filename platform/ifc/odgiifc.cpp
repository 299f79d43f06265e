/*
 * Turns the shells of a composed file into triangles that turn as their faces do, with traits set
 * ahead of them. The device updates its views; each view passes itself to the composition as the
 * receiver of shells, and for each shell sets the traits before calling the simplifier. The
 * simplifier splits the index list into faces with their holes and sends the triangles to
 * polygonOut. A view needs its context and simplifier before update, which setupActiveLayoutViews
 * provides.
 */
#include "platform/ifc/odgiifc.h"

#include "platform/tess/tesselator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A face whose normal is shorter than this (relative to its size squared) has no area.
constexpr double kAreaNulla = 1e-18;

// Newell's method: summing over the edges gives a normal twice as long as the ring's area, also
// for concave or slightly bent rings. A unit square run counterclockwise in the XY plane gives (0,
// 0, 2).
OdGeVector3d normaleNewell(const OdGePoint3d* vertici, const std::vector<int>& anello)
{
    OdGeVector3d n;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const OdGePoint3d& a = vertici[anello[i]];
        const OdGePoint3d& b = vertici[anello[(i + 1) % anello.size()]];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Each corner must turn the way the normal says. A straight corner gives zero and fails too, which
// sends the face to the tessellator.
bool convesso(const OdGePoint3d* vertici, const std::vector<int>& anello, const OdGeVector3d& normale)
{
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const OdGePoint3d& a = vertici[anello[i]];
        const OdGePoint3d& b = vertici[anello[(i + 1) % anello.size()]];
        const OdGePoint3d& c = vertici[anello[(i + 2) % anello.size()]];
        if ((b - a).crossProduct(c - b).dotProduct(normale) <= 0)
            return false;
    }
    return true;
}

// Frees the tessellator on every way out of triangolaFaccia, early returns included.
struct TessellatoreGuardato {
    TESStesselator* t = tessNewTess(nullptr);
    ~TessellatoreGuardato()
    {
        if (t)
            tessDeleteTess(t);
    }
};

} // namespace

void OdGiGeometrySimplifier::polylineProc(int numPoints, const OdGePoint3d* vertexList)
{
    polylineOut(numPoints, vertexList);
}

void OdGiGeometrySimplifier::polygonProc(int numPoints, const OdGePoint3d* vertexList)
{
    if (numPoints < 3 || !vertexList)
        return;
    std::vector<std::vector<int>> anelli(1, std::vector<int>(std::size_t(numPoints)));
    for (int i = 0; i < numPoints; ++i)
        anelli.front()[std::size_t(i)] = i;
    triangolaFaccia(vertexList, numPoints, anelli);
}

void OdGiGeometrySimplifier::shellProc(int numVertices, const OdGePoint3d* vertexList, int faceListSize,
                                       const int* faceList)
{
    if (!vertexList || !faceList)
        return;
    std::vector<std::vector<int>> anelli;
    // A face is triangulated only when the next outer ring or the end of the list shows that no
    // more holes follow.
    auto chiudiFaccia = [&]() {
        if (!anelli.empty())
            triangolaFaccia(vertexList, numVertices, anelli);
        anelli.clear();
    };
    int k = 0;
    // For 4,0,1,2,3,-3,4,5,6 k goes 0, 5, 9: an outer ring of four corners, then its hole of
    // three.
    while (k < faceListSize) {
        const int conteggio = faceList[k];
        const int n = std::abs(conteggio);
        // After a zero count or one that runs past the end, the start of the next face is unknown,
        // so reading stops. Faces read before it are still drawn.
        if (n == 0 || k + 1 + n > faceListSize) {
            ++m_facceScartate;
            break;
        }
        std::vector<int> anello(faceList + k + 1, faceList + k + 1 + n);
        const bool entro = std::all_of(anello.begin(), anello.end(), [numVertices](int i) { return i >= 0 && i < numVertices; });
        // Closing comes before the range check: were a bad outer ring skipped first, its holes
        // would join the previous face. With anelli empty they are dropped along with it.
        if (conteggio > 0)
            chiudiFaccia();
        if (!entro)
            ++m_facceScartate;
        else if (conteggio > 0 || !anelli.empty())
            anelli.push_back(std::move(anello));
        k += 1 + n;
    }
    chiudiFaccia();
}

void OdGiGeometrySimplifier::polylineOut(int, const OdGePoint3d*) {}

void OdGiGeometrySimplifier::polygonOut(int, const OdGePoint3d*, const OdGeVector3d*) {}

// The first ring is the outline, the others its holes; the indices must be in range, which the
// callers see to. Triangles and convex quads are emitted directly, and everything else goes
// through the tessellator.
void OdGiGeometrySimplifier::triangolaFaccia(const OdGePoint3d* vertici, int numVertici,
                                             const std::vector<std::vector<int>>& anelli)
{
    (void)numVertici;
    const std::vector<int>& esterno = anelli.front();
    if (esterno.size() < 3) {
        ++m_facceScartate;
        return;
    }
    OdGeVector3d normale = normaleNewell(vertici, esterno);
    // The greatest distance from the first corner scales the area test: at 1000 units the limit is
    // 1e-12, and for faces up to 1 unit it stays 1e-18. Passing it also means normalize has a
    // length to divide by.
    double lato = 0;
    for (int i : esterno)
        lato = std::max(lato, vertici[i].distanceTo(vertici[esterno.front()]));
    if (normale.length() <= kAreaNulla * std::max(1.0, lato * lato)) {
        ++m_facceScartate;
        return;
    }
    normale.normalize();
    OdGePoint3d triangolo[3];
    auto emetti = [&](const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) {
        triangolo[0] = a;
        // Each triangle turns as its face does.
        if ((b - a).crossProduct(c - a).dotProduct(normale) >= 0) {
            triangolo[1] = b;
            triangolo[2] = c;
        } else {
            triangolo[1] = c;
            triangolo[2] = b;
        }
        // All triangles of a face carry the normal of its outer ring, even where the ring is not
        // quite flat.
        polygonOut(3, triangolo, &normale);
    };
    if (anelli.size() == 1 && esterno.size() == 3) {
        emetti(vertici[esterno[0]], vertici[esterno[1]], vertici[esterno[2]]);
        return;
    }
    // Convexity keeps the diagonal from corner 0 to corner 2 inside the quad; in a concave one it
    // could fall outside.
    if (anelli.size() == 1 && esterno.size() == 4 && convesso(vertici, esterno, normale)) {
        emetti(vertici[esterno[0]], vertici[esterno[1]], vertici[esterno[2]]);
        emetti(vertici[esterno[0]], vertici[esterno[2]], vertici[esterno[3]]);
        return;
    }
    // The tessellator works in floats: coordinates relative to the face keep their precision,
    // and the corners it does not add come back exact through their input index.
    TessellatoreGuardato tess;
    if (!tess.t) {
        ++m_facceScartate;
        return;
    }
    const OdGePoint3d origine = vertici[esterno.front()];
    // Corners are listed in the order they are added, across all rings, to match the tessellator's
    // input indices: after an outline of four, the first hole corner is 4.
    std::vector<const OdGePoint3d*> ingresso;
    std::vector<TESSreal> coordinate;
    for (const std::vector<int>& anello : anelli) {
        coordinate.clear();
        for (int i : anello) {
            ingresso.push_back(&vertici[i]);
            coordinate.push_back(TESSreal(vertici[i].x - origine.x));
            coordinate.push_back(TESSreal(vertici[i].y - origine.y));
            coordinate.push_back(TESSreal(vertici[i].z - origine.z));
        }
        tessAddContour(tess.t, 3, coordinate.data(), int(3 * sizeof(TESSreal)), int(anello.size()));
    }
    const TESSreal n[3] = {TESSreal(normale.x), TESSreal(normale.y), TESSreal(normale.z)};
    // With the odd rule a hole stays empty whichever way its ring runs: inside it the winding is 0
    // or 2, both even.
    if (!tessTesselate(tess.t, TESS_WINDING_ODD, TESS_POLYGONS, 3, 3, n)) {
        ++m_facceScartate;
        return;
    }
    const TESSreal* uscita = tessGetVertices(tess.t);
    const TESSindex* indici = tessGetVertexIndices(tess.t);
    const TESSindex* elementi = tessGetElements(tess.t);
    // A vertex the tessellator made, as where edges cross, has no input index; its position is the
    // float result moved back by the origin.
    auto vertice = [&](TESSindex k) {
        if (indici[k] != TESS_UNDEF && std::size_t(indici[k]) < ingresso.size())
            return *ingresso[std::size_t(indici[k])];
        return OdGePoint3d(origine.x + uscita[3 * k], origine.y + uscita[3 * k + 1], origine.z + uscita[3 * k + 2]);
    };
    for (int e = 0; e < tessGetElementCount(tess.t); ++e) {
        const TESSindex* t = elementi + 3 * e;
        if (t[0] == TESS_UNDEF || t[1] == TESS_UNDEF || t[2] == TESS_UNDEF)
            continue;
        emetti(vertice(t[0]), vertice(t[1]), vertice(t[2]));
    }
}

void OdGsBaseVectorizer::setEffectiveTraits(const OdGiSubEntityTraitsData& traits)
{
    // The first call always counts as a change, since no traits were reported before it.
    const bool cambiati = !m_traitsDati || traits.trueColor() != m_traits.trueColor()
                          || traits.transparency().isByAlpha() != m_traits.transparency().isByAlpha()
                          || traits.transparency().alpha() != m_traits.transparency().alpha();
    // Stored before the notification, so that onTraitsModified reads the new values through
    // effectiveTraits.
    m_traits = traits;
    m_traitsDati = true;
    if (cambiati)
        onTraitsModified();
}

void OdGsBaseVectorizeViewDef::update()
{
    // Until context, file and simplifier are all set, an update draws nothing; shell relies on
    // this when it uses m_simplifier unchecked.
    if (m_context && m_context->database() && m_simplifier)
        m_context->database()->disegna(*this);
}

void OdGsBaseVectorizeViewDef::shell(const OdIfc::ShellIfc& shell, const OdIfc::ColoreIfc& colore)
{
    OdGiSubEntityTraitsData traits;
    if (colore.definito) {
        traits.setTrueColor(OdCmEntityColor(colore.rosso, colore.verde, colore.blu));
        // Transparency runs opposite to alpha: 0.25 gives 0.75 × 255 = 191.25, rounded to 191. At
        // 0 no alpha is set, and isByAlpha stays false.
        if (colore.trasparenza > 0)
            traits.setTransparency(OdCmTransparency(std::uint8_t(std::lround((1 - colore.trasparenza) * 255))));
    } else {
        // Unstyled geometry takes the foreground colour.
        OdCmEntityColor primoPiano;
        primoPiano.setColorIndex(OdCmEntityColor::kACIforeground);
        traits.setTrueColor(primoPiano);
    }
    // Traits go first because they apply to the geometry that follows.
    setEffectiveTraits(traits);
    m_simplifier->shellProc(int(shell.vertici.size()), shell.vertici.data(), int(shell.facce.size()),
                            shell.facce.data());
}

OdGsBaseVectorizeViewDef* OdGsBaseVectorizeDevice::addView()
{
    m_views.push_back(createView());
    // The device owns the view; the pointer stays good as the vector grows, since only the
    // unique_ptr moves.
    return m_views.back().get();
}

OdGsBaseVectorizeViewDef* OdGsBaseVectorizeDevice::viewAt(int index) const
{
    return index >= 0 && index < numViews() ? m_views[std::size_t(index)].get() : nullptr;
}

void OdGsBaseVectorizeDevice::update()
{
    for (const auto& view : m_views)
        view->update();
}

OdGsBaseVectorizeDevice* OdIfcGsManager::setupActiveLayoutViews(OdGsBaseVectorizeDevice* device,
                                                                OdGiContextForIfcDatabase* context)
{
    if (!device || !context)
        return nullptr;
    // Each call adds one more view, so a second call on the same device makes update draw once
    // more. The view keeps a plain pointer to the context, which must live as long as updates are
    // made.
    OdGsBaseVectorizeViewDef* view = device->addView();
    view->setContext(context);
    view->setSimplifier(device->geometrySimplifier());
    return device;
}

OdDAIObjectIds OdIfc::Utils::getDefaultRepresentationContextsSelection(const Composizione& composizione,
                                                                        bool soloCorpo)
{
    return composizione.contestiModello(soloCorpo);
}

OdDAIObjectIds OdIfc::Utils::getAllRepresentationContexts(const Composizione& composizione)
{
    return composizione.tuttiIContesti();
}
