// The drafting-angle chooser: edits the main window's favourite tracing angles, saves
// them to or restores them from their settings file, and picks the angle to trace with.
#ifndef DIALOGSCELTAANGOLO_H
#define DIALOGSCELTAANGOLO_H

#include <QDialog>
#include <QVector>

class QAbstractButton;
class QDataStream;
class MainWindow;

namespace Ui {
class DialogSceltaAngolo;
}

class DialogSceltaAngolo : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose favourites the dialog lists and edits.
    explicit DialogSceltaAngolo(QWidget* parent);
    ~DialogSceltaAngolo() override;

    // The angle Ok accepted, in degrees; 0 until then.
    qreal angolo() const { return m_angolo; }

    // Replaces the list with the one of the settings file (user's folder first, then the
    // program's); a file that is missing or damaged changes nothing.
    void leggiParametriDefault();
    // Reads a count and that many angles; the list is replaced only when all were read.
    bool loadParametriAngoli(QDataStream& in);
    // Writes the listed angles to the settings file in the user's folder; false, with a
    // message and the old file kept, when it could not be written.
    bool salvaParametriDefault();

public Q_SLOTS:
    void on_comboAngoli_currentIndexChanged(int index);
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_modifica_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // The angles of the combo's entries after "Libero", in list order.
    QVector<qreal> angoliElencati() const;
    // The typed angle when the formatter takes it; it tells the user otherwise.
    bool leggiAngoloScritto(qreal& valore) const;
    // Ok: keeps the dialog open on a bad angle.
    void conferma();

    Ui::DialogSceltaAngolo* ui;
    MainWindow* win;
    bool m_modificato = false;
    qreal m_angolo = 0;
};

#endif // DIALOGSCELTAANGOLO_H
