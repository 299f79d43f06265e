#pragma once
#include <QColor>
#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QTabWidget;
class QWidget;

// The camera's settings. The fields labelled Y hold the view's Z and those labelled Z
// its Y, as the status line writes them.
class DialogCameraSettings : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCameraSettings(QWidget *parent = nullptr);

    // camera: eye x, y, z; observed x, y, z; up x, y, z; near; far.
    void setValues(float fieldWidth, float fieldOfView, const float camera[11], const QColor &colore,
                   bool prospettiva);

    float cameraX() const;
    float cameraY() const;
    float cameraZ() const;
    float osservatoX() const;
    float osservatoY() const;
    float osservatoZ() const;
    float distanzaMinima() const;
    float distanzaMassima() const;
    float angoloDiCampo() const;
    float ampiezzaCampo() const;
    QColor colore() const { return coloreScelto; }
    bool isProspettiva() const;

private slots:
    void on_pushButtonBackGroundColor_clicked();
    void on_buttonBox_accepted();

private:
    void mostraColore(const QColor &c);

    QDialogButtonBox *buttonBox;
    QLineEdit *camerax;
    QLineEdit *cameray;
    QLineEdit *cameraz;
    QLineEdit *osservatox;
    QLineEdit *osservatoy;
    QLineEdit *osservatoz;
    QLineEdit *distanzaminima;
    QLineEdit *distanzamassima;
    QTabWidget *tabWidget;
    QWidget *tabProspettiva;
    QWidget *tabassonometria;
    QLineEdit *angolodicampo;
    QLineEdit *ampiezzacampo;
    QWidget *colorewidget;
    QColor coloreScelto;
};
