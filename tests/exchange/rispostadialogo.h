// Answers a modal dialog of the exchange commands headless: the answer runs as soon as
// the dialog is up, reads it and closes it.
#ifndef RISPOSTADIALOGO_H
#define RISPOSTADIALOGO_H

#include <QApplication>
#include <QTimer>

#include <functional>

namespace tavemtest {

// Answers each dialog of class D that comes up while this lives (one at a time) and
// counts the answers.
template <class D>
class RispostaDialogo
{
public:
    explicit RispostaDialogo(std::function<void(D*)> risposta)
        : m_risposta(std::move(risposta))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                ++risposte;
                m_risposta(d);
            }
        });
        m_timer.start(10);
    }
    int risposte = 0;

private:
    std::function<void(D*)> m_risposta;
    QTimer m_timer;
};

} // namespace tavemtest

#endif // RISPOSTADIALOGO_H
