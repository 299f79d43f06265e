#include "core/orologio.h"

#include <utility>

namespace orologio {

namespace {
std::function<QDateTime()>& sorgenteInstallata()
{
    static std::function<QDateTime()> sorgente;
    return sorgente;
}
}

QDateTime adesso()
{
    const std::function<QDateTime()>& sorgente = sorgenteInstallata();
    return sorgente ? sorgente() : QDateTime::currentDateTime();
}

void imposta(std::function<QDateTime()> sorgente)
{
    sorgenteInstallata() = std::move(sorgente);
}

void ripristina()
{
    sorgenteInstallata() = nullptr;
}

}
