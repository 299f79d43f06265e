// The "Preferenze" dialog: background colour, automatic save, undo levels, backups,
// grid, work area, arrow-key step, side of the properties panel and the display and
// input switches of the main window. It works on copies filled when it is built and
// writes them back at OK; the operation count, the autosave minutes, the maximum
// backups and the undo levels act on the window at once.
#ifndef DIALOGPREFERENCE_H
#define DIALOGPREFERENCE_H

#include <QColor>
#include <QDialog>

#include "core/globaliunit.h"

class MainWindow;
class QLineEdit;

namespace Ui {
class DialogPreference;
}

class DialogPreference : public QDialog
{
    Q_OBJECT

public:
    // The dialog edits the preferences of `parent`.
    explicit DialogPreference(MainWindow* parent);
    ~DialogPreference() override;

public Q_SLOTS:
    // Applies the copies when every field holds a valid value; otherwise says so, keeps
    // the dialog open and puts the focus on the first wrong field.
    void on_buttonBox_accepted();
    void on_checkBox_attivasalvataggioautomatico_stateChanged(int state);
    // Asks first: a new limit clears the undo history. Declined, the combo goes back.
    void on_comboBox_numeroivelli_currentIndexChanged(int index);
    void on_lineEdit_altezzaarea_editingFinished();
    void on_lineEdit_larghezzaarea_editingFinished();
    void on_lineEdit_centrodisegnox_editingFinished();
    void on_lineEdit_centrodisegnoy_editingFinished();
    void on_lineEdit_maxBackup_editingFinished();
    void on_lineEdit_numerooperazioni_editingFinished();
    void on_lineEdit_tempo_editingFinished();
    void on_lineEdit_passogrigliax_editingFinished();
    void on_lineEdit_passogrigliay_editingFinished();
    void on_lineEdit_passotraslazione_editingFinished();
    // The work area around what is visible on every floor, with half its size as margin.
    void on_pushButton_calculate_workArea_clicked();
    // The preference reset; the fields are not refilled.
    void on_pushButton_clicked();
    void on_pushButton_sfoglia_clicked();
    void on_sceltaColore_clicked();

private:
    // A length that must stay above zero: grid steps, area sizes, the arrow step.
    void leggiLunghezzaPositiva(QLineEdit* campo, qreal& copia);
    // A coordinate of the drawing centre.
    void leggiCoordinata(QLineEdit* campo, qreal& copia);
    // Records whether `campo` last held a valid value.
    void segnaCampo(QLineEdit* campo, bool valido);
    // The first enabled field, in the form's order, whose last check failed; null when none.
    QLineEdit* primoCampoErrato() const;
    void applica();

    Ui::DialogPreference* ui;
    MainWindow* win;
    QColor m_colore;
    qreal m_larghezzaArea = 0;
    qreal m_altezzaArea = 0;
    qreal m_centroX = 0;
    qreal m_centroY = 0;  // Y up, as the user reads it
    qreal m_passoFreccia = 0;
    qreal m_passoX = 0;
    qreal m_passoY = 0;
    int m_livelliAnnulla = 0;  // 0: unlimited
    // The entry shown before the latest choice, for a declined change of the levels.
    int m_indiceLivelli = -1;
    QList<QLineEdit*> m_campiErrati;
};

#endif // DIALOGPREFERENCE_H
