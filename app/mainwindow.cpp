#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/myarcgraphicitem.h"
#include "scene/scene.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QUndoStack>
#include <QWindow>

namespace {
// The program's build number (above every document series) and its version text.
constexpr int kVersioneProgramma = 3993;
const char kVersioneProgrammaTesto[] = "-  26.2.0  -";
// Undo levels until a document's parameters or the preferences set them.
constexpr int kLimiteAnnullaIniziale = 50;
// The one ambient light at start: intensity 0..1, opaque white.
constexpr qreal kIntensitaLuceAmbiente = 0.4;
constexpr QRgb kColoreLuceAmbiente = 0xFFFFFFFF;
// Decimals of the unit formatters until the unit settings are read.
constexpr int kDecimaliAngoli = 4;
constexpr int kDecimaliLunghezze = 1;
constexpr int kDecimaliAreeVolumi = 2;
constexpr int kDecimaliCoefficienti = 3;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    qDebug() << "INIZIO mainwindow";
    costruisciForm();
    m_currentVersion = kVersioneProgramma;
    m_currentStringVersion = QString::fromLatin1(kVersioneProgrammaTesto);

    qDebug() << "Init POG,POF,POX,POE";
    initPOG();
    initPOF();
    initPOX();
    initPOE();
    luceAmbiente.intensita = kIntensitaLuceAmbiente;
    luceAmbiente.colore = kColoreLuceAmbiente;

    // Degrees, centimetres, square and cubic metres and plain numbers until the unit
    // settings say otherwise.
    mformatAngle.setUnitaAngoli(MyFormatter::ksessadecimali);
    mformatAngle.setNumeroDecimali(kDecimaliAngoli);
    mformatLunghezza.setUnitaDiMisura(MyFormatter::kcentimetri);
    mformatLunghezza.setNumeroDecimali(kDecimaliLunghezze);
    mformatCoordinate.setUnitaDiMisura(MyFormatter::kcentimetri);
    mformatCoordinate.setNumeroDecimali(kDecimaliLunghezze);
    mformatArea.setUnitaDiMisuraArea(MyFormatter::kmetri);
    mformatArea.setNumeroDecimali(kDecimaliAreeVolumi);
    mformatVolume.setUnitaDiMisuraVolume(MyFormatter::kmetri);
    mformatVolume.setNumeroDecimali(kDecimaliAreeVolumi);
    mformatCoefficienti.setNumeroDecimali(kDecimaliCoefficienti);

    undoStack = new QUndoStack(this);
    undoStack->setUndoLimit(kLimiteAnnullaIniziale);
    m_scene = new Scene(this);
    m_defaultPolygon = new CTipoSolSpezRec(nullptr, this);
    m_defaultDimension = new CTipoQuoteRec(nullptr);
    m_defaultDimension->setMyDocument(this);
    m_defaultPixMap = new CTipoPixmapRec(nullptr);
    m_defaultPixMap->setMyDocument(this);
    m_defaultCircle = new CTipoEllisseRec(nullptr, this);
    m_defaultArcPat = new CTipoArcoRec(nullptr, this);
    m_defaulteArc = new MyArcGraphicItem(nullptr);
    m_defaulteArc->setMyDocument(this);
    creaElementiDefault();
}

MainWindow::~MainWindow()
{
    // Commands hand their deleted elements over while the scene is whole.
    chiudiAnnulla();
    // The scene and its elements go first, while the window they point to is whole.
    delete m_scene;
    m_scene = nullptr;
    delete m_defaultPolygon;
    m_defaultPolygon = nullptr;
    delete m_defaultDimension;
    m_defaultDimension = nullptr;
    delete m_defaultPixMap;
    m_defaultPixMap = nullptr;
    delete m_defaultCircle;
    m_defaultCircle = nullptr;
    delete m_defaultArcPat;
    m_defaultArcPat = nullptr;
    delete m_defaulteArc;
    m_defaulteArc = nullptr;
    // The form's objects belong to the window; only the form object itself is ours.
    delete ui;
    ui = nullptr;
}

void MainWindow::costruisciForm()
{
    if (ui)
        return;
    ui = new Ui::MainWindow;
    ui->setupUi(this);
}

CTipoLucRec* MainWindow::currentLayer() const
{
    return pnAtt >= 0 && pnAtt < mainHdl.size() ? mainHdl.at(pnAtt) : nullptr;
}

bool MainWindow::usaRenderOneFrame()
{
    // Callers' branches that would render one more frame never run: the frame is
    // requested from the 3D host instead.
    if (m_mainOgre3D && gPOG.elaborazioneInterattiva3D)
        m_mainOgre3D->requestUpdate();
    return false;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    Q_UNUSED(event);
}
