#include "app/geometriafinestra.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace geometriaFinestra {

namespace {

// The block's leading word and the first version that keeps the window's own rectangle.
constexpr quint32 kMagico = 0x1D9D0CB;
constexpr quint16 kVersioneConGeometria = 3;
// Of a window, at least this much stays on a screen.
constexpr int kMinimoVisibile = 100;

struct Blocco {
    QRect geometria;
    bool massimizzata = false;
    bool schermoIntero = false;
};

bool leggi(const QByteArray& salvata, Blocco& blocco)
{
    QDataStream in(salvata);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magico = 0;
    quint16 maggiore = 0, minore = 0;
    in >> magico >> maggiore >> minore;
    if (in.status() != QDataStream::Ok || magico != kMagico || maggiore < kVersioneConGeometria)
        return false;
    QRect cornice, normale;
    qint32 schermo = 0, larghezzaSchermo = 0;
    quint8 massimizzata = 0, intero = 0;
    in >> cornice >> normale >> schermo >> massimizzata >> intero >> larghezzaSchermo >> blocco.geometria;
    if (in.status() != QDataStream::Ok || !normale.isValid())
        return false;
    // A maximised window keeps its normal rectangle for when it is restored.
    blocco.massimizzata = massimizzata != 0;
    blocco.schermoIntero = intero != 0;
    if (blocco.massimizzata || blocco.schermoIntero || !blocco.geometria.isValid())
        blocco.geometria = normale;
    return true;
}

// The rectangle kept, or moved onto the nearest screen when the screen it was on is gone.
QRect suUnoSchermo(QRect r)
{
    QRect area;
    for (const QScreen* schermo : QGuiApplication::screens()) {
        if (schermo->availableGeometry().intersected(r).width() >= kMinimoVisibile)
            return r;
        area = area.isNull() ? schermo->availableGeometry() : area;
    }
    if (area.isNull())
        return r;
    r.setSize(r.size().boundedTo(area.size()));
    r.moveTopLeft(area.topLeft());
    return r;
}

} // namespace

bool ripristina(QWidget* finestra, const QByteArray& salvata)
{
    if (!finestra || salvata.isEmpty())
        return false;
    Blocco blocco;
    if (!leggi(salvata, blocco))
        return finestra->restoreGeometry(salvata);
    finestra->setWindowState(finestra->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    finestra->setGeometry(suUnoSchermo(blocco.geometria));
    if (blocco.schermoIntero)
        finestra->setWindowState(finestra->windowState() | Qt::WindowFullScreen);
    else if (blocco.massimizzata)
        finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
    return true;
}

}
