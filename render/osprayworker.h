// One render job: moved to a fresh thread, it renders its copy of the program's state
// and hands every frame back by queued signal. It touches nothing of the GUI thread.
#ifndef OSPRAYWORKER_H
#define OSPRAYWORKER_H

#include "render/renderospray.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>

class OSPRayWorker : public QObject
{
    Q_OBJECT

public:
    // `stopFlag` is the viewer's, which outlives the job (the viewer waits for it).
    OSPRayWorker(IstantaneaRender dati, const std::atomic<bool>* stopFlag);

    const IstantaneaRender& dati() const { return m_dati; }

public Q_SLOTS:
    void run();

Q_SIGNALS:
    void finished();
    // A frame, as an image: pixmaps belong to the GUI thread, which converts it.
    void pixmapReady(const QImage& immagine);
    // The status text of the viewer.
    void progresso(const QString& testo);

private:
    IstantaneaRender m_dati;
    const std::atomic<bool>* m_stopFlag;
};

#endif // OSPRAYWORKER_H
