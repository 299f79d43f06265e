// Asks how many vertices the polygons that replace circles, ellipses, arcs and sectors
// have. It shows the window's parameter when it opens (clamped to 3..200) and writes it
// back when OK is pressed; Cancel leaves it as it was.
#ifndef DIALOGNUMEROVERTICI_H
#define DIALOGNUMEROVERTICI_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogNumeroVertici;
}

class DialogNumeroVertici : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNumeroVertici(QWidget* parent);
    ~DialogNumeroVertici() override;

    // The number shown, which OK stores.
    int numeroVertici() const;

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogNumeroVertici* ui;
    MainWindow* m_win;
};

#endif // DIALOGNUMEROVERTICI_H
