// Sheet management: rename, add, delete and duplicate the document's sheets. The edits
// live in the dialog's own list until OK applies them to the sheets in place.
#ifndef DIALOGTAVOLE_H
#define DIALOGTAVOLE_H

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class MainWindow;
class PrintLayoutWindow;

class DialogTavole : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the print-layout window; `entry` the entry of its sheet combo.
    DialogTavole(QWidget* parent, int entry);

    // The list position of the chosen sheet, -1 for one made in the dialog.
    int indiceTavola() const;
    bool tavolaDuplicata = false;

    QComboBox* comboBoxTavole = nullptr;
    QLineEdit* lineEditNomeTavola = nullptr;
    QPushButton* pushButtonCancellaTavola = nullptr;
    QPushButton* pushButtonModificaTavola = nullptr;
    QPushButton* pushButtonNuovaTavola = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* pushButton_duplicaTavola = nullptr;

public Q_SLOTS:
    void on_comboBoxTavole_currentIndexChanged(int index);
    void on_pushButtonModificaTavola_clicked();
    void on_pushButtonNuovaTavola_clicked();
    void on_pushButtonCancellaTavola_clicked();
    void on_pushButton_duplicaTavola_clicked();
    void on_buttonBox_accepted();

private:
    MainWindow* m_win = nullptr;
    PrintLayoutWindow* m_finestra = nullptr;
};

#endif // DIALOGTAVOLE_H
