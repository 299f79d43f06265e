// How many elements make their grips at their first selection before the event loop
// runs again.
#include "scene/scene.h"

#include <QTimer>

namespace {
// As many elements as the plan draws grips for in a selection.
constexpr int kGripPerGiro = 1000;
}

bool Scene::ammettiGrip()
{
    if (!m_contaGripArmato) {
        m_contaGripArmato = true;
        QTimer::singleShot(0, this, [this] {
            m_gripInQuestoGiro = 0;
            m_contaGripArmato = false;
        });
    }
    return ++m_gripInQuestoGiro <= kGripPerGiro;
}
