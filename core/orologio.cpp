#include "core/orologio.h"

#include <chrono>
#include <utility>

namespace orologio {

namespace {
std::function<QDateTime()>& sorgenteInstallata()
{
    static std::function<QDateTime()> sorgente;
    return sorgente;
}

std::function<qint64()>& sorgenteMonotonaInstallata()
{
    static std::function<qint64()> sorgente;
    return sorgente;
}
}

QDateTime adesso()
{
    const std::function<QDateTime()>& sorgente = sorgenteInstallata();
    return sorgente ? sorgente() : QDateTime::currentDateTime();
}

qint64 millisecondiDallEpoca()
{
    const std::function<QDateTime()>& sorgente = sorgenteInstallata();
    return sorgente ? sorgente().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void imposta(std::function<QDateTime()> sorgente)
{
    sorgenteInstallata() = std::move(sorgente);
}

qint64 millisecondiMonotoni()
{
    const std::function<qint64()>& sorgente = sorgenteMonotonaInstallata();
    if (sorgente)
        return sorgente();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void impostaMonotono(std::function<qint64()> sorgente)
{
    sorgenteMonotonaInstallata() = std::move(sorgente);
}

void ripristina()
{
    sorgenteInstallata() = nullptr;
    sorgenteMonotonaInstallata() = nullptr;
}

}
