// The floor-and-roof generator: a timber structure of main beams, joists and upper
// elements over a rectangle of the current floor, following a slope, in one of two
// layouts; one undo step "Floor and Roof" removes all it made.
#ifndef DIALOGFLOORANDROOF_H
#define DIALOGFLOORANDROOF_H

#include "generators/generatorestruttura.h"
#include "generators/dialoggeneratore.h"

class QDataStream;
namespace Ui {
class DialogFloorAndRoof;
}

class DialogFloorAndRoof : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogFloorAndRoof(QWidget* parent);
    ~DialogFloorAndRoof() override;

    const ParametriStruttura& parametri() const { return m_p; }
    bool raggruppa() const { return m_raggruppa; }

private Q_SLOTS:
    void on_lineEdit_larghezza_editingFinished();
    void on_lineEdit_lunghezza_editingFinished();
    void on_lineEdit_interasssetravi_editingFinished();
    void on_lineEdit_basetravi_editingFinished();
    void on_lineEdit_altezzatravi_editingFinished();
    void on_lineEdit_interassesuperiori_editingFinished();
    void on_lineEdit_basesuperiori_editingFinished();
    void on_lineEdit_altezzasuperiori_editingFinished();
    void on_lineEdit_angolo_editingFinished();
    void on_lineEdit_interassetravicelli_editingFinished();
    void on_lineEdit_basetravicelli_editingFinished();
    void on_lineEdit_altezzatravicelli_editingFinished();
    void on_buttonBox_accepted();

private:
    void leggiImpostazioni();
    // Into a staging copy: false, leaving the members alone, for a record cut short or
    // holding a number that is not one.
    bool leggiDati(QDataStream& in);
    void salvaImpostazioni() const;
    void mostraValori();
    void riempiMateriali();
    CTipoMateriale* materialeDellaTabella(int indice) const;
    void lunghezza(QLineEdit* campo, double& parametro);

    void generaStruttura();
    void generaStrutturaRuotata();

    Ui::DialogFloorAndRoof* ui;
    ParametriStruttura m_p;
    bool m_raggruppa = true;
};

#endif // DIALOGFLOORANDROOF_H
