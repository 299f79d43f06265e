// Asks for the name of a point group of a cloud. The name is taken as typed, an empty
// one included; callers read it only when the dialog was accepted.
#ifndef DIALOGNOMEGRUPPOCLOUD_H
#define DIALOGNOMEGRUPPOCLOUD_H

#include <QDialog>
#include <QString>

namespace Ui {
class DialogNomeGruppoCLoud;
}

class DialogNomeGruppoCLoud : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNomeGruppoCLoud(QWidget* parent);
    ~DialogNomeGruppoCLoud() override;

    // The accepted name; empty until OK.
    QString nomeGruppo;

private Q_SLOTS:
    void on_buttonBox_accepted();

private:
    Ui::DialogNomeGruppoCLoud* ui;
};

#endif // DIALOGNOMEGRUPPOCLOUD_H
