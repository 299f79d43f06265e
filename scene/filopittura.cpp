#include "scene/filopittura.h"

#include "elements/ctipotxtrec.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace filoPittura {

bool dipingibileAltrove(const QGraphicsItem* item, bool (*salta)(const QGraphicsItem*))
{
    if (!item->isVisible())
        return true;
    if (const auto* testo = dynamic_cast<const QGraphicsTextItem*>(item)) {
        // A light text draws its lines itself; any other text draws its document, laid
        // out whole by asking its size.
        const auto* elemento = dynamic_cast<const CTipoTxtRec*>(testo);
        if (!elemento || !elemento->leggero())
            testo->document()->size();
    } else if (dynamic_cast<const QGraphicsPixmapItem*>(item)) {
        return false;
    }
    const QList<QGraphicsItem*> figli = item->childItems();
    return std::all_of(figli.cbegin(), figli.cend(), [salta](const QGraphicsItem* figlio) {
        return (salta && salta(figlio)) || dipingibileAltrove(figlio, salta);
    });
}

void esegui(bool altrove, const std::function<void()>& lavoro)
{
    QThreadPool* pool = altrove ? QThreadPool::globalInstance() : nullptr;
    if (!pool || pool->contains(QThread::currentThread())) {
        lavoro();
        return;
    }
    // A thread of its own beyond the pool's count: whatever else the pool runs, the frame
    // does not wait for it.
    QSemaphore fatto;
    pool->reserveThread();
    pool->startOnReservedThread([&] {
        const auto fine = qScopeGuard([&] { fatto.release(); });
        lavoro();
    });
    fatto.acquire();
}

} // namespace filoPittura
