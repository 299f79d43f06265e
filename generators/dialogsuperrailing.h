// The railing generator: from a length, a height, an inclination and the sizes of its
// members it builds one straight railing of walls used as bars (handrail, two rails,
// posts, verticals and inclined bands), always grouped into one object "Railing".
#ifndef DIALOGSUPERRAILING_H
#define DIALOGSUPERRAILING_H

#include "generators/dialoggeneratore.h"

class CTipoMateriale;
class CTipoMurRec;
class QDataStream;
namespace Ui {
class DialogSuperRailing;
}

class DialogSuperRailing : public DialogGeneratore
{
    Q_OBJECT

public:
    // The settings record; the built-in values are those of a first opening. Lengths in
    // cm, the angle in degrees.
    struct Parametri {
        double lunghezza = 300;          // D
        double altezza = 80;             // A
        double correnteSuperiore = 19;   // B, from A down to the top of the upper rail
        double correnteInferiore = 10;   // C, base of the lower rail
        double interasseVerticali = 10;  // F, 0: no verticals
        double interasseInclinati = 0;   // H, 0: no inclined bands
        double larghezzaCorrimano = 5;   // J
        double altezzaCorrimano = 4;     // K
        double dimensioneMontanti = 3;   // N
        qint32 numeroMontanti = 3;       // n
        double larghezzaCorrente = 2;    // L
        double altezzaCorrente = 2;      // M
        double dimensioneVerticali = 2;  // G
        double dimensioneInclinati = 22; // I
        double angolo = 0;               // E
        // Positions in the main window's material table, 0 for none: the railing's and
        // the handrail's.
        qint32 materialeRinghiera = 0;
        qint32 materialeCorrimano = 0;

        // Into a staging copy: false, leaving this unchanged, for a record cut short or
        // holding a length or angle outside its field. The post count is held to the
        // spin box's range; a material index the table no longer has reads as none.
        bool leggi(QDataStream& in, int voci);
        void scrivi(QDataStream& out) const;
    };

    static constexpr int kMinimoMontanti = 2;
    static constexpr int kMassimoMontanti = 99;

    explicit DialogSuperRailing(QWidget* parent);
    ~DialogSuperRailing() override;

    const Parametri& parametri() const { return m_par; }

private Q_SLOTS:
    void on_lineEdit_altezzza_editingFinished();
    void on_lineEdit_correntesuperiore_editingFinished();
    void on_lineEdit_correnteinferiore_editingFinished();
    void on_lineEdit_lunghezza_editingFinished();
    void on_lineEdit_angolo_editingFinished();
    void on_lineEdit_interasseverticali_editingFinished();
    void on_lineEdit_dimensioniverticali_editingFinished();
    void on_lineEdit_interasseinclinati_editingFinished();
    void on_lineEdit_dimensioneinclinati_editingFinished();
    void on_lineEdit_larghezzazorrimano_editingFinished();
    void on_lineEdit_altezzacorrimano_editingFinished();
    void on_lineEdit_larghezzacorrrente_editingFinished();
    void on_lineEdit_sltezzzacorrente_editingFinished();
    void on_lineEdit_dimensionemontanti_editingFinished();
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    void salvaImpostazioni() const;
    void mostraValori();
    // How many bars the current values make, counted in full width.
    double contaBarre() const;
    // The bars, in list order (dialogsuperrailing_ringhiera.cpp).
    void creaRinghiera();
    // A bar copied from `modello` (the default wall when null) on the current floor.
    CTipoMurRec* nuovaBarra(CTipoMurRec* modello) const;
    // Axis from x0 to x1, its size across (each thickness entry half of it), a height at
    // both ends, base elevations at both ends and all five materials.
    static void disponi(CTipoMurRec* barra, double x0, double x1, double dimensione, double altezza, double quota0,
                        double quota1, CTipoMateriale* materiale);
    void finisci(CTipoMurRec* barra);

    Ui::DialogSuperRailing* ui;
    Parametri m_par;
};

#endif // DIALOGSUPERRAILING_H
