// The solid-of-revolution generator: every selected segment, polygon, arc, circle or
// ellipse and rectangle is turned about the X, Y or Z axis through the origin (global
// or local) into one grid mesh, optionally rising along the axis and tilted; the meshes
// are recorded as one step "SuperRot", one by one or grouped.
#ifndef DIALOGSUPERROT_H
#define DIALOGSUPERROT_H

#include "generators/dialoggeneratore.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QDataStream;
namespace Ui {
class DialogSuperRot;
}

class DialogSuperRot : public DialogGeneratore
{
    Q_OBJECT

public:
    enum Asse { kAsseX = 0, kAsseY = 1, kAsseZ = 2 };

    // The settings record; the built-in values are those of a first opening.
    struct Parametri {
        double valoreRiservato = 100;   // kept in the file, used by nothing
        qint32 partiCirconferenza = 20; // parts of a full turn
        qint32 numeroPassi = 0;         // steps of the last run
        double angoloIniziale = 0;      // degrees
        double angoloFinale = 360;      // degrees
        qint32 asseRotazione = kAsseZ;  // another value turns about Y
        double inclinazione = 0;        // degrees
        double dislivello = 0;          // cm over the whole turn
        bool smussa = false;            // kept, used by nothing
        bool raggruppa = true;

        // Into a staging copy: false, leaving this unchanged, for a record cut short or
        // holding a value that is not a number; the rest is held to the form's ranges.
        bool leggi(QDataStream& in);
        void scrivi(QDataStream& out) const;
    };

    static constexpr int kMinimoParti = 3;
    static constexpr int kMassimoParti = 1000;

    explicit DialogSuperRot(QWidget* parent);
    ~DialogSuperRot() override;

    const Parametri& parametri() const { return m_par; }
    // Steps of a turn from `iniziale` to `finale` (wrapping through 360 when the first
    // is the larger) with `parti` parts a full turn; at least 3.
    static int passiRotazione(double iniziale, double finale, int parti);

private Q_SLOTS:
    void on_lineEdit_parti_editingFinished();
    void on_lineEdit_angoloiniziale_editingFinished();
    void on_lineEdit_angolofinale_editingFinished();
    void on_lineEdit_inclinazione_editingFinished();
    void on_lineEdit_dislivello_editingFinished();
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_radioButton_3_clicked();
    void on_checkBox_clicked(bool checked);
    void on_checkBox_raggruppa_clicked(bool checked);
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    void salvaImpostazioni() const;

    // ---- Geometry (dialogsuperrot_solidi.cpp) ----------------------------------------------
    // One mesh per usable selected element, each placed at the origin of the turn; false,
    // making nothing, when the run is refused for its size.
    bool generaSolidiRotazione();
    // The element's profile in scene coordinates, its closed flag and colour; false
    // (the profile emptied) when it gives fewer than two points or is of another kind.
    bool prendiProfilo(QGraphicsItem* item);
    bool ruotaAsseX();
    bool ruotaAsseY();
    bool ruotaAsseZ();
    // The mesh of the current profile turned about `asse`.
    void ruota(int asse);

    Ui::DialogSuperRot* ui;
    Parametri m_par;
    // Working state of one acceptance.
    double m_cosInclinazione = 1;
    double m_sinInclinazione = 0;
    QPointF m_origine;
    double dislivelloPasso = 0;
    QPolygonF profilo;
    bool profiloChiuso = false;
    QColor coloreSorgente;
    int contaSolidi = 0;
};

#endif // DIALOGSUPERROT_H
