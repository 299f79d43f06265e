// The plan parameters: the height that parts low walls (drawn in projection) from walls
// drawn in section, what doors and windows show of themselves, and from which scale the
// layer build-ups of walls are drawn on screen and in print.
#ifndef DIALOGPARAMPIANTE_H
#define DIALOGPARAMPIANTE_H

#include <QDialog>

class MainWindow;

namespace Ui {
class DialogParamPiante;
}

class DialogParamPiante : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose parameters the dialog edits.
    explicit DialogParamPiante(QWidget* parent);
    ~DialogParamPiante() override;

    // The scale denominator an entry of the scale list stands for.
    static int denominatoreScala(int voce);

public Q_SLOTS:
    void on_buttonBox_accepted();
    void on_comboScalaminima_activated(int index);

private:
    // Every door and window of every floor shows its labels as the parameters now say.
    void ricostruisciEtichetteAperture();

    Ui::DialogParamPiante* ui;
    MainWindow* win;
};

#endif // DIALOGPARAMPIANTE_H
