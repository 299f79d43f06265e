// The fill editor: one page per fill table of the main window (bitmap patterns, images,
// diagonal lines, hatch patterns, tiles, gradients). Its pages change the tables
// themselves, at once, so OK and Cancel both keep every change; each page also edits a
// working copy of its own that "Aggiungi" appends and "Modifica" writes in place. The
// bottom row saves the tables as the defaults file, restores them from it, and imports
// an exchange file's fills.
#ifndef DIALOGRIEMPIMENTI_H
#define DIALOGRIEMPIMENTI_H

#include <QDialog>
#include <QList>

class QAbstractButton;
class QBrush;
class QColor;
class QSizeF;
class QImage;
class QComboBox;
class QGraphicsItem;
class QLineEdit;
class QTableWidgetItem;
class MyFormatter;
class CTipoFill;
class CTipoTratteggioDiagonale;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoDiagonaleFill;
class CTipoTasselloFill;
class CTipoGradienteFill;
class CTipoHatchRecFill;
class MainWindow;

namespace Ui {
class DialogRiempimenti;
}

class DialogRiempimenti : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose tables the editor changes.
    explicit DialogRiempimenti(QWidget* parent);
    ~DialogRiempimenti() override;

    // Fills every page from the main window's tables and makes new working copies.
    void initDialog();
    // Restore Defaults: reads the defaults file into the tables and refills the pages.
    // False, with a message and every table as it was, when the file is damaged; a
    // missing file changes nothing and says nothing.
    bool leggiParametriDefault();
    // Writes the tables as the user's defaults file; false, with a message and the file
    // that was there untouched, when it could not be written.
    bool salvaParametriDefault();

    // The tab the editor opens on next, for this run of the program.
    static int ultimoPannello();

    // Save keeps the editor open when nothing was written.
    void accept() override;

    MainWindow* finestra() const { return win; }
    CTipoFillBitmap* bitmapCorrente() const { return bitMapAttuale; }
    CTipoGradienteFill* gradienteCorrente() const { return gradienteAttuale; }
    CTipoDiagonaleFill* diagonaleCorrente() const { return diagonaleAttuale; }
    bool inputValido() const { return minputOK; }
    CTipoHatchRecFill* hatchCorrente() const { return hatchAttuale; }
    CTipoFillImage* immagineCorrente() const { return imageAttuale; }
    CTipoTasselloFill* tasselloCorrente() const { return tasselloAttuale; }

public Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton* button);
    // "Importa": adds the fills of a "*.fills" file to the tables.
    void on_pushButton_clicked();

    // Bitmap page (dialogriempimenti_bitmap.cpp).
    void on_comboBitMap_currentIndexChanged(int index);
    void on_zoompiu_clicked();
    void on_zoommeno_clicked();
    void on_importabitmap_clicked();
    void on_piubitmap_clicked();
    void on_modificabitmap_clicked();
    void on_menobitmap_clicked();

    // Gradient page (dialogriempimenti_gradiente.cpp).
    void aggiornaGradiente();
    void on_comboGradienti_currentIndexChanged(int index);
    void on_dialangologradiente_valueChanged(int value);
    void on_coloreiniziale_clicked();
    void on_colorefinale_clicked();
    void on_posizioneiniziale_editingFinished();
    void on_posizionefinale_editingFinished();
    void on_radioLineare_toggled(bool checked);
    void on_radioRadiale_toggled(bool checked);
    void on_aggiungigradiente_clicked();
    void on_modificagradiente_clicked();
    void on_eliminagradiente_clicked();

    // Diagonal page (dialogriempimenti_diagonali.cpp).
    void on_comboDiagonale_currentIndexChanged(int index);
    void on_tableWidget_itemChanged(QTableWidgetItem* item);
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void spessoreIndexChanged(int index, int row);
    void tipolineaIndexChanged(int index, int row);
    void on_aggiungiRiga_clicked();
    void on_rimuoviRiga_clicked();
    void on_aggiungiDiagonale_clicked();
    void on_modificadiagonale_clicked();
    void on_eliminadiagonale_clicked();

    // Hatch page (dialogriempimenti_hatch.cpp).
    void on_comboHatch_currentIndexChanged(int index);
    void on_lineEdit_angolo_editingFinished();
    void on_lineEdit_scala_editingFinished();
    void on_lineEdit_punto_origX_editingFinished();
    void on_lineEdit_punto_origY_editingFinished();
    void on_pushButton_hatch_piu_clicked();
    void on_pushButton_hatch_meno_clicked();
    // Reads the first pattern of a ".pat" file into the working copy.
    void on_pushButton_openPat_clicked();
    void on_addHatch_clicked();
    void on_modificaHatch_clicked();
    void on_removeHatch_clicked();

    // Image page (dialogriempimenti_immagini.cpp).
    void on_importaImmagini_clicked();
    void on_comboImmagini_currentIndexChanged(int index);
    void on_angoloimmagine_editingFinished();
    void on_dialAngoloImmagine_valueChanged(int value);
    void on_largezzaimmagine_editingFinished();
    void on_altezzaimmagine_editingFinished();
    void on_zoompiuImmagini_clicked();
    void on_zoommenoImmagini_clicked();
    void on_piubitImmagini_clicked();
    void on_modificaImmagini_clicked();
    void on_menoImmagini_clicked();

    // Tile page (dialogriempimenti_tasselli.cpp): tile files. A damaged or foreign file
    // is refused with a message and adds nothing; the window's read version is put back.
    void on_leggitassello_clicked();
    // Writes the working tile; a failed write says so and leaves the file that was there.
    void on_salvatassello_clicked();
    // "Importa Selezione" and "Importa Piano attivo": a new working tile from copies of
    // the selected elements, or of the current floor's; the elements stay as they are.
    void on_importaSelezione_clicked();
    void on_importapianoattivo_clicked();
    // "Esporta su Piano attivo": the working tile's drawing moves onto the current floor
    // as one object (undoable); the entries that share it keep a copy of their own.
    void on_esportapianoattivo_clicked();
    // Renders the working tile's image from its drawing and parameters; a drawing that
    // cannot be rendered keeps the tile it had.
    void aggiornaBrushtassello();
    // Tile parameters (dialogriempimenti_tasselliparametri.cpp).
    void on_offsetinizialex_editingFinished();
    void on_offsetinizialey_editingFinished();
    void on_offsettassellox_editingFinished();
    void on_offsettasselloy_editingFinished();
    void on_coeffdefx_editingFinished();
    void on_coeffdefy_editingFinished();
    void on_coeffscala_editingFinished();
    void on_angolotassello_editingFinished();
    void on_dialAngolotassello_valueChanged(int value);
    void on_zoompiutassello_clicked();
    void on_zoommenotassello_clicked();
    void on_comboBoxTassello_currentIndexChanged(int index);
    void on_aggiungiTassello_clicked();
    void on_modificaTassello_clicked();
    void on_cancellaTassello_clicked();

private:
    // The colour table dialog over the main window on `iniziale`; false when cancelled.
    bool scegliColore(const QColor& iniziale, QColor& scelto);
    // The image files' filter of the bitmap and image pages: every format the reader knows.
    static QString filtroImmagini();
    // The picture file the user picks, read into `immagine`; empty when cancelled, or when
    // the file could not be read, which the user is told.
    QString chiediImmagine(QImage& immagine);
    // The natural size of a brush's texture: its pixels at the screen's resolution, at
    // the natural scale.
    QSizeF dimensioniNaturali(const QBrush& brush) const;
    // The image page's size fields from the working brush's pattern size.
    void mostraDimensioniImmagine();
    // The working image brush turned by `angolo` degrees with its scales kept.
    void ruotaImmagine(qreal angolo);
    // The working image brush scaled on both axes by `fattore`.
    void zoomImmagine(qreal fattore);
    // initDialog, page by page (dialogriempimenti_init.cpp).
    void initBitmap();
    void initImmagini();
    void initDiagonali();
    void initHatch();
    void initTasselli();
    void initGradienti();
    // The diagonal table from the working copy's families, one row each.
    void riempiTabellaDiagonali();
    // The thickness and line-type pickers of a row of the diagonal table.
    void mettiPickerRiga(int riga, const CTipoTratteggioDiagonale* famiglia);
    // The row a picker of the diagonal table stands in now; -1 when it is gone.
    int rigaDelPicker(const QWidget* picker, int colonna) const;
    // Checks a typed cell of the diagonal table and, when valid, gives its family the
    // value; the formatter tells the user what is wrong.
    bool validaCellaDiagonale(QTableWidgetItem* item);
    // Selects the rejected cell and opens its editor again.
    void tornaACellaRifiutata();
    // One row of the hatch table from the working copy's line; its lengths with the
    // decimals of the opening, or with the formatter's own.
    void mostraRigaHatch(int riga, bool decimaliTratteggio);
    static void copiaHatch(const CTipoHatchRecFill* da, CTipoHatchRecFill* a);
    // Reads a hatch field by its formatter into `valore`; text that is no number is
    // left as typed and changes nothing.
    void leggiCampoHatch(QLineEdit* campo, MyFormatter& formato, qreal& valore);
    // Zooms the hatch preview and shows its scale's denominator.
    void zoomHatch(qreal fattore);
    // The tile page's fields and preview from the working tile.
    void mostraValoriTassello();
    // The gradient page and its working copy from a table entry, without a rebuild.
    void caricaGradiente(const CTipoGradienteFill* voce);
    // A length as the image, diagonal, hatch and tile pages show it.
    QString formaLunghezza(qreal valore) const;
    // Scales the working pattern's transform by `fattore` on both axes.
    void scalaBitmap(qreal fattore);
    // The colour chooser on one of the gradient's two colours.
    void scegliColoreGradiente(int quale);
    // Reads a stop position field into one of the gradient's two stops.
    void leggiPosizioneGradiente(int quale);
    // Frees the working tile, but not the drawing it shares with a table entry.
    void scartaTasselloAttuale();
    // A new working tile drawn from copies of `elementi`; false, with the old one kept,
    // when nothing could be copied.
    bool nuovoTasselloDa(const QList<QGraphicsItem*>& elementi);
    // Renders the tile's image and brush from its drawing and parameters; false, with a
    // message and the tile as it was, when no image can be made of them.
    bool disegnaTassello(CTipoTasselloFill& tassello);
    // Reads a tile parameter field by its formatter into `valore` and renders the tile;
    // text that is no number, or a value the tile cannot be drawn with, changes nothing.
    void leggiCampoTassello(QLineEdit* campo, MyFormatter& formato, qreal& valore);
    // The working tile's brush turned by `angolo` degrees with its scales kept.
    void ruotaTassello(qreal angolo);
    void zoomTassello(qreal fattore);
    // The tile's width and height: its drawing's, deformed and scaled.
    void mostraDimensioniTassello();

    Ui::DialogRiempimenti* ui;
    MainWindow* win;
    CTipoFillBitmap* bitMapAttuale = nullptr;
    CTipoFillImage* imageAttuale = nullptr;
    CTipoDiagonaleFill* diagonaleAttuale = nullptr;
    CTipoTasselloFill* tasselloAttuale = nullptr;
    CTipoGradienteFill* gradienteAttuale = nullptr;
    CTipoHatchRecFill* hatchAttuale = nullptr;
    int currentIndex = 0;
    int currentIndexImage = 0;
    int currentIndexDiagonale = 0;
    int currentIndexTassello = 0;
    int currentIndexGradiente = 0;
    int currentIndexHatch = 0;
    qreal dpcm = 0;
    int merrorColumn = -1;
    int merrorRow = -1;
    bool minputOK = true;
    qreal rotazioneattuale = 0;
    int numeroDecimaliTratteggio = 0;
    // Set by a Save that wrote nothing, so that the accept that follows is skipped.
    bool m_restaAperto = false;
};

#endif // DIALOGRIEMPIMENTI_H
