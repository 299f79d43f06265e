// "Modifica contrasto": the brightness and contrast of the selected picture. The picture
// is shown as it is and as it would become; OK lays the adjusted picture over it as a new
// element, in one undo entry, leaving the original as it was.
#ifndef DIALOGCONTRASTO_H
#define DIALOGCONTRASTO_H

#include <QDialog>

namespace Ui {
class DialogContrasto;
}

class CTipoPixmapRec;
class MainWindow;
class QGraphicsPixmapItem;
class QGraphicsScene;

class DialogContrasto : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose selected picture is adjusted.
    explicit DialogContrasto(QWidget* parent = nullptr);
    ~DialogContrasto() override;

    // Takes the first selected item as the picture and fills both previews; a selection
    // that is not a picture leaves them empty and OK adds nothing.
    void initDialog();
    // The modified preview from the unchanged one: contrast first, then brightness.
    void modificaImmagine();

    // The contrast factor of a slider position 0..199: the position / 100 up to 1, then
    // 1 / (2 - position / 100), so that the slider's middle keeps the picture.
    static qreal fattoreContrasto(int posizione);
    // The lightness offset of a slider position 0..300.
    static int offsetLuminosita(int posizione);

public Q_SLOTS:
    void on_horizontalSlider_sliderReleased();
    void on_horizontalSlider_luminosita_sliderReleased();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_buttonBox_accepted();

private:
    // Both views at the zoom of `m_passiZoom` steps of the square root of 2: counted in
    // steps, so that as many steps back return exactly to the start.
    void applicaZoom();

    Ui::DialogContrasto* ui;
    MainWindow* m_win = nullptr;
    CTipoPixmapRec* m_immagine = nullptr;
    QGraphicsScene* m_scenaOriginale = nullptr;
    QGraphicsScene* m_scenaModificata = nullptr;
    QGraphicsPixmapItem* m_anteprimaOriginale = nullptr;
    QGraphicsPixmapItem* m_anteprimaModificata = nullptr;
    int m_passiZoom = 0;
};

#endif // DIALOGCONTRASTO_H
