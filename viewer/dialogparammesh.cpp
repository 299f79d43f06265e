/*
 * Builds a form of seven number fields and one check box, and turns what is typed there into a
 * ParametriMesh. The constructor makes the number rows from one table that holds the caption, the
 * object names, the member to fill and the starting text, then connects the button box to accept
 * and reject. No parsed value is kept: the getters read the widgets at the moment of the call, and
 * parametri() gathers their results into one structure.
 */
#include "dialogparammesh.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
double comeFloat(const QLineEdit *campo)
{
    // toFloat() reads the C notation whatever the user's locale: "2.5" gives 2.5, while "2,5" does
    // not parse. The value passes through float before it is widened, so "0.1" comes back as about
    // 0.100000001.
    return double(campo->text().toFloat());
}
} // namespace

DialogParamMesh::DialogParamMesh(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogParamMesh"));
    resize(400, 332);
    setWindowTitle(tr("Dialog"));
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // One row of the form. campo points at the member pointer itself, so the loop can create the
    // line edit and store it in the dialog through the table.
    struct Riga
    {
        const char *etichetta;
        const char *nomeEtichetta;
        const char *nomeCampo;
        QLineEdit **campo;
        const char *iniziale;
    };
    // The order here is the order of the rows on screen. QT_TR_NOOP only marks a caption for the
    // translation tools; the lookup happens in tr() when the label is made.
    const Riga righe[] = {
        {QT_TR_NOOP("k nearest neighbors: "), "label", "lineEdit_kSearch", &lineEdit_kSearch, "20"},
        {QT_TR_NOOP("Maximum edge length:"), "label_2", "lineEdit_maximum_edge", &lineEdit_maximum_edge, "150"},
        {QT_TR_NOOP("Multiplier of the nearest neighbor distance:"), "label_3", "lineEdit_multipler",
         &lineEdit_multipler, "2.5"},
        {QT_TR_NOOP("Maximum nearest neighbors:"), "label_4", "lineEdit_max_nearest", &lineEdit_max_nearest, "200"},
        {QT_TR_NOOP("Maximum surface angle"), "label_5", "lineEdit_max_surface", &lineEdit_max_surface, "45"},
        {QT_TR_NOOP("Minimum Angle"), "label_6", "lineEdit_min_angle", &lineEdit_min_angle, "10"},
        {QT_TR_NOOP("Maximum Angle"), "label_7", "lineEdit_max_angle", &lineEdit_max_angle, "120"},
    };
    int riga = 0;
    for (const Riga &r : righe) {
        auto *etichetta = new QLabel(tr(r.etichetta), this);
        etichetta->setObjectName(QString::fromLatin1(r.nomeEtichetta));
        *r.campo = new QLineEdit(this);
        (*r.campo)->setObjectName(QString::fromLatin1(r.nomeCampo));
        gridLayout->addWidget(etichetta, riga, 0);
        gridLayout->addWidget(*r.campo, riga, 1);
        ++riga;
    }
    checkBox_normal_consistently = new QCheckBox(tr("- input normals are oriented consistently"), this);
    checkBox_normal_consistently->setObjectName(QStringLiteral("checkBox_normal_consistently"));
    // The loop leaves riga at 7 after its seven rows, so the check box takes row 7 and the buttons
    // row 8, both across the two columns.
    gridLayout->addWidget(checkBox_normal_consistently, riga++, 0, 1, 2);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    gridLayout->addWidget(buttonBox, riga, 0, 1, 2);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (const Riga &r : righe)
        (*r.campo)->setText(QString::fromLatin1(r.iniziale));
}

// A count is handed out as a double like the lengths and angles; nothing is rounded or
// range-checked here.
double DialogParamMesh::getKSearch() const { return comeFloat(lineEdit_kSearch); }
double DialogParamMesh::getMaximumEdgeLength() const { return comeFloat(lineEdit_maximum_edge); }
double DialogParamMesh::getMultiplier() const { return comeFloat(lineEdit_multipler); }
double DialogParamMesh::getMaximumNearestNeighbors() const { return comeFloat(lineEdit_max_nearest); }
double DialogParamMesh::getMaximumSurfaceAngle() const { return comeFloat(lineEdit_max_surface); }
double DialogParamMesh::getMinimumAngle() const { return comeFloat(lineEdit_min_angle); }
double DialogParamMesh::getMaximumAngle() const { return comeFloat(lineEdit_max_angle); }
bool DialogParamMesh::getNormalConsistency() const { return checkBox_normal_consistently->isChecked(); }

ParametriMesh DialogParamMesh::parametri() const
{
    ParametriMesh p;
    p.kSearch = getKSearch();
    p.maximumEdgeLength = getMaximumEdgeLength();
    p.multiplier = getMultiplier();
    p.maximumNearestNeighbors = getMaximumNearestNeighbors();
    p.maximumSurfaceAngle = getMaximumSurfaceAngle();
    p.minimumAngle = getMinimumAngle();
    p.maximumAngle = getMaximumAngle();
    p.normalConsistency = getNormalConsistency();
    return p;
}
