// The display scale and the natural scale of the drawing, each as the denominator N of
// 1:N. OK sets the view and the natural scale, then offers to resize every text and
// measure label so that each keeps its size on the drawing under the new natural scale.
#ifndef DIALOGSCALADISEGNO_H
#define DIALOGSCALADISEGNO_H

#include <QDialog>

class MainWindow;

namespace Ui {
class DialogScalaDisegno;
}

class DialogScalaDisegno : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window.
    explicit DialogScalaDisegno(QWidget* parent);
    ~DialogScalaDisegno() override;

    // The denominator of entry `index` of the scale lists; 100 for any other index.
    static int denominatore(int index);

    // Texts, dimension labels and opening labels of the floors' direct children take the
    // scale of the natural scale in force, keeping their size on the drawing.
    void recalulateDimensionFont();

public slots:
    // Both fields must parse: a refused one keeps the dialog open, with the formatter's
    // message, and nothing changes.
    void accept() override;

private slots:
    void on_comboScalaVisualizzazione_currentIndexChanged(int index);
    void on_comboScalaNaturale_currentIndexChanged(int index);

private:
    Ui::DialogScalaDisegno* ui;
    MainWindow* m_mainWin = nullptr;
};

#endif // DIALOGSCALADISEGNO_H
