// The settings of a camera walk in the 3D view: walking speed and eye height, and
// optionally a film (frame rate, frame format, portrait). Ok gives the eye height to the
// plan's camera at once; the walk itself reads the rest (utility::creaFilmato).
#ifndef DIALOGSEGUIPERCORSO_H
#define DIALOGSEGUIPERCORSO_H

#include <QDialog>

class MainWindow;
namespace Ui {
class DialogSeguiPercorso;
}

class DialogSeguiPercorso : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window: its length formatter, selection and camera.
    explicit DialogSeguiPercorso(QWidget* parent);
    ~DialogSeguiPercorso() override;

    // Fills the fields and enables the group that fits the selection.
    void initDialog();

    bool faiFilmato() const { return m_faiFilmato; }
    int frameSecondo() const { return m_frameSecondo; }
    int formato() const { return m_formato; }
    bool verticale() const { return m_verticale; }
    qreal velocita() const { return m_velocita; }
    qreal altezza() const { return m_altezza; }

private Q_SLOTS:
    void on_lineEdit_velocita_editingFinished();
    void on_lineEdit_altezza_editingFinished();
    void on_buttonBox_accepted();

private:
    bool leggiVelocita();
    bool leggiAltezza();

    Ui::DialogSeguiPercorso* ui;
    MainWindow* m_win;
    bool m_valoriValidi = true;
    qreal m_velocita = 100.0;
    qreal m_altezza = 180.0;
    bool m_faiFilmato = false;
    int m_frameSecondo = 30;
    int m_formato = 1;
    bool m_verticale = false;
};

#endif // DIALOGSEGUIPERCORSO_H
