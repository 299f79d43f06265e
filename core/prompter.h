// Every message box of the program passes through the installed prompter, so that a
// test (or any caller without a person at the screen) can answer it.
#ifndef PROMPTER_H
#define PROMPTER_H

#include "core/globaliunit.h"

#include <QString>

class Prompter
{
public:
    virtual ~Prompter() = default;

    // Shows a modal box with the text and its single OK button; returns when closed.
    virtual void alert(const QString& message);

    // The prompter in use: the installed one, else the one that shows real boxes.
    static Prompter* current();
    // Makes `prompter` answer from now on (not owned); null restores the real boxes.
    static void install(Prompter* prompter);
};

#endif // PROMPTER_H
