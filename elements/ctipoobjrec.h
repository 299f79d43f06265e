// The object group: elements held together as one object. The same class serves groups
// the user makes, library objects, imported models, generator output and the parts of a
// window frame. Its elements are its child items; groups nest. The group's record
// carries every element it holds, each as its kind and its own record.
#ifndef CTIPOOBJREC_H
#define CTIPOOBJREC_H

#include <QGraphicsItemGroup>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/avviogestogruppo.h"

#include <optional>

class QDataStream;
class QPainter;
class QStyleOptionGraphicsItem;
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class MainWindow;
class CTipoLucRec;
class CTipoMateriale;
class CTipoObjRec;
class CTipoSegRec;
class CTipoSolSpezRec;
class LabelGraphics;
class RectHandle;

// What the group page of the properties panel shows, computed from the selection.
struct ValoriPaginaOggetto {
    int gruppiSelezionati = 0;
    QString tipoSelezione;        // "default", the single text or the selection text
    QString rotazione;            // the group's angle, 0 to 360
    QString base;
    QString lunghezza;
    QString altezza;
    QString quota;
    bool visibile3D = true;
    int trasparenza = 100;        // opacity in percent
    int dialRotazione = 270;
    QString angoloRotazione;
    bool collegati = false;
    QString xAssoluta;
    QString yAssoluta;
    QString zAssoluta;
    QList<CTipoMateriale*> materiali;   // the non-null materials the list shows
    CTipoObjRec* gruppo = nullptr;      // the one selected group the values come from
};

// No Q_OBJECT: the QObject base is not the first, and the group has no signals or slots.
class CTipoObjRec : public QGraphicsItemGroup, public CTipiElementi
{
public:
    // Records of this series and below carry no opacity.
    static constexpr int kSerieSenzaOpacita = 111;
    // Items above an element being read: deeper nesting is taken for a damaged record
    // rather than read until the stack runs out.
    static constexpr int kProfonditaMassima = 64;
    static constexpr int kNumGrip = 4;

    // An empty group under `parent`, owned by `win`.
    CTipoObjRec(QGraphicsItem* parent, MainWindow* win);
    // A deep copy of `source` through its record, nested elements included, owned by
    // `source`'s window (`win` when it has none); its IFC class is "IfcMember".
    CTipoObjRec(CTipoObjRec* source, QGraphicsItem* parent, MainWindow* win);
    ~CTipoObjRec() override;

    // ---- graphics item -------------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_OGGETTI); }
    QRectF boundingRect() const override { return m_boundingRect; }
    // Always the bounding rectangle: the group is taken anywhere inside it.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- grips, labels and the transform (ctipoobjrec_grip.cpp) -------------------------
    // Manipulations chosen at a press (m_dragMode).
    enum ModoTrascinamento {
        kSposta = 0,
        kRuotaCentro = 2,
        kScala3 = 3,    // grip 3 dragged, top-left fixed; 4, 5, 6 follow grips 4, 1, 2
        kRuotaAngolo3 = 7,   // about the corner opposite grip 3; 8, 9, 10 for grips 4, 1, 2
    };
    void addHandles() override;
    void removeHandles() override;
    void refreshHandles();
    int numeroHandleSelezionati() const;
    RectHandle* handle(int indice) const { return indice >= 1 && indice <= kNumGrip ? m_handles[indice - 1] : nullptr; }
    void addLabels() override;
    void eliminaOggettiFigli() override;
    void updateLabels() override;
    LabelGraphics* labelBase() const { return m_labelBase; }
    LabelGraphics* labelLunghezza() const { return m_labelLunghezza; }
    // Rebuilds the transform from the state saved at the start of a manipulation so
    // that A (parent coordinates, on m_boundingInit) lands on B, turned by `angle`
    // degrees and scaled by sx, sy; with `compose` the position becomes the new centre.
    void reverseTrasform(bool compose, QPointF A, QPointF B, qreal angle, qreal sx, qreal sy, bool signScale);
    // The scale factors the current corners show against m_boundingInit, signed when a
    // corner was dragged across the fixed one; never below 1e-9 in size.
    void calculateScale(qreal& sx, qreal& sy);
    // Re-centres the group on its contents and rebuilds its rectangles, labels and grips.
    void aggiornaBoundingRect();
    int dragMode() const { return m_dragMode; }

    // ---- editing operations (ctipoobjrec_operazioni.cpp) ---------------------------------
    void trasla(qreal dx, qreal dy) override;
    void traslaZ(qreal dz, bool alzaVertici) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    void misureVerticaliCambiate() override;
    // A factor of 1 leaves every member as it is: none is refreshed.
    void scalaDimensioni(qreal fattore) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void ruotaOggetto(QPointF centro, qreal angolo);
    void espandiRiduci(QPointF valori) override;
    void stretch(QLineF linea, qreal val1, qreal val2) override;
    QRectF getBox() override;
    void separaInSegmenti(CTipoLucRec* piano) override;
    void inserisciTestoMisure() override;
    // Replaces this group by two new ones holding what lies on either side of the
    // segment, the crossed elements cut; always true.
    bool tagliaConLinea(QGraphicsItem* parent1, QGraphicsItem* parent2, CTipoSegRec* segmento);
    // Polylines through the group's point items, nearest first, in a new group on the
    // current floor; points closer than `minDistance` are skipped and a gap of
    // `maxGap` or more starts a new polyline.
    QList<CTipoSolSpezRec*> creaPolilineePunti(int penIndex, const QColor& colore, qreal minDistance, qreal maxGap);

    // ---- materials, 3D and panel (ctipoobjrec_materiali.cpp) -----------------------------
    // Adds the materials `item` uses to m_listaMateriali, each once.
    void creaListaMateriali(QGraphicsItem* item);
    // Every slot of the elements, nested groups included, that holds oldMat gets newMat.
    void sostituisciMateriale(CTipoMateriale* oldMat, CTipoMateriale* newMat);
    void modificaMateriali(int index) override;
    // The group's flag and that of its direct elements.
    void setInvisibileInStampa(bool valore);
    void update3DRotation() override;
    QList<CTipoMateriale*> listaMateriali() const { return m_listaMateriali; }
    static ValoriPaginaOggetto valoriPagina(MainWindow* win);
    static void fillUserFields(MainWindow* win);

    // ---- element operations --------------------------------------------------------------
    // Reads `sorgente`'s record into this group, which should be empty: what is read is
    // added to what it holds.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    // A copy under the same parent, with the same window and item flags.
    CTipiElementi* newclone() override;
    // Refuses (stream status WriteFailed, nothing written) a group holding an element,
    // at any depth, whose kind cannot be read back by this version.
    void serialize(QDataStream& out) override;
    // A damaged record, an element kind a group cannot hold or this version cannot read,
    // or nesting deeper than kProfonditaMassima marks the stream ReadCorruptData; the
    // elements read up to there stay in the group.
    void deserialize(QDataStream& in) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override { setParentItem(nuovoParent); }
    qreal minZ() override;
    qreal maxZ() override;
    QPointF getCenter() override { return scenePos(); }
    qreal quotaElemento() override { return m_quota; }
    qreal quota() const { return m_quota; }
    void setQuotaELemento(qreal quota) override { m_quota = quota; }
    qreal calcolaQuota() override;
    QRectF boxElemento() override { return m_boundingRect; }
    int totalHandles() override { return kNumGrip; }
    // 3D hooks (ctipoobjrec_3d.cpp): one entity for the whole group, nested groups included.
    Ogre::Entity* add3D() override;
    void update3D() override;
    void removeFrom3D() override;
    void setDeleted(bool d) override;

    // ---- accessors -----------------------------------------------------------------------
    void setBoundingRect(const QRectF& r);
    QRectF boundinginit() const { return m_boundingInit; }
    void setBoundinginit(const QRectF& r) { m_boundingInit = r; }
    QTransform initTrans() const { return m_initTrans; }
    // Where the next gesture starts from, as the record stores it.
    AvvioGestoGruppo avvioGesto() const;
    void setAvvioGesto(const AvvioGestoGruppo& avvio);
    qreal altezza() const { return m_altezza; }
    // The object page's height, once the elements inside have been scaled to it.
    void setAltezza(qreal altezza) { m_altezza = altezza; }
    bool collegati() const { return m_collegati; }
    void setCollegati(bool collegati) { m_collegati = collegati; }
    bool visible3D() const { return m_visible3D; }
    void setVisible3D(bool visibile) { m_visible3D = visibile; }
    QString nomeOggetto() const { return m_nome; }
    void setNomeOggetto(const QString& nome) { m_nome = nome; }
    qreal zMin() const { return m_zMin; }
    qreal zMax() const { return m_zMax; }

    // ---- bounds and height ---------------------------------------------------------------
    // The united rectangles of the contents, in the group's coordinates; null when the
    // group holds nothing that counts.
    QRectF calculateBoundingBox() const;
    // The same, measured through `ref` and brought back into the group's coordinates.
    QRectF calculateBoundingBox(QGraphicsItem* ref) const;
    // Re-centres the group on its contents measured through `ref`: the group moves to
    // their centre and every child is moved back by the same amount, so nothing moves in
    // the scene.
    void centraSuFigli(QGraphicsItem* ref);
    // Moves the centre of m_boundingInit to pos().
    void centraBoundingInit();
    // Lowest and highest elevation of the elements and their difference (0 when no
    // element has a height).
    void calcolaAltezza();

    // ---- hierarchy queries ---------------------------------------------------------------
    // The outermost group enclosing `item`; null when `item`'s parent is not a group.
    static QGraphicsItem* getTopObject(QGraphicsItem* item);
    // The floor above `item`, through any number of groups; null when there is none.
    using CTipiElementi::getLayer;
    static CTipoLucRec* getLayer(QGraphicsItem* item);
    // The elevation accumulated along a chain of groups ending at `gruppo`.
    static qreal calcolaQuotaGruppo(QGraphicsItem* gruppo);
    // The direct element children of `item` of the kinds a group's contents are made of.
    static QList<CTipiElementi*> collectChildElements(QGraphicsItem* item);
    // The direct element children of `item` that a group record carries.
    static QList<CTipiElementi*> figliDaSalvare(QGraphicsItem* item);
    // True for the element kinds a group may hold (its record reads and writes them).
    static bool tipoContenibile(int tipo);

    // Written by the rotation and scale dialog before the group is transformed.
    double m_initAngle = 0;
    double m_initScaleX = 1.0;
    double m_initScaleY = 1.0;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The corner of `r` that grip `indice` (1 to 4) stands on, and the opposite one.
    static QPointF angoloGrip(const QRectF& r, int indice);
    // The grip whose square around its scene position holds `p`, 0 for none.
    int gripSotto(QPointF p) const;
    // The pivot (scene) and fixed corner index of the current manipulation.
    int angoloFisso() const;
    // Applies the drag to the mouse point `p` (scene); `finale` on the release.
    void trascina(QPointF p, bool finale, bool shift);
    // Lists the group once in the window's selection, or takes it out.
    void registraSelezione(bool selezionato);

    // IFC class, geometry notification and hover, as both constructors set them.
    void inizializza();
    // Makes this group what `sorgente`'s record carries, in the windows' own current format.
    bool leggiCopia(CTipoObjRec* sorgente);
    // The first element kind at any depth below `item` that cannot be stored, else 0.
    static int tipoNonScrivibile(QGraphicsItem* item);
    // Reads one element of kind `tipo` into the group; false, with the stream marked,
    // when it cannot.
    bool leggiElemento(int tipo, QDataStream& in);
    // The series the record being read was written in.
    int serieLettura() const;

    QRectF m_boundingRect;
    QRectF m_boundingInit;
    QList<CTipoMateriale*> m_listaMateriali;
    QPointF posScenaPrecedente;
    QPointF posScenaCorrente;
    RectHandle* m_handles[kNumGrip] = {nullptr, nullptr, nullptr, nullptr};
    LabelGraphics* m_labelBase = nullptr;
    LabelGraphics* m_labelLunghezza = nullptr;
    int m_dragMode = 0;
    QTransform m_initTrans;
    QPointF m_posInit;
    double m_deltaMove[2] = {0, 0};
    double m_altezza = 0;
    double m_quota = 0;
    bool m_collegati = true;
    QString m_nome;
    double m_zMin = 0;
    double m_zMax = 0;
    QPointF m_lastSnapPoint;
    bool m_tuttiHandleSelezionati = false;
    bool m_visible3D = true;
    QPointF puntoPressione;
    bool m_altPremuto = false;
    qreal m_angoloTrascinamento = 0;   // f of the last rotation step
    // What a press on the selected group takes as the gesture's start: it becomes the
    // group's own only at the first step, so a click stores nothing new.
    std::optional<AvvioGestoGruppo> m_avvioPreso;
    // Whether the gesture under way has made a step since its press.
    bool m_gestoMosso = false;
};

#endif // CTIPOOBJREC_H
