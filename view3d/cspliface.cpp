// The builder's entry points and the walk over element kinds.
#include "view3d/cspliface.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"

#include <QDebug>
#include <QGraphicsScene>

namespace {
// Parts thicker than this stand for a solid outline, not a surface.
constexpr double kSpessoreSuperficie = kZeroExt3;
}

CSpliFace::CSpliFace(modoSpli modo, bool conTexture)
    : m_modo(modo)
    , m_texture(conTexture)
{
}

// The list returned by this and the similar methods is the builder's own. It lasts as long as the
// builder and changes with its next work, so a caller that needs the parts for longer must copy
// them.
QList<tipoParteSpli>& CSpliFace::splitCylinder(CTipoEllisseRec* ellisse)
{
    Cilindro(ellisse);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitCone(CTipoEllisseRec* ellisse)
{
    Cono(ellisse);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitCube(CTipoRetRec* rettangolo)
{
    Cubo(rettangolo);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitPyramid(CTipoRetRec* rettangolo)
{
    Piramide(rettangolo);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitMesh(CTipoMeshRec* mesh)
{
    Mesh(mesh);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitStair(CTipoScalaRec* scala)
{
    Scala(scala);
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitSlab(CTipoSolSpezRec* poligono)
{
    if (poligono && poligono->arrotonda())
        solaioArrotondato(poligono);
    else
        Solaio(poligono, QString(), QString(), QString());
    return m_parti;
}

QList<tipoParteSpli>& CSpliFace::splitWall(CTipoMurRec* muro, bool localCoordinates)
{
    // A wall split on its own passes true as the last argument, where splitItems() passes the
    // window's SFancheInfSupMuri setting.
    Muro(muro, localCoordinates, true);
    return m_parti;
}

// Each element goes to the builder for its kind and the parts gather in m_parti. Null and deleted
// elements are skipped, and a kind not listed here adds nothing and gives no warning. `locale`
// reaches only the frames: walls are built with false whatever it is.
QList<tipoParteSpli>& CSpliFace::splitItems(const QList<CTipiElementi*>& elementi, bool locale)
{
    for (CTipiElementi* elemento : elementi) {
        if (!elemento || elemento->deleted())
            continue;
        const int tipo = elemento->type();
        if (tipo == tipoItem(TYPE_OGGETTI)) {
            // A group is walked by recursion, to any depth. Its result is not used because the
            // inner call fills the same m_parti. Passing false makes frames inside the group take
            // their wall's elevation.
            splitItems(CTipoObjRec::collectChildElements(elemento->graphicsItem()), false);
        } else if (tipo == tipoItem(TYPE_POLYGON)) {
            if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(elemento)) {
                if (poligono->arrotonda())
                    solaioArrotondato(poligono);
                else
                    Solaio(poligono, QString(), QString(), QString());
            }
        } else if (tipo == tipoItem(TYPE_CIRCLE)) {
            auto* ellisse = dynamic_cast<CTipoEllisseRec*>(elemento);
            // The item type alone is not enough: a circle becomes a cylinder or a cone by its 3D
            // kind, and one of another kind adds no part. Rectangles are treated alike.
            if (ellisse && ellisse->tipo3D() == cilindro)
                Cilindro(ellisse);
            else if (ellisse && ellisse->tipo3D() == cono)
                Cono(ellisse);
        } else if (tipo == tipoItem(TYPE_RECT)) {
            auto* rettangolo = dynamic_cast<CTipoRetRec*>(elemento);
            if (rettangolo && rettangolo->tipo3D() == prisma)
                Cubo(rettangolo);
            else if (rettangolo && rettangolo->tipo3D() == piramide)
                Piramide(rettangolo);
        } else if (tipo == tipoItem(TYPE_STAIRS)) {
            Scala(dynamic_cast<CTipoScalaRec*>(elemento));
        } else if (tipo == tipoItem(TYPE_MESH)) {
            Mesh(dynamic_cast<CTipoMeshRec*>(elemento));
        } else if (tipo == tipoItem(TYPE_WALL)) {
            MainWindow* win = elemento->myDocument();
            // An element without a window is built with false as the last argument.
            Muro(dynamic_cast<CTipoMurRec*>(elemento), false, win && win->gPOX.SFancheInfSupMuri);
        } else if (tipo == tipoItem(TYPE_INFISSO)) {
            splitInfisso(elemento, locale);
        }
    }
    return m_parti;
}

QList<tipoParteSpli> CSpliFace::splitItem(CTipiElementi* elemento, bool locale)
{
    splitItems({elemento}, locale);
    QList<tipoParteSpli> triangoli;
    // splitFace empties m_parti before each tessellation: walk a copy.
    const QList<tipoParteSpli> parti = m_parti;
    for (const tipoParteSpli& parte : parti) {
        // Triangles are taken first, before the thickness is looked at, so a three-cornered part
        // is kept whatever its thickness. A part with more corners is tessellated if it is thin
        // and left out if it is thicker than the limit.
        if (parte.punti.size() == kVerticiTriangolo) {
            triangoli.append(parte);
            continue;
        }
        if (parte.spessore > kSpessoreSuperficie) {
            qCDebug(logVista3d) << "solaio spes" << parte.spessore;
            continue;
        }
        const QList<tipoParteSpli> tessellati = splitFace(parte, parte.nome, true);
        for (tipoParteSpli triangolo : tessellati) {
            // Name and elevation are taken from the face again, so every triangle of a face
            // carries the same ones as the face it was cut from.
            triangolo.nome = parte.nome;
            triangolo.quota = parte.quota;
            triangoli.append(triangolo);
        }
    }
    return triangoli;
}

void CSpliFace::splitInfisso(CTipiElementi* elemento, bool locale)
{
    auto* infisso = dynamic_cast<CTipoInfissoRec*>(elemento);
    if (!infisso || !infisso->idOggetto())
        return;
    // The added elevation is shared state of the builder: it is set for this frame alone and put
    // back to 0 after the walk. Left standing, it would carry over into the elements that follow.
    m_quotaAggiunta = 0;
    if (!locale) {
        // frame, opening, wall: the wall's elevation lifts the frame's elements
        QGraphicsItem* apertura = infisso->parentItem();
        auto* muro = dynamic_cast<CTipiElementi*>(apertura ? apertura->parentItem() : nullptr);
        // A frame that hangs in no wall is still built, with nothing added to its elevation.
        if (muro)
            m_quotaAggiunta = muro->calcolaQuota();
        else
            qCWarning(logVista3d) << "CSpliFace: infisso senza muro, nessuna quota aggiunta";
    }
    splitItems(CTipoObjRec::collectChildElements(infisso->idOggetto()), false);
    m_quotaAggiunta = 0;
}

void CSpliFace::solaioArrotondato(CTipoSolSpezRec* poligono)
{
    if (!poligono)
        return;
    if (!poligono->isSimple() && !poligono->m_listCountour.isEmpty()) {
        // Several contours are drawn without rounding: the plain builder serves them.
        Solaio(poligono, QString(), QString(), QString());
        return;
    }
    // A many-sided stand-in for the rounded outline, in the same place and under the same
    // parent (so that its elevation is the polygon's), with the polygon's holes.
    auto* piano = new CTipoSolSpezRec(poligono, poligono->parentItem());
    const QList<QPolygonF> contorni = poligono->getContorni(false);
    piano->setArrotonda(false);
    delete piano->path();
    piano->setPath(nullptr);
    piano->setPolygon(contorni.isEmpty() ? QPolygonF() : contorni.first());
    // The heights must match the new corners one to one. If a four-cornered outline becomes 40
    // points, 40 heights are needed, all 0 for a flat slab.
    piano->setAltezzeVertici(QList<qreal>(piano->polygon().size(), 0.0));
    // A coplanar roof is not flat, so the zeros just set are replaced by heights worked out for
    // the new corners from the original polygon.
    if (poligono->complanare() && poligono->tipo3D() == tetto)
        piano->calcolaAltezzeVertici(poligono);
    Solaio(piano, QString(), QString(), QString());
    // Leaving the parent does not take an item out of the scene: it stays there as a top-level
    // item. It is therefore removed from the scene as well before it is deleted, once Solaio() has
    // used its place under the parent.
    piano->setParentItem(nullptr);
    if (QGraphicsScene* scena = piano->scene())
        scena->removeItem(piano);
    delete piano;
}
