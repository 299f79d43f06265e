/*
 * Sets up the light symbol, moves it, duplicates it and exchanges attributes with the window's
 * default light. Duplicates and copiaProprieta go through the full copy, clone(const
 * CTipoLuceRec*), whereas incollaProprieta assigns selected fields. The default light is the state
 * the two attribute methods share: one fills it and the other reads it, and both stop with a
 * warning when the window or that light is absent.
 */
#include "elements/ctipolucerec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QPen>
#include <QPointF>
#include <QTransform>
#include <QtDebug>

namespace {
const QString kClasseIfcLuce = QStringLiteral("IfcLightFixture");
// An empty light falls off with the square of the distance and points downwards.
constexpr qreal kAttenuazioneQuadraticaVuota = 1.0;
// Not a unit vector: its length is sqrt(1 + 1 + 0.25) = 1.5.
const QVector3D kDirezioneVuota(1, 1, -0.5f);
}

// The Ogre light pointer keeps its null default, so two items never start out sharing one 3D
// light. The rectangle is the standard one and the position starts at the origin, whatever the
// model has.
CTipoLuceRec::CTipoLuceRec(const CTipoLuceRec& modello, QGraphicsItem* parent)
    : RectHandle(parent, QPointF())
    , m_lightColor(modello.m_lightColor)
    , m_intensita(modello.m_intensita)
    , m_accesa(modello.m_accesa)
    , m_z(modello.m_z)
    , m_angoloVerticale(modello.m_angoloVerticale)
    , m_angoloOrizzontale(modello.m_angoloOrizzontale)
    , m_pos3D(modello.m_pos3D)
    , m_lightType(modello.m_lightType)
    , m_constantAttenuation(modello.m_constantAttenuation)
    , m_linearAttenuation(modello.m_linearAttenuation)
    , m_quadraticAttenuation(modello.m_quadraticAttenuation)
    , m_direction(modello.m_direction)
    , m_angolo(modello.m_angolo)
    , m_angoloEsterno(modello.m_angoloEsterno)
{
    impostaGrafica();
    setPen(modello.pen());
    setOpacity(modello.opacity());
}

CTipoLuceRec::CTipoLuceRec(QGraphicsItem* parent)
    : CTipoLuceRec(kDirectionLight, parent)
{
    // Set after the delegated constructor, these two replace the member defaults of 0 and (1, 1,
    // 0.5).
    m_quadraticAttenuation = kAttenuazioneQuadraticaVuota;
    m_direction = kDirezioneVuota;
}

CTipoLuceRec::CTipoLuceRec(int lightType, QGraphicsItem* parent)
    : RectHandle(parent, QPointF())
    , m_lightType(lightType)
{
    impostaGrafica();
    setPen(QPen(Qt::NoPen));
    setZValue(kZValueLuce);
}

CTipoLuceRec::~CTipoLuceRec() = default;

void CTipoLuceRec::impostaGrafica()
{
    // With a half side of 16 the box runs from -16 to 16 on both axes, so pos() is the centre of
    // the symbol.
    setRect(-kMezzoLato, -kMezzoLato, 2 * kMezzoLato, 2 * kMezzoLato);
    setFlag(ItemIgnoresTransformations, true);
    setClasseIFC(kClasseIfcLuce);
}

QPainterPath CTipoLuceRec::shape() const
{
    // The whole box can be picked, including the corners outside the painted disc.
    QPainterPath percorso;
    percorso.addRect(boundingRect());
    return percorso;
}

// ---- element operations --------------------------------------------------------------------

void CTipoLuceRec::trasla(qreal dx, qreal dy)
{
    setPosNoSignal(pos() + QPointF(dx, dy));
}

void CTipoLuceRec::stretch(QLineF linea, qreal arretra, qreal avanza)
{
    QPointF posizione = pos();
    // The light counts as a single point for the cut: its position may change, its symbol keeps
    // its size.
    applicaStretchPunto(posizione, linea, arretra, avanza);
    setPos(posizione);
}

void CTipoLuceRec::traslaZ(qreal dz, bool)
{
    // A light has one height and no vertices, so the flag is ignored: 300 raised by 50 gives 350.
    m_z += dz;
}

CTipiElementi* CTipoLuceRec::clone(CTipiElementi* sorgente)
{
    // A light is copied only from a light: anything else would be read as a damaged record.
    const auto* altro = dynamic_cast<CTipoLuceRec*>(sorgente);
    if (!altro) {
        qCWarning(logElementi) << "CTipoLuceRec::clone: the source is not a light";
        return nullptr;
    }
    // The const pointer selects the bool overload; a non-const CTipiElementi pointer would call
    // this method again without end.
    return clone(altro) ? this : nullptr;
}

CTipoLuceRec* CTipoLuceRec::cloneCompleto()
{
    // A parent that is in a scene brings the copy into that scene; without a parent the copy is in
    // no scene and belongs to the caller.
    auto* copia = new CTipoLuceRec(m_lightType, parentItem());
    copia->setFlags(flags());
    copia->setMyDocument(myDocument());
    copia->clone(this);
    return copia;
}

CTipiElementi* CTipoLuceRec::newclone()
{
    // cloneCompleto is virtual, so a subclass that overrides it changes this result too.
    return cloneCompleto();
}

void CTipoLuceRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultLight) {
        qCWarning(logElementi) << "CTipoLuceRec::copiaProprieta: no default light to copy into";
        return;
    }
    CTipoLuceRec* modello = win->m_defaultLight;
    if (modello == this)
        return;
    modello->clone(static_cast<const CTipoLuceRec*>(this));
    win->m_tipoCopiaProprieta = type();
    // The resets follow the copy, so a transform, scale or rotation it may have brought does not
    // stay on the model.
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
}

void CTipoLuceRec::incollaProprieta()
{
    const MainWindow* win = myDocument();
    if (!win || !win->m_defaultLight) {
        qCWarning(logElementi) << "CTipoLuceRec::incollaProprieta: no default light to take the attributes from";
        return;
    }
    const CTipoLuceRec* modello = win->m_defaultLight;
    // Assigned one by one because a full copy would also overwrite what must stay with this light.
    m_lightType = modello->m_lightType;
    m_intensita = modello->m_intensita;
    m_accesa = modello->m_accesa;
    m_constantAttenuation = modello->m_constantAttenuation;
    m_linearAttenuation = modello->m_linearAttenuation;
    m_quadraticAttenuation = modello->m_quadraticAttenuation;
    m_direction = modello->m_direction;
    m_angolo = modello->m_angolo;
    m_angoloEsterno = modello->m_angoloEsterno;
    setRect(modello->rect());
    setPen(modello->pen());
    m_angoloVerticale = modello->m_angoloVerticale;
    m_angoloOrizzontale = modello->m_angoloOrizzontale;
    // Plain member assignments do not trigger a repaint, yet the symbol depends on the kind and
    // the on/off state.
    update();
}
