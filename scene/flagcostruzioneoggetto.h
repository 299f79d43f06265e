// Holds the scene's "building an object" state on for the life of the guard and then
// gives back what it was: elements measure their bare geometry while an object is built,
// so the object's box is the geometric one. Every change of the state makes each element
// of the scene ready its bounds, so a pass that builds many objects holds one guard
// around all of them.
#ifndef FLAGCOSTRUZIONEOGGETTO_H
#define FLAGCOSTRUZIONEOGGETTO_H

#include "scene/scene.h"

class FlagCostruzioneOggetto
{
public:
    explicit FlagCostruzioneOggetto(Scene* scena)
        : m_scena(scena)
        , m_prima(scena && scena->stocreandoOggetto())
    {
        if (m_scena)
            m_scena->setStocreandoOggetto(true);
    }
    ~FlagCostruzioneOggetto()
    {
        if (m_scena)
            m_scena->setStocreandoOggetto(m_prima);
    }
    FlagCostruzioneOggetto(const FlagCostruzioneOggetto&) = delete;
    FlagCostruzioneOggetto& operator=(const FlagCostruzioneOggetto&) = delete;

private:
    Scene* m_scena;
    bool m_prima;
};

#endif // FLAGCOSTRUZIONEOGGETTO_H
