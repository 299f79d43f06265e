// Asks the shifts of a translation: x, y (the user's y grows upwards; valueY() is the
// scene's, which grows downwards) and, while something is selected, z with the choice of
// raising vertices. Starts from the values the main window remembers and remembers the
// accepted ones.
#ifndef DIALOGTRASLA_H
#define DIALOGTRASLA_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogTrasla;
}

class DialogTrasla : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window; the flag is accepted for the callers.
    DialogTrasla(QWidget* parent, bool conZ);
    ~DialogTrasla() override;

    qreal valueX() const { return m_x; }
    qreal valueY() const { return m_y; }
    qreal valueZ() const { return m_z; }
    bool trasVertex() const { return m_trasVert; }

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogTrasla* ui;
    MainWindow* m_win;
    bool m_conZ = false;
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_z = 0;
    bool m_trasVert = false;
};

#endif // DIALOGTRASLA_H
