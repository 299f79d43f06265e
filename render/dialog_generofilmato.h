// The wait box of movie making: one centred line.
#ifndef DIALOG_GENEROFILMATO_H
#define DIALOG_GENEROFILMATO_H

#include <QDialog>

namespace Ui {
class Dialog_generofilmato;
}

class Dialog_generofilmato : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_generofilmato(QWidget* parent = nullptr);
    ~Dialog_generofilmato() override;

private:
    Ui::Dialog_generofilmato* ui;
};

#endif // DIALOG_GENEROFILMATO_H
