// The bucket-fill preferences: how the bucket finds its region (a click with a search
// radius, a rectangle drawn with the mouse, or either) and what it builds on high walls.
// They live in the main window's parameters for this session only.
#ifndef DIALOGPARAMETRISECCHIELLO_H
#define DIALOGPARAMETRISECCHIELLO_H

#include <QDialog>

class MainWindow;

namespace Ui {
class DialogParametriSecchiello;
}

class DialogParametriSecchiello : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose bucket preferences the dialog edits.
    explicit DialogParametriSecchiello(QWidget* parent);
    ~DialogParametriSecchiello() override;

public Q_SLOTS:
    void on_radioButton_singoloclick_clicked(bool checked);
    void on_radioButton_rettangoloinclusione_clicked(bool checked);
    void on_radioButton_entrambi_clicked(bool checked);
    void on_checkBox_generapoligono_toggled(bool checked);
    void on_checkBox_generasolaio_toggled(bool checked);
    void on_lineEdit_raggio_editingFinished();
    void on_buttonBox_accepted();

private:
    // The rectangle alone needs no radius.
    void mostraRaggio(bool visibile);
    // Reads the radius field; false, after the formatter told the user, when it is bad.
    bool leggiRaggio();

    Ui::DialogParametriSecchiello* ui;
    MainWindow* win;
    int m_modo = 0;
    qreal m_raggio = 0;
    bool m_raggioValido = true;
    bool m_generaSolaio = false;
    bool m_generaPoligono = false;
};

#endif // DIALOGPARAMETRISECCHIELLO_H
