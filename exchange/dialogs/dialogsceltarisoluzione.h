// Asks the resolution, in dots per inch, of an image the program makes itself (a point
// cloud's picture, the picture of the selection). The caller goes on only when the
// dialog ends accepted and then reads getResolution().
#ifndef DIALOGSCELTARISOLUZIONE_H
#define DIALOGSCELTARISOLUZIONE_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogSceltaRisoluzione;
}

class DialogSceltaRisoluzione : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window: its coefficient formatter reads the field.
    explicit DialogSceltaRisoluzione(QWidget* parent);
    ~DialogSceltaRisoluzione() override;

    qreal getResolution() const { return m_risoluzione; }

private Q_SLOTS:
    void on__risoluzione_editingFinished();
    void on_comboBox_risoluzione_activated(int index);
    void on_buttonBox_accepted();

private:
    bool leggiRisoluzione();

    Ui::DialogSceltaRisoluzione* ui;
    MainWindow* m_win;
    qreal m_risoluzione;
    // False after a refused entry: OK then cancels rather than make an image nobody chose.
    bool m_valido = true;
};

#endif // DIALOGSCELTARISOLUZIONE_H
