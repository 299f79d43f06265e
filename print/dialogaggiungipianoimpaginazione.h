// Places a further floor of the document on the current print sheet, as a picture at
// the drawing's natural scale with its bottom-left corner on the sheet's.
#ifndef DIALOGAGGIUNGIPIANOIMPAGINAZIONE_H
#define DIALOGAGGIUNGIPIANOIMPAGINAZIONE_H

#include <QDialog>

class MainWindow;
class PictureGraphicsItem;
class QGraphicsScene;

namespace Ui {
class DialogAggiungiPianoImpaginazione;
}

class DialogAggiungiPianoImpaginazione : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the print-layout window, `scenaAnteprima` its preview scene and
    // `pixelCm` its screen pixels per paper centimetre.
    DialogAggiungiPianoImpaginazione(QWidget* parent, MainWindow* win, QGraphicsScene* scenaAnteprima,
                                     qreal pixelCm);
    ~DialogAggiungiPianoImpaginazione() override;

    int indicePianoScelto = 0;
    // The picture placed by the last OK; null before.
    PictureGraphicsItem* pictureAggiunta() const { return m_aggiunta; }

private slots:
    void on_comboBoxPiani_currentIndexChanged(int index);
    void on_buttonBox_accepted();

private:
    Ui::DialogAggiungiPianoImpaginazione* ui;
    MainWindow* m_win = nullptr;
    QGraphicsScene* m_scena = nullptr;
    qreal m_pixelCm = 0;
    PictureGraphicsItem* m_aggiunta = nullptr;
};

#endif // DIALOGAGGIUNGIPIANOIMPAGINAZIONE_H
