// The start-up defaults of the global operating parameters. Every field is set here,
// so the records hold the same values whatever their own initialisers say; the
// settings files and documents overwrite the stored ones afterwards.
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "core/utilitytavem.h"

namespace {
// Plan and snapping.
constexpr short kDistanzaAggancioPixel = 5;
constexpr qreal kPassoGriglia = 10.0;
// The work area: a square centred on the origin.
constexpr qreal kLatoAreaLavoro = 10000.0;
constexpr qreal kOffsetDuplicazioneX = 100.0;
// Backgrounds of the plan, of the 3D view and of the hidden-line vector view.
constexpr QRgb kSfondoPianta = 0xFFF0F0F0;
constexpr QRgb kSfondo3D = 0xFF0066B2;
constexpr QRgb kSfondoVettoriale = 0xFFF0F0F0;
constexpr short kMaxCopieBackup = 10;

// Drawing scale 1:N and editing distances (cm).
constexpr qreal kScalaNaturale = 100.0;
constexpr qreal kRaggioRaccordo = 100.0;
constexpr qreal kDistanzaParallela = 50.0;
constexpr qreal kEspansioneRiduzione = 10.0;
constexpr qreal kPassoFreccia = 1.0;
constexpr qreal kRaggioSecchiello = 1000.0;
// Openings up to 100 x 150 cm are counted as solid wall.
constexpr qreal kLimiteVuotoPerPieno = 100.0 * 150.0;
constexpr qreal kOraMezzogiorno = 12.0;
constexpr int kPorzioniSuddivisione = 2;

// The sun: direction of north on the plan (degrees), day of the year and hour.
constexpr qreal kOrientamentoNord = 270.0;
constexpr int kPrimoGiorno = 1;
constexpr int kOraSole = 12;
constexpr short kRipetizioniOffset = 1;

// Elements.
constexpr int kMaxSegmentiSpezzata = 40;
constexpr double kAltezzaMaxMuriBassi = 230.0;
constexpr int kLivelliAnnulla = 20;
const QColor kColorePianoSezione(0, 0, 255, 100);
constexpr qreal kSpessoreSezione = 5.0;
constexpr qreal kDistanzaMinimaCloud = 2.0;
constexpr qreal kDimensionePunti = 2.0;
}

void MainWindow::initPOG()
{
    gPOG.epsAggPix = kDistanzaAggancioPixel;
    gPOG.assiMsVisibili = false;
    gPOG.origVisibile = true;
    gPOG.grigliaPassoX = kPassoGriglia;
    gPOG.grigliaPassoY = kPassoGriglia;
    gPOG.grigliaVisibile = true;
    gPOG.pnAttenuati = true;
    gPOG.pnAttVisAut = true;
    gPOG.visSoloPnAtt = false;
    gPOG.selezionasuTuttiPiani = false;
    gPOG.areaLavoro = QRectF(-kLatoAreaLavoro / 2, -kLatoAreaLavoro / 2, kLatoAreaLavoro, kLatoAreaLavoro);
    gPOG.dupOffXCm = kOffsetDuplicazioneX;
    gPOG.dupOffYCm = 0;
    gPOG.dupOffZCm = 0;
    gPOG.dupOffAng = 0;
    gPOG.offsetAttivo = false;
    gPOG.aggancioVertici = true;
    gPOG.aggancioAsse = true;
    gPOG.aggancioBaricentro = true;
    gPOG.aggancioIntersezioni = true;
    gPOG.grigliaAttiva = true;
    gPOG.aggancioTangente = true;
    gPOG.aggancioOrtogonale = true;
    gPOG.tracciamentoOrtogonale = true;
    gPOG.tracciamentoParallelo = true;
    gPOG.coloreSfondoRGB = kSfondoPianta;
    gPOG.coloreSfondo3D = kSfondo3D;
    gPOG.coloreSfondoVR = kSfondoVettoriale;
    gPOG.elaborazioneInterattiva3D = true;
    gPOG.proiettaOmbre3D = false;
    gPOG.PFTrasparenti = true;
    gPOG.selUltimoElem = false;
    gPOG.modificaNumerica = false;
    gPOG.visibilitaAsseMuro = false;
    // Backups go where documents go: a missing Documents folder would fail every save.
    gPOG.pathFolderBackup = utility::cartellaDocumenti();
    gPOG.nMaxBackup = kMaxCopieBackup;
}

void MainWindow::initPOF()
{
    gPOF.scalaNaturale = kScalaNaturale;
    gPOF.origLocX = 0;
    gPOF.origLocY = 0;
    gPOF.raggioRaccordoCircCm = kRaggioRaccordo;
    gPOF.dupOffParalleloCm = kDistanzaParallela;
    gPOF.valEspRidGen = kEspansioneRiduzione;
    gPOF.angoloTecnigrafoUtente = 0;
    gPOF.passoFreccia = kPassoFreccia;
    gPOF.raggioRiempConSpez = kRaggioSecchiello;
    gPOF.limite_apertura_vuotoxpieno = kLimiteVuotoPerPieno;
    // latitudineRad keeps the record's own latitude until the sun dialog sets one.
    gPOF.oraDecimale = kOraMezzogiorno;
    gPOF.numPorzioni = kPorzioniSuddivisione;
    gPOF.modoSecchiello = kSecchielloClickNum;
    gPOF.applicaComputoA = kSoloPianoAttivo;
    gPOF.stretchMurPorFin = false;
    gPOF.stretchPuntiAggancio = false;
    gPOF.stretchLuci = false;
    gPOF.stretchOggetti = false;
    gPOF.elaboraParallelo = false;
    gPOF.bdPorteVis = true;
    gPOF.bdFinVis = true;
    gPOF.hlFinVis = true;
    gPOF.hlPorVis = true;
    gPOF.visSoloPnAtt3D = false;
    gPOF.soloSubTotali = false;
    gPOF.compattaObjCmp = true;
    gPOF.subTotTC = true;
    gPOF.posizioneAttualeVisibile = true;
    gPOF.aggancioA = kAggTuttiPiani;
}

void MainWindow::initPOX()
{
    gPOX.orientamentoNord = kOrientamentoNord;
    gPOX.traslazioneX = 0;
    gPOX.traslazioneY = 0;
    gPOX.traslazioneZ = 0;
    gPOX.rotazione = 0;
    gPOX.defX = 1.0;
    gPOX.defY = 1.0;
    gPOX.defZ = 1.0;
    gPOX.rotoTraslazioneCentroX = 0;
    gPOX.rotoTraslazioneCentroY = 0;
    gPOX.rotoTraslazioneX = 0;
    gPOX.rotoTraslazioneY = 0;
    gPOX.rotoTraslazioneAng = 0;
    gPOX.rotoTraslazioneScalVal = 1;
    gPOX.numGiorno = kPrimoGiorno;
    gPOX.numOra = kOraSole;
    gPOX.numMinuto = 0;
    gPOX.ixLatitudine = 0;
    gPOX.nRipetiOffset = kRipetizioniOffset;
    gPOX.tipoTracciamentoPorFin = kPFconMouse;
    gPOX.refInv = 0;
    gPOX.refDef = 0;
    gPOX.origineLocale = false;
    gPOX.SFancheSeg = false;
    gPOX.SFancheSol = true;
    gPOX.SFancheObj = true;
    gPOX.SFancheInfSupMuri = false;
    gPOX.SFancheFacceSpez = false;
    gPOX.SFancheBordiSpez = false;
    gPOX.generaSolaioMuriAlti = false;
    gPOX.generaPoligonoMuriAlti = false;
    gPOX.spengiTutteLeLuci = false;
    gPOX.trasVert = false;
    gPOX.clickMouse = false;
    gPOX.invAsseX = false;
    gPOX.invAsseY = false;
    gPOX.rotoTraslazioneScal = false;
    gPOX.rotoTraslazioneUseMouse = false;
}

void MainWindow::initPOE()
{
    gPOE.maxSegSpezzata = kMaxSegmentiSpezzata;
    gPOE.hMaxMurBassi = kAltezzaMaxMuriBassi;
    gPOE.dsPorFinVis = false;
    gPOE.antialiasing = true;
    gPOE.luceDirezionaleDefault = true;
    gPOE.aperturaFileSistema = false;
    gPOE.informazioniContastuali = true;
    gPOE.oKColoreSezionePianta = true;
    // Becomes the undo limit only when a parameter block is read.
    gPOE.numeroLivelliAnnullaRipeti = kLivelliAnnulla;
    gPOE.colorePianoSezione = kColorePianoSezione;
    gPOE.coloreSezionePianta = QColor(Qt::red);
    gPOE.spessoreSezione = kSpessoreSezione;
    gPOE.distanzaMinimaCLoud = kDistanzaMinimaCloud;
    gPOE.dimensionePunti = kDimensionePunti;
    gPOE.listaReal.clear();
    gPOE.listaInt.clear();
    gPOE.listaBool.clear();
    gPOE.listaString.clear();
    gPOE.deformazAssialeSegMur = false;
}
