// A light of the plan: a small round symbol that carries what the 3D view needs to make
// its light (kind, colour, intensity, on/off, height, direction, attenuation, spot cone)
// and keeps the 3D light made for it. Its record lives in ctipolucerec_record.cpp.
#ifndef CTIPOLUCEREC_H
#define CTIPOLUCEREC_H

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVector3D>

#include "core/globaliunit.h"
#include "scene/recthandle.h"

class MainWindow;
class QDataStream;

class CTipoLuceRec : public RectHandle
{
    Q_OBJECT

public:
    // The symbol's box in item coordinates (it keeps its screen size).
    static constexpr qreal kMezzoLato = 16;
    // New and read lights lie above every drawing element.
    static constexpr qreal kZValueLuce = 200000;
    // Old records carry no outer spot angle: it is taken from the record's rotation, this
    // much wider.
    static constexpr qreal kAperturaEsterna = 1.2;
    // Positions of the light's reals in the element's real list.
    enum RealeRecord { kRealeAngoloEsterno = 0, kRealeOpacita, kNumRealiRecord };

    // A copy of `modello`'s light fields (not its 3D light), pen and opacity.
    CTipoLuceRec(const CTipoLuceRec& modello, QGraphicsItem* parent);
    // An empty light for the readers.
    explicit CTipoLuceRec(QGraphicsItem* parent);
    // A new light of kind `lightType` (TipoLuce).
    CTipoLuceRec(int lightType, QGraphicsItem* parent);
    ~CTipoLuceRec() override;

    // ---- fields --------------------------------------------------------------------------
    QColor lightColor() const { return m_lightColor; }
    void setLightColor(const QColor& colore) { m_lightColor = colore; }
    qreal intensita() const { return m_intensita; }
    void setIntensita(qreal intensita) { m_intensita = intensita; }
    bool accesa() const { return m_accesa; }
    void setAccesa(bool accesa) { m_accesa = accesa; }
    virtual qreal z() const { return m_z; }
    virtual void setZ(qreal z) { m_z = z; }
    qreal angoloVerticale() const { return m_angoloVerticale; }
    void setAngoloVerticale(qreal angolo) { m_angoloVerticale = angolo; }
    qreal angoloOrizzontale() const { return m_angoloOrizzontale; }
    void setAngoloOrizzontale(qreal angolo) { m_angoloOrizzontale = angolo; }
    QVector3D pos3D() const { return m_pos3D; }
    void setPos3D(const QVector3D& p) { m_pos3D = p; }
    int lightType() const { return m_lightType; }
    void setLightType(int tipo) { m_lightType = tipo; }
    qreal constantAttenuation() const { return m_constantAttenuation; }
    void setConstantAttenuation(qreal a) { m_constantAttenuation = a; }
    qreal linearAttenuation() const { return m_linearAttenuation; }
    void setLinearAttenuation(qreal a) { m_linearAttenuation = a; }
    qreal quadraticAttenuation() const { return m_quadraticAttenuation; }
    void setQuadraticAttenuation(qreal a) { m_quadraticAttenuation = a; }
    QVector3D getDirection() const { return m_direction; }
    void setDirection(const QVector3D& d) { m_direction = d; }
    qreal angolo() const { return m_angolo; }
    void setAngolo(qreal angolo) { m_angolo = angolo; }
    qreal angoloEsterno() const { return m_angoloEsterno; }
    void setAngoloEsterno(qreal angolo) { m_angoloEsterno = angolo; }
    // The 3D light made for this element; not owned.
    Ogre::Light* getLightOgre3d() const { return m_lightOgre3d; }
    void setLightOgre3d(Ogre::Light* luce) { m_lightOgre3d = luce; }

    // ---- grip contract: a light's elevation is its height -------------------------------
    qreal getZParent() override { return m_z; }
    void setZParent(qreal z) override { m_z = z; }

    // ---- element operations --------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_LIGHT); }
    void trasla(qreal dx, qreal dy) override;
    void stretch(QLineF linea, qreal arretra, qreal avanza) override;
    // Copies `sorgente` when it is a light; anything else is refused with a warning.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    qreal minZ() override { return m_z; }
    qreal maxZ() override { return m_z; }
    void traslaZ(qreal dz, bool alzaVertici) override;
    QRectF boxElemento() override { return boundingRect(); }
    int totalHandles() override { return 0; }
    // Makes the window's default light a copy of this one.
    void copiaProprieta() override;
    // Takes the default light's attributes; colour, height and 3D position stay.
    void incollaProprieta() override;
    // 3D hooks (ctipolucerec_3d.cpp): the light's Ogre light, not an entity.
    Ogre::Entity* add3D() override;
    void removeFrom3D() override;

    // A full copy of `altro` through its record; false when it could not be made.
    bool clone(const CTipoLuceRec* altro);
    // A new light under the same parent, a full copy of this one.
    virtual CTipoLuceRec* cloneCompleto();

    // ---- the light page of the properties panel (ctipolucerec_pannello.cpp) ------------
    // Shows the selected light, or the default light when none is selected; with several
    // selected only the selection label and the sun group change.
    static void fillUserFields(MainWindow* win);
    // The page's groups that apply to a light kind: a point light has no direction, a
    // directional light no cone and no attenuation.
    static void mostraGruppiDelTipo(MainWindow* win, int tipo);
    // The page's direction dials run 90..450 and wrap: a dial position stands for one
    // angle and every angle has one position. The live angle of a position is snapped to
    // 15 degrees; horizontal angles lie in 0..360, vertical ones in -90..90.
    static int posizioneQuadrante(qreal angolo);
    static qreal angoloDaQuadranteOrizzontale(int posizione);
    static qreal angoloDaQuadranteVerticale(int posizione);

    // ---- graphics item (ctipolucerec_interazione.cpp) -------------------------------------
    QRectF boundingRect() const override { return QGraphicsRectItem::boundingRect(); }
    QPainterPath shape() const override;
    // A yellow (on) or grey (off) disc with the strokes of its kind, one size at every zoom.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // Selection follows the window's rules; a moved or turned light moves its Ogre light.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Alt+click switches the selected lights on or off in one undo entry.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    // Opens the light page on this light.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Rectangle, flags and IFC class every constructor gives.
    void impostaGrafica();
    // True when the light may not be selected now (zoom window, the palette's kind
    // filter, inside an object).
    bool selezioneRifiutata() const;

    QColor m_lightColor = QColor(Qt::white);
    qreal m_intensita = 1.0;
    bool m_accesa = true;
    qreal m_z = 300.0;
    qreal m_angoloVerticale = 45.0;
    qreal m_angoloOrizzontale = 330.0;
    QVector3D m_pos3D = QVector3D(300, 300, 300);
    int m_lightType = kDirectionLight;
    qreal m_constantAttenuation = 1.0;
    qreal m_linearAttenuation = 0.0;
    qreal m_quadraticAttenuation = 0.0;
    QVector3D m_direction = QVector3D(1, 1, 0.5f);
    qreal m_angolo = 30.0;
    qreal m_angoloEsterno = 40.0;
    Ogre::Light* m_lightOgre3d = nullptr;
};

#endif // CTIPOLUCEREC_H
