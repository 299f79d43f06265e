// "Parametri 3D": interactive updating, the active floor alone and cast shadows of the
// 3D view, kept in the main window's global parameters.
#ifndef DIALOG3DPARAM_H
#define DIALOG3DPARAM_H

#include <QDialog>

class MainWindow;
namespace Ui {
class Dialog3DParam;
}

class Dialog3DParam : public QDialog
{
    Q_OBJECT

public:
    // `mainWindow` is the main window whose parameters the dialog edits.
    explicit Dialog3DParam(QWidget* mainWindow);
    ~Dialog3DParam() override;

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::Dialog3DParam* ui;
    MainWindow* m_win;
};

#endif // DIALOG3DPARAM_H
