/*
 * Builds an opening's frame in three steps: measures and checks, parts, grouping. The opening, its
 * wall and its frame record give the sizes gathered in one struct; the shape then chooses the
 * outline paths that are swept and the heights of the upright members. Each helper appends what it
 * makes to one shared list, which is finally grouped into an object hung under the frame record.
 * Parts are laid out about x = 0, the middle of the opening, and heights count upwards from its
 * foot.
 */
#include "elements/creainfisso.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTransform>

#include <cmath>

namespace {
// Arches and rings are swept along this many straight parts.
constexpr int kPartiCurvaInfisso = 40;

// Points of an arc of radius r about `centro`, from `da` to `a` degrees, in the upright
// plane of the paths (y grows downwards, so up is negative y).
QPolygonF arcoInfisso(QPointF centro, qreal r, qreal da, qreal a, qreal scalaY = 1)
{
    // Both ends are included, so 40 parts give 41 points. Angles from 0 to 180 run from the right
    // end over the top to the left end; `scalaY` below 1 flattens the rise and leaves the width
    // alone.
    QPolygonF punti;
    for (int i = 0; i <= kPartiCurvaInfisso; ++i) {
        const qreal t = qDegreesToRadians(da + (a - da) * i / kPartiCurvaInfisso);
        punti.append(centro + QPointF(r * std::cos(t), -r * std::sin(t) * scalaY));
    }
    return punti;
}

QPolygonF ellisseInfisso(qreal rx, qreal ry)
{
    QPolygonF punti = arcoInfisso(QPointF(), 1, 0, 360);
    for (QPointF& p : punti)
        p = QPointF(p.x() * rx, p.y() * ry);
    // The sine of a full turn is not exactly 0 in floating point, so the first point is copied
    // over the last to close the ring exactly.
    punti.last() = punti.first();
    return punti;
}

// What the sweeps and members need to know of the opening and its frame.
struct MisureInfisso {
    MainWindow* win = nullptr;
    CTipoMateriale* materiale = nullptr;
    QPolygonF profilo;
    // Width, height and half width of the opening. For the arched shapes H stops where the arch
    // springs, and the rise comes on top of it.
    qreal L = 0, H = 0, R = 0;
    QRectF sl, sc, so;
    int na = 0, nv = 0;
};

// The profile swept along a path whose plane is upright, `quota` above the sill; the path
// is only a guide and is freed once swept.
CTipoMeshRec* spazzaProfilo(const MisureInfisso& m, const QPolygonF& percorso, bool chiuso, qreal quota,
                     QList<QGraphicsItem*>& elementi)
{
    auto* guida = new CTipoSolSpezRec(percorso, nullptr);
    guida->setMyDocument(m.win);
    guida->setChiuso(chiuso);
    // Up is negative y in the path's plane, so raising the guide by `quota` means moving it by
    // -quota.
    guida->setPos(0, -quota);
    CTipoMeshRec* mesh = utility::CreaTubaggioVerticale(m.profilo, guida, m.win, false);
    delete guida;
    // The sweep may give no mesh: nothing is then added to the list, and the caller gets null and
    // must test it before use.
    if (mesh) {
        mesh->setMateriale(m.materiale);
        elementi.append(mesh);
    }
    return mesh;
}

CTipoRetRec* membroInfisso(const MisureInfisso& m, const QRectF& rect, QPointF posizione, qreal altezza, qreal quota,
                    QList<QGraphicsItem*>& elementi)
{
    // A prism with `rect` as its plan, `altezza` tall and starting at `quota`. It serves uprights
    // and crossbars alike: an upright has the long side in `altezza`, a crossbar has it in the
    // rectangle.
    auto* r = new CTipoRetRec(rect, m.win->currentLayer());
    r->setMyDocument(m.win);
    r->setMateriale(m.materiale);
    r->setTipo3D(prisma);
    r->setPos(posizione);
    r->setAltezza(altezza);
    r->setQuota(quota);
    elementi.append(r);
    return r;
}

struct TestiInfisso {
    // Gives the free function a translation context; its name is the key under which these
    // messages are looked up.
    Q_DECLARE_TR_FUNCTIONS(creaInfisso)
};
}

bool creaInfisso(CTipoAperturaRec* finestra, bool ruota)
{
    CTipoMurRec* muro = finestra ? finestra->parentWall() : nullptr;
    if (!muro)
        return false;
    CTipoInfissoRec* f = finestra->infisso();
    MainWindow* win = finestra->myDocument();
    if (!f || !win || !win->currentLayer()) {
        qCWarning(logElementi) << "creaInfisso: the opening has no frame, or no window with a current floor";
        return false;
    }
    MisureInfisso m;
    m.win = win;
    m.materiale = finestra->getMatInterno();
    m.L = finestra->larghezza();
    m.H = finestra->getAltezza();
    m.R = m.L / 2;
    m.sl = f->sezioneLaterale();
    m.sc = f->sezioneCebtrale();
    m.so = f->sezioneOrizzontale();
    m.na = f->numeroAnte();
    m.nv = f->numeroVerticali();
    const int forma = finestra->getFormaPF();
    const qreal v = finestra->getValPF();
    // Clear width of one bay between uprights: with L = 120, side members 6 wide, two bays and a
    // middle member of 8, (120 - 12 - 8) / 2 = 50. The max keeps a count of zero from dividing by
    // zero.
    const qreal G = (m.L - 2 * m.sl.width() - (m.na - 1) * m.sc.width()) / std::max(m.na, 1);
    qreal GV = (m.H - 2 * m.sl.width() - (m.nv - 1) * m.so.width()) / std::max(m.nv, 1);
    // The circular shape is as high as it is wide, so its bays are shared out over L and H is not
    // used.
    if (forma == kPFcircolare)
        GV = (m.L - 2 * m.sl.width() - (m.nv - 1) * m.so.width()) / std::max(m.nv, 1);

    // A frame that does not fit in the opening, or an arch with no rise, cannot be built:
    // nothing is made.
    if ((forma == kPFcentroRibassato || forma == kPFarcoRibassato) && !(v > 0)) {
        utility::alertMessage(TestiInfisso::tr("La freccia dell'arco deve essere maggiore di zero."));
        return false;
    }
    // Written as negated comparisons so that a NaN is refused too. These tests come before the
    // first write to the frame record, so a refusal leaves it unchanged.
    if (!(G > 0) || !(GV > 0) || !(m.R - m.sl.width() / 2 > 0)) {
        utility::alertMessage(TestiInfisso::tr("L'apertura è troppo piccola per le sezioni dell'infisso."));
        return false;
    }

    const qreal s0 = muro->spessP(0);
    const qreal s1 = muro->spessP(1);
    const qreal q = std::min(muro->quotaP(0), muro->quotaP(1));
    if (!finestra->getDimAutoPF()) {
        const qreal dentro = (s0 + s1) / 2 - finestra->getSpessDavPF();
        f->setOffsetCentroY(finestra->getBiPF() ? -dentro : dentro);
    }
    if (ruota)
        f->setTransform(QTransform(f->transform()).rotate(-muro->line().angle()));
    f->setRect(QRectF(0, -s0, m.L, 2 * s0));

    const qreal w = m.sl.width() / 2;
    const qreal h = m.sl.height() / 2;
    m.profilo = QPolygonF({QPointF(w, h), QPointF(w, -h), QPointF(-w, -h), QPointF(-w, h), QPointF(w, h)});

    QList<QGraphicsItem*> elementi;
    // Centre of upright i, counted from 1, measured from the middle of the opening. In the example
    // of two bays of 50, upright 1 falls at 6 + 50 + 0 + 4 - 60 = 0.
    auto xMembro = [&](int i) { return m.sl.width() + i * G + (i - 1) * m.sc.width() + m.sc.width() / 2 - m.R; };
    auto radice = [](qreal x) { return std::sqrt(std::max<qreal>(0, x)); };
    const QRectF rettVerticale(-m.sc.width() / 2, -m.sc.height() / 2, m.sc.width(), m.sc.height());
    // Paths run along the middle of the section: with L = 120 and a side member 6 wide they stand
    // at -57 and 57, and the swept profile reaches 60 on each side.
    const qreal A = m.L - m.sl.width();
    const qreal Barco = m.H - m.sl.height();
    // A U open at the top. The extra `w` brings the jambs of a square section up to H, where the
    // arch path begins.
    const QPolygonF stipiti({QPointF(-A / 2, -Barco / 2 - w), QPointF(-A / 2, Barco / 2), QPointF(A / 2, Barco / 2),
                             QPointF(A / 2, -Barco / 2 - w)});
    qreal GVp = GV;
    bool costruito = true;
    switch (forma) {
    case kPFnormale: {
        const qreal B = m.H - m.sl.width();
        spazzaProfilo(m, QPolygonF({QPointF(A / 2, B / 2), QPointF(A / 2, -B / 2), QPointF(-A / 2, -B / 2),
                             QPointF(-A / 2, B / 2), QPointF(A / 2 + w, B / 2)}),
               true, m.H / 2, elementi);
        for (int i = 1; i < m.na; ++i)
            membroInfisso(m, rettVerticale, QPointF(xMembro(i), 0), m.H, 0, elementi);
        break;
    }
    case kPFarcoSemicircolare:
        spazzaProfilo(m, stipiti, false, m.H / 2, elementi);
        spazzaProfilo(m, arcoInfisso(QPointF(), m.R - w, 0, 180), false, m.H, elementi);
        for (int i = 1; i < m.na; ++i) {
            const qreal x = xMembro(i);
            membroInfisso(m, rettVerticale, QPointF(x, 0), m.H + radice(m.R * m.R - x * x), 0, elementi);
        }
        GVp = GV + m.R / std::max(m.nv, 1);
        break;
    case kPFcentroRibassato: {
        // Radius of the circle through both springing points with rise v. For L = 120 and v = 20
        // it is 90 + 10 = 100; the centre lies d = 80 below the springing line, and the arc starts
        // at atan(80 / 60), about 53 degrees.
        const qreal r = m.L * m.L / (8 * v) + v / 2;
        const qreal d = r - v;
        const qreal alfa = qRadiansToDegrees(std::atan(d / m.R));
        spazzaProfilo(m, stipiti, false, m.H / 2, elementi);
        spazzaProfilo(m, arcoInfisso(QPointF(0, d), r - w, alfa, kMezzoGiro - alfa), false, m.H, elementi);
        for (int i = 1; i < m.na; ++i) {
            const qreal x = xMembro(i);
            membroInfisso(m, rettVerticale, QPointF(x, 0), m.H + radice(r * r - x * x) - d, 0, elementi);
        }
        GVp = GV + d / std::max(m.nv, 1);
        break;
    }
    case kPFarcoRibassato:
        spazzaProfilo(m, stipiti, false, m.H / 2, elementi);
        // Half an ellipse: with R = 60, w = 3 and v = 20 the scale is 17 / 57, so the path rises
        // 17 and the profile's outer edge reaches 20.
        spazzaProfilo(m, arcoInfisso(QPointF(), m.R - w, 0, 180, (v - w) / (m.R - w)), false, m.H, elementi);
        for (int i = 1; i < m.na; ++i) {
            const qreal x = xMembro(i);
            membroInfisso(m, rettVerticale, QPointF(x, 0), m.H + v * radice(m.R * m.R - x * x) / m.R, 0, elementi);
        }
        GVp = GV + v / std::max(m.nv, 1);
        break;
    case kPFcircolare: {
        // The ring stands centred on the opening, as the members do.
        CTipoMeshRec* anello = spazzaProfilo(m, ellisseInfisso(A / 2, A / 2), true, m.R, elementi);
        if (anello)
            anello->setIndexFill(0, undefined);
        for (int i = 1; i < m.na; ++i) {
            const qreal x = xMembro(i);
            // Half the chord of the circle at x. The upright is centred on the ring: at x = 0 it
            // runs from 0 to 2R, and it shortens towards the sides.
            const qreal e = radice(m.R * m.R - x * x);
            membroInfisso(m, rettVerticale, QPointF(x, 0), 2 * e, m.R - e, elementi);
        }
        break;
    }
    case kPFovale: {
        spazzaProfilo(m, ellisseInfisso((m.L - m.sl.height()) / 2, (m.H - m.sl.height()) / 2), true, m.H / 2, elementi);
        for (int i = 1; i < m.na; ++i) {
            const qreal x = xMembro(i);
            // The circle's half chord stretched by H / L, so that at x = 0 it is H / 2.
            const qreal e = m.H / m.L * radice(m.R * m.R - x * x);
            membroInfisso(m, rettVerticale, QPointF(x, 0), 2 * e, m.H / 2 - e, elementi);
        }
        break;
    }
    default:
        costruito = false;
        break;
    }

    if (costruito) {
        const QRectF rettOrizzontale(0, -m.so.height() / 2, m.L - m.sl.width(), m.so.height());
        for (int j = 1; j < m.nv; ++j) {
            // Crossbar j has j bays and j - 1 crossbars below it, besides the bottom member.
            const qreal quota = m.sl.width() + j * GVp + (j - 1) * m.so.width();
            membroInfisso(m, rettOrizzontale, QPointF(m.sl.width() - m.R, 0), m.so.width(), quota, elementi);
        }
        if (CTipoObjRec* oggetto = win->createObjFromList(elementi, win->currentLayer(), true)) {
            oggetto->setQuotaELemento(finestra->getDavSoglia() + q);
            oggetto->setParentItem(f);
            // Set after the parent, because the position is read in the frame's coordinates. The
            // frame's rectangle starts at x = 0 while the parts lie about their middle, hence the
            // shift by R.
            oggetto->setPos(m.R, -f->offsetCentroY());
            oggetto->setBoundingRect(oggetto->calculateBoundingBox());
            oggetto->setSelectableMovable();
            oggetto->add3D();
            oggetto->setSelected(true);
            f->setIdOggetto(oggetto);
        }
    }
    if (m_ogreApp)
        m_ogreApp->updateWall(muro);
    return true;
}
