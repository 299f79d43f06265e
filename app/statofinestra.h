// The window's session state: the 3D refresh flags, the session switches and the
// autosave count, the remembered folders and window layout, the keys held, the values
// of mouse-driven edits, and the status-bar labels, menus and companion windows the
// window keeps. The window inherits it.
#ifndef STATOFINESTRA_H
#define STATOFINESTRA_H

#include <QBasicTimer>
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

#include "core/globaliunit.h"
#include "core/tipiogre.h"

class CTipiElementi;
class CTipoMeshRec;
class GeminiImageGenerator;
class GraphicsView;
class ImageProcessor;
class OSPRayViewerMain;
class PrintLayoutWindow;
class QAction;
class QDockWidget;
class QGraphicsItem;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QUndoCommand;
class QWidget;
class VectorScene;
class WindowComputo;
class cameraItem;

struct StatoFinestra
{
    // ---- Session switches ----------------------------------------------------------------
    // While set, widgets changed by code push no undo command.
    bool sospendiUndoRedo() const { return m_SospendiUndoRedo; }
    void setSospendiUndoRedo(bool sospendi) { m_SospendiUndoRedo = sospendi; }
    bool salvataggioAutomatico() const { return m_salvataggioAutomatico; }
    void setSalvataggioAutomatico(bool attivo) { m_salvataggioAutomatico = attivo; }
    // The updater runs when the window closes.
    bool getNeedLaunchUpdater() const { return needLaunchUpdater; }
    void setNeedLaunchUpdater(bool lancia) { needLaunchUpdater = lancia; }

    bool m_SospendiUndoRedo = false;
    bool m_salvataggioAutomatico = true;
    bool needLaunchUpdater = false;
    int m_numOperazioni = 0;           // edits since the last save
    int m_maxNumOperazioni = 300;      // edits that bring up the save question
    int m_minuteSave = 40;             // autosave period, minutes
    QBasicTimer m_timerSave;

    // ---- Flags of the 3D refresh and of the session ---------------------------------------
    bool m_usaRenderOneFrame = true;   // the close handler ends 3D rendering only when set
    bool aggiornaSubito3D = true;      // 3D entities follow each change at once
    bool daAggiornare3D = false;       // a 3D update is pending
    bool closeEventRequest = false;
    bool usaSession = true;            // a new drawing opens in another instance
    bool saltaOneFrame = false;
    bool renderingTerminato = false;
    int numElem3Delaborati = 0;
    bool m_needCreateModel = true;
    bool m_needLuceDiBase = true;
    bool m_createOgre3D = false;
    bool m_needDestroyIFC = false;     // the IFC toolkit must be shut down at quit
    bool m_view3dSopra = true;
    bool m_view3dSotto = true;
    QWidget* container = nullptr;      // hosts the 3D window
    cameraItem* mycamera = nullptr;
    std::shared_ptr<Ogre::Material> m_colorSection;  // the section plane in the 3D view
    qreal m_pickX = 0;                 // last 3D pick
    qreal m_pickY = 0;
    bool m_pickClicked = false;

    // ---- Documents, folders and window layout ---------------------------------------------
    bool m_apertoFile = false;
    bool m_apriFile = true;            // a document, not a floor or an object, is opened
    bool m_esisteDefault = false;      // the defaults settings file was read at start
    bool leggiDefaultCamera = true;
    QString pathDocumentOpening;
    QString m_messaggioSerie = QStringLiteral("---");
    QString imagesPath;
    QString dwgPath;
    QString LINGUAGGIO_SAVE = QCoreApplication::translate("MainWindow", "italian/");
    // The remembered folders, indexed by defaultPathListIndex.
    QVector<QString> m_listdefaultPath = QVector<QString>(totDefaultPath);
    QByteArray statoGeometria;
    QByteArray statoFinestre;
    bool m_needSetupWindows = true;
    int currentPanel = -1;             // properties page of the active tool
    int m_dimPanelOpen = 150;          // preview width of the file-open dialog
    // Elements handed over by destroyed delete commands, disposed of after each save.
    QSet<QGraphicsItem*> m_garbageCollector;
    qint32 m_counter = 0;

    // ---- Editing in progress --------------------------------------------------------------
    // Polygon tracing variant restored after a selection polygon has been drawn.
    tipoModoOperativo mdoOperativoCorrente = modoPassivo;
    QUndoCommand* changeUndoAction = nullptr;   // a pending change command
    QUndoCommand* mchange = nullptr;
    int m_tipoCopiaProprieta = 0;
    QList<CTipiElementi*> listaPerRototrala4Punti;
    QList<CTipoMeshRec*> listaMeshModificate;   // their clip regions are rebuilt
    // Set while a grip or an element is dragged, from its press's first move to the
    // release; written through setMovingHandle and avviaTrascinamento, since arcs and
    // ellipses widen their bounds meanwhile.
    bool m_movingHandle = false;
    bool m_trascinamentoArmato = false;   // pressed, not moved yet
    bool m_mostraPos = false;
    bool m_isEscapePressed = false;
    bool m_ControlPremuto = false;
    bool m_CommandPremuto = false;
    bool m_OptionPremuto = false;
    bool m_ShiftPremuto = false;
    // Temporary values of mouse-driven edits.
    qreal m_tmpdoubleVal1 = 0;
    qreal m_tmpdoubleVal2 = 0;
    qreal m_tmpdoubleVal3 = 0;
    QPointF m_tmpointVal1;
    QPointF m_tmpointVal2;
    QPointF m_tmpointVal3;
    bool m_tmpboolVal1 = false;
    bool m_tmpboolVal2 = false;

    // ---- Widgets, menus and companion windows ---------------------------------------------
    GraphicsView* m_view = nullptr;
    VectorScene* m_vectorScene = nullptr;
    QDockWidget* m_dockWidget = nullptr;
    QLabel* coordinateLabel = nullptr;
    QLabel* scalaLabel = nullptr;
    QLabel* currentLayerLabel = nullptr;
    QLabel* selezioneLabel = nullptr;
    QLabel* quotaLabel = nullptr;
    QAction* alignLeftAction = nullptr;
    QAction* alignCenterAction = nullptr;
    QAction* alignRightAction = nullptr;
    QMenu* alignMenu = nullptr;
    QMenu* secchielloMenu = nullptr;
    QMenu* tagliaMenu = nullptr;
    PrintLayoutWindow* printWin = nullptr;
    WindowComputo* computoWin = nullptr;
    WindowComputo* raiWin = nullptr;
    OSPRayViewerMain* m_viewerOSPRay = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    GeminiImageGenerator* generatore = nullptr;
    ImageProcessor* m_processor = nullptr;
};

#endif // STATOFINESTRA_H
