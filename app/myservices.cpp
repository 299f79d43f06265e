/*
 * Starts and stops the drawing toolkit for the process and turns its progress calls into moves of
 * a dialog's bar. init must succeed before uninit has anything to shut down. For an operation,
 * createProgressBar supplies the dialog, setLimit restarts the count, and meterProgress asks the
 * meter whether the bar should move; destroyProgressBar closes the dialog.
 */
#include "app/myservices.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odinitialize.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProgressBar>
#include <QString>

#include <exception>
#include <optional>

OdStaticRxObject<MyServices> g_svcs;

namespace {

MyServices::AvvioToolkit& avvioToolkit()
{
    static MyServices::AvvioToolkit avvio = &odInitialize;
    return avvio;
}

QString testoToolkit(const OdString& testo)
{
    return QString::fromStdWString(testo.c_str());
}

void mostraErroreAvvio(const QString& descrizione)
{
    utility::alertMessage(QCoreApplication::translate("MyServices", "Dxf-dwg: %1").arg(descrizione));
}

} // namespace

void MyServices::setAvvioToolkit(AvvioToolkit avvio)
{
    // Takes effect only while the toolkit is stopped: once it runs, init returns before using the
    // starter.
    avvioToolkit() = avvio ? avvio : &odInitialize;
}

void MyServices::init(MainWindow* main)
{
    m_main = main;
    // Another window of the same process finds the toolkit running already.
    if (m_toolkitAvviato)
        return;
    try {
        avvioToolkit()(this);
        // Set only after the starter returns: if it throws, uninit has nothing to shut down and a
        // later init tries again.
        m_toolkitAvviato = true;
    } catch (const OdError& errore) {
        qCWarning(logApp) << "Dxf-dwg not Initialized!" << int(errore.code()) << testoToolkit(errore.description());
        mostraErroreAvvio(testoToolkit(errore.description()));
    } catch (const std::exception& errore) {
        qCWarning(logApp) << "Dxf-dwg not Initialized!" << errore.what();
        mostraErroreAvvio(QString::fromLocal8Bit(errore.what()));
    }
}

void MyServices::uninit()
{
    if (m_toolkitAvviato) {
        odUninitialize();
        m_toolkitAvviato = false;
    }
    qCDebug(logApp) << "bye bye cruel word :(°°°°";
}

void MyServices::createProgressBar(DialogReadWriteDxfDwg* dialog)
{
    qCDebug(logApp) << "start1";
    m_mainDialog = dialog;
    if (!dialog)
        return;
    // open returns at once, so the toolkit's work can follow while the dialog is up.
    dialog->open();
    dialog->show();
}

void MyServices::destroyProgressBar()
{
    if (m_mainDialog)
        m_mainDialog->close();
}

void MyServices::start(const OdString& displayString)
{
    Q_UNUSED(displayString)
    if (m_mainDialog)
        m_mainDialog->progressBar()->setValue(0);
    else
        qCWarning(logApp, "MyServices::start: no progress display");
}

void MyServices::stop()
{
    qCDebug(logApp) << "###############stop";
}

void MyServices::setLimit(int max)
{
    m_misuratore.setLimit(max);
}

void MyServices::mostraAvanzamento(int percentuale)
{
    if (m_mainDialog)
        m_mainDialog->progressBar()->setValue(percentuale);
}

void MyServices::meterProgress()
{
    const std::optional<int> percentuale = m_misuratore.meterProgress();
    // No value also skips the event processing below. With a limit of 1000 the eighth step is the
    // first to pass: 8 × 100 × 10 = 8000 exceeds 7 × 1000.
    if (!percentuale)
        return;
    mostraAvanzamento(*percentuale);
    // Lets the box repaint and the window stay live in the middle of the toolkit's work.
    QCoreApplication::processEvents();
}
