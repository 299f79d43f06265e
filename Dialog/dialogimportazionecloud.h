// The options of the point-cloud import: the least distance between kept points (the
// main window's element parameters keep it, in centimetres), the unit of the files'
// coordinates, centring the cloud, and colours of 8 bits a channel.
#ifndef DIALOGIMPORTAZIONECLOUD_H
#define DIALOGIMPORTAZIONECLOUD_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogImportazioneCloud;
}

class DialogImportazioneCloud : public QDialog
{
    Q_OBJECT

public:
    // The units of the coordinates, in the order of the unit list.
    enum UnitaCloud : int {
        kMillimetri = 0,
        kCentimetri = 1,
        kMetri = 2,
        kPollici = 3,
        kPiedi = 4,
        kUtente = 5
    };

    // `parent` is the main window, whose least distance the dialog shows and edits.
    explicit DialogImportazioneCloud(QWidget* parent);
    ~DialogImportazioneCloud() override;

    void setUM(int index);
    int indiceUM() const;
    bool centra() const;
    bool colore8bit() const;
    // Centimetres in one unit of the chosen coordinates: the user's unit is the one of
    // the window's length formatter; 1 for no choice or no window.
    qreal fattoreUM() const;
    static qreal fattoreUM(int index, qreal fattoreUtente);

private Q_SLOTS:
    void on_lineEdit_editingFinished();
    void on_buttonBox_accepted();

private:
    // The typed distance into the window's parameters; false when it does not read.
    bool registraDistanza();

    Ui::DialogImportazioneCloud* ui;
    MainWindow* win;
};

#endif // DIALOGIMPORTAZIONECLOUD_H
