// Faces of polygon solids: the top at the outline's heights, the sides along every
// edge of the outline and of its child contours, the bottom one thickness lower.
#include "view3d/cspliface.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/utilitytavem.h"
#include "elements/ctiposolspezrec.h"

#include <QDebug>
#include <QLineF>
#include <QQuaternion>

#include <cmath>

namespace {

constexpr int kVerticiQuad = 4;
// Edges shorter than this give no side face.
constexpr double kLatoMinimoSolaio = kZeroExt6;
// Codes that force the sign of the top face's vertical texture coordinate.
const QString kCodiceGiu = QStringLiteral("d");
const QString kCodiceSu = QStringLiteral("t");

// One height per outline vertex: missing heights are 0, extra ones dropped.
QList<double> quoteVertici(const CTipoSolSpezRec* poligono)
{
    // Callers index heights by vertex, so both lists must be equally long: with four vertices,
    // heights 1 2 become 1 2 0 0, and a fifth height is dropped.
    QList<double> altezze = poligono->mz.mid(0, poligono->polygon().size());
    while (altezze.size() < poligono->polygon().size())
        altezze.append(0);
    return altezze;
}

// The diffuse texture to project with, or null; a tile without size projects nothing.
CtipoTexture* textureDa(CTipoMateriale* materiale)
{
    if (!materiale || !materiale->textureDiffuse || !materiale->textureAttiva)
        return nullptr;
    CtipoTexture* texture = materiale->textureDiffuse;
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones; the projections divide by both sizes.
    if (!(texture->larghezza > 0) || !(texture->altezza > 0)) {
        AVVISO_UNA_VOLTA(logVista3d, materiale->nomeMateriale)
            << "CSpliFace: texture senza dimensioni" << materiale->nomeMateriale << ", facce senza coordinate";
        return nullptr;
    }
    return texture;
}

// Keeps the first vertex and walks the outline the other way round.
void invertiVerso(QPolygonF& punti, QList<double>& altezze)
{
    utility::scorriVerticiMeno(punti, altezze);
    utility::reversePolygon(punti, altezze);
}

// A polygon with a plane: three or more vertices that are not all in line.
bool haSuperficie(const QPolygonF& punti, const QList<double>& altezze)
{
    if (punti.size() < kVerticiTriangolo)
        return false;
    const CSpliFace::Piano piano = CSpliFace::pianoPoligono(punti, altezze);
    return piano.a != 0 || piano.b != 0 || piano.c != 0;
}

bool numeriFiniti(const QPolygonF& punti, const QList<double>& altezze, double quota, double spessore)
{
    bool finiti = std::isfinite(quota) && std::isfinite(spessore);
    for (const QPointF& p : punti)
        finiti = finiti && std::isfinite(p.x()) && std::isfinite(p.y());
    for (double h : altezze)
        finiti = finiti && std::isfinite(h);
    return finiti;
}

// The outline and holes of the top or bottom face, with their heights, the outline
// turned the given way.
void contorniConFori(CTipoSolSpezRec* poligono, bool antiorario, QList<QPolygonF>& contorni,
                     QList<QList<double>>& quote)
{
    // The two lists run in parallel: entry i of one belongs to entry i of the other, and the first
    // pair is taken as the outline. Deleted children and children that are not holes are left out.
    contorni = poligono->getContorni(true);
    quote = poligono->getQuoteContorni();
    const auto figli = poligono->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* foro = figlio->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
        if (!foro || !foro->isHole() || foro->deleted())
            continue;
        contorni.append(foro->getScenePolygon());
        quote.append(quoteVertici(foro));
    }
    if (!contorni.isEmpty() && !quote.isEmpty() && utility::isCounterClockwise(contorni.first()) != antiorario)
        utility::reversePolygon(contorni.first(), quote.first());
}

} // namespace

// Appends to m_parti the top, then the sides, then the bottom. The order matters to texturing:
// texturePianoSolaio works from a start index to the end of the list, so it must run before the
// next kind of face is added.
void CSpliFace::Solaio(CTipoSolSpezRec* poligono, const QString& nomeSopra, const QString& nomeFianchi,
                       const QString& nomeSotto)
{
    if (!poligono)
        return;
    // The number is taken before the checks, so a solid that ends without faces uses one up too.
    // fianchiContorno reads the counter itself and must find the same value.
    ++m_contatoreGruppi;
    const int gruppo = m_contatoreGruppi;
    const qsizetype primaParte = m_parti.size();

    MainWindow* win = poligono->myDocument();
    if (!win) {
        qCWarning(logVista3d) << "CSpliFace: poligono senza documento, nessuna faccia";
        return;
    }
    if (poligono->tipo3D() == dueDim && !win->gPOX.SFancheFacceSpez)
        return;
    if (!win->gPOX.SFancheSol)
        return;

    const QString sopra = nomeSopra.isEmpty() ? QStringLiteral(SLAB_TOP) : nomeSopra;
    const QString fianchi = nomeFianchi.isEmpty() ? QStringLiteral(SLAB_EDGE) : nomeFianchi;
    const QString sotto = nomeSotto.isEmpty() ? QStringLiteral(SLAB_BOTTOM) : nomeSotto;
    const double quota = poligono->quotaRelativa();
    const double spessore = poligono->spessoreSolaio();
    // Texture coordinates are worked out only in triangle mode, where unPoligono below is false,
    // so a textured top or bottom comes from tessellate.
    const bool conTexture = m_texture && m_modo == kSpliTriangoli;
    const QPolygonF scena = poligono->getScenePolygon();
    const QList<double> altezze = quoteVertici(poligono);
    if (!numeriFiniti(scena, altezze, quota, spessore)) {
        qCWarning(logVista3d) << "CSpliFace: poligono con coordinate non valide, nessuna faccia";
        return;
    }
    // One part holds the whole face if the polygon is simple and triangles were not asked for.
    // With kSpliPoligoniPiani it must also pass solaioPiano; failing that, it is tessellated.
    const bool unPoligono = poligono->isSimple() && m_modo != kSpliTriangoli
                            && (m_modo != kSpliPoligoniPiani || solaioPiano(poligono));
    tipoParteSpli modello;
    modello.gruppo = gruppo;

    if (poligono->parteVisibile(CTipoSolSpezRec::kParteSopra)) {
        if (unPoligono) {
            if (haSuperficie(scena, altezze)) {
                tipoParteSpli parte = modello;
                parte.punti = scena;
                parte.quote = altezze;
                parte.coordTexture.resize(scena.size());
                parte.quota = quota;
                parte.materiale = poligono->solaioMat(CTipoSolSpezRec::kParteSopra);
                parte.nome = sopra;
                m_parti.append(parte);
            } else {
                qCWarning(logVista3d) << "CSpliFace: faccia superiore senza area, scartata";
            }
        } else {
            QList<QPolygonF> contorni;
            QList<QList<double>> quote;
            contorniConFori(poligono, false, contorni, quote);
            modello.quota = quota;
            tessellate(contorni, quote, modello, poligono->solaioMat(CTipoSolSpezRec::kParteSopra), sopra);
        }
        if (conTexture)
            texturePianoSolaio(poligono, int(primaParte), true);
    }

    // Zero or negative thickness leaves a bare top: there is no height for sides and no separate
    // bottom.
    if (!(spessore > 0))
        return;

    if (poligono->parteVisibile(CTipoSolSpezRec::kParteFianchi)) {
        const auto figli = poligono->childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* contorno =
                figlio->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(figlio) : nullptr;
            // Every polygon child that is not deleted gets walls, not only the holes that
            // contorniConFori cuts out. Thickness, material and base level come from the parent
            // solid.
            if (contorno && !contorno->deleted())
                fianchiContorno(poligono, contorno, quota, fianchi, conTexture);
        }
        fianchiContorno(poligono, poligono, quota, fianchi, conTexture);
    }

    if (poligono->parteVisibile(CTipoSolSpezRec::kParteSotto)) {
        const qsizetype primaSotto = m_parti.size();
        if (unPoligono) {
            // Here the thickness is taken off each height and the base level stays; the
            // tessellated branch does the opposite. With level 3, height 0 and thickness 0.2, one
            // gives 3 and -0.2, the other 2.8 and 0: the same sum.
            QList<double> basse;
            for (double h : altezze)
                basse.append(h - spessore);
            if (haSuperficie(scena, basse)) {
                tipoParteSpli parte = modello;
                parte.punti = scena;
                parte.quote = basse;
                parte.coordTexture.resize(scena.size());
                parte.quota = quota;
                parte.materiale = poligono->solaioMat(CTipoSolSpezRec::kParteSotto);
                parte.nome = sotto;
                m_parti.append(parte);
            } else {
                qCWarning(logVista3d) << "CSpliFace: faccia inferiore senza area, scartata";
            }
        } else {
            QList<QPolygonF> contorni;
            QList<QList<double>> quote;
            contorniConFori(poligono, true, contorni, quote);
            modello.quota = quota - spessore;
            tessellate(contorni, quote, modello, poligono->solaioMat(CTipoSolSpezRec::kParteSotto), sotto);
        }
        if (conTexture)
            texturePianoSolaio(poligono, int(primaSotto), false);
    }
}

// Lays one texture plane over the parts from primaParte to the end of m_parti. Rotation and origin
// come from the solid's outline, not from each triangle, so the pattern runs on across the face.
void CSpliFace::texturePianoSolaio(CTipoSolSpezRec* poligono, int primaParte, bool sopra)
{
    const int indiceParte = sopra ? CTipoSolSpezRec::kParteSopra : CTipoSolSpezRec::kParteSotto;
    CtipoTexture* texture = textureDa(poligono->solaioMat(indiceParte));
    if (!texture)
        return;
    QPolygonF contorno = poligono->polygon();
    QList<double> altezze = quoteVertici(poligono);
    if (contorno.size() < kVerticiTriangolo)
        return;
    // The top is seen turning clockwise, the bottom counter-clockwise: the first edge of
    // that walk sets the texture's direction.
    if (utility::isCounterClockwise(contorno) == sopra) {
        // Two shifts and a reversal keep the first side but run it backwards: A B C D becomes C D
        // A B, then B A D C, so side AB now goes from B to A.
        utility::scorriVerticiMeno(contorno, altezze);
        utility::scorriVerticiMeno(contorno, altezze);
        utility::reversePolygon(contorno, altezze);
    }
    auto vertice = [&](int i) {
        return QVector3D(float(contorno.at(i).x()), float(contorno.at(i).y()), float(altezze.at(i)));
    };
    const QVector3D p0 = vertice(0);
    const QVector3D p1 = vertice(1);
    const QVector3D p2 = vertice(2);
    const QVector3D normale = QVector3D::crossProduct(p2 - p0, p1 - p0).normalized();
    QVector3D lato = p1 - p0;
    // The top's first side is levelled so that q1 turns about the vertical only, leaving the slope
    // to q2. A side with no length left gets no turn.
    if (sopra)
        lato.setZ(0);
    const QVector3D asseX(1, 0, 0);
    const QQuaternion q1 = lato.length() > 0 ? QQuaternion::rotationTo(lato.normalized(), asseX) : QQuaternion();
    // Rounding in the normal can push z just past 1, where acos gives NaN, hence the clamp. A z of
    // 1 gives 0 degrees, 0.5 gives 60 and -1 gives 180.
    const double inclinazione = std::acos(qBound(-1.0, double(normale.z()), 1.0)) * kGradiPerRadiante;
    const QQuaternion q2 = QQuaternion::fromAxisAndAngle(asseX, float(inclinazione));
    const QQuaternion q3 = QQuaternion::fromAxisAndAngle(QVector3D(0, 0, 1), float(-texture->angolo));
    // Applied from right to left: the first side goes to the X axis, the face is tilted about that
    // axis, and the texture's angle turns the result. Quaternion products do not commute, so the
    // order must stay.
    const QQuaternion rotazione = q3 * q2 * q1;
    const QPointF origine = poligono->mapToScene(contorno.at(0));

    // An upward normal asks for a negated coordinate. On the top the two codes override this; on
    // the bottom it is inverted, so there a normal with z above 0 leaves the sign alone.
    bool wNegativo = normale.z() > 0;
    if (sopra && poligono->codice() == kCodiceGiu)
        wNegativo = true;
    else if (sopra && poligono->codice() == kCodiceSu)
        wNegativo = false;
    else if (!sopra)
        wNegativo = !wNegativo;

    for (qsizetype k = primaParte; k < m_parti.size(); ++k) {
        tipoParteSpli& parte = m_parti[k];
        while (parte.coordTexture.size() < parte.punti.size())
            parte.coordTexture.append(QVector2D());
        for (qsizetype i = 0; i < parte.punti.size() && i < parte.quote.size(); ++i) {
            const QPointF& p = parte.punti.at(i);
            const QVector3D r = rotazione.rotatedVector(
                QVector3D(float(p.x() - origine.x()), float(p.y() - origine.y()), float(parte.quote.at(i))));
            // Distances become tiles: with width 2 and offset 0.5, x 4.5 gives u 2. The vertical
            // one also adds a whole tile: y 0.5 with height 1 and no offset gives 1.5.
            const double u = (r.x() - texture->offsetX) / texture->larghezza;
            const double w = (r.y() + texture->altezza + texture->offsetY) / texture->altezza;
            parte.coordTexture[i] = QVector2D(float(u), float(wNegativo ? -w : w));
        }
    }
}

void CSpliFace::fianchiContorno(CTipoSolSpezRec* poligono, CTipoSolSpezRec* contorno, double quotaBase,
                                const QString& nome, bool conTexture)
{
    CTipoMateriale* materiale = poligono->solaioMat(CTipoSolSpezRec::kParteFianchi);
    CtipoTexture* texture = conTexture ? textureDa(materiale) : nullptr;
    // Child outlines are brought into the solid's coordinates, so the walk below can map every
    // point to the scene through the solid alone.
    QPolygonF punti = contorno == poligono ? poligono->polygon() : contorno->mapToItem(poligono, contorno->polygon());
    QList<double> altezze = quoteVertici(contorno);
    // Side faces look out of the solid: outlines turn one way and holes the other,
    // whatever way they were drawn. Open chains have no inside and keep their order.
    if (contorno->chiuso() && punti.size() >= kVerticiTriangolo && utility::polygonArea(punti) != 0) {
        // The textured triangles below list their corners in the opposite turn to the untextured
        // quad. The outline is therefore walked the other way when there is a texture, so that
        // both kinds face the same side.
        const bool vuoleAntiorario = texture ? contorno->isHole() : !contorno->isHole();
        if (utility::isCounterClockwise(punti) != vuoleAntiorario)
            invertiVerso(punti, altezze);
    }
    // Repeating the first point adds the closing side: three points give three sides instead of
    // two. It has to follow the reversal, whose shift would move the repeated point away from the
    // end.
    if (contorno->chiuso() && !punti.isEmpty()) {
        punti.append(punti.first());
        altezze.append(altezze.first());
    }

    const double spessore = poligono->spessoreSolaio();
    const float angolo = texture ? float(-texture->angolo * kRadiantiPerGrado) : 0.0f;
    const float coseno = std::cos(angolo);
    const float seno = std::sin(angolo);
    const float t = texture ? float(spessore / texture->altezza) : 0.0f;
    // Takes a position already in tiles, turns it by the texture's angle, then adds the offsets.
    // It reads texture, so it may be called only when there is one. With no angle or offsets, (2,
    // -0.5) gives (2, 0.5).
    auto coordinata = [&](float s, float q) {
        const float rp = s * coseno - q * seno;
        const float rq = s * seno + q * coseno;
        return QVector2D(rp + float(texture->offsetX / texture->larghezza),
                         -rq + float(texture->offsetY / texture->altezza));
    };

    tipoParteSpli modello;
    modello.quota = quotaBase;
    modello.materiale = materiale;
    modello.nome = nome;
    modello.gruppo = m_contatoreGruppi;
    // Tiles covered so far, carried from side to side so the pattern does not restart at corners:
    // with a tile width of 2, sides of 3 and 2 run from 0 to 1.5 and from 1.5 to 2.5.
    float percorso = 0;
    int latiNulli = 0;
    for (qsizetype i = 1; i < punti.size(); ++i) {
        const QPointF a = poligono->mapToScene(punti.at(i - 1));
        const QPointF b = poligono->mapToScene(punti.at(i));
        const double ha = altezze.at(i - 1);
        const double hb = altezze.at(i);
        const double lunghezza = QLineF(a, b).length();
        // The length is measured in plan, so two points one above the other also count as no side.
        // The path does not advance for them.
        if (!(lunghezza > kLatoMinimoSolaio)) {
            ++latiNulli;
            continue;
        }
        if (!texture) {
            tipoParteSpli parte = modello;
            parte.punti = {a, b, b, a};
            parte.quote = {ha, hb, hb - spessore, ha - spessore};
            parte.coordTexture.resize(kVerticiQuad);
            m_parti.append(parte);
            continue;
        }
        const float sa = percorso;
        percorso += float(lunghezza / texture->larghezza);
        const float sb = percorso;
        // The wall is split along the diagonal from the top of a to the bottom of b. Both
        // triangles give those corners the same coordinates, so the pattern meets along the cut.
        tipoParteSpli primo = modello;
        primo.punti = {b, a, b};
        primo.quote = {hb, ha, hb - spessore};
        primo.coordTexture = {coordinata(sb, -t), coordinata(sa, -t), coordinata(sb, 0)};
        m_parti.append(primo);
        tipoParteSpli secondo = modello;
        secondo.punti = {a, a, b};
        secondo.quote = {ha, ha - spessore, hb - spessore};
        secondo.coordTexture = {coordinata(sa, -t), coordinata(sa, 0), coordinata(sb, 0)};
        m_parti.append(secondo);
    }
    if (latiNulli > 0)
        qCWarning(logVista3d) << "CSpliFace:" << latiNulli << "lati di lunghezza nulla senza faccia laterale";
}
