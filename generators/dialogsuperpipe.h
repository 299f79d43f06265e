// The sweep generator: every selected curve, polygon or line is carried along the edges
// of the one selected slab or roof into a grid mesh, with flat caps on the ends of an
// open path when asked; recorded as one step "SuperPipe", one by one or grouped.
#ifndef DIALOGSUPERPIPE_H
#define DIALOGSUPERPIPE_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"
#include "generators/dialoggeneratore.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QVector>

class CTipoSolSpezRec;
class QDataStream;
namespace Ui {
class DialogSuperPipe;
}

class DialogSuperPipe : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuperPipe(QWidget* parent);
    ~DialogSuperPipe() override;

    // Where the line through a1 and a2 meets the line through b1 and b2 in the x-y plane,
    // with z the mean of the two lines' z there; false, risultato untouched, when they
    // are parallel (determinant within 1E-12).
    static bool TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2,
                                  tPunto& risultato);
    // The mitre of a ring at a path vertex: each point where the incoming offset line
    // (q1–p1) meets the outgoing one (p2–q2), else the fallback ring's point.
    static QVector<tPunto> mitraAnelli(const QVector<tPunto>& q1, const QVector<tPunto>& p1,
                                       const QVector<tPunto>& p2, const QVector<tPunto>& q2,
                                       const QVector<tPunto>& ripiego);

    // Pure geometry of one sweep: the ring of each path vertex (and vertex 0 again for a
    // closed path), one 3D point per section point. The section is (across, height)
    // relative to the path; `perpendicolare` stands it square to a sloping edge. Empty
    // for a path of fewer than 2 vertices, fewer heights than vertices or no section.
    static QVector<QVector<tPunto>> anelli(const QPolygonF& percorso, const QList<qreal>& altezze, bool percorsoChiuso,
                                          const QPolygonF& sezione, bool perpendicolare);

    // The switches, as the form shows them.
    bool chiusure = false;
    bool ruotaSezione = false;
    bool smussa = false;
    bool raggruppa = true;

    // Sweeps polyToExtrude along slabPath; mesh and caps go to listaElementiCreati.
    void CreaTubaggio();
    // One cap from the ring conInt1.
    void CreaTappo();

    // The current section and path, set by the acceptance before each sweep.
    QPolygonF polyToExtrude;
    bool chiuso = false;
    QColor coloreCorrente;
    CTipoSolSpezRec* slabPath = nullptr;

public Q_SLOTS:
    void serialize(QDataStream& s) const;

private Q_SLOTS:
    void on_radioButton_verticale_clicked();
    void on_radioButton_perpendicolare_clicked();
    void on_checkBox_chiusure_clicked(bool checked);
    void on_checkBox_2_clicked(bool checked);
    void on_checkBox_raggruppa_clicked(bool checked);
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    // The section of a usable item into polyToExtrude, chiuso and coloreCorrente; false
    // when it gives no usable section.
    bool prendiSezione(QGraphicsItem* item);

    Ui::DialogSuperPipe* ui;
    int numVrt = 0;
    int numVrtSol = 0;
    bool solaioChiuso = false;
    qreal quotaRiferimento = 0;
    QVector<tPunto> conInt1;
};

#endif // DIALOGSUPERPIPE_H
