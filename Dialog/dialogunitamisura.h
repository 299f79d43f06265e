// The units lengths and areas are shown and typed in, and the user's own unit of
// length. OK applies the choice to the main window's formatters; Save applies it and
// writes it to the unit settings file, which the next start reads back.
#ifndef DIALOGUNITAMISURA_H
#define DIALOGUNITAMISURA_H

#include <QDialog>

class QAbstractButton;
class MainWindow;
struct ParametriUnitaMisura;

namespace Ui {
class DialogUnitaMisura;
}

class DialogUnitaMisura : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit DialogUnitaMisura(QWidget* parent);
    ~DialogUnitaMisura() override;

    // The length unit or its decimals differ from those at opening.
    bool needUpdateDimension() const;
    // Applies the choice and writes the unit settings file; false, with a message, when
    // the user-unit length is not valid or the file could not be written.
    bool salvaParametriDefault();

public slots:
    // An invalid user-unit length keeps the dialog open and applies nothing.
    void accept() override;

private slots:
    void on_comboBoxLunghezza_currentIndexChanged(int index);
    void on_comboBoxArea_currentIndexChanged(int index);
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_lineEdit_lunghezzaum_editingFinished();

private:
    // The user-unit length parsed (the formatter tells what it refuses).
    bool leggiLunghezzaUtente(double& lunghezza);
    // The choice applied to the main window; false when the user-unit length is refused.
    bool applica();

    Ui::DialogUnitaMisura* ui;
    MainWindow* m_win = nullptr;
    bool minputOK = true;
    double lunghUnitaMisuraUtente = 1;
    int indexUnitaDiMisuraPrecedente = 0;
    int indexNumeroDecimaliPrecedente = 0;
};

#endif // DIALOGUNITAMISURA_H
