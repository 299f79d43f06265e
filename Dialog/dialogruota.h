// Asks the angle of a rotation (positive counter-clockwise) and whether the centre is
// the origin in use or a click of the mouse. A zero angle is refused.
#ifndef DIALOGRUOTA_H
#define DIALOGRUOTA_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogRuota;
}

class DialogRuota : public QDialog
{
    Q_OBJECT

public:
    DialogRuota(QWidget* parent, bool isLocal);
    ~DialogRuota() override;

    qreal angle() const { return m_angolo; }
    bool clickMouse() const;
    bool isLocal() const { return m_locale; }

private Q_SLOTS:
    void on_pushButton_ruota_clicked();

private:
    Ui::DialogRuota* ui;
    MainWindow* m_win;
    qreal m_angolo = 0;
    bool m_locale = false;
};

#endif // DIALOGRUOTA_H
