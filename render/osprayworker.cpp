/*
 * Runs one render job start to finish in the thread that calls run(): renderOspray sends its
 * progress and frames through this object, and finished() follows even when it returned without
 * rendering.
 */
#include "render/osprayworker.h"

#include "core/categorielog.h"

#include <QThread>

OSPRayWorker::OSPRayWorker(IstantaneaRender dati, const std::atomic<bool>* stopFlag)
    : m_dati(std::move(dati))
    , m_stopFlag(stopFlag)
{
}

void OSPRayWorker::run()
{
    qCDebug(logRender) << "Rendering in corso...";
    qCDebug(logRender) << "OSPRay rendering in esecuzione nel thread:" << QThread::currentThread();
    qCDebug(logRender) << "Inizio calcolo pesante...";
    renderOspray(this, m_dati, m_stopFlag);
    qCDebug(logRender) << "Calcolo pesante terminato!";
    Q_EMIT finished();
}
