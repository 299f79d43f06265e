// The base of every element of the plan. It is a QObject that each element class
// mixes into its own Qt graphics-item class; the base itself is never a graphics item
// and reaches the item part of the same object by a dynamic cast (graphicsItem()).
// It holds the fields every element shares, writes and reads them as the common block
// of every element record, and keeps the element's Ogre node in step with the plan.
#ifndef CTIPIELEMENTI_H
#define CTIPIELEMENTI_H

#include <QColor>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

#include "core/tipiogre.h"

#include "core/globaliunit.h"

class QDataStream;
class QGraphicsItem;
class QGraphicsScene;
class MainWindow;
class CTipoLucRec;
class CTipoMateriale;
class CTipoFill;
class RectHandle;
class LabelGraphics;
class QLineFEx;

class CTipiElementi : public QObject
{
    Q_OBJECT

public:
    explicit CTipiElementi(QObject* parent = nullptr);
    ~CTipiElementi() override;

    // The graphics-item part of this object, or null when it has none.
    QGraphicsItem* graphicsItem();
    const QGraphicsItem* graphicsItem() const;

    // ---- virtual contract ------------------------------------------------------
    virtual int type() const { return -1; }
    virtual void slotRiservato12() {}
    virtual void eliminaOggettiFigli() {}
    virtual void removeHandles();
    virtual void trasla(qreal dx, qreal dy);
    virtual void ruota(QPointF centro, qreal angolo, bool inPlace, bool combina);
    virtual void slotRiservato17() {}
    virtual void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ);
    virtual void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY);
    virtual void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala);
    virtual void stretch(QLineF linea, qreal val1, qreal val2);
    virtual CTipiElementi* clone(CTipiElementi* sorgente);
    virtual CTipiElementi* newclone();
    virtual void serialize(QDataStream& out);
    virtual void deserialize(QDataStream& in);
    virtual void elaboraParallelo(qreal offset, bool ruotaTraslazParallela);
    virtual void espandiRiduci(QPointF valori);
    virtual void setSelectableMovable();
    // Called before boundingRect() changes for a reason outside the element (the view's
    // zoom, the scene's rubber-band phase, the window's drag of a grip), so that the
    // scene's index and the repainted area follow. Elements whose bounds depend on such
    // state override it with prepareGeometryChange().
    virtual void preparaCambioLimiti() {}
    // The element as a clipboard entry: its kind, then its own record.
    virtual void copia(QDataStream& out);
    virtual void changeParentItem(QGraphicsItem* nuovoParent);
    virtual void selectItem();
    // Grips are made at the element's first selection: an element never selected carries
    // none, which keeps a large drawing light and leaves clicks on it to the element.
    // addHandles asks for them (made at once when the element is selected or has had
    // them); the selection makes them through assicuraGrip.
    virtual void addHandles();
    void assicuraGrip();
    bool gripFatti() const { return m_gripFatti; }
    virtual void addLabels() {}
    // Measure labels are made when first needed (the element selected, a tool tracing it,
    // an edit that shows them), not when it is read or imported: a plan of a million
    // elements would otherwise carry a million text items nobody looks at, and files
    // never hold them. The labels among the element's children, made first (addLabels)
    // when it has none yet.
    QList<LabelGraphics*> etichette();
    // The labels a selection shows. A mixed selection shows none: while a window selects
    // (EtichetteRinviate alive), an element it takes into a mixed selection makes none, and
    // the classification that finds the selection single at the release makes them
    // (etichetteRimandate). A window of thousands thus makes none.
    void etichetteDellaSelezione();
    void etichetteRimandate();
    class EtichetteRinviate
    {
    public:
        EtichetteRinviate() { ++s_rinvii; }
        ~EtichetteRinviate() { --s_rinvii; }
        EtichetteRinviate(const EtichetteRinviate&) = delete;
        EtichetteRinviate& operator=(const EtichetteRinviate&) = delete;
    };
    virtual void updateHandles() {}
    virtual qreal minZ() { return _MAX_REAL_; }
    virtual qreal maxZ() { return -_MAX_REAL_; }
    virtual void setMinZ(qreal) {}
    // The vertical measures a group's height scales (elevations, heights, thicknesses, a
    // mesh's heights), always visited in the same order while the element keeps its
    // shape, so that undo can give each back as it was; and what follows a change of them
    // (the 3D form, an index).
    virtual void perMisureVerticali(const std::function<void(qreal&)>& visita);
    virtual void misureVerticaliCambiate() {}
    virtual void scalaDimensioni(qreal fattore);
    virtual void setDeleted(bool d);
    virtual void setColorItem(QColor) {}
    virtual QColor getColorItem() { return QColor(Qt::black); }
    virtual void handlePositionChange(QPointF da, QPointF a, RectHandle* grip);
    virtual bool intersecaLinea(TipoSelezione& tipo, QPointF start, QPointF& trovato, qreal eps);
    virtual bool findSnap(TipoSelezione& tipo, QPointF start, QPointF& trovato, qreal eps);
    virtual QList<QLineFEx> convertToLines();
    virtual void separaInSegmenti(CTipoLucRec* piano);
    virtual QPointF getCenter() { return QPointF(0, 0); }
    virtual void suddividiInPorzioni(bool soloPuntiAggancio);
    virtual QRectF getBox() { return QRectF(); }
    virtual void updateLabels() {}
    virtual void removeFrom3D();
    virtual void updatePositionChanged();
    virtual CTipoFill* fill() { return nullptr; }
    virtual tipoSolido tipo3D() { return dueDim; }
    virtual qreal quotaElemento() { return m_quotaElemento; }
    virtual void setQuotaELemento(qreal quota) { m_quotaElemento = quota; }
    virtual qreal calcolaQuota();
    virtual Ogre::Entity* add3D() { return nullptr; }
    virtual void update3D() {}
    virtual void slotRiservato60() {}
    virtual void aggiornaPos() {}
    virtual void copiaProprieta() {}
    virtual void incollaProprieta() {}
    virtual void deselectItem();
    virtual void update3DRotation();
    virtual CTipoLucRec* getLayer() { return layer(); }
    virtual void update3DScale();
    virtual QList<CTipiElementi*> listItem() { return {}; }
    virtual void modificaMateriali(int) {}
    virtual void applicaMeteriali(CTipoMateriale* materiale);
    virtual void slotRiservato71() {}
    virtual QPointF baricentro();
    virtual QRectF boxElemento() { return QRectF(0, 0, 0, 0); }
    virtual void traslaZ(qreal dz, bool alzaVertici);
    virtual void inserisciTestoMisure() {}
    virtual void updateCustomItem(int indice, QPointF puntoScena);
    virtual int totalHandles() { return 0; }
    virtual void removeAllHandles();
    virtual bool findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato);
    // Cuts the element along `taglio` (scene) into pieces under `primo` and `secondo`;
    // false when it was not cut. Kinds that cannot be cut say so and stay whole.
    virtual bool tagliaConLinea(QGraphicsItem* primo, QGraphicsItem* secondo, QLineF taglio);

    // ---- shared services ---------------------------------------------------------
    CTipoLucRec* layer();
    static CTipoLucRec* getLayer(QGraphicsItem* item);
    QGraphicsScene* getScene();
    void setPosNoSignal(QPointF p);
    void alzaZValue();
    short getCatIns(int i) const { return i == 0 ? m_categoria : m_insieme; }
    void setCatIns(int i, short v);
    void setMovable(bool movable);
    QPen penSpessore(QPen pen, int index);
    void setCurrentLayer(QGraphicsItem* item);
    void setSelezioneNuovo();
    bool isGraphicsElement();
    void selectedIfHandles();
    // The grip child with that index; failing that the last grip child met, null when
    // the element has no grip.
    RectHandle* getIndexHandle(int index);
    static int applicaStretchPunto(QPointF& p, QLineF linea, qreal arretra, qreal avanza);
    // A selected element is drawn above every other: element classes call this when
    // their selection changes (lift by kzValueInAlto, bring back on deselection).
    void aggiornaZValueSelezione(bool selezionato);
    // The place of `item` in the drawing order without a selection's lift. The lift adds a
    // large number, which rounds a fractional z away: an element gives back the exact z it
    // had before, so a pick changes nothing that files, the clipboard or undo keep.
    static qreal zSenzaRialzo(const QGraphicsItem* item);
    // Lifts `item` to `base` plus the selection's lift, remembering `base` exactly.
    static void solleva(QGraphicsItem* item, qreal base);

    // ---- fields ------------------------------------------------------------------
    QString aref() const { return m_aref; }
    void setAref(const QString& aref) { m_aref = aref; }
    short categoria() const { return m_categoria; }
    void setCategoria(short c) { m_categoria = c; }
    short insieme() const { return m_insieme; }
    void setInsieme(short i) { m_insieme = i; }
    int tipoDiComputazione() const { return m_tipoDiComputazione; }
    void setTipoDiComputazione(int t) { m_tipoDiComputazione = t; }
    QString classeIFC() const { return m_classeIFC; }
    void setClasseIFC(const QString& c) { m_classeIFC = c; }
    MainWindow* myDocument() const { return m_myDocument; }
    void setMyDocument(MainWindow* win) { m_myDocument = win; }
    bool deleted() const { return m_deleted; }
    // Also keeps the grips and labels of a deleted element out of the scene's index.
    void setDeletedFlag(bool d);
    bool isTracing() const { return m_isTracing; }
    void setIsTracing(bool t) { m_isTracing = t; }
    Ogre::Entity* get3DOgreModel() const { return m_entity; }
    void set3DOgreModel(Ogre::Entity* entity) { m_entity = entity; }
    QString codice() const { return m_codice; }
    void setCodice(const QString& c) { m_codice = c; }
    bool visibileSoloInStampa() const { return m_visibileSoloInStampa; }
    void setVisibileSoloInStampa(bool v) { m_visibileSoloInStampa = v; }
    bool invisibileInStamoa() const { return m_invisibileInStampa; }
    void setInvisibileInStampa(bool v) { m_invisibileInStampa = v; }
    bool sfondoOpaco() const { return m_sfondoOpaco; }
    void setSfondoOpaco(bool v) { m_sfondoOpaco = v; }
    bool bloccato() const { return m_bloccato; }
    void setBloccato(bool b);

    int numHandleSeletionati = 0;
    bool bordiVisibili = true;
    // Free value lists: element classes carry further fields in them.
    QList<double> listaReal;
    QList<int> listaInt;
    QList<bool> listaBool;
    QList<QString> listaString;

    // Series above which the common block carries the base's own lists.
    static constexpr int kSerieListeBase = 120;

protected:
    // The height `h` above the floor or object group that holds the element (h itself
    // when it stands alone).
    qreal quotaSulPadre(qreal h);
    // The stretch of a boxed element (rectangle, ellipse): a cut that misses its box
    // moves it whole (true); otherwise the corners of its box are stretched, the item is
    // recentred between them and the new box is given in item coordinates (false).
    bool stiraRiquadro(QLineF taglio, qreal arretra, qreal avanza, QRectF& nuovo);
    // True when the element may touch its 3D entity: it lies on a floor shown in 3D
    // (or on none), interactive 3D is on and the 3D window exists and is visible.
    bool guardia3D();
    // Makes the element's grips (RectHandle children); the base has none.
    virtual void creaGrip() {}

private:
    QString m_aref;
    short m_categoria = kCatInsAssente;
    short m_insieme = kCatInsAssente;
    int m_tipoDiComputazione = kNiente;
    QString m_classeIFC;
    MainWindow* m_myDocument = nullptr;
    bool m_deleted = false;
    bool m_isTracing = false;
    Ogre::Entity* m_entity = nullptr;
    QString m_codice;
    bool m_visibileSoloInStampa = false;
    bool m_invisibileInStampa = false;
    bool m_sfondoOpaco = false;
    bool m_bloccato = false;
    qreal m_quotaElemento = 0;
    bool m_gripVoluti = false;
    bool m_gripFatti = false;
    bool m_etichetteRimandate = false;
    static inline int s_rinvii = 0;

private:
    // The z before the selection's lift; it holds while z is that value plus the lift.
    qreal m_zPrimaDelRialzo = 0;
};

QDataStream& operator<<(QDataStream& out, CTipiElementi& elemento);
QDataStream& operator>>(QDataStream& in, CTipiElementi& elemento);

#endif // CTIPIELEMENTI_H
