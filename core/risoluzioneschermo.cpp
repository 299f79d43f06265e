#include "core/risoluzioneschermo.h"

#include <QGuiApplication>
#include <QScreen>

namespace risoluzioneSchermo {

namespace {
qreal s_dpiInstallati = 0;
}

qreal dpi()
{
    if (s_dpiInstallati > 0)
        return s_dpiInstallati;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->physicalDotsPerInch() : 0;
}

qreal dpcm()
{
    return dpi() / kCmPerPollice;
}

void imposta(qreal puntiPerPollice)
{
    s_dpiInstallati = puntiPerPollice > 0 ? puntiPerPollice : 0;
}

}
