// "Opzioni vista vettoriale": the seven tuning parameters of the hidden-line engine,
// edited in place through their accessors; "Save" also keeps them for the next runs.
#ifndef DIALOGOPTIONHIDDENREMOVE_H
#define DIALOGOPTIONHIDDENREMOVE_H

#include "core/formatter.h"

#include <QDialog>

class MainWindow;
class QAbstractButton;
namespace Ui {
class DialogOptionHiddenRemove;
}

class DialogOptionHiddenRemove : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` formats the numbers in the user's length unit and writes the
    // settings file.
    explicit DialogOptionHiddenRemove(QWidget* mainWindow);
    ~DialogOptionHiddenRemove() override;

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton* pulsante);

private:
    // The fields from the parameters in memory.
    void riempiOpzioniVR();
    // Reads and stores the six numbers in the order the engine's record keeps them,
    // then the switch. Stops at the first field the user must mend, leaving those
    // already read stored.
    bool leggiOpzioniVR();
    MyFormatter& formato();

    Ui::DialogOptionHiddenRemove* ui;
    MainWindow* m_win;
    // Formats when there is no main window, so that the dialog still works.
    MyFormatter m_formatoProprio;
};

#endif // DIALOGOPTIONHIDDENREMOVE_H
