// One end's pass of the wall join: the walls whose side the end meets are split (T joins),
// the walls ending at the same point are gathered and replaced by copies, then merged when
// they are two collinear walls, else their corners are cut; last, the replacements are
// recorded for undo. Internal to CTipoMurRec::fondiMuro.
#ifndef PASSOGIUNZIONE_H
#define PASSOGIUNZIONE_H

#include <QList>
#include <QPointF>
#include <QVector>

#include "core/globaliunit.h"
#include "elements/giunzionemuro.h"

class QGraphicsItem;
class MainWindow;
class CTipoMurRec;
class VicinatoMuri;

class PassoGiunzione
{
public:
    // What both passes of one join share.
    struct Giunzione
    {
        MainWindow* win = nullptr;
        // The wall passed to the join, and its state on entry.
        CTipoMurRec* muroIniziale = nullptr;
        const CTipoMurRec* copiaIniziale = nullptr;
        // The items to consider; a wall replaced by a copy is replaced here too.
        QList<QGraphicsItem*> elementi;
        // In place of `elementi`, for the join of one end: the floor's children at the mark
        // `limite` of this index, then `aggiunti`; only the walls near the end are looked at.
        VicinatoMuri* vicinato = nullptr;
        qsizetype limite = 0;
        QList<CTipoMurRec*> aggiunti;
        // The walls the index gave the passes to look at.
        QList<CTipoMurRec*> visti;
        bool vietaSuddivisione = false;
        // Passes already run: only the first finds the joining wall as it was on entry.
        int passiFatti = 0;
        bool risultato = false;
        // Walls the join hid and recorded nowhere: nothing can bring them back.
        QList<CTipoMurRec*> scartati;
    };

    // The pass of end `estremo` of `vivo`, the wall standing for the joining wall now.
    PassoGiunzione(Giunzione& giunzione, CTipoMurRec* vivo, int estremo);

    // Runs the pass; returns the wall standing for the joining wall afterwards.
    CTipoMurRec* esegui();

    // At most this many wall ends are joined at one point.
    static constexpr int kMaxGiunti = 51;

private:
    // A wall of the items (or a piece of a split wall) that takes part in the pass.
    struct Candidato
    {
        CTipoMurRec* muro = nullptr;
        // Position in the items, -1 for pieces.
        int indice = -1;
        bool selezionato = false;
    };
    // A wall end found at the joint.
    struct Giunto
    {
        CTipoMurRec* vecchio = nullptr;
        CTipoMurRec* sostituto = nullptr;
        int estremo = giunzioneMuro::kEstremoInizio;
        // Angle of the axis seen from the joint, degrees 0..360.
        qreal angolo = 0;
        // The replacement's selection, and the position it took in the items (-1: none).
        bool selezionato = false;
        int indice = -1;
    };
    enum class EsitoFusione { Fusi, Sovrapposti, NonFusi };

    // ---- T joins (passogiunzione.cpp) ----
    void cercaOspiti();
    void cercaOspitiVicini();
    void consideraVicino(CTipoMurRec* muro, int indice);
    bool puoEssereVicino(const CTipoMurRec* muro) const;
    bool puoOspitare(const CTipoMurRec* muro) const;
    void giuntoAT(const Candidato& ospite);
    void spezzaOspite(const Candidato& ospite, QPointF divisione, giunzioneMuro::Lato latoOspite, QPointF pF,
                      QPointF pB);
    void spostaAperture(CTipoMurRec* ospite, CTipoMurRec* vicino, CTipoMurRec* lontano);
    // ---- walls ending at the joint, merge, undo records (passogiunzione.cpp) ----
    void raccogliGiunti();
    bool eAlGiunto(const CTipoMurRec* muro, int estremo) const;
    void sostituisci(const Candidato& candidato, int estremo);
    EsitoFusione fondi();
    void rioccupaAperture(CTipoMurRec* fuso, CTipoMurRec* primo, CTipoMurRec* secondo);
    void registra();
    void applicaSelezionabilita(CTipoMurRec* muro) const;
    bool selezionabili() const;
    // ---- corners (passogiunzione_angoli.cpp) ----
    void tagliaAngoli();
    void centroGiunto();

    Giunzione& m_g;
    CTipoMurRec* m_vivo;
    // The wall that stands for the joining wall once this pass has replaced or merged it.
    CTipoMurRec* m_nuovoVivo;
    int m_estremo;
    QPointF m_e;
    qreal m_r = 0;
    QVector<Candidato> m_candidati;
    // Visible, live walls among the items plus the pieces added by splits.
    int m_numMuri = 0;
    QVector<Giunto> m_giunti;
    QVector<QPointF> m_angoli;
    bool m_lineaVisibile = false;
};

#endif // PASSOGIUNZIONE_H
