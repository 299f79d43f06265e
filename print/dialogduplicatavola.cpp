#include "print/dialogduplicatavola.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DialogDuplicaTavola::DialogDuplicaTavola(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogDuplicaTavola"));
    resize(377, 100);
    setWindowTitle(tr("Duplica tavola"));
    auto* verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    auto* riga = new QHBoxLayout;
    riga->setObjectName(QStringLiteral("horizontalLayout"));
    auto* etichetta = new QLabel(tr("Nome della nuova tavola"), this);
    etichetta->setObjectName(QStringLiteral("label"));
    lineEdit_nomeTavola = new QLineEdit(this);
    lineEdit_nomeTavola->setObjectName(QStringLiteral("lineEdit_nomeTavola"));
    riga->addWidget(etichetta);
    riga->addWidget(lineEdit_nomeTavola);
    verticale->addLayout(riga);
    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("line"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    verticale->addWidget(linea);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    bottoni->setObjectName(QStringLiteral("buttonBox"));
    verticale->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString DialogDuplicaTavola::nomeTavola() const
{
    return lineEdit_nomeTavola->text();
}
