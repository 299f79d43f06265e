// The photorealistic render window: quality presets over the main window's renderer
// settings, start and stop of a render job on its own thread, the picture refined frame
// by frame, and the finished picture copied onto the current floor or saved to a file.
// The window renders nothing itself and keeps no settings of its own: it edits the main
// window's two records in place.
#ifndef OSPRAYVIEWERMAIN_H
#define OSPRAYVIEWERMAIN_H

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTime>

#include <atomic>

class DialogOSPRayLights;
class ExtendedLight;
class MainWindow;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QThread;
struct ImageOptionOSPray;
struct PreferencesOSPray;
namespace Ui {
class OSPRayViewerMain;
}

class OSPRayViewerMain : public QMainWindow
{
    Q_OBJECT

public:
    // The entries of the quality combo.
    enum Qualita { kRapido = 0, kNormale, kAltaQualita, kPersonalizzato, kValoriCorrenti };

    explicit OSPRayViewerMain(MainWindow* parent);
    ~OSPRayViewerMain() override;

    // Raises the window, and the lights tool window when it is on.
    void raiseAll();
    // The spin boxes follow the settings record (after a document brought its own).
    void updatePreferencesMainWin();
    // The "Normale" preset into the renderer settings; tone mapping and spare lists stay.
    void applyNormalPreset();
    // The tone-mapping defaults into the tone-mapping record.
    void resetImageOptions();
    // The saved custom settings into both records; false (records untouched) when the
    // custom settings file is missing or damaged.
    bool leggiRenderPersonalizzato();

    // A job's thread still runs (stopped or not).
    bool jobInCorso() const;
    // Asks a running job to stop and waits until its thread has ended: the main window
    // is closing, or the window goes.
    void fermaEAttendi();
    // The picture the copy and save commands take: the shown frame, over the scene's
    // background unless the transparent background was asked and `conTrasparenza`
    // (a file format without alpha would turn the empty sky black).
    QImage immagineFinale(bool conTrasparenza = true) const;

    PreferencesOSPray* m_prefs = nullptr;
    ImageOptionOSPray* m_imageOpt = nullptr;
    bool m_copyWhenDone = false;
    bool m_saveWhenDone = false;
    Ui::OSPRayViewerMain* ui = nullptr;
    QTime m_startTime;
    QList<ExtendedLight*> m_renderLights; // owned
    MainWindow* m_mainWin = nullptr;
    QGraphicsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_pixmapItem = nullptr;
    bool m_fitNextFrame = true;
    // Written here, read by the job's thread before each frame.
    std::atomic<bool> m_stop{false};
    bool m_rendering = false;
    bool m_transparentBackground = false;
    QSystemTrayIcon m_trayIcon;
    DialogOSPRayLights* m_lightsDialog = nullptr;

public Q_SLOTS:
    void updatePixmap(QPixmap pixmap);
    void startRender();
    void centerImage();
    void copyImage();
    void preferenze();
    void stop();
    void startRenderRay();
    void on_actionRefresh_triggered();
    void on_actionCentra_triggered();
    void on_actionCopia_triggered();
    void on_actionPreferenze_triggered();
    void on_actionStop_rendering_triggered();
    void on_toolButton_startstop_clicked();
    void on_spinBox_numRIflessioni_valueChanged(int);
    void on_spinBox_numIterazioni_valueChanged(int);
    void on_toolButton_preferenze_clicked();
    void on_actionSalva_triggered();
    void messageClicked();
    void on_comboBox_activated(int index);
    void on_toolButton_copy_clicked();
    void on_toolButton_save_clicked();
    void on_actionLuci_triggered();
    void on_actionMaterali_triggered();
    void on_actionCambia_materiali_triggered();
    void on_actionChiudi_triggered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private Q_SLOTS:
    void onRenderFinished();
    void mostraFotogramma(const QImage& immagine);
    void mostraProgresso(const QString& testo);

private:
    void updateSceneBackground();
    void mostraRecordNegliSpinBox();
    void abilitaCopiaSalva(bool abilita);
    // The controls of a running render: stop texts and icon, copy and save off.
    void mostraStatoRendering();
    // The image-size dialog before a copy or save; false when it was cancelled.
    bool chiediDimensioneImmagine();
    void placeRenderOnPlan();
    void saveRenderToFile();

    QPointer<QThread> m_thread;
};

#endif // OSPRAYVIEWERMAIN_H
