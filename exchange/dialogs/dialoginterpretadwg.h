// A wait box with a busy bar and a fixed text for a drawing being read.
#ifndef DIALOGINTERPRETADWG_H
#define DIALOGINTERPRETADWG_H

#include <QDialog>

namespace Ui {
class DialogInterpretaDWG;
}

class DialogInterpretaDWG : public QDialog
{
    Q_OBJECT

public:
    explicit DialogInterpretaDWG(QWidget* parent = nullptr);
    ~DialogInterpretaDWG() override;

private:
    Ui::DialogInterpretaDWG* ui;
};

#endif // DIALOGINTERPRETADWG_H
