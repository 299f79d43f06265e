/*
 * Collects the choice and resets nothing itself: each answer reads its checkbox at the moment of
 * the call, so DialogPreference can ask after exec() has returned, as long as the dialog object
 * still exists.
 */
#include "Dialog/dialogresetpreferences.h"
#include "ui_dialogresetpreferences.h"

DialogResetPreferences::DialogResetPreferences(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogResetPreferences)
{
    ui->setupUi(this);
}

DialogResetPreferences::~DialogResetPreferences()
{
    delete ui;
}

bool DialogResetPreferences::ambienteOperativo() const { return ui->checkBox_env_operative->isChecked(); }
bool DialogResetPreferences::materiali() const { return ui->checkBox_mat->isChecked(); }
bool DialogResetPreferences::riempimenti() const { return ui->checkBox_fill->isChecked(); }
bool DialogResetPreferences::moduli() const { return ui->checkBox_module->isChecked(); }
bool DialogResetPreferences::annullaRipeti() const { return ui->checkBox_resetannullaripeti->isChecked(); }
