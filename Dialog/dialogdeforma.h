// Asks the three factors of a deformation (a scale along the axes) and its reference:
// the origin in use (0), a click of the mouse (1) or the centre of the selection (2).
// All three factors 1 is no deformation; a factor 0 could not be undone: both refused.
#ifndef DIALOGDEFORMA_H
#define DIALOGDEFORMA_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogDeforma;
}

class DialogDeforma : public QDialog
{
    Q_OBJECT

public:
    DialogDeforma(QWidget* parent, bool isLocal, bool noSelection);
    ~DialogDeforma() override;

    qreal coef_X() const { return m_x; }
    qreal coef_Y() const { return m_y; }
    qreal coef_Z() const { return m_z; }
    bool isLocal() const { return m_locale; }
    int tipoDef() const;
    // The whole-drawing form: no click reference.
    void disableClickMouse();

    // Ids of the reference choices.
    enum Riferimento { kOrigine = 0, kClickMouse = 1, kBaricentro = 2 };

private Q_SLOTS:
    void on_pushButton_ruota_clicked();

private:
    Ui::DialogDeforma* ui;
    MainWindow* m_win;
    qreal m_x = 1;
    qreal m_y = 1;
    qreal m_z = 1;
    bool m_locale = false;
};

#endif // DIALOGDEFORMA_H
