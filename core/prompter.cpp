#include "core/prompter.h"

#include <QFileDialog>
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

void Prompter::alertWithDetail(const QString& text, const QString& informativeText)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Cancel);
    box.exec();
}

bool Prompter::question(const QString& text, const QString& informativeText)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString Prompter::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

QString Prompter::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}

QString Prompter::existingDirectory(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, folder);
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
