// The extrusion generator: every selected line, polyline, polygon, circle, ellipse, arc
// or rectangle is stood up as a vertical section and swept over a depth at a slope into
// a grid mesh, optionally closed by two flat caps and grouped. The selected elements are
// consumed (turned into polygons by an undoable conversion) as part of the same step.
#ifndef DIALOGESTRUSIONE_H
#define DIALOGESTRUSIONE_H

#include "core/globaliunit.h"
#include "generators/dialoggeneratore.h"

#include <QPolygonF>
#include <QVector>

class CTipoSolSpezRec;
class QDataStream;
namespace Ui {
class DialogEstrusione;
}

class DialogEstrusione : public DialogGeneratore
{
    Q_OBJECT

public:
    // The settings record; the built-in values are those of a first opening.
    struct Parametri {
        double profondita = 0;      // cm
        double pendenza = 0;        // degrees
        double quotaSulPiano = 0;   // cm
        bool chiusuraEstremita = true;
        bool ruotaEstrusione = false;
        bool smussa = false;
        bool raggruppa = true;

        // Into a staging copy: false, leaving this unchanged, for a record cut short or
        // holding a value outside its field.
        bool leggi(QDataStream& in);
        void scrivi(QDataStream& out) const;
    };

    explicit DialogEstrusione(QWidget* parent);
    ~DialogEstrusione() override;

    const Parametri& parametri() const { return m_par; }

private Q_SLOTS:
    void on_lineEdit_profonditaestrusione_editingFinished();
    void on_lineEdit_pendenza_editingFinished();
    void on_lineEdit_quotasulpiano_editingFinished();
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    void salvaImpostazioni() const;
    // The mesh (and caps) of one converted element whose profile is in scene coordinates.
    void estrudi(CTipoSolSpezRec* convertito, const QPolygonF& profilo);
    // One end cap from profiloInferiore: in profile order for the bottom one, reversed
    // for the top one so the two face opposite ways.
    void creaChiusura(CTipoSolSpezRec* convertito, bool inferiore);
    void creaMesh(CTipoSolSpezRec* convertito);
    // Grouped: each element recorded, the whole lowered to 0 and grouped at
    // quotaSulPiano; otherwise each lowered so the lowest point lies at quotaSulPiano.
    void registraEstrusi();

    Ui::DialogEstrusione* ui;
    Parametri m_par;
    // Sized per element: a profile of any length fits.
    QVector<tPunto> profiloInferiore;
    QVector<tPunto> profiloSuperiore;
};

#endif // DIALOGESTRUSIONE_H
