// Selects the elements of the active floor that match the criteria set: the kinds chosen
// with their codes, text content, font and size, and, when their boxes are on, thickness,
// line type, material, fill, colour within a tolerance, category, set and locked state.
// The found elements replace, join or leave the scene's selection; nothing else changes.
#ifndef DIALOGSELEZIONEPARAMETRICA_H
#define DIALOGSELEZIONEPARAMETRICA_H

#include <QColor>
#include <QDialog>
#include <QList>

class CTipiElementi;
class FillButton;
class MainWindow;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGraphicsItem;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

class DialogSelezioneParametrica : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSelezioneParametrica(MainWindow* parent);

    // One search over the active floor into listaTrovati.
    void cercaElementi();
    const QList<QGraphicsItem*>& trovati() const { return listaTrovati; }
    bool coloreCompatibile(const QColor& colore) const;
    void setColoreRicerca(const QColor& colore);

public slots:
    void zoomSuSelezione();

private slots:
    void on_pushButton_nuovaselezione_clicked();
    void on_pushButton_esci_clicked();
    void on_pushButton_togli_clicked();
    void on_pushButton_clicked();
    void on_pushButton_aggiungi_clicked();
    void on_pushButton_tutti_clicked();
    void on_pushButton_nessuno_clicked();
    void on_pushButton_colore_clicked();

private:
    // The kinds searched, each with its button and code field.
    enum Genere { kLinea, kPoligono, kCerchio, kArco, kRettangolo, kPunto, kQuote, kMuro, kScala, kApertura, kMesh,
                  kOggetto, kImmagine, kNumGeneri };

    void costruisci();
    void precompila();
    void filtraElementi(const QList<QGraphicsItem*>& lista);
    // Whether the element passes every criterion that applies to its kind; `bloccato` is
    // the locked flag tested (an opening takes its wall's).
    bool corrisponde(QGraphicsItem* item, int genere, bool bloccato);
    bool codiceCorrisponde(int genere, const QString& codice) const;
    // Selects (or deselects) the found items, their children too when deselecting.
    void applicaSelezione(bool seleziona);

    MainWindow* mainWin = nullptr;
    QList<QGraphicsItem*> listaTrovati;
    QColor coloreRicerca = QColor(Qt::black);

    QToolButton* bottoni[kNumGeneri] = {};
    QLineEdit* codici[kNumGeneri] = {};
    QToolButton* toolButton_testi = nullptr;
    QLineEdit* lineEdit_testi = nullptr;
    QCheckBox* checkBox_dimensione = nullptr;
    QSpinBox* spinBox_dimensione = nullptr;
    QCheckBox* checkBox_font = nullptr;
    QFontComboBox* fontComboBox = nullptr;
    QCheckBox* checkBox_spessori = nullptr;
    QComboBox* comboBox_spessori = nullptr;
    QCheckBox* checkBox_tipilinea = nullptr;
    QComboBox* comboBox_tipolinea = nullptr;
    QCheckBox* checkBox_materiale = nullptr;
    QComboBox* comboBox_meteriale = nullptr;
    QCheckBox* checkBox_riempimento = nullptr;
    FillButton* pushButton = nullptr;
    QCheckBox* checkBox_colore = nullptr;
    QPushButton* pushButton_colore = nullptr;
    QSlider* horizontalSlider_colore = nullptr;
    QCheckBox* checkBox_categoria = nullptr;
    QComboBox* comboBox_categoria = nullptr;
    QCheckBox* checkBox_insieme = nullptr;
    QComboBox* comboBox_insieme = nullptr;
    QCheckBox* checkBox_bloccati = nullptr;
    QCheckBox* checkBox_zoomselezione = nullptr;
};

#endif // DIALOGSELEZIONEPARAMETRICA_H
