// Asks one length: the caller's title above a field that shows the starting value in
// the drawing's length unit and takes a number or an expression. An entry that does not
// read keeps the dialog open on the field, so nothing goes on with a value the user did
// not mean.
#ifndef DIALOGINPUTVALUE_H
#define DIALOGINPUTVALUE_H

#include <QDialog>
#include <QString>

class MainWindow;
namespace Ui {
class DialogInputValue;
}

class DialogInputValue : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose length formatter reads and writes the value.
    DialogInputValue(QWidget* parent, QString title, qreal value);
    ~DialogInputValue() override;

    // In centimetres: the accepted entry, else the starting value.
    qreal getvalue() const { return m_value; }

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogInputValue* ui;
    MainWindow* m_win;
    qreal m_value = 0;
};

#endif // DIALOGINPUTVALUE_H
