// Asks by how much to grow (positive) or shrink (negative) the selection: one value for
// both axes, or one each for an object.
#ifndef DIALOGESPANDIRIDUCI_H
#define DIALOGESPANDIRIDUCI_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogEspandiRiduci;
}

class DialogEspandiRiduci : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window; both fields start at `valEspRidGen`.
    DialogEspandiRiduci(QWidget* parent, qreal valEspRidGen, bool selezioneOggetto);
    ~DialogEspandiRiduci() override;

    // Valid after acceptance (cm); the y value is the x one unless an object is selected.
    qreal espandi_riduci_val() const { return m_valX; }
    qreal espandi_riduci_val_Y() const { return selezioneOggetto ? m_valY : m_valX; }

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogEspandiRiduci* ui;
    MainWindow* m_win;
    bool selezioneOggetto;
    double m_valX = 0;
    double m_valY = 0;
};

#endif // DIALOGESPANDIRIDUCI_H
