// Reading back what the render code handed the renderer: parameters as values, objects
// or data arrays, and a device for the test's lifetime.
#ifndef LETTURAOSPRAY_H
#define LETTURAOSPRAY_H

#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace letturaOspray {

// Makes the renderer device current while it lives and gathers the errors it reports:
// a parameter of a type the renderer does not take is one.
class Dispositivo
{
public:
    Dispositivo()
    {
        int argc = 1;
        const char* argv[] = {"test"};
        errore = ospInit(&argc, argv);
        if (errore == OSP_NO_ERROR) {
            OSPDevice corrente = ospGetCurrentDevice();
            ospDeviceSetErrorCallback(corrente, &Dispositivo::annota, this);
            ospDeviceRelease(corrente);
        }
    }
    ~Dispositivo() { ospShutdown(); }
    Dispositivo(const Dispositivo&) = delete;
    Dispositivo& operator=(const Dispositivo&) = delete;

    OSPError errore;
    QStringList errori;

private:
    static void annota(void* dispositivo, OSPError, const char* messaggio)
    {
        static_cast<Dispositivo*>(dispositivo)->errori.append(QString::fromUtf8(messaggio));
    }
};

// The type the parameter was set with; OSP_UNKNOWN when it is not set.
inline OSPDataType tipoParametro(OSPObject oggetto, const char* nome)
{
    OSPDataType tipo = OSP_UNKNOWN;
    const void* valore = nullptr;
    return osp::parametro(oggetto, nome, &tipo, &valore) ? tipo : OSP_UNKNOWN;
}

inline bool haParametro(OSPObject oggetto, const char* nome)
{
    return tipoParametro(oggetto, nome) != OSP_UNKNOWN;
}

// An object-valued parameter (data array, texture, material…); null when absent.
inline OSPObject oggettoParametro(OSPObject oggetto, const char* nome)
{
    OSPDataType tipo = OSP_UNKNOWN;
    const void* valore = nullptr;
    if (!osp::parametro(oggetto, nome, &tipo, &valore) || !valore || tipo < OSP_OBJECT || tipo >= OSP_STRING)
        return nullptr;
    return *static_cast<const OSPObject*>(valore);
}

// The items of a data array as values of type T (one T per item).
template <typename T>
QList<T> elementi(OSPData dati)
{
    QList<T> lista;
    if (!dati)
        return lista;
    const uint64_t numero = osp::numeroElementi(dati, 0) * osp::numeroElementi(dati, 1) * osp::numeroElementi(dati, 2);
    const auto* primo = static_cast<const char*>(osp::elementi(dati));
    for (uint64_t i = 0; i < numero; ++i) {
        T voce;
        std::memcpy(&voce, primo + i * sizeof(T), sizeof(T));
        lista.append(voce);
    }
    return lista;
}

// The items of the data array set as `nome`.
template <typename T>
QList<T> arrayParametro(OSPObject oggetto, const char* nome)
{
    return elementi<T>(static_cast<OSPData>(oggettoParametro(oggetto, nome)));
}

// A value parameter of type T.
template <typename T>
T valoreParametro(OSPObject oggetto, const char* nome)
{
    OSPDataType tipo = OSP_UNKNOWN;
    const void* valore = nullptr;
    T voce{};
    if (osp::parametro(oggetto, nome, &tipo, &valore) && valore)
        std::memcpy(&voce, valore, sizeof(T));
    return voce;
}

using Terna = std::array<float, 3>;

// Equal within `tolleranza` in every component.
template <std::size_t N>
bool vicine(const std::array<float, N>& a, const std::array<float, N>& b, float tolleranza = 1e-6f)
{
    for (std::size_t c = 0; c < N; ++c)
        if (std::abs(a[c] - b[c]) > tolleranza)
            return false;
    return true;
}

} // namespace letturaOspray

#endif // LETTURAOSPRAY_H
