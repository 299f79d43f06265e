// The print-layout window: one sheet of the document at a time, its placed floors shown
// as recorded pictures that the user arranges, and the outputs (printer, PDF, SVG,
// images, drawing exchange). The main window makes it on its first print command and
// keeps it; closing it only hides it.
#ifndef PRINTLAYOUTWINDOW_H
#define PRINTLAYOUTWINDOW_H

#include <QMainWindow>
#include <QTransform>

#include "app/mainwindow.h"

class QGraphicsRectItem;
class QPaintDevice;
class QPicture;
class QPrinter;
class GraphicsViewPrintPreview;
class PictureGraphicsItem;
class ScenePrintPreview;
class TipoLayout;
class TipoLayoutPiano;
class Ui_PrintLayoutWindow;

class PrintLayoutWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The z value of the sheet, below every picture.
    static constexpr qreal kZFoglio = -1000000;

    explicit PrintLayoutWindow(MainWindow* parent);
    ~PrintLayoutWindow() override;

    MainWindow* mainWindow() const { return m_mainWin; }
    ScenePrintPreview* scene() const { return m_scene; }
    GraphicsViewPrintPreview* getView() const;
    QGraphicsRectItem* foglioItem() const { return m_foglio; }
    qreal pixelCm() const { return m_pixelCm; }
    bool mostraPagine() const { return m_mostraPagine; }
    PictureGraphicsItem* pictureCorrente() const { return m_pictureCorrente; }
    Ui_PrintLayoutWindow* form() const { return ui; }

    bool fastPrint() const { return m_mainWin->m_fastPrint; }
    bool vectorialPrinting() const { return m_mainWin->m_vectorialPrinting; }
    void setVectorialPrinting(bool vettoriale) { m_mainWin->m_vectorialPrinting = vettoriale; }

    // The current sheet, null when layoutCorrente names none.
    TipoLayout* tavolaCorrente() const;

    void aggiornaTavola(int indice);
    void aggiornaPiano(TipoLayoutPiano* piazzamento, qreal scala, int indicePiano);
    void duplicaTavola(const QString& nome, int indiceSorgente);
    void attivaAssi(int indice, bool attiva);
    void deselezionaTutto();
    void disegnaPagine();
    // The document's sheets are about to be freed: every picture leaves the preview and
    // nothing here points into them any more.
    void lasciaDocumento();
    // The document was replaced or closed: the sheet list, the current sheet and the
    // scene follow the document now in the main window.
    void documentoCambiato();

    void setPictureCorrente(PictureGraphicsItem* picture);
    void mostraX(qreal x);
    void mostraY(qreal y);
    void mostraScala(qreal scala);

    // Fills comboBox_Tavole (signals blocked) with the sheets that are not deleted.
    void riempiComboTavole();
    // Fills comboBox_pianiimpaginati (signals blocked) with the current sheet's floors.
    void riempiComboPiani();
    // Rebuilds the sheet rectangle from the current sheet and sets the scene rectangle.
    void ricostruisciFoglio();

public Q_SLOTS:
    void on_actionTavola_triggered();
    void on_checkBox_mostrapagine_clicked(bool checked);
    void on_comboBox_Tavole_currentIndexChanged(int index);

    // Commands.
    void on_actionAggiorna_triggered();
    void on_actionDimensione_reale_triggered();
    void on_actionZoom_Piu_triggered();
    void on_actionZoom_Meno_triggered();
    void on_actionZoom_selezione_triggered();
    void on_actionPorta_sopra_triggered();
    void on_actionPorta_sotto_triggered();
    void on_actionRiporta_dentro_triggered();
    void on_actionCancella_triggered();
    void on_lineEdit_x_editingFinished();
    void on_lineEdit_y_editingFinished();
    void on_lineEdit_scala_editingFinished();
    void on_comboScalaStampa_currentIndexChanged(int index);
    void on_comboBox_pianiimpaginati_activated(int index);
    void on_pushButtonAggiungiPiano_clicked();
    void on_pushButton_cambiaPiano_clicked();
    void on_actionCambia_piano_selezionato_triggered();
    void on_pushButtonAggiungiPiano_2_clicked();
    void on_actionDuplica_tavola_triggered();
    void on_actionDimensione_disegno_triggered();
    void on_actionFormato_di_stampa_triggered();
    void on_actionChiudi_triggered();

    // Outputs.
    void on_actionStampa_triggered();
    void printRaster();
    void on_actionPDF_triggered();
    void on_actionSVG_triggered();
    void on_actionImmagine_triggered();
    void on_actionDWH_DXF_triggered();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The sheet's rectangle item, new, for `tavola`, with the scene rectangle around it.
    void nuovoFoglio(const TipoLayout* tavola, bool conPenna);
    void adattaVistaAlFoglio();
    // The selected pictures of the preview.
    QList<PictureGraphicsItem*> pictureSelezionate() const;
    // Records `piano` into a new picture at 1:`scala`.
    QPicture registraPiano(CTipoLucRec* piano, qreal scala);
    // The commands that open the floor placement dialogs.
    void apriAggiungiPiano();
    void apriCambiaPiano(PictureGraphicsItem* picture);
    // Vector printing; false when the dialog was cancelled.
    void printVettoriale();
    // Sets up the printer for a print: resolution, page layout; gives the page size in
    // inches and the printer's resolution.
    void preparaStampante(QPrinter* stampante, QSizeF& paginaPollici, qreal& risoluzione);
    // The print dialog step; true when the user confirmed.
    bool dialogoStampa(QPrinter* stampante);

    Ui_PrintLayoutWindow* ui = nullptr;
    qreal m_pixelCm = 0;
    MainWindow* m_mainWin = nullptr;
    ScenePrintPreview* m_scene = nullptr;
    QGraphicsRectItem* m_foglio = nullptr;
    PictureGraphicsItem* m_pictureCorrente = nullptr;
    bool m_mostraPagine = true;
    QTransform m_trasformazioneIniziale;
};

// The print scale that makes a recording, played on `dispositivo`, keep its size:
// recordings are replayed scaled by the device's resolution over their own.
qreal scalaStampaPer(const QPaintDevice* dispositivo);

// Refreshes the main window's print-layout window, when it has one, after its
// document was replaced.
void aggiornaFinestraStampa(MainWindow* win);
// Lets the main window's print-layout window, when it has one, drop the sheets of the
// document being replaced before they are freed.
void lasciaFinestraStampa(MainWindow* win);

#endif // PRINTLAYOUTWINDOW_H
