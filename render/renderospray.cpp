/*
 * Turns the program's state into an OSPRay scene and renders it frame by frame. istantaneaRender
 * first copies camera, lights, ambient settings, geometry and both settings records into one
 * value, so that the job never reads the main window. renderOspray then gets a device, builds a
 * ScenaOspray from that value and loops: render one more accumulated frame, send the status text,
 * send the picture. The stop flag is shared with the thread that sets it and is looked at once
 * before each frame. The scene has to be destroyed before the device is released.
 */
#include "render/renderospray.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "render/meshospray.h"
#include "render/osprayworker.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>

#include <QCoreApplication>
#include <QSlider>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

const char* const kCameraDelRender = "myCam";
// Radians to degrees as the renderer's angles take them (the single-precision factor).
constexpr double kGradiOspray = 57.2957763671875;
const char* const kNomeApplicazione = "TavemCad";
const char* const kModuloDenoiser = "--osp:load-modules=denoiser";
// The intensity factor of point and spot lights: kFattoreMassimo at no attenuation,
// falling by kPendenzaAttenuazione per unit up to kAttenuazioneMassima.
constexpr double kFattoreMassimo = 600.0;
constexpr double kPendenzaAttenuazione = 275.0;
constexpr double kAttenuazioneMassima = 2.0;
constexpr double kFattoreDirezionale = 5.0;
constexpr float kRaggioLuce = 0.05f;
constexpr double kDivisoreAmbiente = 20.0;
constexpr float kSfondoRenderer = 0.8f;
constexpr qint64 kMsOra = 3600000;
constexpr qint64 kMsMinuto = 60000;
constexpr qint64 kMsSecondo = 1000;

using Vec3 = std::array<float, 3>;

// Gives the free functions here a tr() under the context name OSPRayWorker, the one their
// translations are looked up by.
struct TestiLavoroRender {
    Q_DECLARE_TR_FUNCTIONS(OSPRayWorker)
};

// A plan point (x, y, height) in the renderer's frame.
Vec3 puntoPianta(const QVector3D& p)
{
    // The height becomes the negated second axis: plan point (1, 2, 3) gives (1, -3, 2) times
    // scalaOspray.
    return {p.x() * scalaOspray, -p.z() * scalaOspray, p.y() * scalaOspray};
}

// A 3D-window point (x, height, plan y), and a direction of that frame.
Vec3 punto3D(const QVector3D& p)
{
    // Lands in the same frame as puntoPianta: the plan point above is (1, 3, 2) in the 3D window
    // and also gives (1, -3, 2) times scalaOspray.
    return {p.x() * scalaOspray, -p.y() * scalaOspray, p.z() * scalaOspray};
}

// The same sign flip as for points but without the scale, since the length of a direction carries
// no meaning.
Vec3 direzione3D(const QVector3D& d)
{
    return {d.x(), -d.y(), d.z()};
}

Vec3 rgb(const QColor& c)
{
    return {float(c.redF()), float(c.greenF()), float(c.blueF())};
}

QVector3D vettore(const Ogre::Vector3& v)
{
    return QVector3D(v.x, v.y, v.z);
}

// ospSetParam copies the value during the call, so the address of a local is enough. The narrowing
// to float must come first: OSP_FLOAT makes the renderer read four bytes, and those of a double
// would be misread.
void poniFloat(OSPObject o, const char* nome, double v)
{
    const float f = float(v);
    ospSetParam(o, nome, OSP_FLOAT, &f);
}

void poniInt(OSPObject o, const char* nome, int v)
{
    ospSetParam(o, nome, OSP_INT, &v);
}

void poniUint(OSPObject o, const char* nome, uint32_t v)
{
    ospSetParam(o, nome, OSP_UINT, &v);
}

void poniBool(OSPObject o, const char* nome, bool v)
{
    ospSetParam(o, nome, OSP_BOOL, &v);
}

void poniVec3(OSPObject o, const char* nome, const Vec3& v)
{
    ospSetParam(o, nome, OSP_VEC3F, v.data());
}

// The objects as an owned array set on `o` under `nome`; the array itself is released
// at once (the holder keeps it).
void poniOggetti(OSPObject o, const char* nome, OSPDataType tipo, const QList<OSPObject>& oggetti)
{
    // Shared data merely points into the list's memory, so it cannot outlive the call. The copy
    // belongs to the renderer, which is why a temporary list such as {m_istanza} may be passed.
    OSPData condivisi = ospNewSharedData(oggetti.constData(), tipo, uint64_t(oggetti.size()));
    OSPData copia = ospNewData(tipo, uint64_t(oggetti.size()));
    ospCopyData(condivisi, copia);
    ospRelease(condivisi);
    // For OSP_DATA the parameter is the address of the handle, not the handle itself.
    ospSetParam(o, nome, OSP_DATA, &copia);
    ospRelease(copia);
}

void riportaErrore(void*, OSPError errore, const char* messaggio)
{
    qCWarning(logRender).noquote() << "renderer error" << int(errore) << messaggio;
}

// When *gestito comes back false, the returned kPunto is a mere filler and must not be used.
LuceRender::Tipo tipoLuce(Ogre::Light::LightTypes tipo, bool* gestito)
{
    *gestito = true;
    switch (tipo) {
    case Ogre::Light::LT_POINT: return LuceRender::kPunto;
    case Ogre::Light::LT_DIRECTIONAL: return LuceRender::kDirezionale;
    case Ogre::Light::LT_SPOTLIGHT: return LuceRender::kSpot;
    default: break;
    }
    *gestito = false;
    return LuceRender::kPunto;
}

QList<CTipoLuceRec*> elementiLuce(const MainWindow* win)
{
    QList<CTipoLuceRec*> luci;
    if (!win->getScene())
        return luci;
    for (QGraphicsItem* item : win->getScene()->items()) {
        // The type has to be tested before the cast, because static_cast checks nothing at run
        // time.
        if (eDiTipo(item, TYPE_LIGHT))
            luci << static_cast<CTipoLuceRec*>(item);
    }
    return luci;
}

// Replaces only the projection part of the camera: clip distances, kind, field of view and
// orthographic height. Eye and observed point stay those of the plan camera, and without the named
// camera in the 3D scene nothing changes at all.
void leggiCamera3D(Ogre::SceneManager* scena, CameraRender& camera)
{
    if (!scena->hasCamera(kCameraDelRender))
        return;
    const Ogre::Camera* c = scena->getCamera(kCameraDelRender);
    camera.nearClip = c->getNearClipDistance();
    camera.farClip = c->getFarClipDistance();
    camera.prospettiva = c->getProjectionType() == Ogre::PT_PERSPECTIVE;
    camera.fovyRadianti = c->getFOVy().valueRadians();
    camera.altezzaOrtogonale = c->getOrthoWindowHeight();
}

// The visible 3D lights of a handled kind that a light element owns; a light without
// its element has no colour or intensity to give and is left out.
QList<LuceRender> leggiLuci3D(const MainWindow* win, Ogre::SceneManager* scena)
{
    QList<LuceRender> luci;
    const QList<CTipoLuceRec*> elementi = elementiLuce(win);
    for (const auto& [nome, oggetto] : scena->getMovableObjects("Light")) {
        const auto* luce = static_cast<const Ogre::Light*>(oggetto);
        CTipoLuceRec* elemento = utility::getSceneLight(elementi, luce);
        bool gestito = false;
        const LuceRender::Tipo tipo = tipoLuce(luce->getType(), &gestito);
        if (!elemento || !luce->isVisible() || !gestito)
            continue;
        LuceRender r;
        r.tipo = tipo;
        r.nome = QString::fromStdString(nome);
        // Derived position and direction come from the parent node, so a light that hangs on no
        // node keeps the defaults of LuceRender.
        if (luce->isAttached()) {
            r.posizione = vettore(luce->getDerivedPosition());
            r.direzione = vettore(luce->getDerivedDirection());
        }
        const Ogre::ColourValue diffuso = luce->getDiffuseColour();
        // Ogre allows channels outside 0 to 1; each is cut to that range, so 1.4 becomes 1.
        r.coloreDiffuso = QColor::fromRgbF(std::clamp(diffuso.r, 0.0f, 1.0f), std::clamp(diffuso.g, 0.0f, 1.0f),
                                           std::clamp(diffuso.b, 0.0f, 1.0f));
        r.attenuazioneRange = luce->getAttenuationRange();
        r.attenuazioneCostante = luce->getAttenuationConstant();
        r.attenuazioneLineare = luce->getAttenuationLinear();
        r.attenuazioneQuadratica = luce->getAttenuationQuadric();
        r.angoloInternoRadianti = luce->getSpotlightInnerAngle().valueRadians();
        r.angoloEsternoRadianti = luce->getSpotlightOuterAngle().valueRadians();
        // Both colours travel along because creaLuci takes the element's for point and spot lights
        // and the diffuse one for directional lights.
        r.coloreElemento = elemento->lightColor();
        r.intensitaElemento = elemento->intensita();
        luci << r;
    }
    return luci;
}

} // namespace

// Must run on the GUI thread, as it reads widgets, the graphics scene and Ogre objects, and `win`
// must not be null. The plan camera is read first and the 3D view second, so that the latter's
// projection wins when it has one. The start time, from which renderOspray counts the elapsed
// time, is not set here.
IstantaneaRender istantaneaRender(const MainWindow* win, const PreferencesOSPray& prefs,
                                  const ImageOptionOSPray& opzioni)
{
    IstantaneaRender dati;
    dati.prefs = prefs;
    dati.opzioni = opzioni;
    if (const cameraItem* cam = win->camera()) {
        dati.camera.occhio = cam->getPositionCamera();
        dati.camera.osservato = cam->getObservedPoint();
        // Without a 3D view the plan camera gives the projection.
        dati.camera.prospettiva = cam->tipoproiezione() == cameraItem::kProspettiva;
        dati.camera.nearClip = cam->distanzaMinima();
        dati.camera.farClip = cam->distanzaMassima();
        // The plan camera's angle is converted from degrees to radians to match what the 3D camera
        // delivers; creaCamere turns either back into degrees.
        dati.camera.fovyRadianti = qDegreesToRadians(cam->angoloCampo());
        dati.camera.altezzaOrtogonale = cam->ampiezzaCampo();
    }
    if (m_ogreApp && m_ogreApp->sceneManager()) {
        leggiCamera3D(m_ogreApp->sceneManager(), dati.camera);
        dati.luci = leggiLuci3D(win, m_ogreApp->sceneManager());
    }
    // If the slider or the colour button does not exist, the snapshot keeps its default for that
    // value.
    if (win->ui && win->ui->horizontalSlider_IntensitaLuceAmbiene)
        dati.cursoreAmbiente = win->ui->horizontalSlider_IntensitaLuceAmbiene->value();
    if (win->ui && win->ui->pushButton_ColoreLuceAmbiente)
        dati.coloreAmbiente = win->ui->pushButton_ColoreLuceAmbiente->color();
    dati.geometria = istantaneaGeometriaRender();
    return dati;
}

// The clamp keeps the factor between 600 and 50: attenuation 0 gives 600, 1 gives 325, and 2 or
// anything above gives 600 - 275 * 2 = 50.
double fattoreIntensita(double attenuazioneCostante)
{
    const double a = std::clamp(attenuazioneCostante, 0.0, kAttenuazioneMassima);
    return kFattoreMassimo - kPendenzaAttenuazione * a;
}

// Estimates the time left from the mean time per frame so far, where `k` is the zero-based index
// of the frame just finished. With k = 3, n = 10 and 8000 ms gone, a frame took 2000 ms, ten take
// 20000, and 12000 remain: "3/10 - 00:00:12". After a stop `k` equals `n`, the remainder falls
// below zero as soon as any time has passed, and the text ends after the dash.
QString testoProgresso(int k, int n, qint64 trascorsiMs)
{
    const qint64 r = trascorsiMs / (k + 1) * n - trascorsiMs;
    // Negative or a day and more: no valid time of day, no text.
    const QTime resto(int(r / kMsOra), int(r % kMsOra / kMsMinuto), int(r % kMsMinuto / kMsSecondo),
                      int(r % kMsSecondo));
    return TestiLavoroRender::tr("Sto generando il rendering..... ") + QString::number(k) + QLatin1Char('/') + QString::number(n)
           + QStringLiteral(" - ") + resto.toString(QStringLiteral("HH:mm:ss"));
}

// ---- the renderer scene ------------------------------------------------------------

ScenaOspray::ScenaOspray(const IstantaneaRender& dati)
    : m_larghezza(dati.prefs.dimImg.width())
    , m_altezza(dati.prefs.dimImg.height())
{
    creaCamere(dati);
    m_modelli << buildSoupMeshes(dati.geometria);
    m_modelli << buildNormalMeshes(dati.geometria);
    m_modelli << buildIndexedMeshes(dati.geometria);
    // Without geometry no world, renderer or frame buffer is made; renderOspray asks vuota()
    // before it uses any of them.
    if (m_modelli.isEmpty())
        return;
    creaMondo(dati);
    creaLuci(dati);
    // Parameters take effect at the commit, so the world is committed only now, when creaLuci has
    // given it its lights.
    ospCommit(m_world);
    creaRenderer(dati.prefs);
    creaFrameBuffer(dati);
}

// Gives back this object's references, going from the users to what they use, while the device
// must still be alive. The null tests cover a constructor that ended early or an object OSPRay did
// not make. m_camera is only an alias of one of the two cameras, so releasing it as well would
// release that camera twice.
ScenaOspray::~ScenaOspray()
{
    for (OSPImageOperation operazione : qAsConst(m_operazioni))
        ospRelease(operazione);
    for (OSPObject o : {m_frameBuffer, m_renderer})
        if (o)
            ospRelease(o);
    for (OSPLight luce : qAsConst(m_luci))
        ospRelease(luce);
    for (OSPObject o : {m_world, m_istanza, m_gruppo})
        if (o)
            ospRelease(o);
    for (OSPGeometricModel modello : qAsConst(m_modelli))
        ospRelease(modello);
    for (OSPObject o : {m_prospettica, m_ortogonale})
        if (o)
            ospRelease(o);
}

void ScenaOspray::creaCamere(const IstantaneaRender& dati)
{
    const CameraRender& c = dati.camera;
    // Needs a height of at least 1, which renderOspray checks before it builds the scene; 800 x
    // 600 gives 1.333.
    const float aspetto = float(m_larghezza) / float(m_altezza);
    const Vec3 posizione = puntoPianta(c.occhio);
    // Not normalised, not scaled: only its direction counts.
    const Vec3 direzione{c.osservato.x() - c.occhio.x(), c.occhio.z() - c.osservato.z(),
                         c.osservato.y() - c.occhio.y()};
    // Heights are negated in this frame, so +y points to the scene's lower side. immagine()
    // depends on this when it copies the rows without turning them over.
    const Vec3 su{0.0f, 1.0f, 0.0f};
    // Both cameras are created and later released, but only the one chosen below gets parameters
    // and a commit.
    m_prospettica = ospNewCamera("perspective");
    m_ortogonale = ospNewCamera("orthographic");
    if (c.prospettiva) {
        m_camera = m_prospettica;
        poniVec3(m_camera, "position", posizione);
        poniFloat(m_camera, "aspect", aspetto);
        poniFloat(m_camera, "nearClip", c.nearClip * scalaOspray);
        poniFloat(m_camera, "farClip", c.farClip * scalaOspray);
        poniVec3(m_camera, "direction", direzione);
        poniVec3(m_camera, "up", su);
        // The renderer wants the vertical angle in degrees: 0.7854 radians become 45.
        poniFloat(m_camera, "fovy", c.fovyRadianti * kGradiOspray);
    } else {
        m_camera = m_ortogonale;
        poniFloat(m_camera, "aspect", aspetto);
        poniVec3(m_camera, "position", posizione);
        poniVec3(m_camera, "direction", direzione);
        poniVec3(m_camera, "up", su);
        poniFloat(m_camera, "nearClip", c.nearClip * scalaOspray);
        poniFloat(m_camera, "farClip", c.farClip * scalaOspray);
        // The orthographic view is sized by a length, not an angle, so it is scaled like the
        // positions.
        poniFloat(m_camera, "height", c.altezzaOrtogonale * scalaOspray);
    }
    ospCommit(m_camera);
}

// Links the models to a group, the group to an instance and the instance to the world, committing
// each inner object before the next one takes it. The world itself stays uncommitted because its
// lights are still to come.
void ScenaOspray::creaMondo(const IstantaneaRender&)
{
    m_gruppo = ospNewGroup();
    poniOggetti(m_gruppo, "geometry", OSP_GEOMETRIC_MODEL, m_modelli);
    ospCommit(m_gruppo);
    m_istanza = ospNewInstance(m_gruppo);
    ospCommit(m_istanza);
    m_world = ospNewWorld();
    poniOggetti(m_world, "instance", OSP_INSTANCE, {m_istanza});
    poniBool(m_world, "robustMode", true);
}

// Makes one renderer light for each light of the snapshot and adds an ambient one. It needs the
// world from creaMondo, and the list it sets there counts only once the constructor commits the
// world.
void ScenaOspray::creaLuci(const IstantaneaRender& dati)
{
    for (const LuceRender& l : dati.luci) {
        std::printf("Luce: %s\n - Tipo: ", qPrintable(l.nome));
        OSPLight luce = nullptr;
        const double fattore = fattoreIntensita(l.attenuazioneCostante);
        switch (l.tipo) {
        case LuceRender::kPunto:
            qCDebug(logRender) << "Posizione" << l.posizione;
            qCDebug(logRender) << "Attenuation" << l.attenuazioneRange << l.attenuazioneLineare
                               << l.attenuazioneCostante << l.attenuazioneQuadratica;
            // A point light becomes a tiny sphere, whose radius is in renderer units and is not
            // multiplied by scalaOspray.
            luce = ospNewLight("sphere");
            poniVec3(luce, "position", punto3D(l.posizione));
            poniFloat(luce, "radius", kRaggioLuce);
            // An element intensity of 2 at constant attenuation 1 gives 2 * 325 = 650.
            poniFloat(luce, "intensity", l.intensitaElemento * fattore);
            poniUint(luce, "intensityQuantity", OSP_INTENSITY_QUANTITY_INTENSITY);
            poniVec3(luce, "color", rgb(l.coloreElemento));
            poniBool(luce, "visible", true);
            break;
        case LuceRender::kDirezionale:
            luce = ospNewLight("distant");
            // A directional light has no distance to fade over, so a fixed factor stands in place
            // of the attenuation one.
            poniFloat(luce, "intensity", l.intensitaElemento * kFattoreDirezionale);
            poniVec3(luce, "direction", direzione3D(l.direzione));
            poniVec3(luce, "color", rgb(l.coloreDiffuso));
            poniBool(luce, "visible", true);
            break;
        case LuceRender::kSpot: {
            const double interno = l.angoloInternoRadianti * kGradiOspray;
            const double esterno = l.angoloEsternoRadianti * kGradiOspray;
            qCDebug(logRender) << "spot" << interno << esterno;
            luce = ospNewLight("spot");
            poniVec3(luce, "direction", direzione3D(l.direzione));
            poniVec3(luce, "position", punto3D(l.posizione));
            poniFloat(luce, "openingAngle", esterno);
            // The opening angle spans the whole cone while the penumbra is measured on one side,
            // hence the half: 30 degrees inside and 40 outside leave 5 at each edge.
            poniFloat(luce, "penumbraAngle", (esterno - interno) / 2);
            poniVec3(luce, "color", rgb(l.coloreElemento));
            poniFloat(luce, "intensity", l.intensitaElemento * fattore);
            poniUint(luce, "intensityQuantity", OSP_INTENSITY_QUANTITY_INTENSITY);
            poniFloat(luce, "radius", kRaggioLuce);
            poniBool(luce, "visible", true);
            break;
        }
        }
        if (!luce)
            continue;
        ospCommit(luce);
        m_luci << luce;
    }
    std::fflush(stdout);

    // The ambient light is added whatever the 3D scene holds, so the list set on the world has at
    // least one entry.
    OSPLight ambiente = ospNewLight("ambient");
    // The divisor is a double, so no fraction is lost: slider position 10 gives 0.5.
    poniFloat(ambiente, "intensity", dati.cursoreAmbiente / kDivisoreAmbiente);
    poniUint(ambiente, "intensityQuantity", OSP_INTENSITY_QUANTITY_IRRADIANCE);
    poniVec3(ambiente, "color", rgb(dati.coloreAmbiente));
    ospCommit(ambiente);
    m_luci << ambiente;
    poniOggetti(m_world, "light", OSP_LIGHT, m_luci);
}

// Every setting is passed whichever renderer type the name asks for; a type ignores those it does
// not use. If no renderer comes of the name, m_renderer stays null and renderOspray draws no
// frame.
void ScenaOspray::creaRenderer(const PreferencesOSPray& p)
{
    m_renderer = ospNewRenderer(p.renderName.toLatin1().constData());
    if (!m_renderer)
        return;
    poniBool(m_renderer, "shadows", p.enableShadow);
    // Given as the stored settings always gave it: the renderer refuses a background
    // of this type and keeps it transparent, which copy and save expect.
    const double sfondo = kSfondoRenderer;
    ospSetParam(m_renderer, "backgroundColor", OSP_DOUBLE, &sfondo);
    poniInt(m_renderer, "aoSamples", p.aoSamples);
    poniInt(m_renderer, "pixelSamples", p.pixelSamples);
    poniInt(m_renderer, "lightSamples", p.lightSamples);
    poniInt(m_renderer, "roulettePathLength", p.roulettePathLength);
    poniFloat(m_renderer, "varianceThreshold", p.varianceThreshold);
    poniInt(m_renderer, "maxPathLength", p.maxPathLength);
    poniFloat(m_renderer, "minContribution", p.minContribution);
    poniBool(m_renderer, "visibleLights", true);
    poniInt(m_renderer, "maxScatteringEvents", p.maxScatteringEvents);
    poniBool(m_renderer, "denoising", p.denoise);
    ospCommit(m_renderer);
}

void ScenaOspray::creaFrameBuffer(const IstantaneaRender& dati)
{
    // Accumulation lets each new frame refine the ones before it, and the variance channel feeds
    // both varianceThreshold and ospGetVariance. The colour format of four floats per pixel must
    // stay matched to the image format and row size in immagine().
    m_frameBuffer = ospNewFrameBuffer(m_larghezza, m_altezza, OSP_FB_RGBA32F,
                                      OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE);
    ospResetAccumulation(m_frameBuffer);
    std::printf("Start \n");
    std::fflush(stdout);

    const ImageOptionOSPray& o = dati.opzioni;
    if (OSPImageOperation tonemapper = ospNewImageOperation("tonemapper")) {
        poniFloat(tonemapper, "exposure", o.exposure);
        poniFloat(tonemapper, "contrast", o.contrast);
        poniFloat(tonemapper, "shoulder", o.shoulder);
        poniFloat(tonemapper, "midIn", o.midIn);
        poniFloat(tonemapper, "midOut", o.midOut);
        poniFloat(tonemapper, "hdrMax", o.hdrMax);
        poniBool(tonemapper, "acesColor", o.acesColor);
        ospCommit(tonemapper);
        std::fputs("tonemapper creation OK\n", stderr);
        m_operazioni << tonemapper;
    }
    // The denoiser comes from the module that renderOspray asks for when it starts OSPRay itself.
    // A device made elsewhere may lack it, and the picture then goes without.
    if (dati.prefs.denoise) {
        if (OSPImageOperation denoiser = ospNewImageOperation("denoiser")) {
            ospCommit(denoiser);
            std::fputs("Denoiser creation OK\n", stderr);
            m_operazioni << denoiser;
        }
    }
    // An operation the renderer could not make is left out of the list.
    if (!m_operazioni.isEmpty())
        poniOggetti(m_frameBuffer, "imageOperation", OSP_IMAGE_OPERATION, m_operazioni);
    ospCommit(m_frameBuffer);
}

// Returns a deep copy of the present frame, or a null image when the buffer cannot be mapped. The
// mapped memory is valid only until the unmap, so the pixels have to be copied before it.
QImage ScenaOspray::immagine() const
{
    QImage immagine(m_larghezza, m_altezza, QImage::Format_RGBA32FPx4);
    const void* colore = ospMapFrameBuffer(m_frameBuffer, OSP_FB_COLOR);
    if (!colore || immagine.isNull())
        return QImage();
    const auto* pixel = static_cast<const uchar*>(colore);
    // Bytes in one row, counted in size_t so that large pictures do not overflow an int: 800
    // pixels take 800 * 4 * 4 = 12800.
    const size_t riga = size_t(m_larghezza) * 4 * sizeof(float);
    // The rows keep their order although OSPRay starts at the bottom of the view and QImage at the
    // top. With heights negated and +y as the up vector, the bottom row of the view shows the
    // highest part of the scene, so the picture comes out upright.
    for (int y = 0; y < m_altezza; ++y)
        std::memcpy(immagine.scanLine(y), pixel + riga * size_t(y), riga);
    ospUnmapFrameBuffer(colore, m_frameBuffer);
    return immagine;
}

// ---- the routine -------------------------------------------------------------------

void renderOspray(OSPRayWorker* worker, const IstantaneaRender& dati, const std::atomic<bool>* stop)
{
    const int larghezza = dati.prefs.dimImg.width();
    const int altezza = dati.prefs.dimImg.height();
    const int n = dati.prefs.nMaxIter;
    if (larghezza < 1 || altezza < 1) {
        Q_EMIT worker->progresso(TestiLavoroRender::tr("Rendering non eseguito: l'immagine di %1 x %2 pixel è vuota")
                                     .arg(larghezza)
                                     .arg(altezza));
        return;
    }

    std::fputs("initialize OSPRay...", stdout);
    std::fflush(stdout);
    // A device made by someone else (a test, a benchmark) stays theirs.
    bool dispositivoNostro = false;
    if (OSPDevice esistente = ospGetCurrentDevice()) {
        // ospGetCurrentDevice adds a reference for its caller; this test needs none, and the
        // device lives on with its owner.
        ospDeviceRelease(esistente);
    } else {
        // ospInit takes its options from a command line, so one is made up here: the program name
        // and the request for the denoiser module.
        int argc = 2;
        const char* argv[] = {kNomeApplicazione, kModuloDenoiser};
        if (ospInit(&argc, argv) != OSP_NO_ERROR) {
            qCWarning(logRender) << "OSPRay not initialized correctly!";
            Q_EMIT worker->progresso(TestiLavoroRender::tr("Rendering non eseguito: il motore di rendering non si è avviato"));
            return;
        }
        dispositivoNostro = true;
    }
    // This reference is held through the whole job and given back by the ospDeviceRelease near the
    // end.
    OSPDevice dispositivo = ospGetCurrentDevice();
    ospDeviceSetErrorCallback(dispositivo, riportaErrore, nullptr);
    std::printf("OSPRay Version: %lld.%lld.%lld\n",
                static_cast<long long>(ospDeviceGetProperty(dispositivo, OSP_DEVICE_VERSION_MAJOR)),
                static_cast<long long>(ospDeviceGetProperty(dispositivo, OSP_DEVICE_VERSION_MINOR)),
                static_cast<long long>(ospDeviceGetProperty(dispositivo, OSP_DEVICE_VERSION_PATCH)));
    std::printf("Modulo denoiser caricato correttamente!\n");
    std::fflush(stdout);

    {
        // The enclosing block ends the scene's life before the device is released, since its
        // destructor still calls into OSPRay.
        const ScenaOspray scena(dati);
        if (!scena.vuota() && scena.renderer() && scena.frameBuffer()) {
            OSPFuture futuro = nullptr;
            int i = 0;
            while (i < n) {
                // A stop does not drop the round: `k` jumps to `n`, one more frame is rendered and
                // sent, and i = n + 1 then ends the loop. Without a stop and with n = 3, `k` runs
                // 0, 1, 2.
                const int k = stop->load() ? n : i;
                OSPFuture nuovo = ospRenderFrame(scena.frameBuffer(), scena.renderer(), scena.camera(), scena.world());
                // The previous frame was waited for in its own round, so letting go of its future
                // cannot cut it short.
                if (futuro)
                    ospRelease(futuro);
                futuro = nuovo;
                // Rendering is asynchronous; variance, duration and pixels below are read only
                // once the frame is finished. A stop set during this wait takes effect in the next
                // round.
                ospWait(futuro, OSP_FRAME_FINISHED);

                const qint64 trascorsi = dati.inizio.msecsTo(QTime::currentTime());
                const QString testo = testoProgresso(k, n, trascorsi);
                std::printf("Variance of render %i is %f\n", k, double(ospGetVariance(scena.frameBuffer())));
                Q_EMIT worker->progresso(testo);
                qCDebug(logRender) << "segnale di stop" << stop->load();
                std::printf("varie: %f---%d----%s\n", double(ospGetTaskDuration(futuro)), ospIsReady(futuro),
                            qPrintable(testo));
                std::fflush(stdout);
                // Each signal carries an image with its own pixels, so the next frame cannot alter
                // one that still waits in the receiver's queue.
                Q_EMIT worker->pixmapReady(scena.immagine());
                i = k + 1;
            }
            if (futuro)
                ospRelease(futuro);
        }
    }

    ospDeviceCommit(dispositivo);
    ospDeviceRelease(dispositivo);
    // ospShutdown ends OSPRay for the whole process, so it is called only when this job started
    // it.
    if (dispositivoNostro)
        ospShutdown();
}
