// The members of a timber floor or roof structure over a rectangle A × B of the current
// floor: joists, upper elements (boards or battens) and main beams, following a slope
// that rises along +x, in the default layout or turned by 90 degrees. The floor-and-roof
// dialog gives the numbers; this class builds the elements and hands them back in
// creation order, never recording them for undo.
#ifndef GENERATORESTRUTTURA_H
#define GENERATORESTRUTTURA_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QVector>

#include <memory>

class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoSolSpezRec;
class MainWindow;
class QGraphicsItem;

// Lengths in centimetres, the angle in degrees; the heights are measured square to the
// slope (a member's depth).
struct ParametriStruttura {
    double larghezza = 400;           // A, extent along y
    double lunghezza = 400;           // B, extent along x, up the slope
    double angolo = 0;
    double baseTravicelli = 10;
    double altezzaTravicelli = 12;
    double interasseTravicelli = 30;
    double baseTravi = 25;
    double altezzaTravi = 25;
    double interasseTravi = 200;
    double baseSuperiori = 12;
    double altezzaSuperiori = 3;
    double interasseSuperiori = 13;
    bool ruota90 = false;
    bool smussaSpigoli = true;
    CTipoMateriale* materialeTravi = nullptr;
    CTipoMateriale* materialeTravicelli = nullptr;
    CTipoMateriale* materialeSuperiori = nullptr;
};

class GeneratoreStruttura
{
public:
    GeneratoreStruttura(MainWindow* win, const ParametriStruttura& parametri);
    ~GeneratoreStruttura();
    GeneratoreStruttura(const GeneratoreStruttura&) = delete;
    GeneratoreStruttura& operator=(const GeneratoreStruttura&) = delete;

    // How many members of a family `extent / spacing (+ 1)` gives, truncated toward zero;
    // 0 for a quotient that is negative or not finite. Kept wide: a caller refuses a run
    // too large before anything is made.
    static qint64 conta(double estensione, double interasse, double piu = 0);
    // The elements the chosen layout would make, in full width.
    static qint64 contaElementi(const ParametriStruttura& p);

    // The default layout: joists, then upper elements, then beams (end face, end face,
    // mesh per beam).
    QList<QGraphicsItem*> generaStruttura();
    // The rotated layout: joists as six faces each, upper elements, then beams.
    QList<QGraphicsItem*> generaStrutturaRuotata();

    // A face of four or eight points on the current floor, copied from the face template;
    // each point is plan x, plan y and the height above the face's quota.
    CTipoSolSpezRec* creaFaccia(qreal x0, qreal y0, qreal z0, qreal x1, qreal y1, qreal z1, qreal x2, qreal y2,
                                qreal z2, qreal x3, qreal y3, qreal z3);
    CTipoSolSpezRec* creaFacciaOttagonale(const QVector<tPunto>& punti);

private:
    // The section of a member across the slope: TL, TR, BR, BL, then the chamfered P0–P7.
    QVector<QPointF> sezioneTrasversale(qreal e, qreal w, qreal h, bool smussata) const;
    // The upright section of a beam running up the slope, chamfered: P0–P7.
    static QVector<QPointF> sezioneVerticale(qreal y0, qreal w, qreal altezzaVerticale);

    CTipoSolSpezRec* creaFacciaDa(const QVector<tPunto>& punti);
    void nuovoModelloSolaio(bool perTravicelliRuotati);
    void nuovoModelloMuro(qreal quota1, qreal quota2, qreal altezza, qreal base);
    void nuovoModelloMesh(int puntiRiga, qreal quota);
    CTipoMurRec* creaMuro(const QLineF& asse, CTipoMateriale* materiale);
    CTipoMeshRec* copiaMesh();
    void finisciMesh(CTipoMeshRec* mesh, qreal quota);
    void impilaSopra(QGraphicsItem* item);
    void materialeFaccia(CTipoSolSpezRec* faccia, CTipoMateriale* materiale);

    void travicelli();
    void superiori();
    void travi();
    void travicelliRuotati();
    void superioriRuotati();
    void traviRuotate();

    MainWindow* m_win;
    ParametriStruttura m_p;
    QGraphicsItem* m_piano;
    qreal m_t;   // slope: rise per unit of x
    qreal m_k;   // cosine of the slope: vertical extent of a depth h is h / k
    std::unique_ptr<CTipoSolSpezRec> m_modelloSolaio;
    std::unique_ptr<CTipoMeshRec> m_modelloMesh;
    std::unique_ptr<CTipoMurRec> m_modelloMuro;
    QList<QGraphicsItem*> m_creati;
};

#endif // GENERATORESTRUTTURA_H
