// The choice of the settings groups to return to their defaults, and of whether the undo
// history goes too. Only the working environment is ticked at first.
#ifndef DIALOGRESETPREFERENCES_H
#define DIALOGRESETPREFERENCES_H

#include <QDialog>

#include "core/globaliunit.h"

namespace Ui {
class DialogResetPreferences;
}

class DialogResetPreferences : public QDialog
{
    Q_OBJECT

public:
    explicit DialogResetPreferences(QWidget* parent);
    ~DialogResetPreferences() override;

    bool ambienteOperativo() const;
    bool materiali() const;
    bool riempimenti() const;
    bool moduli() const;
    bool annullaRipeti() const;

private:
    Ui::DialogResetPreferences* ui;
};

#endif // DIALOGRESETPREFERENCES_H
