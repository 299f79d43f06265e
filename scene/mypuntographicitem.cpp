/*
 * Draws a selectable point whose symbol keeps its size on screen at every zoom, with an optional
 * elevation label beside it. boundingRect() and paint() both divide the symbol's size by the zoom
 * from scalaVista() and both place the label through etichettaAltezza(), so what is painted and
 * what Qt repaints stay matched. Unlike its base the item accepts selection, while its position
 * changes still go through the base. Its record is the marker's one followed by its own rectangle
 * and the common block, whose lists carry scale and switches by position. The window's default
 * point serves both the properties page and the copying and pasting of properties.
 */
#include "scene/mypuntographicitem.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "elements/ctipoquoterec.h"
#include "elements/elementicomuni.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QLabel>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {
// The dot is twice the device pixel ratio wide.
constexpr qreal kLarghezzaPuntino = 2;
// The floor-slab symbol: circle inset by this share of the height, and its pies.
constexpr qreal kRientroQuotaSolaio = 0.2;
// QPainter::drawPie() takes its angles in sixteenths of a degree, so a quarter turn is 1440 and a
// half turn 2880.
constexpr int kQuartoGiroInSedicesimi = 90 * kSedicesimiDiGrado;
constexpr int kMezzoGiroInSedicesimi = 180 * kSedicesimiDiGrado;
// One more pixel around the symbol for antialiased edges.
constexpr qreal kPixelBordo = 1;
const QString kClasseIfcCopia = QStringLiteral("IfcMember");
// The point page's scale slider moves in tenths of the symbol's scale.
constexpr qreal kPassiScalaPannello = 10;
// The elevation label starts this many pixels past the symbol's half side.
constexpr qreal kStaccoAltezza = 5;
// The last entry of the page's symbol combo stands for the slab elevation mark.
constexpr int kVoceQuotaSolaio = 7;

// The combo's entries follow the marker numbers, except for the slab mark, whose number is not its
// place in the list.
int voceSimbolo(int tipoMarker)
{
    return tipoMarker == quotasolaio ? kVoceQuotaSolaio : tipoMarker;
}
}

MyPuntoGraphicItem::MyPuntoGraphicItem(int index, int kind, QPointF pos, QGraphicsItem* parent)
    : MyMarkerGraphicItem(index, kind, pos, parent)
{
    // Replaces the size that the base constructor took from the parent: a point has the same
    // initial side under any parent.
    setRect(-kLato / 2, -kLato / 2, kLato, kLato);
}

MyPuntoGraphicItem::MyPuntoGraphicItem(QGraphicsItem* parent)
    : MyMarkerGraphicItem(parent)
{
    setRect(-kLato / 2, -kLato / 2, kLato, kLato);
}

// The item is built without a parent, filled from the model and only then attached. A null model
// gives a point with the default content that is still attached and classified.
MyPuntoGraphicItem::MyPuntoGraphicItem(MyPuntoGraphicItem* model, QGraphicsItem* parent)
    : MyPuntoGraphicItem(static_cast<QGraphicsItem*>(nullptr))
{
    setFlag(ItemSendsGeometryChanges, false);
    if (model) {
        setMyDocument(model->myDocument());
        copiaInMemoria(model, this, "MyPuntoGraphicItem");
    }
    setParentItem(parent);
    // Turned on last, so that neither the copying nor the change of parent is taken for a move;
    // from here on position changes reach posizioneCambiata().
    setFlag(ItemSendsGeometryChanges, true);
    setClasseIFC(kClasseIfcCopia);
}

void MyPuntoGraphicItem::setScala(qreal scala)
{
    // The scale enters boundingRect(), so Qt has to learn of the change while the old value is
    // still in place.
    prepareGeometryChange();
    m_scala = scala;
}

void MyPuntoGraphicItem::setMostraAltezza(bool mostra)
{
    // The label widens the bounding rectangle, so switching it needs the same announcement as a
    // change of scale.
    prepareGeometryChange();
    m_mostraAltezza = mostra;
}

// Shows the single selected point, or the window's default point when none is selected. With
// several selected just the caption changes and the other fields keep what they showed, since no
// single value would fit them all.
void MyPuntoGraphicItem::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->ui->groupBox_47)
        return;
    // A point is left out of the take-off.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kNiente), tr("Contenuto"));
    MyPuntoGraphicItem* p = win->m_defaultPunto;
    int conteggio = 0;
    if (Scene* scena = win->getScene()) {
        const auto selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (item->type() != tipoItem(TYPE_PUNTO))
                continue;
            // Counted by type, so that other selected items do not turn a single point into a
            // multiple selection.
            ++conteggio;
            if (auto* punto = dynamic_cast<MyPuntoGraphicItem*>(item))
                p = punto;
        }
    }
    Ui::MainWindow* ui = win->ui;
    if (conteggio > 1) {
        ui->tiposelezione_Punti->setText(win->stSelezione);
        return;
    }
    if (!p)
        return;
    // Filling the page is no edit: no handler may run meanwhile.
    const QSignalBlocker bloccoSimbolo(ui->comboBox_tipodipunto);
    const QSignalBlocker bloccoScala(ui->horizontalSliderScala);
    const QSignalBlocker bloccoAltezza(ui->checkBoxMostraALtezza);
    // The combo and the two controls after it are blocked by now; otherwise their change signals
    // would run handlers while the page is half filled.
    ui->comboBox_tipodipunto->setCurrentIndex(voceSimbolo(p->tipoMarker()));
    ui->tiposelezione_Punti->setText(conteggio == 1 ? win->stSingolo : kSelezioneDefault);
    ui->checkBoxMostraALtezza->setChecked(p->mostraAltezza());
    // The inverse of the page's slider, which hands the scale on as value / 10: the
    // slider shows the point's own scale.
    ui->horizontalSliderScala->setValue(
        std::clamp(int(std::lround(p->scala() * kPassiScalaPannello)), ui->horizontalSliderScala->minimum(),
                   ui->horizontalSliderScala->maximum()));
    campiPannello::altriParametri(win, *p);
    // A point keeps its code as its marker's text.
    campiPannello::scrivi(win, "lineEdit_codice", p->testo());
}

// ---- geometry and painting -----------------------------------------------------------

qreal MyPuntoGraphicItem::scalaVista() const
{
    // An item outside any scene, such as a copy just built, takes the zoom of its window's scene.
    QGraphicsScene* scena = scene();
    if (!scena && myDocument())
        scena = myDocument()->getScene();
    // The zoom the view last announced (see Scene::preparaCambioZoom).
    return GraphicsView::zoomPrimaVista(scena);
}

// Result in screen pixels, which boundingRect() divides by the zoom. The dot has its own pen
// width, so the wider of the two counts: with a pen of 1 and a pixel ratio of 1 the margin is 2 /
// 2 + 1 = 2.
qreal MyPuntoGraphicItem::marginePenna() const
{
    const qreal rapporto = myDocument() ? myDocument()->devicePixelRatioF() : 1;
    return std::max(pen().widthF(), kLarghezzaPuntino * rapporto) / 2 + kPixelBordo;
}

// Sizes are kept in screen pixels and divided by the zoom: a rectangle 20 wide at scale 1.5 and
// zoom 2 covers 15 scene units, which are 30 pixels again on screen. With the label on, the area
// runs from -w / 2 to 3 * w / 2, and then takes in the measured text.
QRectF MyPuntoGraphicItem::boundingRect() const
{
    const qreal s = scalaVista();
    const qreal w = rect().width() * m_scala / s;
    const qreal h = rect().height() * m_scala / s;
    // The outline is stroked on the symbol's edge: half the pen lies outside it.
    const qreal m = marginePenna() / s;
    QRectF area = QRectF(-w / 2, -h / 2, m_mostraAltezza ? 2 * w : w, h).adjusted(-m, -m, m, m);
    QFont font;
    QString testo;
    QPointF base;
    // The label may reach past the symbol: what is painted must be inside.
    if (m_mostraAltezza && etichettaAltezza(1 / s, font, testo, base)) {
        const QFontMetricsF metrica(font);
        // The label's base point is on the text's baseline, so the top of the box lies one ascent
        // higher. The box is in pixels and is brought to item units by the division below.
        const QRectF pixel(base.x(), base.y() - metrica.ascent(), metrica.horizontalAdvance(testo), metrica.height());
        area |= QRectF(pixel.topLeft() / s, pixel.size() / s).adjusted(-m, -m, m, m);
    }
    return area;
}

// Yields the label's font, text and baseline start in screen pixels; cmPerPixel is the length of
// one pixel in item units. The outputs may be used only when the result is true, since the font
// can already have been written when the size turns out too small.
bool MyPuntoGraphicItem::etichettaAltezza(qreal cmPerPixel, QFont& font, QString& testo, QPointF& base) const
{
    MainWindow* win = myDocument();
    // Both lengths are divisors below, so zero and negative values end here.
    if (!win || !win->m_defaultDimension || win->pixelCmLogical() <= 0 || cmPerPixel <= 0)
        return false;
    // The size the dimensions' texts print at on the drawing's scale, in screen pixels.
    font = win->m_defaultDimension->font();
    // The conversion cuts the fraction off. With the other factors at 1, a font of 10 points gives
    // 5 at a cmPerPixel of 2, and 0.5 at 20, which becomes 0 and drops the label: text too small
    // to read disappears when zooming out.
    const int punti = int(font.pointSizeF() / cmPerPixel / win->pixelCmLogical() * win->gPOF.scalaNaturale
                          * win->scalaStampa());
    if (punti < 1)
        return false;
    font.setPointSize(punti);
    testo = win->FormatLunghezza().formatReal(m_quota);
    // With a half side of 10, scale 1 and a print scale of 1 the text starts at x = 15, its
    // baseline level with the point.
    base = QPointF((rect().width() * m_scala / 2 + kStaccoAltezza) * win->scalaStampa(), 0);
    return true;
}

// The whole bounding rectangle picks the point, so a click on the label or in the hollow of a
// symbol counts as well.
QPainterPath MyPuntoGraphicItem::shape() const
{
    QPainterPath percorso;
    percorso.addRect(boundingRect());
    return percorso;
}

void MyPuntoGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    MainWindow* win = myDocument();
    QPen penna = pen();
    penna.setCosmetic(true);
    qreal k = 1;
    // Above 1 the symbol is enlarged by the print scale and the pen is derived from the thickness
    // index; otherwise the size is divided by the same zoom that boundingRect() uses.
    if (win && win->scalaStampa() > 1) {
        penna = penSpessore(penna, m_spessore);
        k = win->scalaStampa();
    } else {
        k = 1 / scalaVista();
        // A cosmetic pen is not widened by the painter's scale, so in this phase the resolution
        // ratio has to be applied to its width by hand.
        if (win && win->m_faseCreaImmagine)
            penna.setWidthF(penna.widthF() * win->m_rapportoRisoluzione);
    }
    const qreal w = rect().width() * k * m_scala;
    const qreal h = rect().height() * k * m_scala;
    const QRectF r(-w / 2, -h / 2, w, h);

    painter->save();
    painter->setPen(penna);
    painter->setBrush(Qt::NoBrush);
    const QColor colorePenna = penna.color();
    auto disegnaCroce = [&] {
        painter->drawLine(QLineF(-w / 2, 0, w / 2, 0));
        painter->drawLine(QLineF(0, -h / 2, 0, h / 2));
    };
    switch (m_tipoMarker) {
    case asterisco:
        disegnaCroce();
        painter->drawLine(QLineF(-kSeno45 * w / 2, -kSeno45 * h / 2, kSeno45 * w / 2, kSeno45 * h / 2));
        painter->drawLine(QLineF(-kSeno45 * w / 2, kSeno45 * h / 2, kSeno45 * w / 2, -kSeno45 * h / 2));
        break;
    case triangolo: {
        QPainterPath percorso;
        percorso.moveTo(-w / 2, h / 3);
        percorso.lineTo(0, -h / 2);
        percorso.lineTo(w / 2, h / 3);
        percorso.lineTo(-w / 2, h / 3);
        painter->drawPath(percorso);
        break;
    }
    case quadrato:
        painter->drawRect(r);
        break;
    case cerchio:
        // The circle is filled with the pen's colour; the square above stays hollow.
        painter->setBrush(colorePenna);
        painter->drawEllipse(r);
        break;
    case croce:
        disegnaCroce();
        break;
    case puntino: {
        QPen punto = penna;
        // A point drawn with a round cap is a disc as wide as the pen, so the dot's size depends
        // on the pixel ratio and not on the point's scale.
        punto.setWidthF(kLarghezzaPuntino * (win ? win->devicePixelRatioF() : 1));
        punto.setCapStyle(Qt::RoundCap);
        painter->setPen(punto);
        painter->drawPoint(QPointF(0, 0));
        break;
    }
    case attacco: {
        QPen rossa = penna;
        rossa.setColor(Qt::red);
        painter->setPen(rossa);
        painter->drawRect(r);
        painter->drawLine(QLineF(r.topLeft(), r.bottomRight()));
        painter->drawLine(QLineF(r.bottomLeft(), r.topRight()));
        break;
    }
    case quotasolaio: {
        // For a symbol of 20 by 20 the inset is 4 and the circle 12 wide, so the axes stick out by
        // 4 at each end.
        const qreal rientro = kRientroQuotaSolaio * h;
        const QRectF r2 = r.adjusted(rientro, rientro, -rientro, -rientro);
        painter->drawEllipse(r2);
        painter->drawLine(QLineF(-w / 2, 0, w / 2, 0));
        painter->drawLine(QLineF(0, -w / 2, 0, w / 2));
        painter->setBrush(colorePenna);
        // Qt counts angles counter-clockwise from three o'clock: the two pies fill the upper right
        // and the lower left quarter.
        painter->drawPie(r2, 0, kQuartoGiroInSedicesimi);
        painter->drawPie(r2, kMezzoGiroInSedicesimi, kQuartoGiroInSedicesimi);
        break;
    }
    default: // the other marker kinds are not point symbols
        break;
    }
    if (isSelected()) {
        painter->setBrush(Qt::green);
        painter->setOpacity(kOpacitaSelezione);
        painter->setPen(Qt::green);
        painter->drawRect(r);
    }
    if (m_mostraAltezza) {
        // The label is laid out in screen pixels: undo the painter's scale.
        const QTransform inversa = painter->worldTransform().inverted();
        // The rows of the inverted matrix give the length of one device pixel in item units along
        // each screen direction. hypot() keeps that length correct under rotation: at zoom 2 it is
        // 0.5 for any angle.
        const qreal sx = std::hypot(inversa.m11(), inversa.m12());
        const qreal sy = std::hypot(inversa.m21(), inversa.m22());
        QFont font;
        QString testo;
        QPointF base;
        if (etichettaAltezza(sy, font, testo, base)) {
            // Neither the selection's green nor its opacity reach the label.
            painter->restore();
            // Opens a new state so that the restore() at the end has its match whether or not a
            // label is drawn.
            painter->save();
            painter->setPen(penna);
            painter->scale(sx, sy);
            painter->setFont(font);
            painter->drawText(base, testo);
        }
    }
    painter->restore();
}

// ---- selection -----------------------------------------------------------------------

QVariant MyPuntoGraphicItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        auto* scena = dynamic_cast<Scene*>(scene());
        const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
        // Selection is refused while the scene is in its zoom window mode, and for a point inside
        // a TYPE_OGGETTI parent.
        if ((scena && scena->sceneMode == kZoomWindow) || inGruppo)
            return QVariant(false);
        // A point, unlike a marker, can be selected.
        return QGraphicsRectItem::itemChange(change, value);
    }
    // Other changes take the marker's path, which passes moves on to the linked selection.
    return MyMarkerGraphicItem::itemChange(change, value);
}

// ---- element part ------------------------------------------------------------------------

void MyPuntoGraphicItem::eliminaOggettiFigli()
{
    // childItems() returns a list of its own, so the loop is not disturbed when a deleted label
    // removes itself from this item.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_LABEL))
            delete figlio;
    }
}

void MyPuntoGraphicItem::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void MyPuntoGraphicItem::stretch(QLineF linea, qreal val1, qreal val2)
{
    QPointF p = pos();
    applicaStretchPunto(p, linea, val1, val2);
    setPos(p);
}

// Overwrites this point with the source's content and returns it, allocating nothing; with a null
// source the point stays untouched. newclone() is the variant that creates the item.
CTipiElementi* MyPuntoGraphicItem::clone(CTipiElementi* sorgente)
{
    if (!sorgente)
        return nullptr;
    copiaInMemoria(sorgente, this, "MyPuntoGraphicItem::clone");
    return this;
}

CTipiElementi* MyPuntoGraphicItem::newclone()
{
    // The new point gets the same parent, which then owns it; if there is none, ownership falls to
    // the caller.
    auto* copia = new MyPuntoGraphicItem(parentItem());
    copia->setFlags(flags());
    copia->setMyDocument(myDocument());
    copia->clone(this);
    return copia;
}

void MyPuntoGraphicItem::serialize(QDataStream& out)
{
    MyMarkerGraphicItem::serialize(out);
    out << rect();
    // The lists are cleared first, or a second save would append to the values of the first and
    // deserialize() would find the wrong entries at its positions.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaReal.append(m_scala);
    // Read back by position: 0 is the invisibility in print, 1 the label switch. New entries
    // belong at the end.
    listaBool << invisibileInStamoa() << m_mostraAltezza;
    CTipiElementi::serialize(out);
}

void MyPuntoGraphicItem::deserialize(QDataStream& in)
{
    // The marker's part already holds a rectangle for the later series; the one read next is the
    // point's own and takes its place.
    MyMarkerGraphicItem::deserialize(in);
    QRectF rettangolo;
    in >> rettangolo;
    if (in.status() != QDataStream::Ok)
        return;
    setRect(rettangolo);
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // After the common block, so that a locked point comes back locked.
    setSelectableMovable();
    // A record with shorter lists is accepted: the print switch then becomes false, while the
    // label switch and the scale keep their current values.
    setInvisibileInStampa(listaBool.value(0, false));
    if (listaBool.size() > 1)
        setMostraAltezza(listaBool.at(1));
    if (!listaReal.isEmpty())
        setScala(listaReal.at(0));
}

void MyPuntoGraphicItem::changeParentItem(QGraphicsItem* nuovoParent)
{
    setParentItem(nuovoParent);
}

void MyPuntoGraphicItem::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    // Handed over by reference, so the visitor can rewrite the elevation in place.
    visita(m_quota);
}

void MyPuntoGraphicItem::setColorItem(QColor colore)
{
    QPen penna = pen();
    penna.setColor(colore);
    setPen(penna);
}

void MyPuntoGraphicItem::traslaZ(qreal dz, bool)
{
    // Moves the elevation alone; the position in the plan does not change.
    m_quota += dz;
}

void MyPuntoGraphicItem::copiaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultPunto) {
        qCWarning(logScena) << "MyPuntoGraphicItem: no default point to copy the properties into";
        return;
    }
    win->m_tipoCopiaProprieta = type();
    MyPuntoGraphicItem* modello = win->m_defaultPunto;
    // The default point takes over this point's content, and its type is noted in the window. The
    // three lines after this clear the copied transform, scale and rotation, so the model stays
    // upright and unscaled.
    modello->clone(this);
    modello->setTransform(QTransform());
    modello->setScale(1);
    modello->setRotation(0);
}

void MyPuntoGraphicItem::incollaProprieta()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultPunto) {
        qCWarning(logScena) << "MyPuntoGraphicItem: no default point to paste the properties from";
        return;
    }
    const MyPuntoGraphicItem* modello = win->m_defaultPunto;
    // Paste is narrower than copy: rectangle, pen, symbol and opacity are taken, while elevation,
    // text, symbol scale and label switch remain the point's own.
    setRect(modello->rect());
    setPen(modello->pen());
    setTipoMarker(modello->tipoMarker());
    setOpacity(modello->opacity());
}

void MyPuntoGraphicItem::setPenSpessore(int index)
{
    MainWindow* win = myDocument();
    if (!win) {
        AVVISO_UNA_VOLTA(logScena, 0) << "MyPuntoGraphicItem::setPenSpessore: the point has no window";
        return;
    }
    const QVector<CSpessoreLinee*>& tabella = win->m_listSpessorePenne;
    // An index outside the table is replaced by the reserve one, which has to be checked again
    // because the table may be shorter than that or hold a null entry. In that case the pen stays
    // as it is.
    if (index < 0 || index >= tabella.size())
        index = kSpessoreRiserva;
    if (index >= tabella.size() || !tabella.at(index)) {
        AVVISO_UNA_VOLTA(logScena, index) << "MyPuntoGraphicItem::setPenSpessore: no line thickness at index" << index;
        return;
    }
    m_spessore = index;
    const qreal nuova = win->pixelCm() * tabella.at(index)->spessorePixel() / CSpessoreLinee::kPixelCmRiferimento;
    QPen penna = pen();
    const qreal vecchia = penna.widthF();
    penna.setWidthF(nuova);
    if (penna.style() != Qt::SolidLine) {
        // Dash entries are in units of the pen width: keep their drawn length.
        const qreal rapporto = (vecchia == 0 ? 1 : vecchia) / (nuova == 0 ? 1 : nuova);
        QList<qreal> trattini = penna.dashPattern();
        for (qreal& t : trattini)
            t *= rapporto;
        // setDashPattern() turns the pen's style into a custom dash, so it is called just for pens
        // that are not solid.
        penna.setDashPattern(trattini);
    }
    penna.setCosmetic(true);
    setPen(penna);
}
