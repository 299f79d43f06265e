/*
 * Fills the notice once from the constructor's arguments; each button then ends it through done()
 * with its own Risultato. The slots are bound by name in setupUi(), so a renamed button loses its
 * answer.
 */
#include "app/dialogupdateoptions.h"

#include "ui_dialogupdateoptions.h"

DialogUpdateOptions::DialogUpdateOptions(const QString& current, const QString& available, bool hideUpdate,
                                         QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DialogUpdateOptions>())
{
    ui->setupUi(this);
    ui->label->setAlignment(Qt::AlignCenter);
    ui->label_current->setText(current);
    ui->label_avaible->setText(available);
    ui->pushButton_update->setHidden(hideUpdate);
    // Enter must not start an update the user did not choose.
    ui->pushButton_no_update->setDefault(true);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
DialogUpdateOptions::~DialogUpdateOptions() = default;

void DialogUpdateOptions::on_pushButton_update_clicked()
{
    done(AggiornaSubito);
}

void DialogUpdateOptions::on_pushButton_no_update_clicked()
{
    // The same 0 as QDialog::Rejected, which Esc gives.
    done(NonAggiornare);
}

void DialogUpdateOptions::on_pushButton_go_site_clicked()
{
    done(VisitaSito);
}

void DialogUpdateOptions::on_pushButton_go_news_clicked()
{
    done(Novita);
}
