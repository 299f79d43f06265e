#include "platform/ifc/sottrazionesolidi.h"

#include "platform/tess/tesselator.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Surface_mesh.h>

#include <cstddef>
#include <memory>

namespace OdIfc {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Punto = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Punto>;
namespace PMP = CGAL::Polygon_mesh_processing;
using Poligono = std::vector<std::size_t>;

struct TessellatoreDistrutto {
    void operator()(TESStesselator* t) const { tessDeleteTess(t); }
};

// The triangles of one face (its outline `anelli[0]`, then its holes) into the soup. The
// tessellator works in floats: it is given the face relative to its first corner, and
// its triangles are mapped back to the shell's own vertices.
void triangolaFaccia(const ShellIfc& shell, const std::vector<std::vector<int>>& anelli, std::vector<Punto>& punti,
                     std::vector<Poligono>& triangoli)
{
    if (anelli.size() == 1 && anelli[0].size() == 3) {
        triangoli.push_back({std::size_t(anelli[0][0]), std::size_t(anelli[0][1]), std::size_t(anelli[0][2])});
        return;
    }
    const OdGePoint3d origine = shell.vertici[std::size_t(anelli[0][0])];
    std::unique_ptr<TESStesselator, TessellatoreDistrutto> tess(tessNewTess(nullptr));
    if (!tess)
        return;
    std::vector<int> indici;
    for (const std::vector<int>& anello : anelli) {
        std::vector<TESSreal> coordinate;
        for (int v : anello) {
            const OdGeVector3d d = shell.vertici[std::size_t(v)] - origine;
            coordinate.insert(coordinate.end(), {TESSreal(d.x), TESSreal(d.y), TESSreal(d.z)});
            indici.push_back(v);
        }
        tessAddContour(tess.get(), 3, coordinate.data(), int(3 * sizeof(TESSreal)), int(anello.size()));
    }
    if (!tessTesselate(tess.get(), TESS_WINDING_ODD, TESS_POLYGONS, 3, 3, nullptr))
        return;
    const TESSreal* uscite = tessGetVertices(tess.get());
    const TESSindex* provenienza = tessGetVertexIndices(tess.get());
    std::vector<std::size_t> mappa(std::size_t(tessGetVertexCount(tess.get())));
    for (std::size_t k = 0; k < mappa.size(); ++k) {
        if (provenienza[k] != TESS_UNDEF) {
            mappa[k] = std::size_t(indici[std::size_t(provenienza[k])]);
        } else {
            // A corner the tessellation made where edges cross.
            mappa[k] = punti.size();
            punti.emplace_back(origine.x + uscite[3 * k], origine.y + uscite[3 * k + 1], origine.z + uscite[3 * k + 2]);
        }
    }
    const TESSindex* elementi = tessGetElements(tess.get());
    for (int e = 0; e < tessGetElementCount(tess.get()); ++e) {
        const TESSindex* t = elementi + 3 * e;
        if (t[0] == TESS_UNDEF || t[1] == TESS_UNDEF || t[2] == TESS_UNDEF)
            continue;
        triangoli.push_back({mappa[std::size_t(t[0])], mappa[std::size_t(t[1])], mappa[std::size_t(t[2])]});
    }
}

// The shell as a closed, outward-facing triangle mesh; false where it bounds no volume.
// Crossings of a mesh with itself are looked for only where a cut meets it (by the
// boolean itself), or everywhere when `controllaIncroci`: a clip has no such check.
bool inMesh(const ShellIfc& shell, Mesh& mesh, bool controllaIncroci)
{
    std::vector<Punto> punti;
    punti.reserve(shell.vertici.size());
    for (const OdGePoint3d& p : shell.vertici)
        punti.emplace_back(p.x, p.y, p.z);
    std::vector<Poligono> triangoli;
    std::vector<std::vector<int>> anelli;
    const auto chiudiFaccia = [&] {
        if (!anelli.empty())
            triangolaFaccia(shell, anelli, punti, triangoli);
        anelli.clear();
    };
    const int quanti = int(shell.vertici.size());
    for (std::size_t i = 0; i < shell.facce.size();) {
        const int n = shell.facce[i++];
        const std::size_t lato = std::size_t(n < 0 ? -n : n);
        if (lato == 0 || i + lato > shell.facce.size())
            return false;
        if (n > 0)
            chiudiFaccia();
        std::vector<int> anello(shell.facce.begin() + std::ptrdiff_t(i), shell.facce.begin() + std::ptrdiff_t(i + lato));
        i += lato;
        for (int v : anello)
            if (v < 0 || v >= quanti)
                return false;
        // A hole before any outline belongs to no face.
        if (n > 0 || !anelli.empty())
            anelli.push_back(std::move(anello));
    }
    chiudiFaccia();
    if (triangoli.empty())
        return false;
    // Most shells come whole and turned one way (an extrusion, a closed B-rep): they go
    // straight in; the others are mended first (repeated points, stray or flipped faces).
    if (!PMP::is_polygon_soup_a_polygon_mesh(triangoli)) {
        PMP::repair_polygon_soup(punti, triangoli);
        if (triangoli.empty() || !PMP::orient_polygon_soup(punti, triangoli))
            return false;
    }
    PMP::polygon_soup_to_polygon_mesh(punti, triangoli, mesh);
    if (!CGAL::is_closed(mesh) || (controllaIncroci && PMP::does_self_intersect(mesh)))
        return false;
    if (!PMP::is_outward_oriented(mesh))
        PMP::reverse_face_orientations(mesh);
    return true;
}

ShellIfc daMesh(Mesh& mesh)
{
    mesh.collect_garbage();
    ShellIfc shell;
    shell.vertici.reserve(mesh.number_of_vertices());
    for (Mesh::Vertex_index v : mesh.vertices()) {
        const Punto& p = mesh.point(v);
        shell.vertici.emplace_back(p.x(), p.y(), p.z());
    }
    for (Mesh::Face_index f : mesh.faces()) {
        shell.facce.push_back(int(mesh.degree(f)));
        for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
            shell.facce.push_back(int(v.idx()));
    }
    return shell;
}

} // namespace

int sottraiSolidi(ShellIfc& base, const std::vector<ShellIfc>& tagli)
{
    if (tagli.empty())
        return 0;
    Mesh corpo;
    if (!inMesh(base, corpo, false))
        return int(tagli.size());
    int mancati = 0;
    bool cambiato = false;
    for (const ShellIfc& taglio : tagli) {
        Mesh vuoto;
        if (!inMesh(taglio, vuoto, false)) {
            ++mancati;
            continue;
        }
        // Corefinement changes both operands: a failed cut must leave the body as it was.
        Mesh prova = corpo;
        Mesh risultato;
        bool fatto = false;
        try {
            fatto = PMP::corefine_and_compute_difference(prova, vuoto, risultato,
                                                         CGAL::parameters::throw_on_self_intersection(true),
                                                         CGAL::parameters::throw_on_self_intersection(true));
        } catch (const PMP::Corefinement::Self_intersection_exception&) {
            fatto = false;
        }
        if (!fatto) {
            ++mancati;
            continue;
        }
        corpo = std::move(risultato);
        cambiato = true;
    }
    if (cambiato)
        base = daMesh(corpo);
    return mancati;
}

bool tagliaConSemispazio(ShellIfc& base, const OdGePoint3d& punto, const OdGeVector3d& verso)
{
    Mesh corpo;
    if (!inMesh(base, corpo, true))
        return false;
    // What is kept lies on the plane's negative side, away from `verso`.
    const Kernel::Plane_3 piano(Punto(punto.x, punto.y, punto.z), Kernel::Vector_3(verso.x, verso.y, verso.z));
    if (!PMP::clip(corpo, piano, CGAL::parameters::clip_volume(true)))
        return false;
    base = daMesh(corpo);
    return true;
}

ShellIfc prismaDi(const std::vector<OdGePoint3d>& contorno, const OdGeVector3d& asse, double lunghezza)
{
    ShellIfc prisma;
    const std::size_t n = contorno.size();
    if (n < 3)
        return prisma;
    const OdGeVector3d passo = asse.normal() * lunghezza;
    for (const OdGePoint3d& p : contorno)
        prisma.vertici.push_back(p - passo);
    for (const OdGePoint3d& p : contorno)
        prisma.vertici.push_back(p + passo);
    // The two caps and the sides; the mesh is turned outward when it is read.
    prisma.facce.push_back(int(n));
    for (std::size_t i = n; i-- > 0;)
        prisma.facce.push_back(int(i));
    prisma.facce.push_back(int(n));
    for (std::size_t i = 0; i < n; ++i)
        prisma.facce.push_back(int(n + i));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        prisma.facce.insert(prisma.facce.end(), {4, int(i), int(j), int(n + j), int(n + i)});
    }
    return prisma;
}

} // namespace OdIfc
