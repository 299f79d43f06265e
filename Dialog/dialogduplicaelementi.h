// The target floor of an operation on the selection (duplicate or process onto another
// floor). The dialog only chooses; its caller reads pianoScelto() after OK.
#ifndef DIALOGDUPLICAELEMENTI_H
#define DIALOGDUPLICAELEMENTI_H

#include <QDialog>
#include <QString>

class MainWindow;

namespace Ui {
class DialogDuplicaElementi;
}

class DialogDuplicaElementi : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose floors are listed as they are now.
    explicit DialogDuplicaElementi(QWidget* parent, const QString& title = QString());
    ~DialogDuplicaElementi() override;

    // Index in mainHdl of the chosen floor; -1 when the list is empty.
    int pianoScelto() const;

private:
    Ui::DialogDuplicaElementi* ui;
};

#endif // DIALOGDUPLICAELEMENTI_H
