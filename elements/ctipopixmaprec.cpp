/*
 * Keeps, stores, copies and draws one raster image, and works out what the properties panel shows
 * about it. Size comes from the image rectangle, in pixels, while the item transform adds scale
 * and rotation, so most measures combine the two. The record is a plain sequence of fields, so
 * serialize and deserialize must agree on order and on the series that decides which fields exist;
 * clone runs both over a memory buffer. During a drag, the press stores a starting position,
 * itemChange hands each step to the window for the linked items, and the release stops that.
 */
#include "elements/ctipopixmaprec.h"
#include "core/zvaloreregistrato.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturaimmagine.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <cmath>

namespace {
// The panel's dial counts from the vertical.
constexpr qreal kAngoloDial = 90;
constexpr int kCentimetriPerMetro = 100;
constexpr int kProfonditaUnBit = 1;
}

// ---- construction ------------------------------------------------------------------------

CTipoPixmapRec::CTipoPixmapRec(const QPixmap& pixmap, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsPixmapItem(pixmap, parent)
{
    setPosNoSignal(QPointF(0, 0));
    // The base constructor already holds the picture, so both rectangles can be measured at once:
    // 640 by 480 pixels gives (0, 0, 640, 480).
    m_rettangoloImmagine = rettangoloPixmap();
    m_rettangoloRiferimento = m_rettangoloImmagine;
    impostaInvarianti();
}

CTipoPixmapRec::CTipoPixmapRec(QGraphicsPixmapItem* sorgente, QGraphicsItem* parent, MainWindow* win)
    : CTipiElementi(nullptr)
    , QGraphicsPixmapItem(parent)
{
    // With geometry notifications off, the setPos and setTransform calls below do not reach
    // itemChange; impostaInvarianti turns them on again at the end.
    setFlag(ItemSendsGeometryChanges, false);
    // A null source still gives a usable empty image, with its window and invariants set.
    if (sorgente) {
        // setFlags replaces the whole set, so the source's own ItemSendsGeometryChanges is masked
        // out; otherwise notifications would be back on halfway through the copy.
        setFlags(sorgente->flags() & ~ItemSendsGeometryChanges);
        setOffset(sorgente->offset());
        setPixmap(sorgente->pixmap());
        setPos(sorgente->pos());
        setTransform(sorgente->transform());
        setOpacity(sorgente->opacity());
    }
    setMyDocument(win);
    impostaInvarianti();
}

CTipoPixmapRec::CTipoPixmapRec(QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsPixmapItem(parent)
{
    setEnabled(true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsFocusable, false);
    setPosNoSignal(QPointF(0, 0));
    // Both rectangles are still empty here, so the item has no extent until deserialize or a
    // caller sets them.
    impostaInvarianti();
}

CTipoPixmapRec::~CTipoPixmapRec()
{
    // The graphics item deletes its children itself; an image still in a scene is a sign
    // that someone bypassed the soft deletion.
    if (scene())
        qCDebug(logElementi) << "Dtor Immagine con scene!";
}

// Each constructor ends with this call. Without ItemSendsGeometryChanges Qt would not deliver the
// position and transform changes from which itemChange moves the linked items.
void CTipoPixmapRec::impostaInvarianti()
{
    setTransformationMode(Qt::SmoothTransformation);
    setFlag(ItemSendsGeometryChanges, true);
}

QRectF CTipoPixmapRec::rettangoloPixmap() const
{
    return QRectF(0, 0, pixmap().width(), pixmap().height());
}

void CTipoPixmapRec::setRettangoloImmagine(const QRectF& rettangolo)
{
    // boundingRect returns this rectangle, so the scene has to be told before the value changes;
    // otherwise it would go on using the old extent for searches and repaints.
    prepareGeometryChange();
    m_rettangoloImmagine = rettangolo;
}

// ---- record ------------------------------------------------------------------------------------

void CTipoPixmapRec::serialize(QDataStream& out)
{
    // deserialize reads the fields in exactly this order. The offset and the stacking value hold
    // their places in the record even though the reader does not apply them.
    out << offset() << pixmap() << pos() << transform() << double(opacity()) << zValueRegistrato(this) << m_colore;
    // An image carries nothing in the element's value lists.
    svuotaListeRecord(*this);
    CTipiElementi::serialize(out);
}

// Reads into local variables first, so an early return leaves the picture, rectangles, position,
// transform, opacity and colour as they were.
void CTipoPixmapRec::deserialize(QDataStream& in)
{
    const MainWindow* win = myDocument();
    // The series of the document being read decides which fields to expect; without a window the
    // current series is assumed.
    const int serie = win ? win->fileVersion() : serieDocumento;
    QPointF offsetLetto, posizione;
    QPixmap immagine;
    QTransform trasformazione;
    double opacita = 1, zValore = 0;
    // Starts from the present colour, so a record too old to hold one leaves it unchanged.
    QColor coloreLetto = m_colore;
    in >> offsetLetto;
    // The picture is the record's only sized part: it is bounded before it is decoded.
    if (in.status() != QDataStream::Ok || !letturaImmagine::leggiPixmap(in, immagine)) {
        qCWarning(logElementi) << "CTipoPixmapRec::deserialize: damaged image record" << letturaFlusso::posizione(in);
        return;
    }
    in >> posizione;
    if (!letturaFlusso::leggiTrasformazionePiana(in, trasformazione)) {
        qCWarning(logElementi) << "CTipoPixmapRec::deserialize: damaged image record" << letturaFlusso::posizione(in);
        return;
    }
    in >> opacita;
    // Series 112 has neither optional part, 113 to 118 have the stacking value only, and from 119
    // on the colour and the common block follow as well. Reading a field that is not there would
    // shift everything after it.
    if (serie > kSerieSenzaZValue)
        in >> zValore;
    const bool conBlocco = serie > kSerieSenzaColore;
    if (conBlocco)
        in >> letturaColore::campo(coloreLetto);
    // A QDataStream keeps its first error, so this one test covers the opacity, the stacking value
    // and the colour.
    if (in.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoPixmapRec::deserialize: damaged image record" << letturaFlusso::posizione(in);
        return;
    }
    if (conBlocco) {
        CTipiElementi::deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoPixmapRec::deserialize: damaged common block of an image"
                                   << letturaFlusso::posizione(in);
            return;
        }
    }

    // The image's own fields are taken only once the whole record is read. The stored
    // offset and stacking value are dropped: an image read goes on top.
    alzaZValue();
    prepareGeometryChange();
    // Measured from the picture just read: rettangoloPixmap would still see the old one, since
    // setPixmap comes later.
    const QRectF rettangolo(0, 0, immagine.width(), immagine.height());
    m_rettangoloImmagine = rettangolo;
    m_rettangoloRiferimento = rettangolo;
    setPos(posizione);
    setPixmap(immagine);
    setTransform(trasformazione);
    setOpacity(opacita);
    m_colore = coloreLetto;
}

// ---- copies ------------------------------------------------------------------------------------

CTipiElementi* CTipoPixmapRec::clone(CTipiElementi* sorgente)
{
    // The argument is the source and this object the target, which is overwritten and returned on
    // success. A null source fails the cast too and ends in the same null result.
    auto* immagine = dynamic_cast<CTipoPixmapRec*>(sorgente);
    if (!immagine) {
        qCWarning(logElementi) << "CTipoPixmapRec::clone: the source is not an image";
        return nullptr;
    }
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream flusso(&buffer);
    flusso.setVersion(_DataStream_);
    {
        // The copy is this program's own record: current series, whatever document or
        // file either window is reading or writing meanwhile.
        FormatoCopia formatoSorgente(immagine->myDocument());
        FormatoCopia formato(myDocument());
        immagine->serialize(flusso);
        // Writing and reading share one buffer, so it must be rewound to the start of the record.
        // A write error stays in the stream's status and is caught by the test after the block.
        buffer.seek(0);
        deserialize(flusso);
    }
    // deserialize returns nothing, so the stream's status is what tells a failed copy from a good
    // one.
    if (flusso.status() != QDataStream::Ok) {
        qCWarning(logElementi) << "CTipoPixmapRec::clone: the copy could not be read back";
        return nullptr;
    }
    return this;
}

// Unlike clone, this makes a new object straight from the live item, without going through the
// record. The copy gets the same parent, and with it that parent's scene.
CTipiElementi* CTipoPixmapRec::newclone()
{
    auto* copiaImmagine = new CTipoPixmapRec(this, parentItem(), myDocument());
    copiaImmagine->setMyDocument(myDocument());
    copiaImmagine->setFlags(flags());
    // The copying constructor leaves the rectangle empty; without this the copy would have an
    // empty bounding rectangle and shape.
    copiaImmagine->setRettangoloImmagine(m_rettangoloImmagine);
    copiaImmagine->addHandles();
    return copiaImmagine;
}

// ---- painting ----------------------------------------------------------------------------------------

QPainterPath CTipoPixmapRec::shape() const
{
    QPainterPath percorso;
    // An image that cannot be selected gets an empty shape, so clicks and shape-based searches
    // pass through to what lies beneath it.
    if (flags() & ItemIsSelectable)
        percorso.addRect(m_rettangoloImmagine);
    return percorso;
}

void CTipoPixmapRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    if (isSelected()) {
        QPen cornice(Qt::darkRed);
        // The painter works in image pixels scaled by the transform; a cosmetic pen keeps the
        // frame equally thin at any zoom or image scale.
        cornice.setCosmetic(true);
        painter->setPen(cornice);
        painter->drawRect(boundingRect());
    } else {
        // Qt draws the set bits of a one-bit bitmap in the pen colour, so this tints such
        // pictures; pictures with their own colours are not affected.
        painter->setPen(m_colore);
    }
    // The frame above is the selection's mark: Qt's own dashed one is left out.
    QStyleOptionGraphicsItem opzione(*option);
    opzione.state &= ~QStyle::State_Selected;
    QGraphicsPixmapItem::paint(painter, &opzione, widget);
    if (visibileSoloInStampa()) {
        QPen nonInStampa(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
        nonInStampa.setCosmetic(true);
        painter->setPen(nonInStampa);
        painter->setBrush(Qt::NoBrush);
        // The painter arrives with the item's opacity applied; full opacity keeps this outline
        // readable on a faint image, and restore puts the old value back.
        painter->setOpacity(1);
        painter->drawRect(boundingRect());
    }
    const MainWindow* win = myDocument();
    if (win && win->m_mostraPos) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::magenta));
        // Marks the item's origin, the point that pos() places. The radius is in item units, so
        // the circle grows and shrinks with the image.
        painter->drawEllipse(QPointF(0, 0), kRaggioOrigine, kRaggioOrigine);
    }
    painter->restore();
}

// ---- selection and mouse -------------------------------------------------------------------------

void CTipoPixmapRec::selezioneCambiata(bool selezionato)
{
    elementoCurvo::aggiornaAreaScena(this);
    elementoCurvo::aggiornaSelezioneFinestra(myDocument(), this, selezionato, kImmagine);
    aggiornaZValueSelezione(selezionato);
}

QVariant CTipoPixmapRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSelectedChange:
        // Only a selection can be refused: to Qt a refused deselection is a deselection.
        if (value.toBool() && elementoCurvo::selezioneRifiutata(this))
            return QVariant(false);
        break;
    case ItemSelectedHasChanged:
        if (value.toBool()) {
            assicuraGrip();
            etichetteDellaSelezione();
        }
        // The bookkeeping and the stacking lift follow only a change that took place.
        selezioneCambiata(value.toBool());
        break;
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
        // Moves made by code outside a press are not passed on. Each step is measured from the
        // last position, not from the press: going from 10 to 15 to 18 hands on 5 and then 3, so
        // the linked items cover the same 8.
        if (m_premuto) {
            const QPointF posizione = scenePos();
            if (MainWindow* win = myDocument())
                win->muoviAssieme(this, posizione - m_posUltima);
            // Stored even when there is no window, so that a step is never counted again in the
            // next one.
            m_posUltima = posizione;
        }
        break;
    default:
        break;
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

void CTipoPixmapRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_premuto = true;
    if (isSelected())
        updateLabels();
    QGraphicsPixmapItem::mousePressEvent(event);
    m_puntoPressione = event->scenePos();
    m_posPressione = scenePos();
    // The first step of a drag is measured from here, so this must hold the position before the
    // image moves.
    m_posUltima = m_posPressione;
    if (MainWindow* win = myDocument())
        win->posizioniIniziali(this);
}

void CTipoPixmapRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win)
        win->programmaRestoreMove();
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    elementoCurvo::gripSeguonoSelezione(this);
    // The press is over: later moves by code must not carry the linked items.
    m_premuto = false;
}

void CTipoPixmapRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The lambda calls Qt's press handler directly, not the override above, so a double click does
    // not set m_premuto or store new starting positions.
    elementoCurvo::doppioClicSelezionaTutto(*this, this, [&] { QGraphicsPixmapItem::mousePressEvent(event); });
}

// ---- properties panel ------------------------------------------------------------------------------

CTipoPixmapRec::DatiPannello CTipoPixmapRec::datiPannello(MainWindow* win)
{
    DatiPannello dati;
    // Without a window the caller gets the defaults: no images, a null pointer and empty texts.
    if (!win)
        return dati;
    dati.immaginiSelezionate = selezionatiDelTipo(win->getScene(), tipoItem(TYPE_IMMAGINI), dati.immagine);
    if (dati.immaginiSelezionate == 0) {
        dati.immagine = nullptr;
        dati.tipoSelezione = QStringLiteral("default");
        return dati;
    }
    // With several images the count is kept but the pointer is cleared, so no single image's
    // values are shown for the group.
    if (dati.immaginiSelezionate > 1 || !dati.immagine) {
        dati.immagine = nullptr;
        return dati;
    }
    const CTipoPixmapRec* p = dati.immagine;
    dati.tipoSelezione = win->stSingola;
    const QTransform t = p->transform();
    // m11 and m12 are the cosine and sine of the turn times the same scale, so the scale cancels
    // out. atan2 can give a negative angle, which is brought into one positive turn: -90 becomes
    // 270.
    qreal angolo = std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
    if (angolo < 0)
        angolo += kGiro;
    // The length of a matrix row is the scale of that axis whatever the rotation: 0.03 and 0.04
    // give 0.05. The sign of a mirrored axis is lost.
    const qreal scalaX = std::hypot(t.m11(), t.m12());
    const qreal scalaY = std::hypot(t.m21(), t.m22());
    dati.rotazione = win->FormatAngle().formatReal(angolo);
    dati.x = win->FormatCoordinate().formatReal(p->pos().x());
    // Scene y grows downwards, while the panel shows it growing upwards.
    dati.y = win->FormatCoordinate().formatReal(-p->pos().y());
    dati.z = win->FormatCoordinate().formatReal(0);
    // An angle of 90 puts the dial at 0, and 30 gives -60, which wraps to 300.
    dati.dial = angolo - kAngoloDial;
    if (dati.dial < 0)
        dati.dial += kGiro;
    // The selection's turn, as the rotation field and dial of every element show it.
    const qreal giro = campiPannello::angoloTrasformazione(t);
    dati.angoloRotazione = win->FormatAngle().formatReal(-giro);
    dati.dialRotazione = campiPannello::posizioneDial(giro);
    dati.dpiX = win->FormatCoefficienti().formatReal(dpiDaScala(scalaX, win->gPOF.scalaNaturale));
    dati.dpiY = win->FormatCoefficienti().formatReal(dpiDaScala(scalaY, win->gPOF.scalaNaturale));
    // Despite the name this is the opacity: an opaque image gives the full kPercento, an invisible
    // one 0.
    dati.trasparenza = qRound(p->opacity() * kPercento);
    const QPolygonF inScena = p->angoliScena();
    // Corners 0 and 1 span the top edge, 1 and 2 the right edge. Measuring them in the scene takes
    // in the scale and any parent's transform.
    dati.base = win->FormatLunghezza().formatReal(QLineF(inScena.at(0), inScena.at(1)).length());
    dati.altezza = win->FormatLunghezza().formatReal(QLineF(inScena.at(1), inScena.at(2)).length());
    dati.collegati = p->dimensioniCollegate();
    const MyFormatter& coefficienti = win->FormatCoefficienti();
    const int profondita = p->pixmap().depth();
    const QString bit = profondita == kProfonditaUnBit ? QStringLiteral("1 bit")
                                                       : coefficienti.formatInt(profondita) + QStringLiteral(" bit");
    dati.info = tr("Dim : ") + coefficienti.formatInt(p->pixmap().width()) + QLatin1Char('x')
                + coefficienti.formatInt(p->pixmap().height()) + QStringLiteral("px") + QLatin1Char('\n')
                + tr("Prof: ") + bit;
    return dati;
}

// ---- resolution ----------------------------------------------------------------------------------------

qreal CTipoPixmapRec::scalaDaDpi(qreal dpi, qreal scalaNaturale)
{
    // At 254 dots per inch and 1:100 this is 2.54 / 254 * 100, that is 1 scene centimetre per
    // pixel.
    return kCentimetriPerPollice / (dpi > 0 ? dpi : kDpiRiserva) * scalaNaturale;
}

qreal CTipoPixmapRec::dpiDaScala(qreal scala, qreal scalaNaturale)
{
    // Inverse of scalaDaDpi: a scale of 1 at 1:100 gives back 254. The test also catches scales
    // within rounding of zero, which would otherwise give a huge resolution.
    return qFuzzyIsNull(scala) ? 0 : kCentimetriPerPollice / scala * scalaNaturale;
}

qreal CTipoPixmapRec::puntiPerCentimetro(int puntiPerMetro, qreal dpiRiserva)
{
    // Integer division drops the fraction: 3937 dots per metre become 39, and 99 or fewer become 0
    // and take the fallback.
    const int perCentimetro = puntiPerMetro / kCentimetriPerMetro;
    // The fallback is per inch and is converted without rounding: 72 gives about 28.35 dots per
    // centimetre.
    return perCentimetro >= 1 ? qreal(perCentimetro) : dpiRiserva / kCentimetriPerPollice;
}
