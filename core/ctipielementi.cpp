#include "core/ctipielementi.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "commands/itemguardato.h"
#include "core/ctipolucrec.h"
#include "core/rilasciafiglio.h"
#include "core/ctipomateriale.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"
#include "elements/etichettefiglie.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "scene/sondalimiti.h"
#include "styles/cspessorelinee.h"
#include "view3d/entita3d.h"
#include "view3d/ogre3dwin.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QScopedValueRollback>
#include <QTransform>
#include <QWindow>

#include <OgreEntity.h>
#include <OgreQuaternion.h>
#include <OgreSceneNode.h>
#include <OgreResourceGroupManager.h>

#include <array>
#include <utility>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace {
constexpr qreal kPassoZValue = 0.1;

// Runs `f` with the item's geometry-change notification switched off, so that no
// itemChange reaction (grips, labels, 3D) follows a programmatic change.
template <typename F>
void senzaNotificaGeometria(QGraphicsItem* item, F f)
{
    const bool notifica = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    f();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notifica);
}
}

CTipiElementi::CTipiElementi(QObject* parent)
    : QObject(parent)
{
}

CTipiElementi::~CTipiElementi() = default;

namespace {

// The cross-cast from an element to its item walks the class hierarchy at every call, and
// nearly every operation on an element asks for it. Between the whole object and its item
// part lies the same distance for every object of one class (no class here inherits
// virtually, which could make it vary): it is found by the cast once per class and kept
// here, per thread.
struct ParteItem {
    const std::type_info* classe = nullptr;
    std::ptrdiff_t distanza = 0;
    bool presente = false;
};
constexpr size_t kClassiRicordate = 64;

QGraphicsItem* parteItem(CTipiElementi* elemento)
{
    thread_local std::array<ParteItem, kClassiRicordate> ricordate;
    const std::type_info* classe = &typeid(*elemento);
    char* intero = static_cast<char*>(dynamic_cast<void*>(elemento));
    ParteItem& posto = ricordate[(reinterpret_cast<std::uintptr_t>(classe) >> 4) % kClassiRicordate];
    if (posto.classe == classe)
        return posto.presente ? reinterpret_cast<QGraphicsItem*>(intero + posto.distanza) : nullptr;
    QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(elemento);
    posto.classe = classe;
    posto.presente = item != nullptr;
    posto.distanza = item ? reinterpret_cast<char*>(item) - intero : 0;
    return item;
}

} // namespace

QGraphicsItem* CTipiElementi::graphicsItem()
{
    return parteItem(this);
}

const QGraphicsItem* CTipiElementi::graphicsItem() const
{
    return parteItem(const_cast<CTipiElementi*>(this));
}

// ---- virtual contract ----------------------------------------------------------

void CTipiElementi::addHandles()
{
    m_gripVoluti = true;
    const QGraphicsItem* item = graphicsItem();
    if (m_gripFatti || (item && item->isSelected())) {
        m_gripFatti = true;
        creaGrip();
    }
}

void CTipiElementi::assicuraGrip()
{
    if (!m_gripVoluti || m_gripFatti)
        return;
    const QGraphicsItem* item = graphicsItem();
    if (auto* scena = item ? dynamic_cast<Scene*>(item->scene()) : nullptr; scena && !scena->ammettiGrip())
        return;
    m_gripFatti = true;
    creaGrip();
}

QList<LabelGraphics*> CTipiElementi::etichette()
{
    QGraphicsItem* item = graphicsItem();
    QList<LabelGraphics*> fatte = etichetteFiglie(item);
    if (!fatte.isEmpty() || !item)
        return fatte;
    // Made where the reader or the drawing tool would have made them, at rest: the press
    // that selects the element widens the bounds some labels stand on until its release,
    // and nothing moves the labels back after a plain click.
    MainWindow* win = myDocument();
    bool senzaFinestra = false;
    const QScopedValueRollback<bool> aRiposo(win ? win->m_movingHandle : senzaFinestra, false);
    addLabels();
    return etichetteFiglie(item);
}

void CTipiElementi::etichetteDellaSelezione()
{
    MainWindow* win = myDocument();
    m_etichetteRimandate = s_rinvii > 0 && win && win->m_statoSelezione == kMista;
    if (!m_etichetteRimandate)
        etichette();
}

void CTipiElementi::etichetteRimandate()
{
    const QGraphicsItem* item = graphicsItem();
    if (!std::exchange(m_etichetteRimandate, false) || !item || !item->isSelected())
        return;
    etichette();
}

void CTipiElementi::removeHandles()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            rilasciaFiglio(figlio);
    }
}

void CTipiElementi::trasla(qreal dx, qreal dy)
{
    if (QGraphicsItem* item = graphicsItem())
        senzaNotificaGeometria(item, [&] { item->moveBy(dx, dy); });
}

void CTipiElementi::ruota(QPointF centro, qreal angolo, bool inPlace, bool combina)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const QPointF posizione = item->scenePos();
    const QTransform t = item->transform();
    qreal angoloAttuale = std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
    qreal scalaX = 0, scalaY = 0;
    utility::scaleTrasformazione(t, scalaX, scalaY);
    const bool specchiato = calcStatic::sgn(scalaX) != calcStatic::sgn(scalaY);
    if (specchiato)
        angoloAttuale = 180 - angoloAttuale;
    const qreal rotazione = combina ? angolo : angolo - angoloAttuale;

    if (inPlace) {
        // The turn follows the item's own scales, about the point its origin stands on:
        // turned before them, a shape scaled more along one axis would come out sheared.
        // A mirrored item's angle runs the other way round, so it turns the other way
        // to reach it. The linear part is taken as M·R(a), M's first row on the x axis,
        // and built again as M·R(a + turn): an angle typed back to 0 reads 0 exactly.
        const qreal giro = specchiato ? -rotazione : rotazione;
        const qreal a = std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
        const QTransform resto = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0) * QTransform().rotate(-a);
        const QTransform girata = QTransform(std::hypot(t.m11(), t.m12()), 0, resto.m21(), resto.m22(), 0, 0)
                                  * QTransform().rotate(a + giro);
        item->setTransform(QTransform(girata.m11(), girata.m12(), girata.m21(), girata.m22(), t.dx(), t.dy()));
    } else {
        const QPointF offset = QTransform().rotate(rotazione).map(posizione - centro);
        if (item->type() != tipoItem(TYPE_CLOUD))
            item->setTransform(combina ? t * QTransform().rotate(angolo) : QTransform().rotate(angolo));
        const QPointF nuovaScena = centro + offset;
        item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(nuovaScena) : nuovaScena);
    }
    aggiornaPos();
    update3DRotation();
    if (m_myDocument)
        m_myDocument->usaRenderOneFrame();
}

void CTipiElementi::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal coefZ)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const QTransform t = item->transform();
    const QPointF p = item->mapFromScene(defPoint) * item->scale();
    // The transform about p gives the new scene position; the item then keeps its
    // origin there with the plain scaled transform.
    item->setTransform(QTransform(t).translate(p.x(), p.y()).scale(coefX, coefY).translate(-p.x(), -p.y()));
    const QPointF nuovaScena = item->mapToScene(QPointF(0, 0));
    item->setTransform(QTransform(t).scale(coefX, coefY));
    setPosNoSignal(item->parentItem() ? item->parentItem()->mapFromScene(nuovaScena) : nuovaScena);
    scalaDimensioni(coefZ);
    // The deformation records its own entry: folding the transform adds none.
    utility::recalculateGeometry(item, false);
}

void CTipiElementi::inverti(QPointF, Ogre::Vector3, bool, bool) {}
void CTipiElementi::rototrasla(QPointF, QPointF, qreal, qreal) {}
void CTipiElementi::stretch(QLineF, qreal, qreal) {}
CTipiElementi* CTipiElementi::clone(CTipiElementi*) { return nullptr; }
CTipiElementi* CTipiElementi::newclone() { return nullptr; }
void CTipiElementi::elaboraParallelo(qreal, bool) {}
void CTipiElementi::espandiRiduci(QPointF) {}
void CTipiElementi::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}
void CTipiElementi::changeParentItem(QGraphicsItem*) {}
void CTipiElementi::perMisureVerticali(const std::function<void(qreal&)>&) {}
void CTipiElementi::scalaDimensioni(qreal fattore)
{
    perMisureVerticali([fattore](qreal& misura) { misura *= fattore; });
    misureVerticaliCambiate();
}
void CTipiElementi::handlePositionChange(QPointF, QPointF, RectHandle*) {}
bool CTipiElementi::intersecaLinea(TipoSelezione&, QPointF, QPointF&, qreal) { return false; }
bool CTipiElementi::findSnap(TipoSelezione&, QPointF, QPointF&, qreal) { return false; }
QList<QLineFEx> CTipiElementi::convertToLines() { return {}; }
void CTipiElementi::separaInSegmenti(CTipoLucRec*) {}
void CTipiElementi::suddividiInPorzioni(bool) {}
void CTipiElementi::traslaZ(qreal, bool) {}
void CTipiElementi::updateCustomItem(int, QPointF) {}
bool CTipiElementi::findFromSnap(QPointF, QPointF, QPointF&) { return false; }

bool CTipiElementi::tagliaConLinea(QGraphicsItem*, QGraphicsItem*, QLineF)
{
    QGraphicsItem* item = graphicsItem();
    qCWarning(logElementi) << "CTipiElementi::tagliaConLinea: cutting elements of kind"
                           << (item ? item->type() - QGraphicsItem::UserType : -1) << "is not available yet";
    return false;
}

void CTipiElementi::setSelectableMovable()
{
    if (QGraphicsItem* item = graphicsItem()) {
        // One change of flags, announced once: every element of an import passes here.
        QGraphicsItem::GraphicsItemFlags flag = item->flags() | QGraphicsItem::ItemIsSelectable;
        flag.setFlag(QGraphicsItem::ItemIsMovable, !m_bloccato);
        item->setFlags(flag);
    }
}

void CTipiElementi::selectItem()
{
    if (QGraphicsItem* item = graphicsItem()) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
}

void CTipiElementi::deselectItem()
{
    if (QGraphicsItem* item = graphicsItem()) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
    }
}

qreal CTipiElementi::calcolaQuota()
{
    qCDebug(logCore) << "###### Calcolo quota non definito!!";
    return 0;
}

qreal CTipiElementi::quotaSulPadre(qreal h)
{
    QGraphicsItem* item = graphicsItem();
    QGraphicsItem* padre = item ? item->parentItem() : nullptr;
    if (padre && padre->type() == tipoItem(TYPE_PIANI)) {
        if (auto* piano = dynamic_cast<CTipoLucRec*>(padre))
            return piano->getQuotaLuc() + h;
    } else if (padre && padre->type() == tipoItem(TYPE_OGGETTI)) {
        if (auto* gruppo = dynamic_cast<CTipiElementi*>(padre))
            return gruppo->calcolaQuota() + h;
    }
    return h;
}

bool CTipiElementi::stiraRiquadro(QLineF taglio, qreal arretra, qreal avanza, QRectF& nuovo)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return true;
    const QRectF r = item->mapRectToScene(item->boundingRect());
    if (qFuzzyCompare(taglio.x1(), taglio.x2())) {
        if (taglio.x1() > r.right()) {
            trasla(-arretra, 0);
            return true;
        }
        if (taglio.x1() < r.left()) {
            trasla(avanza, 0);
            return true;
        }
    } else {
        if (r.bottom() < taglio.y1()) {
            trasla(0, -arretra);
            return true;
        }
        if (r.top() > taglio.y1()) {
            trasla(0, avanza);
            return true;
        }
    }
    QPointF p1 = item->mapToScene(item->boundingRect().topLeft());
    QPointF p2 = item->mapToScene(item->boundingRect().bottomRight());
    applicaStretchPunto(p1, taglio, arretra, avanza);
    applicaStretchPunto(p2, taglio, arretra, avanza);
    const QPointF centro = QRectF(p1, p2).center();
    item->setPos(item->parentItem() ? item->parentItem()->mapFromScene(centro) : centro);
    nuovo = QRectF(item->mapFromScene(p1), item->mapFromScene(p2));
    return false;
}

QPointF CTipiElementi::baricentro()
{
    QGraphicsItem* item = graphicsItem();
    return item ? item->mapToScene(item->boundingRect().center()) : QPointF();
}

void CTipiElementi::removeAllHandles()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE))
            continue;
        // A grip an undo record keeps is set aside rather than freed under it.
        if (ItemGuardato::riferito(figlio))
            rilasciaFiglio(figlio);
        else
            delete figlio;
    }
}

void CTipiElementi::setDeletedFlag(bool d)
{
    m_deleted = d;
    // Undo keeps a deleted element in the scene, hidden, with its grips and labels. Qt's
    // index files every item, hidden or not, and a label can reach far: a few hundred
    // deleted copies of a large arc filled every leaf with labels nobody can find, and
    // each change of bounds anywhere then walked them. Marked as holding its children,
    // the element alone stays in the index. A floor keeps its children filed: the plan's
    // lookups go through them.
    QGraphicsItem* item = graphicsItem();
    if (!item || item->type() == tipoItem(TYPE_PIANI)
        || item->flags().testFlag(QGraphicsItem::ItemContainsChildrenInShape) == d)
        return;
    // The change takes the element and its children out of the index, to be filed again
    // later: found at once when they are filed, by a walk of every waiting item otherwise.
    if (const QGraphicsScene* scena = item->scene())
        archiviaItemInAttesa(*scena);
    item->setFlag(QGraphicsItem::ItemContainsChildrenInShape, d);
}

void CTipiElementi::setDeleted(bool d)
{
    setDeletedFlag(d);
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D || !m_myDocument->mainOgre3D())
        return;
    if (d)
        removeFrom3D();
    else if (m_entity)
        update3D();
    else
        m_entity = add3D();
}

// ---- common block ----------------------------------------------------------------

void CTipiElementi::serialize(QDataStream& out)
{
    out << qint16(m_categoria) << qint16(m_insieme) << qint32(m_tipoDiComputazione);
    out << m_classeIFC << m_codice << m_visibileSoloInStampa;
    // The base's own extension lists, made at every write: of them only the lock flag is used.
    out << QList<double>() << QList<int>() << QList<bool>{m_bloccato} << QList<QString>();
    out << listaReal << listaInt << listaBool << listaString;
}

void CTipiElementi::deserialize(QDataStream& in)
{
    qint16 categoria = 0, insieme = 0;
    qint32 computazione = 0;
    in >> categoria >> insieme >> computazione >> m_classeIFC >> m_codice >> m_visibileSoloInStampa;
    m_categoria = categoria;
    m_insieme = insieme;
    m_tipoDiComputazione = computazione;
    const int serie = m_myDocument ? m_myDocument->fileVersion() : serieDocumento;
    // Lists are read through the count guard: a damaged count must not drive an allocation.
    using namespace streamcheck;
    if (serie > kSerieListeBase) {
        // The base's own lists: the write makes them again from the lock flag.
        QList<double> reali;
        QList<int> interi;
        QList<bool> segni;
        QList<QString> testi;
        if (!leggiLista(in, reali, kByteDouble, "base reals") || !leggiLista(in, interi, kByteInt32, "base integers")
            || !leggiLista(in, segni, kByteBool, "base flags") || !leggiLista(in, testi, kByteString, "base texts"))
            return;
        if (!segni.isEmpty())
            m_bloccato = segni.first();
    }
    // Each reader stops at the first damaged list; the stream status tells the caller.
    static_cast<void>(leggiLista(in, listaReal, kByteDouble, "element reals")
                      && leggiLista(in, listaInt, kByteInt32, "element integers")
                      && leggiLista(in, listaBool, kByteBool, "element flags")
                      && leggiLista(in, listaString, kByteString, "element texts"));
}

QDataStream& operator<<(QDataStream& out, CTipiElementi& elemento)
{
    elemento.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipiElementi& elemento)
{
    elemento.deserialize(in);
    return in;
}

// ---- 3D placement ------------------------------------------------------------------

bool CTipiElementi::guardia3D()
{
    CTipoLucRec* piano = layer();
    if (piano && !piano->getLcVis3D())
        return false;
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D)
        return false;
    QWindow* host = m_myDocument->mainOgre3D();
    return host && host->isVisible();
}

void CTipiElementi::updatePositionChanged()
{
    QGraphicsItem* item = graphicsItem();
    if (!item || !guardia3D())
        return;
    QPointF punto = item->scenePos();
    if (layer() && m_entity && m_entity->getParentSceneNode()) {
        Ogre::SceneNode* nodo = m_entity->getParentSceneNode();
        const Ogre::Vector3 attuale = nodo->getPosition();
        nodo->setPosition(Ogre::Real(punto.x()), attuale.y, Ogre::Real(punto.y()));
    }
    // Through the view's own pace: a drag moves the element at every step.
    m_myDocument->chiediFotogramma3D();
}

void CTipiElementi::update3DRotation()
{
    QGraphicsItem* item = graphicsItem();
    if (!item || !guardia3D() || !m_entity || !m_entity->getParentSceneNode())
        return;
    const QTransform t = item->transform();
    qreal a = std::atan2(t.m12(), t.m11());
    if (t.m11() * t.m22() - t.m12() * t.m21() < 0)
        a -= M_PI;
    m_entity->getParentSceneNode()->setOrientation(
        Ogre::Quaternion(Ogre::Radian(Ogre::Real(-a)), Ogre::Vector3::UNIT_Y));
}

void CTipiElementi::update3DScale()
{
    QGraphicsItem* item = graphicsItem();
    if (!item || !guardia3D() || !m_entity || !m_entity->getParentSceneNode())
        return;
    const QTransform t = item->transform();
    m_entity->getParentSceneNode()->setScale(Ogre::Real(std::hypot(t.m11(), t.m12())), 1,
                                             Ogre::Real(std::hypot(t.m21(), t.m22())));
}

void CTipiElementi::removeFrom3D()
{
    CTipoLucRec* piano = layer();
    if (!piano || !piano->getLcVis3D() || !m_entity)
        return;
    if (!m_myDocument || !m_myDocument->gPOG.elaborazioneInterattiva3D)
        return;
    // Without the host the engine is going away: the entity is only forgotten. An
    // entity made outside the 3D window goes with its node through its own manager.
    if (m_myDocument->mainOgre3D() && m_ogreApp)
        m_ogreApp->removeEntity(m_entity);
    else if (m_myDocument->mainOgre3D())
        entita3d::distruggiEntitaENodo(m_entity);
    m_entity = nullptr;
}

void CTipiElementi::applicaMeteriali(CTipoMateriale* materiale)
{
    QGraphicsItem* item = graphicsItem();
    const bool inGruppo = item && item->parentItem() && item->parentItem()->type() == tipoItem(TYPE_OGGETTI);
    if (inGruppo || !m_entity) {
        update3D();
        return;
    }
    const Ogre::String nome = materiale ? materiale->nomeMateriale.toStdString() : Ogre::String("neutral");
    m_entity->setMaterialName(nome, Ogre::RGN_AUTODETECT);
}

// ---- shared services ---------------------------------------------------------------

CTipoLucRec* CTipiElementi::layer()
{
    return getLayer(graphicsItem());
}

CTipoLucRec* CTipiElementi::getLayer(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    QGraphicsItem* radice = item->topLevelItem();
    if (radice->type() != tipoItem(TYPE_PIANI))
        return nullptr;
    return dynamic_cast<CTipoLucRec*>(radice);
}

QGraphicsScene* CTipiElementi::getScene()
{
    QGraphicsItem* item = graphicsItem();
    return item ? item->scene() : nullptr;
}

void CTipiElementi::setPosNoSignal(QPointF p)
{
    if (QGraphicsItem* item = graphicsItem())
        senzaNotificaGeometria(item, [&] { item->setPos(p); });
}

void CTipiElementi::alzaZValue()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    auto* scena = dynamic_cast<Scene*>(item->scene());
    if (!scena && m_myDocument)
        scena = m_myDocument->getScene();
    if (!scena)
        return;
    item->setZValue(scena->prossimoZValue());
}

void CTipiElementi::setCatIns(int i, short v)
{
    if (i == 0)
        m_categoria = v;
    else
        m_insieme = v;
}

void CTipiElementi::setMovable(bool movable)
{
    if (QGraphicsItem* item = graphicsItem())
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
}

void CTipiElementi::setBloccato(bool b)
{
    m_bloccato = b;
    if (QGraphicsItem* item = graphicsItem()) {
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            figlio->setFlag(QGraphicsItem::ItemIsMovable, !b);
    }
}

QPen CTipiElementi::penSpessore(QPen pen, int index)
{
    if (!m_myDocument || index < 0 || index >= m_myDocument->m_listSpessorePenne.size()
        || !m_myDocument->m_listSpessorePenne.at(index)) {
        AVVISO_UNA_VOLTA(logCore, index) << "penSpessore: no line thickness at index" << index;
        return pen;
    }
    const qreal nuova = m_myDocument->m_listSpessorePenne.at(index)->HPGL2Spess() * 10
                        * m_myDocument->coeffSpessoriStampa;
    const qreal vecchia = pen.widthF();
    if (pen.style() != Qt::SolidLine) {
        // Dash entries are in units of the pen width: keep their drawn length.
        const qreal rapporto = (qFuzzyCompare(nuova, 0) ? 1 : nuova) / (qFuzzyCompare(vecchia, 0) ? 1 : vecchia);
        QList<qreal> trattini = pen.dashPattern();
        for (qreal& t : trattini)
            t *= rapporto;
        pen.setDashPattern(trattini);
    }
    pen.setWidthF(nuova);
    return pen;
}

void CTipiElementi::setCurrentLayer(QGraphicsItem* item)
{
    if (!m_myDocument || !item || !item->parentItem() || item->parentItem()->type() != tipoItem(TYPE_PIANI))
        return;
    auto* piano = dynamic_cast<CTipoLucRec*>(item->parentItem());
    const int i = m_myDocument->mainHdl.indexOf(piano);
    if (i < 0 || i == m_myDocument->pnAtt)
        return;
    m_myDocument->pnAtt = i;
    m_myDocument->aggiornaPiani(true);
}

void CTipiElementi::setSelezioneNuovo()
{
    setSelectableMovable();
    QGraphicsItem* item = graphicsItem();
    if (!item || !m_myDocument) {
        if (item)
            item->setSelected(false);
        return;
    }
    const bool prima = m_myDocument->selezionaTutto;
    m_myDocument->selezionaTutto = true;
    item->setSelected(m_myDocument->gPOG.selUltimoElem);
    m_myDocument->selezionaTutto = prima;
}

bool CTipiElementi::isGraphicsElement()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return false;
    static const int disegnati[] = {TYPE_CIRCLE, TYPE_CLOUD, TYPE_SEGMENTI, TYPE_STAIRS, TYPE_OPENING,
                                    TYPE_ARC, TYPE_OGGETTI, TYPE_MESH, TYPE_WALL, TYPE_DIMENSION,
                                    TYPE_RECT, TYPE_POLYGON, TYPE_TEXT, TYPE_DXFGRAPHICITEM,
                                    TYPE_SECTOR, TYPE_PUNTO, TYPE_MARKER, TYPE_IMMAGINI};
    const int tipo = item->type();
    for (int n : disegnati) {
        if (tipo == tipoItem(n))
            return true;
    }
    if (tipo == tipoItem(TYPE_LABEL) && item->parentItem()) {
        const int padre = item->parentItem()->type();
        return padre == tipoItem(TYPE_DIMENSION) || padre == tipoItem(TYPE_OPENING);
    }
    return false;
}

void CTipiElementi::selectedIfHandles()
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    int grips = 0;
    const auto figli = item->childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            ++grips;
    }
    if (grips == totalHandles())
        item->setSelected(true);
}

RectHandle* CTipiElementi::getIndexHandle(int index)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return nullptr;
    RectHandle* ultimo = nullptr;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE))
            continue;
        auto* grip = dynamic_cast<RectHandle*>(figlio);
        if (!grip || grip->daParte())
            continue;
        if (grip->index() == index)
            return grip;
        ultimo = grip;
    }
    return ultimo;
}

int CTipiElementi::applicaStretchPunto(QPointF& p, QLineF linea, qreal arretra, qreal avanza)
{
    auto sposta = [](qreal coordinata, qreal riferimento, qreal arretra, qreal avanza) {
        const qreal passo = coordinata >= riferimento ? avanza : -arretra;
        return qFuzzyCompare(passo, 0) ? coordinata : coordinata + passo;
    };
    if (qFuzzyCompare(linea.x1(), linea.x2())) {
        p.setX(sposta(p.x(), linea.x1(), arretra, avanza));
        return 1;
    }
    p.setY(sposta(p.y(), linea.y1(), arretra, avanza));
    return 2;
}

void CTipiElementi::aggiornaZValueSelezione(bool selezionato)
{
    QGraphicsItem* item = graphicsItem();
    if (!item)
        return;
    if (selezionato && item->zValue() < kZValueInAltoCfr)
        solleva(item, item->zValue());
    else if (!selezionato && item->zValue() > kZValueInAltoCfr)
        item->setZValue(zSenzaRialzo(item));
}

qreal CTipiElementi::zSenzaRialzo(const QGraphicsItem* item)
{
    const qreal z = item->zValue();
    if (z <= kZValueInAltoCfr)
        return z;
    // Only when z is still the lift of the remembered value: anything that set another z
    // since is taken as it stands.
    const auto* elemento = dynamic_cast<const CTipiElementi*>(item);
    if (elemento && elemento->m_zPrimaDelRialzo + kzValueInAlto == z)
        return elemento->m_zPrimaDelRialzo;
    return z - kzValueInAlto;
}

void CTipiElementi::solleva(QGraphicsItem* item, qreal base)
{
    if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
        elemento->m_zPrimaDelRialzo = base;
    item->setZValue(base + kzValueInAlto);
}
