// How many elements of each kind the document holds: one column for the whole drawing,
// one for a floor the user steps through. It only reads the scene.
#ifndef DIALOGINFORMAZIONI_H
#define DIALOGINFORMAZIONI_H

#include <QDialog>

#include <array>

class MainWindow;
class QGraphicsItem;
class QPushButton;
class QTableWidget;

class DialogInformazioni : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kNumRighe = 23;
    using Conti = std::array<qint64, kNumRighe>;
    enum Riga {
        kSegmenti, kEllissi, kArchi, kRettangoli, kPoligoni, kTesti, kQuote, kPunti, kImmagini, kMuri, kPorte,
        kFinestre, kSolai, kTetti, kParallelepipedi, kPiramidi, kCilindri, kConi, kMesh, kOggetti, kDxf, kLuci,
        kNuvole
    };

    explicit DialogInformazioni(MainWindow* parent);

    const Conti& contiDisegno() const { return m_contiDisegno; }
    const Conti& contiPiano() const { return m_contiPiano; }
    // The elements under `contenitore` (a floor), by kind; deleted ones count nowhere.
    static Conti conta(QGraphicsItem* contenitore);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    static void contaFigli(QGraphicsItem* contenitore, Conti& conti);
    static void contaItem(QGraphicsItem* item, Conti& conti);
    void mostraPiano();

    MainWindow* mainWin = nullptr;
    Conti m_contiDisegno{};
    Conti m_contiPiano{};
    int indicePiano = 0;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_2 = nullptr;
};

#endif // DIALOGINFORMAZIONI_H
