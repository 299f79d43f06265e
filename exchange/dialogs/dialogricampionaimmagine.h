// "Ricampiona immagine": one picture of the drawing resampled to another resolution and
// colour depth, keeping its size in the drawing. The current figures stand beside those
// of the result, which follow the resolution and depth as they are chosen; OK puts a
// resampled copy in the picture's place in one undo entry.
#ifndef DIALOGRICAMPIONAIMMAGINE_H
#define DIALOGRICAMPIONAIMMAGINE_H

#include <QDialog>
#include <QPixmap>

namespace Ui {
class DialogRicampionaImmagine;
}

class CTipoPixmapRec;
class MainWindow;

class DialogRicampionaImmagine : public QDialog
{
    Q_OBJECT

public:
    // A resampled picture above this many bytes (4 a pixel) is refused: a high
    // resolution on a large picture would otherwise ask for tens of gigabytes.
    static constexpr qint64 kByteMassimiRicampionata = qint64(1) << 29;

    // `parent` is the main window: formatters, drawing scale, scene and undo stack.
    explicit DialogRicampionaImmagine(QWidget* parent = nullptr);
    ~DialogRicampionaImmagine() override;

    // Fills both columns from the picture; called once before exec().
    void initDialog(CTipoPixmapRec* image);
    // Recomputes the column of the result.
    void aggiornaModificata();

    // Megabytes of a picture of `pixel` pixels at `bitPerPixel`.
    static double megaByte(int bitPerPixel, qint64 pixel);

public Q_SLOTS:
    void on_lineEdit_risoluzione_editingFinished();
    void on_buttonBox_accepted();
    void on_comboBox_activated(int index);
    void on_lineEdit_risoluzione_textChanged(const QString& text);
    void on_comboBox_2_activated(int index);

private:
    // The picture in the chosen depth: 1 bit (transparent points white first), 8-bit
    // grey, or as it is.
    QPixmap nellaProfondita(const QPixmap& ricampionata) const;
    void mostraMemoriaModificata();

    Ui::DialogRicampionaImmagine* ui;
    MainWindow* m_win = nullptr;
    CTipoPixmapRec* m_immagine = nullptr;
    CTipoPixmapRec* m_nuovaImmagine = nullptr;
    QPixmap m_pixmapAttuale;
    QPixmap m_pixmapModificato;
    bool m_valido = true;
    double m_dimensioneRealeX = 0;
    double m_dimensioneRealeY = 0;
    double m_risoluzioneAttuale = 0;
    double m_risoluzioneModificata = 0;
    int m_pixelAttualeX = 0;
    int m_pixelAttualeY = 0;
    qint64 m_numPixelAttuale = 0;
    int m_pixelModificatoX = 0;
    int m_pixelModificatoY = 0;
    qint64 m_numPixelModificato = 0;
    double m_scalaX = 1;
    int m_bitAttuali = 0;
    int m_bitModificati = 0;
    double m_memoriaAttuale = 0;
    double m_memoriaModificata = 0;
};

#endif // DIALOGRICAMPIONAIMMAGINE_H
