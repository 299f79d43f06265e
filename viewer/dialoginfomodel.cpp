/*
 * Shows a cloud's point count and the two corners of its bounding box in a small dialog with an Ok
 * button. Everything is turned into text once, in the constructor, so an open dialog does not
 * follow later changes to the cloud.
 */
#include "dialoginfomodel.h"

#include "testostato.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// Writes the second and third coordinates exchanged, as the camera dialog does: (1, 2, 3) reads
// "(1,3,2)".
QString punto(const float p[3])
{
    return QStringLiteral("(%1,%2,%3)").arg(numeroNubilo(p[0]), numeroNubilo(p[2]), numeroNubilo(p[1]));
}

QLabel *etichetta(QWidget *parent, const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

// Both arrays must hold three floats; they are read only during construction and no pointer to
// them is kept. The corners are printed as given, even if the minimum exceeds the maximum.
DialogInfoModel::DialogInfoModel(QWidget *parent, unsigned int punti, const float minimo[3],
                                 const float massimo[3])
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogInfoModel"));
    resize(400, 241);
    setWindowTitle(tr("Info"));
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(30, 200, 341, 32);
    // The form layout gets a container of its own, so it arranges just the count row and leaves
    // the fixed geometry of the other widgets alone.
    auto *contenitore = new QWidget(this);
    contenitore->setObjectName(QStringLiteral("formLayoutWidget"));
    contenitore->setGeometry(20, 20, 160, 21);
    auto *formLayout = new QFormLayout(contenitore);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setContentsMargins(0, 0, 0, 0);
    label_npunti = etichetta(contenitore, "label_npunti", QString::number(punti));
    formLayout->addRow(etichetta(contenitore, "label", tr("Numero Punti:")), label_npunti);
    auto *groupBox = new QGroupBox(tr("BoundingBox:"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(20, 50, 361, 141);
    etichetta(groupBox, "label_2", tr("Min:"))->setGeometry(10, 30, 31, 16);
    etichetta(groupBox, "label_3", tr("Max:"))->setGeometry(10, 60, 31, 16);
    label_min = etichetta(groupBox, "label_min", punto(minimo));
    label_min->setGeometry(50, 30, 281, 16);
    label_max = etichetta(groupBox, "label_max", punto(massimo));
    label_max->setGeometry(50, 60, 281, 16);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
