// The size of a raster image taken from the 3D view, asked before it is made. Four linked
// ways recompute each other as the user types: the real size of the framed area, the
// size in print, the pixel count and the resolution. On OK the values become the main
// window's image settings (the starting values of the next opening) and, when the
// render viewer is open, its image size.
#ifndef DIALOGSETIMAGE_H
#define DIALOGSETIMAGE_H

#include <QDialog>

class MainWindow;
class OSPRayViewerMain;
class QLineEdit;
namespace Ui {
class DialogSetImage;
}

class DialogSetImage : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window: source of the settings, the formatters, the camera,
    // the scale and the 3D view's aspect.
    explicit DialogSetImage(QWidget* parent);
    ~DialogSetImage() override;

    bool sfondoTrasparente() const;
    int pixelX() const { return m_pixelX; }
    int pixelY() const { return m_pixelY; }
    // The real size in centimetres of the area the image frames, and its resolution.
    double dimensioneX() const { return m_realeX; }
    double dimensioneY() const { return m_realeY; }
    int risoluzione() const { return m_risoluzione; }

private Q_SLOTS:
    void on_lineEdit_dimensioneX_editingFinished();
    void on_lineEdit_dimensioneY_editingFinished();
    void on_lineEdit_pixelX_editingFinished();
    void on_lineEdit_pixelY_editingFinished();
    void on_lineEdit_risoluzione_editingFinished();
    void on_comboBox_risoluzione_activated(int index);
    void on_buttonBox_accepted();
    void on_lineEdit_scalastampa_editingFinished();
    void on_lineEdit_dimensioneX_stampa_editingFinished();
    void on_lineEdit_dimensioneY_stampa_editingFinished();
    void on_checkBox_clicked(bool checked);

private:
    double aspettoVista3D() const;
    int pixelDaReale(double reale) const;
    double realeDaPixel(int pixel) const;
    void leggiReale(QLineEdit* campo, double& reale, int& pixel, QLineEdit* campoPixel);
    void leggiPixel(QLineEdit* campo, int& pixel, double& reale, QLineEdit* campoReale);
    void leggiStampa(QLineEdit* campo, double& lato, double& altroLato, QLineEdit* campoAltro);
    void aggiornaDimensioniStampa();
    void passoStampaComune();
    void mostraPixel();
    void mostraReali();
    void mostraMegapixel();

    Ui::DialogSetImage* ui;
    MainWindow* m_win;
    OSPRayViewerMain* m_viewer = nullptr;
    double m_scalaNaturale = 1;
    double m_realeX = 0;
    double m_realeY = 0;
    double m_stampaX = 0;
    double m_stampaY = 0;
    int m_pixelX = 0;
    int m_pixelY = 0;
    int m_risoluzione = 0;
    bool m_valido = true;
    bool m_collegati = true;
    double m_scalaStampa = 1;
};

#endif // DIALOGSETIMAGE_H
