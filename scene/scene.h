// The 2D drawing surface: every floor is a top-level item and every element a child of
// its floor. The scene also holds the state the drawing tools share (current tool, the
// element each tool is drawing, mouse points, the mouse axes, stacking counters).
// Scenes built without a main window are scratch scenes for rendering items.
#ifndef SCENE_H
#define SCENE_H

#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include <optional>
#include <vector>

#include "commands/macroannullabile.h"
#include "core/globaliunit.h"

class QTimer;
class QGraphicsLineItem;
class QGraphicsRectItem;
class MainWindow;
class CTipiElementi;
class CTipoLucRec;
class QKeyEvent;
class QGraphicsSceneMouseEvent;
class CTipoSegRec;
class CTipoMurRec;
class CTipoMateriale;
class CTipoAperturaRec;
class CTipoQuoteRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoTxtRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoArcoRec;
class CTipoSolSpezRec;
class QLineFEx;
class CTipoMateriale;

// The measuring tool's label: text on a light-yellow box.
class TextWithBackground : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static const QColor kColoreSfondo;
};

class Scene : public QGraphicsScene
{
public:
    enum ScrollDirection { noScroll = 0, leftScroll, upScroll, rightScroll, bottomScroll };

    // Step by which each new element is stacked above the previous one.
    static constexpr qreal kPassoZValue = 0.1;
    // The stacking counter is renumbered before it nears the z value above which the
    // selection rule considers an element lifted (kZValueInAltoCfr).
    static constexpr qreal kZValueRinumerazione = kZValueInAltoCfr / 2;

    explicit Scene(MainWindow* parent = nullptr);
    ~Scene() override;

    MainWindow* mainWin() const { return m_mainWin; }
    QTimer* timer() const { return m_timer; }
    // Whether one more element may make its grips now. A selection of very many elements
    // at once (select all, a wide band) makes grips for the first ones only: grips for
    // every element would cost seconds and could not be told apart on the plan. An element
    // left without grips makes them when it is next selected (scene_grip.cpp).
    bool ammettiGrip();
    ScrollDirection isScrolling() const { return m_isScrolling; }
    TextWithBackground* label_Measure() const { return m_label_Measure; }
    QGraphicsLineItem* getAxisMouseX() const { return m_axisX; }
    QGraphicsLineItem* getAxisMouseY() const { return m_axisY; }
    CTipoMurRec* getMurToDraw() const { return murToDraw; }
    void setMurToDraw(CTipoMurRec* muro) { murToDraw = muro; }
    CTipoSolSpezRec* getPolyToDraw() const { return polyToDraw; }
    void setPolyToDraw(CTipoSolSpezRec* poly) { polyToDraw = poly; }
    CTipoArcoRec* getArcPathToDraw() const { return arcPathToDraw; }
    void setArcPathToDraw(CTipoArcoRec* arco) { arcPathToDraw = arco; }
    void setAperToDraw(CTipoAperturaRec* apertura) { aperToDraw = apertura; }
    CTipoSegRec* getSegToDraw() const { return segToDraw; }
    void setSegToDraw(CTipoSegRec* seg) { segToDraw = seg; }
    bool faseTracRect() const { return m_faseTracRect; }
    bool faseTrackRect() const { return m_faseTracRect; }
    // Whether a selection window is being traced: grips refuse a window that does not
    // take their element, and a move that only traces it drags nothing. The window finds
    // what it holds by each element's outline (limitiFinestra), so no bounds follow it.
    void setFaseTracRect(bool fase) { m_faseTracRect = fase; }
    // While set, the elements that hold their pick band in their bounds (segments, walls,
    // polygons, ellipses, meshes, dimensions) shrink them to their bare outline: an object
    // sized on its parts, a picture taken of elements. Those elements are prepared first.
    bool limitiAlContorno() const { return m_limitiAlContorno; }
    // While a press that follows a move within the guard time looks for what lies under
    // it: a segment is then taken by its line alone.
    bool presaSullaLinea() const { return m_presaSullaLinea; }
    void setLimitiAlContorno(bool alContorno);
    // Set while items are grouped into an object, a drawing database is filled or a hole
    // is cut: element bounds shrink to their plain outline meanwhile.
    bool stocreandoOggetto() const { return m_stocreandoOggetto; }
    void setStocreandoOggetto(bool b);
    void setFaseInserimento(bool fase) { m_faseInserimento = fase; }
    void setTipoCurve(int tipo) { m_tipoCurve = tipo; }

    TipoScena type() const { return m_tipoScena; }
    void setType(TipoScena tipo) { m_tipoScena = tipo; }
    ArcType tipoArco() const { return mtipoArco; }
    void setTipoArco(ArcType tipo) { mtipoArco = tipo; }
    bool undoEndMuoviElementi() const { return m_undoEndMuoviElementi; }
    // An item that takes the whole press for itself (Alt+click on a light) asks that
    // the press start no move of the selection.
    void pressioneSenzaSpostamento() { m_pressioneSenzaSpostamento = true; }
    QPointF previousPoint() const { return mpreviousPoint; }
    void setPreviousPoint(QPointF p) { mpreviousPoint = p; }
    int tipoRettangolo() const { return m_tipoRettangolo; }
    void setTipoRettangolo(int tipo) { m_tipoRettangolo = tipo; }
    int tipoScale() const { return m_tipoScale; }
    void setTipoScale(int tipo) { m_tipoScale = tipo; }
    QPointF origPoint() const { return morigPoint; }
    QPointF currentPos() const { return mcurrentPos; }
    void setCurrentPos(QPointF p) { mcurrentPos = p; }
    qreal currentZeta() const { return mzcorrente; }
    void setCurrentZeta(qreal z) { mzcorrente = z; }
    qreal zValueMinimo() const { return mzValueMinimo; }
    qreal zValueMassimo() const { return mzValueMassimo; }
    void setzValueMinimo(qreal z) { mzValueMinimo = z; }
    void setzValueMassimo(qreal z) { mzValueMassimo = z; }
    QLineF selectedLine() const { return mSelectedLine; }
    void setSelectedLine(QLineF linea) { mSelectedLine = linea; }
    void clear_list_originWallSelection() { m_list_originWallSelection.clear(); }

    // ---- light properties (scene_proprietaluce.cpp) ------------------------------------
    // Each Update entry pushes one undoable command for the selected lights (the default
    // light when none is selected); UpdateLightOnOff also takes `ancheQuesta`, a light
    // clicked without being selected.
    bool UpdateLightType(int tipo);
    bool UpdateLightOnOff(bool accesa, QGraphicsItem* ancheQuesta = nullptr);
    bool UpdateColoreLuce(QColor colore);
    bool UpdateAngoloSpot(qreal angolo);
    bool UpdateAngoloSpotEsterno(qreal angolo);
    bool UpdateDirezioneLuceOrizzontale(qreal angolo);
    bool UpdateDirezioneLuceVerticale(qreal angolo);
    // The one place where a value enters a light: false for an item that is not one.
    // They repaint the symbol and bring its 3D light up to date. The attenuations take
    // the panel's slider units (50, 5000 and 500000 times the stored coefficient).
    bool changeAngoloSpot(QGraphicsItem* item, qreal angolo);
    bool changeAngoloSpotEsterno(QGraphicsItem* item, qreal angolo);
    bool changeAttenuazioneCostanteLuce(QGraphicsItem* item, qreal valore);
    bool changeAttenuazioneLineareLuce(QGraphicsItem* item, qreal valore);
    bool changeAttenuazioneQuadraticaLuce(QGraphicsItem* item, qreal valore);
    bool changeIntensitaLuce(QGraphicsItem* item, qreal intensita);
    bool changeDirezioneLuceOrizzontale(QGraphicsItem* item, qreal angolo);
    bool changeDirezioneLuceVerticale(QGraphicsItem* item, qreal angolo);
    bool changeLightOnOffItem(QGraphicsItem* item, bool accesa);
    // A light that is not the default one also changes floor: directional lights live
    // on the overlay, the others on the current floor.
    bool changeLightTypeItem(QGraphicsItem* item, int tipo);
    bool changeColoreLuce(QGraphicsItem* item, QColor colore);

    // ---- fonts of texts (scene_fonttesti.cpp) ----------------------------------------
    // A plain text item takes `font` whole. A text element (and, for changeFontItem, a
    // measure label) drops its rich text and takes the family of `font`, with the size of
    // `font` (changeFontItem) or its own (changeFontFamilyItem), its own style and its
    // weight folded to regular or bold. False for any other item.
    bool changeFontItem(QGraphicsItem* item, const QFont& font);
    bool changeFontFamilyItem(QGraphicsItem* item, const QFont& font);

    // ---- wall properties (scene_proprietamuro.cpp) -------------------------------------
    // The wall page's setters: one undoable command on the selection (the default wall
    // when no wall is selected), pushed; true when pushed. `_1` is the first end.
    bool UpdateQuotaMuro_1(qreal valore);
    bool UpdateQuotaMuro_2(qreal valore);
    bool UpdateAltezzaMuro_1(qreal valore);
    bool UpdateAltezzaMuro_2(qreal valore);
    bool UpdateDistMaxInters_1(qreal valore);
    bool UpdateDistMaxInters_2(qreal valore);
    bool UpdateMeterialeMuro(int index, CTipoMateriale* valore);
    // The appliers of one wall: `extr` 0 is the first end, any other the second. False
    // for an item that is not a wall (or a slot outside 0..4), nothing changed then.
    bool changeAltezzaMuroItem(QGraphicsItem* item, qreal valore, short extr);
    // The base elevation of one end; the frames of the wall's openings follow it.
    bool changeQuotaMuroItem(QGraphicsItem* item, qreal valore, short extr);
    bool changeDistMaxMuroItem(QGraphicsItem* item, qreal valore, short extr);
    bool changeMaterialeMuroItem(QGraphicsItem* item, int index, CTipoMateriale* valore);

    // ---- opening properties (scene_proprietaapertura.cpp) ------------------------------
    // The opening page's setters: one undoable command on the selection (the default
    // opening when no opening is selected), pushed; true when pushed. `part` is the jamb,
    // 0 left, 1 right; `index` the material slot, 0 outside, 1 inside.
    bool UpdateAltezzaApertura(qreal valore);
    bool UpdateSoglDavApertura(qreal valore);
    bool UpdateSpessoreDavanzaleApertura(qreal valore);
    bool UpdateFrecciaApertura(qreal valore);
    bool UpdateAmpMazRLApertura(qreal valore, short part);
    bool UpdateDimMazRLApertura(qreal valore, short part);
    bool UpdateTipoApertura(short valore);
    bool UpdateGeometriaApertura(short valore);
    bool UpdateIsPortaApertura(bool valore);
    bool UpdateAperturaSemplificata(bool valore);
    bool UpdateIsVisibleApertura(bool valore);
    bool UpdateMeterialeApertura(int index, CTipoMateriale* valore);
    // The appliers of one opening; false for an item that is not an opening (or a slot
    // outside 0..1), nothing changed then.
    bool changeAltezzaAperturaItem(QGraphicsItem* item, qreal valore);
    bool changeSoglDavAperturaItem(QGraphicsItem* item, qreal valore);
    bool changeSpessoreDavanzaleAperturaItem(QGraphicsItem* item, qreal valore);
    bool changeFrecciaAperturaItem(QGraphicsItem* item, qreal valore);
    bool changeAmpMazRLAperturaItem(QGraphicsItem* item, qreal valore, short part);
    bool changeDimMazRLAperturaItem(QGraphicsItem* item, qreal valore, short part);
    bool changeTipoAperturaItem(QGraphicsItem* item, short valore);
    bool changeGeometriaAperturaItem(QGraphicsItem* item, short valore);
    bool changeIsPortaAperturaItem(QGraphicsItem* item, bool valore);
    bool changeAperturaSemplificataItem(QGraphicsItem* item, bool valore);
    bool changeIsVisibileAperturaItem(QGraphicsItem* item, bool valore);
    bool changeMaterialeAperturaItem(QGraphicsItem* item, int index, CTipoMateriale* valore);

    // ---- stair properties (scene_proprietascala.cpp) -----------------------------------
    // The stair page's setters: one undoable command on the selection (the default stair
    // when no stair is selected), pushed; true when pushed.
    bool UpdateAggettoPedata(qreal valore);
    bool UpdateAlzata(qreal valore);
    bool UpdateDislivello(qreal valore);
    bool UpdateLargezzaScala(qreal valore);
    bool UpdateMeterialeAlzata(CTipoMateriale* valore);
    bool UpdateMeterialeFianchi(CTipoMateriale* valore);
    bool UpdateMeterialeInferiore(CTipoMateriale* valore);
    bool UpdateMeterialPedata(CTipoMateriale* valore);
    bool UpdateMostraFreccia(bool valore);
    bool UpdateMostraStruttura(bool valore);
    bool UpdateNumeroPedate(int valore);
    bool UpdatePedata(qreal valore);
    bool UpdatePedateVisibili(int valore);
    bool UpdatePianerottoloFinale(qreal valore);
    bool UpdatePianerottoloIniziale(qreal valore);
    bool UpdateQuotaIniziale(qreal valore);
    bool UpdateSpessorePedata(qreal valore);
    bool UpdateSpessoreSoletta(qreal valore);
    bool UpdateVentaglioFinale(int valore);
    bool UpdateVentaglioIniziale(int valore);
    // The appliers of one stair; false for an item that is not a stair, nothing changed.
    bool changeAggettoPedataItem(QGraphicsItem* item, qreal valore);
    bool changeAlzataItem(QGraphicsItem* item, qreal valore);
    bool changeDislivelloItem(QGraphicsItem* item, qreal valore);
    bool changeLargezzaScalaItem(QGraphicsItem* item, qreal valore);
    bool changeMaterialeAlzateItem(QGraphicsItem* item, CTipoMateriale* valore);
    bool changeMaterialeFianchiItem(QGraphicsItem* item, CTipoMateriale* valore);
    bool changeMaterialeInferioreItem(QGraphicsItem* item, CTipoMateriale* valore);
    bool changeMaterialePedateItem(QGraphicsItem* item, CTipoMateriale* valore);
    bool changeMostraFrecciaItem(QGraphicsItem* item, bool valore);
    bool changeMostraStrutturaItem(QGraphicsItem* item, bool valore);
    bool changeNumeroPedateItem(QGraphicsItem* item, int valore);
    bool changPedataItem(QGraphicsItem* item, qreal valore);
    bool changPedateVisibiliItem(QGraphicsItem* item, int valore);
    bool changePianerottoloFinaleItem(QGraphicsItem* item, qreal valore);
    bool changePianerottoloInizialeItem(QGraphicsItem* item, qreal valore);
    bool changeQuotaInizialeItem(QGraphicsItem* item, qreal valore);
    bool changeSpessorePedataItem(QGraphicsItem* item, qreal valore);
    bool changeSpessoreSolettaItem(QGraphicsItem* item, qreal valore);
    bool changeVentaglioFinaleItem(QGraphicsItem* item, int valore);
    bool changeVentaglioInizialeItem(QGraphicsItem* item, int valore);

    // ---- polygon and slab properties (scene_proprietapoligono.cpp) ----------------------
    // The polygon page's setters: one undoable command on the selection (the default
    // polygon when no polygon is selected), pushed; true when pushed. `index` is the slab
    // part or material slot, 0 top, 1 sides, 2 bottom. The vertex shift has no default
    // element; the bevel serves the selected circles too (the default circle while the
    // circle page is shown).
    bool updateTipo2D3DPoligono(int index);
    bool UpdateComplanareita(bool valore);
    bool UpdateMeterialeSolaio(int index, CTipoMateriale* valore);
    bool UpdatePendenzaSolaio(qreal valore);
    bool UpdateQuotaSolaio(qreal valore);
    bool UpdateScorriVerticiSolaio(int verso);
    bool UpdateSmussa(bool valore);
    bool UpdateSpessoreSolaio(qreal valore);
    bool UpdateTipoPendenza(tipoPendenza valore);
    bool UpdateVediParteSolaio(int index, bool valore);
    // The appliers of one polygon; false for an item that is not a polygon (or a part
    // outside 0..2), nothing changed then. `index` of the kind is the page's entry: 0
    // plain polygon, 1 slab, any other roof. `verso` below 1 brings the second vertex
    // first, any other the last. changeSmussaItem takes a circle as well.
    bool change2D3DPoligoniItem(QGraphicsItem* item, int index);
    bool changeComplanareitaItem(QGraphicsItem* item, bool valore);
    bool changeMaterialeSolaioItem(QGraphicsItem* item, int index, CTipoMateriale* valore);
    bool changeOrdineVerticiSolaioItem(QGraphicsItem* item, int verso);
    bool changePendenzaSolaioItem(QGraphicsItem* item, qreal valore);
    bool changeQuotaSolaioItem(QGraphicsItem* item, qreal valore);
    bool changeSmussaItem(QGraphicsItem* item, bool valore);
    bool changeSpessoreSolaioItem(QGraphicsItem* item, qreal valore);
    bool changeTipoPendenzaItem(QGraphicsItem* item, tipoPendenza valore);
    bool changeVediParteSolaioItem(QGraphicsItem* item, int index, bool valore);
    // ---- mesh properties (scene_proprietamesh.cpp) ---------------------------------------
    // The mesh page's setters: one undoable command on the selection (the default mesh
    // when no mesh is selected), pushed; true when pushed.
    bool UpdateBordiVisibiliaMesh(bool valore);
    bool UpdateMappaturaMesh(int valore);
    bool UpdateMeshSmussa(bool valore);
    bool UpdateMeterialeMesh(CTipoMateriale* valore);
    bool UpdatePendenzaMesh(qreal valore);
    bool UpdateQuotaMesh(qreal valore);
    bool UpdateReticoloVisibileMesh(bool valore);
    // The appliers of one mesh; false for an item that is not a mesh, nothing changed.
    bool changeBordoVisibiliMeshItem(QGraphicsItem* item, bool valore);
    bool changeMappaturaMeshItem(QGraphicsItem* item, int valore);
    bool changeMaterialeMeshItem(QGraphicsItem* item, CTipoMateriale* valore);
    bool changeMeshSmussaItem(QGraphicsItem* item, bool valore);
    bool changePendenzaMeshItem(QGraphicsItem* item, qreal valore);
    bool changeQuotaMeshItem(QGraphicsItem* item, qreal valore);
    bool changeReticoloVisibileMeshItem(QGraphicsItem* item, bool valore);

    // ---- object properties (scene_proprietaoggetto.cpp) ----------------------------------
    // The object page's setters: one undoable command on the selected objects (objects
    // have no default element), pushed; true when pushed.
    bool UpdatCollegatiOggetto(bool valore);
    bool UpdateAltezzaOggetto(qreal valore);
    bool UpdateBaseOggetto(qreal valore);
    bool UpdateLunghezzaOggetto(qreal valore);
    bool UpdateQuotaOggetto(qreal valore);
    // The appliers of one object; false for an item that is not an object and for an
    // object with no extent along the measured direction, nothing changed.
    bool changeAltezzaOggettoItem(QGraphicsItem* item, qreal valore);
    bool changeBaseOggettoItem(QGraphicsItem* item, qreal valore);
    bool changeCollegatiOggettoItem(QGraphicsItem* item, bool valore);
    bool changeLunghezzaOggettoItem(QGraphicsItem* item, qreal valore);
    bool changeQuotaOggettoItem(QGraphicsItem* item, qreal valore);

    // ---- image properties (scene_proprietaimmagine.cpp) ----------------------------------
    // The image page's setters: one undoable command on the selected images, pushed; the
    // rotation turns every selected element. True when pushed.
    bool UpdatCollegatiImmagine(bool valore);
    bool UpdateAltezzaImmagine(qreal valore);
    bool UpdateBaseImmagine(qreal valore);
    bool UpdateRisoluzioneXImmagine(qreal valore);
    bool UpdateRisoluzioneYImmagine(qreal valore);
    bool UpdateRuotaImmagine(qreal gradi);
    // The appliers of one image (the rotation of any element); false for an item of
    // another kind and for a picture with no pixels along the axis, nothing changed.
    bool changeAltezzaImmagineItem(QGraphicsItem* item, qreal valore);
    bool changeBaseImmagineItem(QGraphicsItem* item, qreal valore);
    bool changeCollegatiImmagineItem(QGraphicsItem* item, bool valore);
    bool changeRisoluzioneXImmagineItem(QGraphicsItem* item, qreal dpi);
    bool changeRisoluzioneYImmagineItem(QGraphicsItem* item, qreal dpi);
    bool changeRuotaImmagineItem(QGraphicsItem* item, qreal gradi);

    // ---- shown edges (scene_bordivisibili.cpp) -----------------------------------------
    // One undoable entry on the selected elements of the setter's kind only; with none of
    // them selected the kind's default element changes at once, no entry, and false.
    bool UpdateBordiVisibiliArchi(bool valore);
    bool UpdateBordiVisibiliCerchi(bool valore);
    bool UpdateBordiVisibiliPoligono(bool valore);
    bool UpdateBordiVisibiliRettangoli(bool valore);
    // Any element; false for other items.
    bool changeBordiVisibiliItem(QGraphicsItem* item, bool valore);

    // ---- opacity (scene_opacita.cpp) ------------------------------------------------------
    // Above kOpacitaMinimaVisibile the item takes `valore` and an element loses its
    // print-only mark; at or below it the item is kept faintly on screen (opacity
    // kOpacitaSoloStampa) and an element is marked to show only in print. Always true.
    bool changeOpacityItem(QGraphicsItem* item, qreal valore);

    // ---- sizes in plan of rectangles and ellipses (scene_dimensionipianta.cpp) ----------
    // Width and height of a rectangle, radii of an ellipse, in centimetres along the
    // element's own axes; the transform's rotation stays. Linked sides or radii follow,
    // and the panel's field of the other one shows it. False for an item of another kind
    // or a size that cannot be drawn (nothing changes then).
    bool changeBaseRecItem(QGraphicsItem* item, qreal valore);
    bool changeAltezzaRecItem(QGraphicsItem* item, qreal valore);
    bool changeRadiusXItem(QGraphicsItem* item, qreal valore);
    bool changeRadiusYItem(QGraphicsItem* item, qreal valore);

    // ---- drafting properties (scene_proprieta<kind>.cpp) ----------------------------------
    // Each Update entry pushes one undoable command for the selected elements of its kind
    // (the default element when none is selected) and answers whether it pushed one. The
    // sizes in plan refuse a value of 0 or less (no entry): such an element cannot be drawn.
    // The appliers below are the one place where a value enters an element: false for an
    // item of another kind.
    // Circles and ellipses (scene_proprietacerchio.cpp).
    bool UpdateAltezzaEllisse(qreal altezza);
    bool UpdateQuotaEllisse(qreal quota);
    bool UpdateRadiusX(qreal raggio);
    bool UpdateRadiusY(qreal raggio);
    bool UpdateCollegamentoRaggi(bool collega);
    bool UpdateMeterialCircle(CTipoMateriale* materiale);
    bool UpdateTipoSolidoCerchio(tipoSolido tipo);
    bool changeAltezzaEllisseItem(QGraphicsItem* item, qreal altezza);
    bool changeQuotaEllisseItem(QGraphicsItem* item, qreal quota);
    bool changeCollegamentoRaggi(QGraphicsItem* item, bool collega);
    bool changeMaterialeCircleItem(QGraphicsItem* item, CTipoMateriale* materiale);
    // `dueDim` takes the 3D solid away, any other kind builds it again.
    bool changeTipoSolidoCerchio(QGraphicsItem* item, tipoSolido tipo);
    // Arcs (scene_proprietaarco.cpp): the outline is rebuilt from centre, radius and angles.
    bool UpdateArcType(ArcType tipo);
    bool UpdateRadiusArc(qreal raggio);
    bool UpdateAngoloIniziale(qreal angolo);
    bool UpdateAngoloFinale(qreal angolo);
    bool changeTipoArco(QGraphicsItem* item, ArcType tipo);
    bool changeRadiusArcItem(QGraphicsItem* item, qreal raggio);
    bool changeAngoloInizialeItem(QGraphicsItem* item, qreal angolo);
    bool changeAngoloFinaleItem(QGraphicsItem* item, qreal angolo);
    // Rectangles (scene_proprietarettangolo.cpp).
    bool UpdateAltezzaRect3D(qreal altezza);
    bool UpdateQuotaRect3D(qreal quota);
    bool UpdateBaseRect(qreal base);
    bool UpdateAltezzaRect(qreal altezza);
    bool UpdateCollegamentoDimensioni(bool collega);
    bool UpdateMeterialRect(CTipoMateriale* materiale);
    bool UpdateTipoSolidoRettangolo(tipoSolido tipo);
    bool changeAltezzaRec3DItem(QGraphicsItem* item, qreal altezza);
    bool changeQuotaRec3DItem(QGraphicsItem* item, qreal quota);
    bool changeCollegamentoDimensioni(QGraphicsItem* item, bool collega);
    bool changeMaterialeRectItem(QGraphicsItem* item, CTipoMateriale* materiale);
    bool changeTipoSolidoRettangolo(QGraphicsItem* item, tipoSolido tipo);
    // Dimensions (scene_proprietaquota.cpp); the opaque background also of openings.
    bool UpdateArrotondamentoDomension(int modo);
    bool UpdateDistanzaTestoDimension(qreal distanza);
    bool UpdateFondoTestoDimension(bool opaco);
    bool UpdateFontDimensionText(QFont font);
    bool UpdateMarkerDimension(MarkerType marker);
    bool UpdateSizeDimensionMarker(qreal dimensione);
    bool changeDistanzaTestoQuoteItem(QGraphicsItem* item, qreal distanza);
    bool changeFondoTestoQuoteItem(QGraphicsItem* item, bool opaco);
    bool changeFontQuoteItem(QGraphicsItem* item, const QFont& font);
    bool changeSizeMarkerQuoteItem(QGraphicsItem* item, qreal dimensione);
    bool changeTipoMarkerQuoteItem(QGraphicsItem* item, MarkerType marker);
    // Texts (scene_proprietatesto.cpp). The font, family and underline are undoable; the
    // other style setters act on the selected texts at once (the default text when none
    // is selected, answering false) and mark the document modified.
    bool UpdateFontText(QFont font);
    bool UpdateFontFamilyText(QFont font);
    bool UpdateFontUnderline(bool sottolineato);
    bool changeFontUnderlineItem(QGraphicsItem* item, bool sottolineato);
    bool UpdateFontWeight(QFont::Weight peso);
    bool UpdateFontBold(bool grassetto);
    bool UpdateFontItalic(bool corsivo);
    bool UpdateFontInclinazione(QFont::Style stile);
    bool UpdateFontBanned(bool barrato);
    bool UpdateFontStretch(QFont::Stretch stretch);
    bool UpdateFontBackground(bool sfondo);
    bool UpdateTextRotation(qreal gradi);
    bool UpdateTextAlignement(Qt::Alignment allineamento);
    // Every paragraph of `testo` aligned within the width the text has now.
    static void allineaTesto(QGraphicsTextItem* testo, Qt::Alignment allineamento);
    // The labels of the openings of every wall that holds a selected opening.
    void UpdateFontOpeningsText(QFont font);
    // Segment ends (scene_proprietasegmento.cpp): `indice` 0 the start, any other the end.
    bool UpdateTerminatore(int indice, MarkerType marker);
    bool UpdateSizeTerminatore(qreal dimensione);
    bool changeTerminatoreItem(QGraphicsItem* item, MarkerType marker, int indice);
    bool changeSizeTerminatoreItem(QGraphicsItem* item, qreal dimensione);
    // Points (scene_proprietapunto.cpp). Kind 7 is stored as `quotasolaio`; a point that is
    // not the default one goes under the overlay floor for `attacco` and leaves it for the
    // current floor otherwise.
    bool UpdateMarkerPunto(int tipo);
    bool changeMarkerPunto(QGraphicsItem* item, int tipo);

    // The stacking value of the next element: the counter grows by kPassoZValue. When it
    // passes kZValueRinumerazione the elements of every floor are renumbered first,
    // keeping their order, so the counter never reaches the selection-lift threshold.
    qreal prossimoZValue();
    // Renumbers the stacking values of the floors' elements 0.1, 0.2, ... in their
    // current order (a lifted element keeps its lift), with a finer step where so many
    // would fill more than half the room below kZValueRinumerazione; resets both counters.
    void rinumeraZValue();
    // After many elements came in at once (a document read): renumbers when the counter
    // stands past where a renumbering leaves it, so that the elements made next find room.
    void lasciaSpazioZValue();
    // The step of that renumbering for so many elements.
    static qreal passoRinumerazione(qsizetype elementi);

    void setAxesXY(const qreal lineX, const qreal lineY);
    void setAngleMouseAxes(qreal angle);
    void setMeasureScale(float sc);
    // The measure label, made the first time the measuring tool is switched on: its text
    // keeps one size on screen and it stands above the floors (scene_misura.cpp).
    void createLabelMeasure();
    // Sets morigPoint and moves the main window's origin marker there.
    void setOrigPoint(const QPointF& value);

    // ---- Typed points (scene_puntodigitato.cpp) --------------------------------------
    // The drawing tool takes `a` as its next point, as a click there gives it, with
    // snapping off; a tool that waits for its first point takes `da` (the current point)
    // first. Nothing outside drawing mode.
    void puntoDigitato(QPointF da, QPointF a);

    // ---- Snapping (scene_snap.cpp) ---------------------------------------------------
    // The point a tool uses for the raw pointer position `pend`, traced from `pstart`:
    // attached to a feature of a nearby element, a crossing, an origin or the grid;
    // `tipoSel` tells what was found and the view's cursor shows it. `currentItem` is the
    // element being reshaped (never snapped to), `indexVert` its moved vertex.
    QPointF aggiustaPunto(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                          int indexVert = 1);
    // Sets itemFromSnap to the first element that snaps `pend` (or null); `pend` may move
    // onto the feature found.
    void findItemFromSnap(QPointF& pend, QGraphicsItem* currentItem);
    // `pend` kept on the line through `pstart` along `currentItem` (a segment, a wall, or
    // a polygon's side to vertex `index`) or across it, whichever is nearer.
    QPointF deformazioneAssiale(QPointF pstart, QPointF pend, QGraphicsItem* currentItem, int index = 1);
    // The items whose shape holds `punto`, topmost first, as items(punto) finds them but
    // through the scene's index: items() visits every element of a floor.
    QList<QGraphicsItem*> itemsSottoPunto(const QPointF& punto) const;
    // The elements on the shown floors (the overlay's too) that items(area, modo) finds,
    // in no order, through each floor's index (scene_indice.cpp): the elements filed
    // there and the elements inside them (openings, an object's parts); no grips, no
    // labels, nothing standing outside a floor.
    QList<QGraphicsItem*> elementiNellArea(const QRectF& area, Qt::ItemSelectionMode modo) const;
    // The same with each element held to the area by its outline (limitiFinestra), as a
    // selection window holds it.
    QList<QGraphicsItem*> elementiNellaFinestra(const QRectF& area, Qt::ItemSelectionMode modo) const;

    // ---- Tools and cursors (scene_modi.cpp) ----------------------------------------
    // The current tool. Any tool but kMisure_1 also ends the measuring tool: its
    // action is unchecked and its label hidden. previousMode is the caller's.
    void setMode(Mode mode);
    // Drawing (pen, no drag) or selection (arrow, rubber band) on the first view; the
    // main window's modoDisegno is the caller's to set.
    void setModoDisegno(bool disegno);
    // A new image from the one image in `lista`, cut by the polygons, circles and
    // rectangles drawn on it: with holes where they are (`ritagliaInterno`) or only what
    // they cover, cropped to them; the old image is kept or deleted in the same entry.
    void creaMascheraPixMap(QList<QGraphicsItem*> lista, bool ritagliaInterno, bool conservaOriginale);
    // The hole tool's click on an image: the shapes armed by setForatura() cut it, as the
    // user chooses; a cancelled choice leaves everything as it was.
    void foraImmagine(QGraphicsItem* itemFound);
    // Replaces each selected element that lines can trace by its segments, on its own
    // floor, in one undo entry; no entry when nothing could be traced.
    void separaSelezioneInSegmenti();
    void setPenCursor();
    void setSelectionCursor();
    void setRotateCursor();
    void setDeformaCursor();
    void setInvertiCursor();
    void setRototrasla_1Cursor();
    void setStretchCursor();
    void setTrimCursor();
    void setSecchielloCursor();
    void setTagliaCursor();
    void setSegclick_1();
    void setSegclick_2();
    // The pen in drawing mode, the arrow in selection mode.
    void setDefaultCursor();
    // Arms the hole tool: keeps the selected polygons, circles and rectangles, the
    // elements it may pierce; false (and no hole cursor) when the selection holds none.
    bool setForatura();
    QCursor AggEstremitaCur() const { return m_AggEstremitaCur; }
    QCursor distanza_1() const { return m_distanza_1; }
    QCursor lasso() const { return m_lasso; }
    // The cursor a tool shows while the pointer snaps to nothing.
    QCursor cursoreModo(Mode mode) const;
    // Puts `cursore` on the viewport of the first view; nothing without a view.
    void impostaCursore(const QCursor& cursore);

    // ---- The view's side (scene_vista.cpp) -----------------------------------------
    // Starts auto-scroll when the pointer nears the border of the first view, stops it
    // when the pointer is back inside.
    void checkScroll(QPointF scenePos);
    // Grips and points keep one screen size, and the pick bands of lines, walls and curves
    // one screen width: their bounding rectangles follow the zoom. The view calls this
    // with the new zoom just before its zoom changes, so that the index drops them from
    // where they were. Segments, the bulk of large drawings, are the exception: their
    // bounds hold the pick band of the zoom they were prepared for (zoomLimiti), which
    // holds the band of any larger zoom, so they are prepared only when the zoom goes far
    // above it. Below it they keep those bounds, and the lookups at a point look for
    // the band past them.
    void preparaCambioZoom(qreal nuovoZoom);
    // The zoom whose pick band the segments' bounds hold; 0 before the view's first zoom
    // change (then they hold the band of the view's zoom).
    qreal zoomLimiti() const { return m_zoomLimiti; }
    // Whether the view is zoomed out past that zoom: an unselected segment's band then
    // reaches past its bounds, and the lookups at a point look for it there.
    bool bandeOltreLimiti() const;
    // Whether `item` may be met by a band past its bounds at a point: a segment (or an
    // item made from one) while bandeOltreLimiti.
    bool bandaOltreLimiti(const QGraphicsItem* item) const;
    // Every element whose bounds follow the zoom, the rubber-band phase or the window's
    // drag of a grip is prepared for a change of its bounding rectangle.
    void preparaCambioLimiti();
    // Only the elements whose bounds widen while a grip or an element is dragged: a press
    // on a grip tells those, not the whole drawing.
    void preparaCambioMovimento();
    // `propri`, the bounds of `item`, or while a press looks just outside the outlines
    // the bounds of its pick band where that band holds the pressed point: the index
    // finds an item only through its bounds, and a band reaches past the outline.
    static QRectF limitiDiPresa(const QGraphicsItem* item, const QRectF& propri);

    // ---- Selection lists and status feedback (scene_selezione.cpp) -----------------------
    // The selected elements: no grips (unless ancheHandle: a grip is listed, and an element
    // whose grips are all selected stands in for them), no openings unless ancheAperture,
    // no holes, camera lines, overlay points, deleted or foreign items.
    QList<CTipiElementi*> listSelectedItem(bool ancheAperture = true, bool ancheHandle = false);
    // The selected items that are main elements, in selection order.
    QList<QGraphicsItem*> listSelectedItemPrincipali();
    static bool isElementoPrincipale(QGraphicsItem* item);
    void saveCurrentSelection();
    // The lock group and its buttons follow the selection.
    void controlloStatoIconeBlocco();
    // The children of enabled floors take the mouse, those of disabled floors do not.
    void makeItemsControllable(bool areControllable);
    // A point copied from the window's default point, at morigPoint on `parentFloor`,
    // recorded with one add command; null when there is no default point or floor.
    QGraphicsItem* markerAdd(CTipoLucRec* parentFloor);
    // The window's point fields and origin marker follow `currentPos`.
    void aggiornaCampi(QPointF currentPos);
    // The status-bar text of the segment p1-p2.
    void updateStatusBar(QPointF p1, QPointF p2);
    // The step of an arrow key by the modifiers held.
    qreal calculatePasso(QKeyEvent* event);
    // The arrows move the current selection by the arrow step (Shift: an offset copy);
    // false when nothing is selected, the key then goes on as usual.
    bool spostaConFrecce(QKeyEvent* event);

    // ---- Deleting (scene_cancella.cpp) -----------------------------------------------------
    // The selection as one undo entry "Cancella": grips and labels go with their element,
    // the camera stays, grips of vertices are refused with a message; the walls joined to
    // a deleted wall are joined again inside the same entry. Nothing deletable, no entry.
    void deleteSelectedElements();

    // The half-drawn dimension, arc and polygon are discarded; a dimension or arc whose
    // entry is on the undo stack takes it back first, so undo never reaches freed memory.
    void annullaElementiInSospeso();
    // The items inside `container`'s outline, topmost first: an item with grips when all
    // its grips touch the outline, one without grips when its own outline lies inside.
    QList<QGraphicsItem*> myCollideItems(QGraphicsItem* container);

    // ---- Drawing by vertices (scene_strumentipoligono.cpp) --------------------------------
    // Starts the polygon being drawn at mcurrentPos on `parentFloor`; nothing while one is.
    void polyFirstPoint(QGraphicsItem* parentFloor);
    // Fixes the point following the pointer at `currentPos` (scene) and appends a new one;
    // a vertex repeating the previous one is ignored; the mesh is made at its fourth vertex.
    void polyAddPoint(QPointF currentPos, Qt::KeyboardModifiers modifiers);
    // Drops the point following the pointer and builds the polygon, slab, dimension, hip
    // roof or lasso selection; with no side fixed the polygon is discarded.
    void polyEnd(Qt::KeyboardModifiers modifiers);
    // The tools drawn through the polygon being drawn.
    static bool strumentoPoligono(Mode m);
    bool lassoAttivo() const;

    // ---- Background and drag acceptance (scene_sfondo.cpp) -----------------------------------
    // Which grid levels show at `pixelPerCm` screen pixels per centimetre, and the coarse
    // level's alpha from its cell size on screen.
    struct LivelliGriglia {
        bool fine = false;
        bool grossa = false;
        int alfaGrossa = 0;
    };
    static constexpr int kAlfaGrigliaFine = 40;
    static LivelliGriglia livelliGriglia(qreal pixelPerCm, qreal passoX, qreal passoY);

    // ---- Stacking (scene_ordine.cpp) -------------------------------------------------------
    // The selected drawing elements to the top or bottom (all to one value), or each one
    // step past the next overlapping element of its floor. Nothing selected, nothing
    // changes.
    void PortaAvanti();
    void PortaIndietro();
    void PortaSopra();
    void PortaSotto();

    // ---- Vertex insertion, the redo of the add-vertex commands (scene_vertici.cpp) ------
    // After the vertex of `item` (a grip of a polygon or dimension), in the middle of the
    // side that starts there (before it, at the last vertex). `tCompl` receives the
    // polygon's contour starts as they were, when it has any.
    void addVertexItem(QGraphicsItem* item, QVector<int>& tCompl);
    // `point` (scene) as a new vertex of `item` on the side that starts at vertex `index`.
    void addVertexItemPoint(QGraphicsItem* item, int index, QPointF point);
    // One undo entry "Aggiungi vertici" adding a vertex after each selected grip of a
    // polygon or a dimension.
    void addVertexSelectedElements();
    // Pushes the insertion of `point` (scene) on the side starting at vertex `index`.
    void addVertexElement(QGraphicsItem* item, int index, QPointF point);
    // The Alt+Control click: a vertex on the polygon or dimension side under `punto`;
    // false when no side is near enough.
    bool aggiungiVerticeCliccato(QPointF punto);
    // The editing tools that act at the press (rotation, mirror and scaling about the
    // clicked point, the four roto-translation clicks, holes, trim) or start there (the
    // stretch axis, the bucket fill); false for other tools.
    bool premiStrumentoClick();
    void rototraslaQuattroPunti(QPointF quarto);
    bool foraConStrumento(QPointF punto);
    // The editing tools that collect a line or a rectangle with the mouse. The stretch
    // axis (scene_stiramento.cpp): laid at the press, kept horizontal or vertical while
    // the pointer moves, measured at the release, which always ends the tool.
    void premiStiramento();
    void muoviStiramento();
    void rilasciaStiramento();
    // Set by "Intero Disegno" > "Stira": the next axis stretches every floor, not only
    // the current one; the release clears it.
    bool m_stiraTuttiIPiani = false;
    // The trim tool's press: the reference line is the snapped line, the clicked
    // segment or the clicked polygon side (scene_trim.cpp).
    void premiTrim();
    // The bucket fill by click or by a rectangle centred on the press; the temporary
    // rectangle never outlives the release (scene_secchiellomouse.cpp).
    void premiSecchiello();
    void muoviSecchiello();
    void rilasciaSecchiello();
    void scartaRettangoloSecchiello();
    // The release of the cutting lines and of the diagonal (scene_taglio.cpp).
    void rilasciaTaglio();
    // The measure (scene_misura.cpp): a press restarts it from the new origin, a move
    // shows distance (and, with Alt, the deltas and the angle) beside the pointer.
    void premiMisura(bool esteso);
    void muoviMisura(QPointF puntatore, bool esteso);
    // The drawing-translation drag ends at its release (scene_traslazione.cpp).
    void rilasciaTraslaDisegno(QGraphicsSceneMouseEvent* event);

    // Tool state shared by the drawing tools.
    bool mouseDoubleCLicked = false;
    Mode sceneMode = kDrawLine;
    Mode previousMode = kNoMode;
    QRectF m_rectSel;
    bool m_editingText = false;
    bool m_shiftPressed = false;
    QPointF morigPoint;
    QPointF mcurrentPos;
    QPointF mclickedPoint;
    CTipoSegRec* segToDraw = nullptr;
    CTipoMurRec* murToDraw = nullptr;
    CTipoAperturaRec* aperToDraw = nullptr;
    CTipoQuoteRec* dimensionToDraw = nullptr;
    CTipoEllisseRec* circleToDraw = nullptr;
    MyArcGraphicItem* arcToDraw = nullptr;
    CTipoTxtRec* textToDraw = nullptr;
    CTipoRetRec* rectToDraw = nullptr;
    CTipoScalaRec* stairToDraw = nullptr;
    CTipoArcoRec* arcPathToDraw = nullptr;
    CTipoSolSpezRec* polyToDraw = nullptr;
    TextWithBackground* m_label_Measure = nullptr;
    bool m_faseInserimento = false;
    QGraphicsLineItem* lineToDraw = nullptr;
    QGraphicsItem* itemFromSnap = nullptr;
    QGraphicsItem* itemClick = nullptr;
    QPointF mpreviousPoint;
    QPointF firstClick;
    TipoSelezione m_tipoSel = kNulla;
    // The tool and snap cursors, drawn once by initialize().
    QCursor m_PennaCur;
    QCursor m_AggEstremitaCur;
    QCursor m_AggPerTracCur;
    QCursor m_SelCur;
    QCursor m_AggAsseCur;
    QCursor m_AggBariCur;
    QCursor m_ZoomCur;
    QCursor m_SetOriginCur;
    QCursor m_clickRot;
    QCursor m_clickDeforma;
    QCursor m_clickRibalta;
    QCursor m_rototrasla_1;
    QCursor m_rototrasla_2;
    QCursor m_rototrasla_3;
    QCursor m_rototrasla_4;
    QCursor m_stretch;
    QCursor m_AggAsseTracCur;
    QCursor m_AggInters;
    QCursor m_Aggsuperp;
    QCursor m_AggTangente;
    QCursor m_Trim;
    QCursor m_Foratura;
    QCursor m_secchiello;
    QCursor m_taglia;
    QCursor m_distanza_1;
    QCursor m_distanza_2;
    QCursor m_lasso;
    QCursor m_segclick_1;
    QCursor m_segclick_2;
    TipoScena m_tipoScena = kDrawing;
    int m_tipoCurve = kcurvecentroraggio;
    int m_tipoRettangolo = kRettangoloDiagonale;
    int m_tipoScale = kScaleDiagonale;
    ArcType mtipoArco = arco;
    qreal mzValueMinimo = 0;
    qreal mzValueMassimo = 0;
    qreal mzcorrente = 0;
    QLineF mSelectedLine;
    QGraphicsRectItem* m_zoomRectItem = nullptr;
    QList<CTipoMurRec*> m_list_originWallSelection;
    QList<CTipiElementi*> m_currentList;
    bool m_undoEndMuoviElementi = false;
    // The macro of a move of the selection: opened by the press, closed by the release
    // whatever way the release goes.
    std::optional<MacroAnnullabile> m_macroMovimento;
    // Whether the document was unsaved when the move macro opened: a click that moved
    // nothing and left the stack at its saved index leaves it as it was.
    bool m_modificatoPrimaDelMovimento = false;
    // Whether Qt's drag moved anything since the press: snapping can carry the dragged
    // items far from a pointer that comes back to where it was pressed.
    bool m_trascinamentoAvvenuto = false;
    bool m_pressioneSenzaSpostamento = false;
    bool undoAlradyDone = false;
    QList<CTipiElementi*> m_foro_currentSelection;
    bool m_MiddleButtonPressed = false;
    qint64 m_firstClickTime = 0;
    bool m_movimentoMinimo = false;
    QPointF polygonLastPoint;
    qreal salvaLunghezzaMinima = 0;

protected:
    // The work area, the origin axes and the grid behind the elements.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    // Files and images may be dragged onto the plan; anything else is refused.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    // Dropped files go each to its reader (library objects, documents, drawings, PDF
    // pages, raster images); dropped image data becomes a raster image.
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    // Delete (and Cancel) deletes the selection; a text edited in place keeps every key.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // ---- Mouse pipeline (scene_mouse.cpp) --------------------------------------------
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    // The pointer leaving the plan ends the hover of what it was over; a release taken by an
    // item ends with the hover of what is under the pointer then (scene_passaggio.cpp).
    bool event(QEvent* event) override;

private:
    // ---- Hover (scene_passaggio.cpp) ----------------------------------------------------
    // A move with no button and nothing grabbed: hover enter, move and leave through the
    // scene's index, as the scene's own dispatch sends them after walking every element
    // of every floor. True when the item under the pointer took the move.
    bool passaggioMouse(QGraphicsSceneMouseEvent* event);
    void finePassaggio();
    // Qt's own handling of a press (or of the release after a double click), handed the
    // items under the pointer from the index instead of walking every floor for them.
    void pressioneAQt(QGraphicsSceneMouseEvent* event);
    // The items hovered now, outermost first; an item deleted meanwhile reads null.
    QList<QPointer<QObject>> m_sorvolati;
    void createAxes();
    // Mouse pipeline (scene_mouse.cpp): the selection side of a press, the release
    // without a branch of its own (false when it ended the handler), the common tail,
    // the hidden wall copies a selection press takes.
    // A press, move or release of the left button at the exact `punto` (scene_puntodigitato.cpp).
    void eventoDigitato(QEvent::Type tipo, QPointF punto, Qt::MouseButtons tenuti);
    void clicDigitato(QPointF punto);
    void premiSelezione(QGraphicsSceneMouseEvent* event, bool itemsSotto, bool baseGiaPassata);
    bool rilascioFallback(QGraphicsSceneMouseEvent* event);
    void codaRilascio(QGraphicsSceneMouseEvent* event);
    // The properties page of the current tool filled again from what a press or release
    // left selected, for the tools whose page does not follow the selection.
    void aggiornaPannelloStrumento();
    void liberaCopieMuri();
    // The element the pointer drags when a press on the selection moves it, or null.
    QGraphicsItem* elementoTrascinato() const;
    // Where a drag of the selection brings the pressed point: the pointer snapped as
    // while drawing, the dragged elements themselves never snapped to; when only the
    // grid catches it, a whole number of grid steps from the press.
    QPointF puntoTrascinato(QGraphicsItem* trascinato, QPointF puntatore);
    // Ends the open move macro; with `scarta` its entry leaves the stack.
    void chiudiMacroMovimento(bool scarta);
    // Drawing segments, walls and openings (scene_disegno.cpp). Each release answers
    // whether the tool handled it.
    void premiSegmento();
    void muoviSegmento();
    bool rilasciaSegmento();
    void premiMuro();
    void muoviMuro();
    bool rilasciaMuro();
    void premiApertura();
    void muoviApertura();
    bool rilasciaApertura();
    // Drawing by vertices (scene_strumentipoligono.cpp): the mouse side, the mesh and
    // the dimension made at the end, the lasso's selection, the dimension's positioning.
    void premiPoligono();
    void muoviPoligono();
    bool rilasciaPoligono();
    void completaMesh();
    void completaQuota();
    void chiudiLasso();
    void muoviPosizioneQuota(QPointF puntatore, bool fine);
    // The dimension being positioned stays where it stands, an element like the others.
    void fissaQuota();
    // Removes and frees the polygon being drawn; ends the insertion.
    void scartaPoligono();
    // Space and Return end the polygon of the polygon, slab and dimension tools.
    void terminaPoligonoDaTastiera(Qt::KeyboardModifiers modifiers);
    // Escape while drawing by vertices: the last point goes, a polygon of two points goes
    // whole. False with no polygon.
    bool togliUltimoPuntoPoligono();
    // Escape (scene_tastiera.cpp): one step back by tool.
    void annullaUnPasso();
    // When the top undo entry adds `item`, it leaves the stack (scene_cancella.cpp).
    bool ritiraAggiunta(QGraphicsItem* item);
    // Frees an element pending in a tool, taking its add entry back first; one that an
    // older entry still refers to is only hidden.
    void liberaInSospeso(QGraphicsItem* item);
    // A traced segment becomes part of `piano`: grips asked for, selectable, selected
    // when the last element is, the page refilled, tracing over.
    void completaSegmento(CTipoSegRec* seg, QGraphicsItem* piano);
    // The one-drag shapes (scene_forme.cpp). A circle or rectangle drawn over the one
    // selected image becomes its child (genitoreForma). A refused shape leaves no
    // pending pointer behind, so the next press starts afresh.
    QGraphicsItem* genitoreForma() const;
    QGraphicsItem* m_immagineAllaPressione = nullptr;
    void premiCerchio();
    // The circle of a press, a copy of the default circle of size 0 at mcurrentPos under
    // `genitore`; false when the window has no default circle.
    bool creaCerchio(QGraphicsItem* genitore);
    void muoviCerchio();
    bool rilasciaCerchio();
    void premiRettangolo();
    void muoviRettangolo();
    bool rilasciaRettangolo();
    void premiTesto();
    void muoviTesto();
    bool rilasciaTesto();
    // The identification of a default element (code, IFC class, take-off kind, category,
    // set, print invisibility) given to a new one (scene_forme.cpp).
    static void copiaIdentificazione(const CTipiElementi* modello, CTipiElementi* elemento);
    // The dragged arc (scene_arco.cpp): recorded from its press; the first release fixes
    // radius and start, the release of kDrawArc2 the end. A refused arc takes its entry
    // back and leaves no pending pointer.
    void premiArco();
    // The arc of a press, recorded at once: centred at `centro` (scene) with radius 0,
    // pen and opacity of the default arc, the window's current fill; it starts the
    // insertion. Null when the window has no default arc, floor or undo stack.
    CTipoArcoRec* creaArco(QPointF centro);
    void muoviArco();
    bool rilasciaArco();
    // The first release's work, `p` being the radius end in the arc's coordinates.
    bool fissaRaggioArco(QPointF p);
    void muoviArco2();
    bool rilasciaArco2(QPointF rilascio);
    void scartaArco();
    // The dragged stair (scene_scala.cpp), recorded at its release. False with no stair;
    // `fermato` when the stair was refused and the release ends there.
    void premiScala();
    void muoviScala();
    bool rilasciaScala(bool& fermato);
    // Two-click drawing (scene_dueclick.cpp): each pair waits in _1 for its first press,
    // which makes the element and moves to _2; moves stretch it as its drag tool does;
    // the second press returns to _1 without touching it, and the release after that
    // completes it with the shape of the last move. rilasciaDueClick ends the handler.
    static bool modoDueClick(Mode m);
    // A two-click tool in its _1 state, waiting for the first press.
    static bool dueClickAttendePrimo(Mode m);
    void premiDueClick();
    void muoviDueClick();
    void rilasciaDueClick(QGraphicsSceneMouseEvent* event);
    void premiSegmentoDueClick();
    bool completaSegmentoDueClick();
    bool completaArcoDueClick();
    // Three-point circles and arcs (scene_trepunti.cpp), drawn through the polygon being
    // drawn: the second click makes the curve, moves bend it through the pointer, the
    // third click completes it. Points in line are refused with a message.
    bool strumentoTrePunti() const;
    void muoviTrePunti();
    void rilasciaTrePunti(QGraphicsSceneMouseEvent* event);
    // Called by polyAddPoint once a vertex is fixed.
    void verticeTrePunti();
    void creaCurvaTrePunti();
    void completaCurvaTrePunti();
    // The curve follows the circle through the polygon's first three points; false when
    // they define none.
    bool seguiCurvaTrePunti();
    void scartaCurvaTrePunti();
    // The point tool (scene_punto.cpp): a copy of the default point at the press.
    void premiPunto();
    bool rilasciaPunto();
    // The zoom window and the work area (scene_finestrazoom.cpp): the rectangle shown
    // from the press, applied at the release (false before the first use).
    void premiRiquadroVista();
    void muoviRiquadroVista();
    bool rilasciaRiquadroVista(QPointF rilascio);
    // The origin tool's released point goes to the origin in use (scene_consegne.cpp).
    void consegnaOrigine(QPointF punto);
    void spostaOltreVicino(bool sopra);
    // Placing a light (scene_luce.cpp): a copy of the default light at the press, with
    // its 3D light made at once and its own undo entry.
    void premiLuce();
    // Keeps mcurrentPos at the drawing angle of the window's segment mode.
    void vincolaAngolo();
    // Shorter than one screen pixel at the present zoom.
    bool troppoCorto(const QLineF& linea) const;
    // The advance after a drawn element: fields, previous and origin points.
    void avanzaPunti();
    // Snapping: whether the item's floor may be snapped to; the search among the items
    // under the pointer, gathering their lines for the crossings; the record of where the
    // wall being drawn meets `muro`'s axis.
    bool snapIsValid(QGraphicsItem* item);
    bool cercaTraCandidati(QPointF pstart, QPointF pend, TipoSelezione& tipoSel, QGraphicsItem* currentItem,
                           int indexVert, qreal eps, QPointF& risultato, QList<QLineFEx>& linee);
    void agganciaAsseMuro(CTipoMurRec* muro, int indexVert);
    // Draws the cursor set for the primary screen.
    void initialize();
    // Takes every item out of the index, each going back in at the next paint or query.
    void svuotaIndice();
    // For the press at `punto`: the items whose pick band holds it outside their bounds
    // show the index the band's bounds (limitiDiPresa) until ripristinaLimitiDiPresa
    // (scene_limitipresa.cpp).
    void allargaLimitiDiPresa(QPointF punto);
    void ripristinaLimitiDiPresa();
    QList<QGraphicsItem*> elementiNellArea(const QRectF& area, Qt::ItemSelectionMode modo, bool finestra) const;
    // The elements a zoom step tells, but the segments and texts (scene_vista.cpp).
    std::vector<CTipiElementi*> elementiDalloZoom();

    QTimer* m_timer = nullptr;
    int m_gripInQuestoGiro = 0;
    bool m_contaGripArmato = false;
    ScrollDirection m_isScrolling = noScroll;
    bool m_faseTracRect = false;
    bool m_presaSullaLinea = false;
    // Write through setLimitiAlContorno and setStocreandoOggetto: the bounds follow them.
    bool m_limitiAlContorno = false;
    // See zoomLimiti; written only by preparaCambioZoom, after the segments are prepared.
    qreal m_zoomLimiti = 0;
    bool m_stocreandoOggetto = false;
    // Item coordinates; filled only while a press is handled.
    QHash<const QGraphicsItem*, QRectF> m_limitiDiPresa;
    QRectF m_intornoPresa;
    bool aggiornaBordiVisibili(int tipo, bool valore, CTipiElementi* predefinito, void (*riempi)(MainWindow*));
    MainWindow* m_mainWin = nullptr;
    QGraphicsLineItem* m_axisX = nullptr;
    QGraphicsLineItem* m_axisY = nullptr;
};

#endif // SCENE_H
