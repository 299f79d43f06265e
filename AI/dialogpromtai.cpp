/*
 * Builds the prompt dialog and returns its text untrimmed, so spaces alone count as a prompt.
 */
#include "AI/dialogpromtai.h"

#include "ui_dialogpromtai.h"

DialogPromtAI::DialogPromtAI(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPromtAI)
{
    ui->setupUi(this);
}

DialogPromtAI::~DialogPromtAI()
{
    delete ui;
}

QString DialogPromtAI::prompt() const
{
    return ui->plainTextEdit->toPlainText();
}
