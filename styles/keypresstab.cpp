/*
 * Takes the Tab key from the fields it is installed on and passes the focus to the next field of a
 * ring, found by object name under the parent. A field outside the rings, or a next field that is
 * not found, leaves the key to Qt's usual focus chain.
 */
#include "styles/keypresstab.h"

#include "core/globaliunit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

struct Passo {
    const char* campo;
    const char* successivo;
};

// The three rings of coordinate fields.
const Passo kGiri[] = {
    {"xassolute", "yassolute"}, {"yassolute", "zassolute"}, {"zassolute", "xassolute"},
    {"dx", "dy"},               {"dy", "dz"},               {"dz", "dx"},
    {"lunghezza", "angolo"},    {"angolo", "lunghezza"},
};

// The last step of each ring names its first field again, so the walk never ends: dx, dy, dz, dx.
const char* successivoDi(const QString& nome)
{
    for (const Passo& p : kGiri) {
        if (nome == QLatin1String(p.campo))
            return p.successivo;
    }
    return nullptr;
}

} // namespace

KeyPressTab::KeyPressTab(QObject* parent) : QObject(parent), m_finestra(parent) {}

bool KeyPressTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && m_finestra) {
        if (const char* nome = successivoDi(watched->objectName())) {
            if (auto* prossimo = m_finestra->findChild<QWidget*>(QLatin1String(nome))) {
                prossimo->setFocus(Qt::OtherFocusReason);
                if (auto* campo = qobject_cast<QLineEdit*>(prossimo))
                    campo->selectAll();
                // Consuming the event keeps Qt from moving the focus a second time along its own
                // chain.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
