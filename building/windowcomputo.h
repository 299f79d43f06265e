// The quantity take-off window and, in its second mode, the R.A.I. check: the report in
// an editable browser above, the take-off options and the button that generates it below,
// and every way the report leaves the window (clipboard, CSV, ODF, PDF, TXT, printer).
// The report is written twice: as fixed-width lines in the browser and as the
// TAB-separated twin testoTab that the clipboard and the CSV export take.
#ifndef WINDOWCOMPUTO_H
#define WINDOWCOMPUTO_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class CTipoLucRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoObjRec;
class CTipoSolSpezRec;
class MainWindow;
class QAction;
class QCheckBox;
class QComboBox;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPageSetupDialog;
class QPrinter;
class QPushButton;
class QTextBrowser;
class QToolButton;

class WindowComputo : public QMainWindow
{
    Q_OBJECT

public:
    enum Modo : short { kModoComputo = 0, kModoRAI = 1 };
    // A quantity of this value marks an element that is not measured: no line, no total.
    static constexpr qreal kNonMisurato = -1e99;
    // Width of the "=" and "-" rules.
    static constexpr int kLarghezzaRegola = 111;
    // A room whose lighting surface reaches this fraction of its floor passes.
    static constexpr qreal kRapportoRAI = 0.125;

    // `parent` is the main window whose options, floors, formatters and printer are used.
    WindowComputo(MainWindow* parent, short modo);
    ~WindowComputo() override;

    // The print dialog, replaceable so that a caller without a person at the screen can
    // answer it: true when the printer was accepted (its settings may have changed).
    using DialogoStampa = std::function<bool(QPrinter* printer, QWidget* parent)>;
    static void setDialogoStampa(DialogoStampa dialogo);

    short modo() const { return m_modo; }
    const QString& testoTab() const { return m_testoTab; }
    QTextBrowser* browser() const { return textBrowser; }
    const QStringList& nomiComputazione() const { return m_nomiComputazione; }

    // ---- report builder -------------------------------------------------------------------
    void generaComputo();
    void generaRAI();
    // The unit text of a report line of computation type `tipo`.
    QString unitaComputazione(int tipo) const;
    QString formattaQuantita(qreal quantita, int tipo) const;
    // The length of `muro` at `profondita` cm from its back face.
    static qreal lunghezzaMuroAProfondita(const CTipoMurRec* muro, qreal profondita);
    // Full thickness of a wall at an end (the wall keeps half of it).
    static qreal spessoreMuro(const CTipoMurRec* muro, int estremo);

    // ---- true surfaces (cm²) ------------------------------------------------------------
    // A pitched polygon unfolded about its first edge; its holes are left out in the
    // proportion they take of the plane area.
    static qreal areaRealeSpezzata(const CTipoSolSpezRec* poligono);
    static qreal areaMeshGriglia(const CTipoMeshRec* mesh);
    static qreal areaMeshTriangoli(const CTipoMeshRec* mesh);
    // A triangle in space by Heron's formula; a degenerate one (product below 0) is 0.
    static qreal areaTriangolo(const QPointF& a, qreal za, const QPointF& b, qreal zb, const QPointF& c, qreal zc);
    // The plane area of a polygon less its non-deleted holes.
    static qreal areaPianaNetta(const CTipoSolSpezRec* poligono);

public slots:
    void printDocument(QPrinter* printer);

private slots:
    void on_toolButton_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_checkBox_compatta_clicked(bool checked);
    void on_checkBox_solosubtotali_clicked(bool checked);
    void on_checkBox_anchesubtotali_clicked(bool checked);
    void on_lineEdit_viotoperpieno_editingFinished();
    void on_actionCopia_TAB_triggered();
    void on_actionEsporta_CSV_triggered();
    void on_actionEsporta_ODF_triggered();
    void on_actionEsporta_PDF_triggered();
    void on_actionEsporta_TXT_triggered();
    void on_actionFormato_di_stampa_triggered();
    void on_actionAnteprima_di_stampa_triggered();
    void on_actionStampa_triggered();
    void on_actionChiudi_triggered();
    void on_pushButton_clicked();
    void on_actionAnnulla_triggered();
    void on_actionRipeti_triggered();
    void on_actionCopia_triggered();
    void on_actionTaglia_triggered();
    void on_actionIncolla_triggered();
    void on_actionCancella_triggered();

private:
    // Line of the report as the builder hands it to scriviRiga.
    struct Riga {
        QString tipo;
        QString codice;
        int computazione = kNiente;
        int categoria = kCatInsAssente;
        int insieme = kCatInsAssente;
        int materiale = 0;
        qreal quantita = kNonMisurato;
    };
    // How the lines of an object's contents are shown in compact form.
    struct Compatto {
        bool attivo = false;
        bool primaRiga = true;
        QString codice;
        int categoria = kCatInsAssente;
    };

    void costruisciForm();
    QAction* nuovaAzione(const char* nome, const QString& testo);

    // ---- report (windowcomputo_report.cpp) ----------------------------------------------
    void computoPiano(CTipoLucRec* piano);
    void computoElementiPiano(CTipoLucRec* piano);
    void computoContenutoOggetto(CTipoObjRec* oggetto);
    void scriviRiga(const QString& tipo, const QString& codice, int computazione, int categoria, int insieme,
                    int materiale, qreal quantita, const QString& nomePiano);
    void scriviRiga(const Riga& riga) { scriviRiga(riga.tipo, riga.codice, riga.computazione, riga.categoria, riga.insieme, riga.materiale, riga.quantita, QString()); }
    void scriviSeparatore();
    void scriviIntestazione();
    void azzeraSubTotali();
    void scriviSubTotali();
    QList<CTipoLucRec*> pianiDelComputo(int ambito) const;
    // Body and title text go to the browser in whole sections: lines are gathered until
    // the font changes or the report ends.
    void aggiungi(const QString& riga, bool titolo = false);
    void scaricaTesto();

    // ---- quantities (windowcomputo_quantita.cpp) ------------------------------------------
    // The lines of the children of `contenitore` (a floor or an object), kind by kind.
    void computoElementi(QGraphicsItem* contenitore, bool contenuto);
    void computoMuro(CTipoMurRec* muro, bool contenuto);
    int indiceMateriale(CTipoMateriale* materiale) const;

    // ---- R.A.I. (windowcomputo_rai.cpp) -------------------------------------------------
    void calcolaRAIPiano(CTipoLucRec* piano);

    // ---- outputs (windowcomputo_esporta.cpp) --------------------------------------------
    // The file name for an export, with the default suffix added when it has none; empty
    // when the user cancelled.
    QString chiediFile(const QString& titolo, const QString& filtro, const QString& suffisso);
    void esitoScrittura(bool riuscito, const QString& file, const QString& errore);

    MainWindow* mainWin = nullptr;
    short m_modo = kModoComputo;
    tipoListaCompTot subTotali;
    QFont fontTitolo;
    QFont fontTesto;
    QPageSetupDialog* formatoStampa = nullptr;
    QStringList m_nomiComputazione;
    QString m_testoTab;
    Compatto m_compatto;
    // Text gathered for the browser and whether it is a title.
    QStringList m_inAttesa;
    bool m_inAttesaTitolo = false;
    bool m_browserVuoto = true;

    // Form.
    QTextBrowser* textBrowser = nullptr;
    QComboBox* comboBox = nullptr;
    QCheckBox* checkBox_compatta = nullptr;
    QCheckBox* checkBox_solosubtotali = nullptr;
    QCheckBox* checkBox_anchesubtotali = nullptr;
    QGroupBox* groupBox = nullptr;
    QLineEdit* lineEdit_viotoperpieno = nullptr;
    QToolButton* toolButton = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* pushButton = nullptr;

    static DialogoStampa s_dialogoStampa;
};

#endif // WINDOWCOMPUTO_H
