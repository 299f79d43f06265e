// A door or a window cut into a wall. It is always a child item of its wall, placed
// along the wall's axis by its distance from the wall's end 1 and its width; the wall
// owns it, cuts its gap and writes its record inside the wall's own. The opening keeps
// its sizes, jambs, shape, materials, four measure labels and an optional frame.
#ifndef CTIPOAPERTURAREC_H
#define CTIPOAPERTURAREC_H

#include <QFont>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPointF>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class CTipoLucRec;
class RectHandle;
class MainWindow;
class CTipoInfissoRec;
class CTipoMateriale;
class CTipoMurRec;
class LabelGraphics;

// Both bases cannot be joined under one meta-object (the QObject base is not the first):
// the opening has no signals, slots or properties of its own and so no Q_OBJECT.
class CTipoAperturaRec : public QGraphicsLineItem, public CTipiElementi
{
public:
    // Documents of this series and below carry no frame after the labels.
    static constexpr int kSerieSenzaInfisso = 113;
    // Label slots: width and height (which shows which follows the labels' orientation),
    // sill or threshold, area.
    static constexpr int kNumEtichette = 4;
    // Material slots.
    static constexpr int kMaterialeTelaio = 0;
    static constexpr int kMaterialeVetro = 1;
    // A side of the opening: the start side faces the wall's end 1, the end side its end 2.
    static constexpr int kLatoInizio = 0;
    static constexpr int kLatoFine = 1;

    // A new opening with the defaults; `parent` is its wall, none for the default opening.
    CTipoAperturaRec(QGraphicsItem* parent, MainWindow* win);
    // A copy of the template `param` that a wall inserts: sizes, jambs, shape, materials
    // and the common attributes, but not the remembered heights, frame, labels or z value.
    CTipoAperturaRec(qreal distExt1, qreal lar, const CTipoAperturaRec* param, MainWindow* win,
                     QGraphicsItem* parent);
    ~CTipoAperturaRec() override;

    // ---- element operations ---------------------------------------------------------
    int type() const override { return tipoItem(TYPE_OPENING); }
    // Copies `sorgente` (an opening) through an in-memory record: labels and frame are
    // made anew under this opening, replacing those it had.
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    // A new opening under the same wall, copied from this one.
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // The standalone form (clipboard and copy streams): the kind, then the record.

    // ---- 3D hooks (ctipoaperturarec_3d.cpp): the opening lives in its wall's entity,
    // its frames' objects have entities of their own.
    void update3D() override;
    void removeFrom3D() override;
    // The wall rebuilds its section polygons, and its 3D form while the view is live.
    void updatePositionChanged() override;

    // ---- editing operations (ctipoaperturarec_interazione.cpp) ---------------------------
    // Slides the opening by the part of (dx, dy) along its wall, from end 1 to end 2.
    void trasla(qreal dx, qreal dy) override;
    // Slides by d along the wall (scorri), otherwise raises it; nothing while the wall is
    // selected, which moves its openings itself.
    void elaboraParallelo(qreal d, bool scorri) override;
    // Raises a door's threshold or a window's sill.
    void traslaZ(qreal dz, bool alzaVertici) override;
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    QColor getColorItem() override { return pen().color(); }
    void setColorItem(QColor colore) override;
    // "Copia proprietà": the default opening becomes a copy of this one.
    // Material `index` of the window's table to both slots: two undo entries, the panel
    // left as it is.
    void modificaMateriali(int index) override;
    void copiaProprieta() override;
    // "Incolla proprietà": the default opening's kind, shape, heights and materials.
    void incollaProprieta() override;

    // ---- grips: the span's two ends and the outer end of the axis line ------------------
    static constexpr int kNumGripApertura = 3;
    int totalHandles() override { return kNumGripApertura; }
    void creaGrip() override;
    void updateHandles() override;
    // An end grip dragged: that end of the span follows the pointer's foot on the wall.
    void handlePositionChange(QPointF pstart, QPointF pnew, RectHandle* grip) override;
    void updateCustomItem(int indice, QPointF punto) override;

    // ---- drawing and labels (ctipoaperturarec_disegno.cpp) -------------------------------
    QRectF boundingRect() const override;
    // The pick band across the whole wall, jambs included.
    QPainterPath shape() const override;
    // The axis line across the wall, the drag marks and the selection; the gap itself is
    // the wall's.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void eliminaOggettiFigli() override;
    // Four fresh labels, filled.
    void addLabels() override;
    // The labels in the default dimension's font.
    void updateLabels() override;
    // Width, height, sill or threshold and area, each where the window's switches show them.
    void upodateAllLabels(const QFont& font);
    // A text with the opening's figure for its computation kind; nothing for kNumero.
    void inserisciTestoMisure() override;
    // Every label becomes a free text on the current floor; the labels stay.
    void convertAttributiInTesti();
    // The axis line becomes a segment on `piano`; nothing for the plan types without one.
    void separaInSegmenti(CTipoLucRec* piano) override;
    // The item line's end 2 at a scene point (the drawing tool's width drag).
    void setP2Scene(QPointF p);

    // ---- the properties panel (ctipoaperturarec_pannello.cpp) ----------------------------
    static void fillUserFields(MainWindow* win);
    // The placement combo lists the ways of placing new openings in the order 0, 1, 3, 2,
    // 4, 5, 6: the entry of a way and the way of an entry, -1 for one out of range.
    static int vocePosizionamento(int tipo);
    static int tipoPosizionamento(int voce);
    // Simplified jambs hide the jamb group and shorten the scroll area that holds it.
    static void adattaMazzette(MainWindow* win, bool semplificate);
    // The rise field is open only for the head shapes that have one; the shape combo
    // beside it stays open.
    static void adattaFreccia(MainWindow* win, int forma);

    // ---- accessors ---------------------------------------------------------------------
    bool getPortaSI() const { return m_portaSI; }
    void setPortaSI(bool porta) { m_portaSI = porta; }
    CTipoInfissoRec* infisso() const { return m_infisso; }
    // Does not reparent the frame.
    void setInfisso(CTipoInfissoRec* infisso) { m_infisso = infisso; }
    qreal dist_extr_1() const { return m_dist_extr_1; }
    void setDist_extr_1(const qreal& d) { m_dist_extr_1 = d; }
    qreal dist_abs_extr_1() const { return m_dist_abs_extr_1; }
    void setDist_abs_extr_1(const qreal& d) { m_dist_abs_extr_1 = d; }
    qreal larghezza() const { return m_larghezza; }
    // Also gives the item line the new length, keeping its start and direction.
    void setLarghezza(const qreal& larghezza);
    qreal davanzale() const { return m_davanzale; }
    qreal soglia() const { return m_soglia; }
    // The threshold of a door, the sill of a window (by portaSI at the time of the call).
    qreal getDavSoglia() const { return m_portaSI ? m_soglia : m_davanzale; }
    void setDavSoglia(qreal valore);
    qreal getAltezza() const { return m_altezza; }
    void setAltezza(const qreal& altezza) { m_altezza = altezza; }
    // Remembered heights of new doors and windows (meaningful on the default opening).
    qreal altezzaFinestra() const { return m_altezzaFinestra; }
    void setAltezzaFinestra(qreal altezza) { m_altezzaFinestra = altezza; }
    qreal altezzaPorta() const { return m_altezzaPorta; }
    void setAltezzaPorta(qreal altezza) { m_altezzaPorta = altezza; }
    qreal getSpessDavPF() const { return m_spessDavPF; }
    void setSpessDavPF(const qreal& spessore) { m_spessDavPF = spessore; }
    // i is 0 (left, toward the wall's end 1) or 1 (right).
    qreal getAmpMazzPF(int i) const { return m_ampMazzPF[lato(i)]; }
    void setAmpMazzPF(int i, qreal v) { m_ampMazzPF[lato(i)] = v; }
    qreal getDimMazzPF(int i) const { return m_dimMazzPF[lato(i)]; }
    void setDimMazzPF(int i, qreal v) { m_dimMazzPF[lato(i)] = v; }
    qreal getValPF() const { return m_valPF; }
    void setValPF(qreal freccia) { m_valPF = freccia; }
    bool getDimAutoPF() const { return m_dimAutoPF; }
    void setDimAutoPF(bool automatiche) { m_dimAutoPF = automatiche; }
    int getTipoPF() const { return m_tipoPF; }
    void setTipoPF(int tipo) { m_tipoPF = tipo; }
    int getFormaPF() const { return m_formaPF; }
    void setFormaPF(int forma) { m_formaPF = forma; }
    bool getBiPF() const { return m_BiPF; }
    void setBiPF(bool invertita) { m_BiPF = invertita; }
    // Two flags carried and copied for the importer of old documents.
    bool getFlagRiservatoPF(int i) const { return m_flagRiservatoPF[lato(i)]; }
    void setFlagRiservatoPF(int i, bool v) { m_flagRiservatoPF[lato(i)] = v; }
    // Slot 0 the frame, 1 the glass or panel; materials belong to the window's table.
    CTipoMateriale* getMateriale(int index) const { return m_materiali[lato(index)]; }
    CTipoMateriale* getMatInterno() const { return m_materiali[kMaterialeTelaio]; }
    CTipoMateriale* getMatEsterno() const { return m_materiali[kMaterialeVetro]; }
    void setMateriale(int index, CTipoMateriale* materiale) { m_materiali[lato(index)] = materiale; }
    int getTipoVisibilita() const { return m_tipoVisibilita; }
    void setTipoVisibilita(int tipo) { m_tipoVisibilita = tipo; }
    // Thickness-table index of the pen used when printing.
    int spessore() const { return m_spessore; }
    void setSpessore(int indice) { m_spessore = indice; }
    // The label in `slot` (0 to 3), null when there is none.
    LabelGraphics* etichetta(int slot) const;
    // The font of the first label child; with none, that of the window's default text.
    QFont getFont() const;
    // The line across the wall through the middle of the opening (item coordinates): it
    // stands out beyond each face by half of 120 cm for a door, of 20 cm for a window.
    QLineF getLineaOrtogonale() const;
    // The span in scene coordinates.
    QLineF getAxeScene() const;
    // ---- the host wall around the opening (ctipoaperturarec_muro.cpp) ----------------
    // The span on the wall's axis, in the wall's coordinates; null without a wall.
    QLineF getLineaAsse() const;
    // Height of the wall top above its base at side i (0 toward end 1, 1 toward end 2)
    // of the opening, along the front or back face; on the jamb face the side is widened
    // by the jamb as the outline steps it. Any other side, or no wall, gives 0.
    qreal getHMuroFront(int i) const;
    qreal getHMuroBack(int i) const;
    void setAxeScene(QLineF linea);
    // The wall this opening stands in, null when it has none.
    CTipoMurRec* parentWall() const;
    // True for the window's default opening, the template that is in no scene.
    bool isDefaultOpening() const;

    // Drag state: the line at the press (or the span to snap back to), the ends of the
    // free stretch toward end 1 and end 2, and whether the drag hit either end.
    QLineF m_lineaSalvata;
    QPointF m_limiteTrascinamento[2];
    bool m_bloccoEstremo[2] = {false, false};

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Sliding along the wall: stopped at the wall's ends and at the neighbouring openings;
    // on release the selected openings of the wall slide together.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    // Makes the opening's floor current and switches the palette to openings.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Where the grip of that index stands, item coordinates.
    QPointF posizioneGrip(int indice) const;
    // The free stretch of the start along the wall, from its end 1: after the previous
    // opening, before the next (or the wall's ends).
    void limitiScorrimento(qreal& minimo, qreal& massimo) const;
    qreal posizioneLungoMuro() const;
    qreal mezzoSpessoreMuro() const;
    // A length of a label, rounded as the default dimension rounds.
    QString testoArrotondato(qreal valore) const;

    // The pressed point's foot on the wall axis, and the drag's free stretch.
    QPointF m_piedePressione;
    // A press with Ctrl (or Shift) adds the opening to the selection or takes it out
    // at the release, from the state it had at the press.
    bool m_pressioneMultipla = false;
    bool m_selezionataAllaPressione = false;
    qreal m_limiteLungo[2] = {0, 0};

    // Both-sided fields take 0 or 1; anything else is clamped so no caller reads past.
    static int lato(int i) { return i <= 0 ? 0 : 1; }
    // Reads the labels (when the record carries them) and fills any empty slot.
    bool leggiEtichette(QDataStream& in);
    // Gives every empty label slot a fresh label, so that no slot is ever null.
    void completaEtichette();
    // Reads the frame record into a new frame under this opening.
    bool leggiInfisso(QDataStream& in);
    // Drops the labels and frame this opening has (a copy replaces them).
    void scartaFigliCopiati();

    bool m_portaSI = false;
    CTipoInfissoRec* m_infisso = nullptr;
    double m_dist_extr_1 = 10;
    double m_dist_abs_extr_1 = 10;
    double m_larghezza = 90;
    double m_davanzale = 85;
    double m_soglia = 5;
    double m_altezza = 145;
    double m_altezzaFinestra = 145;
    double m_altezzaPorta = 200;
    double m_spessDavPF = 16;
    double m_ampMazzPF[2] = {kDimMazzDef, kDimMazzDef};
    double m_dimMazzPF[2] = {kDimMazzDef, kDimMazzDef};
    double m_valPF = 50;
    bool m_dimAutoPF = true;
    int m_tipoPF = kPFnoMazzette;
    int m_formaPF = kPFnormale;
    bool m_BiPF = false;
    bool m_flagRiservatoPF[2] = {false, false};
    CTipoMateriale* m_materiali[2] = {nullptr, nullptr};
    int m_tipoVisibilita = 0;
    int m_spessore = 1;
    LabelGraphics* m_etichette[kNumEtichette] = {nullptr, nullptr, nullptr, nullptr};
};

#endif // CTIPOAPERTURAREC_H
