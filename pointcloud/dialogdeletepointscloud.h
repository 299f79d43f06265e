// "Gestione punti Cloud": deletes or thins the points of the clouds selected when it
// opens, inside or outside the regions selected in the plan (or each cloud's rectangle
// within a height band), and makes new groups of the points shown. Every Apply is a
// preview on the groups' flags and display buffers; only a confirmed OK changes the
// stored points. The window is modeless, so that the regions can be selected while it is
// open; every way of closing it but OK shows all the points again.
#ifndef DIALOGDELETEPOINTSCLOUD_H
#define DIALOGDELETEPOINTSCLOUD_H

#include "core/globalrecords.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

class CTipoCloudRec;
class MainWindow;
class QAbstractButton;
class QGraphicsItem;
class QLineEdit;
namespace Ui {
class DialogDeletePointsCloud;
}

class DialogDeletePointsCloud : public QDialog
{
    Q_OBJECT

public:
    // The group index of a point is one byte: this many target groups at most.
    static constexpr int kMassimoGruppi = 256;
    static constexpr double kDistanzaMinimaIniziale = 2.0;

    // `parent` is the main window.
    explicit DialogDeletePointsCloud(QWidget* parent);
    ~DialogDeletePointsCloud() override;

    // Cancel, Escape and the close box alike: every point shown again first. Refused
    // while a preview works.
    void reject() override;

    // The clouds the dialog works on, as collected at opening.
    QList<CTipoCloudRec*> nuvole() const;

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_pushButton_ingombro_clicked();
    void on_pushButton_spessoresez_clicked();
    void on_lineEdit_distanzaMinima_editingFinished();
    void on_radioButton_cancella_clicked();
    void on_radioButton_semplifica_clicked();
    void on_checkBox_riduci_finestra_clicked(bool checked);
    void on_pushButton_creaGruppo_clicked();

private:
    // The selected clouds or, with none selected, the drawing's only cloud.
    QList<CTipoCloudRec*> nuvoleCandidate() const;
    // The band from the stored extent of `nuvole` at its absolute heights; no band
    // without any.
    void bandaDa(const QList<CTipoCloudRec*>& nuvole);
    void scriviBanda();
    qint64 totalePunti() const;
    void mostraConteggi(qint64 totale, qint64 rimanenti);
    // Reads Z Min and Z Max; false (the formatter has told the user) when either fails.
    bool leggiBanda(double& zMin, double& zMax);
    // The regions of the selected solids, polygons, circles and rectangles, else the
    // clouds' rectangles within the band.
    void creaRegioni(bool bandaValida, double zMin, double zMax);
    void applica();
    void cancellaPunti();
    void semplifica(bool bandaValida, double zMin, double zMax);
    void memorizzaGruppi();
    void ripristinaPunti();
    // The snapshot still matches the groups of the cloud (the cloud page may have
    // joined or removed groups meanwhile).
    bool gruppiInvariati() const;
    void conferma();
    void dividiGruppi(CTipoCloudRec* cloud);
    void aggiornaScena();
    void aggiorna3D();
    // A cloud of the dialog went with its document: nothing is left to show again.
    void nuvolaDistrutta();

    MainWindow* m_win;
    Ui::DialogDeletePointsCloud* ui;
    float zMaxBanda;
    float zMinBanda;
    QList<poly3D> listaRegioni;
    QList<QPointer<CTipoCloudRec>> listaNuvole;
    double distanzaMinima = kDistanzaMinimaIniziale;
    bool semplificaAttivo = false;
    qint64 puntiTotali = 0;
    qint64 puntiRimanenti = 0;
    qint64 puntiIniziali = 0;
    bool applicato = false;
    bool gruppiCreati = false;
    QList<QByteArray> gruppoPunti;
    QList<QString> nomiGruppi;
    QList<qint64> numeroPuntiGruppi;
    // A preview is at work: it lets events through, so nothing may start or close.
    bool m_occupato = false;
};

#endif // DIALOGDELETEPOINTSCLOUD_H
