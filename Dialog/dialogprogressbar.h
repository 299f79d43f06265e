// The progress window of the point-cloud import: the phase, the file being read and its
// number, a bar, the points read, announced and inserted, and the time left. The import
// drives it from the GUI thread through the steps below (or writes the form directly);
// each step repaints the window and lets pending events through.
#ifndef DIALOGPROGRESSBAR_H
#define DIALOGPROGRESSBAR_H

#include <QDialog>
#include <QString>

namespace Ui {
class DialogProgressBar;
}

class DialogProgressBar : public QDialog
{
    Q_OBJECT

public:
    explicit DialogProgressBar(QWidget* parent);
    ~DialogProgressBar() override;

    // The start of file `indice` (from 0) of `numeroFile`: its path, its number, counts
    // of 0, the phase "Preparazione..." and a busy bar.
    void iniziaFile(int indice, int numeroFile, const QString& percorso);
    // While a file is read: `letti` of the `annunciati` points read, `inseriti` kept,
    // the file started at `inizioMs` (milliseconds of the day). Below 2 points read the
    // phase becomes "Importazione..." and the bar counts to 100; the labels and the bar
    // follow at every multiple of passo(annunciati) points read.
    void aggiorna(qint64 letti, qint64 annunciati, int inizioMs, qint64 inseriti);
    // After the last file: "Impostazioni finali..." and a busy bar.
    void fine();

    // Points read between two refreshes: max(200, annunciati / 200).
    static qint64 passo(qint64 annunciati);
    // The time left after `trascorsiMs` for `letti` of `annunciati` points, as hours,
    // minutes and seconds; empty when it is not a time of day (a day or more, negative,
    // or nothing read yet).
    static QString tempoRimanente(qint64 trascorsiMs, qint64 letti, qint64 annunciati);

    // The form, written by the import.
    Ui::DialogProgressBar* ui;

private:
    void ridisegna();
};

#endif // DIALOGPROGRESSBAR_H
