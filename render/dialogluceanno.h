// "Animazione sole": a directional sun moved through the year (a step a day at the set
// hour) or through the day (200 steps from sunrise), each step shown in the 3D view and,
// when asked, written as a numbered PNG frame and joined into a video. The sun is the
// selected light, or one made here on the overlay layer that Cancel takes away again.
#ifndef DIALOGLUCEANNO_H
#define DIALOGLUCEANNO_H

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <optional>

class CTipoLuceRec;
class MainWindow;
class QSlider;
namespace Ui {
class DialogLuceAnno;
}

class DialogLuceAnno : public QDialog
{
    Q_OBJECT

public:
    // Without `sole` the dialog makes its own sun, "newsun", and switches every other
    // light off until it closes.
    DialogLuceAnno(CTipoLuceRec* sole, MainWindow* parent);
    ~DialogLuceAnno() override;

    // Sunrise, sunset and the day's step for the window's day and latitude.
    void initDialog();
    // The frame size of the chosen format, portrait swapping its sides.
    void leggiFormato();

    CTipoLuceRec* sole() const { return m_sole; }
    QString cartellaFotogrammi() const { return m_cartellaFotogrammi; }
    QSize dimensioneFotogramma() const { return m_dimensione; }
    bool animazioneInCorso() const { return m_inCorso; }

    // Ok keeps the sun, Cancel removes a sun made here; both give the other lights back
    // their state. While an animation runs the answer waits for its next step.
    void done(int risultato) override;

private Q_SLOTS:
    void on_horizontalSlider_anno_valueChanged(int value);
    void on_horizontalSlider_anno_sliderReleased();
    void on_pushButton_clicked();
    void on_horizontalSlider_giorno_valueChanged(int value);
    void on_horizontalSlider_giorno_sliderReleased();
    void on_pushButton_giorno_clicked();

private:
    // Runs `slider` through primo..ultimo, one step per value.
    void anima(QSlider* slider, int primo, int ultimo);
    // After the sun turned: the view refreshed and, for a movie, the frame written.
    void dopoPasso();
    double oraDelPasso(int passo) const;
    void ripristinaLuci();
    // What Ok or Cancel leaves behind, once.
    void concludi(int risultato);

    Ui::DialogLuceAnno* ui;
    MainWindow* m_win;
    CTipoLuceRec* m_sole = nullptr;
    bool m_soleProprio = false;
    bool m_mosso = false;
    QList<QPair<CTipoLuceRec*, bool>> m_luciSpente;
    double m_alba = 6.0;
    double m_tramonto = 18.0;
    double m_passoOra = 0.1;
    bool m_faiFilmato = false;
    int m_frameSecondo = 30;
    int m_formato = 1;
    QSize m_dimensione{2048, 1080};
    bool m_verticale = false;
    QString m_cartellaFotogrammi;
    int m_contatore = 0;

    bool m_inCorso = false;
    bool m_fermare = false;
    QString m_fotogrammaMancato;
    std::optional<int> m_esitoRinviato;
    bool m_concluso = false;
};

#endif // DIALOGLUCEANNO_H
