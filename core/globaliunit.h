// The numbers the whole program shares: item kinds, tool and snap enumerations,
// tolerances, codes, settings-file names, the document series number and the stream
// version, plus the global parameter records. Item kinds, enumeration values and the
// series number are written into documents and settings files: never renumber them.
#ifndef GLOBALIUNIT_H
#define GLOBALIUNIT_H

#include <QColor>
#include <QDataStream>
#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QtMath>

// ---------------------------------------------------------------------------
// Item kinds: type() of a graphics item is QGraphicsItem::UserType + n, and the
// document stream tags each element with that same value.
#define TYPE_PIANI 1
#define TYPE_OGGETTI 2
#define TYPE_IMMAGINI 3
#define TYPE_SEGMENTI 4
#define TYPE_LABEL 5
#define TYPE_HANDLE 6
#define TYPE_POLYGON 7
#define TYPE_CIRCLE 8
#define TYPE_ARC 9
#define TYPE_SECTOR 10
#define TYPE_POLYGON_EXT 11 // reserved: no item reports it
#define TYPE_TEXT 12
#define TYPE_DIMENSION 13
#define TYPE_MARKER 14
#define TYPE_SNAP_POINT 15 // reserved: no item reports it
#define TYPE_CAMERA 16
#define TYPE_RECT 17
#define TYPE_STAIRS 18
#define TYPE_MESH 19
#define TYPE_PICT 20
#define TYPE_CAMERAHANDLE 21
#define TYPE_NEARFAR 22
#define TYPE_LIGHT 23
#define TYPE_WALL 24
#define TYPE_OPENING 25
#define TYPE_PUNTO 26
#define TYPE_DXFGRAPHICITEM 27
#define TYPE_HANDLEDXF 28 // reserved: no item reports it
#define TYPE_INFISSO 29
#define TYPE_CLOUD 30

// The value type() returns, and the tag of an element in a document, for kind n.
constexpr int tipoItem(int n) { return QGraphicsItem::UserType + n; }
// The item exists and is of kind n.
inline bool eDiTipo(const QGraphicsItem* item, int n) { return item && item->type() == tipoItem(n); }

// The object name of the main window's template elements: they never reach the 3D view.
constexpr char kNomeModello[] = "Default";

// ---------------------------------------------------------------------------
// Enumerations (values are stored: keep the order).

enum Mode {
    kNoMode = 0, kSelectObject, kSelectImage, kDrawLine, kDrawWall, kDrawOpening,
    kDrawPolygon, kDrawCircle, kDrawArc, kDrawArc2, kDrawText, kDrawDimension,
    kPosDimension, kDrawRect, kDrawSlab, kDrawStair, kDrawMesh, kDrawLight,
    kZoomWindow, kSetOrigin, kSetClickMouseRotation, kSetClickMouseReversal,
    kSetClickMouseDeformation, kSetClickMouseRototrasla_1, kSetClickMouseRototrasla_2,
    kSetClickMouseRototrasla_3, kSetClickMouseRototrasla_4, kSetStretch, kSetTrim,
    kMakeHole, kDrawPunto, kSecchielloClick, kSecchielloRettangolo, kSecchielloEntrambi,
    kAreaDisegno, kTraslaDisegno, kTaglia, kTagliaAttivi, kIntersezioneDiagonali,
    kSelectCloud, kMisure_1, kMisure_2, kSetClickMouseSeg_1, kSetClickMouseSeg_2,
    kSetClickMouseMur_1, kSetClickMouseMur_2, kSetClickMouseCircle_1,
    kSetClickMouseCircle_2, kSetClickMouseArc_1, kSetClickMouseArc_2,
    kSetClickMouseRect_1, kSetClickMouseRect_2, kSetClickMouseStair_1,
    kSetClickMouseStair_2, kSetClickMouseOpening_1, kSetClickMouseOpening_2
};

enum TipoSelezione {
    kNulla = 0, kAbsoluteOrigin, kRelativeOrigin, kEstremo1, kEstremo2, kBaricentro,
    kAsse, kOrthogonal, kTangente, kAsseTrac, kFrontEdge, kBackEdge, kAggHandle
};

enum TipoSelezioneMultipla {
    kNessuna = 0, kMista, kSegmento, kOggetto, kSoloDueSegmenti, kSoloDueMuri,
    kSoloArcoSegmento, kSolspez, kOvale, kArcoPath, kSector, kImmagine, kSlab,
    kDimension, kTesto, kStair, kHandle, kRect, kMesh, kMuro, kApertura, kPunto,
    kLuce, kDXFDWG, kLabel, kCloud
};

enum ModoSelezioneAVanzata { kindefinito = 0, kInclusi = 1, kIntersecati = 2 };
enum TipoAggancio { kAggSoloPnAtt = 0, kAggTuttiPiani = 1 };
enum TipoScena { kDrawing = 0, kImage = 1 };
enum ArcType { settore = 0, arco = 1 };
enum TipoLuce { kPointLight = 0, kDirectionLight = 1, kSpotLight = 2 };

enum tipoModoOperativo {
    modoPassivo = 0, modoSegmentoLibero, modoSegOrtog, modoSegObliquo,
    modoSegmentoLiberoPC, modoSegOrtogPC, modoSegObliquoPC, modoMuroLibero,
    modoMuroOrtog, modoMuroObliquo, modoMuroLiberoPC, modoMuroOrtogPC,
    modoMuroObliquoPC, modoPorta, modoPortaPC, modoFinestra, modoFinestraPC,
    modoOggetti, modoSolaio, modoSolaioZero, modoFalda, modoFaldaZero, modoPadiglione,
    modoQuote, modoTesto, modoTestoRect, modoScala, modoOvaleCE, modoOvalePC,
    modoOvaleEE, modoRettangolo, modoRettangoloPC, modoArco, modoCerchio3Pt,
    modoPoligono, modoMesh, modoPtAgg, modoPICT, modoLuce, modoCamera, modoManoLibera,
    modoDistanzaQuote, modoMinMax3D, modoArco3Pt,
    // the ways of tracing dimensions
    kOrizzontaleVerticale, kOrizzontale, kVerticale, kAngoloTecnigrafo, kPuntiEstremi
};

enum MarkerType {
    asterisco = 0, triangolo, quadrato, cerchio, croce, puntino, attacco, freccie,
    frecciepiene, trattino, quotasolaio, nessuno, posizione
};

enum tipoSolido { dueDim = 0, treDim, prisma, cilindro, cono, sfera, piramide, solaio, tetto };
enum tipoPendenza { kPenGradi = 0, kPenPercent = 1 };
enum typefill { undefined = 0, bitmap, image, diagonali, tassello, autocad, gradiente };

enum TipoComputazione {
    kNiente = 0, kNumero, kLunghezza, kPerimetro, kUnaSuperficie, kSupImpronta,
    kSupInferiore, kSupSuperiore, kDueSuperfici, kSuperficiFianchi, kSuperficieTotale,
    kVolume, kContenuto
};
constexpr int kNumTipiComputazione = 13;

// Of a fixed underlying type: a stored kind this version does not know (a later one's)
// is kept as the number it is, rendered as obj, and written back unchanged.
enum TipoMatOsp : int {
    OBJ = 0, METAL, GLASS, LUMINOUS, THINGLASS, ALLOY, CARPAINT, METALLICPAINT, PRINCIPLED
};
enum TipoMetalOsp { ARGENTO = 0, ALLUMINIO, ORO, CROMO, RAME };

enum defaultPathListIndex {
    pathDocumentOpen = 0, pathDocumentSave, pathImageOpen, pathImageSave,
    pathDxfDwgOpen, pathDxfDwgSave, path3dModelOpen, pathObjOpen, pathObjSave,
    totDefaultPath
};

// ---------------------------------------------------------------------------
// Tolerances and limits.
constexpr qreal kZeroExt1 = 0.1;
constexpr qreal kZeroExt2 = 0.01;
constexpr qreal kZeroExt3 = 0.001;
constexpr qreal kZeroExt4 = 0.0001;
constexpr qreal kZeroExt6 = 0.000001;
constexpr qreal kZeroExt7 = 0.0000001;
constexpr qreal kZeroExt10 = 0.0000000001;
constexpr qreal kTolleranzaZero = 0.00000000001;
constexpr qreal _MAX_REAL_ = 1e99;        // "no value"; also a range bound
constexpr qreal kInfinitoDbl = 1.0E+20;   // plus infinity
constexpr qreal kOffsetLancio = 100000;   // cm a segment is prolonged by to find intersections
constexpr qreal kzValueInAlto = 1e6;      // lifts an item above every other
constexpr qreal kZValueInAltoCfr = 1e5;   // above this an item counts as lifted
constexpr qreal _TRANSPARENT_REF_POINT_ = 0.3;
constexpr int kMaxPunti = 1000;
constexpr int kNLatiPol = 40;
// Corners of a triangle, as meshes list them.
constexpr int kVerticiTriangolo = 3;

// Angles (radians).
constexpr qreal kRad45 = M_PI / 4;
constexpr qreal kRad90 = M_PI / 2;
constexpr qreal kRad180 = M_PI;
constexpr qreal kRad270 = 1.5 * M_PI;
constexpr qreal kRad360 = 2 * M_PI;
// Angles (degrees): a full, a half and a quarter turn, and the factors between degrees
// and radians.
constexpr qreal kGiro = 360;
constexpr qreal kMezzoGiro = 180;
constexpr qreal kQuartoGiro = 90;
constexpr qreal kGradiPerRadiante = 180 / M_PI;
constexpr qreal kRadiantiPerGrado = M_PI / 180;
// Qt's painter and ellipse items measure arcs in sixteenths of a degree.
constexpr int kSedicesimiDiGrado = 16;

constexpr qreal kCmPerPollice = 2.54;
// Centimetres per pixel at 72 dots per inch.
constexpr qreal convPixelToCm = 2.54 / 72;

// ---------------------------------------------------------------------------
// Codes used by several subsystems.

// bucket fill
constexpr short kSecchielloClickNum = 0;
constexpr short kSecchielloRettangoloNum = 1;
constexpr short kSecchielloEntrambiNum = 2;
// scope of the quantity take-off
constexpr int kInteroDisegno = 0;
constexpr int kSoloPianiVisibili = 1;
constexpr int kSoloPianoAttivo = 2;
// frame of an opening
constexpr int kNessunInfisso = 0;
constexpr int kSoloVetro = 1;
constexpr int kParametrico = 2;
constexpr int kApplicaInfisso = 3;
// side on which a wall's layer build-up starts
constexpr int kStratigrafiaDestra = 0;
constexpr int kStratigrafiaSinistra = 1;
// reference codes written into an element's code string
#define kAREF1 "#1#"        // automatically generated polylines
#define kAREFRAPP "##RAPP"  // the application rectangle
// element kinds of the quantity and legacy tables
constexpr short kMur = 0;
constexpr short kAper = 1;
constexpr short kSeg = 2;
constexpr short kTxt = 3;
constexpr short kSolSpez = 4;
constexpr short kScal = 5;
constexpr short kRet = 6;
constexpr short kPICT = 7;
constexpr short kTriGridMesh = 8;
constexpr short kQuote = 9;
constexpr short kEll = 10;
constexpr short kObj = 11;
constexpr short kTot = 12;
// rounding of automatic dimensions
constexpr short kArrNessuno = 1;
constexpr short kArr5 = 2;
constexpr short kArr10 = 3;
constexpr short kCatInsAssente = 0;
// tracing of new doors and windows
constexpr short kPFconMouse = 0;
constexpr short kPFdistanzaFissa = 1;
constexpr short kPFlarghezzaFissa = 2;
constexpr short kPFlargEdistFisse = 3;
constexpr short kPFcentrataSuMuro = 4;
constexpr short kPFcentrataLargFissa = 5;
constexpr short kPFcentrataDistFissa = 6;
// jambs and lintel (cm)
constexpr double kDimArcDef = 8.0;
constexpr double kDimMazzDef = 8.0;
constexpr double kMinDistPF = 1.0;
constexpr double kMinDimPF = 1.0;
constexpr short kDimMazz = 8;
constexpr short kNumConciArchiPF = 10;
// opening shapes
constexpr short kPFNumTipiForma = 6;
constexpr short kPFnormale = 0;
constexpr short kPFarcoSemicircolare = 1;
constexpr short kPFcentroRibassato = 2;
constexpr short kPFarcoRibassato = 3;
constexpr short kPFcircolare = 4;
constexpr short kPFovale = 5;
// jamb types in plan
constexpr short kPFNumTipiMazzette = 6;
constexpr short kPFnoMazzette = 1;
constexpr short kPFMazzRette = 2;
constexpr short kPFMazzObliq = 3;
constexpr short kPFNicchiaRetta = 4;
constexpr short kPFNicchiaObliq = 5;
constexpr short kPFInvisibile = 6;
// orthogonal axes of openings, added to the wall thickness (cm)
constexpr short kLungAssePortaCm = 120;
constexpr short kLungAsseFinestraCm = 20;
// curve tools
constexpr int kcurvecentroraggio = 0;
constexpr int kcurvetrepunti = 1;
constexpr int kcurverettangolo = 2;
constexpr int kcurvecentrorettangolo = 3;
// rectangle tools
constexpr int kRettangoloCentro = 0;
constexpr int kRettangoloDiagonale = 1;
// stair tools
constexpr int kScaleDiagonale = 0;
constexpr int kScaleLarghezzavariabile = 1;
constexpr int kScaleLarghezzafissa = 2;
// properties-panel pages
constexpr int kTestoPanel = 0;
constexpr int kCloudPanel = 1;
constexpr int kSegmentiPanel = 2;
constexpr int kQuotePanel = 3;
constexpr int kPoligonoPanel = 4;
constexpr int kMeshPanel = 5;
constexpr int kCerchioPanel = 6;
constexpr int kArcoPanel = 7;
constexpr int kRettangoloPanel = 8;
constexpr int kScalaPanel = 9;
constexpr int kImmaginePanel = 10;
constexpr int kOggettoPanel = 11;
constexpr int kCameraoPanel = 12;
constexpr int kMuroPanel = 13;
constexpr int kAperturaPanel = 14;
constexpr int kLucePanel = 15;
constexpr int kMarkerPanel = 16;
constexpr int kAltroPanel = 17;
constexpr int kkAltroCloud = 18;
constexpr int kDWGDXFPanel = 19;

// ---------------------------------------------------------------------------
// Drawing constants.
constexpr int spessoreNonInSTampa = 2; // pen width of elements that are not printed
#define coloreNonInStampa QColor(Qt::gray)
#define stileNonInStampa Qt::DashLine
#define handleOriginColor QColor(Qt::darkRed)
#define defauktHandleFlags (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges)
#define COLOR_NEUTRAL_3D QColor(230, 230, 230)
// A 32-bit RGBA value (red in the low byte) as an Ogre colour; expands only where Ogre is included.
#define CONVERT_RGBA_TO_COLOURVALUE(v)                                                  \
    Ogre::ColourValue(((v) & 0xFF) / 255.0f, (((v) >> 8) & 0xFF) / 255.0f,              \
                      (((v) >> 16) & 0xFF) / 255.0f, (((v) >> 24) & 0xFF) / 255.0f)
typedef qreal tipoDueDouble[2];

// ---------------------------------------------------------------------------
// Settings files of the user's application-data folder, and other fixed names.
#define COLOR_SAVE "colors3.tvmcfg"
#define ANGLE_SAVE "angles3.tvmcfg"
#define OLD_MATERIALS_SAVE "materials2.tvmcfg"
#define MATERIALS_SAVE "materials3.tvmcfg"
#define ADVANCED_MATERIALS "Advanced_materials.mats"
#define SUPERROT_SAVE "superrot2.tvmcfg"
#define SUPERPIPE_SAVE "superpipe2.tvmcfg"
#define ESTRUSION_SAVE "estrusion2.tvmcfg"
#define SUPER2D3D_SAVE "super2d3d2.tvmcfg"
#define SUPERRAIL_SAVE "superrail2.tvmcfg"
#define SPIRALSTAIR_SAVE "spiralstair2.tvmcfg"
#define FLOORANDROOF_SAVE "floorandroof2.tvmcfg"
#define ROOFTALES_SAVE "rooftales2.tvmcfg"
#define SPESSORI_SAVE "thikness3.tvmcfg"
#define FILLS_SAVE "fills2.tvmcfg"
#define DEFAULT_SAVE "default2.tvmcfg"
#define UNIT_SAVE "unit2.tvmcfg"
#define SUNLIGHT_SAVE "sunlight3.tvmcfg"
#define VECTORIAL_SAVE "vectorial2.tvmcfg"
#define CAMERA_SAVE "camera.tvmcfg"
#define STRATI_SAVE "strati.tvmcfg"
#define STRATIGRAFIE_SAVE "stratigrafie.tvmcfg"
#define RECENT_SAVE "recentsave.tvmcfg"
#define FORMATOXYZ_SAVE "xyzformat.tvmcfg"
#define LAST_PATH "lastpath25.tvmcfg"
#define OSPRAY_PATH "ospray.tvmcfg"
#define MODULOK_SAVE "modulok.tvmcfg"
#define EXTERNAL_PATH "linkUpdate.json"
#define BACK_SUF "bak_"
#define TEXTURE_FOLDER "textures"

// Names of the parts of a 3D entity, so each part can take its own material.
#define SLAB_TOP "slab_top"
#define SLAB_BOTTOM "slab_bottom"
#define SLAB_EDGE "slab_edge"
#define WALL_FRONT "wall_front"
#define WALL_BACK "wall_back"
#define WALL_UP "wall_up"
#define WALL_DOWN "wall_down"
#define WALL_RIGHT "wall_right"
#define WALL_LEFT "wall_left"
#define WALL_NO_TEXTURE "wall_no_texture"
#define OPENING_BACK "opening_back"
#define SCAL_MAT "scal_mat#"
#define SCAL_ALZATE_MAT "scal_alzate_mat#"
#define SCAL_FIANCHI_MAT "scal_fianchi_mat#"
#define SCAL_INF_MAT "scal_inf_mat#"

// ---------------------------------------------------------------------------
// Documents and clipboard.
constexpr qint32 serieDocumento = 123;         // series written into every document
constexpr qint32 serieDocumentoPrecedente = 122; // when saving for the previous major version
#define _DataStream_ QDataStream::Qt_5_15      // stream version 19 for documents and settings
#define MIME_DATA "Tavem.Cad"

#include "core/globalrecords.h"

#endif // GLOBALIUNIT_H
