// The colour chooser: picks one colour with its transparency and, on the way, edits the
// main window's table of named colours (add, modify, delete, built-in table, export and
// import of colour files, save as the user's default table). The table in the combo is a
// working copy: the main window takes it only when the dialog is accepted after a change.
#ifndef DIALOGSCELTACOLORI_H
#define DIALOGSCELTACOLORI_H

#include <QColor>
#include <QDialog>

#include "core/globaliunit.h"

class QAbstractButton;
class QDataStream;
class MainWindow;

namespace Ui {
class DialogSceltaColori;
}

class DialogSceltaColori : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose table the dialog lists; `colore` the start colour.
    DialogSceltaColori(QColor colore, QWidget* parent);
    ~DialogSceltaColori() override;

    // The colour chosen, alpha included; read after exec() returned Accepted.
    QColor choosedColor() const { return mcurrentcolor; }
    QColor currentColor() const { return mcurrentcolor; }
    void setCurrentColor(QColor colore) { mcurrentcolor = colore; }

    // Writes the combo's entries as a colour table file body.
    void saveParametriColori(QDataStream& out) const;
    // Replaces the combo's entries by those of a colour table file; false, with the
    // entries untouched, when the file is damaged.
    bool loadParametriColori(QDataStream& in);
    // Puts the built-in table into the combo; the main window's table is not changed.
    void leggiParametriDefault();
    // Writes the combo's entries to the user's default table in the language folder;
    // false, with a message and the old file kept, when it could not be written.
    bool salvaParametriDefault();

public Q_SLOTS:
    void on_buttonBox_accepted();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_sceltaColore_clicked();
    void on_modifica_clicked();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_comboColori_currentIndexChanged(int index);
    void on_trasparenzaSlider_valueChanged(int value);
    void on_pushButton_export_clicked();
    void on_pushButton_import_clicked();

private:
    // Shows `mcurrentcolor` on the colour button.
    void mostraColore();
    // Adds an entry at the end of the combo.
    void aggiungiVoce(const QString& nome, const QColor& colore);

    Ui::DialogSceltaColori* ui;
    MainWindow* win;
    QColor mcurrentcolor;
    // Set once the list was edited or replaced by an import: only then does acceptance
    // hand it to the main window.
    bool preferitiModificati = false;
};

#endif // DIALOGSCELTACOLORI_H
