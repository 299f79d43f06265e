// Edits the parameters a parametric window or door frame is generated from: the
// cross-sections of the outer frame, of the vertical and of the horizontal members, the
// number of leaves and of parts stacked vertically. The fields change a copy of the
// values; OK writes them into the frame record, Cancel leaves the record as it was. The
// dialog builds nothing: its caller regenerates the frames.
#ifndef DIALOGPARAMETRIINFISSI_H
#define DIALOGPARAMETRIINFISSI_H

#include <QDialog>
#include <QRectF>

class CTipoInfissoRec;
class MainWindow;
class QLineEdit;
namespace Ui {
class DialogParametriInfissi;
}

class DialogParametriInfissi : public QDialog
{
    Q_OBJECT

public:
    // `infisso` is the caller's and must outlive the dialog.
    DialogParametriInfissi(CTipoInfissoRec* infisso, QWidget* parent);
    ~DialogParametriInfissi() override;

    // The values as edited so far (what OK writes).
    QRectF sezioneLaterale() const { return m_sezioneLaterale; }
    QRectF sezioneCentrale() const { return m_sezioneCentrale; }
    QRectF sezioneOrizzontale() const { return m_sezioneOrizzontale; }
    int numeroAnte() const { return m_numeroAnte; }
    int numeroVerticali() const { return m_numeroVerticali; }

private Q_SLOTS:
    void on_lineEdit_baseesterno_editingFinished();
    void on_lineEdit_altezzaesterno_editingFinished();
    void on_lineEdit_baseverticali_editingFinished();
    void on_lineEdit_altezzaeverticali_editingFinished();
    void on_lineEdit_baseorizzontali_editingFinished();
    void on_lineEdit_altezzaorizzontali_editingFinished();
    void on_spinBox_numeroante_valueChanged(int valore);
    void on_spinBox_numelementiorizzontali_valueChanged(int valore);
    void on_buttonBox_accepted();

private:
    // The six section fields in pairs, Base then Altezza: outer frame, vertical members,
    // horizontal members.
    QLineEdit* campo(int indice) const;
    QRectF& sezione(int indice);
    // Reads field `indice` into the copy; false (with the formatter's message, the copy
    // unchanged) when it cannot be read.
    bool leggiCampo(int indice);

    CTipoInfissoRec* m_infisso;
    Ui::DialogParametriInfissi* ui;
    bool m_inputValido = true;
    MainWindow* m_win;
    QRectF m_sezioneLaterale;
    QRectF m_sezioneCentrale;
    QRectF m_sezioneOrizzontale;
    int m_numeroAnte = 1;
    int m_numeroVerticali = 1;
};

#endif // DIALOGPARAMETRIINFISSI_H
