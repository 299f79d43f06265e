// The progress box of a drawing exchange: a heading, a progress bar that the command
// and the toolkit's progress meter set, and the file or phase being worked on. It
// computes nothing and never closes itself.
#ifndef DIALOGREADWRITEDXFDWG_H
#define DIALOGREADWRITEDXFDWG_H

#include <QDialog>

#include "core/globaliunit.h"

class QProgressBar;

namespace Ui {
class DialogReadWriteDxfDwg;
}

class DialogReadWriteDxfDwg : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReadWriteDxfDwg(QWidget* parent);
    ~DialogReadWriteDxfDwg() override;

    // Shows `text` (the file's path, or the phase under way) under the bar.
    void setNameFile(const QString& text);
    QProgressBar* progressBar() const;

private:
    Ui::DialogReadWriteDxfDwg* ui;
    QWidget* m_parent;
};

#endif // DIALOGREADWRITEDXFDWG_H
