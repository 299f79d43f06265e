// The size of the current sheet, typed in centimetres or dragged over a miniature of the
// pages (a drag snaps to whole pages), with the printer, paper and orientation it will
// print on and the two print switches.
#ifndef DIALOGDIMENSIONIDISEGNO_H
#define DIALOGDIMENSIONIDISEGNO_H

#include <QDialog>
#include <QList>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRectF>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class DimensioniDisegnoFrame;
class MainWindow;
class PrintLayoutWindow;

class DialogDimensioniDisegno : public QDialog
{
    Q_OBJECT

public:
    // Sizes typed are accepted between these bounds (cm).
    static constexpr qreal kLatoMinimo = 0.01;
    static constexpr qreal kLatoMassimo = 1000;
    // A dragged size passing a whole number of pages by less than this (cm) takes no more.
    static constexpr qreal kTolleranzaPagine = 0.05;

    DialogDimensioniDisegno(QWidget* parent, PrintLayoutWindow* finestra);

    void initDialog(MainWindow* win);
    void cambiaStampante(const QPrinterInfo& stampante);
    void setOrientamento(bool verticale);
    // Pages across times pages down for a sheet of w x h cm on pages of pw x ph cm.
    static int numeroPagine(const QSizeF& foglio, const QSizeF& pagina);

    QRectF rettangoloDisegno() const { return m_rettangoloDisegno; }
    bool inputOK() const { return m_inputOK; }

    QComboBox* comboBox_listaStampanti = nullptr;
    QPushButton* pushButton = nullptr;
    QComboBox* comboBox_paper_list = nullptr;
    QGroupBox* groupBox_orient = nullptr;
    QRadioButton* radioButton_Oriz = nullptr;
    QRadioButton* radioButton_Vert = nullptr;
    QLineEdit* lineEditLarghezza = nullptr;
    QLineEdit* lineEditAltezza = nullptr;
    QLabel* numeroPagineLabel = nullptr;
    QCheckBox* checkBox_DirectPrint = nullptr;
    QCheckBox* checkBox_VectorialPrint = nullptr;
    DimensioniDisegnoFrame* frameDimensione = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

public Q_SLOTS:
    // The pointer over the frame, in cm up and right of its bottom-left corner.
    void setRettangoloDisegno(QPointF punto);
    void on_comboBox_listaStampanti_currentIndexChanged(int index);
    void on_comboBox_paper_list_currentIndexChanged(int index);
    void on_radioButton_Oriz_clicked();
    void on_radioButton_Vert_clicked();
    void on_lineEditLarghezza_editingFinished();
    void on_lineEditAltezza_editingFinished();
    void on_buttonBox_accepted();

private:
    QRectF paginaStampante() const;
    void riempiFormati(const QList<QPageSize>& formati);
    void selezionaFormatoStampante();
    void aggiornaFrame();
    void mostraNumeroPagine(int pagine);

    MainWindow* win = nullptr;
    PrintLayoutWindow* finestra = nullptr;
    QRectF m_rettangoloDisegno;
    bool m_inputOK = true;
    QList<QPrinterInfo> listaStampanti;
    QList<QPageSize> listaFormati;
};

#endif // DIALOGDIMENSIONIDISEGNO_H
