// The device: ospInit and ospShutdown, error report, version.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospispezione.h"

#include <cstdio>
#include <string>

using namespace osp::interno;

namespace {

// Keeps the process-wide current device, the count of frames under way and the count of traced
// rays. ospInit creates the device and publishes it under g_mutexDispositivo, lookups read it
// under the same lock, and ospShutdown waits for the frame count to reach zero before withdrawing
// it. Errors go through segnala, which records them in the current device and passes them to its
// callback, or prints them when there is no device or callback. segnala takes g_mutexDispositivo
// itself, so it must not be called while that lock is held.
std::mutex g_mutexDispositivo;
Dispositivo *g_corrente = nullptr; // holds one reference while current

// Guards g_frameInCorso and pairs with g_frameFiniti; separate from the device lock, so waiting
// for frames does not block device lookups.
std::mutex g_mutexFrame;
std::condition_variable g_frameFiniti;
int g_frameInCorso = 0;

std::atomic<uint64_t> g_raggi{0};

constexpr int kVersioneMaggiore = 1;
constexpr int kVersioneMinore = 0;
constexpr int kVersionePatch = 0;

void erroreEmbree(void *, RTCError codice, const char *messaggio)
{
    segnala(codice == RTC_ERROR_OUT_OF_MEMORY ? OSP_OUT_OF_MEMORY : OSP_UNKNOWN_ERROR,
            std::string("Embree: ") + (messaggio ? messaggio : "error"));
}

bool dispositivoValido(OSPDevice d)
{
    return d && d->categoria == OSP_DEVICE;
}

} // namespace

namespace osp::interno {

Dispositivo::Dispositivo() : OspOggetto(OSP_DEVICE, std::string())
{
    // A failed start leaves rtc null, which ospInit tests. The error function can only be
    // installed afterwards, so a creation error does not reach segnala, whose lock ospInit holds
    // at this point.
    rtc = rtcNewDevice(nullptr);
    if (rtc)
        rtcSetDeviceErrorFunction(rtc, erroreEmbree, nullptr);
}

Dispositivo::~Dispositivo()
{
    // Scenes still alive keep the Embree device alive through their own reference.
    if (rtc)
        rtcReleaseDevice(rtc);
}

Dispositivo *dispositivoCorrente()
{
    std::lock_guard<std::mutex> l(g_mutexDispositivo);
    return g_corrente;
}

bool dispositivoPronto(const char *chiamata)
{
    if (dispositivoCorrente())
        return true;
    segnala(OSP_INVALID_OPERATION, std::string(chiamata) + ": no device (call ospInit first)");
    return false;
}

RTCDevice rtcCorrente()
{
    std::lock_guard<std::mutex> l(g_mutexDispositivo);
    return g_corrente ? g_corrente->rtc : nullptr;
}

void segnala(OSPError codice, const std::string &messaggio)
{
    Dispositivo *d = nullptr;
    {
        std::lock_guard<std::mutex> l(g_mutexDispositivo);
        d = g_corrente;
        // The extra reference is taken under the lock, so that a concurrent ospShutdown cannot
        // destroy the device while the error is being recorded and delivered.
        if (d)
            ospRetain(d);
    }
    if (!d) {
        std::fprintf(stderr, "renderer: %s\n", messaggio.c_str());
        return;
    }
    OSPErrorCallback cb;
    void *dati;
    {
        std::lock_guard<std::mutex> l(d->mutexErrore);
        d->ultimoCodice = codice;
        d->ultimoMessaggio = messaggio;
        // The callback is copied here and called after unlocking, because it may itself ask for
        // the last error code or message, which takes mutexErrore again.
        cb = d->callback;
        dati = d->datiCallback;
    }
    if (cb)
        cb(dati, codice, messaggio.c_str());
    else
        std::fprintf(stderr, "renderer: %s\n", messaggio.c_str());
    ospRelease(d);
}

void frameIniziato()
{
    std::lock_guard<std::mutex> l(g_mutexFrame);
    ++g_frameInCorso;
}

void frameFinito()
{
    std::lock_guard<std::mutex> l(g_mutexFrame);
    // Each frameFinito must match one frameIniziato: a missing call leaves ospShutdown waiting
    // forever.
    if (--g_frameInCorso == 0)
        g_frameFiniti.notify_all();
}

// Relaxed order is enough because the total is only a statistic and no other data is published
// through it.
void aggiungiRaggi(uint64_t n) { g_raggi.fetch_add(n, std::memory_order_relaxed); }

} // namespace osp::interno

uint64_t osp::raggiTracciati() { return g_raggi.load(std::memory_order_relaxed); }

extern "C" {

OSPError ospInit(int *argc, const char **argv)
{
    // A null argc counts as no arguments. The list is only read; accepted options are not removed
    // from it.
    const int n = argc ? *argc : 0;
    if (n > 0 && !argv) {
        segnala(OSP_INVALID_ARGUMENT, "ospInit: arguments counted but not given");
        return OSP_INVALID_ARGUMENT;
    }
    for (int i = 0; i < n; ++i) {
        const std::string a = argv[i] ? argv[i] : "";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (a.rfind("--osp:", 0) != 0)
            continue; // the program's own arguments
        if (a == "--osp:load-modules=denoiser" || a == "--osp:load-modules=")
            continue; // the smoothing filter is built in
        segnala(OSP_INVALID_ARGUMENT, "ospInit: unknown option " + a);
        return OSP_INVALID_ARGUMENT;
    }
    std::lock_guard<std::mutex> l(g_mutexDispositivo);
    if (g_corrente) {
        // Printed directly because segnala would lock g_mutexDispositivo a second time and
        // deadlock; the same holds for the Embree failure below. The argument errors above are
        // reported before the lock is taken.
        std::fprintf(stderr, "renderer: ospInit: a device is already current\n");
        return OSP_INVALID_OPERATION;
    }
    auto *d = new Dispositivo;
    if (!d->rtc) {
        std::fprintf(stderr, "renderer: ospInit: Embree could not start\n");
        ospRelease(d);
        return OSP_UNSUPPORTED_CPU;
    }
    g_corrente = d;
    g_raggi.store(0);
    return OSP_NO_ERROR;
}

OSPDevice ospGetCurrentDevice()
{
    std::lock_guard<std::mutex> l(g_mutexDispositivo);
    // Retained under the lock so the device cannot vanish between reading and counting. The caller
    // owns this reference and gives it back with ospDeviceRelease.
    if (g_corrente)
        ospRetain(g_corrente);
    return g_corrente;
}

int64_t ospDeviceGetProperty(OSPDevice d, OSPDeviceProperty p)
{
    if (!dispositivoValido(d)) {
        segnala(OSP_INVALID_ARGUMENT, "ospDeviceGetProperty: not a device");
        return 0;
    }
    switch (p) {
    case OSP_DEVICE_VERSION:
        // Two decimal digits each for minor and patch: 1.0.0 gives 10000.
        return kVersioneMaggiore * 10000 + kVersioneMinore * 100 + kVersionePatch;
    case OSP_DEVICE_VERSION_MAJOR: return kVersioneMaggiore;
    case OSP_DEVICE_VERSION_MINOR: return kVersioneMinore;
    case OSP_DEVICE_VERSION_PATCH: return kVersionePatch;
    case OSP_DEVICE_SO_VERSION: return kVersioneMaggiore;
    }
    segnala(OSP_INVALID_ARGUMENT, "ospDeviceGetProperty: unknown property");
    return 0;
}

// Only checks the handle; an error callback takes effect as soon as it is set, without a commit.
void ospDeviceCommit(OSPDevice d)
{
    if (!dispositivoValido(d))
        segnala(OSP_INVALID_ARGUMENT, "ospDeviceCommit: not a device");
}

void ospDeviceRelease(OSPDevice d)
{
    if (d)
        ospRelease(d);
}

void ospDeviceSetErrorCallback(OSPDevice d, OSPErrorCallback cb, void *dati)
{
    if (!dispositivoValido(d)) {
        segnala(OSP_INVALID_ARGUMENT, "ospDeviceSetErrorCallback: not a device");
        return;
    }
    auto *disp = static_cast<Dispositivo *>(d);
    std::lock_guard<std::mutex> l(disp->mutexErrore);
    // Both fields change under one lock, so segnala cannot pair a new callback with old data. A
    // null callback sends messages back to stderr.
    disp->callback = cb;
    disp->datiCallback = dati;
}

// Reading does not clear the code. An invalid handle yields OSP_INVALID_ARGUMENT without being
// recorded as an error.
OSPError ospDeviceGetLastErrorCode(OSPDevice d)
{
    if (!dispositivoValido(d))
        return OSP_INVALID_ARGUMENT;
    auto *disp = static_cast<Dispositivo *>(d);
    std::lock_guard<std::mutex> l(disp->mutexErrore);
    return disp->ultimoCodice;
}

const char *ospDeviceGetLastErrorMsg(OSPDevice d)
{
    if (!dispositivoValido(d))
        return "not a device";
    auto *disp = static_cast<Dispositivo *>(d);
    std::lock_guard<std::mutex> l(disp->mutexErrore);
    // Valid until the next error of this device.
    return disp->ultimoMessaggio.c_str();
}

void ospShutdown()
{
    {
        // Waiting comes first, while the device is still current, so that running frames can still
        // find it and report errors to it.
        std::unique_lock<std::mutex> l(g_mutexFrame);
        g_frameFiniti.wait(l, [] { return g_frameInCorso == 0; });
    }
    Dispositivo *d;
    {
        std::lock_guard<std::mutex> l(g_mutexDispositivo);
        d = g_corrente;
        g_corrente = nullptr;
    }
    // Released outside the lock, since an Embree error during destruction would go through
    // segnala, which takes it. Without a current device there is nothing to do, so a repeated call
    // has no effect.
    if (d)
        ospRelease(d);
}

} // extern "C"
