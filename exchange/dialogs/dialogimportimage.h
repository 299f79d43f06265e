// Asks at which resolution (dots per inch) and at which reference scale a raster image
// stands for the drawing: for a picture placed on the plan, and for the current floor
// exported as an image, where it also shows the pixel size and the memory of the image
// that will be written.
#ifndef DIALOGIMPORTIMAGE_H
#define DIALOGIMPORTIMAGE_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogImportImage;
}

class DialogImportImage : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window; `risoluzione` in dpi (outside 1 to 99999 it opens as
    // 72), `scalaRif` the denominator of the reference scale; `larghezza` and `altezza`
    // the size in centimetres of the area to be imaged, 0 when there is none.
    DialogImportImage(QWidget* parent, double risoluzione, double scalaRif, double larghezza = 0,
                      double altezza = 0);
    ~DialogImportImage() override;

    // The values OK accepted (an expression typed gives its value); before OK, those the
    // dialog opened with.
    double getRes() const { return m_risoluzione; }
    double getScalaRef() const { return m_scalaRif; }

private Q_SLOTS:
    void on_buttonBox_accepted();
    void on_comboBox_risoluzione_currentTextChanged(const QString& text);
    void on_comboBox_scala_rif_currentTextChanged(const QString& text);

private:
    void aggiornaDimensioni(double risoluzione, double scala);

    Ui::DialogImportImage* ui;
    MainWindow* m_win;
    double m_larghezza;
    double m_altezza;
    double m_risoluzione;
    double m_scalaRif;
};

#endif // DIALOGIMPORTIMAGE_H
