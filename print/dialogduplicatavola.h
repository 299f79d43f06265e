// Asks the name of the copy of the current sheet.
#ifndef DIALOGDUPLICATAVOLA_H
#define DIALOGDUPLICATAVOLA_H

#include <QDialog>

class QLineEdit;

class DialogDuplicaTavola : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDuplicaTavola(QWidget* parent);

    QString nomeTavola() const;
    QLineEdit* lineEdit_nomeTavola = nullptr;
};

#endif // DIALOGDUPLICATAVOLA_H
