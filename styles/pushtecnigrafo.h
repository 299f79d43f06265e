// The drafting-angle tool button: its face shows the window's current drafting angle as a
// pie with the square's two arms, or a fan of rays when the angle is free. Its drop-down
// menu, the window's tracing menu, is given by the window.
#ifndef PUSHTECNIGRAFO_H
#define PUSHTECNIGRAFO_H

#include <QToolButton>
#include <QVector>

#include "core/globaliunit.h"

class MainWindow;

class PushTecnigrafo : public QToolButton
{
    Q_OBJECT
public:
    explicit PushTecnigrafo(QWidget* parent = nullptr);

    // The window whose drafting angle the face shows; the face is plain until it is set.
    void setDocument(MainWindow* window) { m_mainWindow = window; }

    // The angle the face shows, folded into [0, 90): the drafting square is the same
    // every quarter turn. `attuale` 0 is the free angle (no value), -1 the user's own
    // angle, k >= 1 favourite k - 1. False when there is no angle to show.
    static bool angoloMostrato(int attuale, const QVector<qreal>& preferiti, qreal angoloUtente, qreal& angolo);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    MainWindow* m_mainWindow = nullptr;
};

#endif // PUSHTECNIGRAFO_H
