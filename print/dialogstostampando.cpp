#include "print/dialogstostampando.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>

DialogStoStampando::DialogStoStampando(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogStoStampando"));
    resize(340, 114);
    auto* verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    auto* riga1 = new QHBoxLayout;
    riga1->setObjectName(QStringLiteral("horizontalLayout"));
    riga1->addItem(new QSpacerItem(13, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_titolo = new QLabel(tr("Preparazione tavola ..."), this);
    m_titolo->setObjectName(QStringLiteral("label"));
    riga1->addWidget(m_titolo);
    riga1->addItem(new QSpacerItem(13, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticale->addLayout(riga1);
    auto* riga2 = new QHBoxLayout;
    riga2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_riga = new QLabel(tr("Layer"), this);
    m_riga->setObjectName(QStringLiteral("label_2"));
    m_riga->setAlignment(Qt::AlignCenter);
    riga2->addWidget(m_riga);
    verticale->addLayout(riga2);
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("progressBar"));
    m_barra->setRange(0, 10);
    m_barra->setValue(0);
    m_barra->setFormat(QStringLiteral("%v/%m"));
    verticale->addWidget(m_barra);
    setWindowTitle(QString());
}

void DialogStoStampando::setLabel(const QString& testo)
{
    m_riga->setText(testo);
}

void DialogStoStampando::setMaximum(int massimo)
{
    m_barra->setMaximum(massimo);
}

void DialogStoStampando::setValue(int valore)
{
    m_barra->setValue(valore);
}

QString DialogStoStampando::label() const
{
    return m_riga->text();
}

QString DialogStoStampando::testoAvanzamento() const
{
    return m_barra->text();
}
