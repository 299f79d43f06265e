#pragma once
#include <QDialog>

#include "ricostruzione.h"

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

// The parameters of the surface reconstruction; every field is read as a float, a text
// that is not a number counting as 0.
class DialogParamMesh : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParamMesh(QWidget *parent = nullptr);

    double getKSearch() const;
    double getMaximumEdgeLength() const;
    double getMultiplier() const;
    double getMaximumNearestNeighbors() const;
    double getMaximumSurfaceAngle() const;
    double getMinimumAngle() const;
    double getMaximumAngle() const;
    bool getNormalConsistency() const;
    ParametriMesh parametri() const;

private:
    QLineEdit *lineEdit_kSearch;
    QLineEdit *lineEdit_maximum_edge;
    QLineEdit *lineEdit_multipler;
    QLineEdit *lineEdit_max_nearest;
    QLineEdit *lineEdit_max_surface;
    QLineEdit *lineEdit_min_angle;
    QLineEdit *lineEdit_max_angle;
    QCheckBox *checkBox_normal_consistently;
    QDialogButtonBox *buttonBox;
};
