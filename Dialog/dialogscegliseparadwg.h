// Asks how an imported drawing is separated: onto the current floor, or one new floor per
// visible layer. It edits nothing: the caller reads the answer after Ok.
#ifndef DIALOGSCEGLISEPARADWG_H
#define DIALOGSCEGLISEPARADWG_H

#include <QDialog>

namespace Ui {
class DialogScegliSeparaDWG;
}

class DialogScegliSeparaDWG : public QDialog
{
    Q_OBJECT

public:
    explicit DialogScegliSeparaDWG(QWidget* parent);
    ~DialogScegliSeparaDWG() override;

    // True for "Separa in piani diversi", false for "Sul piano attuale".
    bool okSeparazioneInPiani() const;

private:
    Ui::DialogScegliSeparaDWG* ui;
};

#endif // DIALOGSCEGLISEPARADWG_H
