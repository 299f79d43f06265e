/*
 * Builds the form and gives the exchange access to its label and bar; the bar belongs to the form,
 * so callers must not delete it.
 */
#include "Dialog/dialogreadwritedxfdwg.h"

#include "core/globaliunit.h"
#include "ui_dialogreadwritedxfdwg.h"

#include <QProgressBar>

DialogReadWriteDxfDwg::DialogReadWriteDxfDwg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogReadWriteDxfDwg)
    , m_parent(parent)
{
    ui->setupUi(this);
}

DialogReadWriteDxfDwg::~DialogReadWriteDxfDwg()
{
    delete ui;
}

void DialogReadWriteDxfDwg::setNameFile(const QString& text)
{
    ui->label_path->setText(text);
}

QProgressBar* DialogReadWriteDxfDwg::progressBar() const
{
    return ui->progressBar;
}
