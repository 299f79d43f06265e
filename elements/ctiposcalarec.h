// The straight stair of the plan: one flight of treads between an optional initial and
// an optional final landing, inside its item rectangle. The flight runs along the
// rectangle's width from the right edge towards the left; the rectangle's height is the
// stair width. It keeps what the 3D stair and the plan symbol need, and the arithmetic
// that keeps tread depth, riser height and level difference consistent.
#ifndef CTIPOSCALAREC_H
#define CTIPOSCALAREC_H

#include <QGraphicsRectItem>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class MainWindow;
class CTipoMateriale;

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
    void copia(QDataStream& out) override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    // 3D hooks (ctiposcalarec_entita3d.cpp).
    Ogre::Entity* add3D() override;
    void update3D() override;
    void update3DRotation() override;
    // Through a temporary object group (ctiposcalarec_rototrasla.cpp).
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;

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

private:
    // Every stair field zero or false, no materials.
    void azzeraCampi();
    // The stair fields of `sorgente` (materials as pointers).
    void copiaCampi(const CTipoScalaRec& sorgente);
};

#endif // CTIPOSCALAREC_H
