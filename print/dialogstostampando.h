// The small progress box of the print-layout window: shown while a sheet's pictures
// are rebuilt (one step per placed floor) and while a sheet prints. It blocks nothing.
#ifndef DIALOGSTOSTAMPANDO_H
#define DIALOGSTOSTAMPANDO_H

#include <QDialog>

class QLabel;
class QProgressBar;

class DialogStoStampando : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStoStampando(QWidget* parent = nullptr);

    void setLabel(const QString& testo);
    void setMaximum(int massimo);
    void setValue(int valore);
    QString label() const;
    QString testoAvanzamento() const;

private:
    QLabel* m_titolo = nullptr;
    QLabel* m_riga = nullptr;
    QProgressBar* m_barra = nullptr;
};

#endif // DIALOGSTOSTAMPANDO_H
