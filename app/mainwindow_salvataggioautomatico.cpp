// The reminder to save a modified document: once the edit operations pass their limit,
// and every few minutes by the autosave timer.
#include "app/mainwindow.h"

#include "core/prompter.h"
#include "core/utilitytavem.h"

#include <QTimerEvent>

bool MainWindow::incrementaOperazioni(bool fromTime)
{
    ++m_numOperazioni;
    if (!isWindowModified()) {
        // Nothing to save yet: the interval counts from this operation.
        riarmaTimerSalvataggio();
        return false;
    }
    const bool oltreIlLimite = m_maxNumOperazioni > 0 && m_numOperazioni > m_maxNumOperazioni;
    if (!m_salvataggioAutomatico || !(fromTime || oltreIlLimite))
        return false;
    chiediSalvataggioAutomatico();
    return true;
}

void MainWindow::setTimerSave(int minute)
{
    if (minute != 0)
        riarmaTimerSalvataggio();
    else
        m_timerSave.stop();
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerSave.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    if (!isWindowModified()) {
        riarmaTimerSalvataggio();
        return;
    }
    // With the reminder off the timer runs on, asking nothing.
    if (!m_salvataggioAutomatico)
        return;
    chiediSalvataggioAutomatico();
}

void MainWindow::chiediSalvataggioAutomatico()
{
    // No second question while this one is on screen.
    m_timerSave.stop();
    if (Prompter::current()->askSave(tr("Salvataggio automatico"), tr("Vuoi salvare?")))
        on_actionSalva_Disegno_triggered();
    m_numOperazioni = 0;
    riarmaTimerSalvataggio();
}

void MainWindow::riarmaTimerSalvataggio()
{
    if (m_salvataggioAutomatico && m_minuteSave > 0) {
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
        return;
    }
    m_timerSave.stop();
}
