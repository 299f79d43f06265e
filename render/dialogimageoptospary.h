// The tone-mapping options of the render: exposure, contrast, shoulder, mid levels, HDR
// maximum and the ACES colour transform. Edits the viewer's record in place.
#ifndef DIALOGIMAGEOPTOSPARY_H
#define DIALOGIMAGEOPTOSPARY_H

#include <QDialog>

class OSPRayViewerMain;
class QAbstractButton;
namespace Ui {
class DialogImageOptOspary;
}

class DialogImageOptOspary : public QDialog
{
    Q_OBJECT

public:
    // `viewer` must be the render viewer: its tone-mapping record is the one edited.
    explicit DialogImageOptOspary(QWidget* viewer);
    ~DialogImageOptOspary() override;

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void aggiornaDialogo();
    // Takes the fields over; false, with a message and the record untouched, when one
    // does not hold a number.
    bool accetta();

    Ui::DialogImageOptOspary* ui;
    OSPRayViewerMain* m_viewer;
};

#endif // DIALOGIMAGEOPTOSPARY_H
