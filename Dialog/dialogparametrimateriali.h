// The materials editor: one table row per material of the main window (name, colours,
// texture, coefficients, rendering kind), the texture panel with its preview, the kind
// pages, rows added, copied, deleted, imported and exported, and the user's default
// table. The rows are a working copy that reaches the main window only when accepted;
// the texture and kind records the rows refer to are edited in place.
#ifndef DIALOGPARAMETRIMATERIALI_H
#define DIALOGPARAMETRIMATERIALI_H

#include <QColor>
#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>

#include "core/globaliunit.h"

class QAbstractButton;
class QLineEdit;
class MyFormatter;
class QTableWidgetItem;
class CTipoMateriale;
class CTipoMaterialeOspRay;
class CtipoTexture;
class MainWindow;

namespace Ui {
class DialogParametriMateriali;
}

class DialogParametriMateriali : public QDialog
{
    Q_OBJECT

public:
    // The table's columns.
    enum Colonna {
        kColNome = 0,
        kColMateriale,
        kColSpeculare,
        kColTrasparenza,
        kColTexture,
        kColAttiva,
        kColAmbiente,
        kColCoeffSpeculare,
        kColTipo,
        kNumColonne
    };
    // Coefficients, in the table and in the files, lie in this range.
    static constexpr qreal kCoeffMassimo = 1000.0;
    // Slider steps per unit of roughness and transparency.
    static constexpr float kPassiCursore = 100.0f;

    // `parent` is the main window, whose material table the dialog edits.
    explicit DialogParametriMateriali(QWidget* parent);
    ~DialogParametriMateriali() override;

    // (Re)fills the rows from the main window's table: row r is entry r + 1.
    void initTable();
    // Checks the rows and, when sound, makes them the main window's table in the order
    // shown; false leaves the main window as it was.
    bool accettaTabella();
    // Gives row `row` the kind `index` and shows that kind's page with its values.
    void aggiustaPannello(int index, int row);
    // The texture check box of `row` turned to `aggiorna`.
    void aggiornaPannelloTexture(bool aggiorna, int row);
    // Fills the texture panel from `row`.
    void aggiornaDatiTexture(int row);
    // True when a row other than `currrentRow` is named exactly `nomeMateriale`.
    bool esisteMateriale(QString nomeMateriale, int currrentRow);
    // Makes the names of all rows unique, in row order.
    void controlloNomiDoppi();
    // A repeated name gets the next free number appended: B, B, B -> B, B2, B3.
    static void makeNamesUnique(QList<QString>& listaNomi);

    // Restores the default material table into the main window and refills the rows.
    void leggiParametriDefault();
    // Writes the main window's table as the user's default; false when not written.
    bool salvaParametriDefault();

    // The material, texture and kind record a row refers to (null when none).
    CTipoMateriale* materialeDellaRiga(int riga) const;
    CtipoTexture* textureDellaRiga(int riga) const;
    CTipoMaterialeOspRay* parametriDellaRiga(int riga) const;
    int tipoDellaRiga(int riga) const;
    // The entry of the window's list that the current row stands for, in the order
    // shown (rows dragged included); -1 without a current row.
    int voceDellaRigaAttuale() const;
    // The row that now holds `editor` in `colonna`, or -1.
    int rigaDelWidget(const QWidget* editor, int colonna) const;

    Ui::DialogParametriMateriali* ui;

public Q_SLOTS:
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void on_larghezza_editingFinished();
    void on_altezza_editingFinished();
    void on_angolo_editingFinished();
    void on_offestx_editingFinished();
    void on_offsety_editingFinished();
    void on_checkBoxRipetiX_clicked(bool checked);
    void on_checkBoxRipetiY_clicked(bool checked);
    void on_previewPiu_clicked();
    void on_previewMeno_clicked();
    void on_dimensionioriginali_clicked();
    void on_lineEdit_indicerifrazione_editingFinished();
    void on_lineEdit_indicerifrazione_vs_editingFinished();
    void on_lineEdit_distanzaattenuazione_vs_editingFinished();
    void on_lineEdit_spessorevirtuale_editingFinished();
    void on_sceltaColoreAttenuazione_clicked();
    void on_sceltaColoreAEmesso_clicked();
    void on_sceltaColoreAttenuazione_vs_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_pushButtonAggiungi_clicked();
    void on_pushButtonCancella_clicked();
    void on_pushButton_metallo_clicked();
    void on_pushButton_vetro_clicked();
    void on_pushButton_vetro_2_clicked();
    void on_pushButton_acettaluminous_clicked();
    void on_pushButton_esporta_clicked();
    void on_pushButton_importa_clicked();

private:
    // What one row shows; the three kinds of row (filled, copied, imported) differ in
    // the flags of the transparency cell and the check box, and in one kind's text.
    struct DatiRiga {
        QString nome;
        CTipoMateriale* materiale = nullptr;
        QColor colore, speculare, trasparenza;
        CtipoTexture* texture = nullptr;
        QString testoTexture;
        bool attiva = false;
        QString ambiente, coeffSpeculare;
        int tipo = OBJ;
        CTipoMaterialeOspRay* parametri = nullptr;
        bool daTabella = true;   // filled from the main window's table
        bool vetroSottileScritto = false;   // the copy's spelling of the thin-glass kind
    };
    void scriviRiga(int riga, const DatiRiga& dati);
    DatiRiga datiDaMateriale(CTipoMateriale& m) const;
    void impostaTextureRiga(int riga, CtipoTexture* texture, const QString& testo);

    // The panels from a material's values, as each row is filled or imported.
    void mostraMaterialeNeiPannelli(const CTipoMateriale& m);
    void mostraCampiTexture(const CtipoTexture& texture);
    void mostraPagina(int tipo, const CTipoMaterialeOspRay* parametri);
    // The scale at which the preview shows `texture` at its printed size.
    qreal scalaAnteprima(const CtipoTexture* texture) const;
    void aggiornaPercentuale();
    // Reads a texture field within +-limite into the shown texture's member; a refused
    // value leaves the texture as it was (the formatter has told the user).
    void leggiCampoTexture(QLineEdit* campo, const MyFormatter& formato, qreal limite, qreal CtipoTexture::*membro);
    // The parameter object of the kind row, made with the kind's defaults when missing.
    CTipoMaterialeOspRay* parametriPerConferma(TipoMatOsp tipo, bool& nuovo);
    void attaccaParametri(int riga, CTipoMaterialeOspRay* parametri);
    // The rows the selection covers, each range from its bottom row up.
    QList<int> righeSelezionate() const;
    // A copy of row `sorgente` appended at the end and selected, named after it with
    // the first free number from `primoNumero` (0: the plain name first, then 2).
    void copiaRiga(int sorgente, int primoNumero);
    void tornaACellaErrata();
    // Column 4 pressed: a texture from the library replaces the row's, or none.
    void scegliTexture(int riga);
    // Asks the texture library for an image; false when cancelled, else the path
    // (empty: no texture).
    bool chiediTexture(QString& percorso);
    QColor scegliColore(const QColor& iniziale);
    // Keeps `record` to be freed once nothing holds it.
    void metteDaParte(QObject* record);
    // Frees the records set aside that no row (when `righe`) and no material hold.
    void liberaRecordSciolti(bool righe);

    MainWindow* win;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QList<CTipoMateriale*> materialOriginDelete;
    QList<CtipoTexture*> textureOriginDelete;
    // Textures and kind records made or replaced here: freed when nothing holds them.
    QSet<QObject*> recordSospesi;
    qreal proporzione = 1.0;
    int mrigaAttuale = 1;
};

#endif // DIALOGPARAMETRIMATERIALI_H
