// The roof tiles generator: one rectangular pitch covered by rows of flat tiles and by
// columns of curved tiles (covers convex upward, channels concave upward), from the
// pitch's size and angle, the spacings, the tile thickness and the curved tiles' radius.
#ifndef DIALOGROOFTILES_H
#define DIALOGROOFTILES_H

#include "generators/dialoggeneratore.h"

class CTipoMateriale;
class CTipoMeshRec;
class CTipoSolSpezRec;
class QDataStream;
namespace Ui {
class DialogRoofTiles;
}

class DialogRoofTiles : public DialogGeneratore
{
    Q_OBJECT

public:
    // The record's format: 100 lacked the grouping switch.
    static constexpr qint32 kFormatoCopertura = 101;

    // The settings record; the built-in values are those of a first opening. Lengths in
    // cm, the angle in degrees.
    struct Parametri {
        double lunghezzaGronda = 400; // A
        double lunghezzaFalda = 300;  // B, in plan
        double spessoreTegole = 1;    // F
        double interasseCoppi = 40;   // D
        double interasseTegole = 30;  // E, along the slope
        double angoloTetto = 18;      // C
        double raggioCoppo = 8;       // G
        bool generaTegole = true;
        bool coppiSuperiori = true;
        bool coppiInferiori = false;
        // Shown and kept only: the curved tiles do not depend on it.
        bool arrotondaCoppi = false;
        // Position in the main window's material table, 0 for none.
        qint32 materiale = 0;
        bool raggruppa = false;

        // Into a staging copy: false, leaving this unchanged, for a record cut short or
        // holding a number outside its field. A format-100 record has no grouping
        // switch; a material index the table lacks reads as none.
        bool leggi(QDataStream& in, int voci);
        void scrivi(QDataStream& out) const;
    };

    // What the geometry derives from the parameters. Counts are kept in full width.
    struct Derivati {
        double S = 0;     // plan step between rows
        double L = 0;     // plan length of a full-row tile
        double T = 0;     // slope
        double R = 0;     // rise between rows
        qint64 N = 0;     // full rows
        qint64 M = 0;     // curved tiles stand in columns 1 to M - 1
        double resto = 0; // plan length of the short top row
        // The short top row is made.
        bool filaCorta(double spessore) const { return resto > 3 * spessore; }
    };

    explicit DialogRoofTiles(QWidget* parent);
    ~DialogRoofTiles() override;

    const Parametri& parametri() const { return m_par; }
    static Derivati deriva(const Parametri& p);

private Q_SLOTS:
    void on_lineEdit_lunghezzagronda_editingFinished();
    void on_lineEdit_lunghezzafalda_editingFinished();
    void on_lineEdit_angolotetto_editingFinished();
    void on_lineEdit_interassecoppi_editingFinished();
    void on_lineEdit_interassetegole_editingFinished();
    void on_lineEdit_spessoretegole_editingFinished();
    void on_lineEdit_raggiocoppo_editingFinished();
    void on_checkBox_coppisuperiori_clicked(bool checked);
    void on_checkBox_coppiinferiori_clicked(bool checked);
    void on_checkBox_generategole_clicked(bool checked);
    void on_checkBox_arrotonda_clicked(bool checked);
    void on_checkBox_raggruppa_clicked(bool checked);
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    void salvaImpostazioni() const;
    void mostraValori();
    // How many elements the current values make, counted in full width.
    double contaElementi() const;

    // The geometry (dialogrooftiles_copertura.cpp).
    void creaCopertura();
    void creaTegole();
    // A vertex of a flat tile: x, plan distance up the slope, height.
    struct Vertice {
        double x, d, h;
    };
    CTipoSolSpezRec* creaTegola(const QList<Vertice>& vertici) const;
    void finisciTegola(CTipoSolSpezRec* tegola, double quota);
    bool creaCoppoSuperiore(double x, double d, double z);
    bool creaCoppoInferiore(double x, double d, double z);
    bool creaCoppoSuperioreCorto(double x, double d, double z, double lunghezza);
    bool creaCoppoInferioreCorto(double x, double d, double z, double lunghezza);
    // One curved tile: a half cone of 2 rows of 9 nodes, from the angle `inizio`, its
    // radius growing by `variazione` from the lower end to the upper one.
    void creaCoppo(double x, double d, double z, double lunghezza, double inizio, double variazione);

    Ui::DialogRoofTiles* ui;
    Parametri m_par;
    Derivati m_der;
    CTipoMateriale* m_materiale = nullptr;
};

#endif // DIALOGROOFTILES_H
