// "Posizione Sole": a place (its latitude), a date, an hour and where north lies on the
// plan; shows sunrise, sunset and the day's length, and turns them into a directional
// light shining from the sun. Everything it edits lives in the main window (its sun
// parameters and its table of places), so the sun animation and the documents see it.
#ifndef DIALOGPOSIZIONESOLE_H
#define DIALOGPOSIZIONESOLE_H

#include "core/corsosole.h"

#include <QDialog>

class CTipoLuceRec;
class MainWindow;
class QAbstractButton;
namespace Ui {
class DialogPosizioneSole;
}

class DialogPosizioneSole : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window; the dialog is filled from it at once.
    explicit DialogPosizioneSole(QWidget* parent);
    ~DialogPosizioneSole() override;

    // Fills every field from the main window's parameters.
    void impostaValori();
    // Recomputes the sun for the shown date and the current latitude and shows the hours.
    void calcolaDatiSole();
    // Stores the edited values in the main window; false, storing nothing, when the
    // latitude field does not read.
    bool leggiValori();
    // A new directional light on the overlay layer shining from the computed sun; null
    // when the latitude is 0.
    CTipoLuceRec* creaLuceSolare();

    // The last computation.
    double declinazioneGradi() const { return m_declinazioneGradi; }
    const corsoSole::AlbaTramonto& albaTramonto() const { return m_albaTramonto; }

private Q_SLOTS:
    void on_comboBox_localita_currentIndexChanged(int index);
    void on_dial_direzione_valueChanged(int value);
    void on_pushButton_piu_clicked();
    void on_pushButton_meno_clicked();
    void on_pushButton_modifica_clicked();
    void on_lineEdit_latitudine_editingFinished();
    void on_spinBox_giorno_valueChanged(int);
    void on_spinBox_ora_valueChanged(int value);
    void on_spinBox_minuto_valueChanged(int value);
    void on_comboBox_mese_activated(int index);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // Shows place `indice` and makes its latitude the working one; an index outside the
    // table shows no place and changes nothing.
    void applicaLocalita(int indice);
    // The current place's index, or -1 when the selector shows none of the table.
    int indiceLocalitaCorrente() const;
    bool leggiLatitudine(qreal& latitudine);

    Ui::DialogPosizioneSole* ui;
    MainWindow* m_win;
    bool m_latitudineValida = true;
    double m_declinazioneGradi = 0;
    corsoSole::AlbaTramonto m_albaTramonto;
};

#endif // DIALOGPOSIZIONESOLE_H
