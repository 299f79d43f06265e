#include "core/tastiera.h"

#include <QGuiApplication>

#include <utility>

namespace tastiera {

namespace {
std::function<Qt::KeyboardModifiers()>& sorgenteInstallata()
{
    static std::function<Qt::KeyboardModifiers()> sorgente;
    return sorgente;
}
}

Qt::KeyboardModifiers modificatori()
{
    const std::function<Qt::KeyboardModifiers()>& sorgente = sorgenteInstallata();
    return sorgente ? sorgente() : QGuiApplication::keyboardModifiers();
}

void imposta(std::function<Qt::KeyboardModifiers()> sorgente)
{
    sorgenteInstallata() = std::move(sorgente);
}

void ripristina()
{
    sorgenteInstallata() = nullptr;
}

}
