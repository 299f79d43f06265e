// Asks towards which side a section taken along a segment looks. It edits nothing: the
// answer is the dialog's result code.
#ifndef DIALOGUSAASSESEZ_H
#define DIALOGUSAASSESEZ_H

#include <QDialog>

namespace Ui {
class DialogUsaAsseSez;
}

class DialogUsaAsseSez : public QDialog
{
    Q_OBJECT

public:
    // The result codes besides Rejected (0: no section).
    static constexpr int kVersoBasso = 2;   // looks down or to the left
    static constexpr int kVersoAlto = 3;    // looks up or to the right: the segment reversed

    explicit DialogUsaAsseSez(QWidget* parent);
    ~DialogUsaAsseSez() override;

private Q_SLOTS:
    void on_pushButton_VersoBasso_clicked();
    void on_pushButton_VersoAlto_clicked();

private:
    Ui::DialogUsaAsseSez* ui;
};

#endif // DIALOGUSAASSESEZ_H
