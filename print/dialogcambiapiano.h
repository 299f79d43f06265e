// Shows another floor in a placed picture, keeping the picture's place and scale.
#ifndef DIALOGCAMBIAPIANO_H
#define DIALOGCAMBIAPIANO_H

#include <QDialog>

class MainWindow;
class PictureGraphicsItem;

namespace Ui {
class DialogCambiaPiano;
}

class DialogCambiaPiano : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the print-layout window.
    DialogCambiaPiano(QWidget* parent, MainWindow* win);
    ~DialogCambiaPiano() override;

    // The picture whose floor changes; its floor's name is shown. Called before exec().
    void impostaPianoSelezionato(PictureGraphicsItem* picture);

    int indicePianoScelto = 0;

private slots:
    void on_comboBoxPiani_activated(int index);
    void on_buttonBox_accepted();

private:
    Ui::DialogCambiaPiano* ui;
    MainWindow* m_win = nullptr;
    PictureGraphicsItem* pictureSelezionata = nullptr;
};

#endif // DIALOGCAMBIAPIANO_H
