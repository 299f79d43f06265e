// Asks which kinds of element the face separation also works on. It reads the six
// switches of the window's operating parameters when it opens and writes them back when
// OK is pressed; Cancel leaves them as they were.
#ifndef DIALOGSEPARAFACCE_H
#define DIALOGSEPARAFACCE_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogSeparaFacce;
}

class DialogSeparaFacce : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSeparaFacce(QWidget* parent);
    ~DialogSeparaFacce() override;

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogSeparaFacce* ui;
    MainWindow* m_win;
};

#endif // DIALOGSEPARAFACCE_H
