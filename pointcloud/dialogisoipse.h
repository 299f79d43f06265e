// "Parametri Isoipse": the contour lines of a cloud, traced level by level from about
// its lowest point to its highest as section polylines, every n-th level a main line
// with a thicker pen; optionally raised into 3D strips and grouped into one object, all
// as one undo step "Isoipse".
#ifndef DIALOGISOIPSE_H
#define DIALOGISOIPSE_H

#include <QDialog>

class CTipoCloudRec;
class MainWindow;
namespace Ui {
class DialogIsoipse;
}

class DialogIsoipse : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSpessorePrincipale = 3;
    static constexpr int kSpessoreIntermedia = 1;

    // `parent` is the main window.
    explicit DialogIsoipse(QWidget* parent);
    ~DialogIsoipse() override;

    // The cloud is the first element of the window's selection; the vertex distances
    // come from its points.
    void initDialog();
    // Traces every level of `cloud` into its poligoniSezione, bottom level first; the
    // cloud's section height and thickness are as they were afterwards.
    void creaIsoipse(CTipoCloudRec* cloud);
    // Whether a level is a main line: its nearest whole number is a multiple of the
    // main spacing; with no spacing (below one half) no level is.
    static bool livelloPrincipale(double livello, long spaziatura);

private Q_SLOTS:
    void on_lineEdit_intervallo_editingFinished();
    void on_lineEdit_spessoresezione_editingFinished();
    void on_lineEdit_distanzaminima_editingFinished();
    void on_lineEdit_distanzamassima_editingFinished();
    void on_buttonBox_accepted();

private:
    // Reads a field in 0.01 .. 1e99 into `valore`, which stays as it was on failure.
    bool leggi(class QLineEdit* campo, double& valore);

    Ui::DialogIsoipse* ui;
    MainWindow* m_win;
    double m_intervallo = 100;
    int m_n = 5;
    double m_distanzaMax = 50;
    double m_distanzaMin = 2;
    bool m_raggruppa = true;
    double m_spessore = 5;
    CTipoCloudRec* m_cloud = nullptr;
    bool m_valido = true;
    bool m_3D = false;
    int m_livelliBarra = 0;
};

#endif // DIALOGISOIPSE_H
