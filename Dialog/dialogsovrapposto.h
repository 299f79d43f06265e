// "Genera sovrapposto": shows on one floor how an original floor became a modified
// one. Elements found only in the original are demolitions, those found only in the
// modified floor new work, both in the chosen colours; walls are compared stretch by
// stretch and their changed stretches get coloured bands. The two compared floors are
// only read: all work is done on copies held by temporary floors.
#ifndef DIALOGSOVRAPPOSTO_H
#define DIALOGSOVRAPPOSTO_H

#include <QColor>
#include <QDialog>
#include <QList>

class CTipoLucRec;
class CTipoMurRec;
class CTipoSegRec;
class CTipiElementi;
class MainWindow;
class QGraphicsItem;

namespace Ui {
class DialogSovrapposto;
}

class DialogSovrapposto : public QDialog
{
    Q_OBJECT

public:
    // Tolerance of the stretch-by-stretch cutting of segments.
    static constexpr qreal kTolleranzaSegmenti = 1e-4;
    // Tolerance of the wall cutting and of every "same end" test of pieces.
    static constexpr qreal kTolleranzaPezzi = 1e-6;

    // `parent` is the main window, whose floors are listed as they are now.
    explicit DialogSovrapposto(QWidget* parent);
    ~DialogSovrapposto() override;

    // Inputs of the generation; the dialog sets them from its fields on OK.
    void impostaPiani(CTipoLucRec* originale, CTipoLucRec* modificato, CTipoLucRec* sovrapposto);
    void impostaColori(const QColor& demolizioni, const QColor& ricostruzioni);
    void impostaPrecisione(qreal precisione) { m_precisione = precisione; }
    qreal precisione() const { return m_precisione; }
    bool precisioneValida() const { return m_precisioneValida; }

    // Adds the overlay of the original and modified floors to the overlay floor. The
    // three floors must be set and distinct. False when the user kept the overlay floor's
    // elements by cancelling the question (nothing is then added).
    bool generaSovrapposto();

    // Cuts every piece of `a` where a collinear piece of `b` with the same thickness
    // index begins or ends strictly inside it; the cut-off stretches are new pieces
    // under `padre`, appended to `a` and cut in turn.
    bool dividiSegmenti(QList<CTipoSegRec*>& a, const QList<CTipoSegRec*>& b, QGraphicsItem* padre,
                        qreal tolleranza);
    // Two pieces with the same ends become one black segment on `sovrapposto`; both
    // leave their lists and the drawing.
    bool fondiSegmentiCoincidenti(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b, CTipoLucRec* sovrapposto);
    // As dividiSegmenti for wall pieces whose thickness, height and base elevation agree
    // at both ends.
    bool dividiMuri(QList<CTipoMurRec*>& a, const QList<CTipoMurRec*>& b, QGraphicsItem* padre);
    // Two wall pieces with the same ends and the same thickness at both ends are dropped
    // from their lists and the drawing: the stretch did not change.
    bool eliminaMuriCoincidenti(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b);
    // The solid stretches of `muro` between its openings, as complete copies of the wall
    // under `piano`, in order along the wall. Stretches of no length are left out.
    QList<CTipoMurRec*> pezziMuro(CTipoMurRec* muro, CTipoLucRec* piano) const;
    // The band of a wall piece in `colore`, added to `sovrapposto`.
    void fasciaMuro(CTipoMurRec* pezzo, const QColor& colore, CTipoLucRec* sovrapposto) const;

private slots:
    void on_lineEdit_precisione_editingFinished();
    void on_buttonBox_accepted();

private:
    struct Stato;
    // What a newly drawn element of its kind gets: grips, labels, markers, owner.
    void rifinisci(CTipiElementi* elemento) const;
    // The line colour and, for kinds with an area or objects, the area or box marking.
    void marca(CTipiElementi* elemento, const QColor& colore) const;
    void confrontaGenere(int genere, Stato& stato);
    void faseMuri();
    CTipoLucRec* pianoTemporaneo(CTipoLucRec* sorgente) const;
    static void scarta(QGraphicsItem* item);

    Ui::DialogSovrapposto* ui;
    MainWindow* m_win = nullptr;
    qreal m_precisione = 1.0;
    bool m_precisioneValida = true;
    QColor m_coloreDemolizioni = Qt::yellow;
    QColor m_coloreRicostruzioni = Qt::red;
    CTipoLucRec* m_originale = nullptr;
    CTipoLucRec* m_modificato = nullptr;
    CTipoLucRec* m_sovrapposto = nullptr;
};

#endif // DIALOGSOVRAPPOSTO_H
