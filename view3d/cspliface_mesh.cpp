// Triangles of mesh elements: two per cell of a grid, one per triangle of a triangle
// mesh; the texture is projected straight down onto the plan.
#include "view3d/cspliface.h"

#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "view3d/servizielementi3d.h"

#include <QDebug>

#include <cmath>

namespace {

// Twice the area (cm²) below which a triangle counts as a line or a point.
constexpr double kAreaMinima = kZeroExt6;

// A corner as aggiungi receives it: punto is already mapped to the scene, z is the height as the
// mesh stores it, without the absolute quota, which goes into the part's quota field.
struct Vertice3D {
    QPointF punto;
    double z = 0;
};

// The length of the cross product of two sides is twice the area: (0,0,0), (10,0,0), (0,10,0)
// gives 100 for an area of 50. Heights count too, so a vertical triangle, which is a line on the
// plan, is kept.
bool degenere(const Vertice3D& a, const Vertice3D& b, const Vertice3D& c)
{
    const double ux = b.punto.x() - a.punto.x(), uy = b.punto.y() - a.punto.y(), uz = b.z - a.z;
    const double vx = c.punto.x() - a.punto.x(), vy = c.punto.y() - a.punto.y(), vz = c.z - a.z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    // Written as a negated "greater than" so that a NaN coordinate, which fails each comparison,
    // also counts as degenerate.
    return !(std::sqrt(nx * nx + ny * ny + nz * nz) > kAreaMinima);
}

} // namespace

// Prepares one model part with group, quota and material, then passes the corners of each grid
// cell or listed triangle through aggiungi, which copies the model, fills it and appends it to
// m_parti. A mesh of another type adds no parts.
void CSpliFace::Mesh(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    ++m_contatoreGruppi;
    tipoParteSpli modello;
    modello.gruppo = m_contatoreGruppi;
    modello.quota = mesh->getAbsoluteQuota() + m_quotaAggiunta;
    modello.materiale = mesh->materiale();
    // Gives the lists of the model their three places, so that aggiungi can write them by index in
    // each copy.
    modello.ridimensiona(kVerticiTriangolo);

    const bool griglia = mesh->m_tipoMesh == CTipoMeshRec::kGridMesh;
    CtipoTexture* texture = nullptr;
    if (m_texture && m_modo == kSpliTriangoli && mesh->materiale())
        texture = mesh->materiale()->textureDiffuse;
    // Both sizes are divisors in aggiungi; the negated test refuses zero, negative and NaN values.
    if (texture && (!(texture->larghezza > 0) || !(texture->altezza > 0))) {
        qCWarning(logVista3d) << "CSpliFace: texture della mesh senza dimensioni, triangoli senza coordinate";
        texture = nullptr;
    }
    // The grid and the triangle list turn the texture in opposite senses.
    const float angolo = texture ? float((griglia ? -1 : 1) * texture->angolo * kRadiantiPerGrado) : 0.0f;
    // In Qt bottomLeft() has the largest y of the rectangle, so points of the outline lie at
    // smaller y and the minus sign on d.y() makes their second coordinate grow from zero.
    const QPointF origine = mesh->mapToScene(mesh->poligonoContorno.boundingRect().bottomLeft());

    int scartati = 0;
    auto aggiungi = [&](const Vertice3D& a, const Vertice3D& b, const Vertice3D& c) {
        if (degenere(a, b, c)) {
            ++scartati;
            return;
        }
        tipoParteSpli parte = modello;
        const Vertice3D vertici[kVerticiTriangolo] = {a, b, c};
        for (int j = 0; j < kVerticiTriangolo; ++j) {
            parte.punti[j] = vertici[j].punto;
            parte.quote[j] = vertici[j].z;
            if (texture) {
                // With a texture of 100 by 50, a vertex 25 to the right of the origin and 25
                // smaller in y gets (0.25, 0.5) before ruotaPuntoFloat turns and shifts it.
                const QPointF d = vertici[j].punto - origine;
                parte.coordTexture[j] = ruotaPuntoFloat(
                    QVector2D(float(d.x() / texture->larghezza), float(-d.y() / texture->altezza)), angolo,
                    QVector2D(float(texture->offsetX), float(texture->offsetY)),
                    QVector2D(float(texture->larghezza), float(texture->altezza)));
            }
        }
        m_parti.append(parte);
    };

    if (griglia) {
        const auto& righe = mesh->m_rigaGrid;
        if (righe.size() < 2 || !righe.first() || righe.first()->poly.size() < 2)
            return;
        // The first row fixes the number of columns: points that a later row has beyond it are
        // ignored.
        const qsizetype colonne = righe.first()->poly.size();
        int celleCorte = 0;
        for (qsizetype i = 0; i + 1 < righe.size(); ++i) {
            const RigaGridQObject* riga = righe.at(i);
            const RigaGridQObject* successiva = righe.at(i + 1);
            for (qsizetype j = 0; j + 1 < colonne; ++j) {
                // A row shorter than the first, or short of heights, gives no cells past its end.
                const bool completa = riga && successiva && j + 1 < riga->poly.size() && j + 1 < riga->zgrid.size()
                                      && j + 1 < successiva->poly.size() && j + 1 < successiva->zgrid.size();
                if (!completa) {
                    ++celleCorte;
                    continue;
                }
                auto punto = [mesh](const RigaGridQObject* r, qsizetype k) {
                    return Vertice3D{mesh->mapToScene(r->poly.at(k)), r->zgrid.at(k)};
                };
                // The cell is cut along the diagonal from the next row's point j to this row's
                // point j + 1, and both triangles go round in the same sense. Three rows of four
                // points make 6 cells and 12 triangles.
                aggiungi(punto(riga, j), punto(successiva, j), punto(riga, j + 1));
                aggiungi(punto(successiva, j), punto(successiva, j + 1), punto(riga, j + 1));
            }
        }
        if (celleCorte > 0)
            qCWarning(logVista3d) << "CSpliFace: griglia con righe corte," << celleCorte << "celle senza triangoli";
    } else if (mesh->m_tipoMesh == CTipoMeshRec::kTriMesh) {
        int fuori = 0;
        for (const TipoTryMesh* triangolo : mesh->triMesh) {
            bool valido = triangolo != nullptr;
            for (int j = 0; valido && j < kVerticiTriangolo; ++j) {
                const int k = triangolo->pointIndices[j];
                // The index must fit both the plan points and the heights, since punto reads the
                // two lists with it; the loop stops at the first bad index.
                valido = k >= 0 && k < mesh->vertici.size() && k < mesh->ztry.size();
            }
            if (!valido) {
                ++fuori;
                continue;
            }
            auto punto = [mesh, triangolo](int j) {
                const int k = triangolo->pointIndices[j];
                return Vertice3D{mesh->mapToScene(mesh->vertici.at(k)), mesh->ztry.at(k)};
            };
            aggiungi(punto(0), punto(1), punto(2));
        }
        if (fuori > 0)
            qCWarning(logVista3d) << "CSpliFace: mesh con" << fuori << "triangoli su vertici inesistenti, scartati";
    }
    // Counted over the whole mesh and logged once, so a bad mesh does not write a line per
    // triangle.
    if (scartati > 0)
        qCWarning(logVista3d) << "CSpliFace: mesh con" << scartati << "triangoli degeneri, scartati";
}
