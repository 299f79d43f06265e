// "Prompt AI": the text telling the generative-image service how to change the selected
// image.
#ifndef DIALOGPROMTAI_H
#define DIALOGPROMTAI_H

#include <QDialog>
#include <QString>

namespace Ui {
class DialogPromtAI;
}

class DialogPromtAI : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPromtAI(QWidget* parent = nullptr);
    ~DialogPromtAI() override;

    QString prompt() const;

private:
    Ui::DialogPromtAI* ui;
};

#endif // DIALOGPROMTAI_H
