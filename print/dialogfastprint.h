// The direct-print summary, shown in place of the system print dialog when direct
// printing is on: printer, paper and orientation, and OK or Cancel.
#ifndef DIALOGFASTPRINT_H
#define DIALOGFASTPRINT_H

#include <QDialog>

class QLabel;

class DialogFastPrint : public QDialog
{
    Q_OBJECT

public:
    DialogFastPrint(QWidget* parent, QString nomeStampante, QString formato, QString orientamento);

    QString nomeStampante() const;
    QString formato() const;
    QString orientamento() const;

private:
    QLabel* m_stampante = nullptr;
    QLabel* m_formato = nullptr;
    QLabel* m_orientamento = nullptr;
};

#endif // DIALOGFASTPRINT_H
