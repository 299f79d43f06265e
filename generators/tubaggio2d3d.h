// The solids of the 2D-to-3D converter: a section (rectangle or ellipse of a table row)
// carried along the outline of a drawn segment, polygon, arc, circle or rectangle, as a
// grid mesh with mitred corners, read as a plan (horizontal) or as an elevation
// (vertical); flat caps close an open path when asked, and an element with an area fill
// gets a face over its outline. Nothing here records undo.
#ifndef TUBAGGIO2D3D_H
#define TUBAGGIO2D3D_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QVector>

class CTipoMeshRec;
class CTipoSolSpezRec;
class MainWindow;
class QGraphicsItem;

class Tubaggio2D3D
{
public:
    // One row per line thickness, at most this many.
    static constexpr int kRigheSezioni = 20;
    static constexpr int kRettangolo = 0;
    static constexpr int kEllisse = 1;

    explicit Tubaggio2D3D(MainWindow* win);
    ~Tubaggio2D3D();
    Tubaggio2D3D(const Tubaggio2D3D&) = delete;
    Tubaggio2D3D& operator=(const Tubaggio2D3D&) = delete;

    // The section table: kind, base and height (cm) per line thickness.
    int tipoSezione[kRigheSezioni];
    qreal baseSezione[kRigheSezioni];
    qreal altezzaSezione[kRigheSezioni];
    // The rows the table shows; a thickness past them takes the last.
    int righeUsate = kRigheSezioni;

    bool verticale = true;
    bool chiusure = false;     // caps on open paths
    // Kept in the settings record; every conversion sets them again.
    qreal quotaRiferimento = 0;
    bool chiuso = true;
    bool solaioChiuso = false;
    bool ruotaSezione = true;

    // The section of table row `riga` (clamped into the rows in use) in polyToExtrude.
    void creaSezione(int riga);
    // Converts one selected element (segment, polygon, arc, circle or ellipse,
    // rectangle); what it makes is appended to `creati`. False when it made nothing.
    bool converti(QGraphicsItem* elemento, QList<QGraphicsItem*>& creati);

    // The sweeps of the current section along slabPath.
    void CreaTubaggioOrizzontale();
    void CreaTubaggioVerticale();
    // One cap from the ring conInt1.
    bool CreaTappo();

    // Pure geometry, for the sweeps and their tests: the rings of path vertex 0 to n−1
    // (and vertex 0 again for a closed path), each point (a, b) in the drawing plane and
    // c the section offset out of it. Empty for a path of fewer than 2 vertices.
    static QVector<QVector<tPunto>> anelli(const QPolygonF& percorso, bool percorsoChiuso, bool inVerticale,
                                          const QPolygonF& sezione, bool scalaSuLato);

    QPolygonF polyToExtrude;
    bool smussa = false;

private:
    QGraphicsItem* pianoCorrente() const;
    void creaTubaggio();
    void posiziona(QGraphicsItem* item, qreal& quota) const;
    void impilaSopra(QGraphicsItem* item) const;
    void creaRiempimentoFaccia();
    void finisci(QGraphicsItem* item);

    MainWindow* m_win;
    CTipoSolSpezRec* slabPath = nullptr;
    int numVrt = 0;
    int numVrtSol = 0;
    QColor coloreCorrente;
    QColor coloreAreaCorrente;
    bool creaRiempimento = false;
    QVector<tPunto> conInt1;
    QList<QGraphicsItem*>* m_creati = nullptr;
};

#endif // TUBAGGIO2D3D_H
