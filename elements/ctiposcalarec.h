// The straight stair of the plan: one flight of treads between an optional initial and
// an optional final landing, inside its item rectangle. The flight runs along the
// rectangle's width from the right edge towards the left; the rectangle's height is the
// stair width. It keeps what the 3D stair and the plan symbol need, and the arithmetic
// that keeps tread depth, riser height and level difference consistent.
#ifndef CTIPOSCALAREC_H
#define CTIPOSCALAREC_H

#include <QGraphicsRectItem>
#include <QList>
#include <QPainterPath>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class LabelGraphics;
class MainWindow;
class CTipoMateriale;

// The quantities of a stair that its measure text and the quantity take-off share (cm,
// cm², cm³).
struct QuantitaScala {
    qreal sottoscala = 0;     // underside
    qreal fianchi = 0;        // both sides
    qreal totale = 0;         // every face
    qreal volume = 0;
};

class CTipoScalaRec : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // Records of this series and below carry no opacity.
    static constexpr int kSerieSenzaOpacita = 111;
    // An initial landing at most this long counts as none.
    static constexpr double kPianerottoloNullo = 1e-6;

    // Defaults of a new stair (lengths in cm).
    static constexpr int kNumPedateDefault = 8;
    static constexpr double kPedataDefault = 28;
    static constexpr int kPedateVisDefault = 6;
    static constexpr double kDislivelloDefault = 162;
    static constexpr double kPianerottoloDefault = 100;
    static constexpr double kSolettaDefault = 12;
    static constexpr double kAlzataDefault = 18;
    static constexpr double kSpessorePedataDefault = 3;
    static constexpr double kAggettoPedataDefault = 3;
    static constexpr double kLargScalDefault = 100;

    // The drawing tool's stair: every stair field zero or false, no materials; the tool
    // then copies the fields of the window's default stair.
    CTipoScalaRec(qreal x, qreal y, qreal w, qreal h, QGraphicsItem* parent);
    // A stair with the defaults above, owned by `win` (readers and the default stair).
    CTipoScalaRec(QGraphicsItem* parent, MainWindow* win);
    // A copy of `sorgente`'s placement, look, code, stair fields (materials shared) and
    // element-base data; it keeps the source's stacking value.
    CTipoScalaRec(CTipoScalaRec* sorgente, QGraphicsItem* parent);
    ~CTipoScalaRec() override;

    int type() const override { return tipoItem(TYPE_STAIRS); }

    // ---- record and copies -----------------------------------------------------------
    void serialize(QDataStream& out) override;
    // A damaged record marks the stream ReadCorruptData and leaves the stair as it was.
    void deserialize(QDataStream& in) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    // 3D hooks (ctiposcalarec_entita3d.cpp).
    Ogre::Entity* add3D() override;
    void update3D() override;
    void update3DRotation() override;
    // Through a temporary object group (ctiposcalarec_rototrasla.cpp).
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;

    // ---- plan symbol, labels, grips and transforms (ctiposcalarec_pianta.cpp) -----------
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void preparaCambioLimiti() override { prepareGeometryChange(); }
    // The plan symbol as coloured scene lines.
    QList<QLineFEx> convertToLines() override;
    void separaInSegmenti(CTipoLucRec* piano) override;
    void eliminaOggettiFigli() override;
    void addLabels() override;
    void updateLabels() override;
    void creaGrip() override;
    void updateHandles() override;
    void handlePositionChange(QPointF da, QPointF a, RectHandle* grip) override;
    // `punto` is in the stair's own coordinates, where its grips sit.
    void updateCustomItem(int indice, QPointF punto) override;
    int totalHandles() override { return kNumeroGrip; }
    bool findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps) override;
    void ruota(QPointF centro, qreal angolo, bool inPlace, bool combina) override;
    void stretch(QLineF linea, qreal a, qreal b) override;
    void elaboraParallelo(qreal d, bool ruotaTraslazParallela) override;
    void espandiRiduci(QPointF valori) override;
    qreal minZ() override { return scalaQuota; }
    qreal maxZ() override { return scalaQuota + dislivello; }
    void perMisureVerticali(const std::function<void(qreal&)>& visita) override;
    QRectF getBox() override;
    qreal calcolaQuota() override;
    void aggiornaPos() override;
    QRectF boxElemento() override { return rect(); }
    void traslaZ(qreal dz, bool alzaVertici) override;
    void inserisciTestoMisure() override;
    void setColorItem(QColor colore) override;
    QColor getColorItem() override { return pen().color(); }
    // Underside, sides, total surface and volume, worked out once for the measure text
    // and the take-off.
    QuantitaScala quantita() const;
    // The five points of the outline of a flight cut after pedateVis treads.
    QPolygonF contornoTagliato() const;

    // ---- panel, events, copy and paste (ctiposcalarec_pannello.cpp) ----------------------
    struct DatiPannello {
        CTipoScalaRec* sorgente = nullptr;
        int selezionate = 0;
        QString tipoSelezione;
        bool valori = false;          // false for several: every field empty
        QString numeroPedate, pedateVisibili, pedata, quota, alzata, dislivello, pianerottolo,
            pianerottoloIniziale, soletta, spessorePedata, aggettoPedata, larghezza;
        bool coordinate = false;
        QString x, y, z;
        int trasparenza = 100;
        QString angoloRotazione;
        int dialRotazione = 0;
    };
    static DatiPannello datiPannello(MainWindow* win);
    static void fillUserFields(MainWindow* win);
    // Material `index` of the window's table to every part of the stair: four undo
    // entries (risers, treads, sides, underside), the panel left as it is.
    void modificaMateriali(int index) override;
    void copiaProprieta() override;
    void incollaProprieta() override;

    static constexpr int kNumeroGrip = 9;

    // ---- stair arithmetic ---------------------------------------------------------------
    // Tread depth from the rectangle and the landings (0 when they do not fit); also
    // takes the stair width from the rectangle's height.
    void calcPedata();
    void calcolaAlzata();
    void calcolaDislivello();
    // Treads + 1, one more for a final winder, and for an initial landing one more plus
    // one for its winder.
    int numAlzate() const;
    // Caches the rectangle's area and perimeter; returns the perimeter.
    double areaPerimetro();

    // ---- 3D -------------------------------------------------------------------------------
    // The foot's elevation: `scalaQuota` on a floor, plus the enclosing groups' elevation
    // inside an object group.
    qreal getAbsoluteQuota();

    // ---- materials (entries of the window's material table, not owned) -------------------
    CTipoMateriale* getScalMat() const { return scalMat; }
    void setScalMat(CTipoMateriale* m) { scalMat = m; }
    CTipoMateriale* getScalAlzateMat() const { return scalAlzateMat; }
    void setScalAlzateMat(CTipoMateriale* m) { scalAlzateMat = m; }
    void setScalFianchiMat(CTipoMateriale* m) { scalFianchiMat = m; }
    CTipoMateriale* getScalInfMat() const { return scalInfMat; }
    void setScalInfMat(CTipoMateriale* m) { scalInfMat = m; }

    // ---- fields (lengths in cm) -----------------------------------------------------------
    int numPedate = kNumPedateDefault;
    double pedata = kPedataDefault;          // derived: see calcPedata
    int pedateVis = kPedateVisDefault;        // treads drawn before the cut symbol
    double scalaQuota = 0;                    // foot above the floor or group
    double dislivello = kDislivelloDefault;   // level difference
    double pianerottolo = kPianerottoloDefault;
    double pianerottoloIniziale = 0;
    int ventaglio = 0;                        // final-landing winder: 0 none, 1 or 2
    int ventaglioIniziale = 0;                // initial-landing winder: 0 none, 1 or 2
    double soletta = kSolettaDefault;         // slab under the flight
    double alzata = kAlzataDefault;           // riser height
    bool frecciaVisibile = true;
    CTipoMateriale* scalMat = nullptr;        // treads
    CTipoMateriale* scalAlzateMat = nullptr;  // risers
    CTipoMateriale* scalFianchiMat = nullptr; // sides
    CTipoMateriale* scalInfMat = nullptr;     // underside
    double spessorePedata = kSpessorePedataDefault;
    double aggettoPedata = kAggettoPedataDefault;
    bool mostraStruttura = true;
    bool scLarghFissa = true;
    double largScal = kLargScalDefault;       // stair width = rectangle height
    double area = 0;
    double perimetro = 0;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Every stair field zero or false, no materials.
    void azzeraCampi();
    // The stair fields of `sorgente` (materials as pointers).
    void copiaCampi(const CTipoScalaRec& sorgente);
    QPointF posizioneGrip(int indice) const;
    // The rectangle with grip `indice` at `p` (item coordinates), normalised.
    QRectF rettangoloConGrip(int indice, QPointF p) const;
    void impostaEtichetta(LabelGraphics* etichetta, qreal scala);
    qreal scalaEtichette() const;
    // The symbol's lines in item coordinates (treads, arrow, landing marks), as painted.
    struct LineeSimbolo {
        QList<QLineF> pianerottolo;   // final-landing winder and arrow
        QList<QLineF> gradini;        // treads and the main arrow
        QList<QLineF> iniziale;       // initial-landing marks
        bool tagliata = false;
        int conteggio = 0;
    };
    LineeSimbolo lineeSimbolo() const;
    bool m_premuto = false;
    QPointF m_posPressione;
    QPointF m_posIniziale;
    QPointF m_posCorrente;
};

#endif // CTIPOSCALAREC_H
