#include "RemoveHidden/disegnovr.h"

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/mainwindow.h"
#include "core/nondisponibile.h"

#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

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

// Clouds are not in documents yet, so no dot can be drawn; asking for them is told.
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
    if (spuntata("checkBox_3dView") || spuntata("checkBox_3dView_sotto"))
        nonDisponibile::strumento(finestra,
                                  QCoreApplication::translate("MainWindow", "Punti della nuvola nella vista vettoriale"));
}

} // namespace

QColor coloreFacciaVR(const float colore[4], bool opaco)
{
    auto canale = [](float v) { return std::clamp(int(v * 255), 0, 255); };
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
