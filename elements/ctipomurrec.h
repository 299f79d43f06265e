// A straight wall of the plan: an axis line with a half thickness on each side, a height
// and a base elevation at each end, four outline lines (front, right end, back, left end),
// five face materials, an optional layer build-up with its section polygons, a 2D fill,
// and the doors and windows that stand in it as child items. Its record carries its
// openings and section polygons, so a copy through the record copies them too.
#ifndef CTIPOMURREC_H
#define CTIPOMURREC_H

#include <QColor>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVarLengthArray>
#include <QVector>

#include "core/ctipielementi.h"
#include "elements/contornomuro.h"
#include "elements/latimuro.h"
#include "core/globaliunit.h"

class QDataStream;
class QLineFEx;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class MainWindow;
class CTipoMateriale;
class CTipoStratigrafia;
class CTipoFill;
struct ElencoVicinato;
class CTipoSolSpezRec;
class CTipoAperturaRec;
class VicinatoMuri;
class CTipoLucRec;
class LabelGraphics;

// No Q_OBJECT: the QObject base is not the first, and the wall has no signals or slots.
class CTipoMurRec : public QGraphicsLineItem, public CTipiElementi
{
public:
    // Face groups of the five materials.
    static constexpr int kMatEsterno = 0; // outer (back) face
    static constexpr int kMatSopra = 1;
    static constexpr int kMatInterno = 2; // inner (front) face
    static constexpr int kMatSotto = 3;
    static constexpr int kMatEstremi = 4;
    static constexpr int kNumMateriali = 5;
    // Pen thickness index of a new wall and of any index outside the table; a low wall
    // takes the thin pen.
    static constexpr int kSpessoreDefault = 2;
    static constexpr int kSpessoreMuroBasso = 1;
    // Documents from this series on carry the wall's opacity.
    static constexpr int kSerieOpacita = 112;
    static constexpr int kNumGrip = 6;

    // A new wall with the defaults; readers, paste, import, generators and the window's
    // default wall use it.
    CTipoMurRec(QGraphicsItem* parent, MainWindow* win);
    // A copy of `source` through its record, openings and section polygons included;
    // the drag state the record leaves out (attachments, grip index) is copied as well.
    CTipoMurRec(CTipoMurRec* source, QGraphicsItem* parent);
    ~CTipoMurRec() override;

    // Copies a whole wall state for undo. Openings, opacity, z value, the not-printed
    // flag, the build-up start, the reserved line, the code and the value lists are not
    // copied; the section polygons are replaced by copies only when `other` has a build-up.
    CTipoMurRec& operator=(const CTipoMurRec& other);

    // ---- graphics item -------------------------------------------------------------------
    int type() const override { return tipoItem(TYPE_WALL); }

    // ---- painting (ctipomurrec_paint.cpp) -------------------------------------------------------
    // The outline and the snap squares at both ends; the plain outline while the scene
    // traces a selection rectangle or builds an object.
    QRectF boundingRect() const override;
    // The outline's bounds, without the pick band and the snap circles.
    QRectF limitiContorno() const { return getContorno().boundingRect(); }
    // The outline; a wall too thin to hit is picked by a band of fixed screen width along
    // its axis.
    QPainterPath shape() const override;
    // The bounds follow the zoom and the scene's rubber-band phase.
    void preparaCambioLimiti() override { prepareGeometryChange(); }
    // The cut (fill or layers), faces, end and jamb lines, axis, snap circles and selection.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- element operations ---------------------------------------------------------------
    // Reads `sorgente`'s record into this wall and returns this wall. Like every record
    // reader it expects a fresh wall: the openings and section polygons read are added to
    // those it already has.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    // The same copy as newclone, as a wall.
    CTipoMurRec* cloneCompleto();
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void changeParentItem(QGraphicsItem* nuovoParent) override { setParentItem(nuovoParent); }
    void setColorItem(QColor colore) override;
    QColor getColorItem() override { return pen().color(); }
    CTipoFill* fill() override { return m_fill; }
    // The element elevation of a wall is the base elevation of its end 1.
    qreal quotaElemento() override { return m_quotaP[0]; }
    void setQuotaELemento(qreal quota) override { m_quotaP[0] = quota; }
    int totalHandles() override { return kNumGrip; }

    // ---- 3D hooks (ctipomurrec_3d.cpp): the wall's entity, its openings' frames with it
    Ogre::Entity* add3D() override;
    void update3D() override;
    // Material `index` of the window's table to all five face slots: five undoable entries
    // that leave the panel alone.
    void modificaMateriali(int index) override;
    void removeFrom3D() override;
    void update3DRotation() override;

    // ---- snapping (ctipomurrec_aggancio.cpp) -------------------------------------------------
    // Under the pointer: the axis ends, the openings' corners, the face corners, the axis
    // midpoint, then the bands along the axis and the faces, and the foot from `pstart`.
    bool intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    // A trace that started on this wall: across or along its axis; failing both, records
    // where the wall being drawn starts on this axis.
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    // Where the unbounded line p1-p2 meets a face, the one nearer to p2.
    bool findFromSnap(QPointF p1, QPointF p2, QPointF& risultato) override;
    // The lines of listaPunti, for the crossings.
    QList<QLineFEx> convertToLines() override;
    // The lines a user sees of the wall, openings included, in scene coordinates.
    QList<QLineFEx> listaPunti();
    // Explodes the wall into segments on `piano` (ctipomurrec_esplodi.cpp): its visible
    // faces and ends, its jamb lines and the lines across its openings, then each
    // opening's axis line. The wall is left as it is; the segments are recorded in the
    // undo stack unless undo is suspended.
    void separaInSegmenti(CTipoLucRec* piano) override;

    // ---- sizes (cm) -------------------------------------------------------------------------
    qreal spessP(int i) const { return m_spessP[estremo(i)]; }
    void setSpessP(qreal a, qreal b);
    qreal altezP(int i) const { return m_altezP[estremo(i)]; }
    // The height setters end with the high-wall rule.
    void setAltezP1(qreal h);
    void setAltezP2(qreal h);
    void setAltezze(qreal h1, qreal h2);
    qreal quotaP(int i) const { return m_quotaP[estremo(i)]; }
    void setQuotaP1(qreal z) { m_quotaP[0] = z; }
    void setQuotaP2(qreal z) { m_quotaP[1] = z; }
    void setQuote(qreal z1, qreal z2);
    qreal distMaxInters(int i) const { return m_distMaxInters[estremo(i)]; }
    void setDistMaxInters(int i, qreal d) { m_distMaxInters[estremo(i)] = d; }
    qreal getDistMaxAggancio(short i) const { return distMaxAggancio[estremo(i)]; }
    // The snap circles are part of the bounds.
    void setDistMaxAggancio(int i, qreal d)
    {
        prepareGeometryChange();
        distMaxAggancio[estremo(i)] = d;
    }

    // ---- outline (wall coordinates) ---------------------------------------------------------
    QLineF getFront() const { return m_front; }
    QLineF getRight() const { return m_right; }
    QLineF getBack() const { return m_back; }
    QLineF getLeft() const { return m_left; }
    // The four sides at once, as they are kept.
    LatiMuro lati() const { return {m_front, m_right, m_back, m_left}; }
    void setLati(const LatiMuro& lati);
    bool getVis_Front() const { return m_vis_Front; }
    bool getVis_Right() const { return m_vis_Right; }
    bool getVis_Back() const { return m_vis_Back; }
    bool getVis_Left() const { return m_vis_Left; }
    bool getVis_up() const { return m_vis_up; }
    bool getVis_down() const { return m_vis_down; }
    void setVis_Front(bool v) { m_vis_Front = v; }
    void setVis_Right(bool v) { m_vis_Right = v; }
    void setVis_Back(bool v) { m_vis_Back = v; }
    void setVis_Left(bool v) { m_vis_Left = v; }
    void setVis_up(bool v) { m_vis_up = v; }
    void setVis_down(bool v) { m_vis_down = v; }
    // Axis := (p1, p2), wall coordinates; the outline is left to refreshSelectionPolygon.
    void setAxe(QPointF p1, QPointF p2) { setLine(QLineF(p1, p2)); }
    // Rebuilds the outline centred on the axis from the end-1 half thickness: 0 only at
    // end 1, 1 only at end 2, any other value (callers pass -1) all four lines.
    void refreshSelectionPolygon(short quale);

    // ---- geometry in scene coordinates (ctipomurrec_geometria.cpp) ----------------------------
    QLineF getAxeScene() const;
    QPointF getP1Scene() const;
    QPointF getP2Scene() const;
    // The axis start for end 0, its end otherwise.
    QPointF getSceneExt(short estremo) const;
    QLineF getFrontScene() const;
    QLineF getBackScene() const;
    QLineF getLeftScene() const;
    QLineF getRightScene() const;
    // P1 of the face for end 0, P2 otherwise.
    QPointF getFrontSceneExt(short estremo) const;
    QPointF getBackSceneExt(short estremo) const;
    // The point of the unbounded face line on the perpendicular to the axis raised at `d`
    // from the axis start, wall coordinates; (0, 0) when they do not meet.
    QPointF getPuntoFront(qreal d) const;
    QPointF getPuntoBack(qreal d) const;
    qreal calcolaQuota() override;
    qreal getQuotaEstremo(short estremo);
    qreal getAbsoluteQuota(short estremo);
    qreal minZ() override;
    qreal maxZ() override;
    QRectF boxElemento() override;
    QRectF getBox() override;
    // Setters from scene points; none rebuilds the other lines. Note the crossed names:
    // setAxeP1Scene moves the axis END, setAxeP2Scene its START (callers hand points end-first).
    void setAxeP1Scene(QPointF p);
    void setAxeP2Scene(QPointF p);
    void setP1P2Scene(QPointF a, QPointF b);
    void setFrontP1Scene(QPointF p);
    void setFrontP2Scene(QPointF p);
    void setBackP1Scene(QPointF p);
    void setBackP2Scene(QPointF p);
    void setLeftP1Scene(QPointF p);
    void setLeftP2Scene(QPointF p);
    void setRightP1Scene(QPointF p);
    void setRightP2Scene(QPointF p);
    // End 0 sets the line's P1, any other value its P2.
    void setFrontScene(short estremo, QPointF p);
    void setBackScene(short estremo, QPointF p);
    void setLeftScene(short estremo, QPointF p);
    void setRightScene(short estremo, QPointF p);
    // Builds the four lines from the axis as it is traced: mode 1 centred, 0 the traced line
    // on the back face, any other the traced line on the front face; then re-places the openings.
    void updateSelectionPolygon(short modo);
    // Keeps the joined geometry of one end (0 end 1, otherwise end 2) and re-centres the rest.
    void refreshPartWall(short estremo);
    // Moves the item position onto the scene axis start without moving anything in the scene.
    void aggiornaPos() override;

    // ---- hosted openings (ctipomurrec_aperture.cpp) -------------------------------------------
    // The non-deleted child openings, nearest to end 1 first.
    QVector<CTipoAperturaRec*> getListOpening() const;
    void getLeftRightOpening(qreal distanza, int& left, int& right) const;
    // True when an opening of `width` starting at `distance` fits, ignoring `except`;
    // with `onlyStart` only the start has to be free.
    bool validateOpening(qreal distance, qreal width, CTipoAperturaRec* except, bool onlyStart = false) const;
    // Inserts, without any fit test, a copy of `modello` at `distance`, `width` wide.
    CTipoAperturaRec* addOpeningNew(qreal distance, qreal width, CTipoAperturaRec* modello);
    void recalculateOpeningPos();
    // recalculateOpeningPos, then the chained distances and a repaint.
    void updateOpening();
    // Shifts every child opening by `d` along the axis (after an end of the wall moved).
    void offsetOpening(qreal d);
    // Turns the openings' frames to the wall's axis angle.
    void updateInfissi();
    // The frames' objects stand on the sill (or threshold) above the wall's lower base.
    void aggiornaQuotaInfissi();

    // ---- outline (ctipomurrec_contorno.cpp) ---------------------------------------------------
    // The closed outline without openings.
    QPolygonF getContorno() const;
    // The wall cut by its openings: pieces, visible face segments, jamb line records and one
    // reveal polygon per opening, appended to the lists given.
    void contornoConAperture(QPainterPath& percorso, QList<QLineF>& front, QList<QLineF>& back,
                             QList<CColorLineF>& linee, QList<QPolygonF>& poligoni);
    // The same result, kept until the wall or one of its openings changes.
    const ContornoMuro& contornoInCache();
    // Drops the kept outline; the next request computes it again.
    void invalidaContorno() { m_contornoValido = false; }
    // The outline, and with it the bounds, is about to change: the scene's index and the
    // area to repaint learn it first, and the painting cache goes.
    void preparaCambioContorno()
    {
        prepareGeometryChange();
        m_contornoValido = false;
    }
    // What the 3D faces take of the outline (ctipomurrec_facce.cpp): the visible face
    // segments and the openings' reveal polygons appended to the lists, the pieces returned.
    QPainterPath getLineeFacce(QList<QLineF>& front, QList<QLineF>& back, QList<QPolygonF>& poligoni);

    // ---- joins (ctipomurrec_giunzione.cpp) and merges (ctipomurrec_unione.cpp) ----------------
    // Joins `muro` with the walls among `items` at end 1 (estremo 0), end 2 (1) or both (-1):
    // splits the walls its end meets side-on, cuts the corners of walls ending at the same
    // point, merges two collinear walls. Every wall it touches is replaced by a new one through
    // the undo stack (the caller opens the macro). True when the join geometry changed.
    // The wall given may be replaced: `vivo`, when given, receives the wall that stands for
    // it afterwards, and callers that go on editing go on with that one.
    static bool fondiMuro(CTipoMurRec* muro, QList<QGraphicsItem*> items, bool vietaSuddivisione = false,
                          short estremo = -1, CTipoMurRec** vivo = nullptr);
    // fondiMuro over the items `elenco` stands for; with its neighbourhood index only the
    // walls near the end are looked at, and the same walls are joined the same way. The
    // index serves the join of one end (estremo 0 or 1).
    static bool fondiMuro(CTipoMurRec* muro, ElencoVicinato elenco, bool vietaSuddivisione, short estremo,
                          CTipoMurRec** vivo = nullptr);
    // fondiMuro with the items of the floor (or group) that holds the wall; while an index of
    // that floor's walls is at work, through the index.
    static bool fondiMuroNelPiano(CTipoMurRec* muro, bool vietaSuddivisione = false, short estremo = -1,
                                  CTipoMurRec** vivo = nullptr);
    // The same join through the floor's active index of walls (see fondiMuroNelPiano).
    static bool fondiMuroConIndice(CTipoMurRec* muro, VicinatoMuri& vicinato, bool vietaSuddivisione, short estremo,
                                   CTipoMurRec** vivo);
    // One new wall spanning this wall and `altro` when they are collinear, touch end to end
    // and do not overlap (then `sovrapposti` is set); the two are deleted through the undo
    // stack. Angles: each wall's axis seen from the joint, degrees. Null when not merged.
    CTipoMurRec* unisciMuri(CTipoMurRec* altro, qreal angolo, qreal angoloAltro, bool& sovrapposti,
                            qreal tolleranza);
    // True when the two bodies overlap, each axis shortened by `accorciamento` / 2 at both ends.
    bool intersecaMuro(const CTipoMurRec* altro, qreal accorciamento) const;

    // ---- grips, measure label and markers (ctipomurrec_grip.cpp) -------------------------------
    // Grips 0 and 1 on the axis ends; 2 to 5 on the corners front.P1, right.P1, back.P1, left.P1.
    static constexpr int kGripSpigolo = 2;
    void creaGrip() override;
    void updateHandles() override;
    void removeAllHandles() override;
    // Takes the measure label out of the scene and frees it later.
    void eliminaOggettiFigli() override;
    void handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip) override;
    // `punto` in wall coordinates: 0 the axis start, 1 its end, 2 to 5 only refresh.
    void updateCustomItem(int indice, QPointF punto) override;
    // Moves corner `spigolo` (0 to 3: grips 2 to 5) to `punto` (wall coordinates), making
    // the wall thicker or thinner with the opposite face kept; a corner dragged past the
    // opposite face goes back where it was.
    void aggiornaSpigolo(int spigolo, QPointF& punto);
    void addLabels() override;
    void updateLabels() override;
    // Sets the label's text to the wall's length and places it along the axis.
    void misuraEtichetta(LabelGraphics* etichetta);
    void updateMarkers();

    // ---- transforms (ctipomurrec_trasforma.cpp); none records undo, their callers do ------
    // Moves the item position alone, without notifications; below 1e-12 nothing moves.
    void trasla(qreal dx, qreal dy) override;
    // Raises both heights (alzaVertici) or both base elevations.
    void traslaZ(qreal dz, bool alzaVertici) override;
    // The base rotation, then baked into the lines.
    void ruota(QPointF centro, qreal angolo, bool inPlace, bool combina) override;
    // Scales the lines about `centro` in plan (a negative factor mirrors them and the half
    // thicknesses follow sx), the openings' spans with them, then the elevations by sz.
    void deforma(QPointF centro, Ogre::Vector3 centroNuvola, qreal sx, qreal sy, qreal sz) override;
    // The same wall drawn from its other end: the faces stay where they are, the end lines
    // and every per-end value change ends. Openings are left to the caller.
    void invertiVersoMantenendoFacce();
    // deforma by -1 on the chosen axes, then joined again on its own floor.
    void inverti(QPointF centro, Ogre::Vector3 centroNuvola, bool invX, bool invY) override;
    // Shift, rotation and uniform scale applied to the lines (trasformaMuro).
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    // The five lines through `t`, each keeping its name; the openings placed again.
    void trasformaMuro(const QTransform& t);
    // Both axis ends through the element stretch; the joins at the ends are dropped.
    void stretch(QLineF linea, qreal val1, qreal val2) override;
    // Moves the axis by `offset` across it (or along it with lungoAsse); the side does
    // not depend on the direction the wall was drawn in.
    void elaboraParallelo(qreal offset, bool lungoAsse) override;
    // Lengthens (shortens when negative) the axis by valori.x, half at each end; the
    // openings keep their place in the plan and the wall is joined again on its floor.
    void espandiRiduci(QPointF valori) override;
    // Elevations and heights, and the openings' sill and height.
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    // Deletes, through the undo stack when it is not suspended, every opening that leaves
    // the axis or overlaps another; returns 0.
    int verificaAperture();
    // Bakes the item transform into the lines and refreshes openings, grips and labels.
    void assorbiTrasformazione();
    // "Copia proprietà": this wall's style and thickness into the default wall.
    void copiaProprieta() override;
    // "Incolla proprietà": the default wall's style onto this wall.
    void incollaProprieta() override;

    // ---- quantities (ctipomurrec_misure.cpp) -------------------------------------------------
    // The wall's figure for a computation kind, as the quantity take-off counts it: faces,
    // ends, top and bottom from the outline lines, heights, elevations and half thicknesses,
    // area and perimeter from the outline; one face for the kinds that measure nothing.
    qreal quantitaComputo(int tipo) const;
    // A text beside the wall with the figure of its computation kind and its unit; nothing
    // for kNumero. No undo entry: the window's command records the new texts.
    void inserisciTestoMisure() override;

    // ---- cut, fit and footprint (ctipomurrec_taglio.cpp) -----------------------------------
    // Cuts the wall along the scene line `taglio` into two new walls made under its own
    // parent, recorded in the undo stack (the caller opens the macro): the piece on the
    // right of the line goes under `primo`, the other under `secondo`. The cut ends are
    // not drawn, the outer ends keep their joins, an opening across the cut goes. A line
    // that misses the axis between its ends cuts nothing (false).
    bool tagliaConLinea(QGraphicsItem* primo, QGraphicsItem* secondo, QLineF taglio) override;
    // Fits the base (sopra) or the top of each end to the mid-plane of the slab through its
    // first three vertices; an end the plane does not cut stays, and so does the whole
    // wall when those vertices give no plane.
    void MuroSopraSottoFalda(CTipoSolSpezRec* solido, bool sopra);
    // The outline in scene coordinates, repeated corners taken once: at most eight points.
    QPolygonF getFacceScene() const;

    // ---- deletion (ctipomurrec_cancella.cpp) ---------------------------------------------------
    // Marks the wall deleted and hides it; at each end handled (-1 both, 0 end 1, 1 end 2) the
    // first other wall that ended there is replaced by a copy joined anew. The caller opens
    // the undo macro.
    void CancellaMuro(short estremo = -1);

    // ---- section polygons (ctipomurrec_polsolai.cpp) ------------------------------------------
    // Rebuilds the polygons that cover the cut of a wall with a build-up; nothing without one.
    void creaPolSolai();
    // Frees every section polygon and empties the list, for a wall left without build-up
    // (ctipomurrec_pannello.cpp).
    void eliminaPolSolai();

    // ---- properties panel (ctipomurrec_pannello.cpp) -----------------------------------------
    // Fills the wall page: one selected wall shows its values, none the default wall's;
    // several leave the measures empty, as they need not share them.
    static void fillUserFields(MainWindow* win);

    // ---- high wall and pen ------------------------------------------------------------------
    bool getAlto() const { return m_alto; }
    void setAlto(bool alto) { m_alto = alto; }
    // A wall is high when its mean height is above the window's low-wall limit.
    void setIfMuroAlto();
    // Walls are attached to each other's axis only when both are high or both low.
    bool isConcordant(const CTipoMurRec* altro) const { return altro && altro->m_alto == m_alto; }
    // Index into the window's thickness table; one outside the table reads as 2.
    int spessore() const;
    // Stores the index (2 when outside the table) and gives the wall a new black pen of
    // that thickness.
    void setPenSpessore(int index);

    // ---- materials, build-up, fill ------------------------------------------------------------
    CTipoMateriale* muroMat(int i) const { return m_muroMat[materiale(i)]; }
    void setMuroMat(int i, CTipoMateriale* m) { m_muroMat[materiale(i)] = m; }
    CTipoStratigrafia* stratigrafia() const { return m_stratigrafia; }
    void setStratigrafia(CTipoStratigrafia* s) { m_stratigrafia = s; }
    // 0: layers from the build-up's first layer; any other value: from its last.
    int inizioStratigrafia() const { return m_inizioStratigrafia; }
    void setInizioStratigrafia(int i) { m_inizioStratigrafia = i; }
    // The child polygons that cover the wall's cut while it has a build-up.
    const QList<CTipoSolSpezRec*>& polSolai() const { return m_polSolai; }
    void setFill(CTipoFill* f) { m_fill = f; }
    int indexFill() const { return m_indexFill; }
    // The fill's kind (typefill), 0 without fill.
    int tipoFill() const;
    // Stores the index, then takes the fill from the window's table of that kind; an index
    // outside the table or an unknown kind leaves the fill as it was, kind 0 clears it.
    void setIndexFill(int index, int kind);
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& c) { m_coloreArea = c; }

    // ---- editing state ------------------------------------------------------------------------
    bool agganciaAsse(int i) const { return m_agganciaAsse[estremo(i)]; }
    void setAgganciaAsse(int i, bool b) { m_agganciaAsse[estremo(i)] = b; }
    QPointF ptAggancia(int i) const { return m_ptAggancia[estremo(i)]; }
    void setPtAggancia(int i, QPointF p) { m_ptAggancia[estremo(i)] = p; }
    short currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(short i) { m_currentIndex = i; }
    bool noChange() const { return m_noChange; }
    void setNoChange(bool b) { m_noChange = b; }
    // Set-backs of the wall's openings from the end corners.
    qreal offsetApertura1() const { return m_offsetApertura[0]; }
    qreal offsetApertura2() const { return m_offsetApertura[1]; }
    void setOffsetAperture(qreal inizio, qreal fine);
    // Axis angle in the scene when the 3D entity was last built.
    qreal angolo3D() const { return m_angolo3D; }
    void setAngolo3D(qreal a) { m_angolo3D = a; }
    bool inFusione() const { return m_inFusione; }
    void setInFusione(bool b);
    LabelGraphics* etichetta() const { return m_etichetta; }
    void setEtichetta(LabelGraphics* l) { m_etichetta = l; }
    qreal angle0() const { return m_angle0; }
    void setAngle0(qreal a) { m_angle0 = a; }
    bool itemChangeSelection() const { return m_itemChangeSelection; }
    void setItemChangeSelection(bool b) { m_itemChangeSelection = b; }

    // Snap distance of each end: how far an end reaches to attach to another wall.
    qreal distMaxAggancio[2] = {kDistMaxAggancioDefault, kDistMaxAggancioDefault};

protected:
    // ---- selection and mouse (ctipomurrec_mouse.cpp) ------------------------------------------
    // Keeps the window's selection list, state and panel in step (unless switched off with
    // setItemChangeSelection), refuses a selection while a grip is pressed, in the zoom
    // window or inside a group, and lifts a selected wall above the others.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Makes the wall's floor current and switches the palette to walls.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static constexpr qreal kMezzoSpessoreDefault = 15;
    static constexpr qreal kAltezzaDefault = 290;
    static constexpr qreal kDistMaxAggancioDefault = 35;
    static constexpr qreal kDistMaxIntersDefault = 60;

    // Two-ended fields take 0 or 1 and material slots 0 to 4: anything else is clamped so
    // that no caller reads past them.
    static int estremo(int i) { return i <= 0 ? 0 : 1; }
    static int materiale(int i) { return qBound(0, i, kNumMateriali - 1); }

    // The record and its parts (ctipomurrec_record.cpp).
    void scriviMateriali(QDataStream& out) const;
    void leggiMateriali(QDataStream& in);
    void scriviRiempimento(QDataStream& out) const;
    void leggiRiempimento(QDataStream& in);
    bool leggiAperture(QDataStream& in);
    void leggiStratigrafia(QDataStream& in);
    bool leggiPoligoniSezione(QDataStream& in, int quanti);
    int serieLettura() const;
    // The pen thickness index a pen of this width stands for, for records without it.
    int spessoreDaPenna(const QPen& penna) const;

    // The layers of the build-up across the wall, clipped to `percorso` (wall coordinates).
    void disegnaStratigrafia(QPainter* painter, const QPainterPath& percorso);

    // The 3D highlight of the wall's entity, when it has one on a floor shown in 3D.
    void evidenzia3D(bool selezionato);
    // A scene line in wall coordinates; the item placed at a scene point.
    QLineF inLocale(const QLineF& scena) const;
    void posizionaInScena(QPointF scena);
    // The axis and the four faces go where `t` (scene coordinates) takes them, the item
    // placed at the new axis start, which is returned.
    QLineF posaLineeTrasformate(const QTransform& t);

    // The high-wall rule of the height setters: the pen follows, keeping its colour.
    void applicaMuroAlto();
    // The pen of `index`'s thickness; the colour is kept only when asked.
    void impostaPenna(int index, bool mantieniColore);
    bool indiceInTabella(int index) const;

    double m_spessP[2] = {kMezzoSpessoreDefault, kMezzoSpessoreDefault};
    double m_altezP[2] = {kAltezzaDefault, kAltezzaDefault};
    double m_quotaP[2] = {0, 0};
    bool m_agganciaAsse[2] = {false, false};
    QPointF m_ptAggancia[2];
    short m_currentIndex = 0;
    QList<CTipoSolSpezRec*> m_polSolai;
    bool m_noChange = false;
    // From a press to its release the wall's steps carry the rest of the selection.
    bool m_premuto = false;
    QPointF m_posPrecedente;
    CTipoMateriale* m_muroMat[kNumMateriali] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    // Stored and copied, read by nothing.
    QLineF m_lineaRiservata;
    double m_distMaxInters[2] = {kDistMaxIntersDefault, kDistMaxIntersDefault};
    double m_angolo3D = 0;
    QLineF m_front;
    bool m_vis_Front = true;
    QLineF m_right;
    bool m_vis_Right = true;
    QLineF m_back;
    bool m_vis_Back = true;
    QLineF m_left;
    bool m_vis_Left = true;
    bool m_vis_up = true;
    bool m_vis_down = true;
    bool m_alto = true;
    double m_offsetApertura[2] = {0, 0};
    CTipoStratigrafia* m_stratigrafia = nullptr;
    int m_inizioStratigrafia = 0;
    bool m_inFusione = false;
    LabelGraphics* m_etichetta = nullptr;
    CTipoFill* m_fill = nullptr;
    int m_indexFill = 0;
    QColor m_coloreArea = QColor(Qt::black);
    double m_angle0 = 0;
    bool m_itemChangeSelection = true;
    int m_spessore = kSpessoreDefault;

    // The kept outline and the inputs it was computed from: any difference, even one made
    // through a path that cannot notify the wall (the line item's setLine, an opening's
    // setters), makes it stale.
    // contornoInCache for the painting code, which keeps what it draws with the outline.
    ContornoMuro& contornoAggiornato();
    const ContornoMuro::Tratti& trattiInCache(ContornoMuro& contorno) const;
    // Room for the values of a wall with a few openings.
    using FirmaContorno = QVarLengthArray<qreal, 96>;
    void firmaContorno(FirmaContorno& firma) const;
    void calcolaContorno(ContornoMuro& risultato) const;
    ContornoMuro m_contorno;
    QVector<qreal> m_firmaContorno;
    bool m_contornoValido = false;
};

#endif // CTIPOMURREC_H
