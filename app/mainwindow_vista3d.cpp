// The main window's side of the 3D view: its start in the 3D dock, the rebuild of the
// whole model, the point-of-view marker and the view's end with the window.
#include "app/mainwindow.h"

#include "app/finestrestrumento.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "render/osprayviewermain.h"
#include "view3d/ogre3dwin.h"
#include "view3d/mywindowogre.h"

#include <OgreException.h>

#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScopeGuard>
#include <QTime>
#include <QWidget>
#include <QtDebug>

#include <exception>

namespace {

// The host window's first geometry, before the dock lays it out.
const QRect kGeometriaFinestra3D(100, 100, 500, 500);
// The margins around the 3D view inside the dock.
constexpr int kMargineSinistro3D = 10;
constexpr int kMargineSuperiore3D = 40;
constexpr int kMargineDestro3D = 8;
constexpr int kMargineInferiore3D = 10;
constexpr int kStiramentoVista3D = 1;

// The engine draws into a native window of the window system; the platforms below give
// one. Elsewhere (offscreen tests, a Wayland session) the program works in 2D alone.
bool piattaformaConFinestraNativa()
{
    const QString piattaforma = QGuiApplication::platformName();
    return piattaforma == QLatin1String("xcb") || piattaforma == QLatin1String("windows")
           || piattaforma == QLatin1String("cocoa");
}

QString tempoTrascorso(const QElapsedTimer& cronometro)
{
    return QTime(0, 0).addMSecs(int(cronometro.elapsed())).toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

void MainWindow::startOgre3D()
{
    if (m_ogreApp)
        return;
    // The saved layout is the window's, with or without a 3D view.
    const auto ripristinaFinestre = qScopeGuard([this] { setupWindows(false); });
    if (!piattaformaConFinestraNativa()) {
        qCInfo(logApp).noquote() << "No 3D view: the platform" << QGuiApplication::platformName()
                                 << "gives the 3D engine no window to draw into";
        return;
    }
    qCDebug(logApp) << " Start startOgre3D";
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    if (!m_mainOgre3D) {
        auto* finestra = new myWindowOgre();
        finestra->setGeometry(kGeometriaFinestra3D);
        m_mainOgre3D = finestra;
        // The container owns the window from here on.
        container = QWidget::createWindowContainer(finestra);
        container->setMinimumSize(0, 0);
        // The form's place for the 3D view inside the dock.
        QWidget* posto = ui->widget3D ? ui->widget3D : ui->dockWidgetVector3d;
        // A place that lays out other widgets already gets a frame of its own for the view.
        if (posto->layout()) {
            auto* cornice = new QWidget;
            posto->layout()->addWidget(cornice);
            posto = cornice;
        }
        auto* disposizione = new QHBoxLayout(posto);
        disposizione->addWidget(container, kStiramentoVista3D);
        disposizione->setContentsMargins(kMargineSinistro3D, kMargineSuperiore3D, kMargineDestro3D,
                                         kMargineInferiore3D);
    }

    auto* vista = new Ogre3DWin(this);
    m_ogreApp = vista;
    vista->injectMainWindow(m_mainOgre3D);
    bool avviata = false;
    try {
        avviata = vista->initAppEx();
        if (avviata)
            vista->postInit();
    } catch (const Ogre::Exception& errore) {
        qCWarning(logApp, "The 3D view could not start: %s", errore.getFullDescription().c_str());
        avviata = false;
    } catch (const std::exception& errore) {
        qCWarning(logApp, "The 3D view could not start: %s", errore.what());
        avviata = false;
    }
    if (!avviata) {
        // A missing plug-in list was told already and the program is ending.
        const bool avvisato = vista->elencoPluginMancante();
        // Elements built before the failure forget their entities before the engine goes.
        try {
            vista->clear3DModel();
        } catch (const Ogre::Exception& errore) {
            qCWarning(logApp, "Clearing the failed 3D view: %s", errore.getFullDescription().c_str());
        }
        delete vista;
        m_ogreApp = nullptr;
        // No host, no 3D work: every element goes on in 2D alone.
        container->hide();
        m_mainOgre3D = nullptr;
        if (!avvisato)
            utility::alertMessage(tr("La vista 3D non e' disponibile: il programma continua in 2D."));
        return;
    }

    hidePointViewOgre();
}

void MainWindow::chiediFotogramma3D()
{
    if (!m_mainOgre3D)
        return;
    // A request straight to the host would draw a frame for every edit of a quick run.
    if (m_ogreApp && m_ogreApp->getInjectedWindow() == m_mainOgre3D)
        m_ogreApp->requestFrame();
    else
        m_mainOgre3D->requestUpdate();
}

void MainWindow::aggiornaModello3D()
{
    if (!m_ogreApp || m_ogreApp->getMainWindow() != this)
        return;
    QElapsedTimer cronometro;
    cronometro.start();
    qCDebug(logApp) << "Start cancellazione scena";
    m_ogreApp->clear3DModel();
    qCDebug(logApp).noquote() << "Tempo cancellazione scena:" << tempoTrascorso(cronometro);

    cronometro.restart();
    qCDebug(logApp) << "Start generazione modello 3D";
    m_ogreApp->create3DModel();
    qCDebug(logApp).noquote() << "Tempo generazione modello 3D:" << tempoTrascorso(cronometro);

    // The rebuild made a new camera man: it takes the style the dock shows, placed from
    // the plan's camera. Opening a document or changing a floor rebuilds too, and must
    // not take away the style the user chose.
    if (ui && ui->radioButton_Personal && ui->radioButton_Personal->isChecked()) {
        m_ogreApp->setModeNavigation(OgreBites::CS_MANUAL);
        m_ogreApp->setCameraUpdate(camera());
    } else if (ui && ui->radioButton_Orbital) {
        ui->radioButton_Orbital->animateClick();
    }
}

void MainWindow::on_toolButton_clicked()
{
    aggiornaModello3D();
}

void MainWindow::on_toolButton_copia_clicked()
{
    copy3dView();
}

void MainWindow::on_toolButton_save_clicked()
{
    save3dView();
}

// The dock's "CM" is the menu's material change.
void MainWindow::on_toolButton_cambimateriali_clicked()
{
    on_action_cambiamateriale_triggered();
}

// One render viewer per window: made on first use (which puts the renderer settings on
// "Normale"), raised again afterwards.
void MainWindow::on_toolButton_renderingAvanzato_clicked()
{
    if (!m_viewerOSPRay)
        m_viewerOSPRay = new OSPRayViewerMain(this);
    finestreStrumento::mostra(m_viewerOSPRay, this);
    // Its lights window, when on, comes forward with it.
    m_viewerOSPRay->raiseAll();
}

void MainWindow::on_actionRendring_avanzato_triggered()
{
    on_toolButton_renderingAvanzato_clicked();
}

void MainWindow::createModelOgre3D()
{
    aggiornaModello3D();
}

void MainWindow::hidePointViewOgre()
{
    if (m_ogreApp)
        m_ogreApp->hidePointofView();
}

void MainWindow::terminaRendering3D()
{
    if (m_usaRenderOneFrame && m_ogreApp && m_ogreApp->getMainWindow() == this)
        m_ogreApp->endRendering();
}

void MainWindow::chiudiVista3D()
{
    // Another window's view (a second document window in the same process) stays.
    if (m_ogreApp && m_ogreApp->getMainWindow() == this) {
        // The section material is the engine's: released after it, it would crash.
        setColorSection(Ogre::MaterialPtr());
        delete m_ogreApp;
    }
}

void MainWindow::collegaVista3d()
{
    connect(ui->toolButton, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_clicked);
    connect(ui->toolButton_copia, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_copia_clicked);
    connect(ui->toolButton_save, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_save_clicked);
    connect(ui->toolButton_cambimateriali, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_cambimateriali_clicked);
    connect(ui->toolButton_renderingAvanzato, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_renderingAvanzato_clicked);
    connect(ui->actionRendring_avanzato, &QAction::triggered, this, &MainWindow::on_actionRendring_avanzato_triggered);
}
