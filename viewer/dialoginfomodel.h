#pragma once
#include <QDialog>

class QLabel;

// The number of points and the box, points written x, z, y.
class DialogInfoModel : public QDialog
{
    Q_OBJECT

public:
    DialogInfoModel(QWidget *parent, unsigned int punti, const float minimo[3], const float massimo[3]);

    QLabel *label_npunti;
    QLabel *label_min;
    QLabel *label_max;
};
