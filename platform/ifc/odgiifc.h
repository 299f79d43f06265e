// Drawing a composed IFC file: a view vectorises the products of its context's file,
// reports the traits (colour, transparency) of each item before its geometry, and
// hands every shell to a geometry simplifier, which breaks it into triangles.
#ifndef ODGIIFC_H
#define ODGIIFC_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/odge.h"
#include "platform/ifc/odifccomposizione.h"

#include <cstdint>
#include <memory>
#include <vector>

// A transparency given as alpha (255 opaque), or none.
class OdCmTransparency
{
public:
    OdCmTransparency() = default;
    explicit OdCmTransparency(std::uint8_t alpha) : m_alpha(alpha), m_perAlpha(true) {}
    bool isByAlpha() const { return m_perAlpha; }
    std::uint8_t alpha() const { return m_alpha; }

private:
    std::uint8_t m_alpha = 255;
    bool m_perAlpha = false;
};

// The traits of the geometry being vectorised.
class OdGiSubEntityTraitsData
{
public:
    const OdCmEntityColor& trueColor() const { return m_colore; }
    void setTrueColor(const OdCmEntityColor& colore) { m_colore = colore; }
    const OdCmTransparency& transparency() const { return m_trasparenza; }
    void setTransparency(const OdCmTransparency& trasparenza) { m_trasparenza = trasparenza; }

private:
    OdCmEntityColor m_colore;
    OdCmTransparency m_trasparenza;
};

// Breaks primitives into polylines and polygons: a shell's faces (holes included)
// become triangles handed to polygonOut with the face's normal.
class OdGiGeometrySimplifier
{
public:
    virtual ~OdGiGeometrySimplifier() = default;

    virtual void polylineProc(int numPoints, const OdGePoint3d* vertexList);
    virtual void polygonProc(int numPoints, const OdGePoint3d* vertexList);
    // faceList: a count and that many vertex indices per face; a negative count is a
    // hole of the face before it. Faces that cannot be triangulated give nothing.
    virtual void shellProc(int numVertices, const OdGePoint3d* vertexList, int faceListSize, const int* faceList);

    virtual void polylineOut(int numPoints, const OdGePoint3d* vertexList);
    virtual void polygonOut(int numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* normal);

    // Faces of the last shells that could not be triangulated (degenerate or damaged).
    int facceScartate() const { return m_facceScartate; }

private:
    void triangolaFaccia(const OdGePoint3d* vertici, int numVertici, const std::vector<std::vector<int>>& anelli);
    int m_facceScartate = 0;
};

class OdGiContextForIfcDatabase;

// Reports traits changes and vectorises the geometry of its context's file.
class OdGsBaseVectorizer
{
public:
    virtual ~OdGsBaseVectorizer() = default;
    const OdGiSubEntityTraitsData& effectiveTraits() const { return m_traits; }
    // Called whenever the traits of the geometry that follows change.
    virtual void onTraitsModified() {}

protected:
    void setEffectiveTraits(const OdGiSubEntityTraitsData& traits);

private:
    OdGiSubEntityTraitsData m_traits;
    bool m_traitsDati = false;
};

class OdGsBaseVectorizeViewDef : public OdGsBaseVectorizer, private OdIfc::RicevitoreShell
{
public:
    void setContext(OdGiContextForIfcDatabase* context) { m_context = context; }
    void setSimplifier(OdGiGeometrySimplifier* simplifier) { m_simplifier = simplifier; }
    // Vectorises every product of the context's file.
    void update();

private:
    void shell(const OdIfc::ShellIfc& shell, const OdIfc::ColoreIfc& colore) override;

    OdGiContextForIfcDatabase* m_context = nullptr;
    OdGiGeometrySimplifier* m_simplifier = nullptr;
};

// The device: its views, and the one geometry output they all send to.
class OdGsBaseVectorizeDevice
{
public:
    virtual ~OdGsBaseVectorizeDevice() = default;
    virtual std::unique_ptr<OdGsBaseVectorizeViewDef> createView() = 0;
    virtual OdGiGeometrySimplifier* geometrySimplifier() = 0;

    OdGsBaseVectorizeViewDef* addView();
    int numViews() const { return int(m_views.size()); }
    OdGsBaseVectorizeViewDef* viewAt(int index) const;
    // Every view vectorises its model.
    void update();

private:
    std::vector<std::unique_ptr<OdGsBaseVectorizeViewDef>> m_views;
};

// What a view draws: a composed IFC file.
class OdGiContextForIfcDatabase
{
public:
    void setDatabase(OdIfc::Composizione* composizione) { m_composizione = composizione; }
    OdIfc::Composizione* database() const { return m_composizione; }

private:
    OdIfc::Composizione* m_composizione = nullptr;
};

namespace OdIfcGsManager {
// Gives the device one view of the context's file, its geometry going to the device's
// output; the device comes back ready to update.
OdGsBaseVectorizeDevice* setupActiveLayoutViews(OdGsBaseVectorizeDevice* device, OdGiContextForIfcDatabase* context);
}

namespace OdIfc {
namespace Utils {
// The contexts a default drawing takes: the bodies of the 3D model contexts.
OdDAIObjectIds getDefaultRepresentationContextsSelection(const Composizione& composizione, bool soloCorpo);
OdDAIObjectIds getAllRepresentationContexts(const Composizione& composizione);
} // namespace Utils
} // namespace OdIfc

#endif // ODGIIFC_H
