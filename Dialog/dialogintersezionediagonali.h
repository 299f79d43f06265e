// Places a surveyed point from its two diagonals: given a base segment and the distances
// of the wanted point from its two ends, reference points go at both apexes of the
// triangle, one on each side of the base. The base segment may be deleted afterwards,
// once a point stands in its place.
#ifndef DIALOGINTERSEZIONEDIAGONALI_H
#define DIALOGINTERSEZIONEDIAGONALI_H

#include <QDialog>
#include <QPointF>

class CTipoSegRec;
class MainWindow;
class QLineEdit;
namespace Ui {
class DialogIntersezioneDiagonali;
}

class DialogIntersezioneDiagonali : public QDialog
{
    Q_OBJECT

public:
    // Without a segment, the one selected when OK is pressed is the base.
    explicit DialogIntersezioneDiagonali(MainWindow* parent, CTipoSegRec* segment = nullptr);
    ~DialogIntersezioneDiagonali() override;

private Q_SLOTS:
    void on_lineEdit_estremo1_editingFinished();
    void on_lineEdit_estremo2_editingFinished();
    void on_buttonBox_accepted();

private:
    // Reads `campo` into `distanza`; the flag takes the outcome.
    bool leggi(QLineEdit* campo, qreal& distanza);
    CTipoSegRec* segmentoBase() const;
    // A reference point at `punto` on the overlay floor, recorded.
    void posaPunto(QPointF punto);

    Ui::DialogIntersezioneDiagonali* ui;
    MainWindow* m_win;
    CTipoSegRec* m_segmento;
    qreal m_distanza1 = 0;
    qreal m_distanza2 = 0;
    // Whether the last distance read was accepted. Both are read again on OK, so it
    // starts true: a dialog closed at once is judged by those readings.
    bool m_inputOk = true;
};

#endif // DIALOGINTERSEZIONEDIAGONALI_H
