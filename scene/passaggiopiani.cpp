#include "scene/passaggiopiani.h"

#include <QGraphicsItem>

#ifdef TAVEM_PASSAGGIO_PIANI
#include <QtWidgets/private/qgraphicsitem_p.h>
#endif

namespace passaggioPiani {

bool disponibile()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    return true;
#else
    return false;
#endif
}

PianiSaltati::PianiSaltati(const std::vector<QGraphicsItem*>& piani)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    m_saltati.reserve(piani.size());
    for (QGraphicsItem* piano : piani) {
        QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(piano);
        if (d->visible) {
            d->visible = 0;
            m_saltati.push_back(piano);
        }
    }
#else
    Q_UNUSED(piani);
#endif
}

PianiSaltati::~PianiSaltati()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    for (QGraphicsItem* piano : m_saltati)
        QGraphicsItemPrivate::get(piano)->visible = 1;
#endif
}

int ordineTraFratelli(const QGraphicsItem* item)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    return QGraphicsItemPrivate::get(item)->siblingIndex;
#else
    Q_UNUSED(item);
    return 0;
#endif
}

} // namespace passaggioPiani
