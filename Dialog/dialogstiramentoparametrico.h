// Asks the two amounts of a parametric stretch, one for each side of the axis (left and
// right of a vertical axis, above and below any other), and its options.
#ifndef DIALOGSTIRAMENTOPARAMETRICO_H
#define DIALOGSTIRAMENTOPARAMETRICO_H

#include <QDialog>

class MainWindow;
class QLineEdit;
namespace Ui {
class DialogStiramentoParametrico;
}

class DialogStiramentoParametrico : public QDialog
{
    Q_OBJECT

public:
    // `isoriz`: the axis is vertical, so the stretch goes left and right. `stira` 1 for
    // one object (the floor options hidden), 2 for a floor.
    DialogStiramentoParametrico(MainWindow* parent, bool isoriz, short stira);
    ~DialogStiramentoParametrico() override;

    // The fields of the page shown, read again at each call (cm).
    qreal valStretchsxup() const;
    qreal valStretchdxdown() const;
    bool stretchMurPorFin() const;
    bool stretchOggetti() const;
    bool stretchPuntiAggancio() const;
    bool stretchLuci() const;

private Q_SLOTS:
    void on_buttonBox_accepted();
    void on_lineEdit_stiramento_alto_textChanged(const QString& testo);
    void on_lineEdit_stiramento_basso_textChanged(const QString& testo);
    void on_lineEdit_stiramento_destra_textChanged(const QString& testo);
    void on_lineEdit_stiramento_sinistra_textChanged(const QString& testo);

private:
    QLineEdit* primoCampo() const;
    QLineEdit* secondoCampo() const;
    qreal leggi(QLineEdit* campo) const;
    // With "Simmetrico" checked the amount typed is the other side's too.
    void copiaSimmetrico(QLineEdit* campo, const QString& testo);

    Ui::DialogStiramentoParametrico* ui;
    MainWindow* m_win;
    bool m_isoriz;
};

#endif // DIALOGSTIRAMENTOPARAMETRICO_H
