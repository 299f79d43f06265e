// The bridge to the point-cloud viewer: the survey points selected in the drawing go to
// the viewer through a shared-memory segment, the viewer runs until the user closes it,
// and the snapshots it leaves are listed and placed in the drawing at their real size.
#ifndef DIALOGNUBILO_H
#define DIALOGNUBILO_H

#include "core/globaliunit.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QSharedMemory>
#include <QString>
#include <QStringList>

#include <memory>

class CTipiElementi;
class MainWindow;
class QListWidgetItem;

namespace Ui {
class DialogNubilo;
}

class DialogNubilo : public QDialog
{
    Q_OBJECT

public:
    // The segment's key, the viewer's folder and program inside the program folder, and
    // the snapshot folder inside the generic data location.
    static constexpr char kChiaveSegmento[] = "QSharedMemoryPCL";
    static constexpr char kProgramma[] = "Nubilodir/Nubilo";
    static constexpr char kCartellaIstantanee[] = "Norvelle_Clouds";
    // Six floats a point: x, y, z in centimetres, red, green, blue from 0 to 1.
    static constexpr int kFloatPerPunto = 6;
    static constexpr int kBytePerPunto = kFloatPerPunto * int(sizeof(float));

    explicit DialogNubilo(QWidget* parent);
    ~DialogNubilo() override;

    // The segment's bytes for `selezione`: one record for each survey point, in the
    // list's order; other elements are skipped.
    static QByteArray recordPunti(const QList<CTipiElementi*>& selezione);
    // The viewer's path: the program folder + kProgramma.
    static QString programma();

    // Lists the snapshot folder again (it is not created here).
    void aggiorna();

    QStringList mfiles;
    QString imagesPath;

public Q_SLOTS:
    // The dialog cannot be closed while the viewer runs: the run still needs it.
    void reject() override;

private Q_SLOTS:
    void on_clouds_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_cancella_clicked();
    void on_listWidget_currentRowChanged(int currentRow);

private:
    // The diagnostic of a viewer that ended badly once started; nothing else.
    void handleError(const QString& errore);
    // Creates the segment of `byte` bytes under the key, clearing one a crashed run left.
    bool creaSegmento(int byte);
    // Places the picture of the current row, then closes with result 1; with a picture
    // that cannot be placed the dialog stays open.
    void posaCorrente();

    std::unique_ptr<Ui::DialogNubilo> ui;
    MainWindow* win = nullptr;
    QSharedMemory sharedMemory;
    bool m_viewerInCorso = false;
};

#endif // DIALOGNUBILO_H
