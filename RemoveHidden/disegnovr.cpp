#include "RemoveHidden/disegnovr.h"

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "view3d/cameraitem.h"

#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QVector3D>

#include <cmath>

#include <algorithm>

namespace {

// The grey of the cut surfaces, slightly transparent so the outlines under them show.
const QColor kColoreSezione(150, 150, 150, 220);
constexpr qreal kSpessoreLinee = 3;

// A projected point where the drawing puts it.
QPointF disegnato(double x, double y)
{
    return QPointF(-scalaVR * x, -scalaVR * y);
}

// A 1-pixel pen at any zoom (width 0 is Qt's cosmetic hairline): the items' bounds then
// need no stroking, which matters for hundreds of thousands of them.
QPen pennaCapello(const QColor& colore)
{
    QPen penna(colore, 0);
    penna.setCosmetic(true);
    return penna;
}

QPen pennaSpessa()
{
    QPen penna(Qt::black, kSpessoreLinee);
    penna.setCosmetic(true);
    return penna;
}

QPolygonF contornoDisegnato(const ClipContour& contorno)
{
    QPolygonF poligono;
    poligono.reserve(contorno.numVertici);
    for (int32_t k = 0; k < contorno.numVertici; ++k)
        poligono.append(disegnato(contorno.vertici[k].x, contorno.vertici[k].y));
    return poligono;
}

// Every contour of the face as a closed subpath; the default odd-even fill leaves the
// holes empty.
QPainterPath percorsoFaccia(const PoligonoVR& faccia)
{
    QPainterPath percorso;
    for (int32_t c = 0; c < faccia.numContorni; ++c) {
        if (faccia.contorni[c].numVertici <= 0)
            continue;
        percorso.addPolygon(contornoDisegnato(faccia.contorni[c]));
        percorso.closeSubpath();
    }
    return percorso;
}

// In perspective the lines are kept to what the faces already cover: the near plane's
// trace runs far beyond the picture. With nothing drawn before them there is nothing
// to keep them to, so they all stay.
class FiltroLinee
{
public:
    explicit FiltroLinee(const QRectF& area) : m_area(area), m_attivo(prospetticaVR && !area.isEmpty()) {}
    bool passa(const QPointF& a) const { return !m_attivo || m_area.contains(a); }
    bool passa(const QPointF& a, const QPointF& b) const { return passa(a) && passa(b); }

private:
    QRectF m_area;
    bool m_attivo;
};

void facceFilFerro(QGraphicsScene* scena)
{
    for (int32_t i = 0; i < numPoligoniVR; ++i) {
        const PoligonoVR& faccia = poligoniVR[i];
        if (faccia.cancellato)
            continue;
        scena->addPath(percorsoFaccia(faccia), pennaCapello(coloreFacciaVR(faccia.colore, true)), Qt::NoBrush);
    }
}

// Section lines as thick black lines, those the filter passes.
void lineeSezione(QGraphicsScene* scena, const SegmentoVR* lista, int32_t numero, const FiltroLinee& filtro)
{
    const QPen penna = pennaSpessa();
    for (int32_t i = 0; i < numero; ++i) {
        const QPointF a = disegnato(lista[i].x1, lista[i].y1);
        const QPointF b = disegnato(lista[i].x2, lista[i].y2);
        if (filtro.passa(a, b))
            scena->addLine(QLineF(a, b), penna);
    }
}

void facceRiempite(QGraphicsScene* scena, const PoligonoVR* lista, int32_t numero, bool conSpigoli)
{
    const QPen nero = pennaCapello(Qt::black);
    for (int32_t i = 0; i < numero; ++i) {
        const PoligonoVR& faccia = lista[i];
        if (faccia.cancellato)
            continue;
        const QColor colore = coloreFacciaVR(faccia.colore, false);
        scena->addPath(percorsoFaccia(faccia), nero, QBrush(colore));
        if (!conSpigoli)
            continue;
        // An edge the second phase found shared takes the fill's colour and vanishes
        // into it; the outlines stay black.
        const QPen penneSpigolo[2] = {pennaCapello(colore), nero};
        for (int32_t c = 0; c < faccia.numContorni; ++c) {
            const ClipContour& contorno = faccia.contorni[c];
            for (int32_t k = 0; k < contorno.numVertici; ++k) {
                const ClipVertex& v = contorno.vertici[k];
                const ClipVertex& w = contorno.vertici[(k + 1) % contorno.numVertici];
                scena->addLine(QLineF(disegnato(v.x, v.y), disegnato(w.x, w.y)), penneSpigolo[v.mark == 1 ? 1 : 0]);
            }
        }
    }
}

// A sight direction this close to unit length is taken as it is.
constexpr float kDirezioneUnitaria = 0.00001f;

// A point of the camera's frame as the engine projects it: (x, y, z, 1) times the matrix
// as a column vector, over its fourth component.
QVector3D proietta(const double m[4][4], double x, double y, double z)
{
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[i][0] * x + m[i][1] * y + m[i][2] * z + m[i][3];
    return QVector3D(float(r[0] / r[3]), float(r[1] / r[3]), float(r[2] / r[3]));
}

QColor coloreParola(quint32 parola)
{
    return QColor(int(parola & 0xFFu), int((parola >> 8) & 0xFFu), int((parola >> 16) & 0xFFu),
                  int((parola >> 24) & 0xFFu));
}

// The cloud points lying in the camera's near plane, as dots over the drawing; with one
// of the two "above" and "below" boxes ticked, only the points on that side of the
// current floor's section.
void sovrapponiNuvole(MainWindow* finestra)
{
    puntiNuvolaVR.clear();
    quotePuntiNuvolaVR.clear();
    if (raccoltaRichiesta)
        return;
    auto spuntata = [finestra](const char* nome) {
        const auto* casella = finestra->findChild<QCheckBox*>(QLatin1String(nome));
        return casella && casella->isChecked();
    };
    const bool sopra = spuntata("checkBox_3dView");
    const bool sotto = spuntata("checkBox_3dView_sotto");
    const cameraItem* camera = finestra->camera();
    QGraphicsScene* scena = finestra->getVectorScene();
    if ((!sopra && !sotto) || !camera || !scena)
        return;

    QPen penna;
    penna.setCosmetic(true);
    penna.setCapStyle(Qt::RoundCap);
    penna.setColor(finestra->gPOE.coloreSezionePianta);
    penna.setWidthF(finestra->gPOE.dimensionePunti);
    const bool unColore = finestra->gPOE.oKColoreSezionePianta;

    const QVector3D occhio = camera->getPositionCamera();
    QVector3D direzione = camera->getObservedPoint() - occhio;
    const float lunghezza = direzione.length();
    if (std::abs(lunghezza - 1) > kDirezioneUnitaria && lunghezza > kDirezioneUnitaria)
        direzione /= lunghezza;
    const QVector3D origine = occhio + float(camera->distanzaMinima()) * direzione;
    const double a = direzione.x(), b = direzione.y(), c = direzione.z();
    const double d = -(a * origine.x() + b * origine.y() + c * origine.z());
    const double norma = std::sqrt(a * a + b * b + c * c);
    if (!(norma > 0))
        return;
    const double spessore = finestra->gPOE.spessoreSezione;

    const CTipoLucRec* corrente = finestra->currentLayer();
    const double quotaSezione = corrente ? corrente->getQuotaLuc() + corrente->quotaSezioneCLoud() : 0;
    double matrice[4][4];
    if (prospetticaVR)
        moltiplicaMatrici(matriceProiezione, matriceVista, matrice);
    else
        std::copy(&matriceVista[0][0], &matriceVista[0][0] + 16, &matrice[0][0]);
    const double s = scalaVR;

    for (CTipoLucRec* piano : finestra->mainHdl) {
        if (!piano || !piano->pianoVisibile3D())
            continue;
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_CLOUD))
                continue;
            auto* cloud = dynamic_cast<CTipoCloudRec*>(figlio);
            if (!cloud)
                continue;
            // Heights compare as absolute ones, the way the projection places them.
            CTipoLucRec* proprio = cloud->getLayerCloud();
            const double base = (proprio ? proprio->getQuotaLuc() : 0) + cloud->quotaRIferimento();
            for (const OViSEPointcloud* gruppo : cloud->pointClouds()) {
                const float* p = gruppo->getPoints();
                const quint32* colori = gruppo->getColours();
                for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
                    const double x = p[i * 3], h = p[i * 3 + 1] + base, z = p[i * 3 + 2];
                    const double distanza = std::abs(a * x * s + b * z * s + c * h * s + d) / norma;
                    if (!(distanza < spessore))
                        continue;
                    if (!(sopra && sotto) && !((sopra && quotaSezione < h) || (sotto && quotaSezione > h)))
                        continue;
                    const QVector3D q = proietta(matrice, x, h, z);
                    const QPointF punto = disegnato(q.x(), q.y());
                    auto* puntino = scena->addLine(QLineF(punto, punto + QPointF(0.0001, 0.0001)));
                    if (!unColore)
                        penna.setColor(coloreParola(colori ? colori[i] : OViSEPointcloud::kColoreNeutro));
                    puntino->setPen(penna);
                    puntiNuvolaVR.append(punto);
                    quotePuntiNuvolaVR.append(float(-s * q.z()));
                }
            }
        }
    }
}

} // namespace

void moltiplicaMatrici(const double a[4][4], const double b[4][4], double out[4][4])
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double somma = 0;
            for (int k = 0; k < 4; ++k)
                somma += a[i][k] * b[k][j];
            out[i][j] = somma;
        }
    }
}

QColor coloreFacciaVR(const float colore[4], bool opaco)
{
    // Clamped before the conversion: a stored view may hold channels beyond [0, 1], even
    // infinite or not a number (taken as 0), which no integer holds.
    auto canale = [](float v) {
        if (!(v > 0))
            return 0;
        return v >= 1 ? 255 : int(v * 255);
    };
    return QColor(canale(colore[0]), canale(colore[1]), canale(colore[2]), opaco ? 255 : canale(colore[3]));
}

void disegnaVR(MainWindow* finestra)
{
    QGraphicsScene* scena = finestra ? finestra->getVectorScene() : nullptr;
    if (!scena)
        return;
    prospetticaVR = finestra->isPerspective();
    switch (modoVR) {
    case kModoFilFerroVR:
        if (!soloSezione)
            facceFilFerro(scena);
        lineeSezione(scena, segmentiVR, numSegmentiVR, FiltroLinee(scena->itemsBoundingRect()));
        break;
    case kModoFacceNascosteVR:
        if (!soloSezione)
            facceRiempite(scena, poligoniDisegnoVR, numPoligoniDisegnoVR, false);
        finestra->disegnaSezioniVR();
        break;
    case kModoFacceUniteVR:
        if (!soloSezione) {
            if (getUnioneReale())
                facceRiempite(scena, poligoniUnitiVR, numPoligoniUnitiVR, true);
            else
                facceRiempite(scena, poligoniVisibiliVR, numPoligoniVisibiliVR, true);
        }
        finestra->disegnaSezioniVR();
        break;
    default:
        break;
    }
    sovrapponiNuvole(finestra);
}

void MainWindow::disegnaSezioniVR()
{
    QGraphicsScene* scena = getVectorScene();
    if (!scena)
        return;
    const FiltroLinee filtro(scena->itemsBoundingRect());
    const QPen bordo(Qt::black, 1);
    const QPen spessa = pennaSpessa();
    for (int32_t i = 0; i < numSezioniVR; ++i) {
        const PoligonoVR& sezione = sezioniVR[i];
        if (sezione.cancellato)
            continue;
        QPainterPath percorso;
        for (int32_t c = 0; c < sezione.numContorni; ++c) {
            QPolygonF contorno;
            for (const QPointF& p : contornoDisegnato(sezione.contorni[c])) {
                if (filtro.passa(p))
                    contorno.append(p);
            }
            if (contorno.isEmpty())
                continue;
            percorso.addPolygon(contorno);
            percorso.closeSubpath();
        }
        scena->addPath(percorso, bordo, QBrush(kColoreSezione));
        for (int32_t c = 0; c < sezione.numContorni; ++c) {
            const QPolygonF contorno = contornoDisegnato(sezione.contorni[c]);
            for (int k = 0; k < contorno.size(); ++k) {
                const QPointF& a = contorno[k];
                const QPointF& b = contorno[(k + 1) % contorno.size()];
                if (filtro.passa(a, b))
                    scena->addLine(QLineF(a, b), spessa);
            }
        }
    }
    lineeSezione(scena, segmentiApertiVR, numSegmentiApertiVR, filtro);
}
