/*
 * Writes a grip's z text and place into the panel at once or, while the count of living Differiti
 * is above zero, into one shared record that the last destructor writes out.
 */
#include "scene/campigrip.h"

#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QLineEdit>
#include <QPointer>

namespace campiGrip {

namespace {

// The last values held back, each part from the last grip that wrote it.
struct Scrittura {
    QPointer<MainWindow> win;
    QPointer<Scene> scena;
    QString zTesto;
    QPointF posizione;
};

int g_differiti = 0;
Scrittura g_ultima;

void esegui(const Scrittura& s)
{
    if (s.win) {
        if (auto* campoZ = s.win->findChild<QLineEdit*>(QStringLiteral("zassolute")))
            campoZ->setText(s.zTesto);
    }
    if (s.scena)
        s.scena->aggiornaCampi(s.posizione);
}

} // namespace

void scrivi(MainWindow* win, Scene* scena, const QString& zTesto, QPointF posizione)
{
    if (g_differiti == 0) {
        esegui(Scrittura{win, scena, zTesto, posizione});
        return;
    }
    if (win) {
        g_ultima.win = win;
        g_ultima.zTesto = zTesto;
    }
    if (scena) {
        g_ultima.scena = scena;
        g_ultima.posizione = posizione;
    }
}

Differiti::Differiti()
{
    ++g_differiti;
}

Differiti::~Differiti()
{
    // Differiti may nest: going from 2 to 1 writes nothing, from 1 to 0 writes.
    if (--g_differiti > 0)
        return;
    const Scrittura s = g_ultima;
    // Emptied so that the next batch starts with null pointers; if it then holds nothing back,
    // esegui writes nothing.
    g_ultima = Scrittura();
    esegui(s);
}

} // namespace campiGrip
