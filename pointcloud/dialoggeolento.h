// The bridge to the map-capture tool: the tool runs until the user closes it, and the
// captures it leaves are listed and placed in the drawing at their real size, selected
// and shown.
#ifndef DIALOGGEOLENTO_H
#define DIALOGGEOLENTO_H

#include "core/globaliunit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class CTipoPixmapRec;
class MainWindow;
class QListWidgetItem;

namespace Ui {
class DialogGeolento;
}

class DialogGeolento : public QDialog
{
    Q_OBJECT

public:
    // The tool inside the program folder, and its capture folder inside the generic data
    // location.
    static constexpr char kProgramma[] = "Geolento/Brovelle";
    static constexpr char kCartellaCatture[] = "Norvelle_MAP";

    explicit DialogGeolento(QWidget* parent);
    ~DialogGeolento() override;

    // The tool's path: the program folder + kProgramma.
    static QString programma();

    // Lists the capture folder again (it is not created here).
    void aggiorna();

    QStringList mfiles;
    QString imagesPath;

public Q_SLOTS:
    // The dialog cannot be closed while the tool runs: the run still needs it.
    void reject() override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_buttonBox_accepted();
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_cancella_clicked();
    void on_listWidget_currentRowChanged(int currentRow);

private:
    // Places the picture of the current row, selects it, zooms to it and shows its page.
    CTipoPixmapRec* posaCorrente();

    std::unique_ptr<Ui::DialogGeolento> ui;
    MainWindow* win = nullptr;
    bool m_strumentoInCorso = false;
};

#endif // DIALOGGEOLENTO_H
