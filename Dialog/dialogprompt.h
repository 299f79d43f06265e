// The animated start prompt: plays over the main window when the program starts without
// a document, application-modal, and goes away by itself after one pass of its animation
// or at a click.
#ifndef DIALOGPROMPT_H
#define DIALOGPROMPT_H

#include <QDialog>

#include "core/globaliunit.h"

class QMouseEvent;
class QMovie;

namespace Ui {
class DialogPrompt;
}

class DialogPrompt : public QDialog
{
    Q_OBJECT

public:
    // The animation the program ships.
    static const QString kAnimazione;

    // Builds the form and starts `animazione`; a missing or unreadable one leaves the
    // prompt without a movie (ismovieOk false).
    explicit DialogPrompt(QWidget* parent, const QString& animazione = kAnimazione);
    ~DialogPrompt() override;

    // Whether the animation loaded: without it there is nothing to show.
    bool ismovieOk() const { return movie != nullptr; }

public Q_SLOTS:
    void finito();
    void frameChanged_Handler(int frameNumber);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Stops the animation and closes the prompt for good.
    void chiudi();

    Ui::DialogPrompt* ui;
    QMovie* movie = nullptr;
};

#endif // DIALOGPROMPT_H
