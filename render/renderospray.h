// One photorealistic render: what it reads of the program, copied on the GUI thread
// before its thread starts (camera, lights, ambient light, settings, model geometry),
// and the routine that renders that copy on the job's thread, frame by frame.
#ifndef RENDEROSPRAY_H
#define RENDEROSPRAY_H

#include "core/globaliunit.h"
#include "platform/osp/osp.h"
#include "render/istantaneaospray.h"
#include "render/meshospray.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTime>
#include <QVector3D>

#include <atomic>

class MainWindow;
class OSPRayWorker;

// The camera the render looks through: the plan camera's eye and looked-at point
// (plan x, plan y, height; cm) and the 3D camera's projection.
struct CameraRender {
    QVector3D occhio;
    QVector3D osservato;
    bool prospettiva = true;
    double nearClip = 5.0;        // cm
    double farClip = 20000.0;     // cm
    double fovyRadianti = 1.0471975511965976;
    double altezzaOrtogonale = 0; // cm, the orthographic window's height
};

// A visible 3D light with what its light element gives it.
struct LuceRender {
    enum Tipo { kPunto, kDirezionale, kSpot };
    Tipo tipo = kPunto;
    QString nome;
    QVector3D posizione;  // derived, 3D-window frame (y up), cm
    QVector3D direzione;  // derived, 3D-window frame
    QColor coloreDiffuso; // of the 3D light
    double attenuazioneRange = 0, attenuazioneCostante = 1, attenuazioneLineare = 0,
           attenuazioneQuadratica = 0;
    double angoloInternoRadianti = 0, angoloEsternoRadianti = 0;
    QColor coloreElemento; // of the owning light element
    double intensitaElemento = 1;
};

struct IstantaneaRender {
    PreferencesOSPray prefs;
    ImageOptionOSPray opzioni;
    CameraRender camera;
    QList<LuceRender> luci;
    int cursoreAmbiente = 0; // the ambient slider: intensity · 100
    QColor coloreAmbiente = Qt::white;
    GeometriaRender geometria;
    QTime inizio; // when the render was started: the remaining-time estimate
};

// GUI thread only: the copy of everything the render reads. The 3D model must have been
// rebuilt just before, so that the geometry tables hold the whole model.
IstantaneaRender istantaneaRender(const MainWindow* win, const PreferencesOSPray& prefs,
                                  const ImageOptionOSPray& opzioni);

// The factor of a point or spot light's intensity from its 3D constant attenuation a:
// 600 at 0, 50 at 2, with a held within [0, 2] so the light never turns negative.
double fattoreIntensita(double attenuazioneCostante);

// The progress text of frame k of n with the time still to go, from the milliseconds
// spent since the start.
QString testoProgresso(int k, int n, qint64 trascorsiMs);

// On the job's thread: renders `dati` and emits the worker's pixmapReady once per frame
// and its progresso with the status text; reads `stop` before each frame. A renderer
// that cannot start or a picture below 1 × 1 is told through progresso; the routine
// always returns normally.
void renderOspray(OSPRayWorker* worker, const IstantaneaRender& dati, const std::atomic<bool>* stop);

// The renderer scene of one render on the current device: cameras, meshes, world with
// its lights, renderer, frame buffer and its image operations. Everything is released
// when it goes. Empty (nothing else made) when the model has no mesh.
class ScenaOspray
{
public:
    explicit ScenaOspray(const IstantaneaRender& dati);
    ~ScenaOspray();
    ScenaOspray(const ScenaOspray&) = delete;
    ScenaOspray& operator=(const ScenaOspray&) = delete;

    bool vuota() const { return m_world == nullptr; }
    OSPCamera camera() const { return m_camera; }
    OSPRenderer renderer() const { return m_renderer; }
    OSPWorld world() const { return m_world; }
    OSPFrameBuffer frameBuffer() const { return m_frameBuffer; }
    // The colour channel as an image of four floats per pixel, row 0 on top.
    QImage immagine() const;

private:
    void creaCamere(const IstantaneaRender& dati);
    void creaMondo(const IstantaneaRender& dati);
    void creaLuci(const IstantaneaRender& dati);
    void creaRenderer(const PreferencesOSPray& prefs);
    void creaFrameBuffer(const IstantaneaRender& dati);

    int m_larghezza = 0;
    int m_altezza = 0;
    OSPCamera m_prospettica = nullptr;
    OSPCamera m_ortogonale = nullptr;
    OSPCamera m_camera = nullptr; // one of the two
    QList<OSPGeometricModel> m_modelli;
    OSPGroup m_gruppo = nullptr;
    OSPInstance m_istanza = nullptr;
    OSPWorld m_world = nullptr;
    QList<OSPLight> m_luci;
    OSPRenderer m_renderer = nullptr;
    OSPFrameBuffer m_frameBuffer = nullptr;
    QList<OSPImageOperation> m_operazioni;
};

#endif // RENDEROSPRAY_H
