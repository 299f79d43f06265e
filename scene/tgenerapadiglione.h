// The hip roof generator: the closed outline of a building becomes one roof pitch per
// side, each a roof polygon rising from its side (the eave) with the default polygon's
// slope. The pitches end where the angle bisectors of the sides meet, walked side by
// side: a point is taken only where the eave's pitch and the other side's pitch may both
// reach, and only inside the outline.
#ifndef TGENERAPADIGLIONE_H
#define TGENERAPADIGLIONE_H

#include "commands/macroannullabile.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

#include <optional>
#include <vector>

class MainWindow;
class CTipoSolSpezRec;

class TGeneraPadiglione
{
public:
    explicit TGeneraPadiglione(MainWindow* win);

    // Adds the pitches over `polygon` (scene coordinates) to the current floor under one
    // undo entry "Tetto a padiglione"; `polygon` itself is left alone. The pitches rise
    // with their own slope, so `slope` does not change them.
    void Main(CTipoSolSpezRec* polygon, const qreal& slope);
    // How many pitches the last call added.
    int falde() const { return m_falde; }

private:
    // Degenerate regions met while enlarging them; told once per generation.
    enum Degenere { kNessuno = 0, kVerticiCoincidenti = 1, kBordiParalleli = 2 };

    QLineF lato(int i) const;
    // The region that side i's own two bisectors allow, enlarged by 0.1 cm.
    QPolygonF regione(int i, qreal tolleranzaGradi);
    void allarga(QPolygonF& regione);
    void aggiungiPunto(const QPointF& p);
    // The candidate crossing the pitch already built: the pitch is cut back to it.
    bool tagliaIndietro(const QPolygonF& regioneLato);
    void togliIncroci();
    void togliRipetuti();
    void creaFalda(CTipoSolSpezRec* polygon);
    bool internoContorno(const QPointF& p) const;

    QLineF m_bisettriceCorrente;
    QLineF m_bisettriceCandidata;
    int m_numPunti = 0;
    QPolygonF m_falda;
    bool m_bisettriceImpostata = false;
    QPointF m_incrocio;
    bool m_latoInterno = false;
    QPolygonF m_regioneGronda;
    QPolygonF m_regioneLato;
    QPolygonF m_contorno;
    MainWindow* m_win = nullptr;

    // The outline's sides by horizontal band, so that the inside test looks at a few.
    qreal m_yBande = 0;
    qreal m_altezzaBanda = 1;
    std::vector<std::vector<int>> m_bande;
    int m_degenere = kNessuno;
    // Opened with the first pitch, so that an outline that gives none leaves no entry.
    std::optional<MacroAnnullabile> m_macro;
    int m_falde = 0;
};

#endif // TGENERAPADIGLIONE_H
