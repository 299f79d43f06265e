/*
 * Shows one centred line of text in a small box, replaced by each call to setLabel; the label is a
 * child of the dialog, so Qt deletes it with the dialog.
 */
#include "exchange/dialogs/dialogaperturadocumento.h"

#include <QLabel>

DialogAperturaDocumento::DialogAperturaDocumento(QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("DialogAperturaDocumento"));
    setWindowTitle(QStringLiteral("-"));
    resize(400, 185);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(20, 80, 361, 20);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(tr("Sto aprendo un progetto ....."));
}

void DialogAperturaDocumento::setLabel(const QString& text)
{
    m_label->setText(text);
}

QString DialogAperturaDocumento::label() const
{
    return m_label->text();
}
