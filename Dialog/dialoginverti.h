// Asks the axes of a mirror and its reference: the origin in use (0), a click of the
// mouse (1) or the centre of the selection (2). No axis is no mirror: refused.
#ifndef DIALOGINVERTI_H
#define DIALOGINVERTI_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogInverti;
}

class DialogInverti : public QDialog
{
    Q_OBJECT

public:
    DialogInverti(QWidget* parent, bool isLocal, bool noSelection);
    ~DialogInverti() override;

    bool asseX() const;
    bool asseY() const;
    bool isLocal() const { return m_locale; }
    int tipoInv() const;
    // The whole drawing is mirrored about an origin: no click, no barycentre.
    void disableClickMouse();

    enum Riferimento { kOrigine = 0, kClickMouse = 1, kBaricentro = 2 };

private Q_SLOTS:
    void on_pushButton_Inverti_clicked();

private:
    Ui::DialogInverti* ui;
    MainWindow* m_win;
    bool m_locale = false;
};

#endif // DIALOGINVERTI_H
