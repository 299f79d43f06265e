/*
 * Builds, copies and resizes a wall, and derives its centred outline, pen and fill. A copy is made
 * either through the record (the copy constructor, clone and cloneCompleto) or field by field
 * (operator=), and position notifications are switched off while the copy constructor and
 * operator= fill the wall. Axis, half thicknesses and outline lines are stored apart, so a new
 * axis or thickness shows in the outline only after refreshSelectionPolygon. The height setters
 * lead to applicaMuroAlto, which compares the mean height with the window's limit and picks the
 * pen through impostaPenna. Pen and fill lookups need the window's tables, and without a window
 * they change no pen or fill.
 */
#include "elements/ctipomurrec.h"
#include "elements/muriinfusione.h"
#include "elements/vicinatomuri.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "elements/ctiposolspezrec.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"

#include <QDataStream>
#include <QDebug>
#include <QtMath>

#include <utility>

namespace {
// A new wall's pen: cosmetic, two pixels wide.
constexpr int kLarghezzaPennaDefault = 2;
const QString kClasseIfcMuro = QStringLiteral("IfcWallStandardCase");
}

// ---- construction ------------------------------------------------------------------------

CTipoMurRec::CTipoMurRec(QGraphicsItem* parent, MainWindow* win)
    : QGraphicsLineItem(parent)
    , CTipiElementi(nullptr)
{
    QPen penna{QColor(Qt::black)};
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setWidth(kLarghezzaPennaDefault);
    penna.setCosmetic(true);
    setPen(penna);
    setMyDocument(win);
    setClasseIFC(kClasseIfcMuro);
    // Built into a floor while a deletion's index of walls is at work: it places it.
    if (parent)
        VicinatoMuri::annuncia(this);
}

CTipoMurRec::CTipoMurRec(CTipoMurRec* source, QGraphicsItem* parent)
    : CTipoMurRec(parent, source ? source->myDocument() : nullptr)
{
    // With this flag off Qt sends itemChange no position or transform notifications, so nothing
    // reacts to a wall that is only half filled.
    setFlag(ItemSendsGeometryChanges, false);
    if (source) {
        copiaInMemoria(source, this, "CTipoMurRec");
        for (int i = 0; i < 2; ++i) {
            m_ptAggancia[i] = source->m_ptAggancia[i];
            m_agganciaAsse[i] = source->m_agganciaAsse[i];
        }
        m_currentIndex = source->m_currentIndex;
    }
    setFlag(ItemSendsGeometryChanges, true);
}

CTipoMurRec::~CTipoMurRec()
{
    // The graphics item deletes its children (openings, section polygons, grips, label)
    // itself; a wall still in a scene is a sign that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor Muro con scene!";
    // Both registers are told before the wall's memory goes, since each is handed its address.
    VicinatoMuri::dimentica(this);
    muriInFusione::togli(this);
}

void CTipoMurRec::setInFusione(bool b)
{
    // The flag and the register change together, so the field should not be written directly;
    // operator= calls this setter for the same reason.
    m_inFusione = b;
    if (b)
        muriInFusione::segna(this);
    else
        muriInFusione::togli(this);
}

CTipoMurRec& CTipoMurRec::operator=(const CTipoMurRec& other)
{
    if (this == &other)
        return *this;
    // The caller may already have switched notifications off, so the earlier state is restored at
    // the end instead of simply turning them on.
    const bool notifica = flags() & ItemSendsGeometryChanges;
    setFlag(ItemSendsGeometryChanges, false);
    // Must come before the first change of line or thickness: Qt needs the old bounds to update
    // its index and repaint the area the wall leaves.
    preparaCambioContorno();
    m_spessore = other.m_spessore;
    setLine(other.line());
    setPen(other.pen());
    setPos(other.pos());
    setTransform(other.transform());
    for (int i = 0; i < 2; ++i) {
        m_spessP[i] = other.m_spessP[i];
        m_altezP[i] = other.m_altezP[i];
        m_quotaP[i] = other.m_quotaP[i];
        distMaxAggancio[i] = other.distMaxAggancio[i];
        m_distMaxInters[i] = other.m_distMaxInters[i];
        m_agganciaAsse[i] = other.m_agganciaAsse[i];
        m_ptAggancia[i] = other.m_ptAggancia[i];
    }
    setInFusione(other.m_inFusione);
    m_front = other.m_front;
    m_vis_Front = other.m_vis_Front;
    m_right = other.m_right;
    m_vis_Right = other.m_vis_Right;
    m_back = other.m_back;
    m_vis_Back = other.m_vis_Back;
    m_left = other.m_left;
    m_vis_Left = other.m_vis_Left;
    m_vis_up = other.m_vis_up;
    m_vis_down = other.m_vis_down;
    for (int i = 0; i < kNumMateriali; ++i)
        m_muroMat[i] = other.m_muroMat[i];
    setCategoria(other.categoria());
    setInsieme(other.insieme());
    m_alto = other.m_alto;
    // Only the pointer is taken, as with the materials and the build-up: both walls then refer to
    // the same object. The section polygons below are duplicated instead, because they are child
    // items of one wall.
    m_fill = other.m_fill;
    m_indexFill = other.m_indexFill;
    m_coloreArea = other.m_coloreArea;
    m_angle0 = other.m_angle0;
    setVisibileSoloInStampa(other.visibileSoloInStampa());
    setTipoDiComputazione(other.tipoDiComputazione());
    setClasseIFC(other.classeIFC());
    setAref(other.aref());
    m_stratigrafia = other.m_stratigrafia;
    if (other.m_stratigrafia) {
        // The section polygons follow the build-up: take copies of the other wall's.
        // The old polygons leave the scene before they are freed.
        eliminaPolSolai();
        for (CTipoSolSpezRec* sorgente : other.m_polSolai) {
            auto* copia = new CTipoSolSpezRec(sorgente, this);
            copia->setMyDocument(myDocument());
            copia->addHandles();
            copia->setSelectableMovable();
            // Has to follow setSelectableMovable, so that the polygon stays selectable but cannot
            // be dragged away from its wall.
            copia->setMovable(false);
            m_polSolai.append(copia);
        }
    }
    setFlag(ItemSendsGeometryChanges, notifica);
    return *this;
}

// ---- copies ------------------------------------------------------------------------------

CTipiElementi* CTipoMurRec::clone(CTipiElementi* sorgente)
{
    // The cast also yields null for a null source, which therefore ends in the same warning and a
    // null result.
    auto* muro = dynamic_cast<CTipoMurRec*>(sorgente);
    if (!muro) {
        qCWarning(logElementi) << "CTipoMurRec::clone: the source is not a wall";
        return nullptr;
    }
    copiaInMemoria(muro, this, "CTipoMurRec::clone");
    return this;
}

CTipiElementi* CTipoMurRec::newclone()
{
    return cloneCompleto();
}

CTipoMurRec* CTipoMurRec::cloneCompleto()
{
    auto* muro = new CTipoMurRec(this, parentItem());
    muro->setMyDocument(myDocument());
    // The copy constructor leaves geometry notifications on, so the flags are copied last to match
    // this wall's exactly.
    muro->setFlags(flags());
    return muro;
}

// ---- sizes -------------------------------------------------------------------------------

void CTipoMurRec::setSpessP(qreal a, qreal b)
{
    // Announces the change but moves no line: the outline keeps its old thickness until
    // refreshSelectionPolygon runs.
    preparaCambioContorno();
    m_spessP[0] = a;
    m_spessP[1] = b;
}

void CTipoMurRec::setAltezP1(qreal h)
{
    m_altezP[0] = h;
    applicaMuroAlto();
}

void CTipoMurRec::setAltezP2(qreal h)
{
    m_altezP[1] = h;
    applicaMuroAlto();
}

void CTipoMurRec::setAltezze(qreal h1, qreal h2)
{
    // Both heights are stored before the rule runs, so it sees only the final mean. With a limit
    // of 100, taking a 290/290 wall to 50/50 one end at a time passes through a mean of 170, still
    // high, before reaching 50.
    m_altezP[0] = h1;
    m_altezP[1] = h2;
    applicaMuroAlto();
}

void CTipoMurRec::setQuote(qreal z1, qreal z2)
{
    m_quotaP[0] = z1;
    m_quotaP[1] = z2;
}

void CTipoMurRec::setOffsetAperture(qreal inizio, qreal fine)
{
    m_offsetApertura[0] = inizio;
    m_offsetApertura[1] = fine;
}

void CTipoMurRec::refreshSelectionPolygon(short quale)
{
    const QLineF asse = line();
    // QLineF::angle grows counter-clockwise on screen, which is why sine and cosine give the
    // normal without a sign change. For an axis (0,0) to (100,0) and a half thickness of 15, p is
    // (0,15): front runs (100,15) to (0,15) and back (0,-15) to (100,-15).
    const qreal angolo = qDegreesToRadians(asse.angle());
    // The normal to the front side: to the right of end 1 -> end 2 on screen (y down).
    const QPointF p = m_spessP[0] * QPointF(qSin(angolo), qCos(angolo));
    const QPointF q = -p;
    const QPointF a = asse.p1();
    const QPointF b = asse.p2();
    preparaCambioContorno();
    // The four lines form a closed loop, front, right, back, left, each starting where the
    // previous one ends. Refreshing one end therefore moves its end line and just the two face
    // points that touch it, and corners cut by a join at the other end survive.
    if (quale == 0) {
        m_right = QLineF(a + p, a + q);
        m_front.setP2(a + p);
        m_back.setP1(a + q);
    } else if (quale == 1) {
        m_left = QLineF(b + q, b + p);
        m_front.setP1(b + p);
        m_back.setP2(b + q);
    } else {
        m_right = QLineF(a + p, a + q);
        m_back = QLineF(a + q, b + q);
        m_left = QLineF(b + q, b + p);
        m_front = QLineF(b + p, a + p);
    }
}

// ---- high wall and pen ---------------------------------------------------------------------

void CTipoMurRec::setIfMuroAlto()
{
    MainWindow* win = myDocument();
    if (!win)
        return;
    const qreal media = (m_altezP[0] + m_altezP[1]) / 2;
    // The comparison is strict: a mean equal to the limit makes a low wall. Here a high wall keeps
    // its present pen, while applicaMuroAlto sets it again.
    if (media > win->gPOE.hMaxMurBassi) {
        m_alto = true;
        return;
    }
    m_alto = false;
    impostaPenna(kSpessoreMuroBasso, true);
}

void CTipoMurRec::applicaMuroAlto()
{
    MainWindow* win = myDocument();
    if (!win)
        return;
    const qreal media = (m_altezP[0] + m_altezP[1]) / 2;
    m_alto = media > win->gPOE.hMaxMurBassi;
    // A change of height changes the pen's thickness, never its colour.
    impostaPenna(m_alto ? spessore() : kSpessoreMuroBasso, true);
}

bool CTipoMurRec::indiceInTabella(int index) const
{
    // A true result also proves that the window exists, which lets impostaPenna use myDocument()
    // without another test.
    const MainWindow* win = myDocument();
    return win && index >= 0 && index < win->m_listSpessorePenne.size();
}

int CTipoMurRec::spessore() const
{
    return indiceInTabella(m_spessore) ? m_spessore : kSpessoreDefault;
}

void CTipoMurRec::setPenSpessore(int index)
{
    impostaPenna(index, false);
}

void CTipoMurRec::impostaPenna(int index, bool mantieniColore)
{
    if (!indiceInTabella(index))
        index = kSpessoreDefault;
    m_spessore = index;
    // Checked again because the default index may itself lie outside a short table. In that case
    // the index is stored but the pen is left untouched.
    const CSpessoreLinee* voce = indiceInTabella(index) ? myDocument()->m_listSpessorePenne.at(index) : nullptr;
    if (!voce) {
        AVVISO_UNA_VOLTA(logElementi, index)
            << "CTipoMurRec: no line thickness at index" << index << "- the pen keeps its width";
        return;
    }
    QPen penna;
    // The table's width holds at the reference density and scales with the window's: at twice that
    // density, an entry of 3 gives a pen of 6. Being cosmetic, the pen does not widen with the
    // zoom.
    penna.setWidthF(myDocument()->pixelCm() * voce->spessorePixel() / CSpessoreLinee::kPixelCmRiferimento);
    penna.setCosmetic(true);
    // A fresh QPen is black, so without this the wall would lose its colour at each change of
    // height.
    if (mantieniColore)
        penna.setColor(pen().color());
    setPen(penna);
}

void CTipoMurRec::setColorItem(QColor colore)
{
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

// ---- fill --------------------------------------------------------------------------------

int CTipoMurRec::tipoFill() const
{
    return m_fill ? m_fill->tipo() : undefined;
}

void CTipoMurRec::setIndexFill(int index, int kind)
{
    // Stored before the lookup and whatever its outcome, so when no fill is found the index is new
    // while m_fill is still the previous one.
    m_indexFill = index;
    if (kind == undefined) {
        m_fill = nullptr;
        return;
    }
    if (MainWindow* win = myDocument()) {
        if (CTipoFill* trovato = win->fillDaTabella(kind, index))
            m_fill = trovato;
    }
}
