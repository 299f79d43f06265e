#include "core/prompter.h"

#include <QMessageBox>

namespace {
Prompter* g_installedPrompter = nullptr;
}

void Prompter::alert(const QString& message)
{
    // No title, icon or buttons set: the box offers its single OK button.
    QMessageBox box;
    box.setText(message);
    box.exec();
}

Prompter* Prompter::current()
{
    static Prompter screenPrompter;
    return g_installedPrompter ? g_installedPrompter : &screenPrompter;
}

void Prompter::install(Prompter* prompter)
{
    g_installedPrompter = prompter;
}
