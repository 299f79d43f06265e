#include "elements/ctiposegrec.h"
#include "elements/elementoforma.h"
#include "core/zvaloreregistrato.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/letturaflusso.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatocopia.h"
#include "core/formatter.h"
#include "core/letturagrafica.h"
#include "core/nonstampato.h"
#include "core/registroitem.h"
#include "core/selezioneaccantonata.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "elements/etichettefiglie.h"
#include "scene/graphicsview.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/recthandle.h"
#include "scene/ritagliodispositivo.h"
#include "scene/scenadelprogramma.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "core/rilasciafiglio.h"
#include "core/trasformazioneletta.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QTransform>

#include <cmath>

namespace {
// Grips stand above everything their segment draws.
constexpr qreal kZValueGripSegmento = 10000;
// While a selection rectangle is traced, bounds are at least this wide.
constexpr qreal kLatoMinimoTraccia = 0.1;
// Selection look: violet pen for large selections, a light grey band otherwise.
const QColor kColoreSelezioneNumerosa(215, 131, 255);
const QColor kColoreBandaSelezione(30, 30, 30, 25);
// The position marker drawn around the origin while positions are shown.
constexpr qreal kRaggioPosizione = 15;

// The bounds of the outline a stroke of width `larghezza` draws around `linea` (square
// ends, as the path stroker makes them), from its corners: the stroker itself would
// build the outline at every zoom step for every segment of the drawing.
QRectF limitiTratto(const QLineF& linea, qreal larghezza)
{
    const qreal h = std::abs(larghezza) / 2;
    const qreal lunghezza = linea.length();
    // Along the line and across it, each half the width long; a line without length
    // takes a square around its point.
    const QPointF t = lunghezza > 0 ? QPointF(linea.dx(), linea.dy()) * (h / lunghezza) : QPointF(h, 0);
    const QPointF n(-t.y(), t.x());
    const QPointF dx(std::abs(t.x()) + std::abs(n.x()), 0);
    const QPointF dy(0, std::abs(t.y()) + std::abs(n.y()));
    const QRectF estremi = QRectF(linea.p1(), linea.p2()).normalized();
    return estremi.adjusted(-dx.x(), -dy.y(), dx.x(), dy.y());
}

// The transform of the first view of `scena`, identity without one.
QTransform trasformaVistaSegmento(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return QTransform();
    return scena->views().first()->transform();
}

qreal scalaLineare(const QTransform& t)
{
    return std::hypot(t.m11(), t.m12());
}

// An index inside [0, count) or `riserva`.
int indiceOppureRiserva(int indice, int count, int riserva)
{
    return indice >= 0 && indice < count ? indice : riserva;
}

// A translation-table entry read under salvaApriOggetto: a negative position keeps the
// current index; a position outside the table is damage, read as `riserva`.
int daTabellaTraduzione(qint32 posizione, const QVector<int>& tabella, int attuale, int riserva,
                        const char* cosa)
{
    if (posizione < 0)
        return attuale;
    if (posizione >= tabella.size()) {
        AVVISO_UNA_VOLTA(logElementi, QLatin1String(cosa)).noquote()
            << QStringLiteral("CTipoSegRec: %1 position %2 is outside the translation table "
                              "(%3 entries); the default is taken")
                   .arg(QLatin1String(cosa))
                   .arg(posizione)
                   .arg(tabella.size());
        return riserva;
    }
    return tabella.at(posizione);
}
}

// ---- construction ----------------------------------------------------------------------------

CTipoSegRec::CTipoSegRec(QLineF linea, QGraphicsItem* parent, MainWindow* win)
    : CTipiElementi(nullptr)
    , QGraphicsLineItem(linea, parent)
{
    setMyDocument(win);
    inizializza();
}

CTipoSegRec::CTipoSegRec(QGraphicsItem* parent, MainWindow* win)
    : CTipiElementi(nullptr)
    , QGraphicsLineItem(parent)
{
    setMyDocument(win);
    QPen penna;
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    // Shared with its equals: a segment read replaces it at once.
    setPen(letturaGrafica::pennaCondivisa(penna));
    inizializza();
}

CTipoSegRec::CTipoSegRec(CTipoSegRec* altro, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsLineItem(parent)
{
    if (altro) {
        setLine(altro->line());
        setPen(altro->pen());
        setPosNoSignal(altro->pos());
        setTransform(altro->transform());
        setOpacity(altro->opacity());
        m_valoreEstremo1 = altro->m_valoreEstremo1;
        m_valoreEstremo2 = altro->m_valoreEstremo2;
        m_puntoAusiliario = altro->m_puntoAusiliario;
        m_codiceAusiliario = altro->m_codiceAusiliario;
        m_tipoLineaIndex = altro->m_tipoLineaIndex;
        m_spessore = altro->m_spessore;
        m_z1 = altro->m_z1;
        m_z2 = altro->m_z2;
        m_terminatore1 = altro->m_terminatore1;
        m_terminatore2 = altro->m_terminatore2;
        m_terminatoreSize = altro->m_terminatoreSize;
        setCategoria(altro->categoria());
        setInsieme(altro->insieme());
        setTipoDiComputazione(altro->tipoDiComputazione());
        setClasseIFC(altro->classeIFC());
        setCodice(altro->codice());
        setVisibileSoloInStampa(altro->visibileSoloInStampa());
        setInvisibileInStampa(altro->invisibileInStamoa());
        setZValue(altro->zValue());
        setMyDocument(altro->myDocument());
        addMarkers();
    }
    inizializza();
}

void CTipoSegRec::inizializza()
{
    registroItem::registra(this);
    setFlag(ItemSendsGeometryChanges, true);
}

CTipoSegRec::~CTipoSegRec()
{
    registroItem::rimuovi(this);
    if (scene()) {
        // A segment still in a scene was freed past the soft deletion: its children stay
        // with the scene.
        qCDebug(logElementi) << "Dtor segmento con scene!";
        return;
    }
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->deleteLater();
    }
}

Scene* CTipoSegRec::scena() const
{
    return scenaDelProgramma::di(this);
}

bool CTipoSegRec::eCameraFinestra() const
{
    // The camera item is a segment of the camera kind; the window holds one at most.
    const MainWindow* win = myDocument();
    return win && win->camera() && type() == tipoItem(TYPE_CAMERA);
}

// ---- record ----------------------------------------------------------------------------------

void CTipoSegRec::serialize(QDataStream& out)
{
    MainWindow* win = myDocument();
    qint32 tipoLinea = m_tipoLineaIndex;
    qint32 spessoreScritto = m_spessore;
    if (win && win->salvaApriOggetto) {
        tipoLinea = win->indiceTipiLinea.indexOf(m_tipoLineaIndex);
        spessoreScritto = win->indiceSpessori.indexOf(m_spessore);
    }
    out << line() << pen() << pos() << transform();
    out << double(m_valoreEstremo1) << double(m_valoreEstremo2) << m_puntoAusiliario << m_codiceAusiliario;
    out << tipoLinea << spessoreScritto << double(m_z1) << double(m_z2);
    out << qint32(m_terminatore1) << qint32(m_terminatore2) << double(m_terminatoreSize);
    out << zValueRegistrato(this) << double(opacity());
    scriviBloccoComune(*this, out, [this] { listaBool.append(invisibileInStamoa()); });
}

void CTipoSegRec::deserialize(QDataStream& in)
{
    QLineF linea;
    QPen penna;
    QPointF posizione;
    QTransform trasformazione;
    in >> linea;
    // The pen's dash count is checked against the bytes left before Qt reserves for it.
    if (!letturaGrafica::leggiPenna(in, penna)) {
        qCWarning(logElementi) << "CTipoSegRec::deserialize: damaged segment record" << letturaFlusso::posizione(in);
        return;
    }
    in >> posizione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    double estremo1 = 0, estremo2 = 0;
    QPointF ausiliario;
    qint32 codice = 0, tipoLinea = 0, spessoreLetto = 0;
    in >> estremo1 >> estremo2 >> ausiliario >> codice >> tipoLinea >> spessoreLetto;
    double quota1 = 0, quota2 = 0, size = kTerminatoreSizeIniziale, z = 0, opacita = 1;
    qint32 terminatore1 = nessuno, terminatore2 = nessuno;
    in >> quota1 >> quota2 >> terminatore1 >> terminatore2 >> size >> z;
    MainWindow* win = myDocument();
    const int serie = win ? win->fileVersion() : serieDocumento;
    const bool conOpacita = serie > kSerieSenzaOpacita;
    if (conOpacita)
        in >> opacita;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoSegRec::deserialize: damaged segment record" << letturaFlusso::posizione(in);
        return;
    }

    if (linea.length() <= kLunghezzaNulla)
        linea.setP2(linea.p1() + QPointF(kScostamentoLineaNulla, kScostamentoLineaNulla));
    setLine(linea);
    // Set only when missing (setting it unshares the pen), then shared with its equals: a
    // drawing's segments hold a few pens between them.
    if (!penna.isCosmetic())
        penna.setCosmetic(true);
    setPen(letturaGrafica::pennaCondivisa(penna));
    setPos(posizione);
    impostaTrasformazioneLetta(*this, trasformazione);
    m_valoreEstremo1 = estremo1;
    m_valoreEstremo2 = estremo2;
    m_puntoAusiliario = ausiliario;
    m_codiceAusiliario = codice;

    if (win && win->salvaApriOggetto) {
        m_tipoLineaIndex = daTabellaTraduzione(tipoLinea, win->indiceTipiLinea, m_tipoLineaIndex, 0, "line type");
        m_spessore = daTabellaTraduzione(spessoreLetto, win->indiceSpessori, m_spessore, 0, "thickness");
        m_tipoLineaIndex = indiceOppureRiserva(m_tipoLineaIndex, win->m_listTipoLinea.size(), 0);
    } else if (win) {
        m_tipoLineaIndex = indiceOppureRiserva(tipoLinea, win->m_listTipoLinea.size(), 0);
        m_spessore = indiceOppureRiserva(spessoreLetto, win->m_listSpessorePenne.size(), 0);
    } else {
        // Without a window there is no table to check against.
        m_tipoLineaIndex = tipoLinea;
        m_spessore = spessoreLetto;
    }
    m_z1 = quota1;
    m_z2 = quota2;
    m_terminatore1 = terminatore1;
    m_terminatore2 = terminatore2;
    m_terminatoreSize = size;
    // The stored stacking value is dropped: a segment read goes on top.
    alzaZValue();
    if (conOpacita)
        setOpacity(opacita);

    CTipiElementi::deserialize(in);
    setInvisibileInStampa(listaBool.value(0, false));
    // The write rebuilds the lists from the segment's own fields: nothing read stays in them.
    svuotaListeRecord(*this);
    if (win)
        m_spessore = indiceOppureRiserva(m_spessore, win->m_listSpessorePenne.size(), 0);
}

// ---- copies ----------------------------------------------------------------------------------

CTipiElementi* CTipoSegRec::clone(CTipiElementi* sorgente)
{
    // Current format, plain indexes: an older series would drop a field the writer put
    // there and a line type missing from a file's list would be lost.
    return clonaDelTipo(this, sorgente, "CTipoSegRec::clone: the source is not a segment", [this](CTipoSegRec* altro) {
        copiaInMemoria(altro, this, "CTipoSegRec::clone");
        addMarkers();
    });
}

CTipiElementi* CTipoSegRec::newclone()
{
    auto* nuovo = new CTipoSegRec(parentItem(), myDocument());
    nuovo->setFlags(flags());
    nuovo->clone(this);
    nuovo->addMarkers();
    return nuovo;
}

void CTipoSegRec::copiaProprieta()
{
    MainWindow* win = myDocument();
    CTipoSegRec* modello =
        win ? copiaProprietaNelModello(this, win->m_defaultSegment, win->m_tipoCopiaProprieta) : nullptr;
    if (!modello) {
        qCWarning(logElementi) << "CTipoSegRec::copiaProprieta: no default segment to copy into";
        return;
    }
modello->setLine(QLineF());
}

void CTipoSegRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultSegment) {
        qCWarning(logElementi) << "CTipoSegRec::incollaProprieta: no default segment to take the style from";
        return;
    }
    const CTipoSegRec* modello = win->m_defaultSegment;
    setPen(modello->pen());
    m_codiceAusiliario = modello->m_codiceAusiliario;
    m_tipoLineaIndex = modello->m_tipoLineaIndex;
    m_spessore = modello->m_spessore;
    m_terminatore1 = modello->m_terminatore1;
    m_terminatore2 = modello->m_terminatore2;
    m_terminatoreSize = modello->m_terminatoreSize;
    setOpacity(modello->opacity());
    addMarkers();
    setFlag(ItemSendsGeometryChanges, true);
}

bool CTipoSegRec::isSimilar(CTipoSegRec* altro) const
{
    if (!altro)
        return false;
    return pen() == altro->pen() && qFuzzyCompare(m_valoreEstremo1, altro->m_valoreEstremo1)
           && qFuzzyCompare(m_valoreEstremo2, altro->m_valoreEstremo2);
}

// ---- style -------------------------------------------------------------------------------------

void CTipoSegRec::setColorItem(QColor colore)
{
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

void CTipoSegRec::setPenSpessore(int index)
{
    MainWindow* win = myDocument();
    if (!win) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoSegRec::setPenSpessore: no window, so no thickness table";
        return;
    }
    const QVector<CSpessoreLinee*>& tabella = win->m_listSpessorePenne;
    index = indiceOppureRiserva(index, tabella.size(), kSpessoreRiserva);
    if (index >= tabella.size() || !tabella.at(index)) {
        AVVISO_UNA_VOLTA(logElementi, index)
            << "CTipoSegRec::setPenSpessore: the thickness table has no entry" << index;
        return;
    }
    const qreal nuova = win->pixelCm() * tabella.at(index)->spessorePixel() / kPixelCmSpessori;
    m_spessore = index;
    QPen penna = pen();
    const qreal vecchia = penna.widthF();
    penna.setWidthF(nuova);
    if (penna.style() != Qt::SolidLine) {
        // Dash entries are in pen widths: scaled back so the dashes keep their length.
        const qreal a = qFuzzyIsNull(vecchia) ? 1 : vecchia;
        const qreal b = qFuzzyIsNull(nuova) ? 1 : nuova;
        QVector<qreal> trattini = penna.dashPattern();
        for (qreal& t : trattini)
            t *= a / b;
        penna.setDashPattern(trattini);
    }
    // Set only when missing (setting it unshares the pen), then shared with its equals: a
    // drawing's segments hold a few pens between them.
    if (!penna.isCosmetic())
        penna.setCosmetic(true);
    setPen(letturaGrafica::pennaCondivisa(penna));
}

void CTipoSegRec::setTipoLineaInex(int index)
{
    MainWindow* win = myDocument();
    if (!win || index < 0 || index >= win->m_listTipoLinea.size() || !win->m_listTipoLinea.at(index))
        return;
    const QVector<qreal> trattiniCm = *win->m_listTipoLinea.at(index)->dashPattern();
    m_tipoLineaIndex = index;
    QPen penna = pen();
    const qreal w = penna.widthF();
    const qreal f = w > 0 ? win->pixelCm() / w : win->pixelCm();
    if (trattiniCm.isEmpty()) {
        penna.setStyle(Qt::SolidLine);
    } else {
        QVector<qreal> trattini = trattiniCm;
        for (qreal& t : trattini)
            t *= f;
        penna.setStyle(Qt::CustomDashLine);
        penna.setDashPattern(trattini);
    }
    setPen(penna);
}

// ---- shape and painting ------------------------------------------------------------------------

QPainterPath CTipoSegRec::shape() const
{
    const Scene* s = scena();
    if (s && (s->type() == kImage || s->presaSullaLinea()))
        return QGraphicsLineItem::shape();
    return formaPresa(scalaPresa());
}

qreal CTipoSegRec::scalaPresa() const
{
    // The zoom the view last announced, so that the bounds change only once the scene
    // has prepared its items for it (Scene::preparaCambioZoom).
    return 1 / GraphicsView::zoomPrimaVista(scene());
}

qreal CTipoSegRec::scalaLimiti() const
{
    // The zoom the scene has prepared the segments for (Scene::preparaCambioZoom),
    // selected or not: the bounds of one element never depend on its selection.
    const Scene* s = scena();
    return s && s->zoomLimiti() > 0 ? 1 / s->zoomLimiti() : scalaPresa();
}

QRectF CTipoSegRec::limitiDisegnati() const
{
    // The bounds, but with the band of the present zoom where they hold a wider one.
    const Scene* s = scena();
    if (!s || s->limitiAlContorno() || s->type() == kImage || scalaLimiti() == scalaPresa())
        return boundingRect();
    return limitiTratto(line(), (pen().widthF() * kMetaPenna + kPixelPresa) * scalaPresa());
}

QPainterPath CTipoSegRec::formaPresa(qreal scala) const
{
    // Half the pen plus a fixed number of screen pixels, whatever the zoom.
    QPainterPath percorso;
    percorso.moveTo(line().p1());
    percorso.lineTo(line().p2());
    QPainterPathStroker tratto;
    tratto.setWidth((pen().widthF() * kMetaPenna + kPixelPresa) * scala);
    return tratto.createStroke(percorso);
}

QRectF CTipoSegRec::limitiContorno() const
{
    QRectF r = QRectF(line().p1(), line().p2()).normalized();
    if (r.width() < kLatoMinimoTraccia)
        r.setWidth(kLatoMinimoTraccia);
    if (r.height() < kLatoMinimoTraccia)
        r.setHeight(kLatoMinimoTraccia);
    return r;
}

QRectF CTipoSegRec::boundingRect() const
{
    const Scene* s = scena();
    if (s && s->limitiAlContorno())
        return limitiContorno();
    if (s && s->type() == kImage)
        return limitiImmagine();
    // Any pen takes the bounds of the pick outline at the zoom the scene prepared the
    // segments for (the line item's own bounds of a pen with a width ask for the same
    // shape). Compared value by value, so that no change of the line, the pen or that
    // zoom can leave them stale.
    const QLineF linea = line();
    const qreal penna = pen().widthF();
    const qreal scala = scalaLimiti();
    LimitiPresa& c = m_limitiPresa;
    const bool uguali = c.validi && !c.immagine && c.linea.x1() == linea.x1() && c.linea.y1() == linea.y1()
                        && c.linea.x2() == linea.x2() && c.linea.y2() == linea.y2() && c.penna == penna
                        && c.scala == scala;
    if (!uguali) {
        c.linea = linea;
        c.penna = penna;
        c.scala = scala;
        c.limiti = limitiTratto(linea, (penna * kMetaPenna + kPixelPresa) * scala);
        c.immagine = false;
        c.validi = true;
    }
    return c.limiti;
}

QRectF CTipoSegRec::limitiImmagine() const
{
    // A recording asks for them several times per segment: the stroke is made once.
    const QLineF linea = line();
    const QPen p = pen();
    const bool senzaPenna = p == QPen(Qt::NoPen);
    LimitiPresa& c = m_limitiPresa;
    const bool uguali = c.validi && c.immagine && c.linea.x1() == linea.x1() && c.linea.y1() == linea.y1()
                        && c.linea.x2() == linea.x2() && c.linea.y2() == linea.y2() && c.penna == p.widthF()
                        && c.estremi == p.capStyle() && c.giunzioni == p.joinStyle()
                        && c.angoloMassimo == p.miterLimit() && c.senzaPenna == senzaPenna;
    if (!uguali) {
        c.linea = linea;
        c.penna = p.widthF();
        c.estremi = p.capStyle();
        c.giunzioni = p.joinStyle();
        c.angoloMassimo = p.miterLimit();
        c.senzaPenna = senzaPenna;
        c.limiti = p.widthF() < 1 ? shape().controlPointRect() : QGraphicsLineItem::boundingRect();
        c.immagine = true;
        c.validi = true;
    }
    return c.limiti;
}

void CTipoSegRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Only the painter's pen changes here: setting the item's pen would schedule
    // another repaint.
    QPen p = pen();
    MainWindow* win = myDocument();
    const bool numerosa = win && win->m_list_currentSelection.size() >= kSelezioneNumerosa;
    const bool banda = isSelected() && !numerosa;
    const bool stampa = win && win->scalaStampa() > 1.0;
    const bool mostraPosizione = win && win->m_mostraPos;
    const bool cornice = visibileSoloInStampa();
    const bool lenta = ritaglioDispositivo::lineaLenta(*painter, p, line());
    // The usual line, drawn thousands of times at each step of a drag, changes the pen
    // alone and puts it back: the painter's whole state is saved only for the rest.
    const bool statoIntero = banda || stampa || mostraPosizione || cornice || lenta;
    const QPen pennaPrima = painter->pen();
    if (statoIntero)
        painter->save();
    if (lenta)
        ritaglioDispositivo::ritagliaAlDispositivo(*painter);
    if (isSelected() && numerosa)
        p.setColor(kColoreSelezioneNumerosa);
    if (banda) {
        QPen sottile = pen();
        sottile.setWidthF(0);
        painter->setPen(sottile);
        painter->setBrush(QBrush(kColoreBandaSelezione, Qt::SolidPattern));
        painter->drawPath(shape());
        painter->setBrush(Qt::NoBrush);
        painter->setPen(pen());
    }
    if (stampa) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        p = penSpessore(p, m_spessore);
    } else if (win && win->m_faseCreaImmagine) {
        p.setWidthF(p.widthF() * win->m_rapportoRisoluzione);
    }
    painter->setPen(p);
    painter->drawLine(line());
    if (cornice)
        nonStampato::disegnaCornice(painter, limitiDisegnati());
    if (mostraPosizione) {
        painter->setPen(QPen(Qt::magenta));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(-kRaggioPosizione, -kRaggioPosizione, 2 * kRaggioPosizione, 2 * kRaggioPosizione));
        painter->drawPath(shape());
    }
    if (statoIntero)
        painter->restore();
    else
        painter->setPen(pennaPrima);
}

// ---- grips -----------------------------------------------------------------------------------------

void CTipoSegRec::creaGrip()
{
    auto* primo = new RectHandle(0, line().p1(), this);
    primo->setZValue(kZValueGripSegmento);
    QPen penna = primo->pen();
    penna.setColor(handleOriginColor);
    primo->setPen(penna);
    auto* secondo = new RectHandle(1, line().p2(), this);
    secondo->setZValue(kZValueGripSegmento);
}

void CTipoSegRec::updateHandles()
{
    elementoCurvo::perOgniGrip(this, [&](RectHandle* grip) {
        const QPointF posizione = grip->index() == 0 ? line().p1() : line().p2();
        senzaNotifiche(grip, [&] { grip->setPos(posizione); });
    });
}

void CTipoSegRec::updateCustomItem(int indice, QPointF punto)
{
    QLineF l = line();
    if (indice == 0)
        l.setP1(punto);
    else if (indice == 1)
        l.setP2(punto);
    else
        return;
    setLine(l);
}

void CTipoSegRec::handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip)
{
    if (!grip)
        return;
    const int indice = grip->index();
    if (indice > 1)
        return;
    Scene* s = scena();
    QPointF punto = mapFromScene(nuovaPos);
    // Only the grip under the pointer snaps; the grips that follow it keep their offset.
    // It stands as the segment being traced only for the drag: an undo or a key nudge
    // would leave the scene believing a segment is still being drawn.
    if (grip->canMove() && s) {
        s->setSegToDraw(this);
        TipoSelezione tipo = kNulla;
        punto = mapFromScene(s->aggiustaPunto(snapStart, nuovaPos, tipo, this, 1));
    }
    updateCustomItem(indice, punto);
    updateHandles();
    updateLabels();
    updateMarkers();
}

// ---- measure label -------------------------------------------------------------------------------

void CTipoSegRec::eliminaOggettiFigli()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL))
            rilasciaFiglio(figlio);
    }
    m_label = nullptr;
}

QString CTipoSegRec::testoLunghezza() const
{
    const qreal lunghezza = getLineaScene().length();
    MainWindow* win = myDocument();
    return win ? win->FormatLunghezza().formatReal(lunghezza) : MyFormatter().formatReal(lunghezza);
}

QTransform CTipoSegRec::trasformaEtichetta(const QRectF& r) const
{
    const qreal s = scalaLineare(transform());
    QGraphicsScene* scenaVista = scene();
    if (!scenaVista && myDocument())
        scenaVista = myDocument()->getScene();
    const qreal v = trasformaVistaSegmento(scenaVista).m11();
    // The label keeps one size on screen: undo the view's zoom and the item's own scale.
    const qreal g = 1 / (qFuzzyIsNull(v) ? 1 : v) / (qFuzzyIsNull(s) ? 1 : s);
    const QPointF c = line().center();
    const qreal a = line().angle();
    const qreal theta = a > kAngoloCapovolto1 && a < kAngoloCapovolto2 ? kMezzoGiro - a : -a;
    return QTransform()
        .translate(c.x(), c.y())
        .rotate(theta)
        .translate(-r.width() * g / 2, -r.height() * g)
        .scale(g, g);
}

void CTipoSegRec::addLabels()
{
    eliminaOggettiFigli();
    m_label = new LabelGraphics(this);
    m_label->setMyDocument(myDocument());
    m_label->setFlag(ItemIsSelectable, false);
    m_label->setIndex(0);
    m_label->setPlainText(testoLunghezza());
    m_label->setTransform(trasformaEtichetta(m_label->boundingRect()));
}

void CTipoSegRec::updateLabels()
{
    if (objectName() == QLatin1String("cameraline"))
        return;
    const QString testo = testoLunghezza();
    const bool trovata = impostaEtichetteFiglie(this, [this, &testo](LabelGraphics* etichetta) {
        // A turn or a move keeps the length: the text is laid out again only when it changes.
        if (etichetta->toPlainText() != testo)
            etichetta->setPlainText(testo);
        etichetta->setTransform(trasformaEtichetta(etichetta->boundingRect()));
    });
    if (!trovata)
        addLabels();
}

// ---- end markers ---------------------------------------------------------------------------------

void CTipoSegRec::addMarkers()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_MARKER))
            rilasciaFiglio(figlio);
    }
    struct Estremo {
        int indice;
        QPointF punto;
        int* tipo;
    };
    const Estremo estremi[] = {{0, line().p1(), &m_terminatore1}, {1, line().p2(), &m_terminatore2}};
    for (const Estremo& e : estremi) {
        // Kinds past the drawable ones (and damaged negative ones) mean no marker.
        if (*e.tipo > trattino || *e.tipo < asterisco) {
            *e.tipo = nessuno;
            continue;
        }
        auto* marker = new MyMarkerGraphicItem(e.indice, *e.tipo, e.punto, this);
        marker->setMyDocument(myDocument());
        marker->setFlag(ItemIsSelectable, false);
    }
}

void CTipoSegRec::updateMarkers()
{
    senzaNotifiche(this, [&] {
        const auto figli = childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* marker = figlio->type() == tipoItem(TYPE_MARKER) ? dynamic_cast<MyMarkerGraphicItem*>(figlio) : nullptr;
            if (!marker)
                continue;
            marker->setPos(marker->index() == 0 ? line().p1() : line().p2());
            marker->update();
        }
    });
}

// ---- selection and mouse ---------------------------------------------------------------------------

bool CTipoSegRec::selezioneRifiutata() const
{
    const Scene* s = scena();
    if (s && s->sceneMode == kZoomWindow)
        return true;
    if (parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI))
        return true;
    return eCameraFinestra();
}

QVariant CTipoSegRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        if (selezionato && selezioneRifiutata())
            return QGraphicsLineItem::itemChange(change, false);
        if (scene()) {
            const QRectF area = mapRectToScene(boundingRect() | childrenBoundingRect());
            scene()->update(area.adjusted(-kMargineAggiornamento, -kMargineAggiornamento, kMargineAggiornamento, kMargineAggiornamento));
        }
        if (MainWindow* win = myDocument()) {
            win->aggiornaSubito3D = false;
            CTipiElementi* elemento = this;
            if (selezionato) {
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kSegmento : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
        }
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            assicuraGrip();
            // The camera, a segment too, shows no length.
            if (objectName() != QLatin1String("cameraline"))
                etichetteDellaSelezione();
        }
        // Counted once the change is made: the page shows a single selected segment.
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(myDocument());
    } else if (change == ItemPositionHasChanged && m_premuto) {
        elementoForma::seguonoCollegati(*this, this, m_posIniziale, m_posCorrente);
    }
    return QGraphicsLineItem::itemChange(change, value);
}

void CTipoSegRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_premuto = true;
    MainWindow* win = myDocument();
    if (win)
        win->setMovingHandle(true);
    if (eCameraFinestra() && scene())
        scene()->clearSelection();
    QGraphicsLineItem::mousePressEvent(event);
    m_posPressione = event->scenePos();
    m_posIniziale = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoSegRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_premuto)
        return;
    QGraphicsLineItem::mouseMoveEvent(event);
}

void CTipoSegRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win)
        win->programmaRestoreMove();
    QGraphicsLineItem::mouseReleaseEvent(event);
    if (scene())
        scene()->update();
    elementoCurvo::gripSeguonoSelezione(this);
    // The press is over: later moves by code must not carry the linked items.
    m_premuto = false;
}

void CTipoSegRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    elementoCurvo::doppioClicSelezionaTutto(*this, this, [&] { QGraphicsLineItem::mousePressEvent(event); });
}

// ---- properties panel ------------------------------------------------------------------------------

