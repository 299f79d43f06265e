#include "app/vociintere.h"

#include <QEvent>
#include <QScrollArea>
#include <QToolBox>

namespace vociIntere {

namespace {

// Follows an item's needs, which change with its texts, fonts and shown controls.
class AltezzaVoce : public QObject
{
public:
    AltezzaVoce(QScrollArea* cornice)
        : QObject(cornice)
        , m_cornice(cornice)
    {
        cornice->widget()->installEventFilter(this);
        aggiorna();
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show)
            aggiorna();
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void aggiorna()
    {
        const int altezza = m_cornice->widget()->minimumSizeHint().height() + 2 * m_cornice->frameWidth();
        if (m_cornice->minimumHeight() != altezza)
            m_cornice->setMinimumHeight(altezza);
    }

    QScrollArea* m_cornice;
};

} // namespace

void applica(QToolBox* box)
{
    // The tool box wraps each item in a frame of its own that scrolls it.
    for (QScrollArea* cornice : box->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (cornice->widget())
            new AltezzaVoce(cornice);
    }
}

} // namespace vociIntere
