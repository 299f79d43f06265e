#include "RemoveHidden/raccoltavr.h"

#include "RemoveHidden/divisionepiani.h"
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/puliziacontorni.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/segmentisezione.h"
#include "RemoveHidden/statovr.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "view3d/cameraitem.h"
#include "view3d/cspliface.h"
#include "view3d/facce3d.h"
#include "view3d/tipopartespli.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr double kGradiInRadianti = 0.017453292519943295;
// Colour of a part without a material.
constexpr float kGrigioSenzaMateriale = 0.8f;

const char* const kSenzaCamera = "Non c'è una camera da cui calcolare la vista vettoriale.";
const char* const kCameraSulBersaglio =
    "La camera coincide con il punto osservato: la vista vettoriale non ha una direzione.";
const char* const kCameraNonValida =
    "La camera non definisce una vista: posizione, punto osservato e distanze devono essere numeri validi e, in "
    "prospettiva, la distanza minima positiva e minore della massima, l'angolo di campo tra 0 e 180 gradi.";

void prodotto(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double scalare(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The start of a stage. One started by an event the engine let through is refused and
// touches nothing of the run it interrupted; one started from outside the engine clears
// the stop reason, and clears it again when it completes (a stage refused meanwhile left
// its word there).
class Entrata
{
public:
    Entrata()
    {
        if (eventiVRInCorso()) {
            m_rifiutata = true;
            erroreVR = kMotoreVROccupato;
            return;
        }
        m_daFuori = !motoreVRInUso();
        if (m_daFuori)
            erroreVR.clear();
    }
    bool rifiutata() const { return m_rifiutata; }
    bool completata() const
    {
        if (m_daFuori)
            erroreVR.clear();
        return true;
    }

private:
    bool m_rifiutata = false;
    bool m_daFuori = false;
};

void liberaOrdini()
{
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY}) {
        std::free(*ordine);
        *ordine = nullptr;
    }
}

// A stopped collection leaves the engine without faces, to be collected again.
bool interrotta(const char* perche)
{
    freeFacesVR();
    liberaOrdini();
    erroreVR = perche;
    return false;
}

// The same rule as the 3D view; a floor deleted for undo shows nothing.
bool pianoPreso(const MainWindow& finestra, int indice, const CTipoLucRec* piano)
{
    if (!piano || piano->deletedLuc())
        return false;
    return finestra.gPOF.visSoloPnAtt3D ? indice == finestra.pnAtt : piano->getLcVis3D();
}

bool finiti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Values that give the camera a view volume: numbers throughout, and in perspective a
// near plane before the far one and a field angle that opens.
bool cameraValida(const double occhio[3], const double bersaglio[3])
{
    if (!finiti({occhio[0], occhio[1], occhio[2], bersaglio[0], bersaglio[1], bersaglio[2], distanzaMinimaVR}))
        return false;
    if (!prospetticaVR)
        return true;
    return finiti({distanzaMassimaVR, angoloCampoVR}) && distanzaMinimaVR > 0 && distanzaMassimaVR > distanzaMinimaVR
           && angoloCampoVR > 0 && angoloCampoVR < 180;
}

void coloreDi(const tipoParteSpli& parte, PoligonoVR& f)
{
    if (!parte.materiale) {
        f.colore[0] = f.colore[1] = f.colore[2] = kGrigioSenzaMateriale;
        f.colore[3] = 1.0f;
        return;
    }
    const QColor& c = parte.materiale->coloreMatRGB;
    f.colore[0] = float(c.redF());
    f.colore[1] = float(c.greenF());
    f.colore[2] = float(c.blueF());
    f.colore[3] = float(c.alphaF());
    const float trasparenza = float(parte.materiale->coloreTrasparenzaRGB.redF());
    if (trasparenza < 1.0f)
        f.colore[3] = trasparenza;
}

// One contour of the part's outline, every edge an outline edge. False, the face
// without contours, when memory ran out.
bool contornoDi(const tipoParteSpli& parte, double quotaPiano, PoligonoVR& f)
{
    const int n = int(parte.punti.size());
    auto* buchi = allocaVR<int32_t>(1, "hole flag array creation");
    if (!buchi)
        return false;
    auto* contorni = allocaVR<ClipContour>(1, "contour creation");
    if (!contorni) {
        std::free(buchi);
        return false;
    }
    auto* vertici = allocaVR<ClipVertex>(std::size_t(n), "vertex creation");
    if (n > 0 && !vertici) {
        std::free(buchi);
        std::free(contorni);
        return false;
    }
    const double base = quotaPiano + parte.quota;
    for (int k = 0; k < n; ++k) {
        const QPointF& p = parte.punti.at(k);
        const double h = k < parte.quote.size() ? parte.quote.at(k) : 0.0;
        vertici[k] = ClipVertex{p.x(), base + h, p.y(), 1};
    }
    buchi[0] = 0;
    contorni[0] = ClipContour{n, vertici};
    f.numContorni = 1;
    f.buchi = buchi;
    f.contorni = contorni;
    return true;
}

// The face is still in world coordinates: points compare as lengths there.
bool togliDoppiInMondo(PoligonoVR& f)
{
    const bool prospettica = prospetticaVR;
    prospetticaVR = false;
    const bool tre = removeDoubledPoints(f);
    prospetticaVR = prospettica;
    return tre;
}

} // namespace

double normalizeDirection(const double vettore[3], double uscita[3])
{
    const double l = std::sqrt(scalare(vettore, vettore));
    if (l == 0)
        return 0;
    for (int i = 0; i < 3; ++i)
        uscita[i] = vettore[i] / l;
    return l;
}

bool buildMatricesVR(double occhioX, double occhioY, double occhioZ, double bersaglioX, double bersaglioY,
                     double bersaglioZ, double suX, double suY, double suZ)
{
    if (!finiti({occhioX, occhioY, occhioZ, bersaglioX, bersaglioY, bersaglioZ, suX, suY, suZ}))
        return false;
    const double occhio[3] = {occhioX, occhioY, occhioZ};
    const double direzione[3] = {bersaglioX - occhioX, bersaglioY - occhioY, bersaglioZ - occhioZ};
    double f[3];
    if (normalizeDirection(direzione, f) == 0)
        return false;

    // Looking along the up vector leaves the sideways direction undefined: the plan's −y
    // (world −z) then stands for up, and failing that, for a view along it, the height.
    const double su[3] = {suX, suY, suZ};
    const double suPianta[3] = {0, 0, -1};
    const double altezza[3] = {0, 1, 0};
    double s[3] = {0, 0, 0};
    for (const double* candidato : {su, suPianta, altezza}) {
        double lato[3];
        prodotto(candidato, f, lato);
        if (normalizeDirection(lato, s) != 0)
            break;
    }
    double alto[3], u[3] = {0, 0, 0};
    prodotto(f, s, alto);
    normalizeDirection(alto, u);

    // matriceVista = R·T: the rows of R are s, u and −f, T moves the eye to the origin.
    const double righe[3][3] = {{s[0], s[1], s[2]}, {u[0], u[1], u[2]}, {-f[0], -f[1], -f[2]}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            matriceVista[r][c] = righe[r][c];
        matriceVista[r][3] = -scalare(righe[r], occhio);
    }
    matriceVista[3][0] = matriceVista[3][1] = matriceVista[3][2] = 0;
    matriceVista[3][3] = 1;

    // diag(w, w, −1, 1)·P, P the square view pyramid of the field angle; w is the
    // target's distance along the view direction, so at that distance the drawing keeps
    // view-space lengths times k. The depth runs from +1 on the near plane to −1 on the far.
    const double n = distanzaMinimaVR, lontano = distanzaMassimaVR;
    const double k = 1.0 / std::tan(angoloCampoVR * 0.5 * kGradiInRadianti);
    const double w = scalare(f, direzione);
    const double proiezione[4][4] = {{w * k, 0, 0, 0},
                                     {0, w * k, 0, 0},
                                     {0, 0, (lontano + n) / (lontano - n), 2 * lontano * n / (lontano - n)},
                                     {0, 0, -1, 0}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            matriceProiezione[r][c] = proiezione[r][c];
    return true;
}

bool addPartFaces(const QList<tipoParteSpli>& parti, int32_t numPiano, double quotaPiano)
{
    const int32_t m = int32_t(parti.size());
    if (m == 0)
        return true;
    // Room for every part at once; the count stays that of the faces stored, so a
    // failure further on leaves only whole faces to free.
    auto* spazio = static_cast<PoligonoVR*>(std::realloc(poligoniVR, sizeof(PoligonoVR) * std::size_t(numPoligoniVR + m)));
    if (!spazio) {
        clipMallocFailure("face creation");
        return false;
    }
    poligoniVR = spazio;

    for (const tipoParteSpli& parte : parti) {
        PoligonoVR f;
        initPoligonoVR(f);
        f.idParte = parte.gruppo;
        f.numPiano = numPiano;
        coloreDi(parte, f);
        if (!contornoDi(parte, quotaPiano, f))
            return false;
        if (!togliDoppiInMondo(f))
            std::fputs("errore!", stdout);
        bool degenere = f.contorni[0].numVertici == 0;
        if (!degenere) {
            setPlaneToPol(f);
            degenere = f.cancellato != 0;
        }
        if (degenere) {
            freeClipPolygon(f);
            std::fputs("Presenti poligoni degeneri!\n", stdout);
            continue;
        }
        computeBox(f);
        f.numFaccia = numPoligoniVR + 1;
        poligoniVR[numPoligoniVR++] = f;
    }
    return true;
}

bool collectWorldFacesVR(MainWindow* finestra)
{
    const Entrata entrata;
    if (entrata.rifiutata())
        return false;
    const UsoMotoreVR uso;

    riservatiVR[0] = riservatiVR[1] = 0;
    freeFacesVR();
    raccoltaRichiesta = false;

    // The camera first: one that defines no view stops the run before the model is read.
    const cameraItem* camera = finestra ? finestra->camera() : nullptr;
    if (!camera)
        return interrotta(kSenzaCamera);
    prospetticaVR = camera->tipoproiezione() != cameraItem::kAssonometria;
    distanzaMinimaVR = camera->distanzaMinima();
    distanzaMassimaVR = camera->distanzaMassima();
    angoloCampoVR = camera->angoloCampo();
    const QPointF p1 = camera->getP1Scene();
    const QPointF p2 = camera->getP2Scene();
    const double occhio[3] = {p1.x(), camera->altezzaCamera(), p1.y()};
    const double bersaglio[3] = {p2.x(), camera->altezzaOsservato(), p2.y()};
    if (!cameraValida(occhio, bersaglio))
        return interrotta(kCameraNonValida);
    if (!buildMatricesVR(occhio[0], occhio[1], occhio[2], bersaglio[0], bersaglio[1], bersaglio[2], 0, 1, 0))
        return interrotta(kCameraSulBersaglio);

    {
        // Every face the model has, whatever the 3D view hides; the user's switches
        // come back however the collection ends.
        const facce3d::InterruttoriForzati tutteLeFacce(finestra);
        for (int i = 0; i < finestra->mainHdl.size(); ++i) {
            CTipoLucRec* piano = finestra->mainHdl.at(i);
            if (pianoPreso(*finestra, i, piano)) {
                const QList<CTipiElementi*> elementi = finestra->get3DElementFromList(piano->childItems());
                if (!elementi.isEmpty()) {
                    CSpliFace costruttore(kSpliPoligoniPiani, false);
                    if (!addPartFaces(costruttore.splitItems(elementi, true), i, piano->getQuotaLuc()))
                        return interrotta(kMemoriaVREsaurita);
                }
            }
            lasciaPassareEventiVR();
        }
    }

    liberaOrdini();
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY}) {
        *ordine = allocaVR<int32_t>(std::size_t(numPoligoniVR), "face order creation");
        if (numPoligoniVR > 0 && !*ordine)
            return interrotta(kMemoriaVREsaurita);
        for (int32_t k = 0; k < numPoligoniVR; ++k)
            (*ordine)[k] = k;
    }
    return entrata.completata();
}

bool collectFacesVR(MainWindow* finestra)
{
    const Entrata entrata;
    if (entrata.rifiutata())
        return false;
    const UsoMotoreVR uso;
    if (!collectWorldFacesVR(finestra) || !projectFacesVR())
        return false;
    return entrata.completata();
}

bool projectFacesVR()
{
    const Entrata entrata;
    if (entrata.rifiutata())
        return false;
    const UsoMotoreVR uso;
    const double k = 1.0 / std::tan(angoloCampoVR * 0.5 * kGradiInRadianti);
    const double c = 1.0 / std::sqrt(k * k + 1.0);
    const double laterali[4][4] = {{-k * c, 0, c, 0}, {k * c, 0, c, 0}, {0, -k * c, c, 0}, {0, k * c, c, 0}};

    numSegmentiVR = 0;
    maxSegmentiVR = 0;
    std::free(segmentiVR);
    segmentiVR = allocaVR<SegmentoVR>(kSegmentiInizialiVR, "section segment creation");
    if (!segmentiVR)
        return interrotta(kMemoriaVREsaurita);
    maxSegmentiVR = kSegmentiInizialiVR;

    for (int32_t i = 0; i < numPoligoniVR; ++i) {
        PoligonoVR& f = poligoniVR[i];
        if (f.cancellato)
            continue;
        transformPoligonoVR(f, matriceVista);
        setPlaneToPol(f);
        for (int j = 0; j < 4; ++j)
            f.pianoVista[j] = f.piano[j];
        computeBox(f);
        if (f.cancellato)
            continue;

        // The near plane: view space looks down −z and the kept side is the negative one.
        const double vicino[4] = {0, 0, 1, distanzaMinimaVR};
        for (int j = 0; j < 4; ++j)
            pianoTaglio[j] = vicino[j];
        const EsitoVR taglio = clipToPlane(f, pianoTaglio);
        if (taglio == kEsitoFallito || (taglio == kEsitoSi && !f.cancellato && !addSectionSegments(f, pianoTaglio)))
            return interrotta(kMemoriaVREsaurita);
        if (!prospetticaVR || f.cancellato)
            continue;

        for (int p = 0; p < 4 && !f.cancellato; ++p) {
            for (int j = 0; j < 4; ++j)
                pianoTaglio[j] = laterali[p][j];
            if (clipToPlane(f, pianoTaglio) == kEsitoFallito)
                return interrotta(kMemoriaVREsaurita);
        }
        if (f.cancellato)
            continue;
        transformPoligonoVR(f, matriceProiezione);
        setPlaneToPol(f);
        computeBox(f);
    }
    return entrata.completata();
}
