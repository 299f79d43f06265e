// "Estrai poligonii": the two distances that steer the tracing of a cloud's section into
// polylines, which OK traces and groups into one object as one undo step.
#ifndef DIALOGCLOUDPOLIGONI_H
#define DIALOGCLOUDPOLIGONI_H

#include <QDialog>

class CTipoCloudRec;
class MainWindow;
namespace Ui {
class DialogCloudPoligoni;
}

class DialogCloudPoligoni : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit DialogCloudPoligoni(QWidget* parent);
    ~DialogCloudPoligoni() override;

    // The cloud is the first element of the window's selection; its default distances
    // are computed from its points and shown.
    void InitDialog();
    // The command behind the cloud page's button and the menu: with exactly one cloud
    // selected, the dialog set up and run; otherwise "Seleziona una nuvola di punti".
    static void esegui(MainWindow* win);

private Q_SLOTS:
    void on_lineEdit_distanzamassima_editingFinished();
    void on_lineEdit_distanzaminima_editingFinished();
    void on_buttonBox_accepted();

private:
    Ui::DialogCloudPoligoni* ui;
    bool m_valido = true;
    double m_distanzaMax = 0;
    double m_distanzaMin = 0;
    CTipoCloudRec* m_cloud = nullptr;
    MainWindow* m_win;
};

#endif // DIALOGCLOUDPOLIGONI_H
