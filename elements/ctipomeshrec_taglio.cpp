// The cut of a triangle mesh along a segment into two new meshes, one on each side. The
// cut mesh itself is never edited: the pieces replace it through the undo stack.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/tipotrymesh.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QUndoStack>

#include <cmath>

namespace {
constexpr qreal kMargineTaglio = kZeroExt6;
// Lines closer than this in angle (degrees) are taken as parallel.
constexpr qreal kAngoloParallele = kZeroExt6;

struct PuntoTaglio {
    QPointF p;
    qreal z = 0;
};

// Signed distance of p from the cut line a -> b (a left of b): positive on one side.
qreal distanzaConSegno(QPointF p, QPointF a, QPointF b)
{
    if (b.x() == a.x())
        return p.x() - a.x();
    const qreal s = (b.y() - a.y()) / (b.x() - a.x());
    return (s * p.x() - p.y() + a.y() - s * a.x()) / std::sqrt(s * s + 1);
}

bool entroEstensione(QPointF p, const QLineF& l)
{
    return p.x() >= qMin(l.x1(), l.x2()) - kMargineTaglio && p.x() <= qMax(l.x1(), l.x2()) + kMargineTaglio
           && p.y() >= qMin(l.y1(), l.y2()) - kMargineTaglio && p.y() <= qMax(l.y1(), l.y2()) + kMargineTaglio;
}

// Where the infinite lines of `taglio` and `lato` meet, when they are not parallel.
bool incrocio(const QLineF& taglio, const QLineF& lato, QPointF& p)
{
    qreal differenza = std::abs(taglio.angleTo(lato));
    differenza = std::fmod(differenza, 180.0);
    if (differenza < kAngoloParallele || std::abs(differenza - 180) < kAngoloParallele)
        return false;
    return taglio.intersects(lato, &p) != QLineF::NoIntersection;
}

// The point of edge a -> b on the cut line, its parameter from a kept within the edge.
PuntoTaglio suLato(const QLineF& taglio, QPointF a, qreal za, QPointF b, qreal zb)
{
    QPointF p;
    qreal t = 0;
    if (incrocio(taglio, QLineF(a, b), p)) {
        const QPointF d = b - a;
        t = std::abs(d.x()) >= std::abs(d.y()) ? (p.x() - a.x()) / d.x() : (p.y() - a.y()) / d.y();
        t = qBound(0.0, t, 1.0);
    }
    return {a + (b - a) * t, za + (zb - za) * t};
}
} // namespace

QLineF CTipoMeshRec::lineaTaglio(QLineF taglio) const
{
    QPointF a = mapFromScene(taglio.p1());
    QPointF b = mapFromScene(taglio.p2());
    if (std::abs(a.x() - b.x()) < kTolleranzaZero) {
        a.setX(b.x());
        if (b.y() < a.y())
            std::swap(a, b);
    } else if (b.x() < a.x()) {
        std::swap(a, b);
    }
    return QLineF(a, b);
}

int CTipoMeshRec::dividiTriangoli(const QLineF& linea, CTipoMeshRec* positivo, CTipoMeshRec* negativo) const
{
    const QPointF a = linea.p1();
    const QPointF b = linea.p2();
    bool tagliato = false;
    for (const TipoTryMesh* t : std::as_const(triMesh)) {
        const int* i = t->pointIndices;
        if (!t->indiciEntro(qMin(vertici.size(), ztry.size())))
            continue;
        const QPointF v[3] = {vertici[i[0]], vertici[i[1]], vertici[i[2]]};
        const qreal z[3] = {ztry[i[0]], ztry[i[1]], ztry[i[2]]};
        auto aggiungi = [&](CTipoMeshRec* pezzo, const PuntoTaglio& p, const PuntoTaglio& q, const PuntoTaglio& r) {
            addTriangle(pezzo, p.p, q.p, r.p, p.z, q.z, r.z, v[0], v[1], v[2], true);
        };
        const PuntoTaglio vert[3] = {{v[0], z[0]}, {v[1], z[1]}, {v[2], z[2]}};

        // Crossings on V0V1, V1V2, V2V0 in this order.
        QList<QPointF> trovati;
        for (int k = 0; k < 3; ++k) {
            const QLineF lato(v[k], v[(k + 1) % 3]);
            QPointF p;
            if (incrocio(linea, lato, p) && entroEstensione(p, linea) && entroEstensione(p, lato))
                trovati.append(p);
        }
        // A crossing at a vertex is found on both edges that meet there: count it once.
        for (int k = int(trovati.size()) - 1; k > 0; --k) {
            for (int j = 0; j < k; ++j) {
                if (QLineF(trovati[j], trovati[k]).length() < kMargineTaglio) {
                    trovati.removeAt(k);
                    break;
                }
            }
        }
        const qreal d[3] = {distanzaConSegno(v[0], a, b), distanzaConSegno(v[1], a, b), distanzaConSegno(v[2], a, b)};
        if (trovati.isEmpty()) {
            aggiungi(d[0] > 0 ? positivo : negativo, vert[0], vert[1], vert[2]);
            continue;
        }
        if (trovati.size() == 1) {
            // One crossing with the line crossing the triangle: the segment ends inside
            // it. A crossing at a lone vertex only touches, and counts as none.
            const bool tocca = QLineF(trovati.first(), v[0]).length() < kMargineTaglio
                               || QLineF(trovati.first(), v[1]).length() < kMargineTaglio
                               || QLineF(trovati.first(), v[2]).length() < kMargineTaglio;
            if (!tocca) {
                return kTaglioIncompleto;
            }
        }
        tagliato = tagliato || trovati.size() >= 2;
        const int s[3] = {d[0] > 0 ? 1 : -1, d[1] > 0 ? 1 : -1, d[2] > 0 ? 1 : -1};
        int solo = -1;
        if (s[0] == s[1] && s[1] != s[2])
            solo = 2;
        else if (s[0] == s[2] && s[0] != s[1])
            solo = 1;
        else if (s[1] == s[2] && s[0] != s[1])
            solo = 0;
        if (solo < 0) {
            // The line touches a vertex or runs along an edge: the triangle goes whole to
            // the side of the first vertex clearly off the line.
            for (int k = 0; k < 3; ++k) {
                if (std::abs(d[k]) > kMargineTaglio) {
                    aggiungi(d[k] > 0 ? positivo : negativo, vert[0], vert[1], vert[2]);
                    break;
                }
            }
            continue;
        }
        // The crossings on the two edges at the lone vertex, taken on those edges
        // themselves, so that the pieces cover the triangle also when a vertex lies on
        // the line.
        const int prima = (solo + 2) % 3;
        const int dopo = (solo + 1) % 3;
        const PuntoTaglio iDopo = suLato(linea, v[solo], z[solo], v[dopo], z[dopo]);
        const PuntoTaglio iPrima = suLato(linea, v[solo], z[solo], v[prima], z[prima]);
        CTipoMeshRec* latoSolo = s[solo] > 0 ? positivo : negativo;
        CTipoMeshRec* altroLato = s[solo] > 0 ? negativo : positivo;
        aggiungi(latoSolo, iDopo, iPrima, vert[solo]);
        aggiungi(altroLato, vert[dopo], vert[prima], iDopo);
        aggiungi(altroLato, vert[prima], iPrima, iDopo);
    }

    return tagliato ? kTaglioRiuscito : kNessunTaglio;
}

int CTipoMeshRec::esitoTaglio(QLineF taglio) const
{
    if (m_tipoMesh != kTriMesh)
        return kNessunTaglio;
    CTipoMeshRec positivo(nullptr, nullptr, kTriMesh);
    CTipoMeshRec negativo(nullptr, nullptr, kTriMesh);
    return dividiTriangoli(lineaTaglio(taglio), &positivo, &negativo);
}

bool CTipoMeshRec::TagliaTrimesh(QGraphicsItem* parentPositivo, QGraphicsItem* parentNegativo, QLineF taglio)
{
    if (m_tipoMesh != kTriMesh)
        return false;
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    const QLineF linea = lineaTaglio(taglio);

    auto* positivo = new CTipoMeshRec(this, nullptr);
    auto* negativo = new CTipoMeshRec(this, nullptr);
    for (CTipoMeshRec* pezzo : {positivo, negativo}) {
        pezzo->vertici.clear();
        pezzo->ztry.clear();
        pezzo->uv.clear();
        qDeleteAll(pezzo->triMesh);
        pezzo->triMesh.clear();
        pezzo->invalidaIndice();
        pezzo->m_tipoMesh = m_tipoMesh;
        if (scena)
            pezzo->setZValue(scena->currentZeta());
    }
    const int esito = dividiTriangoli(linea, positivo, negativo);
    const bool tagliato = esito == kTaglioRiuscito;
    if (esito != kTaglioRiuscito) {
        delete positivo;
        delete negativo;
    }
    if (esito == kTaglioIncompleto) {
        utility::alertMessage(tr("Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non "
                                 "l'attraversa completamente!"));
        return false;
    }
    if (!tagliato) {
        QGraphicsItem* p1 = parentPositivo;
        QGraphicsItem* p2 = parentNegativo;
        if (p1 && p2 && p1->type() == tipoItem(TYPE_OGGETTI) && p2->type() == tipoItem(TYPE_OGGETTI)) {
            QGraphicsItem* destinazione = DestraLineaDbl(scenePos(), taglio) ? p1 : p2;
            // The mesh keeps its place in the scene under its new parent.
            const QTransform scenaPrima = sceneTransform();
            setParentItem(destinazione);
            setPos(0, 0);
            setTransform(scenaPrima * destinazione->sceneTransform().inverted());
            removeFrom3D();
        }
        return false;
    }

    // A piece without triangles (a cut along an outer edge) is not added.
    QList<CTipoMeshRec*> pezzi;
    for (CTipoMeshRec* pezzo : {negativo, positivo}) {
        if (pezzo->triMesh.isEmpty()) {
            delete pezzo;
            continue;
        }
        pezzo->setParentItem(pezzo == positivo ? parentPositivo : parentNegativo);
        pezzi.append(pezzo);
    }
    const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
    for (CTipoMeshRec* pezzo : std::as_const(pezzi)) {
        if (!inGruppo) {
            pezzo->addHandles();
            pezzo->addLabels();
        }
        pezzo->setSelectableMovable();
        pezzo->createClipRegion();
    }
    if (win && !win->sospendiUndoRedo() && win->undoStack) {
        win->undoStack->push(new DeleteCommand(this));
        for (CTipoMeshRec* pezzo : std::as_const(pezzi))
            win->undoStack->push(new AddCommand(pezzo, scene() ? scene() : pezzo->scene(), pezzo->parentItem(), false));
    }
    if (win && win->selezionaTutto) {
        for (CTipoMeshRec* pezzo : std::as_const(pezzi)) {
            pezzo->setFlags(pezzo->flags() | ItemIsSelectable | ItemIsMovable);
            pezzo->setSelected(true);
        }
        win->selezionaTutto = false;
    }
    removeFrom3D();
    return true;
}
