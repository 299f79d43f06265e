// Faces of walls: the front and back faces as strips between the openings, the two end
// faces, the top and bottom over the plan outline, and before them what each opening
// adds (cspliface_aperture.cpp); the four-vertex builders both share.
#include "view3d/cspliface.h"

#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "view3d/triangolapoligono.h"

#include <QDebug>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// A wall whose faces or axis are this short or shorter has no faces.
constexpr double kLunghezzaMinimaMuro = kZeroExt1;
// Segments and end lines this short give no face: it would have no area.
constexpr double kLatoMinimoMuro = kZeroExt6;
// How near a footprint's corner must lie to an edge of the outline to be put on it.
constexpr double kSuBordo = kZeroExt3;
// About the parts of a plain wall, and of an opening with an arch over it.
constexpr qsizetype kPartiMuro = 16;
// Used only to reserve room in Muro: a wrong estimate costs memory or a reallocation, never a
// face.
constexpr qsizetype kPartiApertura = 6 * kNLatiPol;

// Direction of the line with length 1, or the null vector when the length is zero or NaN, so
// callers never divide by it.
QPointF versore(const QLineF& linea)
{
    const double lunghezza = linea.length();
    if (!(lunghezza > 0))
        return QPointF();
    return (linea.p2() - linea.p1()) / lunghezza;
}

// False as soon as one coordinate is NaN or infinite.
bool finita(const QLineF& linea)
{
    return std::isfinite(linea.x1()) && std::isfinite(linea.y1()) && std::isfinite(linea.x2())
           && std::isfinite(linea.y2());
}

// Points of the top or bottom ring: a corner met twice at a height the ring already has
// is not repeated.
void aggiungiAllAnello(QPolygonF& anello, QList<double>& quote, QPointF p, double z)
{
    if (anello.contains(p) && quote.contains(z))
        return;
    anello.append(p);
    quote.append(z);
}

// The plan outline of the wall as a ring: front, end 2, back, end 1; the end-1 corners
// at z0 and the end-2 corners at z1.
void anelloMuro(const QLineF& front, const QLineF& sinistra, const QLineF& back, const QLineF& destra, double z0,
                double z1, QPolygonF& anello, QList<double>& quote)
{
    // Each corner is offered by the face and by the end line that meet there. When their ends
    // coincide, the eight calls leave four points; when they do not, the extra points stay in the
    // ring.
    aggiungiAllAnello(anello, quote, front.p2(), z0);
    aggiungiAllAnello(anello, quote, front.p1(), z1);
    aggiungiAllAnello(anello, quote, sinistra.p2(), z1);
    aggiungiAllAnello(anello, quote, sinistra.p1(), z1);
    aggiungiAllAnello(anello, quote, back.p2(), z1);
    aggiungiAllAnello(anello, quote, back.p1(), z0);
    aggiungiAllAnello(anello, quote, destra.p2(), z0);
    aggiungiAllAnello(anello, quote, destra.p1(), z0);
}

// The plan footprint of an opening's hole, from its eight-point polygon: the same
// outline as its sill surface (a niche stops at its back).
QPolygonF improntaVano(int tipo, const QPolygonF& p)
{
    // These types need only four corners of the polygon. The indices go up to 7, so the caller
    // must have checked the size first, as Muro does.
    if (tipo == kPFnoMazzette || tipo == kPFInvisibile)
        return QPolygonF({p.at(0), p.at(3), p.at(4), p.at(7)});
    QPolygonF impronta = p;
    if (tipo == kPFNicchiaRetta || tipo == kPFNicchiaObliq) {
        // Points 3 and 4 fall back onto 2 and 5, so the outline turns there. The polygon keeps its
        // eight entries, two of them now repeated.
        impronta[3] = p.at(2);
        impronta[4] = p.at(5);
    }
    return impronta;
}

// Puts every point of `punti` that lies on an edge of the ring (not on its ends) into
// that edge, so that a footprint touching the outline shares its vertices exactly.
void inserisciSuiBordi(QPolygonF& anello, QList<double>& quote, const QList<QPointF>& punti,
                       const std::function<double(QPointF)>& quotaDi)
{
    // The result grows in new lists while the old ring is read, so insertions never shift the
    // index i. Points and heights are appended in pairs and stay parallel.
    QPolygonF nuovo;
    QList<double> nuoveQuote;
    const qsizetype n = anello.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = anello.at(i);
        // The modulo closes the ring: after the last corner comes the first, so the closing edge
        // is searched too.
        const QPointF b = anello.at((i + 1) % n);
        nuovo.append(a);
        nuoveQuote.append(quote.at(i));
        const QLineF lato(a, b);
        const double lunghezza = lato.length();
        if (!(lunghezza > kSuBordo))
            continue;
        QList<QPair<double, QPointF>> sulLato;
        for (const QPointF& p : punti) {
            const QPointF d = p - a;
            const QPointF u = (b - a) / lunghezza;
            // With u of length 1, t is the distance along the edge from a and scarto the distance
            // from its line. On the edge (0,0)-(100,0), the point (40,0) gives t = 40 and scarto =
            // 0 and is inserted between the two ends.
            const double t = d.x() * u.x() + d.y() * u.y();
            const double scarto = std::abs(d.x() * u.y() - d.y() * u.x());
            if (scarto <= kSuBordo && t > kSuBordo && t < lunghezza - kSuBordo)
                sulLato.append({t, p});
        }
        // The points arrive in the order of the openings. Without sorting by distance from a, the
        // ring would run back and forth along the edge.
        std::sort(sulLato.begin(), sulLato.end(),
                  [](const QPair<double, QPointF>& x, const QPair<double, QPointF>& y) { return x.first < y.first; });
        for (const auto& [t, p] : std::as_const(sulLato)) {
            // Corners that coincide, such as the repeated ones of a niche, are neighbours after
            // the sort and enter once.
            if (nuovo.last() == p)
                continue;
            nuovo.append(p);
            // The point goes in as it is, not projected onto the edge, and its height comes from
            // quotaDi, the function that also gives the footprints theirs in Muro. Ring and hole
            // therefore agree in height as well.
            nuoveQuote.append(quotaDi(p));
        }
    }
    anello = nuovo;
    quote = nuoveQuote;
}

} // namespace

// Appends one four-vertex part with the corners in the order given. It sets no name: a caller that
// wants one writes it on m_parti.last() straight afterwards.
void CSpliFace::FacciaQuad(CTipoMateriale* materiale, QPointF a, QPointF b, QPointF c, QPointF d, double za,
                           double zb, double zc, double zd)
{
    // Texture coordinates in grid order, as the consumers of quadrilaterals read them.
    static const QList<QVector2D> kGriglia({QVector2D(0, 0), QVector2D(1, 0), QVector2D(0, 1), QVector2D(1, 1)});
    tipoParteSpli parte;
    parte.punti = {a, b, c, d};
    parte.quote = {za, zb, zc, zd};
    parte.coordTexture = kGriglia;
    parte.materiale = materiale;
    parte.gruppo = m_contatoreGruppi;
    m_parti.append(std::move(parte));
}

// Splits the quadrilateral a, b, c, d along the diagonal a-c into a, b, c and a, c, d. Both keep
// the sense of the corners given, so the caller's order decides which way the face looks.
void CSpliFace::FacciaTriangoli(CTipoMateriale* materiale, QPointF a, QPointF b, QPointF c, QPointF d, double za,
                                double zb, double zc, double zd, const QString& nome)
{
    // Both triangles share one list of zero texture coordinates until they get their own.
    static const QList<QVector2D> kSenzaTexture(kVerticiTriangolo);
    tipoParteSpli parte;
    parte.coordTexture = kSenzaTexture;
    parte.materiale = materiale;
    parte.gruppo = m_contatoreGruppi;
    parte.nome = nome;
    parte.punti = {a, b, c};
    parte.quote = {za, zb, zc};
    // Appended as a copy, because the same part is refilled for the second triangle; only the last
    // append may move it.
    m_parti.append(parte);
    parte.punti = {a, c, d};
    parte.quote = {za, zc, zd};
    m_parti.append(std::move(parte));
}

// Textures the n parts just added under this name, so callers run it right after the builder,
// before appending others. It does nothing outside triangle mode, without a texture, or when a
// triangulation added no parts.
void CSpliFace::textureFacciaMuro(CTipoMateriale* materiale, QPointF origine, double quota, QPointF verso, int n,
                                  const QString& nome)
{
    if (m_modo != kSpliTriangoli || !m_texture || !materiale || !materiale->textureDiffuse || n <= 0)
        return;
    const CtipoTexture* texture = materiale->textureDiffuse;
    applicaTexture(QVector3D(float(origine.x()), float(origine.y()), float(quota)),
                   QVector3D(float(verso.x()), float(verso.y()), 0), texture->larghezza, texture->altezza, n, nome,
                   false, QVector2D(float(texture->offsetX), float(texture->offsetY)), float(texture->angolo));
}

// Tries triangolapoligono first and hands the same ring to tessellate if that fails. The rings
// must be parallel: each index in a triangle reads both a point and its height.
void CSpliFace::triangolaFacciaMuro(const QPolygonF& punti, const QList<double>& quote, const tipoParteSpli& modello,
                                    CTipoMateriale* materiale, const QString& nome)
{
    QList<std::array<int, kVerticiTriangolo>> triangoli;
    if (!triangolapoligono::triangola(punti, quote, triangoli)) {
        tessellate({punti}, {quote}, modello, materiale, nome);
        return;
    }
    tipoParteSpli parte = modello;
    // One part serves for all the triangles: its three places are overwritten each time and append
    // stores a copy.
    parte.ridimensiona(kVerticiTriangolo);
    parte.materiale = materiale;
    parte.nome = nome;
    for (const auto& t : std::as_const(triangoli)) {
        for (int j = 0; j < kVerticiTriangolo; ++j) {
            parte.punti[j] = punti.at(t[j]);
            parte.quote[j] = quote.at(t[j]);
        }
        m_parti.append(parte);
    }
}

void CSpliFace::facciaOrizzontaleMuro(const QPolygonF& anello, const QList<double>& quote,
                                      const QList<QPolygonF>& fori, const QList<QList<double>>& quoteFori,
                                      CTipoMateriale* materiale, const QString& nome, QPointF origine,
                                      double quotaOrigine, QPointF verso)
{
    // How many triangles the face will take is not known beforehand, so the growth of m_parti from
    // here gives the count to texture.
    const qsizetype prima = m_parti.size();
    // A face with holes is never one polygon.
    if (m_modo != kSpliTriangoli && fori.isEmpty() && poligonoPiano(anello, quote)) {
        // A flat ring without holes stays one part with as many vertices as the ring. The texture
        // step is skipped, as it acts only in triangle mode.
        tipoParteSpli parte;
        parte.punti = anello;
        parte.quote = quote;
        parte.coordTexture.resize(anello.size());
        parte.materiale = materiale;
        parte.nome = nome;
        m_parti.append(parte);
        return;
    }
    tipoParteSpli modello;
    modello.gruppo = m_contatoreGruppi;
    if (fori.isEmpty())
        triangolaFacciaMuro(anello, quote, modello, materiale, nome);
    else
        tessellate(QList<QPolygonF>({anello}) + fori, QList<QList<double>>({quote}) + quoteFori, modello, materiale,
                   nome);
    textureFacciaMuro(materiale, origine, quotaOrigine, verso, int(m_parti.size() - prima), nome);
}

// Index 0 and base0 belong to end 1, index 1 and base1 to end 2. After the checks the openings add
// their parts first, and those reaching the base leave a footprint; then come the long faces, the
// ends, and the bottom and top. With localCoordinates the lines and polygons stay in the wall's
// own system, otherwise they are mapped to the scene.
void CSpliFace::Muro(CTipoMurRec* muro, bool localCoordinates, bool withTopAndBottom)
{
    if (!muro)
        return;
    const QLineF asse = muro->getAxeScene();
    // Negated comparisons, so a NaN length is refused along with a short one.
    if (!(muro->getFront().length() > kLunghezzaMinimaMuro) || !(muro->getBack().length() > kLunghezzaMinimaMuro)
        || !(asse.length() > kLunghezzaMinimaMuro)) {
        qCWarning(logVista3d) << "CSpliFace: muro troppo corto, nessuna faccia" << muro->codice();
        return;
    }
    const double base0 = muro->getAbsoluteQuota(0);
    const double base1 = muro->getAbsoluteQuota(1);
    const double altezza0 = muro->altezP(0);
    const double top0 = altezza0 + base0;
    const double top1 = muro->altezP(1) + base1;
    const QLineF frontScena = muro->getFrontScene();
    const QLineF backScena = muro->getBackScene();
    // A sum is finite only if both its terms are, so testing top0 and top1 covers the bases and
    // the heights as well.
    if (!std::isfinite(top0) || !std::isfinite(top1) || !finita(asse) || !finita(frontScena)
        || !finita(backScena) || !finita(muro->getLeftScene()) || !finita(muro->getRightScene())) {
        qCWarning(logVista3d) << "CSpliFace: muro con coordinate o quote non valide, nessuna faccia" << muro->codice();
        return;
    }

    // A wall without thickness is a sheet: its front face alone.
    const bool visSinistra = muro->getVis_Left();
    const bool visDestra = muro->getVis_Right();
    const bool visSopra = muro->getVis_up();
    const bool visSotto = muro->getVis_down();
    // Both ends must be without thickness: a wedge that closes to zero at one end only still gets
    // all its faces.
    const bool foglio = muro->spessP(0) <= 0 && muro->spessP(1) <= 0;
    // The wall's own flags are changed here and put back at the end of the method. A return added
    // in between would leave the wall with its sides switched off.
    if (foglio) {
        muro->setVis_Left(false);
        muro->setVis_Right(false);
        muro->setVis_up(false);
        muro->setVis_down(false);
    }

    // The lines read from the wall are in its own coordinates; they all pass through here so that
    // faces, ends and footprints share one system.
    auto linea = [&](const QLineF& l) { return localCoordinates ? l : utility::mapToSceneLine(l, muro); };
    const QPointF versoAsse = versore(asse);
    const QPointF inizioAsse = muro->getP1Scene();

    QList<QLineF> segmentiFront;
    QList<QLineF> segmentiBack;
    QList<QPolygonF> poligoni;
    muro->getLineeFacce(segmentiFront, segmentiBack, poligoni);

    // Holes that reach the wall's base are left out of its bottom face.
    QList<QPolygonF> impronte;
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    // Room for the parts at once, growing geometrically when one builder takes many walls.
    const qsizetype attese = m_parti.size() + kPartiMuro + aperture.size() * kPartiApertura;
    // Doubling avoids a reallocation at each wall: with 95 parts in a capacity of 100, a wall
    // without openings expects 111 and reserves 200.
    if (attese > m_parti.capacity())
        m_parti.reserve(qMax(attese, 2 * m_parti.capacity()));
    // Index into poligoni, which moves on only for openings that are not skipped. With a deleted
    // opening, a door and a window in the list, the door takes polygon 0 and the window polygon 1.
    int gestite = 0;
    for (CTipoAperturaRec* apertura : aperture) {
        if (!apertura || apertura->type() != tipoItem(TYPE_OPENING) || apertura->deleted())
            continue;
        if (gestite >= poligoni.size()) {
            qCWarning(logVista3d) << "CSpliFace: apertura senza poligono nel contorno del muro" << muro->codice();
            break;
        }
        QPolygonF poligono = poligoni.at(gestite++);
        if (!localCoordinates)
            poligono = muro->mapToScene(poligono);
        MuroConAperture(apertura, poligono);
        // A sill at or below zero means the hole reaches the base. The size test protects
        // improntaVano, which reads fixed indices.
        if (apertura->getDavSoglia() <= 0 && poligono.size() == kPuntiPoligonoApertura)
            impronte.append(improntaVano(apertura->getTipoPF(), poligono));
    }

    // The openings come before this step, so the strips and end faces built below carry a group
    // number of their own.
    ++m_contatoreGruppi;

    // The long faces: strips between openings whose base and top follow straight lines
    // from end 1, measured along the face.
    auto striscia = [&](const QList<QLineF>& segmenti, const QLineF& scena, bool front) {
        // Slopes are per unit of length along the face. With a face of 600, heights 300 and 360
        // and bases 0 and 60, both slopes are 0.1; at distance 200 the base is 20 and the top 300
        // + 20 + 20 = 340, and at 600 the top is 420, which is top1.
        const double lunghezza = scena.length();
        const double pendenzaAltezza = lunghezza > 0 ? (muro->altezP(1) - altezza0) / lunghezza : 0;
        const double pendenzaBase = lunghezza > 0 ? (base1 - base0) / lunghezza : 0;
        const bool secondoLontano =
            DistanzaPtPtDbl(scena.p2(), inizioAsse) > DistanzaPtPtDbl(scena.p1(), inizioAsse);
        CTipoMateriale* materiale = muro->muroMat(front ? CTipoMurRec::kMatInterno : CTipoMurRec::kMatEsterno);
        const QString nome = front ? QStringLiteral(WALL_FRONT) : QStringLiteral(WALL_BACK);
        QPointF riferimento;
        bool primo = true;
        for (const QLineF& s : segmenti) {
            const QLineF segmento = linea(s);
            if (primo) {
                // Distances for all strips start from one end of the first segment, chosen by
                // which end of the whole face lies farther from the start of the axis. It is taken
                // before the length test, so a first segment too short for a face still sets the
                // reference.
                riferimento = (secondoLontano == front) ? segmento.p2() : segmento.p1();
                primo = false;
            }
            if (!(segmento.length() > kLatoMinimoMuro))
                continue;
            const QPointF p1 = segmento.p1();
            const QPointF p2 = segmento.p2();
            const double d1 = DistanzaPtPtDbl(riferimento, p1);
            const double d2 = DistanzaPtPtDbl(riferimento, p2);
            const double base1p = base0 + d1 * pendenzaBase;
            const double base2p = base0 + d2 * pendenzaBase;
            const double top1p = altezza0 + base1p + d1 * pendenzaAltezza;
            const double top2p = altezza0 + base2p + d2 * pendenzaAltezza;
            if (m_modo == kSpliTriangoli) {
                if (front) {
                    // The front goes along the base first and then up, the back goes up first and
                    // then along, so the two faces have opposite senses and look away from each
                    // other.
                    FacciaTriangoli(materiale, p1, p2, p2, p1, base1p, base2p, top2p, top1p, nome);
                    // The plan origin is the end of the whole face, the same for each strip, so
                    // the pattern does not depend on where an opening cuts the face.
                    textureFacciaMuro(materiale, scena.p2(), base1p, versoAsse, kTriangoliQuad, nome);
                } else {
                    FacciaTriangoli(materiale, p1, p1, p2, p2, base1p, top1p, top2p, base2p, nome);
                    textureFacciaMuro(materiale, scena.p2(), base2p, -versoAsse, kTriangoliQuad, nome);
                }
            } else {
                if (front)
                    FacciaQuad(materiale, p2, p1, p1, p2, base2p, base1p, top1p, top2p);
                else
                    FacciaQuad(materiale, p1, p2, p2, p1, base1p, base2p, top2p, top1p);
                m_parti.last().nome = nome;
            }
        }
    };
    // A sheet gets its front face even when the front flag is off; otherwise it could end up with
    // no face at all.
    if (muro->getVis_Front() || foglio)
        striscia(segmentiFront, frontScena, true);

    if (!foglio) {
        if (muro->getVis_Back())
            striscia(segmentiBack, backScena, false);

        // An end face is a rectangle in height: both its corners take the base and top of that
        // end, since the slopes run along the wall and not across it.
        auto estremo = [&](const QLineF& l, double base, double top, const QString& nome) {
            const QLineF fine = linea(l);
            if (!(fine.length() > kLatoMinimoMuro))
                return;
            const QPointF q1 = fine.p1();
            const QPointF q2 = fine.p2();
            CTipoMateriale* materiale = muro->muroMat(CTipoMurRec::kMatEstremi);
            if (m_modo == kSpliTriangoli) {
                FacciaTriangoli(materiale, q1, q1, q2, q2, base, top, top, base, nome);
                textureFacciaMuro(materiale, q2, base, versore(QLineF(q2, q1)), kTriangoliQuad, nome);
            } else {
                FacciaQuad(materiale, q2, q1, q1, q2, base, base, top, top);
                m_parti.last().nome = nome;
            }
        };
        // Left is end 2 and takes base1 and top1; right is end 1 and takes base0 and top0.
        // Swapping them would show only on walls whose ends differ in height.
        if (muro->getVis_Left())
            estremo(muro->getLeft(), base1, top1, QStringLiteral(WALL_LEFT));
        if (muro->getVis_Right())
            estremo(muro->getRight(), base0, top0, QStringLiteral(WALL_RIGHT));

        if (withTopAndBottom && (muro->getVis_down() || muro->getVis_up())) {
            const QLineF f = linea(muro->getFront());
            const QLineF l = linea(muro->getLeft());
            const QLineF b = linea(muro->getBack());
            const QLineF r = linea(muro->getRight());
            if (muro->getVis_down()) {
                QPolygonF anello;
                QList<double> quote;
                anelloMuro(f, l, b, r, base0, base1, anello, quote);
                QList<QList<double>> quoteImpronte;
                // Only holes need the extra points; a bottom without footprints keeps the plain
                // ring.
                if (!impronte.isEmpty()) {
                    // The base rises along the axis: read it there for the points added.
                    const QLineF asseAnello = linea(muro->line());
                    const double lunghezzaAsse = asseAnello.length();
                    const QPointF u = versore(asseAnello);
                    // Projects the point onto the axis, so points straight across the wall from
                    // each other have the same height. With bases 0 and 30 and an axis of 300, a
                    // corner 100 along it lies at 10.
                    auto quotaBase = [&](QPointF p) {
                        const QPointF d = p - asseAnello.p1();
                        return base0 + (d.x() * u.x() + d.y() * u.y()) / lunghezzaAsse * (base1 - base0);
                    };
                    QList<QPointF> angoli;
                    for (const QPolygonF& impronta : std::as_const(impronte)) {
                        angoli.append(impronta);
                        QList<double> z;
                        for (const QPointF& p : impronta)
                            z.append(quotaBase(p));
                        // One list of heights per footprint, in the same order as impronte,
                        // because the two are handed on together as holes.
                        quoteImpronte.append(z);
                    }
                    inserisciSuiBordi(anello, quote, angoli, quotaBase);
                }
                // The bottom must look down while the top, built from the same ring order, looks
                // up. Points and heights are passed together so that each height stays with its
                // corner.
                utility::reversePolygon(anello, quote);
                facciaOrizzontaleMuro(anello, quote, impronte, quoteImpronte,
                                      muro->muroMat(CTipoMurRec::kMatSotto), QStringLiteral(WALL_DOWN), r.p2(),
                                      base0, versoAsse);
            }
            if (muro->getVis_up()) {
                QPolygonF anello;
                QList<double> quote;
                anelloMuro(f, l, b, r, top0, top1, anello, quote);
                // Footprints are cut out of the bottom only, so the top goes on with empty hole
                // lists and can stay a single polygon outside triangle mode.
                facciaOrizzontaleMuro(anello, quote, {}, {}, muro->muroMat(CTipoMurRec::kMatSopra),
                                      QStringLiteral(WALL_UP), f.p2(), top0, versoAsse);
            }
        }
    }

    if (foglio)
        muro->setSpessP(0, 0);
    // Puts back the flags read before the sheet test; for a wall with thickness this writes the
    // values it already had.
    muro->setVis_Left(visSinistra);
    muro->setVis_Right(visDestra);
    muro->setVis_up(visSopra);
    muro->setVis_down(visSotto);
}
