// Services the face producers share: tessellation of plan contours with per-vertex
// heights, texture projection on planar faces, polygon planes, elliptical arcs and the
// circle through three points.
#include "view3d/cspliface.h"

#include "RemoveHidden/parametrivr.h"
#include "core/categorielog.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposolspezrec.h"
#include "platform/tess/tesselator.h"

#include <QDebug>
#include <QLineF>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Turns plan contours with a height per vertex into triangles and gives those triangles texture
// coordinates. The tessellation appends its triangles to m_parti, and the texture step then works
// on the last n entries of that list, so it has to run before other faces are appended. Both
// texture routes share one projection class, which takes its plane from a single triangle and
// applies it to the whole face. The plane, arc and circle helpers work only on their arguments and
// hand results back through return values or references.
constexpr int kCoordinate = 3;
// Without reallocation these bound the vertices one tessellation may add where edges cross.
constexpr int kVerticiAggiunti = 256;
// Twice the area (cm²) at or below which a triangle is a line.
constexpr double kAreaNulla = kZeroExt10;

// Allocation callback for the tessellator; the unnamed first parameter is its user pointer, which
// has no use here. Memory obtained here must go back through libera, since malloc and free have to
// be paired.
void* riserva(void*, unsigned int dimensione)
{
    return std::malloc(dimensione);
}

void libera(void*, void* memoria)
{
    std::free(memoria);
}

// Lets unique_ptr release the tessellator on each return path of tessellate, the early failures
// included.
struct EliminaTess {
    void operator()(TESStesselator* t) const { tessDeleteTess(t); }
};

// The tessellator may close a region with a triangle whose corners lie in a line; it
// covers nothing and has no normal, so it is left out.
bool piatto(const tipoParteSpli& t)
{
    const double ux = t.punti[1].x() - t.punti[0].x(), uy = t.punti[1].y() - t.punti[0].y(),
                 uz = t.quote[1] - t.quote[0];
    const double vx = t.punti[2].x() - t.punti[0].x(), vy = t.punti[2].y() - t.punti[0].y(),
                 vz = t.quote[2] - t.quote[0];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // The cross product is taken in space, so its length is twice the real area and a vertical
    // triangle survives although its plan is a line: (0,0,0), (4,0,0), (4,0,3) gives 12. Written
    // as a negated comparison so that a NaN length also counts as flat.
    return !(std::sqrt(nx * nx + ny * ny + nz * nz) > kAreaNulla);
}

bool verticeFinito(const QPointF& p, double z)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(z);
}

// The texture projection of one planar face, its plane taken from its first triangle.
class ProiezioneTexture
{
public:
    // The order of a, b, c fixes the sign of the normal and with it the direction of V: (0,0,0),
    // (1,0,0), (0,1,0) with U = (1,0,0) gives the normal (0,0,1) and V = (0,1,0). V is normalized
    // but U is used as given, so a U that is not of unit length scales the horizontal coordinate.
    ProiezioneTexture(QVector3D a, QVector3D b, QVector3D c, QVector3D origine, QVector3D asseU, double larghezza,
                      double altezza, bool inverti, QVector2D offset, float angolo)
        : m_origine(origine)
        , m_asseU(asseU)
        , m_l(float(larghezza))
        , m_h(float(altezza))
        , m_inverti(inverti)
        , m_offset(offset)
        // Degrees to radians in single precision, as the texture coordinates are computed.
        , m_radianti(angolo * float(kRadiantiPerGrado))
        , m_scala(m_l, m_h)
    {
        if (!valida()) {
            // A tile without size gives no coordinates: keep the faces, untextured.
            qCWarning(logVista3d) << "CSpliFace: texture di dimensioni" << larghezza << altezza
                                  << ", coordinate nulle";
            return;
        }
        const QVector3D normale = QVector3D::crossProduct(b - a, c - a).normalized();
        m_asseV = QVector3D::crossProduct(normale, asseU).normalized();
    }

    // Tests the single precision sizes, the ones coordinata divides by; a NaN size fails as well.
    // Callers must check this before asking for a coordinate.
    bool valida() const { return m_l > 0 && m_h > 0; }

    QVector2D coordinata(const QVector3D& vertice) const
    {
        // Distances along the two axes are counted in tiles: a vertex 125 along a unit U with a
        // tile 50 wide gives s = 2.5. Inversion flips V before the rotation is applied.
        const QVector3D d = vertice - m_origine;
        const float s = QVector3D::dotProduct(d, m_asseU) / m_l;
        const float v = QVector3D::dotProduct(d, m_asseV) / m_h;
        return ruotaPuntoFloat(QVector2D(s, m_inverti ? -v : v), m_radianti, m_offset, m_scala);
    }

private:
    QVector3D m_origine;
    QVector3D m_asseU;
    // Stays the zero vector when the tile has no size, because the constructor returns before
    // computing it.
    QVector3D m_asseV;
    float m_l;
    float m_h;
    bool m_inverti;
    QVector2D m_offset;
    float m_radianti;
    // Built from m_l and m_h, so it must stay declared after them: members are initialized in
    // declaration order, whatever the order of the initializer list.
    QVector2D m_scala;
};

} // namespace

// Appends to m_parti and never clears it. False means the tessellator could not be created or
// failed, and the list is then unchanged; true can still mean that no triangle was added. The
// modello argument is a template: its other fields reach each triangle, while points, heights,
// material and name are overwritten.
bool CSpliFace::tessellate(QList<QPolygonF> contorni, QList<QList<double>> quote, tipoParteSpli modello,
                           CTipoMateriale* materiale, QString nome)
{
    // Zero initialization leaves the reallocation callback null and the bucket sizes at 0, for
    // which the library takes its own defaults.
    TESSalloc alloc{};
    alloc.memalloc = riserva;
    alloc.memfree = libera;
    alloc.extraVertices = kVerticiAggiunti;
    std::unique_ptr<TESStesselator, EliminaTess> tess(tessNewTess(&alloc));
    if (!tess) {
        qCWarning(logVista3d) << "CSpliFace: tassellatore non creato";
        return false;
    }

    int n = 0;
    for (qsizetype c = 0; c < contorni.size(); ++c) {
        const QPolygonF& contorno = contorni.at(c);
        // Set before the checks, so even a rejected last contour decides the polygon size used
        // below: an outline of 8 points followed by one of 2 gives qMax(3, 2) = 3.
        n = int(contorno.size());
        if (n < kVerticiTriangolo)
            continue;
        // A contour without its list of heights gets an empty one and is dropped by the next test,
        // not laid at height 0. Surplus heights are ignored.
        const QList<double> altezze = c < quote.size() ? quote.at(c) : QList<double>();
        if (altezze.size() < n) {
            qCWarning(logVista3d) << "CSpliFace: contorno di" << n << "punti con" << altezze.size()
                                  << "quote, scartato";
            continue;
        }
        std::vector<TESSreal> coordinate;
        coordinate.reserve(size_t(n) * kCoordinate);
        bool valido = true;
        for (int i = 0; i < n; ++i) {
            const QPointF& p = contorno.at(i);
            valido = valido && verticeFinito(p, altezze.at(i));
            coordinate.push_back(TESSreal(p.x()));
            coordinate.push_back(TESSreal(p.y()));
            coordinate.push_back(TESSreal(altezze.at(i)));
        }
        // One bad vertex discards its whole contour, since leaving out the vertex alone would
        // change the shape; the other contours still go in.
        if (!valido) {
            qCWarning(logVista3d) << "CSpliFace: contorno con coordinate non valide, scartato";
            continue;
        }
        // The library copies the vertices into its own mesh, so the local buffer may end with this
        // iteration.
        tessAddContour(tess.get(), kCoordinate, coordinate.data(), int(kCoordinate * sizeof(TESSreal)), n);
    }

    // The output polygons are cut into fans; their size follows the last contour.
    const int dimensionePoligono = qMax(kVerticiTriangolo, n);
    // The odd winding rule makes a contour inside another a hole, whatever its direction. With a
    // null normal the library derives the projection plane from the contours, so they need not be
    // horizontal.
    if (!tessTesselate(tess.get(), TESS_WINDING_ODD, TESS_POLYGONS, dimensionePoligono, kCoordinate, nullptr))
        return false;

    // Must come before the loop, which writes the three points and heights by index.
    modello.ridimensiona(kVerticiTriangolo);
    modello.materiale = materiale;
    modello.nome = nome;
    const TESSreal* vertici = tessGetVertices(tess.get());
    const TESSindex* elementi = tessGetElements(tess.get());
    const int numeroVertici = tessGetVertexCount(tess.get());
    const int numeroElementi = tessGetElementCount(tess.get());
    int aggiunti = 0;
    for (int e = 0; e < numeroElementi && vertici && elementi; ++e) {
        // Each element occupies dimensionePoligono slots even when it has fewer corners; the spare
        // slots at its end hold TESS_UNDEF.
        const TESSindex* poligono = elementi + qsizetype(e) * dimensionePoligono;
        // Fan around the first corner, valid because the output polygons are convex: corners 0 to
        // 4 give (0,1,2), (0,2,3), (0,3,4).
        for (int k = 1; k + 1 < dimensionePoligono; ++k) {
            const TESSindex indici[kVerticiTriangolo] = {poligono[0], poligono[k], poligono[k + 1]};
            bool definito = true;
            for (TESSindex q : indici)
                definito = definito && q != TESS_UNDEF && q >= 0 && q < numeroVertici;
            // Undefined slots only follow the real corners, so the first one ends this polygon.
            if (!definito)
                break;
            for (int j = 0; j < kVerticiTriangolo; ++j) {
                const TESSreal* v = vertici + qsizetype(indici[j]) * kCoordinate;
                modello.punti[j] = QPointF(v[0], v[1]);
                modello.quote[j] = v[2];
            }
            // Only this triangle is skipped; the rest of the fan may still have area.
            if (piatto(modello))
                continue;
            m_parti.append(modello);
            ++aggiunti;
        }
    }
    if (aggiunti == 0)
        qCWarning(logVista3d) << "CSpliFace: nessun triangolo da" << contorni.size() << "contorni (area nulla?)"
                              << nome;
    return true;
}

// Returns the whole of m_parti, so with svuotaPrima false the earlier parts come back too. Only
// outline, heights and material are taken from parte; the other fields start from a blank part.
QList<tipoParteSpli> CSpliFace::splitFace(const tipoParteSpli& parte, const QString& nome, bool svuotaPrima)
{
    if (svuotaPrima)
        m_parti.clear();
    tessellate({QPolygonF(parte.punti)}, {parte.quote}, tipoParteSpli(), parte.materiale, nome);
    return m_parti;
}

// Works backwards from the end of m_parti: with 10 parts and n = 2 it touches parts 9 and 8. Those
// n parts must lie in one plane, because the projection is built from the last part alone.
void CSpliFace::applicaTexture(QVector3D origine, QVector3D asseU, double larghezza, double altezza, int n,
                               const QString& nome, bool inverti, QVector2D offset, float angolo)
{
    if (n <= 0)
        return;
    if (n > m_parti.size()) {
        qCWarning(logVista3d) << "CSpliFace: texture su" << n << "parti, ne esistono" << m_parti.size();
        return;
    }
    const qsizetype ultima = m_parti.size() - 1;
    // All the parts are checked before one is changed, so a refused call leaves names and
    // coordinates as they were.
    for (qsizetype k = 0; k < n; ++k) {
        const tipoParteSpli& parte = m_parti.at(ultima - k);
        if (parte.punti.size() != kVerticiTriangolo || parte.quote.size() < kVerticiTriangolo) {
            qCWarning(logVista3d) << "CSpliFace: texture solo su triangoli, la parte ha" << parte.punti.size()
                                  << "vertici";
            return;
        }
    }
    // The parts' coordinates straight into each part, with no list of all the vertices
    // in between: a face of a few triangles is the common case.
    auto vertice = [](const tipoParteSpli& parte, int j) {
        return QVector3D(float(parte.punti.at(j).x()), float(parte.punti.at(j).y()), float(parte.quote.at(j)));
    };
    const tipoParteSpli& prima = m_parti.at(ultima);
    const ProiezioneTexture proiezione(vertice(prima, 0), vertice(prima, 1), vertice(prima, 2), origine, asseU,
                                       larghezza, altezza, inverti, offset, angolo);
    for (qsizetype k = 0; k < n; ++k) {
        tipoParteSpli& parte = m_parti[ultima - k];
        parte.nome = nome;
        // Starts as three zero vectors, which remain when the tile has no size; the part still
        // receives its name.
        QList<QVector2D> coordinate(kVerticiTriangolo);
        if (proiezione.valida()) {
            for (int j = 0; j < kVerticiTriangolo; ++j)
                coordinate[j] = proiezione.coordinata(vertice(parte, j));
        }
        parte.coordTexture = std::move(coordinate);
    }
}

// Same projection for a flat list of corners, three per triangle, with the plane taken from the
// first triangle. The result holds one list of three coordinates per triangle.
QList<QList<QVector2D>> CSpliFace::calcolaCoordTexture(const QList<QVector3D>& triangoli, QVector3D origine,
                                                       QVector3D asseU, double larghezza, double altezza,
                                                       bool inverti, QVector2D offset, float angolo)
{
    QList<QList<QVector2D>> risultato;
    if (triangoli.size() < kVerticiTriangolo) {
        qCWarning(logVista3d) << "Nessun triangolo fornito.";
        return risultato;
    }
    // Integer division drops one or two leftover corners: 8 points give 2 triangles.
    const qsizetype numeroTriangoli = triangoli.size() / kVerticiTriangolo;
    const ProiezioneTexture proiezione(triangoli.at(0), triangoli.at(1), triangoli.at(2), origine, asseU, larghezza,
                                       altezza, inverti, offset, angolo);
    risultato.reserve(numeroTriangoli);
    for (qsizetype t = 0; t < numeroTriangoli; ++t) {
        QList<QVector2D> coordinate(kVerticiTriangolo);
        if (proiezione.valida()) {
            for (int j = 0; j < kVerticiTriangolo; ++j)
                coordinate[j] = proiezione.coordinata(triangoli.at(t * kVerticiTriangolo + j));
        }
        risultato.append(std::move(coordinate));
    }
    return risultato;
}

// Newell's method: summing over all edges gives a normal even when the first corners are in line
// or the outline is not quite flat. The square (0,0), (2,0), (2,2), (0,2) at height 5 sums to nc =
// 8, twice its area, hence c = 1 and d = -5. Reversing the vertex order flips all the signs.
CSpliFace::Piano CSpliFace::pianoPoligono(const QPolygonF& punti, const QList<double>& quote)
{
    Piano piano;
    const qsizetype n = punti.size();
    if (n == 0)
        return piano;
    // Vertices beyond the end of the heights list are taken at height 0.
    auto z = [&quote](qsizetype i) { return i < quote.size() ? quote.at(i) : 0.0; };
    double na = 0, nb = 0, nc = 0, sx = 0, sy = 0, sz = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        const double xi = punti.at(i).x(), yi = punti.at(i).y(), zi = z(i);
        const double xj = punti.at(j).x(), yj = punti.at(j).y(), zj = z(j);
        na += (yi - yj) * (zi + zj);
        nb += (zi - zj) * (xi + xj);
        nc += (xi - xj) * (yi + yj);
        sx += xi;
        sy += yi;
        sz += zi;
    }
    const double lunghezza = std::sqrt(na * na + nb * nb + nc * nc);
    if (!(lunghezza > 0))
        return piano; // zero area: no plane
    piano.a = na / lunghezza;
    piano.b = nb / lunghezza;
    piano.c = nc / lunghezza;
    // Makes the plane pass through the mean of the vertices, which spreads the error of an outline
    // that is not flat.
    piano.d = -(piano.a * sx + piano.b * sy + piano.c * sz) / double(n);
    return piano;
}

CSpliFace::Piano CSpliFace::pianoSolaio(CTipoSolSpezRec* poligono)
{
    if (!poligono)
        return Piano();
    // Plan in scene coordinates, heights from mz alone: the polygon's quota is not added.
    return pianoPoligono(poligono->getScenePolygon(), poligono->mz);
}

// An empty outline counts as planar, but one without area does not, as it defines no plane.
bool CSpliFace::poligonoPiano(const QPolygonF& punti, const QList<double>& quote)
{
    if (punti.isEmpty())
        return true;
    const Piano piano = pianoPoligono(punti, quote);
    const double norma = std::sqrt(piano.a * piano.a + piano.b * piano.b + piano.c * piano.c);
    if (!(norma > 0))
        return false;
    const double tolleranza = getTolleranzaPlanarita();
    for (qsizetype i = 0; i < punti.size(); ++i) {
        const double z = i < quote.size() ? quote.at(i) : 0.0;
        const double distanza =
            std::abs(piano.a * punti.at(i).x() + piano.b * punti.at(i).y() + piano.c * z + piano.d) / norma;
        // Strict and negated: a distance equal to the tolerance fails, and so does a NaN.
        if (!(distanza < tolleranza))
            return false;
    }
    return true;
}

bool CSpliFace::solaioPiano(CTipoSolSpezRec* poligono)
{
    if (!poligono)
        return false;
    return poligonoPiano(poligono->getScenePolygon(), poligono->mz);
}

// Angles are in radians. The list points only grows, so entries past count may be left from an
// earlier call or be empty, and the caller must read just the first count.
void CSpliFace::puntiArcoEllisse(QPointF corner1, QPointF corner2, double start, double sweep, QPolygonF& points,
                                 int& count, bool chiuso)
{
    const double a = std::abs(corner2.x() - corner1.x()) / 2;
    const double b = std::abs(corner2.y() - corner1.y()) / 2;
    const QPointF centro(qMin(corner1.x(), corner2.x()) + a, qMin(corner1.y(), corner2.y()) + b);
    if (!(a > 0)) {
        // The list still grows by the caller's count, kept within the largest arc.
        const int voci = qBound(0, count, kNLatiPol) + 1;
        while (points.size() < voci)
            points.append(QPointF());
        return;
    }
    if (!std::isfinite(sweep) || !std::isfinite(start) || !std::isfinite(b)) {
        qCWarning(logVista3d) << "CSpliFace: arco con angoli non validi";
        count = 0;
        return;
    }
    constexpr double kPuntiMinimi = kVerticiTriangolo;
    // About one point per unit of arc length, measured on the mean radius: semi-axes 10 and 5 over
    // half a turn give 7.5 * 3.14 + 1 = 24.56, so 25 points unless the upper limit is lower.
    const double h = qBound(kPuntiMinimi, std::abs((a + b) / 2 * sweep) + 1, double(kNLatiPol));
    count = int(std::lround(h));
    // Rounding goes at most one above the whole part of h, so this size always covers count: 24.56
    // gives 25 for both, 24.4 gives 25 entries for 24 points.
    const int voci = int(h) + 1;
    while (points.size() < voci)
        points.append(QPointF());
    // A closed arc stops one step short of its start, so the first point is not repeated; an open
    // one ends exactly on start + sweep. The minimum of three points keeps count - 1 above zero.
    const double passo = chiuso ? sweep / count : sweep / (count - 1);
    double angolo = start;
    for (int i = 1; i <= count; ++i) {
        // The half-turn test below needs the angle within one turn. It is corrected by one turn at
        // most per point, so start must lie no further than a turn outside that range.
        if (angolo < 0)
            angolo += kRad360;
        else if (angolo > kRad360)
            angolo -= kRad360;
        const double dy = b * std::abs(std::sin(angolo));
        const double y = angolo <= kRad180 ? centro.y() + dy : centro.y() - dy;
        points[i - 1] = QPointF(centro.x() + a * std::cos(angolo), y);
        angolo += passo;
    }
}

// The centre is where the perpendicular bisectors of p1p2 and p2p3 meet: (0,0), (4,0), (4,3) give
// x = 2 and y = 1.5, radius 2.5. The outputs centro and raggio are written only on success.
bool CSpliFace::CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& centro, double& raggio)
{
    // Two equal points leave the circle undetermined, as do three in line.
    if (PuntiUgualiDbl(p1, p2) || PuntiUgualiDbl(p2, p3) || PuntiUgualiDbl(p1, p3))
        return false;
    QLineF asse1;
    QLineF asse2;
    RettaPerpendicolareDbl((p1 + p2) / 2, QLineF(p1, p2), asse1);
    RettaPerpendicolareDbl((p2 + p3) / 2, QLineF(p2, p3), asse2);
    QPointF intersezione;
    if (!IntersezioneRettaDbl(asse1, asse2, intersezione))
        return false;
    // Nearly parallel bisectors can meet too far away for a finite result; such a centre is
    // refused before the outputs are touched.
    if (!std::isfinite(intersezione.x()) || !std::isfinite(intersezione.y()))
        return false;
    centro = intersezione;
    raggio = QLineF(p1, centro).length();
    return true;
}
