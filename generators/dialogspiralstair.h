// The spiral stair generator: dimensions, materials and options of a helical stair about
// the floor's origin, kept from one opening to the next; OK builds the stair (treads,
// risers, structure slab, pole, railing and plan symbols) as one undo step.
#ifndef DIALOGSPIRALSTAIR_H
#define DIALOGSPIRALSTAIR_H

#include "generators/dialoggeneratore.h"

#include <QPointF>

class CTipoMateriale;
class CTipoMeshRec;
class CTipoSolSpezRec;
class QDataStream;
namespace Ui {
class DialogSpiralStair;
}

class DialogSpiralStair : public DialogGeneratore
{
    Q_OBJECT

public:
    // The settings record's values; the built-in ones are those of a first opening.
    struct Parametri {
        double raggioInterno = 10;             // cm
        double raggioEsterno = 90;             // cm
        double angoloIniziale = 0;             // degrees
        double angoloFinale = 360;             // degrees
        double dislivello = 300;               // cm, floor to top
        double altezzaPalo = 380;              // cm; 0.001 or less: no pole
        qint32 numeroPedate = 16;
        double spessoreRivestimento = 3;       // cm
        double aggettoRivestimento = 3;        // cm
        double spessoreSoletta = 12;           // cm
        double diametroCorrimano = 8;          // cm
        double diametroElementiVerticali = 4;  // cm
        double altezzaRinghiera = 80;          // cm
        bool orario = true;
        bool bordiArrotondati = true;
        bool raggruppaOggetto = true;
    };

    explicit DialogSpiralStair(QWidget* parent);
    ~DialogSpiralStair() override;

    // The values the next run uses.
    Parametri& parametri() { return m_par; }
    // Subdivisions per tread of the latest run.
    qint16 suddivisioni() const { return m_suddivisioni; }

    // The settings record: format number, values, the three combos' rows.
    void serialize(QDataStream& out) const;
    // False, changing nothing, for a record cut short or holding a value outside its
    // field; a material row outside the table leaves that material unset.
    bool deserialize(QDataStream& in);

    // Builds the stair on the current floor into the run's list. False, having made
    // nothing and told the user, for values that cannot make a stair or a run too large.
    bool creaScala();

private Q_SLOTS:
    void on_buttonBox_accepted();
    void on_lineEdit_raggiointerno_editingFinished();
    void on_lineEdit_raggioesterno_editingFinished();
    void on_lineEdit_angoloiniziale_editingFinished();
    void on_lineEdit_angolofinale_editingFinished();
    void on_lineEdit_dislivello_editingFinished();
    void on_lineEdit_altezzapalo_editingFinished();
    void on_lineEdit_spessoresoletta_editingFinished();
    void on_lineEdit_numeropedate_editingFinished();
    void on_lineEdit_spessorerivestimento_editingFinished();
    void on_lineEdit_aggettorivestimento_editingFinished();
    void on_lineEdit_altezza_editingFinished();
    void on_lineEdit_diametrocorrimano_editingFinished();
    void on_lineEdit_diametroelementiverticali_editingFinished();
    void on_checkBox_clicked(bool checked);
    void on_checkBox_raggruppaoggetto_clicked(bool checked);
    void on_radioButton_orario_clicked();
    void on_radioButton_antiorario_clicked();

private:
    struct Derivati;
    struct MaterialiScala {
        CTipoMateriale* pedate = nullptr;
        CTipoMateriale* struttura = nullptr;
        CTipoMateriale* ringhiera = nullptr;
    };

    void leggiImpostazioni();
    void salvaImpostazioni() const;
    void mostraValori();

    // The elements of the stair, in the order they are made (dialogspiralstair_scala.cpp).
    void creaPedate(const Derivati& d, const MaterialiScala& mat);
    void creaAlzate(const Derivati& d, const MaterialiScala& mat);
    void creaSoletta(const Derivati& d, const MaterialiScala& mat);
    void creaPalo(const Derivati& d, const MaterialiScala& mat);
    void creaRinghiera(const Derivati& d, const MaterialiScala& mat);
    void creaSimboli(const Derivati& d);
    // How many elements the values make, counted in full width.
    double conteggioElementi(const Derivati& d) const;

    CTipoSolSpezRec* nuovoPoligono() const;
    CTipoMeshRec* nuovaMesh(double quota, int nodix, int nodiy, int punti) const;
    // The common finish: grips, outline, stacking, materials, the run's list, the 3D
    // entity at once when ungrouped (not for plan symbols), selectable and movable.
    void finisciPoligono(CTipoSolSpezRec* p, CTipoMateriale* materiale, bool in3D);
    void finisciMesh(CTipoMeshRec* mesh, CTipoMateriale* materiale);

    Ui::DialogSpiralStair* ui;
    Parametri m_par;
    qint16 m_suddivisioni = 5;
    CTipoMateriale* materialeStruttura = nullptr;
    CTipoMateriale* materialeRinghiera = nullptr;
    CTipoMateriale* materialePedate = nullptr;
};

#endif // DIALOGSPIRALSTAIR_H
