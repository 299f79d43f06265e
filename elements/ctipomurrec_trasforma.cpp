// The wall under the editing transforms: it keeps its geometry in its five lines with an
// identity item transform, so everything but a plain move is applied to the lines, and
// the openings are placed again (or dropped when they no longer fit) afterwards.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipofill.h"

#include <OgreVector.h>
#include <QDebug>
#include <QTransform>
#include <QUndoStack>

#include <cmath>
#include <utility>

namespace {
// Moves smaller than this are rounding noise of the editing commands.
constexpr qreal kSpostamentoNullo = 1e-12;
// Ends closer than this in x count as one above the other.
constexpr qreal kStessaAscissa = 1e-11;

QLineF mappaLinea(const QTransform& t, const QLineF& l)
{
    return QLineF(t.map(l.p1()), t.map(l.p2()));
}

// The object fitted in the opening's frame, mirrored across the middle of its span. The
// frame's x runs along the span from its start. The object's transform was set when it
// was fitted, so the mirror is composed onto it: what lay at x in the frame lies at
// width - x.
void specchiaInfisso(CTipoAperturaRec* apertura, qreal larghezza)
{
    CTipoInfissoRec* telaio = apertura->infisso();
    CTipoObjRec* oggetto = telaio ? telaio->idOggetto() : nullptr;
    if (!oggetto || oggetto->parentItem() != telaio)
        return;
    oggetto->setTransform(oggetto->transform() * QTransform::fromScale(-1, 1));
    const QPointF p = oggetto->pos();
    oggetto->setPosNoSignal(QPointF(larghezza - p.x(), p.y()));
}

// A wall's axis and outline lines in scene coordinates, read before they are rewritten.
struct LineeInScena
{
    explicit LineeInScena(const CTipoMurRec& muro)
        : asse(muro.getAxeScene())
        , front(muro.getFrontScene())
        , back(muro.getBackScene())
        , left(muro.getLeftScene())
        , right(muro.getRightScene())
    {
    }
    QLineF asse, front, back, left, right;
};
}

QLineF CTipoMurRec::inLocale(const QLineF& scena) const
{
    return QLineF(mapFromScene(scena.p1()), mapFromScene(scena.p2()));
}

void CTipoMurRec::posizionaInScena(QPointF scena)
{
    setPos(parentItem() ? parentItem()->mapFromScene(scena) : scena);
}

QLineF CTipoMurRec::posaLineeTrasformate(const QTransform& t)
{
    const LineeInScena prima(*this);
    const QLineF asse = mappaLinea(t, prima.asse);
    const QLineF front = mappaLinea(t, prima.front);
    const QLineF back = mappaLinea(t, prima.back);
    const QLineF left = mappaLinea(t, prima.left);
    const QLineF right = mappaLinea(t, prima.right);
    preparaCambioContorno();
    posizionaInScena(asse.p1());
    // The lines keep their names, so the front face stays on the front side of the axis.
    setLine(inLocale(asse));
    m_front = inLocale(front);
    m_back = inLocale(back);
    m_left = inLocale(left);
    m_right = inLocale(right);
    return asse;
}

void CTipoMurRec::trasla(qreal dx, qreal dy)
{
    if (std::abs(dx) <= kSpostamentoNullo && std::abs(dy) <= kSpostamentoNullo)
        return;
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoMurRec::traslaZ(qreal dz, bool alzaVertici)
{
    double* valori = alzaVertici ? m_altezP : m_quotaP;
    valori[0] += dz;
    valori[1] += dz;
}

void CTipoMurRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    for (int i = 0; i < 2; ++i) {
        visita(m_quotaP[i]);
        visita(m_altezP[i]);
    }
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_OPENING))
            continue;
        if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(figlio))
            apertura->perMisureVerticali(visita);
    }
}

void CTipoMurRec::ruota(QPointF centro, qreal angolo, bool inPlace, bool combina)
{
    const qreal angoloAsse = getAxeScene().angle();
    CTipiElementi::ruota(centro, combina ? angolo : angolo + angoloAsse, inPlace, combina);
    assorbiTrasformazione();
}

void CTipoMurRec::assorbiTrasformazione()
{
    const auto [asse, front, back, left, right] = LineeInScena(*this);
    preparaCambioContorno();
    setTransform(QTransform());
    setLine(inLocale(asse));
    aggiornaPos();
    m_front = inLocale(front);
    m_back = inLocale(back);
    m_left = inLocale(left);
    m_right = inLocale(right);
    invalidaContorno();
    updateOpening();
    setSelectableMovable();
    updateLabels();
    updateHandles();
    updateInfissi();
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->updateLabels();
    if (m_stratigrafia)
        creaPolSolai();
}

void CTipoMurRec::deforma(QPointF centro, Ogre::Vector3, qreal sx, qreal sy, qreal sz)
{
    QTransform t;
    t.translate(centro.x(), centro.y());
    t.scale(sx, sy);
    t.translate(-centro.x(), -centro.y());

    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    QVector<QLineF> campate;
    campate.reserve(aperture.size());
    for (const CTipoAperturaRec* apertura : aperture)
        campate.append(mappaLinea(t, apertura->getAxeScene()));

    posaLineeTrasformate(t);
    // The thickness follows the x factor; it never turns negative, as a wall with a negative
    // thickness would be taken for a sheet by the 3D model and lose it for good.
    m_spessP[0] *= std::abs(sx);
    m_spessP[1] *= std::abs(sx);
    // A reflection leaves the front face on the left of the axis: the wall then runs the
    // other way, its faces staying where the reflection put them.
    if (sx * sy < 0)
        invertiVersoMantenendoFacce();

    // Each opening covers the moved span; its width is the span's length, so a mirror does
    // not make it negative.
    const QLineF asse = getAxeScene();
    for (int i = 0; i < aperture.size(); ++i) {
        CTipoAperturaRec* apertura = aperture.at(i);
        const QLineF& campata = campate.at(i);
        apertura->setLarghezza(campata.length());
        apertura->setDist_abs_extr_1(qMin(QLineF(asse.p1(), campata.p1()).length(),
                                          QLineF(asse.p1(), campata.p2()).length()));
    }
    updateOpening();
    updateInfissi();
    // The wall kept its faces by running the other way, so each opening's frame runs the
    // other way along the span too: a fitted door or window must be its own mirror image
    // there, or it would open the way it did before.
    if (sx * sy < 0) {
        for (int i = 0; i < aperture.size(); ++i)
            specchiaInfisso(aperture.at(i), campate.at(i).length());
    }
    // Grips and measures only now: each opening takes the wall's new direction in
    // updateOpening(), and measures laid out before stood where the opening was.
    for (CTipoAperturaRec* apertura : aperture) {
        apertura->updateHandles();
        apertura->updateLabels();
    }
    updateHandles();
    updateLabels();
    scalaDimensioni(sz);
    if (m_stratigrafia)
        creaPolSolai();
    update3D();
}

void CTipoMurRec::invertiVersoMantenendoFacce()
{
    const auto [asse, front, back, left, right] = LineeInScena(*this);
    const auto rovescia = [this](const QLineF& l) { return inLocale(QLineF(l.p2(), l.p1())); };
    preparaCambioContorno();
    posizionaInScena(asse.p2());
    setLine(inLocale(QLineF(asse.p2(), asse.p1())));
    // Each face keeps its name and runs the other way; the end lines change ends.
    m_front = rovescia(front);
    m_back = rovescia(back);
    m_right = rovescia(left);
    m_left = rovescia(right);
    std::swap(m_vis_Right, m_vis_Left);
    std::swap(m_spessP[0], m_spessP[1]);
    std::swap(m_altezP[0], m_altezP[1]);
    std::swap(m_quotaP[0], m_quotaP[1]);
    std::swap(m_agganciaAsse[0], m_agganciaAsse[1]);
    std::swap(m_ptAggancia[0], m_ptAggancia[1]);
    std::swap(m_distMaxInters[0], m_distMaxInters[1]);
    std::swap(m_offsetApertura[0], m_offsetApertura[1]);
    std::swap(distMaxAggancio[0], distMaxAggancio[1]);
}

void CTipoMurRec::inverti(QPointF centro, Ogre::Vector3 centroNuvola, bool invX, bool invY)
{
    deforma(centro, centroNuvola, invX ? -1 : 1, invY ? -1 : 1, 1);
    CTipoMurRec* vivo = this;
    if (parentItem())
        fondiMuroNelPiano(this, false, -1, &vivo);
    vivo->verificaAperture();
}

void CTipoMurRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    QTransform t;
    t.translate(centro.x(), centro.y());
    t.scale(scala, scala);
    t.rotate(angolo);
    t.translate(shift.x() - centro.x(), shift.y() - centro.y());
    trasformaMuro(t);
    addLabels();
}

void CTipoMurRec::trasformaMuro(const QTransform& t)
{
    posaLineeTrasformate(t);
    updateOpening();
    if (m_stratigrafia)
        creaPolSolai();
}

void CTipoMurRec::stretch(QLineF linea, qreal val1, qreal val2)
{
    QPointF a = getP1Scene();
    QPointF b = getP2Scene();
    applicaStretchPunto(a, linea, val1, val2);
    applicaStretchPunto(b, linea, val1, val2);
    preparaCambioContorno();
    setLine(inLocale(QLineF(a, b)));
    aggiornaPos();
    refreshSelectionPolygon(-1);
    verificaAperture();
    updateHandles();
    updateLabels();
    if (m_stratigrafia)
        creaPolSolai();
}

void CTipoMurRec::elaboraParallelo(qreal offset, bool lungoAsse)
{
    QPointF a = getP1Scene();
    QPointF b = getP2Scene();
    const qreal theta = QLineF(a, b).angle();
    // The offset side does not depend on the direction the wall was drawn in.
    const bool fuoriOrdine = std::abs(a.x() - b.x()) < kStessaAscissa ? a.y() > b.y() : a.x() > b.x();
    const qreal d = fuoriOrdine ? -offset : offset;
    qreal phi = (kGiro - theta) * M_PI / kMezzoGiro;
    if (!lungoAsse)
        phi -= M_PI / 2;
    const QPointF passo(d * std::cos(phi), d * std::sin(phi));
    a += passo;
    b += passo;
    preparaCambioContorno();
    setLine(inLocale(QLineF(a, b)));
    aggiornaPos();
    refreshSelectionPolygon(-1);
    updateHandles();
    verificaAperture();
    if (m_stratigrafia)
        creaPolSolai();
}

void CTipoMurRec::espandiRiduci(QPointF valori)
{
    QLineF asse = getAxeScene();
    AllungaSegmentoDbl(asse, valori.x());
    preparaCambioContorno();
    setLine(inLocale(asse));
    aggiornaPos();
    // The start moved by half the change: the openings keep their place in the plan.
    offsetOpening(valori.x() / 2);
    refreshSelectionPolygon(-1);
    updateHandles();
    CTipoMurRec* vivo = this;
    if (parentItem())
        fondiMuroNelPiano(this, false, -1, &vivo);
    vivo->verificaAperture();
    vivo->updateLabels();
    if (vivo->m_stratigrafia)
        vivo->creaPolSolai();
}

int CTipoMurRec::verificaAperture()
{
    MainWindow* win = myDocument();
    const qreal lunghezza = line().length();
    bool tolte = false;
    const QVector<CTipoAperturaRec*> aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        const qreal b = apertura->dist_abs_extr_1();
        const qreal e = b + apertura->larghezza();
        bool fuori = b < 0 || e > lunghezza;
        // The list is fetched again: an opening dropped before no longer counts.
        const QVector<CTipoAperturaRec*> altre = getListOpening();
        for (const CTipoAperturaRec* altra : altre) {
            if (fuori)
                break;
            if (altra == apertura)
                continue;
            const qreal bj = altra->dist_abs_extr_1();
            const qreal ej = bj + altra->larghezza();
            fuori = (bj < e && e < ej) || (b < bj && e > ej) || (bj < b && b < ej);
        }
        if (!fuori)
            continue;
        // Dropped through the undo stack, so that the user gets it back with the transform.
        if (win && !win->sospendiUndoRedo() && win->undoStack) {
            win->undoStack->push(new DeleteCommand(apertura));
        } else {
            apertura->setDeleted(true);
            apertura->setVisible(false);
        }
        tolte = true;
    }
    if (tolte)
        updateOpening();
    return 0;
}

void CTipoMurRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoMurRec* modello = win ? win->defaultWall() : nullptr;
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoMurRec::copiaProprieta: no default wall to copy into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    modello->setPen(pen());
    modello->m_spessore = m_spessore;
    modello->setSpessP(m_spessP[0], m_spessP[1]);
    for (int i = 0; i < kNumMateriali; ++i)
        modello->m_muroMat[i] = m_muroMat[i];
    modello->m_vis_Front = m_vis_Front;
    modello->m_vis_Right = m_vis_Right;
    modello->m_vis_Back = m_vis_Back;
    modello->m_vis_Left = m_vis_Left;
    modello->m_vis_up = m_vis_up;
    modello->m_vis_down = m_vis_down;
    modello->m_alto = m_alto;
    modello->m_coloreArea = m_coloreArea;
    for (int i = 0; i < 2; ++i) {
        modello->m_distMaxInters[i] = m_distMaxInters[i];
        modello->distMaxAggancio[i] = distMaxAggancio[i];
    }
    modello->setIndexFill(m_indexFill, m_fill ? m_fill->tipo() : int(undefined));
    // The paste hands the opacity on: the default takes it here.
    modello->setOpacity(opacity());
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
    modello->setLine(QLineF());
}

void CTipoMurRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    const CTipoMurRec* modello = win ? win->defaultWall() : nullptr;
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoMurRec::incollaProprieta: no default wall to take the style from";
        return;
    }
    setPen(modello->pen());
    m_spessore = modello->m_spessore;
    m_vis_Front = modello->m_vis_Front;
    m_vis_Right = modello->m_vis_Right;
    m_vis_Back = modello->m_vis_Back;
    m_vis_Left = modello->m_vis_Left;
    m_vis_up = modello->m_vis_up;
    m_vis_down = modello->m_vis_down;
    m_alto = modello->m_alto;
    m_coloreArea = modello->m_coloreArea;
    setIndexFill(modello->m_indexFill, modello->m_fill ? modello->m_fill->tipo() : int(undefined));
    setOpacity(modello->opacity());
    // Only the style changes: the joined corners stay as they are.
    preparaCambioContorno();
    update();
    m_itemChangeSelection = true;
}
