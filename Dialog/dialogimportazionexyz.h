// The text format of the XYZ point import: the meaning of the first five fields of a
// line, the field separator and the unit of the coordinates. The format lives in the
// main window; Save also keeps it as the user's default in its settings file, which the
// dialog reads each time it opens and again on Restore Defaults.
#ifndef DIALOGIMPORTAZIONEXYZ_H
#define DIALOGIMPORTAZIONEXYZ_H

#include <QDialog>
#include <QString>

class MainWindow;
class QAbstractButton;
class QDataStream;
struct tFormatoXYZ;
namespace Ui {
class DialogImportazioneXYZ;
}

class DialogImportazioneXYZ : public QDialog
{
    Q_OBJECT

public:
    // The units of the coordinates, in the order of the unit list.
    enum UnitaXYZ : int { kMillimetri = 0, kCentimetri = 1, kMetri = 2, kPiedi = 3, kPollici = 4 };
    // The first number of the settings file.
    static constexpr qint32 kVersioneFormato = 100;

    // `parent` is the main window, whose format the dialog shows and edits.
    explicit DialogImportazioneXYZ(QWidget* parent);
    ~DialogImportazioneXYZ() override;

    // The settings file, in the user's folder only.
    static QString percorsoFormato();
    // The window's format from the settings file: left as it is when there is none; the
    // first format when the file is damaged (the file is then set aside).
    void leggiFormato();
    // The window's format into the fields.
    void mostraFormato();
    // The fields into the window's format, the separator's character included.
    void registraFormato();
    // The window's format into the settings file; false, and logged, when it could not
    // be written (the old file stays).
    bool salvaFormato() const;

    // The chosen unit of the coordinates (-1 when none is).
    int getIndexUM() const;
    // Centimetres in one unit of the list; 1 for no choice.
    static qreal fattoreUM(int index);

    // The settings record: seven numbers, the version, the five meanings, the separator
    // choice. A record whose meanings or separator are not in the lists is refused, with
    // `formato` unchanged.
    static bool leggiRecord(QDataStream& in, tFormatoXYZ& formato);
    static void scriviRecord(QDataStream& out, const tFormatoXYZ& formato);

private Q_SLOTS:
    void on_buttonBox_accepted();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_buttonBox_rejected();
    void on_comboBox_activated(int index);

private:
    // The unit of the window's length formatter, when the list has it.
    void preselezionaUnita();

    Ui::DialogImportazioneXYZ* ui;
    MainWindow* win;
};

#endif // DIALOGIMPORTAZIONEXYZ_H
