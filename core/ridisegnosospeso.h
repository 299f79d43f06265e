// Keeps a widget from repainting for the life of a scope, then puts its updates back as
// they were, however the scope is left.
#ifndef RIDISEGNOSOSPESO_H
#define RIDISEGNOSOSPESO_H

#include <QPointer>
#include <QWidget>

// Meant for the plan view while a document, floor or object is read or many items
// leave the scene. Never give it a top-level window: one whose updates are off when it
// is first exposed (a document opened at start, a message shown meanwhile) stays black
// after they are back on.
class RidisegnoSospeso
{
public:
    explicit RidisegnoSospeso(QWidget* widget)
        : m_widget(widget), m_prima(widget && widget->updatesEnabled())
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(false);
    }
    ~RidisegnoSospeso()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(m_prima);
    }
    RidisegnoSospeso(const RidisegnoSospeso&) = delete;
    RidisegnoSospeso& operator=(const RidisegnoSospeso&) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_prima;
};

#endif // RIDISEGNOSOSPESO_H
