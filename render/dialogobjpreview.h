// Which picture a library object being saved gets as its preview: the plan, the 3D view
// or the vector view, on a transparent background or not. Each button ends the dialog
// with its choice; closing it or Escape means the plan.
#ifndef DIALOGOBJPREVIEW_H
#define DIALOGOBJPREVIEW_H

#include <QDialog>

namespace Ui {
class DialogObjPreview;
}

class DialogObjPreview : public QDialog
{
    Q_OBJECT

public:
    // The dialog's results.
    enum Scelta { kPianta = 0, kVista3D = 1, kVistaVettoriale = 2 };

    explicit DialogObjPreview(QWidget* parent = nullptr);
    ~DialogObjPreview() override;

    // "Sfondo Trasparente".
    bool isTrasparent() const;

private Q_SLOTS:
    void on_pushButton_pianta_clicked();
    void on_pushButton_3d_clicked();
    void on_pushButton_vr_clicked();

private:
    Ui::DialogObjPreview* ui;
};

#endif // DIALOGOBJPREVIEW_H
