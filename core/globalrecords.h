// Records of the global operating parameters and the small records several
// subsystems pass around. The main window holds one instance of each global record;
// fields left at zero here are set by the global-parameter initialisation and the
// settings files. Included through globaliunit.h, whose enumerations it uses.
// Lengths in cm, angles in degrees unless a field says otherwise.
#ifndef GLOBALRECORDS_H
#define GLOBALRECORDS_H

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QtGlobal>

struct tipoPOG {
    short epsAggPix = 0;
    bool assiMsVisibili = true;
    bool origVisibile = false;
    qreal grigliaPassoX = 0;
    qreal grigliaPassoY = 0;
    bool grigliaVisibile = false;
    bool pnAttenuati = false;
    bool pnAttVisAut = false;
    bool visSoloPnAtt = false;
    bool selezionasuTuttiPiani = false;
    QRectF areaLavoro;
    qreal dupOffXCm = 0;
    qreal dupOffYCm = 0;
    qreal dupOffZCm = 0;
    qreal dupOffAng = 0;
    bool offsetAttivo = false;
    bool aggancioVertici = false;
    bool aggancioAsse = false;
    bool aggancioBaricentro = false;
    bool aggancioIntersezioni = false;
    bool grigliaAttiva = false;
    bool aggancioTangente = false;
    bool aggancioOrtogonale = false;
    bool tracciamentoOrtogonale = false;
    bool tracciamentoParallelo = false;
    QRgb coloreSfondoRGB = 0;
    QRgb coloreSfondo3D = 0;
    QRgb coloreSfondoVR = qRgb(240, 240, 240);
    bool elaborazioneInterattiva3D = false;
    bool proiettaOmbre3D = true;
    bool PFTrasparenti = false;
    bool selUltimoElem = false;
    bool modificaNumerica = false;
    bool visibilitaAsseMuro = false;
    QString pathFolderBackup;
    short nMaxBackup = 0;
    bool nearFar = true;
};

struct tipoPOF {
    qreal scalaNaturale = 0;
    qreal origLocX = 0;
    qreal origLocY = 0;
    qreal raggioRaccordoCircCm = 0;
    qreal dupOffParalleloCm = 0;
    qreal valEspRidGen = 0;
    qreal angoloTecnigrafoUtente = 0;
    qreal passoFreccia = 0;
    qreal raggioRiempConSpez = 1000;
    qreal limite_apertura_vuotoxpieno = 100 * 150;
    // Despite its name this holds the latitude in degrees (documents and settings
    // files store it so); convert with latitudineInRadianti() wherever radians are due.
    qreal latitudineRad = 40.0;
    qreal oraDecimale = 12.0;
    int numPorzioni = 0;
    int modoSecchiello = 0;   // kSecchielloClickNum
    int applicaComputoA = 2;  // kSoloPianoAttivo
    short elaboraSu = 0;
    bool stretchMurPorFin = false;
    bool stretchPuntiAggancio = false;
    bool stretchLuci = false;
    bool stretchOggetti = false;
    bool elaboraParallelo = false;
    bool bdPorteVis = false;
    bool bdFinVis = false;
    bool hlFinVis = false;
    bool hlPorVis = false;
    bool visSoloPnAtt3D = false;
    bool soloSubTotali = false;
    bool compattaObjCmp = true;
    bool subTotTC = true;
    bool posizioneAttualeVisibile = true;
    TipoAggancio aggancioA = kAggSoloPnAtt;

    qreal latitudineInRadianti() const { return qDegreesToRadians(latitudineRad); }
};

struct tipoPOX {
    qreal orientamentoNord = 270;
    qreal traslazioneX = 0;
    qreal traslazioneY = 0;
    qreal traslazioneZ = 0;
    qreal rotazione = 0;
    qreal defX = 1.0;
    qreal defY = 1.0;
    qreal defZ = 1.0;
    qreal rotoTraslazioneCentroX = 0;
    qreal rotoTraslazioneCentroY = 0;
    qreal rotoTraslazioneX = 0;
    qreal rotoTraslazioneY = 0;
    qreal rotoTraslazioneAng = 0;
    qreal rotoTraslazioneScalVal = 1;
    int numGiorno = 1;
    int numOra = 12;
    int numMinuto = 0;
    int ixLatitudine = 0;
    short nRipetiOffset = 0;
    short tipoTracciamentoPorFin = 0;
    short refInv = 0;
    short refDef = 0;
    bool origineLocale = false;
    bool SFancheSeg = false;
    bool SFancheSol = false;
    bool SFancheObj = false;
    bool SFancheInfSupMuri = false;
    bool SFancheFacceSpez = false;
    bool SFancheBordiSpez = false;
    bool generaSolaioMuriAlti = false;
    bool generaPoligonoMuriAlti = false;
    bool spengiTutteLeLuci = false;
    bool trasVert = false;
    bool clickMouse = false;
    bool invAsseX = false;
    bool invAsseY = false;
    bool rotoTraslazioneScal = false;
    bool rotoTraslazioneUseMouse = false;
};

struct tipoPOE {
    int maxSegSpezzata = 0;
    double hMaxMurBassi = 0;
    bool dsPorFinVis = false;
    bool antialiasing = true;
    bool luceDirezionaleDefault = true;
    bool aperturaFileSistema = false;
    bool informazioniContastuali = true;
    bool oKColoreSezionePianta = true;
    int numeroLivelliAnnullaRipeti = 20;
    QColor colorePianoSezione = QColor(0, 0, 255, 100);
    QColor coloreSezionePianta = QColor(Qt::red);
    qreal spessoreSezione = 5;
    qreal distanzaMinimaCLoud = 2;
    qreal dimensionePunti = 2;
    QList<qreal> listaReal;
    QList<int> listaInt;
    QList<bool> listaBool;
    QList<QString> listaString;
    bool deformazAssialeSegMur = false;
};

struct tipoLuceAmbiente {
    qreal intensita = 0.4;
    QRgb colore = 0xFFFFFFFF;
};

struct PreferencesOSPray {
    int aoSamples = 0;
    float varianceThreshold = 0.0f;
    bool enableShadow = true;
    int maxPathLength = 20;        // 1 to 50
    float minContribution = 0.001f; // 0.001 to 0.1
    int pixelSamples = 1;          // 1 to 64
    int lightSamples = -1;         // -1 to 32
    QString renderName = QStringLiteral("pathtracer");
    int roulettePathLength = 1;    // 1 to 64
    float volumeSamplingRate = 1;
    int nMaxIter = 5;
    QSize dimImg = QSize(1024, 768);
    int maxScatteringEvents = 20;
    bool denoise = true;
    QList<qreal> listaReal;
    QList<int> listaInt;
    QList<bool> listaBool;
    QList<QString> listaString;
};

struct ImageOptionOSPray {
    float exposure = 1.0f;
    float contrast = 1.6773f;
    float shoulder = 0.9714f;
    float midIn = 0.18f;
    float midOut = 0.18f;
    float hdrMax = 11.0785f;
    bool acesColor = true;
};

// A 3D point.
struct tPunto {
    qreal x = 0, y = 0, z = 0;
};

// One point of a point cloud.
struct pcloud {
    float xc = 0, yc = 0, zc = 0;
};

// A plan polygon with its height range.
struct poly3D {
    QPolygonF pol;
    qreal zMin = 0, zMax = 0;
};

// The edge of a polygon nearest to a point, within a tolerance.
struct ClosestEdgeResult {
    QLineF edge;
    QPointF nearestPoint;
    bool usable = false;
};

// One floor placed in a drawing export.
struct layoutLayer {
    int indexLayer = 0;
    QPointF position;
    qreal scale = 1;
};
typedef layoutLayer layoutDXF;

// The subtotals of one category in the quantity take-off, one per TipoComputazione.
struct tipoCompTotRec {
    bool usato = false;
    qreal tot[kNumTipiComputazione] = {};
};
typedef QList<tipoCompTotRec> tipoListaCompTot;

#endif // GLOBALRECORDS_H
