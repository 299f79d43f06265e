#include "print/dialogfastprint.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DialogFastPrint::DialogFastPrint(QWidget* parent, QString nomeStampante, QString formato, QString orientamento)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogFastPrint"));
    resize(265, 150);
    setWindowTitle(tr("Stampa diretta"));
    auto* verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    auto riga = [&](const char* nomeRiga, const char* nomeDida, const QString& dida, const char* nomeValore,
                    const QString& valore) {
        auto* l = new QHBoxLayout;
        l->setObjectName(QString::fromLatin1(nomeRiga));
        auto* d = new QLabel(dida, this);
        d->setObjectName(QString::fromLatin1(nomeDida));
        auto* v = new QLabel(valore, this);
        v->setObjectName(QString::fromLatin1(nomeValore));
        l->addWidget(d);
        l->addWidget(v);
        verticale->addLayout(l);
        return v;
    };
    m_stampante = riga("horizontalLayout", "label", tr("Stampante:"), "label_namePrinter", nomeStampante);
    m_formato = riga("horizontalLayout_2", "label_2", tr("Foglio:"), "label_namePage", formato);
    m_orientamento = riga("horizontalLayout_3", "label_3", tr("Orientamento:"), "label_namePrinter_Orientation",
                          orientamento);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    bottoni->setObjectName(QStringLiteral("buttonBox"));
    verticale->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString DialogFastPrint::nomeStampante() const
{
    return m_stampante->text();
}

QString DialogFastPrint::formato() const
{
    return m_formato->text();
}

QString DialogFastPrint::orientamento() const
{
    return m_orientamento->text();
}
