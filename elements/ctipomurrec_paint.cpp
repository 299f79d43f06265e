// How a wall looks in the plan: its cut filled or laid out in layers, faces, end and jamb
// lines, axis, snap circles and selection; and the bounds and pick shape the scene
// repaints and selects by. The same code paints on screen, into images and on paper.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ccolorlinef.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "core/nonstampato.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementicomuni.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillpainter.h"

#include <QDebug>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Resolution taken when neither the window nor a screen tells one.
constexpr qreal kDpiRiserva = 96;
// The layer band runs this far past both ends; the clip trims it to the cut.
constexpr qreal kSbordoStrati = 100;
// Thickness index of the separators between layers and of the thin lines across openings.
constexpr int kSpessoreLineeSottili = 1;
// Width of a pen whose thickness entry is missing.
constexpr qreal kLarghezzaRiserva = 1;

const QColor kColoreAsse(Qt::cyan);
// Snap circles while the wall is traced: an end attached to another wall shows green.
const QColor kColoreAggancioAttivo(Qt::green);
constexpr qreal kLarghezzaAggancioAttivo = 2;
const QColor kColoreAggancioLibero(Qt::gray);
constexpr qreal kLarghezzaAggancioLibero = 0;
// Snap circles of a selected wall.
const QColor kColoreCerchiSelezione(Qt::darkGray);
constexpr Qt::PenStyle kStileCerchiSelezione = Qt::DashLine;
constexpr qreal kLarghezzaCerchiSelezione = 0;
// Selection band: its outline, and its fill for a wall without a window.
const QColor kColoreBordoSelezione(Qt::red);
constexpr Qt::PenStyle kStileBordoSelezione = Qt::DashLine;
constexpr qreal kLarghezzaBordoSelezione = 1;
const QColor kColoreBandaRiserva(100, 100, 100, 50);
// Print scales up to this still count as the screen: the axis is drawn.
constexpr qreal kLimiteScalaSchermo = 1.0001;
// A wall with a half thickness below this (cm) is picked along its axis.
constexpr qreal kMezzoSpessoreMinimoPresa = 0.2;
// The pick band's margin in drawing units, beyond half the pen and the screen pixels.
constexpr qreal kMargineScena = 0.2;
// Bounds narrower or lower than this are grown by the pick band.
constexpr qreal kLatoMinimoLimiti = 1;
// Derived pens kept for painting: the wall's, and the thin ones in a few colours.
constexpr std::size_t kPenneRicordate = 4;
// Round caps on lines at most this many device pixels wide cannot be told from square ones.
constexpr qreal kLarghezzaCapiIndistinti = 3;
// Debug display of the origin (its circle is a quarter of the half thickness in radius),
// the pick shape and the bounds.
const QColor kColoreOrigine(Qt::magenta);
const QColor kColoreForma(Qt::green);
const QColor kColoreLimiti(Qt::blue);
constexpr qreal kFrazioneOrigine = 0.25;

const QGraphicsView* vistaDellaScena(const QGraphicsScene* scena)
{
    if (!scena)
        return nullptr;
    const QList<QGraphicsView*> viste = scena->views();
    return viste.isEmpty() ? nullptr : viste.constFirst();
}

// Device pixels per drawing unit: the zoom the first view last announced, so that the
// bounds change only once the scene has prepared its items for it
// (Scene::preparaCambioZoom); 1 without a view.
qreal scalaPrimaVista(const QGraphicsScene* scena)
{
    const qreal scala = GraphicsView::zoomPrimaVista(scena);
    return scala > kZeroExt10 && std::isfinite(scala) ? scala : 1;
}

// The plan view's zoom as the scale display knows it; 1 without a view.
qreal zoomVista(const QGraphicsScene* scena)
{
    const QGraphicsView* vista = vistaDellaScena(scena);
    if (!vista)
        return 1;
    if (const auto* piano = qobject_cast<const GraphicsView*>(vista))
        return piano->scala();
    return vista->transform().m11();
}

// Layers are shown while the scale denominator (pixels per cm over the zoom) is below the limit.
bool stratiVisibili(const MainWindow* win, const QGraphicsScene* scena)
{
    if (!win || !win->vediStratigrafia())
        return false;
    const qreal zoom = zoomVista(scena);
    if (!(zoom > 0) || !std::isfinite(zoom))
        return false;
    return win->pixelCm() / zoom < win->scalaVediStratigrafia();
}

// Width of the pick band (and of the growth of thin bounds), drawing units.
qreal larghezzaPresa(qreal larghezzaPenna, qreal scalaVista)
{
    return (larghezzaPenna * kMetaPenna + kPixelPresa) / scalaVista + kMargineScena;
}

// Screen width of thickness entry `indice`.
qreal larghezzaSpessore(const MainWindow* win, int indice)
{
    if (!win || indice < 0 || indice >= win->m_listSpessorePenne.size() || !win->m_listSpessorePenne.at(indice)) {
        AVVISO_UNA_VOLTA(logElementi, indice) << "CTipoMurRec::paint: no line thickness at index" << indice << "- drawn"
                                              << kLarghezzaRiserva << "pixel wide";
        return kLarghezzaRiserva;
    }
    return win->pixelCm() * win->m_listSpessorePenne.at(indice)->spessorePixel()
           / CSpessoreLinee::kPixelCmRiferimento;
}

// Physical screen pixels per centimetre: from the window's measured resolution, else
// from the screen.
qreal pixelPerCmSchermo(const MainWindow* win)
{
    qreal dpi = win ? win->dotsPerInch : 0;
    if (!(dpi > 0)) {
        const QScreen* schermo = QGuiApplication::primaryScreen();
        dpi = schermo ? schermo->physicalDotsPerInch() : 0;
    }
    if (!(dpi > 0) || !std::isfinite(dpi))
        dpi = kDpiRiserva;
    return dpi / kCmPerPollice;
}

// The pen of one line family of a layer's diagonal fill, with its dash period in device
// pixels (0: solid); line-type lengths are centimetres on screen, `g` pixels each.
QPen pennaFamiglia(const MainWindow* win, const CTipoTratteggioDiagonale& famiglia, qreal g, qreal& periodo)
{
    QPen penna(famiglia.colore);
    penna.setWidthF(larghezzaSpessore(win, famiglia.spessore));
    penna.setCosmetic(true);
    periodo = 0;
    const int t = famiglia.m_listTipoLinea;
    if (t < 0 || t >= win->m_listTipoLinea.size() || !win->m_listTipoLinea.at(t)) {
        AVVISO_UNA_VOLTA(logElementi, t) << "CTipoMurRec::paint: no line type at index" << t
                                         << "- the layer's hatch is drawn solid";
        return penna;
    }
    QVector<qreal> trattini;
    for (qreal l : std::as_const(*win->m_listTipoLinea.at(t)->dashPattern()))
        trattini.append(std::isfinite(l) ? std::abs(l) * g : 0);
    // Qt repeats dash-gap pairs: an odd list runs twice.
    if (trattini.size() % 2 != 0)
        trattini += trattini;
    for (qreal l : std::as_const(trattini))
        periodo += l;
    if (!(periodo > 0)) {
        periodo = 0;
        return penna;
    }
    // Qt measures dashes in pen widths.
    const qreal larghezza = penna.widthF() > 0 ? penna.widthF() : 1.0;
    for (qreal& l : trattini)
        l /= larghezza;
    penna.setDashPattern(trattini);
    return penna;
}

// The fill of one layer over `r` (axis coordinates); `taglio` is the wall's cut there.
void riempiStrato(QPainter* painter, QGraphicsItem* muro, const QRectF& r, const QPainterPath& taglio,
                  CTipoFill* fill, MainWindow* win, qreal g)
{
    switch (fill->tipo()) {
    case diagonali: {
        const auto* diagonale = qobject_cast<const CTipoDiagonaleFill*>(fill);
        if (!diagonale)
            return;
        // The hatching clips to the polygon it is given and drops the painter's clip, so
        // it gets the part of the cut the layer covers: never the openings or past the ends.
        QPainterPath striscia;
        striscia.addRect(r);
        const QList<QPolygonF> parti = taglio.intersected(striscia).toFillPolygons();
        for (const CTipoTratteggioDiagonale* famiglia : diagonale->diag) {
            if (!famiglia)
                continue;
            qreal periodo = 0;
            painter->setPen(pennaFamiglia(win, *famiglia, g, periodo));
            for (const QPolygonF& parte : parti)
                utility::Hatch_Poligon(*painter, parte, famiglia->passo * g, famiglia->offSet * g, periodo,
                                       qDegreesToRadians(famiglia->angolo));
        }
        break;
    }
    case autocad: {
        QPen penna(Qt::black);
        penna.setCosmetic(true);
        painter->setPen(penna);
        TracciaCampDiagPolyScalabile(painter, QPolygonF(r), fill, win);
        break;
    }
    default:
        painter->setPen(Qt::NoPen);
        painter->setBrush(createFillBrush(muro, fill, Qt::black, win, painter->worldTransform().inverted()));
        painter->drawRect(r);
        painter->setBrush(Qt::NoBrush);
        break;
    }
}

// The pieces of the cut lie side by side between the openings, never over each other:
// each subpath is a polygon to fill as it is. Kept with the outline.
const QList<QPolygonF>& pezziTaglio(ContornoMuro& contorno)
{
    if (!contorno.pezziValidi) {
        contorno.pezzi = contorno.percorso.toSubpathPolygons();
        contorno.pezziValidi = true;
    }
    return contorno.pezzi;
}

// The plain fill of the cut.
void riempiTaglio(QPainter* painter, QGraphicsItem* muro, ContornoMuro& contorno, CTipoFill* fill,
                  const QColor& coloreArea, MainWindow* win)
{
    switch (fill->tipo()) {
    case diagonali:
        drawListPolDiagFill(painter, pezziTaglio(contorno), fill, win);
        break;
    case autocad:
        painter->setPen(coloreArea);
        TracciaCampDiagPolyScalabile(painter, pezziTaglio(contorno), fill, win);
        break;
    default:
        painter->fillPath(contorno.percorso,
                          createFillBrush(muro, fill, coloreArea, win, painter->worldTransform().inverted()));
        break;
    }
}

// A snap circle of a traced wall.
void cerchioAggancio(QPainter* painter, QPointF centro, qreal raggio, bool agganciato)
{
    QPen penna = agganciato ? QPen(kColoreAggancioAttivo, kLarghezzaAggancioAttivo)
                            : QPen(kColoreAggancioLibero, kLarghezzaAggancioLibero);
    penna.setCosmetic(true);
    painter->setPen(penna);
    painter->drawEllipse(centro, raggio, raggio);
}

// The raster engine draws lines with square or flat caps on its fast path and strokes
// round-capped ones as outlines: on screen a pen a few pixels wide takes square caps,
// which look the same there and cost a fraction. Antialiased painting keeps its caps.
QPen pennaLinee(QPen penna, const QPainter* painter)
{
    if (penna.capStyle() != Qt::RoundCap || painter->testRenderHint(QPainter::Antialiasing))
        return penna;
    qreal larghezza = penna.widthF() > 0 ? penna.widthF() : 1;
    if (!penna.isCosmetic()) {
        const QTransform t = painter->deviceTransform();
        larghezza *= std::hypot(t.m11(), t.m12());
    }
    if (larghezza <= kLarghezzaCapiIndistinti)
        penna.setCapStyle(Qt::SquareCap);
    return penna;
}

// Pens derived for the lines, kept by what they were derived from: a plan of thousands of
// walls drawn alike asks for the same few, and a pen the painter already holds costs it
// nothing to set again.
struct PennaDerivata {
    QPen sorgente;
    qreal larghezza = 0;
    QColor colore;
    bool antialiasing = false;
    qreal scala = 0;
    QPen risultato;
};

template<typename Crea>
const QPen& pennaRicordata(const QPen& sorgente, qreal larghezza, const QColor& colore, const QPainter* painter,
                           Crea crea)
{
    thread_local std::array<PennaDerivata, kPenneRicordate> ricordate;
    thread_local std::size_t prossima = 0;
    const bool antialiasing = painter->testRenderHint(QPainter::Antialiasing);
    // The device scale counts only for a pen measured in drawing units.
    qreal scala = 0;
    if (!sorgente.isCosmetic()) {
        const QTransform t = painter->deviceTransform();
        scala = std::hypot(t.m11(), t.m12());
    }
    for (const PennaDerivata& p : ricordate) {
        if (p.antialiasing == antialiasing && p.scala == scala && p.larghezza == larghezza && p.colore == colore
            && p.sorgente == sorgente)
            return p.risultato;
    }
    PennaDerivata& nuova = ricordate[prossima];
    prossima = (prossima + 1) % ricordate.size();
    nuova = {sorgente, larghezza, colore, antialiasing, scala, crea()};
    return nuova.risultato;
}

// pennaLinee, kept.
const QPen& pennaLineeInCache(const QPen& penna, const QPainter* painter)
{
    return pennaRicordata(penna, 0, QColor(), painter, [&] { return pennaLinee(penna, painter); });
}

// The thin lines' pen on screen: the opening's pen, `larghezza` pixels wide and cosmetic,
// in `colore`.
const QPen& pennaSottileInCache(const QPen& apertura, qreal larghezza, const QColor& colore, const QPainter* painter)
{
    return pennaRicordata(apertura, larghezza, colore, painter, [&] {
        QPen sottile = apertura;
        sottile.setWidthF(larghezza);
        sottile.setCosmetic(true);
        sottile = pennaLinee(sottile, painter);
        sottile.setColor(colore);
        return sottile;
    });
}

// Appends the segments of a face; one that carries on the previous one in its direction
// (the two halves of the wall between two openings) extends it instead.
template<typename Lista>
void accodaFaccia(Lista& tratti, const QList<QLineF>& faccia)
{
    for (const QLineF& segmento : faccia) {
        if (!tratti.isEmpty()) {
            QLineF& ultimo = tratti.last();
            const QPointF a = ultimo.p2() - ultimo.p1();
            const QPointF b = segmento.p2() - segmento.p1();
            const qreal prodotto = a.x() * b.y() - a.y() * b.x();
            if (ultimo.p2() == segmento.p1() && qAbs(prodotto) <= kZeroExt10 * (1 + QPointF::dotProduct(a, a))
                && QPointF::dotProduct(a, b) > 0) {
                ultimo.setP2(segmento.p2());
                continue;
            }
        }
        tratti.append(segmento);
    }
}

QPen pennaCosmetica(const QColor& colore)
{
    QPen penna(colore, 0);
    penna.setCosmetic(true);
    return penna;
}

// What painting a wall changes of the painter, put back when it ends (cheaper than a
// full save and restore, which a plan of thousands of walls would pay each time).
class StatoPittore
{
public:
    explicit StatoPittore(QPainter* painter)
        : m_painter(painter)
        , m_penna(painter->pen())
        , m_brush(painter->brush())
        , m_antialiasing(painter->testRenderHint(QPainter::Antialiasing))
        , m_opacita(painter->opacity())
    {
    }
    ~StatoPittore()
    {
        m_painter->setPen(m_penna);
        m_painter->setBrush(m_brush);
        m_painter->setRenderHint(QPainter::Antialiasing, m_antialiasing);
        m_painter->setOpacity(m_opacita);
    }
    StatoPittore(const StatoPittore&) = delete;
    StatoPittore& operator=(const StatoPittore&) = delete;

private:
    QPainter* m_painter;
    QPen m_penna;
    QBrush m_brush;
    bool m_antialiasing;
    qreal m_opacita;
};

QRectF quadratoGrip(QPointF centro, qreal mezzoLato)
{
    return QRectF(centro.x() - mezzoLato, centro.y() - mezzoLato, 2 * mezzoLato, 2 * mezzoLato);
}
}

QRectF CTipoMurRec::boundingRect() const
{
    const QPolygonF contorno = getContorno();
    const auto* scena = dynamic_cast<const Scene*>(scene());
    if (scena && (scena->limitiAlContorno() || scena->stocreandoOggetto()))
        return contorno.boundingRect();
    if (contorno.isEmpty())
        return QRectF();
    QRectF limiti = shape().boundingRect();
    if (limiti.width() < kLatoMinimoLimiti || limiti.height() < kLatoMinimoLimiti) {
        const qreal margine = larghezzaPresa(pen().widthF(), scalaPrimaVista(scene()));
        limiti.adjust(-margine, -margine, margine, margine);
    }
    // The snap circles: drawn around the end lines' centres while the wall is traced,
    // around the axis ends while it is selected. A joined end's line is cut on the slant
    // and its centre leaves the axis end, so both places count.
    limiti |= quadratoGrip(m_right.center(), distMaxAggancio[0]);
    limiti |= quadratoGrip(m_left.center(), distMaxAggancio[1]);
    limiti |= quadratoGrip(line().p1(), distMaxAggancio[0]);
    limiti |= quadratoGrip(line().p2(), distMaxAggancio[1]);
    return limiti;
}

QPainterPath CTipoMurRec::shape() const
{
    const auto* scena = dynamic_cast<const Scene*>(scene());
    const QPolygonF contorno = getContorno();
    if ((scena && scena->type() != kDrawing) || contorno.isEmpty())
        return QGraphicsLineItem::shape();
    if (m_spessP[0] < kMezzoSpessoreMinimoPresa) {
        QPainterPath asse;
        asse.moveTo(line().p1());
        asse.lineTo(line().p2());
        QPainterPathStroker tratto;
        tratto.setWidth(larghezzaPresa(pen().widthF(), scalaPrimaVista(scene())));
        return tratto.createStroke(asse);
    }
    QPainterPath forma;
    forma.addPolygon(contorno);
    forma.closeSubpath();
    return forma;
}

void CTipoMurRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    // The item's own pen is never changed here: that would schedule another repaint.
    const StatoPittore statoPrima(painter);
    // Kept between repaints: computed again only after the wall or an opening changed,
    // and nothing below changes either.
    ContornoMuro& contorno = contornoAggiornato();

    if (m_stratigrafia && stratiVisibili(win, scene())) {
        QPainterPath taglio = contorno.percorso;
        if (!m_polSolai.isEmpty()) {
            taglio = QPainterPath();
            for (CTipoSolSpezRec* sezione : m_polSolai) {
                if (!sezione)
                    continue;
                QPainterPath parte;
                parte.addPolygon(mapFromItem(sezione, sezione->polygon()));
                parte.closeSubpath();
                taglio = taglio.united(parte);
            }
        }
        disegnaStratigrafia(painter, taglio);
    } else if (m_fill) {
        riempiTaglio(painter, this, contorno, m_fill, m_coloreArea, win);
    }

    // The outline always has its corners: the lines are always drawn.
    {
        QPen linea = pen();
        const bool stampa = win && win->scalaStampa() > 1;
        if (stampa) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            linea = penSpessore(linea, spessore());
        } else if (win && win->m_faseCreaImmagine) {
            linea.setWidthF(linea.widthF() * win->m_rapportoRisoluzione);
        }
        painter->setPen(stampa ? pennaLinee(linea, painter) : pennaLineeInCache(linea, painter));
        painter->setBrush(Qt::NoBrush);
        // One call for all the lines of one pen: each call costs far more than a line.
        const ContornoMuro::Tratti& tratti = trattiInCache(contorno);
        painter->drawLines(tratti.muro.constData(), int(tratti.muro.size()));

        if (!tratti.sottili.isEmpty()) {
            // The thin lines across each opening, on its faces, gathered by colour, which
            // the lines of one wall nearly always share.
            const QPen pennaApertura = contorno.aperture.constFirst()->pen();
            const qreal larghezza = stampa ? 0 : larghezzaSpessore(win, kSpessoreLineeSottili);
            auto penna = [&](const QColor& colore) {
                if (!stampa)
                    return pennaSottileInCache(pennaApertura, larghezza, colore, painter);
                QPen sottile = pennaLinee(penSpessore(pennaApertura, kSpessoreLineeSottili), painter);
                sottile.setColor(colore);
                return sottile;
            };
            qsizetype inizio = 0;
            for (const qsizetype fine : tratti.fineColori) {
                painter->setPen(penna(tratti.coloriSottili.at(inizio)));
                painter->drawLines(tratti.sottili.constData() + inizio, int(fine - inizio));
                inizio = fine;
            }
        }

        if (isTracing()) {
            painter->setBrush(Qt::NoBrush);
            cerchioAggancio(painter, m_right.center(), distMaxAggancio[0], m_agganciaAsse[0]);
            cerchioAggancio(painter, m_left.center(), distMaxAggancio[1], m_agganciaAsse[1]);
            painter->setPen(pennaCosmetica(kColoreAsse));
            painter->drawLine(m_right.center(), m_left.center());
        } else if (win && win->gPOG.visibilitaAsseMuro && win->scalaStampa() <= kLimiteScalaSchermo) {
            painter->setPen(pennaCosmetica(kColoreAsse));
            painter->drawLine(line());
        }

        if (isSelected()) {
            painter->setBrush(win ? win->m_selectionColor : kColoreBandaRiserva);
            QPen bordo = pen();
            bordo.setColor(kColoreBordoSelezione);
            bordo.setStyle(kStileBordoSelezione);
            bordo.setWidthF(kLarghezzaBordoSelezione);
            painter->setPen(bordo);
            if (vistaDellaScena(scene())) {
                QPainterPath percorsoAsse;
                percorsoAsse.moveTo(line().p1());
                percorsoAsse.lineTo(line().p2());
                QPainterPathStroker tratto;
                tratto.setCapStyle(Qt::FlatCap);
                tratto.setWidth(2 * m_spessP[0]);
                painter->drawPolygon(tratto.createStroke(percorsoAsse).toFillPolygon());
            }
            // A wall selected among elements of other kinds shows its band alone.
            if (!win || win->m_statoSelezione != kMista) {
                QPen cerchi(kColoreCerchiSelezione, kLarghezzaCerchiSelezione, kStileCerchiSelezione);
                cerchi.setCosmetic(true);
                painter->setPen(cerchi);
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(line().p1(), distMaxAggancio[0], distMaxAggancio[0]);
                painter->drawEllipse(line().p2(), distMaxAggancio[1], distMaxAggancio[1]);
            }
        }
    }

    if (visibileSoloInStampa())
        nonStampato::disegnaCornice(painter, boundingRect());

    if (win && win->m_mostraPos) {
        const int scarto = int(-m_spessP[0] * kFrazioneOrigine);
        const int lato = int(2 * m_spessP[0] * kFrazioneOrigine);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pennaCosmetica(kColoreOrigine));
        painter->drawEllipse(QRect(scarto, scarto, lato, lato));
        painter->setPen(pennaCosmetica(kColoreForma));
        painter->drawPath(shape());
        painter->setPen(pennaCosmetica(kColoreLimiti));
        painter->drawRect(boundingRect());
    }
}

const ContornoMuro::Tratti& CTipoMurRec::trattiInCache(ContornoMuro& contorno) const
{
    ContornoMuro::Tratti& t = contorno.tratti;
    const quint8 facce = quint8(m_vis_Front) | quint8(m_vis_Back) << 1 | quint8(m_vis_Right) << 2
                         | quint8(m_vis_Left) << 3;
    if (t.validi && t.facceVisibili == facce)
        return t;
    t = ContornoMuro::Tratti();
    if (m_vis_Front)
        accodaFaccia(t.muro, contorno.front);
    if (m_vis_Back)
        accodaFaccia(t.muro, contorno.back);
    if (m_vis_Right)
        t.muro.append(m_right);
    if (m_vis_Left)
        t.muro.append(m_left);
    const QList<CColorLineF>& linee = contorno.linee;
    for (int i = 0; i < linee.size(); ++i) {
        if (!ContornoMuro::recordRipetuto(linee, i))
            t.muro.append(QLineF(linee.at(i).m_p1, linee.at(i).m_p2));
    }
    if (!contorno.aperture.isEmpty()) {
        for (int i = 0; i + ContornoMuro::kRecordPerApertura <= linee.size(); i += ContornoMuro::kRecordPerApertura) {
            for (int k = 0; k < ContornoMuro::kRecordPerLato; ++k) {
                const CColorLineF& record = linee.at(i + k);
                if (!record.m_visible)
                    continue;
                t.sottili.append(QLineF(record.m_p1, linee.at(i + k + ContornoMuro::kRecordPerLato).m_p1));
                t.coloriSottili.append(record.m_color);
            }
        }
    }
    const qsizetype n = t.sottili.size();
    for (qsizetype fine = 0; fine < n;) {
        const QColor& colore = t.coloriSottili.at(fine);
        while (fine < n && t.coloriSottili.at(fine) == colore)
            ++fine;
        t.fineColori.append(fine);
    }
    t.facceVisibili = facce;
    t.validi = true;
    return t;
}

void CTipoMurRec::disegnaStratigrafia(QPainter* painter, const QPainterPath& percorso)
{
    MainWindow* win = myDocument();
    if (!m_stratigrafia || !win)
        return;
    painter->save();
    painter->setClipPath(percorso, Qt::IntersectClip);
    // From here x runs along the axis from its start, y across it from the back face.
    const QLineF asse = line();
    QTransform lungoAsse;
    lungoAsse.translate(asse.x1(), asse.y1());
    lungoAsse.rotate(-asse.angle());
    painter->setWorldTransform(lungoAsse, true);
    const QPainterPath taglio = lungoAsse.inverted().map(percorso);

    const qreal mezzo = m_spessP[0];
    const QRectF fascia(-kSbordoStrati, -mezzo, asse.length() + 2 * kSbordoStrati, 2 * mezzo);
    const qreal g = pixelPerCmSchermo(win);
    QList<CtipoStrato*> strati;
    for (CtipoStrato* strato : std::as_const(m_stratigrafia->strati)) {
        if (strato && std::isfinite(strato->spessore))
            strati.append(strato);
    }
    if (m_inizioStratigrafia != kStratigrafiaDestra)
        std::reverse(strati.begin(), strati.end());

    qreal y = -mezzo;
    for (const CtipoStrato* strato : std::as_const(strati)) {
        const QRectF r(fascia.x(), y, fascia.width(), strato->spessore);
        painter->fillRect(r, strato->coloreStrato);
        if (strato->riempimento)
            riempiStrato(painter, this, r, taglio, strato->riempimento, win, g);
        y += strato->spessore;
    }

    QPen separatore(Qt::black, larghezzaSpessore(win, kSpessoreLineeSottili));
    separatore.setCosmetic(true);
    painter->setPen(separatore);
    y = -mezzo;
    for (const CtipoStrato* strato : std::as_const(strati)) {
        y += strato->spessore;
        painter->drawLine(QPointF(fascia.left(), y), QPointF(fascia.right(), y));
    }
    painter->restore();
}
