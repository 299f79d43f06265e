/*
 * Plays a drawing gesture on the plan as the pointer and key calls of ProvaUtente, then returns to
 * the arrow, whatever the gesture.
 */
#include "tests/utente/gestiutente.h"

#include "tests/utente/guidautente.h"

#include <QTest>

namespace tavemtest {

// `punti` is not checked for length: Trascina reads two points, Quota three, Testo one, and
// Vertici needs at least one.
void disegnaConGesto(ProvaUtente& utente, Gesto gesto, const QPolygonF& punti, QPointF vuoto)
{
    switch (gesto) {
    case Gesto::Trascina:
        utente.trascina(punti.at(0), punti.at(1));
        break;
    case Gesto::Vertici:
        // Stops short of the last point, since doppioClic makes its own single click first: four
        // points give clicks at 0, 1 and 2, then the double click at 3.
        for (int i = 0; i + 1 < punti.size(); ++i) {
            utente.muovi(punti.at(i));
            utente.clicca(punti.at(i));
        }
        utente.muovi(punti.last());
        utente.doppioClic(punti.last());
        break;
    case Gesto::TrePunti:
        for (const QPointF& p : punti) {
            utente.muovi(p);
            utente.clicca(p);
        }
        break;
    case Gesto::Testo:
        utente.clicca(punti.at(0));
        QTest::keyClicks(utente.vista(), QStringLiteral("Pianta"));
        ProvaUtente::smaltisci();
        break;
    case Gesto::Quota:
        utente.muovi(punti.at(0));
        utente.clicca(punti.at(0));
        utente.muovi(punti.at(1));
        utente.clicca(punti.at(1));
        utente.tasto(Qt::Key_Return);
        utente.muovi(punti.at(2));
        utente.clicca(punti.at(2));
        break;
    }
    // On failure QVERIFY returns from this function only, so the caller still runs on.
    QVERIFY(utente.premi("toolButton_Freccia"));
    if (gesto == Gesto::Testo)
        utente.clicca(vuoto);
}

} // namespace tavemtest
