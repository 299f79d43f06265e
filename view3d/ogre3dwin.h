// The interactive 3D view: the engine's context on the main window's 3D host window,
// its scene (camera "myCam", lights, one entity per element with a 3D form), the
// entity builders and their face fillers, materials, refreshes and picking.
//
// One instance per program, reached through `m_ogreApp` (null while no 3D view
// exists: every caller tests it). Everything here runs on the GUI thread.
#ifndef OGRE3DWIN_H
#define OGRE3DWIN_H

#include "core/globaliunit.h"
#include "platform/ogreqt/applicationcontextqt.h"

#include <OgreAxisAlignedBox.h>
#include <OgreCameraMan.h>
#include <OgreInput.h>
#include <OgreMesh.h>
#include <OgreTexture.h>

#include <QString>

#include <memory>

class QColor;
class QGraphicsItem;
class QImage;
class MainWindow;
class CTipiElementi;
class CTipoCloudRec;
class CTipoEllisseRec;
class CTipoLucRec;
class CTipoLuceRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoObjRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoSolSpezRec;
class cameraItem;
class camListener;
class myCameraMan;
class MyCameraThread;

namespace Ogre {
class DefaultHardwareBufferManager;
class RaySceneQuery;
class RenderTarget;
}

class Ogre3DWin : public OgreBites::ApplicationContextQt, public OgreBites::InputListener
{
    Q_OBJECT

public:
    // The engine material of elements without a material of their own, and of the
    // point-of-view marker.
    static constexpr const char* kMaterialeNeutro = "neutral";

    explicit Ogre3DWin(MainWindow* parent);
    ~Ogre3DWin() override;

    // ---- start-up and scene set-up ----------------------------------------------------
    // The engine and its render window on the injected host window. False when the
    // engine could not start (the reason is logged; a missing plug-in list has already
    // been told to the user and the application asked to quit).
    bool initAppEx();
    void setup() override;
    void postInit();
    // The engine without a window, for work that needs no picture: meshes, entities,
    // materials and lights live in memory buffers; nothing is drawn. Used where no
    // display exists (tests, benchmarks).
    void initSenzaFinestra();
    void windowResized(Ogre::RenderWindow* rw) override;
    MainWindow* getMainWindow() const { return m_mainWindow; }
    Ogre::SceneManager* sceneManager() const { return m_sceneMgr; }
    Ogre::SceneNode* cameraNode() const { return m_camNode; }
    myCameraMan* cameraMan() const { return m_cameraMan; }
    // The stepper of manual camera drags (never null).
    MyCameraThread* cameraThread() const { return m_cameraThread; }
    bool inizializzato() const { return m_inizializzato; }
    void endRendering();
    void hidePointofView();
    void setColorBackground3D(const QColor& c);
    void setModeNavigation(OgreBites::CameraStyle style);
    void setPerPixelLighting(bool twoSided);
    bool isMRetina() const { return m_retina; }
    void setMRetina(bool retina) { m_retina = retina; }
    // Draws one frame of the render window now (nothing without a render window).
    void disegnaFotogramma();
    // The model changed: a frame is asked for. Requests before the frame comes make one
    // frame.
    void modelloCambiato();
    // True once initAppEx found no plug-in list: the user was told, the program ends.
    bool elencoPluginMancante() const { return m_elencoPluginMancante; }

    // ---- scene build, dispatch, clearing ----------------------------------------------
    void clear3DModel();
    void create3DModel();
    void createItem3D(QGraphicsItem* item);
    void removeEntity(Ogre::MovableObject* entity);
    void azzeraQuotaOggetto() { m_quotaOggetto = 0; }
    void setSelectionEntity3D(Ogre::MovableObject* entity, bool selected);
    Ogre::AxisAlignedBox mergedBoundingBox();
    void addPointofView();

    // ---- submeshes, materials, textures -----------------------------------------------
    void createSubMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& target, bool fronte);
    void createSphere(const QString& name, float radius, int anelli, int segmenti);
    Ogre::TexturePtr textureFromImage(const QImage& image, const QString& name);
    void createDefaultMaterials();
    void createMaterialSection(const QString& name);
    void addMaterial3D(CTipoMateriale* materiale);

    // ---- lights -----------------------------------------------------------------------
    void createLights();
    void updateLight(Ogre::Light* light, CTipoLuceRec* elemento);
    void updateAllLights();
    Ogre::Light* addLight(CTipoLuceRec* elemento);
    // The scene's ambient light from the window's record: its colour times its intensity.
    void applicaLuceAmbiente();

    // ---- element entities ---------------------------------------------------------------
    Ogre::Entity* addWall(CTipoMurRec* muro);
    Ogre::Entity* addSlab(CTipoSolSpezRec* solaio);
    Ogre::Entity* addStair(CTipoScalaRec* scala);
    Ogre::Entity* addObject(CTipoObjRec* oggetto, Ogre::SceneNode* nodo);
    Ogre::Entity* addTrimesh(CTipoMeshRec* mesh);
    Ogre::Entity* addGridmesh(CTipoMeshRec* mesh);
    Ogre::Entity* addCubo(CTipoRetRec* rettangolo);
    Ogre::Entity* addPiramide(CTipoRetRec* rettangolo);
    Ogre::Entity* addCilindro(CTipoEllisseRec* ellisse);
    Ogre::Entity* addCono(CTipoEllisseRec* ellisse);

    // ---- face fillers (each appends submeshes and widens the mesh's bounds) ----------
    void addSlabFaces(CTipoSolSpezRec* solaio, Ogre::MeshPtr& mesh, bool inOggetto);
    void addCilindroFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto);
    void addCuboFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto);
    void addWallFaces(CTipoMurRec* muro, Ogre::MeshPtr& mesh, bool inOggetto);
    void addApertureInfissi(QGraphicsItem* muro, Ogre::SceneNode* nodoMuro);
    void addStairFaces(CTipoScalaRec* scala, Ogre::MeshPtr& mesh, bool inOggetto);
    void addTrimeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset);
    void addGridmeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset);
    void addConoFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto);
    void addPiramideFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto);
    void addObjectFaces(QGraphicsItem* oggetto, Ogre::MeshPtr& mesh, Ogre::SceneNode* nodo);

    // ---- refresh of one element -----------------------------------------------------------
    Ogre::Entity* updateSlab(CTipoSolSpezRec* solaio);
    Ogre::Entity* updateWall(CTipoMurRec* muro);
    Ogre::Entity* updateStair(CTipoScalaRec* scala);
    Ogre::Entity* updateMesh(CTipoMeshRec* mesh);
    Ogre::Entity* updateCubo(CTipoRetRec* rettangolo);
    Ogre::Entity* updatePiramide(CTipoRetRec* rettangolo);
    Ogre::Entity* updateRet(CTipoRetRec* rettangolo);
    Ogre::Entity* updateCilindro(CTipoEllisseRec* ellisse);
    Ogre::Entity* updateCono(CTipoEllisseRec* ellisse);
    Ogre::Entity* updateEllisse(CTipoEllisseRec* ellisse);
    Ogre::Entity* updateObject(CTipoObjRec* oggetto);
    void updateDxf(QGraphicsItem* disegno);
    void updateLayerPositions(CTipoLucRec* piano);

    // ---- camera and picking (ogre3dwin_camera.cpp) --------------------------------------
    // "myCam" placed from a plan camera: everything (clipping, position and aim,
    // projection, marker, a frame), position and aim with the marker for a film's frame,
    // position and aim after a grip of the plan camera moved, the clipping alone.
    void setCameraUpdate(cameraItem* cam);
    void setCameraUpdateMovie(cameraItem* cam);
    void setCameraPointtofView(cameraItem* cam);
    void setNearFar(cameraItem* cam);
    // Clipping, position and aim and the marker from the window's camera; no frame.
    void updateCamera();
    // The projection of "myCam" from a plan camera: perspective with its field angle, or
    // orthographic with its field width over the viewport's proportions.
    void applicaProiezione(const cameraItem* cam);
    // Writes "myCam" back into the window's plan camera, keeping its eye-to-target
    // distance; marks the document modified and refills the camera page. Every
    // navigation of the 3D view ends with it.
    void cameraToItem();
    // The mean world position of the vertices of the entities attached to `node`; zero
    // without any.
    static Ogre::Vector3 baricentroNodo(Ogre::SceneNode* node);
    // World-space triangles of an entity; the caller frees both arrays (delete[]).
    static void getMeshInformation(const Ogre::Entity* entity, size_t& vertexCount, Ogre::Vector3*& vertices,
                                   size_t& indexCount, Ogre::uint32*& indices, const Ogre::Vector3& position,
                                   const Ogre::Quaternion& orient, const Ogre::Vector3& scale);
    // The entity whose triangles the ray crosses first, or null; `punto` gets the crossing.
    static Ogre::Entity* raycastToPolygon(Ogre::RaySceneQuery* query, const Ogre::Vector3& origine,
                                          const Ogre::Vector3& direzione, Ogre::Vector3& punto);

    bool keyPressed(const OgreBites::KeyboardEvent& evt) override;
    bool keyReleased(const OgreBites::KeyboardEvent& evt) override;
    bool mouseMoved(const OgreBites::MouseMotionEvent& evt) override;
    bool mouseWheelRolled(const OgreBites::MouseWheelEvent& evt) override;
    bool mousePressed(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseReleased(const OgreBites::MouseButtonEvent& evt) override;
    // The click of 3D selection at a point of the view (0..1 across and down it): the
    // element of the nearest entity under it is selected and its palette shown. Answers
    // that entity, null when the ray meets nothing.
    Ogre::Entity* selezionaInVista(Ogre::Real x, Ogre::Real y);

    // ---- images of the view and the cloud section (ogre3dwin_immagini.cpp, ogre3dwin_sezione.cpp)
    // The off-screen texture every image of the view is rendered into.
    static constexpr const char* kNomeTargetImmagini = "MainRenderTarget";
    // Asks the image settings (DialogSetImage) and renders "myCam" at that size; null
    // when cancelled or failed. The second form takes the settings already chosen: the
    // pixel size, the real size the orthographic window frames (cm) and whether the
    // background becomes transparent. The texture never outlives the call and the
    // interactive view keeps its projection.
    QImage renderImage();
    QImage renderImage(int larghezza, int altezza, double realeX, double realeY, bool sfondoTrasparente);
    // The pixels of `target` as an opaque image; null (with the reason on the log) for a
    // null or empty target or one above 256 MiB.
    QImage getImageFromRenderTarget(Ogre::RenderTarget* target);
    // 1000 x 1000 of the camera as it stands, for a library object's preview.
    QImage getImagePreview();
    // A frame of the given size from the plan's camera; consecutive frames of one size
    // reuse the texture, which stays for the next call.
    QImage getImageRect(int larghezza, int altezza);
    // The texture "MainRenderTarget", null when there is none; removing it.
    static Ogre::TexturePtr targetImmagini();
    static void rimuoviTargetImmagini();
    // Dots per metre of an image at `risoluzione` dots per inch, truncated.
    static int puntiPerMetro(int risoluzione);
    // Re-applies the cloud section after its settings changed: the material
    // "SectionColor" is made anew from the window's section colour and one frame is
    // asked for (the clouds' own planes and heights join with the cloud element).
    bool aggiornaSezione(MainWindow* win);

    // ---- point clouds (ogre3dwin_nuvole.cpp) ----------------------------------------------
    // The cloud's visible groups as point-list entities under a new node "cloudnode<n>",
    // its bounding volume and plan rectangle from all its groups, the node at the
    // cloud's height and its section plane. The last entity made; null (nothing built)
    // when the cloud has no visible group.
    Ogre::Entity* addPointCloud(CTipoCloudRec* cloud);
    // The cloud's absolute angle about the plan's x axis, the plan's y axis and the
    // vertical: its points turn about `centre` (3D axes) by the difference from the stored
    // angle; with `relativo` the points turn by `angle` and the stored angle grows by it.
    // The rectangle, the section plane and the entities follow.
    void cloudRotateX(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud);
    void cloudRotateY(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud);
    void cloudRotateZ(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud, bool relativo);
    // New absolute section height (ignored while only the active floor is shown) and
    // new section thickness of every cloud of the drawing that is not deleted.
    void modificaAltezzaSezione(double quota);
    void modificaSpessoreSezione(double spessore);
    // The point-group counter shared by all clouds of the model (reset by clear3DModel).
    int contatoreNuvole() const { return m_contatoreNuvole; }

    // Numbers of the last mesh of each kind (reset by clear3DModel) and of the last light.
    int contatoreMuri() const { return m_contatoreMuri; }
    int contatoreSolidi() const { return m_contatoreSolidi; }
    int contatoreLuci() const { return m_contatoreLuci; }

Q_SIGNALS:
    // A key or a wheel notch of the manual style moved or turned the camera: the plan's
    // camera is to follow it.
    void passoManualeEseguito();

protected:
    // ---- start-up: the end of the program when the engine cannot start at all ----------
    // Asks the application to end with `codice` once its event loop runs (also when the
    // loop has not started yet), so that the normal shutdown writes the settings.
    virtual void terminaApplicazione(int codice);
private:
    // Placement of a builder's node and its bounds, and the binding of entity and
    // element (the steps every builder shares).
    Ogre::Entity* completaEntita(CTipiElementi* elemento, QGraphicsItem* item, Ogre::MeshPtr& mesh, bool lega);
    // "myCam", null before the scene exists.
    Ogre::Camera* cameraVista() const;
    // Steps of the placements: the node at the eye looking at the target (on one point
    // it keeps its direction), the marker at the target, the clip distances.
    void posizionaNodoCamera(const cameraItem* cam);
    void posizionaMarcatore(const cameraItem* cam);
    void applicaClip(const cameraItem* cam);
    // Empties the plan's selection as a click in 3D does (grips included).
    void svuotaSelezione();
    // Lights: the next "Light_%1" on a node of its own, set from and stored in the
    // element (null when the engine refused it); whether a light is still in the scene.
    Ogre::Light* creaLuce(CTipoLuceRec* elemento);
    bool luceNellaScena(const Ogre::Light* luce) const;
    // The steps every cloud rotation shares: the groups turn by `delta` about one axis
    // (CTipoCloudRec::Asse), the stored angle becomes `nuovo`, then the refit.
    void ruotaNuvola(const Ogre::Vector3& centre, int asse, double delta, double nuovo, CTipoCloudRec* cloud);

    MainWindow* m_mainWindow = nullptr;
    Ogre::SceneManager* m_sceneMgr = nullptr;
    Ogre::SceneNode* m_camNode = nullptr;
    myCameraMan* m_cameraMan = nullptr;
    camListener* m_camListener = nullptr;
    MyCameraThread* m_cameraThread = nullptr;
    Ogre::SceneNode* m_pointOfViewNode = nullptr;
    Ogre::RenderSystem* m_renderSystem = nullptr;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_bufferSenzaFinestra;
    bool m_retina = false;
    bool m_inizializzato = false;
    bool m_elencoPluginMancante = false;
    bool m_shiftCtrlPremuto = false;
    // Where the camera node stood when the last button went down: a release writes the
    // camera back into the plan only when a navigation moved it.
    Ogre::Vector3 m_posizionePressione = Ogre::Vector3::ZERO;
    Ogre::Quaternion m_orientamentoPressione = Ogre::Quaternion::IDENTITY;
    double m_quotaOggetto = 0;

    int m_contatoreLuci = 0;      // never reset by clearing
    int m_contatoreMuri = 0;
    int m_contatoreScale = 0;
    int m_contatoreOggetti = 0;
    int m_contatoreTrimesh = 0;
    int m_contatoreGridmesh = 0;
    int m_contatoreSolidi = 0;    // slabs, boxes, pyramids, cylinders, cones
    int m_contatoreNuvole = 0;    // point groups: "cloud%1", "encloud%1"
};

// The one interactive 3D view of the program; null while none exists.
extern Ogre3DWin* m_ogreApp;

// The entity whose triangles a ray crosses first, with the crossing: the ray cast the
// picking uses, for callers outside the view.
inline Ogre::Entity* intersecaPoligoni(Ogre::RaySceneQuery* query, const Ogre::Vector3& origine,
                                       const Ogre::Vector3& direzione, Ogre::Vector3& punto)
{
    return Ogre3DWin::raycastToPolygon(query, origine, direzione, punto);
}

#endif // OGRE3DWIN_H
