// Scale and sheet of a floor prepared for the cadastral DOCFA procedure.
#ifndef DIALOGDOCFA_H
#define DIALOGDOCFA_H

#include <QDialog>

namespace Ui {
class DialogDocfa;
}

class DialogDocfa : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDocfa(QWidget* parent);
    ~DialogDocfa() override;

    // The denominator N of the scale 1:N as typed or chosen; 0 for a text that is not
    // a number.
    float getScale() const;
    // 0 for A4, 1 for A3.
    int getSheet() const;

public slots:
    // A scale that is no positive number keeps the dialog open with a message.
    void accept() override;

private:
    Ui::DialogDocfa* ui;
};

#endif // DIALOGDOCFA_H
