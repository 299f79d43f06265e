// The "Aggiornamento" notice: the running and the available version, and four answers
// reported as the result code. Closing it any other way counts as "Non aggiornare".
#ifndef DIALOGUPDATEOPTIONS_H
#define DIALOGUPDATEOPTIONS_H

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DialogUpdateOptions;
}

class DialogUpdateOptions : public QDialog
{
    Q_OBJECT

public:
    enum Risultato { NonAggiornare = 0, AggiornaSubito = 1, VisitaSito = 2, Novita = 3 };

    // `hideUpdate`: the whole package must be installed again, so no in-program update.
    DialogUpdateOptions(const QString& current, const QString& available, bool hideUpdate, QWidget* parent);
    ~DialogUpdateOptions() override;

private Q_SLOTS:
    void on_pushButton_update_clicked();
    void on_pushButton_no_update_clicked();
    void on_pushButton_go_site_clicked();
    void on_pushButton_go_news_clicked();

private:
    std::unique_ptr<Ui::DialogUpdateOptions> ui;
};

#endif // DIALOGUPDATEOPTIONS_H
