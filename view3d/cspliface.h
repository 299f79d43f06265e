// The mesh builder: turns drawing elements into named mesh parts, as polygon faces or
// triangles as each consumer asks. A consumer creates one on its own stack per element
// or list of elements, asks for parts and copies the returned list. Its implementation
// is split by concern: cspliface.cpp (entry points and dispatch), cspliface_poligoni.cpp
// (tessellation, texture projection, planes, arcs), cspliface_solaio.cpp (polygon
// solids), cspliface_mesh.cpp (meshes), cspliface_solidi.cpp (cylinders, cones, boxes,
// pyramids); each further element kind adds its own file.
#ifndef CSPLIFACE_H
#define CSPLIFACE_H

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector2D>
#include <QVector3D>

#include "core/globaliunit.h"
#include "view3d/tipopartespli.h"

class CTipiElementi;
class CTipoAperturaRec;
class CTipoEllisseRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSolSpezRec;

// What the face producers give.
enum modoSpli : qint16 {
    kSpliPoligoni = 0,      // one polygon per face that has one outline; others triangles
    kSpliPoligoniPiani = 1, // as kSpliPoligoni, but non-planar polygons are tessellated
    kSpliTriangoli = 2,     // triangles only; texture coordinates when asked for
};

class CSpliFace
{
public:
    // A plane a x + b y + c z + d = 0 with (a, b, c) the unit normal.
    struct Piano {
        double a = 0;
        double b = 0;
        double c = 0;
        double d = 0;
    };

    CSpliFace(modoSpli modo, bool conTexture);

    // ---- entry points: each appends to the parts and returns them ---------------------
    QList<tipoParteSpli>& splitCylinder(CTipoEllisseRec* ellisse);
    QList<tipoParteSpli>& splitCone(CTipoEllisseRec* ellisse);
    QList<tipoParteSpli>& splitCube(CTipoRetRec* rettangolo);
    QList<tipoParteSpli>& splitPyramid(CTipoRetRec* rettangolo);
    QList<tipoParteSpli>& splitMesh(CTipoMeshRec* mesh);
    QList<tipoParteSpli>& splitStair(CTipoScalaRec* scala);
    QList<tipoParteSpli>& splitSlab(CTipoSolSpezRec* poligono);
    QList<tipoParteSpli>& splitWall(CTipoMurRec* muro, bool localCoordinates);
    // The parts of every element of the list, by its kind; `locale` leaves the elements
    // of window and door frames at their own heights instead of the host wall's.
    QList<tipoParteSpli>& splitItems(const QList<CTipiElementi*>& elementi, bool locale);
    // The element's parts as triangles only (polygons tessellated, solid outlines
    // dropped), in a new list.
    QList<tipoParteSpli> splitItem(CTipiElementi* elemento, bool locale);

    // ---- shared face services --------------------------------------------------------
    // Tessellates plan contours (outline and holes, odd winding) whose vertices carry
    // their own heights; appends one triangle part per triangle, copying the template's
    // quota, group and thickness. False when nothing could be tessellated.
    bool tessellate(QList<QPolygonF> contorni, QList<QList<double>> quote, tipoParteSpli modello,
                    CTipoMateriale* materiale, QString nome);
    // Tessellates one polygon part into triangles named `nome`; returns a copy of the parts.
    QList<tipoParteSpli> splitFace(const tipoParteSpli& parte, const QString& nome, bool svuotaPrima);
    // Projects a texture onto the last n triangle parts (one planar face) and names them.
    void applicaTexture(QVector3D origine, QVector3D asseU, double larghezza, double altezza, int n,
                        const QString& nome, bool inverti, QVector2D offset, float angolo);
    // Texture coordinates of triangles (three entries each) of one planar face.
    static QList<QList<QVector2D>> calcolaCoordTexture(const QList<QVector3D>& triangoli, QVector3D origine,
                                                       QVector3D asseU, double larghezza, double altezza,
                                                       bool inverti, QVector2D offset, float angolo);
    static Piano pianoPoligono(const QPolygonF& punti, const QList<double>& quote);
    static Piano pianoSolaio(CTipoSolSpezRec* poligono);
    static bool poligonoPiano(const QPolygonF& punti, const QList<double>& quote);
    static bool solaioPiano(CTipoSolSpezRec* poligono);
    // The points of an elliptical arc inscribed in the box of two corners; `count` is
    // the number of points computed, `points` grows to hold them.
    static void puntiArcoEllisse(QPointF corner1, QPointF corner2, double start, double sweep,
                                 QPolygonF& points, int& count, bool chiuso);
    // The circle through three points; false (outputs untouched) when they are collinear.
    static bool CalcolaCerchio3Punti(QPointF p1, QPointF p2, QPointF p3, QPointF& centro, double& raggio);
    // A face bounded by an arch profile (points x across, y height; n of them) laid out
    // in plan from `inizio` along the unit direction `verso`, closed at `bordo` (rising by
    // `pendenza` per cm across) unless the profile starts there; `specchio` turns the arch
    // upside down about its first height. Not appended. Empty with fewer than three points.
    static tipoParteSpli StrisciaProfilo(const QPolygonF& profilo, int n, QPointF inizio, double bordo,
                                         CTipoMateriale* materiale, QPointF verso, double pendenza, bool specchio,
                                         const QString& nome);
    // The same, unnamed, mirroring about `bordo` instead.
    static tipoParteSpli StrisciaProfiloPunti(const QList<QPointF>& profilo, int n, QPointF inizio, double bordo,
                                              CTipoMateriale* materiale, QPointF verso, double pendenza,
                                              bool specchio);

private:
    // An opening's reveal polygon, as the wall gives it, has eight points; a quad face is
    // two triangles.
    static constexpr int kPuntiPoligonoApertura = 8;
    static constexpr int kTriangoliQuad = 2;

    // ---- element builders --------------------------------------------------------------
    // Top, side and bottom faces of a polygon solid; empty names take the defaults.
    void Solaio(CTipoSolSpezRec* poligono, const QString& nomeSopra, const QString& nomeFianchi,
                const QString& nomeSotto);
    void Mesh(CTipoMeshRec* mesh);
    void Cilindro(CTipoEllisseRec* ellisse);
    void Cono(CTipoEllisseRec* ellisse);
    void Cubo(CTipoRetRec* rettangolo);
    void Piramide(CTipoRetRec* rettangolo);
    void Muro(CTipoMurRec* muro, bool localCoordinates, bool withTopAndBottom);
    // ---- walls (cspliface_muri.cpp) and their openings (cspliface_aperture.cpp) ----------
    // Everything one opening adds to its wall, from its eight-point plan polygon.
    void MuroConAperture(CTipoAperturaRec* apertura, const QPolygonF& poligono);
    // One four-vertex part in the current face group, unnamed.
    void FacciaQuad(CTipoMateriale* materiale, QPointF a, QPointF b, QPointF c, QPointF d, double za, double zb,
                    double zc, double zd);
    // The same quadrilateral as the triangles (a, b, c) and (a, c, d).
    void FacciaTriangoli(CTipoMateriale* materiale, QPointF a, QPointF b, QPointF c, QPointF d, double za,
                         double zb, double zc, double zd, const QString& nome);
    // The quads between an arch profile laid from `inizio` and the same moved by `spostamento`.
    bool FasciaProfilo(const QPolygonF& profilo, int n, QPointF inizio, CTipoMateriale* materiale, QPointF verso,
                       QPointF spostamento, bool specchio, const QString& nome, bool ordine);
    // The quads between two arch profiles, each laid from its own start.
    bool FasciaTraProfili(const QPolygonF& p, const QPolygonF& q, int c1, int c2, QPointF inizio1, QPointF inizio2,
                          QPointF verso1, QPointF verso2, CTipoMateriale* materiale, bool specchio,
                          const QString& nome, bool ordine);
    // Texture coordinates on the last n parts of a wall face, when they are asked for and
    // the material has a texture.
    void textureFacciaMuro(CTipoMateriale* materiale, QPointF origine, double quota, QPointF verso, int n,
                           const QString& nome);
    // Triangles of one polygon face of a wall, in the template's group: cut directly when
    // the polygon is simple, tessellated otherwise.
    void triangolaFacciaMuro(const QPolygonF& punti, const QList<double>& quote, const tipoParteSpli& modello,
                             CTipoMateriale* materiale, const QString& nome);
    // Top or bottom face of a wall over a ring of plan points with their heights, with
    // the plan footprints (and heights) of the openings it leaves out.
    void facciaOrizzontaleMuro(const QPolygonF& anello, const QList<double>& quote, const QList<QPolygonF>& fori,
                               const QList<QList<double>>& quoteFori, CTipoMateriale* materiale, const QString& nome,
                               QPointF origine, double quotaOrigine, QPointF verso);
    void Scala(CTipoScalaRec* scala);

    // Polygon solids drawn rounded are built from their plain-polygon approximation.
    void solaioArrotondato(CTipoSolSpezRec* poligono);
    // The side triangles of a cone or pyramid, kept at their base's elevation.
    void latiSenzaQuotaAggiunta(CTipoMeshRec* lati);
    // The parts of a window or door frame's own elements.
    void splitInfisso(CTipiElementi* infisso, bool locale);
    // Texture coordinates of the parts from `primaParte` on, projected on the polygon's
    // top (sopra) or bottom face.
    void texturePianoSolaio(CTipoSolSpezRec* poligono, int primaParte, bool sopra);
    // Side faces of one contour of a polygon solid.
    void fianchiContorno(CTipoSolSpezRec* poligono, CTipoSolSpezRec* contorno, double quotaBase,
                         const QString& nome, bool conTexture);

    QList<tipoParteSpli> m_parti;
    int m_contatoreGruppi = 0;
    modoSpli m_modo;
    double m_quotaAggiunta = 0;
    bool m_texture;
};

#endif // CSPLIFACE_H
