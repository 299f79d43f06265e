// A test view of the floor recording the print layouts use: the current floor is
// recorded when the dialog is made and played in its picture widget.
#ifndef DIALOGTESTPICTURE_H
#define DIALOGTESTPICTURE_H

#include <QDialog>
#include <QPicture>

namespace Ui {
class DialogTestPicture;
}

class DialogTestPicture : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window whose current floor is recorded; any other parent
    // leaves the recording empty.
    explicit DialogTestPicture(QWidget* parent = nullptr);
    ~DialogTestPicture() override;

    const QPicture& picture() const { return m_picture; }

private:
    Ui::DialogTestPicture* ui;
    QPicture m_picture;
};

#endif // DIALOGTESTPICTURE_H
