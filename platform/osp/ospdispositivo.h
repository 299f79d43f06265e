#pragma once
// The device: the Embree device, the error report and the count of frames under way.

#include "platform/osp/ospinterno.h"

#include <embree3/rtcore.h>

#include <condition_variable>
#include <mutex>

namespace osp::interno {

struct Dispositivo : OspOggetto {
    Dispositivo();
    ~Dispositivo() override;

    RTCDevice rtc = nullptr;
    std::mutex mutexErrore;
    OSPErrorCallback callback = nullptr;
    void *datiCallback = nullptr;
    OSPError ultimoCodice = OSP_NO_ERROR;
    std::string ultimoMessaggio;
};

// The current device (no new reference), null before ospInit and after ospShutdown.
Dispositivo *dispositivoCorrente();
// True when a device is current; otherwise reports that `chiamata` needs one.
bool dispositivoPronto(const char *chiamata);
// The Embree device of the current device, null without one.
RTCDevice rtcCorrente();

// Frames started and not finished yet, waited for by ospShutdown.
void frameIniziato();
void frameFinito();

// Rays traced since ospInit: each tile adds its own count once.
void aggiungiRaggi(uint64_t n);

} // namespace osp::interno
